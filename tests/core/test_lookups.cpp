// Worker, promotion and network look-ups, the employer-slot tests, free
// promotion ids and month names.
#include <numeric>
#include <string>
#include <vector>

#include "core/lookups.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_lookups {
namespace {

// Fixture whose wrestler file holds four workers in the order 11, 12, 13, 14; ids 11 and 13 share
// the full name "Dax Ironwood" but differ in short name, so a test can tell which record a lookup
// reached.
class WorkerLookups : public DataFolderTest {
 protected:
  // The base SetUp runs first so the data folder exists before the file is written into it.
  void SetUp() override {
    DataFolderTest::SetUp();
    write_file<WrestlerRecord>("wrestler.dat", {worker(11, "Dax Ironwood", "Ironwood"), worker(12, "Brann Okafor", "Okafor"),
                                                worker(13, "Dax Ironwood", "Dax"), worker(14, "Tova Reyes", "Tova")});
  }
};

// Expected ids show that surrounding spaces are ignored ("  Brann Okafor " gives 12) and that case
// matters ("dax ironwood" gives 0). The shared name gives 11, not 13. An empty name or an unknown
// name gives 0.
TEST_F(WorkerLookups, NameToIdTakesTheFirstInFileOrderAndZeroOnAMiss) {
  struct Case {
    const char* name;
    int16_t id;
  };
  const Case cases[] = {
      {"Dax Ironwood", 11}, {"  Brann Okafor ", 12}, {"Tova Reyes", 14}, {"dax ironwood", 0}, {"Nobody", 0}, {"", 0},
  };
  // The name is streamed into the failure message so a failing row can be identified.
  for (const auto& c : cases) EXPECT_EQ(wres_name_to_id(c.name), c.id) << c.name;
}

// Brann Okafor is the second record, so after the match wres_pos is 3, one past it, and the buffer
// holds his record. A later lookup of id 11, the first record, leaves the position at 2.
TEST_F(WorkerLookups, AMatchLeavesTheWorkerInTheBufferAndThePositionOnePast) {
  EXPECT_EQ(wres_name_to_id("Brann Okafor"), 12);
  EXPECT_EQ(wres_rec.id, 12);
  EXPECT_EQ(wres_pos, 3);
  EXPECT_EQ(wres_count, 4);

  EXPECT_EQ(wres_id_to_name(11), "Dax Ironwood");
  EXPECT_EQ(wres_pos, 2);
}

// Ids 99 and 0 give "Error" rather than the name of record 14, which was the last one read. After
// a full scan of four records the position ends at 5.
TEST_F(WorkerLookups, AMissNeverAnswersWithTheLastRecord) {
  EXPECT_EQ(wres_id_to_name(99), "Error");
  EXPECT_EQ(wres_id_to_name(0), "Error");
  EXPECT_EQ(wres_name_to_id("Nobody"), 0);
  EXPECT_EQ(wres_pos, 5);
}

// The caller opens the wrestler file itself. The checks on the file number and on the open-file
// count show that the _open variants neither reopen the file nor close it, so the caller must
// still call close_file.
TEST_F(WorkerLookups, OpenVariantsUseTheCallersFileAndLeaveItOpen) {
  ASSERT_TRUE(open_file(wres_stem));
  const int16_t file_number = wres_file;

  EXPECT_EQ(wres_name_to_id_open("Tova Reyes"), 14);
  EXPECT_EQ(wres_id_to_name_open(13), "Dax Ironwood");
  // Id 13 gives the short name "Dax", which shows that the lookup went by id and not by the full
  // name it shares with 11.
  EXPECT_EQ(wres_id_to_short_open(13), "Dax");
  EXPECT_EQ(wres_rec.id, 13);
  EXPECT_EQ(wres_id_to_short_open(40), "Error");
  EXPECT_EQ(wres_name_to_id_open("Nobody"), 0);

  EXPECT_EQ(wres_file, file_number);
  EXPECT_EQ(open_file_count(), 1);
  close_file(wres_stem);
}

// Rewriting the file with no records makes every lookup miss and leaves wres_count at 0.
TEST_F(WorkerLookups, AnEmptyFileFindsNobody) {
  write_file<WrestlerRecord>("wrestler.dat", {});
  EXPECT_EQ(wres_name_to_id("Dax Ironwood"), 0);
  EXPECT_EQ(wres_id_to_name(11), "Error");
  EXPECT_EQ(wres_count, 0);
}

// ---- Employer slots --------------------------------------------------------

// A worker whose three slots hold the given promotions, each slot with values
// of its own (position 2, 3, 4; disposition "A", "B", "C"; ...), so a test can
// tell which slot answered.
WrestlerRecord employed(std::array<int16_t, 3> employers) {
  WrestlerRecord w;
  w.employer = employers;
  // Slot k gets position k+2, the k-th letter of "ABC", "Split" followed by k+1, manager 101+k and
  // gimmick 201+k. The middle slot (k 1) therefore holds 3, "B", "Split2", 102 and 202.
  for (int k = 0; k < 3; ++k) {
    w.position[k] = static_cast<int16_t>(k + 2);
    w.disposition[k] = std::string(1, "ABC"[k]);
    w.split[k] = fixed_text("Split" + std::to_string(k + 1), 10);
    w.manager[k] = static_cast<int16_t>(100 + k + 1);
    w.gimmick[k] = static_cast<int16_t>(200 + k + 1);
  }
  return w;
}

// The slot tests read only the buffer; the fixture resets the globals around them.
class EmployerSlots : public DataFolderTest {};

// Rows are traced through the slots they hit. With {7,5,5} and promotion 5, slots 2 and 3 match:
// split "Split3" and manager 103 come from slot 3, while position 3 and gimmick 202 come from slot
// 2. With no match the answers are false, "None", "F" and zeros. With {5,0,7}, promotion 0 matches
// the empty slot 2.
TEST_F(EmployerSlots, WhichSlotAnswersForAPromotion) {
  struct Case {
    std::array<int16_t, 3> employers;
    int16_t fed;
    bool works;
    const char* split;
    const char* disposition;
    int16_t position, manager, gimmick;
  };
  const Case cases[] = {
      // One slot each.
      {{5, 0, 0}, 5, true, "Split1", "A", 2, 101, 201},
      {{0, 5, 0}, 5, true, "Split2", "B", 3, 102, 202},
      {{0, 0, 5}, 5, true, "Split3", "C", 4, 103, 203},
      // The same promotion twice: split, disposition and manager take the
      // later slot, position and gimmick the earlier.
      {{5, 5, 0}, 5, true, "Split2", "B", 2, 102, 201},
      {{5, 7, 5}, 5, true, "Split3", "C", 2, 103, 201},
      {{7, 5, 5}, 5, true, "Split3", "C", 3, 103, 202},
      // Not an employer.
      {{5, 6, 7}, 8, false, "None", "F", 0, 0, 0},
      // Promotion 0 matches an empty slot.
      {{5, 0, 7}, 0, true, "Split2", "B", 3, 102, 202},
  };
  for (const auto& c : cases) {
    // The whole buffer is replaced on each row, so no value from the previous row can answer.
    wres_rec = employed(c.employers);
    // Every failure in this iteration is tagged with the three employers and the promotion asked
    // about.
    SCOPED_TRACE(::testing::Message() << c.employers[0] << "," << c.employers[1] << "," << c.employers[2] << " fed "
                                      << c.fed);
    EXPECT_EQ(works_for_fed(c.fed), c.works);
    EXPECT_EQ(slot_split(c.fed), c.split);
    EXPECT_EQ(slot_disposition(c.fed), c.disposition);
    EXPECT_EQ(slot_position(c.fed), c.position);
    EXPECT_EQ(slot_manager(c.fed), c.manager);
    EXPECT_EQ(slot_gimmick(c.fed), c.gimmick);
  }
}

// Promotion 9 sits only in the third slot, so a true result shows that works_for_player looks past
// the first slot.
TEST_F(EmployerSlots, WorksForPlayerFollowsThePlayersPromotion) {
  wres_rec = employed({0, 0, 9});
  player_fed_id = 9;
  EXPECT_TRUE(works_for_player());
  player_fed_id = 4;
  EXPECT_FALSE(works_for_player());
}

// ---- Promotions and networks ------------------------------------------------

class FedLookups : public DataFolderTest {
 protected:
  // The three promotions have sizes 3, 1 and 6; find_fed_size returns these below (2 gives 3, 9
  // gives 6).
  void SetUp() override {
    DataFolderTest::SetUp();
    write_file<PromotionRecord>("promos.dat", {promotion(2, "TCW", 3), promotion(5, "NWX", 1), promotion(9, "BRL", 6)});
    // Network records are filled by hand: id 1 and id 4, with names of width 20.
    NetworkRecord a, b;
    a.id = 1;
    a.name = fixed_text("Channel Nine", 20);
    b.id = 4;
    b.name = fixed_text("Skyline TV", 20);
    write_file<NetworkRecord>("network.dat", {a, b});
  }
};

// NWX is the second record, and promo_pos is left at 2, the match's own position. The worker
// lookups instead leave the position one past the match.
TEST_F(FedLookups, InitialsAndSizeById) {
  EXPECT_EQ(fed_initials_of(5), "NWX");
  EXPECT_EQ(promo_pos, 2);
  EXPECT_EQ(promo_rec.id, 5);
  EXPECT_EQ(find_fed_initials(9), "BRL");
  EXPECT_EQ(find_fed_size(2), 3);
  EXPECT_EQ(find_fed_size(9), 6);

  // Misses here give an empty string and a size of 0, not "Error".
  EXPECT_EQ(fed_initials_of(7), "");
  EXPECT_EQ(find_fed_initials(0), "");
  EXPECT_EQ(find_fed_size(7), 0);
}

// Opening a file in this missing folder would report an error, so an empty error list shows that
// promotion 0 answers 0 without touching the disk.
TEST_F(FedLookups, SizeOfPromotionZeroReadsNoFile) {
  data_folder = (folder_ / "no-such-slot").string() + "/";
  EXPECT_EQ(find_fed_size(0), 0);
  EXPECT_TRUE(errors_.empty());
}

// Skyline TV is the second network record, so net_pos is 2; id 3 is absent and gives "".
TEST_F(FedLookups, NetworkNames) {
  EXPECT_EQ(find_net_name(4), "Skyline TV");
  EXPECT_EQ(net_pos, 2);
  EXPECT_EQ(find_net_name(1), "Channel Nine");
  EXPECT_EQ(find_net_name(3), "");
}

TEST_F(FedLookups, EmployerListText) {
  struct Case {
    std::array<int16_t, 3> employers;
    const char* text;
  };
  const Case cases[] = {
      {{2, 0, 9}, "TCW \\  BRL"},
      {{2, 5, 9}, "TCW \\  NWX \\  BRL"},
      {{0, 5, 0}, " NWX"},
      {{0, 5, 9}, " NWX \\  BRL"},
      {{0, 0, 2}, " TCW"},
      {{5, 0, 0}, "NWX"},
      {{0, 0, 0}, ""},
  };
  for (const auto& c : cases) {
    // Only the employer array changes between rows; the rest of the buffer stays as the fixture
    // left it.
    wres_rec.employer = c.employers;
    EXPECT_EQ(employer_list_text(), c.text) << c.employers[0] << "," << c.employers[1] << "," << c.employers[2];
  }
}

// new_unique_id becomes the smallest positive id missing from the file. {1,2,4} gives 3, {2,3}
// gives 1, and an empty file gives 1. Order does not matter ({3,1,2} gives 4), a duplicate does
// not hide a gap ({1,1,3} gives 2), and the full run 1..35 gives 36.
TEST_F(FedLookups, UniqueIdFindsTheSmallestGap) {
  struct Case {
    std::vector<int16_t> ids;
    int16_t next;
  };
  // std::iota fills the 35 entries with 1, 2, …, 35.
  std::vector<int16_t> full(35);
  std::iota(full.begin(), full.end(), int16_t{1});
  const Case cases[] = {
      {full, 36}, {{1, 2, 4}, 3}, {{}, 1}, {{2, 3}, 1}, {{3, 1, 2}, 4}, {{1, 1, 3}, 2},
  };
  for (const auto& c : cases) {
    std::vector<PromotionRecord> promos;
    for (int16_t id : c.ids) promos.push_back(promotion(id, "P" + std::to_string(id)));
    // Each row rewrites promos.dat before the search, so no row sees another row's ids.
    write_file("promos.dat", promos);
    unique_ID();
    EXPECT_EQ(new_unique_id, c.next) << c.ids.size() << " promotions";
  }
}

// The caller has the promotion file open and record 3 (id 9) in the buffer. After the search that
// record, its position and the file number are unchanged, and still only one file is open. A stale
// promo_count of 1 does not stop the gap 1 being found among ids 2, 5 and 9.
TEST_F(FedLookups, UniqueIdLeavesThePromotionBufferAndTheCallersFileAlone) {
  ASSERT_TRUE(open_file(promo_stem));
  ASSERT_TRUE(read_record(promo_stem, 3));
  const int16_t file_number = promo_file;
  promo_count = 1;  // a stale count: the search still reads the whole file

  unique_ID();

  EXPECT_EQ(new_unique_id, 1);
  EXPECT_EQ(promo_rec.id, 9);
  EXPECT_EQ(promo_pos, 3);
  EXPECT_EQ(promo_file, file_number);
  EXPECT_EQ(open_file_count(), 1);
  close_file(promo_stem);

  // With ids 1, 3, 2 and the count again set to 1, the answer 4 requires all three records to be
  // read; counting only the first would give 2.
  write_file<PromotionRecord>("promos.dat", {promotion(1, "A"), promotion(3, "C"), promotion(2, "B")});
  promo_count = 1;
  unique_ID();
  EXPECT_EQ(new_unique_id, 4);
}

// Months 1 to 12 give their names; 0, 13, -1 and 99 all give "Weekly".
TEST(MonthNames, OneToTwelveElseWeekly) {
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  // The array index is m-1 because the month numbers start at 1.
  for (int16_t m = 1; m <= 12; ++m) EXPECT_EQ(get_month_name(m), months[m - 1]);
  for (int16_t m : {0, 13, -1, 99}) EXPECT_EQ(get_month_name(m), "Weekly") << m;
}

}  // namespace
}  // namespace test_lookups
}  // namespace common_routines_test
