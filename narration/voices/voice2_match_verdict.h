// Voice 2's verdict on a match: a star rating in words, from red-hot pokers
// for the bookers through "DUD" to five stars.
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// The verdict for a match rated `value` (0 to 100: mostly its quality, a
// little its crowd). Draws random_number(3) once for a value from 16 to 99;
// below 16 and at 100 the words are fixed; above 100 there is nothing to say.
std::string voice2_rate_match(int16_t value);

}  // namespace narration
