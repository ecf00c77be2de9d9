// What today holds for the player when he clicks Next Day.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The answers of check_today.
namespace today_holds {
inline constexpr int16_t free_day = 1;
inline constexpr int16_t tv_show = 2;
inline constexpr int16_t event = 3;
inline constexpr int16_t declined = 4;  // no big event this month, and the player would rather wait
}  // namespace today_holds

// The question of the last day of a month in which the player's promotion
// holds no event, asked with Yes and No: true to go on without one.
using NoShowQuestion = std::function<bool(std::string_view text, std::string_view title)>;

// Decides what game_date holds for the player's promotion: its event, else its
// TV show, else a free day. On the last day of a month in which the promotion
// holds no event the player is asked first whether to go on without one.
// Leaves the player's promotion in promo_rec.
int16_t check_today(const NoShowQuestion& go_on_without_event);
