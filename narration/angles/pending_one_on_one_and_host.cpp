// Waiting for the one-on-one and host stories.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_1v1() { return {}; }
std::string angle_text_host() { return {}; }

}  // namespace narration
