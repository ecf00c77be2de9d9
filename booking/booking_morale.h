// How the workers of a completed match take the way they were booked: a
// worker who loses to someone less popular, a man booked to lose to a woman,
// a low-attitude worker made to lose cleanly or a crowd favourite made to act
// the villain gets a complaint level from 1 to 5 that lowers his morale.
//
// Each procedure reads the match in match_rec and rewrites the morale of the
// offended workers in "wrestler.dat". A draw is never judged as a loss: only
// the two layouts with rules of their own for a draw (1 vs 1 and 2 vs 2)
// judge anyone when nobody won.
#pragma once

// The procedure for the match's layout and type; nothing for other segments
// and for the layouts that judge nobody.
void apply_booking_morale();

void morale_singles();
void morale_tag();
void morale_first_loser();
void morale_team_multi(int teams);
void morale_elimination(int competitors);
void morale_battle_royal();
