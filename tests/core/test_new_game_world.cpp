// The starting world of a new game, made from the database copied into the
// slot: business, workers, staff, pools, sponsors, TV, titles and event dates.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/text.h"
#include "data_folder_fixture.h"

namespace common_routines_test {
namespace test_new_game_world {
namespace {

// Fixture that keeps one table per data file; each test edits these vectors and then calls
// create(), which writes them all and builds the world. SetUp starts every test with two
// promotions, the player's Global one with id 1 and a Cult rival with id 2, and one network with
// id 7.
class NewGameWorld : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // The player's promotion id and the 1 April 2005 start are shared globals that the world
    // builder reads; tests that need another start date overwrite game_date before calling
    // create().
    player_fed_id = 1;
    game_date = make_date(2005, 4, 1);
    info_ = GameInfoRecord::new_record();
    info_.difficulty = difficulty_level::medium;
    PromotionRecord player = promotion(1, "PLY", promotion_size::global);
    player.name = fixed_text("Player Wrestling", 40);
    player.dev_name = fixed_text("Lowland Proving Ground", 35);
    player.image = 70;
    // The player's promotion is record 0 and the rival is record 1, so any promotion a test adds
    // is read back from index 2 onward.
    promotions_ = {player, promotion(2, "RIV", promotion_size::cult)};
    NetworkRecord net;
    net.version = "4";
    net.id = 7;
    // Id 7 is the network that the television test's shows point at.
    networks_ = {net};
  }

  // Builds an aged-30 worker born in month 5 with over 50. Only the first employer slot and the
  // first position come from the arguments; the other two positions are Jobber. With fed 0 the
  // worker is unemployed.
  static WrestlerRecord adult(int16_t id, int16_t fed = 0, int16_t position = card_position::midcard) {
    WrestlerRecord w = worker(id, "Worker " + std::to_string(id), "W" + std::to_string(id));
    w.age = 30;
    w.gender = -1;
    w.birth_month = 5;
    w.over = 50;
    w.employer = {fed, 0, 0};
    w.position = {position, card_position::jobber, card_position::jobber};
    // A free worker starts with no deal ("Non") and an employed one with an open deal ("Opn"); the
    // contract test turns the latter back into "Non".
    w.contract = fed == 0 ? "Non" : "Opn";
    return w;
  }

  // Staff are built on a written contract ("Wri"). An employer of 0 means unemployed, and the role
  // is one of the eight roles counted in the top-up test.
  static StaffRecord member(int16_t id, int16_t fed, int16_t role) {
    StaffRecord s;
    s.version = "4";
    s.id = id;
    s.name = fixed_text("Staff " + std::to_string(id), 25);
    s.employer = fed;
    s.role = role;
    s.contract = "Wri";
    return s;
  }

  // Unemployed adult workers from id `first` on, enough to need no top-up.
  void add_free_workers(int count, int16_t first = 1000) {
    // Ids start at 1000 so they never clash with the small ids (1–99, 500–502) the tests give
    // their own workers.
    for (int i = 0; i < count; ++i) workers_.push_back(adult(static_cast<int16_t>(first + i)));
  }

  // Writes every table, even empty ones, so the builder always finds a full database. The message
  // after << is built only when the expectation fails, so errors_.front() is reached only when the
  // list is non-empty.
  bool create(bool auto_positions = false) {
    write_file("promos.dat", promotions_);
    write_file("network.dat", networks_);
    write_file("wrestler.dat", workers_);
    write_file("staff.dat", staff_);
    write_file("event.dat", events_);
    write_file("belt.dat", belts_);
    write_file("teams.dat", teams_);
    write_file("sponsor.dat", sponsors_);
    write_file("tv.dat", shows_);
    write_file("gameinfo.dat", std::vector<GameInfoRecord>{info_});
    const bool made = create_game_world(auto_positions);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    return made;
  }

  // In these tests month 13 marks a weekly event, 0 an unplanned one and 1–12 a monthly one. The
  // date defaults to 0.
  static EventRecord event(const std::string& name, int16_t fed, int16_t month, Date date = 0) {
    EventRecord e;
    e.version = "4";
    e.name = fixed_text(name, 32);
    e.fed_id = fed;
    e.month = month;
    e.date = date;
    return e;
  }

  GameInfoRecord info_;
  std::vector<PromotionRecord> promotions_;
  std::vector<NetworkRecord> networks_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StaffRecord> staff_;
  std::vector<EventRecord> events_;
  std::vector<BeltRecord> belts_;
  std::vector<TeamRecord> teams_;
  std::vector<SponsorRecord> sponsors_;
  std::vector<TvShowRecord> shows_;
};

// The prices each new promotion starts with depend on its size and its events. For example, a
// Global promotion prices at 30/40/60, but with a weekly event of its own it prices at 10/14/21.
TEST_F(NewGameWorld, PromotionsStartFromTheirSizeAndImage) {
  struct Case {
    std::string why;
    int16_t size, image;
    std::vector<EventRecord> own_events;
    int16_t house, tv, large;
    // A negative value skips the production check for that case.
    int16_t production;  // -1: not checked
  };
  const std::vector<Case> cases = {
      {"a Global promotion", 1, 50, {}, 30, 40, 60, 95},
      {"a Global promotion with a weekly event", 1, 50, {event("Weekly Brawl", 0, 13)}, 10, 14, 21, -1},
      {"a Backyard promotion with a weekly event", 6, 50, {event("Yard Night", 0, 13)}, 1, 3, 3, 5},
      {"a weekly event named with blanks only", 5, 60, {event("", 0, 13)}, 10, 15, 20, 26},
      {"a monthly event", 4, 10, {event("Spring Bash", 0, 4)}, 10, 15, 20, 40},
      {"a Cult promotion whatever its image", 3, 10, {}, 15, 20, 30, 60},
  };
  // Case promotions take ids from 10 on, clear of the fixture's 1 and 2, and each event is tied to
  // its own promotion through fed_id.
  int16_t id = 10;
  std::vector<Case> made;
  for (const auto& c : cases) {
    PromotionRecord p = promotion(id, "C" + std::to_string(id), c.size);
    p.image = c.image;
    promotions_.push_back(p);
    // The event is taken by value because its fed_id, given as 0 by event(), is replaced by the
    // promotion's id.
    for (EventRecord e : c.own_events) {
      e.fed_id = id;
      events_.push_back(e);
    }
    ++id;
  }
  // With 8 promotions, 50 adults each makes 400, enough that no top-up workers are added.
  add_free_workers(400);
  ASSERT_TRUE(create());
  const auto promos = read_file<PromotionRecord>("promos.dat");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.why);
    // The offset of 2 skips the player's and the rival's records, which come first.
    const PromotionRecord& p = promos.at(i + 2);
    EXPECT_EQ(p.price_house, c.house);
    EXPECT_EQ(p.price_tv, c.tv);
    EXPECT_EQ(p.price_large, c.large);
    if (c.production >= 0) {
      EXPECT_EQ(p.production, c.production);
    }
    // Merchandising has only a range checked, so a drawn value passes.
    EXPECT_GE(p.merchandising, 0);
    EXPECT_LE(p.merchandising, 100);
  }
}

// The player's advertising, production and merchandising levels survive, while loans, finances,
// sponsors and histories are reset. The first history entries take the current status (570 here)
// and the current money, and the others are -1.
TEST_F(NewGameWorld, ThePlayersPromotionKeepsItsLevelsButStartsItsBooksAfresh) {
  PromotionRecord& player = promotions_[0];
  player.advertising = 33;
  player.production = 44;
  player.merchandising = 55;
  player.money = 2'500'000;
  player.loan_amount = 90'000;
  player.loan_term = 12;
  player.loan_repaid = 1'000;
  player.loan_missed = 2;
  player.finance[1].ticket_sales = 777;
  player.status_history = {1, 2, 3, 4, 5};
  player.sponsor_main = 4;
  player.sponsor_minor = {5, 6, 7};
  add_free_workers(100);
  ASSERT_TRUE(create());
  const PromotionRecord p = read_file<PromotionRecord>("promos.dat").at(0);
  EXPECT_EQ(p.advertising, 33);
  EXPECT_EQ(p.production, 44);
  EXPECT_EQ(p.merchandising, 55);
  EXPECT_EQ(p.price_house, 30);
  EXPECT_EQ(p.loan_amount, 0);
  EXPECT_EQ(p.loan_term, 0);
  EXPECT_EQ(p.loan_repaid, 0);
  EXPECT_EQ(p.loan_missed, 0);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(p.finance, (std::array<MonthFinance, 3>{}));
  EXPECT_EQ(p.status_history, (std::array<int16_t, 5>{570, -1, -1, -1, -1}));
  EXPECT_EQ(p.money_history, (std::array<int32_t, 5>{2'500'000, -1, -1, -1, -1}));
  EXPECT_EQ(p.sponsor_main, 0);
  EXPECT_EQ(p.sponsor_minor, (std::array<int16_t, 3>{}));
  // With the game starting in April 2005, the training camp graduates in April of the following
  // year.
  EXPECT_EQ(trim(p.camp_graduation), "April 06");

  const GameInfoRecord info = read_file<GameInfoRecord>("gameinfo.dat").at(0);
  EXPECT_EQ(trim(info.jobs[0].fed_name), "Player Wrestling");
  EXPECT_EQ(info.jobs[0].start_image, 70);
  EXPECT_EQ(info.jobs[0].start_size, 1);
}

// The hidden-event ending is set only when the player's promotion is the only Global one and the
// world is not too large; the 33-promotion case shows a large world losing it.
TEST_F(NewGameWorld, TheHiddenEventAwaitsOnlyThePlayerOfTheOnlyGlobalPromotion) {
  struct Case {
    std::string why;
    int16_t player_size, rival_size;
    int extra_promotions;
    bool eligible;
  };
  const std::vector<Case> cases = {
      {"the only Global promotion", 1, 3, 0, true},
      {"another promotion is Global too", 1, 1, 0, false},
      {"the player's promotion is not Global", 2, 3, 0, false},
      {"33 promotions", 1, 3, 31, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // resize(2) drops the previous case's extra promotions before this case sets the sizes.
    promotions_.resize(2);
    promotions_[0].size = c.player_size;
    promotions_[1].size = c.rival_size;
    for (int i = 0; i < c.extra_promotions; ++i)
      promotions_.push_back(promotion(static_cast<int16_t>(100 + i), "X", promotion_size::small));
    workers_.clear();
    staff_.clear();
    // 50 adults per promotion capped at 750, so 33 promotions still get 750, not 1650.
    add_free_workers(std::min<int>(50 * static_cast<int>(promotions_.size()), 750));
    // One draw per promotion comes first, then the hidden-event roll: find a
    // seed whose roll is 1.
    uint32_t seed = 0;
    int roll = 0;
    // Replays the builder's draws: one random_number(4) per promotion, then the hidden-event roll.
    // Seeds are tried until that roll is 1, and then the found seed is set again so create() sees
    // the same sequence. If the builder changes its draw order, this search picks the wrong seed.
    while (roll != 1) {
      seed_random(++seed);
      for (std::size_t i = 0; i < promotions_.size(); ++i) random_number(4);
      roll = random_number(4);
    }
    seed_random(seed);
    ASSERT_TRUE(create());
    EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).end_code, c.eligible ? end_code::hidden_event : 0);
  }
}

// Seed 2024 is replayed with the draws in the builder's order, so each field of the first worker
// can be predicted exactly. birth_month 0 makes the builder draw a birth month.
TEST_F(NewGameWorld, AWorkersDrawsComeInTheirOrder) {
  WrestlerRecord w = adult(1, 1);
  w.birth_month = 0;
  w.contract = "Wri";
  w.over = 40;
  workers_ = {w};
  add_free_workers(99);
  seed_random(2024);
  // Two promotion draws, because the fixture has two promotions, then the hidden-event roll; the
  // first worker's draws follow directly.
  random_number(4);  // one per promotion
  random_number(4);
  random_number(4);  // the hidden event
  const int birth = random_number(12);
  const int months = random_number(34);
  const int condition = random_number(14);
  const int morale = random_number(14);
  const int opinion = random_number(30);
  const int times = random_number(5);
  const int fresh = random_number(390);
  const int cap = random_number(25);
  seed_random(2024);
  ASSERT_TRUE(create());
  const WrestlerRecord after = read_file<WrestlerRecord>("wrestler.dat").at(0);
  EXPECT_EQ(after.birth_month, birth);
  // random_number(n) yields 1..n here, so the months run 3..36, matching the written-contract case
  // below.
  EXPECT_EQ(after.contract_months, 2 + months);
  EXPECT_EQ(after.condition, 75 + condition);
  EXPECT_EQ(after.morale, 75 + morale);
  EXPECT_EQ(after.player_opinion, 70 + opinion);
  // With fresh 1..390 and times 1..5, freshness ranges from 51*1+60 = 111 to 440*5+60 = 2260.
  EXPECT_EQ(after.gimmick_freshness, (fresh + 50) * times + 60);
  // Over 40 gives 40+1..25, that is 41..65, which stays inside the 30..70 clamp.
  EXPECT_EQ(after.dev_over_cap, std::max(30, std::min(40 + cap, 70)));
}

// Each case puts one worker of the player's promotion first, changes one thing, builds the world
// and checks that record alone.
TEST_F(NewGameWorld, WorkersStartTheGame) {
  struct Case {
    std::string why;
    bool easy;
    std::function<void(WrestlerRecord&)> setup;
    std::function<void(const WrestlerRecord&)> check;
  };
  const std::vector<Case> cases = {
      {"a verbal deal with an employer is open", false, [](WrestlerRecord& w) { w.contract = "Non"; },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.contract, "Opn"); }},
      {"a written contract without employer lapses and keeps its months", false,
       [](WrestlerRecord& w) {
         w.employer[0] = 0;
         w.contract = "Wri";
         w.contract_months = 17;
         w.unsackable = -1;
         w.creative_control = -1;
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.contract, "Non");
         EXPECT_EQ(w.contract_months, 17);
         EXPECT_EQ(w.unsackable, 0);
         EXPECT_EQ(w.creative_control, 0);
       }},
      {"a written contract runs 3 to 36 months", false,
       [](WrestlerRecord& w) {
         w.contract = "Wri";
         w.unsackable = -1;
         w.creative_control = -1;
       },
       [](const WrestlerRecord& w) {
         EXPECT_GE(w.contract_months, 3);
         EXPECT_LE(w.contract_months, 36);
         EXPECT_EQ(w.unsackable, -1);
         EXPECT_EQ(w.creative_control, -1);
       }},
      {"an empty second slot gets Jobber, the training camp too", false,
       [](WrestlerRecord& w) {
         // 75 in the first slot is the training camp; the case expects it and the empty middle
         // slot both to come back as 6.
         w.position = {75, 0, 6};
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.position, (std::array<int16_t, 3>{6, 6, 6}));
       }},
      {"over 100", false, [](WrestlerRecord& w) { w.over = 100; },
       [](const WrestlerRecord& w) {
         // over_floor steps down with over: 100→80, 91→70, 80→50, 60 or 51→30, 50 or 10→0. The
         // development cap follows over at 80 and 100, lies in 61..70 at 60, and in 30..35 at 10.
         EXPECT_EQ(w.over_floor, 80);
         EXPECT_EQ(w.dev_over_cap, 100);
       }},
      {"over 91", false, [](WrestlerRecord& w) { w.over = 91; },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.over_floor, 70); }},
      {"over 80", false, [](WrestlerRecord& w) { w.over = 80; },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.over_floor, 50);
         EXPECT_EQ(w.dev_over_cap, 80);
       }},
      {"over 60", false, [](WrestlerRecord& w) { w.over = 60; },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.over_floor, 30);
         EXPECT_GE(w.dev_over_cap, 61);
         EXPECT_LE(w.dev_over_cap, 70);
       }},
      {"over 51", false, [](WrestlerRecord& w) { w.over = 51; },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.over_floor, 30); }},
      {"over 50", false, [](WrestlerRecord& w) { w.over = 50; },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.over_floor, 0); }},
      {"over 10", false, [](WrestlerRecord& w) { w.over = 10; },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.over_floor, 0);
         EXPECT_GE(w.dev_over_cap, 30);
         EXPECT_LE(w.dev_over_cap, 35);
       }},
      {"a woman's gimmick lasts longer", false, [](WrestlerRecord& w) { w.gender = 0; },
       [](const WrestlerRecord& w) {
         EXPECT_GE(w.gimmick_freshness, 251);
         EXPECT_LE(w.gimmick_freshness, 2700);
       }},
      {"on Easy wages fall to four fifths", true, [](WrestlerRecord& w) { w.wage = 9; },
       [](const WrestlerRecord& w) { EXPECT_EQ(w.wage, 7); }},
      {"the rest of his state starts fresh", false,
       [](WrestlerRecord& w) {
         w.out_months = 3;
         w.turn_prepared = -1;
         w.retiring = -1;
         w.last_turn_date = 38000;
         w.gimmick_date = 38000;
         w.proposed_gimmick = 12;
         w.proposed_gimmick_score = 40;
         w.move_fed = 2;
         w.move_wage = 5;
         w.move_months = 6;
       },
       [](const WrestlerRecord& w) {
         EXPECT_EQ(w.out_months, 0);
         EXPECT_EQ(w.turn_prepared, 0);
         EXPECT_EQ(w.retiring, 0);
         EXPECT_EQ(w.debuted, -1);
         EXPECT_EQ(w.in_development, 0);
         EXPECT_EQ(w.last_turn_date, 0);
         EXPECT_EQ(w.gimmick_date, 0);
         EXPECT_EQ(w.proposed_gimmick, no_proposed_gimmick);
         EXPECT_EQ(w.proposed_gimmick_score, 0);
         EXPECT_EQ(w.move_fed, 0);
         EXPECT_EQ(w.move_wage, 0);
         EXPECT_EQ(w.move_months, 0);
         // The ranges match the replayed draws above: 75+1..14 for condition and 70+1..30 for
         // opinion.
         EXPECT_GE(w.condition, 76);
         EXPECT_LE(w.condition, 89);
         EXPECT_GE(w.player_opinion, 71);
         EXPECT_LE(w.player_opinion, 100);
         EXPECT_GE(w.gimmick_freshness, 111);
         EXPECT_LE(w.gimmick_freshness, 2260);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Difficulty is set per case, since the fixture's info_ is shared by all cases.
    info_.difficulty = c.easy ? difficulty_level::easy : difficulty_level::medium;
    WrestlerRecord w = adult(1, 1);
    c.setup(w);
    workers_ = {w};
    add_free_workers(99);
    ASSERT_TRUE(create());
    c.check(read_file<WrestlerRecord>("wrestler.dat").at(0));
  }
}

// With ideal positions on, only wrestlers of the player's promotion are moved. Managers (50),
// non-wrestlers (25), development deals (7) and loans to the territory (83) keep their place, and
// the last two start undebuted. Coming back from the training camp (75) still gets placed.
TEST_F(NewGameWorld, IdealPositionsPlaceThePlayersWrestlersByOverness) {
  struct Case {
    std::string why;
    int16_t position, over;
    int16_t expected_position;
    bool in_development;
  };
  const std::vector<Case> cases = {
      {"over 85 in a Global promotion", 4, 85, 2, false},
      {"over 61", 6, 61, 3, false},
      {"over 60", 1, 60, 4, false},
      {"a manager keeps his place", 50, 95, 50, false},
      {"a non-wrestler keeps his place", 25, 95, 25, false},
      {"a development deal stays and starts undebuted", 7, 95, 7, true},
      {"on loan to the territory", 83, 95, 83, true},
      {"back from the training camp", 75, 61, 3, false},
  };
  std::size_t first = 0;
  for (const auto& c : cases) {
    WrestlerRecord w = adult(static_cast<int16_t>(first + 1), 1, c.position);
    w.over = c.over;
    // The third slot also names the player's promotion, so it is placed too and checked below.
    w.employer[2] = 1;  // every slot of his promotion is placed
    w.position[2] = c.position;
    workers_.push_back(w);
    ++first;
  }
  // Id 99 at the rival promotion; its over of 95 would rank high, yet it must stay Jobber.
  WrestlerRecord rival = adult(99, 2, card_position::jobber);
  rival.over = 95;
  workers_.push_back(rival);
  add_free_workers(100);
  ASSERT_TRUE(create(true));
  const auto after = read_file<WrestlerRecord>("wrestler.dat");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].why);
    EXPECT_EQ(after[i].position[0], cases[i].expected_position);
    EXPECT_EQ(after[i].position[2], cases[i].expected_position);
    EXPECT_EQ(after[i].in_development, cases[i].in_development ? -1 : 0);
    EXPECT_EQ(after[i].debuted, cases[i].in_development ? 0 : -1);
  }
  EXPECT_EQ(after[cases.size()].position[0], card_position::jobber) << "a rival's worker is not placed";
}

TEST_F(NewGameWorld, WithoutIdealPositionsTheDatabasePositionsStay) {
  WrestlerRecord w = adult(1, 1, card_position::opener);
  w.over = 95;
  workers_ = {w};
  add_free_workers(100);
  // create(false) leaves even an over-95 Opener where the database put it.
  ASSERT_TRUE(create(false));
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat").at(0).position[0], card_position::opener);
}

// Three aged-16 workers and ten adults go in. The pool needs 100 adults for two promotions, so 90
// are added: 103 in all.
TEST_F(NewGameWorld, ThePoolOfAdultWorkersIsToppedUp) {
  for (int i = 0; i < 3; ++i) {
    WrestlerRecord young = adult(static_cast<int16_t>(500 + i));
    young.age = 16;
    workers_.push_back(young);
  }
  add_free_workers(10);
  ASSERT_TRUE(create());
  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  EXPECT_EQ(workers.size(), 103u) << "100 adults for two promotions, the young do not count";
  std::set<int16_t> ids;
  for (const auto& w : workers) ids.insert(w.id);
  EXPECT_EQ(ids.size(), workers.size()) << "every new worker has an id of his own";
}

// Staff are counted per role 1..8 after the build. Roles already above their target keep their
// extra staff (27 and 31). Targets grow with the number of promotions up to a cap: from 30 to 34
// promotions only role 7 still rises, from 90 to 100.
TEST_F(NewGameWorld, ThePoolOfStaffIsToppedUpRoleByRole) {
  struct Case {
    int promotions;
    std::array<int, 8> existing;
    std::array<int, 8> expected;
  };
  const std::vector<Case> cases = {
      {10, {27, 0, 31, 5, 0, 0, 0, 0}, {27, 30, 31, 30, 20, 30, 30, 20}},
      {30, {}, {25, 80, 80, 70, 60, 80, 90, 60}},
      {34, {}, {25, 80, 80, 70, 60, 80, 100, 60}},  // every role at its cap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.promotions);
    promotions_.resize(2);
    for (int i = 2; i < c.promotions; ++i)
      promotions_.push_back(promotion(static_cast<int16_t>(100 + i), "X", promotion_size::small));
    workers_.clear();
    add_free_workers(std::min(50 * c.promotions, 750));
    staff_.clear();
    int16_t id = 1;
    for (int16_t role = 1; role <= 8; ++role)
      for (int k = 0; k < c.existing[static_cast<std::size_t>(role - 1)]; ++k) staff_.push_back(member(id++, 0, role));
    ASSERT_TRUE(create());
    std::array<int, 8> counts{};
    // Roles index the array from 0; .at throws if a role falls outside 1..8.
    for (const auto& s : read_file<StaffRecord>("staff.dat")) ++counts.at(static_cast<std::size_t>(s.role - 1));
    EXPECT_EQ(counts, c.expected);
  }
}

// On Easy, with no draws pinned, so only ranges and fixed values are checked.
TEST_F(NewGameWorld, StaffStartTheGame) {
  info_.difficulty = difficulty_level::easy;
  StaffRecord owner = member(1, 0, staff_role::owner);  // unemployed
  owner.wage = 2;                                       // his booking preference
  StaffRecord unsackable = member(2, 1, staff_role::writer);
  unsackable.unsackable = -1;
  StaffRecord writer = member(3, 1, staff_role::writer);
  writer.wage = 22;
  StaffRecord free_writer = member(4, 0, staff_role::writer);
  free_writer.contract_months = 5;
  staff_ = {owner, unsackable, writer, free_writer};
  add_free_workers(100);
  ASSERT_TRUE(create());
  const auto staff = read_file<StaffRecord>("staff.dat");
  // An unemployed owner and an unsackable writer both get -1 months.
  EXPECT_EQ(staff[0].contract_months, -1);
  EXPECT_EQ(staff[0].wage, 2) << "an owner's preference is not a wage";
  EXPECT_EQ(staff[1].contract_months, -1);
  // Only the employed writer with a normal contract draws 9..38 months, and on Easy his wage of 22
  // becomes four fifths of it, 17.6, truncated to 17.
  EXPECT_GE(staff[2].contract_months, 9);
  EXPECT_LE(staff[2].contract_months, 38);
  EXPECT_EQ(staff[2].wage, 17);
  // An unemployed writer keeps his 5 months.
  EXPECT_EQ(staff[3].contract_months, 5);
  for (const auto& s : staff) {
    EXPECT_GE(s.morale, 61);
    EXPECT_LE(s.morale, 100);
    EXPECT_GE(s.player_opinion, 71);
    EXPECT_LE(s.player_opinion, 100);
  }
}

// Every sponsor loses its promotion and months, and every show, even one with a single week left,
// gets a fresh run of 13..48 weeks.
TEST_F(NewGameWorld, SponsorsAreFreedAndTelevisionDealsRenewed) {
  SponsorRecord sponsor;
  sponsor.version = "4";
  sponsor.id = 1;
  sponsor.fed_id = 2;
  sponsor.months_left = 8;
  sponsors_ = {sponsor};
  TvShowRecord show;
  show.version = "4";
  show.fed_id = 2;
  show.net_id = 7;
  show.weeks_left = 1;
  // Two copies check that each show draws its own renewal within the range.
  shows_ = {show, show};
  add_free_workers(100);
  ASSERT_TRUE(create());
  const SponsorRecord s = read_file<SponsorRecord>("sponsor.dat").at(0);
  EXPECT_EQ(s.fed_id, 0);
  EXPECT_EQ(s.months_left, 0);
  for (const auto& t : read_file<TvShowRecord>("tv.dat")) {
    EXPECT_GE(t.weeks_left, 13);
    EXPECT_LE(t.weeks_left, 48);
  }
}

TEST_F(NewGameWorld, OnlyThePlayersTitlesKeepTheirChampions) {
  workers_ = {adult(1, 1), adult(2, 1), adult(3, 1), adult(4, 1), adult(5, 2)};
  TeamRecord team;
  team.version = "4";
  team.name = fixed_text("Iron Pair", 25);
  team.wres1 = 4;
  team.wres2 = 3;
  teams_ = {team};
  auto title = [](int16_t fed, bool singles, int16_t h1, int16_t h2) {
    BeltRecord b;
    b.version = "4";
    b.fed_id = fed;
    b.singles = singles ? -1 : 0;
    b.holder1 = h1;
    b.holder2 = h2;
    // Every reign is filled with old dates and names, so the test can see the builder clear them.
    for (auto& reign : b.history) reign = BeltHistoryEntry{38000, fixed_text("Old Champ", 25), 38100};
    return b;
  };
  belts_ = {title(2, true, 5, 0), title(1, true, 1, 0), title(1, false, 1, 2), title(1, false, 3, 4),
            title(1, true, 0, 3)};
  add_free_workers(100);
  ASSERT_TRUE(create());
  const auto belts = read_file<BeltRecord>("belt.dat");
  const std::vector<std::string> champions = {"Vacant", "Worker 1", "W1 \\ W2", "Iron Pair", "Vacant"};
  const std::vector<std::pair<int16_t, int16_t>> holders = {{0, 0}, {1, 0}, {1, 2}, {3, 4}, {0, 0}};
  ASSERT_EQ(belts.size(), champions.size());
  for (std::size_t i = 0; i < belts.size(); ++i) {
    SCOPED_TRACE(champions[i]);
    EXPECT_EQ(trim(belts[i].history[0].holder_name), champions[i]);
    EXPECT_EQ(belts[i].holder1, holders[i].first);
    EXPECT_EQ(belts[i].holder2, holders[i].second);
    for (std::size_t k = 0; k < 10; ++k) {
      EXPECT_EQ(belts[i].history[k].won_date, empty_date);
      EXPECT_EQ(belts[i].history[k].lost_date, empty_date);
      if (k > 0) {
        EXPECT_EQ(trim(belts[i].history[k].holder_name), "None");
      }
    }
  }
}

// Twelve events of one month must land on one of that month's last three Sundays. Months before
// the starting month go to the next year, so with an April 2005 start March lands in 2006 and
// December in 2005.
TEST_F(NewGameWorld, MonthlyEventsFallOnOneOfTheLastThreeSundaysOfTheComingYear) {
  struct Case {
    std::string why;
    Date first_day;
    int16_t month;
    int year;
  };
  const std::vector<Case> cases = {
      {"this month's events", make_date(2005, 4, 1), 4, 2005},
      {"last month's events come next year", make_date(2005, 4, 1), 3, 2006},
      {"December", make_date(2005, 4, 1), 12, 2005},
      {"a year that begins in January", make_date(2010, 1, 1), 12, 2010},
      {"a month whose last Sunday is the 28th", make_date(2010, 1, 1), 2, 2010},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    game_date = c.first_day;
    events_.clear();
    for (int k = 0; k < 12; ++k) events_.push_back(event("Event", 1, c.month, 1));
    events_.push_back(event("Weekly", 1, 13, 37655));
    events_.push_back(event("Unplanned", 1, 0, 1234));
    workers_.clear();
    add_free_workers(100);
    ASSERT_TRUE(create());
    const auto events = read_file<EventRecord>("event.dat");
    // Day 0 of the following month is used as the last day of the month, and the loop walks back
    // to weekday 7, the last Sunday.
    const Date last = make_date(c.year, c.month + 1, 0);
    Date sunday = last;
    while (weekday(sunday) != 7) sunday -= 1;
    std::set<Date> dates;
    for (int k = 0; k < 12; ++k) {
      const Date d = events[static_cast<std::size_t>(k)].date;
      EXPECT_TRUE(d == sunday || d == sunday - 7 || d == sunday - 14) << format_date(d, "dd mmmm yyyy");
      dates.insert(d);
    }
    // With 12 events and three Sundays each, all twelve landing on the same Sunday is very
    // unlikely.
    EXPECT_GT(dates.size(), 1u) << "each event draws its own Sunday";
    // The weekly (month 13) and unplanned (month 0) events keep their dates unchanged.
    EXPECT_EQ(events[12].date, 37655);
    EXPECT_EQ(events[13].date, 1234);
  }
}

// Builds the game record under 60 seeds through the shared globals. On Easy the industry is always
// rising, while on Medium both values show up; voices cover 0..3, and industry states fall within
// 51..70.
TEST_F(NewGameWorld, ANewGamesRecordDrawsItsVoiceAndIndustry) {
  std::set<int16_t> voices, states, rising_on_medium;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    seed_random(seed);
    difficulty = difficulty_level::easy;
    new_game_info();
    EXPECT_EQ(gameinfo_rec.industry_rising, -1) << "always rising on Easy";
    difficulty = difficulty_level::medium;
    new_game_info();
    rising_on_medium.insert(gameinfo_rec.industry_rising);
    voices.insert(gameinfo_rec.commentary_voice);
    states.insert(gameinfo_rec.industry_state);
  }
  EXPECT_EQ(rising_on_medium, (std::set<int16_t>{-1, 0}));
  EXPECT_EQ(voices, (std::set<int16_t>{0, 1, 2, 3}));
  EXPECT_GE(*states.begin(), 51);
  EXPECT_LE(*states.rbegin(), 70);
  EXPECT_EQ(trim(skin_back), "ZVD_Back.jpg");
  EXPECT_EQ(trim(gameinfo_rec.version_text), "Version 4.0");
}

// The next month's first day is returned even on the 1st. December rolls into January of the next
// year, and a time of day (0.75 on 29 February 2004) is dropped.
TEST(NewGameCalendar, TheGameStartsOnTheFirstOfTheNextMonth) {
  struct Case {
    Date today, first_day;
  };
  const std::vector<Case> cases = {
      {make_date(2005, 3, 15), make_date(2005, 4, 1)},
      {make_date(2005, 3, 1), make_date(2005, 4, 1)},
      {make_date(2005, 12, 31), make_date(2006, 1, 1)},
      {make_date(2004, 2, 29) + 0.75, make_date(2004, 3, 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(first_day_of_next_month(c.today), c.first_day) << format_date(c.today, "dd/mm/yy");
}

// 28 February 2010 is that month's last Sunday, and 30 April 2005 is a Saturday, a week's end but
// not a Sunday.
TEST(NewGameCalendar, LastSundays) {
  EXPECT_TRUE(is_last_sunday(make_date(2010, 2, 28)));
  EXPECT_FALSE(is_last_sunday(make_date(2010, 2, 21)));
  EXPECT_TRUE(is_last_sunday(make_date(2005, 4, 24)));
  EXPECT_FALSE(is_last_sunday(make_date(2005, 4, 30)));  // a Saturday
}

// ideal_card_position reads the global wres_rec and player_fed_id. For a Global promotion, for
// example, over 91 gives 1, 90 and 85 give 2, 61 gives 3, 60 gives 4, 21 gives 5 and 20 gives 6.
// Sizes 0 and 7 give 0.
TEST(IdealCardPosition, FollowsTheLadderOfThePromotionsSize) {
  struct Case {
    int16_t size, over, expected;
  };
  const std::vector<Case> cases = {
      {1, 91, 1}, {1, 90, 2}, {1, 85, 2}, {1, 61, 3}, {1, 60, 4}, {1, 21, 5}, {1, 20, 6}, {2, 81, 1},
      {2, 56, 3}, {2, 55, 4}, {3, 66, 1}, {3, 11, 5}, {3, 10, 6}, {4, 56, 1}, {4, 36, 3}, {5, 36, 1},
      {5, 6, 4},  {5, 5, 5},  {6, 26, 1}, {6, 11, 2}, {6, 10, 3}, {6, 0, 3},  {7, 95, 0}, {0, 95, 0},
  };
  // Clears the globals earlier tests may have left, since the function under test reads them.
  reset_globals();
  player_fed_id = 1;
  for (const auto& c : cases) {
    // Each case starts from an empty record so no field leaks from the previous case.
    wres_rec = WrestlerRecord{};
    wres_rec.employer = {1, 0, 0};
    wres_rec.position = {4, 0, 0};
    wres_rec.over = c.over;
    EXPECT_EQ(ideal_card_position(c.size), c.expected) << "size " << c.size << ", over " << c.over;
  }
  // A manager in the first slot keeps his place even in a Global promotion.
  wres_rec.position[0] = card_position::manager;
  EXPECT_EQ(ideal_card_position(1), card_position::manager);
}

}  // namespace
}  // namespace test_new_game_world
}  // namespace common_routines_test
