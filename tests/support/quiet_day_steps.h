#pragma once
// Screen tests that move the day on: every step of the day advance answers
// done at once, so a test sees only what its screens do and what today's show
// step was told. Header only: the screens are linked by the tests that use it.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "simulation/day_advance.h"

inline void
quiet_day_steps(std::function<bool(bool &show_cancelled)> my_shows_today =
                    [](bool &) { return true; }) {
  DayStepTable &table = day_step_table();
  table.my_shows_today = std::move(my_shows_today);
  table.plan_cpu_events = [](int16_t &) {};
  for (auto &[name, step] : table.steps)
    step = [] { return true; };
}
