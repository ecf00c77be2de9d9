// The check a save slot passes before it is loaded: every file the game
// needs is there, holds a whole number of records, and every record that
// carries a data version mark carries the current one, and, when the slot
// keeps checksums (core/slot_sums.h), every file is as the game's last commit
// left it. A damaged slot is refused whole; nothing is recreated or repaired
// behind the player's back.
#pragma once

#include <string>

namespace core {

// What is wrong with the saved game in `folder` (a slot folder, "s1/"):
// empty when it is whole, else one sentence naming the first damaged file
// and what is wrong with it.
std::string slot_damage(const std::string& folder);

// What is wrong with the slot's game-info file alone ("" when it is whole).
std::string game_info_damage(const std::string& folder);

// The message a refused slot shows the player, in a box titled "Error!".
std::string damaged_slot_message(int slot, const std::string& damage);

}  // namespace core
