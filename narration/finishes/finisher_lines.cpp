// One worker hitting his first finisher on another, once or three times in a
// row, worded by the move's kind. No count follows: the caller goes on.
#include <array>

#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

// Worker 1 hits the move, worker 2 takes it. Rows by kind: impact,
// submission, top rope, ground, top rope standing, corner.
constexpr std::array<std::string_view, 6> first_hits{
    "{f1} spins {s2} around. {f1} hits the [F]! ",
    "{f1} drops {s2} to the canvas. {f1} quickly locks on the [F]! ",
    "{f1} slams {s2} down. {f1} climbs to the top rope and hits the [F]! ",
    "{f1} floors {s2}. {f1} signals - [F]! ",
    "{f1} stuns {s2}. {f1} quickly goes up to the top rope, and leaps off, hitting the [F]! ",
    "{f1} puts {s2} in the corner. {f1} sets up, and hits a [F]! ",
};

constexpr std::array<std::string_view, 6> second_and_third_hits{
    "{f1} pulls {s2} up again, and hits another one! {f2} groggily stands up, having to use the ropes for "
    "leverage....and there's a third [F]! ",
    "{f1} lets go, drags {s2} back to the middle of the ring and locks it on again...and then a third time! ",
    "With {f2} down, {s1} goes back up top, and hits a second, and then a third [F]! Three in a row! ",
    "Here comes a second one....[F]! I don't think {f1} has finished - a third [F] connects! ",
    "{s2} manages to pull {2:himself |herself }back to {2:his |her }feet, only to fall victim to a second [F]! "
    "That is followed swiftly by a third [F]! ",
    "Here it comes again...[F]! That's two, and {s1} is still looking for more. Here comes a third [F]....and it "
    "hits! ",
};

std::size_t row_of(const finish_text::Move& move) { return static_cast<std::size_t>(finish_text::kind_row(move.kind)); }

}  // namespace

std::string line_finisher(int16_t attacker, int16_t victim) {
  const auto move = finish_text::finisher_of(attacker, 1);
  return finish_text::fill(first_hits[row_of(move)], {attacker, victim}, move.name);
}

std::string line_triple_finisher(int16_t attacker, int16_t victim) {
  const auto move = finish_text::finisher_of(attacker, 1);
  const auto row = row_of(move);
  return finish_text::fill(first_hits[row], {attacker, victim}, move.name) +
         finish_text::fill(second_and_third_hits[row], {attacker, victim}, move.name);
}

}  // namespace narration
