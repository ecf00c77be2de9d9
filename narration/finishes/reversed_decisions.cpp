// The loser seems to have won, until a second referee has the decision
// reversed and the loser disqualified.
#include <array>

#include "core/random.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using FinishScene = finish_text::Scene;

// Worker 1 is the winner, worker 2 the loser; "[F]" is the loser's first
// finisher. Every scene but the last closes on the second referee's word.
constexpr std::string_view second_referee =
    "Another referee comes running down the aisle, and points out to the first official that {f2}";
// Shared end of the reversal for scenes that bring no tail of their own. It begins with a space
// and no subject because it is appended straight after second_referee, whose sentence stops on the
// loser's name, so "...that {f2}" followed by " used an illegal weapon." reads as one sentence.
constexpr std::string_view illegal_weapon =
    " used an illegal weapon. The referee reverses the decision! {f2} has been disqualified! ";

// Each scene's text ends on the winner's illegal win. The numbers after a text and tail fill
// FinishScene's remaining fields in order, and a scene that gives fewer keeps the defaults for the
// rest. Only the last scene tells the second referee and the reversal inside its own text, so it
// takes no shared closing.
constexpr std::array<FinishScene, 5> reversals{{
    {"{s2} scores with a forearm, sending {s1} down into the corner, squashing the referee. {s1} has pulled something "
     "out of {1:his tights! |her top! |}{f2} walks over...and ducks the brass knuckles punch! The knux come off. {s2} "
     "floors {f1}, and picks up the knuckles {2:himself. |herself. |}{s1} rises...and gets a taste of {1:his |her |}own "
     "medicine as {f2} uses the knuckles to knock {s1} out. The referee gets up to see {f2} making the cover: "
     "1....2....3! "},
    {"{f2} floors {s1}, then signals for the [F]. Meanwhile, {f1} has something in {1:his |her |}hands. {s2} comes "
     "over...and has to move quickly to duck a brass knuckles punch! The knuckles get knocked to the ground in the "
     "struggle, and {f2} manages to grab them. {f1} gets hit with {1:his |her |}own weapon, and is knocked out. The "
     "referee wakes up to see the pinfall: 1....2....3! It's over. ",
     {}, 1, 2, 2},
    {"{f2} knocks {s1} to the outside. While calling for the [F], {f1} slides back in, carrying the ring bell! "
     "{1:He |She |}swings, but {f2} avoids it and hits a kick to the gut. {s2} grabs the bell and smacks {f1} over "
     "the head with it! The referee wakes up to see {s2} making the pinfall: 1....2....3! Forget about it. ",
     " used the ring bell as a weapon. The referee reverses the decision! {f2} has been disqualified! ", 1, 2, 2},
    {"{f2} slams {s1}, who rolls onto {1:his |her |}stomach. What is {f1} doing? {f2} picks {1:him |her |}up and "
     "signals for a powerbomb. {2:He |She |}raises {s1} up...but then throws {1:him |her |}off. {f2} saw that {s1} "
     "had a chain and was ready to hit {2:him |her |}with it. A kick to the gut stuns {s1}, and the chain gets taken "
     "by {s2}, who wraps it around {2:his |her |}fist. Knock-out punch! {f1} is out cold, KOed by {1:his |her |}own "
     "weapon! The referee gets up to see the pinfall - 1....2....3! ",
     " used a steel chain to get this victory. The referee reverses the decision! {f2} has been disqualified! ", 1, 2},
    {"{f2} slugs {f1}, sending {1:him |her |}down into the corner. While {s2} fires up the crowd, {s1} is removing "
     "the turnbuckle pad! {f2} comes over...but {s1} goes low! {f1} gets up, then goes for the irish whip into the "
     "corner, but {s2} reverses! {f1} goes head first into them, knocking {1:him |her |}silly! Schoolboy from {s2}: "
     "1....2....3! The referee never noticed the exposed turnbuckle. Another referee comes running down the aisle, "
     "and points out the exposed steel turnbuckle to the assigned official. The referee reverses the decision! He is "
     "disqualifying {f2} for using it to gain an advantage! "},
}};

// Closings for a reversal after outside interference, each naming worker 1 as the one
// disqualified; reverse_decision fills that place with the loser alone.
constexpr std::array<std::string_view, 3> reversals_after_run_in{
    "A second referee has run down...and is telling the first referee about the run in. The referee reverses the "
    "decision, he is disqualifying {f1} for outside interference! ",
    "A second referee has come down...and is explaining to the first referee about the interference that just "
    "happened. The referee nods, then reverses the decision - he is disqualifying {f1} due to the run in! ",
    "A second referee is here...and is telling the first referee about the run in that happened behind his back. The "
    "referee reverses the decision, he is disqualifying {f1} for outside interference! ",
};

}  // namespace

std::string finish_reversed_dq(int16_t winner, int16_t loser) {
  // Picks one of the five scenes: the draw, counted from 1, minus one gives an index from 0 to 4.
  const auto k = static_cast<std::size_t>(core::random_number(5) - 1);
  // A copy, because the table is constexpr and the tail of this copy may be replaced below.
  FinishScene scene = reversals[k];
  std::string closing;
  // Indexes 0 to 3 stop at the pin, so the second referee's sentence is added; index 4 already
  // tells it.
  if (k < 4) {
    closing = finish_text::fill(second_referee, {winner, loser});
    // Scenes 0 and 1 have an empty tail and end on the illegal-weapon line, while scenes 2 and 3
    // keep their own tails.
    if (scene.tail.empty()) scene.tail = illegal_weapon;
  }
  // The tail is left out of the story that is told here and is filled on its own, so the second
  // referee's sentence can sit between story and tail.
  std::string text = finish_text::tell({scene.text, {}, scene.bump_first, scene.bump_second, scene.move_of},
                                       {winner, loser});
  // For index 2: the story ends "Forget about it. ", then comes "Another referee ... that" with
  // the loser's name, then " used the ring bell as a weapon...".
  return text + closing + finish_text::fill(scene.tail, {winner, loser});
}

std::string reverse_decision(int16_t loser) {
  return finish_text::fill(reversals_after_run_in[static_cast<std::size_t>(core::random_number(3) - 1)], {loser});
}

}  // namespace narration
