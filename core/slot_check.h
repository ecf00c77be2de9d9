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

// What the load had already done to the slot when it found it damaged: put
// right a day or change cut short (core/day_transaction.h), back to its
// start or on to its end.
enum class LoadRepair { none, day_taken_back, save_completed };

// The message a refused slot shows the player, in a box titled "Error!".
std::string damaged_slot_message(int slot, const std::string& damage, LoadRepair done = LoadRepair::none);

// The slot keeps no checksums (it has no "checksum.dat"): it was saved
// before the game kept them, or the file has been removed since. Nothing
// tells the two apart, so such a slot loads checked only record by record,
// the player is told (unsummed_slot_message), and its next save sums every
// file again.
bool slot_without_sums(const std::string& folder);
std::string unsummed_slot_message(int slot);

}  // namespace core
