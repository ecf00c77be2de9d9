// What the two screens of save-slot buttons share: the game a slot holds and
// the caption its button shows.
#pragma once

#include <string>

#include "core/records.h"

inline const std::string empty_slot_caption = "<<<Empty Slot>>>";

// Record 1 of the slot's game-info file into gameinfo_rec; a blank record
// when the file cannot be opened. While a day of the slot is unfinished, the
// record as it was when that day began (the load puts the slot back to it).
void read_slot_game_info(int slot);

// Whether the slot's game was saved in the game's current format.
bool in_current_format(const core::GameInfoRecord& info);

// The game's save name, or "Save Slot Not In 4.0 Format" for an older game.
std::string slot_caption(const core::GameInfoRecord& info);
