// Waiting for the authority, video and turn stories.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_authority() { return {}; }
std::string angle_text_video() { return {}; }
std::string angle_text_turn() { return {}; }

}  // namespace narration
