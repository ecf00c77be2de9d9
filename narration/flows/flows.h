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

// Three and four workers or teams, teams of three to five, handicap matches.
// Each draws one of two scripts.
std::string flow_1v1v1_elimination(int16_t winner, int16_t first_out, int16_t second_out);
std::string flow_1v1v1_triangle(int16_t winner, int16_t loser, int16_t third);
std::string flow_1v1v1_hardcore(int16_t winner, int16_t loser, int16_t third);
std::string flow_1v1v1_cage(int16_t winner, int16_t loser, int16_t third);
std::string flow_2v2v2_elimination(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t m, int16_t m2);
std::string flow_2v2v2_triangle(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t x1, int16_t x2);
std::string flow_2v2v2_ladder(int16_t w, int16_t w2, int16_t a, int16_t a2, int16_t b, int16_t b2);
std::string flow_2v2v2_tlc(int16_t w, int16_t w2, int16_t a, int16_t a2, int16_t b, int16_t b2);
std::string flow_1v1v1v1_elimination(int16_t w, int16_t l, int16_t m, int16_t n);
std::string flow_1v1v1v1_four_corners(int16_t w, int16_t l, int16_t x1, int16_t x2);
std::string flow_2v2v2v2_elimination(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t m, int16_t m2, int16_t n,
                                     int16_t n2);
std::string flow_2v2v2v2_tlc(int16_t w, int16_t w2, int16_t a, int16_t a2, int16_t b, int16_t b2, int16_t c,
                             int16_t c2);
std::string flow_3v3_tag(int16_t w, int16_t w2, int16_t w3, int16_t l, int16_t l2, int16_t l3);
std::string flow_4v4_tag(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t l, int16_t l2, int16_t l3, int16_t l4);
std::string flow_4v4_team_cage(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t l, int16_t l2, int16_t l3,
                               int16_t l4);
std::string flow_5v5_tag(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t l, int16_t l2, int16_t l3,
                         int16_t l4, int16_t l5);
std::string flow_5v5_team_cage(int16_t w, int16_t w2, int16_t w3, int16_t w4, int16_t w5, int16_t l, int16_t l2,
                               int16_t l3, int16_t l4, int16_t l5);
std::string flow_handicap_1v2_single_wins(int16_t single, int16_t a, int16_t b);
std::string flow_handicap_1v2_pair_wins(int16_t single, int16_t b, int16_t a);
std::string flow_handicap_2v3_pair_wins(int16_t w, int16_t w2, int16_t l, int16_t l2, int16_t l3);
std::string flow_handicap_2v3_trio_wins(int16_t l, int16_t l2, int16_t w, int16_t w2, int16_t w3);

// The matches whose workers leave one by one: the battle royals and the
// Survivor matches. They read the booked segment (match_rec) themselves.
std::string flow_battle_royal_entries();
std::string flow_battle_royal();
std::string flow_4v4_falls();
std::string flow_5v5_falls();

}  // namespace narration
