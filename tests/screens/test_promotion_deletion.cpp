// Deleting a promotion in the data editor: its events, titles, shows and
// stables go, its workers, staff and sponsors are freed, every other record
// stays as it was and in its order, and a run stopped by a disk fault leaves
// each file whole so that running it again finishes the job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/promotion_deletion.h"
#include "tests/support/disk_faults.h"
#include "tests/support/save_slot_fixture.h"

namespace test_promotion_deletion {
using namespace core;

namespace {

constexpr int16_t gone = 3;   // the promotion deleted
constexpr int16_t other = 5;  // a promotion that stays

EventRecord event(const std::string& name, int16_t fed) {
  EventRecord e = EventRecord::new_record();
  e.name = fixed_text(name, 32);
  e.fed_id = fed;
  return e;
}
BeltRecord belt(const std::string& name, int16_t fed) {
  BeltRecord b = BeltRecord::new_record();
  b.name = fixed_text(name, 30);
  b.fed_id = fed;
  b.holder1 = 7;
  return b;
}
TvShowRecord show(const std::string& name, int16_t fed) {
  TvShowRecord t{};
  t.version = "4";
  t.name = fixed_text(name, 20);
  t.fed_id = fed;
  t.day = fixed_text("Monday", 9);
  t.slot = "P";
  t.net_id = 1;
  return t;
}
StableRecord stable(const std::string& name, int16_t fed) {
  StableRecord s{};
  s.version = "4";
  s.name = fixed_text(name, 25);
  s.fed_id = fed;
  s.leader = 1;
  s.members[0] = 1;
  return s;
}
WrestlerRecord worker(int16_t id, const std::string& contract, std::array<int16_t, 3> employer) {
  WrestlerRecord w{};
  w.version = "4";
  w.id = id;
  w.name = fixed_text("Worker " + std::to_string(id), 25);
  w.contract = contract;
  w.contract_months = 12;
  w.wage = 4;
  w.employer = employer;
  w.position = {3, 4, 5};
  w.disposition = {"H", "F", "T"};
  w.split = {fixed_text("Red", 10), fixed_text("Blue", 10), fixed_text("None", 10)};
  w.manager = {9, 8, 7};
  w.gimmick = {11, 12, 13};
  return w;
}
StaffRecord staff(int16_t id, int16_t fed) {
  StaffRecord s{};
  s.version = "4";
  s.id = id;
  s.name = fixed_text("Staff " + std::to_string(id), 25);
  s.employer = fed;
  s.contract = "Wri";
  s.contract_months = 18;
  s.role = 8;
  s.booker = -1;
  return s;
}
SponsorRecord sponsor(int16_t id, int16_t fed) {
  SponsorRecord s = SponsorRecord::new_record();
  s.id = id;
  s.name = fixed_text("Sponsor " + std::to_string(id), 20);
  s.fed_id = fed;
  s.months_left = fed == 0 ? 0 : 6;
  return s;
}

}  // namespace

class PromotionDeletionTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot("data");
    set_error_reporter([this](const std::string& message) { reported_.push_back(message); });
    write_fixture();
  }
  void TearDown() override {
    EXPECT_EQ(open_file_count(), 0) << "a file was left open";
    close_all_files();
    clear_disk_fault();
    set_error_reporter({});
    reset_globals();
  }

  void write_fixture() const {
    write_file("event.dat", std::vector<EventRecord>{event("Gone One", gone), event("Stays One", other),
                                                     event("Gone Two", gone), event("Stays Two", other)});
    write_file("belt.dat", std::vector<BeltRecord>{belt("Gone Title", gone), belt("Stays Title", other)});
    write_file("tv.dat", std::vector<TvShowRecord>{show("Stays Show", other), show("Gone Show", gone)});
    write_file("stables.dat", std::vector<StableRecord>{stable("Gone Stable", gone), stable("Closed Stable", -1),
                                                        stable("Stays Stable", other)});
    write_file("wrestler.dat", workers());
    write_file("staff.dat", std::vector<StaffRecord>{staff(1, gone), staff(2, other), staff(3, 0)});
    write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, gone), sponsor(2, other), sponsor(3, 0)});
  }

  static std::vector<WrestlerRecord> workers() {
    return {worker(1, "Wri", {gone, 0, 0}),       worker(2, "Wri", {other, gone, 0}),
            worker(3, "Opn", {gone, 0, other}),   worker(4, "Opn", {0, gone, 0}),
            worker(5, "Non", {0, 0, gone}),       worker(6, "Wri", {other, 0, 0})};
  }

  std::vector<std::string> reported_;
};

namespace {

std::vector<std::string> names_of(const auto& records) {
  std::vector<std::string> names;
  for (const auto& r : records) names.push_back(trim(r.name));
  return names;
}

}  // namespace

TEST_F(PromotionDeletionTest, EveryFileIsLeftWithoutTheDeletedPromotionAndTheRestAsItWas) {
  ASSERT_TRUE(promotion_deletion::remove_promotion_ties(gone));
  EXPECT_TRUE(reported_.empty());
  EXPECT_EQ(names_of(read_file<EventRecord>("event.dat")), (std::vector<std::string>{"Stays One", "Stays Two"}));
  EXPECT_EQ(names_of(read_file<BeltRecord>("belt.dat")), (std::vector<std::string>{"Stays Title"}));
  EXPECT_EQ(names_of(read_file<TvShowRecord>("tv.dat")), (std::vector<std::string>{"Stays Show"}));
  EXPECT_EQ(names_of(read_file<StableRecord>("stables.dat")),
            (std::vector<std::string>{"Closed Stable", "Stays Stable"}));

  // Workers: every slot naming the promotion is emptied, the rest of the slot
  // stays, and only a worker left with no employer loses his contract.
  std::vector<WrestlerRecord> expected = workers();
  expected[0].employer = {0, 0, 0};
  expected[0].contract = "Non";
  expected[1].employer = {other, 0, 0};  // written for 5, keeps it
  expected[2].employer = {0, 0, other};  // open, still open for 5
  expected[3].employer = {0, 0, 0};
  expected[3].contract = "Non";
  expected[4].employer = {0, 0, 0};      // the stale slot goes too
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat"), expected);

  // Staff: only employer and contract change.
  std::vector<StaffRecord> expected_staff{staff(1, 0), staff(2, other), staff(3, 0)};
  expected_staff[0].contract = "Non";
  EXPECT_EQ(read_file<StaffRecord>("staff.dat"), expected_staff);

  // Sponsors: the promotion's sponsor is free, as the sponsor editor frees one.
  std::vector<SponsorRecord> expected_sponsors{sponsor(1, 0), sponsor(2, other), sponsor(3, 0)};
  EXPECT_EQ(read_file<SponsorRecord>("sponsor.dat"), expected_sponsors);
}

TEST_F(PromotionDeletionTest, ASecondRunChangesNothingAndAMissingFileIsNoFailure) {
  ASSERT_TRUE(promotion_deletion::remove_promotion_ties(gone));
  const auto after_one = disk_faults::files_of(game_.path() / "data");
  ASSERT_TRUE(promotion_deletion::remove_promotion_ties(gone));
  EXPECT_EQ(disk_faults::files_of(game_.path() / "data"), after_one);

  std::filesystem::remove(game_.path() / "data" / "tv.dat");
  EXPECT_TRUE(promotion_deletion::remove_promotion_ties(other));
  EXPECT_TRUE(read_file<TvShowRecord>("tv.dat").empty());
  EXPECT_TRUE(reported_.empty());
}

// A disk fault anywhere in the cascade: a failed run is reported, every file
// is either as it was or done (never half written), and a retry finishes.
TEST_F(PromotionDeletionTest, AFaultAnywhereLeavesWholeFilesAndARetryFinishesTheJob) {
  ASSERT_TRUE(promotion_deletion::remove_promotion_ties(gone));
  const auto done = disk_faults::files_of(game_.path() / "data");
  write_fixture();
  const auto before = disk_faults::files_of(game_.path() / "data");
  bool result = true;
  disk_faults::walk(
      [&] {
        write_fixture();
        reported_.clear();
      },
      [&] { result = promotion_deletion::remove_promotion_ties(gone); },
      [&] {
        // A fault the disk shrugs off (a stale twin that is not there) may
        // let the run succeed; a failure is always reported.
        EXPECT_EQ(result, reported_.empty());
        const auto now = disk_faults::files_of(game_.path() / "data");
        for (const auto& [name, bytes] : done) {
          if (name.ends_with(".tmp")) continue;
          ASSERT_TRUE(now.contains(name)) << name;
          EXPECT_TRUE(now.at(name) == bytes || now.at(name) == before.at(name)) << name << " is half written";
        }
        EXPECT_TRUE(promotion_deletion::remove_promotion_ties(gone));
        auto finished = disk_faults::files_of(game_.path() / "data");
        std::erase_if(finished, [](const auto& f) { return f.first.ends_with(".tmp"); });
        auto wanted = done;
        std::erase_if(wanted, [](const auto& f) { return f.first.ends_with(".tmp"); });
        EXPECT_EQ(finished, wanted);
      });
}

}  // namespace test_promotion_deletion
