// Public image week by week. Every week a booming or slumping industry lifts
// or sinks every promotion's image and the industry state itself moves on;
// advertising above or below a promotion's ideal level moves its image; a
// player's roster below its ideal size costs him image, and his workers'
// gimmicks grow a week staler. On the 1st every promotion's standing and
// money go into its five-month histories, and the board (or the owner) and
// the finance department tell the player about a run of rising or falling
// months.
//
// The steps themselves (weekly_industry_state, weekly_advertising,
// weekly_roster_size, monthly_image_money_trends) are declared with the
// other day steps; below are the rules behind them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---- The industry ------------------------------------------------------------------

// What an industry state of `state` does to every promotion's image in a
// week: +2 above 90, +1 from 81 to 90, -2 from 10 to 19 and -3 below 10
// (none of the losses on Easy), else 0.
int industry_image_change(int16_t state, int16_t difficulty);

// Image points a promotion gains (above 0) or loses (below 0) in a week for
// advertising at `level` against its `ideal`: 1 below it, 1 more more than
// 10 below and 1 more more than 20 below; 1 above it, and on Easy 1 more
// more than 10 above and 1 more more than 20 above.
int advertising_image_change(int16_t level, int16_t ideal, int16_t difficulty);

// ---- The player's roster size ------------------------------------------------------

// Image points a roster `shortfall` workers below its ideal size costs a
// week on that difficulty (1 Easy to 4 Rock Hard); 0 for no shortfall.
int16_t roster_size_penalty(int shortfall, int16_t difficulty);

// A gimmick's freshness after one more week: 7 less, and a gimmick worn
// past -100 is set back to -50.
int16_t worn_gimmick_freshness(int16_t freshness);

// ---- Month-end trends ------------------------------------------------------------

// A run in a history (newest first, -1 for a month without data): the
// direction of the newest month (+1 up, -1 down, 0 level or no trend) and
// how many months in a row moved that way (1 to 4; 0 for no trend).
struct HistoryTrend {
  int direction = 0;
  int run = 0;
};
template <class T>
HistoryTrend history_trend(const std::array<T, 5>& history);

// What the board says of a run of the public image, and the finance
// department of a run of the money; "" for a level trend or a run of 1.
std::string image_trend_text(const HistoryTrend& trend);
std::string money_trend_text(const HistoryTrend& trend);

template <class T>
HistoryTrend history_trend(const std::array<T, 5>& history) {
  if (history[1] == -1) return {};
  const auto direction_of = [](T newer, T older) { return newer > older ? 1 : newer < older ? -1 : 0; };
  HistoryTrend trend{direction_of(history[0], history[1]), 1};
  for (std::size_t k = 1; k + 1 < history.size() && history[k + 1] != -1; ++k) {
    if (direction_of(history[k], history[k + 1]) != trend.direction) break;
    ++trend.run;
  }
  return trend;
}
