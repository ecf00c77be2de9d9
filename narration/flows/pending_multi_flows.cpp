// Waiting for the flows of three and four sides, larger teams and handicap matches.
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"

namespace narration {

// Returns an empty string for any three arguments; the parameters carry no names because none of
// them is read.
std::string flow_1v1v1_elimination(int16_t, int16_t, int16_t) { return {}; }
std::string flow_1v1v1_triangle(int16_t, int16_t, int16_t) { return {}; }
std::string flow_1v1v1_hardcore(int16_t, int16_t, int16_t) { return {}; }
std::string flow_1v1v1_cage(int16_t, int16_t, int16_t) { return {}; }
// The six arguments are ignored as well, so calls with different workers give the same empty
// result.
std::string flow_2v2v2_elimination(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2v2_triangle(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2v2_ladder(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2v2_tlc(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
// Nothing here draws a random number or builds a Cast, so repeated calls, with the same workers or
// others, never vary.
std::string flow_1v1v1v1_elimination(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_1v1v1v1_four_corners(int16_t, int16_t, int16_t, int16_t) { return {}; }
// The braces value-initialise the returned std::string, which is therefore empty, whatever the
// eight arguments hold.
std::string flow_2v2v2v2_elimination(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_2v2v2v2_tlc(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_3v3_tag(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_4v4_tag(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_4v4_team_cage(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
// Ten arguments, the most any function in this file takes; the result is empty like every other
// one here.
std::string flow_5v5_tag(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_5v5_team_cage(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
// Three arguments, as for the three-way flows above, and the same empty result.
std::string flow_handicap_1v2_single_wins(int16_t, int16_t, int16_t) { return {}; }
std::string flow_handicap_1v2_pair_wins(int16_t, int16_t, int16_t) { return {}; }
std::string flow_handicap_2v3_pair_wins(int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string flow_handicap_2v3_trio_wins(int16_t, int16_t, int16_t, int16_t, int16_t) { return {}; }

}  // namespace narration
