// The year-end top 100: how workers score, how the hundred places fill and
// how each row reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmTop100.h"
#include "mainscreen/top100_ranking.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"


namespace test_top100 {
using namespace core;

namespace {

// Every test worker shares id 1. The first position, 3, is one the scoring accepts, so the worker
// scores unless a test changes it.
WrestlerRecord worker(const std::string& name, int16_t over, int16_t charisma, int16_t brawl, int16_t tech,
                      int16_t speed) {
  WrestlerRecord w;
  w.id = 1;
  w.name = fixed_text(name, 25);
  w.over = over;
  w.charisma = charisma;
  w.brawl = brawl;
  w.tech = tech;
  w.speed = speed;
  w.position = {3, 0, 0};
  return w;
}

PromotionRecord promotion(int16_t id, const std::string& initials) {
  PromotionRecord p = PromotionRecord::new_record();
  p.id = id;
  p.initials = fixed_text(initials, 6);
  return p;
}

// ---- Scoring and ranking ----------------------------------------------------------

TEST(Top100Score, CountsPopularityAndTheBestSkillTwice) {
  // Score = charisma + brawl + tech + speed + 2 × popularity + 2 × the best skill. For A that is
  // 70+60+75+50 = 255, plus 160, plus 150 for tech 75, giving 565.
  EXPECT_EQ(top100_score(worker("A", 80, 70, 60, 75, 50)), 565);
  EXPECT_EQ(top100_score(worker("B", 10, 20, 90, 30, 40)), 20 + 90 + 30 + 40 + 20 + 180);
  EXPECT_EQ(top100_score(worker("C", 0, 0, 10, 10, 70)), 90 + 140);
}

TEST(Top100Score, OnlyWorkersWithAWrestlingPlaceScore) {
  struct Case {
    std::array<int16_t, 3> positions;
    bool scores;
  };
  // A worker scores when any of the three slots holds a value the ranking accepts: here 0, 3, 6 or
  // 7. Workers whose slots hold only 8, 25, 50, 75 or 83 score 0.
  const std::vector<Case> cases = {
      {{50, 0, 0}, true},     // a manager keeps his score: an empty slot counts
      {{25, 50, 25}, false},  // no wrestling place anywhere
      {{25, 50, 6}, true},
      {{80 + 3, 75, 25}, false},
      {{25, 7, 50}, true},  // a development deal
      {{8, 8, 8}, false},
  };
  for (const auto& c : cases) {
    WrestlerRecord w = worker("A", 80, 70, 60, 75, 50);
    w.position = c.positions;
    EXPECT_EQ(top100_score(w), c.scores ? 565 : 0) << c.positions[0] << "," << c.positions[1] << "," << c.positions[2];
  }
}

TEST(Top100Ranking, KeepsTheBestHundredAndOfferOrderAmongEquals) {
  Top100Ranking ranking;
  ranking.offer(300, "first at 300");
  ranking.offer(500, "best");
  ranking.offer(300, "second at 300");
  // A score of 0 is not entered, so place 3 stays empty.
  ranking.offer(0, "nobody");
  ASSERT_EQ(ranking.entries[0], "best");
  EXPECT_EQ(ranking.entries[1], "first at 300");
  EXPECT_EQ(ranking.entries[2], "second at 300");
  EXPECT_EQ(ranking.entries[3], "");


  // A full table of equals: an equal newcomer stays out, a better one pushes
  // the last of them out.
  Top100Ranking full;
  for (int i = 0; i < 100; ++i) full.offer(200, "equal " + std::to_string(i));
  // A newcomer equal to the last place does not get in.
  full.offer(200, "late equal");
  EXPECT_EQ(full.entries[99], "equal 99");
  full.offer(201, "late better");
  EXPECT_EQ(full.entries[0], "late better");
  EXPECT_EQ(full.entries[1], "equal 0");
  // The 201 goes to the top, and each equal moves down one place, pushing "equal 99" out.
  EXPECT_EQ(full.entries[99], "equal 98");
  EXPECT_EQ(full.scores[99], 200);
}

// ---- The screen -----------------------------------------------------------------

class Top100Test : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_months();
    // Promotion id 9 appears twice. The rows below show BBB, the first record with that id.
    ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{promotion(3, "AAA"), promotion(9, "BBB"),
                                                                      promotion(4, "CCC"), promotion(9, "XXX")}));
  }
  void TearDown() override {
    forms::unload_all();
    reset_globals();
  }

  // Stores the game info with this date. The screen's year caption is the year before it.
  void store_game(Date date) {
    new_game_info(4, date);
    ASSERT_TRUE(store_game_info());
  }

  ScriptedDialogs dialogs_;
};

TEST_F(Top100Test, OpensOnNewYearsDayOverTheDisabledMainScreen) {
  store_game(make_date(2004, 1, 1));
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{worker("Solo", 50, 50, 50, 50, 50)}));
  frmMainScreen& main = forms::load<frmMainScreen>();
  // Loading the main screen on 1 January opens the top 100 by itself.
  ASSERT_TRUE(forms::is_loaded<frmTop100>());
  frmTop100& top = forms::instance<frmTop100>();
  EXPECT_EQ(top.caption(), "Tarnvale : Top 100 Workers");
  EXPECT_FALSE(main.enabled());
  EXPECT_EQ(top.lbltitle.caption(), "2003 End Of Year");
  EXPECT_EQ(top.lblsubtitle.caption(), "Top 100 Workers");
  EXPECT_EQ(open_file_count(), 0);
  top.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmTop100>());
  EXPECT_TRUE(main.enabled());
}

TEST_F(Top100Test, RowsNameTheWorkersAndTheirEmployers) {
  store_game(make_date(2004, 1, 1));
  auto employed = [](const std::string& name, int16_t over, std::array<int16_t, 3> employers) {
    WrestlerRecord w = worker(name, over, 50, 50, 50, 50);
    w.employer = employers;
    return w;
  };
  std::vector<WrestlerRecord> workers = {
      employed("Free Agent Fred", 10, {0, 0, 0}),
      employed("Two Slots", 90, {3, 9, 0}),
      employed("Second Slot Only", 80, {0, 9, 0}),
      employed("All Three", 70, {3, 9, 4}),
      employed("Slots One And Three", 60, {3, 0, 4}),
      employed("Unknown Employer", 50, {77, 0, 0}),
      employed("Equal To Two Slots", 90, {4, 0, 0}),
  };
  WrestlerRecord manager_only = employed("Only Manages", 99, {3, 0, 0});
  manager_only.position = {25, 50, 25};
  workers.push_back(manager_only);
  ASSERT_TRUE(rewrite_file(wres_stem, workers));
  frmTop100& top = forms::load<frmTop100>();

  // The list always has 100 rows, filled or not.
  ASSERT_EQ(top.lstwres.list_count(), 100);
  EXPECT_EQ(top.lstwres.list(0), "1. Two Slots (AAA\\ BBB)");
  // It ties Two Slots at 90, and the earlier record ranks first.
  EXPECT_EQ(top.lstwres.list(1), "2. Equal To Two Slots (CCC)");
  // An empty first slot still leaves the separator's space before BBB.
  EXPECT_EQ(top.lstwres.list(2), "3. Second Slot Only ( BBB)");
  EXPECT_EQ(top.lstwres.list(3), "4. All Three (AAA\\ BBB\\ CCC)");
  EXPECT_EQ(top.lstwres.list(4), "5. Slots One And Three (AAA\\ CCC)");
  // Employer 77 matches no promotion, so the row reads Free Agent.
  EXPECT_EQ(top.lstwres.list(5), "6. Unknown Employer (Free Agent)");
  EXPECT_EQ(top.lstwres.list(6), "7. Free Agent Fred (Free Agent)");
  // Only Manages, with popularity 99 but no accepted position, scores 0 and is not listed. Empty
  // places show just their number.
  EXPECT_EQ(top.lstwres.list(7), "8. ");
  EXPECT_EQ(top.lstwres.list(99), "100. ");
}

TEST_F(Top100Test, OnlyTheHundredBestOfMoreAreListed) {
  store_game(make_date(2005, 1, 1));
  std::vector<WrestlerRecord> workers;
  for (int i = 0; i < 130; ++i) {
    workers.push_back(worker("Worker " + std::to_string(i), static_cast<int16_t>(i % 100), 10, 10, 10, 10));
  }
  ASSERT_TRUE(rewrite_file(wres_stem, workers));
  frmTop100& top = forms::load<frmTop100>();
  EXPECT_EQ(top.lbltitle.caption(), "2004 End Of Year");
  ASSERT_EQ(top.lstwres.list_count(), 100);
  // Popularity 99 once, then 98, 97 ... ; the two workers at each of 29..0
  // tie and the earlier record ranks first.
  EXPECT_EQ(top.lstwres.list(0), "1. Worker 99 (Free Agent)");
  // Workers 99 down to 30 take ranks 1 to 70. Popularity 29 is shared by Worker 29 and Worker 129,
  // the earlier first. Pairing on down, rank 100 is the second worker at 15.
  EXPECT_EQ(top.lstwres.list(70), "71. Worker 29 (Free Agent)");
  EXPECT_EQ(top.lstwres.list(71), "72. Worker 129 (Free Agent)");
  EXPECT_EQ(top.lstwres.list(99), "100. Worker 115 (Free Agent)");
}

}  // namespace
}  // namespace test_top100
