// The day's incidents at the player's promotion, and taking a job offered by
// another promotion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "mainscreen/job_offer.h"
#include "simulation/day_advance.h"
#include "simulation/incidents.h"
#include "tests/support/save_slot_fixture.h"


namespace test_incidents {
using namespace core;

namespace {

// Id of the player's promotion: SetUp makes it player_fed_id, and the helpers below use it as the
// default employer, so workers and staff belong to the player unless a case says otherwise.
constexpr int16_t player = 1;
// Game start date; tests set game_date relative to it, so the game's age in days is game_date
// minus start_day: 100 after SetUp, and 59 or 60 in the job-offer cases.
constexpr double start_day = 40000;

// Fixture giving each test a save slot with the player at promotion 1, size 3, medium difficulty
// and a game 100 days old; tests write the workers and anything else they need.
class IncidentsTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    keep_errors();
    player_fed_id = player;
    player_fed_size = 3;
    game_date = start_day + 100;
    gameinfo_rec.start_date = start_day;
    gameinfo_rec.difficulty = difficulty_level::medium;
    // Both files are written empty so every routine that reads them finds a file, even in tests
    // that care only about workers.
    write_file<StaffRecord>("staff.dat", {});
    write_file<PromotionRecord>("promos.dat", {});
  }
  // Checks that no routine left a file open, then resets the globals so the next test starts from
  // their defaults.
  void TearDown() override {
    expect_clean_finish("a routine left a file open");
    reset_globals();
  }

  // The queue as written: kind and subject of the records before the first empty one.
  std::vector<std::pair<int, int>> queue() const {
    const auto list = read_file<IncidentRecord>("incident.tmp");
    // The file always holds ten records whatever the day raised, so a day with fewer incidents
    // leaves empty records after them.
    EXPECT_EQ(list.size(), 10u);
    std::vector<std::pair<int, int>> out;
    for (const IncidentRecord& r : list) {
      // A kind of 0 ends the list; anything after the first empty record is ignored.
      if (r.kind == 0) break;
      out.emplace_back(r.kind, r.subject_id);
    }
    return out;
  }
};

// Builds a worker with the given behaviour and condition whose first employment slot is employer
// at position; the other two slots stay at 0.
WrestlerRecord worker(int16_t id, int16_t behaviour, int16_t condition = 70, int16_t position = 3,
                      int16_t employer = player) {
  WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), employer);
  w.position = {position, 0, 0};
  w.behaviour = behaviour;
  w.condition = condition;
  return w;
}

// In these tests role 1 is the owner whose presence the money move needs, and role 7 is counted as
// a road agent.
StaffRecord staff(int16_t id, int16_t role, int16_t employer = player) {
  return basic_staff(id, "Staff " + std::to_string(id), role, employer);
}

// Named "Promotion <id>" unless a name is given, with initials "P<id>", the given size and image,
// and money fixed at 1,000,000.
PromotionRecord fed(int16_t id, int16_t size, int16_t image = 50, const std::string& name = "") {
  PromotionRecord p = basic_promotion(id, name.empty() ? "Promotion " + std::to_string(id) : name,
                                      "P" + std::to_string(id));
  p.size = size;
  p.image = image;
  p.money = 1'000'000;
  return p;
}

// ---- The day's queue ----------------------------------------------------------------

// The rules of a day written out for a roster whose considered workers all
// have behaviour 5 and condition 30, drawing in the order the game draws.
struct ExpectedDay {
  std::vector<std::pair<int, int>> queue;
  // Set when the first draw makes a job-offer day; the queue is then left empty and callers skip
  // the seed.
  bool job_offer_day = false;
  bool worker_hit_twice = false;   // a worker's second hit, which the day drops
  bool woman_drew_wedding = false;  // a woman's wedding draw hit, which the day drops
};

// Replays the day's draws so a seed's outcome can be predicted: a first draw of 180 equal to 5
// makes a job-offer day and stops; with an owner a draw of 30000 equal to 4 queues kind 9 for
// subject 1; then each considered worker draws once for each of the seven tests in table order.
// These draws must match daily_incidents one for one, or every later result shifts.
ExpectedDay expected_day(const std::vector<int16_t>& considered, const std::set<int16_t>& women, bool owner,
                         bool enough_road_agents) {
  ExpectedDay day;
  // Drops anything past the tenth entry, matching the ten records of incident.tmp.
  auto add = [&](int kind, int subject) {
    if (day.queue.size() < 10) day.queue.emplace_back(kind, subject);
  };
  if (random_number(180) == 5) {
    day.job_offer_day = true;  // not what these cases are about
    return day;
  }
  // The && means the 30000 draw is made only when there is an owner; without one, the worker draws
  // start one draw earlier.
  if (owner && random_number(30000) == 4) add(9, 1);
  // With too few road agents cut is 1 and each test's range shrinks by its reduction: kind 4 draws
  // from 1000 instead of 1200, kind 3 from 1250, kind 2 from 220 and kind 1 from 380, while kinds
  // 5, 7 and 8 keep their ranges.
  const int cut = enough_road_agents ? 0 : 1;
  struct Test {
    int kind, odds, target, reduction;
  };
  // Each row is kind, range of the draw, the value that hits, and the reduction; these hold for a
  // worker of behaviour 5 and condition 30, which is why the test builds its considered workers
  // that way.
  const std::vector<Test> tests = {{5, 800, 100, 0},   {4, 1200, 200, 200}, {3, 1400, 400, 150},
                                   {2, 250, 3, 30},    {1, 400, 25, 20},    {7, 1200, 22, 0},
                                   {8, 30000, 8, 0}};
  for (int16_t id : considered) {
    bool hit = false;
    // Every test is drawn for every worker even after a hit, so each worker always uses seven
    // draws and later workers stay aligned.
    for (const Test& t : tests) {
      if (random_number(t.odds - cut * t.reduction) != t.target) continue;
      // A woman's wedding hit is checked before the earlier-hit case, so it counts as a wedding
      // draw even when she was already hit, and it never sets hit.
      if (t.kind == 8 && women.count(id)) {
        day.woman_drew_wedding = true;
      } else if (hit) {
        day.worker_hit_twice = true;
      } else {
        hit = true;
        add(t.kind, id);
      }
    }
  }
  return day;
}

struct RosterCase {
  const char* name;
  int16_t fit_workers;  // main-roster workers in action; four more are out of action
  // Road agents employed by the player; two more at promotion 2 are always added and must not
  // count.
  int road_agents;
  // Whether the road agents cover the main roster, which decides cut in expected_day.
  bool enough;
};

class SeededDayTest : public IncidentsTest, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(SeededDayTest, ASeededDayRaisesTheIncidentsTheRulesDraw) {
  const RosterCase& c = GetParam();
  // The main roster (those out of action count too) sets the road agents needed.
  std::vector<WrestlerRecord> roster;
  std::vector<int16_t> considered;
  std::set<int16_t> women;
  // Odd ids get gender 0 and go into the women set, so half the fit workers are subject to the
  // wedding rule.
  for (int16_t id = 1; id <= c.fit_workers; ++id) {
    roster.push_back(worker(id, 5, 30));
    considered.push_back(id);
    if (id % 2) {
      roster.back().gender = 0;
      women.insert(id);
    }
  }
  // Never considered: out of action, away, or another promotion's.
  roster.push_back(worker(101, 0, 0, 7));
  roster.push_back(worker(102, 0, 0, 75));
  roster.push_back(worker(103, 0, 0, 83));
  roster.push_back(worker(104, 0, 0, 3, 2));
  // Ids 105 to 108 carry out-of-action statuses: they count toward the main roster but appear in
  // no expected queue.
  int16_t out_id = 105;
  for (const char* status : {"Inj", "Reh", "Sus", "Hom"}) {
    roster.push_back(worker(out_id++, 0, 0));
    roster.back().status = fixed_text(status, 3);
  }
  // A manager and a non-wrestler are considered but do not count for the road agents.
  roster.push_back(worker(149, 5, 30, 50));
  roster.push_back(worker(150, 5, 30, 25));
  considered.push_back(149);
  considered.push_back(150);
  write_file("wrestler.dat", roster);
  // Staff 1 is the player's owner, so expected_day is called with owner true; the two role-7 staff
  // at promotion 2 are road agents that must not be counted.
  std::vector<StaffRecord> people = {staff(1, 1), staff(2, 7, 2), staff(3, 7, 2)};
  // Worked example: 40 fit workers plus the four out of action make a main roster of 44, which two
  // agents do not cover and three do; 21 fit workers give 25, which one agent covers, and 22 give
  // 26, which it does not.
  for (int k = 0; k < c.road_agents; ++k) people.push_back(staff(static_cast<int16_t>(10 + k), 7));
  write_file("staff.dat", people);

  // Busy days, then a day on which a worker is hit twice and one on which a
  // woman draws the wedding.
  int busy = 0;
  bool twice = false, wedding = false;
  // Searches seeds until six busy days of at least two incidents, one day with a worker hit twice
  // and one with a woman's wedding draw; the 200000 cap ends the loop, and the checks after it
  // report any shortfall.
  for (uint32_t seed = 1; (busy < 6 || !twice || !wedding) && seed < 200000; ++seed) {
    seed_random(seed);
    // expected_day consumes the seed's draws, so the seed is set again before the real routine
    // runs, replaying the same sequence.
    const ExpectedDay expected = expected_day(considered, women, true, c.enough);
    if (expected.job_offer_day) continue;
    const bool wanted = (busy < 6 && expected.queue.size() >= 2) || (!twice && expected.worker_hit_twice) ||
                        (!wedding && expected.woman_drew_wedding);
    if (!wanted) continue;
    seed_random(seed);
    daily_incidents();
    // The whole queue is compared in order, so a wrong kind, subject, order or cap fails with the
    // seed named.
    EXPECT_EQ(queue(), expected.queue) << "seed " << seed;
    if (expected.queue.size() >= 2) ++busy;
    twice = twice || expected.worker_hit_twice;
    wedding = wedding || expected.woman_drew_wedding;
  }
  EXPECT_GE(busy, 6);
  EXPECT_TRUE(twice);
  EXPECT_TRUE(wedding);
}

INSTANTIATE_TEST_SUITE_P(RoadAgents, SeededDayTest,
                         ::testing::Values(RosterCase{"TwoRoadAgentsAreTooFewForFortyFour", 40, 2, false},
                                           RosterCase{"ThreeRoadAgentsAreEnoughForFortyFour", 40, 3, true},
                                           RosterCase{"OneRoadAgentIsEnoughForTwentyFive", 21, 1, true},
                                           RosterCase{"OneRoadAgentIsTooFewForTwentySix", 22, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Thirty workers of behaviour 95 and condition 0 over 300 seeded days may show only injuries (kind
// 5) and weddings (kind 8); staff.dat and promos.dat stay empty, so no owner or other promotion is
// present.
TEST_F(IncidentsTest, AModelWorkerIsOnlyEverInjuredOrMarriedAndTheQueueIsRebuiltDaily) {
  std::vector<WrestlerRecord> roster;
  for (int16_t id = 1; id <= 30; ++id) roster.push_back(worker(id, 95, 0));
  write_file("wrestler.dat", roster);
  // Twelve stale records of kind 1 for subject 99 are written first, so a queue not rewritten from
  // scratch would show subject 99 or keep twelve records.
  write_file<IncidentRecord>("incident.tmp", std::vector<IncidentRecord>(12, IncidentRecord{1, 99}));

  std::set<int> kinds;
  // At one injury in 800 per worker per day, 30 workers over 300 days expect about 30 × 300 ÷ 800
  // ≈ 11 injuries, so at least one is all but sure.
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    seed_random(seed);
    daily_incidents();
    for (const auto& [kind, subject] : queue()) {
      kinds.insert(kind);
      EXPECT_NE(subject, 99);
    }
  }
  EXPECT_TRUE(kinds.count(5)) << "condition 0 gives an injury 1 day in 800";
  kinds.erase(5);
  // Kind 8 is allowed but not required; once both are removed, nothing may remain.
  kinds.erase(8);
  EXPECT_TRUE(kinds.empty());
}

// A seed whose first draw makes the day a job-offer day.
uint32_t job_offer_seed() {
  // Unbounded search for the first seed whose first draw of 180 is 5, the same first draw
  // expected_day makes.
  for (uint32_t seed = 1;; ++seed) {
    seed_random(seed);
    if (random_number(180) == 5) return seed;
  }
}

struct OfferCase {
  const char* name;
  // The only promotion in promos.dat, so it is the sole candidate for the offer.
  PromotionRecord offering;
  double game_age;
  // Written to gameinfo_rec.breakaway_done; the cases expect a nonzero value to block the offer.
  int16_t breakaway;
  // Whether the day should queue exactly one kind-6 entry naming the offering promotion.
  bool offered;
};

class JobOfferDayTest : public IncidentsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(JobOfferDayTest, AJobOfferDayRaisesAtMostTheOffer) {
  const OfferCase& c = GetParam();
  // Troublemakers who would have something every day.
  std::vector<WrestlerRecord> roster;
  // 400 workers of behaviour 0 and condition 0 make an ordinary day all but sure to raise
  // something, so an empty queue shows the job-offer branch was taken.
  for (int16_t id = 1; id <= 400; ++id) roster.push_back(worker(id, 0, 0));
  write_file("wrestler.dat", roster);
  write_file("promos.dat", std::vector<PromotionRecord>{c.offering});
  game_date = start_day + c.game_age;
  gameinfo_rec.breakaway_done = c.breakaway;

  seed_random(job_offer_seed());
  daily_incidents();
  const auto q = queue();
  const bool offer = std::count(q.begin(), q.end(), std::pair<int, int>{6, c.offering.id}) == 1;
  EXPECT_EQ(offer, c.offered);
  // Before day 60 and after a breakaway the day is an ordinary one; a
  // job-offer day raises nothing else.
  const bool ordinary = c.game_age < 60 || c.breakaway != 0;
  if (ordinary) {
    EXPECT_FALSE(q.empty());
  } else {
    // On a job-offer day the workers' tests are not drawn, so the queue holds only the offer or
    // nothing.
    EXPECT_EQ(q.size(), c.offered ? 1u : 0u);
  }
}

// The player's promotion has size 3, and a smaller size number is bigger: sizes 5 and 2 are
// offered, size 1 (two bigger) is not. Also refused are the player's own id, a promotion named "To
// Be Deleted", a game 59 days old and breakaway_done -1.
INSTANTIATE_TEST_SUITE_P(
    Offers, JobOfferDayTest,
    ::testing::Values(OfferCase{"SmallerPromotion", fed(7, 5), 60, 0, true},
                      OfferCase{"OneSizeBigger", fed(7, 2), 100, 0, true},
                      OfferCase{"TwoSizesBigger", fed(7, 1), 100, 0, false},
                      OfferCase{"ThePlayersOwn", fed(player, 4), 100, 0, false},
                      OfferCase{"ClosingToday", fed(7, 4, 50, "To Be Deleted"), 100, 0, false},
                      OfferCase{"GameTooYoung", fed(7, 4), 59, 0, false},
                      OfferCase{"AfterBreakaway", fed(7, 4), 100, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A seed that gives the owner's money move on an ordinary day.
uint32_t money_move_seed() {
  for (uint32_t seed = 1;; ++seed) {
    seed_random(seed);
    // The 30000 draw is made only when the day is not a job-offer day, matching expected_day's
    // order with an owner present.
    if (random_number(180) != 5 && random_number(30000) == 4) return seed;
  }
}

TEST_F(IncidentsTest, TheOwnersMoneyMoveNeedsAnOwnerAndNeverComesOnEasy) {
  // One worker gives the day something to consider; the same seed is replayed for each setting.
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, 50)});
  const uint32_t seed = money_move_seed();
  struct Case {
    bool owner;
    int16_t difficulty;
    bool moved;
  };
  // The move needs an owner and a difficulty other than easy: medium with an owner moves, easy
  // with an owner does not, rock_hard without an owner does not.
  for (const Case& c : {Case{true, difficulty_level::medium, true}, Case{true, difficulty_level::easy, false},
                        Case{false, difficulty_level::rock_hard, false}}) {
    write_file("staff.dat", c.owner ? std::vector<StaffRecord>{staff(1, 1)} : std::vector<StaffRecord>{});
    gameinfo_rec.difficulty = c.difficulty;
    seed_random(seed);
    daily_incidents();
    const auto q = queue();
    // The move is the first queued entry, kind 9 with subject 1.
    const bool moved = !q.empty() && q.front() == std::pair<int, int>(9, 1);
    EXPECT_EQ(moved, c.moved) << c.owner << " " << c.difficulty;
  }
}

// ---- Taking a job offer --------------------------------------------------------------

class JobOfferTest : public IncidentsTest {
 protected:
  // The player's promotion 1 is size 1 and image 80 with advertising 3, production 1 and all
  // prices 99, values the hand-back must overwrite; promotion 5 offers the job at size 3 and image
  // 62; game_date is 400 days in.
  void SetUp() override {
    IncidentsTest::SetUp();
    game_date = start_day + 400;
    PromotionRecord old = fed(player, 1, 80);
    old.advertising = 3;
    old.production = 1;
    old.price_house = old.price_tv = old.price_large = 99;
    PromotionRecord offering = fed(5, 3, 62, "Harrowgate Grappling");
    offering.initials = fixed_text("HGG", 6);
    // Order matters: HandBackTest reads the old promotion at index 1 and the new one at index 2.
    write_file("promos.dat", std::vector<PromotionRecord>{fed(3, 4), old, offering});

    // Five past jobs, newest first, with start dates one day apart, so accepting shows how entries
    // shift and which one drops out.
    GameInfoRecord info = GameInfoRecord::new_record();
    info.player_fed_id = player;
    info.promo_tape_network = 4;
    for (int k = 0; k < 5; ++k)
      info.jobs[static_cast<std::size_t>(k)] =
          JobEntry{fixed_text("Job " + std::to_string(k + 1), 40), start_day - k, int16_t(10 + k), 2, 0, 0};
    gameinfo_rec = info;
    write_file("gameinfo.dat", std::vector<GameInfoRecord>{info});

    // Eight blank feuds, one of them involving worker 11 at heat 40.
    std::vector<FeudRecord> feuds(8, FeudRecord::blank());
    feuds[2].wres1 = 11;
    feuds[2].heat = 40;
    write_file("feudinfo.dat", feuds);

    // The player's title is held by worker 11, with worker 12 in the second history entry; a copy
    // named New Crown belongs to promotion 5, to show that only the old promotion's titles are
    // vacated.
    BeltRecord held;
    held.name = fixed_text("Old Crown", 30);
    held.fed_id = player;
    held.holder1 = 11;
    reset_title_history(held, "Worker 11");
    held.history[1].holder_name = fixed_text("Worker 12", 25);
    BeltRecord theirs = held;
    theirs.name = fixed_text("New Crown", 30);
    theirs.fed_id = 5;
    write_file("belt.dat", std::vector<BeltRecord>{held, theirs});

    // Worker 11 is the player's, suspended with a prepared turn; worker 12 is promotion 5's, at
    // home with a move to promotion 3 pending; worker 13 is promotion 3's and injured.
    std::vector<WrestlerRecord> roster = {worker(11, 50), worker(12, 50, 70, 3, 5), worker(13, 50, 70, 3, 3)};
    roster[0].status = fixed_text("Sus", 3);
    roster[0].turn_prepared = -1;
    roster[1].status = fixed_text("Hom", 3);
    roster[1].move_fed = 3;
    roster[2].status = fixed_text("Inj", 3);
    write_file("wrestler.dat", roster);

    // Staff 2, role 1 at promotion 5, is the expected sender of the welcome mail.
    write_file("staff.dat", std::vector<StaffRecord>{staff(1, 1), staff(2, 1, 5)});
    write_file<EventRecord>("event.dat", {});
  }
};

TEST_F(JobOfferTest, AcceptingHandsOverThePromotionAndMovesTheCareerOn) {
  ASSERT_TRUE(accept_job_offer(5));

  EXPECT_EQ(player_fed_id, 5);
  const GameInfoRecord info = read_file<GameInfoRecord>("gameinfo.dat").at(0);
  EXPECT_EQ(info.player_fed_id, 5);
  EXPECT_EQ(info.promo_tape_network, 0);
  // The new job takes slot 0 with the offering promotion's name, today's date, image 62 and size
  // 3, and no end image yet; the old job moves to slot 1, closed at image 80 and size 1; the five
  // slots drop Job 5, so slot 4 now holds Job 4.
  EXPECT_EQ(trim(info.jobs[0].fed_name), "Harrowgate Grappling");
  EXPECT_EQ(info.jobs[0].start_date, game_date);
  EXPECT_EQ(info.jobs[0].start_image, 62);
  EXPECT_EQ(info.jobs[0].start_size, 3);
  EXPECT_EQ(info.jobs[0].end_image, 0);
  EXPECT_EQ(trim(info.jobs[1].fed_name), "Job 1");
  EXPECT_EQ(info.jobs[1].end_image, 80);
  EXPECT_EQ(info.jobs[1].end_size, 1);
  EXPECT_EQ(trim(info.jobs[4].fed_name), "Job 4") << "the oldest job drops out";

  // Every feud is blank, not only the one involving worker 11.
  for (const FeudRecord& f : read_file<FeudRecord>("feudinfo.dat")) EXPECT_EQ(f, FeudRecord::blank());

  const auto belts = read_file<BeltRecord>("belt.dat");
  // The old promotion's title is vacated: no holder, Vacant in history 0 and None in history 1.
  EXPECT_EQ(belts[0].holder1, 0);
  EXPECT_EQ(trim(belts[0].history[0].holder_name), "Vacant");
  EXPECT_EQ(trim(belts[0].history[1].holder_name), "None");
  EXPECT_EQ(belts[1].holder1, 11) << "the new promotion's titles are untouched";
  EXPECT_EQ(trim(belts[1].history[1].holder_name), "Worker 12");

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  // Every worker, whatever the promotion, ends with debuted -1, no prepared turn and no pending
  // move.
  for (const WrestlerRecord& w : workers) {
    EXPECT_EQ(w.debuted, -1);
    EXPECT_EQ(w.turn_prepared, 0);
    EXPECT_EQ(w.move_fed, 0);
  }
  // Suspended and home both return to Nor, while an injury stays.
  EXPECT_EQ(trim(workers[0].status), "Nor");
  EXPECT_EQ(trim(workers[1].status), "Nor");
  EXPECT_EQ(trim(workers[2].status), "Inj");

  const auto mail = read_file<MailRecord>("news.dat");
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(trim(mail[0].sender), "Staff 2") << "the new owner welcomes the player";
}

struct HandBackCase {
  const char* name;
  // Whether the event is written with month 13, which these cases treat as a weekly event, rather
  // than month 4.
  bool weekly_event;
  bool event_is_ours;  // held by the promotion the player leaves, or by the one he joins
  int16_t house, tv, large;
};

class HandBackTest : public JobOfferTest, public ::testing::WithParamInterface<HandBackCase> {};

TEST_P(HandBackTest, TheOldGlobalPromotionGoesBackWithFreshSettings) {
  const HandBackCase& c = GetParam();
  EventRecord weekly;
  weekly.name = fixed_text("Friday Brawl", 32);
  weekly.fed_id = c.event_is_ours ? player : int16_t{5};
  weekly.month = c.weekly_event ? 13 : 4;
  write_file("event.dat", std::vector<EventRecord>{weekly});

  ASSERT_TRUE(accept_job_offer(5));
  const auto feds = read_file<PromotionRecord>("promos.dat");
  // Index 1 is the old promotion, by the order SetUp wrote promos.dat.
  const PromotionRecord& old = feds[1];
  // Size 1 and image 80 give production 100, as in the handed_back_production table below, where
  // size 1 gives 100 from image 75 up.
  EXPECT_EQ(old.production, 100);
  EXPECT_EQ(old.merchandising, handed_back_merchandising(1, 80));
  EXPECT_NE(old.advertising, 3);
  // Without a weekly event of the old promotion's own, prices are 30, 40 and 60; its own weekly
  // event lowers TV to 14 and large to 21; promotion 5's weekly event changes nothing.
  EXPECT_EQ(old.price_house, c.house);
  EXPECT_EQ(old.price_tv, c.tv);
  EXPECT_EQ(old.price_large, c.large);
  // Index 2 is promotion 5, whose price_house stays at the 0 that fed() left.
  EXPECT_EQ(feds[2].price_house, 0) << "the new promotion keeps its settings";
}

INSTANTIATE_TEST_SUITE_P(Prices, HandBackTest,
                         ::testing::Values(HandBackCase{"NoWeeklyEvent", false, true, 30, 40, 60},
                                           HandBackCase{"WeeklyEvent", true, true, 30, 14, 21},
                                           HandBackCase{"AnotherPromotionsWeeklyEvent", true, false, 30, 40, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// Promotion 9 is not in promos.dat, so the offer fails; the unchanged write time shows
// gameinfo.dat was not even rewritten.
TEST_F(JobOfferTest, AnOfferFromAPromotionThatHasGoneChangesNothing) {
  const auto before = std::filesystem::last_write_time(game_.path() / "s1" / "gameinfo.dat");
  EXPECT_FALSE(accept_job_offer(9));
  EXPECT_EQ(player_fed_id, player);
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).player_fed_id, player);
  EXPECT_EQ(read_file<FeudRecord>("feudinfo.dat")[2].wres1, 11);
  EXPECT_EQ(std::filesystem::last_write_time(game_.path() / "s1" / "gameinfo.dat"), before);
}

// Pins exact production values by size and image, including what the function returns for images
// 101 and -1 and for size 7.
TEST(HandedBackSettings, ProductionFollowsSizeAndImage) {
  struct Case {
    int16_t size, image, production;
  };
  for (const Case& c : {Case{1, 75, 100}, Case{1, 74, 95}, Case{1, 0, 85}, Case{2, 49, 70}, Case{3, 5, 60},
                        Case{4, 25, 45}, Case{5, 24, 10}, Case{5, 100, 35}, Case{6, 90, 5}, Case{2, 101, 0},
                        Case{4, -1, 0}, Case{3, 120, 60}, Case{7, 50, -1}})
    EXPECT_EQ(handed_back_production(c.size, c.image), c.production) << c.size << " " << c.image;
}

// The level is the best month's sale divided by 20,000, rounded down and capped at 100: a best
// month of 1,500,000 gives 75, and one of 2,500,000 gives 100 rather than 125.
TEST(HandedBackSettings, MerchandisingIsTheLevelTheBestMonthPaysFor) {
  for (int16_t size = 1; size <= 6; ++size) {
    for (int16_t image : {0, 30, 60, 100}) {
      const int32_t best = maximum_sell(size, image);
      const int16_t level = handed_back_merchandising(size, image);
      EXPECT_EQ(level, std::min<int32_t>(best / 20'000, 100)) << size << " " << image;
    }
  }
}

}  // namespace
}  // namespace test_incidents
