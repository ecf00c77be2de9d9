// A new game made from the shipped database under a fixed seed writes the
// same bytes, file for file, as the golden manifest in golden/: whatever is
// changed in how records reach the disk, the game's files stay as they were.
//
// After a deliberate change of the shipped database or the new-game rules,
// run core_tests once with TARNVALE_UPDATE_GOLDEN=1 to write the manifest
// afresh, and read the difference before keeping it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/slot_check.h"
#include "core/slot_sums.h"
#include "tests/support/disk_faults.h"
#include "tests/support/golden_files.h"
#include "tests/support/shipped_folder.h"


namespace test_new_game_files {
namespace fs = std::filesystem;
using namespace core;

namespace {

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
  // A new game in slot 1, declared whole unless asked not to.
  void make_new_game(bool whole = true) {
    seed_random(4242);
    data_folder = "data/";
    player_name = "Golden Player";
    player_fed_id = 1;
    difficulty = difficulty_level::medium;
    game_date = make_date(2005, 4, 1);
    ASSERT_TRUE(set_up_slot(1, "Golden"));
    ASSERT_TRUE(create_game_world(true));
    first_message();
    if (whole) { ASSERT_TRUE(end_new_world("s1/")); }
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
  const fs::path golden = golden_file(__FILE__, "new_game_slot.txt");
  if (updating_golden_files()) {
    std::ofstream(golden, std::ios::binary) << made;
    GTEST_SKIP() << "golden manifest written to " << golden;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(made, file_text(golden));
}

// A slot damaged in any of the ways a crash, a full disk or another program
// leaves it is refused, naming the file and what is wrong with it.
TEST_F(NewGameFiles, ADamagedSlotIsRefusedNamingTheFile) {
  make_new_game();
  close_all_files();
  const fs::path slot = folder_ / "s1";
  ASSERT_EQ(slot_damage("s1/"), "");
  const fs::path saved = folder_ / "saved";
  fs::copy(slot, saved, fs::copy_options::recursive);
  auto cut_to = [](const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); };
  auto set_byte = [](const fs::path& file, std::streamoff at, char value) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    f.put(value);
  };
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"missing", [&] { fs::remove(slot / "teams.dat"); }, "the file \"teams.dat\" is missing."},
      {"cut mid-record", [&] { cut_to(slot / "staff.dat", fs::file_size(slot / "staff.dat") - 3); },
       "ends in the middle of record"},
      {"zero length", [&] { cut_to(slot / "wrestler.dat", 0); }, "the file \"wrestler.dat\" is empty."},
      {"zero-length game info", [&] { cut_to(slot / "gameinfo.dat", 0); }, "the file \"gameinfo.dat\" is empty."},
      {"zero-length feud slots", [&] { cut_to(slot / "feudinfo.dat", 0); }, "the file \"feudinfo.dat\" is empty."},
      {"zero-length promotions", [&] { cut_to(slot / "promos.dat", 0); }, "the file \"promos.dat\" is empty."},
      {"zero-length staff", [&] { cut_to(slot / "staff.dat", 0); }, "the file \"staff.dat\" is empty."},
      // Records are looked at one by one in a slot saved before checksums;
      // with them the change is found by its checksum.
      {"bad version mark on a later record",
       [&] {
         fs::remove(slot / "checksum.dat");
         set_byte(slot / "wrestler.dat", static_cast<std::streamoff>(2 * WrestlerRecord::length), '3');
       },
       "record 3 of \"wrestler.dat\" is not from version 4.0."},
      {"bad version mark, checksums kept",
       [&] { set_byte(slot / "wrestler.dat", static_cast<std::streamoff>(2 * WrestlerRecord::length), '3'); },
       "the file \"wrestler.dat\" is not as the game saved it (its contents have changed)."},
      {"a file the game had removed",
       [&] { std::ofstream(slot / "incident.tmp", std::ios::binary) << ""; },
       "the file \"incident.tmp\" is there, but the game had removed it."},
      {"a folder in its place",
       [&] {
         fs::remove(slot / "belt.dat");
         fs::create_directory(slot / "belt.dat");
       },
       "\"belt.dat\" is a folder where a file should be."},
      {"a cut optional file", [&] { cut_to(slot / "news.dat", 1); }, "the file \"news.dat\" ends in the middle of record 1."},
      {"a cut incident queue",
       [&] { std::ofstream(slot / "incident.tmp", std::ios::binary) << "cut"; },
       "the file \"incident.tmp\" ends in the middle of record 1."},
      {"a folder for the incident queue", [&] { fs::create_directory(slot / "incident.tmp"); },
       "\"incident.tmp\" is a folder where a file should be."},
      {"a pipe for the incident queue", [&] { ::mkfifo((slot / "incident.tmp").c_str(), 0600); },
       "\"incident.tmp\" is not an ordinary file."},
      {"a folder for the notepad",
       [&] {
         fs::remove(slot / "notes.dat");
         fs::create_directory(slot / "notes.dat");
       },
       "\"notes.dat\" is a folder where a file should be."},
      // The checksums are told of as every other file: one that cannot be
      // read is not called damaged.
      {"a folder for the checksums",
       [&] {
         fs::remove(slot / "checksum.dat");
         fs::create_directory(slot / "checksum.dat");
       },
       "\"checksum.dat\" is a folder where a file should be."},
      {"cut checksums", [&] { cut_to(slot / "checksum.dat", 30); }, "the file \"checksum.dat\" is damaged."},
      {"checksums that cannot be read", [] { inject_disk_fault({.at = 1, .error = EIO}); },
       "the file \"checksum.dat\" cannot be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(slot);
    fs::copy(saved, slot, fs::copy_options::recursive);
    c.damage();
    const std::string damage = slot_damage("s1/");
    clear_disk_fault();
    EXPECT_NE(damage.find(c.expected), std::string::npos) << damage;
    EXPECT_NE(damaged_slot_message(1, damage).find(damage), std::string::npos);
  }
}

// Every commit records the length and checksum of each file of the slot, so
// a file cut at a record boundary, or with one byte changed, which passes
// every other check, is refused by name; the untouched slot loads.
TEST_F(NewGameFiles, AFileCutAtARecordOrWithAByteChangedIsRefusedByName) {
  make_new_game();
  data_folder = "s1/";
  // A change of the slot that brings the files a new game lacks.
  ASSERT_TRUE(change_slot("s1/", [] {
    if (!open_file(history_stem) || !open_file(match_stem)) return false;
    history_rec = HistoryRecord::blank();
    match_rec = SegmentRecord::blank();
    const bool written = append_record(history_stem) && append_record(history_stem) && append_record(match_stem) &&
                         append_record(match_stem);
    close_file(match_stem);
    close_file(history_stem);
    IncidentRecord incident = IncidentRecord::blank();
    incident.kind = 3;
    incident.subject_id = 1;
    return written && write_incident_list({incident});
  }));
  close_all_files();
  const fs::path slot = folder_ / "s1";
  ASSERT_EQ(slot_damage("s1/"), "");
  const fs::path saved = folder_ / "saved";
  fs::copy(slot, saved, fs::copy_options::recursive);

  const std::map<std::string, std::size_t> record_lengths{
      {"gameinfo.dat", GameInfoRecord::length}, {"feudinfo.dat", FeudRecord::length},
      {"wrestler.dat", WrestlerRecord::length}, {"promos.dat", PromotionRecord::length},
      {"staff.dat", StaffRecord::length},       {"teams.dat", TeamRecord::length},
      {"stables.dat", StableRecord::length},    {"belt.dat", BeltRecord::length},
      {"network.dat", NetworkRecord::length},   {"sponsor.dat", SponsorRecord::length},
      {"event.dat", EventRecord::length},       {"tv.dat", TvShowRecord::length},
      {"alter.dat", AlterEgoRecord::length},    {"relate.dat", RelationshipRecord::length},
      {"news.dat", MailRecord::length},         {"history.dat", HistoryRecord::length},
      {"match.dat", SegmentRecord::length},     {"incident.tmp", IncidentRecord::length},
      {"notes.dat", 1},                         {std::string(slot_sums_file), 40},
  };
  std::size_t damaged = 0;
  for (const std::string& name : list_files(slot.string(), "*")) {
    SCOPED_TRACE(name);
    ASSERT_EQ(record_lengths.count(name), 1u) << "a file of the slot the test does not know";
    const std::size_t length = record_lengths.at(name);
    const std::uintmax_t size = fs::file_size(saved / name);
    ASSERT_GT(size, 0u);
    const std::uintmax_t records = size / length;
    struct Damage {
      const char* what;
      std::function<void(const fs::path&)> damage;
    };
    const Damage damages[] = {
        {"cut at a record boundary", [&](const fs::path& file) { fs::resize_file(file, records / 2 * length); }},
        {"a byte changed",
         [&](const fs::path& file) {
           std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
           f.seekg(static_cast<std::streamoff>(size / 2));
           const char byte = static_cast<char>(f.get() ^ 0x20);
           f.seekp(static_cast<std::streamoff>(size / 2));
           f.put(byte);
         }},
    };
    for (const Damage& d : damages) {
      SCOPED_TRACE(d.what);
      fs::remove_all(slot);
      fs::copy(saved, slot, fs::copy_options::recursive);
      d.damage(slot / name);
      const std::string damage = slot_damage("s1/");
      EXPECT_NE(damage.find("\"" + name + "\""), std::string::npos) << damage;
      ++damaged;
    }
  }
  EXPECT_EQ(damaged, 2 * record_lengths.size()) << "every file of the slot was damaged";

  // Without its checksums the slot loads as one saved before them: a file
  // cut at a record boundary then passes, as it always did.
  fs::remove_all(slot);
  fs::copy(saved, slot, fs::copy_options::recursive);
  fs::remove(slot / slot_sums_file);
  EXPECT_EQ(slot_damage("s1/"), "");
  fs::resize_file(slot / "promos.dat", 3 * PromotionRecord::length);
  EXPECT_EQ(slot_damage("s1/"), "");
}

// A slot saved before checksums gets them whole at its first commit, files
// it did not change included; after that a commit sums only what it changed.
TEST_F(NewGameFiles, TheFirstCommitOfASlotWithoutChecksumsSumsEveryFile) {
  make_new_game();
  close_all_files();
  const fs::path slot = folder_ / "s1";
  fs::remove(slot / slot_sums_file);
  forget_file_images();
  data_folder = "s1/";
  const auto rename_first_worker = [](const std::string& name) {
    return change_slot("s1/", [&] {
      if (!open_file(wres_stem) || !read_record(wres_stem, 1)) return false;
      wres_rec.name = fixed_text(name, 25);
      const bool written = write_record(wres_stem, 1);
      close_file(wres_stem);
      return written;
    });
  };
  ASSERT_TRUE(rename_first_worker("Summed Again"));
  ASSERT_TRUE(fs::exists(slot / slot_sums_file));
  EXPECT_EQ(slot_damage("s1/"), "");
  ASSERT_TRUE(rename_first_worker("Summed Twice"));
  EXPECT_EQ(slot_damage("s1/"), "");
  fs::resize_file(slot / "network.dat", fs::file_size(slot / "network.dat") - NetworkRecord::length);
  EXPECT_NE(slot_damage("s1/").find("\"network.dat\""), std::string::npos);
}

// Every change of a slot goes through its transaction. Should the game
// change a file of the slot outside it all the same, the slot is not refused
// for it: its checksums go first, and the slot loads as one saved before them.
TEST_F(NewGameFiles, AChangeOutsideTheTransactionTakesTheChecksumsAway) {
  make_new_game();
  close_all_files();
  data_folder = "s1/";
  ASSERT_TRUE(open_file(wres_stem) && read_record(wres_stem, 1));
  wres_rec.morale = 3;
  ASSERT_TRUE(write_record(wres_stem, 1));
  close_file(wres_stem);
  EXPECT_FALSE(fs::exists(folder_ / "s1" / slot_sums_file));
  EXPECT_EQ(slot_damage("s1/"), "");
}

// A new game stopped anywhere before its world is whole leaves a slot that
// lists as empty; an earlier game's unfinished day does not come back.
TEST_F(NewGameFiles, AWorldStoppedHalfWayLeavesTheSlotEmpty) {
  std::ofstream(folder_ / "s1.journal") << "a day";  // left by the slot's earlier game
  make_new_game(false);  // the slot's files made, the world not yet declared whole
  EXPECT_FALSE(slot_in_use(1));
  EXPECT_FALSE(fs::exists(folder_ / "s1.journal"));
  ASSERT_TRUE(end_new_world("s1/"));
  EXPECT_TRUE(slot_in_use(1));
  EXPECT_FALSE(world_half_made("s1/"));

  // Set up again over it and stopped before the world: empty again.
  data_folder = "data/";
  ASSERT_TRUE(set_up_slot(1, "Again"));
  EXPECT_FALSE(slot_in_use(1));
}

// A fault at any disk call of a new game's world, a failed call or the
// program stopped there, leaves a slot that lists as empty or holds the whole
// world, and the database it was made from untouched. The world is made in
// memory and written out at its end, so the calls walked are its reads of
// the database and its writing out.
TEST_F(NewGameFiles, AWorldIsWholeOrEmptyAtEveryFailingOrStoppedDiskCall) {
  const auto database = disk_faults::files_of(folder_ / "data");
  const auto reset = [&] {
    forget_running_day();
    reset_globals();
    fs::remove_all(folder_ / "s1");
    fs::create_directories(folder_ / "s1");
    fs::remove(folder_ / "s1.making");
    errors_.clear();
  };
  const auto make = [&] {
    seed_random(4242);
    data_folder = "data/";
    player_name = "Golden Player";
    player_fed_id = 1;
    difficulty = difficulty_level::medium;
    game_date = make_date(2005, 4, 1);
    if (set_up_slot(1, "Golden") && create_game_world(true)) {
      first_message();
      end_new_world("s1/");
    }
  };
  reset();
  make();
  ASSERT_TRUE(slot_in_use(1));
  const auto whole = disk_faults::files_of(folder_ / "s1");
  disk_faults::walk(reset, make, [&] {
    EXPECT_TRUE(!slot_in_use(1) || disk_faults::files_of(folder_ / "s1") == whole) << "half a world listed as a game";
    EXPECT_EQ(disk_faults::files_of(folder_ / "data"), database);
  });
  errors_.clear();
}

// A read-only database (a shared install) still starts a new game, the same
// one, and the slot gets its own copies the game can change.
TEST_F(NewGameFiles, AReadOnlyDatabaseStartsANewGameWithWritableSlotCopies) {
  for (const auto& entry : fs::directory_iterator(folder_ / "data"))
    fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  make_new_game();
  EXPECT_EQ(manifest_of(folder_ / "s1"), file_text(golden_file(__FILE__, "new_game_slot.txt")));
  for (const auto& entry : fs::directory_iterator(folder_ / "s1"))
    EXPECT_NE(fs::status(entry.path()).permissions() & fs::perms::owner_write, fs::perms::none)
        << entry.path();
}

}  // namespace
}  // namespace test_new_game_files
