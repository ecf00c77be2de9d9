#include "show/engine/narration_entry.h"

namespace show {

// The narration writes nothing yet: the report holds the segment's details
// and ratings only.

void narrate_match(ShowEngine&) {}
void narrate_angle(ShowEngine&) {}

void voice1_review_interview(ShowEngine&) {}
void voice2_review_interview(ShowEngine&) {}
void voice3_review_interview(ShowEngine&) {}
void voice4_review_interview(ShowEngine&) {}

std::string voice2_rate_match(int) { return ""; }
std::string voice4_rate_match(int) { return ""; }

}  // namespace show
