// The one-on-one stories: one worker runs in on, challenges, insults,
// steals from or floors another, one fixed scene per angle type. Two scenes,
// the stolen finisher and the finisher shrugged off, are built around the
// kind of move the owner uses.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/records.h"
#include "core/teams.h"
#include "core/text.h"
#include "narration/aftermath/run_ins.h"
#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"

namespace narration {

namespace {

// The angle category of the one-on-one stories. angle_text_1v1 compares the current style with it
// before it takes the finisher path, and tell_story is given it with the table.
constexpr int16_t one_on_one = 8;
// The two angle types built around a finishing move. The table has no rows for them (its keys jump
// from 34 to 37), so their text comes only from finisher_scene.
constexpr int16_t finisher_theft = 35, finisher_no_sell = 36;

// Rows for types 1 to 34 and 37 to 38, 36 in all. Cast 1 is mostly the one who comes out, attacks
// or challenges, and cast 2 is the one in the ring or targeted. Rows 3, 5, 7 and 9 are the failed
// attacks, where cast 2 turns it around on cast 1.
constexpr std::array<angles::StoryRow, 36> one_on_one_stories{{
    // Run In Attack
    {1,
     "<name 2> is in the ring. Out from the back runs <name 1>, who slides into the ring and attacks. "
     "<finisher 1 on 2><name 1> leaves, the damage done. "},
    // Run Off
    {2,
     "<name 2> is in the ring, insulting <name 1> on the microphone. <short 1> comes running down the aisle and "
     "into the ring, causing <name 2> to leave and exit through the crowd. "},
    // Run In Failed
    {3,
     "<name 2> is in the ring. Out from the back runs <name 1>, who slides into the ring and attacks. <name 2> "
     "manages to get the upper hand though. <finisher 2 on 1><name 2> leaves, having won this battle. "},
    // Run In Ladder Attack
    {4,
     "<name 2> is in the ring, and has set up a ladder as part of <his 2> demonstration of what <he 2> is going "
     "to do in <his 2> upcoming ladder match. <name 1> comes out of the crowd and attacks, and uses the ladder to "
     "brutally beat <name 2> down. "},
    // Run In Ladder Attack Failed
    {5,
     "<name 2> is in the ring, and has set up a ladder as part of <his 2> demonstration of what <he 2> is going "
     "to do in <his 2> upcoming ladder match. <name 1> comes out of the crowd and attacks, but <name 2> comes "
     "back, and uses the ladder to brutally beat <name 1> down to the mat. "},
    // Run In Blood Attack
    {6,
     "<name 2> is in the ring. <name 1> comes out of the crowd and attacks. <finisher 1 on 2><name 1> takes a "
     "chair from ringside, then comes back into the ring. <He 1> sets up <name 2> and nails <him 2> with a chair "
     "shot, busting <him 2> wide open. "},
    // Run In Blood Attack Failed
    {7,
     "<name 2> is in the ring. <name 1> comes out of the crowd and attacks, but eventually gets knocked off "
     "balance. <finisher 2 on 1><name 2> takes a chair from ringside, then comes back into the ring. <He 2> lets "
     "<name 1> stand up, and then nails <him 1> with a chair shot, busting <him 1> wide open and leaving <him 1> "
     "bloodied. "},
    // Run In Table Attack
    {8,
     "<name 2> is in the ring, and has set up a table as part of <his 2> demonstration. <name 1> comes out of the "
     "crowd and attacks, and positions <name 2> on the table. <He 1> climbs up too, and piledrives <short 2> "
     "through it, leaving <him 2> down amongst the wreckage of the table. "},
    // Run In Table Attack Failed
    {9,
     "<name 2> is in the ring, and has set up a table as part of <his 2> demonstration. <name 1> comes out of the "
     "crowd and attacks, and positions <name 2> on the table. <He 1> climbs up too, but <short 2> comes back. "
     "<short 1> ends up getting driven through the table. <name 1> is left down and out in the ring. "},
    // Contract Signing
    {10,
     "<name 1> and <name 2> are in the ring on opposite sides of a table, about to sign a contract to face each "
     "other in an upcoming match. <name 1> signs it. <short 2> also signs it, but is immediately attacked by "
     "<short 1>, who drives the table into <his 2> ribs. <finisher 1 on 2><name 1> walks off, having won this "
     "battle. "},
    // Challenge For Tonight
    {11,
     "<name 2> is in the ring. <name 1> comes out, and challenges <him 2> to a match tonight. The challenge is "
     "accepted. "},
    // Confrontation
    {12,
     "<name 1> is walking backstage, when <he 1> meets <name 2>. They trade insults, get in each others faces, "
     "but eventually walk off without coming to blows. "},
    // Assault Needs Paramedics
    {13,
     "<name 2> is in the ring. Out from the crowd comes <name 1>, who grabs a chair from ringside as <he 1> hits "
     "the ring. <short 2> turns, and gets floored by a brutal chair shot. <finisher 1 on 2><name 1> raises the "
     "chair and drives it side-first into the throat of <short 2>, causing <him 2> to roll around in agony. The "
     "chair gets put around the head of <name 2>, who then gets driven face-first into the mat, crushing <his 2> "
     "wind pipe against the steel. Paramedics come running out to help <name 2> as <name 1> exits via the crowd. "},
    // Call Out And Brawl
    {14,
     "<name 1> is in the ring, and <he 1> calls out <name 2>. <short 2> runs down and hits the ring, and they "
     "brawl all the way back into the aisle, and eventually out of sight backstage. "},
    // Call Out Unanswered
    {15,
     "<name 1> is in the ring, and <he 1> calls out <name 2>. There is no response, so <name 1> walks off "
     "backstage to find <him 2>. "},
    // Call Out And Accepted Challenge
    {16,
     "<name 1> is in the ring, and <he 1> calls out <name 2>. <short 2> appears, and eventually accepts a "
     "challenge to a match between the two. "},
    // Midget Impression And Brawl
    {17,
     "<name 1> comes out from the back, accompanied by a midget who is dressed to look like <name 2>. They enter "
     "the ring, and proceed to cut an insulting interview. <name 2> comes running out and hits the ring. The "
     "midget runs for cover as they brawl all around the ring, and out to ringside. Referees and other wrestlers "
     "have to come out and pull them apart. "},
    // Held Apart From Brawl
    {18,
     "<name 2> is in the ring, when <name 1> comes out from the back. They trade insults, and look ready to begin "
     "fighting when numerous referees, other backstage officials, and wrestlers come running out and hold them "
     "apart so that they can't go at it. "},
    // Halloween Brawl
    {19,
     "<name 2> is backstage in a Halloween-themed area of the arena. <name 1> shows up, and kicks off a wild "
     "brawl than involves them using witches brooms, pumpkins, and fake skulls to beat each other up. <name 1> "
     "eventually leaves <name 2> down after dropping a steel cauldron on <his 2> chest. "},
    // Christmas Brawl
    {20,
     "<name 2> comes down to the ring, interupting a Santa Claus giving out presents to children. As <he 2> "
     "talks, Santa removes <his 1> beard to reveal <name 1>. <He 1> kicks off a wild brawl, and eventually nails "
     "<short 2> with the sack of presents. <finisher 1 on 2><name 1> leaves, having made <his 1> point. "},
    // New Year Brawl
    {21,
     "<name 2> is in the ring, making <his 2> new year's resolutions. <name 1> runs out and attacks. "
     "<finisher 1 on 2><short 1> tells the downed <short 2> that <his 1> resolution is to kick <his 2> ass out of "
     "the promotion. "},
    // Insult Trading
    {22,
     "<name 1> is in the ring, when <name 2> comes out onto the stage. They trade insults back and forth, "
     "building toward a match between the two. "},
    // Returning Singles Attack
    {23,
     "<name 2> is coming down to the ring when <name 1> leaps over the security railings and attacks, making "
     "<his 1> return to the promotion. <He 1> beats <short 2> into the ring. <finisher 1 on 2><name 1> leaves, "
     "having made a big impact. "},
    // Sit Down Protest
    {24,
     "<name 1> has come down and taken a seat right in the middle of the ring. <He 1> says that <he 1> isn't "
     "moving until <he 1> gets some respect. Out comes <name 2> who hits the ring and kicks off a brawl, "
     "eventually sending <name 1> running for cover. "},
    // Backstage Attack
    {25,
     "<name 2> is walking backstage when <he 2> is spotted by <name 1>, who attacks. They brawl around the arena "
     "for a while, until <name 1> gets a clear upper hand and sends <short 2> into retreat. "},
    // Backstage Sneak Attack
    {26,
     "<name 2> is walking backstage when <name 1> comes from behind and attacks <him 2> with a chair. <name 1> "
     "walks off after hitting a few more chair shots, leaving <short 2> down on the floor. "},
    // Celebration Ceremony Ruined
    {27,
     "<name 2> is in the ring, having a ceremony celebrating <his 2> recent success. <name 1> comes out of the "
     "crowd and attacks. <He 1> throws <short 2> off the platform <he 2> was on. <finisher 1 on 2><name 1> leaves "
     "having won this battle. "},
    // Finger Breaking
    {28,
     "<name 2> is in the ring. <name 1> slides in to the ring from out of nowhere and hits <him 2> with a chair "
     "to the back. <He 1> grabs the dazed <short 2> and proceeds to snap <his 2> fingers. <name 1> leaves via the "
     "crowd as <name 2> rolls around in pain. "},
    // Daskellizing
    {29,
     "<name 2> is in the ring, when <name 1> runs out and attacks. They brawl for a while before <short 1> takes "
     "the advantage. <He 1> grabs a chair and floors <short 2> with it. <He 1> wraps the chair around the ankle "
     "of <name 2>, then climbs to the second rope. <He 1> leaps off with a double-footed stomp to the chair, "
     "causing it to snap shut, daskellizing <name 2>, who rolls around in agony. <name 1> leaves, the damage "
     "done. "},
    // Run In Attack And Title Steal
    {30,
     "<name 2> is walking down the aisle carrying the <title> belt. Out of the crowd comes <name 1>, and <he 1> "
     "attacks, flooring <short 2>. <short 1> grabs the belt off the floor and escapes through the crowd. "},
    // Returning Worker Attack And Title Steal
    {31,
     "<name 2> is walking down the aisle carrying the <title> belt. Out of the crowd comes the returning "
     "<name 1>, and <he 1> attacks, flooring <short 2>. <short 1> grabs the belt off the floor and escapes "
     "through the crowd. "},
    // Worker Announces Retirement And Gets Challenged
    {32,
     "<name 2> is in the ring, where <he 2> announces that <he 2> will be retiring this month. Out comes "
     "<name 1>, who immediately says that <he 1> wants to be the one to officially end the career of <name 2>, "
     "and challenges <him 2> to a final match. <name 2> accepts, and says that <he 2> has no intention of going "
     "out with anything but a win. "},
    // Challenge For Next Show
    {33,
     "<name 2> is in the ring. <name 1> comes out, and challenges <him 2> to a match at the next show. The "
     "challenge is accepted. "},
    // Challenge For Next Big Event
    {34,
     "<name 2> is in the ring. <name 1> comes out, and challenges <him 2> to a match at <next event>. The "
     "challenge is accepted. "},
    // Challenger Floors Champion And Poses With Belt
    {37,
     "<name 2> is in the ring, carrying the <title> belt. <name 1> comes down and gets in the ring. After a few "
     "words, <short 1> grabs the belt and waffles the champion with it, knocking <him 2> out. <name 1> poses "
     "above <him 2>, the belt in <his 1> hands. "},
    // Champion Floors Challenger And Poses With Belt
    {38,
     "<name 2> is in the ring. <name 1> comes down carrying the <title> belt, and gets in the ring. After a few "
     "words, <short 1> uses the belt to deck <name 2>! <name 1> poses above <him 2>, the belt safely in <his 1> "
     "hands. "},
}};

// How the move goes down, by its kind (in the order of core::finisher_kinds):
// the set-up, the move when the thief uses it, the move when it is shrugged off.
struct MoveScene {
  // The set-up is told before the move. Then exactly one of stolen (type 35) or shrugged_off (type
  // 36) follows, and each of those opens with the <move> piece.
  std::string_view set_up, stolen, shrugged_off;
};

// Indexed by the FinisherKind value itself, so these six rows must stay in the order of
// core::finisher_kinds. A kind added there needs a row here at the same position. The first kind's
// set-up has cast 2 already in trouble instead of floored by cast 1.
constexpr std::array<MoveScene, 6> move_scenes{{
    {"<name 2> is in trouble. ", "<move>!!! That shook the ring. ",
     "<move>...but <name 2> gets straight back up!!! "},
    {"<name 1> floors <name 2>. ", "<move>!!! <name 2> goes limp! ",
     "<move>...but <name 2> simply powers straight out of it! "},
    {"<name 1> floors <name 2>...and climbs the turnbuckles. ", "<move>!!! ",
     "<move>...but <name 2> gets right back up!!! "},
    {"<name 1> floors <name 2>. ", "<move>!!! ", "<move>...but <name 2> gets up as if nothing had happened!!! "},
    {"<name 1> stuns <name 2>. ", "<move>!!! ", "<move>...but <name 2> is right back up, showing no pain!!! "},
    {"<name 1> drives <name 2> into the corner. ", "<move>!!! ",
     "<move>...but <name 2> is the first to <his 2> feet, showing no signs of pain!!! "},
}};

// Shared by both types and always told first, whatever the move's kind.
constexpr std::string_view finisher_opening =
    "<name 2> is in the ring. <name 1> comes out, and attacks. <name 1> gets the upper hand. ";
// Closes a theft. Like the no-sell closing, it is added even when no move kind was found, so that
// scene is just the opening and this line.
constexpr std::string_view theft_closing = "<name 1> stole the finisher of <name 2> and used it on <him 2>! ";
// Closes a no-sell. Here <his 1> is right because the move shrugged off is cast 1's own.
constexpr std::string_view no_sell_closing =
    "<name 1> gets the hell out of there, <name 2> just shrugged off <his 1> finisher! ";

// Cast 1 hits a finishing move on cast 2: cast 2's own in a theft, cast 1's
// own when cast 2 shrugs it off. A move of no known kind (or no owner)
// leaves the scene at the attack and its end.
std::string finisher_scene(int16_t type) {
  // Only 35 counts as a theft. The caller sends just 35 or 36, so any other value reads as a
  // no-sell.
  const bool theft = type == finisher_theft;
  // The move's owner is cast 2 (slot 1) in a theft, since the victim's own finisher is turned on
  // them. In a no-sell it is cast 1 (slot 0). With participants {40, 17, ...}, a theft looks up 17
  // and a no-sell looks up 40.
  const int16_t owner = core::match_rec.participants[theft ? 1 : 0];
  std::string scene(finisher_opening);
  // kind and move both stay empty when the owner slot is 0 or no record is found for the owner.
  std::optional<core::FinisherKind> kind;
  std::string move;
  // The 0 check keeps an empty slot away from find_wres. finisher1 is then read from
  // core::wres_rec, the record that find_wres was just asked to find.
  if (owner != 0 && core::find_wres(owner)) {
    // This may still give no kind for the owner. The trimmed name is then fetched anyway, but no
    // <move> piece is ever added to use it.
    kind = run_in_text::first_finisher_kind(owner);
    // Trimmed so the name sits directly against the "!!!" or "..." that follows <move> in every
    // move_scenes text.
    move = core::trim(core::wres_rec.finisher1);
  }
  // The kind picks the row. For example, a kind of value 2 adds "<name 1> floors <name 2>...and
  // climbs the turnbuckles. " and then its move line.
  if (kind) {
    const MoveScene& how = move_scenes[static_cast<std::size_t>(*kind)];
    scene += how.set_up;
    scene += theft ? how.stolen : how.shrugged_off;
  }
  // The closing goes on last in every case, after whatever move lines were added.
  scene += theft ? theft_closing : no_sell_closing;
  // Only <move> is filled here, with the owner's trimmed finisher; every other piece is declined.
  // move is captured by reference, which holds because fill_with finishes before this function
  // returns.
  return angles::fill_with(scene, [&](std::string_view piece) -> std::optional<std::string> {
    if (piece == "move") return move;
    return std::nullopt;
  });
}

}  // namespace

std::string angle_text_1v1() {
  // Both the style and the type must match. Types 35 and 36 under any other style fall through to
  // tell_story, and this table has no rows for them.
  if (core::match_rec.style == one_on_one &&
      (core::match_rec.match_type == finisher_theft || core::match_rec.match_type == finisher_no_sell)) {
    // match_type is passed on so finisher_scene can choose between the theft and the no-sell.
    return finisher_scene(core::match_rec.match_type);
  }
  // Every other type is looked up by its number in the table. For example, type 11 gives the
  // challenge for a match tonight.
  return angles::tell_story(one_on_one, one_on_one_stories);
}

}  // namespace narration
