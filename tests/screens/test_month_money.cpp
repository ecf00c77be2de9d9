// Money of the promotions: loan repayments and the bank's warnings,
// merchandise, running costs, the finance roll, bankruptcies and house shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/globals.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "simulation/day_steps.h"
#include "simulation/month_money.h"
#include "tests/support/industry_step_fixture.h"

namespace test_month_money {
using namespace core;
using namespace industry_step_fixture;

namespace {

// The rival promotion's id. with_loan gives it the initials RIV, which is why every news line
// below reads "RIV Wrestling" and carries "RIV.jpg".
constexpr int16_t rival = 3;
// The day before Monday 1 December 2003, the 1st and the weekly day.
const Date eve_of_the_first = make_date(2003, 11, 30);

class MonthMoneyTest : public IndustryStepTest {
 protected:
  // Each test starts at difficulty 1 with the bankruptcy mail option at 0. At 0 the rivals' money
  // news reaches the inbox unfiltered, which the loan-news test relies on.
  void SetUp() override {
    IndustryStepTest::SetUp();
    difficulty = 1;
    gameinfo_rec.mail_bankruptcy = 0;
  }
  // Overwrites the whole promotion file, so a loop that calls this starts every case from the
  // listed promotions alone.
  void write_feds(const std::vector<PromotionRecord>& feds) { write_file("promos.dat", feds); }
  // Builds a size-3 promotion named MINE for the player and RIV otherwise, holding a given cash
  // balance and an unpaid loan of `amount` over `term` months, with nothing repaid and nothing
  // missed.
  PromotionRecord with_loan(int16_t id, int32_t money, int32_t amount, int16_t term) {
    PromotionRecord p = promotion(id, id == player ? "MINE" : "RIV", 3);
    p.money = money;
    p.loan_amount = amount;
    p.loan_term = term;
    return p;
  }
};

// ---- Loans ---------------------------------------------------------------------------------

TEST(LoanRepayment, TheRepaymentFollowsTheAmountTermAndDifficulty) {
  struct Case {
    int32_t amount;
    int16_t term, difficulty;
    int32_t repayment;
  };
  // Each monthly repayment is the amount over the term, truncated: 250000 / 12 gives 16666. Terms
  // of 0 and 7 give the twelve-month figure, 100000. Above difficulty 1 the cases match an extra
  // 2%, 5% or 8% of the amount for difficulties 2, 3 and 4: 1200000 at 4 gives 100000 + 96000. An
  // amount of 5 still repays 1.
  const std::vector<Case> cases{
      {250000, 12, 1, 16666},    {1200000, 12, 4, 196000}, {1200000, 12, 2, 124000}, {1200000, 12, 3, 160000},
      {1200000, 24, 1, 50000},   {1200000, 36, 1, 33333},  {1200000, 0, 1, 100000},  {1200000, 7, 1, 100000},
      {50000, 12, 1, 4166},      {50000, 12, 4, 8166},     {5, 12, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(loan_repayment(c.amount, c.term, c.difficulty), c.repayment)
        << c.amount << "/" << c.term << "/" << c.difficulty;
}

// A rival with money to spare repays month after month until the loan closes.
TEST_F(MonthMoneyTest, ALoanClosesAfterItsLastRepayment) {
  struct Case {
    int32_t amount;
    int16_t term, difficulty;
    int months;
  };
  // The loan closes once the repayments reach the amount, so the month count rounds up. For
  // example, 15 × 16666 = 249990 falls 10 short of 250000, so it takes 16 months. At difficulty 4,
  // 7 × 196000 passes 1200000 after six months leave it short, and 12 × 100000 meets it exactly.
  for (const Case& c : {Case{250000, 12, 1, 16}, Case{1200000, 12, 4, 7}, Case{1200000, 0, 1, 12},
                        Case{50000, 12, 1, 13}}) {
    SCOPED_TRACE(std::to_string(c.amount) + "/" + std::to_string(c.term));
    difficulty = c.difficulty;
    write_feds({with_loan(rival, 100000000, c.amount, c.term)});
    int months = 0;
    // The 100-month stop keeps a loan that never closes from looping forever. It then fails on the
    // month count instead.
    while (fed(rival).loan_amount > 0 && months < 100) {
      ASSERT_TRUE(monthly_loans());
      ++months;
    }
    EXPECT_EQ(months, c.months);
    const PromotionRecord after = fed(rival);
    EXPECT_EQ(after.loan_repaid, 0);
    EXPECT_EQ(after.loan_term, 0);
    EXPECT_EQ(after.loan_missed, 0);
    // Every month, the last included, takes the full repayment. The final month is not trimmed to
    // what is left owing.
    EXPECT_EQ(after.money, 100000000 - int64_t{loan_repayment(c.amount, c.term, c.difficulty)} * c.months);
  }
}

TEST_F(MonthMoneyTest, ThePlayerHearsOfEachRepaymentAndOfTheLoansEnd) {
  // 240000 already repaid plus this month's 16666 passes 250000. A single call both pays the last
  // instalment and closes the loan, and the balance of exactly 16666 ends at 0.
  PromotionRecord mine = with_loan(player, 16666, 250000, 12);
  mine.loan_repaid = 240000;
  write_feds({mine});
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(fed(player).money, 0);
  EXPECT_EQ(fed(player).loan_amount, 0);
  EXPECT_EQ(inbox(), (std::vector<std::string>{
                         "Finance Dept. | We have made this month's loan repayment of $16666. | None",
                         "Finance Dept. | Our loan repayment is now complete. | None"}));
}

TEST_F(MonthMoneyTest, OneDollarShortMissesTheRepayment) {
  // Money one dollar below the 16666 repayment: nothing is taken, nothing is counted as repaid,
  // and the month counts as a miss.
  write_feds({with_loan(player, 16665, 250000, 12)});
  ASSERT_TRUE(monthly_loans());
  const PromotionRecord after = fed(player);
  EXPECT_EQ(after.money, 16665);
  EXPECT_EQ(after.loan_repaid, 0);
  EXPECT_EQ(after.loan_missed, 1);
}

TEST_F(MonthMoneyTest, ThePlayersThirdMissEndsTheGameAndLaterMissesBringNothing) {
  // With no money every month is missed. The first and second misses bring a verbal and then a
  // written warning. The third brings no mail, but sets the fired end code in memory and in
  // gameinfo.dat.
  write_feds({with_loan(player, 0, 250000, 12)});
  const std::vector<std::string> warnings{
      "Finance Dept. | The bank have given us a verbal warning as we could not make this month's loan repayment. | "
      "None",
      "Finance Dept. | The bank have given us a written warning as we could not make this month's loan repayment. | "
      "None"};
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(inbox(), std::vector<std::string>(warnings.begin(), warnings.begin() + 1));
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(inbox(), warnings);
  EXPECT_EQ(gameinfo_rec.end_code, end_code::none);
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(inbox(), warnings);
  EXPECT_EQ(gameinfo_rec.end_code, end_code::fired_over_loan);
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).end_code, end_code::fired_over_loan);
  // With the end code cleared by hand, a fourth miss still counts in loan_missed but sends no mail
  // and sets no end code again.
  gameinfo_rec.end_code = end_code::none;
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(inbox(), warnings);
  EXPECT_EQ(gameinfo_rec.end_code, end_code::none);
  EXPECT_EQ(fed(player).loan_missed, 4);
}

TEST_F(MonthMoneyTest, ARivalsMissesBringNewsAndTheThirdClosesItWhateverTheFilter) {
  for (int16_t option : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(option);
    // Option 0 lets all three news mails through and option 2 lets none through. Either way the
    // third miss marks the promotion for closing by renaming it "To Be Deleted".
    gameinfo_rec.mail_bankruptcy = option;
    write_file("news.dat", std::vector<MailRecord>{});
    write_feds({with_loan(rival, 0, 250000, 12)});
    for (int month = 0; month < 3; ++month) ASSERT_TRUE(monthly_loans());
    const std::vector<std::string> news{
        "RIV News | RIV Wrestling are experiencing financial problems. | RIV.jpg",
        "RIV News | RIV Wrestling are experiencing major financial problems. | RIV.jpg",
        "RIV News | RIV Wrestling have gone out of business! | RIV.jpg"};
    EXPECT_EQ(inbox(), option == 0 ? news : std::vector<std::string>{});
    EXPECT_EQ(trim(read_file<PromotionRecord>("promos.dat").at(0).name), "To Be Deleted");
  }
}

// A rival closed by its third miss is not judged again by the bankruptcies
// of the same 1st, deep as its debt is.
TEST_F(MonthMoneyTest, ARivalClosedByItsThirdMissIsNeitherWarnedNorBankruptThatDay) {
  // Size 3's bankruptcy band runs below -4400000 and its limit is -5000000. This promotion would
  // otherwise earn a bankruptcy warning, and the next would be declared bankrupt. Both sit on
  // their second miss, so the loan step closes them first.
  PromotionRecord warned = with_loan(rival, -4500000, 250000, 12);  // inside the Cult band
  warned.loan_missed = 2;
  PromotionRecord broke = with_loan(5, -6000000, 250000, 12);  // below the Cult limit
  broke.initials = fixed_text("BRK", 6);
  broke.name = fixed_text("Broke Wrestling", 40);
  broke.loan_missed = 2;
  write_feds({warned, broke});
  ASSERT_TRUE(monthly_loans());
  ASSERT_TRUE(monthly_bankruptcies());
  // Only the two closure lines are expected. Neither a bankruptcy warning nor a "gone bankrupt"
  // line follows once a promotion is marked.
  EXPECT_EQ(inbox_texts(), (std::vector<std::string>{"RIV Wrestling have gone out of business!",
                                                     "Broke Wrestling have gone out of business!"}));
  for (const PromotionRecord& p : read_file<PromotionRecord>("promos.dat")) EXPECT_EQ(trim(p.name), "To Be Deleted");
}

// The filter at 1 passes news of a promotion the player's size or bigger.
TEST_F(MonthMoneyTest, TheDirectRivalsFilterPassesOnlyPromotionsNoSmallerThanThePlayers) {
  // Option 1 is the filter under test. Size 4 is taken as the player's size: a lower size number
  // is a bigger promotion, so size 5 is filtered out.
  gameinfo_rec.mail_bankruptcy = 1;
  PromotionRecord same = with_loan(rival, 0, 250000, 12);
  same.size = 4;
  PromotionRecord smaller = with_loan(5, 0, 250000, 12);
  smaller.initials = fixed_text("SML", 6);
  smaller.size = 5;
  write_feds({same, smaller});
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(inbox_texts(), std::vector<std::string>{"RIV Wrestling are experiencing financial problems."});
}

TEST_F(MonthMoneyTest, APromotionWithoutALoanIsLeftAlone) {
  // loan_amount 0 means no loan. Negative money and a leftover term must not trigger a repayment
  // or a miss, so the file must read back byte for byte.
  write_feds({with_loan(rival, -5, 0, 24)});
  const std::vector<PromotionRecord> before = read_file<PromotionRecord>("promos.dat");
  ASSERT_TRUE(monthly_loans());
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat"), before);
  EXPECT_TRUE(inbox().empty());
}

// ---- Merchandise, running costs and the roll -----------------------------------------------

TEST_F(MonthMoneyTest, MerchandiseFollowsTheIndustryState) {
  // Level 100 caps the sales at 2,400,000.
  const int64_t most = std::min<int64_t>(maximum_sell(2, 60), 2400000);
  struct Case {
    int16_t state;
    int64_t amount;
  };
  // Sales follow the industry state in bands. 90 and up pays 120%, 81 to 89 pays 110%, 20 to 80
  // pays the full figure, 10 to 19 pays 85%, and 9 or below pays 75%. Each band is checked at both
  // of its edges.
  for (const Case& c : {Case{90, most * 120 / 100}, Case{89, most * 110 / 100}, Case{81, most * 110 / 100},
                        Case{80, most}, Case{20, most}, Case{19, most * 85 / 100}, Case{10, most * 85 / 100},
                        Case{9, most * 75 / 100}}) {
    SCOPED_TRACE(c.state);
    gameinfo_rec.industry_state = c.state;
    PromotionRecord p = promotion(rival, "RIV", 2);
    p.image = 60;
    p.merchandising = 100;
    p.money = 1000;
    write_feds({p});
    ASSERT_TRUE(monthly_merchandise());
    EXPECT_EQ(fed(rival).money, 1000 + c.amount);
    // The sale is both added to the money and recorded in the current month's finance slot, slot
    // 0.
    EXPECT_EQ(fed(rival).finance[0].merch_sales, c.amount);
  }
}

TEST_F(MonthMoneyTest, AGlobalPromotionAtLevelOneEarnsAtMost24000AndThePlayerHearsOfIt) {
  // A merchandising level of 1 caps the Global promotion's sales at 24000, a hundredth of the
  // level-100 cap. The rival, left at the fixture's merchandising level, earns nothing and gets no
  // mail.
  gameinfo_rec.industry_state = 50;
  PromotionRecord mine = promotion(player, "MINE", 1);
  mine.image = 100;
  mine.merchandising = 1;
  PromotionRecord none = promotion(rival, "RIV", 1);
  write_feds({mine, none});
  ASSERT_TRUE(monthly_merchandise());
  EXPECT_EQ(fed(player).money, 24000);
  EXPECT_EQ(fed(rival).money, 0);
  EXPECT_EQ(inbox(), std::vector<std::string>{"Finance Dept. | We made $24000 off merchandise this month. | None"});
}

TEST(RunningCosts, TheLevelAndProductionCostsFollowTheirTables) {
  // The level cost is 10000 per level, and the doubled form costs 20000 per level.
  EXPECT_EQ(level_cost(1, false), 10000);
  EXPECT_EQ(level_cost(100, false), 1000000);
  EXPECT_EQ(level_cost(1, true), 20000);
  EXPECT_EQ(level_cost(100, true), 2000000);
  struct Case {
    int16_t level;
    int32_t thousands;
  };
  // The production cost in thousands grows per level by band. It is ×1 for levels 1–20, ×5 for
  // 21–40, ×10 for 41–60, ×12 for 61–80 and ×22 for 81–100. For example, 61 × 12 = 732. Level 0
  // and anything outside 0–100 cost nothing.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{20, 20}, Case{21, 105}, Case{40, 200}, Case{41, 410},
                        Case{60, 600}, Case{61, 732}, Case{80, 960}, Case{81, 1782}, Case{100, 2200},
                        Case{101, 0}, Case{-1, 0}})
    EXPECT_EQ(production_cost(c.level), c.thousands) << c.level;
}

TEST_F(MonthMoneyTest, RunningCostsComeOffTheMoneyIntoTheirCounters) {
  for (int16_t level : {int16_t{20}, int16_t{21}, int16_t{100}}) {
    SCOPED_TRACE(level);
    PromotionRecord p = promotion(rival, "RIV", 2);
    p.money = 0;
    // Advertising 10 and merchandising 5 each cost 100000: 10 × 10000, and 5 at the doubled rate,
    // 5 × 20000.
    p.advertising = 10;
    p.merchandising = 5;
    p.production = level;
    write_feds({p});
    ASSERT_TRUE(monthly_running_costs());
    const PromotionRecord after = fed(rival);
    const int32_t production = production_cost(level) * 1000;
    EXPECT_EQ(after.finance[0].advertising_costs, 100000);
    EXPECT_EQ(after.finance[0].merch_costs, 100000);
    EXPECT_EQ(after.finance[0].production_costs, production);
    // The three costs come straight off the money even when the money goes negative. No mail is
    // sent for them.
    EXPECT_EQ(after.money, -200000 - production);
  }
  EXPECT_TRUE(inbox().empty());
}

TEST_F(MonthMoneyTest, TheRollAgesAllNineCountersAndClampsTheMoney) {
  struct Case {
    int32_t money, after;
  };
  // Money is clamped to ±150000000, and values at the limit stay as they are.
  for (const Case& c : {Case{150000001, 150000000}, Case{150000000, 150000000}, Case{-150000000, -150000000},
                        Case{-150000001, -150000000}}) {
    SCOPED_TRACE(c.money);
    PromotionRecord p = promotion(rival, "RIV", 2);
    p.money = c.money;
    // Each of the three finance slots gets nine distinct values, such as 101…109, 201…209 and
    // 301…309. The shift can then be checked field by field.
    for (int b = 0; b < 3; ++b) {
      MonthFinance& f = p.finance[static_cast<std::size_t>(b)];
      const int32_t n = (b + 1) * 100;
      f = {n + 1, n + 2, n + 3, n + 4, n + 5, n + 6, n + 7, n + 8, n + 9};
    }
    const MonthFinance first = p.finance[0], second = p.finance[1];
    write_feds({p});
    ASSERT_TRUE(month_finance_roll());
    const PromotionRecord after = fed(rival);
    EXPECT_EQ(after.money, c.after);
    // The roll moves slot 0 to slot 1 and slot 1 to slot 2, drops the old slot 2, and clears slot
    // 0 for the new month.
    EXPECT_EQ(after.finance[0], MonthFinance{});
    EXPECT_EQ(after.finance[1], first);
    EXPECT_EQ(after.finance[2], second);
  }
}

// ---- Bankruptcies --------------------------------------------------------------------------

TEST_F(MonthMoneyTest, EverySizeIsWarnedInsideItsBandAndGoesBankruptBelowItsLimit) {
  struct Limit {
    int32_t top, bankrupt;
  };
  // Per size, from 1 to 6: the top of the warning band and the bankruptcy limit.
  const std::vector<Limit> limits{{-18000000, -20000000}, {-13000000, -15000000}, {-4400000, -5000000},
                                  {-2300000, -2500000},   {-800000, -1000000},    {-420000, -500000}};
  for (int16_t size = 1; size <= 6; ++size) {
    const Limit l = limits[static_cast<std::size_t>(size - 1)];
    // The five points around each band. At the top, nothing happens. One below it, or one above
    // the limit, brings a warning. Exactly at the limit there is neither a warning nor a
    // bankruptcy. One below the limit is bankrupt, and the promotion is renamed for closing.
    for (const auto& [money, warned, bankrupt] : std::vector<std::tuple<int32_t, bool, bool>>{
             {l.top, false, false}, {l.top - 1, true, false}, {l.bankrupt + 1, true, false},
             {l.bankrupt, false, false}, {l.bankrupt - 1, false, true}}) {
      SCOPED_TRACE(std::to_string(size) + ": " + std::to_string(money));
      write_file("news.dat", std::vector<MailRecord>{});
      PromotionRecord p = promotion(rival, "RIV", size);
      p.money = money;
      write_feds({p});
      ASSERT_TRUE(monthly_bankruptcies());
      std::vector<std::string> news;
      if (warned) news.push_back("RIV Wrestling have issued a bankruptcy warning!");
      if (bankrupt) news.push_back("RIV Wrestling have gone bankrupt!");
      EXPECT_EQ(inbox_texts(), news);
      EXPECT_EQ(trim(read_file<PromotionRecord>("promos.dat").at(0).name),
                bankrupt ? "To Be Deleted" : "RIV Wrestling");
    }
  }
}

TEST_F(MonthMoneyTest, ThePlayerIsWarnedUnderNeverAndHisBankruptcySetsOnlyTheEndCode) {
  // Option 2 filters rivals' news. The player's own warning from the Finance Dept. still arrives,
  // since -900000 is inside size 5's band.
  gameinfo_rec.mail_bankruptcy = 2;
  PromotionRecord mine = promotion(player, "MINE", 5);
  mine.money = -900000;
  write_feds({mine});
  ASSERT_TRUE(monthly_bankruptcies());
  EXPECT_EQ(inbox(), std::vector<std::string>{
                         "Finance Dept. | The bank are warning that we face bankruptcy if our finances fall much "
                         "lower! | None"});
  EXPECT_EQ(gameinfo_rec.end_code, end_code::none);

  // Below size 5's limit of -1000000, the player's bankruptcy leaves promos.dat untouched. It only
  // sets the bankrupt end code, both in memory and in gameinfo.dat.
  mine.money = -1000001;
  write_feds({mine});
  const std::vector<PromotionRecord> before = read_file<PromotionRecord>("promos.dat");
  ASSERT_TRUE(monthly_bankruptcies());
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat"), before);
  EXPECT_EQ(gameinfo_rec.end_code, end_code::bankrupt);
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).end_code, end_code::bankrupt);
}

// ---- House shows ---------------------------------------------------------------------------

TEST(HouseShowIncome, AttendanceFollowsThePriceTheIndustryAndTheSize) {
  struct Case {
    int16_t size, price, state;
    int shows;
    int64_t income;
  };
  // Income is attendance per show × price × shows. For size 1 at price 30 and state 50, attendance
  // is 10000. Price and state scale it: price 19 gives 13750, price 61 gives 604, state 90 gives
  // 12500, state 9 gives 6000. Size 3 sells nothing past price 70. Size 4 and zero shows earn
  // nothing.
  const std::vector<Case> cases{
      {1, 30, 50, 3, 10000 * 30 * 3}, {1, 19, 50, 1, 13750 * 19}, {1, 25, 50, 1, 10000 * 25},
      {1, 24, 50, 1, 11000 * 24},     {1, 41, 50, 1, 7200 * 41},  {1, 35, 50, 1, 10000 * 35},
      {1, 61, 50, 1, 604 * 61},       {1, 30, 90, 1, 12500 * 30}, {1, 30, 89, 1, 11000 * 30},
      {1, 30, 15, 1, 10000 * 30},     {1, 30, 14, 1, 8000 * 30},  {1, 30, 9, 1, 6000 * 30},
      {1, 30, 81, 1, 11000 * 30},     {1, 30, 80, 1, 10000 * 30}, {1, 30, 10, 1, 8000 * 30},
      {2, 20, 50, 2, 7500 * 20 * 2},  {3, 15, 50, 1, 1200 * 15},  {3, 70, 50, 1, 72 * 70},
      {3, 71, 50, 1, 0},              {4, 10, 50, 5, 0},          {1, 30, 50, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(house_show_income(c.size, c.price, c.state, c.shows), c.income)
        << c.size << "/" << c.price << "/" << c.state;
}

class HouseShowTest : public MonthMoneyTest {
 protected:
  // A Global promotion at the fair price with `written` workers on written
  // contracts and `tv_shows` shows on television.
  void write_world(int16_t id, int written, int tv_shows, int16_t size = 1) {
    // The price is 30, the fair price from the income table.
    PromotionRecord p = promotion(id, "BIG", size);
    p.price_house = 30;
    write_feds({p});
    std::vector<WrestlerRecord> workers;
    // Builds written + 2 workers. The first `written` keep the basic contract at promotion `id`.
    // The next is on an open contract. The last is marked written but employed nowhere, so it must
    // not be counted.
    for (int k = 0; k < written + 2; ++k) {
      WrestlerRecord w = basic_worker(static_cast<int16_t>(k + 1), "Worker " + std::to_string(k), id);
      if (k >= written) w.contract = fixed_text(k == written ? "Opn" : "Wri", 3);
      if (k > written) w.employer = {0, 0, 0};
      workers.push_back(w);
    }
    write_file("wrestler.dat", workers);
    std::vector<TvShowRecord> shows;
    for (int k = 0; k < tv_shows; ++k) {
      TvShowRecord s;
      s.version = "4";
      s.name = fixed_text("Show " + std::to_string(k), 20);
      s.fed_id = id;
      shows.push_back(s);
    }
    write_file("tv.dat", shows);
  }
};

TEST_F(HouseShowTest, TheWeeksIncomeLandsInTheMoneyAndTicketSales) {
  gameinfo_rec.industry_state = 50;
  struct Case {
    std::string what;
    int written, tv_shows;
    int16_t size;
    bool weekly_event;
    int64_t income;
    std::string event_name = "Weekly Brawl";
  };
  // Only the first case earns. A Global promotion with ten written workers and two TV shows takes
  // 900000, which is 300000 per show over three house shows. Nine written workers, a named weekly
  // event, a Regional size, or five or six TV shows each stop the week's house shows.
  for (const Case& c : {Case{"two shows", 10, 2, 1, false, 900000}, Case{"nine written", 9, 2, 1, false, 0},
                        Case{"weekly event", 10, 2, 1, true, 0}, Case{"regional", 10, 2, 4, false, 0},
                        Case{"six shows", 10, 6, 1, false, 0}, Case{"five shows", 10, 5, 1, false, 0},
                        Case{"a weekly event without a name", 10, 2, 1, true, 900000, ""}}) {
    SCOPED_TRACE(c.what);
    write_world(rival, c.written, c.tv_shows, c.size);
    EventRecord e;
    e.version = "4";
    e.name = fixed_text(c.event_name, 32);
    e.fed_id = rival;
    // Month 13 marks the event as weekly. Month 5 is an ordinary month and does not block
    // anything.
    e.month = c.weekly_event ? 13 : 5;
    write_file("event.dat", std::vector<EventRecord>{e});
    ASSERT_TRUE(weekly_house_shows());
    EXPECT_EQ(fed(rival).money, c.income);
    EXPECT_EQ(fed(rival).finance[0].ticket_sales, c.income);
  }
}

TEST_F(HouseShowTest, ThePlayerIsUnpaidOnlyOnRockHard) {
  gameinfo_rec.industry_state = 50;
  // Difficulties 1 and 3 pay the player the full 900000. Only difficulty 4 pays nothing.
  for (int16_t level : {int16_t{1}, int16_t{3}, int16_t{4}}) {
    SCOPED_TRACE(level);
    difficulty = level;
    write_world(player, 10, 2);
    ASSERT_TRUE(weekly_house_shows());
    EXPECT_EQ(fed(player).money, level == 4 ? 0 : 900000);
  }
}

// ---- In the day --------------------------------------------------------------------------

// Monday 1 December 2003: the money steps run on the 1st and the house
// shows on the weekly day; a rival gone bankrupt under the "Never" filter
// is closed by the end of the day.
TEST_F(MonthMoneyTest, TheStepsRunInTheirPlacesOfTheDay) {
  struct Case {
    std::string step;
    int32_t money, after;
  };
  // Each money step runs alone through one day from the eve of 1 December. Merchandise at size 3
  // and state 50 is capped by maximum_sell. Advertising 1 costs 10000. The roll clamps 150000001.
  for (const Case& c : {Case{"monthly_loans", 100000000, 100000000 - 16666},
                        Case{"monthly_merchandise", 0, static_cast<int32_t>(maximum_sell(3, 50))},
                        Case{"monthly_running_costs", 0, -10000},
                        Case{"month_finance_roll", 150000001, 150000000}}) {
    SCOPED_TRACE(c.step);
    PromotionRecord p = with_loan(rival, c.money, 250000, 12);
    p.merchandising = c.step == "monthly_merchandise" ? 100 : 0;
    p.advertising = c.step == "monthly_running_costs" ? 1 : 0;
    gameinfo_rec.industry_state = 50;
    write_feds({p});
    advance_with_only(c.step, eve_of_the_first);
    EXPECT_EQ(fed(rival).money, c.after);
  }

  // A size-6 rival at -600000 is below its -500000 limit. Under option 2 its bankruptcy sends no
  // news.
  gameinfo_rec.mail_bankruptcy = 2;
  PromotionRecord broke = promotion(rival, "RIV", 6);
  broke.money = -600000;
  write_feds({promotion(player, "MINE", 4), broke});
  // Both steps are copied out of the full table before quiet_day_steps silences everything, then
  // put back. This way, only bankruptcy and closure run on the advanced day.
  restore_day_steps();
  const auto bankruptcies = day_step_table().steps.at("monthly_bankruptcies");
  const auto closure = day_step_table().steps.at("close_marked_promotions");
  quiet_day_steps();
  day_step_table().steps["monthly_bankruptcies"] = bankruptcies;
  day_step_table().steps["close_marked_promotions"] = closure;
  game_.make_standard();
  game_date = eve_of_the_first;
  gameinfo_rec.current_date = eve_of_the_first;
  ASSERT_TRUE(store_game_info());
  bool cancelled = false;
  advance_day(cancelled);
  // Only the player's promotion is left. The marked rival was removed within the same day.
  const auto feds = read_file<PromotionRecord>("promos.dat");
  ASSERT_EQ(feds.size(), 1u);
  EXPECT_EQ(feds[0].id, player);
  EXPECT_TRUE(inbox().empty());
}

TEST_F(HouseShowTest, HouseShowsRunOnTheWeeklyDay) {
  // 1 December is a Monday, the weekly day, so one advance pays the three house shows at 300000.
  gameinfo_rec.industry_state = 50;
  write_world(rival, 10, 2);
  advance_with_only("weekly_house_shows", eve_of_the_first);
  EXPECT_EQ(fed(rival).money, 900000);
}

}  // namespace
}  // namespace test_month_money
