// Waiting for the battle royals and the Survivor matches.
#include <cstdint>
#include <string>

#include "narration/flows/flows.h"

namespace narration {

std::string flow_battle_royal_entries() { return {}; }
std::string flow_battle_royal() { return {}; }
std::string flow_4v4_falls() { return {}; }
std::string flow_5v5_falls() { return {}; }

}  // namespace narration
