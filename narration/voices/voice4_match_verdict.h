// Voice 4's opinion of a match: a star rating from minus five stars through
// "DUD" to five stars, in quarter steps, with a word or two of comment.
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// The opinion of a match scored `score` (0 to 100: mostly its quality, a
// little its crowd). Draws random_number(3) once for a score from 11 to 99;
// at 10 or less and at 100 the words are fixed; above 100 there is nothing
// to say.
std::string voice4_rate_match(int16_t score);

}  // namespace narration
