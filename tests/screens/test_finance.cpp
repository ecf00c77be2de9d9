// The finance report and its dialogs: the statement of three months with its
// totals, the roster check of the merchandise button and the top sellers it
// opens, the wage bill, the
// ticket prices, the bank loan (its terms, the bank's rule, repaying it and
// what the monthly repayment then charges) and the charity donation, whose
// goodwill reaches the loaded game-info record and survives the next day.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "business/finance_office.h"
#include "business/frmCharity.h"
#include "business/frmFinance.h"
#include "business/frmLoan.h"
#include "business/frmTicket.h"
#include "business/frmTopSellers.h"
#include "business/frmWages.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmNotepad.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/day_steps.h"
#include "mainscreen/frmMainScreen.h"
#include "simulation/month_money.h"
#include "tests/support/disk_faults.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_finance {
using namespace core;
namespace fs = std::filesystem;

namespace {

// Promotion ids: the player's id doubles as player_fed_id and as the employer value in worker and
// staff slots, and the rival's id marks records that the player's screens must leave out.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;

// Fixture for every finance screen. SetUp writes a game-info record and puts matching values in
// the globals. The promotions, workers and staff stay in vectors that reach the slot's files only
// through write_all, so each case edits the vectors first and opens the screens after.
class FinanceTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    // Goodwill 80 is the base the charity cases add to: the default donation of $10,000 takes it
    // to 90.
    GameInfoRecord& info = new_game_info(player, make_date(2003, 7, 14));
    info.goodwill = 80;
    info.difficulty = 1;
    // The record is written before the globals are set, and a failed write stops the case here
    // instead of leaving later screens to read a missing record.
    ASSERT_TRUE(store_game_info());
    // The globals repeat the record's date, player and difficulty, since the screens read these as
    // well as the file.
    game_date = make_date(2003, 7, 14);
    player_fed_id = player;
    difficulty = 1;
    // The player's promotion holds $1,500,000 and the three ticket prices the ticket dialog starts
    // from: house 15, TV 20 and large 40.
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 3;
    mine.money = 1'500'000;
    mine.merchandising = 20;
    mine.price_house = 15;
    mine.price_tv = 20;
    mine.price_large = 40;
    // The rival is written first, so the player's record sits at index 1 of promos.dat, which both
    // mine() and stored() rely on.
    promotions_ = {basic_promotion(rival, "Rival Wrestling", "RIV"), mine};
  }
  void TearDown() override {
    // Forms are unloaded before the files close, and the day steps and all globals are put back,
    // so no state carries into the next case.
    forms::unload_all();
    close_all_files();
    restore_day_steps();
    reset_globals();
  }

  // A reference into the vector, not the file: a change reaches the disk only at the next
  // write_all.
  PromotionRecord& mine() { return promotions_[1]; }
  // The main screen takes the difficulty from the game-info record.
  static void play_at(int16_t level) {
    // The level goes into the loaded record, the file and the global, so all three agree; a main
    // screen loaded later would otherwise take another level from the record.
    gameinfo_rec.difficulty = level;
    ASSERT_TRUE(store_game_info());
    difficulty = level;
  }
  // Compared with mine(), this tells whether a dialog wrote the player's promotion; index 1 holds
  // because the rival is written first.
  PromotionRecord stored() const { return read_file<PromotionRecord>("promos.dat").at(1); }
  GameInfoRecord stored_info() const { return read_file<GameInfoRecord>("gameinfo.dat").at(0); }

  void write_all() {
    // Each file is rewritten whole from its vector, so an empty vector leaves an empty file.
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("staff.dat", staff_);
  }

  frmFinance& open_report() {
    // The files are written first, so the report and every dialog opened from it read the vectors
    // as they stand now.
    write_all();
    // The report is reached through the main screen's finance button, so main_ points at the
    // screen that the report hides and its back button shows again.
    main_ = &forms::load<frmMainScreen>();
    main_->cmdfinance.click();
    EXPECT_TRUE(forms::is_loaded<frmFinance>());
    return forms::instance<frmFinance>();
  }

  // The report open, and one of its dialogs opened from it.
  template <class Dialog>
  Dialog& open_dialog(forms::CommandButton frmFinance::*button) {
    // The report is opened anew and the button named by the member pointer is clicked; the report
    // must stay disabled while the dialog is up, and the dialog is returned for the case to drive.
    frmFinance& report = open_report();
    (report.*button).click();
    EXPECT_TRUE(forms::is_loaded<Dialog>());
    EXPECT_FALSE(report.enabled());
    return forms::instance<Dialog>();
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StaffRecord> staff_;
  // Message-box script for the whole case: answers are queued with answer_next before the click
  // that shows the box, and shown() records every box in order.
  ScriptedDialogs dialogs_;
  // Set only by open_report and by cases that load the main screen themselves.
  frmMainScreen* main_ = nullptr;
};

// ---- The report -------------------------------------------------------------------

// Block b (0 this month) holds counter k as (b + 1) x 1,000,000 + k x 1,000.
MonthFinance distinct_month(int b) {
  // For example, block 1's staff costs are 2,000,000 + 6,000 = 2,006,000. No two fields across the
  // three months are equal, so a label showing the wrong line or month cannot match.
  const int32_t base = (b + 1) * 1'000'000;
  MonthFinance m;
  m.ticket_sales = base + 1000;
  m.merch_sales = base + 2000;
  m.ppv_revenue = base + 3000;
  m.sponsor_money = base + 4000;
  m.worker_costs = base + 5000;
  m.staff_costs = base + 6000;
  m.production_costs = base + 7000;
  m.advertising_costs = base + 8000;
  m.merch_costs = base + 9000;
  return m;
}

TEST_F(FinanceTest, TheFinanceButtonOpensTheReportWithEachMonthInItsColumn) {
  // finance[0] is this month and finance[2] is two months ago.
  for (int b = 0; b < 3; ++b) mine().finance[static_cast<std::size_t>(b)] = distinct_month(b);
  frmFinance& report = open_report();
  EXPECT_EQ(report.caption(), "Tarnvale : Finance");
  EXPECT_EQ(report.lbltitle.caption(), "Your Finance");
  EXPECT_TRUE(report.visible());
  EXPECT_FALSE(main_->visible());
  EXPECT_EQ(report.lblmoney.caption(), "Current finance: $1500000");

  // Columns: two months ago (the third block), one month ago, this month.
  struct Row {
    const char* line;
    std::array<forms::Label*, 3> values;
    int counter;  // the counter's thousands, 0 for a total
  };
  const std::vector<Row> rows{
      {"tickets", {&report.txtlastticket2, &report.txtlastticket, &report.txtticket}, 1},
      {"merchandise in", {&report.txtlastmerchin2, &report.txtlastmerchin, &report.txtmerchin}, 2},
      {"pay-per-view", {&report.txtlastppv2, &report.txtlastppv, &report.txtppv}, 3},
      {"sponsors", {&report.txtlastsponsor2, &report.txtlastsponsor, &report.txtsponsor}, 4},
      {"workers", {&report.txtlastwres2, &report.txtlastwres, &report.txtwres}, 5},
      {"staff", {&report.txtlaststaff2, &report.txtlaststaff, &report.txtstaff}, 6},
      {"production", {&report.txtlastprod2, &report.txtlastprod, &report.txtprod}, 7},
      {"advertising", {&report.txtlastad2, &report.txtlastad, &report.txtad}, 8},
      {"merchandise out", {&report.txtlastmerchout2, &report.txtlastmerchout, &report.txtmerchout}, 9},
  };
  for (const Row& row : rows) {
    for (int column = 0; column < 3; ++column) {
      // Column 0 shows the oldest block: tickets there are (2 + 1) x 1,000,000 + 1 x 1,000 =
      // $3,001,000, while column 2 shows this month's $1,001,000.
      const int block = 2 - column;
      EXPECT_EQ(row.values[static_cast<std::size_t>(column)]->caption(),
                "$" + std::to_string((block + 1) * 1'000'000 + row.counter * 1000))
          << row.line << ", column " << column;
    }
  }
  // Income 4 x base + 10,000; expenditure 5 x base + 35,000.
  const std::array<forms::Label*, 3> income{&report.txtlasttotalin2, &report.txtlasttotalin, &report.txttotalin};
  const std::array<forms::Label*, 3> spent{&report.txtlasttotalout2, &report.txtlasttotalout, &report.txttotalout};
  const std::array<forms::Label*, 3> total{&report.txtlasttotal2, &report.txtlasttotal, &report.txttotal};
  for (int column = 0; column < 3; ++column) {
    // base is (block + 1) x 1,000,000 for the block in this column. For column 0, income is
    // 12,000,000 + 10,000 = $12,010,000, spending is $15,035,000 and the total is 12,010,000 -
    // 15,035,000 = -$3,025,000.
    const int64_t base = (3 - column) * int64_t{1'000'000};
    const auto c = static_cast<std::size_t>(column);
    EXPECT_EQ(income[c]->caption(), "$" + std::to_string(4 * base + 10'000));
    EXPECT_EQ(spent[c]->caption(), "$" + std::to_string(5 * base + 35'000));
    EXPECT_EQ(total[c]->caption(), "$" + std::to_string(-base - 25'000));
  }

  // Back unloads the report and shows the main screen again.
  report.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmFinance>());
  EXPECT_TRUE(main_->visible());
}

TEST_F(FinanceTest, TotalsAreSummedWithoutOverflowAndALossIsNegative) {
  struct Case {
    MonthFinance month;
    const char* income;
    const char* spent;
    const char* total;
  };
  // Income of 50,000 against 120,000 + 80,000 = 200,000 spent gives a loss of $150,000, shown as
  // "$-150000".
  MonthFinance loss;
  loss.ticket_sales = 50'000;
  loss.worker_costs = 120'000;
  loss.advertising_costs = 80'000;
  MonthFinance huge;
  // Four sources of 2,000,000,000 make 8,000,000,000, beyond the 2,147,483,647 an int32_t holds,
  // so the sum must be taken in a wider type.
  huge.ticket_sales = huge.merch_sales = huge.ppv_revenue = huge.sponsor_money = 2'000'000'000;
  MonthFinance huge_costs;
  // Five costs of 2,100,000,000 make 10,500,000,000 spent and a total of -$10,500,000,000.
  huge_costs.worker_costs = huge_costs.staff_costs = huge_costs.production_costs = 2'100'000'000;
  huge_costs.advertising_costs = huge_costs.merch_costs = 2'100'000'000;
  for (const Case& c : {Case{loss, "$50000", "$200000", "$-150000"},
                        Case{huge, "$8000000000", "$0", "$8000000000"},
                        Case{huge_costs, "$0", "$10500000000", "$-10500000000"}, Case{MonthFinance{}, "$0", "$0", "$0"}}) {
    mine().finance[0] = c.month;
    frmFinance& report = open_report();
    EXPECT_EQ(report.txttotalin.caption(), c.income);
    EXPECT_EQ(report.txttotalout.caption(), c.spent);
    EXPECT_EQ(report.txttotal.caption(), c.total);
    // Each case unloads the report, so the next open_report loads it afresh from the file just
    // written.
    forms::unload_all();
  }
}

TEST_F(FinanceTest, NegativeMoneyAndAPromotionMissingFromTheFile) {
  // A negative balance keeps its minus sign after the dollar sign.
  mine().money = -2'500'000;
  EXPECT_EQ(open_report().lblmoney.caption(), "Current finance: $-2500000");
  forms::unload_all();

  player_fed_id = 99;
  promotions_ = {promotions_[0]};
  write_all();
  frmFinance& report = forms::load<frmFinance>();
  EXPECT_EQ(report.lblmoney.caption(), "Current Finance: $");
  EXPECT_EQ(report.txtticket.caption(), "???");
  EXPECT_EQ(report.txtlasttotal2.caption(), "???");
  EXPECT_TRUE(report.cmdmerch.enabled());
}

TEST_F(FinanceTest, MerchandiseIsOffWithoutMerchandising) {
  for (const int16_t level : {int16_t{0}, int16_t{1}}) {
    // A merchandising value of 0 disables the button and 1 enables it.
    mine().merchandising = level;
    EXPECT_EQ(open_report().cmdmerch.enabled(), level == 1) << level;
    forms::unload_all();
  }
}

TEST_F(FinanceTest, TheTopSellersNeedTenWorkersInAnyEmployerSlot) {
  for (const int hired : {9, 10}) {
    SCOPED_TRACE(hired);
    // A fresh script for each pass, so each pass counts only its own boxes.
    ScriptedDialogs boxes;
    workers_.clear();
    for (int k = 0; k < hired; ++k) {
      WrestlerRecord w = basic_worker(static_cast<int16_t>(100 + k), "Worker " + std::to_string(k), rival);
      // k % 3 puts the player into slot 0, 1 and 2 in turn, and positions alternate between 7 and
      // 1. The count must therefore accept any slot and a position-7 worker alike.
      const auto slot = static_cast<std::size_t>(k % 3);  // every slot, every position
      w.employer[slot] = player;
      w.position[slot] = static_cast<int16_t>(k % 2 == 0 ? 7 : 1);
      workers_.push_back(w);
    }
    // A worker employed only by the rival, which the count of 9 or 10 must leave out.
    workers_.push_back(basic_worker(200, "Rival Only", rival));
    frmFinance& report = open_report();
    // The sorry box is answered only when it is expected; with ten workers no box appears, and the
    // top sellers open over a disabled report.
    if (hired < 10) boxes.answer_next(forms::Answer::ok);
    report.cmdmerch.click();
    if (hired < 10) {
      ASSERT_EQ(boxes.shown().size(), 1u);
      EXPECT_EQ(boxes.shown()[0].text, "Sorry, this feature is not currently available.");
      EXPECT_EQ(boxes.shown()[0].title, "Sorry");
      EXPECT_EQ(boxes.shown()[0].icon, forms::Icon::critical);
    }
    EXPECT_EQ(forms::is_loaded<frmTopSellers>(), hired == 10);
    if (hired == 10) {
      EXPECT_FALSE(report.enabled());
      forms::instance<frmTopSellers>().cmdback.click();
      EXPECT_TRUE(report.enabled());
    }
    // The count equals the number hired in both passes, so the rival's worker never adds to it.
    EXPECT_EQ(frmFinance::player_worker_count(), hired);
    forms::unload_all();
  }
}

TEST_F(FinanceTest, EachSideScreenHoldsTheReportAndItsFiguresAreNotReadAgain) {
  mine().finance[0].ticket_sales = 12'345;
  frmFinance& report = open_report();
  // The file changes after the report has read it. The report must keep showing $12,345, so coming
  // back from a side screen does not read the promotion again.
  promotions_[1].finance[0].ticket_sales = 99;
  write_file("promos.dat", promotions_);
  struct Side {
    forms::CommandButton* button;
    std::function<bool()> loaded;
    std::function<void()> back;
  };
  const std::vector<Side> sides{
      {&report.cmdwages, [] { return forms::is_loaded<frmWages>(); },
       [] { forms::instance<frmWages>().cmdback.click(); }},
      {&report.cmdloan, [] { return forms::is_loaded<frmLoan>(); }, [] { forms::instance<frmLoan>().cmdback.click(); }},
      {&report.cmdtickets, [] { return forms::is_loaded<frmTicket>(); },
       [] { forms::instance<frmTicket>().cmdback.click(); }},
      {&report.cmdcharity, [] { return forms::is_loaded<frmCharity>(); },
       [] { forms::instance<frmCharity>().cmdback.click(); }},
      {&report.cmdnotepad, [] { return forms::is_loaded<frmNotepad>(); },
       [] { forms::instance<frmNotepad>().cmdback.click(); }},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.button->caption());
    side.button->click();
    ASSERT_TRUE(side.loaded());
    EXPECT_FALSE(report.enabled());
    // The report is disabled, so its back button does nothing and the report stays loaded.
    report.cmdback.click();  // takes no input meanwhile
    EXPECT_TRUE(forms::is_loaded<frmFinance>());
    // Each side screen's own back button closes it and enables the report again.
    side.back();
    EXPECT_FALSE(side.loaded());
    EXPECT_TRUE(report.enabled());
    EXPECT_EQ(report.txtticket.caption(), "$12345");
  }
  EXPECT_EQ(notepad_opened_from, 5);
}

// ---- Merchandise top sellers ------------------------------------------------------

// A male worker off the top of the card, heel, on his feet, 30, debuted:
// 2 x 50 + 40 points.
WrestlerRecord plain_seller(int16_t id, const std::string& name) {
  // Over 50 and charisma 40 give 2 x 50 + 40 = 140. As the table's "plain" line checks, the other
  // fields set here add nothing to that.
  WrestlerRecord w = basic_worker(id, name, player);
  w.over = 50;
  w.charisma = 40;
  w.age = 30;
  w.weight = fixed_text("L", 1);
  w.debuted = flag_true;
  w.disposition = {fixed_text("H", 1), fixed_text("F", 1), fixed_text("F", 1)};
  return w;
}

TEST(TopSellerScore, EachLineOfTheTableOnItsOwn) {
  struct Case {
    const char* line;
    std::function<void(WrestlerRecord&, int16_t&, std::string&)> change;
    int score;
  };
  const auto female = [](WrestlerRecord& w) { w.gender = 0; };
  // Each case changes one thing on the plain seller. Main event adds 90, upper midcard 45 and face
  // 80, and a face in the main event gets 40 more on top of both (350); a tweener or a man marked
  // diva gains nothing.
  const std::vector<Case> cases{
      {"plain", [](WrestlerRecord&, int16_t&, std::string&) {}, 140},
      {"main event", [](WrestlerRecord&, int16_t& p, std::string&) { p = 1; }, 230},
      {"face main event", [](WrestlerRecord&, int16_t& p, std::string& d) { p = 1, d = "F"; }, 350},
      {"upper midcard", [](WrestlerRecord&, int16_t& p, std::string&) { p = 2; }, 185},
      {"face", [](WrestlerRecord&, int16_t&, std::string& d) { d = "F"; }, 220},
      {"tweener", [](WrestlerRecord&, int16_t&, std::string& d) { d = "T"; }, 140},
      {"superstar look", [](WrestlerRecord& w, int16_t&, std::string&) { w.superstar_look = flag_true; }, 240},
      {"diva, a man", [](WrestlerRecord& w, int16_t&, std::string&) { w.diva = flag_true; }, 140},
      {"injured", [](WrestlerRecord& w, int16_t&, std::string&) { w.status = "Inj"; }, 40},
      {"at home", [](WrestlerRecord& w, int16_t&, std::string&) { w.status = "Hom"; }, 40},
      {"24", [](WrestlerRecord& w, int16_t&, std::string&) { w.age = 24; }, 170},
      {"25", [](WrestlerRecord& w, int16_t&, std::string&) { w.age = 25; }, 140},
      {"retiring", [](WrestlerRecord& w, int16_t&, std::string&) { w.retiring = flag_true; }, 215},
      {"heavyweight", [](WrestlerRecord& w, int16_t&, std::string&) { w.weight = "H"; }, 195},
      {"not debuted", [](WrestlerRecord& w, int16_t&, std::string&) { w.debuted = 0; }, 40},
      {"fonz factor", [](WrestlerRecord& w, int16_t&, std::string&) { w.fonz_factor = flag_true; }, 260},
      {"high spots", [](WrestlerRecord& w, int16_t&, std::string&) { w.high_spots = flag_true; }, 195},
      {"a woman", [&](WrestlerRecord& w, int16_t&, std::string&) { female(w); }, 40},
      {"a diva", [&](WrestlerRecord& w, int16_t&, std::string&) { female(w), w.diva = flag_true; }, 160},
      {"a woman with the look",
       [&](WrestlerRecord& w, int16_t&, std::string&) { female(w), w.superstar_look = flag_true; }, 135},
      {"a diva with the look",
       [&](WrestlerRecord& w, int16_t&, std::string&) { female(w), w.diva = w.superstar_look = flag_true; }, 255},
  };
  // Age 24 adds 30 where 25 adds nothing. Retiring adds 75, heavyweight or high spots 55, the look
  // 100 and the Fonz factor 120. Injured, at home, not debuted or a woman each costs 100; a woman
  // gains 120 as a diva and 95 with the look, so 40 + 120 + 95 = 255.
  for (const Case& c : cases) {
    WrestlerRecord w = plain_seller(1, "Seller");
    // Position 3 and a heel disposition are the plain line; both are passed beside the record
    // rather than read from its slots.
    int16_t position = 3;
    std::string disposition = "H";
    c.change(w, position, disposition);
    EXPECT_EQ(frmTopSellers::selling_score(w, position, disposition), c.score) << c.line;
  }
}

TEST(TopSellerShares, TheTopGroupSharesSixtyAndTheRestTwentyFive) {
  struct Case {
    const char* name;
    std::array<int16_t, 10> scores;
    std::array<int, 10> shares;
  };
  // Fewer than ten scores leave the rest of both arrays zero, so an empty place has a zero score
  // and a zero share.
  const std::vector<Case> cases{
      {"the worked example", {300, 260, 250, 100}, {36, 27, 17, 7}},
      {"ten close scores, the top cut to five",
       {100, 99, 98, 97, 96, 95, 94, 93, 92, 91},
       {16, 12, 12, 11, 11, 5, 5, 5, 4, 4}},
      {"one seller", {120}, {64}},
      {"everyone above the threshold", {100, 90, 86}, {25, 19, 18}},
      {"nobody", {}, {}},
  };
  // shares returns ten percentages, matched place by place with the scores given.
  for (const Case& c : cases) EXPECT_EQ(frmTopSellers::shares(c.scores), c.shares) << c.name;
}

TEST_F(FinanceTest, TheTopSellersRankThePlayersWorkersOnly) {
  // Scores by charisma: the development worker is ranked, the rival's not.
  const std::vector<std::pair<const char*, int16_t>> hands{
      {"Low Card", 10},  {"Development Kid", 70}, {"Even First", 50}, {"Even Second", 50}, {"Rival Star", 99},
      {"Top Star", 90},  {"Fifth", 45},           {"Sixth", 44},      {"Seventh", 43},     {"Eighth", 42},
      {"Ninth", 41},     {"Tenth", 40},           {"Tied Tenth", 40},
  };
  // Each worker scores 2 x 50 + charisma: Top Star 190, Development Kid 170, the two Evens 150,
  // down to Tenth and Tied Tenth at 140. Low Card's 110 falls off the ten.
  for (const auto& [name, charisma] : hands) {
    WrestlerRecord w = plain_seller(static_cast<int16_t>(workers_.size() + 1), name);
    w.charisma = charisma;
    // The rival's star would top the list at 199, so its absence shows that only the player's
    // workers are ranked.
    if (std::string(name) == "Rival Star") w.employer = {rival, 0, 0};
    // A position-7 worker is still ranked, and his 170 is 100 + 70, so that position adds nothing
    // to the score.
    if (std::string(name) == "Development Kid") w.position = {7, 0, 0};
    workers_.push_back(w);
  }
  write_all();
  frmTopSellers& sellers = forms::load<frmTopSellers>();
  EXPECT_EQ(sellers.caption(), "Tarnvale : Merchandise Top Sellers");
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) names.push_back(sellers.lblperson[i].caption());
  // Tenth, written before Tied Tenth, takes the last place at the tie of 140, and Even First keeps
  // its place ahead of Even Second.
  EXPECT_EQ(names, (std::vector<std::string>{"Top Star", "Development Kid", "Even First", "Even Second", "Fifth",
                                             "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"}));
  EXPECT_EQ(sellers.lblpos[0].caption(), "1");
  EXPECT_EQ(sellers.lblpos[9].caption(), "10");
  // 190, 170, 150, 150 above 161 = 0.85 x 190: the top two share 60%.
  EXPECT_EQ(sellers.lblsales[0].caption(), "(35% of total sales)");
  EXPECT_EQ(sellers.lblsales[1].caption(), "(28% of total sales)");
  // The third seller, at 150, is below the threshold and gets only 3%.
  EXPECT_EQ(sellers.lblsales[2].caption(), "(3% of total sales)");
}

TEST_F(FinanceTest, APromotionWithoutWorkersHasTenEmptyPlaces) {
  // The only worker belongs to the rival, so all ten places stay empty.
  workers_ = {basic_worker(1, "Rival Only", rival)};
  write_all();
  frmTopSellers& sellers = forms::load<frmTopSellers>();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(sellers.lblpos[i].caption(), std::to_string(i + 1));
    EXPECT_EQ(sellers.lblperson[i].caption(), "-");
    EXPECT_EQ(sellers.lblsales[i].caption(), "(0% of total sales)");
  }
}

// ---- The wage bill ----------------------------------------------------------------

TEST_F(FinanceTest, TheWageBillListsWorkersAndStaffWithWhatTheirWagesAreFor) {
  // entry is the line the wage list should show for the worker. The list comes back sorted by
  // name, with Written Main last, not in file order.
  struct Hand {
    const char* name;
    const char* contract;
    int16_t position;
    int16_t wage;
    const char* status;
    std::array<int16_t, 3> employers;
    const char* entry;  // nullptr: not listed
  };
  // Written contracts pay per month and open ones per appearance, except at positions 7, 75 and
  // 80, which pay per month. Wages are in thousands, so 12 shows as $12,000 and 0 as $0,000.
  const std::vector<Hand> hands{
      {"Written Main", "Wri", 1, 12, "Nor", {player, 0, 0}, "Written Main ($12,000 per month)"},
      {"Open Midcard", "Opn", 3, 4, "Inj", {player, 0, 0}, "Open Midcard ($4,000 per appearance)"},
      {"Open Development", "Opn", 7, 2, "Nor", {player, 0, 0}, "Open Development ($2,000 per month)"},
      {"Open Manager", "Opn", 50, 3, "Nor", {player, 0, 0}, "Open Manager ($3,000 per appearance)"},
      {"Open Seventy Five", "Opn", 75, 5, "Nor", {player, 0, 0}, "Open Seventy Five ($5,000 per month)"},
      {"Open Eighty", "Opn", 80, 6, "Nor", {player, 0, 0}, "Open Eighty ($6,000 per month)"},
      {"Unpaid Rookie", "Wri", 6, 0, "Nor", {player, 0, 0}, "Unpaid Rookie ($0,000 per month)"},
      {"Three Promotions", "Opn", 2, 9, "Nor", {rival, 12, player}, "Three Promotions ($9,000 per appearance)"},
      {"At Home", "Wri", 2, 50, "Hom", {player, 0, 0}, nullptr},
      {"Elsewhere", "Wri", 2, 70, "Nor", {rival, 0, 0}, nullptr},
  };
  // Three Promotions holds the player only in its third slot and is still listed; an injured
  // worker is listed, while At Home (status Hom) and Elsewhere (rival only) are left out.
  for (const Hand& h : hands) {
    WrestlerRecord w = basic_worker(static_cast<int16_t>(workers_.size() + 1), h.name, 0);
    w.contract = fixed_text(h.contract, 3);
    w.wage = h.wage;
    w.status = fixed_text(h.status, 3);
    w.employer = h.employers;
    // The position applies only in slots held by the player, and other slots get 1.
    for (std::size_t s = 0; s < 3; ++s) w.position[s] = h.employers[s] == player ? h.position : int16_t{1};
    workers_.push_back(w);
  }
  // Only Ann Caller and Volunteer Medic are listed: the owner, the free referee (employer 0) and
  // the rival's writer are left out, and the owner's wage of 500 never reaches the total.
  staff_ = {basic_staff(1, "Owner Boss", staff_role::owner, player), basic_staff(2, "Ann Caller", 2, player),
            basic_staff(3, "Free Ref", 3, 0), basic_staff(4, "Rival Writer", 6, rival),
            basic_staff(5, "Volunteer Medic", 5, player)};
  staff_[0].wage = 500;
  staff_[1].wage = 1200;
  staff_[3].wage = 40;
  frmWages& wages = open_dialog<frmWages>(&frmFinance::cmdwages);
  EXPECT_EQ(wages.caption(), "Tarnvale : Wages");
  EXPECT_EQ(wages.lbltitle.caption(), "Company Wages");
  std::vector<std::string> listed;
  for (int i = 0; i < wages.lstwages.list_count(); ++i) listed.push_back(wages.lstwages.list(i));
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "Open Development ($2,000 per month)", "Open Eighty ($6,000 per month)",
                        "Open Manager ($3,000 per appearance)", "Open Midcard ($4,000 per appearance)",
                        "Open Seventy Five ($5,000 per month)", "Three Promotions ($9,000 per appearance)",
                        "Unpaid Rookie ($0,000 per month)", "Written Main ($12,000 per month)"}));
  std::vector<std::string> staff;
  for (int i = 0; i < wages.lststaff.list_count(); ++i) staff.push_back(wages.lststaff.list(i));
  // A staff wage shows in thousands with a ",000" suffix, but a wage of 0 shows as plain "$0".
  EXPECT_EQ(staff, (std::vector<std::string>{"Ann Caller ($1200,000)", "Volunteer Medic ($0)"}));
  // 12 + 4 + 2 + 3 + 5 + 6 + 0 + 9 workers and 1200 staff.
  EXPECT_EQ(wages.txttotal.caption(), "$1241000");
  wages.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmWages>());
}

TEST_F(FinanceTest, AnEmptyWageBillTotalsNothing) {
  // With only the owner and no workers, both lists stay empty.
  staff_ = {basic_staff(1, "Owner Boss", staff_role::owner, player)};
  frmWages& wages = open_dialog<frmWages>(&frmFinance::cmdwages);
  EXPECT_EQ(wages.lstwages.list_count(), 0);
  EXPECT_EQ(wages.lststaff.list_count(), 0);
  EXPECT_EQ(wages.txttotal.caption(), "$0");
  // total_text takes thousands: 1234 gives "$1234000", with no separators.
  EXPECT_EQ(frmWages::total_text(1234), "$1234000");
  EXPECT_EQ(frmWages::total_text(1), "$1000");
}

// ---- Ticket prices ----------------------------------------------------------------

TEST_F(FinanceTest, MakeTheChangeIsOnExactlyWhileAPriceDiffers) {
  // The sliders start at the stored prices 15, 20 and 40, and Make the Change stays off until one
  // of them differs.
  frmTicket& tickets = open_dialog<frmTicket>(&frmFinance::cmdtickets);
  EXPECT_EQ(tickets.caption(), "Tarnvale : Ticket Prices");
  EXPECT_EQ(tickets.hsticketh.value(), 15);
  EXPECT_EQ(tickets.txtticketh.caption(), "$15");
  EXPECT_EQ(tickets.txttickett.caption(), "$20");
  EXPECT_EQ(tickets.txtticketl.caption(), "$40");
  EXPECT_FALSE(tickets.cmddoit.enabled());

  tickets.hstickett.set_value(21);
  EXPECT_EQ(tickets.txttickett.caption(), "$21");
  EXPECT_TRUE(tickets.cmddoit.enabled());
  // Moving the house price away and back to 15 leaves the button on. It compares all three sliders
  // with the stored prices, not only the last one moved.
  tickets.hsticketh.set_value(16);
  tickets.hsticketh.set_value(15);
  EXPECT_TRUE(tickets.cmddoit.enabled()) << "the TV price still differs";
  tickets.hstickett.set_value(20);
  EXPECT_FALSE(tickets.cmddoit.enabled());
  // Zero is a valid price and differs from 40, so the button comes on.
  tickets.hsticketl.set_value(0);
  EXPECT_EQ(tickets.txtticketl.caption(), "$0");
  EXPECT_TRUE(tickets.cmddoit.enabled());
}

TEST_F(FinanceTest, YesStoresAllThreePricesNoAndBackNothing) {
  frmTicket& tickets = open_dialog<frmTicket>(&frmFinance::cmdtickets);
  tickets.hsticketh.set_value(0);
  tickets.hstickett.set_value(35);
  tickets.hsticketl.set_value(100);
  // No keeps the dialog open and writes nothing, as stored() still matching mine() shows.
  dialogs_.answer_next(forms::Answer::no);
  tickets.cmddoit.click();
  EXPECT_EQ(dialogs_.shown().back().text, "Are you sure?");
  EXPECT_EQ(dialogs_.shown().back().title, "Change prices?");
  EXPECT_TRUE(forms::is_loaded<frmTicket>());
  EXPECT_EQ(stored(), mine());

  // Yes writes all three sliders to the player's record, closes the dialog and enables the report
  // again; the rival's record at index 0 stays as it was written.
  dialogs_.answer_next(forms::Answer::yes);
  tickets.cmddoit.click();
  EXPECT_FALSE(forms::is_loaded<frmTicket>());
  EXPECT_TRUE(forms::instance<frmFinance>().enabled());
  PromotionRecord expected = mine();
  expected.price_house = 0;
  expected.price_tv = 35;
  expected.price_large = 100;
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat").at(0), promotions_[0]);

  // Reopening reads the new price of 35, and moving it to 5 and going back writes nothing.
  forms::instance<frmFinance>().cmdtickets.click();
  frmTicket& again = forms::instance<frmTicket>();
  EXPECT_EQ(again.hstickett.value(), 35);
  again.hstickett.set_value(5);
  again.cmdback.click();
  EXPECT_EQ(stored(), expected);
}

TEST_F(FinanceTest, PricesStoredOutsideTheSlidersShowAtTheirEnds) {
  // 150 is above the slider's top of 100 and -5 below its 0, so each slider shows at its end. The
  // button stays off, as the sliders count as unchanged.
  mine().price_house = 150;
  mine().price_tv = -5;
  frmTicket& tickets = open_dialog<frmTicket>(&frmFinance::cmdtickets);
  EXPECT_EQ(tickets.hsticketh.value(), 100);
  EXPECT_EQ(tickets.txtticketh.caption(), "$100");
  EXPECT_EQ(tickets.hstickett.value(), 0);
  EXPECT_EQ(tickets.txttickett.caption(), "$0");
  EXPECT_FALSE(tickets.cmddoit.enabled());
  tickets.hsticketl.set_value(45);
  dialogs_.answer_next(forms::Answer::yes);
  tickets.cmddoit.click();
  // Saving another change writes the clamped values 100 and 0 in place of the stored 150 and -5.
  EXPECT_EQ(stored().price_house, 100);
  EXPECT_EQ(stored().price_tv, 0);
  EXPECT_EQ(stored().price_large, 45);
}

// ---- The bank loan ----------------------------------------------------------------

TEST_F(FinanceTest, TheSliderSetsTheAmountAndThePayBackLength) {
  // v is the slider value. The amount is v x 100,000, and the term is 12 months up to 10, 24 from
  // 11 to 25 and 36 from 26 to 50; each edge is checked.
  struct Case {
    int v;
    const char* amount;
    const char* length;
    int16_t months;
  };
  frmLoan& loan = open_dialog<frmLoan>(&frmFinance::cmdloan);
  EXPECT_EQ(loan.caption(), "Tarnvale : Loans");
  // The slider starts at 1 ($100,000) with no loan running, so the button applies for one.
  EXPECT_EQ(loan.hsamount.value(), 1);
  EXPECT_EQ(loan.txtamount.caption(), "$100000");
  EXPECT_EQ(loan.txtstatus.caption(), "No Outstanding Loans");
  EXPECT_EQ(loan.txtpaid.caption(), "-");
  EXPECT_EQ(loan.cmddoit.caption(), "Apply For Loan");
  for (const Case& c : {Case{1, "$100000", "1 Year", 12}, Case{10, "$1000000", "1 Year", 12},
                        Case{11, "$1100000", "2 Years", 24}, Case{25, "$2500000", "2 Years", 24},
                        Case{26, "$2600000", "3 Years", 36}, Case{50, "$5000000", "3 Years", 36}}) {
    loan.hsamount.set_value(c.v);
    EXPECT_EQ(loan.txtamount.caption(), c.amount) << c.v;
    EXPECT_EQ(loan.txtfor.caption(), c.length) << c.v;
    EXPECT_EQ(finance_office::loan_months(c.v), c.months) << c.v;
  }
}

TEST_F(FinanceTest, TheMonthlyRepaymentByDifficulty) {
  struct Case {
    int v;
    int16_t difficulty;
    const char* cost;
  };
  // The monthly cost is the amount over the term plus 0, 2, 5 or 8% of the amount by difficulty.
  // For v = 1: 100,000 / 12 = 8,333, plus 2,000 on level 2 gives 10,333. For v = 50: 5,000,000 /
  // 36 = 138,888, plus 400,000 on level 4 gives 538,888.
  const std::vector<Case> cases{
      {1, 1, "$8333"},    {1, 2, "$10333"},   {1, 3, "$13333"},   {1, 4, "$16333"},
      {50, 1, "$138888"}, {50, 2, "$238888"}, {50, 3, "$388888"}, {50, 4, "$538888"},
  };
  write_all();
  // The main screen is loaded once; play_at then changes the level through the record before each
  // loan dialog is loaded.
  main_ = &forms::load<frmMainScreen>();
  for (const Case& c : cases) {
    play_at(c.difficulty);
    frmLoan& loan = forms::load<frmLoan>();
    loan.hsamount.set_value(c.v);
    EXPECT_EQ(loan.txtcost.caption(), c.cost) << c.v << " on " << c.difficulty;
    // Back unloads the dialog, so the next pass loads a new one at the new level.
    loan.cmdback.click();
  }
}

TEST_F(FinanceTest, TheBankLendsWhenAQuarterIsInHand) {
  struct Case {
    int32_t money;
    bool accepted;
  };
  // A $1,000,000 loan needs a quarter of it, 250,000, in hand; one dollar less and any negative
  // balance are refused.
  for (const Case& c : {Case{250'000, true}, Case{249'999, false}, Case{-10'000, false}}) {
    SCOPED_TRACE(c.money);
    ScriptedDialogs boxes;
    mine().money = c.money;
    frmLoan& loan = open_dialog<frmLoan>(&frmFinance::cmdloan);
    loan.hsamount.set_value(10);
    // Two boxes are answered: yes to the "Sure?" question, then OK to the bank's answer.
    boxes.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
    loan.cmddoit.click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Sure?");
    PromotionRecord expected = mine();
    if (c.accepted) {
      EXPECT_EQ(boxes.shown()[1].text, "The bank have accepted your loan application!");
      EXPECT_EQ(boxes.shown()[1].title, "Accepted!");
      // On acceptance the money grows by the whole loan and the amount and its 12-month term are
      // stored; the report then shows 250,000 + 1,000,000 = $1,250,000.
      expected.money = c.money + 1'000'000;
      expected.loan_amount = 1'000'000;
      expected.loan_term = 12;
      EXPECT_FALSE(forms::is_loaded<frmLoan>());
      EXPECT_TRUE(forms::instance<frmFinance>().enabled());
      EXPECT_EQ(forms::instance<frmFinance>().lblmoney.caption(), "Current finance: $1250000");
    } else {
      EXPECT_EQ(boxes.shown()[1].text, "The bank have rejected your loan application!");
      EXPECT_EQ(boxes.shown()[1].title, "Rejected!");
      // A refusal keeps the dialog open and leaves the promotion on disk unchanged.
      EXPECT_TRUE(forms::is_loaded<frmLoan>());
    }
    EXPECT_EQ(stored(), expected);
    forms::unload_all();
  }
}

TEST_F(FinanceTest, NoToTheBankChangesNothing) {
  frmLoan& loan = open_dialog<frmLoan>(&frmFinance::cmdloan);
  dialogs_.answer_next(forms::Answer::no);
  loan.cmddoit.click();
  EXPECT_TRUE(forms::is_loaded<frmLoan>());
  EXPECT_EQ(stored(), mine());
}

TEST_F(FinanceTest, ARunningLoanIsShownAndRepaidWithInterestOnWhatIsOwed) {
  // Level 3 adds 5%: the 600,000 still owed on $1,000,000 costs 630,000 to repay, and the monthly
  // cost is 1,000,000 / 12 + 50,000 = $133,333.
  play_at(3);
  mine().loan_amount = 1'000'000;
  mine().loan_term = 12;
  mine().loan_repaid = 400'000;
  mine().loan_missed = 1;
  struct Case {
    int32_t money;
    bool repaid;
  };
  // Exactly 630,000 repays the loan, one dollar less is refused, and 2,000,000 leaves 1,370,000.
  for (const Case& c : {Case{630'000, true}, Case{629'999, false}, Case{2'000'000, true}}) {
    SCOPED_TRACE(c.money);
    ScriptedDialogs boxes;
    mine().money = c.money;
    frmLoan& loan = open_dialog<frmLoan>(&frmFinance::cmdloan);
    EXPECT_EQ(loan.cmddoit.caption(), "Repay Entire Loan");
    // While a loan runs, the slider is disabled at the loan's amount (10, $1,000,000), and the
    // term reads in months, not years.
    EXPECT_FALSE(loan.hsamount.enabled());
    EXPECT_EQ(loan.hsamount.value(), 10);
    EXPECT_EQ(loan.txtamount.caption(), "$1000000");
    EXPECT_EQ(loan.txtstatus.caption(), "Currently Repaying A Loan");
    EXPECT_EQ(loan.lblfor.caption(), "Paying Back Over");
    EXPECT_EQ(loan.txtfor.caption(), "12 months");
    EXPECT_EQ(loan.txtcost.caption(), "$133333");
    EXPECT_EQ(loan.txtpaid.caption(), "$400000");
    boxes.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
    loan.cmddoit.click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].title, "Repay?");
    PromotionRecord expected = mine();
    if (c.repaid) {
      EXPECT_EQ(boxes.shown()[1].text, "The loan has been repayed");
      EXPECT_EQ(boxes.shown()[1].title, "Done!");
      expected.money = c.money - 630'000;
      // Repaying clears the amount, term, repaid sum and missed count together.
      expected.loan_amount = expected.loan_term = expected.loan_repaid = expected.loan_missed = 0;
      EXPECT_FALSE(forms::is_loaded<frmLoan>());
      EXPECT_EQ(forms::instance<frmFinance>().lblmoney.caption(),
                "Current finance: $" + std::to_string(c.money - 630'000));
    } else {
      EXPECT_EQ(boxes.shown()[1].text, "You cannot afford to repay it!");
      EXPECT_EQ(boxes.shown()[1].title, "Error!");
      EXPECT_EQ(boxes.shown()[1].icon, forms::Icon::exclamation);
      EXPECT_TRUE(forms::is_loaded<frmLoan>());
    }
    EXPECT_EQ(stored(), expected);
    forms::unload_all();
  }
}

TEST_F(FinanceTest, TheRepaymentCostByDifficulty) {
  // Only the amount and the repaid sum are set. The payoff is the 600,000 owed plus 0, 2, 5 or 8%
  // of it, depending on the level.
  PromotionRecord fed;
  fed.loan_amount = 1'000'000;
  fed.loan_repaid = 400'000;
  const std::array<int64_t, 4> due{600'000, 612'000, 630'000, 648'000};
  for (int16_t level = 1; level <= 4; ++level) {
    EXPECT_EQ(finance_office::loan_payoff(fed, level), due[static_cast<std::size_t>(level - 1)]) << level;
  }
}

// What the dialog shows as the monthly repayment is what the 1st charges.
TEST_F(FinanceTest, TheFirstChargesTheRepaymentTheDialogShowed) {
  // Level 4 and v = 26: 2,600,000 over 36 months is 72,222 a month, plus 8% of 2,600,000 =
  // 208,000, shown as $280,222.
  play_at(4);
  mine().money = 2'000'000;
  frmLoan& loan = open_dialog<frmLoan>(&frmFinance::cmdloan);
  loan.hsamount.set_value(26);
  const std::string shown = loan.txtcost.caption();
  EXPECT_EQ(shown, "$280222");
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  loan.cmddoit.click();
  // All forms are unloaded before the monthly run, which works on the stored promotion.
  forms::unload_all();
  ASSERT_TRUE(monthly_loans());
  // The loan raised the money to 2,000,000 + 2,600,000 = 4,600,000. The run takes exactly the
  // 280,222 shown, and the repaid sum grows by the same amount.
  EXPECT_EQ("$" + std::to_string(4'600'000 - stored().money), shown);
  EXPECT_EQ("$" + std::to_string(stored().loan_repaid), shown);

  // Reopened, the dialog shows the same monthly cost for the running loan and its term as "36
  // months".
  forms::load<frmMainScreen>().cmdfinance.click();
  forms::instance<frmFinance>().cmdloan.click();
  EXPECT_EQ(forms::instance<frmLoan>().txtcost.caption(), shown);
  EXPECT_EQ(forms::instance<frmLoan>().txtfor.caption(), "36 months");
}

// ---- Charity ----------------------------------------------------------------------

TEST_F(FinanceTest, TheCharityAmountText) {
  // The slider counts thousands and starts at 10; the text puts a comma before the last three
  // zeros, so 1000 shows as $1,000,000.
  frmCharity& charity = open_dialog<frmCharity>(&frmFinance::cmdcharity);
  EXPECT_EQ(charity.caption(), "Tarnvale : Charity Donation");
  EXPECT_EQ(charity.hsamount.value(), 10);
  EXPECT_EQ(charity.txtamount.caption(), "$10,000");
  for (const auto& [v, text] : std::vector<std::pair<int, const char*>>{
           {1, "$1,000"}, {999, "$999,000"}, {1000, "$1,000,000"}}) {
    charity.hsamount.set_value(v);
    EXPECT_EQ(charity.txtamount.caption(), text);
  }
}

TEST_F(FinanceTest, ADonationBuysGoodwillUpToAHundred) {
  struct Case {
    int v;
    int16_t goodwill;
  };
  // Each thousand buys one point of goodwill above 80, capped at 100: 10 gives 90, 19 gives 99,
  // and 20 or 50 give 100.
  for (const Case& c : {Case{10, 90}, Case{50, 100}, Case{19, 99}, Case{20, 100}}) {
    SCOPED_TRACE(c.v);
    ScriptedDialogs boxes;
    frmCharity& charity = open_dialog<frmCharity>(&frmFinance::cmdcharity);
    charity.hsamount.set_value(c.v);
    boxes.answer_next(forms::Answer::yes);
    charity.cmddonate.click();
    EXPECT_EQ(boxes.shown().back().title, "Donate money?");
    EXPECT_FALSE(forms::is_loaded<frmCharity>());
    // The goodwill must be both in the file and in the loaded record, and the money drops by v x
    // 1,000.
    EXPECT_EQ(stored_info().goodwill, c.goodwill);
    EXPECT_EQ(gameinfo_rec.goodwill, c.goodwill);
    EXPECT_EQ(stored().money, 1'500'000 - c.v * 1000);
    EXPECT_EQ(forms::instance<frmFinance>().lblmoney.caption(),
              "Current finance: $" + std::to_string(1'500'000 - c.v * 1000));
    EXPECT_TRUE(forms::instance<frmFinance>().enabled());
    forms::unload_all();
    // The goodwill is set back to 80 on disk for the next pass, since the donation stored it.
    gameinfo_rec.goodwill = 80;
    ASSERT_TRUE(store_game_info());
  }
}

TEST_F(FinanceTest, TheMoneyMustCoverTheDonation) {
  // The default $10,000 donation: exactly 10,000 pays it and leaves 0, while 9,999 is refused.
  for (const int32_t money : {10'000, 9'999}) {
    SCOPED_TRACE(money);
    ScriptedDialogs boxes;
    mine().money = money;
    gameinfo_rec.goodwill = 80;
    ASSERT_TRUE(store_game_info());
    frmCharity& charity = open_dialog<frmCharity>(&frmFinance::cmdcharity);
    const bool enough = money >= 10'000;
    // When the money covers the donation, only the yes/no question is asked; otherwise the only
    // box is the refusal, answered with OK.
    boxes.answer_next(enough ? forms::Answer::yes : forms::Answer::ok);
    charity.cmddonate.click();
    if (enough) {
      EXPECT_EQ(stored().money, 0);
      EXPECT_EQ(stored_info().goodwill, 90);
    } else {
      EXPECT_EQ(boxes.shown().back().text, "You cannot afford this donation!");
      EXPECT_EQ(boxes.shown().back().title, "Money Problems!");
      EXPECT_TRUE(forms::is_loaded<frmCharity>());
      // A refusal leaves the dialog open and the promotion and goodwill unchanged.
      EXPECT_EQ(stored(), mine());
      EXPECT_EQ(stored_info().goodwill, 80);
    }
    forms::unload_all();
  }
}

TEST_F(FinanceTest, NoToTheDonationChangesNothing) {
  frmCharity& charity = open_dialog<frmCharity>(&frmFinance::cmdcharity);
  // The whole record is read before the click, so the comparison covers every field, not only the
  // goodwill.
  const GameInfoRecord before = stored_info();
  dialogs_.answer_next(forms::Answer::no);
  charity.cmddonate.click();
  EXPECT_TRUE(forms::is_loaded<frmCharity>());
  EXPECT_EQ(stored(), mine());
  EXPECT_EQ(stored_info(), before);
}

// The day writes the loaded game-info record back: the goodwill must be in it.
TEST_F(FinanceTest, TheGoodwillIsInTheLoadedRecordAndOutlastsTheNextDay) {
  frmCharity& charity = open_dialog<frmCharity>(&frmFinance::cmdcharity);
  gameinfo_rec.goodwill = 3;  // whatever the buffer held before: the file counts
  dialogs_.answer_next(forms::Answer::yes);
  charity.cmddonate.click();
  // 90 is the file's 80 plus 10, not the buffer's 3 plus 10: the donation starts from the stored
  // record and leaves its result in the loaded one.
  EXPECT_EQ(gameinfo_rec.goodwill, 90);
  forms::instance<frmFinance>().cmdback.click();

  // quiet_day_steps replaces the day's steps, and TearDown's restore_day_steps puts them back.
  quiet_day_steps();
  bool cancelled = false;
  advance_day(cancelled);
  // The day moves from the 14th to the 15th, and both the loaded and the stored record still hold
  // 90.
  EXPECT_EQ(game_date, make_date(2003, 7, 15));
  EXPECT_EQ(gameinfo_rec.goodwill, 90);
  EXPECT_EQ(stored_info().goodwill, 90);
  EXPECT_EQ(stored_info().current_date, make_date(2003, 7, 15));
}

// Yes to every question, OK to every box, whatever a fault brings up.
class AgreeingDialogs : public forms::DialogService {
 public:
  // Installs itself as the dialog service for its lifetime and puts the previous one back when
  // destroyed, so it must outlive every click that may show a box.
  AgreeingDialogs() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~AgreeingDialogs() override { forms::set_dialog_service(previous_); }
  forms::Answer show_message(std::string_view, forms::Buttons buttons, forms::Icon, std::string_view) override {
    // Questions are answered yes and plain boxes OK, so no box a disk fault brings up can stall a
    // run.
    return forms::is_question(buttons) ? forms::Answer::yes : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view proposed) override {
    // An input box gets back the text it proposed.
    return std::string(proposed);
  }

 private:
  forms::DialogService* previous_;
};

// The goodwill and the money go to the disk together or not at all.
TEST_F(FinanceTest, ADonationIsSavedWholeOrNotAtAll) {
  keep_errors();
  AgreeingDialogs agree;
  // Each run starts with no running day, no journal files, goodwill 80 on disk and the vectors
  // written again, so a fault in one run leaves nothing for the next.
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    for (const char* name : {"s1.journal", "s1.journal.new"}) fs::remove(game_.path() / name);
    gameinfo_rec.goodwill = 80;
    ASSERT_TRUE(store_game_info());
    write_all();
    player_fed_id = player;
  };
  // The slot's goodwill and the player's money, read from the files as one pair.
  const auto state = [&] { return std::make_pair(stored_info().goodwill, stored().money); };
  const auto donate = [&] {
    forms::load<frmFinance>().cmdcharity.click();
    // A fault may stop the charity dialog from opening at all, and then there is nothing to
    // donate.
    if (!forms::is_loaded<frmCharity>()) return;
    forms::instance<frmCharity>().cmddonate.click();
    // A donation that failed leaves the loaded record as it was.
    if (forms::is_loaded<frmCharity>()) { EXPECT_EQ(gameinfo_rec.goodwill, 80); }
  };
  // A run without faults first fixes the two states every faulted run must match: before is (80,
  // 1,500,000) and after is (90, 1,490,000).
  reset();
  const auto before = state();
  donate();
  const auto after = state();
  ASSERT_EQ(after, std::make_pair(int16_t{90}, int32_t{1'490'000}));
  // walk is given the reset, the action and the check. The check accepts only one of the two whole
  // states, never the goodwill without the money or the money without the goodwill.
  disk_faults::walk(reset, donate, [&] {
    // An unfinished day is rolled back first, as the next load of the slot would do, so the state
    // compared is the one that load finds.
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const auto now = state();
    EXPECT_TRUE(now == before || now == after) << "goodwill " << now.first << ", money " << now.second;
  });
  forms::unload_all();
  // errors_ is cleared so that the errors the faults raised do not outlast the case.
  errors_.clear();
}

// A donation failing at any disk call, the game going on: the goodwill and
// the money the game holds are the slot's, whether the donation was undone
// or stands, and the dialog closes exactly when the slot has it.
TEST_F(FinanceTest, AFailedDonationLeavesTheGameHoldingWhatTheSlotHolds) {
  keep_errors();
  AgreeingDialogs agree;
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    gameinfo_rec.goodwill = 80;
    ASSERT_TRUE(store_game_info());
    write_all();
    player_fed_id = player;
    // errors_ is cleared on each run, so an empty list in the check means this run raised no
    // error.
    errors_.clear();
  };
  const auto donate = [&] {
    forms::load<frmFinance>().cmdcharity.click();
    if (forms::is_loaded<frmCharity>()) forms::instance<frmCharity>().cmddonate.click();
  };
  disk_faults::walk_going_on(reset, donate, [&] {
    // The slot as its next load finds it.
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    const int16_t goodwill = stored_info().goodwill;
    // Only 90 or 80 may be on disk, and the money must follow: 1,490,000 with the donation and
    // 1,500,000 without it.
    const bool donated = goodwill == 90;
    EXPECT_TRUE(donated || goodwill == 80) << goodwill;
    EXPECT_EQ(stored().money, donated ? 1'490'000 : 1'500'000);
    // The game's loaded goodwill must equal the slot's, whichever way the fault went.
    EXPECT_EQ(gameinfo_rec.goodwill, goodwill);
    // promo_rec is compared only while it holds the player's record.
    if (promo_rec.id == player) {
      EXPECT_EQ(promo_rec.money, stored().money);
    }
    if (donated) {
      EXPECT_FALSE(forms::is_loaded<frmCharity>()) << "a donation that stands is done";
    }
    // The check reports what the run left: made with no error, standing when an error came but the
    // donation is on disk, and undone when it is not.
    if (errors_.empty()) return disk_faults::Left::made;
    return donated ? disk_faults::Left::standing : disk_faults::Left::undone;
  });
  forms::unload_all();
  errors_.clear();
}

// A loan failing at any disk call, the game going on: the promotion the
// game holds is the slot's, the dialog stays only when the loan was undone,
// and a second try then borrows once.
TEST_F(FinanceTest, ALoanFailingAtAnyDiskCallIsHeldAsTheSlotHoldsItAndTakenOnce) {
  keep_errors();
  AgreeingDialogs agree;
  const auto reset = [&] {
    forms::unload_all();
    forget_running_day();
    write_all();
    errors_.clear();
    // Each run opens the loan dialog on a report loaded directly and sets $1,000,000, so the
    // action is only the click.
    forms::load<frmFinance>().cmdloan.click();
    forms::instance<frmLoan>().hsamount.set_value(10);
  };
  const auto apply = [] { forms::instance<frmLoan>().cmddoit.click(); };
  disk_faults::walk_going_on(reset, apply, [&] {
    // The slot as its next load finds it.
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    // A $1,000,000 loan on disk means the loan went through and the money must be 2,500,000;
    // otherwise it stays at 1,500,000.
    const bool lent = stored().loan_amount == 1'000'000;
    EXPECT_EQ(stored().money, lent ? 2'500'000 : 1'500'000);
    if (promo_rec.id == player) {
      EXPECT_EQ(promo_rec, stored());
    }
    // The dialog must still be open exactly when the loan is not on disk.
    EXPECT_EQ(forms::is_loaded<frmLoan>(), !lent);
    const disk_faults::Left left = errors_.empty() ? disk_faults::Left::made
                                   : lent          ? disk_faults::Left::standing
                                                   : disk_faults::Left::undone;
    // The result is taken before this retry. When the loan was undone, the dialog is still open
    // and is clicked again; afterwards the money must be 2,500,000 in every run, so neither path
    // borrows twice.
    if (forms::is_loaded<frmLoan>()) apply();
    EXPECT_EQ(stored().money, 2'500'000) << "borrowed once";
    return left;
  });
  forms::unload_all();
  errors_.clear();
}

}  // namespace
}  // namespace test_finance
