#include "roster/natural_card.h"

#include <array>
#include <utility>
#include <vector>

namespace natural_card {
namespace {

// From the base position, one step up the card for each threshold the
// popularity exceeds.
struct Ladder {
  int16_t base;
  std::vector<int16_t> thresholds;  // in rising order, one a step
};

const std::array<Ladder, 4> big_promotions{{
    {6, {20, 40, 60, 80, 90}},  // Global
    {6, {20, 40, 55, 70, 80}},  // National
    {6, {10, 20, 40, 50, 65}},  // Cult
    {6, {10, 20, 35, 45, 55}},  // Regional
}};
const Ladder small_placement{5, {5, 10, 20, 35}};
const Ladder backyard_placement{3, {10, 25}};
const Ladder small_push{5, {10, 20, 30, 40}};
const Ladder backyard_push{3, {5, 10}};

int16_t climb(const Ladder& ladder, int16_t over) {
  int16_t position = ladder.base;
  for (const int16_t threshold : ladder.thresholds) {
    if (over > threshold) --position;
  }
  return position;
}

// A size outside the six levels is judged as the nearest level.
int16_t level(int16_t size) { return size < 1 ? 1 : size > 6 ? 6 : size; }

}  // namespace

int16_t placement(int16_t size, int16_t over) {
  const int16_t s = level(size);
  if (s <= 4) return climb(big_promotions[s - 1], over);
  return climb(s == 5 ? small_placement : backyard_placement, over);
}

int16_t push(int16_t size, int16_t over) {
  const int16_t s = level(size);
  if (s <= 4) return climb(big_promotions[s - 1], over);
  return climb(s == 5 ? small_push : backyard_push, over);
}

}  // namespace natural_card
