// The worker market's list: who the criteria admit, the criteria dialog, and
// the three searches that ignore the criteria (a name, a promotion, the
// shortlist).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "market/frmCriteria.h"
#include "market/frmOtherWres.h"
#include "market/market_search.h"
#include "tests/support/market_fixture.h"

namespace test_worker_market {
using namespace core;
using namespace market_fixture;
using market::SearchCriteria;

namespace {

// ---- Opening and leaving -------------------------------------------------------------

TEST_F(MarketTest, OpensFromTheMainScreenWithTheDefaultCriteriaAndBackShowsTheMainScreen) {
  // The two workers are passed with the later name first, so the checks below can tell the list's
  // name order from the file's record order.
  frmOtherWres& market = open_market({free_agent(1, "Zed Quarry"), free_agent(2, "Abel Stone")});
  EXPECT_EQ(market.caption(), "Tarnvale : Other Workers");
  EXPECT_TRUE(market.visible());
  EXPECT_FALSE(main_->visible());
  // The cast compares only the SearchCriteria base of the market, so this holds only when every
  // criterion starts at its default-constructed value.
  EXPECT_TRUE(static_cast<const SearchCriteria&>(market) == SearchCriteria{});
  EXPECT_EQ(market.txtperson.text(), "Type Name Here");
  // Every other promotion is offered, sorted, the first chosen.
  ASSERT_EQ(market.cmbfed.list_count(), 2);
  EXPECT_EQ(market.cmbfed.list(0), "ABC");
  EXPECT_EQ(market.cmbfed.list(1), "DEF");
  EXPECT_EQ(market.cmbfed.text(), "ABC");
  EXPECT_TRUE(market.cmbfed.visible());
  // The first shown is the first name of the list, not of the file.
  EXPECT_EQ(market.lblname.caption(), "Abel Stone");
  // wres_rec carries the shown worker's record. Id 2 is Abel Stone, the second record in the file,
  // so the panel was loaded from the first entry of the sorted list and not from record one.
  EXPECT_EQ(wres_rec.id, 2);
  // Loading the market must leave no data file open.
  EXPECT_EQ(open_file_count(), 0);

  // Back unloads the market rather than hiding it, and the main screen becomes visible again.
  market.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmOtherWres>());
  EXPECT_TRUE(main_->visible());
}

// The tool tips of the list and its search controls; the others have none.
TEST_F(MarketTest, TheListAndTheSearchControlsCarryTheirToolTips) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone")});
  // Each entry pairs a control with its expected tool tip. An empty tip means that control must
  // carry none.
  struct Tip {
    const forms::Control* control;
    const char* tip;
  };
  // A failure is tagged with the control's name, so a wrong tip in this table points at its
  // control.
  for (const Tip& t : std::initializer_list<Tip>{
           {&market.lstwres, "A list of workers found using these search criteria."},
           {&market.cmdcriteria,
            "Click here to alter the paramaters used when searching (useful to refine your search)."},
           {&market.lblperson, "Allows you to search for a person's name"},
           {&market.lblfed, "Allows you to search for workers from a specific federation"},
           {&market.cmdshowlist, "Show only the workers on your shortlist"},
           {&market.lbltitle, ""},
           {&market.lblwres, ""},
           {&market.lblcontrols, ""},
           {&market.txtperson, ""},
           {&market.cmdgo, ""},
           {&market.cmbfed, ""},
           {&market.cmdgofed, ""},
           {&market.cmdback, ""},
       })
    EXPECT_EQ(t.control->tool_tip(), t.tip) << t.control->name();
}

TEST_F(MarketTest, ThePromotionSearchIsNotOfferedWhenThePlayersPromotionIsTheOnlyOne) {
  // Only the player's own promotion is stored, so no other promotion is left to offer in the
  // search.
  promotions_ = {basic_promotion(player, "Tarnvale Wrestling", "TVW")};
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone")});
  // The combo stays empty, and its label, the combo and its go button are all hidden together.
  EXPECT_EQ(market.cmbfed.list_count(), 0);
  EXPECT_FALSE(market.lblfed.visible());
  EXPECT_FALSE(market.cmbfed.visible());
  EXPECT_FALSE(market.cmdgofed.visible());
}

// ---- The criteria search ---------------------------------------------------------------

TEST_F(MarketTest, DefaultCriteriaListOtherPromotionsOpenAndFreeWorkersOfAgeAndWage) {
  std::vector<WrestlerRecord> workers;
  // add gives each worker the next id in file order, starting at 1. It then lets make alter the
  // record. The hired cases replace the whole record but pass w.id back, so the ids stay in
  // sequence.
  auto add = [&](const std::string& name, const std::function<void(WrestlerRecord&)>& make) {
    WrestlerRecord w = free_agent(static_cast<int16_t>(workers.size() + 1), name);
    make(w);
    workers.push_back(w);
  };
  // Ages 17/18 and 75/76, like wages 300/301 below, sit on either side of the default age range
  // and wage cap.
  add("Aged Seventeen", [](WrestlerRecord& w) { w.age = 17; });
  add("Aged Eighteen", [](WrestlerRecord& w) { w.age = 18; });
  add("Aged Seventy Five", [](WrestlerRecord& w) { w.age = 75; });
  add("Aged Seventy Six", [](WrestlerRecord& w) { w.age = 76; });
  add("Wage Three Hundred", [](WrestlerRecord& w) { w.wage = 300; });
  add("Wage Three Hundred One", [](WrestlerRecord& w) { w.wage = 301; });
  // A non-player employer with an open contract is admitted by default. The written one on the
  // next line is refused until under_con changes.
  add("Open Elsewhere", [](WrestlerRecord& w) { w = hired(w.id, "Open Elsewhere", abc); });
  add("Written Elsewhere", [](WrestlerRecord& w) { w = hired(w.id, "Written Elsewhere", abc, "Wri"); });
  add("Player Slot Two", [](WrestlerRecord& w) {
    w = hired(w.id, "Player Slot Two", abc);
    // employer[1] is the second employer slot. Tying the player in any slot keeps the worker off
    // the list, even though the first slot names another promotion.
    w.employer[1] = player;
  });
  add("Player Written", [](WrestlerRecord& w) { w = hired(w.id, "Player Written", player, "Wri"); });
  // Skills, flags and troubles are no test of the default criteria.
  add("Injured Zero", [](WrestlerRecord& w) {
    w.status = "Inj";
    w.over = 0;
    w.brawl = 0;
    w.diva = -1;
  });
  // Being abroad and moving to another promotion do not exclude a worker under the default
  // criteria.
  add("Abroad Hundred", [](WrestlerRecord& w) {
    w.japan = "BA";
    w.over = 100;
    w.move_fed = def;
  });

  frmOtherWres& market = open_market(workers);
  // Traced against the adds above: ages 17 and 76 fall outside the default bounds, wage 301
  // exceeds the cap, both written contracts and both player-tied workers are out. That leaves
  // these six, in name order.
  const std::vector<std::string> by_default = {"Abroad Hundred", "Aged Eighteen",  "Aged Seventy Five",
                                               "Injured Zero",   "Open Elsewhere", "Wage Three Hundred"};
  EXPECT_EQ(listed(market), by_default);
  // After a search, the first name of the sorted list is the selected one.
  EXPECT_EQ(market.lstwres.text(), "Abroad Hundred");

  // Written contracts join the list; the player's own workers never do.
  market.under_con = -1;
  market.cmdsearch_Click();
  std::vector<std::string> with_written = by_default;
  // "Written Elsewhere" sorts after "Wage Three Hundred", so it lands at the end of the existing
  // order.
  with_written.insert(with_written.end(), "Written Elsewhere");
  EXPECT_EQ(listed(market), with_written);
}

// The criteria tests on one worker, both sides of each bound and every code.
TEST(MarketCriteria, EveryCriterionAdmitsOrRefusesAsItsCodeSays) {
  WrestlerRecord base = free_agent(1, "Test Subject");
  // Each skill starts at 50. That puts each minimum bound tested below (60) above the worker, and
  // the max_over bound (40) below him, once the field is moved to the bound.
  base.brawl = base.tech = base.speed = base.charisma = base.over = 50;
  struct Case {
    std::string what;
    std::function<void(SearchCriteria&, WrestlerRecord&)> set;
    bool admitted;
  };
  // With untouched criteria, the base worker alone must be admitted. Every other case changes one
  // criterion from this starting point.
  std::vector<Case> cases = {{"defaults", [](SearchCriteria&, WrestlerRecord&) {}, true}};

  // The ten flag tests: 0 either, 1 set, 2 clear, 3 nobody.
  struct Flag {
    const char* name;
    // Pointers to members let one loop set any of the ten criteria and its matching worker flag.
    int16_t SearchCriteria::*criterion;
    int16_t WrestlerRecord::*flag;
  };
  const Flag flags[] = {
      {"shoot", &SearchCriteria::req_shoot, &WrestlerRecord::shooter},
      {"trainer", &SearchCriteria::req_trainer, &WrestlerRecord::trainer},
      {"booker", &SearchCriteria::req_booker, &WrestlerRecord::booker},
      {"announce", &SearchCriteria::req_announce, &WrestlerRecord::announcer},
      {"menace", &SearchCriteria::req_menace, &WrestlerRecord::menacing},
      {"diva", &SearchCriteria::req_diva, &WrestlerRecord::diva},
      {"superstar", &SearchCriteria::req_superstar, &WrestlerRecord::superstar_look},
      {"fonz", &SearchCriteria::req_fonz, &WrestlerRecord::fonz_factor},
      {"high", &SearchCriteria::req_high, &WrestlerRecord::high_spots},
      {"speaks", &SearchCriteria::req_speaks, &WrestlerRecord::speaks},
  };
  for (const Flag& f : flags) {
    for (const int16_t code : {0, 1, 2, 3}) {
      for (const int16_t value : {-1, 0}) {
        // The expected rule is: code 0 admits either value, 1 wants the flag at -1, 2 wants it at
        // 0, and 3 admits nobody. For example, diva at code 2 with a flag of -1 is refused.
        const bool admitted = code == 0 || (code == 1 && value == -1) || (code == 2 && value == 0);
        cases.push_back({std::string(f.name) + " " + std::to_string(code) + " flag " + std::to_string(value),
                         [f, code, value](SearchCriteria& c, WrestlerRecord& w) {
                           c.*f.criterion = code;
                           w.*f.flag = value;
                         },
                         admitted});
      }
    }
  }

  struct Coded {
    const char* what;
    int16_t SearchCriteria::*criterion;
    int16_t code;
    std::function<void(WrestlerRecord&)> make;
    bool admitted;
  };
  // Each factory returns a setter for one worker field, so a table row can name its worker change
  // inline.
  const auto gender = [](int16_t g) { return [g](WrestlerRecord& w) { w.gender = g; }; };
  const auto weight = [](const char* code) { return [code](WrestlerRecord& w) { w.weight = code; }; };
  const auto nation = [](int16_t n) { return [n](WrestlerRecord& w) { w.nationality = n; }; };
  const auto positions = [](int16_t a, int16_t b, int16_t c) {
    return [a, b, c](WrestlerRecord& w) { w.position = {a, b, c}; };
  };
  const Coded coded[] = {
      {"sex 1 man", &SearchCriteria::req_sex, 1, gender(-1), true},
      {"sex 1 woman", &SearchCriteria::req_sex, 1, gender(0), false},
      {"sex 2 woman", &SearchCriteria::req_sex, 2, gender(0), true},
      {"sex 2 man", &SearchCriteria::req_sex, 2, gender(-1), false},
      {"sex 3", &SearchCriteria::req_sex, 3, gender(-1), false},
      {"weight 1 light", &SearchCriteria::req_weight, 1, weight("L"), true},
      {"weight 1 heavy", &SearchCriteria::req_weight, 1, weight("H"), false},
      {"weight 2 heavy", &SearchCriteria::req_weight, 2, weight("H"), true},
      {"weight 2 light", &SearchCriteria::req_weight, 2, weight("L"), false},
      {"weight 2 blank", &SearchCriteria::req_weight, 2, weight(" "), false},
      {"weight 0 blank", &SearchCriteria::req_weight, 0, weight(" "), true},
      {"weight 3", &SearchCriteria::req_weight, 3, weight("H"), false},
      {"nationality 100 other", &SearchCriteria::req_usa, 100, nation(0), true},
      {"nationality 100 mexican", &SearchCriteria::req_usa, 100, nation(7), true},
      {"nationality 0 other", &SearchCriteria::req_usa, 0, nation(0), true},
      {"nationality 0 american", &SearchCriteria::req_usa, 0, nation(1), false},
      {"nationality 6 japanese", &SearchCriteria::req_usa, 6, nation(6), true},
      {"nationality 6 british", &SearchCriteria::req_usa, 6, nation(3), false},
      {"position 1 manager in an empty slot's company", &SearchCriteria::req_position, 1, positions(50, 0, 0), true},
      {"position 1 manager and non-wrestler", &SearchCriteria::req_position, 1, positions(50, 25, 50), false},
      {"position 1 wrestler", &SearchCriteria::req_position, 1, positions(50, 25, 3), true},
      {"position 2 any manager", &SearchCriteria::req_position, 2, positions(3, 0, 50), true},
      {"position 2 none", &SearchCriteria::req_position, 2, positions(3, 25, 0), false},
      {"position 3 any non-wrestler", &SearchCriteria::req_position, 3, positions(0, 25, 0), true},
      {"position 3 none", &SearchCriteria::req_position, 3, positions(50, 3, 0), false},
      {"position 4", &SearchCriteria::req_position, 4, positions(3, 0, 0), false},
  };
  for (const Coded& c : coded) {
    cases.push_back({c.what,
                     [c](SearchCriteria& s, WrestlerRecord& w) {
                       // Set inside the case so it lands on the fresh criteria and worker built
                       // for each run at the end of the test.
                       s.*c.criterion = c.code;
                       c.make(w);
                     },
                     c.admitted});
  }

  // Every bound is inclusive: the worker at the bound is in, one past it out.
  struct Bound {
    const char* what;
    int16_t SearchCriteria::*criterion;
    int16_t WrestlerRecord::*field;
    int16_t limit;
    bool minimum;
  };
  const Bound bounds[] = {
      {"min_brawl", &SearchCriteria::min_brawl, &WrestlerRecord::brawl, 60, true},
      {"min_tech", &SearchCriteria::min_tech, &WrestlerRecord::tech, 60, true},
      {"min_speed", &SearchCriteria::min_speed, &WrestlerRecord::speed, 60, true},
      {"min_charisma", &SearchCriteria::min_charisma, &WrestlerRecord::charisma, 60, true},
      {"min_over", &SearchCriteria::min_over, &WrestlerRecord::over, 60, true},
      {"max_over", &SearchCriteria::max_over, &WrestlerRecord::over, 40, false},
      {"min_age", &SearchCriteria::min_age, &WrestlerRecord::age, 40, true},
      {"max_age", &SearchCriteria::max_age, &WrestlerRecord::age, 25, false},
      {"wage_cap", &SearchCriteria::wage_cap, &WrestlerRecord::wage, 5, false},
  };
  for (const Bound& b : bounds) {
    for (const int16_t step : {0, 1}) {
      // The cast is needed because int16_t arithmetic is promoted to int.
      const int16_t value = static_cast<int16_t>(b.minimum ? b.limit - step : b.limit + step);
      cases.push_back({std::string(b.what) + " " + std::to_string(b.limit) + " value " + std::to_string(value),
                       [b, value](SearchCriteria& c, WrestlerRecord& w) {
                         c.*b.criterion = b.limit;
                         w.*b.field = value;
                       },
                       step == 0});
    }
  }
  // Under the default under_con of 0, a written contract is refused. Both -1 and 1 admit it, and
  // an open contract is admitted at 0.
  cases.push_back({"under_con 0 written", [](SearchCriteria&, WrestlerRecord& w) { w.contract = "Wri"; }, false});
  cases.push_back({"under_con -1 written",
                   [](SearchCriteria& c, WrestlerRecord& w) {
                     c.under_con = -1;
                     w.contract = "Wri";
                   },
                   true});
  cases.push_back({"under_con 1 written",
                   [](SearchCriteria& c, WrestlerRecord& w) {
                     c.under_con = 1;
                     w.contract = "Wri";
                   },
                   true});
  cases.push_back({"under_con 0 open", [](SearchCriteria&, WrestlerRecord& w) { w.contract = "Opn"; }, true});

  for (const Case& c : cases) {
    // Each case starts from default criteria and a fresh copy of base, so no setting carries over
    // from one case to the next.
    SearchCriteria criteria;
    WrestlerRecord w = base;
    c.set(criteria, w);
    EXPECT_EQ(market::meets_criteria(criteria, w), c.admitted) << c.what;
  }
}

TEST_F(MarketTest, AMinimumAboveItsMaximumListsNobodyAndEmptiesThePanel) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone")});
  // Crossed bounds are not checked or reported: no worker can satisfy both at once.
  market.min_over = 60;
  market.max_over = 40;
  market.cmdsearch_Click();
  EXPECT_TRUE(listed(market).empty());
  // With nobody listed, the panel shows this caption instead of a worker, and no message box
  // appears.
  EXPECT_EQ(market.lblname.caption(), "No Wrestler Available");
  EXPECT_TRUE(dialogs_.shown().empty());
}

// ---- The criteria dialog -------------------------------------------------------------

TEST_F(MarketTest, TheCriteriaDialogOpensOnTheMarketsDefaultsOverADisabledMarket) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone")});
  market.cmdcriteria.click();
  ASSERT_TRUE(forms::is_loaded<frmCriteria>());
  frmCriteria& criteria = forms::instance<frmCriteria>();
  EXPECT_EQ(criteria.caption(), "Tarnvale : Search Criteria");
  EXPECT_FALSE(market.enabled());
  // Each entry pairs a slider with its label, the value it should hold and the caption it should
  // show. Skill and age captions lead with a space. The wage shows in thousands, so 300 reads "$
  // 300,000".
  struct Shown {
    const forms::HScrollBar& bar;
    const forms::Label& label;
    int value;
    const char* text;
  };
  for (const Shown& s : std::initializer_list<Shown>{{criteria.hsbrawl, criteria.txtbrawl, 0, " 0"},
                                                     {criteria.hstech, criteria.txttech, 0, " 0"},
                                                     {criteria.hsspeed, criteria.txtspeed, 0, " 0"},
                                                     {criteria.hscharisma, criteria.txtcharisma, 0, " 0"},
                                                     {criteria.hsover, criteria.txtover, 0, " 0"},
                                                     {criteria.hsmaxover, criteria.txtmaxover, 100, " 100"},
                                                     {criteria.hsminage, criteria.txtminage, 18, " 18"},
                                                     {criteria.hsmaxage, criteria.txtmaxage, 75, " 75"},
                                                     {criteria.hswage, criteria.txtwage, 300, "$ 300,000"}}) {
    EXPECT_EQ(s.bar.value(), s.value) << s.text;
    EXPECT_EQ(s.label.caption(), s.text);
  }
  // The unticked box stands for under_con at its default of 0.
  EXPECT_EQ(criteria.chkcon.value(), 0);
  const std::pair<const forms::ComboBox*, const char*> lists[] = {
      {&criteria.cmbpositions, "All Positions"},       {&criteria.cmbgender, "All Genders"},
      {&criteria.cmbspeaks, "Speaks: Either"},         {&criteria.cmbhigh, "High Spots: Either"},
      {&criteria.cmbusa, "Any Nationalities"},         {&criteria.cmbfonz, "Natural Cool: Either"},
      {&criteria.cmbsuperstar, "Superstar Look: Either"}, {&criteria.cmbdiva, "Diva: Either"},
      {&criteria.cmbmenace, "Menacing: Either"},       {&criteria.cmbannounce, "Announcer: Either"},
      {&criteria.cmbbooker, "Booker: Either"},         {&criteria.cmbtrainer, "Trainer: Either"},
      {&criteria.cmbweight, "All Weights"},            {&criteria.cmbshoot, "Shooting: Either"},
  };
  // Structured bindings split each pair into the combo and the text it should show.
  for (const auto& [box, text] : lists) EXPECT_EQ(box->text(), text) << box->name();
  // The sliders keep to their ranges.
  criteria.hswage.set_value(1);
  EXPECT_EQ(criteria.txtwage.caption(), "$ 5,000");
  // Ages outside the bounds are held to 18 and 75, the same values the dialog opens on.
  criteria.hsminage.set_value(10);
  criteria.hsmaxage.set_value(90);
  EXPECT_EQ(criteria.hsminage.value(), 18);
  EXPECT_EQ(criteria.hsmaxage.value(), 75);
}

TEST_F(MarketTest, TheCriteriaDialogOpensOnTheMarketsCurrentValues) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone")});
  // Each value changed here must reappear in the dialog through its own control: a slider and its
  // caption, the tick box, or a combo item.
  market.min_brawl = 40;
  market.wage_cap = 120;
  market.under_con = -1;
  market.req_weight = 1;
  market.req_usa = 0;
  market.req_fonz = 2;
  market.req_position = 3;
  market.cmdcriteria.click();
  frmCriteria& criteria = forms::instance<frmCriteria>();
  EXPECT_EQ(criteria.hsbrawl.value(), 40);
  EXPECT_EQ(criteria.txtbrawl.caption(), " 40");
  EXPECT_EQ(criteria.txtwage.caption(), "$ 120,000");
  // under_con -1 shows as a tick. The back test below stores the tick as -1.
  EXPECT_EQ(criteria.chkcon.value(), 1);
  // req_weight 1 reads as "Lightweights Only". The back test stores that item as code 1, so
  // opening and closing round-trips the code.
  EXPECT_EQ(criteria.cmbweight.text(), "Lightweights Only");
  EXPECT_EQ(criteria.cmbusa.text(), "Other Nationalities Only");
  EXPECT_EQ(criteria.cmbfonz.text(), "Natural Cool: False");
  EXPECT_EQ(criteria.cmbpositions.text(), "Non-Wrestlers Only");
}

TEST_F(MarketTest, BackStoresTheChoicesByTheirCodes) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone")});
  struct Case {
    // A pointer to a combo member of frmCriteria lets one table drive every list box in the
    // dialog.
    forms::ComboBox frmCriteria::*box;
    const char* item;
    int16_t SearchCriteria::*criterion;
    int16_t code;
  };
  const Case cases[] = {
      {&frmCriteria::cmbweight, "Heavyweights Only", &SearchCriteria::req_weight, 2},
      {&frmCriteria::cmbweight, "Lightweights Only", &SearchCriteria::req_weight, 1},
      {&frmCriteria::cmbusa, "Other Nationalities Only", &SearchCriteria::req_usa, 0},
      {&frmCriteria::cmbusa, "Mexican Only", &SearchCriteria::req_usa, 7},
      {&frmCriteria::cmbusa, "Any Nationalities", &SearchCriteria::req_usa, 100},
      {&frmCriteria::cmbpositions, "Managers Only", &SearchCriteria::req_position, 2},
      {&frmCriteria::cmbgender, "Female Only", &SearchCriteria::req_sex, 2},
      {&frmCriteria::cmbshoot, "Shooting: True", &SearchCriteria::req_shoot, 1},
      {&frmCriteria::cmbspeaks, "Speaks: False", &SearchCriteria::req_speaks, 2},
  };
  for (const Case& c : cases) {
    // Back unloads the dialog, so each pass opens a new one seeded from the market's current
    // values.
    market.cmdcriteria.click();
    frmCriteria& criteria = forms::instance<frmCriteria>();
    (criteria.*c.box).set_text(c.item);
    // The tick and maximum age are set on every pass. That checks they are stored alongside
    // whichever combo the case changes.
    criteria.chkcon.set_value(1);
    criteria.hsmaxage.set_value(60);
    criteria.cmdback.click();
    EXPECT_FALSE(forms::is_loaded<frmCriteria>());
    EXPECT_TRUE(market.enabled());
    // The mapping from item to code: "Mexican Only" is stored as 7 and "Any Nationalities" as 100,
    // the values the criteria tests treat as one nationality and any nationality.
    EXPECT_EQ(market.*c.criterion, c.code) << c.item;
    EXPECT_EQ(market.under_con, -1);
    EXPECT_EQ(market.max_age, 60);
  }
}

TEST_F(MarketTest, ResetThenBackStoresTheDefaultsAndResetAloneStoresNothing) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone"), free_agent(2, "Lady Lark")});
  market.min_tech = 30;
  market.req_diva = 1;
  market.under_con = -1;
  market.wage_cap = 50;
  market.cmdcriteria.click();
  frmCriteria& criteria = forms::instance<frmCriteria>();
  // Reset only puts the dialog's controls back to their defaults.
  criteria.cmdreset.click();
  EXPECT_EQ(criteria.txtwage.caption(), "$ 300,000");
  EXPECT_EQ(criteria.txttech.caption(), " 0");
  EXPECT_EQ(criteria.cmbdiva.text(), "Diva: Either");
  EXPECT_EQ(criteria.chkcon.value(), 0);
  // The market keeps its old value until back stores the dialog.
  EXPECT_EQ(market.min_tech, 30);
  criteria.cmdback.click();
  // Back after reset stores the default criteria.
  EXPECT_TRUE(static_cast<const SearchCriteria&>(market) == SearchCriteria{});
}

TEST_F(MarketTest, BackAlwaysSearchesAgainReplacingAPersonSearch) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone"), free_agent(2, "Lady Lark")});
  // The typed name differs in case from the record's name.
  market.txtperson.set_text("lady lark");
  market.cmdgo.click();
  ASSERT_EQ(listed(market), std::vector<std::string>{"Lady Lark"});
  market.cmdcriteria.click();
  // Back after a person search reruns the criteria search. The list is replaced by the full
  // criteria result, and the panel moves to its first name.
  forms::instance<frmCriteria>().cmdback.click();
  EXPECT_EQ(listed(market), (std::vector<std::string>{"Abel Stone", "Lady Lark"}));
  EXPECT_EQ(market.lblname.caption(), "Abel Stone");
}

// ---- The person search -------------------------------------------------------------------

TEST_F(MarketTest, ThePersonSearchFindsANameWhateverItsCaseAndBlanks) {
  // The written contract is in the promotion "def", which the default criteria would refuse. The
  // person search still finds this record.
  WrestlerRecord written = hired(3, "Stone Mason", def, "Wri");
  written.age = 60;
  // A second record with the same name, hired by "abc".
  WrestlerRecord twin = hired(4, "Stone Mason", abc);
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone"), free_agent(2, "Lady Lark"), written, twin});
  // The search trims the blanks and ignores case.
  market.txtperson.set_text("   sToNe mAsOn  ");
  market.cmdgo.click();
  // The criteria are not applied, and the first record of the name is shown.
  EXPECT_EQ(listed(market), std::vector<std::string>{"Stone Mason"});
  EXPECT_EQ(market.lblname.caption(), "Stone Mason");
  // The panel shows record 3, the first of the two in file order.
  EXPECT_EQ(wres_rec.id, 3);
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(MarketTest, ThePersonSearchNeverFindsTheYoungOrThePlayersOwnAndAMissChangesNothing) {
  WrestlerRecord young = free_agent(2, "Young Pup");
  // Age 17 is below the default minimum of 18, and the person search still refuses this worker.
  young.age = 17;
  alter_egos_.push_back(AlterEgoRecord::new_entry("Own Man", "The Masked Own"));
  // The third alter-ego name is set as fixed-width text of 25 characters. The hint below shows it
  // without its padding.
  alter_egos_.back().alter_ego[2] = fixed_text("Ownie", 25);
  frmOtherWres& market =
      open_market({free_agent(1, "Abel Stone"), young, hired(3, "Own Man", player), free_agent(4, "Lady Lark")});
  select(market, "Lady Lark");
  // A snapshot of the shown record, so each miss can be checked to leave the panel untouched.
  const WrestlerRecord shown = wres_rec;
  const std::string sorry =
      "Sorry, that worker could not be found in the Other Workers list. This could because you spelt the name "
      "wrong, they have retired, they are not in this database, or they already work for you.";
  struct Case {
    const char* typed;
    std::string hint;
  };
  // The hint is added only when a name is known to the alter-ego entries. The other two misses get
  // the sorry text alone.
  const Case cases[] = {
      {"Young Pup", ""},
      {"nobody at all", ""},
      {" the masked OWN ",
       "\n\r\n\rMaybe you could try a variation on their name \\ previous gimmick such as: \n\r\n\rOwn Man\n\rThe "
       "Masked Own\n\rOwnie"},
  };
  for (const Case& c : cases) {
    market.txtperson.set_text(c.typed);
    // The next box is scripted to answer OK, so the modal Not Found box returns and the checks can
    // go on.
    dialogs_.answer_next(forms::Answer::ok);
    market.cmdgo.click();
    ASSERT_FALSE(dialogs_.shown().empty()) << c.typed;
    const ScriptedDialogs::Box& box = dialogs_.shown().back();
    EXPECT_EQ(box.title, "Not Found");
    EXPECT_EQ(box.icon, forms::Icon::critical);
    EXPECT_EQ(box.text, sorry + c.hint) << c.typed;
    // A miss keeps the earlier list, its selection and the shown record.
    EXPECT_EQ(listed(market), (std::vector<std::string>{"Abel Stone", "Lady Lark"}));
    EXPECT_EQ(market.lstwres.text(), "Lady Lark");
    EXPECT_EQ(market.lblname.caption(), "Lady Lark");
    EXPECT_TRUE(wres_rec == shown) << c.typed;
  }
  // "Own Man" by his own name: known to the alter egos, but he works for the player.
  market.txtperson.set_text("own man");
  dialogs_.answer_next(forms::Answer::ok);
  market.cmdgo.click();
  EXPECT_NE(dialogs_.shown().back().text.find("\n\rOwn Man\n\rThe Masked Own"), std::string::npos);
}

TEST_F(MarketTest, TheHintUsesOnlyTheFirstEntryThatKnowsTheName) {
  // The same name appears in both entries, as the second name of one and the first name of the
  // other.
  write_file("alter.dat", std::vector<AlterEgoRecord>{AlterEgoRecord::new_entry("Grey Fox", "Silver Fox"),
                                                       AlterEgoRecord::new_entry("Silver Fox", "Old Fox")});
  const std::string invitation =
      "\n\r\n\rMaybe you could try a variation on their name \\ previous gimmick such as: \n\r";
  // "silver fox" matches both entries, but only the first entry's names follow the invitation.
  EXPECT_EQ(market::alter_ego_hint("silver fox"), invitation + "\n\rGrey Fox\n\rSilver Fox");
  // A match on " OLD FOX " is trimmed and case-blind, and it finds only the second entry.
  EXPECT_EQ(market::alter_ego_hint(" OLD FOX "), invitation + "\n\rSilver Fox\n\rOld Fox");
  // An unknown name gives an empty hint, so the sorry text stands alone.
  EXPECT_EQ(market::alter_ego_hint("Red Fox"), "");
  // The alter-ego file is closed again after each lookup.
  EXPECT_EQ(open_file_count(), 0);
}

// ---- The promotion and shortlist searches ---------------------------------------------

TEST_F(MarketTest, ThePromotionSearchListsThePromotionsWorkersOfEveryAgeAndContract) {
  WrestlerRecord young = hired(2, "Young Def", def, "Wri");
  // Age 16, a written contract and a wage of 900 each fail the default criteria. The promotion
  // search lists these workers anyway.
  young.age = 16;
  WrestlerRecord shared = hired(3, "Shared Def", def);
  // A worker who is also tied to the player in the third slot is left out of the def list.
  shared.employer[2] = player;
  WrestlerRecord second_slot = hired(4, "Second Slot Def", abc);
  // A worker who has def in a second slot is listed under both abc and def.
  second_slot.employer[1] = def;
  WrestlerRecord rich = hired(5, "Rich Def", def, "Wri");
  rich.wage = 900;
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone"), young, shared, second_slot, rich,
                                      hired(6, "Alpha Man", abc)});
  market.cmbfed.set_text("DEF");
  market.cmdgofed.click();
  // The names come back in name order, and the panel shows the first one.
  EXPECT_EQ(listed(market), (std::vector<std::string>{"Rich Def", "Second Slot Def", "Young Def"}));
  EXPECT_EQ(market.lblname.caption(), "Rich Def");
  market.cmbfed.set_text("ABC");
  market.cmdgofed.click();
  // For abc, the worker whose first slot is abc and the one with abc first and def second both
  // appear.
  EXPECT_EQ(listed(market), (std::vector<std::string>{"Alpha Man", "Second Slot Def"}));
}

TEST_F(MarketTest, ThePromotionSearchOfAPromotionWithoutWorkersEmptiesTheList) {
  frmOtherWres& market = open_market({free_agent(1, "Abel Stone"), hired(2, "Alpha Man", abc)});
  market.cmbfed.set_text("DEF");
  market.cmdgofed.click();
  EXPECT_TRUE(listed(market).empty());
  EXPECT_EQ(market.lblname.caption(), "No Wrestler Available");
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(MarketTest, TheShortlistSearchListsTheShortlistedWorkersOthersEmploy) {
  WrestlerRecord young = hired(2, "Young Def", def, "Wri");
  young.age = 16;
  // The shortlist holds worker ids, and the zeros are skipped. Id 3 works for the player, so only
  // ids 2 and 4 can appear.
  gameinfo_rec.shortlist = {0, 3, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The game info is stored before the market opens.
  ASSERT_TRUE(store_game_info());
  frmOtherWres& market =
      open_market({free_agent(1, "Abel Stone"), young, hired(3, "Own Man", player), free_agent(4, "Lady Lark")});
  market.cmdshowlist.click();
  // Young Def is listed despite age 16 and a written contract, so the shortlist ignores the
  // criteria. Entries come out in name order, not shortlist order.
  EXPECT_EQ(listed(market), (std::vector<std::string>{"Lady Lark", "Young Def"}));
  EXPECT_EQ(market.lblname.caption(), "Lady Lark");
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(MarketTest, AShortlistWithoutAvailableWorkersLeavesThePreviousListShown) {
  // The first shortlist is all zeros (the empty braces value-initialise it). The second names only
  // the player's own worker. Neither offers anyone available.
  const std::array<int16_t, 15> lists[] = {{}, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  frmOtherWres& market =
      open_market({free_agent(1, "Abel Stone"), free_agent(2, "Lady Lark"), hired(3, "Own Man", player)});
  select(market, "Lady Lark");
  const WrestlerRecord shown = wres_rec;
  for (const auto& shortlist : lists) {
    // The shortlist is changed in memory, without storing the game info.
    gameinfo_rec.shortlist = shortlist;
    dialogs_.answer_next(forms::Answer::ok);
    market.cmdshowlist.click();
    ASSERT_FALSE(dialogs_.shown().empty());
    // An empty result gives a message box and leaves the earlier list, selection and shown record
    // untouched.
    EXPECT_EQ(dialogs_.shown().back().title, "None available");
    EXPECT_EQ(dialogs_.shown().back().text, "Sorry, your shortlist does not include any available workers.");
    EXPECT_EQ(listed(market), (std::vector<std::string>{"Abel Stone", "Lady Lark"}));
    EXPECT_EQ(market.lstwres.text(), "Lady Lark");
    EXPECT_TRUE(wres_rec == shown);
  }
}

}  // namespace
}  // namespace test_worker_market
