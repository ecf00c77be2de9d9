#include "mainscreen/day_steps.h"

// The steps not yet part of the game: each does nothing and is done at once.
// The steps already built live under simulation/ and mainscreen/, each in its own file.

bool weekly_house_shows() { return true; }
bool weekly_writer_workload() { return true; }
bool weekly_tv_show_renewals() { return true; }
bool monthly_promo_tape_replies() { return true; }
bool monthly_cpu_tv_shows() { return true; }
bool monthly_loans() { return true; }
bool monthly_merchandise() { return true; }
bool monthly_running_costs() { return true; }
bool month_finance_roll() { return true; }
bool monthly_bankruptcies() { return true; }
bool monthly_new_cpu_feds() { return true; }
void plan_cpu_events(int16_t&) {}
