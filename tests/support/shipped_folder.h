// Where the tests find the game folder the build made: the environment
// variable TARNVALE_GAMEFOLDER when set, else the build's own folder.
#pragma once

#include <cstdlib>
#include <string>

inline std::string shipped_game_folder() {
  if (const char* folder = std::getenv("TARNVALE_GAMEFOLDER"); folder != nullptr && *folder != '\0') return folder;
#ifdef TARNVALE_BUILT_GAMEFOLDER
  return TARNVALE_BUILT_GAMEFOLDER;
#else
  return "";
#endif
}
