// A commentary voice's verdict on a match: bands of the match's score, each
// with the pool of wordings its rating is spoken in.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "narration/commentary/spot_lines.h"

namespace narration {

// The scores from `low` to `high` (both included) and what they say: a
// sentence of the pool, then, for a band that says more, a second one.
struct VerdictBand {
  int low;
  int high;
  const PlainLine& line;
  const PlainLine* then = nullptr;
};

// The words of the band that holds the score, drawn now; empty when no band
// holds it.
std::string speak_verdict(std::span<const VerdictBand> bands, int16_t score);

}  // namespace narration
