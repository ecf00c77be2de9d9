// The idle player without any window: this program is linked from the idle
// player, the player's routines without a window, the day, the show engine
// and core/ alone. One of them that reaches a window, a form
// or a screen makes its link fail, and with it the build. It is never run.
#include "tests/support/idle_player.h"

int main() {
  idle::Player player;
  if (player.load(1)) player.play_day();
  return 0;
}
