// The one-on-one and host stories: every angle type of the two categories
// told for a small cast, the stolen and shrugged-off finishers by the kind of
// the owner's move, the host's opening, and nothing told for another
// category.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/angle_catalogue.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_one_on_one_host {
using namespace core;
using namespace narration;

namespace {

// Category numbers as in the catalogue: 8 is "1 vs 1", 13 is "Host".
constexpr int16_t one_on_one = 8, host = 13;

// Cast 1 is Full One (a man), cast 2 Full Three (a woman), cast 3 Full Four;
// the segment's title is padded in its field as the booking stores it.
class OneOnOneAndHost : public NarrationTest {
 protected:
  // Each worker gets two named finishers. The segment is a blank angle booked as one-on-one type
  // 1, so every test starts from a valid booking.
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    give_finishers(w1, "Thunder Drop", FinisherKind::impact, "Long Night", FinisherKind::submission);
    give_finishers(w3, "Silk Scissors", FinisherKind::top_rope, "Velvet Clutch", FinisherKind::submission);
    give_finishers(w4, "Quarry Slam", FinisherKind::corner, "Stone Hold", FinisherKind::submission);
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    // The title has two leading spaces in its 30-character field. The expected texts say "Granite
    // Crown belt", so the narration must drop the padding.
    match_rec.title_name = fixed_text("  Granite Crown", 30);
    book(one_on_one, 1);
  }
  void TearDown() override {
    // match_rec is global, so it is reset here to keep one test's booking from reaching the next.
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }
  // Static because it writes only the global match_rec. Participants are cleared first, so every
  // place past the given cast is 0.
  static void book(int16_t category, int16_t type, std::array<int16_t, 3> cast = {w1, w3, w4}) {
    match_rec.style = category;
    match_rec.match_type = type;
    match_rec.participants = {};
    for (std::size_t k = 0; k < cast.size(); ++k) match_rec.participants[k] = cast[k];
  }
  // Replaces the worker's first finisher with "Odd Twist" and sets its three kind flags directly,
  // bypassing FinisherKind.
  void give_move(int16_t id, std::array<int16_t, 3> flags) {
    change_worker(id, [&](WrestlerRecord& w) {
      w.finisher1 = fixed_text("Odd Twist", 25);
      w.finisher1_type = flags;
    });
  }
};

// Tells every type of both categories and checks each story's ending and its text. It compares the
// concatenation with a stored golden text and confirms that no data file changed.
TEST_F(OneOnOneAndHost, EveryTypeOfTheCatalogueIsToldWholeAndChangesNoRecord) {
  const std::vector<const char*> files{"wrestler.dat", "belt.dat", "stables.dat", "teams.dat"};
  std::vector<std::string> before;
  for (const char* file : files) before.push_back(file_bytes(file));
  std::string golden;
  for (const int16_t category : {one_on_one, host}) {
    ASSERT_FALSE(angle_types(category).empty());
    for (const AngleType& type : angle_types(category)) {
      book(category, type.number);
      // Reseeding before each type makes each story's random choices independent of the stories
      // told before it.
      seed_random(40);
      const std::string told = narrate_angle();
      const std::string what = std::string(type.name) + " (" + std::to_string(type.number) + ")";
      EXPECT_TRUE(told.ends_with(". ") || told.ends_with("! ")) << what << ": " << told;
      EXPECT_EQ(told.find(not_found_text), std::string::npos) << what << ": " << told;
      // An angle bracket would be a placeholder left unfilled. A line break would split the story
      // text.
      EXPECT_EQ(told.find_first_of("<>\r\n"), std::string::npos) << what << ": " << told;
      golden += std::to_string(category) + "." + std::to_string(type.number) + " " + std::string(type.name) + "\n" +
                told + "\n\n";
    }
  }
  expect_golden(__FILE__, "angle_one_on_one_host.txt", golden);
  // Telling a story must leave the records on disk byte-for-byte as they were.
  for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(file_bytes(files[k]), before[k]) << files[k];
}

TEST_F(OneOnOneAndHost, NothingIsToldOutsideTheTypesOrForAnotherCategory) {
  // One-on-one has 38 types, so 39 is one past the end.
  for (const int16_t type : {0, -1, 39}) {
    book(one_on_one, type);
    EXPECT_EQ(angle_text_1v1(), "") << type;
  }
  // The host's opening stands for any type of its category.
  for (const int16_t type : {0, 11}) {
    book(host, type);
    // The opening names cast 1, here Full One, a man, hence "his".
    EXPECT_EQ(angle_text_host(), "Full One is standing in the set for his personal interview segment. ") << type;
  }
  // Category 0 and 14 lie outside the catalogue; 7, 9 and 12 have routines of their own.
  for (const int16_t other : {0, 7, 9, 12, 14}) {
    book(other, 1);
    EXPECT_EQ(angle_text_1v1(), "") << other;
    EXPECT_EQ(angle_text_host(), "") << other;
  }
  book(host, 1);
  EXPECT_EQ(angle_text_1v1(), "");
  book(one_on_one, 1);
  EXPECT_EQ(angle_text_host(), "");
}

// Type 35 has cast 1 steal cast 2's finisher, and type 36 has cast 2 shrug off cast 1's. The
// owner's move flags choose the set-up and the line after the move's name. Both combinations with
// the first and third flags set give neither.
TEST_F(OneOnOneAndHost, StolenAndShruggedOffFinishersFollowTheKindOfTheOwnersMove) {
  const std::string opening = "Full Three is in the ring. Full One comes out, and attacks. Full One gets the upper hand. ";
  const std::string theft_end = "Full One stole the finisher of Full Three and used it on her! ";
  const std::string no_sell_end = "Full One gets the hell out of there, Full Three just shrugged off his finisher! ";
  struct Case {
    std::array<int16_t, 3> flags;
    std::string set_up, stolen, shrugged_off;
  } cases[] = {
      {{0, 0, 0}, "Full Three is in trouble. ", "Odd Twist!!! That shook the ring. ",
       "Odd Twist...but Full Three gets straight back up!!! "},
      {{-1, 0, 0}, "Full One floors Full Three. ", "Odd Twist!!! Full Three goes limp! ",
       "Odd Twist...but Full Three simply powers straight out of it! "},
      {{0, -1, 0}, "Full One floors Full Three...and climbs the turnbuckles. ", "Odd Twist!!! ",
       "Odd Twist...but Full Three gets right back up!!! "},
      {{0, 0, -1}, "Full One floors Full Three. ", "Odd Twist!!! ",
       "Odd Twist...but Full Three gets up as if nothing had happened!!! "},
      {{-1, -1, 0}, "Full One stuns Full Three. ", "Odd Twist!!! ",
       "Odd Twist...but Full Three is right back up, showing no pain!!! "},
      {{0, -1, -1}, "Full One drives Full Three into the corner. ", "Odd Twist!!! ",
       "Odd Twist...but Full Three is the first to her feet, showing no signs of pain!!! "},
      // No kind at all: the attack and its end only.
      {{-1, 0, -1}, "", "", ""},
      {{-1, -1, -1}, "", "", ""},
  };
  for (const Case& c : cases) {
    const std::string flags = std::to_string(c.flags[0]) + "," + std::to_string(c.flags[1]) + "," +
                              std::to_string(c.flags[2]);
    // The theft uses cast 2's move; cast 1's own move, a plain one, is not it.
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_move(w3, c.flags);
    book(one_on_one, 35);
    // "her" follows from cast 2 being Full Three, a woman.
    EXPECT_EQ(angle_text_1v1(), opening + c.set_up + c.stolen + theft_end) << flags;
    // The no-sell uses cast 1's move.
    give_first_finisher(w3, "Silk Scissors", FinisherKind::impact);
    give_move(w1, c.flags);
    book(one_on_one, 36);
    EXPECT_EQ(angle_text_1v1(), opening + c.set_up + c.shrugged_off + no_sell_end) << flags;
  }
}

// Reorders the cast so pronouns and names follow the place each worker takes. Each case's fragment
// must appear somewhere in the told text.
TEST_F(OneOnOneAndHost, PronounsTitleAndShowFollowTheCast) {
  struct Case {
    int16_t category, type;
    std::array<int16_t, 3> cast;
    std::string line;
  } cases[] = {
      // A woman as Santa removes her own beard.
      {one_on_one, 20, {w3, w1, w4}, "Santa removes her beard to reveal Full Three. She kicks off"},
      {one_on_one, 30, {w1, w3, w4}, "carrying the Granite Crown belt. Out of the crowd comes Full One, and he attacks"},
      {one_on_one, 38, {w3, w1, w4}, "Full Three comes down carrying the Granite Crown belt"},
      {one_on_one, 34, {w1, w3, w4}, "challenges her to a match at the next big show. The challenge is accepted. "},
      {host, 2, {w4, w1, w3}, "Full Four is standing in the set for his personal interview segment. He announces that "
                              "tonight's guests are Full One and Full Three. They make separate entrances, and stand "
                              "either side of Short4. "},
      {host, 5, {w3, w1, w4}, "turns to leave...only to get attacked from behind with a metal bar that was part of the "
                              "set! Full Three leaves her guest down "},
  };
  for (const Case& c : cases) {
    book(c.category, c.type, c.cast);
    // Host types go to the host routine, all others to the one-on-one routine.
    const std::string told = c.category == host ? angle_text_host() : angle_text_1v1();
    EXPECT_NE(told.find(c.line), std::string::npos) << c.category << "." << c.type << ": " << told;
  }
}

TEST_F(OneOnOneAndHost, AnEmptyCastPlaceNamesNobodyAndStillEndsTheScene) {
  for (const int16_t type : {35, 36}) {
    // Places 2 and 3 are 0, so cast 2's name comes out empty.
    book(one_on_one, type, {w1, 0, 0});
    const std::string told = angle_text_1v1();
    // The leading space is where cast 2's name would stand.
    EXPECT_TRUE(told.starts_with(" is in the ring. Full One comes out, and attacks. ")) << type << ": " << told;
    EXPECT_TRUE(told.ends_with("! ")) << type << ": " << told;
    EXPECT_EQ(told.find(not_found_text), std::string::npos) << type << ": " << told;
  }
}

}  // namespace
}  // namespace test_angle_one_on_one_host
