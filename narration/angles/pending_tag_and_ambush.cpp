// Waiting for the tag and ambush stories.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_2v2() { return {}; }
std::string angle_text_ambush() { return {}; }

}  // namespace narration
