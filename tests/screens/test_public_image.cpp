// Public image week by week: the industry's pull on every promotion and its
// own walk, advertising against the ideal level, the player's roster size and
// his workers' gimmicks, and the month-end histories with the board's and the
// finance department's letters.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/public_image.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/random_draws.h"

namespace test_public_image {
using namespace core;
using namespace industry_step_fixture;

namespace {

constexpr int16_t rival = 3;
constexpr int16_t other = 5;
// The weekly processing day is a Monday: a day advance from this Sunday runs it.
const Date sunday = make_date(2004, 3, 7);
// A day advance from here reaches the 1st.
const Date month_end = make_date(2004, 2, 29);

class PublicImageTest : public IndustryStepTest {
 protected:
  void SetUp() override {
    IndustryStepTest::SetUp();
    use_difficulty(difficulty_level::medium);
  }
  static void use_difficulty(int16_t level) { difficulty = gameinfo_rec.difficulty = level; }
  GameInfoRecord stored_game_info() const { return read_file<GameInfoRecord>("gameinfo.dat").at(0); }

  PromotionRecord fed_at(int16_t id, const std::string& initials, int16_t size, int16_t image,
                         int16_t advertising = 0) const {
    PromotionRecord p = promotion(id, initials, size);
    p.image = image;
    p.advertising = advertising;
    return p;
  }
};

// ---- The industry ------------------------------------------------------------------

// Every promotion, the player's and the rivals', gains in a boom and loses in
// a slump, except on Easy; the middle band leaves them alone.
TEST_F(PublicImageTest, TheIndustryLiftsOrSinksEveryPromotionByItsState) {
  struct Case {
    int16_t state, level, image_after;
  };
  const std::vector<Case> cases{
      {100, 2, 52}, {91, 2, 52}, {90, 2, 51}, {81, 2, 51}, {80, 2, 50}, {20, 2, 50}, {19, 2, 48}, {10, 2, 48},
      {9, 2, 47},   {0, 2, 47},  {91, 1, 52}, {81, 1, 51}, {19, 1, 50}, {9, 1, 50},  {19, 4, 48}, {9, 3, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " on " + std::to_string(c.level));
    write_file("promos.dat", std::vector<PromotionRecord>{fed_at(rival, "RIV", 3, 50), fed_at(player, "MINE", 4, 50)});
    use_difficulty(c.level);
    gameinfo_rec.industry_state = c.state;
    ASSERT_TRUE(weekly_industry_state());
    EXPECT_EQ(fed(rival).image, c.image_after);
    EXPECT_EQ(fed(player).image, c.image_after);
    EXPECT_EQ(industry_image_change(c.state, c.level), c.image_after - 50);
  }
}

// Depressed, the industry moves five points a week without a draw, turns at
// 0 and climbs back to the middle band; at the top it turns at 100.
TEST_F(PublicImageTest, TheIndustryWalksFastWhenDepressedAndTurnsAtEitherEnd) {
  struct Walk {
    int16_t start;
    bool rising;
    std::vector<int16_t> states;
    std::vector<bool> rising_after;
  };
  const std::vector<Walk> walks{
      {15, false, {10, 5, 0, 5, 10, 15, 20}, {false, false, true, true, true, true, true}},
      {99, true, {100, 99, 98}, {false, false, false}},
      {81, false, {80}, {false}},
      {1, false, {0, 5}, {true, true}},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.start);
    gameinfo_rec.industry_state = w.start;
    gameinfo_rec.industry_rising = w.rising ? flag_true : flag_false;
    const uint32_t seed = 11;
    seed_random(seed);
    for (std::size_t week = 0; week < w.states.size(); ++week) {
      ASSERT_TRUE(weekly_industry_state());
      const GameInfoRecord stored = stored_game_info();
      EXPECT_EQ(stored.industry_state, w.states[week]) << "week " << week;
      EXPECT_EQ(stored.industry_rising != 0, w.rising_after[week]) << "week " << week;
      EXPECT_EQ(gameinfo_rec.industry_state, stored.industry_state);
    }
    EXPECT_TRUE(drawn_since(seed, 0));
  }
}

// From 20 to 80 the industry moves one point on a draw of 8 or less in 14;
// on a higher draw nothing is written.
TEST_F(PublicImageTest, InTheMiddleBandTheIndustryMovesOnlyOnADrawOfEightOrLess) {
  struct Case {
    int16_t state;
    bool rising;
    int draw;
    int16_t after;
  };
  const std::vector<Case> cases{{20, true, 8, 21}, {20, true, 9, 20},  {20, false, 1, 19},
                                {50, false, 9, 50}, {80, false, 8, 79}, {80, true, 14, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " draw " + std::to_string(c.draw));
    gameinfo_rec.industry_state = c.state;
    gameinfo_rec.industry_rising = c.rising ? flag_true : flag_false;
    ASSERT_TRUE(store_game_info());
    const uint32_t seed = seed_giving({{14, c.draw}});
    seed_random(seed);
    ASSERT_TRUE(weekly_industry_state());
    EXPECT_EQ(stored_game_info().industry_state, c.after);
    EXPECT_TRUE(drawn_since(seed, 1));
  }
}

// ---- Advertising -----------------------------------------------------------------

TEST(AdvertisingRules, AdvertisingAwayFromTheIdealMovesImageByHowFarItIs) {
  struct Case {
    int16_t offset, level;
    int change;
  };
  const std::vector<Case> cases{
      {-25, 2, -3}, {-21, 2, -3}, {-20, 2, -2}, {-11, 2, -2}, {-10, 2, -1}, {-1, 2, -1}, {0, 2, 0},
      {1, 2, 1},    {25, 2, 1},   {25, 4, 1},   {-25, 1, -3}, {10, 1, 1},   {11, 1, 2},  {20, 1, 2},
      {21, 1, 3},   {25, 1, 3},   {0, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(advertising_image_change(static_cast<int16_t>(50 + c.offset), 50, c.level), c.change)
        << c.offset << " on " << c.level;
}

// Every promotion is measured against its own ideal: the player's loses three
// points for 25 below it; a rival at image 1 falls a level on the first of
// its three points and loses the other two from its new image; a rival at
// its ideal is left alone.
TEST_F(PublicImageTest, EachPromotionGainsOrLosesImageAgainstItsIdealAdvertising) {
  gameinfo_rec.mail_bankruptcy = 0;
  write_file("promos.dat", std::vector<PromotionRecord>{fed_at(player, "MINE", 2, 60, 50), fed_at(rival, "RIV", 2, 1, 40),
                                                        fed_at(other, "OTH", 3, 60, 55), fed_at(7, "UP", 4, 40, 56)});
  ASSERT_TRUE(weekly_advertising());
  EXPECT_EQ(fed(player).image, 57);
  EXPECT_EQ(fed(rival).size, 3);
  EXPECT_EQ(fed(rival).image, 78);
  EXPECT_EQ(fed(other).image, 60);
  EXPECT_EQ(fed(7).image, 41);
  EXPECT_EQ(inbox_texts(), (std::vector<std::string>{"RIV have fallen to Cult level."}));
}

// ---- The player's roster size ---------------------------------------------------

TEST(RosterSizeRules, TheShortfallPenaltyFollowsTheTableForEveryDifficulty) {
  // Easy, Medium, Hard, Rock Hard.
  const std::array<int16_t, 4> none{0, 0, 0, 0}, small{0, 1, 3, 5}, large{1, 3, 5, 8}, huge{1, 5, 7, 10};
  const std::vector<std::pair<int, std::array<int16_t, 4>>> rows{
      {-3, none}, {0, none}, {1, small}, {5, small}, {6, large}, {10, large}, {11, huge}, {40, huge}};
  for (const auto& [shortfall, penalties] : rows)
    for (int16_t level = 1; level <= 4; ++level)
      EXPECT_EQ(roster_size_penalty(shortfall, level), penalties[static_cast<std::size_t>(level - 1)])
          << shortfall << " on " << level;
  EXPECT_EQ(roster_size_penalty(11, 0), 0);
  EXPECT_EQ(roster_size_penalty(11, 5), 0);
}

// A week wears down the gimmick of every worker of the player's except a
// development deal and the "Unique" gimmick; past -100 a gimmick is set back
// to -50. Workers elsewhere are left alone.
TEST_F(PublicImageTest, AWeekWearsThePlayersGimmicksExceptDevelopmentDealsAndUnique) {
  struct Case {
    const char* what;
    int16_t employer, position, gimmick, freshness, after;
  };
  const std::vector<Case> cases{
      {"-95", player, 3, 5, -95, -50},         {"-100", player, 1, 5, -100, -50},
      {"-93", player, 4, 5, -93, -100},        {"fresh", player, 25, 5, 20, 13},
      {"development", player, 7, 5, 20, 20},   {"unique", player, 2, unique_gimmick, 20, 20},
      {"elsewhere", rival, 3, 5, -95, -95},
  };
  std::vector<WrestlerRecord> workers;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    WrestlerRecord w = basic_worker(static_cast<int16_t>(k + 1), cases[k].what, cases[k].employer);
    w.position[0] = cases[k].position;
    w.gimmick[0] = cases[k].gimmick;
    w.gimmick_freshness = cases[k].freshness;
    workers.push_back(w);
  }
  // His second slot counts for him: the player in slot 2, a development deal there.
  WrestlerRecord second = basic_worker(20, "second slot", rival);
  second.employer = {rival, player, 0};
  second.position = {1, 7, 0};
  second.gimmick = {5, 5, 0};
  second.gimmick_freshness = 0;
  workers.push_back(second);
  write_file("wrestler.dat", workers);
  // Backyard at image 50 wants 8 workers: the player's 7 cost him a point.
  write_file("promos.dat", std::vector<PromotionRecord>{fed_at(player, "MINE", 6, 50)});
  ASSERT_TRUE(weekly_roster_size());
  for (std::size_t k = 0; k < cases.size(); ++k)
    EXPECT_EQ(worker(static_cast<int16_t>(k + 1)).gimmick_freshness, cases[k].after) << cases[k].what;
  EXPECT_EQ(worker(20).gimmick_freshness, 0);
  EXPECT_EQ(fed(player).image, 49);
}

// The roster against the ideal size: at the ideal nothing, one short a point
// on Medium and nothing on Easy, and the table's rows by difficulty.
TEST_F(PublicImageTest, AShortRosterCostsThePlayerImageByDifficulty) {
  struct Case {
    int roster;
    int16_t level, image_after;
  };
  // Backyard at image 50 wants 8 workers at an industry of 60.
  const std::vector<Case> cases{{8, 2, 50}, {9, 4, 50}, {7, 2, 49}, {7, 1, 50}, {3, 2, 49},
                                {2, 1, 49}, {2, 4, 42}, {0, 3, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roster) + " on " + std::to_string(c.level));
    std::vector<WrestlerRecord> workers;
    for (int k = 0; k < c.roster; ++k) workers.push_back(basic_worker(static_cast<int16_t>(k + 1), "w", player));
    workers.push_back(basic_worker(50, "elsewhere", rival));
    write_file("wrestler.dat", workers);
    write_file("promos.dat", std::vector<PromotionRecord>{fed_at(rival, "RIV", 6, 50), fed_at(player, "MINE", 6, 50)});
    use_difficulty(c.level);
    ASSERT_TRUE(weekly_roster_size());
    EXPECT_EQ(fed(player).image, c.image_after);
    EXPECT_EQ(fed(rival).image, 50);
  }
}

// The penalty goes through the public-image change: a Small promotion taken
// to 0 falls to Backyard, and Maelis says so.
TEST_F(PublicImageTest, ARosterPenaltyToZeroDropsThePlayerALevel) {
  use_difficulty(difficulty_level::rock_hard);
  write_file("promos.dat", std::vector<PromotionRecord>{fed_at(player, "MINE", 5, 2)});
  write_file("wrestler.dat", std::vector<WrestlerRecord>{});
  seed_random(seed_giving({{3, 1}, {3, 1}}));
  ASSERT_TRUE(weekly_roster_size());
  EXPECT_EQ(fed(player).size, 6);
  EXPECT_EQ(fed(player).image, 80);
  EXPECT_EQ(player_fed_size, 6);
  EXPECT_EQ(inbox(), (std::vector<std::string>{"Maelis | We have fallen to Backyard level. | Maelis"}));
}

TEST_F(PublicImageTest, WithoutThePlayersPromotionOnlyTheGimmicksWear) {
  WrestlerRecord w = basic_worker(1, "w", player);
  w.gimmick[0] = 5;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{w});
  write_file("promos.dat", std::vector<PromotionRecord>{fed_at(rival, "RIV", 6, 1)});
  ASSERT_TRUE(weekly_roster_size());
  EXPECT_EQ(worker(1).gimmick_freshness, -7);
  EXPECT_EQ(fed(rival).image, 1);
}

// ---- Month-end trends ----------------------------------------------------------------

TEST(TrendRules, ARunCountsTheMonthsMovingTheWayOfTheNewest) {
  struct Case {
    std::array<int32_t, 5> history;
    int direction, run;
  };
  const std::vector<Case> cases{
      {{437, 430, 425, 410, 402}, 1, 4}, {{437, 430, 431, -1, -1}, 1, 1}, {{437, -1, 425, 410, 402}, 0, 0},
      {{5, 4, 3, -1, -1}, 1, 2},         {{1, 2, 3, 4, 5}, -1, 4},         {{1, 2, 3, 3, 5}, -1, 2},
      {{2, 1, 0, 0, -1}, 1, 2},          {{3, 3, 3, 3, 3}, 0, 4},          {{5, 4, -1, 3, 2}, 1, 1},
      {{-4, -3, -2, -1, 0}, -1, 2}};
  for (const Case& c : cases) {
    const HistoryTrend t = history_trend(c.history);
    EXPECT_EQ(t.direction, c.direction) << c.history[0] << "," << c.history[1] << "," << c.history[2];
    EXPECT_EQ(t.run, c.run) << c.history[0] << "," << c.history[1] << "," << c.history[2];
  }
  const std::array<int16_t, 5> shorts{437, 430, 425, 410, 402};
  EXPECT_EQ(history_trend(shorts).run, 4);
}

// Every promotion's histories move a month older with its standing and money
// in front, the oldest month dropped.
TEST_F(PublicImageTest, TheMonthEndPutsEveryPromotionsStandingAndMoneyInItsHistories) {
  PromotionRecord full = fed_at(rival, "RIV", 3, 45);
  full.money = 2500000;
  full.status_history = {1, 2, 3, 4, 5};
  full.money_history = {10, 20, 30, 40, 50};
  PromotionRecord young = fed_at(other, "NEW", 6, 9);
  young.money = -7000;
  young.status_history = {9, -1, -1, -1, -1};
  young.money_history = {-1, -1, -1, -1, -1};
  write_file("promos.dat", std::vector<PromotionRecord>{full, young});
  ASSERT_TRUE(monthly_image_money_trends());
  EXPECT_EQ(fed(rival).status_history, (std::array<int16_t, 5>{345, 1, 2, 3, 4}));
  EXPECT_EQ(fed(rival).money_history, (std::array<int32_t, 5>{2500000, 10, 20, 30, 40}));
  EXPECT_EQ(fed(other).status_history, (std::array<int16_t, 5>{9, 9, -1, -1, -1}));
  EXPECT_EQ(fed(other).money_history, (std::array<int32_t, 5>{-7000, -1, -1, -1, -1}));
  EXPECT_TRUE(inbox().empty());
}

// The board's and the finance department's letters by the run of each
// history (newest first, as after the month-end), at most one of each.
TEST_F(PublicImageTest, RunsOfRisingOrFallingMonthsBringTheirLetters) {
  struct Case {
    std::array<int16_t, 5> status;
    std::array<int32_t, 5> money;
    std::vector<std::string> letters;
  };
  const std::array<int32_t, 5> flat{900, 900, -1, -1, -1};
  const std::array<int16_t, 5> still{437, 437, -1, -1, -1};
  const std::string board = "The Board | ";
  const std::string finance = "Finance Dept. | ";
  const std::vector<Case> cases{
      {{437, 430, 425, 410, 402}, flat, {board + "Superb work, our public image is improving every month. | None"}},
      {{437, 430, 431, -1, -1}, flat, {}},
      {{437, 436, 435, 434, 440}, flat,
       {board + "Great work, this is the fourth consecutive month that our public image has risen. | None"}},
      {{437, 436, 440, -1, -1}, flat, {}},
      {{437, 436, 435, -1, -1}, flat, {board + "Good work, our public image is rising nicely. | None"}},
      {{430, 431, 432, -1, -1}, flat,
       {board + "Our public image seems to be falling...what are you going to do about it? | None"}},
      {{430, 431, 432, 433, 430}, flat,
       {board + "This is the fourth month running that our public image has dropped. I hope you have a plan to turn "
                "things around! | None"}},
      {{430, 431, 432, 433, 434}, flat,
       {board + "What are you doing? Our public image is dropping at a rapid rate! | None"}},
      {still, {900, 800, 700, -1, -1}, {finance + "Good work chief, our money is increasing nicely. | None"}},
      {still, {900, 800, 700, 600, 900},
       {finance + "Great work boss, we've been making money for three months running. | None"}},
      {still, {900, 800, 700, 600, 500}, {finance + "We're making money every month, this is great! | None"}},
      {still, {-900, -800, -700, -1, -1},
       {finance + "We've lost money for two months running now...maybe you should cut some costs? | None"}},
      {still, {-900, -800, -700, -600, -1},
       {finance + "Our money is going down, and has been for three months in a row. Uh-oh. | None"}},
      {still, {-900, -800, -700, -600, -500},
       {finance + "We're losing money too fast, we need to find a way to cut costs ASAP!!! | None"}},
      {{437, 436, 435, -1, -1}, {-900, -800, -700, -1, -1},
       {board + "Good work, our public image is rising nicely. | None",
        finance + "We've lost money for two months running now...maybe you should cut some costs? | None"}},
      {{437, -1, -1, -1, -1}, {900, -1, -1, -1, -1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status[0]) + "," + std::to_string(c.status[1]) + "," + std::to_string(c.status[2]) +
                 " / " + std::to_string(c.money[0]) + "," + std::to_string(c.money[1]));
    // A National promotion at image 37 stands at 437; the month-end puts its
    // standing and money in front of the four older months.
    PromotionRecord mine = fed_at(player, "MINE", 2, static_cast<int16_t>(c.status[0] - 400));
    mine.money = c.money[0];
    mine.status_history = {c.status[1], c.status[2], c.status[3], c.status[4], 999};
    mine.money_history = {c.money[1], c.money[2], c.money[3], c.money[4], 999};
    write_file("promos.dat", std::vector<PromotionRecord>{fed_at(rival, "RIV", 2, 50), mine});
    write_file("news.dat", std::vector<MailRecord>{});
    ASSERT_TRUE(monthly_image_money_trends());
    EXPECT_EQ(fed(player).status_history, c.status);
    EXPECT_EQ(inbox(), c.letters);
  }
}

// The owner of the player's promotion writes the board's letters himself;
// after the breakaway only the money letters come.
TEST_F(PublicImageTest, TheOwnerSignsTheBoardsLettersAndTheBreakawayStopsThem) {
  PromotionRecord mine = fed_at(player, "MINE", 2, 37);
  mine.money = 500;
  mine.status_history = {436, 435, -1, -1, -1};
  mine.money_history = {600, 700, -1, -1, -1};
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Other Owner", 1, rival, 50),
                                                   staff(2, "Head Booker", 2, player, 50),
                                                   staff(3, "Dame Ursa Pell", 1, player, 50)});
  for (bool breakaway : {false, true}) {
    SCOPED_TRACE(breakaway);
    write_file("promos.dat", std::vector<PromotionRecord>{mine});
    write_file("news.dat", std::vector<MailRecord>{});
    gameinfo_rec.breakaway_done = breakaway ? flag_true : flag_false;
    ASSERT_TRUE(monthly_image_money_trends());
    std::vector<std::string> letters{
        "Dame Ursa Pell | Good work, our public image is rising nicely. | Dame.jpg",
        "Finance Dept. | We've lost money for two months running now...maybe you should cut some costs? | None"};
    if (breakaway) letters.erase(letters.begin());
    EXPECT_EQ(inbox(), letters);
  }
}

// ---- In the day ----------------------------------------------------------------------

TEST_F(PublicImageTest, TheDayAdvanceRunsEachStepOnItsDay) {
  WrestlerRecord w = basic_worker(1, "w", player);
  w.gimmick[0] = 5;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{w});
  write_file("promos.dat", std::vector<PromotionRecord>{fed_at(player, "MINE", 6, 50, 10)});

  gameinfo_rec.industry_state = 15;
  gameinfo_rec.industry_rising = flag_false;
  advance_with_only("weekly_industry_state", sunday - 1);
  EXPECT_EQ(stored_game_info().industry_state, 15);
  gameinfo_rec.industry_state = 15;
  advance_with_only("weekly_industry_state", sunday);
  EXPECT_EQ(stored_game_info().industry_state, 10);
  EXPECT_EQ(fed(player).image, 48);

  gameinfo_rec.industry_state = 60;
  advance_with_only("weekly_advertising", sunday - 1);
  EXPECT_EQ(fed(player).image, 48);
  advance_with_only("weekly_advertising", sunday);
  EXPECT_EQ(fed(player).image, 49);

  advance_with_only("weekly_roster_size", sunday - 1);
  EXPECT_EQ(worker(1).gimmick_freshness, 0);
  advance_with_only("weekly_roster_size", sunday);
  EXPECT_EQ(worker(1).gimmick_freshness, -7);
  EXPECT_EQ(fed(player).image, 46);

  advance_with_only("monthly_image_money_trends", month_end - 1);
  EXPECT_EQ(fed(player).status_history[0], 0);
  advance_with_only("monthly_image_money_trends", month_end);
  // Image 46 after the roster's 3 points: a Backyard promotion at 46.
  EXPECT_EQ(fed(player).status_history[0], 46);
}

}  // namespace
}  // namespace test_public_image
