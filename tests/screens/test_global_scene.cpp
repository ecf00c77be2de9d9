// The weekly battle at the top: who counts as a rival, what each weaker
// measure costs, the image floor, the TV shows' extra loss, Maelis's reports
// to the player and the push on the weakest of a crowded level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/random_draws.h"

namespace test_global_scene {
using namespace core;
using namespace industry_step_fixture;

namespace {

constexpr int16_t rival = 3;
const Date sunday = make_date(2004, 3, 7);

const std::string star_ours = "We have superior star power on our roster, which is hurting their image. ";
const std::string star_theirs = "They have more star power than us, and that is affecting our image. ";
const std::string workers_ours =
    "We are seen as having better workers, and this is causing fans to choose us over them. ";
const std::string workers_theirs = "They have better workers than us, and so fans are turning to them. ";
const std::string production_ours =
    "The fans see us as being the more professional promotion, thanks to our higher production values. ";
const std::string production_theirs =
    "Our shows look bad compared to the ones they put on, as they have higher production values than us. ";

class GlobalSceneTest : public IndustryStepTest {
 protected:
  void SetUp() override {
    IndustryStepTest::SetUp();
    gameinfo_rec.mail_bankruptcy = 0;
  }

  // A promotion at the top with its production values.
  static PromotionRecord top_fed(int16_t id, const std::string& initials, int16_t size, int16_t image,
                                 int16_t production = 50) {
    PromotionRecord p = promotion(id, initials, size);
    p.image = image;
    p.production = production;
    return p;
  }
  // A worker of the promotion at that card position, with that popularity
  // and best in-ring skill.
  WrestlerRecord hand(int16_t fed, int16_t position, int16_t over, int16_t skill) {
    ++last_worker_;
    WrestlerRecord w = basic_worker(last_worker_, "Worker " + std::to_string(last_worker_), fed);
    w.position[0] = position;
    w.over = over;
    w.brawl = skill;
    w.tech = static_cast<int16_t>(skill / 2);
    return w;
  }
  static TvShowRecord show_of(int16_t fed) {
    TvShowRecord t;
    t.fed_id = fed;
    t.name = fixed_text("Show", 30);
    return t;
  }
  void write_world(const std::vector<PromotionRecord>& feds, const std::vector<WrestlerRecord>& workers,
                   const std::vector<TvShowRecord>& shows = {}) {
    write_file("promos.dat", feds);
    write_file("wrestler.dat", workers);
    write_file("tv.dat", shows);
    write_file("news.dat", std::vector<MailRecord>{});
  }

  int16_t last_worker_ = 0;
};

// ---- Rivals ------------------------------------------------------------------------

// A National promotion at image 60 measures itself against the National
// promotions from image 22 to 98, never a Global one nor one below image 11.
// Stronger in star power only, it costs each of those two a draw of 4.
TEST_F(GlobalSceneTest, ARivalIsOfTheSameLevelWithinThirtyEightPointsOfImage) {
  std::vector<PromotionRecord> feds{top_fed(1, "P", 2, 60)};
  std::vector<WrestlerRecord> workers{hand(1, 1, 70, 60)};
  const std::vector<std::pair<int16_t, int16_t>> others{{2, 21}, {2, 22}, {2, 98}, {2, 99}, {1, 60}, {2, 10}};
  for (std::size_t k = 0; k < others.size(); ++k) {
    const auto [size, image] = others[k];
    const auto id = static_cast<int16_t>(k + 2);
    feds.push_back(top_fed(id, "R" + std::to_string(id), size, image));
    workers.push_back(hand(id, 1, 50, 60));
  }
  write_world(feds, workers);
  const uint32_t seed = seed_giving({{4, 1}, {4, 2}});
  seed_random(seed);
  ASSERT_TRUE(weekly_global_scene());
  EXPECT_TRUE(drawn_since(seed, 2));
  const std::vector<int16_t> after{60, 21, 21, 96, 99, 60, 10};
  for (std::size_t k = 0; k < after.size(); ++k) EXPECT_EQ(fed(static_cast<int16_t>(k + 1)).image, after[k]) << k + 1;
  EXPECT_TRUE(inbox().empty());
}

// Without a worker at the top of its card a promotion gets no row: its
// popular manager and non-wrestler are never measured, and it never loses.
TEST_F(GlobalSceneTest, APromotionWithoutATopWorkerIsNeverCompared) {
  write_world({top_fed(1, "ONE", 2, 60), top_fed(2, "MGR", 2, 60, 90), top_fed(3, "TWO", 2, 60)},
              {hand(1, 1, 50, 60), hand(2, 50, 95, 90), hand(2, 25, 95, 90), hand(2, 3, 95, 90), hand(3, 2, 50, 60)});
  const uint32_t seed = 5;
  seed_random(seed);
  ASSERT_TRUE(weekly_global_scene());
  for (int16_t id : {1, 2, 3}) EXPECT_EQ(fed(id).image, 60) << id;
  EXPECT_TRUE(drawn_since(seed, 0));
}

// With only one promotion in the table nobody is compared.
TEST_F(GlobalSceneTest, ALoneTopPromotionHasNobodyToMeet) {
  write_world({top_fed(1, "ONE", 1, 60, 10), top_fed(2, "LOW", 1, 10, 100)},
              {hand(1, 1, 10, 10), hand(2, 1, 99, 99)});
  const uint32_t seed = 5;
  seed_random(seed);
  ASSERT_TRUE(weekly_global_scene());
  EXPECT_EQ(fed(1).image, 60);
  EXPECT_TRUE(drawn_since(seed, 0));
}

// ---- Measures and reports ----------------------------------------------------------

// Star power averages the counted workers (the top of the card, managers and
// non-wrestlers), worker quality the top workers' best skill, both rounded
// down; an equal rival costs nothing and says nothing.
TEST_F(GlobalSceneTest, EqualMeasuresCostNothingAndSendNoReport) {
  // Star power (50 + 51) / 2 = 50 and (50 + 50 + 50) / 3 = 50; quality
  // (60 + 61) / 2 = 60 and 60.
  write_world({top_fed(player, "MINE", 2, 60, 70), top_fed(rival, "RIV", 2, 60, 70)},
              {hand(player, 1, 50, 60), hand(player, 2, 51, 61), hand(player, 4, 99, 99), hand(rival, 1, 50, 60),
               hand(rival, 50, 50, 10), hand(rival, 25, 50, 10), hand(rival, 5, 99, 99)});
  const uint32_t seed = 5;
  seed_random(seed);
  ASSERT_TRUE(weekly_global_scene());
  EXPECT_EQ(fed(player).image, 60);
  EXPECT_EQ(fed(rival).image, 60);
  EXPECT_TRUE(drawn_since(seed, 0));
  EXPECT_TRUE(inbox().empty());
}

// The weaker side loses 1-4 for star power, 1-3 for its workers and 2-3 for
// production, then a point for each of its TV shows; Maelis tells the player
// how the rival fares against him, measure by measure, in that order. He
// never reports on the player's own promotion.
TEST_F(GlobalSceneTest, TheWeakerSideLosesImageAndMaelisReportsEachMeasure) {
  struct Case {
    const char* what;
    bool player_stronger;
    int tv_shows;
    int16_t player_after, rival_after;
    std::string report;
  };
  const std::vector<Case> cases{
      {"the rival beats the player", false, 2, 60 - 4 - 3 - 3 - 2, 60,
       star_theirs + workers_theirs + production_theirs},
      {"the player beats the rival", true, 0, 60, 60 - 4 - 3 - 3, star_ours + workers_ours + production_ours},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t weak = c.player_stronger ? rival : player;
    const int16_t strong = c.player_stronger ? player : rival;
    std::vector<TvShowRecord> shows;
    for (int k = 0; k < c.tv_shows; ++k) shows.push_back(show_of(weak));
    shows.push_back(show_of(strong));
    PromotionRecord mine = top_fed(player, "MINE", 1, 60, c.player_stronger ? 80 : 70);
    PromotionRecord riv = top_fed(rival, "RIV", 1, 60, c.player_stronger ? 70 : 80);
    write_world({mine, riv}, {hand(weak, 1, 50, 50), hand(strong, 1, 60, 60)}, shows);
    const uint32_t seed = seed_giving({{4, 4}, {3, 3}, {2, 2}});
    seed_random(seed);
    ASSERT_TRUE(weekly_global_scene());
    EXPECT_EQ(fed(player).image, c.player_after);
    EXPECT_EQ(fed(rival).image, c.rival_after);
    EXPECT_TRUE(drawn_since(seed, 3));
    EXPECT_EQ(inbox(), (std::vector<std::string>{"Maelis | Here is my weekly report on our battle with RIV. " +
                                                 trim(c.report) + " | Maelis"}));
  }
}

// A promotion weaker in production only loses a draw of 2 and 1 more, then
// as many more points as it has TV shows.
TEST_F(GlobalSceneTest, AWeakerPromotionLosesAPointMoreForEachTvShow) {
  struct Case {
    int16_t image;
    int tv_shows;
    int16_t after;
  };
  const std::vector<Case> cases{{60, 0, 57}, {60, 1, 56}, {60, 2, 55}, {13, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.image) + " with " + std::to_string(c.tv_shows));
    std::vector<TvShowRecord> shows;
    for (int k = 0; k < c.tv_shows; ++k) shows.push_back(show_of(rival));
    write_world({top_fed(rival, "RIV", 2, c.image, 60), top_fed(7, "OTH", 2, 40, 61)},
                {hand(rival, 1, 50, 50), hand(7, 1, 50, 50)}, shows);
    seed_random(seed_giving({{2, 2}}));
    ASSERT_TRUE(weekly_global_scene());
    EXPECT_EQ(fed(rival).image, c.after);
    EXPECT_EQ(fed(7).image, 40);
  }
}

// Beaten by two rivals in everything, a promotion at image 11 stops at 1
// after each of them and after its TV shows, and keeps its level.
TEST_F(GlobalSceneTest, LossesInTheBattleStopAtImageOne) {
  write_world({top_fed(rival, "RIV", 2, 11, 50), top_fed(7, "OTH", 2, 40, 60), top_fed(8, "TWO", 2, 30, 60)},
              {hand(rival, 1, 50, 50), hand(7, 1, 60, 60), hand(8, 1, 60, 60)}, {show_of(rival), show_of(rival)});
  const uint32_t seed = seed_giving({{4, 4}, {3, 3}, {2, 2}, {4, 0}, {3, 0}, {2, 0}});
  seed_random(seed);
  ASSERT_TRUE(weekly_global_scene());
  EXPECT_EQ(fed(rival).image, 1);
  EXPECT_EQ(fed(rival).size, 2);
  EXPECT_TRUE(drawn_since(seed, 6));
}

// ---- A crowded level ----------------------------------------------------------------

// Four Global promotions leave the weakest alone; with five the weakest below
// image 10 (the first on a tie) loses 3 points a week until it falls a level.
TEST_F(GlobalSceneTest, TheWeakestOfFiveOrMoreLosesThreeAWeekUntilItFalls) {
  struct Case {
    const char* what;
    std::vector<int16_t> globals;
    std::vector<std::vector<int16_t>> weeks;  // the images after each week
  };
  const std::vector<Case> cases{
      {"four", {5, 50, 60, 70}, {{5, 50, 60, 70}}},
      {"five at 10", {10, 50, 60, 70, 10}, {{10, 50, 60, 70, 10}}},
      {"five, a tie at 9", {50, 9, 60, 9, 70}, {{50, 6, 60, 9, 70}, {50, 3, 60, 9, 70}, {50, 80, 60, 9, 70}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PromotionRecord> feds;
    for (std::size_t k = 0; k < c.globals.size(); ++k)
      feds.push_back(top_fed(static_cast<int16_t>(k + 1), "G" + std::to_string(k + 1), 1, c.globals[k]));
    // Five National ones, none weak enough to be pushed.
    for (int16_t k = 0; k < 5; ++k) feds.push_back(top_fed(static_cast<int16_t>(20 + k), "N", 2, 10));
    write_world(feds, {});
    for (std::size_t week = 0; week < c.weeks.size(); ++week) {
      ASSERT_TRUE(weekly_global_scene());
      for (std::size_t k = 0; k < c.globals.size(); ++k)
        EXPECT_EQ(fed(static_cast<int16_t>(k + 1)).image, c.weeks[week][k]) << "week " << week << ", " << k + 1;
    }
  }
  EXPECT_EQ(fed(2).size, 2);
  EXPECT_EQ(inbox_texts(), (std::vector<std::string>{"G2 have fallen to National level."}));
}

// ---- In the day ----------------------------------------------------------------------

TEST_F(GlobalSceneTest, TheDayAdvanceRunsTheGlobalSceneOnTheWeeklyDay) {
  std::vector<PromotionRecord> feds;
  for (int16_t k = 1; k <= 5; ++k) feds.push_back(top_fed(k, "G" + std::to_string(k), 1, k == 3 ? 5 : 50));
  write_world(feds, {});
  advance_with_only("weekly_global_scene", sunday - 1);
  EXPECT_EQ(fed(3).image, 5);
  advance_with_only("weekly_global_scene", sunday);
  EXPECT_EQ(fed(3).image, 2);
}

}  // namespace
}  // namespace test_global_scene
