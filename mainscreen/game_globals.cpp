/*
 * Reads record 1 of the game-info file into gameinfo_rec and copies the player, difficulty,
 * promotion id, skin and date into their globals. The copies are made even when the read fails, so
 * the globals then take whatever gameinfo_rec already held.
 */
#include "mainscreen/game_globals.h"

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"

using namespace core;

bool restore_game_globals() {
  bool read = false;
  if (open_file(gameinfo_stem)) {
    read = read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  player_name = trim(gameinfo_rec.player_name);
  difficulty = gameinfo_rec.difficulty;
  player_fed_id = gameinfo_rec.player_fed_id;
  skin_back = gameinfo_rec.skin_back;
  skin_button = gameinfo_rec.skin_button;
  skin_button_down = gameinfo_rec.skin_button_down;
  skin_button_off = gameinfo_rec.skin_button_off;
  game_date = gameinfo_rec.current_date;
  return read;
}
