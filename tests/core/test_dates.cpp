/*
 * Tests the day-number calendar: a Date counts days from day 0, which is 30 December 1899, and
 * make_date and split_date convert it to and from year, month and day. Each case is checked in
 * both directions and also through year_of, month_of, day_of and weekday, so the mapping and its
 * inverse must agree. format_date writes a date from a pattern of tokens. Regional day and month
 * names, once set, stay set until reset_regional_names, which the fixture calls after each test.
 */
#include "core/dates.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace test_dates {
namespace {

// One calendar fact: a day number with its year, month, day of month and weekday, where weekday
// runs from 1 for Monday to 7 for Sunday (37795 is a Monday and has 1).
struct DayCase {
  Date day;
  int year, month, day_of_month, weekday;
};

TEST(Dates, DayNumbersMatchTheCalendar) {
  // 1900 has no 29 February here: day 60 is 28 February and 61 is 1 March. Negative numbers count
  // back, so -1 is 29 December 1899.
  const DayCase cases[] = {
      {0, 1899, 12, 30, 6},     {1, 1899, 12, 31, 7},     {2, 1900, 1, 1, 1},
      {60, 1900, 2, 28, 3},     {61, 1900, 3, 1, 4},      {29221, 1980, 1, 1, 2},
      {36525, 1999, 12, 31, 5}, {36585, 2000, 2, 29, 2},  {36586, 2000, 3, 1, 3},
      {37795, 2003, 6, 23, 1},  {37801, 2003, 6, 29, 7},  {38046, 2004, 2, 29, 7},
      {39845, 2009, 2, 1, 7},   {-1, 1899, 12, 29, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(make_date(c.year, c.month, c.day_of_month), c.day);
    int y = 0, m = 0, d = 0;
    split_date(c.day, y, m, d);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day_of_month);
    EXPECT_EQ(year_of(c.day), c.year);
    EXPECT_EQ(month_of(c.day), c.month);
    EXPECT_EQ(day_of(c.day), c.day_of_month);
    EXPECT_EQ(weekday(c.day), c.weekday);
  }
  // no_date is day 29221, 1 January 1980, not day 0.
  EXPECT_EQ(no_date, make_date(1980, 1, 1));
}

TEST(Dates, FractionsAreIgnored) {
  EXPECT_EQ(day_of(37795.99), 23);
  EXPECT_EQ(weekday(37795.5), 1);
  // A negative date's fraction is its time of day: -1.5 is still 29 December 1899.
  EXPECT_EQ(day_of(-1.5), 29);
  // -0.25 has whole part 0, so it is 30 December; the whole part is cut toward zero, never rounded
  // down to -1.
  EXPECT_EQ(day_of(-0.25), 30);
}

TEST(Dates, MakeDateRollsMonthsAndDaysOver) {
  struct Case {
    int year, month, day;
    Date expected;
  };
  // Months and days outside their range roll over: month 13 of 2003 is January 2004, month 0 the
  // December before, day 0 the last day of the month before, and day 365 of January 2003 is 31
  // December.
  const Case cases[] = {
      {2003, 13, 1, make_date(2004, 1, 1)},   {2003, 25, 1, make_date(2005, 1, 1)},
      {2003, 0, 1, make_date(2002, 12, 1)},   {2003, -1, 15, make_date(2002, 11, 15)},
      {2003, -12, 5, make_date(2001, 12, 5)}, {2003, 3, 0, make_date(2003, 2, 28)},
      {2004, 3, 0, make_date(2004, 2, 29)},   {2003, 1, 32, make_date(2003, 2, 1)},
      {2003, 1, 0, make_date(2002, 12, 31)},  {2003, 1, -30, make_date(2002, 12, 1)},
      {2003, 12, 32, make_date(2004, 1, 1)},  {2003, 1, 365, make_date(2003, 12, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day));
    EXPECT_EQ(make_date(c.year, c.month, c.day), c.expected);
  }
}

TEST(Dates, DaysInMonth) {
  struct Case {
    int year, month, days;
  };
  // Month 14 of 2003 rolls to February 2004, a leap year, so it has 29 days.
  const Case cases[] = {{2003, 1, 31}, {2003, 2, 28}, {2004, 2, 29}, {1900, 2, 28},
                        {2000, 2, 29}, {2003, 4, 30}, {2003, 12, 31}, {2003, 14, 29}};
  for (const auto& c : cases) EXPECT_EQ(days_in_month(c.year, c.month), c.days) << c.year << "/" << c.month;
}

TEST(Dates, AddMonthsClampsToTheMonthsLastDay) {
  struct Case {
    Date from;
    int months;
    Date expected;
  };
  // Adding months keeps the day of month unless the target month is shorter, e.g. 31 January 2003
  // + 1 gives 28 February, and 29 February 2004 + 12 gives 28 February 2005.
  const Case cases[] = {
      {make_date(2003, 1, 31), 1, make_date(2003, 2, 28)},
      {make_date(2004, 1, 31), 1, make_date(2004, 2, 29)},
      {make_date(2003, 3, 31), -1, make_date(2003, 2, 28)},
      {make_date(2003, 8, 31), 1, make_date(2003, 9, 30)},
      {make_date(2004, 2, 29), 12, make_date(2005, 2, 28)},
      {make_date(2003, 11, 15), 3, make_date(2004, 2, 15)},
      {make_date(2003, 12, 31), -12, make_date(2002, 12, 31)},
      {make_date(2003, 1, 10), -1, make_date(2002, 12, 10)},
      {make_date(2003, 6, 23), 0, make_date(2003, 6, 23)},
  };
  for (const auto& c : cases) EXPECT_EQ(add_months(c.from, c.months), c.expected) << c.from << " + " << c.months;
}

TEST(Dates, TodayIsAWholeDayOfOurTime) {
  const Date now = today();
  // Casting through long long drops any fraction, so the equality shows today() carries no time of
  // day.
  EXPECT_EQ(now, static_cast<double>(static_cast<long long>(now)));
  EXPECT_GT(now, make_date(2020, 1, 1));
}

TEST(Dates, FormatsEveryPatternTheGameUses) {
  struct Case {
    const char* pattern;
    const char* june_23_2003;
    const char* feb_1_2009;
  };
  // Tokens: dddd and ddd are the full and short weekday names, dd and d the day with and without a
  // leading zero, mmmm and mmm the full and short month names, mm and m the month number, yyyy and
  // yy the year; other characters are copied as they are.
  const Case cases[] = {
      {"dddd", "Monday", "Sunday"},
      {"mmmm", "June", "February"},
      {"dd", "23", "01"},
      {"yyyy", "2003", "2009"},
      {"dd mmmm", "23 June", "01 February"},
      {"dd mmmm yy", "23 June 03", "01 February 09"},
      {"dd mmmm yyyy", "23 June 2003", "01 February 2009"},
      {"dddd, dd mmmm yyyy", "Monday, 23 June 2003", "Sunday, 01 February 2009"},
      {"mmmm yy", "June 03", "February 09"},
      {"mmmm yyyy", "June 2003", "February 2009"},
      {"dd/mm/yy", "23/06/03", "01/02/09"},
      {"ddmmyy", "230603", "010209"},
      {"d/m/yyyy", "23/6/2003", "1/2/2009"},
      {"ddd mmm", "Mon Jun", "Sun Feb"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_date(37795, c.pattern), c.june_23_2003) << c.pattern;
    EXPECT_EQ(format_date(39845, c.pattern), c.feb_1_2009) << c.pattern;
  }
  EXPECT_EQ(format_date(0, "dd/mm/yyyy"), "30/12/1899");
  EXPECT_EQ(format_date(no_date, "dddd, dd mmmm yyyy"), "Tuesday, 01 January 1980");
}

class RegionalNames : public ::testing::Test {
 protected:
  // Resets after every test, so names set by a failing test cannot leak into later ones.
  void TearDown() override { reset_regional_names(); }
};

TEST_F(RegionalNames, AFrenchSystemWritesFrenchNames) {
  set_regional_names({"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"},
                     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
                      "octobre", "novembre", "décembre"});
  EXPECT_EQ(format_date(37795, "dddd"), "lundi");
  EXPECT_EQ(format_date(39845, "dddd, dd mmmm yyyy"), "dimanche, 01 février 2009");
  // Numeric patterns are unaffected by regional names.
  EXPECT_EQ(format_date(37795, "dd/mm/yy"), "23/06/03");
  reset_regional_names();
  EXPECT_EQ(format_date(37795, "dddd dd mmmm"), "Monday 23 June");
}

}  // namespace
}  // namespace test_dates
}  // namespace core
