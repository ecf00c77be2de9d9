/*
 * Holds the calendar rules that need no window. Fixed tables map event types to size labels and
 * promotion sizes to advice, and a rule table gives the board's refusals. Date helpers work out
 * the next occurrence of a month from the game date and the day a new monthly event falls on. The
 * tables are indexed by type or size minus one, so every lookup checks its range before indexing.
 */
#include "events/event_calendar.h"

#include <array>
#include <limits>

#include "core/globals.h"
#include "core/record_codec.h"
#include "core/text.h"

using namespace core;

namespace event_calendar {

namespace {

// The int16_t extremes stand for an open bound, so a rule with any_low or any_high covers every
// type below or above its other bound.
constexpr int16_t any_low = std::numeric_limits<int16_t>::min();
constexpr int16_t any_high = std::numeric_limits<int16_t>::max();

// The board's rules, in the order it speaks them.
constexpr std::array<BoardRule, 7> board_rules{{
    {promotion_size::global, 2, any_high, ": 'We should only be running PPV events!'"},
    {promotion_size::national, 3, any_high, ": 'We need to be running bigger shows than this!'"},
    {promotion_size::cult, 3, any_high, ": 'We need to be running bigger shows than this!'"},
    {promotion_size::regional, 1, 1, ": 'We aren't big enough to do a profitable PPV yet'"},
    {promotion_size::regional, 4, 4, ": 'We can't afford to do small shows like this!'"},
    {promotion_size::small, any_low, 2, ": 'We can't afford massive shows like this!'"},
    {promotion_size::backyard, any_low, 3, ": 'We need to stick to small shows right now!'"},
}};

// Indexed by promotion size minus one in size_advice. The second and third entries give the same
// advice.
constexpr std::array<std::string_view, 6> advice_by_size{
    "Maelis: We should be running PPV sized events every month.",
    "Maelis: I think we should run at least a large event each month.",
    "Maelis: I think we should run at least a large event each month.",
    "Maelis: We should stick to doing either medium or large sized events each month.",
    "Maelis: I think large and PPV events are out of our reach at the moment.",
    "Maelis: We need to stick to small events.",
};

// Indexed by event type minus one: type 1 is "PPV" and type 4 is "Small".
constexpr std::array<std::string_view, 4> size_labels{"PPV", "Large", "Medium", "Small"};

bool real_month(int month) { return month >= 1 && month <= 12; }

}  // namespace

// A record of the player's promotion whose name trims to empty does not count as one of his
// events.
bool is_player_event(const EventRecord& rec) { return rec.fed_id == player_fed_id && !trim(rec.name).empty(); }

std::string event_size_label(int16_t type) {
  // For example, type 3 gives index 2, "Medium", while type 0 or type 5 gives "".
  if (type < 1 || type > static_cast<int16_t>(size_labels.size())) return "";
  return std::string(size_labels[static_cast<std::size_t>(type - 1)]);
}

// Matching is exact, with letter case counting, and the first row of event_types that matches
// wins.
int16_t event_type_number(std::string_view text) {
  for (const CodeText& t : event_types)
    if (t.text == text) return t.code;
  return 0;
}

std::string event_type_name(int16_t type) {
  for (const CodeText& t : event_types)
    if (t.code == type) return std::string(t.text);
  return "";
}

// Every rule whose size equals `size` and whose range holds `type` adds its words. For example,
// size small and type 1 match {small, any_low, 2} because 1 lies in [min, 2], giving one refusal.
// Type 3 for the same size matches no rule, giving none.
std::vector<std::string_view> board_refusals(int16_t size, int16_t type) {
  std::vector<std::string_view> refusals;
  for (const BoardRule& rule : board_rules)
    if (rule.size == size && type >= rule.lowest && type <= rule.highest) refusals.push_back(rule.words);
  return refusals;
}

std::string_view size_advice(int16_t size) {
  if (size < 1 || size > static_cast<int16_t>(advice_by_size.size())) return "";
  return advice_by_size[static_cast<std::size_t>(size - 1)];
}

// For example, with today on the 10th of May, month 5 gives next year's May 1 because the 1st has
// passed. On May 1 itself it gives this year's. Month 3 gives next year's, and month 8 gives this
// year's.
std::optional<Date> next_month_start(Date today, int month) {
  if (!real_month(month)) return std::nullopt;
  int year = 0, now_month = 0, day = 0;
  split_date(today, year, now_month, day);
  const bool to_come = month > now_month || (month == now_month && day == 1);
  return make_date(to_come ? year : year + 1, month, 1);
}

std::vector<Date> next_month_days(Date today, int month) {
  std::vector<Date> days;
  const std::optional<Date> first = next_month_start(today, month);
  if (!first) return days;
  // The length is taken for the year of that occurrence, so February counts its days in the right
  // year. Days are built by adding whole days to the 1st.
  const int count = days_in_month(year_of(*first), month);
  for (int d = 0; d < count; ++d) days.push_back(*first + d);
  return days;
}

std::optional<Date> new_event_date(Date today, int month) {
  if (!real_month(month)) return std::nullopt;
  // Only the month of today is compared, so any day of the current month is itself the answer.
  if (month_of(today) == month) return today;
  // The month has already been checked to lie from 1 to 12, so next_month_start gives a date here.
  const Date first = *next_month_start(today, month);
  // Starts from the month's last day and steps back one day at a time until weekday gives 7, the
  // Sunday.
  Date last = first + days_in_month(year_of(first), month) - 1;
  while (weekday(last) != 7) last -= 1;
  return last;
}

// The inner trim keeps leading blanks from using up the 32 characters. The outer trim drops
// whatever padding or blank the cut leaves at the end.
std::string stored_event_name(std::string_view typed) { return trim(fixed_text(trim(typed), 32)); }

}  // namespace event_calendar
