// Waiting for the stipulation flows, their spots and the ladder endings.
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"
#include "narration/flows/spots.h"

namespace narration {

// Returns an empty string; its two int16_t arguments are unnamed and never read.
std::string flow_1v1_texas_death(int16_t, int16_t) { return {}; }
std::string flow_1v1_cage(int16_t, int16_t) { return {}; }
std::string flow_1v1_ladder(int16_t, int16_t) { return {}; }
std::string flow_1v1_tables(int16_t, int16_t) { return {}; }
std::string flow_1v1_barbed_wire(int16_t, int16_t) { return {}; }
std::string flow_1v1_inferno(int16_t, int16_t) { return {}; }
std::string flow_1v1_basic(int16_t, int16_t) { return {}; }
// These spot lines also give empty strings, so a TS, TE, CW, BW or FI spot that tell() passes
// through two_worker_spots adds nothing to its text.
std::string line_table_shot(int16_t, int16_t) { return {}; }
std::string line_table_escape(int16_t, int16_t) { return {}; }
std::string line_cage_wall(int16_t, int16_t) { return {}; }
std::string line_barbed_wire(int16_t, int16_t) { return {}; }
std::string line_fire(int16_t, int16_t) { return {}; }
// The ladder endings return empty strings too; end_tag_ladder takes four arguments, the others
// two.
std::string end_ladder(int16_t, int16_t) { return {}; }
std::string end_tag_ladder(int16_t, int16_t, int16_t, int16_t) { return {}; }
std::string end_team_ladder(int16_t, int16_t) { return {}; }

}  // namespace narration
