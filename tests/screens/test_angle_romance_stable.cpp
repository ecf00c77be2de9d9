// The romance, manager and stable stories: every angle type of the three
// categories told for a small cast, the stable's leader as each story names
// it, the finishing moves spliced in, and nothing told for a type or a
// category without a story.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/angle_catalogue.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angles.h"
#include "narration/angles/story_table.h"
#include "narration/finishes/finishes.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_romance_stable {
using namespace core;
using namespace narration;

namespace {

// Worker 5, given the short name "Nobody", fills a manager's fifth place and sits in the stable.
constexpr int16_t nobody_first = 5;

// A category number paired with the routine that tells its stories.
struct Category {
  int16_t number;
  std::function<std::string()> tell;
};

const std::vector<Category>& categories() {
  static const std::vector<Category> all{
      {5, angle_text_romance}, {6, angle_text_manager}, {7, angle_text_stable}};
  return all;
}

class AngleStories : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    // Short names show up in the stories as "Short1" and the like, so these two are set for the
    // workers who lack one.
    change_worker(nobody_first, [](WrestlerRecord& w) { w.short_name = fixed_text("Nobody", 10); });
    change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Last", 10); });
    give_finishers(w1, "Thunder Drop", FinisherKind::impact, "Long Night", FinisherKind::submission);
    give_finishers(w2, "Iron Press", FinisherKind::impact, "Cold Lock", FinisherKind::submission);
    give_finishers(w3, "Silk Scissors", FinisherKind::impact, "Velvet Clutch", FinisherKind::submission);
    give_finishers(w4, "Quarry Slam", FinisherKind::impact, "Stone Hold", FinisherKind::submission);
    give_team("Night Shift", w4, w2);
    // Full Two leads; Last Worker is the most over of the rest.
    change_worker(w2, [](WrestlerRecord& w) { w.over = 30; });
    change_worker(w4, [](WrestlerRecord& w) { w.over = 50; });
    change_worker(last_worker, [](WrestlerRecord& w) { w.over = 70; });
    give_stable(w2, {w2, w4, last_worker, nobody_first});
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    // Padded like the title in the one-on-one tests; the stories must name "The Iron Circle"
    // without the spaces.
    match_rec.stable_name = fixed_text("  The Iron Circle", 25);
  }
  void TearDown() override {
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }
  // The cast each category is booked with: the romances' men and woman in
  // their places, a manager's clients and rivals, a stable's victims.
  static void book(int16_t category, int16_t type) {
    match_rec.style = category;
    match_rec.match_type = type;
    std::array<int16_t, 6> cast{};
    if (category == 5) cast = {w1, w3, w2, w4, 0, 0};
    if (category == 6) cast = {w1, w3, w4, w2, nobody_first, last_worker};
    if (category == 7) cast = {w1, w3, 0, 0, 0, 0};
    // All six places are written, so no worker from an earlier booking stays in the cast.
    for (std::size_t k = 0; k < cast.size(); ++k) match_rec.participants[k] = cast[k];
  }
};

// Same pattern as the one-on-one golden test, with seed 39. Every story here must end with ". ".
TEST_F(AngleStories, EveryTypeOfTheCatalogueIsToldWholeAndChangesNoRecord) {
  const std::vector<const char*> files{"wrestler.dat", "stables.dat", "teams.dat"};
  std::vector<std::string> before;
  for (const char* file : files) before.push_back(file_bytes(file));
  std::string golden;
  for (const Category& category : categories()) {
    ASSERT_FALSE(angle_types(category.number).empty());
    for (const AngleType& type : angle_types(category.number)) {
      book(category.number, type.number);
      seed_random(39);
      const std::string told = category.tell();
      const std::string what = std::string(type.name) + " (" + std::to_string(type.number) + ")";
      EXPECT_TRUE(told.ends_with(". ")) << what << ": " << told;
      EXPECT_EQ(told.find(not_found_text), std::string::npos) << what << ": " << told;
      EXPECT_EQ(told.find_first_of("<>\r\n"), std::string::npos) << what << ": " << told;
      golden += std::to_string(category.number) + "." + std::to_string(type.number) + " " + std::string(type.name) +
                "\n" + told + "\n\n";
    }
  }
  expect_golden(__FILE__, "angle_romance_manager_stable.txt", golden);
  for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(file_bytes(files[k]), before[k]) << files[k];
}

TEST_F(AngleStories, NothingIsToldOutsideTheTypesOrForAnotherCategory) {
  struct Case {
    int16_t category;
    std::vector<int16_t> silent_types;
  } cases[] = {{5, {0, -1, 19}}, {6, {0, 16}}, {7, {0, 8, 9, 10, 28}}};
  for (const Case& c : cases) {
    // Depends on the order of categories().
    const Category& category = categories()[static_cast<std::size_t>(c.category - 5)];
    for (int16_t type : c.silent_types) {
      book(c.category, type);
      EXPECT_EQ(category.tell(), "") << c.category << "." << type;
    }
    // Type 1 exists in every category, but each routine tells only its own.
    for (int16_t other : {int16_t{0}, int16_t{4}, int16_t{5}, int16_t{6}, int16_t{7}, int16_t{14}}) {
      if (other == c.category) continue;
      book(c.category, 1);
      // Only the style changes after booking, so the cast stays the one this category expects.
      match_rec.style = other;
      EXPECT_EQ(category.tell(), "") << c.category << " told as " << other;
    }
  }
}

// Full Three, cast 2, leads a stable with the lowest over of its members. Types 19 and 16 pass
// over cast 2 and name Last Worker. Type 20 keeps Full Three as leader.
TEST_F(AngleStories, TheGauntletAndTheDarkWeddingPassOverCastTwoAsLeader) {
  // Full Three (cast 2) is the recorded leader.
  give_stable(w3, {w3, w4, last_worker});
  change_worker(w3, [](WrestlerRecord& w) { w.over = 10; });
  struct Case {
    int16_t type;
    std::string leader_line;
  } cases[] = {
      // Passed over: the most over member leads instead.
      {19, "<He 1> challenges Last Worker to a match. He refuses"},
      {16, "Leading the way is Last Worker, who is dragging Full One with him."},
      // Every other story passes over cast 1 only.
      {20, "Full Three takes a microphone and offers Full One a spot in the group. Short1 declines the offer, and on "
           "the order of Short3, "},
  };
  for (const Case& c : cases) {
    book(7, c.type);
    const std::string told = angle_text_stable();
    std::string line = c.leader_line;
    // Expands the "<He 1>" placeholder by hand: replacing its six characters with "He" keeps the
    // following space. Cast 1 is a man.
    if (line.starts_with("<He 1> ")) line.replace(0, 6, "He");
    EXPECT_NE(told.find(line), std::string::npos) << c.type << ": " << told;
  }
}

TEST_F(AngleStories, ALeaderWhoIsCastOneIsPassedOverElsewhere) {
  give_stable(w1, {w1, w4, last_worker});
  // With the leader in cast 1, type 6 names Last Worker, the most over remaining member.
  book(7, 6);
  EXPECT_TRUE(angle_text_stable().starts_with(
      "The Iron Circle have come to the ring, led by Last Worker. He takes the microphone"));
}

TEST_F(AngleStories, TheLuredFaceGetsAKnockOutAndAMatchEnding) {
  book(6, 5);
  // The same seed, followed by the same two calls in the same order, reproduces the pieces the
  // story spliced in. The expected text is built from them.
  seed_random(7);
  const std::string told = angle_text_manager();
  seed_random(7);
  const std::string knock_out = finisher_ko(w3, w1);
  const std::string clean = finish_clean(w3, w4);
  EXPECT_NE(told.find("leaving Short1 down. " + knock_out + "Full Four comes running down"), std::string::npos)
      << told;
  EXPECT_NE(told.find("out to the ring. " + clean + "Short3 leaves, with two people lying hurt in her wake. "),
            std::string::npos)
      << told;
}

// fill_with asks the given OwnPieces for each placeholder first and falls back to the standard
// ones when it returns nullopt.
TEST_F(AngleStories, OwnPiecesComeFirstAndTheRestIsFilledAsEver) {
  // "<name 1>" and "<He 1>" read participant place 1, so it must hold a worker.
  match_rec.participants[0] = w1;
  const angles::OwnPieces shout = [](std::string_view piece) -> std::optional<std::string> {
    if (piece == "shout") return "HEY";
    return std::nullopt;
  };
  EXPECT_EQ(angles::fill_with("<shout>, <name 1>! <He 1> turns. <shout>", shout), "HEY, Full One! He turns. HEY");
  // An unclosed placeholder, one known to neither filler, and cast place 9 must each raise
  // std::logic_error.
  for (const char* faulty : {"<shout", "<nick 1> and <shout>", "<shout> <name 9>"}) {
    EXPECT_THROW(angles::fill_with(faulty, shout), std::logic_error) << faulty;
  }
}

}  // namespace
}  // namespace test_angle_romance_stable
