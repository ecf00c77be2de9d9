// A new game: its first day, the save slot it is made in (cleared, the
// game-state files written, the database copied in), the starting world made
// from the copied database, and the owner's welcome mail.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dates.h"

namespace core {

// ---- The first day --------------------------------------------------------

// The 1st of the month after the month of `today`: today itself never
// counts, so a game begun on the 1st starts a month later.
Date first_day_of_next_month(Date today);

// ---- The save slot ----------------------------------------------------------

// The twelve database files, in the order they are copied into a slot.
inline constexpr std::array<std::string_view, 12> database_files{
    "alter.dat",   "belt.dat",    "event.dat", "network.dat", "promos.dat", "relate.dat",
    "sponsor.dat", "stables.dat", "staff.dat", "teams.dat",   "tv.dat",     "wrestler.dat",
};

// What a new game's notepad says.
inline constexpr std::string_view new_notepad_text = "Notepad\n";

// Fills gameinfo_rec with a new game's values from player_name,
// player_fed_id, difficulty and game_date (the commentary voice, industry
// state and its direction drawn in that order), and sets the four skin
// globals to the default pictures. The save name and the promotion of job
// entry 1 are left to the caller and the world creation.
void new_game_info();

// Copies the twelve database files from `source` ("data/") into data_folder,
// replacing files of the same name, then writes the new notepad there.
// False after a reported failure.
bool copy_database(const std::string& source);

// Makes the files of a new game in save slot `slot` (1 to 8) from the
// database in data_folder: every file an earlier game left in the slot is
// deleted (its game-info record first), then the blank feud slots, the
// game-info record named `save_name`, the copied database and the notepad
// are written. data_folder then names the slot. On a failure (reported to
// the player) the slot is left without a game-info record, so it lists as
// empty, and data_folder names the database again.
bool set_up_slot(int slot, std::string_view save_name);

// Gives up a new game whose making failed: the half-made world is dropped
// (its mark keeps the slot listed as empty) and data_folder names `source`
// again. A world whose mark is already gone is made, and kept.
void abandon_slot(int slot, const std::string& source);

// The welcome mail of every owner of the player's promotion, dated game_date.
void first_message();

// ---- The starting world -----------------------------------------------------

// Turns the database copied into the slot of data_folder into the starting
// world: database maintenance; every promotion's business reset from its
// size and image; the first job of the game-info record; the hidden-event
// draw; every worker's and staff member's contract, condition, morale and
// hidden state; the pools topped up with random workers and staff; sponsors
// freed; TV deals renewed; titles of other promotions vacated and every title
// history restarted; every monthly event dated within the twelve months from
// game_date. With `auto_positions` the player's workers are put on their
// ideal card positions. Expects player_fed_id, game_date and a slot whose
// "gameinfo.dat" holds the new game's record. False after a reported failure.
bool create_game_world(bool auto_positions);

// The card position the worker in wres_rec deserves in a promotion of size
// 1 to 6, from his overness; a non-wrestler (25) or manager (50) of the
// player's promotion keeps that position. 0 for any other size.
int16_t ideal_card_position(int16_t size);

// The date is the last Sunday of its month.
bool is_last_sunday(Date d);

// Trimmed name (short name) of the first worker of "wrestler.dat" with that
// id, "" when there is none. Open the file themselves.
std::string holder_name_of(int16_t id);
std::string holder_short_name_of(int16_t id);

// The name, as stored, of the first tag team of "teams.dat" made of these two
// workers in either order; "None" when no team is.
std::string team_name_of_pair(int16_t id1, int16_t id2);

}  // namespace core
