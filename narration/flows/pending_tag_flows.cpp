// The tag flows are still to be written: until then a tag match's body is
// not told, and its report holds the finish and the scene after the bell.
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"
#include "narration/flows/spots.h"

namespace narration {

std::string flow_2v2_tag(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2_no_winner(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2_hardcore(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2_cage(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2_ladder(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2_tables(int16_t, int16_t, int16_t, int16_t) { return {}; }

}  // namespace narration
