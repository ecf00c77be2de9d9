// What the battle royals and the Survivor matches ask of the booked segment
// (match_rec): who stands in a participant place, who has lost a fall, and a
// random member of a Survivor team who is still in.
#pragma once

#include <cstdint>

namespace narration {

// The worker in participant place n (1 to 30); 0 for any other n or an
// empty place.
int16_t entrant_id(int n);

// True when the worker lost one of the falls 1 to f (one of the first f
// booked losers; all nine from f = 9 on). False for f of 0 or less, and for
// the id 0 of an empty place.
bool wres_eliminated(int16_t worker, int f);

// A member of a Survivor team who has lost none of the falls 1 to f, drawn at
// random: team 1 holds places 1-4 (1-5), any other team places 5-8 (6-10).
// 0 when nobody of that team is left.
int16_t pick_remaining_4v4(int team, int f);
int16_t pick_remaining_5v5(int team, int f);

}  // namespace narration
