// The player leaves his promotion to run another one that offered him a job.
#pragma once

#include <cstdint>

// The promotion with id `new_fed_id` becomes the player's. The promotion he
// leaves goes back to the computer with business settings fitting its size
// and image, its titles vacant; the feud slots are emptied; every worker's
// pending turn, pending move and suspension or stay at home end and every
// worker counts as debuted; the job history moves on and the new owner sends
// his welcome. False, with nothing changed, when no open promotion has that
// id; false after a reported file failure that undid it. A job that stands
// after a later failure (reported too) is taken.
bool accept_job_offer(int16_t new_fed_id);

// Every title of the player's promotion becomes vacant, with no past reigns.
// False after a reported file failure.
bool vacate_old_titles();

// The production level a promotion handed back to the computer starts with,
// from its size and public image; -1 when its size is outside 1 to 6 (left
// as it is).
int16_t handed_back_production(int16_t size, int16_t image);

// The merchandising level a promotion of that size and image can afford: the
// highest level whose monthly cost, 20,000 dollars a level, its best month of
// sales covers, at most 100.
int16_t handed_back_merchandising(int16_t size, int16_t image);
