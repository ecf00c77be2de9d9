// A guest referee decides the match against the loser: he lays the loser out,
// counts the loser down too fast, or disqualifies the loser on a pretext.
#include <array>

#include "core/random.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

// Worker 1 is the guest referee, worker 2 the loser, worker 3 the winner.
// Some scenes have a finishing move between their two halves.
enum class Move { none, referee_on_loser, loser_on_winner, winner_pins_loser };

// One finish, told as head, then the finishing move named by move, then tail. A scene with
// Move::none and no tail is told by its head alone.
struct ScrewScene {
  std::string_view head;
  Move move = Move::none;
  std::string_view tail = {};
};
using ScrewScenes = std::array<ScrewScene, 3>;

// The first scene has the referee put the loser away with a finisher before pulling the winner on
// top. The second needs no move. The third leaves the loser on the floor and ends on finish_clean
// for the winner.
constexpr ScrewScenes screwjob_referee_attacks{{
    {"{s2} looks to have the advantage. {f1} comes over. ", Move::referee_on_loser,
     "{f1} pulls {f3} on top. 1...2...3! "},
    {"{f2} turns around...and gets punched in the face by {f1}! {2:He |She }staggers back, straight into a roll up by "
     "{f3}: 1...2...3! "},
    {"{f2} is in control. {f1} comes up behind...low blow! {s2} collapses to the floor. {f3} takes the advantage. ",
     Move::winner_pins_loser},
}};

// All three fast counts are told by their heads alone.
constexpr ScrewScenes quick_counts{{
    {"{f3} scores with a quick roll up. 1.2.3! {f1} made a lightning fast three count, {f2} had no chance to kick "
     "out. "},
    {"{f3} small packages {f2} out of nowhere. 1.2.3! Fast count! {f1} screwed {f2}! "},
    {"{f2} gets taken over with a headlock. 1.2.3! {2:His |Her }shoulders were down just for a second, and that was "
     "all {f1} needed to make a super fast count! "},
}};

// In the first two scenes the loser's finisher on the winner comes before the referee's call, so
// the disqualification lands after what looks like the loser's win.
constexpr ScrewScenes unfair_dqs{{
    {"{f2} hits {f3} with a flurry of punches. ", Move::loser_on_winner,
     "{f1} has called for the bell, {s2} is celebrating...until the ring announcer says that {2:he |she }has been "
     "disqualified for using a closed fist punch during the earlier flurry! {f1} has screwed {f2} over! "},
    {"{f2} hits a string of moves. {f1} comes over, but {s2} brushes past {1:him |her }to continue the assault. ",
     Move::loser_on_winner,
     "{f1} is calling for the bell...{1:he |she }is disqualifying {f2} for touching an official referee! "},
    {"{f2} pushes {f3} back into the corner, then climbs up and unloads with ten punches to the head. {2:He |She }gets "
     "back down, just as {f1} calls for the DQ! {1:He |She }explains to the ring announcer that {f3} was in the ropes "
     "for over a five count, and {f2} didn't release the hold, therefore is disqualified. "},
}};

// Picks one of the three scenes, shifting the draw from 1 to 0–2. It fills head and tail with the
// same three ids, so {1}, {2} and {3} name the same workers on both sides of the move.
std::string told(const ScrewScenes& scenes, int16_t referee, int16_t loser, int16_t winner) {
  const auto& scene = scenes[static_cast<std::size_t>(core::random_number(3) - 1)];
  std::string text = finish_text::fill(scene.head, {referee, loser, winner});
  switch (scene.move) {
    case Move::none:
      break;
    case Move::referee_on_loser:
      text += finisher_ko(referee, loser);
      break;
    case Move::loser_on_winner:
      text += finisher_ko(loser, winner);
      break;
    case Move::winner_pins_loser:
      // The winner goes first here, unlike the two finisher_ko cases, where the scene's attacker
      // goes first.
      text += finish_clean(winner, loser);
      break;
  }
  return text + finish_text::fill(scene.tail, {referee, loser, winner});
}

}  // namespace

// The three entry points differ only in the table they hand to told. Each takes referee, loser and
// winner in the order the scenes number them.
std::string finish_referee_attack(int16_t referee, int16_t loser, int16_t winner) {
  return told(screwjob_referee_attacks, referee, loser, winner);
}
std::string finish_quick_count(int16_t referee, int16_t loser, int16_t winner) {
  return told(quick_counts, referee, loser, winner);
}
std::string finish_unfair_dq(int16_t referee, int16_t loser, int16_t winner) {
  return told(unfair_dqs, referee, loser, winner);
}

}  // namespace narration
