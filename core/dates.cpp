/*
 * Converts the stored double day numbers to std::chrono calendar dates and back, with day 0 at the
 * epoch. Every read of a date goes through to_sys_days, so NaN becomes day 0, fractions are cut
 * toward zero and the result is clamped into the classic range. Months outside 1..12 are folded
 * into years by normalised before chrono sees them. format_date walks its pattern in runs of equal
 * letters and takes names from the regional tables, which set_regional_names and
 * reset_regional_names replace for every later call.
 */
#include "core/dates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace core {
namespace {

using namespace std::chrono;

constexpr sys_days epoch = sys_days{year{1899} / December / 30};

// The range of days the classic date type can hold: 1 January 100 to 31 December 9999.
constexpr double first_day = -657434;
constexpr double last_day = 2958465;

const std::array<std::string, 7> english_weekdays = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const std::array<std::string, 12> english_months = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::array<std::string, 7> regional_weekdays = english_weekdays;
std::array<std::string, 12> regional_months = english_months;

sys_days to_sys_days(Date d) {
  if (std::isnan(d)) d = 0;
  // Truncation goes toward zero, so 1.75 is day 1 and -0.5 is day 0; the clamp keeps the int cast
  // in range.
  d = std::clamp(std::trunc(d), first_day, last_day);
  return epoch + days{static_cast<int>(d)};
}

Date from_sys_days(sys_days day) { return static_cast<Date>((day - epoch).count()); }

// Moves months outside 1..12 into the neighbouring years.
year_month normalised(int y, int m) {
  const int months_from_zero = y * 12 + (m - 1);
  // This is floor division: year 0, month 0 gives -1 months, so ny = (-1 - 11) / 12 = -1 and the
  // month is -1 + 12 + 1 = 12, December of year -1; year 2003, month 13 gives 24048, which is
  // January 2004.
  const int ny = months_from_zero >= 0 ? months_from_zero / 12 : (months_from_zero - 11) / 12;
  return year{ny} / month{static_cast<unsigned>(months_from_zero - ny * 12 + 1)};
}

std::string two_digits(int value) {
  value %= 100;
  if (value < 0) value = -value;
  // Only the last two digits are kept, without sign: 2004 gives "04" and -7 gives "07".
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

Date make_date(int y, int m, int d) {
  // Starts from day 1 of the normalised month and adds d - 1 days, so make_date(2004, 3, 0) is 29
  // February 2004.
  const sys_days first = year_month_day{normalised(y, m) / 1};
  return from_sys_days(first + days{d - 1});
}

void split_date(Date d, int& y, int& m, int& dd) {
  const year_month_day ymd{to_sys_days(d)};
  y = static_cast<int>(ymd.year());
  m = static_cast<int>(static_cast<unsigned>(ymd.month()));
  dd = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int year_of(Date d) { return static_cast<int>(year_month_day{to_sys_days(d)}.year()); }

int month_of(Date d) {
  return static_cast<int>(static_cast<unsigned>(year_month_day{to_sys_days(d)}.month()));
}

int day_of(Date d) {
  return static_cast<int>(static_cast<unsigned>(year_month_day{to_sys_days(d)}.day()));
}

int weekday(Date d) { return static_cast<int>(std::chrono::weekday{to_sys_days(d)}.iso_encoding()); }

int days_in_month(int y, int m) {
  return static_cast<int>(static_cast<unsigned>(year_month_day_last{normalised(y, m) / last}.day()));
}

Date add_months(Date d, int n) {
  int y = 0, m = 0, day = 0;
  split_date(d, y, m, day);
  const year_month target = normalised(y, m + n);
  const int y2 = static_cast<int>(target.year());
  const int m2 = static_cast<int>(static_cast<unsigned>(target.month()));
  // 31 January 2004 plus one month: February 2004 has 29 days, so the day is cut to 29.
  return make_date(y2, m2, std::min(day, days_in_month(y2, m2)));
}

Date today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // localtime_r counts years from 1900 and months from 0, hence the offsets.
  return make_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string format_date(Date d, std::string_view pattern) {
  int y = 0, m = 0, day = 0;
  split_date(d, y, m, day);
  // The weekday number runs from 1 to 7, so minus one it indexes the Monday-first table.
  const std::string& weekday_name = regional_weekdays[weekday(d) - 1];
  const std::string& month_name = regional_months[m - 1];

  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == 'd' || c == 'm') {
      // Runs longer than four take four letters and leave the rest to start a new run: "ddddd"
      // gives the full weekday name followed by the day number.
      run = std::min<std::size_t>(run, 4);
      const int number = c == 'd' ? day : m;
      const std::string& name = c == 'd' ? weekday_name : month_name;
      if (run == 1) out += std::to_string(number);
      if (run == 2) out += two_digits(number);
      if (run == 3) out += name.substr(0, 3);
      if (run == 4) out += name;
    } else if (c == 'y' && run >= 2) {
      // A run of two or three y's takes two letters, so "yyy" gives the two-digit year followed by
      // a literal "y"; a single "y" falls through and is copied as written.
      run = run >= 4 ? 4 : 2;
      out += run == 4 ? std::to_string(y) : two_digits(y);
    } else {
      run = 1;
      out += c;
    }
    i += run;
  }
  return out;
}

void set_regional_names(const std::array<std::string, 7>& weekdays_monday_first,
                        const std::array<std::string, 12>& months) {
  regional_weekdays = weekdays_monday_first;
  regional_months = months;
}

void reset_regional_names() {
  regional_weekdays = english_weekdays;
  regional_months = english_months;
}

}  // namespace core
