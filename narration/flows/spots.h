// The play-by-play's own sentences, the same in every commentary voice: the
// table, cage, wire and fire spots, tags and counts, the ladder endings and
// the loser's two scenes after the bell. Each takes worker ids in the order
// given and returns one piece of narration ending in a blank; none writes a
// record.
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// Table, cage, barbed-wire and fire spots.
std::string line_table_shot(int16_t attacker, int16_t victim);
std::string line_table_escape(int16_t attacker, int16_t victim);
std::string line_cage_wall(int16_t thrower, int16_t victim);
std::string line_barbed_wire(int16_t thrower, int16_t victim);
std::string line_fire(int16_t thrower, int16_t victim);

// Tags and the referee's counts.
std::string line_tag(int16_t leaving, int16_t coming_in);
std::string line_count_six(int16_t counted);
std::string line_count_eight(int16_t counted);

// The ladder endings: they read the segment's finish and run-ins themselves.
std::string end_ladder(int16_t winner, int16_t loser);
std::string end_tag_ladder(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);
std::string end_team_ladder(int16_t winner, int16_t winner_partner);

// The loser takes it out on the referee, or throws a tantrum.
std::string aftermath_attacks_referee(int16_t loser);
std::string aftermath_temper_tantrum(int16_t loser);

}  // namespace narration
