// The staff of the computer promotions: every day each of them hires or fires,
// role by role, until it has the staff its size level calls for. The day step
// itself is daily_cpu_staff_hiring (simulation/day_steps.h).
#pragma once

#include <cstdint>

// The number of staff of role R (2 Announcer to 8 Trainer) that a promotion
// of size level S (1 Global to 6 Backyard) wants; 0 for any other role or size.
int16_t ideal_staff_count(int16_t role, int16_t size);

// The talent a promotion of size level S hires: above `above` and at most
// `at_most`. A size outside 1 to 6 hires nobody.
struct TalentBounds {
  int16_t above = 0;
  int16_t at_most = -1;
};
TalentBounds staff_talent_bounds(int16_t size);
