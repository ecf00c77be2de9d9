// Ladder matches are won by climbing the ladder and grabbing the prize: the
// booked finish (a finishing move, or a run-in) and then the climb, for one
// worker or for a pair.
#include <cstdint>
#include <string>

#include "core/globals.h"
#include "narration/endings/ending_text.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "narration/flows/spots.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// Worker 1 is the winner.
constexpr Set<3> prize_grabs{
    "{f1} climbs the ladder and grabs the prize for the win. ",
    "{f1} sets the ladder up and climbs it, grabbing the prize for the victory. ",
    "{f1} goes up ladder and grabs the prize for the win. ",
};

// Worker 1 is the winner, worker 2 the partner.
constexpr Set<3> pair_prize_grabs{
    "{f1} and {f2}  climb the ladder and grab the prize for the win. ",
    "{f1} and {f2} set the ladder up and climb it, grabbing the prize for the victory. ",
    "{f1} and {f2} go up the ladder and grab the prize for the win. ",
};

// Worker 1 is the winner, worker 2 the loser, worker 3 the run-in who tips
// the loser off the ladder.
constexpr Set<2> ladder_tipped_over{
    "{s2} begins to climb the ladder. {f3} comes out of the crowd and slides into the ring....and shoves the "
    "ladder! {s2} is sent crashing hard to the canvas! ",
    "{s2} climbs the ladder. {f3} comes running down the aisle and into the ring, and pushes the ladder over! {s2} "
    "is sent flying, ending up going through the ropes to the outside! ",
};

std::string pair_prize_grab(int16_t winner, int16_t partner) {
  return fill(drawn(pair_prize_grabs), {winner, partner});
}

}  // namespace

std::string end_ladder(int16_t winner, int16_t loser) {
  const int16_t run_in = core::match_rec.run_in1;
  std::string text;
  switch (core::match_rec.finish) {
    case 1:
      text = finisher_ko(winner, loser);
      break;
    case 3: {
      // One time in three the run-in lays the loser out for the winner's
      // finisher; otherwise the loser is tipped off the ladder.
      const int scene = core::random_number(3);
      text = scene == 1 ? finish_interference_ko(run_in, loser, winner)
                        : fill(ladder_tipped_over[static_cast<std::size_t>(scene - 2)].text(), {winner, loser, run_in});
      break;
    }
    case 4:
      text = finish_botched_interference_ko(run_in, winner, loser);
      break;
    default:
      break;
  }
  return text + fill(drawn(prize_grabs), {winner});
}

std::string end_tag_ladder(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner) {
  const int16_t run_in1 = core::match_rec.run_in1, run_in2 = core::match_rec.run_in2;
  std::string text;
  switch (core::match_rec.finish) {
    case 1:
      // Both pairs are finished off, one after the other.
      text = finisher_ko(winner, loser);
      text += finisher_ko(winner_partner, loser_partner);
      break;
    case 3:
      text = run_in2 != 0 ? finish_pair_interference_ko(run_in1, run_in2, loser, winner)
                          : finish_interference_ko(run_in1, loser, winner);
      break;
    case 4:
      text = run_in2 != 0 ? finish_pair_botched_interference_ko(run_in1, run_in2, winner, loser)
                          : finish_botched_interference_ko(run_in1, winner, loser);
      break;
    default:
      break;
  }
  return text + pair_prize_grab(winner, winner_partner);
}

std::string end_team_ladder(int16_t winner, int16_t winner_partner) { return pair_prize_grab(winner, winner_partner); }

}  // namespace narration
