// A new game made from the shipped database under a fixed seed writes the
// same bytes, file for file, as the golden manifest in golden/: whatever is
// changed in how records reach the disk, the game's files stay as they were.
//
// After a deliberate change of the shipped database or the new-game rules,
// run core_tests once with TARNVALE_UPDATE_GOLDEN=1 to write the manifest
// afresh, and read the difference before keeping it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/dates.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/random.h"
#include "tests/support/shipped_folder.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

// The manifest beside this source. The compiler names the source relative to
// the build folder (the game folder's parent) or by its full path.
fs::path golden_manifest() {
#ifdef TARNVALE_BUILT_GAMEFOLDER
  const fs::path build = fs::path(TARNVALE_BUILT_GAMEFOLDER).parent_path();
#else
  const fs::path build = fs::current_path();
#endif
  return (build / fs::path(__FILE__)).lexically_normal().parent_path() / "golden" / "new_game_slot.txt";
}

// FNV-1a, 64 bits: enough to tell two files apart.
uint64_t fingerprint(const std::vector<char>& bytes) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// One line per file of the folder, in name order: name, length, fingerprint.
std::string manifest_of(const fs::path& folder) {
  std::ostringstream out;
  for (const std::string& name : list_files(folder.string(), "*")) {
    std::ifstream in(folder / name, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fingerprint(bytes)));
    out << name << ' ' << bytes.size() << ' ' << hash << '\n';
  }
  return out.str();
}

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NewGameFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string shipped = shipped_game_folder();
    if (shipped.empty() || !fs::exists(fs::path(shipped) / "data" / "wrestler.dat"))
      GTEST_SKIP() << "no game folder was built";
    reset_globals();
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("tarnvale-" + std::to_string(::getpid()) + "-new-game-files");
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "s1");
    fs::copy(fs::path(shipped) / "data", folder_ / "data", fs::copy_options::recursive);
    fs::current_path(folder_);
    set_error_reporter([this](const std::string& message) { errors_.push_back(message); });
  }
  void TearDown() override {
    close_all_files();
    set_error_reporter({});
    reset_globals();
    if (previous_.empty()) return;
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // The new game every run makes alike: the first promotion of the shipped
  // database, Medium, a fixed first day and a fixed seed.
  void make_new_game() {
    seed_random(4242);
    data_folder = "data/";
    player_name = "Golden Player";
    player_fed_id = 1;
    difficulty = difficulty_level::medium;
    game_date = make_date(2005, 4, 1);
    ASSERT_TRUE(set_up_slot(1, "Golden"));
    ASSERT_TRUE(create_game_world(true));
    first_message();
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }

  fs::path folder_;
  fs::path previous_;
  std::vector<std::string> errors_;
};

TEST_F(NewGameFiles, SameSeedGivesTheGoldenFiles) {
  make_new_game();
  const std::string made = manifest_of(folder_ / "s1");
  ASSERT_FALSE(made.empty());
  const fs::path golden = golden_manifest();
  if (std::getenv("TARNVALE_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << made;
    GTEST_SKIP() << "golden manifest written to " << golden;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(made, file_text(golden));
}

}  // namespace
