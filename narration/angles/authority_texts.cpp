// The authority stories: an authority figure (cast 1) books matches, strips,
// awards, reinstates or suspends a title, is beaten up and hits back, signs,
// steals, fires and brings in people. One fixed story a type; the bookings,
// suspensions, firings and signings happen in the story only, and only the
// title changes are carried out afterwards.
#include <array>
#include <string>

#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

using angles::StoryRow;

constexpr int16_t authority_category = 2;

constexpr std::array<StoryRow, 60> authority_stories{{
    {1,  // Authority Books 1 vs 1 Tonight
     "<name 1> is backstage, and announces that tonight we will see <name 2> and <name 3> fight one on one. "},
    {2,  // Authority Books 2 vs 2 Tonight
     "<name 1> is backstage, and announces that tonight we will see <team 2+3> and <team 4+5> fight in a tag team "
     "match. "},
    {3,  // Authority Books 1 vs 2 Tonight
     "<name 1> is backstage, and announces that tonight <he 1> is making <name 2> take on <team 3+4> in a handicap "
     "match. "},
    {4,  // Authority Books 2 vs 3 Tonight
     "<name 1> is backstage, and announces that tonight <he 1> is making <team 2+3> take on <name 4>, <name 5>, and "
     "<name 6> in a three-on-two handicap match. "},
    {5,  // Authority Books 1 vs 1 Suspension Tonight
     "<name 1> is backstage, and announces that tonight we will see <name 2> and <name 3> fight one on one, and if "
     "<short 2> loses, <he 2> will be suspended. "},
    {6,  // Authority Books 1 vs 1 Fired Tonight
     "<name 1> is backstage, and announces that tonight we will see <name 2> and <name 3> fight one on one, and if "
     "<short 2> loses, <he 2> will be fired. "},
    {7,  // Authority Books 2 vs 2 Suspension Tonight
     "<name 1> is backstage, and announces that tonight we will see <team 2+3> and <team 4+5> compete against each "
     "other, and if <team 2+3> lose, they will be suspended. "},
    {8,  // Authority Books 2 vs 2 Fired Tonight
     "<name 1> is backstage, and announces that tonight we will see <team 2+3> and <team 4+5> compete against each "
     "other, and if <team 2+3> lose, they will be fired. "},
    {9,  // Authority Books 1 vs 2 Suspension Tonight
     "<name 1> is backstage, and announces that tonight <he 1> is making <name 2> take on <team 3+4> in a handicap "
     "match, and if <he 2> loses, <short 2> will be suspended. "},
    {10,  // Authority Books 1 vs 2 Fired Tonight
     "<name 1> is backstage, and announces that tonight <he 1> is making <name 2> take on <team 3+4> in a handicap "
     "match, and if <he 2> loses, <short 2> will be fired. "},
    {11,  // Authority Strips Singles Title
     "<name 1> is backstage, and announces that <he 1> is making the <title> title vacant, effective immediately. "},
    {12,  // Authority Strips Tag Title
     "<name 1> is backstage, and announces that <he 1> is making the <title> titles vacant, effective immediately. "},
    {13,  // Authority Awards Singles Title
     "<name 1> comes to the ring, and is followed down by <name 2>. They enter the ring, <short 1> holds up the "
     "<title> title belt. After a short speech, <he 1> awards the title to <name 2>. "},
    {14,  // Authority Awards Tag Title
     "<name 1> comes to the ring, and is followed down by <team 2+3>. They enter the ring, <short 1> holds up the "
     "<title> title belts. After a short speech, <he 1> awards the titles to <name 2> and <name 3>. "},
    {15,  // Authority Gets Beaten Up And Suspends
     "<name 1> comes to the ring. Out from the back comes <name 2>, who hits the ring and attacks. "
     "<finisher 2 on 1>After playing to the crowd for a while, <short 2> heads toward the back. <name 1> gets up "
     "slowly, and takes the microphone. <He 1> tells <short 2> that <he 2> is suspended. <name 2> runs back into "
     "the ring and beats up <short 1> some more, before leaving through the crowd. "},
    {16,  // Authority Gets Beaten Up And Fires
     "<name 1> comes to the ring. Out from the back comes <name 2>, who hits the ring and attacks. <short 1> gets "
     "bounced around the ring by punches and kicks. After playing to the crowd for a while, <short 2> heads toward "
     "the back. <name 1> gets up slowly, and takes the microphone. <He 1> tells <short 2> that <he 2> is fired. "
     "<name 2> runs back into the ring and beats up <short 1> some more. <finisher 2 on 1><He 2> leaves through the "
     "crowd. "},
    {17,  // Authority Gets Beaten Up And Arrests
     "<name 1> comes to the ring. Out from the back comes <name 2>, who hits the ring and attacks. <short 1> gets "
     "bounced around the ring by punches and kicks. After playing to the crowd for a while, <short 2> heads toward "
     "the back. <name 1> gets up slowly, and calls for back-up. Police officers appear near the stage. <name 2> "
     "runs back into the ring. <finisher 2 on 1><He 2> stomps away, but the police hit the ring and handcuff "
     "<him 2>, before dragging <him 2> backstage, leaving <short 1> down in the ring, hurt. "},
    {18,  // Authority Steps Down
     "<name 1> comes to the ring. <He 1> makes a short speech, announcing that <he 1> is giving up <his 1> position "
     "of power. <He 1> leaves the ring and heads backstage. "},
    {19,  // Authority Announces Firing
     "<name 1> is at <his 1> desk, and announces that <name 2> has been fired, and will not be returning to the "
     "promotion. "},
    {20,  // Authority Books 1 vs 1 Next Show
     "<name 1> is backstage, and announces that at the next show we will see <name 2> and <name 3> fight one on "
     "one. "},
    {21,  // Authority Books 2 vs 2 Next Show
     "<name 1> is backstage, and announces that at the next show we will see <team 2+3> and <team 4+5> fight in a "
     "tag team match. "},
    {22,  // Authority Books 1 vs 1 vs 1 Next Show
     "<name 1> is backstage, and announces that at the next show we will see <name 2>, <name 3>, and <name 4> "
     "compete in a triangle match. "},
    {23,  // Authority Books 1 vs 1 vs 1 vs 1 Next Show
     "<name 1> is backstage, and announces that at the next show we will see <name 2>, <name 3>, <name 4>, and "
     "<name 5> compete in a four corners match. "},
    {24,  // Authority Allows A Replacement Partner
     "<name 2> is backstage in the office of <name 1>, pointing out that <his 2> partner is not fit to compete in "
     "the upcoming tag match. <name 1> allows <him 2> to pick another partner, and that the match will go ahead. "},
    {25,  // Authority Refuses A Replacement Partner
     "<name 2> is backstage in the office of <name 1>, pointing out that <his 2> partner is not fit enough to "
     "compete in the upcoming tag match. <name 1> refuses to change the match, and tells <him 2> that <he 2> will "
     "compete alone in the match, in a 2-on-1 handicap match. "},
    {26,  // Authority Allows A Replacement Third Partner
     "<name 1> is backstage with <team 2+3>. <He 1> tells them that they can select a new third partner to team "
     "with them in the upcoming six man match, replacing their scheduled partner who is injured. "},
    {27,  // Authority Refuses A Replacement Third Partner
     "<name 1> is backstage with <team 2+3>. <He 1> tells them that as their scheduled partner is injured, the "
     "upcoming six man match is now a 3-on-2 handicap bout. "},
    {28,  // Authority Refuses To Let An Injured Worker Wrestle
     "<name 2> is backstage with <name 1>, who tells <him 2> that there is no way <he 2> can compete without "
     "medical clearance. "},
    {29,  // Authority Makes A Worker Sign A Waiver
     "<name 2> is backstage with <name 1>, who tells <him 2> that the only way <he 2> will be allowed to compete "
     "without medical clearance is if <he 2> signs a waiver, clearing the promotion of any responsibility should "
     "<he 2> get seriously injured. <name 2> agrees, and signs the document. "},
    {30,  // Authority Announces A New Signing For His Show
     "<name 1> is in the ring, and announces that <he 1> has signed a new wrestler to <his 1> show. Out comes "
     "<name 2>, who plays to the crowd from the sound stage. <name 1> remains in the ring, looking pleased with "
     "this new signing. "},
    {31,  // Authority Announces A New Team Signing For His Show
     "<name 1> is in the ring, and announces that <he 1> has signed a new tag team to <his 1> show. Out from the "
     "back come <team 2+3>, who remain in the entrance way, playing to the crowd. <name 1> looks pleased at this "
     "addition to <his 1> show. "},
    {32,  // Authority Announces That A Worker Will Be Here Next Week
     "<name 1> comes to the ring and announces that <name 2> will be at the next show. "},
    {33,  // Authority Announces A New Worker Will Be Signing Next Week
     "<name 1> comes to the ring announces that on the next show, <name 2> will be making an appearance and signing "
     "a contract. "},
    {34,  // Worker Signs Contract And Beats Up Authority
     "<name 1> is in the ring where a table has been set up, holding a contract and pen. <name 2> comes out, and "
     "hits the ring. <He 2> signs the contract, then turns and attacks <name 1>. <finisher 2 on 1><name 2> leaves "
     "through the crowd. "},
    {35,  // Worker Signs Contract For Authority
     "<name 1> is in the ring where a table has been set up, holding a contract and pen. <name 2> comes out, and "
     "hits the ring. After a short pause, <he 2> signs the contract. "},
    {36,  // Authority vs Authority Confrontation
     "<name 1> runs into <name 2> backstage. A power struggle breaks out, as they argue. They eventually walk away, "
     "neither looking happy. "},
    {37,  // Two Authority Figures Compete Over Worker, Signs For One
     "<name 1> and <name 2> are both in the ring, each holding a contract. <name 3> makes <his 3> entrance and "
     "joins them in the ring. They both want to sign <him 3>. They both try to persuade <him 3> to join their side "
     "of the struggle. After a dramatic pause, <short 3> signs with <name 1>, leaving <name 2> looking angry. "},
    {38,  // Two Authority Figures Compete Over Worker, Refuses Both
     "<name 1> and <name 2> are both in the ring, each holding a contract. <name 3> makes <his 3> entrance and "
     "joins them in the ring. They both want to sign <him 3>. They both try to persuade <him 3> to join their side "
     "of the struggle. After a lengthy pause, <short 3> tells them that <he 3> isn't signing for either of them, as "
     "<he 3> has decided to be a free agent until one of them can come up with something big enough to make <him 3> "
     "commit to one side over the other. Neither of them look happy with that decision. "},
    {39,  // Two Authority Figures Compete Over Worker, Signs And Attacks
     "<name 1> and <name 2> are both in the ring, each holding a contract. <name 3> makes <his 3> entrance and "
     "joins them in the ring. They both want to sign <him 3>. They both try to persuade <him 3> to join their side "
     "of the struggle. After a pause, <short 3> walks over to <name 2> and takes the contract, then attacks. "
     "<finisher 3 on 2><name 3> rips up the contract, then signs with <name 1>. "},
    {40,  // Two Authority Figures Compete Over Worker, Refuses And Attacks
     "<name 1> and <name 2> are both in the ring, each holding a contract. <name 3> makes <his 3> entrance and "
     "joins them in the ring. They both want to sign <him 3>. They both try to persuade <him 3> to join their side "
     "of the struggle. After a pause, <name 3> tells them that <he 3> doesn't like either of them, and <he 3> then "
     "attacks. After a short brawl, <name 3> puts both of them down on the mat in a heap. <He 3> leaves via the "
     "crowd, officially making <him 3> a free agent. "},
    {41,  // Authority Announces Steal
     "<name 1> comes out to the ring and announces that <he 1> has stolen someone from another show. The new "
     "signing is <name 2>, who comes out and plays to the crowd. <name 1> looks pleased with this steal. "},
    {42,  // Authority Announces Tag Steal
     "<name 1> comes out to the ring and announces that <he 1> has stolen a top tag team from another show. The new "
     "signings are <team 2+3>, who come out and play to the crowd. <name 1> looks pleased with this steal. "},
    {43,  // Authority Announces Firing Of Another Authority
     "<name 2> is in the ring. Out comes <name 1>, and <he 1> takes a microphone. After a short speech, <he 1> "
     "tells <name 2> that <his 2> services will no longer be required on this show. <short 2> is escorted away by "
     "security, looking furious. "},
    {44,  // Authority Gives 1 Month Deadline
     "<name 2> is in the ring. <name 1> walks out onto the stage, and cuts an interview where <he 1> gives "
     "<short 2> one month to turn the show around and make it cutting edge. "},
    {45,  // Authority Announces New Authority
     "<name 1> is in the ring, and announces that <he 1> has decided to bring in someone to help shake up the show, "
     "and that is <name 2>. <He 2> comes out and joins <name 1> in the ring, shaking hands. "},
    {46,  // Authority Books 1 vs 1 vs 1 Tonight
     "<name 1> is backstage, and announces that tonight we will see <name 2>, <name 3>, and <name 4> compete in a "
     "triangle match. "},
    {47,  // Authority Books 1 vs 1 vs 1 vs 1 Tonight
     "<name 1> is backstage, and announces that tonight we will see <name 2>, <name 3>, <name 4>, and <name 5> "
     "compete in a four corners match. "},
    {48,  // Authority Books 1 vs 2 Next Show
     "<name 1> is backstage, and announces that at the next show <he 1> is making <name 2> take on <team 3+4> in a "
     "handicap match. "},
    {49,  // Authority Books 2 vs 3 Next Show
     "<name 1> is backstage, and announces that at the next show <he 1> is making <team 2+3> take on <name 4>, "
     "<name 5>, and <name 6> in a three-on-two handicap match. "},
    {50,  // Authority Books 1 vs 1 Next Big Event
     "<name 1> is backstage, and announces that at <next event> we will see <name 2> and <name 3> fight one on one. "},
    {51,  // Authority Books 2 vs 2 Next Big Event
     "<name 1> is backstage, and announces that at <next event> we will see <team 2+3> and <team 4+5> fight in a "
     "tag team match. "},
    {52,  // Authority Books 1 vs 1 vs 1 Next Big Event
     "<name 1> is backstage, and announces that at <next event> we will see <name 2>, <name 3>, and <name 4> "
     "compete in a triangle match. "},
    {53,  // Authority Books 1 vs 1 vs 1 vs 1 Next Big Event
     "<name 1> is backstage, and announces that at <next event> we will see <name 2>, <name 3>, <name 4>, and "
     "<name 5> compete in a four corners match. "},
    {54,  // Authority Books 1 vs 2 Next Big Event
     "<name 1> is backstage, and announces that at <next event> <he 1> is making <name 2> take on <team 3+4> in a "
     "handicap match. "},
    {55,  // Authority Books 2 vs 3 Next Big Event
     "<name 1> is backstage, and announces that at <next event> <he 1> is making <team 2+3> take on <name 4>, "
     "<name 5>, and <name 6> in a three-on-two handicap match. "},
    {56,  // Introduction Of New Authority Figure
     "<name 1> comes out from the back. <He 1> takes the microphone and makes it clear that <he 1> is in a position "
     "of power within this company. "},
    {57,  // Authority Makes A Title Active
     "<name 1> is backstage, holding the <title> belt. <He 1> announces that <he 1> is reinstating the title. "},
    {58,  // Authority Suspends A Title
     "<name 1> is backstage. <He 1> announces that effective immediately, the <title> title is suspended. "},
    {59,  // Authority Gets Beaten Up
     "<name 1> comes to the ring. Out from the back comes <name 2>, who hits the ring and attacks. "
     "<finisher 2 on 1><short 2> is living dangerously, taking on someone with so much power. "},
    {60,  // Authority Announces Special Guest Referee
     "<name 1> comes to the ring. <He 1> announces that for the upcoming special guest referee match, the referee "
     "will be none other than <name 2>! Out from the back comes <short 2>, wearing a referee shirt, who plays to "
     "the crowd from the entrance way. "},
}};

}  // namespace

std::string angle_text_authority() { return angles::tell_story(authority_category, authority_stories); }

}  // namespace narration
