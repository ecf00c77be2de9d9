// The day advance as the player sees it from the main screen: the please-wait
// window stands over the main screen from the end of today's shows to the end
// of the day's steps, with the progress lines when he asked for them, and a
// message box tells him when the day could not be finished.
#pragma once

#include <cstdint>
#include <string>

#include "simulation/day_advance.h"

class WaitWindowProgress final : public DayProgress {
 public:
  // Loads the please-wait window: it shows itself with its loading picture.
  void begin() override;
  // "<percentage>% done: <text>" on the window, painted at once.
  void line(int16_t percentage, const std::string& text) override;
  // Unloads the window.
  void end() override;
  // The "Error!" box with the message.
  void not_finished(const std::string& message) override;
};
