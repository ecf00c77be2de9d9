// Cage matches are won over the wall or through the door: the clean escape,
// the race to the top, the climb cut short, and the run-ins that decide who
// gets out first, for one against one and for two against two.
#include "core/globals.h"
#include "narration/commentary/dispatch.h"
#include "narration/endings/ending_text.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// Worker 1 is the winner.
constexpr Set<3> escapes{
    "{f1} climbs the cage and escapes for the win! ",
    "{s1} climbs over the top for the win! ",
    "{f1} climbs up and over! We have a winner! ",
};

// Worker 1 is the winner, worker 2 the loser.
constexpr Set<3> escape_races{
    "{f1} climbs the cage, {s2} can only look on in despair. {s1} escapes for the win! ",
    "{f1} and {s2} both climb the cage...until {f2} gets knocked off by a right hand! {s1} climbs over the top for "
    "the win! ",
    "{s2} climbs the cage, but gets pulled off by {f1}, who climbs up and over! We have a winner! ",
};

// Worker 1 climbs, worker 2 stops him.
constexpr Set<3> climb_fails{
    "{f1} climbs the cage, but gets pulled down by {s2}! ",
    "{f1} and {s2} both climb the cage, but after a struggle at the top they both crash back down to the canvas! ",
    "{s1} climbs the cage, but {f2} is in hot pursuit, and they both end up back on the canvas! ",
};

// Worker 1 is the winner, worker 2 the loser, worker 3 the run-in.
constexpr Sentence door_slammed =
    "{f2} goes to leave the cage by the door...but {f3} appears at ringside and slams the door on {2:his |her }head! "
    "{s1} takes the opportunity, and climbs out the door for the win! ";
// The run-in means the chair for the loser, but the winner catches it.
constexpr Sentence chair_caught =
    "{f3} runs to ringside and throws a chair over the top to {s2}, but {s1} catches it instead! One chair shot "
    "later, {f2} is down and out, and {s1} escapes the cage for the win! ";

// The tag cage: worker 1 is the winner, 2 his partner, 3 the loser, 4 the
// loser's partner, 5 and 6 the run-ins.
constexpr Sentence both_over_the_top =
    "{s1} and {s3} both climb up and over the cage, leaving their partners battling it out. ";
constexpr Sentence tag_escape = "{t12} escape the cage for the win. ";
// The single run-in forms name only worker 5. They are chosen when the match records no second
// run-in.
constexpr Sentence chair_through_the_door =
    "{f5} appeared on the outside, and came in via the door...and floored {f4} with a chair! {s2} took the "
    "opportunity and left the cage to get the win for {t12}! ";
// The pair forms name the two run-ins as one side, {t56}.
constexpr Sentence pair_through_the_door =
    "{t56} appear on the outside and come in through the door, and they beat {f4} down! {s2} climbs out of the door "
    "to get the win for {t12}! ";
// The run-in's chair meant for the winner's partner hits the loser's partner instead.
constexpr Sentence chair_misses =
    "{f5} comes from the outside with a chair and in through the door...but the swing misses {f2} and hits {s4} by "
    "accident! {f2} seizes the moment and leaves the cage to get the win for {t12}! ";
// The pair's double clothesline misses the winner's partner the same way.
constexpr Sentence clothesline_misses =
    "{t56} appear on the outside and come in through the door...but their double clothesline misses {f2} and hits "
    "{s4} by accident! {f2} leaves the cage to get the win for {t12}! ";

}  // namespace

// Escape sentences name only worker 1, so one id is passed.
std::string line_cage_escape(int16_t winner) { return fill(drawn(escapes), {winner}); }

std::string line_cage_escape_race(int16_t winner, int16_t loser) { return fill(drawn(escape_races), {winner, loser}); }

// Unlike the other sets, these name the climber first and the one who stops him second.
std::string line_cage_climb_fail(int16_t climber, int16_t other) {
  return fill(drawn(climb_fails), {climber, other});
}

// The match's finish picks the telling. 1 is a clean finisher before the race to the top, 3 a
// run-in slamming the door on the loser, and 4 a run-in's chair caught by the winner.
std::string end_cage(int16_t winner, int16_t loser, int16_t interferer) {
  switch (core::match_rec.finish) {
    case 1: {
      std::string text = finisher_ko(winner, loser);
      return text + line_cage_escape_race(winner, loser);
    }
    case 3: {
      // The loser lands a tier-four move on the winner before the door is slammed on him.
      std::string text = line_move_tier4(loser, winner);
      return text + fill(door_slammed.text(), {winner, loser, interferer});
    }
    case 4:
      return fill(chair_caught.text(), {winner, loser, interferer});
    default:
      // Any other finish tells nothing here.
      return {};
  }
}

std::string end_tag_cage(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner,
                         int16_t interferer1, int16_t interferer2) {
  // One id list serves every tag sentence, in the order that the comment above the tag sentences
  // gives.
  const std::initializer_list<int16_t> ids{winner, winner_partner, loser, loser_partner, interferer1, interferer2};
  // A second run-in recorded for the match picks the pair forms.
  const bool pair = core::match_rec.run_in2 != 0;
  switch (core::match_rec.finish) {
    case 1: {
      // The knockouts are crossed: the winner floors the loser's partner and the winner's partner
      // floors the loser. Then the winning team escapes.
      std::string text = finisher_ko(winner, loser_partner);
      text += finisher_ko(winner_partner, loser);
      return text + fill(tag_escape.text(), ids);
    }
    case 3: {
      // Both run-in finishes first send the winner and the loser over the top. The run-in then
      // decides which partner gets out, always the winner's.
      std::string text = fill(both_over_the_top.text(), ids);
      return text + fill((pair ? pair_through_the_door : chair_through_the_door).text(), ids);
    }
    case 4: {
      std::string text = fill(both_over_the_top.text(), ids);
      // Finish 4 turns the run-in's attack onto the loser's partner by accident.
      return text + fill((pair ? clothesline_misses : chair_misses).text(), ids);
    }
    default:
      // Other finishes give empty text.
      return {};
  }
}

}  // namespace narration
