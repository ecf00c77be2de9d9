// Waiting for the singles flows (even, put-over, squash, Iron Man, Hardcore,
// Falls Count Anywhere, High Incident, Death Match, Last Man Standing).
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"
#include "narration/flows/spots.h"

namespace narration {

std::string flow_1v1_singles(int16_t, int16_t) { return {}; }
std::string flow_1v1_no_winner(int16_t, int16_t) { return {}; }
std::string flow_1v1_iron_man(int16_t, int16_t) { return {}; }
std::string flow_1v1_hardcore(int16_t, int16_t) { return {}; }
std::string flow_1v1_falls_count_anywhere(int16_t, int16_t) { return {}; }
std::string flow_1v1_high_incident(int16_t, int16_t) { return {}; }
std::string flow_1v1_death_match(int16_t, int16_t) { return {}; }
std::string flow_1v1_last_man_standing(int16_t, int16_t) { return {}; }

}  // namespace narration
