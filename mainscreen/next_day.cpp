/*
 * Works out what the current game day holds for the player's promotion. It scans the event file
 * for that promotion's weekly or monthly event and asks the player before a month ends with none
 * planned. With no event today it falls back to the TV show check.
 */
#include "mainscreen/next_day.h"

#include <string>

#include "core/dates.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/show_day.h"

using namespace core;

namespace {

// Both sides of each weekday or month comparison go through this trim, so padding in the formatted
// text cannot spoil a match.
std::string day_text(Date date, const char* pattern) { return trim(format_date(date, pattern)); }

}  // namespace

int16_t check_today(const NoShowQuestion& go_on_without_event) {
  read_player_fed();
  const int16_t fed = player_fed_id;

  bool event_this_month = false;
  bool event_today = false;
  if (open_file(event_stem)) {
    // The scan stops at the first event held today or at the first unreadable record, keeping
    // whatever was found before it.
    for (int32_t p = 1; p <= event_count && !event_today; ++p) {
      if (!read_record(event_stem, p)) break;
      if (event_rec.fed_id != fed) continue;
      // A weekly event counts for every month and is held on its stored date's weekday.
      if (event_rec.month == weekly_event_month) {
        event_this_month = true;
        event_today = day_text(game_date, "dddd") == day_text(event_rec.date, "dddd");
      } else if (trim(get_month_name(event_rec.month)) == day_text(game_date, "mmmm")) {
        event_this_month = true;
        event_today = held_on_day_of(event_rec.date, game_date);
      }
    }
    close_file(event_stem);
  }

  // Tomorrow being the 1st marks today as the last day, e.g. 31 January plus one gives "01".
  const bool last_day_of_month = format_date(game_date + 1, "dd") == "01";
  if (last_day_of_month && !event_this_month) {
    if (!go_on_without_event(
            "It is the end of the month, yet you have no major show planned!\n\r"
            "Are you sure you wish to not hold a big event this month?",
            "No Show!")) {
      return today_holds::declined;
    }
  }

  if (event_today) return today_holds::event;
  int16_t tv_fed = fed;
  return fed_tv_show_today(tv_fed) ? today_holds::tv_show : today_holds::free_day;
}
