// Waiting for the romance, manager and stable stories.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_romance() { return {}; }
std::string angle_text_manager() { return {}; }
std::string angle_text_stable() { return {}; }

}  // namespace narration
