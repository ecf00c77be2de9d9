/*
 * Sets the start-up globals: a fixed gimmick count, and day and month name tables built by
 * formatting known dates with format_date, each name padded to name_table_width.
 */
#include "games/start_up.h"

#include <string>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"

using namespace core;

void set_start_up_globals() {
  gimmick_count = 204;
  // 23 June 2003 was a Monday.
  const Date monday = make_date(2003, 6, 23);
  for (int k = 1; k <= 7; ++k) {
    day_names[k - 1] = fixed_text(format_date(monday + (k - 1), "dddd"), name_table_width);
  }
  for (int m = 1; m <= 12; ++m) {
    month_names[m - 1] = fixed_text(format_date(make_date(2003, m, 23), "mmmm"), name_table_width);
  }
}
