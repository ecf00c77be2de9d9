// A run-in decides the match: one or two workers come from outside the ring,
// lay the loser out, and the winner takes the fall.
#include <array>

#include "core/random.h"
#include "narration/finishes/interference.h"
#include "narration/finishes/interference_text.h"

namespace narration {

namespace {

using namespace run_in_text;

// Worker 1 is the run-in, 2 the loser, 3 the winner, 4 the second run-in.
constexpr std::string_view whip_to_the_apron =
    "{s3} whips {f2} into the ropes. {s1} jumps up onto the apron with the chair... ";
// Slot 3 is the winner and 2 the loser here, the reverse of the botched file's sentence of the
// same name.
constexpr std::string_view unaware = "{s3} and {f2} continue fighting, unaware of the intrusion. ";
constexpr std::string_view chair_to_the_head =
    "{f1} slides in and blasts {f2} with the chair to the head! {s1} climbs out of the ring, the damage done. ";
constexpr std::string_view yelling =
    "{s2} wastes valuable time by yelling at {s1}! {f3} takes advantage of the distraction and nails {s2} from "
    "behind! ";

// Alternatives 1 to 7 for anyone, 8 and 9 for a manager; 5 to 7 are one.
constexpr Part finisher_on_the_loser[] = {
    {into_the_ring},
    {"{f2} turns around... "},
    {"{s1} leaves the ring, the damage done. ", Passage::finisher, 1, 2},
};
// Scenes 5 to 7 repeat one scene, so a non-manager gets it three times in seven. Its passage is
// the run-in's finisher on the loser, told before that part's sentence. Its Fall::pin makes the
// full close the winning pin in the commentary voice. Scenes 8 and 9 only distract, and the winner
// hits the loser from behind.
constexpr std::array<Scene, 9> run_ins{{
    {{{{"{f1} comes running down the aisle and onto the apron. "},
       {"{s2} turns...and is dropped throat-first onto the top rope by {s1}! "},
       {"{f1} has left {s2} in big trouble! "}}}},
    {{{{with_a_chair}, {whip_to_the_apron}, {collision}}}, Fall::roll_up},
    {{{{with_a_chair}, {"{s3} goes to irish whip {f2} into the ropes. {s1} hits {s2} with the chair to the back! "}}}},
    {{{{with_a_chair}, {unaware}, {chair_to_the_head}}}},
    {{{finisher_on_the_loser[0], finisher_on_the_loser[1], finisher_on_the_loser[2]}}, Fall::pin},
    {{{finisher_on_the_loser[0], finisher_on_the_loser[1], finisher_on_the_loser[2]}}, Fall::pin},
    {{{finisher_on_the_loser[0], finisher_on_the_loser[1], finisher_on_the_loser[2]}}, Fall::pin},
    {{{{"{f1} is at ringside. "}, {yelling}}}},
    {{{{on_the_apron}, {"{s2} turns and falls for the distraction. {f3} attacks {s2} from behind! "}}}},
}};

// A manager's only scene where the caller adds the submission.
constexpr Scene distracting_the_referee{{{{"{f1} is at ringside, trying to distract the referee! "}, {yelling}}}};

// There is no manager scene and no roll-up. Scene 2 ends with the loser falling inside the scene,
// so its clean fall follows directly.
constexpr std::array<Scene, 3> pair_run_ins{{
    {{{{pair_into_the_ring}, {"{s2} turns...and is dropped with a double DDT! "}, {"{s2} in big trouble. "}}}},
    {{{{with_chairs}, {whip_to_the_apron}, {collision}, {loser_falls}}}},
    {{{{with_chairs}, {unaware}, {chair_to_the_head}}}},
}};

// A manager draws 8 or 9, anyone else 1 to 7.
std::string single_run_in(int16_t interferer, int16_t loser, int16_t winner, Close close) {
  // random_number(2) + 7 gives 8 or 9; random_number(7) gives 1 to 7.
  const int k = manages_on_players_card(interferer) ? core::random_number(2) + 7 : core::random_number(7);
  const Scene& scene = scene_at(run_ins, k);
  // The ids go in as run-in, loser, winner, matching the scenes' worker numbers, and close_match
  // then adds the ending named by the routine's Close.
  return tell(scene, {interferer, loser, winner}) + close_match(scene.fall, close, loser, winner);
}

std::string pair_run_in(int16_t interferer, int16_t interferer2, int16_t loser, int16_t winner, Close close) {
  // All three scenes are open to any pair.
  const Scene& scene = scene_at(pair_run_ins, core::random_number(3));
  return tell(scene, {interferer, loser, winner, interferer2}) + close_match(scene.fall, close, loser, winner);
}

}  // namespace

// The routines differ only in the Close passed: a fall, the winner's finisher without a pin, or
// nothing.
std::string finish_interference(int16_t interferer, int16_t loser, int16_t winner) {
  return single_run_in(interferer, loser, winner, Close::fall);
}

std::string finish_interference_ko(int16_t interferer, int16_t loser, int16_t winner) {
  return single_run_in(interferer, loser, winner, Close::knock_out);
}

// Only the first four alternatives, or the manager's distraction.
std::string finish_interference_sub(int16_t interferer, int16_t loser, int16_t winner) {
  // A non-manager draws only from scenes 1 to 4, never the pinning scenes 5 to 7. A manager gets
  // the referee distraction in place of scenes 8 and 9. Scene 2 still leaves the loser on the
  // canvas, because close_match prints the fall line for a roll-up scene even under Close::none.
  const Scene& scene = manages_on_players_card(interferer) ? distracting_the_referee
                                                           : scene_at(run_ins, core::random_number(4));
  return tell(scene, {interferer, loser, winner}) + close_match(scene.fall, Close::none, loser, winner);
}

std::string finish_pair_interference(int16_t interferer, int16_t interferer2, int16_t loser, int16_t winner) {
  return pair_run_in(interferer, interferer2, loser, winner, Close::fall);
}

std::string finish_pair_interference_ko(int16_t interferer, int16_t interferer2, int16_t loser, int16_t winner) {
  return pair_run_in(interferer, interferer2, loser, winner, Close::knock_out);
}

}  // namespace narration
