/*
 * Judges a bid in a bidding war for a worker held by a rival promotion, and prices how far the
 * rival goes to keep him. bid_refusal runs ordered checks and returns the worker's first
 * objection. rival_limit adds up his worth from the band tables and his record, then caps it by
 * the rival's size and money. store_pending_move copies a won bid into the move fields of his
 * record. The functions keep no state of their own and read only the record and bid they are
 * given.
 */
#include "market/bidding_war.h"

#include <algorithm>

#include "core/records.h"
#include "market/worker_signing.h"

using namespace core;

namespace bidding_war {
namespace {

using worker_signing::times;

// A value against the lowest value of each band, from the top band down; the
// first band it reaches gives its worth, and below them all nothing.
struct Band {
  int16_t floor;
  int worth;
};

// Bands are tried in array order and the first floor reached wins, so each table must run from its
// highest floor down: over 85 fails 91, reaches 81 and gives 125, while over 5 reaches no floor
// and gives 0.
template <std::size_t N>
int band_worth(int16_t value, const Band (&bands)[N]) {
  for (const Band& band : bands) {
    if (value >= band.floor) return band.worth;
  }
  return 0;
}

constexpr Band over_worth[] = {{91, 180}, {81, 125}, {71, 80}, {61, 60}, {51, 40},
                               {41, 30},  {31, 20},  {21, 15}, {11, 10}};
constexpr Band skill_worth[] = {{90, 40}, {80, 30}, {70, 10}, {60, 5}};

// What a promotion of each size (Global first) pays at most before its money
// lifts the ceiling; the ceiling rises by 20 above each of the money marks,
// and a promotion with the last mark or more has none.
constexpr int size_ceiling[] = {225, 180, 80, 60, 40, 30};
// A size 3 rival with 25,000,000 passes two marks, so its ceiling is 80 + 20 + 20 = 120.
constexpr int32_t money_marks[] = {10'000'000, 20'000'000, 30'000'000};
constexpr int32_t no_ceiling_money = 40'000'000;

}  // namespace

int16_t position_rank(const std::string& text) {
  const int16_t number = worker_signing::position_number(text);
  if (number == card_position::manager) return card_position::midcard;
  if (number == card_position::non_wrestler) return card_position::upper_midcard;
  return number;
}

std::optional<std::string> bid_refusal(const WrestlerRecord& w, const Bid& bid, int16_t rival_size,
                                       int16_t player_size) {
  // o is the offered wage, c the worker's present card slot, r and m the rival's and player's
  // sizes, n the offered position's number and k its rank.
  const int o = bid.wage;
  const int wage = w.wage;
  const int c = w.position[0];
  const int r = rival_size;
  const int m = player_size;
  const int n = worker_signing::position_number(bid.position);
  const int k = position_rank(bid.position);
  const bool off_the_card = c == card_position::manager || c == card_position::non_wrestler;
  // The checks run in this order and the first that fails answers, so an early reason hides every
  // later one.
  if (w.player_opinion < 20) return "I don't want to work for you, no matter what the offer.";
  if (w.contract_months > 3) return "I don't think it's a good idea to negotiate with so much of my contract left.";
  if (c == card_position::non_wrestler && n != card_position::non_wrestler)
    return "I don't want to become a full time wrestler.";
  // With sizes numbered 1 Global to 6 Backyard, this refuses a player three or more sizes below
  // the rival: rival 1 and player 4 give 3 < 4.
  if (r + 2 < m) return "Sorry, your promotion is too small for me to consider joining.";
  if ((off_the_card || c < 4) && r + 1 < m && o < times(wage, 1.8))
    return "I don't think dropping to a much smaller promotion is a good career move.";
  // An on-card worker with c = 3 at a size 2 rival, offered rank 3 by a size 2 player, gives 5 >
  // 4, so the offer must reach times(wage, 1.5) to pass.
  const bool not_better = off_the_card ? (m + k > r + 1 && o < times(wage, 1.75))
                                       : (m + k > c - 1 + r && o < times(wage, 1.5));
  if (not_better) return "I don't think this offer represents a good career move.";
  if (o < wage) return "A wage cut? Tempting as that sounds, i'm going to have to say no.";
  if (bid.length == "6 Months" && o < times(wage, 1.45)) return "A 6 month contract? Is that it?";
  if ((bid.length == "4 Years" || bid.length == "5 Years") && o < times(wage, 1.25))
    return "This contract is too long for me.";
  if (w.creative_control == flag_true && !bid.creative && o < times(wage, 1.25))
    return "I don't want to lose my creative control without extra money to compensate.";
  return std::nullopt;
}

// Over 85 gives 125, brawl 92 adds 40, main event adds 30 and age 23 adds 10, so 205; a size 2
// rival with 15,000,000 caps that at 180 + 20 = 200.
int rival_limit(const WrestlerRecord& w, int16_t rival_size, int32_t rival_money) {
  int limit = band_worth(w.over, over_worth);
  for (int16_t skill : {w.brawl, w.tech, w.speed, w.charisma}) limit += band_worth(skill, skill_worth);
  if (w.superstar_look == flag_true) limit += 40;
  if (w.diva == flag_true) limit += 15;
  if (w.high_spots == flag_true) limit += 2;
  if (w.position[0] == card_position::main_event) limit += 30;
  if (w.position[0] == card_position::upper_midcard) limit += 15;
  if (w.age < 25) limit += 10;
  if (w.age > 40) limit -= 10;
  if (w.attitude < 40) limit -= 10;
  if (w.behaviour < 40) limit -= 10;
  if (w.behaviour < 20) limit -= 20;
  if (rival_money >= no_ceiling_money) return limit;
  int ceiling = rival_size >= 1 && rival_size <= 6 ? size_ceiling[rival_size - 1] : 0;
  for (int32_t mark : money_marks) {
    // Marks count only when passed strictly: exactly 20,000,000 lifts the ceiling by 20, not 40.
    if (rival_money > mark) ceiling += 20;
  }
  return std::min(limit, ceiling);
}

// Writes only the move fields, narrowing wage and months to int16_t; the caller must store the
// record for the move to last.
void store_pending_move(WrestlerRecord& w, const Bid& bid, int16_t player_fed, int months) {
  w.move_wage = static_cast<int16_t>(bid.wage);
  w.move_position = worker_signing::position_number(bid.position);
  w.move_months = static_cast<int16_t>(months);
  w.move_creative = to_flag(bid.creative);
  w.move_fed = player_fed;
}

}  // namespace bidding_war
