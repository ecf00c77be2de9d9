/*
 * Answers questions about twelve Japanese touring promotions kept in touring_rosters: which one
 * has a code, whether a date is one of its tour days, which one announces on a date, and how much
 * it wants a worker. Each row points at its own tour-day test, and each test hands a fixed list of
 * month and day ranges to on_tour, which ignores the year. japan_touring and
 * japan_affiliation_check join a worker's affiliation code to the table and test game_date.
 * japan_pick_score starts from a base score and runs it through the tastes table.
 */
#include "core/japan.h"

#include <array>
#include <initializer_list>

#include "core/globals.h"
#include "core/roster_rules.h"
#include "core/text.h"

namespace core {
namespace {

// Tour days from day `first` to day `last` of one month; a whole month runs
// from 1 to 31.
struct TourDays {
  int month;
  int first;
  int last;
};

// Used only as an upper bound on the day, so one value covers months of 28, 30 or 31 days.
constexpr int whole_month = 31;

// Only month and day count; the year is split out and ignored. Ranges are inclusive, and a tour
// crossing a month end needs one row per month: Nagisa's {8, 29, 31} and {9, 1, 1} make 31 August
// and 1 September tour days, but not 2 September.
bool on_tour(const Date& d, std::initializer_list<TourDays> calendar) {
  int year = 0, month = 0, day = 0;
  split_date(d, year, month, day);
  for (const auto& days : calendar)
    if (days.month == month && day >= days.first && day <= days.last) return true;
  return false;
}

// The code is trimmed but compared exactly, so letter case counts; the result points into
// touring_rosters, or is null for an unknown code.
const TouringRoster* japan_fed(std::string_view code) {
  const std::string wanted = trim(code);
  for (const auto& fed : touring_rosters)
    if (fed.code == wanted) return &fed;
  return nullptr;
}

// One adjustment of a touring promotion's taste: when the condition holds,
// `amount` is added, or the score is set to -1 (`set_low`).
struct Taste {
  std::string_view code;
  bool (*holds)(const WrestlerRecord&);
  int amount;
  bool set_low;
};

bool heavyweight(const WrestlerRecord& w) { return trim(w.weight) == "H"; }
bool japanese(const WrestlerRecord& w) { return w.nationality == 6; }

// In the order they are applied; a set score goes on through the later rows.
constexpr std::array<Taste, 24> tastes{{
    {"NJ", heavyweight, -100, false},
    {"NJ", japanese, 15, false},
    {"BJ", [](const WrestlerRecord& w) { return w.brawl > 60; }, 30, false},
    {"BJ", [](const WrestlerRecord& w) { return w.high_spots != 0; }, 40, false},
    {"BJ", japanese, 15, false},
    {"PR", [](const WrestlerRecord& w) { return w.shooter == 0; }, 0, true},
    {"MP", heavyweight, -100, false},
    {"MP", japanese, 15, false},
    {"WM", heavyweight, -100, false},
    {"WM", japanese, 15, false},
    {"BA", [](const WrestlerRecord& w) { return w.shooter != 0; }, 200, false},
    {"BA", [](const WrestlerRecord& w) { return w.tech > 70; }, 50, false},
    {"TM", heavyweight, 0, true},
    {"TM", [](const WrestlerRecord& w) { return w.speed > 80; }, 80, false},
    {"TM", [](const WrestlerRecord& w) { return w.brawl > 60; }, -20, false},
    {"TM", [](const WrestlerRecord& w) { return w.age < 27; }, 120, false},
    {"TM", japanese, 50, false},
    {"BJ", [](const WrestlerRecord& w) { return w.over > 60; }, 0, true},
    {"OP", [](const WrestlerRecord& w) { return w.over > 60; }, 0, true},
    {"MP", [](const WrestlerRecord& w) { return w.over > 80; }, 0, true},
    {"BA", [](const WrestlerRecord& w) { return w.over > 45; }, 0, true},
    {"TM", [](const WrestlerRecord& w) { return w.over > 50; }, 0, true},
    {"WJ", [](const WrestlerRecord& w) { return w.over > 80; }, 0, true},
    {"WM", [](const WrestlerRecord& w) { return w.over > 65; }, 0, true},
}};

}  // namespace

// Each month from 1 to 12 appears in exactly one row, so every 1st of a month has exactly one
// promotion announcing. Fields follow TouringRoster: code, names, tour-day test, announcement
// month, roster size, logo, message, pressing flag.
const std::array<TouringRoster, 12> touring_rosters{{
    {"NO", "Nozomi Pro", "Nozomi Pro Wrestling", nozomi_date, 7, 15, "logo_NOZOMI.jpg",
     "Nozomi Pro have announced this year's roster of touring workers.", true},
    {"NJ", "Nagisa Jets", "Nagisa Jets Wrestling", nagisa_date, 3, 15, "logo_NAGISA.jpg",
     "Nagisa Jets have announced this year's roster of touring workers.", true},
    {"AJ", "Asahi Junction", "Asahi Junction Wrestling", asahi_date, 6, 10, "logo_ASAHI.jpg",
     "Asahi Junction have announced this year's roster of touring workers.", true},
    {"Z1", "Zenith Point", "Zenith Point", zenith_date, 2, 8, "logo_ZENITHPOINT.jpg",
     "Zenith Point have announced this year's roster of touring workers.", false},
    {"OP", "Oboro Pro", "Oboro Pro", op_date, 12, 2, "logo_OBORO.jpg",
     "Oboro Pro have announced this year's roster of touring workers.", false},
    {"BJ", "Blue Jinrai", "Blue Jinrai Pro Wrestling", bluejinrai_date, 5, 4, "logo_BLUEJINRAI.jpg",
     "Blue Jinrai have announced this year's roster of touring workers.", false},
    {"PR", "Peony Ring", "Peony Ring", peony_date, 9, 12, "logo_PEONY.jpg",
     "Peony Ring have announced the competitor's for the next year's worth of shows.", false},
    {"MP", "Mizuho Pro", "Mizuho Pro", mp_date, 11, 5, "logo_MIZUHO.jpg",
     "Mizuho Pro have announced this year's roster of touring workers.", false},
    {"BA", "Bamboo Arena", "Bamboo Arena", ba_date, 8, 2, "logo_BAMBOO.jpg",
     "Bamboo Arena have announced this year's roster of touring workers.", false},
    {"TM", "Tamagawa Mat", "Tamagawa Mat", tm_date, 10, 4, "logo_TAMAGAWA.jpg",
     "Tamagawa Mat have announced this year's roster of touring workers.", false},
    {"WJ", "Wakaba Jam", "Wakaba Jam Pro Wrestling", wj_date, 4, 8, "logo_WAKABA.jpg",
     "Wakaba Jam have announced this year's roster of touring workers.", false},
    {"WM", "Wild Mountain", "Wild Mountain Federation", wildmountain_date, 1, 6, "logo_WILDMOUNTAIN.jpg",
     "Wild Mountain Federation have announced this year's roster of touring workers.", false},
}};

// The year given to make_date only builds a valid date; "mmmm" keeps just the month's name, so
// month 7 gives "New rosters are announced annually on July 1st".
std::string roster_announcement_dates(const TouringRoster& roster) {
  return "New rosters are announced annually on " + format_date(make_date(2003, roster.month, 1), "mmmm") + " 1st";
}

// Null on any day but the 1st; on a 1st the one row with that month is returned, so 1 March gives
// Nagisa Jets.
const TouringRoster* touring_roster_due(const Date& d) {
  int year = 0, month = 0, day = 0;
  split_date(d, year, month, day);
  if (day != 1) return nullptr;
  for (const TouringRoster& roster : touring_rosters)
    if (roster.month == month) return &roster;
  return nullptr;
}

int japan_pick_score(std::string_view code, const WrestlerRecord& w) {
  // Integer average with best skill counted three times: over 50, best skill 70, stiff 40 gives
  // (50 + 210 + 40) / 5 = 60.
  int score = (w.over + 3 * best_skill(w) + w.stiff) / 5;
  // Each row for this code whose test holds adds its amount or sets -1. From a base of 60, a
  // worker passing both the heavyweight and japanese tests scores 60 - 100 + 15 = -25 at NJ. At TM
  // the heavyweight row sets -1, then speed over 80, age under 27 and the japanese test add 80,
  // 120 and 50, reaching 249. NO, AJ and Z1 have no rows and keep the base score.
  for (const Taste& taste : tastes) {
    if (taste.code != code || !taste.holds(w)) continue;
    // Each code's popularity row comes after its other rows, so a worker above that promotion's
    // over limit always ends at -1.
    score = taste.set_low ? -1 : score + taste.amount;
  }
  return score;
}

// Nozomi's whole-month rows make every day of January, August, September and December a tour day.
bool nozomi_date(const Date& d) {
  return on_tour(d, {{1, 1, whole_month}, {5, 23, 29}, {8, 1, whole_month}, {9, 1, whole_month}, {12, 1, whole_month}});
}

bool nagisa_date(const Date& d) {
  return on_tour(d, {{1, 3, 5}, {4, 24, 30}, {6, 12, 14}, {7, 1, whole_month}, {8, 29, 31}, {9, 1, 1}, {11, 12, 18}});
}

bool asahi_date(const Date& d) {
  return on_tour(d, {{3, 1, whole_month}, {4, 1, 2}, {7, 20, 28}, {10, 28, 31}, {11, 1, 14}});
}

bool zenith_date(const Date& d) {
  return on_tour(d, {{1, 12, 14}, {2, 13, 15}, {3, 27, 29}, {5, 2, 4}, {8, 25, 27}, {9, 28, 30}, {10, 25, 27}});
}

bool op_date(const Date& d) { return on_tour(d, {{3, 20, 24}, {7, 2, 6}, {10, 24, 28}}); }

bool bluejinrai_date(const Date& d) {
  return on_tour(d, {{1, 13, 14},
                     {2, 12, 13},
                     {3, 21, 22},
                     {4, 1, 2},
                     {5, 18, 19},
                     {6, 29, 30},
                     {7, 20, 21},
                     {8, 27, 28},
                     {9, 27, 28},
                     {10, 14, 15},
                     {11, 25, 26},
                     {12, 1, 2}});
}

bool peony_date(const Date& d) { return on_tour(d, {{1, 8, 9}, {3, 14, 15}, {5, 1, 2}, {7, 28, 29}}); }

bool mp_date(const Date& d) {
  return on_tour(d, {{2, 15, 21}, {6, 5, 8}, {7, 30, 31}, {8, 1, 2}, {9, 22, 24}, {11, 24, 30}});
}

bool ba_date(const Date& d) { return on_tour(d, {{1, 22, 23}, {4, 27, 30}, {8, 26, 28}, {11, 6, 10}}); }

bool tm_date(const Date& d) { return on_tour(d, {{3, 20, 21}, {7, 23, 26}, {10, 30, 31}}); }

bool wj_date(const Date& d) { return on_tour(d, {{2, 25, 28}, {5, 15, 21}, {8, 29, 31}, {9, 1, 4}}); }

bool wildmountain_date(const Date& d) {
  return on_tour(d, {{1, 20, 21}, {3, 3, 5}, {4, 28, 30}, {5, 20, 22}, {6, 28, 29}, {9, 14, 18}});
}

std::string japan_fed_name(std::string_view code) {
  const TouringRoster* fed = japan_fed(code);
  return fed != nullptr ? std::string(fed->name) : std::string();
}

// Reads the affiliation code from the shared worker buffer, so the worker must already be loaded
// in wres_rec.
bool japan_affiliation_check() { return japan_touring(wres_rec.japan); }

// A code matching no row answers false; otherwise the promotion's own tour-day test is applied to
// game_date.
bool japan_touring(std::string_view code) {
  const TouringRoster* fed = japan_fed(code);
  return fed != nullptr && fed->tour_day(game_date);
}

}  // namespace core
