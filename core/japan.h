// The touring promotions of Japan: a worker affiliated with one is away on
// its tour days, which fall on the same days every year.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/records.h"

namespace core {

// Name of the Japanese promotion with that two-letter code (trimmed, letter
// case counts), or "" for any other value.
std::string japan_fed_name(std::string_view code);

// The tour-day tests of the twelve promotions: true when the date's day and
// month are a tour day, whatever the year.
bool nozomi_date(const Date& d);
bool nagisa_date(const Date& d);
bool asahi_date(const Date& d);
bool zenith_date(const Date& d);
bool op_date(const Date& d);
bool bluejinrai_date(const Date& d);
bool peony_date(const Date& d);
bool mp_date(const Date& d);
bool ba_date(const Date& d);
bool tm_date(const Date& d);
bool wj_date(const Date& d);
bool wildmountain_date(const Date& d);

// True when the worker in wres_rec is touring Japan on game_date.
bool japan_affiliation_check();
// The same for a worker whose affiliation (WrestlerRecord.japan) is `code`.
bool japan_touring(std::string_view code);

// ---- The twelve promotions -------------------------------------------------------
// One row each, in the order the Japan screen lists them. Each promotion
// announces its touring roster on the 1st of its month, with its logo.

struct TouringRoster {
  std::string_view code;        // as kept in WrestlerRecord.japan
  std::string_view name;        // short name, as the other screens say it
  std::string_view full_name;   // as the Japan screen shows it
  bool (*tour_day)(const Date&);
  int month;         // 1 to 12
  int roster_size;   // workers it wants
  std::string_view logo;        // in "logos"
  std::string_view announcement;
  bool presses;      // presses its workers to leave Global promotions
};
extern const std::array<TouringRoster, 12> touring_rosters;

// When the promotion announces its rosters, as the Japan screen says it:
// "New rosters are announced annually on July 1st".
std::string roster_announcement_dates(const TouringRoster& roster);

// The promotion announcing on that date, or none when it is not the 1st.
const TouringRoster* touring_roster_due(const Date& d);

// How much the promotion of that code wants the worker for its roster: his
// popularity, best skill and stiffness, adjusted by the promotion's taste; a
// score of 0 or less is never taken.
int japan_pick_score(std::string_view code, const WrestlerRecord& w);

}  // namespace core
