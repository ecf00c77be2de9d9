#include "mainscreen/over_main.h"

// Maps a First, Previous, Next or Last click onto a record position, or onto nothing when the step
// is impossible.
std::optional<int32_t> browsed_position(int32_t pos, int32_t count, Browse step) {
  switch (step) {
    case Browse::first:
      return count != 0 ? 1 : pos;
    case Browse::previous:
      if (pos <= 1) return std::nullopt;
      return pos - 1;
    case Browse::next:
      if (pos == count) return std::nullopt;
      return pos + 1;
    case Browse::last:
      return count;
  }
  return std::nullopt;
}
