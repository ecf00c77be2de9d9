/*
 * Tests random_number(n) after seed_random: one seed repeats its sequence and another seed changes
 * it. n of 0 or 1 always yields 1, and a six-sided range is covered evenly. Draws taken in quick
 * succession still differ.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace core {
namespace test_random {
namespace {

// Collects count draws from random_number(n), in the order drawn.
std::vector<int> draws(int n, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(random_number(n));
  return out;
}

TEST(Random, ASeededSequenceRepeats) {
  seed_random(2003);
  const auto first = draws(1000, 200);
  seed_random(2003);
  EXPECT_EQ(draws(1000, 200), first);
  seed_random(2004);
  EXPECT_NE(draws(1000, 200), first);
}

TEST(Random, SmallAndNegativeRanges) {
  seed_random(7);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(random_number(0), 1);
    EXPECT_EQ(random_number(1), 1);
    const int negative = random_number(-5);
    // Over 2000 draws, -5 yields only -4 to 0 or 1, and 32767 stays within 1 to 32767.
    EXPECT_TRUE((negative >= -4 && negative <= 0) || negative == 1) << negative;
    const int wide = random_number(32767);
    EXPECT_GE(wide, 1);
    EXPECT_LE(wide, 32767);
  }
}

TEST(Random, DiceCoverExactlyOneToSixEvenly) {
  seed_random(11);
  std::map<int, int> counts;
  for (int v : draws(6, 60000)) ++counts[v];
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, 1);
  EXPECT_EQ(counts.rbegin()->first, 6);
  for (const auto& [value, count] : counts) {
    // 60000 rolls average 10000 per face; each face must land within 1000 of that.
    EXPECT_GT(count, 9000) << value;
    EXPECT_LT(count, 11000) << value;
  }
}

TEST(Random, QuickSuccessiveDrawsDiffer) {
  // Draws made within one clock tick still vary: the clock seeds the engine once only.
  const auto values = draws(1000000, 20);
  int changes = 0;
  for (std::size_t i = 1; i < values.size(); ++i) changes += values[i] != values[0];
  EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace test_random
}  // namespace core
