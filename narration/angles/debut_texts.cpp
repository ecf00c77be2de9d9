// The debut stories: a new worker, tag team, manager, stable or authority
// figure is seen for the first time. Each debut type has one fixed story,
// told through the angle templates (angle_text.h); the manager and stable
// changes a debut brings are made after the story is told.
#include <array>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "narration/angles/angle_text.h"
#include "narration/angles/angles.h"

namespace narration {

namespace {

// A story may start with an opening it shares with another type.
struct Story {
  int16_t type;
  std::string_view opening;
  std::string_view text;
};

constexpr std::string_view tag_with_authority =
    "<name 3> makes <his 3> to the ring, and takes a microphone. <He 3> announces the signing of ";
constexpr std::string_view stable_with_authority =
    "<name 1> is in the ring, and announces a new stable, <stable>. On cue, the"
    "<count> members come out, with <name leader> seemingly the leader of the group. ";

// Each story is its statements joined without a break; a statement may stop
// mid-sentence ("On cue, the") for the next to read on.
constexpr std::array<Story, 31> debut_stories{{
    {1,  // Singles Debut Attack
     {},
     "<name 2> is in the ring, about to give an interview. Out from "
     "the crowd comes the debuting <name 1>, who attacks. "
     "<finisher 1 on 2><short 2> has been laid out by <name 1>. "},
    {2,  // Singles Debut Call Out
     {},
     "<name 2> is in the ring, and makes an open challenge for anyone to come out and face <him 2>. Out from "
     "the back comes the debuting <name 1>. <He 1> hits the ring and attacks. "
     "<finisher 1 on 2><short 2> got beaten down by the debuting <name 1>. "},
    {3,  // Singles Debut With Authority
     {},
     "In the ring is <name 2>, who has a microphone. <He 2> announces the newest signing, <name 1>. "
     "<He 1> comes out from the back, gets into the ring, and plays to the crowd for a while. "},
    {4,  // Singles Debut Attack Authority
     {},
     "In the ring is <name 2>, who has a microphone. <He 2> announces the newest signing, <name 1>. "
     "<He 1> comes out from the back, and gets into the ring. Suddenly <he 1> attacks <short 2> and beats <him 2> down. "
     "<finisher 1 on 2><short 1> plays to the crowd, leaving <name 2> down in the ring. "},
    {5,  // Singles Debut To Make Save
     {},
     "<name 2> is in the ring, but gets jumped by <name 3>. A beat-down follows, until "
     "<name 1> makes <his 1> debut by running down and making the save. <name 3> gets taken "
     "by surprise by the attack. <finisher 1 on 3><name 1> helps <short 2> up after the save. "},
    {6,  // Singles Debut As Ally
     {},
     "<name 2> comes out onto the ramp, and announces that <he 2> has brought an ally into the promotion. Out comes "
     "<name 1>, making <his 1> debut, cementing this new alliance. "},
    {7,  // Singles Debut As Client
     {},
     "<name 2> comes out onto the ramp, and announces that <he 2> has found a new wrestler to manage. Out comes "
     "<name 1>, making <his 1> debut, joining <short 2>. "},
    {8,  // Singles Debut As Stable Member
     {},
     "<stable> come out and enter the ring. <name leader> announces that they have a new member. Out from the back comes "
     "<name 1>, who enters the ring to join <his 1> new group. "},
    {9,  // Tag Debut Attack
     {},
     "<team 3+4> are in the ring. Out from the crowd come <name 1> and "
     "<name 2>, who run in and start a beat down. <team 1+2> use the element of surprise, "
     "and leave <team 3+4> down in the ring. "},
    {10,  // Tag Debut Call Out
     {},
     "<team 3+4> are in the ring. They issue a challenge to any team to come out and fight them. From the back come "
     "<team 1+2>, who run in and attack. <team 3+4> get swiftly beaten down, and end up lying on their "
     "backs in the ring thanks to the newcomers. "},
    {11,  // Tag Debut With Authority
     tag_with_authority,
     "a brand new tag team, <team 1+2>. They come out and climb into the ring. They play to the crowd as <short 3> "
     "looks on. "},
    {12,  // Tag Debut Attack Authority
     tag_with_authority,
     "a brand new tag team, <team 1+2>. They come out and climb into the ring. They play to the crowd, then suddenly "
     "attack <short 3>. "
     "They beat <him 3> down and leave <him 3> down on the canvas. "},
    {13,  // Tag Debut To Make Save
     {},
     "<team 3+4> are in the ring when <team 5+6> surprise attack them from the crowd. They beat them down "
     "until out from the back come <name 1> and <name 2>, who hit the ring and beat them up. <team 1+2> "
     "play to the crowd after leaving <team 5+6> down on the mat. "},
    {14,  // Tag Debut As Ally
     {},
     "<name 3> comes out onto the stage, and announces that <he 3> has brought in two friends to join <him 3>. Out come "
     "<team 1+2>, making their debut. "},
    {15,  // Tag Debut As Client
     {},
     "<name 3> comes out onto the stage, and announces that <he 3> has found a brand new team who <he 3> will be "
     "managing. "
     "Out come <team 1+2>, <his 3> new tag team. "},
    {16,  // Tag Debut As Stable Members
     {},
     "Out to the ring come the entire <stable>, led by <name leader>, who announces that a brand new tag team will be "
     "joining them. "
     "On cue, out come <name 1> and <name 2>, the new members of <stable>, and join the others in the ring. "},
    {17,  // Manager Debuted By Wrestler
     {},
     "<name 2> comes out, and announces that <he 2> has decided that it is time that <he 2> had a manager. Out from the "
     "back comes "
     "<name 1>, apparently making <his 1> debut as the new manager of <name 2>. "},
    {18,  // Manager Debuted By Tag Team
     {},
     "<team 2+3> come out, and announce that they have found a new manager to be in their corner. Out from the back "
     "comes "
     "<name 1>, apparently making <his 1> debut as the new manager of <name 2> and <name 3>. "},
    {19,  // Stable Debut Attack
     {},
     "<name 1> is in the ring, when suddenly <count> people rush the ring and "
     "beat <him 1> down. <name leader> seems to be the leader of the group, calling the shots. "
     "<He leader> takes the microphone and announces that they are called <stable>, before leading the group away. "},
    {20,  // Stable Debut With Authority
     stable_with_authority,
     "<stable> hit the ring and play to the crowd for a while. "},
    {21,  // Stable Debut Attack Authority
     stable_with_authority,
     "<stable> hit the ring and play to the crowd for a while, before, without warning, they attack "
     "<name 1>, and leave <him 1> down on the canvas. The group leave through the crowd. "},
    {22,  // Stable Debut As Client
     {},
     "<name 1> is in the ring, and announces that <he 1> has a new stable as <his 1> clients, called <stable>. "
     "On cue, the"
     "<count> members come out, with <name leader> seemingly the leader of the group. "
     "<stable> hit the ring and play to the crowd for a while. "},
    {23,  // Authority Debuts
     {},
     "<name 1> comes out from the back, making <his 1> debut tonight. <He 1> takes the microphone and makes it clear "
     "that "
     "<he 1> is in a position of power. "},
    {24,  // Singles Debut Via Limo
     {},
     "A black stretch limo pulls up outside the arena, and out steps <name 1>, making <his 1> first "
     "appearance in the promotion. <He 1> looks around, then heads toward the locker room. "},
    {25,  // Singles Asks For Opportunity
     {},
     "<name 2> is backstage in <his 2> office. The debuting <name 1> walks in, and "
     "asks what <he 1> has to do to get a job. <name 2> says that <he 1> has to prove that <he 1> is "
     "good enough first. <short 2> books <him 1> against <name 3>, and tells <him 1> that if <he 1> can win, "
     "<he 1> can have a full-time job. "},
    {26,  // Tag Ask For Opportunity
     {},
     "<name 3> is backstage, when <team 1+2> walk up. They ask <him 3> for a position on the roster. <He 3> tells them "
     "that they can face "
     "<team 4+5> in a tag match, and if they can win, they can have a job. "},
    {27,  // Singles Debut Attack And Steal Title
     {},
     "<name 2> has come out, carrying the <title> belt. <He 2> climbs into the ring. Before <he 2> can say anything "
     "though, "
     "the debuting <name 1> comes out of the crowd and attacks. <finisher 1 on 2><name 1> grabs the title belt and "
     "leaves through the crowd. "},
    {28,  // Tag Debut Attack And Steal Titles
     {},
     "<team 3+4> have come out to the ring, carrying the <title> belts. Before they can say anything, <team 1+2> come "
     "out from the crowd, climb "
     "into the ring, and assault them. This is their debut appearance, and they make it a good one, destroying "
     "<team 3+4>. With <short 3> and <short 4> laid "
     "out on the mat, <team 1+2> take the title belts and disappear back through the crowd. "},
    {29,  // Singles Debut To Save From 2-on-1
     {},
     "<name 2> is in the ring. <team 3+4> come out and attack, beating <him 2> down 2-on-1. Out of the crowd comes "
     "<name 1>, making <his 1> debut. "
     "<He 1> slides in and joins the fight, taking on <team 3+4>. <name 2> fights back too, and between them they "
     "send <team 3+4> out of the ring. "},
    {30,  // Tag Debut To Save From 3-on-1
     {},
     "<name 3> is in the ring. Down the aisle rush <name 4>, <name 5>, and <name 6>. They hit the ring and go to work, "
     "beating up the outnumbered <short 3> "
     "3-on-1. From backstage, <team 1+2> come running down, making their debut apperance. They hit the ring, and join "
     "<name 3> in driving the three attackers from the ring. "},
    {31,  // Singles Debut Duelling Microphones
     {},
     "<name 2> is in the ring, cutting an interview. The lights go out, and a new entrance video plays. The lights "
     "come back on, and the debuting <name 1> is standing on the sound stage, "
     "holding a microphone. <He 1> gives a speech about what <he 1> is going to do. <name 2> cuts back in, unhappy "
     "about <his 2> interview being interupted. They descend into "
     "insults, threats, and challenges. <name 1> gets the last word, promising that <he 1> is here to make an impact, "
     "and then leaves. "},
}};

}  // namespace

std::string angle_text_debut() {
  if (core::match_rec.style != 1) return {};
  for (const Story& story : debut_stories) {
    if (story.type != core::match_rec.match_type) continue;
    return angles::fill(std::string(story.opening) + std::string(story.text));
  }
  return {};
}

}  // namespace narration
