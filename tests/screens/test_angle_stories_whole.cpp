// Every one of the angle catalogue's types tells a story on a valid cast: a
// whole cast of six with a registered team, a stable with its members and a
// title, in each commentary voice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/angle_catalogue.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_stories_whole {
using namespace core;

namespace {

// Four workers with finishers of four different kinds, a registered team of cast 3 and 4, and a
// stable led by Full Two holding all four.
class AngleStoriesWhole : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_first_finisher(w2, "Sky Fall", FinisherKind::top_rope);
    give_first_finisher(w3, "Quiet Hour", FinisherKind::submission);
    give_first_finisher(w4, "Bolt", FinisherKind::ground);
    give_team("Night Shift", w3, w4);
    give_stable(w2, {w1, w2, w3, w4});
  }
  void TearDown() override {
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }
};

TEST_F(AngleStoriesWhole, EveryTypeTellsAStoryNamingOnlyItsCast) {
  const std::vector<int16_t> cast{w1, w2, w3, w4, w1, w2};
  // Each of the four commentary voices is run over the whole catalogue.
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    for (const AngleType& type : angle_catalogue()) {
      // A fresh blank segment for each type keeps fields set by one story from reaching the next.
      match_rec = SegmentRecord::blank();
      match_rec.segment_type = segment_kind::angle;
      match_rec.style = type.category;
      match_rec.match_type = type.number;
      for (std::size_t k = 0; k < cast.size(); ++k) match_rec.participants[k] = cast[k];
      match_rec.title_name = fixed_text("Granite Crown", 30);
      match_rec.stable_name = fixed_text("The Iron Circle", 25);
      seed_random(2026);
      const std::string story = narration::narrate_angle();
      const std::string what = std::string(type.name) + " in voice " + std::to_string(voice + 1);
      EXPECT_FALSE(story.empty()) << what;
      EXPECT_EQ(story.find("Error"), std::string::npos) << what << ": " << story;
      EXPECT_EQ(story.find("Last Worker"), std::string::npos) << what << ": " << story;
      // A '<' would be a placeholder left unfilled.
      EXPECT_EQ(story.find('<'), std::string::npos) << what << ": " << story;
    }
  }
}

}  // namespace
}  // namespace test_angle_stories_whole
