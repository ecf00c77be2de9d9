// New computer promotions: the chance by the number of promotions on file,
// the invented table, the new record's fields and the inbox's news.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/fantasy_promotions.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/shipped_folder.h"

namespace test_new_promotions {
using namespace core;
using namespace industry_step_fixture;

namespace {

using NewPromotionTest = IndustryStepTest;

// `count` promotions with ids 1 up, skipping 2, and initials P1, P2, ...
std::vector<PromotionRecord> promotions(int count) {
  std::vector<PromotionRecord> feds;
  for (int k = 0; k < count; ++k) {
    // Ids run 1, 3, 4, 5 and so on: the first record takes 1 and every later one takes k + 2. Id 2
    // is therefore never used, and it is the id the blank-record test expects the new promotion to
    // receive.
    const auto id = static_cast<int16_t>(k == 0 ? 1 : k + 2);
    feds.push_back(promotion(id, "P" + std::to_string(k + 1), 4));
  }
  return feds;
}

TEST(FantasyPromotions, TheTableIsInventedWithUniqueInitialsAndMatchingLogos) {
  // These are the initials of the shipped promotions; every invented row must avoid all of them,
  // which the count of 0 checks.
  const std::set<std::string> shipped{"HWE", "SWL", "BGF", "RMW", "LRA", "NSP", "BGW", "PTW",
                                      "CPG", "HPW", "KAW", "DLW", "HLW", "GPW", "CDS", "BBF", "ZAD", "ZKW"};
  std::set<std::string> initials;
  for (const FantasyPromotion& row : fantasy_promotions) {
    const std::string i(row.initials);
    // insert reports false in .second when the initials are already in the set, so a repeated row
    // fails and names its initials.
    EXPECT_TRUE(initials.insert(i).second) << i;
    EXPECT_EQ(shipped.count(i), 0u) << i;
    // Six is the width fixed_text gives initials in the blocking test below; names are capped at
    // 40 and logos at 20.
    EXPECT_LE(i.size(), 6u) << i;
    EXPECT_LE(row.name.size(), 40u) << row.name;
    EXPECT_LE(row.logo.size(), 20u) << row.logo;
    // The logo name is derived from the initials, so a row with "RoF" must use "fantasy_RoF.jpg".
    EXPECT_EQ(row.logo, "fantasy_" + i + ".jpg");
    EXPECT_GE(row.base, 1);
    EXPECT_LE(row.base, 3);
  }
}

TEST(FantasyPromotions, EveryRowsLogoIsInTheBuiltGameFolder) {
  const std::string folder = shipped_game_folder();
  // When no built folder is found, the check is skipped rather than failed.
  if (folder.empty()) GTEST_SKIP() << "no built game folder";
  for (const FantasyPromotion& row : fantasy_promotions)
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / "logos" / std::string(row.logo)))
        << row.logo;
}

// The draw of 5 is made always; below 17 promotions the draw of 3 decides.
TEST_F(NewPromotionTest, OneMayOpenBelowThirtyPromotions) {
  // Each draw is a (range, value) pair, and seed_giving turns the list into one seed that yields
  // those results in order; opens says whether a promotion is added.
  struct Case {
    int count;
    std::vector<std::pair<int, int>> draws;
    bool opens;
  };
  // Traced: 29 and 30 promotions with the same 5-draw of 2 give different results, so 30 is the
  // limit. At 20, a 5-draw of 3 does not open. At 16 both draws are made: 1 then 2 opens, while 2
  // then 1 does not.
  const std::vector<Case> cases{
      {29, {{5, 2}}, true},          {30, {{5, 2}}, false},         {20, {{5, 3}}, false},
      {16, {{5, 1}, {3, 2}}, true}, {16, {{5, 2}, {3, 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " promotions");
    write_file("promos.dat", promotions(c.count));
    // Emptying news.dat for each case means the inbox holds only this case's item.
    write_file("news.dat", std::vector<MailRecord>{});
    seed_random(seed_giving(c.draws));
    ASSERT_TRUE(monthly_new_cpu_feds());
    const auto feds = read_file<PromotionRecord>("promos.dat");
    // The file grows by exactly one record when a promotion opens and keeps its size otherwise.
    EXPECT_EQ(static_cast<int>(feds.size()), c.count + (c.opens ? 1 : 0));
    EXPECT_EQ(inbox().size(), c.opens ? 1u : 0u);
  }
}

TEST_F(NewPromotionTest, TheNewPromotionStartsFromABlankRecord) {
  game_date = make_date(2004, 3, 1);
  std::vector<PromotionRecord> feds = promotions(20);
  // The first record gets a non-zero announcer; the new record's 0 below shows that its fields are
  // not copied from an existing record.
  feds[0].event_announcer = 7;
  write_file("promos.dat", feds);
  // Row 17 ("RoF"), Regional (1 + 3), image 20 + 20, then the reserved
  // value and the risk.
  const uint32_t seed = seed_giving({{5, 2}, {50, 17}, {5, 3}, {60, 20}});
  // Running the same seed through the four known draws reveals the next two draws, of ranges 4 and
  // 70, which the step uses for reserved_a and risk. Reseeding afterwards lets the step see the
  // identical sequence.
  seed_random(seed);
  for (int range : {5, 50, 5, 60}) (void)random_number(range);
  const int reserved = random_number(4), risk = random_number(70);
  seed_random(seed);
  ASSERT_TRUE(monthly_new_cpu_feds());
  const auto after = read_file<PromotionRecord>("promos.dat");
  ASSERT_EQ(after.size(), 21u);
  const PromotionRecord& p = after.back();
  EXPECT_EQ(p.version, "4");
  // 2 is the id that promotions() leaves unused.
  EXPECT_EQ(p.id, 2);
  EXPECT_EQ(trim(p.name), "Reign of Flint");
  EXPECT_EQ(trim(p.initials), "RoF");
  EXPECT_EQ(trim(p.logo), "fantasy_RoF.jpg");
  // base 1 comes from table row 17, and size 4 is 1 plus the size draw of 3.
  EXPECT_EQ(p.base, 1);
  EXPECT_EQ(p.size, 4);
  EXPECT_EQ(p.money, 2000000);
  // The image is 20 plus the image draw of 20.
  EXPECT_EQ(p.image, 40);
  EXPECT_EQ(p.reserved_a, reserved);
  // The risk is the risk draw offset by 10.
  EXPECT_EQ(p.risk, 10 + risk);
  EXPECT_EQ(trim(p.banner), "None");
  EXPECT_EQ(trim(p.camp_name), "None");
  EXPECT_EQ(trim(p.dev_name), "None");
  EXPECT_EQ((std::vector<int16_t>{p.price_large, p.price_tv, p.price_house}), (std::vector<int16_t>{20, 15, 10}));
  EXPECT_EQ(p.merchandising, 40);
  EXPECT_EQ(p.production, 20);
  // 240 is (6 - size) x 100 + image, with size 4 and image 40: 2 x 100 + 40. The other four
  // history slots start at -1.
  EXPECT_EQ(p.status_history, (std::array<int16_t, 5>{240, -1, -1, -1, -1}));
  EXPECT_EQ(p.money_history, (std::array<int32_t, 5>{2000000, -1, -1, -1, -1}));
  EXPECT_EQ(p.event_announcer, 0);
  EXPECT_EQ(p.loan_amount, 0);
  EXPECT_EQ(p.sponsor_main, 0);
  for (const std::string& split : p.split_name) EXPECT_EQ(trim(split), "None");
  // The camp graduation is 366 days after the game date, written with the month name and a
  // two-digit year.
  EXPECT_EQ(trim(p.camp_graduation), format_date(game_date + 366, "mmmm yy"));
  // The single news item holds the title, body and logo, separated by " | ".
  EXPECT_EQ(inbox(), std::vector<std::string>{"New Promotion | A new promotion, Reign of Flint, has opened. | "
                                              "fantasy_RoF.jpg"});
}

// Sizes 2 to 6 by the size draw: the money, prices and levels of each.
TEST_F(NewPromotionTest, MoneyPricesAndLevelsFollowTheSize) {
  struct Case {
    int size_draw;
    int32_t money;
    int16_t large, tv, house, merchandising, production;
  };
  // Size draws 1 to 5 give sizes 2 to 6. Money, prices and the two levels all fall as size grows,
  // down to 0 merchandising and production at size 6.
  for (const Case& c : {Case{1, 10000000, 40, 30, 20, 80, 60}, Case{2, 5000000, 30, 20, 15, 60, 40},
                        Case{3, 2000000, 20, 15, 10, 40, 20}, Case{4, 1000000, 20, 15, 10, 20, 10},
                        Case{5, 200000, 10, 10, 5, 0, 0}}) {
    SCOPED_TRACE(c.size_draw);
    write_file("promos.dat", promotions(20));
    // A 5-draw of 2 opens a promotion with 20 on file, and a 50-draw of 1 picks row 1, so only the
    // size draw differs between cases.
    seed_random(seed_giving({{5, 2}, {50, 1}, {5, c.size_draw}}));
    ASSERT_TRUE(monthly_new_cpu_feds());
    const PromotionRecord p = read_file<PromotionRecord>("promos.dat").back();
    EXPECT_EQ(p.size, 1 + c.size_draw);
    EXPECT_EQ(p.money, c.money);
    EXPECT_EQ((std::vector<int16_t>{p.price_large, p.price_tv, p.price_house, p.merchandising, p.production}),
              (std::vector<int16_t>{c.large, c.tv, c.house, c.merchandising, c.production}));
  }
}

// Initials on file block a row only when they match exactly, case and all.
TEST_F(NewPromotionTest, OnlyExactInitialsBlockARow) {
  // "ROF" differs from row 17's "RoF" only in case, so the row is still chosen. An exact "RoF"
  // blocks it, and a second 50-draw of 1 then picks row 1, "IGC".
  for (const std::string& taken : {std::string("ROF"), std::string("RoF")}) {
    SCOPED_TRACE(taken);
    std::vector<PromotionRecord> feds = promotions(20);
    // feds[1] is the record with id 3; its initials are padded to 6 like a stored field.
    feds[1].initials = fixed_text(taken, 6);
    write_file("promos.dat", feds);
    seed_random(seed_giving({{5, 2}, {50, 17}, {50, 1}}));
    ASSERT_TRUE(monthly_new_cpu_feds());
    EXPECT_EQ(trim(read_file<PromotionRecord>("promos.dat").back().initials), taken == "ROF" ? "RoF" : "IGC");
  }
}

TEST_F(NewPromotionTest, ItRunsOnTheFirst) {
  write_file("promos.dat", promotions(20));
  seed_random(seed_giving({{5, 2}}));
  // Only this step runs while the day advances from 30 November. The record count going from 20 to
  // 21 shows it ran on reaching the first.
  advance_with_only("monthly_new_cpu_feds", make_date(2003, 11, 30));
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").size(), 21u);
}

}  // namespace
}  // namespace test_new_promotions
