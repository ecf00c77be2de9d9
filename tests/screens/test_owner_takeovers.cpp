// Owners and takeovers: the chance table on both sides of every band, the
// daily draw of a promotion without an owner, the player's promotion with
// and without a breakaway, and the new management of a rival releasing the
// workers it does not want, with its news.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_steps.h"
#include "simulation/owner_takeovers.h"
#include "tests/support/industry_step_fixture.h"
#include "tests/support/random_draws.h"

namespace test_owner_takeovers {
using namespace core;
using namespace industry_step_fixture;

namespace {

// Tests owner takeovers: a pure chance table indexed by promotion size and owner talent, wage caps
// by size, and risk by owner preference. The tests also cover the daily step
// daily_owner_takeovers, driven by seeds that seed_giving builds to yield listed (range, result)
// draws, with drawn_since checking the draws taken. The step runs against files written by each
// test through the IndustryStepTest fixture. It is checked for promotions without an owner, for
// the player's promotion with and without a breakaway, and for the releases, stable removals and
// news that follow a rival's takeover. A final test runs the step through the day advance.
constexpr int16_t rival = 3;
constexpr int16_t other = 5;

using TakeoverTest = IndustryStepTest;

// The wage field carries the owner's preference, which takeover_risk reads. Zero contract months
// marks a free owner; taking over sets it to -1.
StaffRecord owner(int16_t id, const std::string& name, int16_t employer, int16_t talent, int32_t preference) {
  StaffRecord s = staff(id, name, staff_role::owner, employer, talent);
  s.wage = preference;
  s.contract_months = 0;
  return s;
}

// Only the first employer slot gets a position. Morale 60 lets a release show its 20-point drop.
WrestlerRecord hand(int16_t id, const std::string& name, int16_t employer, int16_t position, int16_t wage,
                    int16_t over = 50) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.position = {position, 0, 0};
  w.wage = wage;
  w.over = over;
  w.morale = 60;
  w.contract_months = 10;
  return w;
}

// ---- The tables --------------------------------------------------------------------------

TEST(TakeoverTables, TheChanceTableHoldsOnBothSidesOfEveryBand) {
  // Each row lists the talents where a band starts, with its chance. The last band runs to 100.
  // For example, for size 1 talent 0–70 gives 0 and 71–100 gives 5.
  struct Band {
    int from;
    int16_t chance;
  };
  // Global to Backyard, from talent 0.
  const std::array<std::vector<Band>, 6> bands{{
      {{0, 0}, {71, 5}},
      {{0, 0}, {41, 10}, {86, 5}},
      {{0, 0}, {41, 7}, {76, 10}},
      {{0, 0}, {16, 5}, {41, 9}, {76, 0}},
      {{0, 8}, {41, 25}, {76, 0}},
      {{0, 3}, {16, 75}, {56, 0}},
  }};
  // Checks talent 0, talent 100, and both sides of every band start.
  for (int16_t size = 1; size <= 6; ++size) {
    const auto& row = bands[static_cast<std::size_t>(size - 1)];
    EXPECT_EQ(takeover_chance(size, 0), row.front().chance) << "size " << size;
    EXPECT_EQ(takeover_chance(size, 100), row.back().chance) << "size " << size;
    for (std::size_t k = 1; k < row.size(); ++k) {
      EXPECT_EQ(takeover_chance(size, static_cast<int16_t>(row[k].from)), row[k].chance)
          << "size " << size << " talent " << row[k].from;
      EXPECT_EQ(takeover_chance(size, static_cast<int16_t>(row[k].from - 1)), row[k - 1].chance)
          << "size " << size << " talent " << row[k].from - 1;
    }
  }
  // Sizes outside 1 to 6 give no chance.
  EXPECT_EQ(takeover_chance(0, 90), 0);
  EXPECT_EQ(takeover_chance(7, 10), 0);
}

TEST(TakeoverTables, WageCapsAndRiskByPreference) {
  const std::array<int16_t, 6> caps{250, 150, 100, 60, 20, 8};
  for (int16_t size = 1; size <= 6; ++size)
    EXPECT_EQ(takeover_wage_cap(size), caps[static_cast<std::size_t>(size - 1)]) << "size " << size;
  EXPECT_EQ(takeover_wage_cap(0), 0);
  // Indexed by preference. Preferences 0 and 8 give -1, which leaves the promotion's risk as it
  // was (see the draw test). Preference 1 gives 70 and 7 gives 60, as the takeover tests below
  // expect.
  const std::array<int16_t, 9> risks{-1, 70, 30, 10, 40, 85, 20, 60, -1};  // preferences 0 to 8
  for (int32_t preference = 0; preference <= 8; ++preference)
    EXPECT_EQ(takeover_risk(preference), risks[static_cast<std::size_t>(preference)]) << "preference " << preference;
}

// ---- The draws -----------------------------------------------------------------------------

// One rival without an owner after one with an owner (who draws nothing):
// its draw of 1 in 14, then each free owner with a chance draws in file
// order until one comes up; an owner in a "never" band draws nothing.
TEST_F(TakeoverTest, TheDailyDrawThenEachFreeOwnersChanceDecide) {
  struct Case {
    const char* what;
    int16_t size;
    std::vector<int16_t> talents;  // of the free owners, ids 11 on
    std::vector<std::pair<int, int>> draws;
    int16_t new_owner;  // 0 for none
  };
  // The first draw, 1 in 14, decides whether the day counts at all. A "never" band takes no draw.
  // In the last case, at size 2, owner 11 (talent 90, 1 in 5) draws 2 and misses. Owner 12 (talent
  // 30) is in a 0 band and draws nothing. Owner 13 (talent 50, 1 in 10) draws 1 and takes over.
  const std::vector<Case> cases{
      {"no day for it", 1, {90}, {{14, 2}}, 0},
      {"a Global at 71 comes up", 1, {71}, {{14, 1}, {5, 1}}, 11},
      {"a Global at 71 misses", 1, {71}, {{14, 1}, {5, 2}}, 0},
      {"a Global at 70 never", 1, {70}, {{14, 1}}, 0},
      {"a Backyard at 56 never", 6, {56}, {{14, 1}}, 0},
      {"a Backyard at 55 in 75", 6, {55}, {{14, 1}, {75, 1}}, 11},
      {"a Regional at 15 never", 4, {15}, {{14, 1}}, 0},
      {"a Small at 40 in 8", 5, {40}, {{14, 1}, {8, 1}}, 11},
      {"the second comes up", 2, {90, 30, 50}, {{14, 1}, {5, 2}, {10, 1}}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first promotion has an owner (Settled Boss), so only the rival takes part in the draws.
    write_file("promos.dat", std::vector<PromotionRecord>{promotion(other, "OWN", c.size), promotion(rival, "RIV", c.size)});
    std::vector<StaffRecord> pool{owner(1, "Settled Boss", other, 90, 0), owner(2, "Busy Boss", other, 90, 0)};
    for (std::size_t k = 0; k < c.talents.size(); ++k)
      pool.push_back(owner(static_cast<int16_t>(11 + k), "Free Boss " + std::to_string(k), 0, c.talents[k], 0));
    write_file("staff.dat", pool);
    const uint32_t seed = seed_giving(c.draws);
    seed_random(seed);
    ASSERT_TRUE(daily_owner_takeovers());
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(c.draws.size())));
    // Only the free owners are checked: the new one now works for the rival with contract months
    // -1, and the others stay free with 0.
    for (const StaffRecord& s : read_file<StaffRecord>("staff.dat")) {
      if (s.id < 11) continue;
      EXPECT_EQ(s.employer, s.id == c.new_owner ? rival : 0) << trim(s.name);
      EXPECT_EQ(s.contract_months, s.id == c.new_owner ? -1 : 0) << trim(s.name);
    }
    // The free owners all have preference 0, whose risk is -1, so the rival keeps its 30 whether
    // or not anyone took over.
    EXPECT_EQ(fed(rival).risk, 30);  // a "Normal" owner leaves it
  }
}

TEST_F(TakeoverTest, ThePlayersPromotionIsHisOwnAfterABreakawayAndGreetsItsNewBossOtherwise) {
  PromotionRecord mine = promotion(player, "MINE", 2);
  write_file("promos.dat", std::vector<PromotionRecord>{mine});
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Vera Holm", 0, 90, 1)});
  write_file("wrestler.dat", std::vector<WrestlerRecord>{hand(1, "My Jobber", player, 6, 300)});

  // With the breakaway done, no draw is taken at all, so the owner stays free and no mail is sent.
  gameinfo_rec.breakaway_done = flag_true;
  const uint32_t seed = seed_giving({{14, 1}, {5, 1}});
  seed_random(seed);
  ASSERT_TRUE(daily_owner_takeovers());
  EXPECT_TRUE(drawn_since(seed, 0));
  EXPECT_EQ(staff_member(1).employer, 0);
  EXPECT_TRUE(inbox().empty());

  // The same seed now gives 1 in 14, then 1 in 5: talent 90 at size 2 is in the 5 band.
  gameinfo_rec.breakaway_done = flag_false;
  seed_random(seed);
  ASSERT_TRUE(daily_owner_takeovers());
  EXPECT_EQ(staff_member(1).employer, player);
  EXPECT_EQ(inbox(), (std::vector<std::string>{
                         "News Desk | Vera Holm has taken over control of MINE! | MINE.jpg",
                         "Vera Holm | Hello Rowan Vale, i'm your new boss. I wanted you to know that you have my "
                         "full support. | Vera.jpg"}));
  // The player's promotion and roster stay unchanged: this brawling owner releases nobody there,
  // unlike at the rival below.
  EXPECT_EQ(fed(player), mine);
  EXPECT_EQ(worker(1), hand(1, "My Jobber", player, 6, 300));
}

// ---- The new management --------------------------------------------------------------------

// A brawling owner takes over a National promotion: risk 70, and out go the
// workers below Midcard and those paid above 150, but not the unsackable.
TEST_F(TakeoverTest, ABrawlingOwnerOfANationalPromotionClearsTheLowCardAndTheDearOnes) {
  // Size 2 caps wages at 150. Talent 60 falls in the 1-in-10 band, which the second draw hits.
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "NAT", 2)});
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Brick Malone", 0, 60, 1)});
  WrestlerRecord protected_jobber = hand(9, "Kept Jobber", rival, 6, 5);
  protected_jobber.unsackable = flag_true;
  WrestlerRecord low_morale = hand(4, "Lower Mid", rival, 4, 10);
  low_morale.morale = 15;
  // Positions 4 to 7 go, while 25 and 50 stay. Wages over 150 go, but exactly 150 stays. At the
  // same wage and position, over 90 gets the shake-up wording and over 89 the cost-cutting
  // wording. The unsackable jobber and the other promotion's worker stay.
  const std::vector<WrestlerRecord> roster{
      hand(1, "Star Dear", rival, 1, 200, 90),  hand(2, "Star Costly", rival, 1, 200, 89),
      hand(3, "Mid Capped", rival, 3, 150),     low_morale,
      hand(5, "Opener Guy", rival, 5, 10),      hand(6, "Job Guy", rival, 6, 10),
      hand(7, "Dev Kid", rival, 7, 2),          hand(8, "Voice Man", rival, 25, 120),
      protected_jobber,                         hand(10, "Mouth Piece", rival, 50, 100),
      hand(11, "Upper Mid", rival, 2, 151),     hand(12, "Far Jobber", other, 6, 5),
  };
  write_file("wrestler.dat", roster);
  StableRecord ours = StableRecord::new_record();
  ours.name = fixed_text("The Crew", 25);
  ours.fed_id = rival;
  ours.members[0] = 5;
  ours.members[1] = 3;
  StableRecord theirs = ours;
  theirs.name = fixed_text("Old Friends", 25);
  theirs.fed_id = other;
  theirs.members = {};
  theirs.members[3] = 6;
  StableRecord untouched = theirs;
  untouched.name = fixed_text("Quiet Ones", 25);
  untouched.members = {};
  untouched.members[0] = 12;
  write_file("stables.dat", std::vector<StableRecord>{ours, theirs, untouched});
  seed_random(seed_giving({{14, 1}, {10, 1}}));
  ASSERT_TRUE(daily_owner_takeovers());

  EXPECT_EQ(fed(rival).risk, 70);
  // The news follows file order, after the takeover notice.
  EXPECT_EQ(inbox(), (std::vector<std::string>{
                         "News Desk | Brick Malone has taken over control of NAT! | NAT.jpg",
                         "NAT News | Star Dear has left NAT as part of the new management team's shake-up! | NAT.jpg",
                         "NAT News | Due to new management's cost-cutting measures, Star Costly has left NAT! | NAT.jpg",
                         "NAT News | Lower Mid has left NAT as part of the new management team's shake-up! | NAT.jpg",
                         "NAT News | Opener Guy has left NAT as part of the new management team's shake-up! | NAT.jpg",
                         "NAT News | Job Guy has left NAT as part of the new management team's shake-up! | NAT.jpg",
                         "NAT News | Dev Kid has left NAT as part of the new management team's shake-up! | NAT.jpg",
                         "NAT News | Due to new management's cost-cutting measures, Upper Mid has left NAT! | NAT.jpg"}));
  for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
    const bool released = std::set<int16_t>{1, 2, 4, 5, 6, 7, 11}.count(w.id) != 0;
    // Ids 1 to 12 are in roster order, so id - 1 finds the worker's original record.
    const WrestlerRecord before = roster[static_cast<std::size_t>(w.id - 1)];
    if (!released) {
      EXPECT_EQ(w, before) << trim(w.name);
      continue;
    }
    EXPECT_EQ(w.employer, (std::array<int16_t, 3>{0, 0, 0})) << trim(w.name);
    EXPECT_EQ(trim(w.contract), "Non") << trim(w.name);
    EXPECT_EQ(w.contract_months, 0) << trim(w.name);
    // The morale drop is floored at zero: Lower Mid's 15 becomes 0.
    EXPECT_EQ(w.morale, std::max(0, before.morale - 20)) << trim(w.name);
  }
  EXPECT_EQ(worker(4).morale, 0);
  EXPECT_EQ(worker(9).unsackable, flag_true);
  const auto stables = read_file<StableRecord>("stables.dat");
  // A released worker is removed from any stable, including one of another promotion. A stable
  // without released workers is left as it was.
  EXPECT_EQ(stables[0].members[0], 0);
  EXPECT_EQ(stables[0].members[1], 3);
  EXPECT_EQ(stables[1].members[3], 0);
  EXPECT_EQ(stables[2], untouched);
}

// The news of the releases goes through the player's option, but a worker
// on his shortlist is news whatever it says; a worker who also works for
// another promotion keeps that slot and his contract kind.
TEST_F(TakeoverTest, AShortlistedReleaseIsNewsUnderNeverAndASecondEmployerStays) {
  // With these mail options, neither the takeover notice nor an ordinary release reaches the
  // inbox. The shortlist entry with id 2 still makes Shared Man's release news.
  gameinfo_rec.mail_owners = 2;
  gameinfo_rec.mail_wres_leave = 2;
  gameinfo_rec.shortlist[4] = 2;
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "CUL", 3)});
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Quiet Owner", 0, 50, 0)});
  WrestlerRecord shared = hand(2, "Shared Man", other, 3, 20);
  shared.employer = {other, rival, 0};
  shared.position = {3, 6, 0};
  shared.contract = fixed_text("Opn", 3);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{hand(1, "Unlisted", rival, 6, 5), shared});
  // Size 3 at talent 50 is in the 1-in-7 band.
  seed_random(seed_giving({{14, 1}, {7, 1}}));
  ASSERT_TRUE(daily_owner_takeovers());

  EXPECT_EQ(inbox(), (std::vector<std::string>{
                         "CUL News | Shared Man has left CUL as part of the new management team's shake-up! | CUL.jpg"}));
  const WrestlerRecord after = worker(2);
  // Only the rival's slot is cleared. The other promotion stays in the first slot and the "Opn"
  // contract kind stays, while contract months still drop to 0.
  EXPECT_EQ(after.employer, (std::array<int16_t, 3>{other, 0, 0}));
  EXPECT_EQ(trim(after.contract), "Opn");
  EXPECT_EQ(after.contract_months, 0);
  EXPECT_EQ(worker(1).employer[0], 0);
}

// An owner who prefers mixed martial arts lets every non-shooter go.
TEST_F(TakeoverTest, AFighterOwnerKeepsOnlyTheShooters) {
  // Size 1 at talent 80 is in the 1-in-5 band. Preference 7 sets risk 60.
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "MMA", 1)});
  write_file("staff.dat", std::vector<StaffRecord>{owner(1, "Cage Owner", 0, 80, 7)});
  WrestlerRecord shooter = hand(1, "Real Fighter", rival, 1, 100);
  shooter.shooter = flag_true;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{shooter, hand(2, "Showman", rival, 1, 100)});
  seed_random(seed_giving({{14, 1}, {5, 1}}));
  ASSERT_TRUE(daily_owner_takeovers());
  EXPECT_EQ(fed(rival).risk, 60);
  EXPECT_EQ(worker(1).employer[0], rival);
  EXPECT_EQ(worker(2).employer[0], 0);
}

// ---- In the day ----------------------------------------------------------------------------

TEST_F(TakeoverTest, TheDayAdvanceGivesAnOwnerlessPromotionItsChanceEveryDay) {
  // The player's promotion has its own owner. The rival is Backyard, where talent 10 gives each
  // free owner a 1-in-3 chance.
  write_file("promos.dat", std::vector<PromotionRecord>{promotion(rival, "RIV", 6), promotion(player, "MINE", 4)});
  std::vector<StaffRecord> owners{owner(1, "Mine Owner", player, 50, 0)};
  for (int16_t id = 2; id <= 4; ++id) owners.push_back(owner(id, "Cheap Owner " + std::to_string(id), 0, 10, 0));
  write_file("staff.dat", owners);
  seed_random(3);
  Date day = ordinary_day;
  // Runs only the takeover step for up to 60 days and stops as soon as any of the three free
  // owners is employed.
  for (int k = 0; k < 60 && staff_member(2).employer + staff_member(3).employer + staff_member(4).employer == 0; ++k) {
    advance_with_only("daily_owner_takeovers", day);
    day += 1;
  }
  // The sum equal to the rival's id means one of the three went to the rival.
  EXPECT_EQ(staff_member(2).employer + staff_member(3).employer + staff_member(4).employer, rival);
}

}  // namespace
}  // namespace test_owner_takeovers
