// The player's roster between shows, on slots made in code under forced
// draws: the daily healing with and without enough medics, the unhappy
// workers who go home or walk out, the rivals' workers and staff settling in,
// the development workers' drift by age, the falling promotion's morale, the
// development territory's month and the training camp's class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/errors.h"
#include "core/game_state.h"
#include "core/new_game.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/roster_days.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/temp_game_folder.h"

namespace test_roster_days {
using namespace core;
using namespace roster_days;

namespace {

// Promotion ids that the builders below use as employers: the player's own, a rival and a third
// one; the two staff ids name the development booker and the camp trainer.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;
constexpr int16_t third = 9;
constexpr int16_t booker_id = 30;
constexpr int16_t trainer_id = 40;

// Builds a worker whose stats all sit at round values, so each test changes only the fields its
// case depends on. The default position 3 is one the development drift and the territory month
// leave alone, while 7 and 83 are ones they act on.
WrestlerRecord worker(int16_t id, int16_t employer, int16_t position = 3) {
  WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), employer);
  w.position = {position, 0, 0};
  w.picture = fixed_text("w" + std::to_string(id) + ".jpg", 20);
  w.age = 30;
  w.over = 40;
  w.dev_over_cap = 100;
  w.charisma = 50;
  w.stiff = 50;
  w.brawl = 50;
  w.tech = 50;
  w.speed = 50;
  w.condition = 50;
  w.morale = 60;
  w.behaviour = 50;
  w.player_opinion = 60;
  w.proposed_gimmick = no_proposed_gimmick;
  return w;
}

// The picture is the first word of the name plus ".jpg", so "Bram Oakes" gets "Bram.jpg"; the mail
// checks below expect exactly that picture from the sender.
StaffRecord staff(int16_t id, const std::string& name, int16_t role, int16_t employer, int16_t talent = 50) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.picture = fixed_text(name.substr(0, name.find(' ')) + ".jpg", 20);
  s.talent = talent;
  s.morale = 50;
  return s;
}

// status_history of -1 means no month is recorded, so no decline can be found. A camp or territory
// named "None" is the case the monthly steps treat as having none. The old graduation date lets
// the camp tests watch rival dates slide.
PromotionRecord promotion(int16_t id, int16_t size = 2, int16_t image = 50) {
  PromotionRecord p = basic_promotion(id, "Promotion " + std::to_string(id), "P" + std::to_string(id));
  p.size = size;
  p.image = image;
  p.status_history = {-1, -1, -1, -1, -1};
  p.camp_name = fixed_text("None", 25);
  p.dev_name = fixed_text("None", 35);
  p.camp_graduation = fixed_text("March 99", 12);
  return p;
}

}  // namespace

// Each test runs on a fresh save slot dated 1 July 2005, with errors kept so that TearDown can
// require a clean finish. restore_day_steps is called again in TearDown because the day-advance
// test replaces entries of the shared step table.
class RosterDaysTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    on(make_date(2005, 7, 1));
    player_fed_id = player;
    keep_errors();
  }
  void TearDown() override {
    expect_clean_finish();
    restore_day_steps();
    reset_globals();
  }

  // Sets the date in both the stored game info and the global game_date. The steps under test read
  // the date from the global, and the stored copy keeps the two in step.
  void on(Date date) {
    new_game_info(player, date);
    game_date = date;
    ASSERT_TRUE(store_game_info());
  }

  // File order matters. Workers are read back by index, and with the default promotions the
  // rival's record comes before the player's.
  void slot(const std::vector<WrestlerRecord>& workers, const std::vector<StaffRecord>& members = {},
            const std::vector<PromotionRecord>& promotions = {promotion(rival), promotion(player)}) {
    write_file("wrestler.dat", workers);
    write_file("staff.dat", members);
    write_file("promos.dat", promotions);
  }

  std::vector<WrestlerRecord> workers() const { return read_file<WrestlerRecord>("wrestler.dat"); }
  std::vector<StaffRecord> members() const { return read_file<StaffRecord>("staff.dat"); }
  std::vector<PromotionRecord> promotions() const { return read_file<PromotionRecord>("promos.dat"); }
  std::vector<MailRecord> mails() const { return read_file<MailRecord>("news.dat"); }
};

// ---- Every day: healing ----------------------------------------------------------------

TEST(MedicalCover, EnoughMedicsForTheRosterSize) {
  struct Row {
    int workers;
    std::vector<bool> adequate_with;  // 0 to 3 medics
  };
  // The adequacy rule traced row by row: up to 30 workers need no medic, 31 to 55 need two, and 56
  // need three. A single medic never changes the result in these rows.
  const std::vector<Row> rows{
      {30, {true, true, true, true}},
      {31, {false, false, true, true}},
      {55, {false, false, true, true}},
      {56, {false, false, false, true}},
  };
  for (const Row& row : rows)
    for (int medics = 0; medics <= 3; ++medics)
      EXPECT_EQ(medical_cover_adequate(row.workers, medics), row.adequate_with[static_cast<std::size_t>(medics)])
          << row.workers << " workers, " << medics << " medics";
}

TEST_F(RosterDaysTest, ThePlayersWorkersHealFasterWithEnoughMedics) {
  struct Row {
    int workers;
    int medics;
    int range;  // of the daily recovery draw
  };
  // The daily recovery draw has range 5 when cover is adequate and 2 when it is not. For example,
  // 56 workers with two medics fall short and draw from 2, while 31 with two medics draw from 5.
  const std::vector<Row> rows{{30, 0, 5}, {31, 1, 2}, {31, 2, 5}, {55, 2, 5}, {56, 2, 2}, {56, 3, 5}};
  for (const Row& row : rows) {
    std::vector<WrestlerRecord> roster;
    for (int k = 1; k <= row.workers; ++k) roster.push_back(worker(static_cast<int16_t>(k), player));
    // Condition 99 shows the cap at 100. Condition 0 shows healing from the bottom.
    roster[0].condition = 99;
    roster[1].condition = 0;
    // A rival's medic and the player's referee are added to show that only the player's own
    // medical staff count toward cover.
    std::vector<StaffRecord> crew{staff(1, "Rival Medic", staff_role::medical, rival),
                                  staff(2, "Home Referee", staff_role::referee, player)};
    for (int m = 0; m < row.medics; ++m)
      crew.push_back(staff(static_cast<int16_t>(10 + m), "Medic " + std::to_string(m), staff_role::medical, player));
    slot(roster, crew);

    // The expected conditions come from replaying the same seed: one recovery draw per worker in
    // file order, each capped at 100. The test therefore also fixes that daily_morale takes
    // exactly those draws, in that order, before any other draw.
    seed_random(11);
    std::vector<int16_t> expected;
    for (const WrestlerRecord& w : roster)
      expected.push_back(static_cast<int16_t>(std::min(100, w.condition + random_number(row.range))));
    seed_random(11);
    EXPECT_TRUE(daily_morale());

    std::vector<int16_t> healed;
    for (const WrestlerRecord& w : workers()) healed.push_back(w.condition);
    EXPECT_EQ(healed, expected) << row.workers << " workers, " << row.medics << " medics";
  }
}

// ---- Every day: unhappy workers of the player -------------------------------------------

TEST_F(RosterDaysTest, UnhappyWorkersGoHomeOrWalkOut) {
  const std::string walks_out = "I'm not happy in this promotion, so i am leaving to work elsewhere.";
  const std::string stays_home = "I've had enough with this promotion, i refuse to wrestle for you again.";
  struct Row {
    std::string what;
    std::string contract;
    int16_t morale;
    int16_t behaviour;
    int16_t unsackable;
    std::string status;
    bool still_employed;
    std::string status_after;
    int16_t opinion_after;
    std::string mail;  // "" for none
  };
  // Traced rule: morale under 20 on an open contract or no contract means the worker walks out,
  // whatever his behaviour, and the player's opinion is untouched. On a written contract only the
  // morale 0 case with behaviour under 75 sends him home, and that case also drops the player's
  // opinion to 0. Unsackable workers, injured workers and workers already at home are skipped.
  const std::vector<Row> rows{
      {"open contract at 0", "Opn", 0, 50, 0, "Nor", false, "Nor", 60, walks_out},
      {"open contract at 19", "Opn", 19, 90, 0, "Nor", false, "Nor", 60, walks_out},
      {"no contract at 19", "Non", 19, 90, 0, "Nor", false, "Nor", 60, walks_out},
      {"open contract at 20", "Opn", 20, 50, 0, "Nor", true, "Nor", 60, ""},
      {"written contract at 0, behaviour 74", "Wri", 0, 74, 0, "Nor", true, "Hom", 0, stays_home},
      {"written contract at 0, behaviour 75", "Wri", 0, 75, 0, "Nor", true, "Nor", 60, ""},
      {"written contract at 19", "Wri", 19, 10, 0, "Nor", true, "Nor", 60, ""},
      {"unsackable, open contract", "Opn", 0, 10, -1, "Nor", true, "Nor", 60, ""},
      {"unsackable, written contract", "Wri", 0, 10, -1, "Nor", true, "Nor", 60, ""},
      {"injured, open contract", "Opn", 0, 10, 0, "Inj", true, "Inj", 60, ""},
      {"already at home", "Wri", 0, 10, 0, "Hom", true, "Hom", 60, ""},
  };
  for (const Row& row : rows) {
    WrestlerRecord w = worker(1, player);
    w.contract = fixed_text(row.contract, 3);
    w.morale = row.morale;
    w.behaviour = row.behaviour;
    w.unsackable = row.unsackable;
    w.status = fixed_text(row.status, 3);
    slot({w});
    // The news file is removed before each row so that the mail count covers only this row's run.
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    seed_random(3);
    EXPECT_TRUE(daily_morale());

    const WrestlerRecord after = workers().at(0);
    EXPECT_EQ(after.employer[0] == player, row.still_employed) << row.what;
    EXPECT_EQ(trim(after.status), row.status_after) << row.what;
    EXPECT_EQ(after.player_opinion, row.opinion_after) << row.what;
    // Whoever walked out is done for the day: he does not heal on the way out.
    if (!row.still_employed) {
      // The leaver's condition stays at the builder's 50, which shows the recovery draw is skipped
      // for him.
      EXPECT_EQ(after.condition, 50) << row.what;
    }
    const std::vector<MailRecord> sent = mails();
    if (row.mail.empty()) {
      EXPECT_TRUE(sent.empty()) << row.what;
    } else {
      ASSERT_EQ(sent.size(), 1u) << row.what;
      EXPECT_EQ(trim(sent[0].sender), "Worker 1") << row.what;
      EXPECT_EQ(trim(sent[0].text), row.mail) << row.what;
      EXPECT_EQ(trim(sent[0].picture), "w1.jpg") << row.what;
    }
  }
}

// ---- Every day: the rest of the industry settles in ---------------------------------------

TEST_F(RosterDaysTest, RivalsWorkersAndStaffSettleInAndOnlyThePlayersKeepTheirProposals) {
  WrestlerRecord contracted = worker(1, rival);
  contracted.morale = 64;
  WrestlerRecord free_agent = worker(2, 0);
  free_agent.contract = fixed_text("Non", 3);
  free_agent.morale = 10;
  WrestlerRecord mine = worker(3, player);
  mine.morale = 64;
  // All three workers carry a pending gimmick proposal, so the test can show that only the rival's
  // worker and the free agent lose theirs.
  for (WrestlerRecord* w : {&contracted, &free_agent, &mine}) {
    w->proposed_gimmick = 12;
    w->proposed_gimmick_score = 40;
  }
  slot({contracted, free_agent, mine},
       {staff(1, "Rival Agent", staff_role::referee, rival), staff(2, "Rival Doctor", staff_role::medical, third),
        staff(3, "Home Writer", staff_role::referee, player), staff(4, "Idle Hand", staff_role::referee, 0)});
  auto crew = members();
  // The third promotion's staff member starts at 100 and must stay there, which shows staff morale
  // does not climb past 100.
  crew[1].morale = 100;
  write_file("staff.dat", crew);

  for (int day = 1; day <= 2; ++day) {
    // The first two draws of the day are the recovery draws of the two non-player workers, each a
    // range-2 draw less one. Reseeding lets the test predict them before daily_morale consumes the
    // same sequence.
    seed_random(static_cast<uint32_t>(day));
    const int contracted_heals = random_number(2) - 1;
    const int free_agent_heals = random_number(2) - 1;
    const std::vector<WrestlerRecord> before = workers();
    seed_random(static_cast<uint32_t>(day));
    EXPECT_TRUE(daily_morale());
    const std::vector<WrestlerRecord> after = workers();
    EXPECT_EQ(after[0].condition, before[0].condition + contracted_heals) << "day " << day;
    EXPECT_EQ(after[1].condition, before[1].condition + free_agent_heals) << "day " << day;
  }
  const std::vector<WrestlerRecord> after = workers();
  EXPECT_EQ(after[0].morale, 65);  // 64, 65, and no further
  // The free agent, with no employer, does not settle in, and the player's own worker at 64 does
  // not drift either.
  EXPECT_EQ(after[1].morale, 10);
  EXPECT_EQ(after[2].morale, 64);
  for (std::size_t k : {0u, 1u}) {
    EXPECT_EQ(after[k].proposed_gimmick, no_proposed_gimmick) << k;
    EXPECT_EQ(after[k].proposed_gimmick_score, 0) << k;
  }
  EXPECT_EQ(after[2].proposed_gimmick, 12);
  EXPECT_EQ(after[2].proposed_gimmick_score, 40);

  std::vector<int16_t> staff_morale;
  for (const StaffRecord& s : members()) staff_morale.push_back(s.morale);
  // Only the rival's staff member gains, 50 to 52 over two days. The player's staff and the
  // unemployed hand stay at 50.
  EXPECT_EQ(staff_morale, (std::vector<int16_t>{52, 100, 50, 50}));
}

// ---- Every day: development workers drift by age -----------------------------------------

TEST_F(RosterDaysTest, DevelopmentWorkersMoraleDriftsByAge) {
  struct Row {
    int16_t age;
    int16_t morale;
    // Each pair is a range and the value seed_giving makes that draw return. The list is the whole
    // sequence a drifting worker consumes.
    std::vector<std::pair<int, int>> draws;  // the recovery draw first
    int16_t morale_after;
  };
  // Traced cases: at 25 one range-2 draw, where 2 adds a point, capped at 100. At 26 nothing is
  // drawn. From 27 to 34 two range-2 draws, where 2 then 1 gives +1 and 1 then 2 gives -1. At 35 a
  // range-3 then a range-2 draw, where 3,1 gives -2 and 1,2 gives +1, floored at 0.
  const std::vector<Row> rows{
      {25, 50, {{5, 0}, {2, 2}}, 51},
      {25, 100, {{5, 0}, {2, 2}}, 100},
      {26, 50, {{5, 0}}, 50},
      {27, 50, {{5, 0}, {2, 2}, {2, 1}}, 51},
      {34, 50, {{5, 0}, {2, 1}, {2, 2}}, 49},
      {35, 50, {{5, 0}, {3, 3}, {2, 1}}, 48},
      {35, 50, {{5, 0}, {3, 1}, {2, 2}}, 51},
      {35, 1, {{5, 0}, {3, 3}, {2, 1}}, 0},
  };
  // Workers at positions 7 and 83 drift. One at position 3 keeps his morale and takes only the
  // recovery draw, which the drawn_since count of 1 pins down.
  for (int16_t position : {int16_t{7}, int16_t{83}, int16_t{3}}) {
    for (const Row& row : rows) {
      WrestlerRecord w = worker(1, player, position);
      w.age = row.age;
      w.morale = row.morale;
      slot({w});
      const uint32_t seed = seed_giving(row.draws);
      seed_random(seed);
      EXPECT_TRUE(daily_morale());
      const bool drifts = position != 3;
      const std::string what = "age " + std::to_string(row.age) + " at position " + std::to_string(position);
      EXPECT_EQ(workers().at(0).morale, drifts ? row.morale_after : row.morale) << what;
      EXPECT_TRUE(drawn_since(seed, drifts ? static_cast<int>(row.draws.size()) : 1)) << what;
    }
  }
}

// ---- The 1st: a falling promotion -------------------------------------------------------

TEST(PerformanceMorale, TwoFallsRunningMakeADecline) {
  struct Row {
    int16_t last;
    int16_t before;
    bool declined;
  };
  // A National promotion with image 37 stands at 437.
  const std::vector<Row> rows{
      {-1, -1, false}, {450, -1, false}, {-1, 500, false}, {450, 440, false},
      {450, 460, true}, {437, 460, false}, {438, 438, false}, {438, 439, true},
  };
  for (const Row& row : rows) {
    PromotionRecord p = promotion(1, 2, 37);
    p.status_history = {row.last, row.before, 900, 900, 900};
    EXPECT_EQ(declined_two_months(p), row.declined) << row.last << ", " << row.before;
  }
}

TEST_F(RosterDaysTest, AFallingPromotionsWorkersLoseMoraleAndMaelisTellsThePlayer) {
  PromotionRecord mine = promotion(player, 2, 37);
  mine.status_history = {450, 460, -1, -1, -1};
  PromotionRecord falling = promotion(rival, 3, 10);
  falling.status_history = {400, 500, -1, -1, -1};
  PromotionRecord steady = promotion(third, 3, 10);
  steady.status_history = {300, 290, -1, -1, -1};
  WrestlerRecord both = worker(2, player);
  // A worker listed by both the player and the falling rival loses morale for each, 60 to 40.
  both.employer = {player, rival, 0};
  both.position = {3, 3, 0};
  WrestlerRecord low = worker(3, player);
  low.morale = 5;
  WrestlerRecord twice_one = worker(4, rival);
  // A worker listed twice by the same promotion loses only once, 60 to 50, so each promotion is
  // counted once per worker.
  twice_one.employer = {rival, rival, 0};
  slot({worker(1, player), both, low, worker(5, third), twice_one}, {}, {falling, mine, steady});

  EXPECT_TRUE(monthly_performance_morale());
  std::vector<int16_t> morale;
  for (const WrestlerRecord& w : workers()) morale.push_back(w.morale);
  // Traced per worker: the player's worker falls 60 to 50; the double employee to 40; the low one
  // from 5 to the floor of 0; the steady third promotion's worker stays at 60; and the doubly
  // listed rival worker falls to 50. A single mail covers all of them.
  EXPECT_EQ(morale, (std::vector<int16_t>{50, 40, 0, 60, 50}));
  const std::vector<MailRecord> sent = mails();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(trim(sent[0].sender), "Maelis");
  EXPECT_EQ(trim(sent[0].text), "Our poor performance is affecting the worker's morale.");
  EXPECT_EQ(trim(sent[0].picture), "Maelis");
}

TEST_F(RosterDaysTest, MaelisSpeaksOnlyWhenThePlayersWorkersLostMorale) {
  struct Row {
    std::string what;
    bool player_falls;
    int16_t player_worker_morale;
    bool mail;
  };
  // The mail depends on whether a player's worker actually lost points. A fall that finds its
  // worker already at 0 sends nothing, while a rival's fall on its own never mails the player.
  const std::vector<Row> rows{
      {"only a rival falls", false, 60, false},
      {"the player falls, his worker already at 0", true, 0, false},
      {"the player falls", true, 1, true},
  };
  for (const Row& row : rows) {
    PromotionRecord mine = promotion(player, 2, 37);
    if (row.player_falls) mine.status_history = {450, 460, -1, -1, -1};
    PromotionRecord falling = promotion(rival, 3, 10);
    falling.status_history = {400, 500, -1, -1, -1};
    WrestlerRecord w = worker(1, player);
    w.morale = row.player_worker_morale;
    slot({w, worker(2, rival)}, {}, {falling, mine});
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    EXPECT_TRUE(monthly_performance_morale());
    EXPECT_EQ(mails().size(), row.mail ? 1u : 0u) << row.what;
    // The rival's worker falls 60 to 50 in every row, so the rival's decline is applied whether or
    // not the player hears of it.
    EXPECT_EQ(workers().at(1).morale, 50) << row.what;
  }
}

// ---- The 1st: the development territory --------------------------------------------------

TEST(DevelopmentGains, TheBookersTalentBandSetsTheDraws) {
  struct Row {
    int16_t talent;
    int over_range, over_less, other_range, other_less;  // range 0: nothing drawn
  };
  // Bands traced: talent 40 or less draws nothing. 41 to 59 draw range 2 less 1 for every area; 60
  // to 74 draw range 3 less 1. From 75 to 94 over draws 4 and the rest 3, with nothing subtracted;
  // at 95 and above over draws 5 and the rest 4.
  const std::vector<Row> rows{
      {40, 0, 0, 0, 0}, {41, 2, 1, 2, 1}, {59, 2, 1, 2, 1}, {60, 3, 1, 3, 1},
      {74, 3, 1, 3, 1}, {75, 4, 0, 3, 0}, {94, 4, 0, 3, 0}, {95, 5, 0, 4, 0},
  };
  WrestlerRecord w = worker(1, player, 7);
  w.over = 10;
  w.dev_over_cap = 60;
  w.stiff = 20;
  for (const Row& row : rows) {
    std::vector<std::pair<int, int>> draws;
    // The draw order is over first, then the five other areas. Every draw is forced to its top
    // value, so each gain equals the range less the row's subtraction.
    if (row.over_range > 0) {
      draws.push_back({row.over_range, row.over_range});
      for (int k = 0; k < 5; ++k) draws.push_back({row.other_range, row.other_range});
    }
    const uint32_t seed = draws.empty() ? 1u : seed_giving(draws);
    seed_random(seed);
    const DevelopmentGains g = draw_development_gains(w, row.talent);
    const int over = row.over_range - row.over_less;
    const int other = row.other_range - row.other_less;
    EXPECT_EQ(g.over, over) << "talent " << row.talent;
    for (int16_t gain : {g.charisma, g.stiff, g.brawl, g.tech, g.speed}) EXPECT_EQ(gain, other) << "talent " << row.talent;
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(draws.size()))) << "talent " << row.talent;
  }
}

TEST(DevelopmentGains, EachAreaIsDrawnOnlyUnderItsOwnConditionAndOverStopsAtTheCap) {
  struct Row {
    std::string what;
    int16_t over, cap, charisma, stiff, skill;  // skill: brawling, technique and speed
    std::vector<std::pair<int, int>> draws;     // under a booker of talent 95
    DevelopmentGains gains;
  };
  // Traced conditions: charisma is drawn only below 90, and brawling, technique and speed only
  // below 95. Stiffness at 80 gains a negated draw, at 75 is not drawn, and at 24 gains normally.
  // Over is still drawn past the cap but counts 0 when over plus gain would pass the cap or 100,
  // as 58+3 past 60 does.
  const std::vector<Row> rows{
      {"everything at its top, stiffness high", 10, 60, 90, 80, 95, {{5, 5}, {4, 4}}, {5, 0, -4, 0, 0, 0}},
      {"stiffness in the middle", 10, 60, 89, 75, 94, {{5, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}, {1, 1, 0, 2, 3, 4}},
      {"stiffness low", 10, 60, 90, 24, 95, {{5, 2}, {4, 3}}, {2, 0, 3, 0, 0, 0}},
      {"over would pass the cap", 58, 60, 90, 50, 95, {{5, 3}}, {0, 0, 0, 0, 0, 0}},
      {"over reaches the cap", 57, 60, 90, 50, 95, {{5, 3}}, {3, 0, 0, 0, 0, 0}},
      {"over would pass 100", 98, 120, 90, 50, 95, {{5, 3}}, {0, 0, 0, 0, 0, 0}},
      {"the rest still improve under the cap", 58, 60, 50, 50, 50, {{5, 3}, {4, 2}, {4, 2}, {4, 2}, {4, 2}},
       {0, 2, 0, 2, 2, 2}},
  };
  for (const Row& row : rows) {
    WrestlerRecord w = worker(1, player, 7);
    w.over = row.over;
    w.dev_over_cap = row.cap;
    w.charisma = row.charisma;
    w.stiff = row.stiff;
    w.brawl = w.tech = w.speed = row.skill;
    const uint32_t seed = seed_giving(row.draws);
    seed_random(seed);
    const DevelopmentGains g = draw_development_gains(w, 95);
    EXPECT_EQ(std::vector<int16_t>({g.over, g.charisma, g.stiff, g.brawl, g.tech, g.speed}),
              std::vector<int16_t>({row.gains.over, row.gains.charisma, row.gains.stiff, row.gains.brawl,
                                    row.gains.tech, row.gains.speed}))
        << row.what;
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(row.draws.size()))) << row.what;
  }
}

TEST(DevelopmentGains, TheBookersMailListsSinglePointsFirstAndStiffnessLast) {
  struct Row {
    DevelopmentGains gains;
    std::string areas;
  };
  // Zero gains are left out and one point, positive or negative, is singular. Areas run by
  // ascending points, with over before technique and brawling before speed on ties, and stiffness
  // always comes last. Each entry ends with "; ".
  const std::vector<Row> rows{
      {{3, 0, -2, 1, 0, 0}, "Brawling (1 point); Over (3 points); Stiffness (-2 points); "},
      {{1, 3, 1, 2, 1, 2},
       "Over (1 point); Technique (1 point); Brawling (2 points); Speed (2 points); Charisma (3 points); "
       "Stiffness (1 point); "},
      {{0, 1, -1, 0, 0, 0}, "Charisma (1 point); Stiffness (-1 point); "},
  };
  for (const Row& row : rows)
    EXPECT_EQ(improvement_text("Ann Lee", "Harbour Mat Club", row.gains),
              "Ann Lee in Harbour Mat Club has improved in the following areas: " + row.areas);
}

TEST(DevelopmentGains, WorkersStuckInTheTerritoryComplain) {
  const std::vector<std::string> complaints{
      "Ann Lee is unhappy about remaining in Harbour Mat Club.",
      "Ann Lee doesn't want to remain in Harbour Mat Club.",
      "Ann Lee wants to be promoted to the full roster.",
      "Ann Lee feels that Harbour Mat Club isn't helping his career much.",
      "Ann Lee is not happy about being stuck in Harbour Mat Club.",
  };
  // Picks 1 to 5 select the complaint in order. The last argument sets the pronoun: -1 gives "his"
  // and 0 gives "her".
  for (int pick = 1; pick <= 5; ++pick)
    EXPECT_EQ(complaint_text(pick, "Ann Lee", "Harbour Mat Club", -1), complaints[static_cast<std::size_t>(pick - 1)]);
  EXPECT_EQ(complaint_text(4, "Ann Lee", "Harbour Mat Club", 0),
            "Ann Lee feels that Harbour Mat Club isn't helping her career much.");
}

class DevelopmentMonthTest : public RosterDaysTest {
 protected:
  // A is improving on a Development Deal, B sent down from the midcard is
  // at his cap, C in the midcard and D of a rival are no development workers.
  void make_territory(const std::string& territory, int16_t booker) {
    PromotionRecord mine = promotion(player);
    mine.dev_name = fixed_text(territory, 35);
    mine.dev_booker = booker;
    WrestlerRecord a = worker(1, player, 7);
    a.in_development = -1;
    a.over = 10;
    a.dev_over_cap = 50;
    WrestlerRecord b = worker(2, player, 83);
    b.over = 50;
    b.dev_over_cap = 50;
    b.behaviour = 1;
    b.morale = 60;
    b.gender = 0;
    WrestlerRecord c = worker(3, player, 3);
    c.in_development = -1;
    c.over = 10;
    c.dev_over_cap = 50;
    WrestlerRecord d = worker(4, rival, 7);
    d.in_development = -1;
    d.over = 10;
    d.dev_over_cap = 50;
    // Only staff id booker_id is the territory's booker. "Other Booker", with higher talent, is
    // there to show the step picks the booker by id and not by talent.
    slot({a, b, c, d}, {staff(9, "Other Booker", staff_role::referee, player, 99),
                        staff(booker_id, "Bram Oakes", staff_role::trainer, player, 95)},
         {promotion(rival), mine});
  }
};

TEST_F(DevelopmentMonthTest, TheBookerImprovesHisWorkersAndCappedWorkersComplain) {
  // mail_dev 0 lets the booker send the improvement mail and 1 suppresses it. The complaint about
  // the capped worker is sent either way.
  for (int16_t mail_dev : {int16_t{0}, int16_t{1}}) {
    make_territory("Harbour Mat Club", booker_id);
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    gameinfo_rec.mail_dev = mail_dev;
    const std::vector<WrestlerRecord> before = workers();

    // The replay gives the month's draw order: the improving worker's gains at talent 95, then the
    // capped worker's behaviour loss (range 2), morale loss (range 5) and complaint pick (range
    // 5).
    seed_random(5);
    const DevelopmentGains g = draw_development_gains(before[0], 95);
    const int behaviour_lost = random_number(2);
    const int morale_lost = random_number(5);
    const int complaint = random_number(5);
    seed_random(5);
    EXPECT_TRUE(monthly_development_areas());

    const std::vector<WrestlerRecord> after = workers();
    const std::string what = "mail_dev " + std::to_string(mail_dev);
    EXPECT_EQ(std::vector<int>({after[0].over, after[0].charisma, after[0].stiff, after[0].brawl, after[0].tech,
                                after[0].speed}),
              std::vector<int>({10 + g.over, 50 + g.charisma, 50 + g.stiff, 50 + g.brawl, 50 + g.tech,
                                50 + g.speed}))
        << what;
    // Behaviour starts at 1 and is floored at 0 if the whole draw is lost.
    EXPECT_EQ(after[1].behaviour, std::max(1 - behaviour_lost, 0)) << what;
    EXPECT_EQ(after[1].morale, 60 - morale_lost) << what;
    // C holds in_development but sits at position 3, and D belongs to a rival. Both stay
    // unchanged, so it is the player's development positions that select the workers.
    EXPECT_EQ(after[2], before[2]) << what;
    EXPECT_EQ(after[3], before[3]) << what;

    std::vector<std::string> texts;
    for (const MailRecord& m : mails()) {
      texts.push_back(trim(m.text));
      EXPECT_EQ(trim(m.sender), "Bram Oakes") << what;
      EXPECT_EQ(trim(m.picture), "Bram.jpg") << what;
    }
    std::vector<std::string> expected;
    if (mail_dev == 0) expected.push_back(trim(improvement_text("Worker 1", "Harbour Mat Club", g)));
    expected.push_back(complaint_text(complaint, "Worker 2", "Harbour Mat Club", 0));
    EXPECT_EQ(texts, expected) << what;
  }
}

TEST_F(DevelopmentMonthTest, NoTerritoryOrNoBookerMeansNoMonth) {
  const std::vector<std::pair<std::string, int16_t>> rows{
      {"None", booker_id}, {"Harbour Mat Club", 0}, {"Harbour Mat Club", 77}};
  for (const auto& [territory, booker] : rows) {
    make_territory(territory, booker);
    const std::vector<WrestlerRecord> before = workers();
    seed_random(5);
    EXPECT_TRUE(monthly_development_areas());
    EXPECT_EQ(workers(), before) << territory << ", booker " << booker;
    EXPECT_TRUE(mails().empty()) << territory << ", booker " << booker;
    EXPECT_TRUE(drawn_since(5, 0)) << territory << ", booker " << booker;
  }
}

// ---- The 1st: the training camp ------------------------------------------------------------

TEST(TrainingCamp, TheClassFollowsTrainerAndFacilities) {
  struct Row {
    int16_t talent, facilities;
    int quality;
  };
  // Traced: with no facilities, talent up to 60 gives 3, 61 to 80 gives 2 and 81 up gives 1. With
  // facilities, talent 90 gives 3 at level 1 but 1 at levels 2 to 4, and talent 50 gives 2, 3 and
  // 2 at levels 2, 3 and 4.
  const std::vector<Row> rows{
      {60, 0, 3}, {61, 0, 2}, {80, 0, 2}, {81, 0, 1}, {100, 0, 1}, {90, 1, 3}, {50, 2, 2}, {70, 2, 2},
      {90, 2, 1}, {50, 3, 3}, {90, 3, 1}, {50, 4, 2}, {70, 4, 1}, {90, 4, 1},
  };
  for (const Row& row : rows)
    EXPECT_EQ(camp_class_quality(row.talent, row.facilities), row.quality)
        << "talent " << row.talent << ", facilities " << row.facilities;
}

class TrainingCampTest : public RosterDaysTest {
 protected:
  // The rival's trainer, with higher talent, must be ignored; only staff id trainer matches the
  // camp.
  void make_camp(int16_t size, const std::string& camp, int16_t trainer, const std::string& graduation) {
    PromotionRecord mine = promotion(player, size);
    mine.camp_name = fixed_text(camp, 25);
    mine.camp_facilities = 3;
    mine.camp_trainer = trainer;
    mine.camp_graduation = fixed_text(graduation, 12);
    slot({worker(1, player), worker(2, rival)},
         {staff(9, "Other Trainer", staff_role::trainer, rival, 90),
          staff(trainer_id, "Tess Marrow", staff_role::trainer, player, 70)},
         {promotion(rival), mine, promotion(third)});
  }
  // Dates are returned in file order: rival, player, third.
  std::vector<std::string> graduation_dates() const {
    std::vector<std::string> dates;
    for (const PromotionRecord& p : promotions()) dates.push_back(trim(p.camp_graduation));
    return dates;
  }
};

TEST_F(TrainingCampTest, AClassGraduatesByTheSizeLevel) {
  // Class size by promotion size: 10 at size 1, 8 at 2, 6 at 3 and 5 from 4 up. The graduation
  // date "June 05" has passed on 1 July 2005, so each run graduates a class.
  const std::vector<std::pair<int16_t, int>> rows{{1, 10}, {2, 8}, {3, 6}, {4, 5}, {5, 5}, {6, 5}};
  for (const auto& [size, graduates] : rows) {
    make_camp(size, "Harbour Camp", trainer_id, "June 05");
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    EXPECT_TRUE(monthly_training_camp());
    const std::vector<WrestlerRecord> roster = workers();
    ASSERT_EQ(roster.size(), static_cast<std::size_t>(2 + graduates)) << "size " << size;
    // Graduates are appended after the two existing workers, each on an open contract with the
    // player.
    for (std::size_t k = 2; k < roster.size(); ++k) {
      EXPECT_EQ(roster[k].employer[0], player) << "size " << size;
      EXPECT_EQ(trim(roster[k].contract), "Opn") << "size " << size;
    }
    const std::vector<MailRecord> sent = mails();
    ASSERT_EQ(sent.size(), 1u) << "size " << size;
    EXPECT_EQ(trim(sent[0].sender), "Tess Marrow");
    EXPECT_EQ(trim(sent[0].picture), "Tess.jpg");
    EXPECT_EQ(trim(sent[0].text), "The " + std::to_string(graduates) +
                                      " new graduates of our training camp have now joined the full roster.");
  }
}

TEST_F(TrainingCampTest, ClassesGraduateThirteenMonthsApartAndRivalsDatesSlide) {
  make_camp(3, "Harbour Camp", trainer_id, "June 05");
  struct Step {
    Date day;
    std::size_t roster;
    std::vector<std::string> dates;  // rival, player, third
  };
  // Traced: the player's class graduates on the 1st of the month after its stored month, and its
  // new date is the current month a year on, thirteen months after the old one. Until then the
  // player's date stays put. Rival dates become the current month a year on every month, whatever
  // they held.
  const std::vector<Step> steps{
      {make_date(2005, 7, 1), 8, {"July 06", "July 06", "July 06"}},
      {make_date(2005, 8, 1), 8, {"August 06", "July 06", "August 06"}},
      {make_date(2006, 7, 1), 8, {"July 07", "July 06", "July 07"}},
      {make_date(2006, 8, 1), 14, {"August 07", "August 07", "August 07"}},
  };
  for (const Step& step : steps) {
    on(step.day);
    EXPECT_TRUE(monthly_training_camp());
    EXPECT_EQ(workers().size(), step.roster) << format_date(step.day, "dd/mm/yy");
    EXPECT_EQ(graduation_dates(), step.dates) << format_date(step.day, "dd/mm/yy");
  }
}

TEST_F(TrainingCampTest, ACampWithoutATrainerOrANameOnlySlides) {
  const std::vector<std::pair<std::string, int16_t>> rows{
      {"None", trainer_id}, {"Harbour Camp", 0}, {"Harbour Camp", 77}};
  for (const auto& [camp, trainer] : rows) {
    make_camp(3, camp, trainer, "June 05");
    EXPECT_TRUE(monthly_training_camp());
    EXPECT_EQ(workers().size(), 2u) << camp << ", trainer " << trainer;
    EXPECT_EQ(graduation_dates(), (std::vector<std::string>{"July 06", "July 06", "July 06"}))
        << camp << ", trainer " << trainer;
    EXPECT_TRUE(mails().empty()) << camp << ", trainer " << trainer;
  }
}

// ---- In the day advance ----------------------------------------------------------------------

TEST_F(RosterDaysTest, TheDayAdvanceRunsTheRosterStepsOnTheirDays) {
  const std::vector<std::string> mine{"daily_morale", "monthly_performance_morale", "monthly_development_areas",
                                      "monthly_training_camp"};
  // The table is restored first, then every step other than the four roster steps is stubbed to
  // succeed, so only those steps change the slot.
  restore_day_steps();
  DayStepTable& table = day_step_table();
  table.my_shows_today = [](bool&) { return true; };
  table.plan_cpu_events = [](int16_t&) {};
  for (auto& [name, step] : table.steps)
    if (std::find(mine.begin(), mine.end(), name) == mine.end()) step = [] { return true; };

  PromotionRecord home = promotion(player, 3, 10);
  home.status_history = {400, 500, -1, -1, -1};
  home.dev_name = fixed_text("Harbour Mat Club", 35);
  home.dev_booker = booker_id;
  home.camp_name = fixed_text("Harbour Camp", 25);
  home.camp_trainer = trainer_id;
  home.camp_graduation = fixed_text("June 05", 12);
  WrestlerRecord settling = worker(1, rival);
  settling.morale = 50;
  WrestlerRecord capped = worker(2, player, 7);
  capped.over = 50;
  capped.dev_over_cap = 50;
  slot({settling, capped},
       {staff(booker_id, "Bram Oakes", staff_role::trainer, player, 30),
        staff(trainer_id, "Tess Marrow", staff_role::trainer, player, 70)},
       {promotion(rival), home});

  // Advancing from 29 June runs only the daily step. Advancing from 30 June lands on 1 July and
  // also runs the monthly ones.
  for (const Date day : {make_date(2005, 6, 29), make_date(2005, 6, 30)}) {
    on(day);
    bool cancelled = false;
    advance_day(cancelled);
    ASSERT_EQ(game_date, day + 1);
    const std::vector<WrestlerRecord> roster = workers();
    const bool first = day + 1 == make_date(2005, 7, 1);
    // The settling rival worker gains one point each day, 50 to 51 to 52.
    EXPECT_EQ(roster.at(0).morale, first ? 52 : 51);
    // A size-3 home camp graduates six, taking the roster from 2 to 8 on the 1st.
    EXPECT_EQ(roster.size(), first ? 8u : 2u);
    std::vector<std::string> senders;
    for (const MailRecord& m : mails()) senders.push_back(trim(m.sender));
    // Mail order shows the monthly steps run as performance, then development, then camp. The
    // booker's talent of 30 draws no gains, so his mail can only be the capped worker's complaint.
    const std::vector<std::string> expected =
        first ? std::vector<std::string>{"Maelis", "Bram Oakes", "Tess Marrow"} : std::vector<std::string>{};
    EXPECT_EQ(senders, expected);
  }
}

// ---- The shipped world -------------------------------------------------------------------------

std::string staff_name_of(int16_t id) {
  std::vector<StaffRecord> crew;
  EXPECT_TRUE(read_all_records(staff_stem, crew));
  for (const StaffRecord& s : crew)
    if (s.id == id) return s.name;
  return "";
}

TEST(ShippedRosterDays, TheGlobalPromotionsTerritoryWorksMonthlyAndItsCampGraduatesThirteenMonthsIn) {
  TempGameFolder game;
  // Skips when no shipped game folder was built, since the test needs the real world data.
  if (!copy_shipped_game_folder(game.path())) GTEST_SKIP() << "no game folder was built";
  std::filesystem::create_directories(game.path() / "s1");
  std::vector<std::string> errors;
  set_error_reporter([&errors](const std::string& message) { errors.push_back(message); });
  reset_globals();
  seed_random(2005);
  data_folder = "data/";
  player_name = "Idle Player";
  player_fed_id = 1;
  difficulty = difficulty_level::medium;
  game_date = make_date(2005, 1, 1);
  ASSERT_TRUE(set_up_slot(1, "Camp"));
  ASSERT_TRUE(create_game_world(true));
  ASSERT_TRUE(read_player_fed());
  // Traced months: nothing graduates in February 2005 or January 2006, and ten graduates arrive in
  // February 2006. The booker mails every month and the trainer only in the month of the class.
  ASSERT_EQ(promo_rec.size, promotion_size::global);
  const std::string booker = trim(staff_name_of(promo_rec.dev_booker));
  const std::string trainer = trim(staff_name_of(promo_rec.camp_trainer));

  struct Month {
    Date day;
    std::size_t graduates;
  };
  std::vector<WrestlerRecord> roster;
  ASSERT_TRUE(read_all_records(wres_stem, roster));
  const std::size_t start = roster.size();
  for (const Month& month : {Month{make_date(2005, 2, 1), 0}, Month{make_date(2006, 1, 1), 0},
                             Month{make_date(2006, 2, 1), 10}}) {
    game_date = month.day;
    // Counting the mail first gives the index where this month's new messages start in the inbox.
    count_mail();
    const int32_t mail_before = news_count;
    EXPECT_TRUE(monthly_development_areas());
    EXPECT_TRUE(monthly_training_camp());
    ASSERT_TRUE(read_all_records(wres_stem, roster));
    EXPECT_EQ(roster.size(), start + month.graduates) << format_date(month.day, "dd/mm/yy");
    std::vector<MailRecord> inbox;
    ASSERT_TRUE(read_all_records(news_stem, inbox));
    int from_booker = 0;
    int from_trainer = 0;
    for (std::size_t k = static_cast<std::size_t>(mail_before); k < inbox.size(); ++k) {
      from_booker += trim(inbox[k].sender) == booker;
      from_trainer += trim(inbox[k].sender) == trainer;
    }
    EXPECT_GT(from_booker, 0) << format_date(month.day, "dd/mm/yy");
    EXPECT_EQ(from_trainer, month.graduates > 0 ? 1 : 0) << format_date(month.day, "dd/mm/yy");
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
  close_all_files();
  set_error_reporter({});
  reset_globals();
}

}  // namespace test_roster_days
