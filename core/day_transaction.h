// A day advance changes a save slot as one whole. Before its first step every
// file of the slot is copied aside, beside the slot folder ("s1.daystart");
// once the last step has run the copy is dropped in one rename. A day that
// fails is put back from the copy; a day cut short by a crash leaves the copy
// behind, and the slot is put back from it when it is next loaded. Either way
// the slot is as it was at the start of the day, never half of each.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

// What the player is told when a slot is loaded after a day cut short.
inline constexpr const char* unfinished_day_message =
    "The last day of this game was not finished: the game was closed while it ran. The game has been put back "
    "to the start of that day.";

// Keeps the files of the slot folder (as "s1/") aside for the day. A day
// this program began and has not ended goes on with the copy it has (the
// player's show begins the day before the day advance runs); any other day
// left unfinished is rolled back first. False, with the failure reported,
// when the copy could not be made: the day must not run.
bool begin_day(const std::string& folder);
// How many file errors had been reported (see core/errors.h) when the day
// this program is running began, its show included; with no day running,
// the count now. A day with more than that has a write that failed.
int file_errors_at_day_start();
// The day is whole: its writes are flushed to the disk and the copy is
// dropped. False, reported, when that could not be done (the copy is then
// kept and the day is rolled back at the next load).
bool end_day(const std::string& folder);
// A day was begun and never ended.
bool day_unfinished(const std::string& folder);
// The file `name` of the slot as it was when the unfinished day began, as
// the slot is put back to at its next load; false when no day is
// unfinished or the copy holds no such file. Nothing is created or changed.
bool read_day_start_file(const std::string& folder, const std::string& name, std::vector<uint8_t>& bytes);
// Puts every file of the slot back as it was when the day began, removes the
// files the day created and drops the copy. Every record file is closed
// first. False, reported, when a file could not be put back: the copy is
// kept, so a later try starts over.
bool roll_back_day(const std::string& folder);

// A change a screen makes to the slot between days (a worker's record and
// the mail it brings, say) is kept whole the same way: the slot is copied
// aside as for a day, `change` runs, and the copy is dropped once its writes
// are on the disk. When `change` returns false or a file error is reported
// while it runs, the slot is put back as it was and false is returned; false
// too, with nothing run, when the copy could not be made. Inside a day this
// program is running (the player's show), the change is part of that day.
bool change_slot(const std::string& folder, const std::function<bool()>& change);

// A new game's world is made in the slot while a mark beside it
// ("s1.making") says the slot is half-made: such a slot lists as empty, and
// a new game made there later starts over. The mark is written (and on the
// disk) before anything of the slot changes, and removed once the world is
// whole and flushed. Any copy of an earlier game's unfinished day is dropped
// with the old game.
bool begin_new_world(const std::string& folder);
bool end_new_world(const std::string& folder);
bool world_half_made(const std::string& folder);

}  // namespace core
