// The one-on-one, tag, ambush, diva, other and host stories are still to be
// written: until then those angles' reports hold their details only.
#include <string>

#include "narration/angles/angles.h"

namespace narration {

std::string angle_text_1v1() { return {}; }
std::string angle_text_2v2() { return {}; }
std::string angle_text_ambush() { return {}; }
std::string angle_text_diva() { return {}; }
std::string angle_text_other() { return {}; }
std::string angle_text_host() { return {}; }

}  // namespace narration
