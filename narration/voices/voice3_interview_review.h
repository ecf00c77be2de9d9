// Voice 3's review of an interview: plainly, who spoke and what for, and a
// little dismissive of interviews that ramble.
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
std::string voice3_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd);

}  // namespace narration
