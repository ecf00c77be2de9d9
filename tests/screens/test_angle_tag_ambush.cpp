// The tag and ambush stories: every type of the two categories told of a
// fixed cast under a fixed seed (kept whole in golden/angle_tag_ambush.txt;
// see golden_files.h to write it afresh after a deliberate change), the team
// names, the victim's finishing move in the three-on-one, the next big show,
// nothing told outside the types, and belts stolen in the story only.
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
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "narration/finishes/finishes.h"
#include "show/engine/show_engine.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/show_fixture.h"

namespace test_angle_tag_ambush {
using namespace core;
using namespace narration;

namespace {

constexpr int16_t tag = 9, ambush = 10;
// Worker 5 ("Nobody") is cast 5, "Last Worker" cast 6.
constexpr int16_t nobody = 5;

const std::map<int16_t, std::function<std::string()>> routines{{tag, angle_text_2v2}, {ambush, angle_text_ambush}};

class AngleTagAmbush : public NarrationTest {
 protected:
  // Cast 1 to 6 are workers 1 to 4, "Nobody First" and "Last Worker"; cast 1
  // and 2 are the team Night Shift, registered the other way round; worker 3
  // is a woman; worker 4's finishing move is the Low Bridge; Harbour Gold is
  // held by workers 3 and 4; Spring Storm is 20 days away.
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    promo_rec.id = 1;
    game_date = make_date(2004, 3, 10);
    change_worker(nobody, [](WrestlerRecord& w) { w.short_name = fixed_text("Nobody", 10); });
    change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Last", 10); });
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_first_finisher(w4, "Low Bridge", FinisherKind::corner);
    give_team("Night Shift", w2, w1);
    BeltRecord belt = BeltRecord::new_record();
    belt.name = fixed_text("Harbour Gold", 30);
    belt.singles = 0;
    belt.fed_id = 1;
    belt.holder1 = w3;
    belt.holder2 = w4;
    write_file("belt.dat", std::vector<BeltRecord>{belt});
    give_event("Spring Storm", game_date + 20);

    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    const int16_t cast[] = {w1, w2, w3, w4, nobody, last_worker};
    for (std::size_t k = 0; k < 6; ++k) match_rec.participants[k] = cast[k];
    match_rec.title_name = fixed_text("  Harbour Gold", 30);
  }
  void TearDown() override {
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }

  // The story of (category, type) as the show tells it, under the fixed seed.
  static std::string story(int16_t category, int16_t type) {
    match_rec.style = category;
    match_rec.match_type = type;
    seed_random(4040);
    return narrate_angle();
  }
};

TEST_F(AngleTagAmbush, EveryTypeTellsItsWholeStoryAndWritesNothing) {
  const std::vector<std::string> files{"wrestler.dat", "teams.dat", "belt.dat", "event.dat"};
  std::vector<std::string> before;
  for (const auto& f : files) before.push_back(file_bytes(f));

  std::string told;
  for (int16_t category : {tag, ambush}) {
    ASSERT_FALSE(angle_types(category).empty()) << category;
    for (const AngleType& type : angle_types(category)) {
      const std::string text = story(category, type.number);
      const std::string label =
          std::to_string(category) + "." + std::to_string(type.number) + " " + std::string(type.name);
      EXPECT_FALSE(text.empty()) << label;
      EXPECT_EQ(text.find(not_found_text), std::string::npos) << label << ": " << text;
      EXPECT_EQ(text.find_first_of("<>\r\n"), std::string::npos) << label << ": " << text;
      EXPECT_TRUE(text.ends_with(". ")) << label << ": " << text;
      told += label + "\n" + text + "\n\n";
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(file_bytes(files[k]), before[k]) << files[k];
  expect_golden(__FILE__, "angle_tag_ambush.txt", told);
}

TEST_F(AngleTagAmbush, NoStoryOutsideTheTypesOrTheCategory) {
  struct Case {
    int16_t style, type, routine;
  } cases[] = {
      {9, 0, 9},   {9, -1, 9},  {9, 28, 9},  // tag types run 1 to 27
      {10, 0, 10}, {10, 9, 10},              // ambush 1 to 8
      {10, 1, 9},  {8, 1, 9},   {11, 1, 9}, {0, 1, 9}, {9, 1, 10}, {11, 1, 10}, {14, 1, 10},
  };
  for (const auto& c : cases) {
    match_rec.style = c.style;
    match_rec.match_type = c.type;
    EXPECT_EQ(routines.at(c.routine)(), "") << c.style << "." << c.type << " told by " << c.routine;
  }
}

TEST_F(AngleTagAmbush, TeamsGoByTheirRegisteredNameElseByTheirShortNames) {
  EXPECT_EQ(story(tag, 1),
            "Short3 \\ Short4 are in the ring. Out from the back come Night Shift, and they hit the ring and attack. "
            "After a short brawl, Short3 \\ Short4 are laid out on the canvas. ");
  // The rescuer and the victim as one team when they are one; the mystery
  // partner's challenger and the pair in the ring by their places.
  EXPECT_NE(story(tag, 23).find(". The combined efforts of Night Shift soon send Short3 \\ Short4 to the outside. "),
            std::string::npos);
  EXPECT_TRUE(story(tag, 22).starts_with(
      "Short2 \\ Short3 are in the ring. Out onto the stage comes Full One, and he challenges them to a match against "
      "him and his mystery partner. They accept. He announces his mystery partner, who is Full Four. "));
  EXPECT_EQ(story(ambush, 7),
            "Short4 \\ Nobody are walking backstage when they get jumped from behind by Full One, Full Two, and Full "
            "Three. Short4 and Nobody get beaten down and left hurt on the floor as their three attackers walk off. ");
}

TEST_F(AngleTagAmbush, PronounsFollowTheCast) {
  // A woman ambushed in her locker room by two men.
  EXPECT_EQ(story(ambush, 4),
            "Full Three is backstage in her locker room. In comes Full One, and he attacks. They begin brawling around "
            "the room. Full Two comes in too, and he joins in the attack on Short3. The two-on-one attack leaves Full "
            "Three down in her own locker room. ");
  EXPECT_NE(story(tag, 6).find("First, Short3 gets driven face-first into one of them, busting her open. Short4 then "
                               "gets hit with a con-chair-to attack, laying him out. "),
            std::string::npos);
}

TEST_F(AngleTagAmbush, TheVictimLaysTheFirstAttackerOutBeforeTheOthersCome) {
  const std::string text = story(ambush, 2);
  seed_random(4040);
  const std::string knock_out = finisher_ko(w4, w1);
  ASSERT_NE(knock_out.find("Low Bridge"), std::string::npos) << knock_out;
  EXPECT_NE(text.find("into the ring, and they begin brawling. " + knock_out + "While Short4 is laying Full One out, "),
            std::string::npos)
      << text;
}

TEST_F(AngleTagAmbush, TheBigEventChallengeNamesTheNextBigShow) {
  EXPECT_NE(story(tag, 27).find(" issue a challenge for a match at Spring Storm. "), std::string::npos);
  EXPECT_NE(story(tag, 26).find(" issue a challenge for a match at the next show. "), std::string::npos);
  EXPECT_NE(story(tag, 10).find(" issue a challenge for a match tonight. "), std::string::npos);
  std::filesystem::remove(data_path("event.dat"));
  EXPECT_NE(story(tag, 27).find(" issue a challenge for a match at the next big show. "), std::string::npos);
}

// On the show screen: the stolen belts stay with their champions.
class TagTitleStealOnTheShow : public SegmentEffectsTest {};

TEST_F(TagTitleStealOnTheShow, TheBeltsAreTakenInTheStoryOnly) {
  std::vector<WrestlerRecord> cast;
  for (int16_t id = 1; id <= 4; ++id) cast.push_back(worker(id));
  store(cast);
  BeltRecord belt = BeltRecord::new_record();
  belt.name = fixed_text("Harbour Gold", 30);
  belt.singles = 0;
  belt.fed_id = show_fed;
  belt.holder1 = 3;
  belt.holder2 = 4;
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{belt}));
  for (int16_t type : {20, 21}) {
    const std::string before = file_bytes("belt.dat");
    SegmentRecord steal = angle_of(tag, type, {1, 2, 3, 4});
    steal.title_name = fixed_text("Harbour Gold", 30);
    run_segment(engine_, steal);
    EXPECT_NE(engine_.view.txtreport.text.find("carrying the Harbour Gold titles. "), std::string::npos)
        << type << ": " << engine_.view.txtreport.text;
    EXPECT_NE(engine_.view.txtreport.text.find(" grab the title belts off the floor, then exit through the crowd"),
              std::string::npos)
        << type;
    EXPECT_EQ(file_bytes("belt.dat"), before) << type;
  }
}

}  // namespace
}  // namespace test_angle_tag_ambush
