// One walk over a screen action that writes to the save slot: each disk call
// of the action fails in turn with EIO while the program goes on, the error
// box is answered, a next action that writes is taken, and after each the
// slot is read as its next load would find it. The slot must hold only what
// was saved (as before the action, after it, after the next action with or
// without it: never a record nobody saved), the next action must be saved
// whichever way the first went, a dropped action must have been reported,
// and what the screen shows must be what the slot holds.
//
// A row of the walk's table names a screen action and says how to get there
// and what to look at; the walk does the rest.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace screen_write_walk {

// What a screen shows, or what it would show for the slot as it loads, as
// lines of text a failure can print.
using View = std::vector<std::string>;

struct Row {
  const char* name;  // "Add Title, then Back and Suspend"
  // Opens the screen ready for the action (writing what files it needs). The
  // walk has closed every form and file, forgotten the running day and put
  // the slot folder back as the walk found it first.
  std::function<void()> open;
  // The action walked, and the next action that writes: the latter is taken
  // after the action whichever way it went (a dialog the action left open is
  // the next action's to close).
  std::function<void()> action;
  std::function<void()> next;
  // What the screens show now, and what they should show for the slot as it
  // loads now (read through `slot_file`).
  std::function<View()> shown;
  std::function<View()> on_file;
};

// The slot's files as its next load finds them, by name (a committed journal
// played onto them; marks and journals left out).
using SlotFiles = std::map<std::string, std::vector<uint8_t>>;
SlotFiles slot_files(const std::string& folder);
// One file of the slot as its next load finds it (empty when missing).
std::vector<uint8_t> slot_file(const std::string& folder, const std::string& name);

// Walks the row over the slot folder `folder` ("s1/", the data folder). Every
// message box is answered Yes (a question) or OK, and a failed file operation
// is shown in its "Error!" box, as the game does. Failures are reported to
// GoogleTest with the disk call they came from.
void walk(const Row& row, const std::string& folder);

// How many disk calls the row's action made in the last walk (tests of the
// walk itself, and a row's sanity).
long last_action_calls();

}  // namespace screen_write_walk
