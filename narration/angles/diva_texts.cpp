// The diva stories: fights between women, a bikini contest, flirting,
// jealousy, a kidnapping, a woman protecting or confronting her man. One
// fixed story per type; a few pronouns are the story's own words ("her" of
// a woman the angle can only cast as a woman, "him" of the heel who pesters
// a diva), not the cast's.
#include <array>
#include <string>

#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

constexpr int16_t diva_category = 11;

constexpr std::array<angles::StoryRow, 13> diva_stories{{
    {1,  // Catfight
     "<name 2> is in the ring. Out from the back comes <name 1>. <He 1> climbs in and they "
     "trade insults. As <short 2> turns around, <name 1> attacks, and floors <him 2>. Grabbing the hair, "
     "<he 1> proceeds to beat away on <name 2>, leaving <him 2> down and hurt on the canvas. "},
    {2,  // Bikini Contest
     "<name 1> and <name 2> are both in the ring in robes, ready for a bikini contest. <short 1> goes first, and poses "
     "for the crowd. <short 2> goes next, and struts around the ring. The judge listens to the crowd reaction and then "
     "declares <name 1> the "
     "winner. <He 1> celebrates while <name 2> stands in the corner looking furious. "},
    {3,  // Stripping
     "<name 2> is in the ring. Behind <him 2>, <name 1> comes out of the crowd and slides into the ring. <He 1> "
     "attacks, and "
     "strips <short 2> out of her dress, leaving her down on the mat in <his 2> underwear. "},
    {4,  // Flirting To An Ambush
     "<name 2> is walking backstage when <name 1> walks up and starts flirting with <him 2>. <He 1> motions for <him 2> "
     "to follow, then "
     "walks around the corner. <name 2> follows, and falls victim to a sneak attack from <name 3>, who was lying in "
     "wait. <name 1> looks on as "
     "<short 3> beats <name 2> down, and leaves <him 2> bloodied and hurt. "},
    {5,  // Heel Hits On Diva Leading To Fight
     "<name 1> is standing backstage watching a monitor, when <name 2> appears and says some crude chat-up lines. "
     "<He 1> backs off, but "
     "<he 2> continues advancing on <him 1>, until <name 3> walks in. <name 2> quickly leaves, with <name 1> having to "
     "restrain "
     "<short 3> from chasing him. "},
    {6,  // Diva Kidnapping
     "<name 1> is walking backstage when <name 2> comes out of nowhere and puts <his 2> hand over <his 1> mouth. <He 2> "
     "drags her into a waiting car, and "
     "it speeds off into the night. "},
    {7,  // Protects Her Man
     "<name 2> is standing backstage when <name 3> attacks from behind and floors <him 2>. <short 3> goes to continue "
     "the attack, but <name 1> moves between them, blocking "
     "<his 3> path. <He 3> hesitates, then turns and walks off in anger, shouting that <he 3> will be back. "},
    {8,  // Protects Her Man And Gets Floored
     "<name 2> is standing backstage when <name 3> attacks from behind and floors <him 2>. <short 3> goes to continue "
     "the attack, but <name 1> moves between them, blocking "
     "<his 3> path. <He 3> hesitates, then pushes <him 1> out of the way, sending <him 1> into the wall. <name 2> comes "
     "back though, and sends "
     "<him 3> running after a few punches. <He 2> goes over and checks on <name 1>, who is shaken, but not badly "
     "hurt. "},
    {9,  // Catches Another Woman Flirting With Her Man
     "<name 3> is standing backstage, when <name 2> appears behind <him 3>. <He 2> comes on to <him 3>, rubbing "
     "<his 2> hand on <his 3> chest. "
     "<name 1> suddenly comes over and grabs <him 2> by the hair, dragging <him 2> away and throwing <him 2> out of the "
     "room, before slamming the door on <him 2>. "},
    {10,  // Backstage Argument With Her Man
     "<name 1> and <name 2> are backstage, and are apparently arguing. It gets quite heated, and <name 1> eventually "
     "storms off. "},
    {11,  // Diva Walks In On An Unintentional Compromising Situation
     "<name 3> is backstage, when <name 2> walks over. <He 2> asks for help for an upcoming match, and <he 3> agrees. "
     "They go through some holds and counters. <name 3> puts on a hammerlock, and <short 2> "
     "bends over to counter. At that second, <name 1> walks in, and catches them in a compromising situation. "
     "<name 1> storms off before <short 3> can explain. "},
    {12,  // Diva Flirts With Guy
     "<name 2> is backstage, when <name 1> walks over. <He 1> flirts with <him 2>, then leaves, smiling. "},
    {13,  // Diva Argument
     "<name 1> and <name 2> are caught backstage, where they are having a heated argument. It only lasts a few moments "
     "before they both storm off in opposite directions. "},
}};

}  // namespace

std::string angle_text_diva() { return angles::tell_story(diva_category, diva_stories); }

}  // namespace narration
