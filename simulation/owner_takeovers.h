// Owners and takeovers: a promotion without an owner (a staff member of role
// Owner employed by it) may be taken over by a free owner. The day step itself
// is daily_owner_takeovers (simulation/day_steps.h).
#pragma once

#include <cstdint>

// The chance that one free owner of that talent takes over a promotion of
// size level S (1 Global to 6 Backyard): n for a chance of 1 in n, 0 for never.
int16_t takeover_chance(int16_t size, int16_t talent);

// The highest wage (thousands of dollars a month) the new management of a
// promotion of size level S keeps paying; 0 for a size outside 1 to 6.
int16_t takeover_wage_cap(int16_t size);

// The risk level a new owner of that preference gives a computer promotion;
// -1 for a preference that leaves the risk as it is ("Normal").
int16_t takeover_risk(int32_t preference);
