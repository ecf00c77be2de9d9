// The data-version checks read record 1 of a database file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/globals.h"
#include "core/version_checks.h"
#include "data_folder_fixture.h"


namespace test_version_checks {
namespace fs = std::filesystem;
using namespace core;

namespace {

// The fixture writes raw fixed-length records so the checks can be given any first byte.
class VersionCheckTest : public common_routines_test::DataFolderTest {
 protected:
  // A file of `records` records of `length` bytes whose record k starts with first[k].
  void write_file(const std::string& name, int32_t length, const std::string& first_bytes) {
    std::ofstream out(folder_ / name, std::ios::binary);
    for (char c : first_bytes) {
      // Each record is `length` spaces with only its first byte set, so the length of first_bytes
      // is the record count.
      std::string record(static_cast<std::size_t>(length), ' ');
      record[0] = c;
      out << record;
    }
  }
};

struct Check {
  const char* file;
  int32_t length;
  std::function<bool()> run;
};

// Each entry is a file name, its record length in bytes and the check that reads it.
const std::vector<Check> checks = {
    {"belt.dat", 457, check_belt_version},   {"event.dat", 47, check_event_version},
    {"network.dat", 43, check_net_version},  {"promos.dat", 397, check_promo_version},
    {"sponsor.dat", 73, check_spo_version},  {"stables.dat", 70, check_stb_version},
    {"staff.dat", 79, check_staff_version},  {"teams.dat", 59, check_team_version},
    {"tv.dat", 51, check_tv_version},        {"wrestler.dat", 307, check_wres_version},
};

TEST_F(VersionCheckTest, OnlyTheFirstRecordDecides) {
  struct Case {
    std::string first_bytes;
    bool passes;
  };
  // Only record 1's first byte must be 4: "433" passes, while "34", " 4" and "5" fail. An empty
  // file passes.
  const std::vector<Case> cases = {
      {"4", true}, {"433", true}, {"34", false}, {" 4", false}, {"5", false}, {"", true},
  };
  for (const auto& check : checks) {
    for (const auto& c : cases) {
      write_file(check.file, check.length, c.first_bytes);
      EXPECT_EQ(check.run(), c.passes) << check.file << " starting '" << c.first_bytes << "'";
    }
  }
}

TEST_F(VersionCheckTest, AMissingFileIsCreatedEmptyAndPasses) {
  for (const auto& check : checks) {
    // Each file starts absent; the check creates it with size 0 and still reports a pass.
    ASSERT_FALSE(fs::exists(folder_ / check.file));
    EXPECT_TRUE(check.run()) << check.file;
    ASSERT_TRUE(fs::exists(folder_ / check.file));
    EXPECT_EQ(fs::file_size(folder_ / check.file), 0u);
  }
}

TEST_F(VersionCheckTest, HalfARecordCountsAsNoneAndPasses) {
  // 25 bytes is under half of a 51-byte record, so the file counts as having no record and passes.
  // 26 bytes is read as one record starting with x, which fails.
  std::ofstream(folder_ / "tv.dat", std::ios::binary) << std::string(25, 'x');  // under half of 51 bytes
  EXPECT_TRUE(check_tv_version());
  std::ofstream(folder_ / "tv.dat", std::ios::binary) << std::string(26, 'x');
  EXPECT_FALSE(check_tv_version());
}

TEST_F(VersionCheckTest, TheWorkerCheckLeavesTheFirstWorkerInTheBuffer) {
  // Two workers with version 4 and ids 7 and 9 are appended through the normal record path.
  open_file(wres_stem);
  for (int16_t id : {7, 9}) {
    wres_rec = WrestlerRecord{};
    wres_rec.version = "4";
    wres_rec.id = id;
    append_record(wres_stem);
  }
  close_file(wres_stem);
  // After the check, record 1 stays in wres_rec with the position at 1 and the count at 2.
  EXPECT_TRUE(check_wres_version());
  EXPECT_EQ(wres_rec.id, 7);
  EXPECT_EQ(wres_rec.version, "4");
  EXPECT_EQ(wres_pos, 1);
  EXPECT_EQ(wres_count, 2);
}

}  // namespace
}  // namespace test_version_checks
