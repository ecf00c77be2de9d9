// The first start: the shipped game folder copied into the player's, flushed
// once (one flush of the file system), marked complete; nothing of the player's overwritten, and a start
// stopped or failing at any disk call leaving only whole files, which the
// next start completes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "core/file_images.h"
#include "tests/support/disk_faults.h"
#include "tests/support/temp_game_folder.h"

namespace test_first_start {
namespace fs = std::filesystem;

namespace {

// Every file under a folder, by its path from there, with its bytes.
std::map<std::string, std::string> tree_of(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class FirstStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.make_file("shipped/data/wrestler.dat", std::string(614, 'w'));
    game_.make_file("shipped/data/promos.dat", std::string(300, 'p'));
    game_.make_file("shipped/gfx/ZVD_Back.jpg", "picture");
    game_.make_file("shipped/guide.txt", "How to play");
    shipped_ = tree_of("shipped");
  }

  bool start(std::string& failed) { return app::copy_missing("shipped", "home/tarnvale", failed); }

  TempGameFolder game_;
  std::map<std::string, std::string> shipped_;
};

TEST_F(FirstStartTest, EveryFileIsCopiedFlushedAndTheFolderMarkedComplete) {
  const long flushes = core::disk_counts().flushes;
  std::vector<core::DiskCall> calls;
  core::set_disk_recorder([&calls](const core::DiskCall& call) { calls.push_back(call); });
  std::string failed;
  const bool started = start(failed);
  core::set_disk_recorder({});
  ASSERT_TRUE(started) << failed;
  // The copies are flushed together, once, by a flush of the file system
  // made after the last of them was written and before the first takes its
  // name: a power cut leaves no name on a copy that is not whole.
  EXPECT_EQ(core::disk_counts().flushes - flushes, 1);
  const auto is_flush = [](const core::DiskCall& call) {
    return call.kind == core::DiskCall::Kind::flush && call.whole_file_system;
  };
  const std::size_t flush = static_cast<std::size_t>(std::find_if(calls.begin(), calls.end(), is_flush) - calls.begin());
  ASSERT_LT(flush, calls.size());
  std::map<int, std::string> opened;
  long writes = 0, renames = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const core::DiskCall& call = calls[i];
    if (call.kind == core::DiskCall::Kind::open) opened[call.fd] = call.path;
    if (call.kind == core::DiskCall::Kind::write && opened[call.fd].ends_with(".part")) {
      EXPECT_LT(i, flush) << "written after the flush: " << opened[call.fd];
      ++writes;
    }
    if (call.kind == core::DiskCall::Kind::rename) {
      EXPECT_GT(i, flush) << "named before the flush: " << call.to;
      ++renames;
    }
  }
  EXPECT_EQ(writes, static_cast<long>(shipped_.size()));
  EXPECT_EQ(renames, static_cast<long>(shipped_.size()));
  std::map<std::string, std::string> expected = shipped_;
  expected[app::copied_marker] = "";
  EXPECT_EQ(tree_of("home/tarnvale"), expected);

  // A later start has nothing to copy and flushes nothing.
  const long again = core::disk_counts().flushes;
  ASSERT_TRUE(start(failed));
  EXPECT_EQ(core::disk_counts().flushes - again, 0);
  EXPECT_EQ(tree_of("home/tarnvale"), expected);
}

TEST_F(FirstStartTest, ThePlayersOwnFilesAreNeverOverwritten) {
  game_.make_file("home/tarnvale/data/wrestler.dat", "the player's own database");
  game_.make_file("home/tarnvale/notes.txt", "mine");
  std::string failed;
  ASSERT_TRUE(start(failed)) << failed;
  const auto files = tree_of("home/tarnvale");
  EXPECT_EQ(files.at("data/wrestler.dat"), "the player's own database");
  EXPECT_EQ(files.at("notes.txt"), "mine");
  EXPECT_EQ(files.at("data/promos.dat"), shipped_.at("data/promos.dat"));
  EXPECT_EQ(files.at("gfx/ZVD_Back.jpg"), "picture");
}

TEST_F(FirstStartTest, AStartStoppedAnywhereLeavesWholeFilesAndTheNextStartCompletes) {
  disk_faults::walk([] { fs::remove_all("home"); },
                    [this] {
                      std::string failed;
                      start(failed);
                    },
                    [this] {
                      // What the stopped start left under their own names is whole.
                      if (fs::exists("home/tarnvale")) {
                        for (const auto& [name, bytes] : tree_of("home/tarnvale")) {
                          if (name == app::copied_marker || name.ends_with(".part")) continue;
                          EXPECT_EQ(bytes, shipped_.at(name)) << name;
                        }
                      }
                      std::string failed;
                      ASSERT_TRUE(start(failed)) << failed;
                      std::map<std::string, std::string> expected = shipped_;
                      expected[app::copied_marker] = "";
                      EXPECT_EQ(tree_of("home/tarnvale"), expected);
                    });
}

}  // namespace
}  // namespace test_first_start
