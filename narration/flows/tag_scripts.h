// The scripts of the two-against-two flows, by variant (flows.h) and draw
// 1 or 2, in the notation of script.h: W the winner, W2 his partner, L the
// loser beaten at the finish, L2 the loser's partner. A match with no winner
// tells the tag scripts with the first team in the winners' places. A variant
// or draw without a script gives "", which tells nothing.
#pragma once

#include <string>

namespace narration::flows {

// The tag match proper: one legal worker a side, changed only by a tag.
std::string tag_script(int variant, int draw);
// The stipulation matches, all four workers in the ring at once, no tags.
std::string tag_hardcore_script(int variant, int draw);
std::string tag_cage_script(int variant, int draw);
std::string tag_ladder_script(int variant, int draw);
// The ladder scripts with a failed table attempt at every ladder shot.
std::string tag_tables_script(int variant, int draw);

}  // namespace narration::flows
