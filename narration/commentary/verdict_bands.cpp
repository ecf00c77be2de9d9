/*
 * Speaks the first band, in order, whose inclusive range holds the score, then its follow-up pool
 * when set. Verdict lines take no ids.
 */
#include "narration/commentary/verdict_bands.h"

namespace narration {

std::string speak_verdict(std::span<const VerdictBand> bands, int16_t score) {
  for (const VerdictBand& band : bands) {
    if (score < band.low || score > band.high) continue;
    std::string text = band.line.speak(std::span<const int16_t>());
    if (band.then != nullptr) text += band.then->speak(std::span<const int16_t>());
    return text;
  }
  return "";
}

}  // namespace narration
