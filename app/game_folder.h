// Where the game runs: the player's own copy of the game folder.
#pragma once

#include <filesystem>
#include <string>

namespace app {

// The player's data folder: $XDG_DATA_HOME/tarnvale, else ~/.local/share/tarnvale.
std::filesystem::path player_game_folder();

// The default game folder shipped beside the program.
std::filesystem::path shipped_game_folder(const std::filesystem::path& executable);

// Copy into `to` every file and folder of `from` that `to` does not have yet.
// Nothing already in `to` is ever overwritten. The copies are flushed to the
// disk together, by one flush of the file system, before any takes its name;
// then the mark that the folder is complete is put in `to`. Stopped at any moment, the start leaves
// only whole files under their names, and the next start completes the
// folder. Returns false (with `failed` naming the file) when something could
// not be copied.
bool copy_missing(const std::filesystem::path& from, const std::filesystem::path& to, std::string& failed);

// The mark a start leaves in the player's folder once the copy is complete.
inline constexpr const char* copied_marker = ".copied";

}  // namespace app
