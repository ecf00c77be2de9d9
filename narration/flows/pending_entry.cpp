// Waiting for the tags, counts and the loser's scenes after the bell.
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"
#include "narration/flows/spots.h"

namespace narration {

std::string line_tag(int16_t, int16_t) { return {}; }
std::string line_count_six(int16_t) { return {}; }
std::string line_count_eight(int16_t) { return {}; }
std::string aftermath_attacks_referee(int16_t) { return {}; }
std::string aftermath_temper_tantrum(int16_t) { return {}; }

}  // namespace narration
