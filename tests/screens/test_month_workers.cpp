// The workers' 1st of the month on fixture slots under forced draws:
// popularity drift and free agents' wages, the injury picked up working
// elsewhere and the returns, the contract pass with its wages, mails,
// leavers and the won bidding war's arrival, and the computer promotions'
// renewals. One day run through the day driver shows the five steps in their
// places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/pronouns.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/day_steps.h"
#include "simulation/month_workers.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_month_workers {
using namespace core;

namespace {

// The player's promotion id, which is put in the middle of the three promotions in promos.dat.
constexpr int16_t player = 4;
constexpr int16_t global_fed = 7;  // size 1
constexpr int16_t small_fed = 8;   // size 5
constexpr int16_t player_size = 3;
// Every test starts on 1 May, so the monthly steps act as on a 1st.
const Date first_of_may = make_date(2004, 5, 1);

// A baseline worker: popularity 50, every skill 50, full condition, morale 60, wage 20, ten months
// left, and no split or proposed gimmick. With no employer the contract is "Non".
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.age = 30;
  w.over = 50;
  w.charisma = w.brawl = w.tech = w.speed = 50;
  w.condition = 100;
  w.morale = 60;
  w.wage = 20;
  w.contract_months = 10;
  w.picture = fixed_text("face.jpg", 20);
  w.split = {fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10)};
  w.proposed_gimmick = no_proposed_gimmick;
  if (employer == 0) w.contract = fixed_text("Non", 3);
  return w;
}

WrestlerRecord free_agent(int16_t id, const std::string& name) { return worker(id, name, 0); }

// A worker on an open contract with up to three employers. Slot 0 of `employers` also becomes his
// employer through worker(). An open contract carries no months.
WrestlerRecord open_worker(int16_t id, const std::string& name, std::array<int16_t, 3> employers) {
  WrestlerRecord w = worker(id, name, employers[0]);
  w.employer = employers;
  w.contract = fixed_text("Opn", 3);
  w.contract_months = 0;
  return w;
}

// A referee on a written contract at wage 10, which costs 10000 a month in the finance checks
// below. Gender -1 gives the "his" wording in the mails.
StaffRecord staff(int16_t id, const std::string& name, int16_t employer, int16_t months) {
  StaffRecord s = basic_staff(id, name, staff_role::referee, employer);
  s.gender = -1;
  s.contract_months = months;
  s.wage = 10;
  s.talent = 50;
  s.morale = 60;
  s.contract = fixed_text("Wri", 3);
  return s;
}

// A promotion with a million in cash. Its logo is the initials plus ".jpg", which is the picture
// on its news mails.
PromotionRecord promotion(int16_t id, const std::string& initials, int16_t size) {
  PromotionRecord p = basic_promotion(id, initials + " Wrestling", initials);
  p.size = size;
  p.image = 50;
  p.money = 1'000'000;
  p.logo = fixed_text(initials + ".jpg", 20);
  return p;
}

// Save-slot fixture for the workers' monthly steps. It holds the Global, player and Small
// promotions in that order, so promotions_[0] is Global and promotions_[1] is the player's.
class MonthTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    name_the_days();
    name_the_months();
    keep_errors();
    player_fed_id = player;
    game_date = first_of_may;
    player_fed_size = player_size;
    new_game_info(player, first_of_may);
    // Leave-news options start at 0. At 0, news of every leaver goes out unless a test sets
    // another option.
    gameinfo_rec.mail_wres_leave = 0;
    gameinfo_rec.mail_staff_leave = 0;
    ASSERT_TRUE(store_game_info());
    promotions_ = {promotion(global_fed, "GLB", 1), promotion(player, "TVW", player_size),
                   promotion(small_fed, "SML", 5)};
    write_file("promos.dat", promotions_);
  }
  void TearDown() override {
    expect_clean_finish();
    player_fed_size = 0;
    reset_globals();
  }

  void store(const std::vector<WrestlerRecord>& workers) { write_file("wrestler.dat", workers); }
  std::vector<WrestlerRecord> workers() const { return read_file<WrestlerRecord>("wrestler.dat"); }
  // Fails the test if the file does not hold exactly one worker. A default record stands in when
  // the file is empty, so the caller's checks can still run.
  WrestlerRecord only_worker() const {
    const auto all = workers();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? WrestlerRecord{} : all[0];
  }
  // Reads promos.dat afresh, so money and finance written by the step under test are seen. A
  // missing id fails the test and yields a blank record.
  PromotionRecord fed(int16_t id) const {
    for (const PromotionRecord& p : read_file<PromotionRecord>("promos.dat"))
      if (p.id == id) return p;
    ADD_FAILURE() << "no promotion " << id;
    return {};
  }
  // Each mail is rendered as "sender: text [picture]" with padding trimmed, so expected lines can
  // be written as plain strings.
  std::vector<std::string> mails() const {
    std::vector<std::string> texts;
    for (const MailRecord& m : read_file<MailRecord>("news.dat"))
      texts.push_back(trim(m.sender) + ": " + trim(m.text) + " [" + trim(m.picture) + "]");
    return texts;
  }
  void clear_mails() { write_file("news.dat", std::vector<MailRecord>{}); }

  // One worker alone in the slot through `step`, after the draws asked for.
  WrestlerRecord run_alone(const WrestlerRecord& w, const std::function<bool()>& step,
                           const std::vector<std::pair<int, int>>& draws) {
    // Storing the worker before seeding keeps the draws for the step alone. Each pair is a range
    // and the value the draw from it must give.
    store({w});
    seed_random(seed_giving(draws));
    EXPECT_TRUE(step());
    return only_worker();
  }

  std::vector<PromotionRecord> promotions_;
};

// ---- Popularity drift and free agents ----------------------------------------------------

TEST(DriftTables, EverySizeCarriesItsCeilingRiseAndFall) {
  // The columns are ceiling, rise and fall, for sizes 1 to 6.
  const std::vector<std::array<int16_t, 3>> table{{95, 85, 65}, {85, 85, 55}, {75, 75, 50},
                                                  {60, 70, 40}, {50, 50, 30}, {30, 40, 20}};
  for (int16_t size = 1; size <= 6; ++size) {
    const DriftLimits limits = drift_limits(size);
    const auto& row = table[static_cast<std::size_t>(size - 1)];
    EXPECT_EQ(limits.ceiling, row[0]) << "size " << size;
    EXPECT_EQ(limits.rise, row[1]) << "size " << size;
    EXPECT_EQ(limits.fall, row[2]) << "size " << size;
    // Since rise is always above fall, no skill set can call for a rise and a fall in the same
    // month.
    EXPECT_GT(limits.rise, limits.fall) << "nobody rises and falls in one month";
  }
  // Sizes outside 1–6 get a zero ceiling.
  EXPECT_EQ(drift_limits(0).ceiling, 0);
  EXPECT_EQ(drift_limits(7).ceiling, 0);
}

TEST(DriftTables, FreeAgentsAskForLess) {
  // Wages up to 10 stay. Wages up to 80 lose a tenth, truncated: 11 becomes 9 and 80 becomes 72.
  // Wages above 80 lose a fifth, truncated: 81 becomes 64 and 100 becomes 80.
  const std::vector<std::pair<int16_t, int16_t>> cases{{10, 10}, {11, 9}, {80, 72}, {81, 64}, {100, 80}, {0, 0}};
  for (auto [wage, after] : cases) EXPECT_EQ(free_agent_wage(wage), after) << "wage " << wage;
}

struct DriftCase {
  const char* what;
  int16_t size;
  int16_t over;
  std::array<int16_t, 4> skills;  // charisma, brawl, tech, speed
  // With every popularity draw 2, this is the popularity after one month of evolution.
  int16_t over_after;             // with every popularity draw 2
};

class Drift : public MonthTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(Drift, AComputerPromotionsWorkerMovesWithinHisPromotionsLimits) {
  const DriftCase& c = GetParam();
  // Sizes 1 and 5 use the fixture's Global and Small promotions. Other sizes get promotion 20,
  // built at that size, so the worker is never the player's.
  const int16_t employer = c.size == 1 ? global_fed : c.size == 5 ? small_fed : player;
  if (employer == player) {  // the other sizes: a promotion of that size for him alone
    promotions_.push_back(promotion(20, "SZ" + std::to_string(c.size), c.size));
    write_file("promos.dat", promotions_);
  }
  WrestlerRecord w = worker(1, "Drifter", employer == player ? 20 : employer);
  w.over = c.over;
  w.charisma = c.skills[0];
  w.brawl = c.skills[1];
  w.tech = c.skills[2];
  w.speed = c.skills[3];
  w.wage = 90;
  // The first draw of 1 from six lets the month's evolution act. The popularity draws of 2 set how
  // far he moves.
  const WrestlerRecord after = run_alone(w, monthly_wrestler_evolution, {{6, 1}, {2, 2}, {2, 2}});
  EXPECT_EQ(after.over, c.over_after);
  EXPECT_EQ(after.wage, 90) << "only free agents ask for less";
}

std::vector<DriftCase> drift_cases() {
  const std::vector<std::array<int16_t, 3>> table{{95, 85, 65}, {85, 85, 55}, {75, 75, 50},
                                                  {60, 70, 40}, {50, 50, 30}, {30, 40, 20}};
  std::vector<DriftCase> cases;
  for (int16_t size = 1; size <= 6; ++size) {
    const auto [ceiling, rise, fall] = table[static_cast<std::size_t>(size - 1)];
    const int16_t mid = static_cast<int16_t>((rise + fall) / 2);
    const int16_t below = static_cast<int16_t>(ceiling - 1);
    // Five cases per size. At the ceiling nothing moves, even with a skill above the rise level.
    // One below the ceiling, a skill strictly above rise gives +2, capped at 100. A skill exactly
    // at rise does not. Every skill below fall gives -2. One skill at fall holds him.
    cases.push_back({"at the ceiling", size, ceiling, {static_cast<int16_t>(rise + 1), mid, mid, mid}, ceiling});
    cases.push_back({"a skill above the rise level", size, below, {mid, static_cast<int16_t>(rise + 1), mid, mid},
                     static_cast<int16_t>(std::min(100, below + 2))});
    cases.push_back({"a skill at the rise level", size, below, {mid, mid, rise, mid}, below});
    cases.push_back({"every skill below the fall level", size, below,
                     {static_cast<int16_t>(fall - 1), static_cast<int16_t>(fall - 1), static_cast<int16_t>(fall - 1),
                      static_cast<int16_t>(fall - 1)},
                     static_cast<int16_t>(below - 2)});
    cases.push_back({"one skill at the fall level", size, below,
                     {static_cast<int16_t>(fall - 1), static_cast<int16_t>(fall - 1), static_cast<int16_t>(fall - 1),
                      fall},
                     below});
  }
  return cases;
}

// Cases are named by index, since the descriptions are not valid test names.
INSTANTIATE_TEST_SUITE_P(EverySize, Drift, ::testing::ValuesIn(drift_cases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MonthTest, AGlobalWorkerOneBelowTheCeilingMayPassIt) {
  WrestlerRecord w = worker(1, "Top Star", global_fed);
  w.over = 94;
  w.tech = 86;
  // The ceiling only stops drift starting at or above it. From 94, a skill of 86 above Global's
  // rise of 85 lifts him to 96, past the 95 ceiling.
  EXPECT_EQ(run_alone(w, monthly_wrestler_evolution, {{6, 1}, {2, 2}}).over, 96);
}

// A worker of popularity 45 with every skill 60: at a Small promotion he
// rises (a skill above 50), at a Global one he falls (every skill below 65).
TEST_F(MonthTest, TheFirstFilledEmployerSlotSetsTheLimitsAndAgeEndsTheDrift) {
  struct Case {
    const char* what;
    std::array<int16_t, 3> employers;
    int16_t age;
    int16_t over_after;  // with every popularity draw 2
  };
  // An id with no promotion in promos.dat.
  constexpr int16_t unknown = 99;
  // The first filled slot decides. Small's limits lift 45 to 47, since the skills of 60 are above
  // its rise of 50. Global's lower it to 43, since 60 is below its fall of 65. An unknown
  // promotion in slot 1 stops the drift rather than moving on to slot 2. Age 37 also stops it,
  // while 36 does not.
  const std::vector<Case> cases{
      {"slot 1", {small_fed, global_fed, 0}, 30, 47},
      {"slot 2 alone", {0, small_fed, 0}, 30, 47},
      {"slot 2 before slot 3", {0, small_fed, global_fed}, 30, 47},
      {"slot 3 alone", {0, 0, global_fed}, 30, 43},
      {"an employer missing from the file", {unknown, small_fed, 0}, 30, 45},
      {"36: still drifts", {small_fed, 0, 0}, 36, 47},
      {"37: never", {small_fed, 0, 0}, 37, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WrestlerRecord w = open_worker(1, "Drifter", c.employers);
    w.age = c.age;
    w.over = 45;
    w.charisma = w.brawl = w.tech = w.speed = 60;
    EXPECT_EQ(run_alone(w, monthly_wrestler_evolution, {{6, 1}, {2, 2}}).over, c.over_after);
  }
}

TEST_F(MonthTest, AFreeAgentSettlesTowardHisBestSkillAndAsksForLess) {
  struct Case {
    int16_t over;
    int16_t best;
    std::vector<std::pair<int, int>> draws;  // after the month's draw of 1
    int16_t over_after;
  };
  // The best skill is capped at 80 as a target. From 79 toward a best of 95, he first rises 2 to
  // 81, then a second draw pulls him back by 1 to 80. At his best, no popularity draw is made at
  // all.
  const std::vector<Case> cases{
      {40, 60, {{2, 2}}, 42},            // below his best: up
      {70, 60, {{2, 1}}, 69},            // above it: down
      {60, 60, {}, 60},                  // at it: no draw
      {79, 95, {{2, 2}, {2, 1}}, 80},    // the best counts as 80: 81, then back
  };
  for (const Case& c : cases) {
    WrestlerRecord w = free_agent(1, "Loose Agent");
    w.over = c.over;
    w.tech = c.best;
    w.charisma = w.brawl = w.speed = 10;
    // A wage of 81 drops to 64 whatever his popularity does.
    w.wage = 81;
    std::vector<std::pair<int, int>> draws{{6, 1}};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    const uint32_t seed = seed_giving(draws);
    store({w});
    seed_random(seed);
    monthly_wrestler_evolution();
    EXPECT_EQ(only_worker().over, c.over_after) << "over " << c.over;
    EXPECT_EQ(only_worker().wage, 64);
    // drawn_since checks that exactly this many draws were used. An extra or missing draw would
    // fail the test even with the right popularity.
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(draws.size()))) << "over " << c.over;
  }
}

TEST_F(MonthTest, OldWorkersAndThePlayersWorkersNeverDrift) {
  WrestlerRecord old = free_agent(1, "Old Timer");
  old.age = 37;
  old.over = 20;
  old.wage = 50;
  WrestlerRecord mine = worker(2, "My Worker", player);
  mine.over = 20;
  mine.tech = 90;
  // The player's worker stays fixed both on a written contract and on an open one that names the
  // player in any slot, here slot 2.
  WrestlerRecord mine_open = open_worker(3, "Shared Worker", {global_fed, player, 0});
  mine_open.over = 20;
  mine_open.tech = 90;
  store({old, mine, mine_open});
  const uint32_t seed = seed_giving({{6, 1}, {6, 1}, {6, 1}});
  seed_random(seed);
  monthly_wrestler_evolution();
  // Each of the three takes the month's draw of 1, yet all records read back unchanged: one for
  // age 37, two for being the player's.
  EXPECT_EQ(workers(), (std::vector<WrestlerRecord>{old, mine, mine_open}));
  EXPECT_TRUE(drawn_since(seed, 3)) << "each of them still takes his draw";
}

TEST_F(MonthTest, ADrawOtherThanOneChangesNobody) {
  WrestlerRecord w = free_agent(1, "Waiting Agent");
  w.over = 10;
  w.wage = 100;
  // Only a month draw of 1 acts. A draw of 2 leaves even a free agent's wage of 100 alone.
  EXPECT_EQ(run_alone(w, monthly_wrestler_evolution, {{6, 2}}), w);
}

// ---- Outside injuries -------------------------------------------------------------------

struct InjuryRow {
  const char* name;
  int16_t months;
  // This injury's condition cap: condition becomes the lower of its current value and the cap.
  int16_t cap;  // -1: condition unchanged
};
// The injury table in draw order: draw k from 12 gives row k. The months are time out.
const std::vector<InjuryRow> injuries{
    {"Arm Injury", 2, 80},    {"Broken Leg", 7, 5},   {"Back Injury", 1, 80},  {"Tricep Strain", 2, 60},
    {"Neck Injury", 8, 0},    {"Eye Injury", 2, -1},  {"Broken Nose", 1, -1},  {"Torn Calf", 9, 20},
    {"Knee Injury", 16, 30},  {"Ankle Injury", 2, 50}, {"Damaged Hand", 1, -1}, {"Ripped Bicep", 7, 40},
};

TEST_F(MonthTest, TheTwelveOutsideInjuries) {
  // Each injury is tried at condition 100 and at 3. At 3, a cap can only leave the condition as it
  // is.
  for (int draw = 1; draw <= 12; ++draw) {
    const InjuryRow& row = injuries[static_cast<std::size_t>(draw - 1)];
    for (int16_t condition : {int16_t{100}, int16_t{3}}) {
      WrestlerRecord w = free_agent(1, "Unlucky");
      w.condition = condition;
      // The first draw picks the lone worker from one. The second picks the injury. An injury of
      // more than five months takes a third draw, from ten, for a skill setback.
      std::vector<std::pair<int, int>> draws{{1, 1}, {12, draw}};
      if (row.months > 5) draws.push_back({10, 1});
      const WrestlerRecord after = run_alone(w, monthly_outside_injuries, draws);
      EXPECT_EQ(trim(after.status), "Inj") << row.name;
      EXPECT_EQ(trim(after.injury), row.name);
      EXPECT_EQ(after.out_months, row.months) << row.name;
      const int16_t expected = row.cap < 0 ? condition : std::min(condition, row.cap);
      EXPECT_EQ(after.condition, expected) << row.name << " from " << condition;
      // Every case here uses the skill draw of 1, which keeps brawl at 50.
      EXPECT_EQ(after.brawl, 50) << "a skill draw of 1 keeps the skills";
    }
  }
  EXPECT_TRUE(mails().empty()) << "nobody is told of a free agent";
}

TEST_F(MonthTest, ALongOutsideInjuryMayCostRingSkills) {
  // Setback draws 6 and 7 cut brawl, tech and speed from 50 to 36. Draw 10 cuts them to 30. Other
  // draws keep them. Charisma is never touched.
  const std::vector<std::pair<int, int16_t>> cases{{1, 50}, {5, 50}, {6, 36}, {7, 36}, {8, 50}, {9, 50}, {10, 30}};
  for (auto [setback, skill] : cases) {
    WrestlerRecord w = free_agent(1, "Unlucky");
    w.charisma = 50;
    const WrestlerRecord after = run_alone(w, monthly_outside_injuries, {{1, 1}, {12, 2}, {10, setback}});
    EXPECT_EQ(after.brawl, skill) << "draw " << setback;
    EXPECT_EQ(after.tech, skill) << "draw " << setback;
    EXPECT_EQ(after.speed, skill) << "draw " << setback;
    EXPECT_EQ(after.charisma, 50);
  }
  // A short injury draws no setback at all.
  const uint32_t seed = seed_giving({{1, 1}, {12, 1}});
  store({free_agent(1, "Unlucky")});
  seed_random(seed);
  monthly_outside_injuries();
  EXPECT_TRUE(drawn_since(seed, 2));
}

TEST_F(MonthTest, WhoCanBeHurtWorkingElsewhere) {
  struct Case {
    const char* what;
    WrestlerRecord w;
    bool hurt;
    bool told;
  };
  WrestlerRecord at_home = free_agent(1, "Home Body");
  at_home.status = fixed_text("Hom", 3);
  WrestlerRecord injured = free_agent(1, "Already Hurt");
  injured.status = fixed_text("Inj", 3);
  injured.out_months = 4;
  // Free agents and rivals' written workers can be hurt, as can open workers with two other
  // promotions. Only the last case sends the player a mail, when one of the three slots is the
  // player's. A player's written worker, an open worker with one other promotion, a worker at home
  // and one already out are skipped.
  const std::vector<Case> cases{
      {"the player's written contract", worker(1, "Mine Only", player), false, false},
      {"open, with two other promotions", open_worker(1, "Busy Worker", {player, global_fed, small_fed}), true, true},
      {"open, with one other promotion", open_worker(1, "Part Timer", {player, global_fed, 0}), false, false},
      {"open, with two others and not the player", open_worker(1, "Travelling Man", {global_fed, small_fed, 0}), true,
       false},
      {"a free agent", free_agent(1, "Indie Guy"), true, false},
      {"a rival's written contract", worker(1, "Rival Worker", global_fed), true, false},
      {"staying at home", at_home, false, false},
      {"already injured", injured, false, false},
  };
  for (const Case& c : cases) {
    clear_mails();
    // Draw 11 is the Damaged Hand: one month out, condition unchanged.
    const WrestlerRecord after = run_alone(c.w, monthly_outside_injuries, {{1, 1}, {12, 11}});
    EXPECT_EQ(after != c.w, c.hurt) << c.what;
    if (c.hurt) { EXPECT_EQ(trim(after.injury), "Damaged Hand") << c.what; }
    const std::vector<std::string> told{"Maelis: " + trim(c.w.name) + " has been injured working for another promotion. [Maelis]"};
    EXPECT_EQ(mails(), c.told ? told : std::vector<std::string>{}) << c.what;
  }
}

// The first draw, 2 from three, picks the second worker alone. Only that worker is hurt, and the
// others stay "Nor". An empty file makes no draw at all and writes no records.
TEST_F(MonthTest, OneWorkerIsDrawnAndAnEmptyFileDrawsNothing) {
  store({worker(1, "First", player), free_agent(2, "Second"), free_agent(3, "Third")});
  seed_random(seed_giving({{3, 2}, {12, 4}}));
  monthly_outside_injuries();
  const auto all = workers();
  EXPECT_EQ(trim(all[0].status), "Nor");
  EXPECT_EQ(trim(all[1].injury), "Tricep Strain");
  EXPECT_EQ(trim(all[2].status), "Nor");

  store({});
  seed_random(5);
  monthly_outside_injuries();
  EXPECT_TRUE(drawn_since(5, 0));
  EXPECT_TRUE(workers().empty());
}

// ---- Returns -------------------------------------------------------------------------------

TEST_F(MonthTest, TheOutCountDownAndComeBack) {
  struct Case {
    const char* status;
    int16_t months;
    int16_t employer;
    const char* months_after_and_status;  // as "months status"
    const char* mail;
  };
  // A count of 1 or less returns the worker on this pass: 1, 0 and -3 all end at 0 and "Nor". A
  // larger count only goes down by one. Only the player's workers bring a Roster News mail. "Nor"
  // and "Hom" are not counted down.
  const std::vector<Case> cases{
      {"Inj", 1, player, "0 Nor", "Roster News: Mine has returned from injury. [None]"},
      {"Reh", 1, player, "0 Nor", "Roster News: Mine has returned from rehab. [None]"},
      {"Sus", 1, player, "0 Nor", "Roster News: Mine has returned from suspension. [None]"},
      {"Inj", 3, player, "2 Inj", ""},
      {"Inj", 1, global_fed, "0 Nor", ""},
      {"Sus", 0, player, "0 Nor", "Roster News: Mine has returned from suspension. [None]"},
      {"Reh", -3, player, "0 Nor", "Roster News: Mine has returned from rehab. [None]"},
      {"Nor", 2, player, "2 Nor", ""},
      {"Hom", 2, player, "2 Hom", ""},
  };
  for (const Case& c : cases) {
    clear_mails();
    WrestlerRecord w = worker(1, "Mine", c.employer);
    w.status = fixed_text(c.status, 3);
    w.out_months = c.months;
    w.injury = fixed_text(std::string(c.status) == "Inj" ? "Broken Leg" : "", 15);
    const WrestlerRecord after = run_alone(w, monthly_status_returns, {});
    const std::string what = std::string(c.status) + " " + std::to_string(c.months);
    EXPECT_EQ(std::to_string(after.out_months) + " " + trim(after.status), c.months_after_and_status) << what;
    // A return also clears the injury text.
    if (trim(after.status) == "Nor" && std::string(c.status) != "Nor") { EXPECT_EQ(trim(after.injury), "") << what; }
    EXPECT_EQ(mails(), std::string(c.mail).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mail})
        << what;
  }
}

TEST_F(MonthTest, AKneeInjuryEndsFifteenMonthsLater) {
  WrestlerRecord w = open_worker(1, "Bad Knee", {player, global_fed, small_fed});
  store({w});
  // An open worker with two other promotions is drawn for the Knee Injury, 16 months and a cap of
  // 30. Setback draw 1 leaves his skills alone.
  seed_random(seed_giving({{1, 1}, {12, 9}, {10, 1}}));
  monthly_outside_injuries();
  monthly_status_returns();
  EXPECT_EQ(only_worker().out_months, 15) << "counted down on the day it happens";
  // After 15 on the first day, 14 more passes leave one month, so he is still out. The fifteenth
  // brings him back.
  for (int month = 1; month <= 14; ++month) monthly_status_returns();
  EXPECT_EQ(trim(only_worker().status), "Inj");
  monthly_status_returns();
  EXPECT_EQ(trim(only_worker().status), "Nor");
  EXPECT_EQ(only_worker().condition, 30) << "the lowered condition stays";
  EXPECT_EQ(mails().back(), "Roster News: Bad Knee has returned from injury. [None]");
}

// ---- Contracts of the player's workers and staff ------------------------------------------------

TEST(ContractTables, TheOpenContractWageFloorByPopularity) {
  // Popularity bands of ten and their wage floors: 1–10 pays at least 5, up to 91–100 at 60. Each
  // band is checked at both edges and against the one below. 0 and 101 have no floor.
  const std::vector<std::pair<int16_t, int16_t>> bands{{1, 5},   {11, 8},  {21, 12}, {31, 18}, {41, 23},
                                                       {51, 30}, {61, 38}, {71, 45}, {81, 50}, {91, 60}};
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const auto [from, floor] = bands[k];
    EXPECT_EQ(open_wage_floor(from), floor) << "over " << from;
    EXPECT_EQ(open_wage_floor(static_cast<int16_t>(from + 9)), floor) << "over " << from + 9;
    if (k > 0) { EXPECT_EQ(open_wage_floor(static_cast<int16_t>(from - 1)), bands[k - 1].second) << "over " << from - 1; }
  }
  EXPECT_EQ(open_wage_floor(0), 0);
  EXPECT_EQ(open_wage_floor(101), 0);
}

TEST_F(MonthTest, AMonthOfThePlayersContracts) {
  // Wages are set to ten times the id, so the paid total names which workers were paid.
  WrestlerRecord four = worker(1, "Four Left", player);
  four.contract_months = 4;
  WrestlerRecord two = worker(2, "Two Left", player);
  two.contract_months = 2;
  two.gender = 0;
  WrestlerRecord last = worker(3, "Last Month", player);
  last.contract_months = 1;
  WrestlerRecord kept = worker(4, "Kept Forever", player);
  kept.contract_months = 3;
  kept.unsackable = flag_true;
  WrestlerRecord home = worker(5, "At Home", player);
  home.status = fixed_text("Hom", 3);
  WrestlerRecord open3 = open_worker(6, "Per Show", {player, 0, 0});
  WrestlerRecord open7 = open_worker(7, "Development Deal", {player, 0, 0});
  // Card positions development_deal and 83 are the open contracts that get paid. Per Show keeps
  // worker()'s position and is not paid.
  open7.position[0] = card_position::development_deal;
  WrestlerRecord open83 = open_worker(8, "In Territory", {player, 0, 0});
  open83.position[0] = 83;
  for (WrestlerRecord* w : {&four, &two, &last, &kept, &home, &open3, &open7, &open83}) w->wage = w->id * 10;
  store({four, two, last, kept, home, open3, open7, open83});

  StableRecord stable;
  stable.name = fixed_text("The Crew", 25);
  stable.fed_id = player;
  stable.leader = 1;
  // Last Month, id 3, is in the middle of the stable. He also holds the feud's wres1 slot, the
  // title, and the show colour chosen as a wrestler.
  stable.members = {1, 3, 4};
  write_file("stables.dat", std::vector<StableRecord>{stable});
  FeudRecord feud = FeudRecord::blank();
  feud.singles = flag_true;
  feud.wres1 = 3;
  feud.wres2 = 4;
  feud.heat = 50;
  write_file("feudinfo.dat", std::vector<FeudRecord>{feud});
  BeltRecord belt;
  belt.name = fixed_text("Crown Title", 30);
  belt.fed_id = player;
  belt.singles = flag_true;
  belt.holder1 = 3;
  belt.image = 50;
  write_file("belt.dat", std::vector<BeltRecord>{belt});
  TvShowRecord show;
  show.name = fixed_text("Night Of Steel", 20);
  show.fed_id = player;
  show.colour = 3;
  show.colour_is_wrestler = flag_true;
  write_file("tv.dat", std::vector<TvShowRecord>{show});

  seed_random(3);
  EXPECT_TRUE(monthly_contracts());

  const auto after = workers();
  // Countdowns mail the months left, with "her" for gender 0. The worker at one month leaves. The
  // unsackable worker is mailed at 3 but never counted down.
  EXPECT_EQ(mails(), (std::vector<std::string>{
                         "Human Resources: Four Left has 3 months left on his contract. [None]",
                         "Human Resources: Two Left has 1 month left on her contract. [None]",
                         "Human Resources: Last Month has now left the promotion. [None]",
                         "Human Resources: Kept Forever has 3 months left on his contract. [None]",
                     }));
  EXPECT_EQ(after[0].contract_months, 3);
  EXPECT_EQ(after[1].contract_months, 1);
  EXPECT_EQ(after[3].contract_months, 3) << "an unsackable worker never counts down";
  const WrestlerRecord& gone = after[2];
  EXPECT_EQ(gone.employer[0], 0);
  EXPECT_EQ(trim(gone.contract), "Non");
  EXPECT_EQ(gone.contract_months, 0);
  // His stable slot is zeroed in place. The member after him stays in slot 2 and is not moved up.
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].members[1], 0);
  EXPECT_EQ(read_file<StableRecord>("stables.dat")[0].members[2], 4);
  // Only the leaver's entries are cleared: wres2 was id 4, Kept Forever, who stays. The check is
  // on wres2 being cleared, since he held wres1.
  EXPECT_EQ(read_file<FeudRecord>("feudinfo.dat")[0].wres2, 0);
  EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].holder1, 0);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].colour, 0);

  // Paid: the written contracts (not the one at home) and the open ones at 7 and 83.
  const int64_t paid = (10 + 20 + 30 + 40 + 70 + 80) * 1000;
  EXPECT_EQ(fed(player).money, 1'000'000 - paid);
  EXPECT_EQ(fed(player).finance[0].worker_costs, paid);

  // Another month: the unsackable worker is warned again.
  clear_mails();
  EXPECT_TRUE(monthly_contracts());
  EXPECT_EQ(mails().size(), 2u);
  // Four Left's countdown and Kept Forever's repeated warning make up the second month's two
  // mails.
  EXPECT_EQ(mails()[1], "Human Resources: Kept Forever has 3 months left on his contract. [None]");
}

TEST_F(MonthTest, AManagerWhoseContractRunsOutLeavesHisClientsWithoutAManager) {
  // A rival's manager and the player's, each in his last month, with a
  // client before and after him in the file; a manager who stays keeps his.
  WrestlerRecord rival_manager = worker(10, "Rival Manager", global_fed);
  rival_manager.position[0] = card_position::manager;
  rival_manager.contract_months = 1;
  WrestlerRecord players_manager = worker(11, "Players Manager", player);
  players_manager.position[0] = card_position::manager;
  players_manager.contract_months = 1;
  WrestlerRecord staying = worker(12, "Staying Manager", global_fed);
  staying.position[0] = card_position::manager;
  WrestlerRecord early = open_worker(1, "Early Client", {global_fed, player, 0});
  early.manager = {10, 11, 0};
  WrestlerRecord late = worker(20, "Late Client", global_fed);
  late.manager = {10, 0, 0};
  WrestlerRecord kept = worker(21, "Kept Client", global_fed);
  kept.manager = {12, 0, 0};
  store({early, rival_manager, players_manager, staying, late, kept});

  seed_random(3);
  EXPECT_TRUE(monthly_contracts());
  const auto after = workers();
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[1].employer[0], 0);
  EXPECT_EQ(after[2].employer[0], 0);
  // Every manager slot naming a departed manager is cleared, whether the client comes before or
  // after him in the file.
  EXPECT_EQ(after[0].manager, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(after[4].manager, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(after[5].manager, (std::array<int16_t, 3>{12, 0, 0}));
}

TEST_F(MonthTest, APlayersWorkerIsInDevelopmentAtSevenOrAboveFifty) {
  // For the player's workers the flag is set at position 7 and above 50. Positions 3 and exactly
  // 50 clear it. The flag starts opposite to the expected result so every case must change it.
  const std::vector<std::pair<int16_t, int16_t>> cases{{3, 0}, {7, flag_true}, {50, 0}, {51, flag_true}, {83, flag_true}};
  for (auto [position, flag] : cases) {
    WrestlerRecord w = worker(1, "Trainee", player);
    w.position[0] = position;
    w.in_development = flag == 0 ? flag_true : 0;
    EXPECT_EQ(run_alone(w, monthly_contracts, {}).in_development, flag) << "position " << position;
  }
  WrestlerRecord rival = worker(1, "Rival Trainee", global_fed);
  rival.position[0] = 7;
  rival.in_development = flag_true;
  // A rival's worker at position 7 has the flag cleared, not set.
  EXPECT_EQ(run_alone(rival, monthly_contracts, {}).in_development, 0);
  WrestlerRecord loose = free_agent(1, "Loose");
  loose.in_development = flag_true;
  EXPECT_EQ(run_alone(loose, monthly_contracts, {}).in_development, 0) << "set before a free agent is passed over";
}

TEST_F(MonthTest, EveryRivalPaysItsContractedWorkersAndStaff) {
  WrestlerRecord written = worker(1, "Written", global_fed);
  written.wage = 40;
  WrestlerRecord shared = open_worker(2, "Shared", {global_fed, small_fed, 0});
  shared.wage = 25;
  WrestlerRecord loose = free_agent(3, "Loose");
  loose.wage = 99;
  store({written, shared, loose});
  // Ref Two, at the Small promotion, is paid by it.
  write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Ref One", global_fed, 10), staff(2, "Ref Two", small_fed, 10)});
  monthly_contracts();
  // Global pays its written 40 and the shared open worker's 25. Small, in slot 2 of that open
  // contract, also pays 25. Each promotion pays its referee 10. The free agent's 99 is paid by no
  // one, and the player pays nothing.
  EXPECT_EQ(fed(global_fed).money, 1'000'000 - 65'000 - 10'000);
  EXPECT_EQ(fed(global_fed).finance[0].worker_costs, 65'000);
  EXPECT_EQ(fed(global_fed).finance[0].staff_costs, 10'000);
  EXPECT_EQ(fed(small_fed).money, 1'000'000 - 25'000 - 10'000);
  EXPECT_EQ(fed(small_fed).finance[0].worker_costs, 25'000);
  EXPECT_EQ(fed(player).money, 1'000'000);
}

TEST_F(MonthTest, TheWageBillStopsAtTheEdgeOfItsFields) {
  // Money 5000 above the lowest int32 and costs 5000 below the highest. A 32000 wage × 1000 would
  // overflow both.
  promotions_[0].money = INT32_MIN + 5000;
  promotions_[0].finance[0].worker_costs = INT32_MAX - 5000;
  write_file("promos.dat", promotions_);
  WrestlerRecord w = worker(1, "Big Earner", global_fed);
  w.wage = 32000;
  run_alone(w, monthly_contracts, {});
  // Both fields stop at their limits instead of wrapping.
  EXPECT_EQ(fed(global_fed).money, INT32_MIN);
  EXPECT_EQ(fed(global_fed).finance[0].worker_costs, INT32_MAX);
}

TEST_F(MonthTest, AnUnderpaidOpenWorkerRaisesHisDemands) {
  struct Case {
    const char* what;
    int16_t employer2;  // beside a rival in slot 1
    int16_t over;
    int16_t wage;
    int16_t debuted;
    int draw;
    int16_t wage_after;
    bool mail;
  };
  // Draw 2 from three triggers the check. A debuted open worker paid under his popularity's floor
  // (30 for 55, 60 for 95) raises his wage by a tenth, truncated: 20 becomes 22, while 9 stays 9
  // though he still mails. Only when the player is among his employers is a mail sent. Without the
  // player a rival's worker at 59 rises to 65.
  const std::vector<Case> cases{
      {"the player's, underpaid", player, 55, 20, flag_true, 2, 22, true},
      {"a wage below 10 never rises, yet he says so", player, 55, 9, flag_true, 2, 9, true},
      {"another draw", player, 55, 20, flag_true, 3, 20, false},
      {"paid his floor", player, 55, 30, flag_true, 2, 30, false},
      {"not debuted", player, 55, 20, 0, 2, 20, false},
      {"a rival's, underpaid: 59 and 11% is 65", small_fed, 95, 59, flag_true, 2, 65, false},
  };
  for (const Case& c : cases) {
    clear_mails();
    WrestlerRecord w = open_worker(1, "Greedy", {global_fed, c.employer2, 0});
    w.over = c.over;
    w.wage = c.wage;
    w.debuted = c.debuted;
    EXPECT_EQ(run_alone(w, monthly_contracts, {{3, c.draw}}).wage, c.wage_after) << c.what;
    const std::vector<std::string> demand{
        "Greedy: I am increasing my wage demands by 10% per appearance, as i believe i am being underpaid. [face.jpg]"};
    EXPECT_EQ(mails(), c.mail ? demand : std::vector<std::string>{}) << c.what;
  }
}

// ---- Leaving a rival ------------------------------------------------------------------------

struct NewsCase {
  int16_t option;
  int16_t size;  // of the promotion he leaves
  bool shortlisted;
  bool news;
};

class RivalLeaver : public MonthTest, public ::testing::WithParamInterface<NewsCase> {};

TEST_P(RivalLeaver, TheNewsFollowsTheMailOptionAndTheShortlist) {
  const NewsCase& c = GetParam();
  promotions_[0].size = c.size;
  write_file("promos.dat", promotions_);
  gameinfo_rec.mail_wres_leave = c.option;
  // Shortlist entry 4 is given the worker's id, 1, which puts him on the player's shortlist.
  if (c.shortlisted) gameinfo_rec.shortlist[4] = 1;
  WrestlerRecord w = worker(1, "Free Again", global_fed);
  w.contract_months = 1;
  run_alone(w, monthly_contracts, {});
  const std::vector<std::string> news{"GLB News: Free Again has left GLB. [GLB.jpg]"};
  EXPECT_EQ(mails(), c.news ? news : std::vector<std::string>{});
}

std::vector<NewsCase> news_cases() {
  std::vector<NewsCase> cases;
  // Option 0 sends all leaver news. Option 1 sends news only from promotions of the player's size
  // or bigger (size number at most 3). Option 2 sends none. A shortlisted worker's news goes out
  // under every option.
  for (int16_t option : {0, 1, 2})
    for (int16_t size : {int16_t{player_size - 1}, player_size, int16_t{player_size + 1}})
      for (bool listed : {false, true})
        cases.push_back({option, size, listed, listed || option == 0 || (option == 1 && size <= player_size)});
  return cases;
}

// Names such as option1_size2_listed describe the parameters.
INSTANTIATE_TEST_SUITE_P(OptionSizeShortlist, RivalLeaver, ::testing::ValuesIn(news_cases()),
                         [](const auto& info) {
                           const NewsCase& c = info.param;
                           return "option" + std::to_string(c.option) + "_size" + std::to_string(c.size) +
                                  (c.shortlisted ? "_listed" : "_unlisted");
                         });

TEST_F(MonthTest, ARivalsWorkerLeavesWithNothingOfHisPromotion) {
  WrestlerRecord w = worker(1, "Free Again", global_fed);
  w.contract_months = 1;
  w.status = fixed_text("Hom", 3);
  w.morale = 20;
  w.manager[0] = 2;
  w.turn_prepared = flag_true;
  w.proposed_gimmick = 40;
  w.position[0] = 83;
  StableRecord mine;
  mine.fed_id = global_fed;
  // He holds slots 1 and 2 of his old promotion's stable. Another promotion's stable has him in
  // slot 0, and a third stable, without him, should not change.
  mine.members = {2, 1, 1};
  StableRecord other;
  other.fed_id = small_fed;
  other.members = {1, 0, 0};
  StableRecord without;
  without.fed_id = global_fed;
  without.members = {2, 0, 0};
  write_file("stables.dat", std::vector<StableRecord>{mine, other, without});
  const WrestlerRecord after = run_alone(w, monthly_contracts, {});
  EXPECT_EQ(after.employer[0], 0);
  EXPECT_EQ(trim(after.contract), "Non");
  EXPECT_EQ(after.contract_months, 0);
  EXPECT_EQ(trim(after.status), "Nor");
  // Leaving resets him: home status becomes "Nor" and morale 20 becomes 80. His manager, prepared
  // turn and proposed gimmick go, and territory position 83 becomes 3.
  EXPECT_EQ(after.morale, 80);
  EXPECT_EQ(after.manager[0], 0);
  EXPECT_EQ(after.turn_prepared, 0);
  EXPECT_EQ(after.proposed_gimmick, no_proposed_gimmick);
  EXPECT_EQ(after.position[0], 3);
  const auto stables = read_file<StableRecord>("stables.dat");
  EXPECT_EQ(stables[0].members[0], 2);
  // Only the first slot holding him is freed in each stable, and this holds for stables of any
  // promotion.
  EXPECT_EQ(stables[0].members[1], 0) << "the first slot holding him is freed";
  EXPECT_EQ(stables[0].members[2], 1);
  EXPECT_EQ(stables[1].members[0], 0) << "every stable lets him go";
  EXPECT_EQ(stables[2].members[0], 2);
}

TEST_F(MonthTest, ALeaversCardPositionComesBackFromTheTerritoryOrFromHisPopularity) {
  struct Case {
    int16_t position;
    int16_t over;
    int16_t after;
  };
  // Position 83 always returns to 3, and an ordinary position is kept whatever the popularity.
  std::vector<Case> cases{{83, 10, 3}, {3, 90, 3}};
  for (int16_t position : {card_position::development_deal, card_position::training_camp})
    for (auto [over, after] : std::vector<std::pair<int16_t, int16_t>>{
             {29, 6}, {30, 5}, {50, 5}, {51, 4}, {70, 4}, {71, 3}, {80, 3}, {81, 2}})
      cases.push_back({position, over, after});
  for (const Case& c : cases) {
    WrestlerRecord w = worker(1, "Free Again", global_fed);
    w.contract_months = 1;
    w.position[0] = c.position;
    w.over = c.over;
    EXPECT_EQ(run_alone(w, monthly_contracts, {}).position[0], c.after) << c.position << " at over " << c.over;
  }
}

TEST_F(MonthTest, EachLeaverNamesThePromotionHeLeavesAndAnUnknownOneGivesNoNews) {
  WrestlerRecord first = worker(1, "First Leaver", small_fed);
  first.contract_months = 1;
  WrestlerRecord lost = worker(2, "Lost Leaver", 66);  // no such promotion
  lost.contract_months = 1;
  WrestlerRecord second = worker(3, "Second Leaver", global_fed);
  second.contract_months = 0;  // already at 0: gone this month as well
  store({first, lost, second});
  monthly_contracts();
  // The leaver from the unknown promotion 66 sends no news, yet all three end on "Non". A worker
  // already at 0 months also leaves.
  EXPECT_EQ(mails(), (std::vector<std::string>{"SML News: First Leaver has left SML. [SML.jpg]",
                                               "GLB News: Second Leaver has left GLB. [GLB.jpg]"}));
  for (const WrestlerRecord& w : workers()) EXPECT_EQ(trim(w.contract), "Non") << trim(w.name);
}

// ---- The won bidding war ----------------------------------------------------------------------

TEST_F(MonthTest, AWonBiddingWarBringsTheWorkerOverAfterTwoMonths) {
  WrestlerRecord w = worker(1, "New Signing", global_fed);
  w.contract_months = 2;
  w.morale = 90;
  w.status = fixed_text("Sus", 3);
  w.wage = 40;
  w.position[0] = 2;
  // move_fed names the player as the bidding war's winner. The move_* fields are the terms he
  // arrives on.
  w.move_fed = player;
  w.move_wage = 55;
  w.move_creative = flag_true;
  w.move_months = 12;
  w.move_position = 4;
  w.debuted = flag_true;
  StableRecord old_stable;
  old_stable.fed_id = global_fed;
  old_stable.members = {5, 1, 0};
  StableRecord elsewhere;
  elsewhere.fed_id = small_fed;
  elsewhere.members = {1, 0, 0};
  write_file("stables.dat", std::vector<StableRecord>{old_stable, elsewhere});
  BeltRecord title;
  title.name = fixed_text("Globe Title", 30);
  title.fed_id = global_fed;
  title.singles = flag_true;
  title.holder1 = 1;
  title.image = 60;
  BeltRecord other_title = title;
  other_title.fed_id = small_fed;
  write_file("belt.dat", std::vector<BeltRecord>{title, other_title});
  store({w});

  seed_random(11);
  monthly_contracts();
  // The first month only counts his old contract from 2 down to 1.
  EXPECT_EQ(only_worker().contract_months, 1);
  const uint32_t seed = 23;
  seed_random(seed);
  monthly_cpu_contracts();
  // A worker with a pending move is passed over by the rival's renewal, without a single draw.
  EXPECT_EQ(only_worker().contract_months, 1) << "his promotion does not renew him";
  EXPECT_TRUE(drawn_since(seed, 0));

  seed_random(seed_giving({{3, 0}, {15, 7}}));
  monthly_contracts();
  const WrestlerRecord after = only_worker();
  // The second month brings him over on the won terms. Morale becomes 100, status "Nor", and
  // debuted is cleared. The move fields are emptied.
  EXPECT_EQ(mails(), std::vector<std::string>{"New Signing: New Signing has now joined us. [None]"});
  EXPECT_EQ(after.employer[0], player);
  EXPECT_EQ(trim(after.contract), "Wri");
  EXPECT_EQ(after.wage, 55);
  EXPECT_EQ(after.contract_months, 12);
  EXPECT_EQ(after.position[0], 4);
  EXPECT_EQ(after.creative_control, flag_true);
  EXPECT_EQ(after.morale, 100);
  EXPECT_EQ(trim(after.status), "Nor");
  EXPECT_EQ(after.debuted, 0);
  EXPECT_EQ(std::tuple(after.move_fed, after.move_wage, after.move_creative, after.move_months, after.move_position),
            std::tuple(0, 0, 0, 0, 0));
  const auto stables = read_file<StableRecord>("stables.dat");
  EXPECT_EQ(stables[0].members[1], 0) << "out of his old promotion's stable";
  EXPECT_EQ(stables[1].members[0], 1) << "only his old promotion's stables let him go";
  const auto titles = read_file<BeltRecord>("belt.dat");
  // His title at the old promotion is vacated. Its image drops from 60 to 53, and "Vacant" opens
  // the history.
  EXPECT_EQ(titles[0].holder1, 0);
  EXPECT_EQ(titles[0].image, 53);
  EXPECT_EQ(trim(titles[0].history[0].holder_name), "Vacant");
  EXPECT_EQ(titles[1].holder1, 1) << "a title of another promotion stays his";
  // Two months of his old wage, 2 × 40 × 1000. The player pays nothing yet.
  EXPECT_EQ(fed(global_fed).finance[0].worker_costs, 80'000) << "paid by his old promotion both months";
  EXPECT_EQ(fed(player).finance[0].worker_costs, 0);
}

// ---- Staff ---------------------------------------------------------------------------------------

TEST_F(MonthTest, AMonthOfTheStaffsContracts) {
  // Staff member 3, Camp Coach, is the player's camp trainer.
  promotions_[1].camp_trainer = 3;
  write_file("promos.dat", promotions_);
  StaffRecord owner = staff(6, "The Owner", player, 5);
  owner.role = staff_role::owner;
  StaffRecord endless = staff(7, "Lifer", player, -1);
  std::vector<StaffRecord> all{staff(1, "Four Left", player, 4), staff(2, "Two Left", player, 2),
                               staff(3, "Camp Coach", player, 1), staff(4, "Rival Ref", global_fed, 1),
                               staff(5, "Broken Ref", small_fed, 0), owner, endless,
                               staff(8, "Idle Ref", 0, 5), staff(9, "Lost Ref", 66, 1)};
  all[1].gender = 0;
  write_file("staff.dat", all);
  store({});
  monthly_contracts();
  // The player's staff get countdown mails and a leaving mail. Rivals' staff get news with the
  // promotion's logo. The owner, the -1 contract and the unemployed referee are skipped silently.
  // A contract at 0 or below leaves at once.
  EXPECT_EQ(mails(), (std::vector<std::string>{
                         "Human Resources: Staff member Four Left has 3 months left on his contract. [None]",
                         "Human Resources: Staff member Two Left has 1 month left on her contract. [None]",
                         "Human Resources: Staff member Camp Coach is now no longer under contract with us. [None]",
                         "GLB News: Rival Ref has left the staff of GLB. [GLB.jpg]",
                         "SML News: Broken Ref has left the staff of SML. [SML.jpg]",
                     }));
  const auto after = read_file<StaffRecord>("staff.dat");
  EXPECT_EQ(std::tuple(after[2].employer, after[2].contract_months), std::tuple(0, 0));
  EXPECT_EQ(std::tuple(after[3].employer, after[3].contract_months), std::tuple(0, 0));
  EXPECT_EQ(std::tuple(after[4].employer, after[4].contract_months), std::tuple(0, 0)) << "0 or below has run out";
  EXPECT_EQ(after[5], owner);
  EXPECT_EQ(after[6], endless);
  EXPECT_EQ(after[7].contract_months, 5);
  EXPECT_EQ(std::tuple(after[8].employer, after[8].contract_months), std::tuple(0, 0)) << "no promotion, no news";
  // The player paid his three members, the coach before he left,, and lost his camp trainer.
  EXPECT_EQ(fed(player).finance[0].staff_costs, 30'000);
  EXPECT_EQ(fed(player).money, 1'000'000 - 30'000);
  EXPECT_EQ(fed(player).camp_trainer, 0);
  EXPECT_EQ(fed(global_fed).finance[0].staff_costs, 10'000);
  EXPECT_EQ(fed(small_fed).finance[0].staff_costs, 10'000);
}

TEST_F(MonthTest, RivalStaffNewsFollowsTheMailOption) {
  for (int16_t option : {0, 1, 2}) {
    for (int16_t employer : {global_fed, small_fed}) {
      clear_mails();
      gameinfo_rec.mail_staff_leave = option;
      write_file("staff.dat", std::vector<StaffRecord>{staff(1, "Leaving Ref", employer, 1)});
      store({});
      monthly_contracts();
      // Option 0 sends every rival's staff news. Option 1 sends only the Global promotion's, since
      // it is bigger than the player's size 3. Option 2 sends none.
      const bool sent = option == 0 || (option == 1 && employer == global_fed);
      EXPECT_EQ(mails().size(), sent ? 1u : 0u) << "option " << option << " promotion " << employer;
    }
  }
}

// ---- Renewals at the computer promotions -----------------------------------------------------------

TEST(RenewalTables, EverySizesTerms) {
  // The columns are the popularity limit (0 for none), worker draw range, staff draw range,
  // renewal months, worker wage rise and staff wage rise, for sizes 1 to 6.
  const std::vector<std::array<int16_t, 6>> table{
      {0, 20, 35, 24, 5, 4}, {0, 20, 30, 24, 4, 3}, {0, 15, 20, 12, 3, 2},
      {55, 15, 15, 12, 2, 0}, {40, 10, 15, 6, 0, 0}, {20, 10, 15, 6, 0, 0},
  };
  for (int16_t size = 1; size <= 6; ++size) {
    const RenewalTerms t = renewal_terms(size);
    EXPECT_EQ((std::array<int16_t, 6>{t.limit, t.worker_draw, t.staff_draw, t.months, t.worker_rise, t.staff_rise}),
              table[static_cast<std::size_t>(size - 1)])
        << "size " << size;
  }
  // Sizes outside 1–6 renew for no months.
  EXPECT_EQ(renewal_terms(0).months, 0);
  EXPECT_EQ(renewal_terms(7).months, 0);
}

struct RenewalCase {
  const char* what;
  int16_t size;
  int16_t over;
  int16_t morale;
  int16_t wage;
  int draw;  // 0: no draw is made
  bool renewed;
  int16_t months_after;
  int16_t wage_after;
};

class Renewal : public MonthTest, public ::testing::WithParamInterface<RenewalCase> {};

TEST_P(Renewal, AWorkerAtOneMonthIsKeptOrLetGo) {
  const RenewalCase& c = GetParam();
  promotions_[0].size = c.size;
  write_file("promos.dat", promotions_);
  WrestlerRecord w = worker(1, "Renewing", global_fed);
  w.contract_months = 1;
  w.over = c.over;
  w.morale = c.morale;
  w.wage = c.wage;
  const RenewalTerms terms = renewal_terms(c.size);
  // A case without a draw seeds a plain 1. drawn_since then checks that no draw was taken at all.
  const uint32_t seed = c.draw == 0 ? 1 : seed_giving({{terms.worker_draw, c.draw}});
  store({w});
  seed_random(seed);
  monthly_cpu_contracts();
  const WrestlerRecord after = only_worker();
  EXPECT_TRUE(drawn_since(seed, c.draw == 0 ? 0 : 1));
  EXPECT_EQ(after.contract_months, c.renewed ? c.months_after : 1);
  EXPECT_EQ(after.wage, c.renewed ? c.wage_after : c.wage);
  // A renewal adds 10 morale, capped at 100. A refusal leaves him at one month, untouched, still
  // on "Wri".
  EXPECT_EQ(after.morale, c.renewed ? std::min(100, c.morale + 10) : c.morale);
  EXPECT_EQ(trim(after.contract), "Wri");
}

std::vector<RenewalCase> renewal_cases() {
  // Popularity above the size's limit, or morale of 40 or less, skips the draw. Draw 2 refuses.
  // Draws 1 and 3 renew for the table's months and add the size's rise: 100 becomes 105 at Global.
  // Wages stop at 300: 295 becomes 300, and 310 at a Backyard promotion is brought down to 300.
  std::vector<RenewalCase> cases{
      {"Global, any over", 1, 100, 60, 100, 1, true, 24, 105},
      {"National", 2, 100, 60, 100, 3, true, 24, 104},
      {"Cult", 3, 100, 60, 100, 1, true, 12, 103},
      {"Regional at its limit", 4, 55, 60, 100, 1, true, 12, 102},
      {"Regional above it", 4, 56, 60, 100, 0, false, 0, 0},
      {"Small at its limit", 5, 40, 60, 100, 1, true, 6, 100},
      {"Small above it", 5, 41, 60, 100, 0, false, 0, 0},
      {"Backyard at its limit", 6, 20, 60, 100, 1, true, 6, 100},
      {"Backyard above it", 6, 21, 60, 100, 0, false, 0, 0},
      {"morale 40", 1, 50, 40, 100, 0, false, 0, 0},
      {"morale 41", 1, 50, 41, 100, 1, true, 24, 105},
      {"morale 95 stops at 100", 1, 50, 95, 100, 1, true, 24, 105},
      {"the refusal draw", 1, 50, 60, 100, 2, false, 0, 0},
      {"the refusal draw at a Backyard promotion", 6, 10, 60, 100, 2, false, 0, 0},
      {"295 at a Global promotion", 1, 50, 60, 295, 1, true, 24, 300},
      {"310 at a Backyard promotion", 6, 10, 60, 310, 1, true, 6, 300},
      {"300 at a Cult promotion", 3, 50, 60, 300, 1, true, 12, 300},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, Renewal, ::testing::ValuesIn(renewal_cases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// None of these is renewed or draws a number. They are a rival's worker at 2 or 0 months, the
// player's, a written contract naming the player in slot 2, an open one, a written one with slot 1
// empty, and one at an unknown promotion.
TEST_F(MonthTest, OnlyARivalsWrittenContractAtOneMonthIsLookedAt) {
  WrestlerRecord two = worker(1, "Two Months", global_fed);
  two.contract_months = 2;
  WrestlerRecord zero = worker(2, "Zero Months", global_fed);
  zero.contract_months = 0;
  WrestlerRecord mine = worker(3, "Mine", player);
  mine.contract_months = 1;
  WrestlerRecord both = open_worker(4, "Both", {global_fed, player, 0});
  both.contract = fixed_text("Wri", 3);
  both.contract_months = 1;
  WrestlerRecord open = open_worker(5, "Open", {global_fed, 0, 0});
  open.contract_months = 1;
  WrestlerRecord no_slot1 = open_worker(6, "Slot Two", {0, global_fed, 0});
  no_slot1.contract = fixed_text("Wri", 3);
  no_slot1.contract_months = 1;
  WrestlerRecord lost = worker(7, "Lost Fed", 66);
  lost.contract_months = 1;
  const std::vector<WrestlerRecord> all{two, zero, mine, both, open, no_slot1, lost};
  store(all);
  seed_random(9);
  monthly_cpu_contracts();
  EXPECT_EQ(workers(), all);
  EXPECT_TRUE(drawn_since(9, 0));
}

TEST_F(MonthTest, RivalStaffAreRenewedByTheirPromotionsTerms) {
  struct Case {
    int16_t employer;
    int16_t talent;
    int16_t morale;
    int draw;  // 0: none made
    int16_t months_after;
    int32_t wage_after;
  };
  promotions_.push_back(promotion(9, "REG", 4));
  write_file("promos.dat", promotions_);
  // The staff rule is the worker rule with talent in place of popularity. A Global referee renewed
  // on draw 1 gets 24 months and 10 + 4 = 14. Draw 2 refuses. Morale 40 gets no draw. The Regional
  // limit is 55 and the Small limit 40. The player's staff and promotion 66 are never drawn.
  const std::vector<Case> cases{
      {global_fed, 100, 60, 1, 24, 14}, {global_fed, 100, 60, 2, 1, 10}, {global_fed, 100, 40, 0, 1, 10},
      {9, 55, 60, 1, 12, 10},           {9, 56, 60, 0, 1, 10},           {small_fed, 40, 41, 3, 6, 10},
      {small_fed, 41, 60, 0, 1, 10},    {player, 50, 60, 0, 1, 10},      {66, 50, 60, 0, 1, 10},
  };
  for (const Case& c : cases) {
    StaffRecord s = staff(1, "Renewing Ref", c.employer, 1);
    s.talent = c.talent;
    s.morale = c.morale;
    // The draw range follows the employer's size: 9 is Regional, Small is size 5, and the rest use
    // Global's.
    const int16_t draw_range = renewal_terms(c.employer == 9 ? 4 : c.employer == small_fed ? 5 : 1).staff_draw;
    const uint32_t seed = c.draw == 0 ? 2 : seed_giving({{draw_range, c.draw}});
    write_file("staff.dat", std::vector<StaffRecord>{s});
    store({});
    seed_random(seed);
    monthly_cpu_contracts();
    const StaffRecord after = read_file<StaffRecord>("staff.dat")[0];
    const std::string what = "promotion " + std::to_string(c.employer) + " talent " + std::to_string(c.talent);
    EXPECT_TRUE(drawn_since(seed, c.draw == 0 ? 0 : 1)) << what;
    EXPECT_EQ(after.contract_months, c.months_after) << what;
    EXPECT_EQ(after.wage, c.wage_after) << what;
    EXPECT_EQ(after.morale, c.months_after == 1 ? c.morale : c.morale + 10) << what;
  }
}

// ---- Through the day driver -----------------------------------------------------------------------

class MonthDayTest : public MonthTest {
 protected:
  // A standard game whose day runs only the five monthly worker steps. Every other step is
  // replaced by a no-op, and the show check and event planning are stubbed.
  void SetUp() override {
    MonthTest::SetUp();
    game_.make_standard();
    graphical_buttons = flag_false;
    restore_day_steps();
    DayStepTable& table = day_step_table();
    table.my_shows_today = [](bool&) { return true; };
    table.plan_cpu_events = [](int16_t&) {};
      const std::vector<std::string> ours{"monthly_outside_injuries", "monthly_wrestler_evolution",
                                        "monthly_status_returns", "monthly_contracts", "monthly_cpu_contracts"};
    for (auto& [name, step] : table.steps)
      if (std::find(ours.begin(), ours.end(), name) == ours.end()) step = [] { return true; };
  }
  void TearDown() override {
    forms::unload_all();
    // Restoring the real step table after the test keeps the no-ops from leaking into later tests.
    restore_day_steps();
    MonthTest::TearDown();
  }
  ScriptedDialogs dialogs_;
};

TEST_F(MonthDayTest, TheFirstOfTheMonthRunsTheFiveStepsInTheirPlaces) {
  WrestlerRecord hurt = open_worker(1, "Busy Worker", {player, global_fed, small_fed});
  // Age 40 keeps the three employed workers from drifting. Only the free agent's wage changes
  // through evolution.
  hurt.age = 40;
  WrestlerRecord agent = free_agent(2, "Cheap Agent");
  agent.wage = 100;
  WrestlerRecord ending = worker(3, "Ending Soon", player);
  ending.contract_months = 4;
  ending.age = 40;
  WrestlerRecord renewed = worker(4, "Kept On", global_fed);
  renewed.contract_months = 2;
  renewed.age = 40;
  store({hurt, agent, ending, renewed});
  // Starting from the last day of April, advance_day makes it 1 May, so all five steps run.
  game_date = first_of_may - 1;
  new_game_info(player, game_date);
  ASSERT_TRUE(store_game_info());
  // The injury (the first worker, a Back Injury of one month), the month's
  // draw of 1 for the free agent, the wage demands, and the renewal kept.
  seed_random(seed_giving({{4, 1}, {12, 3}, {6, 0}, {6, 1}, {6, 0}, {6, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {20, 1}}));
  bool cancelled = false;
  advance_day(cancelled);
  // The injury and the return both land on the same 1st: the one-month Back Injury is counted
  // straight back. The free agent's wage drops from 100 to 80. Kept On counts down to 1 and is
  // renewed for 24 months at 20 + 5.
  EXPECT_EQ(game_date, first_of_may);
  EXPECT_EQ(mails(), (std::vector<std::string>{
                         "Maelis: Busy Worker has been injured working for another promotion. [Maelis]",
                         "Roster News: Busy Worker has returned from injury. [None]",
                         "Human Resources: Ending Soon has 3 months left on his contract. [None]",
                     }));
  const auto after = workers();
  EXPECT_EQ(trim(after[0].status), "Nor");
  EXPECT_EQ(after[0].condition, 80) << "the lowered condition stays";
  EXPECT_EQ(after[1].wage, 80);
  EXPECT_EQ(after[2].contract_months, 3);
  EXPECT_EQ(after[3].contract_months, 24);
  EXPECT_EQ(after[3].wage, 25);
  // Global pays Kept On's 20 and, through slot 2 of his open contract, Busy Worker's 20.
  EXPECT_EQ(fed(global_fed).finance[0].worker_costs, 40'000);
}

}  // namespace
}  // namespace test_month_workers
