// The bidding war for a worker under written contract with a rival: the
// worker's checks of a bid, the rival's limit, the matched and the won bid
// with the pending move they store, and the dialog's counter-offer area.
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "market/bidding_war.h"
#include "market/frmBid.h"
#include "market/frmOtherWres.h"
#include "tests/support/market_fixture.h"
#include "tests/support/shipped_folder.h"

namespace test_bidding_war {
using namespace core;
using namespace market_fixture;
using bidding_war::Bid;

namespace {

// A midcarder of the rival on 100 a month with 3 months left, who thinks
// well of the player.
WrestlerRecord contracted(int16_t id = 1, const std::string& name = "Held Man") {
  // Position 3 ranks as Midcard, with no slot bonus in the rival's valuation. An opinion of 50 and
  // three months left both sit inside the worker's bounds, so a plain bid at his own wage passes
  // every check.
  WrestlerRecord w = hired(id, name, abc, "Wri");
  w.wage = 100;
  w.contract_months = 3;
  w.position = {3, 0, 0};
  w.player_opinion = 50;
  w.attitude = 50;
  w.behaviour = 50;
  return w;
}

// ---- The worker's checks ----------------------------------------------------------------

TEST(BidRules, EachCheckRefusesOnItsSideOfTheBoundAndPassesOnTheOther) {
  // The refusals are compared verbatim, including the lowercase "i'm", so any change to the
  // wording breaks these cases.
  const std::string no_matter = "I don't want to work for you, no matter what the offer.";
  const std::string too_much_left = "I don't think it's a good idea to negotiate with so much of my contract left.";
  const std::string full_time = "I don't want to become a full time wrestler.";
  const std::string too_small = "Sorry, your promotion is too small for me to consider joining.";
  const std::string dropping = "I don't think dropping to a much smaller promotion is a good career move.";
  const std::string not_better = "I don't think this offer represents a good career move.";
  const std::string wage_cut = "A wage cut? Tempting as that sounds, i'm going to have to say no.";
  const std::string six_months = "A 6 month contract? Is that it?";
  const std::string too_long = "This contract is too long for me.";
  const std::string creative = "I don't want to lose my creative control without extra money to compensate.";

  // Promotion sizes count down: 1 is the largest (Global), then National, Cult and Regional as the
  // case names use them. A refusal of nullopt means the worker accepts the bid.
  struct Case {
    const char* what;
    std::function<void(WrestlerRecord&)> make;
    int16_t rival_size;
    int16_t player_size;
    Bid bid;
    std::optional<std::string> refusal;
  };
  const auto same = [](WrestlerRecord&) {};
  // Changes only the worker's primary slot, position[0]. The values used are 25 for non-wrestler,
  // 50 for manager and 5 for opener.
  const auto position = [](int16_t c) { return [c](WrestlerRecord& w) { w.position[0] = c; }; };
  // The default bid is Upper Midcard for 1 Year with no creative control, so most cases vary a
  // single term.
  const auto bid = [](int wage, const char* place = "Upper Midcard", const char* length = "1 Year",
                      bool creative_offered = false) { return Bid{wage, place, length, creative_offered}; };
  // The cases come in pairs on each side of a bound, against a wage of 100. A same-slot move needs
  // 150 (1.5 times). A non-wrestler or manager kept in his kind needs 175. A Global-to-Cult drop
  // needs 180. Six months needs 145, and on a wage of 10 needs 14 (13 fails). Four or five years
  // needs 125. Giving up creative control needs 125 unless it is offered.
  const Case cases[] = {
      {"opinion 19", [](WrestlerRecord& w) { w.player_opinion = 19; }, 2, 2, bid(300), no_matter},
      {"opinion 20", [](WrestlerRecord& w) { w.player_opinion = 20; }, 2, 2, bid(100), std::nullopt},
      {"4 months left", [](WrestlerRecord& w) { w.contract_months = 4; }, 2, 2, bid(300), too_much_left},
      {"3 months left", same, 2, 2, bid(100), std::nullopt},
      {"non-wrestler offered the ring", position(25), 2, 2, bid(300, "Midcard"), full_time},
      {"non-wrestler offered his place, 174", position(25), 2, 2, bid(174, "Non-wrestler"), not_better},
      {"non-wrestler offered his place, 175", position(25), 2, 2, bid(175, "Non-wrestler"), std::nullopt},
      {"Global rival, Regional bidder", same, 1, 4, bid(300), too_small},
      {"Global rival, Cult bidder, 179", same, 1, 3, bid(179), dropping},
      {"Global rival, Cult bidder, 180", same, 1, 3, bid(180), std::nullopt},
      {"Global rival, National bidder, 179", same, 1, 2, bid(179), std::nullopt},
      {"Global rival's manager, Cult bidder, 179", position(50), 1, 3, bid(179, "Manager"), dropping},
      {"Global rival's opener, Cult bidder", position(5), 1, 3, bid(100, "Main Event"), std::nullopt},
      {"no better slot, 149", same, 2, 2, bid(149, "Midcard"), not_better},
      {"no better slot, 150", same, 2, 2, bid(150, "Midcard"), std::nullopt},
      {"manager kept a manager, 174", position(50), 2, 2, bid(174, "Manager"), not_better},
      {"manager kept a manager, 175", position(50), 2, 2, bid(175, "Manager"), std::nullopt},
      {"wage cut 99", same, 2, 2, bid(99), wage_cut},
      {"wage 100", same, 2, 2, bid(100), std::nullopt},
      {"6 months, 144", same, 2, 2, bid(144, "Upper Midcard", "6 Months"), six_months},
      {"6 months, 145", same, 2, 2, bid(145, "Upper Midcard", "6 Months"), std::nullopt},
      {"6 months on 10, 13", [](WrestlerRecord& w) { w.wage = 10; }, 2, 2, bid(13, "Upper Midcard", "6 Months"),
       six_months},
      {"6 months on 10, 14", [](WrestlerRecord& w) { w.wage = 10; }, 2, 2, bid(14, "Upper Midcard", "6 Months"),
       std::nullopt},
      {"4 years, 124", same, 2, 2, bid(124, "Upper Midcard", "4 Years"), too_long},
      {"4 years, 125", same, 2, 2, bid(125, "Upper Midcard", "4 Years"), std::nullopt},
      {"5 years, 124", same, 2, 2, bid(124, "Upper Midcard", "5 Years"), too_long},
      {"creative given up, 124", [](WrestlerRecord& w) { w.creative_control = -1; }, 2, 2, bid(124), creative},
      {"creative given up, 125", [](WrestlerRecord& w) { w.creative_control = -1; }, 2, 2, bid(125), std::nullopt},
      {"creative kept", [](WrestlerRecord& w) { w.creative_control = -1; }, 2, 2,
       bid(100, "Upper Midcard", "1 Year", true), std::nullopt},
  };
  // Each case starts from a fresh baseline, so one case's change never leaks into the next.
  for (const Case& c : cases) {
    WrestlerRecord w = contracted();
    c.make(w);
    EXPECT_EQ(bidding_war::bid_refusal(w, c.bid, c.rival_size, c.player_size), c.refusal) << c.what;
  }
}

TEST(BidRules, ManagersAndNonWrestlersRankAsMidAndUpperMidcarders) {
  // Managers rank as Midcard (3) and non-wrestlers as Upper Midcard (2), which sets the slot they
  // are compared on. Development Deal ranks below Jobber at 7, and text that is not a bid slot,
  // such as Referee, gives 0.
  const std::pair<const char*, int16_t> ranks[] = {
      {"Main Event", 1}, {"Upper Midcard", 2}, {"Midcard", 3},          {"Lower Midcard", 4}, {"Opener", 5},
      {"Jobber", 6},     {"Manager", 3},       {"Development Deal", 7}, {"Non-wrestler", 2},  {"Referee", 0},
  };
  for (const auto& [text, rank] : ranks) EXPECT_EQ(bidding_war::position_rank(text), rank) << text;
}

// ---- The rival's limit ----------------------------------------------------------------------

// A worker worth nothing to the rival: no popularity, skills or bonuses.
WrestlerRecord worth_nothing() {
  // Age 30 lies inside the 25 to 40 band that carries no age bonus. Attitude and behaviour of 50
  // from contracted() are above their penalty bounds.
  WrestlerRecord w = contracted();
  w.over = 0;
  w.age = 30;
  return w;
}

// At 40,000,000 the rival's size and money no longer cap the limit, so the limit equals the full
// valuation.
constexpr int32_t rich = 40'000'000;

// Each case changes one attribute of the worthless worker and expects the limit to equal that
// attribute's worth alone. The rival has size 1 and the rich purse, so no ceiling cuts it.
TEST(BidRules, TheRivalValuesHisPopularitySkillsLooksSlotAgeAndCharacter) {
  struct Case {
    const char* what;
    std::function<void(WrestlerRecord&)> make;
    int worth;
  };
  std::vector<Case> cases;
  // The over bands are ten wide, with both edges of each band tested: 91 to 100 gives 180, 81 to
  // 90 gives 125, and so on down to 11 to 20 giving 10. Ten or less is worth nothing.
  const std::pair<int16_t, int> over_bands[] = {{100, 180}, {91, 180}, {90, 125}, {81, 125}, {80, 80}, {71, 80},
                                                {70, 60},   {61, 60},  {60, 40},  {51, 40},  {50, 30}, {41, 30},
                                                {40, 20},   {31, 20},  {30, 15},  {21, 15},  {20, 10}, {11, 10},
                                                {10, 0},    {0, 0}};
  for (const auto& [over, worth] : over_bands) {
    cases.push_back({"over", [over](WrestlerRecord& w) { w.over = over; }, worth});
  }
  // The four skills share the same bands: 90 and up gives 40, 80 to 89 gives 30, 70 to 79 gives
  // 10, 60 to 69 gives 5, and below 60 gives nothing.
  const std::pair<int16_t, int> skill_bands[] = {{100, 40}, {90, 40}, {89, 30}, {80, 30}, {79, 10},
                                                 {70, 10},  {69, 5},  {60, 5},  {59, 0}};
  for (const auto& [skill, worth] : skill_bands) {
    cases.push_back({"brawl", [skill](WrestlerRecord& w) { w.brawl = skill; }, worth});
    cases.push_back({"tech", [skill](WrestlerRecord& w) { w.tech = skill; }, worth});
    cases.push_back({"speed", [skill](WrestlerRecord& w) { w.speed = skill; }, worth});
    cases.push_back({"charisma", [skill](WrestlerRecord& w) { w.charisma = skill; }, worth});
  }
  // The flags count as set at -1. Ages under 25 add 10 and ages over 40 take 10. Attitude under 40
  // takes 10. Behaviour 20 to 39 takes 10 and under 20 takes 30.
  const std::vector<Case> others = {
      {"superstar look", [](WrestlerRecord& w) { w.superstar_look = -1; }, 40},
      {"diva", [](WrestlerRecord& w) { w.diva = -1; }, 15},
      {"high spots", [](WrestlerRecord& w) { w.high_spots = -1; }, 2},
      {"main event", [](WrestlerRecord& w) { w.position[0] = 1; }, 30},
      {"upper midcard", [](WrestlerRecord& w) { w.position[0] = 2; }, 15},
      {"age 24", [](WrestlerRecord& w) { w.age = 24; }, 10},
      {"age 25", [](WrestlerRecord& w) { w.age = 25; }, 0},
      {"age 40", [](WrestlerRecord& w) { w.age = 40; }, 0},
      {"age 41", [](WrestlerRecord& w) { w.age = 41; }, -10},
      {"attitude 39", [](WrestlerRecord& w) { w.attitude = 39; }, -10},
      {"attitude 40", [](WrestlerRecord& w) { w.attitude = 40; }, 0},
      {"behaviour 40", [](WrestlerRecord& w) { w.behaviour = 40; }, 0},
      {"behaviour 39", [](WrestlerRecord& w) { w.behaviour = 39; }, -10},
      {"behaviour 20", [](WrestlerRecord& w) { w.behaviour = 20; }, -10},
      {"behaviour 19", [](WrestlerRecord& w) { w.behaviour = 19; }, -30},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  for (const Case& c : cases) {
    WrestlerRecord w = worth_nothing();
    c.make(w);
    EXPECT_EQ(bidding_war::rival_limit(w, 1, rich), c.worth) << c.what;
  }
}

TEST(BidRules, ARivalBelowFortyMillionPaysNoMoreThanItsSizeAndMoneyAllow) {
  // Every bonus at once: 180 + 4 x 40 + 40 + 15 + 2 + 30 + 10.
  WrestlerRecord star = worth_nothing();
  star.over = 100;
  star.brawl = star.tech = star.speed = star.charisma = 95;
  star.superstar_look = star.diva = star.high_spots = -1;
  star.position[0] = 1;
  star.age = 20;
  ASSERT_EQ(bidding_war::rival_limit(star, 1, rich), 437);
  // The ceiling for sizes 1 to 6 is raised by 20 for each started 10,000,000 above the first
  // 10,000,000. The limit is the smaller of that and the worth. For example, size 3 with
  // 15,000,000 gives 80 + 20 = 100.
  const int ceilings[] = {225, 180, 80, 60, 40, 30};
  struct Money {
    int32_t money;
    int rise;
  };
  const Money marks[] = {{0, 0},           {10'000'000, 0},  {10'000'001, 20}, {20'000'000, 20},
                         {20'000'001, 40}, {30'000'000, 40}, {30'000'001, 60}, {39'999'999, 60}};
  for (int16_t size = 1; size <= 6; ++size) {
    for (const Money& m : marks) {
      EXPECT_EQ(bidding_war::rival_limit(star, size, m.money), ceilings[size - 1] + m.rise)
          << "size " << size << " money " << m.money;
    }
    // With 40,000,000 every size pays the full 437.
    EXPECT_EQ(bidding_war::rival_limit(star, size, rich), 437) << "size " << size;
  }
  // The worked example: 125 + 40 valued, a Cult rival's ceiling of 80 + 20.
  WrestlerRecord brawler = worth_nothing();
  brawler.over = 85;
  brawler.brawl = 92;
  EXPECT_EQ(bidding_war::rival_limit(brawler, 3, 15'000'000), 100);
  // With the rich purse the brawler's full 125 + 40 = 165 applies.
  EXPECT_EQ(bidding_war::rival_limit(brawler, 3, rich), 165);
  // A worker the rival would pay to be rid of.
  WrestlerRecord trouble = worth_nothing();
  trouble.age = 45;
  trouble.attitude = 10;
  trouble.behaviour = 10;
  // Age 45, attitude 10 and behaviour 10 take 10, 10 and 30, for a worth of -50. The negative
  // worth comes through whatever the ceiling.
  EXPECT_EQ(bidding_war::rival_limit(trouble, 3, 0), -50);
}

// ---- The dialog ----------------------------------------------------------------------------

class BidTest : public MarketTest {
 protected:
  // ABC, the rival, is a Cult promotion with 15,000,000; the player's is Cult too.
  void SetUp() override {
    MarketTest::SetUp();
    // promotions_[0] is the rival ABC and promotions_[1] is the player's. A dev_name of "None"
    // means the player has no development territory, which the development-deal test relies on.
    promotions_[0].size = 3;
    promotions_[0].money = 15'000'000;
    promotions_[1].size = 3;
    promotions_[1].dev_name = fixed_text("None", 35);
    promotions_[2].size = 4;
  }
  // The worked example's brawler, worth 100 to ABC, on `wage`.
  static WrestlerRecord brawler(int16_t wage = 80) {
    // Over 85 is worth 125 and brawl 92 is worth 40, giving 165. A Cult rival with 15,000,000 caps
    // that at 80 + 20 = 100, so a bid of 100 is matched and 101 wins.
    WrestlerRecord w = contracted(1, "Big Brawler");
    w.over = 85;
    w.brawl = 92;
    w.age = 30;
    w.wage = wage;
    return w;
  }
  // The market lists the written contracts too; the worker's war is opened.
  frmBid& open_war(const std::vector<WrestlerRecord>& workers, const std::string& name) {
    // Setting under_con to -1 makes the search list workers under written contract. The market is
    // kept in market_ so tests can check it is disabled during the war and re-enabled after.
    frmOtherWres& market = open_market(workers);
    market_ = &market;
    market.under_con = -1;
    market.wage_cap = 400;
    market.cmdsearch_Click();
    select(market, name);
    market.cmdoffer.click();
    EXPECT_TRUE(forms::is_loaded<frmBid>());
    return forms::instance<frmBid>();
  }
  static void bid(frmBid& war, int wage) {
    // The slider sets the wage before the click, so the bid uses that value.
    war.hsnewwage.set_value(wage);
    war.cmdbid.click();
  }
  WrestlerRecord stored(int16_t id = 1) const {
    // Reads wrestler.dat afresh, so assertions see what was written to disk rather than the war's
    // in-memory wres_rec.
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
      if (w.id == id) return w;
    }
    ADD_FAILURE() << "no worker " << id;
    return {};
  }
  frmOtherWres* market_ = nullptr;
};

TEST_F(BidTest, ItOpensOnTheWorkersWrittenContractWithTheCounterOfferHidden) {
  struct Case {
    const char* what;
    int16_t wage;
    int16_t creative;
    int16_t position;
    const char* contract;
    const char* extras;
    int slider;
    const char* amount;
    const char* offered;
  };
  // The slider starts at the worker's wage capped at 300, so 350 opens at 300. The offered slot
  // starts at Main Event, except that a manager or non-wrestler is offered his own kind. The
  // creative box always starts unticked, even for a worker who holds creative control.
  const Case cases[] = {
      {"midcarder", 80, 0, 3, "Written contract, for $80,000 per month", "None", 80, "$80,000", "Main Event"},
      {"unpaid, with creative control", 0, -1, 3, "Written contract, for $0 per month", "Creative Control", 0, "$0",
       "Main Event"},
      {"overpaid non-wrestler", 350, 0, 25, "Written contract, for $350,000 per month", "None", 300, "$300,000",
       "Non-wrestler"},
      {"manager", 80, 0, 50, "Written contract, for $80,000 per month", "None", 80, "$80,000", "Manager"},
  };
  for (const Case& c : cases) {
    // Unloading all forms before each case keeps every case's war and market fresh.
    forms::unload_all();
    WrestlerRecord w = brawler(c.wage);
    w.creative_control = c.creative;
    w.position[0] = c.position;
    frmBid& war = open_war({w}, "Big Brawler");
    EXPECT_EQ(war.caption(), "Tarnvale : Bidding War") << c.what;
    EXPECT_EQ(war.lbltitle.caption(), "Bidding War For Big Brawler of ABC") << c.what;
    EXPECT_EQ(war.txttype.caption(), c.contract) << c.what;
    EXPECT_EQ(war.txtextras.caption(), c.extras) << c.what;
    EXPECT_EQ(war.chkcreative.value(), 0) << c.what;
    EXPECT_EQ(war.hsnewwage.value(), c.slider) << c.what;
    EXPECT_EQ(war.txtnewwage.caption(), c.amount) << c.what;
    EXPECT_EQ(war.cmbnewposition.text(), c.offered) << c.what;
    EXPECT_EQ(war.cmbnewlength.text(), "1 Year") << c.what;
    EXPECT_EQ(war.lblnewwage.caption(), "Wage") << c.what;
    EXPECT_FALSE(war.lblcounter.visible()) << c.what;
    EXPECT_FALSE(war.txtcounter.visible()) << c.what;
    EXPECT_EQ(war.cmdbid.caption(), "Make A New Bid") << c.what;
    EXPECT_EQ(war.cmdback.caption(), "Drop Out Of Bidding War") << c.what;
    EXPECT_FALSE(market_->enabled()) << c.what;
    // An overpaid worker's wage is lowered in memory only.
    EXPECT_EQ(wres_rec.wage, std::min<int16_t>(c.wage, 300)) << c.what;
    EXPECT_EQ(stored().wage, c.wage) << c.what;
    war.cmdback.click();
    EXPECT_TRUE(market_->enabled()) << c.what;
    // Dropping out must leave no record file open.
    EXPECT_EQ(open_file_count(), 0) << c.what;
  }
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(BidTest, TheRivalMatchesUpToItsLimitAndDropsOutAbove) {
  frmBid& war = open_war({brawler()}, "Big Brawler");
  // Bid 100 equals the rival's limit, so ABC matches: the raised wage is written at once and no
  // move is stored.
  bid(war, 100);
  // Matched: his wage with the rival rises at once.
  EXPECT_EQ(war.lblcounter.caption(), "ABC Counter Offer");
  EXPECT_EQ(war.txtcounter.caption(), "ABC have matched your bid.");
  EXPECT_TRUE(war.lblcounter.visible());
  EXPECT_TRUE(war.txtcounter.visible());
  EXPECT_EQ(war.txttype.caption(), "Written contract, for $100,000 per month");
  EXPECT_EQ(stored().wage, 100);
  EXPECT_EQ(stored().move_fed, 0);
  EXPECT_TRUE(war.cmdbid.enabled());

  // Below the matched wage is a wage cut now.
  bid(war, 99);
  EXPECT_EQ(war.lblcounter.caption(), "Big Brawler");
  EXPECT_EQ(war.txtcounter.caption(), "A wage cut? Tempting as that sounds, i'm going to have to say no.");

  war.cmbnewposition.set_text("Upper Midcard");
  war.cmbnewlength.set_text("3 Years");
  war.chkcreative.set_value(1);
  // Bid 101 exceeds the limit of 100, so ABC drops out. The move stores Upper Midcard as rank 2
  // and 3 Years as 36 months, with a ticked creative box stored as -1. His present wage and
  // employer stay as they were.
  bid(war, 101);
  EXPECT_EQ(war.lblcounter.caption(), "ABC Drop Out");
  EXPECT_EQ(war.txtcounter.caption(), "Deal accepted. He will join you when his current contract expires.");
  EXPECT_FALSE(war.cmdbid.enabled());
  EXPECT_EQ(war.cmdback.caption(), "Exit");
  // The market's offer button is disabled, so no second war can open for a worker already won.
  EXPECT_FALSE(market_->cmdoffer.enabled());
  const WrestlerRecord w = stored();
  EXPECT_EQ(w.wage, 100);
  EXPECT_EQ(w.move_fed, player);
  EXPECT_EQ(w.move_wage, 101);
  EXPECT_EQ(w.move_position, 2);
  EXPECT_EQ(w.move_months, 36);
  EXPECT_EQ(w.move_creative, -1);
  EXPECT_EQ(w.employer[0], abc);
  war.cmdback.click();
  EXPECT_TRUE(market_->enabled());
  EXPECT_FALSE(market_->cmdoffer.enabled());
  EXPECT_EQ(open_file_count(), 0);
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(BidTest, AWonBidStoresThePendingMoveAsTheMonthsContractStepReadsIt) {
  struct Case {
    const char* position;
    const char* length;
    bool creative;
    int16_t stored_position;
    int16_t months;
    int16_t creative_flag;
    int16_t gender;
    const char* answer;
  };
  const char* him = "Deal accepted. He will join you when his current contract expires.";
  const char* her = "Deal accepted. She will join you when her current contract expires.";
  // The stored slot is the record's position code: Manager 50, Non-wrestler 25, Jobber 6 and so
  // on. Months are years times 12, and 6 Months gives 6. A gender of -1 gives the male answer and
  // 0 the female.
  const Case cases[] = {
      {"Manager", "1 Year", false, 50, 12, 0, -1, him},
      {"Non-wrestler", "5 Years", true, 25, 60, -1, 0, her},
      {"Jobber", "6 Months", false, 6, 6, 0, 0, her},
      {"Main Event", "2 Years", false, 1, 24, 0, -1, him},
      {"Lower Midcard", "4 Years", true, 4, 48, -1, -1, him},
  };
  for (const Case& c : cases) {
    forms::unload_all();
    // Worth nothing to the rival on 10: any bid the worker takes wins.
    WrestlerRecord w = worth_nothing();
    w.name = fixed_text("Cheap Hand", 25);
    w.wage = 10;
    w.gender = c.gender;
    frmBid& war = open_war({w}, "Cheap Hand");
    war.cmbnewposition.set_text(c.position);
    war.cmbnewlength.set_text(c.length);
    war.chkcreative.set_value(c.creative ? 1 : 0);
    // His limit is 0, so the rival always drops out. 200 is twenty times his wage, so it clears
    // every wage bound for each slot and length.
    bid(war, 200);
    EXPECT_EQ(war.txtcounter.caption(), c.answer) << c.position;
    const WrestlerRecord after = stored();
    EXPECT_EQ(after.move_fed, player) << c.position;
    EXPECT_EQ(after.move_wage, 200) << c.position;
    EXPECT_EQ(after.move_position, c.stored_position) << c.position;
    EXPECT_EQ(after.move_months, c.months) << c.position;
    EXPECT_EQ(after.move_creative, c.creative_flag) << c.position;
    // His present contract is left as it was.
    EXPECT_EQ(after.wage, 10) << c.position;
    EXPECT_EQ(after.contract_months, 3) << c.position;
    // The month's contract step takes him on those terms once it has run out.
    WrestlerRecord arriving = after;
    // take_pending_move applies only once the contract has run out, so contract_months is zeroed
    // before calling it.
    arriving.contract_months = 0;
    ASSERT_TRUE(take_pending_move(arriving)) << c.position;
    EXPECT_EQ(arriving.employer[0], player) << c.position;
    EXPECT_EQ(arriving.position[0], c.stored_position) << c.position;
    EXPECT_EQ(arriving.contract_months, c.months) << c.position;
    EXPECT_EQ(arriving.wage, 200) << c.position;
    EXPECT_EQ(arriving.creative_control, c.creative_flag) << c.position;
    war.cmdback.click();
  }
}

TEST_F(BidTest, AnyChangeOfTheBidHidesTheLastAnswer) {
  // Changing any one term hides the previous answer, so a stale match or refusal never appears to
  // describe the new terms.
  const std::pair<const char*, std::function<void(frmBid&)>> changes[] = {
      {"wage", [](frmBid& war) { war.hsnewwage.set_value(war.hsnewwage.value() + 1); }},
      {"position", [](frmBid& war) { war.cmbnewposition.set_text("Opener"); }},
      {"length", [](frmBid& war) { war.cmbnewlength.set_text("2 Years"); }},
      {"creative", [](frmBid& war) { war.chkcreative.click(); }},
  };
  for (const auto& [what, change] : changes) {
    forms::unload_all();
    frmBid& war = open_war({brawler()}, "Big Brawler");
    // 90 is below the limit of 100, so it is matched and the answer area is shown before the
    // change.
    bid(war, 90);
    ASSERT_TRUE(war.txtcounter.visible()) << what;
    change(war);
    EXPECT_FALSE(war.lblcounter.visible()) << what;
    EXPECT_FALSE(war.txtcounter.visible()) << what;
    war.cmdback.click();
  }
}

TEST_F(BidTest, DroppingOutAfterAMatchKeepsTheRaisedWageAndStoresNoMove) {
  frmBid& war = open_war({brawler()}, "Big Brawler");
  // A matched bid raises his wage with the rival immediately. Dropping out does not undo that, and
  // since no move was stored the offer button stays enabled.
  bid(war, 95);
  ASSERT_EQ(war.txtcounter.caption(), "ABC have matched your bid.");
  war.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmBid>());
  const WrestlerRecord w = stored();
  EXPECT_EQ(w.wage, 95);
  EXPECT_EQ(w.move_fed, 0);
  EXPECT_EQ(w.move_wage, 0);
  EXPECT_TRUE(market_->enabled());
  EXPECT_TRUE(market_->cmdoffer.enabled());
  EXPECT_EQ(open_file_count(), 0);
}

// A fault at any disk call of a bid, the program going on: the war stays
// with him as the slot still has him, its file open for the next bid, or the
// bid stands as the slot says. A second bid after a failed one is stored
// once, as a first bid would be.
TEST_F(BidTest, ABidFailingAtAnyDiskCallLeavesHimAsTheSlotHasHimAndASecondBidIsStoredOnce) {
  keep_errors();
  const WrestlerRecord him = brawler();
  struct Case {
    const char* what;
    int wage;
    const char* answer;
    bool war_goes_on;
  };
  for (const Case& c : {Case{"matched", 100, "ABC have matched your bid.", true},
                        Case{"won", 101, "Deal accepted. He will join you when his current contract expires.", false}}) {
    SCOPED_TRACE(c.what);
    // For a matched bid the stored record gains only the raised wage. A won bid instead gains the
    // pending move, built with the dialog's defaults of Main Event, 1 Year and no creative
    // control.
    WrestlerRecord expected = him;
    if (c.war_goes_on) {
      expected.wage = static_cast<int16_t>(c.wage);
    } else {
      bidding_war::store_pending_move(expected, Bid{c.wage, "Main Event", "1 Year", false}, player, 12);
    }
    // Each attempt starts from the untouched record: forms are unloaded, files closed, the running
    // day and journal files dropped, and errors cleared, before the war reopens with the wage set.
    const auto bidding = [&]() -> frmBid& {
      forms::unload_all();
      close_all_files();
      forget_running_day();
      for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
      errors_.clear();
      frmBid& war = open_war({him}, "Big Brawler");
      war.hsnewwage.set_value(c.wage);
      return war;
    };
    frmBid& first = bidding();
    // A clean bid is counted first, so that each of its disk calls can then be faulted in turn.
    const long before = disk_counts().operations;
    first.cmdbid.click();
    const long calls = disk_counts().operations - before;
    ASSERT_GT(calls, 0);
    int failed = 0;
    for (long at = 1; at <= calls; ++at) {
      SCOPED_TRACE("failing at disk call " + std::to_string(at) + " of " + std::to_string(calls));
      frmBid& war = bidding();
      // The fault hits one call with EIO and does not stop the program. The bid either completes
      // or leaves everything as before.
      inject_disk_fault({.at = at, .error = EIO, .stop = false});
      war.cmdbid.click();
      clear_disk_fault();
      // A hidden answer means the bid failed. Disk and memory must then still hold him unchanged,
      // with the war's file reopened, and the retry must give exactly the expected record, applied
      // once.
      if (!war.txtcounter.visible()) {
        ++failed;
        EXPECT_EQ(stored(), him);
        EXPECT_EQ(wres_rec, him) << "the war holds him as the slot does";
        EXPECT_EQ(open_file_count(), 1) << "the war's file is open again";
        war.cmdbid.click();
      }
      EXPECT_EQ(war.txtcounter.caption(), c.answer);
      EXPECT_EQ(stored(), expected);
      EXPECT_EQ(wres_rec, expected) << "the war holds him as the slot does";
      EXPECT_EQ(war.cmdbid.enabled(), c.war_goes_on);
      if (c.war_goes_on) {
        EXPECT_EQ(open_file_count(), 1) << "the war's file is open for the next bid";
      }
      war.cmdback.click();
      EXPECT_EQ(open_file_count(), 0);
    }
    // At least one faulted call must make the bid fail, or the loop would show nothing about
    // failure handling.
    EXPECT_GT(failed, 0);
  }
  forms::unload_all();
  errors_.clear();
}

TEST_F(BidTest, TheWorkersRefusalShowsInTheCounterOfferAreaAndWritesNothing) {
  WrestlerRecord sulk = brawler();
  sulk.player_opinion = 19;
  frmBid& war = open_war({sulk}, "Big Brawler");
  // An opinion of 19 refuses any wage. The refusal is labelled with the worker's name, appears in
  // the answer area rather than a box, writes nothing and leaves bidding open.
  bid(war, 300);
  EXPECT_EQ(war.lblcounter.caption(), "Big Brawler");
  EXPECT_EQ(war.txtcounter.caption(), "I don't want to work for you, no matter what the offer.");
  EXPECT_TRUE(war.txtcounter.visible());
  EXPECT_TRUE(war.cmdbid.enabled());
  EXPECT_EQ(stored(), sulk);
  EXPECT_TRUE(dialogs_.shown().empty());
  war.cmdback.click();
}

// Without a territory the bid is turned down in the answer, never in a box,
// and nothing is written.
TEST_F(BidTest, ADevelopmentDealNeedsATerritoryAsInASigning) {
  for (const bool territory : {false, true}) {
    forms::unload_all();
    promotions_[1].dev_name = fixed_text(territory ? "Southern Farm" : "None", 35);
    frmBid& war = open_war({brawler()}, "Big Brawler");
    war.cmbnewposition.set_text("Development Deal");
    // 150 is above the limit of 100, so with a territory the rival drops out and the move stores
    // Development Deal as 7.
    bid(war, 150);
    const WrestlerRecord w = stored();
    EXPECT_TRUE(dialogs_.shown().empty()) << territory;
    EXPECT_TRUE(war.txtcounter.visible());
    if (territory) {
      EXPECT_EQ(war.lblcounter.caption(), "ABC Drop Out");
      EXPECT_EQ(w.move_position, 7);
    } else {
      EXPECT_EQ(war.lblcounter.caption(), "Big Brawler");
      EXPECT_EQ(war.txtcounter.caption(), "You do not have a development territory set up!");
      EXPECT_TRUE(war.cmdbid.enabled());
      EXPECT_EQ(w, brawler());
    }
    war.cmdback.click();
  }
}

TEST_F(BidTest, NoWarOpensWhenTheContractNamesNoPromotionOfTheGame) {
  // Holder 0 and holder 99 both name no promotion of the game.
  for (const int16_t holder : {int16_t{0}, int16_t{99}}) {
    forms::unload_all();
    WrestlerRecord w = brawler();
    w.employer = {holder, 0, 0};
    frmOtherWres& market = open_market({w});
    market.under_con = -1;
    market.cmdsearch_Click();
    select(market, "Big Brawler");
    ASSERT_TRUE(market.cmdoffer.enabled()) << holder;
    const std::size_t before = dialogs_.shown().size();
    // The offer button is still enabled, so the missing rival is only found on the click. The box
    // is answered and the war never opens, leaving the market enabled and the record unchanged.
    dialogs_.answer_next(forms::Answer::ok);
    market.cmdoffer.click();
    ASSERT_EQ(dialogs_.shown().size(), before + 1) << holder;
    EXPECT_EQ(dialogs_.shown().back().title, "Bidding War") << holder;
    EXPECT_EQ(dialogs_.shown().back().text,
              "Big Brawler's contract is held by no promotion that could be found, so there is nobody to bid against.")
        << holder;
    EXPECT_FALSE(forms::is_loaded<frmBid>()) << holder;
    EXPECT_TRUE(market.enabled()) << holder;
    EXPECT_EQ(open_file_count(), 0) << holder;
    EXPECT_EQ(stored(), w) << holder;
  }
}

// ---- The look ------------------------------------------------------------------------------

TEST_F(BidTest, PictureOfTheBiddingWar) {
  // Graphical buttons and the default skin are switched on. The picture is taken after a matched
  // bid with the creative box ticked, so the counter-offer area is visible in the saved image.
  const std::filesystem::path pictures = skinned_picture_folder(game_.path());
  graphical_buttons = flag_true;
  use_default_skin();
  WrestlerRecord w = brawler();
  w.name = fixed_text("Abel Featherstone", 25);
  w.creative_control = -1;
  frmBid& war = open_war({w}, "Abel Featherstone");
  war.chkcreative.set_value(1);
  bid(war, 100);
  EXPECT_TRUE(war.save_picture((pictures / "frmBid.png").string()));
  war.cmdback.click();
}

}  // namespace
}  // namespace test_bidding_war
