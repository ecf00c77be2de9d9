// The worker market's search: the 24 criteria a worker must meet to be
// listed, the tests that apply them to one worker, and the hint of other
// names a worker has gone by. No window.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace market {

// The criteria of the market's list, with the values the market starts from
// every time it opens. Skills, overness, age and wage are inclusive bounds;
// the req_ codes are read by the tests below.
struct SearchCriteria {
  int16_t min_brawl = 0;
  int16_t min_tech = 0;
  int16_t min_speed = 0;
  int16_t min_charisma = 0;
  int16_t min_over = 0;
  int16_t max_over = 100;
  int16_t min_age = 18;
  int16_t max_age = 75;
  int16_t wage_cap = 300;    // thousands of dollars a month
  int16_t under_con = 0;     // not 0: written contracts are listed too
  int16_t req_position = 0;  // 0 all, 1 wrestlers, 2 managers, 3 non-wrestlers
  int16_t req_sex = 0;       // 0 all, 1 men, 2 women
  int16_t req_speaks = 0;    // the flag tests: 0 either, 1 set, 2 clear
  int16_t req_high = 0;
  int16_t req_fonz = 0;
  int16_t req_superstar = 0;
  int16_t req_diva = 0;
  int16_t req_usa = 100;  // a nationality code, 100 any
  int16_t req_menace = 0;
  int16_t req_announce = 0;
  int16_t req_booker = 0;
  int16_t req_trainer = 0;
  int16_t req_shoot = 0;
  int16_t req_weight = 0;  // 0 all, 1 lightweights, 2 heavyweights

  bool operator==(const SearchCriteria&) const = default;
};

// One flag against its criterion: 0 admits anyone, 1 a set flag, 2 a clear
// one; any other criterion admits nobody.
bool meets_flag(int16_t criterion, int16_t flag);
bool meets_sex(int16_t req_sex, int16_t gender);
bool meets_weight(int16_t req_weight, const std::string& weight);
bool meets_usa(int16_t req_usa, int16_t nationality);
// One card position entry (0 for an empty employer slot).
bool meets_position(int16_t req_position, int16_t position);

// Every criterion holds for the worker. Whom he works for is not looked at.
bool meets_criteria(const SearchCriteria& c, const core::WrestlerRecord& w);

// The other names of the worker the player typed, from the first entry of
// "alter.dat" that knows the name (letter case and outer blanks aside): two
// line breaks, an invitation, and every name of that entry a line each; ""
// when no entry knows it. Line breaks are written "\n\r".
std::string alter_ego_hint(const std::string& typed);

}  // namespace market
