// The industry grows older on the 1st of every month: the workers and staff
// born in the month just ended have their birthday, their skills or talent
// move with age, older ones retire (a worker announces it a month ahead) or
// stop wrestling, and every retiree's record is reused for a newcomer. The
// assistant then lists the player's workers who had a birthday.
//
// The steps themselves (monthly_birthdays_retirements, monthly_birthday_list)
// are declared with the other day steps.
#pragma once

#include <cstdint>

// The month just ended, whose workers and staff have their birthday today
// (the 1st): 1 to 12, December on 1 January.
int16_t birthday_month();

// The chance of retiring at an age (after the birthday): 0 never, 1 always,
// else 1 in that many. Workers and staff have tables of their own.
int retirement_odds(int16_t age, bool worker);
