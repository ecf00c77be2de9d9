// Falls Count Anywhere and High Incident matches. Falls Count Anywhere tells
// the first two Hardcore scripts of each variant; in the even matches and in
// those that put the loser over, the two take the fight into the crowd and
// back. High Incident is a short brawl in the aisle whoever is booked to win.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/singles_scripts.h"

namespace narration {

namespace flows {

namespace {

// The trip into the crowd: after which spot of the Hardcore script it comes,
// and who beats on whom out there (the worker on top in that spot).
struct CrowdTrip {
  int variant, draw, after;
  std::string_view workers;
};
constexpr CrowdTrip crowd_trips[]{
    {1, 1, 10, "W>L"},
    {1, 2, 15, "L>W"},
    {3, 1, 12, "W>L"},
    {3, 2, 6, "W>L"},
};

std::vector<std::string> crowd_trip(std::string_view workers) {
  const std::string on_top(workers);
  return {"\"They brawl to the outside and into the crowd. \"", "BO " + on_top, "2C " + on_top, "BO " + on_top,
          "\"They wind up back in the squared circle. \""};
}

constexpr ScriptTable<1, 2> high_incident_scripts{{{{
    "\"They start brawling in the aisle. \", BO W>L, BO W>L, BO L>W, BO W>L",
    "\"They start brawling in the aisle. \", BO W>L, BO L>W, BO W>L, BO L>W",
}}}};

}  // namespace

std::string falls_count_anywhere_script(int variant, int draw) {
  if (draw > 2) return {};
  std::vector<std::string> items = items_of(hardcore_script(variant, draw));
  for (const CrowdTrip& trip : crowd_trips) {
    if (trip.variant != variant || trip.draw != draw) continue;
    const std::vector<std::string> trip_items = crowd_trip(trip.workers);
    items.insert(items.begin() + trip.after, trip_items.begin(), trip_items.end());
  }
  return script_of(items);
}

std::string high_incident_script(int draw) { return pick(high_incident_scripts, 1, draw); }

}  // namespace flows

std::string flow_1v1_falls_count_anywhere(int16_t winner, int16_t loser) {
  return flows::tell_winner_flow(flows::falls_count_anywhere_script, 2, winner, loser);
}

// The aisle brawl looks at neither the purpose nor who is more popular.
std::string flow_1v1_high_incident(int16_t winner, int16_t loser) {
  return flows::tell(flows::high_incident_script(core::random_number(2)), flows::Cast{{"W", winner}, {"L", loser}});
}

}  // namespace narration
