// Sponsors of the industry: the pay caps, the rivals' daily signings into
// their empty slots, the freeing of sponsors whose promotion is gone, the
// fading promotion's image, the weekly walk-outs over risk and the monthly
// count-down, with the player's and the rivals' messages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/sponsor_deals.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/random_draws.h"

namespace test_sponsor_deals {
using namespace core;
using namespace industry_step_fixture;

namespace {

// The ids of two rival promotions, neither of them the player's, which the tests below use as
// owners of sponsor deals.
constexpr int16_t rival = 3;
constexpr int16_t other = 5;

using SponsorDealsTest = IndustryStepTest;

// Lists the main slot first, then the three minor slots in order, so one comparison checks a
// promotion's whole set of deals; 0 marks an empty slot.
std::array<int16_t, 4> slots(const PromotionRecord& p) {
  return {p.sponsor_main, p.sponsor_minor[0], p.sponsor_minor[1], p.sponsor_minor[2]};
}

// ---- Pay caps --------------------------------------------------------------------------------

TEST(SponsorTables, ThePayCapsHoldOnBothSidesOfTheImageBound) {
  // Global to Backyard: image above 50, 50 or less.
  const std::array<std::pair<int32_t, int32_t>, 6> caps{
      {{1000, 1000}, {920, 860}, {820, 700}, {600, 530}, {450, 320}, {250, 100}}};
  // The table is indexed by size minus one. Images 51 and 100 must give the high cap and 0 and 50
  // the low one, which puts the bound between 50 and 51: size 2 gives 920 at image 51 and 860 at
  // image 50.
  for (int16_t size = 1; size <= 6; ++size) {
    const auto [high, low] = caps[static_cast<std::size_t>(size - 1)];
    for (int16_t image : {int16_t{51}, int16_t{100}}) EXPECT_EQ(sponsor_pay_cap(size, image), high) << size << "/" << image;
    for (int16_t image : {int16_t{0}, int16_t{50}}) EXPECT_EQ(sponsor_pay_cap(size, image), low) << size << "/" << image;
  }
  // Sizes outside 1 to 6 have no cap, so a sponsor of any pay is out of reach.
  EXPECT_EQ(sponsor_pay_cap(0, 60), 0);
  EXPECT_EQ(sponsor_pay_cap(7, 60), 0);
}

// A free sponsor asking exactly the cap signs with the rival; one asking a
// thousand dollars more does not.
TEST_F(SponsorDealsTest, ARivalSignsASponsorAskingUpToItsCap) {
  struct Case {
    int16_t size, image;
    int32_t pay;
    bool signs;
  };
  // Each pair sits on one side of a cap: size 2 at image 51 has a cap of 920, so pay 920 signs and
  // 921 does not. The same cap at image 50 drops to 860.
  const std::vector<Case> cases{{1, 0, 1000, true},  {1, 100, 1001, false}, {2, 51, 920, true},  {2, 51, 921, false},
                                {2, 50, 860, true},  {2, 50, 861, false},   {6, 51, 250, true},  {6, 50, 101, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.image) + "/" + std::to_string(c.pay));
    PromotionRecord p = promotion(rival, "RIV", c.size);
    p.image = c.image;
    write_file("promos.dat", std::vector<PromotionRecord>{p});
    // The sponsor is free (promotion 0), has morality 10, and asks the case's pay; the fixed seed
    // makes the months draw the same on every run.
    write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, "Brightwater", 0, 10, c.pay)});
    seed_random(2);
    ASSERT_TRUE(daily_sponsor_deals());
    // A fed_id of 0 means the sponsor is still free.
    EXPECT_EQ(sponsor_of(1).fed_id, c.signs ? rival : 0);
    EXPECT_EQ(fed(rival).sponsor_main, c.signs ? 1 : 0);
  }
}

// ---- Daily deals ---------------------------------------------------------------------------

// Four empty slots are filled on one day, main first, with the first four
// free sponsors in file order that suit the rival's risk and cap; each deal
// lasts 5 to 16 months. The player's empty slots stay empty.
TEST_F(SponsorDealsTest, FourEmptySlotsFillOnOneDayInFileOrderAndThePlayersStayEmpty) {
  PromotionRecord mine = promotion(player, "MINE", 3);
  PromotionRecord riv = promotion(rival, "RIV", 3);
  riv.risk = 40;
  PromotionRecord half = promotion(other, "HLF", 3);
  half.sponsor_main = 1;
  // The other rival already holds the main slot and the second minor slot, leaving the first and
  // third minor slots to fill.
  half.sponsor_minor = {0, 13, 0};
  write_file("promos.dat", std::vector<PromotionRecord>{mine, riv, half});
  write_file("sponsor.dat", std::vector<SponsorRecord>{
                                sponsor(1, "Taken Elsewhere", other, 0, 10, 6), sponsor(2, "Too Prim", 0, 61, 10),
                                sponsor(3, "Too Dear", 0, 10, 701), sponsor(4, "Fourth", 0, 60, 700),
                                sponsor(5, "Fifth", 0, 0, 1), sponsor(6, "Sixth", 0, 0, 1),
                                sponsor(7, "Seventh", 0, 0, 1), sponsor(8, "Eighth", 0, 0, 1),
                                sponsor(9, "Ninth", 0, 0, 1), sponsor(13, "Thirteenth", other, 0, 1, 3)});
  // Six deals are signed, four for the rival and two for the other promotion, so six draws are
  // pinned. The first two, 1 and 12 out of 12, become the 5 and 16 months checked below, the two
  // ends of the 5 to 16 range.
  const uint32_t seed = seed_giving({{12, 1}, {12, 12}, {12, 0}, {12, 0}, {12, 0}, {12, 0}});
  seed_random(seed);
  ASSERT_TRUE(daily_sponsor_deals());

  // Sponsor 1 is taken, 2 is too prim for risk 40, and 3 asks 701 against the 700 that sponsor 4
  // signs at. That leaves 4 to 7 as the first four free sponsors that suit, in file order.
  EXPECT_EQ(slots(fed(rival)), (std::array<int16_t, 4>{4, 5, 6, 7}));
  // Less risky, the other rival suits the sponsor too prim for the first.
  EXPECT_EQ(slots(fed(other)), (std::array<int16_t, 4>{1, 2, 13, 8}));
  // The player's record is compared whole: its empty slots get no deal and nothing else in it
  // changes.
  EXPECT_EQ(fed(player), mine);
  EXPECT_EQ(sponsor_of(4).months_left, 5);
  EXPECT_EQ(sponsor_of(5).months_left, 16);
  for (int16_t id : {4, 5, 6, 7}) EXPECT_EQ(sponsor_of(id).fed_id, rival);
  for (int16_t id : {2, 6, 7, 8}) {
    EXPECT_GE(sponsor_of(id).months_left, 5);
    EXPECT_LE(sponsor_of(id).months_left, 16);
  }
  // No promotion takes sponsor 3 at its pay, and sponsor 9 is left over because only six slots
  // were empty.
  for (int16_t id : {3, 9}) EXPECT_EQ(sponsor_of(id).fed_id, 0);
  EXPECT_TRUE(drawn_since(seed, 6));
  // Each message reads sender, text and picture, split by bars. The rival's first deal opens the
  // inbox, and the other promotion's last deal closes it.
  EXPECT_EQ(inbox().front(), "RIV News | RIV have signed a sponsorship deal with Fourth! | RIV.jpg");
  EXPECT_EQ(inbox_texts().back(), "HLF have signed a sponsorship deal with Eighth!");
}

// A sponsor whose promotion is not in "promos.dat" is free again, without
// a word.
TEST_F(SponsorDealsTest, ASponsorOfAMissingPromotionIsFreedWithoutAMessage) {
  PromotionRecord riv = promotion(rival, "RIV", 2);
  // All four of the rival's slots are already full, so this day signs nothing, and the sponsor ids
  // in its slots need no entries in the file.
  riv.sponsor_main = 2;
  riv.sponsor_minor = {3, 4, 5};
  write_file("promos.dat", std::vector<PromotionRecord>{riv});
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, "Orphaned", 77, 10, 10, 9),
                                                       sponsor(2, "Loyal", rival, 10, 10, 4)});
  ASSERT_TRUE(daily_sponsor_deals());
  // Promotion 77 is not in the file, so its sponsor loses both its owner and its remaining months.
  EXPECT_EQ(sponsor_of(1).fed_id, 0);
  EXPECT_EQ(sponsor_of(1).months_left, 0);
  EXPECT_EQ(sponsor_of(2).fed_id, rival);
  EXPECT_EQ(sponsor_of(2).months_left, 4);
  EXPECT_TRUE(inbox().empty());
}

// The fading promotion loses a point of image a day only while all five
// conditions hold.
TEST_F(SponsorDealsTest, TheFadingPromotionSlipsOnlyWhileEveryConditionHolds) {
  struct Case {
    const char* what;
    std::string initials;
    int16_t id;
    int days_in;
    bool rising;
    int16_t state;
    int16_t image_after;
  };
  // To fade, a promotion must have the fading initials, not be the player's, be fewer than 450
  // days past the start, sit in an industry that is not rising, and have an industry state below
  // 50. Each case after the first breaks exactly one of these conditions.
  const std::string fading(fading_promotion_initials);
  const std::vector<Case> cases{
      {"all hold", fading, rival, 449, false, 49, 49},
      {"another promotion", "XYZ", rival, 0, false, 10, 50},
      {"the player's own", fading, player, 0, false, 10, 50},
      {"after 450 days", fading, rival, 450, false, 10, 50},
      {"a rising industry", fading, rival, 0, true, 10, 50},
      {"an industry at 50", fading, rival, 0, false, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("promos.dat", std::vector<PromotionRecord>{promotion(c.id, c.initials, 2)});
    // Setting the start date back by days_in makes the step see that many days of play.
    gameinfo_rec.start_date = ordinary_day - c.days_in;
    gameinfo_rec.industry_rising = c.rising ? flag_true : flag_false;
    gameinfo_rec.industry_state = c.state;
    ASSERT_TRUE(daily_sponsor_deals());
    EXPECT_EQ(fed(c.id).image, c.image_after);
  }
}

// ---- Weekly risk ---------------------------------------------------------------------------

// Risk 60 keeps a sponsor of morality 40 and loses one of 41: the player
// hears it from the News Desk, the rivals' losses are news by the option.
TEST_F(SponsorDealsTest, ASponsorWalksAwayFromRiskAboveItsMorals) {
  // The option value 1 and the player's size of 3 set which promotions' losses reach the inbox;
  // here BIG, of size 2, makes the news and SML, of size 5, does not.
  gameinfo_rec.mail_sponsor = 1;
  player_fed_size = 3;
  std::vector<PromotionRecord> feds;
  for (auto [id, initials, size] : std::vector<std::tuple<int16_t, std::string, int16_t>>{
           {player, "MINE", 3}, {rival, "BIG", 2}, {other, "SML", 5}}) {
    PromotionRecord p = promotion(id, initials, size);
    p.risk = 60;
    // Each promotion's main sponsor has morality 41 and its first minor sponsor has morality 40.
    // Against risk 60, only the main sponsor leaves.
    p.sponsor_main = static_cast<int16_t>(id * 10);
    p.sponsor_minor = {static_cast<int16_t>(id * 10 + 1), 0, 0};
    feds.push_back(p);
  }
  write_file("promos.dat", feds);
  std::vector<SponsorRecord> deals;
  for (const PromotionRecord& p : feds) {
    deals.push_back(sponsor(p.sponsor_main, trim(p.initials) + " Prim", p.id, 41, 10, 8));
    deals.push_back(sponsor(p.sponsor_minor[0], trim(p.initials) + " Easy", p.id, 40, 10, 8));
  }
  write_file("sponsor.dat", deals);
  ASSERT_TRUE(weekly_sponsor_risk());

  for (const PromotionRecord& p : feds) {
    // Only the main slot is cleared; the first minor deal stays with its months untouched.
    EXPECT_EQ(slots(fed(p.id)), (std::array<int16_t, 4>{0, p.sponsor_minor[0], 0, 0})) << trim(p.initials);
    EXPECT_EQ(sponsor_of(p.sponsor_main).fed_id, 0);
    EXPECT_EQ(sponsor_of(p.sponsor_main).months_left, 0);
    EXPECT_EQ(sponsor_of(p.sponsor_minor[0]).fed_id, p.id);
    EXPECT_EQ(sponsor_of(p.sponsor_minor[0]).months_left, 8);
  }
  // The player's loss comes from the News Desk with no picture, while a rival's comes from its own
  // news sender with its initials' picture.
  EXPECT_EQ(inbox(), (std::vector<std::string>{
                         "News Desk | MINE Prim have ended our sponsorship deal due to the increasingly risky material "
                         "that we are using. | None",
                         "BIG News | BIG Prim have ended their sponsorship deal with BIG due to the increasingly risky "
                         "material that they are using. | BIG.jpg"}));
}

// ---- Monthly endings -------------------------------------------------------------------------

TEST_F(SponsorDealsTest, DealsCountDownAndEndAtNothing) {
  gameinfo_rec.mail_sponsor = 1;
  player_fed_size = 3;
  PromotionRecord mine = promotion(player, "MINE", 3);
  mine.sponsor_main = 1;
  mine.sponsor_minor = {2, 0, 0};
  PromotionRecord big = promotion(rival, "BIG", 1);
  big.sponsor_main = 3;
  big.sponsor_minor = {4, 5, 0};
  PromotionRecord small = promotion(other, "SML", 5);
  small.sponsor_main = 6;
  write_file("promos.dat", std::vector<PromotionRecord>{mine, big, small});
  // Months left of 1 run out this month, and 2 drops to 1. Deals already at 0 or below also end,
  // as Big Stuck and Big Broken show.
  write_file("sponsor.dat", std::vector<SponsorRecord>{
                                sponsor(1, "Mine Ending", player, 10, 10, 1), sponsor(2, "Mine Going", player, 10, 10, 2),
                                sponsor(3, "Big Ending", rival, 10, 10, 1), sponsor(4, "Big Stuck", rival, 10, 10, 0),
                                sponsor(5, "Big Broken", rival, 10, 10, -3), sponsor(6, "Small Ending", other, 10, 10, 1),
                                sponsor(7, "Free One", 0, 10, 10, 6), sponsor(8, "Lost Fed", 77, 10, 10, 4)});
  ASSERT_TRUE(monthly_sponsor_endings());

  // Only Mine Going survives, in the player's first minor slot; every slot whose deal ended is
  // emptied.
  EXPECT_EQ(slots(fed(player)), (std::array<int16_t, 4>{0, 2, 0, 0}));
  EXPECT_EQ(slots(fed(rival)), (std::array<int16_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(slots(fed(other)), (std::array<int16_t, 4>{0, 0, 0, 0}));
  const std::vector<std::pair<int16_t, int16_t>> after{{0, 0}, {player, 1}, {0, 0},  {0, 0},
                                                       {0, 0}, {0, 0},      {0, 0}, {77, 0}};
  for (int16_t id = 1; id <= 8; ++id) {
    const SponsorRecord s = sponsor_of(id);
    EXPECT_EQ(std::make_pair(s.fed_id, s.months_left), after[static_cast<std::size_t>(id - 1)]) << trim(s.name);
  }
  // Mine Going, whose deal continues, gets no message, and neither does SML's ending at size 5.
  // Every ending BIG had is reported, whatever its months were.
  EXPECT_EQ(inbox(), (std::vector<std::string>{
                         "News Desk | Our sponsorship deal with Mine Ending has now ended. | None",
                         "BIG News | Big Ending have ended their sponsorship deal with BIG. | BIG.jpg",
                         "BIG News | Big Stuck have ended their sponsorship deal with BIG. | BIG.jpg",
                         "BIG News | Big Broken have ended their sponsorship deal with BIG. | BIG.jpg"}));
}

// ---- In the day ----------------------------------------------------------------------------

TEST_F(SponsorDealsTest, TheDayAdvanceRunsEachSponsorStepOnItsDay) {
  PromotionRecord riv = promotion(rival, "RIV", 2);
  riv.risk = 80;
  riv.sponsor_main = 1;
  write_file("promos.dat", std::vector<PromotionRecord>{riv, promotion(player, "MINE", 4)});
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, "Prim", rival, 50, 10, 1)});

  // These two days fall on a Saturday and the Sunday after it. Weekly risk acts only on the
  // Sunday, and risk 80 then drives off a sponsor of morality 50.
  const Date saturday = make_date(2004, 3, 13), sunday = saturday + 1;
  advance_with_only("weekly_sponsor_risk", saturday);
  EXPECT_EQ(sponsor_of(1).fed_id, rival);
  advance_with_only("weekly_sponsor_risk", sunday);
  EXPECT_EQ(sponsor_of(1).fed_id, 0);

  // With morality 0 the sponsor survives the risk step; it then ends on the month's last day, the
  // 31st, and not on the 30th.
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, "Prim", rival, 0, 10, 1)});
  advance_with_only("monthly_sponsor_endings", make_date(2004, 3, 30));
  EXPECT_EQ(sponsor_of(1).months_left, 1);
  advance_with_only("monthly_sponsor_endings", make_date(2004, 3, 31));
  EXPECT_EQ(sponsor_of(1).fed_id, 0);

  // The earlier steps emptied the rival's main slot, so the daily step signs the free sponsor into
  // it.
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, "Prim", 0, 0, 10)});
  advance_with_only("daily_sponsor_deals", ordinary_day);
  EXPECT_EQ(sponsor_of(1).fed_id, rival);
}

}  // namespace
}  // namespace test_sponsor_deals
