// Voice 4's review of an interview: a sarcastic first-person look at how
// well the speakers handle THE STICK~!, what the interview was for, and a
// word or two straight to the booker.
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
std::string voice4_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd);

}  // namespace narration
