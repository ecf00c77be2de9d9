// The game's one source of randomness.
#pragma once

#include <cstdint>

namespace core {

// A whole number from 1 to n, each equally likely: one single-precision draw
// u with 0 <= u < 1, then floor(u * n) + 1. So n = 1 and n = 0 give 1, and a
// negative n gives n + 1 to 0 (or 1 when the draw is exactly 0).
int random_number(int n);

// Restarts the generator from value, so the draws that follow repeat. Without
// it the generator is seeded from the clock on first use.
void seed_random(uint32_t value);

}  // namespace core
