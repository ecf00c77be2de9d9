// The flows: the body of a match, from the opening exchanges to the moment
// before the finish, told as one of the fixed scripts of its match type (see
// script.h). The variant routines say what kind of match a flow tells: an
// even contest (1), one booked to put the first side over (2) or the second
// side over (3), or a squash (4).
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// The variant of a match with a winner and of one without, by the workers'
// overness and the segment's purpose (the segment being run, in match_rec).
// Each leaves the last worker it read in the worker buffer.
int match_variant(int16_t winner, int16_t loser);
int no_winner_variant(int16_t first, int16_t second);
int tag_match_variant(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);
int tag_no_winner_variant(int16_t first1, int16_t first2, int16_t second1, int16_t second2);

// One against one.
std::string flow_1v1_singles(int16_t winner, int16_t loser);
std::string flow_1v1_no_winner(int16_t first, int16_t second);
std::string flow_1v1_basic(int16_t winner, int16_t loser);
std::string flow_1v1_iron_man(int16_t winner, int16_t loser);
std::string flow_1v1_hardcore(int16_t winner, int16_t loser);
std::string flow_1v1_falls_count_anywhere(int16_t winner, int16_t loser);
std::string flow_1v1_high_incident(int16_t winner, int16_t loser);
std::string flow_1v1_death_match(int16_t winner, int16_t loser);
std::string flow_1v1_last_man_standing(int16_t winner, int16_t loser);
std::string flow_1v1_texas_death(int16_t winner, int16_t loser);
std::string flow_1v1_cage(int16_t winner, int16_t loser);
std::string flow_1v1_ladder(int16_t winner, int16_t loser);
std::string flow_1v1_tables(int16_t winner, int16_t loser);
std::string flow_1v1_barbed_wire(int16_t winner, int16_t loser);
std::string flow_1v1_inferno(int16_t winner, int16_t loser);

// Two against two.
std::string flow_2v2_tag(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);
std::string flow_2v2_no_winner(int16_t first1, int16_t first2, int16_t second1, int16_t second2);
std::string flow_2v2_hardcore(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);
std::string flow_2v2_cage(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);
std::string flow_2v2_ladder(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);
std::string flow_2v2_tables(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner);

}  // namespace narration
