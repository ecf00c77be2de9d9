// A screen's change to the slot between days: kept whole when it goes
// through, the slot put back when it fails, and part of a day already running.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "tests/core/data_folder_fixture.h"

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
    write_file("wrestler.dat", std::vector<WrestlerRecord>{w});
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
