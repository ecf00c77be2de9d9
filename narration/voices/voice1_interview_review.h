// Voice 1's review of an interview: a few lines from a lazy fan with a beer,
// who often missed the segment and guesses what was said, and who has no
// patience for interviews without a point.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace narration {

// The review of the interview in `segment`, to go at the end of the report
// as it is. An interview without a purpose (and a stable's without a target,
// unless the stable put itself over) costs 10 of `match_crowd`; a crowd
// rating below 0 is raised to 0. Needs "wrestler.dat" open; draws each pick
// with random_number as it comes to it.
std::string voice1_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd);

}  // namespace narration
