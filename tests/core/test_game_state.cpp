// The game-state files of a save slot: feud slots, incident list, notepad,
// relationships made during play; and decoding damaged record files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/text.h"


namespace test_game_state {
namespace fs = std::filesystem;
using namespace core;

namespace {

// Each test resets the shared game globals and works in its own folder named after the process and
// the test. Any leftovers are removed first. data_folder points every game file at the slot folder
// "s2/".
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("tarnvale-state-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "s2");
    fs::current_path(folder_);
    data_folder = "s2/";
  }
  void TearDown() override {
    // Every file a test opened must be closed again.
    EXPECT_EQ(open_file_count(), 0);
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // Reads all relationship records through the shared position and record globals. Positions run
  // from 1 to relate_count, and the file is opened before the first read and closed after the
  // last.
  std::vector<RelationshipRecord> relationships() {
    std::vector<RelationshipRecord> all;
    open_file(relate_stem);
    for (relate_pos = 1; relate_pos <= relate_count; ++relate_pos) {
      read_record(relate_stem, relate_pos);
      all.push_back(relate_rec);
    }
    close_file(relate_stem);
    return all;
  }

  fs::path previous_;
  fs::path folder_;
};

TEST_F(GameStateTest, ANewFeudFileHasEightBlankSingleSlots) {
  // The old file is 11 records long. The size check below proves that writing blanks truncates the
  // file to eight records instead of overwriting only its start.
  std::ofstream("s2/feudinfo.dat") << std::string(36 * 11, 'x');  // an older, longer file
  ASSERT_TRUE(write_blank_feuds());
  ASSERT_EQ(fs::file_size("s2/feudinfo.dat"), 8u * 36u);
  open_file(feud_stem);
  for (feud_pos = 1; feud_pos <= feud_count; ++feud_pos) {
    read_record(feud_stem, feud_pos);
    EXPECT_EQ(feud_rec.singles, -1);
    EXPECT_EQ(feud_rec.wres1, 0);
    EXPECT_EQ(feud_rec.start_date, 29221.0);
    EXPECT_TRUE(feud_rec.is_empty());
  }
  close_file(feud_stem);
}

TEST_F(GameStateTest, TheIncidentListHoldsTheDaysIncidentsThenBlanks) {
  struct Case {
    std::size_t incidents;
    std::size_t pending;
  };
  // The cases are none, a few, exactly ten and twelve incidents. With twelve only ten come back as
  // pending, so the list keeps at most ten.
  for (const Case& c : std::vector<Case>{{0, 0}, {3, 3}, {10, 10}, {12, 10}}) {
    std::vector<IncidentRecord> day;
    for (std::size_t i = 1; i <= c.incidents; ++i) {
      IncidentRecord r;
      r.kind = static_cast<int16_t>(1 + i % 5);
      r.subject_id = static_cast<int16_t>(100 + i);
      day.push_back(r);
    }
    ASSERT_TRUE(write_incident_list(day));
    // The file size is the same 40 bytes for every count, so unused places are filled with blank
    // records.
    ASSERT_EQ(fs::file_size("s2/incident.tmp"), 40u);
    std::vector<IncidentRecord> stored;
    open_file(incident_stem);
    for (incident_pos = 1; incident_pos <= incident_count; ++incident_pos) {
      read_record(incident_stem, incident_pos);
      stored.push_back(incident_rec);
    }
    close_file(incident_stem);
    EXPECT_EQ(pending_incident_count(stored), c.pending) << c.incidents << " incidents";
    // Pending incidents keep the day's order: the first holds subject 101.
    for (std::size_t i = 0; i < c.pending; ++i) EXPECT_EQ(stored[i].subject_id, 101 + static_cast<int>(i));
  }
}

TEST_F(GameStateTest, ARelationshipIsAddedOnceWhicheverWorkerComesFirst) {
  gameinfo_rec.current_date = make_date(2004, 3, 3);
  EXPECT_TRUE(add_relationship(12, 345, relationship_kind::friendship));
  // The pair counts as the same whichever worker comes first and whatever the kind, so a repeat in
  // either order is refused.
  EXPECT_FALSE(add_relationship(345, 12, relationship_kind::hate));
  EXPECT_FALSE(add_relationship(12, 345, relationship_kind::love));
  EXPECT_TRUE(add_relationship(7, 9, relationship_kind::hate));
  const auto all = relationships();
  ASSERT_EQ(all.size(), 2u);
  // The name joins the two worker numbers with digits of the current date.
  EXPECT_EQ(trim(all[0].name), "12345030304");
  EXPECT_EQ(all[0].version, "4");
  EXPECT_EQ(all[0].wres1, 12);
  EXPECT_EQ(all[0].wres2, 345);
  EXPECT_EQ(all[0].kind, relationship_kind::friendship);
  EXPECT_EQ(all[1].wres1, 7);
}

TEST_F(GameStateTest, TheNotepadRoundTripsByteForByte) {
  EXPECT_EQ(read_notes(), "");
  // CR LF endings, trailing blanks, a tab, a control byte and a high byte must all survive.
  const std::string text = "Notepad\r\nBook the main event  \r\n\tdon't forget\x01 the \xe9 belt\r\n";
  ASSERT_TRUE(write_notes(text));
  EXPECT_EQ(read_notes(), text);
  // A shorter write must leave no tail of the longer text, and no temporary notes file may remain.
  ASSERT_TRUE(write_notes("short"));
  EXPECT_EQ(read_notes(), "short");
  EXPECT_FALSE(fs::exists("s2/notes.tmp"));
}

TEST_F(GameStateTest, SlotsAreInUseOnlyWithTheirGameInfo) {
  std::ofstream("s2/gameinfo.dat") << "x";
  // A slot counts as in use only when its folder holds gameinfo.dat.
  EXPECT_TRUE(slot_in_use(2));
  EXPECT_FALSE(slot_in_use(3));
  EXPECT_EQ(slot_folder(8), "s8/");
  EXPECT_EQ(current_slot(), 2);
  struct Case {
    const char* folder;
    int slot;
  };
  // Only the folders "s1/" to "s8/" name a slot; anything else gives 0.
  for (const Case& c : {Case{"s1/", 1}, Case{"s8/", 8}, Case{"s9/", 0}, Case{"s0/", 0}, Case{"data/", 0}}) {
    data_folder = c.folder;
    EXPECT_EQ(current_slot(), c.slot) << c.folder;
  }
}

// Decoding any bytes at all (random junk, a file cut mid-record) never fails
// and always gives a record that encodes back to its full length.
template <class Rec>
void decode_junk(std::mt19937& engine) {
  std::uniform_int_distribution<int> byte(0, 255);
  // Sizes run from empty to twice a record, covering cut records, whole ones and trailing surplus.
  std::uniform_int_distribution<int> size(0, 2 * Rec::length);
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size(engine)));
    for (auto& b : bytes) b = static_cast<uint8_t>(byte(engine));
    const Rec rec = decode_record<Rec>(bytes);
    ASSERT_EQ(encode_record(rec).size(), static_cast<std::size_t>(Rec::length));
  }
}

TEST(DamagedRecords, DecodingJunkNeverFails) {
  // A fixed seed makes every run decode the same bytes.
  std::mt19937 engine(20261213);
  decode_junk<WrestlerRecord>(engine);
  decode_junk<StaffRecord>(engine);
  decode_junk<AlterEgoRecord>(engine);
  decode_junk<RelationshipRecord>(engine);
  decode_junk<PromotionRecord>(engine);
  decode_junk<BeltRecord>(engine);
  decode_junk<TvShowRecord>(engine);
  decode_junk<NetworkRecord>(engine);
  decode_junk<EventRecord>(engine);
  decode_junk<StableRecord>(engine);
  decode_junk<TeamRecord>(engine);
  decode_junk<SponsorRecord>(engine);
  decode_junk<GameInfoRecord>(engine);
  decode_junk<FeudRecord>(engine);
  decode_junk<MailRecord>(engine);
  decode_junk<HistoryRecord>(engine);
  decode_junk<SegmentRecord>(engine);
  decode_junk<IncidentRecord>(engine);
}

TEST_F(GameStateTest, AFileCutMidRecordReadsItsLastRecordPadded) {
  open_file(wres_stem);
  wres_rec = WrestlerRecord::new_record();
  wres_rec.id = 41;
  append_record(wres_stem);
  wres_rec.id = 42;
  append_record(wres_stem);
  close_file(wres_stem);
  // One record is 307 bytes, so the first record stays whole.
  fs::resize_file("s2/wrestler.dat", 307 + 200);  // the second worker loses his last 107 bytes
  open_file(wres_stem);
  // A partial record at the end still counts toward the record count.
  EXPECT_EQ(wres_count, 2);
  ASSERT_TRUE(read_record(wres_stem, 2));
  EXPECT_EQ(wres_rec.id, 42);
  close_file(wres_stem);
}

}  // namespace
}  // namespace test_game_state
