// One event of "event.dat": a large show outside television.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

struct EventRecord {
  static constexpr int32_t length = 47;
  // Where the promotion is stored: a promotion's events are found through
  // the file's index on that field.
  static constexpr std::size_t fed_id_offset = 33;

  std::string version = blank_text(1);
  std::string name = blank_text(32);
  int16_t fed_id = 0;  // 0 once the promotion has closed and in a cleared entry
  int16_t month = 0;   // 1 to 12; weekly_event_month for a weekly event
  int16_t type = 0;    // 1 Pay-Per-View, 2 Large, 3 Medium, 4 Small
  double date = 0;     // a monthly event's day and month, or a weekly event's weekday (see weekly_event_dates)

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes. `fed_id` (the first promotion of the
  // file) is the caller's; the date stays 0 until a new game sets it.
  static EventRecord new_record();

  bool operator==(const EventRecord&) const = default;
};

inline constexpr int16_t weekly_event_month = 13;

inline constexpr std::array<CodeText, 4> event_types{{
    {1, "Pay-Per-View"},
    {2, "Large"},
    {3, "Medium"},
    {4, "Small"},
}};

// A weekly event keeps its weekday as a day of the week of 2 to 8 February
// 2003; only the weekday of that date is ever read.
struct WeeklyEventDate {
  std::string_view day;
  double date;
};
inline constexpr std::array<WeeklyEventDate, 7> weekly_event_dates{{
    {"Sunday", 37654},
    {"Monday", 37655},
    {"Tuesday", 37656},
    {"Wednesday", 37657},
    {"Thursday", 37658},
    {"Friday", 37659},
    {"Saturday", 37660},
}};

// A monthly event is held every year on the day and month of its date, the
// year being no part of it; one dated 29 February is held on 28 February in a
// year without that day, so that it is not lost for three years.
bool held_on_day_of(double event_date, double day);

// A cleared entry: blank name, no promotion, month 0, no date.
void clear_event(EventRecord& rec);

}  // namespace core
