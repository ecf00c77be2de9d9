// Waiting for the debut stories.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_debut() { return {}; }

}  // namespace narration
