// The day without any window: this program is linked from the day's library,
// every step of it, and core/ alone. A day step or the driver that reaches a
// window, a form or a screen routine makes its link fail, and with it the
// build. It is never run.
#include "simulation/day_advance.h"

int main() {
  bool show_cancelled = true;
  advance_day(show_cancelled);
  return 0;
}
