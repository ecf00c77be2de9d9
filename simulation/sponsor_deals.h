// The sponsors of the industry: the computer promotions sign free sponsors
// every day, sponsors walk away from promotions whose material is too risky
// for them every week, and deals run out at the start of a month. The day
// steps are daily_sponsor_deals, weekly_sponsor_risk and
// monthly_sponsor_endings (simulation/day_steps.h); the player signs his own
// sponsors in the business office.
#pragma once

#include <cstdint>
#include <string_view>

// The highest pay (thousands of dollars a show) a sponsor may ask of a
// computer promotion of size level S and that public image to sign with it;
// 0 for a size outside 1 to 6.
int32_t sponsor_pay_cap(int16_t size, int16_t image);

// The promotion of the shipped world whose public image slips day by day in
// the first months of a game while the industry is falling and weak: an old
// regional territory that has seen better days. (Not a National: the two
// Nationals are what holds the industry's middle in a game's first year.)
inline constexpr std::string_view fading_promotion_initials = "HPW";
// How long from the start of a game it keeps slipping, in days.
inline constexpr int fading_promotion_days = 450;
