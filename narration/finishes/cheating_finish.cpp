// The winner steals the fall behind the referee's back: an illegal hold, a
// hidden weapon or a low blow the referee misses.
#include <array>

#include "core/random.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

// Worker 1 is the winner, worker 2 the loser; "[F]" is the loser's first
// finisher, called in the two scenes that open on the referee knocked down.
using FinishScene = finish_text::Scene;

// Shared opening of two scenes: it stops on a pronoun slot for the winner, so each scene's tail
// must begin with the verb that completes the sentence.
constexpr std::string_view roll_through =
    "{f2} grabs {f1} from behind and shoves {1:him |her |}into the ropes, then scores with a roll-up...but {s1} "
    "rolls through with the move! {1:He |She |}";
// Shared opening of the last two scenes; it ends mid-sentence on the loser's name, and each tail
// supplies the punctuation and the count.
constexpr std::string_view exposed_turnbuckle =
    "{f2} slugs {f1}, sending {1:him |her |}down into the corner. While {s2} fires up the crowd, {s1} is removing "
    "the turnbuckle pad! {f2} comes over...but {s1} grabs {2:him |her |}by the tights and uses the leverage to "
    "slingshot {f2} face first into the exposed steel turnbuckle! {f1} rolls up the stunned {f2}";

// Sixteen scenes, each filled with the winner as worker 1 and the loser as worker 2. Most are
// plain text. The ninth, tenth, fifteenth and sixteenth add a shared opening with their own tail.
// The fourth and fifth carry {}, 1, 2, 2: no tail, a referee bump between the winner and the loser
// to open the scene, and the loser's first finisher as "[F]", the move he calls for while the
// referee is down.
constexpr std::array<FinishScene, 16> cheat_scenes{{
    {"{f1} gets whipped into the corner. {s2} charges in, but into a pair of raised boots. {s1} uses a roll up, with "
     "feet on the second rope! The referee hasn't seen it: 1....2....3!! "},
    {"{f1} ducks a {s2} clothesline and does a quick roll up. {s1} has a handful of tights! The referee hasn't seen "
     "it: 1....2....3!! "},
    {"{s2} scores with a forearm, sending {s1} down into the corner. The referee pulls {f2} away to get the break. "
     "Wait! {s1} has pulled something out of {1:his tights. |her top. |}{f2} walks over...and gets floored by a "
     "punch! 1....2....3! The referee never saw the brass knuckles! "},
    {"{f2} floors {s1}, then signals for the [F]. Meanwhile, {f1} has something in {1:his |her |}hands. {s2} comes "
     "over...and gets nailed with a set of brass knuckles! The referee wakes up to see the pinfall: 1....2....3! "
     "It's over. ",
     {}, 1, 2, 2},
    {"{f2} knocks {s1} to the outside, then signals for the [F]. {2:He |She |}reaches out of the ring for {f1}...and "
     "gets clobbered with the ring bell! Right to the head! The referee wakes up to see {s1} sliding in and making "
     "the pinfall: 1....2....3! Forget about it. ",
     {}, 1, 2, 2},
    {"{f1} floors {s2} near the ropes and makes the pin. {s1} is using the ropes for leverage! The referee hasn't "
     "seen it: 1....2....3!! "},
    {"{f1} gets a roll-up...and grabs a handful of tights as well! The referee doesn't see it: 1....2...3!! "},
    {"{f1} grapples with {f2}, and positions {1:himself |herself |}so that the referee can't see...and hits a low "
     "blow! {1:He |She |}rolls up the stunned {f2}: 1....2....3!! What a cheap shot! "},
    {roll_through, "is using the tights for leverage! 1....2...3! The referee didn't see it! "},
    {roll_through,
     "used a pull of the tights to get {s2} over! 1....2...3! The referee was out of position and didn't see it! "},
    {"{f2} hooks up a suplex, but it is blocked. {s1} scores with a low blow, then turns it into a small package! "
     "The referee didn't see the illegal blow! 1...2...3! {f2} got screwed out of the victory! "},
    {"{f2} hooks up a suplex, but {s1} flips out and lands on {1:his |her |}feet, and quickly grabs the tights to "
     "score with a school boy pin! 1...2..3! The referee somehow missed the blatant cheating! "},
    {"{f2} tries to get a big slam, but it is blocked when {s1} goes to the eyes! {f1} quickly scores with a "
     "field-goal kick between the legs! {f2} collapses! The referee didn't see the illegal blow! 1...2...3! {f2} got "
     "screwed! "},
    {"{f2} slams {s1}, who rolls onto {1:his |her |}stomach. What is {f1} doing? {f2} picks {1:him |her |}up and "
     "signals for a powerbomb. {2:He |She |}raises {s1} up...but then falls backward, getting crushed by "
     "{2:his |her |}opponent in the process! {f1} is on top! 1....2....3! Looking at the replay, it appears that {s1} "
     "had taken a chain out of {1:his |her |}tights and wrapped it around {1:his |her |}fist! {f2} must have been "
     "punched with that chain while in mid-powerbomb! What a cheap shot! "},
    {exposed_turnbuckle, ": 1....2...3! How did the referee not see that? "},
    {exposed_turnbuckle,
     ", and even puts {1:his |her |}feet on the second rope to add insult to injury! 1....2...3! What a display of "
     "cheating from {f1}. "},
}};

}  // namespace

// tell writes the optional referee bump, then the scene text with its slots and any "[F]" filled,
// then the tail; scenes without "[F]" get an empty move name, which nothing uses.
std::string finish_cheating(int16_t winner, int16_t loser) {
  // One draw of sixteen picks a scene by position: a draw of 4 gives index 3, the brass-knuckles
  // scene that tell opens with the referee bump. The draw's size matches the array's, so adding a
  // scene means changing both.
  return finish_text::tell(cheat_scenes[static_cast<std::size_t>(core::random_number(16) - 1)], {winner, loser});
}

}  // namespace narration
