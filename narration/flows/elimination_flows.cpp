// The matches whose workers leave one by one. In a battle royal only the
// winner and the runner-up are booked: the order of entry, who fights whom
// and who throws whom out are drawn here, the booked pair stays in to the end
// and the winner throws the runner-up out last. In a Survivor match the loser
// of every fall is booked, in order; who beats him is drawn among the other
// team's members still in.
//
// Every draw of a worker is drawn again until it finds somebody who fits, and
// every such draw is bounded: an empty place (id 0) never fits and is never
// named, a draw with nobody left to find draws nothing, and a booking that
// leaves too few workers ends the flow where it stands.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/teams.h"
#include "narration/finishes/finish_text.h"
#include "narration/flows/eliminations.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"

namespace narration {

namespace {

using flows::Cast;
using flows::tell;

// ---- Drawing somebody ------------------------------------------------------------

// Draws after which a draw that keeps missing takes the first place that
// fits: a safety net only, a place that fits has a chance of at least one in
// thirty at every draw.
constexpr int draws_before_giving_up = 1000;

// A place from 1 to `range`, drawn again and again until it fits. 0, with
// nothing drawn, when no place fits.
template <class Fits>
int drawn_place(int range, const Fits& fits) {
  int first_fit = 0;
  for (int k = range; k >= 1; --k) {
    if (fits(k)) first_fit = k;
  }
  if (first_fit == 0) return 0;
  for (int tries = 0; tries < draws_before_giving_up; ++tries) {
    const int k = core::random_number(range);
    if (fits(k)) return k;
  }
  return first_fit;
}

// A count as the game writes it after a literal: a blank where a sign goes.
std::string counted(int n) { return " " + std::to_string(n); }

// ---- Battle royals ---------------------------------------------------------------

// The kinds of a battle royal's turn.
enum class Turn { elimination, exchange, attempt };

class BattleRoyal {
 public:
  explicit BattleRoyal(int places) : places_(places), winner_(core::match_rec.winner_id),
                                     runner_up_(core::match_rec.loser_ids[0]) {}

  // The booked pair are two different workers among the places: without them
  // there is nobody to keep in to the end, and nothing is told.
  bool booked() const {
    return winner_ != 0 && runner_up_ != 0 && winner_ != runner_up_ && among_places(winner_) &&
           among_places(runner_up_);
  }

  // The workers of the places in a random order, each once, the empty places
  // left out.
  void draw_entry_order() {
    const auto is_new = [&](int place) {
      const int16_t id = entrant_id(place);
      return id != 0 && std::find(order_.begin() + 1, order_.end(), id) == order_.end();
    };
    while (const int place = drawn_place(places_, is_new)) order_.push_back(entrant_id(place));
  }
  int entrants() const { return static_cast<int>(order_.size()) - 1; }
  int16_t entrant(int k) const { return order_[static_cast<std::size_t>(k)]; }

  // The first pair: the first two to enter.
  void first_pair() {
    a_ = entrant(1);
    b_ = entrant(2);
  }

  // One turn of A on B.
  std::string turn(Turn kind) {
    const Cast cast{{"A", a_}, {"B", b_}};
    if (kind == Turn::elimination && !booked_pair(b_)) {
      std::string text = tell(core::random_number(3) == 2 ? "T2 A>B, EL A>B" : "T1 A>B, EL A>B", cast);
      ++eliminations_;
      text += "(Elimination #" + counted(eliminations_) + ") ";
      std::replace(order_.begin() + 1, order_.end(), b_, int16_t{0});
      return text;
    }
    if (kind == Turn::exchange) {
      static constexpr std::array<const char*, 3> exchanges{"T1 A>B, T2 A>B", "T2 A>B, T1 A>B", "T1 A>B, T4 A>B"};
      return tell(exchanges[static_cast<std::size_t>(core::random_number(3) - 1)], cast);
    }
    // An attempt, or an elimination of one of the booked pair, who hangs on.
    static constexpr std::array<const char*, 3> attempts{"T1 A>B, EA A>B", "T2 A>B, EA A>B", "T3 A>B, EA A>B"};
    return tell(attempts[static_cast<std::size_t>(core::random_number(3) - 1)], cast);
  }

  // A new pair among the first `in_range` to enter who are still in; the
  // less popular of two unbooked workers is the more likely victim. False
  // when fewer than two are left.
  bool new_pair(int in_range) {
    const int first = drawn_place(in_range, [&](int k) { return entrant(k) != 0; });
    if (first == 0) return false;
    a_ = entrant(first);
    const int second = drawn_place(in_range, [&](int k) { return entrant(k) != 0 && entrant(k) != a_; });
    if (second == 0) return false;
    b_ = entrant(second);
    if (!booked_pair(a_) && !booked_pair(b_)) {
      core::find_wres(a_);
      const int over_a = core::wres_rec.over;
      core::find_wres(b_);
      const int over_b = core::wres_rec.over;
      if (over_a < over_b + core::random_number(8)) std::swap(a_, b_);
    }
    return true;
  }

  int eliminations() const { return eliminations_; }

  // The winner throws the runner-up out.
  std::string ending() const {
    static constexpr std::array<const char*, 3> endings{"T1 W>L, T2 W>L, FK W>L, EL W>L", "FK W>L, EL W>L",
                                                        "T3 L>W, T4 L>W, CT L>W, EL W>L"};
    return tell(endings[static_cast<std::size_t>(core::random_number(3) - 1)],
                Cast{{"W", winner_}, {"L", runner_up_}});
  }

 private:
  bool booked_pair(int16_t id) const { return id == winner_ || id == runner_up_; }
  bool among_places(int16_t id) const {
    for (int k = 1; k <= places_; ++k) {
      if (entrant_id(k) == id) return true;
    }
    return false;
  }

  int places_;
  int16_t winner_, runner_up_;
  std::vector<int16_t> order_{0};  // from place 1; 0 once a worker is out
  int16_t a_ = 0, b_ = 0;
  int eliminations_ = 0;
};

// More turns than any battle royal takes, so a run of unlucky draws still
// ends: a turn eliminates somebody about every second or third time.
constexpr int most_turns = 5000;

// ---- Survivor matches ------------------------------------------------------------

// Which team (0 or 1) holds the worker among the two teams of `size`; -1
// for nobody's worker and for the id 0.
int team_of(int16_t id, int size) {
  for (int k = 1; id != 0 && k <= 2 * size; ++k) {
    if (entrant_id(k) == id) return k <= size ? 0 : 1;
  }
  return -1;
}

// Before fall f; the longest match's last fall is the final one.
std::string fall_header(int f, int size) {
  static constexpr std::array<const char*, 8> ordinals{"First", "Second", "Third", "Fourth",
                                                       "Fifth", "Sixth",  "Seventh", "Eighth"};
  if (f == 2 * size - 1) return "Final Fall : ";
  return std::string(ordinals[static_cast<std::size_t>(f - 1)]) + " Fall : ";
}

// V loses the fall, E wins it; the last fall by the team that loses it.
constexpr std::array<const char*, 2> falls{
    "T2 V>E, T3 V>E, 2C V>E, CT V>E, T4 E>V, FC E>V",
    "T1 E>V, T2 E>V, 2C E>V, CT E>V, T4 V>E, NF V>E, CT V>E, T3 E>V, PW E>V",
};
constexpr std::array<const char*, 2> final_falls{
    "T2 V>E, T3 V>E, NF V>E, T4 V>E, CT V>E, T2 E>V, FC E>V",
    "T2 E>V, 2C E>V, T3 E>V, T4 E>V, NF E>V, CT E>V, RB V>E, FK V>E, NR V>E, T2 V>E, CT V>E, FC E>V",
};

int16_t pick_remaining(int team, int f, int size) {
  const int offset = team == 1 ? 0 : size;
  const int place = drawn_place(size, [&](int k) {
    const int16_t id = entrant_id(k + offset);
    return id != 0 && !wres_eliminated(id, f);
  });
  return place == 0 ? int16_t{0} : entrant_id(place + offset);
}

// The falls of two teams of `size`, each lost by the next booked loser, until
// one team has nobody left. An empty entry of the order (a "None" between
// booked losers) is no fall: the next booked loser loses the next fall. The
// falls end early where the booking does: at a loser who is nobody's worker
// or has lost a fall already, or when the order runs out.
std::string survivor(int size) {
  std::array<int, 2> left{};
  for (int k = 1; k <= 2 * size; ++k) {
    if (entrant_id(k) != 0) ++left[k <= size ? 0 : 1];
  }
  std::string text;
  // entry: the place in the booked order (from 1) of this fall's loser.
  for (int f = 1, entry = 1; left[0] > 0 && left[1] > 0 && entry <= 2 * size - 1; ++f, ++entry) {
    while (entry < 2 * size - 1 && core::match_rec.loser_ids[static_cast<std::size_t>(entry - 1)] == 0) ++entry;
    const int16_t loser = core::match_rec.loser_ids[static_cast<std::size_t>(entry - 1)];
    const int side = team_of(loser, size);
    if (side < 0 || wres_eliminated(loser, entry - 1)) break;
    const int16_t scorer = pick_remaining(side == 0 ? 2 : 1, entry, size);
    if (scorer == 0) break;
    --left[static_cast<std::size_t>(side)];
    text += fall_header(f, size);
    const Cast cast{{"V", loser}, {"E", scorer}};
    if (left[static_cast<std::size_t>(side)] > 0) {
      text += tell(falls[static_cast<std::size_t>(core::random_number(2) - 1)], cast);
    } else {
      text += tell(final_falls[static_cast<std::size_t>(side)], cast);
    }
  }
  return text;
}

}  // namespace

int16_t entrant_id(int n) {
  if (n < 1 || n > 30) return 0;
  return core::match_rec.participants[static_cast<std::size_t>(n - 1)];
}

bool wres_eliminated(int16_t worker, int f) {
  const int falls_so_far = std::min(f, 9);
  for (int k = 0; worker != 0 && k < falls_so_far; ++k) {
    if (core::match_rec.loser_ids[static_cast<std::size_t>(k)] == worker) return true;
  }
  return false;
}

int16_t pick_remaining_4v4(int team, int f) { return pick_remaining(team, f, 4); }
int16_t pick_remaining_5v5(int team, int f) { return pick_remaining(team, f, 5); }

// Thirty workers, two at the start and one more after every turn.
std::string flow_battle_royal_entries() {
  BattleRoyal royal(30);
  if (!royal.booked()) return {};
  royal.draw_entry_order();
  royal.first_pair();
  std::string text =
      finish_text::fill("{f1} and {f2} are the first two competitors. ", {royal.entrant(1), royal.entrant(2)});
  int entered = 2;
  for (int turns = 0; turns < most_turns; ++turns) {
    const int r = entered == 2 ? 4 : core::random_number(6);
    text += royal.turn(r <= 3 ? Turn::elimination : r <= 5 ? Turn::exchange : Turn::attempt);
    if (entered < royal.entrants()) {
      ++entered;
      text += finish_text::fill("Entry #" + counted(entered) + " : {f1}! ", {royal.entrant(entered)});
    }
    if (!royal.new_pair(entered)) break;
    if (entered == royal.entrants() && royal.eliminations() == entered - 2) break;
  }
  return text + royal.ending();
}

// Twenty or ten workers, all in from the start.
std::string flow_battle_royal() {
  BattleRoyal royal(core::match_rec.match_type == 2 ? 20 : 10);
  if (!royal.booked()) return {};
  royal.draw_entry_order();
  royal.first_pair();
  std::string text;
  for (int turns = 0; turns < most_turns; ++turns) {
    const int r = core::random_number(10);
    text += royal.turn(r <= 7 ? Turn::elimination : r <= 9 ? Turn::exchange : Turn::attempt);
    if (!royal.new_pair(royal.entrants())) break;
    if (royal.eliminations() == royal.entrants() - 2) break;
  }
  return text + royal.ending();
}

std::string flow_4v4_falls() { return survivor(4); }
std::string flow_5v5_falls() { return survivor(5); }

}  // namespace narration
