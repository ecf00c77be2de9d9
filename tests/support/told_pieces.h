// Checks of a narration routine that tells other routines' pieces in order:
// the whole, told from a seed, against the pieces told one after another from
// the same seed. Header only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "tests/support/random_draws.h"

using Draws = std::vector<std::pair<int, int>>;
using Told = std::function<std::string()>;

// The pieces told one after another, from the same seed as `whole` (the
// seed that gives `draws`): what the whole must read, with the same draws in
// the same order.
inline void expect_told_as(const Draws& draws, const Told& whole, std::initializer_list<Told> pieces) {
  const uint32_t seed = seed_giving(draws);
  core::seed_random(seed);
  const std::string text = whole();
  const int after_whole = core::random_number(1000000);
  core::seed_random(seed);
  std::string expected;
  for (const Told& piece : pieces) expected += piece();
  EXPECT_EQ(text, expected);
  EXPECT_EQ(core::random_number(1000000), after_whole) << "the same draws in the same order: " << text;
}

// A piece of fixed text, picked by `draws` draws of its own.
inline Told fixed(std::string text, int draws = 0) {
  return [text, draws] {
    for (int k = 0; k < draws; ++k) (void)core::random_number(2);
    return text;
  };
}
