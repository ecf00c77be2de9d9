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

// For a test that pictures its windows: puts the skin pictures of the game
// folder the build made into `game` and names the folder the pictures go to
// (TARNVALE_PICTURE_DIR when set, so they can be looked at; else a folder
// of the temporary game folder).
inline std::filesystem::path skinned_picture_folder(const std::filesystem::path& game) {
  namespace fs = std::filesystem;
  const char* wanted = std::getenv("TARNVALE_PICTURE_DIR");
  const fs::path pictures = wanted != nullptr && *wanted != '\0' ? fs::path(wanted) : game / "pictures";
  fs::create_directories(pictures);
  const fs::path shipped_gfx = fs::path(shipped_game_folder()) / "gfx";
  if (!shipped_game_folder().empty() && fs::exists(shipped_gfx)) {
    fs::copy(shipped_gfx, game / "gfx", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  return pictures;
}
