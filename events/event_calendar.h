// The rules of the player's events calendar that need no window: which
// records are the player's events, the size names, the board's word on an
// event's size, the assistant's advice, and the dates a new or moved event
// can take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/records.h"

namespace event_calendar {

// The record is one of the player's events: his promotion's and named (a
// removed event keeps no name and no promotion).
bool is_player_event(const core::EventRecord& rec);

// "PPV", "Large", "Medium" or "Small" by event type; "" for any other type.
std::string event_size_label(int16_t type);
// "Pay-Per-View" to "Small" and back; any other text gives 0, any other type "".
int16_t event_type_number(std::string_view text);
std::string event_type_name(int16_t type);

// One rule of the board: a promotion of `size` refuses an event whose type
// lies between `lowest` and `highest`, with the words after the speaker.
struct BoardRule {
  int16_t size;
  int16_t lowest;
  int16_t highest;
  std::string_view words;
};
// The words of every rule that refuses an event of `type` for a promotion of
// `size`, in the board's order; none when the board accepts it.
std::vector<std::string_view> board_refusals(int16_t size, int16_t type);

// What the assistant advises a promotion of `size`; "" for an unknown size.
std::string_view size_advice(int16_t size);

// The 1st of month `month` on or after `today`: this year's when that day is
// still to come or is today, else next year's. Nothing for a month outside
// 1 to 12.
std::optional<core::Date> next_month_start(core::Date today, int month);
// Every day of month `month` in its next occurrence from `today` (see
// next_month_start), in order; empty for a month outside 1 to 12.
std::vector<core::Date> next_month_days(core::Date today, int month);

// The day a new monthly event of `month` is held: today when it is the
// current month, else the last Sunday of the month's next occurrence.
// Nothing for a month outside 1 to 12.
std::optional<core::Date> new_event_date(core::Date today, int month);

// The day a new weekly event is stored with: a Sunday.
inline constexpr core::Date new_weekly_event_date = core::weekly_event_dates[0].date;

// The calendar's model button: what it offers tells the model shown.
inline constexpr std::string_view to_weekly_model = "Change To A Weekly Model";
inline constexpr std::string_view to_monthly_model = "Change To A Monthly Model";

// An event name as the record keeps it: trimmed and cut to 32.
std::string stored_event_name(std::string_view typed);

}  // namespace event_calendar
