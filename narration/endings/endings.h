// The endings of the match types that are won by their own rule rather than
// by a plain fall: escaping the cage, putting the loser through a table,
// drawing first blood, making the loser give up, the ten count, stripping the
// loser, and the team cage's stoppages.
//
// An ending reads the booked finish of the segment being run
// (`match_rec.finish`) itself and tells how the booked result came about:
// cleanly, after a run-in, a run-in gone wrong, a cheat or a partner's
// mistake. A finish it does not tell adds nothing. Like every piece of the
// narration it takes worker ids in the order given, only reads them, and
// returns whole sentences each ending in a blank for the caller to append;
// the workers are looked up in the "wrestler.dat" the show keeps open, and the
// worker buffer ends on the last one looked up.
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// Cage matches. Cleanly the winner knocks the loser down and races him up the
// wall; after a run-in the cage door decides it.
std::string end_cage(int16_t winner, int16_t loser, int16_t interferer);
// The two sides of a tag cage match; whether a second worker ran in is read
// from the segment (`run_in2`).
std::string end_tag_cage(int16_t winner, int16_t winner_partner, int16_t loser, int16_t loser_partner,
                         int16_t interferer1, int16_t interferer2);
// The winner gets over the wall (one of three).
std::string line_cage_escape(int16_t winner);
// Both go for the wall and the winner gets there first (one of three).
std::string line_cage_escape_race(int16_t winner, int16_t loser);
// A climb cut short by the other worker (one of three).
std::string line_cage_climb_fail(int16_t climber, int16_t other);

// Tables matches. `third` and `fourth` are the run-in workers (the second 0
// when only one ran in); when the loser's partner turns on him, `third` is
// that partner. A partner's misdirected charge takes the loser's partner from
// the segment's participants.
std::string end_tables(int16_t winner, int16_t loser, int16_t third, int16_t fourth);
// The attacker puts the victim through the table, by his style of the moment
// and the skill behind it: the better he is, the more daring the move may be.
std::string line_table_finisher(int16_t attacker, int16_t victim);

// First blood: a weapon opens the loser up and the referee stops it. With
// the second commentary voice the bleeding is rated as well.
std::string end_first_blood(int16_t winner, int16_t loser, int16_t interferer);

// The winner's submission finisher, else one of three stock holds, after any
// run-in; the loser taps out, or in an I-quit match says the words (nothing
// at all for a finish of 5 or more there).
std::string end_submission(int16_t winner, int16_t loser, int16_t interferer);
std::string end_i_quit(int16_t winner, int16_t loser, int16_t interferer);

// Texas Death and Last Man Standing: the finish, then the referee's ten count.
std::string end_texas_death(int16_t winner, int16_t loser, int16_t interferer);
std::string end_last_man_standing(int16_t winner, int16_t loser, int16_t interferer);
// Strip matches: the finish, then the winner strips the loser (always told).
std::string end_bra_and_panties(int16_t winner, int16_t loser, int16_t interferer);
std::string end_buck_naked(int16_t winner, int16_t loser, int16_t interferer);
// "The referee counts to 10, this match is over! "
std::string line_ten_count();

// Cage Siege: the winner's finisher for a submission or a knockout, three of
// them in a row, or a weapon; nothing for any other finish (a Survivor match).
std::string end_team_cage(int16_t winner, int16_t loser);

}  // namespace narration
