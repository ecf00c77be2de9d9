// The steps of the day advance that evaluate shows, age the workers and run
// the rival promotions and the industry. Each reads and writes the game's
// files and globals and answers whether it is done; the day advance calls a
// step again for as long as it answers false.
//
// The steps live beside this file, each in the file of its topic.
#pragma once

#include <cstdint>

// ---- Shows ---------------------------------------------------------------------

// The player's shows of today; `show_cancelled` makes today's show count as
// cancelled. Sees the old date, before the day moves on.
bool my_shows_today(bool& show_cancelled);
// The computer promotions' shows of today. Sees the old date.
bool cpu_shows_today();

// ---- Every day -----------------------------------------------------------------

bool daily_owner_takeovers();
bool daily_cpu_wage_releases();
bool daily_japan_rosters();
bool daily_cpu_wrestler_hiring();
bool daily_cpu_staff_hiring();
bool daily_sponsor_deals();
bool daily_morale();

// ---- The weekly processing day -------------------------------------------------

bool weekly_cpu_card_positions();
bool weekly_global_scene();
bool weekly_house_shows();
bool weekly_writer_workload();
bool weekly_tv_show_renewals();
bool weekly_sponsor_risk();
bool weekly_industry_state();
bool weekly_advertising();
bool weekly_roster_size();

// ---- The 1st of the month ------------------------------------------------------

// The network holding the player's promo tapes answers; works on the loaded
// gameinfo_rec only, which the day advance writes back.
bool monthly_promo_tape_replies();
bool monthly_new_relationship();
bool monthly_outside_injuries();
bool monthly_performance_morale();
bool monthly_wrestler_evolution();
bool monthly_development_areas();
bool monthly_training_camp();
bool monthly_status_returns();
bool monthly_birthdays_retirements();
bool monthly_cpu_tv_shows();
bool monthly_contracts();
bool monthly_cpu_contracts();
bool monthly_sponsor_endings();
bool monthly_loans();
bool monthly_merchandise();
bool monthly_running_costs();
bool monthly_image_money_trends();
bool month_finance_roll();
bool monthly_bankruptcies();
bool monthly_new_cpu_feds();
bool monthly_birthday_list();

// ---- The 2nd of the month ------------------------------------------------------

// Creates the month's event of one computer promotion; promo_rec holds that
// promotion. Called once per promotion, not until done.
void plan_cpu_events(int16_t& fed_id);
