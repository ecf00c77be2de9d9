// The player's roster between shows: every day the workers heal and settle in
// and unhappy workers of the player's go home or walk out; on the 1st a
// falling promotion demoralises its workers, the development territory's
// booker works on his workers, and the training camp's class graduates.
//
// The steps themselves are declared with the other day steps
// (simulation/day_steps.h): daily_morale, monthly_performance_morale,
// monthly_development_areas and monthly_training_camp. What they decide is
// here, so that it can be looked at on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"

namespace roster_days {

// Whether the player's medics keep up with his roster: not with more than 55
// workers and fewer than 3 medics, nor with more than 30 and fewer than 2.
bool medical_cover_adequate(int workers, int medics);

// The promotion's standing has fallen at both of the last two month ends
// (entries that are -1 hold no standing yet).
bool declined_two_months(const core::PromotionRecord& promotion);

// A month's changes to a worker in the development territory.
struct DevelopmentGains {
  int16_t over = 0;
  int16_t charisma = 0;
  int16_t stiff = 0;
  int16_t brawl = 0;
  int16_t tech = 0;
  int16_t speed = 0;
};

// Draws the month's changes for the worker in `w` under a booker of that
// talent; nothing is drawn by a booker of 40 or less. The over gain is
// dropped when it would take him past his cap or past 100.
DevelopmentGains draw_development_gains(const core::WrestlerRecord& w, int16_t talent);

// The booker's mail about a worker's gains: the gains of exactly 1, then the
// bigger ones, then the stiffness, each as "Label (n point); " or "points); ".
std::string improvement_text(std::string_view name, std::string_view territory, const DevelopmentGains& gains);

// A complaint (1 to 5) of a worker stuck in the territory.
std::string complaint_text(int pick, std::string_view name, std::string_view territory, int16_t gender);

// The camp's class: quality 1 (best) to 3, and its size by the size level.
int camp_class_quality(int16_t trainer_talent, int16_t facilities);
int camp_class_size(int16_t promotion_size);

}  // namespace roster_days
