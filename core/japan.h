// The touring promotions of Japan: a worker affiliated with one is away on
// its tour days, which fall on the same days every year.
#pragma once

#include <string>
#include <string_view>

#include "core/dates.h"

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

}  // namespace core
