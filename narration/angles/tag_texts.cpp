// The tag stories: one pair runs in on, challenges, confronts or ambushes
// another, steals its belts, or a partner runs in to save the other. None
// changes a record: a stolen belt is taken in the story only.
#include <array>
#include <string>

#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

// Category number matched against core::match_rec.style by story_row. Only a segment of style 9 is
// told from tag_stories, and then match_type picks the row. For every other style angle_text_2v2
// returns an empty string, so a type number that has a tag row tells nothing here when the
// segment's style is not 9.
constexpr int16_t tag = 9;

// There is one row for each type from 1 to 27. Cast 1 and 2 form <team 1+2>, the pair that comes
// out, and 3 and 4 the pair already there. Row 22 alone splits them, setting cast 1 and mystery
// partner 4 against <team 2+3>. Rows 23 to 25 open on cast 2 alone until partner 1 runs in. The
// row, not the cast order, decides who wins: in 3, 5, 7, 9 and 25 the pair in <team 1+2> ends up
// beaten. Rows 10, 26 and 27 are one challenge, for tonight, the next show or <next event>.
constexpr std::array<angles::StoryRow, 27> tag_stories{{
    {1,
     "<team 3+4> are in the ring. Out from the back come <team 1+2>, and they hit the ring and attack. After a short "
     "brawl, <team 3+4> are laid out on the canvas. "},
    {2,
     "<team 3+4> are in the ring. Out from the back come <team 1+2>, and they hit the ring. <short 3> and <short 4> "
     "get out of there quickly, not wanting to fight. "},
    {3,
     "<team 3+4> are in the ring. Out from the back come <team 1+2>, and they hit the ring and attack. After a short "
     "brawl, <team 3+4> manage to come back and beat down <short 1> and <short 2>. "},
    {4,
     "<team 3+4> are in the ring, when out come <team 1+2>, carrying a ladder with them. They throw it into the ring, "
     "then slide in and kick off a wild brawl. Eventually, <team 1+2> get the upper hand, and use the ladder first as "
     "a battering ram to floor <name 3>, and then as a weapon with which to beat <short 4> into the canvas. "
     "<team 3+4> are left down on the canvas. "},
    {5,
     "<team 3+4> are in the ring, when out come <team 1+2>, carrying a ladder with them. They throw it into the ring, "
     "then slide in and kick off a wild brawl. Eventually, <team 3+4> get the upper hand, and first send <name 2> "
     "face-first into it in the corner, and then as a weapon with which to double clothesline <short 1>. <team 3+4> "
     "leave the ring, their point made. "},
    {6,
     "<name 3> is in the ring along with <name 4>. Out come <team 1+2>, who run in and attack. After a short brawl, "
     "two chairs wind up in the ring. First, <short 3> gets driven face-first into one of them, busting <him 3> open. "
     "<short 4> then gets hit with a con-chair-to attack, laying <him 4> out. <team 1+2> leave, having bloodied "
     "<team 3+4>. "},
    {7,
     "<name 3> is in the ring along with <name 4>. Out come <team 1+2>, who run in and attack. After a short brawl, "
     "two chairs wind up in the ring. <short 1> gets hit with one, drawing blood. <short 2> then gets flap-jacked "
     "onto the other chair, landing hard. <team 3+4> exit the ring, having drawn blood from <team 1+2>. "},
    {8,
     "<team 3+4> are in the ring. <team 1+2> come out of the crowd and attack, and beat them down. They bring two "
     "tables into the ring. First, <short 4> gets put through one via an irish whip into an upright table in the "
     "corner. <name 3> then gets spike-powerbombed through the second table, turning it to splinters. <team 1+2> "
     "leave, having gained a big advantage. "},
    {9,
     "<team 3+4> are in the ring. <team 1+2> come out of the crowd and attack, and beat them down. They bring two "
     "tables into the ring. <name 1> irish whips <short 4> toward an upright table in the corner, but it is reversed, "
     "and <short 1> ends up going through it. <team 3+4> then double team <name 2>, and put <him 2> through the "
     "second table with a spike facebuster. <team 1+2> are left down in the ring. "},
    {10,
     "<team 3+4> are in the ring. <team 1+2> come out onto the sound stage, and issue a challenge for a match "
     "tonight. <team 3+4> accept, and the two teams trade insults for a while before leaving. "},
    {11,
     "<short 3> and <short 4> are walking backstage when they run into <team 1+2>. The two teams stare each other "
     "down, and threats are made, then they walk away from each other, looking angry. "},
    {12,
     "<team 3+4> are in the ring, when <team 1+2> come out of the crowd and attack. After a short brawl, <team 1+2> "
     "take control. <name 3> gets tossed to the outside, and they concentrate on <name 4> beating <him 4> down. They "
     "set up a table in the ring, and then put <him 4> through it with a devastating spike powerbomb. They drag "
     "<short 4> to the corner, then tie <him 4> upside down in the turnbuckles. Grabbing a chair each, <short 1> and "
     "<short 2> take turns in hammering away with chair shots. Finally, <name 3> manages to get back in the ring, "
     "carrying a chair, and chase off <team 1+2>. However, the damage has been done, as <name 4> is unconscious. "
     "Paramedics run down to help <him 4>. "},
    {13,
     "<team 3+4> are in the ring when <team 1+2> come out. They enter the ring and make a challenge for a match. "
     "<team 3+4> accept, and after a few traded insults, the two teams begin brawling. Referees eventually hit the "
     "ring and separate them, with neither team having gotten a clear advantage. "},
    {14,
     "<team 1+2> come down to the ring. They make a challenge to <team 3+4> to come out and face them. There is no "
     "response, so they head backstage to try and find them and confront them face to face. "},
    {15,
     "<team 1+2> are in the ring. Out from the back come <team 3+4>, and the two teams end up in the ring arguing. A "
     "hoarde of referees and officials hit the ring and intervene, keeping the two teams apart before they can wind "
     "up brawling. "},
    {16,
     "<team 3+4> are on the way to the ring, when out from the crowd come the returning <team 1+2>, who assault them. "
     "The beating goes all the way up the aisle and into the ring, where <team 1+2> end up laying both <short 3> and "
     "<short 4> out on the mat. "},
    {17,
     "<team 3+4> are walking backstage when they are spotted by <team 1+2>. They attack, and after a short brawl, "
     "<team 3+4> have been left down on the floor, hurt. "},
    {18,
     "<team 3+4> are walking backstage when they get ambushed from behind by <team 1+2>, who beat them down with "
     "chairs. After a short attack, <short 3> and <short 4> have been left down and hurt on the concrete floor. "},
    {19,
     "<team 3+4> are in the ring, celebrating their recent success. Out come <team 1+2>, and they attack. The short "
     "brawl ends with <name 3> being thrown off the platform they were using, and <name 4> getting put through a "
     "table at ringside. <team 1+2> have made their point. "},
    {20,
     "<team 3+4> have come down to the ring, carrying the <title> titles. Out of the crowd come <team 1+2>, and they "
     "attack. <short 3> and <short 4> get laid out. <team 1+2> grab the title belts off the floor, then exit through "
     "the crowd, leaving their victims down. "},
    {21,
     "<team 3+4> have come down to the ring, carrying the <title> titles. Out of the crowd come the returning "
     "<team 1+2>, and they attack. <short 3> and <short 4> get laid out. <team 1+2> grab the title belts off the "
     "floor, then exit through the crowd, leaving their victims down. "},
    {22,
     "<team 2+3> are in the ring. Out onto the stage comes <name 1>, and <he 1> challenges them to a match against "
     "<him 1> and <his 1> mystery partner. They accept. <He 1> announces <his 1> mystery partner, who is <name 4>. "
     "Out comes <short 4>, and the two teams stare each other down. "},
    {23,
     "<name 2> is in the ring. Out from the back come <team 3+4>, and they attack <him 2>. Before they can do any "
     "significant damage, <name 1> comes sprinting down the aisle and into the ring. The combined efforts of "
     "<team 1+2> soon send <team 3+4> to the outside. The attack of <name 3> and <name 4> has been foiled by "
     "<short 1>. "},
    {24,
     "<name 2> has come down to the ring. <team 3+4> make an appearance and attack, brutally beating <him 2> down to "
     "the canvas. After a few minutes, <name 1>, wearing <his 1> street clothes, comes running out with a chair, and "
     "hits the ring. <team 3+4> take one shot each from the steel weapon, and soon decamp to the safety of the aisle. "
     "We have reached a stalemate - <name 2> has been laid out, but <team 3+4> got ran off in convincing fashion by "
     "<name 1>. "},
    {25,
     "<name 2> has come down to the ring. <team 3+4> make an appearance and attack, brutally beating <him 2> down to "
     "the canvas. After a few minutes, <name 1>, wearing <his 1> street clothes, comes running out with a chair, and "
     "hits the ring. <name 3> lures <him 1> into taking a wild swing, which leaves <short 1> open to a blindside "
     "attack from <name 4>. Soon, <team 1+2> are both lying on the canvas, having been beaten down by <team 3+4>. "},
    {26,
     "<team 3+4> are in the ring. <team 1+2> come out onto the sound stage, and issue a challenge for a match at the "
     "next show. <team 3+4> accept, and the two teams trade insults for a while before leaving. "},
    {27,
     "<team 3+4> are in the ring. <team 1+2> come out onto the sound stage, and issue a challenge for a match at "
     "<next event>. <team 3+4> accept, and the two teams trade insults for a while before leaving. "},
}};

}  // namespace

// story_row passes only when core::match_rec.style is 9 and a row's type equals match_type;
// tell_story then gives that row's text to fill. For example, style 9 with match_type 20 tells the
// belt theft, whose <title> piece is left to fill like the names. match_type 28, or style 5, finds
// no row and gives an empty string. No tag row uses <stable> or a leader piece, so the plain fill
// path is enough here, with no fill_with step as in the stable texts.
std::string angle_text_2v2() { return angles::tell_story(tag, tag_stories); }

}  // namespace narration
