// The rules of a bidding war for a worker under written contract with a
// rival: how the worker judges a bid, how far his promotion will go to keep
// him, and the pending move a won bid leaves in his record. No window and
// no file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"

namespace bidding_war {

// The rank of a position of the bid's list, used to compare card slots
// across promotions: its number, but a manager ranks as a midcarder and a
// non-wrestler as an upper midcarder; 0 for any other text. The number
// stored is worker_signing::position_number.
int16_t position_rank(const std::string& text);

// A bid as the dialog puts it together.
struct Bid {
  int wage = 0;           // thousands of dollars a month
  std::string position;   // the position list's text
  std::string length;     // the length list's text
  bool creative = false;  // creative control offered
};

// The worker's answer to a bid he refuses (his current wage with the rival
// is `w.wage`), or nothing when it goes to the rival. `rival_size` and
// `player_size` are the sizes of the two promotions (1 Global ... 6 Backyard).
std::optional<std::string> bid_refusal(const core::WrestlerRecord& w, const Bid& bid, int16_t rival_size,
                                       int16_t player_size);

// The most the rival pays to keep the worker: his worth by popularity,
// skills, looks, card slot, age and character, capped by what a promotion of
// its size and money can afford. May be negative.
int rival_limit(const core::WrestlerRecord& w, int16_t rival_size, int32_t rival_money);

// The won bid as the worker's pending move to `player_fed`.
void store_pending_move(core::WrestlerRecord& w, const Bid& bid, int16_t player_fed, int months);

}  // namespace bidding_war
