// Money of every promotion, the player's and the rivals' alike. On the 1st
// each repays its loan (monthly_loans), sells merchandise
// (monthly_merchandise), pays for its advertising, merchandising and
// production levels (monthly_running_costs), has its three months of finance
// counters aged and its money clamped (month_finance_roll), and is judged on
// its debt (monthly_bankruptcies). Each week the big promotions earn ticket
// money from house shows (weekly_house_shows). The steps are declared with
// the other day steps (simulation/day_steps.h).
#pragma once

#include <cstdint>

// Monthly cost in dollars of an advertising level (level x 10,000) or, with
// the merchandising flag, of a merchandising level (level x 20,000).
int32_t level_cost(int16_t level, bool merchandising);

// Monthly cost of a production level in thousands of dollars: level x 1, 5,
// 10, 12 or 22 by tier (1-20, 21-40, 41-60, 61-80, 81-100); 0 outside 1-100.
int32_t production_cost(int16_t level);

// The monthly repayment of a loan of `amount` over `term` months at the
// difficulty level: the amount rounded down to a whole 100,000 (the amount
// itself below 100,000) divided by the term, plus 2, 5 or 8 percent of it on
// Medium, Hard and Rock Hard. A term other than 12, 24 or 36 counts as 12;
// at least 1 dollar, so every loan ends.
int32_t loan_repayment(int32_t amount, int16_t term, int16_t difficulty);

// The interest the bank charges on `amount` at the difficulty level, rounded
// down: nothing on Easy, 2, 5 or 8 percent on Medium, Hard and Rock Hard.
int64_t loan_interest(int64_t amount, int16_t difficulty);

// Ticket money of a week of house shows for a promotion of size level S at
// that house-show price, with that industry state and `shows` shows.
int64_t house_show_income(int16_t size, int16_t price, int16_t industry_state, int shows);
