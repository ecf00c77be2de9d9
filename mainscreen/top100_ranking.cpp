/*
 * Scores a worker for the year-end ranking and inserts scored entries into a fixed table of a
 * hundred places, kept from best to worst.
 */
#include "mainscreen/top100_ranking.h"

#include <algorithm>

int16_t top100_score(const core::WrestlerRecord& worker) {
  const bool wrestles = std::ranges::any_of(worker.position, [](int16_t p) { return p <= 7; });
  if (!wrestles) return 0;
  const int best = std::max({worker.brawl, worker.tech, worker.speed});
  const int score = 2 * worker.over + worker.brawl + worker.tech + worker.speed + worker.charisma + 2 * best;
  // The sum is made in int and clamped to the int16_t range before narrowing.
  return static_cast<int16_t>(std::clamp(score, -32768, 32767));
}

void Top100Ranking::offer(int16_t score, const std::string& entry) {
  if (score <= scores[top100_places - 1]) return;
  int k = top100_places - 1;
  // Everyone scoring less moves one place down to make room.
  while (k > 0 && score > scores[k - 1]) {
    scores[k] = scores[k - 1];
    entries[k] = entries[k - 1];
    --k;
  }
  scores[k] = score;
  entries[k] = entry;
}
