// A screen's change to the slot between days: kept whole when it goes
// through, the slot put back when it fails, and part of a day already running.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "tests/core/data_folder_fixture.h"
#include "tests/support/disk_faults.h"

namespace test_slot_change {
using namespace core;
using common_routines_test::DataFolderTest;

namespace {

class SlotChangeTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    WrestlerRecord w;
    w.id = 1;
    w.name = fixed_text("Rook Malhaven", 25);
    start_ = {w};
    write_file("wrestler.dat", start_);
  }
  void TearDown() override {
    EXPECT_FALSE(day_unfinished(data_folder)) << "the copy of the slot was left behind";
    DataFolderTest::TearDown();
  }

  // Worker 1 proposed gimmick 12, with a mail about it.
  static bool propose() {
    if (!open_file(wres_stem) || !read_record(wres_stem, 1)) return false;
    wres_rec.proposed_gimmick = 12;
    const bool written = write_record(wres_stem, 1);
    close_file(wres_stem);
    add_mail("Rook Malhaven", "A word about my gimmick.", "None");
    return written;
  }
  int16_t stored_proposal() const { return read_file<WrestlerRecord>("wrestler.dat").at(0).proposed_gimmick; }
  bool inbox_exists() const { return std::filesystem::exists(file("news.dat")); }

  // The slot as the test began; what a run left of its day goes, so each
  // run starts from the slot alone.
  void start_over() {
    forget_running_day();
    std::filesystem::remove(day_journal(data_folder));
    std::filesystem::remove(day_mark(data_folder));
    write_file("wrestler.dat", start_);
    std::filesystem::remove(file("news.dat"));
    errors_.clear();
  }

  std::vector<WrestlerRecord> start_;
};

TEST_F(SlotChangeTest, AChangeThatGoesThroughIsKept) {
  EXPECT_TRUE(change_slot(data_folder, propose));
  EXPECT_EQ(stored_proposal(), 12);
  EXPECT_TRUE(inbox_exists());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SlotChangeTest, AFailedWriteOrARefusedChangePutsTheSlotBack) {
  const bool reported = change_slot(data_folder, [] {
    propose();
    report_file_error("written", "news.dat");  // as a failed write reports it
    return true;
  });
  EXPECT_FALSE(reported);
  EXPECT_EQ(stored_proposal(), 0);
  EXPECT_FALSE(inbox_exists());
  EXPECT_EQ(errors_.size(), 1u);

  EXPECT_FALSE(change_slot(data_folder, [] { return propose() && false; }));
  EXPECT_EQ(stored_proposal(), 0);
  EXPECT_FALSE(inbox_exists());
}

// A fault at any disk call of the change: a change that fails before its
// commit is undone; one that fails after it stands, and says so, so that a
// screen keeps in memory what the slot holds.
TEST_F(SlotChangeTest, AChangeThatFailsAfterItsCommitStandsAndSaysSo) {
  const auto reset = [this] { start_over(); };
  reset();
  const long before = disk_counts().operations;
  ASSERT_TRUE(change_slot(data_folder, propose));
  EXPECT_FALSE(failed_change_stands());
  const long calls = disk_counts().operations - before;
  int undone = 0, standing = 0;
  for (long at = 1; at <= calls; ++at) {
    SCOPED_TRACE("failing at disk call " + std::to_string(at) + " of " + std::to_string(calls));
    reset();
    inject_disk_fault({.at = at, .error = EIO, .stop = false});
    const bool done = change_slot(data_folder, propose);
    clear_disk_fault();
    if (done && errors_.empty()) continue;  // a call whose failure the change gets over
    EXPECT_FALSE(errors_.empty()) << "a failure is reported";
    EXPECT_EQ(done, failed_change_stands());
    if (done) {
      ++standing;
      EXPECT_EQ(stored_proposal(), 12);
      EXPECT_TRUE(inbox_exists());
    } else {
      ++undone;
      EXPECT_EQ(stored_proposal(), 0);
      EXPECT_FALSE(inbox_exists());
    }
  }
  EXPECT_GT(undone, 0);
  EXPECT_GT(standing, 0);
  reset();
}

// The routine the screens go through: what they changed in memory is put
// back exactly when the change was undone, and the answer says whether the
// slot has the change.
TEST_F(SlotChangeTest, MemoryIsPutBackOnlyWithAChangeUndone) {
  bool has = false;
  bool put_back = false;
  const auto change = [&] {
    put_back = false;
    has = change_slot_or_put_back(data_folder, propose, [&] { put_back = true; });
  };
  disk_faults::walk_going_on([this] { start_over(); }, change, [&] {
    EXPECT_EQ(has, stored_proposal() == 12);
    EXPECT_EQ(has, inbox_exists());
    EXPECT_NE(put_back, has);
    if (errors_.empty()) return disk_faults::Left::made;
    return has ? disk_faults::Left::standing : disk_faults::Left::undone;
  });
  start_over();
}

TEST_F(SlotChangeTest, InsideARunningDayTheChangeBelongsToTheDay) {
  ASSERT_TRUE(begin_day(data_folder));
  EXPECT_TRUE(change_slot(data_folder, propose));
  EXPECT_TRUE(day_unfinished(data_folder));
  // The day fails later: the change goes back with it.
  ASSERT_TRUE(roll_back_day(data_folder));
  EXPECT_EQ(stored_proposal(), 0);
  EXPECT_FALSE(inbox_exists());
}

}  // namespace
}  // namespace test_slot_change
