// Waiting for the diva and other stories.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_diva() { return {}; }
std::string angle_text_other() { return {}; }

}  // namespace narration
