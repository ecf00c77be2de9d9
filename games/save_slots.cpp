/*
 * Reads the game-info record of a save slot into the shared gameinfo_rec and turns it into the
 * caption of a slot button. read_slot_game_info must run first, since slot_caption and
 * in_current_format only look at the record they are given.
 */
#include "games/save_slots.h"

#include <cstdint>
#include <vector>

#include "core/day_transaction.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/text.h"

using namespace core;

void read_slot_game_info(int slot) {
  // Cleared first so that a slot whose file cannot be opened shows a blank record, not the record
  // of the slot read before.
  gameinfo_rec = GameInfoRecord{};
  // A day cut short shows the date its load leaves the game on.
  if (std::vector<uint8_t> kept; day_unfinished(slot_folder(slot)) &&
                                 read_file_as_loaded(slot_folder(slot), "gameinfo.dat", kept)) {
    gameinfo_rec = decode_stored_record<GameInfoRecord>(kept);
    return;
  }
  if (!open_file(gameinfo_stem, slot_folder(slot))) return;
  read_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
}

bool in_current_format(const GameInfoRecord& info) { return trim(info.version_text) == gameinfo_version_text; }

std::string slot_caption(const GameInfoRecord& info) {
  return in_current_format(info) ? trim(info.save_name) : "Save Slot Not In 4.0 Format";
}
