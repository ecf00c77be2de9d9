// The rules of the player's television deals: how a network judges a show,
// what ending a deal costs, where a show may move, and the terms of a new
// show offered after the promo tapes. Plain rules over records, no screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

namespace tv_deals {

// The network's verdict on a show, from its last rating against what the
// network expects in the show's slot.
inline constexpr int16_t verdict_unseen = 0;    // the show has not aired yet
inline constexpr int16_t verdict_terrible = 1;  // up to half the expectation
inline constexpr int16_t verdict_low = 2;       // up to 70 per cent
inline constexpr int16_t verdict_happy = 3;     // up to 90 per cent
inline constexpr int16_t verdict_great = 4;     // above

// The network's expected rating and its highest accepted risk for a slot
// letter; 0 for a letter that is no slot.
int16_t slot_audience(const core::NetworkRecord& net, const std::string& slot);
int16_t slot_max_risk(const core::NetworkRecord& net, const std::string& slot);

// The verdict on `show` by `net`. The limits are the whole parts of the
// expectation times 0.5, 0.7 and 0.9 in double precision, so 700 x 0.7
// gives 489, not 490.
int16_t network_verdict(const core::TvShowRecord& show, const core::NetworkRecord& net);

// What the network sues for when a promotion of `size` (1 Global to 6
// Backyard) breaks the deal of a show it still wants (verdict above
// terrible); nothing otherwise.
int32_t breach_cost(int16_t size, int16_t verdict);

// Weeks a contented network adds to the deal (0 for any other verdict).
int16_t extension_weeks(int16_t verdict);

// What the network says to a promotion of `risk` that asks to extend the
// deal of `show` with `verdict`: its refusal, or nullptr when it offers the
// extension (extension_weeks).
const char* extension_refusal(int16_t risk, const core::NetworkRecord& net, const core::TvShowRecord& show,
                              int16_t verdict);

// A move of the show's slot the network is willing to make, with what it
// says when the promotion is too risky for it, when the slot is taken that
// night, and when it offers the move.
struct SlotMove {
  const char* target;
  const char* risk_sentence;
  const char* taken_sentence;
  const char* offer_sentence;
};
// The move for a show in `slot` with `verdict`; nullptr when there is none.
const SlotMove* slot_move(const std::string& slot, int16_t verdict);

// The network (not a generic one) already shows something on `day` in
// `slot`: some show of `shows` on it has that day and slot.
bool slot_taken(const std::vector<core::TvShowRecord>& shows, const core::NetworkRecord& net, const std::string& day,
                const std::string& slot);

// The weeks of a new show's first deal by the promotion's size.
int16_t offer_weeks(int16_t size);
// The slot a network offers a promotion expected to draw `predicted`: the
// graveyard, or the best slot whose expectation it beats outright.
std::string offer_slot(int16_t predicted, const core::NetworkRecord& net);
// The weekdays, Monday to Sunday, on which a new show of promotion `fed_id`
// in `slot` of `net` may go: not on a day the promotion already has a show,
// nor (on a network that is not generic) on a day the network fills that
// slot.
std::vector<std::string> free_days(const std::vector<core::TvShowRecord>& shows, int16_t fed_id,
                                   const core::NetworkRecord& net, const std::string& slot);

// Records 1 to tv_count of the open "tv.dat", read without touching tv_rec
// or tv_pos (the show selected in the office stays there).
std::vector<core::TvShowRecord> shows_on_file();

// The office's "tv.dat" opened afresh under tv_file with tv_count from the
// file: after a change of the slot that was put back, or a show removed.
void reopen_office_file();

}  // namespace tv_deals
