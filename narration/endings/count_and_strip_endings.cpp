// Texas Death and Last Man Standing end on the referee's ten count after the
// finish; the strip matches end with the winner stripping the loser, whatever
// came before.
#include "core/globals.h"
#include "narration/endings/ending_text.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// The finish of these match types: clean, after a run-in, or after a run-in
// gone wrong. The knockout form leaves the loser down instead of pinning him.
enum class Close { fall, knockout };

std::string booked_finish(Close close, int16_t winner, int16_t loser, int16_t interferer) {
  const bool fall = close == Close::fall;
  switch (core::match_rec.finish) {
    case 1:
      return fall ? finish_clean(winner, loser) : finisher_ko(winner, loser);
    case 3:
      return fall ? finish_interference(interferer, loser, winner) : finish_interference_ko(interferer, loser, winner);
    case 4:
      return fall ? finish_botched_interference(interferer, winner, loser)
                  : finish_botched_interference_ko(interferer, winner, loser);
    default:
      return {};
  }
}

bool finish_told(int16_t finish) { return finish == 1 || finish == 3 || finish == 4; }

// Worker 1 is the winner, worker 2 the loser. "her" is part of the match's
// name, not the loser's pronoun.
constexpr Set<3> to_underwear{
    "{f1} strips {s2} down to her underwear for the victory! ",
    "{f1} pulls the clothes off {s2}, leaving her in her bra and panties for the win! ",
    "{f1} strips {s2} to her bra and panties, and that's the win! ",
};
constexpr Set<3> to_nothing{
    "{f1} strips {s2} naked for the victory! ",
    "{f1} pulls the clothes off {s2}, leaving her nude for the win! ",
    "{f1} strips {s2} for the win! ",
};

std::string counted_out(Close close, int16_t winner, int16_t loser, int16_t interferer) {
  std::string text = booked_finish(close, winner, loser, interferer);
  if (finish_told(core::match_rec.finish)) text += line_ten_count();
  return text;
}

std::string stripped(const Set<3>& strips, int16_t winner, int16_t loser, int16_t interferer) {
  std::string text = booked_finish(Close::knockout, winner, loser, interferer);
  return text + fill(drawn(strips), {winner, loser});
}

}  // namespace

std::string line_ten_count() { return "The referee counts to 10, this match is over! "; }

std::string end_texas_death(int16_t winner, int16_t loser, int16_t interferer) {
  return counted_out(Close::fall, winner, loser, interferer);
}

std::string end_last_man_standing(int16_t winner, int16_t loser, int16_t interferer) {
  return counted_out(Close::knockout, winner, loser, interferer);
}

std::string end_bra_and_panties(int16_t winner, int16_t loser, int16_t interferer) {
  return stripped(to_underwear, winner, loser, interferer);
}

std::string end_buck_naked(int16_t winner, int16_t loser, int16_t interferer) {
  return stripped(to_nothing, winner, loser, interferer);
}

}  // namespace narration
