// Where a test keeps its golden files: in golden/ beside the test's source.
// Pass the test's __FILE__, which the compiler names relative to the build
// folder (the game folder's parent) or by its full path.
//
// After a deliberate change of what a golden file holds, run the test
// program once with TARNVALE_UPDATE_GOLDEN=1 to write it afresh, and read
// the difference before keeping it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Compares the text with the test's golden file `name`, or, when the run is
// to write the golden files, writes it there and skips the test.
inline void expect_golden(const char* test_source, const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path golden = golden_file(test_source, name);
  if (updating_golden_files()) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << text;
    GTEST_SKIP() << "golden text written to " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text, kept);
}
