// The bad fall that decides a match: from a ladder, the top rope, the roof of
// the cell, a scaffold, or into barbed wire or fire. The loser who takes it
// may come out of it hurt, the more likely the harder the game.
#include <vector>

#include "core/globals.h"
#include "core/pronouns.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/commentary/dispatch.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

// Worker 1 is the winner, 2 the loser, 3 the winner's partner, 4 the loser's.
struct Variant {
  bool counter_first = false;  // opens on the loser countering the winner
  // Filled with the same four ids as the row's opening and closing, so {s2} and {2:...} name the
  // loser in every part of the fall.
  std::string_view text;
};

// One row per kind of match. A row is used when both style and match_type equal the segment's. It
// is told as opening, then one of its variants, then closing, then the winning pin when pin_after
// is set.
struct Fall {
  int16_t style, match_type;
  std::string_view opening;
  std::vector<Variant> variants;
  bool pin_after = false;  // closes on the winning pin
  std::string_view closing = {};
};

// Written once here rather than in each variant. See told_fall for the variants that take it.
constexpr std::string_view ladder_climb =
    "They both begin to climb the ladder. Once they reach the top, an exchange of punches starts! ";
// Closing of the scaffold row. Each of its variants is half a sentence that stops on the blow, and
// this finishes it: "until {s1} hits a kneelift" followed by "...and {f2} falls".
constexpr std::string_view scaffold_fall = "...and {f2} falls, crashing through three tables! We have a winner! ";

// Built once on the first call and shared by every later call.
const std::vector<Fall>& falls() {
  // Each style and match-type pair appears in one row only, so the search in told_fall can stop at
  // the first match. Worker 4 appears only in the style-2 row.
  static const std::vector<Fall> table{
      {1, 9, "",
       {{true,
         "{s2} begins to climb up the ladder. {2:He |She |}reaches the top...but {s1} gets up and pushes the ladder! "
         "{f2} falls from the top of the ladder all the way over the ropes to the outside! {f1} takes the opportunity "
         "and climbs the ladder for the win! "},
        {false, "{s1} grabs {s2}...and sends {2:him |her |}crashing to the canvas! {f1} grabs the prize for the "
                "victory. "},
        {false, "{s1} grabs {s2} and throws {2:him |her |}off into the ropes! {2:His |Her |}leg gets caught, trapping "
                "{2:him. |her. |}{f1} grabs the prize for the win. "}}},
      {1, 12, "",
       {{true,
         "{f2} climbs to the top rope...but {s1} gets back up, and charges! {s2} gets knocked off the top...and goes "
         "crashing to the outside, landing hard on the concrete floor! {s1} climbs out with a microphone and shoves it "
         "in the face of {f2}...who has no choice but to quit! The pain was too much. "},
        {true,
         "{f2} climbs to the top rope...but {s1} gets back up, and climbs out onto the apron! {s2} gets grabbed...and "
         "gets pressed from the top rope all the way to the outside, through the announcer's table! {s1} climbs out "
         "with a microphone and asks {f2}...who has no choice but to quit! The impact of that last fall was too "
         "great. "}}},
      {1, 15,
       "Both competitors climb out and start brawling around the cell structure. Finally, both of them climb up to "
       "the top!!! ",
       {{false, "{f1} grabs {s2}...and throws him off the side of the cell! {s2} crash-lands through a conveniently "
                "placed table! {f1} climbs down, then drags {s2} into the ring. "},
        {false, "{f1} grabs {s2}...and hits a choke slam! The roof buckles, and {s2} falls all the way to the canvas, "
                "which breaks, forming a hole in the ring! {f1} drops down, then drags {s2} out of the hole, onto the "
                "canvas. "},
        {false, "{f1} grabs {s2}...and hits a body slam! The roof buckles, and {s2} falls all the way to the canvas! "
                "{f1} looks through the hole, then drops a massive elbow through the roof onto {s2}!!! "}},
       true},
      {1, 16, "Both wrestlers make their way up the scaffold! They start brawling high above the ring...",
       {{false, "until {s1} hits a big right hand"},
        {false, "until {s1} hits a crunching headbutt"},
        {false, "until {s1} hits a kneelift"}},
       false, scaffold_fall},
      {1, 17, "",
       {{false, "{f1} throws {s2} into the barbed wire...and that entire side collapses, wrapping {s2} up in the "
                "flesh-ripping wire!! {s1} quickly makes the cover and gets the three count over a bloody opponent. "},
        {false, "{f1} throws {s2} into the barbed wire...and {2:he |she |}goes over, getting hung by the wire!! {s1} "
                "pulls {2:him |her |}back into the ring, then makes the cover and gets the three count over a bloody "
                "opponent. "},
        {false, "{s1} makes a pile of barbed wire in the center of the ring...then DDT's {f2} onto it! 1...2...3, this "
                "one is over! "}}},
      {1, 18, "",
       {{false, "{s1} sets up a table, pours lighter fluid on it...then sets it alight! {s2} comes over, takes a boot "
                "to the gut...powerbomb through the flaming table! "},
        {false, "{s1} has a barbed wire covered chair, which gets placed in the center of the ring. {s2} staggers "
                "over, and takes a DDT onto the chair! "},
        {false, "{s1} wraps barbed wire around {1:his |her |}body...and splashes the prone {s2}!!! "},
        {false, "{s1} wraps barbed wire around {1:his |her |}body...and avalanches {s2} in the corner!!! "}},
       true},
      {2, 4, "{f4} gets sent flying to the outside. Meanwhile, {f2} is climbing the ladder! {t13} see it...",
       {{false, "and run forward, knocking the ladder over! {s2} gets sent from the ladder, over the top rope to the "
                "outside! {t13} set the ladder up, and climb up to claim the prize and get the victory! "},
        {false, "and climb up as well! {s2} gets grabbed....double superplex off the ladder! {t13} set the ladder back "
                "up, and climb up to claim up for the win! "}}},
  };
  return table;
}

// The ladder's two scenes at the top share their first sentence.
bool climbs_together(const Fall& fall, std::size_t k) { return fall.style == 1 && fall.match_type == 9 && k > 0; }

// Tells the row for the segment's style and match type. When no row matches, the result is an
// empty string.
std::string told_fall(const core::SegmentRecord& segment, int16_t winner, int16_t loser, int16_t partner, int16_t loser_partner) {
  for (const Fall& fall : falls()) {
    if (fall.style != segment.style || fall.match_type != segment.match_type) continue;
    // One list used for opening, variant and closing, in the order winner, loser, partner, loser's
    // partner, matching the numbers in the texts.
    const std::initializer_list<int16_t> ids{winner, loser, partner, loser_partner};
    std::string text = finish_text::fill(fall.opening, ids);
    // The index depends on the row's own count. For the fire row's four variants, a draw of 1 to 4
    // becomes index 0 to 3.
    const auto k = static_cast<std::size_t>(core::random_number(static_cast<int>(fall.variants.size())) - 1);
    const Variant& variant = fall.variants[k];
    // The counter comes first because the variant's text picks up from the loser's counter.
    if (variant.counter_first) text += line_counter(winner, loser);
    // In the ladder row, variants 1 and 2 open on both climbing together. Variant 0 has the loser
    // climb alone after the counter, so it skips this.
    if (climbs_together(fall, k)) text += ladder_climb;
    text += finish_text::fill(variant.text, ids) + finish_text::fill(fall.closing, ids);
    // The cell and fire rows end on a slam, splash or powerbomb with nobody pinned, so the pin
    // line decides the match.
    if (fall.pin_after) text += line_pin_win(winner, loser);
    return text;
  }
  return {};
}

// One chance in eight, five or three of a hurt loser; always on the hardest
// level.
bool loser_hurt() {
  // Example: on level 2 the loser is hurt only when the draw from 1 to 5 comes up 1. Any level
  // outside 1 to 4 leaves the loser unhurt.
  switch (core::difficulty) {
    case 1:
      return core::random_number(8) == 1;
    case 2:
      return core::random_number(5) == 1;
    case 3:
      return core::random_number(3) == 1;
    case 4:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Tells the fall, then may add the loser's injury to road_report. The report is only appended to
// here, so one string can gather several reports.
std::string finish_sick_bump(const core::SegmentRecord& segment, int16_t winner, int16_t loser, int16_t partner, int16_t loser_partner,
                             std::string& road_report) {
  std::string text = told_fall(segment, winner, loser, partner, loser_partner);
  // The injury roll does not depend on whether told_fall found a row, so a kind of match with no
  // fall text can still hurt the loser.
  if (loser_hurt()) road_report += core::injure_wres(loser);
  return text;
}

}  // namespace narration
