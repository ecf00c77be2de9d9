// The finishes of a match: the finishing-move passages that close a fall or
// leave a worker down, and the booked finishes that end a match some other
// way (a cheat, a guest referee's screwjob).
//
// Every routine takes worker ids in the order given and only reads them; it
// returns a piece of narration ending in a blank, for the caller to append.
// The workers are looked up in the "wrestler.dat" the show keeps open. None
// of them writes a record or keeps anything between calls.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace narration {

// The winner sets the loser up and hits one of his two finishers (the second
// one time in six), then the three count or the tap-out. Leaves the winner in
// the worker buffer.
std::string finish_clean(int16_t winner, int16_t loser);
// The same set-up and the attacker's first finisher, with no count: the victim
// is left down. Leaves the attacker in the worker buffer.
std::string finisher_ko(int16_t attacker, int16_t victim);
// A registered team with a finisher of its own isolates the loser and hits it
// for the count; any other pair is the booked winner's clean finish.
std::string finish_clean_tag(int16_t winner, int16_t partner, int16_t loser);
// One double-team move by two workers on one victim.
std::string line_double_team(int16_t attacker1, int16_t attacker2, int16_t victim);

// One hit of the attacker's first finisher, worded by its kind; no draw.
std::string line_finisher(int16_t attacker, int16_t victim);
// The same finisher three times in a row on the same victim; no draw.
std::string line_triple_finisher(int16_t attacker, int16_t victim);

// A bad fall decides the match, told by the segment's layout and match type
// (nothing for one without such a scene). The loser may be injured by it, by
// the game's difficulty: the injury's sentence goes to the road agent's
// report, never into the match's text.
std::string finish_sick_bump(const core::SegmentRecord& segment, int16_t winner, int16_t loser, int16_t partner,
                             int16_t loser_partner, std::string& road_report);

// The winner steals the fall behind the referee's back (one of sixteen).
std::string finish_cheating(int16_t winner, int16_t loser);

// The loser seems to win with a weapon or an exposed turnbuckle, and a second
// referee has the loser disqualified; or, after a run-in, only the second
// referee's reversal.
std::string finish_reversed_dq(int16_t winner, int16_t loser);
std::string reverse_decision(int16_t loser);

// No one is pinned: a count-out, a disqualification (a face loser provoked or
// framed into it, anyone else taking the cheap way out), a double
// disqualification or count-out, the time limit.
std::string finish_count_out(int16_t winner, int16_t loser);
std::string finish_dq(int16_t winner, int16_t loser);
std::string dq_face_loses(int16_t winner, int16_t loser);
std::string dq_heel_loses(int16_t winner, int16_t loser);
std::string finish_double_dq(int16_t first, int16_t second);
std::string finish_double_count_out(int16_t first, int16_t second);
std::string finish_double_count_out_tag(int16_t first, int16_t second, int16_t third, int16_t fourth);
std::string finish_time_limit();
// Someone runs in and the match is thrown out. A run-in who sides with both
// workers baffles the crowd: the segment's crowd reaction drops by 20 (the
// show clamps it afterwards).
std::string finish_no_contest(int16_t first, int16_t second, int16_t run_in, int16_t& match_crowd);
std::string finish_no_contest_tag(int16_t first, int16_t second, int16_t run_in, int16_t first_outside,
                                  int16_t second_outside, int16_t& match_crowd);

// The guest referee decides the match against the loser: laying him out,
// counting him down too fast, or disqualifying him on a pretext.
std::string finish_referee_attack(int16_t referee, int16_t loser, int16_t winner);
std::string finish_quick_count(int16_t referee, int16_t loser, int16_t winner);
std::string finish_unfair_dq(int16_t referee, int16_t loser, int16_t winner);

}  // namespace narration
