/*
 * Applies a network's rules to the player's television shows. network_verdict compares a show's
 * last rating with the slot's expected audience. That verdict drives breach_cost,
 * extension_refusal and extension_weeks, and slot_move's table lookup. slot_taken, offer_slot,
 * offer_weeks and free_days set the terms of a new show. They work over a vector that
 * shows_on_file reads without disturbing the office's tv_rec and tv_pos. reopen_office_file
 * restores the office's open file.
 */
#include "business/tv_deals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

using namespace core;

namespace tv_deals {

namespace {

// The order fixes both the index into free_days' flags and the order of the days it returns.
constexpr std::array<const char*, 7> weekdays{"Monday", "Tuesday", "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};

// The whole part of a share of the expectation, as the network works it out.
int limit(int16_t expected, double share) { return static_cast<int>(std::floor(expected * share)); }

// Sizes 1 Global to 6 Backyard; anything else counts as the nearest.
std::size_t size_index(int16_t size) { return static_cast<std::size_t>(std::clamp<int16_t>(size, 1, 6) - 1); }

constexpr const char* back_sentence =
    "Network: 'We would be willing to move this show back, but only if your promotion reduced its risk level.'";
constexpr const char* forward_sentence =
    "Network: 'We would be willing to move this show forward, but only if your promotion reduced its risk level.'";
constexpr const char* late_risk_sentence =
    "Network: 'We would be willing to move this show to a late evening slot, but only if your promotion reduced "
    "its risk level.'";
constexpr const char* prime_risk_sentence =
    "Network: 'We would be willing to move this show to prime time, but only if your promotion reduced its risk "
    "level.'";
constexpr const char* g_taken_sentence =
    "Network: 'We would move you to a graveyard slot, but we already have a show then.'";
constexpr const char* l_taken_sentence =
    "Network: 'We would move you to a late night slot, but we already have a show then.'";
constexpr const char* p_taken_sentence =
    "Network: 'We would move you to a prime time slot, but we already have a show then.'";

// One row for each pair of current slot letter and verdict that has a move; a pair with no row,
// such as "E" with verdict_low, has none.
struct SlotMoveRow {
  const char* slot;
  int16_t verdict;
  SlotMove move;
};

// slot_move hands out pointers into this static table, so they stay valid for the whole run.
constexpr std::array<SlotMoveRow, 9> slot_moves{{
    {"E", verdict_terrible,
     {"G", back_sentence, g_taken_sentence, "Network: 'We would be happy to move this show to a graveyard slot.'"}},
    {"E", verdict_happy,
     {"L", late_risk_sentence, l_taken_sentence, "Network: 'We are willing to move this show to a late evening slot.'"}},
    {"E", verdict_great,
     {"P", prime_risk_sentence, p_taken_sentence, "Network: 'We are willing to move this show to prime time.'"}},
    {"P", verdict_terrible,
     {"G", back_sentence, g_taken_sentence,
      "Network: 'We would be happy to move this show down to a graveyard slot.'"}},
    {"P", verdict_low,
     {"L", back_sentence, l_taken_sentence,
      "Network: 'We would be happy to move this show down to a late evening slot.'"}},
    {"L", verdict_terrible,
     {"G", back_sentence, g_taken_sentence,
      "Network: 'We would be happy to move this show down to a graveyard slot.'"}},
    {"L", verdict_low,
     {"G", back_sentence, g_taken_sentence,
      "Network: 'We would be happy to move this show down to a graveyard slot.'"}},
    {"L", verdict_great,
     {"P", prime_risk_sentence, p_taken_sentence, "Network: 'We are willing to move this show to a prime time slot.'"}},
    {"G", verdict_great,
     {"L", forward_sentence, l_taken_sentence, "Network: 'We are willing to move this show to a late evening slot.'"}},
}};

}  // namespace

int16_t slot_audience(const NetworkRecord& net, const std::string& slot) {
  // The stored slot is trimmed first, so a padded field still finds its index.
  const int i = time_slot_index(trim(slot));
  return i < 0 ? 0 : net.audience[static_cast<std::size_t>(i)];
}

int16_t slot_max_risk(const NetworkRecord& net, const std::string& slot) {
  const int i = time_slot_index(trim(slot));
  return i < 0 ? 0 : net.max_risk[static_cast<std::size_t>(i)];
}

int16_t network_verdict(const TvShowRecord& show, const NetworkRecord& net) {
  // A show with no best rating yet is unseen, whatever its last rating.
  if (show.best_rating == 0) return verdict_unseen;
  const int16_t expected = slot_audience(net, show.slot);
  const int rating = show.last_rating;
  // With an expectation of 100 the first limit is 50: a rating of 65 passes it and stays under the
  // 70 per cent limit, giving verdict_low.
  if (rating <= limit(expected, 0.5)) return verdict_terrible;
  if (rating <= limit(expected, 0.7)) return verdict_low;
  if (rating <= limit(expected, 0.9)) return verdict_happy;
  return verdict_great;
}

int32_t breach_cost(int16_t size, int16_t verdict) {
  static constexpr std::array<int32_t, 6> by_size{20000000, 20000000, 15000000, 8000000, 6000000, 2000000};
  // The verdict is checked before the size: size 4 with verdict_happy costs 8000000, and with
  // verdict_terrible costs 0.
  if (verdict == verdict_unseen || verdict == verdict_terrible) return 0;
  return by_size[size_index(size)];
}

const char* extension_refusal(int16_t risk, const NetworkRecord& net, const TvShowRecord& show, int16_t verdict) {
  // The refusals are tried in order, so an over-risky unseen show hears the risk refusal; a
  // contract with exactly 12 weeks left may be extended.
  if (risk > slot_max_risk(net, show.slot))
    return "Network: 'We are not going to negotiate until you lower your product's risk value!'";
  if (verdict == verdict_unseen) return "Network: 'We are not going to negotiate without having seen a show!'";
  if (verdict == verdict_terrible || verdict == verdict_low)
    return "Network: 'We are not looking to extend the contract at the present time.'";
  if (show.weeks_left > 12)
    return "Network: 'We do not want to enter negotiations when the contract still has over 3 months to run.'";
  return nullptr;
}

int16_t extension_weeks(int16_t verdict) {
  if (verdict == verdict_happy) return 24;
  if (verdict == verdict_great) return 36;
  return 0;
}

const SlotMove* slot_move(const std::string& slot, int16_t verdict) {
  const std::string s = trim(slot);
  for (const SlotMoveRow& row : slot_moves) {
    // Each pair appears once, so the first match is the only one.
    if (s == row.slot && verdict == row.verdict) return &row.move;
  }
  return nullptr;
}

bool slot_taken(const std::vector<TvShowRecord>& shows, const NetworkRecord& net, const std::string& day,
                const std::string& slot) {
  // A generic network never counts a slot as taken.
  if (net.generic != 0) return false;
  for (const TvShowRecord& show : shows) {
    if (show.net_id == net.id && trim(show.day) == trim(day) && trim(show.slot) == trim(slot)) return true;
  }
  return false;
}

int16_t offer_weeks(int16_t size) {
  static constexpr std::array<int16_t, 6> by_size{52, 24, 12, 12, 6, 6};
  // Size 2 gives 24 weeks, and size 9 clamps to 6 and gives 6.
  return by_size[size_index(size)];
}

std::string offer_slot(int16_t predicted, const NetworkRecord& net) {
  std::string slot = "G";
  // Each later check overwrites the earlier one, so the last of E, L, P that the prediction beats
  // strictly wins; a prediction equal to a slot's audience does not earn it.
  if (predicted > slot_audience(net, "E")) slot = "E";
  if (predicted > slot_audience(net, "L")) slot = "L";
  if (predicted > slot_audience(net, "P")) slot = "P";
  return slot;
}

std::vector<std::string> free_days(const std::vector<TvShowRecord>& shows, int16_t fed_id, const NetworkRecord& net,
                                   const std::string& slot) {
  std::array<bool, 7> free{};
  free.fill(true);
  auto take = [&](const std::string& day) {
    for (std::size_t i = 0; i < weekdays.size(); ++i)
      if (trim(day) == weekdays[i]) free[i] = false;
  };
  for (const TvShowRecord& show : shows) {
    // The promotion's own shows block their days on any network, not only `net`.
    if (show.fed_id == fed_id) take(show.day);
    if (net.generic == 0 && show.net_id == net.id && trim(show.slot) == trim(slot)) take(show.day);
  }
  std::vector<std::string> days;
  for (std::size_t i = 0; i < weekdays.size(); ++i)
    if (free[i]) days.emplace_back(weekdays[i]);
  return days;
}

std::vector<TvShowRecord> shows_on_file() {
  std::vector<TvShowRecord> shows;
  for (int32_t p = 1; p <= tv_count; ++p) {
    const auto bytes = raw_record(tv_file, p);
    // raw_record leaves tv_rec and tv_pos as they are; the list ends at the first record that
    // cannot be read.
    if (!bytes) break;
    shows.push_back(decode_stored_record<TvShowRecord>(*bytes));
  }
  return shows;
}

void reopen_office_file() {
  // The file is closed only while a path is recorded under tv_file, so the open that follows does
  // not stack on an open file.
  if (!raw_path(tv_file).empty()) close_file(tv_stem);
  open_file(tv_stem);
}

}  // namespace tv_deals
