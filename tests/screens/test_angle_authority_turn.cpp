// The stories of the authority, video and turn angles, told on the fixture
// cast under a fixed seed: every type of the three categories is kept in
// golden/angle_authority_video_turn.txt (see golden_files.h to write it
// afresh after a deliberate change); what a type or category with no story
// tells, and the pieces the cast or the calendar change, are checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/angle_catalogue.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_authority_turn {
using namespace core;
using namespace narration;

namespace {

using Routine = std::function<std::string()>;

const std::map<int16_t, Routine> routines{
    {2, angle_text_authority},
    {3, angle_text_video},
    {4, angle_text_turn},
};

// Workers 5 ("Nobody") and 99 ("Last") are cast 5 and 6.
constexpr int16_t nobody = 5;

class AngleAuthorityTurn : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    promo_rec.id = 1;
    game_date = make_date(2004, 3, 10);
    change_worker(nobody, [](WrestlerRecord& w) { w.short_name = fixed_text("Nobody", 10); });
    change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Last", 10); });
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_first_finisher(w2, "Sky Fall", FinisherKind::top_rope);
    give_first_finisher(w3, "Quiet Hour", FinisherKind::submission);
    give_first_finisher(w4, "Low Bridge", FinisherKind::corner);
    // Cast 2 and 3 are a team, registered with the partners the other way
    // round; every other pair goes by its short names.
    give_team("Night Shift", w3, w2);
    StableRecord stable = StableRecord::new_record();
    stable.name = fixed_text("The Iron Circle", 25);
    stable.fed_id = 1;
    stable.leader = w2;
    stable.members[0] = w1;
    stable.members[1] = w2;
    stable.members[2] = w4;
    write_file("stables.dat", std::vector<StableRecord>{stable});
    give_event("Spring Storm", game_date + 20);

    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    const int16_t cast[] = {w1, w2, w3, w4, nobody, last_worker};
    for (std::size_t k = 0; k < 6; ++k) match_rec.participants[k] = cast[k];
    match_rec.title_name = fixed_text("Granite Crown", 30);
    match_rec.stable_name = fixed_text("The Iron Circle", 25);
  }
  void TearDown() override {
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }

  // The story of type `type` of `category` under the fixed seed.
  static std::string story(int16_t category, int16_t type) {
    match_rec.style = category;
    match_rec.match_type = type;
    seed_random(4242);
    return routines.at(category)();
  }
};

TEST_F(AngleAuthorityTurn, EveryTypeTellsItsStoryAndWritesNothing) {
  const std::vector<std::string> files{"wrestler.dat", "stables.dat", "teams.dat", "event.dat"};
  std::vector<std::string> before;
  for (const auto& f : files) before.push_back(file_bytes(f));

  std::string told;
  for (const auto& [category, routine] : routines) {
    for (const AngleType& type : angle_types(category)) {
      const std::string text = story(category, type.number);
      const std::string label = std::to_string(category) + "." + std::to_string(type.number) + " " +
                                std::string(type.name);
      EXPECT_FALSE(text.empty()) << label;
      EXPECT_EQ(text.find("Error"), std::string::npos) << label;
      EXPECT_EQ(text.find('<'), std::string::npos) << label;
      EXPECT_TRUE(text.ends_with(". ") || text.ends_with("! ")) << label;
      told += label + "\n" + text + "\n\n";
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(file_bytes(files[k]), before[k]) << files[k];
  expect_golden(__FILE__, "angle_authority_video_turn.txt", told);
}

TEST_F(AngleAuthorityTurn, NoStoryOutsideTheTypesOrTheCategory) {
  struct Case {
    int16_t style, type, routine;
  } cases[] = {
      {2, 0, 2}, {2, 61, 2},  // authority types run 1 to 60
      {3, 0, 3}, {3, 13, 3},  // video 1 to 12
      {4, 0, 4}, {4, 34, 4},  // turn 1 to 33
      {3, 1, 2}, {4, 1, 2},  {2, 1, 3}, {4, 1, 3}, {2, 1, 4}, {3, 1, 4}, {1, 1, 4}, {12, 1, 2},
  };
  for (const auto& c : cases) {
    match_rec.style = c.style;
    match_rec.match_type = c.type;
    EXPECT_EQ(routines.at(c.routine)(), "") << c.style << "." << c.type << " told by " << c.routine;
  }
}

TEST_F(AngleAuthorityTurn, TheBigEventBookingsNameTheNextBigShow) {
  std::filesystem::remove(data_path("event.dat"));
  for (int16_t type = 50; type <= 55; ++type) {
    EXPECT_NE(story(2, type).find(" at the next big show "), std::string::npos) << type;
  }
  give_event("Harvest Havoc", game_date + 61);
  EXPECT_NE(story(2, 50).find(" at the next big show "), std::string::npos);
  give_event("Harvest Havoc", game_date + 60);
  EXPECT_NE(story(2, 50).find(" at Harvest Havoc we will see "), std::string::npos);
  // "at the next show" and "tonight" never look for an event.
  EXPECT_EQ(story(2, 20).find("Harvest"), std::string::npos);
  EXPECT_EQ(story(2, 1).find("Harvest"), std::string::npos);
}

TEST_F(AngleAuthorityTurn, PronounsFollowTheCast) {
  // A woman as the authority figure names the guest referee with "She".
  match_rec.participants[0] = w3;
  EXPECT_EQ(story(2, 60).substr(0, 50), "Full Three comes to the ring. She announces that f");
  // The manager's two turns read alike.
  EXPECT_EQ(story(4, 32), story(4, 33));
}

}  // namespace
}  // namespace test_angle_authority_turn
