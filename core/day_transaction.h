// The save slot's transaction: a day advance, a new game's world and every
// screen action that writes several files change a slot as one whole.
//
// How a day is kept whole. While it runs, the slot's writes are held in
// memory (core/file_images.h): the files on the disk stay as they were at
// the start of the day, and every read sees the day's changes. A mark beside
// the slot ("s1.journal.new", empty) says a day has begun. At the end of the
// day only what the day changed is written out:
//   1. the journal: for each file the day changed, the byte ranges it
//      changed (or the whole file when it was replaced), its new length, and
//      the files it removed, closed by a checksum; written into the mark and
//      flushed (fdatasync). Among the files is "checksum.dat", the length
//      and checksum of every file of the slot as the day leaves it
//      (core/slot_sums.h), which a load checks;
//   2. the commit: the mark is renamed "s1.journal" and the folder flushed;
//      from here the day counts as done;
//   3. the journal is played onto the slot's files in place, each file
//      flushed (fdatasync) once it holds its new bytes and length, and the
//      slot folder flushed when the journal makes or removes a file (played
//      again too, when an earlier attempt made or removed it already); then
//      the journal is removed (no flush: playing it again gives the same
//      files, so one that cannot be removed leaves the slot whole).
// So a day flushes the journal, its commit and the files it wrote, never
// another program's unsaved data, and writes about twice what it changed. A
// day or change whose writes leave every byte as the disk has it commits
// nothing: no journal, no flush. A day that
// fails before its commit is dropped from memory: the disk never held any
// of it, so putting it back needs no space and cannot fail. A load finds
// either nothing, the mark of a day cut short (the slot is at the start of
// that day: the mark goes), or a committed journal, which is checked whole
// and its commit flushed before it is played again (the slot then reaches
// the end of that day); a damaged journal is refused with a message and
// both are kept.
//
// A new game's world is held the same way while a mark ("s1.making", on
// the disk first) says the slot is half-made, and an earlier game's journal
// is removed for good; at its end the files are written out in one go
// without a journal, each file flushed and then the folder, before the mark
// goes.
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

// Begins the day in the slot folder (as "s1/"): from now on its writes are
// held until end_day. A day this program began and has not ended goes on
// (the player's show begins the day before the day advance runs); any other
// day left unfinished is put right first. False, with the failure reported,
// when the day could not begin: it must not run.
bool begin_day(const std::string& folder);
// How many file errors had been reported (see core/errors.h) when the day
// this program is running began, its show included; with no day running,
// the count now. A day with more than that has a write that failed.
int file_errors_at_day_start();
// The day is whole: its changes are journaled, committed and written out.
// False, reported, when that could not be done; roll_back_day then puts the
// slot right (at the start of the day, or at its end when the day was
// committed before the failure).
bool end_day(const std::string& folder);
// A day was begun and its end is not whole on the disk: the slot's next
// load puts it right.
bool day_unfinished(const std::string& folder);
// The day left unfinished was committed: putting the slot right brings it
// to the end of that day, not its start.
bool day_committed(const std::string& folder);
// The file `name` of the slot as the slot's next load will find it (a
// committed day played onto it); false when there is no such file.
// Nothing is created or changed.
bool read_file_as_loaded(const std::string& folder, const std::string& name, std::vector<uint8_t>& bytes);
// Puts the slot right after a day that failed or was cut short: drops what
// this program holds of the day, plays a committed journal onto the slot
// (after checking it whole) or drops the mark of a day begun. Every record
// file is closed first. False, reported, when that could not be done: the
// journal is kept, so a later try starts over.
bool roll_back_day(const std::string& folder);
// The slot's last day was committed but could not all be written onto its
// files yet: memory holds that day's end (every read sees it), and the next
// change of the slot, or its next load, plays the journal first.
bool committed_day_in_memory(const std::string& folder);

// A change a screen makes to the slot between days (a worker's record and
// the mail it brings, say) is kept whole the same way: it is one small day
// of its own. When `change` returns false or a file error is reported while
// it runs, nothing of it reaches the disk and false is returned; false too,
// with nothing run, when it could not begin. Once committed the change is
// done and true is returned, even when a later step fails (the failure is
// reported). Inside a day this program is running (the player's show), the
// change is part of that day.
bool change_slot(const std::string& folder, const std::function<bool()>& change);
// After change_slot answered true: true when a step after the change's
// commit failed (and was reported). The change stands all the same: it is
// played onto the slot's files by the roll back, or by the slot's next change
// or load, and memory keeps it meanwhile.
bool failed_change_stands();

// A new game's world is made in the slot while a mark beside it
// ("s1.making") says the slot is half-made: such a slot lists as empty, and
// a new game made there later starts over. The mark is on the disk before
// anything of the slot changes; the world's writes are held until
// end_new_world writes them out and removes the mark. Any unfinished day of
// an earlier game goes with the old game.
bool begin_new_world(const std::string& folder);
bool end_new_world(const std::string& folder);
// A new world that failed on its way is given up: nothing of it is kept in
// memory, and while its mark is there (the slot lists as empty) its
// game-info file goes too. A world whose mark is gone is made and kept.
void abandon_new_world(const std::string& folder);
bool world_half_made(const std::string& folder);

// The journal of the slot's day, committed ("s1.journal") and while the day
// runs ("s1.journal.new").
std::string day_journal(const std::string& folder);
std::string day_mark(const std::string& folder);

// What a new start of the program knows of the slots: nothing held, no day
// running. For tests that play a stop of the program and its next start.
void forget_running_day();

}  // namespace core
