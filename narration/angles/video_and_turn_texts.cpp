// The stories of the hype videos and of the turns, one fixed story a type.
//
// Videos hype a debut, a worker, a tag team, a stable, a coming match, a
// feud or a diva. Turns show a worker, a tag team, a manager or an authority
// figure changing sides, or a stable throwing members out; the story names
// everyone as booked, and the turns themselves, with the manager and stable
// changes some of them bring, are made after it is told.
#include <array>
#include <string>
#include <string_view>

#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

using angles::StoryRow;

constexpr int16_t video_category = 3;
constexpr int16_t turn_category = 4;

constexpr std::array<StoryRow, 12> video_stories{{
    {1,  // Hype Video For Debuting Worker
     "A video is played, hyping the upcoming debut of <name 1>. "},
    {2,  // Hype Video For Debuting Tag
     "A video is played, hyping the upcoming debut of the new tag team <team 1+2>. "},
    {3,  // Hype Video For Worker
     "A video is played, hyping <name 1>. "},
    {4,  // Hype Video For Tag Team
     "A video is played, hyping <team 1+2>. "},
    {5,  // Hype Video For Stable
     "A video is played, hyping <stable>, featuring <name 1> in particular. "},
    {6,  // Hype Video For 1 vs 1 Match
     "A video is played, hyping the upcoming <name 1> vs <name 2> match. "},
    {7,  // Hype Video For 2 vs 2 Match
     "A video is played, hyping the upcoming <team 1+2> vs <team 3+4> match. "},
    {8,  // Hype Video For 1 vs 1 vs 1 Match
     "A video is played, hyping the upcoming <name 1> vs <name 2> vs <name 3> match. "},
    {9,  // Hype Video For 1 vs 1 vs 1 vs 1 Match
     "A video is played, hyping the upcoming <name 1> vs <name 2> vs <name 3> vs <name 4> match. "},
    {10,  // Hype Video For Singles Feud
     "A video is played, hyping the <name 1> vs <name 2> feud. "},
    {11,  // Hype Video For Tag Feud
     "A video is played, hyping the <team 1+2> vs <team 3+4> feud. "},
    {12,  // Hype Video For Diva
     "A video is played, hyping diva <name 1>. "},
}};

// A manager shows up with a worker, whichever side the manager turns to.
constexpr std::string_view manager_appears_with_worker =
    "<name 2> is backstage. <He 2> knocks on a locker room door and says it's time to go. The door opens, and out "
    "comes <name 1>, who is apparently managing <short 2> tonight! ";

constexpr std::array<StoryRow, 33> turn_stories{{
    {1,  // Singles Face Turn Via Save
     "<name 3> is in the ring, when <he 3> gets attacked by <name 2>. A beating follows, until <name 1> runs out "
     "from the back and makes the save by driving off <short 2>, signifying <his 1> face turn. "},
    {2,  // Singles Face Turn Via Call Out
     "<name 2> is in the ring with a microphone. <He 2> gives out an open challenge, which is answered when "
     "<name 1> comes out from the back and hits the ring. <short 2> backs off, but ends up getting hammered with "
     "punches and sent from the ring. <He 2> leaves the ringside area as <name 1> backs up the face turn by playing "
     "to the crowd. "},
    {3,  // Tag Face Turn Via Save
     "<team 5+6> are in the ring, when <team 3+4> jump them and beat them into the mat. Out from the back come "
     "<team 1+2>, running in to the ring to make the save. They drive <team 3+4> out of the ring, signaling their "
     "face turn. "},
    {4,  // Tag Face Turn Via Call Out
     "<team 3+4> are in the ring, and issue a challenge to any team to take them on. Out from the back come "
     "<team 1+2>, who hit the ring and kick off a brawl. <short 3> and <short 4> get driven from the ring. They "
     "disappear to the back as <team 1+2> remain in the ring, staring them down. "},
    {5,  // Singles Heel Turn On Partner
     "<team 1+2> have come down to the ring. They get on the microphone. <name 2> talks for a while, with <his 2> "
     "partner looking increasingly angry, until <short 1> blindsides <him 2> and stomps <him 2> into the mat. "
     "<finisher 1 on 2><name 1> walks off, leaving <short 2> down on the canvas. "},
    {6,  // Singles Heel Turn By Joining Manager
     "<name 2> is in the ring, when out comes <name 1> from the back. <He 1> climbs into the ring, as the fans "
     "expect <him 1> to beat up <short 2>, but <he 1> instead shakes hands, signifying a heel turn. "},
    {7,  // Singles Heel Turn By Joining Stable
     "<stable> come out onto the stage. <name leader> turns and motions for someone else, and out comes <name 1>, "
     "apparently the new member. <He 1> shakes hands with <his 1> new allies, signaling a heel turn. "},
    {8,  // Tag Heel Turn On Single Worker
     "<name 3> is coming out from the back when <team 1+2> jump <him 3>, beating <him 3> down. They destroy "
     "<short 3>, and walks off, now officially heels. "},
    {9,  // Tag Heel Turn On Other Team
     "<team 3+4> are in the ring, when <team 1+2> come down. Without warning, they jump <short 3> and <short 4>, "
     "and beat them down, leaving them unmoving in the ring. <team 1+2> leave via the crowd. "},
    {10,  // Tag Heel Turn By Joining Manager
     "<name 3> is in the ring. Out from the back come <team 1+2>, who hit the ring. They move on either side of "
     "<short 3>, then shake hands with <him 3>. <name 3> announces them as <his 3> new clients. "},
    {11,  // Tag Heel Turn By Joining Stable
     "<stable> come out onto the stage. <name leader> turns and motions for someone else, and out come <team 1+2>, "
     "apparently the new members of the group. They shakes hands with their new allies, signaling a heel turn. "},
    {12,  // Face Found Talking To Heel
     "We cut backstage where <name 1> is found talking to <name 2>. Noticing the camera, <he 1> turns and walks off "
     "quickly. "},
    {13,  // Face Acts Heelish In Front Of Friend
     "<name 1> is walking backstage. <name 2> goes to talk to <him 1>, but <he 1> ignores it and continues to walk "
     "on without even acknowledging <short 2>. "},
    {14,  // Stable Kick Out Singles Member
     "<stable> come down to the ring. <name leader> makes a short speech, then publically fires <name 1>. On cue, "
     "the other members swiftly beat down <name 1>, leaving <him 1> down and hurt on the mat. "},
    {15,  // Stable Kick Out Tag Team
     "<stable> come down to the ring. <name leader> makes a short speech, then publically fires <team 1+2>. On cue, "
     "the other members swiftly beat down <team 1+2>, leaving them both down on the mat, unmoving. "},
    {16,  // Heel Turn After Swerve Run In
     "<name 3> is in the ring, when <name 2> comes out of nowhere and attacks <him 3>. <name 1> charges down the "
     "aisle and into the ring. <short 2> backs off. <finisher 1 on 3><name 1> leaves with <name 2>, having turned "
     "on <short 3>. "},
    {17,  // Tag Heel Turn After Swerve Run In
     "<team 5+6> are in the ring, when <team 3+4> come out from the crowd and attack them. Out from the back come "
     "<team 1+2>, and they hit the ring. <short 3> and <short 4> back off. <team 1+2> pause, then turn and beat "
     "down the already hurt <team 5+6>. They leave with <team 3+4>, having turned on <team 5+6> and left them "
     "lying. "},
    {18,  // Heel Turn After Revealing As Mastermind
     "<name 1> is in the ring. <He 1> calls for <name 2> to come out, and <he 2> does, looking confused. <name 1> "
     "explains that all the bad things that have been happening to <short 2> recently have all been masterminded by "
     "one person, <him 1>. <name 2> runs down to attack, but <short 1> quickly leaves through the crowd to a "
     "waiting car and escapes. "},
    {19,  // Heel Turn Aligning With Other Heel
     "<name 2> is in the ring. Out from the back comes <name 1>, who enters the ring. <He 1> walks over, but "
     "instead of attacking as expected, <he 1> shakes hands instead. <He 1> takes the microphone and explains that "
     "<he 1> is now aligned with <name 2>, and they will work together to achieve their goals. "},
    {20,  // Authority Heel Turn Aligning With Other Heel
     "<name 1> is in the ring, and calls out <name 2>, who comes down to the ring. Instead of fighting, they shake "
     "hands. <name 1> explains that <he 1> is now aligned with <short 2>, and will be doing <his 1> best to make "
     "sure <name 2> gets the opportunities <he 2> deserves. "},
    {21,  // Authority Heel Turn Aligning With Stable
     "<name 1> is in the ring, when <stable> come out and invade the ring. Instead of attacking though, "
     "<name leader> shakes hands with <him 1>. <name 1> takes the microphone and explains that <he 1> is now "
     "aligned with <stable>, making them even more powerful and influential than before. "},
    {22,  // Tweener Caught Between Face And Heel, Attacks Face
     "<name 1> has come out for an interview. Before <he 1> can begin, both <name 2> and <name 3> wind up coming "
     "down to the ring. It rapidly descends into a heated argument, with <short 2> and <short 3> trying to get "
     "<short 1> to join their side. <name 3> goes to attack <short 2>, but is cut off by <name 1>, who then turns "
     "around and floors <name 2> on <his 1> own. <name 2> is left watching <name 1> and <name 3> leaving together. "},
    {23,  // Tweener Caught Between Face And Heel, Attacks Heel
     "<name 1> has come out for an interview. Before <he 1> can begin, both <name 2> and <name 3> wind up coming "
     "down to the ring. It rapidly descends into a heated argument, with <short 2> and <short 3> trying to get "
     "<short 1> to join their side. <name 3> goes to attack <short 2>, but is cut off by <name 1>, who floors "
     "<name 3> instead. <name 3> is left watching <name 1> and <name 2> leaving together. "},
    {24,  // Stable Offers Tag Team Spot, One Partner Joins
     "<team 1+2> are in the ring, when <stable> come to ringside. <name leader> offers them the chance to join, and "
     "if they refuse, they will be beaten up. <name 2> tells them to bring it on, but <name 1> nails <him 2> from "
     "behind, leaving <him 2> down on the mat. <short 1> leaves the ring and follows <stable> backstage. "},
    {25,  // Marriage, Bride Turns on Groom
     "<name 1> and <name 2> have come to the ring, which has been decorated to make it more fitting for their "
     "wedding. A minister is standing at the podium, and begins the ceremony. When he asks <name 1> to say 'i do', "
     "<he 1> pauses and then shakes <his 1> head. <He 1> explains that <he 1> can't marry <name 2>, as <he 1> has "
     "decided to be with someone else, who can offer <him 1> more. <He 1> walks off, to where <name 3> is standing "
     "waiting. They kiss and walk off, leaving <name 2> looking distraught. "},
    {26,  // Manager Heel Turn, Reveals Alignment With Heel
     "<name 2> comes out, and announces that <he 2> has a new manager. Out comes <name 1>, who explains that <he 1> "
     "has decided that being a 'fan favourite' wasn't getting <him 1> anywhere, and the fans can kiss <his 1> ass. "
     "<He 1> is going to manage <name 2>, as <he 2> is on <his 2> way to the top, and doesn't care what the fans "
     "think. "},
    {27,  // Manager Face Turn, Stands Up To Heel
     "<name 1> is backstage, where <name 2> is arguing with <him 1>. After a heated few moments, <name 1> finally "
     "has enough and tells <name 2> that <he 1> is through. <short 1> walks off, leaving <name 2> looking stunned. "},
    {28,  // Heel Turn By Dumping Girlfriend
     "<name 1> and <name 2> have come to the ring. <name 1> takes the microphone and proceeds to tear into "
     "<short 2>, humiliating <him 2>. <He 1> walks off smiling, leaving <name 2> crying in the ring. "},
    {29,  // Heel Turn By Dumping Boyfriend For Another Man
     "<name 1> and <name 2> have come down to the ring. <name 1> takes the microphone and tells <name 2> that "
     "<he 1> is breaking up with <him 2>. <He 1> leaves the ring, where <name 3> has come down. <He 1> says that "
     "<he 1> is now with <name 3>. <name 2> is left in the ring looking stunned. "},
    {30,  // Heel Turn After Faking Team
     "<name 2> is in the ring. Out come <team 3+4>, who enter the ring and prepare to attack <him 2>. Running from "
     "the back comes <name 1>, who enters the ring and stands side by side with <name 2>. The two teams stare each "
     "other down, until <name 1> turns and nails <short 2> with a sucker punch. <name 2> is subjected to a "
     "three-on-one assault and left lying in the ring. "},
    {31,  // Face Turn By Appearing As Surprise Partner
     "<name 2> is in the ring. Out come <team 3+4>, who enter the ring and stare <him 2> down. They tell <him 2> to "
     "get a partner, as they want a tag match. <name 2> takes the microphone and announces <his 2> partner as "
     "<name 1>! <short 1> runs out from the back, and between them they send <team 3+4> running from the ring, "
     "looking angry. "},
    {32, manager_appears_with_worker},  // Manager Face Turn, Appears With Face
    {33, manager_appears_with_worker},  // Manager Heel Turn, Appears With Heel
}};

}  // namespace

std::string angle_text_video() { return angles::tell_story(video_category, video_stories); }
std::string angle_text_turn() { return angles::tell_story(turn_category, turn_stories); }

}  // namespace narration
