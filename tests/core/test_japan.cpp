// The Japanese touring promotions: names, tour calendars and whether an
// affiliated worker is away.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/dates.h"
#include "core/japan.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_japan {
namespace {

using TourTest = bool (*)(const Date&);

// One promotion as the tests see it: its code, short name, tour-day test and how many days in a
// year that test answers true. The feds table drives the name, yearly-count and February tests.
struct Fed {
  const char* code;
  const char* name;
  TourTest tour_day;
  // The count of days in one calendar year on which tour_day is true. It is checked for 1999, 2003
  // and 2004, so it must come out the same in leap and common years.
  int days_a_year;
};

// The codes are two characters, as a worker's japan field holds them, and "Z1" includes a digit.
// The order here need not match touring_rosters, because the full-table test finds each row by its
// code.
const Fed feds[] = {
    {"NO", "Nozomi Pro", nozomi_date, 130},
    {"NJ", "Nagisa Jets", nagisa_date, 55},
    {"AJ", "Asahi Junction", asahi_date, 60},
    {"Z1", "Zenith Point", zenith_date, 21},
    {"OP", "Oboro Pro", op_date, 15},
    {"BJ", "Blue Jinrai", bluejinrai_date, 24},
    {"PR", "Peony Ring", peony_date, 8},
    {"MP", "Mizuho Pro", mp_date, 25},
    {"BA", "Bamboo Arena", ba_date, 14},
    {"TM", "Tamagawa Mat", tm_date, 8},
    {"WJ", "Wakaba Jam", wj_date, 18},
    {"WM", "Wild Mountain", wildmountain_date, 18},
};

TEST(JapanFeds, NamesByCode) {
  for (const auto& fed : feds) {
    EXPECT_EQ(japan_fed_name(fed.code), fed.name);
    // Outer blanks are dropped before matching, so " NO " still gives "Nozomi Pro".
    EXPECT_EQ(japan_fed_name(std::string(" ") + fed.code + " "), fed.name);
  }
  // Beyond outer blanks the match is exact and case-sensitive. Lower or mixed case, a full name,
  // one letter, or blanks alone all give the empty string.
  for (const char* other : {"", "  ", "no", "Nj", "XX", "Nozomi Pro", "N"}) EXPECT_EQ(japan_fed_name(other), "") << other;
}

// The Japan screen's table, whole and in its order.
TEST(JapanFeds, FullNamesLogosAndAnnouncementsInListOrder) {
  struct Row {
    const char* full_name;
    const char* code;
    const char* logo;
    const char* announcement;
  };
  const Row rows[] = {
      {"Nozomi Pro Wrestling", "NO", "logo_NOZOMI.jpg", "New rosters are announced annually on July 1st"},
      {"Nagisa Jets Wrestling", "NJ", "logo_NAGISA.jpg", "New rosters are announced annually on March 1st"},
      {"Asahi Junction Wrestling", "AJ", "logo_ASAHI.jpg", "New rosters are announced annually on June 1st"},
      {"Zenith Point", "Z1", "logo_ZENITHPOINT.jpg", "New rosters are announced annually on February 1st"},
      {"Oboro Pro", "OP", "logo_OBORO.jpg", "New rosters are announced annually on December 1st"},
      {"Blue Jinrai Pro Wrestling", "BJ", "logo_BLUEJINRAI.jpg", "New rosters are announced annually on May 1st"},
      {"Peony Ring", "PR", "logo_PEONY.jpg", "New rosters are announced annually on September 1st"},
      {"Mizuho Pro", "MP", "logo_MIZUHO.jpg", "New rosters are announced annually on November 1st"},
      {"Bamboo Arena", "BA", "logo_BAMBOO.jpg", "New rosters are announced annually on August 1st"},
      {"Tamagawa Mat", "TM", "logo_TAMAGAWA.jpg", "New rosters are announced annually on October 1st"},
      {"Wakaba Jam Pro Wrestling", "WJ", "logo_WAKABA.jpg", "New rosters are announced annually on April 1st"},
      {"Wild Mountain Federation", "WM", "logo_WILDMOUNTAIN.jpg", "New rosters are announced annually on January 1st"},
  };
  // touring_rosters must hold exactly these twelve rows in this order, so a row added, dropped or
  // moved fails here.
  ASSERT_EQ(touring_rosters.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TouringRoster& fed = touring_rosters[i];
    EXPECT_EQ(fed.full_name, rows[i].full_name);
    EXPECT_EQ(fed.code, rows[i].code);
    EXPECT_EQ(fed.logo, rows[i].logo);
    EXPECT_EQ(roster_announcement_dates(fed), rows[i].announcement);
    // Each roster row's short name must equal japan_fed_name of its code, keeping the two tables
    // in step.
    EXPECT_EQ(fed.name, japan_fed_name(fed.code));
  }
  for (const auto& f : feds) {
    const auto* row = std::find_if(touring_rosters.begin(), touring_rosters.end(),
                                   [&](const TouringRoster& r) { return r.code == f.code; });
    ASSERT_NE(row, touring_rosters.end());
    // This compares function pointers, so each roster row must point at the very tour-day test
    // that the feds entry uses.
    EXPECT_EQ(row->tour_day, f.tour_day) << f.code;
  }
}

TEST(JapanFeds, TourDaysAYearWhateverTheYear) {
  for (const auto& fed : feds) {
    for (int year : {2003, 2004, 1999}) {
      int days = 0;
      // Walks from 1 January up to, but not including, the next 1 January. Each true result adds 1
      // to the count, and 2004's 366 days must give the same total as 365.
      for (Date d = make_date(year, 1, 1); d < make_date(year + 1, 1, 1); d += 1) days += fed.tour_day(d);
      EXPECT_EQ(days, fed.days_a_year) << fed.name << " " << year;
    }
  }
}

TEST(JapanFeds, TwentyNinthOfFebruaryIsNobodysTourDay) {
  for (const auto& fed : feds) {
    // Both 2004 and 2000 are leap years. No calendar may include 29 February, which is what lets
    // the yearly counts match across leap and common years.
    EXPECT_FALSE(fed.tour_day(make_date(2004, 2, 29))) << fed.name;
    EXPECT_FALSE(fed.tour_day(make_date(2000, 2, 29))) << fed.name;
  }
  // Wakaba Jam's tour touches the end of February: 28 February counts, and 1 March does not.
  EXPECT_TRUE(wj_date(make_date(2004, 2, 28)));
  EXPECT_FALSE(wj_date(make_date(2004, 3, 1)));
}

TEST(JapanFeds, CalendarEdges) {
  struct Case {
    TourTest tour_day;
    int month, day;
    bool away;
  };
  // Each case is a first or last tour day, or the day just outside one. Nagisa's tour from 29
  // August to 1 September shows that a tour crossing a month end counts on both sides.
  const Case cases[] = {
      // Nozomi Pro: all January, 23 to 29 May, August and September, December.
      {nozomi_date, 1, 1, true}, {nozomi_date, 1, 31, true}, {nozomi_date, 2, 1, false}, {nozomi_date, 5, 22, false},
      {nozomi_date, 5, 23, true}, {nozomi_date, 5, 29, true}, {nozomi_date, 5, 30, false}, {nozomi_date, 7, 31, false},
      {nozomi_date, 8, 1, true}, {nozomi_date, 9, 30, true}, {nozomi_date, 10, 1, false}, {nozomi_date, 12, 31, true},
      // Tours across a month end count both sides.
      {nagisa_date, 8, 28, false}, {nagisa_date, 8, 29, true}, {nagisa_date, 8, 31, true}, {nagisa_date, 9, 1, true},
      {nagisa_date, 9, 2, false}, {nagisa_date, 7, 1, true}, {nagisa_date, 7, 31, true}, {nagisa_date, 6, 30, false},
      {mp_date, 7, 29, false}, {mp_date, 7, 30, true}, {mp_date, 8, 2, true}, {mp_date, 8, 3, false},
      {asahi_date, 2, 28, false}, {asahi_date, 3, 1, true}, {asahi_date, 4, 2, true},
      {asahi_date, 4, 3, false}, {asahi_date, 10, 27, false}, {asahi_date, 10, 28, true},
      {asahi_date, 11, 14, true}, {asahi_date, 11, 15, false},
      {wj_date, 8, 29, true}, {wj_date, 9, 4, true}, {wj_date, 9, 5, false}, {wj_date, 2, 24, false},
      // Short tours, first and last days.
      {zenith_date, 9, 28, true}, {zenith_date, 9, 30, true}, {zenith_date, 10, 1, false},
      {op_date, 7, 6, true}, {op_date, 7, 7, false},
      {bluejinrai_date, 6, 30, true}, {bluejinrai_date, 12, 2, true}, {bluejinrai_date, 12, 3, false},
      {peony_date, 1, 8, true}, {peony_date, 7, 30, false}, {ba_date, 11, 10, true}, {ba_date, 11, 11, false},
      {tm_date, 10, 31, true}, {tm_date, 11, 1, false},
      {wildmountain_date, 9, 14, true}, {wildmountain_date, 9, 19, false},
  };
  // Each edge is checked in 1987 and in 2004, so a calendar may depend only on month and day.
  for (const auto& c : cases) {
    for (int year : {1987, 2004}) {
      const Date d = make_date(year, c.month, c.day);
      const Date copy = d;
      EXPECT_EQ(c.tour_day(d), c.away) << format_date(d, "dd mmmm yyyy");
      // The copy shows that asking about a date leaves the date unchanged.
      EXPECT_EQ(d, copy);
    }
  }
}

// DataFolderTest supplies the shared globals. japan_affiliation_check takes no arguments and reads
// wres_rec.japan and game_date instead.
class JapanAffiliation : public DataFolderTest {};

TEST_F(JapanAffiliation, AwayOnlyOnTheTourDaysOfHisOwnPromotion) {
  struct Case {
    const char* code;
    int month, day;
    bool away;
  };
  // "P " is a one-letter code with a trailing blank. It matches no promotion, so even on Peony
  // Ring's 8 January it is not away.
  const Case cases[] = {
      {"PR", 1, 8, true},  {"PR", 1, 10, false}, {"NO", 1, 15, true},  {"NO", 5, 22, false},
      {"NJ", 1, 15, false}, {"WJ", 2, 28, true}, {"BJ", 2, 12, true},  {"BJ", 1, 8, false},
      {"P ", 1, 8, false},  {"TM", 3, 21, true},
      // Each code asks its own promotion's calendar.
      {"AJ", 3, 31, true}, {"Z1", 3, 31, false}, {"Z1", 1, 13, true}, {"AJ", 1, 13, false},
      {"BJ", 6, 29, true}, {"WM", 6, 29, true}, {"WM", 9, 19, false}, {"BJ", 9, 14, false},
  };
  // Both globals must be set before each check. For example, "AJ" on 31 March falls inside Asahi's
  // 1 March to 2 April tour and is away, while "Z1" on the same day is not.
  for (const auto& c : cases) {
    wres_rec.japan = fixed_text(c.code, 2);
    game_date = make_date(2005, c.month, c.day);
    EXPECT_EQ(japan_affiliation_check(), c.away) << "'" << c.code << "' " << c.month << "/" << c.day;
  }
}

TEST_F(JapanAffiliation, NoOrUnknownAffiliationIsNeverAway) {
  // Blank, lower-case, unknown and mixed-case codes are tried on every day of 2004, a leap year.
  // Not a single day may report the worker away.
  for (const char* code : {"  ", "no", "XX", "Pr"}) {
    wres_rec.japan = fixed_text(code, 2);
    for (Date d = make_date(2004, 1, 1); d < make_date(2005, 1, 1); d += 1) {
      game_date = d;
      ASSERT_FALSE(japan_affiliation_check()) << "'" << code << "' " << format_date(d, "dd/mm/yy");
    }
  }
}

}  // namespace
}  // namespace test_japan
}  // namespace common_routines_test
