// The year-end ranking of the hundred best workers of the whole industry:
// how a worker scores and how the table of the best hundred is kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

inline constexpr int top100_places = 100;

// Twice the popularity, the three ring skills, charisma and twice the best of
// the three ring skills. A worker with no wrestling place in any of his three
// slots (every position above 7) scores 0; an empty slot (0) counts as one.
int16_t top100_score(const core::WrestlerRecord& worker);

// The best hundred from best to worst. A worker enters only with a score
// strictly above the last place's, and goes below everyone with an equal
// score, so among equals the one offered first ranks higher.
struct Top100Ranking {
  std::array<int16_t, top100_places> scores{};
  std::array<std::string, top100_places> entries{};

  void offer(int16_t score, const std::string& entry);
};
