// The ambush stories: two or three workers gang up on one or two, in the ring
// or backstage; in the three-on-one the victim first lays the leader out with
// a finishing move.
#include <array>
#include <string>

#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

// The category number under which narrate_angle dispatches to angle_text_ambush (its tenth entry),
// passed to tell_story with the table.
constexpr int16_t ambush = 10;

// Eight stories, each a number and a template in the angle piece notation. Stories 1 and 4 set
// casts 1 and 2 on cast 3; stories 2, 5 and 6 set casts 1 to 3 on cast 4; stories 3 and 7 set them
// on the team of casts 4 and 5; in story 8 the team of casts 1 and 2 attacks cast 3 while cast 4
// distracts. Only story 2 uses <finisher 4 on 1>, the victim laying cast 1 out before the others
// join in.
constexpr std::array<angles::StoryRow, 8> ambush_stories{{
    {1,
     "<name 3> is in the ring. Out from the back comes <name 1>, and <he 1> slides in. They begin brawling. From the "
     "crowd comes <name 2>, who joins in the attack on <short 3>. The two-on-one attack leaves <name 3> down on the "
     "mat, hurt. "},
    {2,
     "<name 4> is in the ring. <name 1> comes running down the aisle and into the ring, and they begin brawling. "
     "<finisher 4 on 1>While <short 4> is laying <name 1> out, <name 2> comes out of the crowd and hits the ring. "
     "<He 2> attacks <short 4> as well, and they brawl in the ring. <name 4> manages to get an advantage, and throws "
     "<short 2> to the outside. Out from the back comes <name 3>, and <he 3> jumps <name 4> too. <team 2+3> double "
     "team <short 4> for a while, and then <name 1>, having recovered, joins in and they triple team <him 4>. The "
     "beating continues until a host of officials hit the ring and pull them away. "},
    {3,
     "<team 4+5> are in the ring. <name 1>, <name 2>, and <name 3> come out of the crowd and hit the ring, ambushing "
     "<team 4+5> from behind. <short 4> and <short 5> put up a fight for a brief moment, but soon get overpowered and "
     "beaten down. They are left down and hurt in the ring. "},
    {4,
     "<name 3> is backstage in <his 3> locker room. In comes <name 1>, and <he 1> attacks. They begin brawling around "
     "the room. <name 2> comes in too, and <he 2> joins in the attack on <short 3>. The two-on-one attack leaves "
     "<name 3> down in <his 3> own locker room. "},
    {5,
     "<name 1> is in the ring, and <he 1> calls out <name 4>. Down the aisle comes <short 4>, ready to right. <He 4> "
     "enters the ring and begins to brawl, but quickly <team 2+3> come out of the crowd and make it three-on-one. "
     "They beat down <name 4> and drag <him 4> to the corner. <short 1> gives the order, and they ram <him 4> groin "
     "first into the steel ring post. They walk off, leaving <him 4> down in agony. "},
    {6,
     "<name 4> is walking backstage when <he 4> gets jumped by <name 1>, <name 2>, and <name 3>. They beat <him 4> "
     "down, and leave <him 4> semi-conscious on the floor as they leave. "},
    {7,
     "<team 4+5> are walking backstage when they get jumped from behind by <name 1>, <name 2>, and <name 3>. "
     "<short 4> and <short 5> get beaten down and left hurt on the floor as their three attackers walk off. "},
    {8,
     "<name 3> is in the ring, when <name 4> walks out onto the stage. They argue, and the distraction <short 4> "
     "causes proves to be enough, as <short 3> doesn't notice <team 1+2> coming out of the crowd until they are "
     "already within striking distance. <He 3> gets beaten down as <name 4> looks on from the stage. "},
}};

}  // namespace

// Which story is told is left to tell_story; this routine only passes the category and the table.
std::string angle_text_ambush() { return angles::tell_story(ambush, ambush_stories); }

}  // namespace narration
