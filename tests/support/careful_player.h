// What a careful owner does beside letting the staff book his shows, once a
// month, through the routines the offices' windows run, without them:
//  - fills each empty sponsor slot with the best-paying free sponsor that
//    takes his offer (the sponsor office's rule), the main slot first;
//  - asks each network whose deal has three months or less to run for the
//    extension the television office would get, and takes it;
//  - renews, for a year at the wage they ask, the written contracts of the
//    workers his shows used that end within two months, when they would
//    sign;
//  - signs free workers through the market's rules while his roster is
//    short of its ideal size, or when one would lift his shows' crew;
//  - runs merchandising at the highest level whose sales pay for it,
//    production at the lowest level his shows and networks need (at the
//    top of the industry, his best rival's of the same level when his money
//    carries it), and advertising a point above the ideal level (it wins
//    image) when his money carries it half a year, at the ideal level when
//    it carries a quarter, else at what last month's surplus pays; none near
//    the top of his level when his card would not hold the level above;
//  - schedules an event of the size his board wants in every month of the
//    coming year that has none.
// Works on the player's promotion of the slot in data_folder.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace careful {

struct Care {
  int sponsors_signed = 0;
  int tv_deals_extended = 0;
  int contracts_renewed = 0;
  int workers_signed = 0;
  int events_added = 0;
  bool levels_changed = false;
  // What could not be stored; the run must stop.
  std::vector<std::string> failures;
};

// A month's care; `booked` names the workers the player's shows used since
// the last one.
Care take_care(const std::set<std::string>& booked);

// The levels the careful owner runs the player's promotion in promo_rec at,
// with last month's finance: merchandising, production, advertising.
struct Levels {
  int16_t merchandising = 0, production = 0, advertising = 0;
};
Levels careful_levels();

}  // namespace careful
