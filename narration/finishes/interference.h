// The finishes decided from outside the ring: a run-in that helps the winner,
// a run-in meant for the loser that goes wrong, and (with one or two run-ins)
// the three forms each takes by how its caller closes the match: the fall
// itself, the winner's finishing move without a pin (for endings that are
// not won by a pin), or nothing after the run-in (for the submission and
// "I quit" endings, which make the loser give up themselves).
//
// Like the other finishes, every routine takes worker ids in the order given,
// only reads them and returns narration ending in a blank. A single run-in
// who is a Manager on the player's card (card position 50) gets the
// manager's own distraction scenes; a pair of run-ins never does.
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// The run-in lays the loser out and the winner takes the fall: the winner's
// clean finish, a roll-up after a collision, or the winning pin in the chosen
// commentary voice.
std::string finish_interference(int16_t interferer, int16_t loser, int16_t winner);
// The same run-ins, closed by the winner's finishing move without a pin.
std::string finish_interference_ko(int16_t interferer, int16_t loser, int16_t winner);
// The same run-ins, stopping when the run-in has done its damage.
std::string finish_interference_sub(int16_t interferer, int16_t loser, int16_t winner);
// Two run-ins, named as a team, then the winner's clean finish or his
// finishing move without a pin.
std::string finish_pair_interference(int16_t interferer, int16_t interferer2, int16_t loser, int16_t winner);
std::string finish_pair_interference_ko(int16_t interferer, int16_t interferer2, int16_t loser, int16_t winner);

// The run-in comes to help the loser and hits the loser instead; the winner
// takes the match by a clean finish (or the roll-up after the collision), by
// his finishing move without a pin, or nothing follows.
std::string finish_botched_interference(int16_t interferer, int16_t winner, int16_t loser);
std::string finish_botched_interference_ko(int16_t interferer, int16_t winner, int16_t loser);
std::string finish_botched_interference_sub(int16_t interferer, int16_t winner, int16_t loser);
// Two run-ins go wrong together; the winner's clean finish or his finishing
// move without a pin follows.
std::string finish_pair_botched_interference(int16_t interferer, int16_t interferer2, int16_t winner, int16_t loser);
std::string finish_pair_botched_interference_ko(int16_t interferer, int16_t interferer2, int16_t winner,
                                                int16_t loser);

}  // namespace narration
