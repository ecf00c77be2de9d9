// The files of a running game in its save-slot folder: the feud slots, the
// incident list, the notepad, relationships made during play, and the slots
// themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/records.h"

namespace core {

inline constexpr int save_slot_count = 8;

// The folder of save slot n (1 to 8): "s3/".
std::string slot_folder(int slot);
// A slot holds a game when its folder has "gameinfo.dat".
bool slot_in_use(int slot);
// The save slot that `data_folder` names, or 0 outside a game.
int current_slot();

// Write the eight feud slots blank, replacing the feud file in one step.
bool write_blank_feuds();

// Write the day's incident list: the incidents in order from record 1, then
// blank records up to ten. More than ten incidents keep the first ten.
bool write_incident_list(const std::vector<IncidentRecord>& incidents);

// Add a relationship between two workers unless one already joins them (in
// either order). The key is made from both ids and the current game day of
// the loaded game-info record. Returns true when an entry was added.
bool add_relationship(int16_t wres1, int16_t wres2, int16_t kind);

// The notepad: "notes.dat" in the current data folder, plain text, read and
// written whole. A missing notepad reads as "".
std::string read_notes();
bool write_notes(const std::string& text);

}  // namespace core
