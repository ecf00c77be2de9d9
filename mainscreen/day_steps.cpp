#include "mainscreen/day_steps.h"

// Each step does nothing yet and is done at once. The show steps live in
// simulation/show_day.cpp.

bool daily_owner_takeovers() { return true; }
bool daily_cpu_wage_releases() { return true; }
bool daily_japan_rosters() { return true; }
bool daily_cpu_wrestler_hiring() { return true; }
bool daily_cpu_staff_hiring() { return true; }
bool daily_sponsor_deals() { return true; }
bool daily_morale() { return true; }
bool weekly_cpu_card_positions() { return true; }
bool weekly_global_scene() { return true; }
bool weekly_house_shows() { return true; }
bool weekly_sponsor_risk() { return true; }
bool weekly_industry_state() { return true; }
bool weekly_advertising() { return true; }
bool weekly_roster_size() { return true; }
bool monthly_new_relationship() { return true; }
bool monthly_outside_injuries() { return true; }
bool monthly_performance_morale() { return true; }
bool monthly_wrestler_evolution() { return true; }
bool monthly_development_areas() { return true; }
bool monthly_training_camp() { return true; }
bool monthly_status_returns() { return true; }
bool monthly_birthdays_retirements() { return true; }
bool monthly_contracts() { return true; }
bool monthly_cpu_contracts() { return true; }
bool monthly_sponsor_endings() { return true; }
bool monthly_loans() { return true; }
bool monthly_merchandise() { return true; }
bool monthly_running_costs() { return true; }
bool monthly_image_money_trends() { return true; }
bool month_finance_roll() { return true; }
bool monthly_bankruptcies() { return true; }
bool monthly_new_cpu_feds() { return true; }
bool monthly_birthday_list() { return true; }
