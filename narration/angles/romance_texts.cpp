// The romance stories: a man saves, courts, proposes to or marries a woman,
// a wedding is interrupted, or a heel couple plots and strikes together.
#include <array>
#include <string>

#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

// Category number of the romance rows. story_row compares it with core::match_rec.style before it
// looks at the type. A segment of any other style therefore gets no romance text, even when its
// match_type equals a row's type here. Each category file keeps its own number (7 for stables, 9
// for tags), and changing this one moves these stories to whatever segments carry the new style.
constexpr int16_t romance = 5;

// Each number inside a piece picks a cast member. Cast 1 saves, courts or proposes; cast 2 is the
// one saved or courted; cast 3, and 4 in <team 3+4>, are the aggressors. Rows 3 and 10 set
// <stable> and its leader on cast 2 instead. The rows pair up: 1 to 3 are saves that work and 8 to
// 10 the same scenes where the save fails. Rows 6 and 7 are a proposal accepted or refused, 11 and
// 12 a wedding kept or broken up, 13 and 14 a date accepted or laughed off, and in 15 to 18 casts
// 1 and 2 act together. A row beyond the size 18 does not compile.
constexpr std::array<angles::StoryRow, 18> romance_stories{{
    {1,
     "<name 2> is in the ring. Out from the back comes <name 3>, who climbs into the ring and begins threatening her. "
     "<name 1> comes running out from the back and slides in, blocking <short 3> from getting <his 3> hands on "
     "<short 2>. They brawl, and <name 1> gets the advantage. <finisher 1 on 3><short 2> hugs <name 1> for making "
     "the save. "},
    {2,
     "<name 2> has come down to the ring, when <team 3+4> make an appearance and start advancing on <his 2>. <He 2> "
     "climbs into the ring to escape them, but they follow <his 2> in. <name 1> comes running down the aisle and "
     "slides in. <He 1> proceeds to attack <team 3+4> and drive them from the ring. As they back off down the aisle, "
     "<name 2> thanks <short 1> with a kiss on the cheek. "},
    {3,
     "In the ring is <name 2>. <He 2> is about to speak when <stable> appear and invade the ring. <name leader> gets "
     "in <his 2> face, and looks ready to slap <his 2> when out from the back, <name 1> comes running with a chair. "
     "<He 1> slides in and proceeds to send all the members of <stable> running for cover. <name leader> leads them "
     "backstage, while <name 2> thanks <short 1> by hugging him. "},
    {4,
     "<name 2> is standing backstage, when <name 1> walks up carrying flowers. <He 1> gives them to <him 2>, <he 2> "
     "thanks <him 1>, then <he 1> walks off smiling. "},
    {5,
     "<name 1> and <name 2> are having a quiet conversation backstage, which ends up with <name 1> kissing "
     "<him 2>. "},
    {6,
     "<name 2> is in the ring, when <name 1> comes out from the back, wearing street clothes. <He 1> climbs in the "
     "ring, then gets down on one knee and produces a ring. <He 1> proposes to <him 2>, and after a few seconds of "
     "dramatic pause, <he 2> accepts. They embrace in the middle of the ring as pyros go off around them. "},
    {7,
     "<name 2> is in the ring, when <name 1> comes out from the back, wearing street clothes. <He 1> climbs in the "
     "ring, then gets down on one knee and produces a ring. <He 1> proposes to <him 2>, and after a few seconds of "
     "dramatic pause, <he 2> shakes <his 2> and walks off. <He 1> looks heartbroken as <he 1> watches <him 2> walk "
     "off. "},
    {8,
     "<name 2> is in the ring. Out from the back comes <name 3>, who climbs into the ring and begins threatening her. "
     "<name 1> comes running out from the back and slides in, blocking <short 3> from getting <his 3> hands on "
     "<short 2>. They brawl, but <name 1> is too distracted trying to protect <name 2>, and gets beaten down. "
     "<finisher 3 on 1><short 3> leaves <name 1> down on the canvas. "},
    {9,
     "<name 2> has come down to the ring, when <team 3+4> make an appearance and start advancing on <his 2>. <He 2> "
     "climbs into the ring to escape them, but they follow <his 2> in. <name 1> comes running down the aisle and "
     "slides in. <He 1> proceeds to attack <team 3+4>, but gets beaten down. <name 2> takes the opportunity to "
     "escape down the aisle, but can only watch from there as <short 1> gets laid out by <team 3+4>. "},
    {10,
     "In the ring is <name 2>. <He 2> is about to speak when <stable> appear and invade the ring. <name leader> gets "
     "in <his 2> face, and looks ready to slap <his 2> when out from the back, <name 1> comes running with a chair. "
     "<He 1> slides in, but gets jumped by all the members of <stable>, who take the chair and use it to lay a major "
     "beating on <him 1>. <name 2> escapes thanks to the distraction, but can't do anything to help <name 1> who is "
     "getting badly beaten. "},
    {11,
     "<name 1> and <name 2> are in the ring, which has been decorated with a wedding theme. A minister is at the "
     "alter, and he conducts the ceremony. It finishes without incident, and the newlyweds leave for their "
     "honeymoon. "},
    {12,
     "<name 1> and <name 2> are in the ring, which has been decorated with a wedding theme. A minister is at the "
     "alter, and he conducts the ceremony. When he asks if there are any objections, <name 3> comes out hits the "
     "ring. <name 1> tries to fight <him 3> off, but gets floored. <finisher 3 on 1><name 3> also floors the "
     "minister, before leaving via the crowd, persued by security. "},
    {13,
     "<name 2> is backstage, when <name 1> comes over. <He 1> asks <him 2> out on a date, and <he 2> accepts. "},
    {14,
     "<name 2> is backstage, when <name 1> comes over. <He 1> asks <him 2> out on a date, but <he 2> just laughs and "
     "walks off. "},
    {15,
     "<name 3> is backstage, when <name 1> comes out of nowhere and floors <him 3> with a vicious chair shot to the "
     "back. <name 2> walks into shot, and smiles. <name 1> comments that <he 1> would do anything for <him 2>, then "
     "they both leave. "},
    {16,
     "<name 1> and <name 2> are backstage, sitting on a sofa. They are discussing a plan, and laughing at how their "
     "new scheme will work. "},
    {17,
     "<name 3> is in the ring. <name 2> comes out and steps into the ring. <He 2> takes the microphone and starts "
     "talking, causing enough of a distraction that <short 3> doesn't notice <name 1> come out of the crowd and "
     "attack from behind with a baseball bat. <name 3> is left down and out on the canvas, the victim of an ambush "
     "masterminded by <name 1> and <name 2>. "},
    {18,
     "<name 1> is walking backstage when <he 1> finds <name 2> waiting outside <his 1> locker room. <He 2> "
     "compliments <him 1> on <his 1> recent ruthlessness in the ring. <He 1> smiles, and they both go into <his 1> "
     "locker room and lock the door behind them. "},
}};

}  // namespace

// Two steps through story_table. story_row gives nothing unless core::match_rec.style is 5, then
// takes the first row whose type equals match_type, and tell_story hands that row's text to fill.
// For example, style 5 with match_type 12 tells the interrupted wedding, where cast 3 floors cast
// 1 and the minister. match_type 19, or any style but 5, finds no row and returns an empty string.
// None of these rows needs a piece of its own, so unlike the stable texts there is no fill_with
// step.
std::string angle_text_romance() { return angles::tell_story(romance, romance_stories); }

}  // namespace narration
