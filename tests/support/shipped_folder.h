// Where the tests find the game folder the build made: the environment
// variable TARNVALE_GAMEFOLDER when set, else the build's own folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string shipped_game_folder() {
  if (const char* folder = std::getenv("TARNVALE_GAMEFOLDER"); folder != nullptr && *folder != '\0') return folder;
#ifdef TARNVALE_BUILT_GAMEFOLDER
  return TARNVALE_BUILT_GAMEFOLDER;
#else
  return "";
#endif
}

// Copies the game folder the build made into `to`; false when none was built.
inline bool copy_shipped_game_folder(const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  const std::string shipped = shipped_game_folder();
  if (shipped.empty() || !fs::exists(fs::path(shipped) / "data" / "wrestler.dat")) return false;
  fs::copy(shipped, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return true;
}
