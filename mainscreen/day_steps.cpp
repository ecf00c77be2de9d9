#include "mainscreen/day_steps.h"

// The steps not yet part of the game: each does nothing and is done at once.
// The steps already built live under simulation/ and mainscreen/, each in its own file.

bool weekly_global_scene() { return true; }
bool weekly_house_shows() { return true; }
bool weekly_industry_state() { return true; }
bool weekly_advertising() { return true; }
bool weekly_roster_size() { return true; }
bool monthly_loans() { return true; }
bool monthly_merchandise() { return true; }
bool monthly_running_costs() { return true; }
bool monthly_image_money_trends() { return true; }
bool month_finance_roll() { return true; }
bool monthly_bankruptcies() { return true; }
bool monthly_new_cpu_feds() { return true; }
