// Seeds that make random_number give chosen draws, and a check of how many
// draws a routine made. Header only, so the core tests use it too.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/random.h"

// A seed after which random_number gives these values for these ranges, in
// this order: (range, value) pairs; a value of 0 takes any.
inline uint32_t seed_giving(const std::vector<std::pair<int, int>>& draws) {
  for (uint32_t seed = 0;; ++seed) {
    core::seed_random(seed);
    bool all = true;
    for (auto [range, value] : draws) {
      const int drawn = core::random_number(range);
      all = all && (value == 0 || drawn == value);
    }
    if (all) return seed;
  }
}

// Counts draws: true when the generator now stands where `used` draws after
// `seed` leave it.
inline bool drawn_since(uint32_t seed, int used) {
  const int next = core::random_number(1000000);
  core::seed_random(seed);
  for (int i = 0; i < used; ++i) (void)core::random_number(2);
  return core::random_number(1000000) == next;
}
