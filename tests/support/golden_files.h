// Where a test keeps its golden files: in golden/ beside the test's source.
// Pass the test's __FILE__, which the compiler names relative to the build
// folder (the game folder's parent) or by its full path.
//
// After a deliberate change of what a golden file holds, run the test
// program once with TARNVALE_UPDATE_GOLDEN=1 to write it afresh, and read
// the difference before keeping it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path golden_file(const char* test_source, const std::string& name) {
  namespace fs = std::filesystem;
#ifdef TARNVALE_BUILT_GAMEFOLDER
  const fs::path build = fs::path(TARNVALE_BUILT_GAMEFOLDER).parent_path();
#else
  const fs::path build = fs::current_path();
#endif
  return (build / fs::path(test_source)).lexically_normal().parent_path() / "golden" / name;
}

// True when the run is to write the golden files instead of comparing.
inline bool updating_golden_files() { return std::getenv("TARNVALE_UPDATE_GOLDEN") != nullptr; }
