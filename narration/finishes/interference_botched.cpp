// A run-in meant to help the loser goes wrong: the clothesline or the chair
// lands on the loser, or the loser runs into the run-in, and the winner takes
// the match.
#include <array>

#include "core/random.h"
#include "narration/finishes/interference.h"
#include "narration/finishes/interference_text.h"

namespace narration {

namespace {

using namespace run_in_text;

// Worker 1 is the run-in, 2 the loser, 3 the winner, 4 the second run-in. The
// pair's scenes give some deeds to the second run-in (slot 1 stands for him).
constexpr std::string_view ducks = "...but {s3} ducks! {f2} gets hit! ";
// Here the loser whips the winner, so the winner's reversal in the next passage leaves the loser
// in the chair's path.
constexpr std::string_view irish_whip = "{s2} goes to irish whip {f3} into the ropes. ";
constexpr std::string_view apron_reversed = "{s1} jumps onto the apron with the chair, but {f3} reverses! ";
constexpr std::string_view swing_reversed =
    "{s1} prepares to swing the chair, but {f3} reverses! {s1} accidentally smacks {s2} with the chair to the back! ";
constexpr std::string_view unaware = "{s2} and {f3} continue fighting, unaware of the intrusion. ";
constexpr std::string_view swing_missed =
    "{f1} slides in and prepares to swing the chair, but {f3} moves! {s1} accidentally blasts {s2} with the chair to "
    "the head! {f3} throws {s1} out of the ring. ";

// Scenes 1 to 4 for anyone, 5 for a manager.
constexpr std::array<Scene, 5> botches{{
    {{{{into_the_ring}, {"Clothesline"}, {ducks}, {"{f3} knocks {s1} out of the ring! "}}}},
    {{{{with_a_chair}, {irish_whip}, {apron_reversed}, {collision}}}, Fall::roll_up},
    {{{{with_a_chair}, {irish_whip}, {swing_reversed}}}},
    {{{{with_a_chair}, {unaware}, {swing_missed}}}},
    {{{{on_the_apron},
       {"{s3} turns and falls for the distraction. {f2} runs at {s3} from behind, but misses! {f2} collides with "
        "{f1}! "}}}},
}};

// There is no manager scene, so the pair routine draws from all four whoever the run-ins are. In
// scenes 2 and 4 the last field of a part (as_first) is 4, so the second run-in stands in slot 1
// and does the chair work. Scene 2 tells the loser's fall itself and keeps the clean fall, where
// the single table uses a roll-up.
constexpr std::array<Scene, 4> pair_botches{{
    {{{{pair_into_the_ring}, {"Double clothesline"}, {ducks}, {"{t14} leave the ring, holding their heads. "}}}},
    {{{{with_chairs},
       {irish_whip},
       {apron_reversed, Passage::none, 0, 0, 0, 4},
       {collision, Passage::none, 0, 0, 0, 4},
       {loser_falls}}}},
    {{{{with_chairs}, {irish_whip}, {swing_reversed}}}},
    {{{{with_chairs}, {unaware}, {swing_missed, Passage::none, 0, 0, 0, 4}}}},
}};

std::string single_botch(int16_t interferer, int16_t winner, int16_t loser, Close close) {
  // A manager on the player's card always gets scene 5. Anyone else draws 1 to 4, counted from 1
  // as scene_at expects.
  const int k = manages_on_players_card(interferer) ? 5 : core::random_number(4);
  const Scene& scene = scene_at(botches, k);
  // The public routines take the winner before the loser, but the ids go in as run-in, loser,
  // winner, matching the scenes' worker numbers. Scene 2 carries Fall::roll_up. With Close::fall,
  // close_match ends on the roll-up line. With Close::knock_out, it prints the loser's fall and
  // then the winner's finisher. With Close::none, only the fall is printed.
  return tell(scene, {interferer, loser, winner}) + close_match(scene.fall, close, loser, winner);
}

std::string pair_botch(int16_t interferer, int16_t interferer2, int16_t winner, int16_t loser, Close close) {
  // Four scenes, four draws; the second run-in goes in as worker 4.
  const Scene& scene = scene_at(pair_botches, core::random_number(4));
  return tell(scene, {interferer, loser, winner, interferer2}) + close_match(scene.fall, close, loser, winner);
}

}  // namespace

// The three single routines differ only in the Close they pass.
std::string finish_botched_interference(int16_t interferer, int16_t winner, int16_t loser) {
  return single_botch(interferer, winner, loser, Close::fall);
}

std::string finish_botched_interference_ko(int16_t interferer, int16_t winner, int16_t loser) {
  return single_botch(interferer, winner, loser, Close::knock_out);
}

std::string finish_botched_interference_sub(int16_t interferer, int16_t winner, int16_t loser) {
  return single_botch(interferer, winner, loser, Close::none);
}

std::string finish_pair_botched_interference(int16_t interferer, int16_t interferer2, int16_t winner, int16_t loser) {
  return pair_botch(interferer, interferer2, winner, loser, Close::fall);
}

std::string finish_pair_botched_interference_ko(int16_t interferer, int16_t interferer2, int16_t winner,
                                                int16_t loser) {
  return pair_botch(interferer, interferer2, winner, loser, Close::knock_out);
}

}  // namespace narration
