// Calendar dates as day numbers: the number of days since 30 December 1899
// (day 0), held in a double as the record files store them. Game dates are
// whole days; the integral part of a date is its day.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace core {

using Date = double;

// 1 January 1980: the empty date of the game-state files.
inline constexpr Date no_date = 29221;

// The date of year/month/day. Months and days out of range roll over:
// month 13 of 2003 is January 2004, day 0 is the last day of the previous
// month, day 32 of January is 1 February.
Date make_date(int year, int month, int day);

void split_date(Date d, int& year, int& month, int& day);
int year_of(Date d);
int month_of(Date d);
int day_of(Date d);

// 1 Monday ... 7 Sunday.
int weekday(Date d);

int days_in_month(int year, int month);

// The same day n months later (or earlier for negative n); a day past the end
// of the target month becomes its last day (31 January + 1 month = 28/29 February).
Date add_months(Date d, int n);

// The computer clock's local date.
Date today();

// Formats d by pattern: "dddd" full weekday name, "ddd" its first three
// letters, "dd" two-digit day, "d" day, "mmmm" full month name, "mmm" its
// first three letters, "mm" two-digit month, "m" month, "yyyy" year, "yy"
// two-digit year; every other character is copied as written.
std::string format_date(Date d, std::string_view pattern);

// The weekday and month names the system writes (English unless a test
// pretends otherwise). format_date uses them.
void set_regional_names(const std::array<std::string, 7>& weekdays_monday_first,
                        const std::array<std::string, 12>& months);
void reset_regional_names();

}  // namespace core
