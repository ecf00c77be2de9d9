// What the people at the staff meeting say: each adviser's sentences on both
// sides of every threshold of his rules, the chief scout's stop rules, and the
// head writer's card expectations and top fives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "mainscreen/staff_advice.h"
#include "simulation/day_advance.h"
#include "tests/support/save_slot_fixture.h"


namespace test_staff_advice {
using namespace core;
using namespace staff_meeting;

namespace {

// Promotion ids used throughout. SetUp writes both to the promotion file and sets player_fed_id to
// `player`, so workers and staff with employer 1 count as ours and those with employer 4 as the
// rival's.
constexpr int16_t player = 1;
constexpr int16_t rival = 4;

// Builds a debuted, contented worker with age 30, morale 60, condition 90, over 50, charisma 40
// and 12 months left. These defaults sit clear of the thresholds the tests probe: ages averaging
// below 24 or above 35, morale 19 against 20, and 2 months against 3. Each test therefore changes
// only the field it is probing.
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer = player) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.age = 30;
  w.disposition = {"F", "F", "F"};
  w.contract_months = 12;
  w.morale = 60;
  w.condition = 90;
  w.over = 50;
  w.charisma = 40;
  w.debuted = flag_true;
  return w;
}

// A worker nobody employs, on no contract.
WrestlerRecord free_agent(int16_t id, const std::string& name) {
  // Employer 0 matches no promotion that SetUp writes. The scout tests treat this record as
  // unemployed unless they swap in the other contract code used for independents.
  WrestlerRecord w = worker(id, name, 0);
  w.contract = fixed_text("Non", 3);
  w.contract_months = 0;
  return w;
}

// Staff start with 12 months left, well above the 2 months that raise the ending-contract warning,
// so only records a test shortens are named.
StaffRecord staff(int16_t id, const std::string& name, int16_t role, int16_t employer = player) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.contract = fixed_text("Wri", 3);
  s.contract_months = 12;
  s.talent = 50;
  return s;
}

// Fills every field the advisers read: production 100, a camp with trainer 9 and facilities 4, a
// territory with booker 8, a main sponsor and three minor ones. A promotion built here draws no
// production, camp, territory or sponsor remark by default. Each test clears or lowers one of
// these fields to provoke the matching remark.
PromotionRecord fed(int16_t id, const std::string& initials, int16_t size, int16_t image) {
  PromotionRecord p = basic_promotion(id, "The " + initials + " Circuit", initials);
  p.size = size;
  p.image = image;
  p.production = 100;
  p.camp_name = fixed_text("Ironmoss Camp", 25);
  p.camp_trainer = 9;
  p.camp_graduation = fixed_text("June", 12);
  p.camp_facilities = 4;
  p.dev_name = fixed_text("Harrowgate Arena", 35);
  p.dev_booker = 8;
  p.sponsor_main = 1;
  p.sponsor_minor = {2, 3, 4};
  return p;
}

// Twenty weeks left keeps a show clear of the ending-deal remark, which the test provokes at 5
// weeks. Passing `owner` makes the show belong to another promotion.
TvShowRecord tv_show(const std::string& name, int16_t weeks_left = 20, int16_t owner = player) {
  TvShowRecord t;
  t.version = "4";
  t.name = fixed_text(name, 20);
  t.fed_id = owner;
  t.weeks_left = weeks_left;
  return t;
}

// Exact match against a whole remark, including any trailing space the advisers put after a
// sentence.
bool has(const Remarks& remarks, const std::string& text) {
  return std::ranges::find(remarks, text) != remarks.end();
}

// Prefix count. It is used where a remark names a worker but its wording varies, or to prove that
// a family of remarks is absent.
int count_starting(const Remarks& remarks, const std::string& start) {
  return static_cast<int>(std::ranges::count_if(remarks, [&](const std::string& r) { return r.starts_with(start); }));
}

// Renders every remark in brackets, one per line, so a failing assertion shows the full advice
// with its trailing spaces visible.
std::string joined(const Remarks& remarks) {
  std::string text;
  for (const auto& r : remarks) text += "[" + r + "]\n";
  return text;
}

// Fixture over a save slot. Each test writes the worker, staff, promotion and TV files it needs,
// then calls an adviser, which reads them from the slot rather than from arguments.
class StaffAdviceTest : public SaveSlotTest {
 protected:
  // The gimmick judge a test may replace, put back afterwards.
  std::function<int16_t()> saved_judge_ = gimmick_state();

  // Every test starts from industry state 50 and rising, difficulty 1, seed 7, the two promotions,
  // and empty worker, staff and TV files. Tests overwrite only what they probe.
  void SetUp() override {
    make_slot();
    player_fed_id = player;
    gameinfo_rec.industry_state = 50;
    gameinfo_rec.industry_rising = flag_true;
    gameinfo_rec.difficulty = 1;
    keep_errors();
    // A fixed seed makes the randomly drawn wordings repeat from run to run. Tests that predict a
    // draw reseed with their own value.
    seed_random(7);
    promotions({fed(player, "TVW", 3, 50), fed(rival, "HGG", 2, 60)});
    workers({});
    staff_file({});
    write_file<TvShowRecord>("tv.dat", {});
  }
  // Puts back the gimmick judge a test may have swapped. It also resets the globals that tests set
  // directly, such as gameinfo_rec and promo_rec, so they do not reach the next test.
  void TearDown() override {
    expect_clean_finish();
    gimmick_state() = saved_judge_;
    reset_globals();
  }

  void workers(const std::vector<WrestlerRecord>& list) { write_file("wrestler.dat", list); }
  void staff_file(const std::vector<StaffRecord>& list) { write_file("staff.dat", list); }
  void promotions(const std::vector<PromotionRecord>& list) { write_file("promos.dat", list); }
  // Writes `n` shows, all the player's and each with 20 weeks left. With n = 0 it writes an empty
  // file.
  void tv_shows(int n) {
    std::vector<TvShowRecord> shows;
    for (int k = 0; k < n; ++k) shows.push_back(tv_show("Show " + std::to_string(k + 1)));
    write_file("tv.dat", shows);
  }
  // `n` workers of the player, changed by `change`.
  void roster(int n, const std::function<void(WrestlerRecord&)>& change = {}) {
    std::vector<WrestlerRecord> list;
    // Ids run from 1 to n in file order, and `change` runs on each worker right after it is built.
    // A lambda holding a counter can therefore vary a field by position, as the age and house-show
    // tests do.
    for (int k = 1; k <= n; ++k) {
      list.push_back(worker(static_cast<int16_t>(k), "Worker " + std::to_string(k)));
      if (change) change(list.back());
    }
    workers(list);
  }

  // Marks the fed as found and names a production. weekly_events keeps its default unless a test
  // sets it.
  MeetingState state_of(const PromotionRecord& p) {
    MeetingState s;
    s.fed = p;
    s.fed_found = true;
    s.production_name = "Rhoswen Tarry";
    return s;
  }
};

// ---- The personal assistant -------------------------------------------------------

TEST_F(StaffAdviceTest, AssistantNamesTheMarketLevelOnEachSideOfEveryBand) {
  // Each pair gives a market level and the remark expected first. The levels sit on both edges of
  // a band (4 and 5, 9 and 10, 19 and 20, 49 and 50, 89 and 90, 95 and 96), so shifting any
  // boundary by one fails a case.
  const std::vector<std::pair<int16_t, std::string>> cases = {
      {4, "The wrestling industry is currently experiencing a huge slump."},
      {5, "The market is at a very low point."},
      {9, "The market is at a very low point."},
      {10, "The industry is quite weak at the moment."},
      {19, "The industry is quite weak at the moment."},
      {20, "The wrestling industry is currently in a slump."},
      {30, "The market is in a weak-but-steady state."},
      {40, "The industry is in a steady state."},
      {49, "The industry is in a steady state."},
      {50, "I think the market is in a pretty healthy state at the moment."},
      {60, "The market is quite strong at the moment."},
      {70, "The wrestling industry is in a good state at the moment."},
      {80, "The market is very strong presently."},
      {89, "The market is very strong presently."},
      {90, "The industry is in a boom period."},
      {95, "The industry is in a boom period."},
      {96, "The wrestling industry is at its peak of popularity at the moment."},
  };
  for (const auto& [state, text] : cases) {
    SCOPED_TRACE(state);
    gameinfo_rec.industry_state = state;
    const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], text);
    // The second remark repeats the raw level as a percentage, so level 30 reads "at 30% of its
    // peak".
    EXPECT_EQ(r[1], "Looking at the stats, i'd say the industry is at " + std::to_string(state) + "% of its peak.");
  }
}

TEST_F(StaffAdviceTest, AssistantReadsTheMarketDirectionByBand) {
  struct Case {
    int16_t state, rising;
    const char* text;
  };
  // Rising and falling share the edges 25, 51 and 75 but differ in wording. At 24 the rising
  // market is coming out of a slump, while the falling one will get worse. At 75 the rising market
  // is booming, while the falling one begins to wane.
  const std::vector<Case> cases = {
      {24, flag_true, "The industry is beginning to come out of its recent slump."},
      {25, flag_true, "The signs point toward the market becoming stronger."},
      {50, flag_true, "The signs point toward the market becoming stronger."},
      {51, flag_true, "It looks like the market is heading toward a boom period."},
      {74, flag_true, "It looks like the market is heading toward a boom period."},
      {75, flag_true, "The industry is booming, and only getting stronger."},
      {24, flag_false, "The signs are that things are going to get worse before they get better."},
      {25, flag_false, "The industry is slumping badly, and is only getting worse."},
      {51, flag_false, "The signs are that the market is beginning to weaken."},
      {75, flag_false, "The current popularity of wrestling is beginning to wane."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + (c.rising ? " rising" : " falling"));
    gameinfo_rec.industry_state = c.state;
    gameinfo_rec.industry_rising = c.rising;
    const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[2], c.text);
  }
  // With no direction remark, the roster count moves up into third place. This shows that the
  // direction line is left out, not replaced by another sentence.
  gameinfo_rec.industry_rising = 1;  // neither True nor False
  const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
  EXPECT_EQ(count_starting(r, "The signs point"), 0) << joined(r);
  EXPECT_EQ(r[2], "We currently have 0 workers on the roster. ");
}

TEST_F(StaffAdviceTest, AssistantCountsTheRosterAgainstTheIdealSize) {
  // A Backyard promotion of low image ideally has 6 workers in a steady market.
  const PromotionRecord backyard = fed(player, "TVW", 6, 10);
  // Guards the premise. If the ideal-size table changed, the test would fail here rather than in
  // the remark checks below.
  ASSERT_EQ(wres_amount(6, 10), 6);
  // Five workers is one short of 6 and gets the one-more wording. Four is two short and gets the
  // wording with the count 2. Six meets the ideal and gets no hire remark.
  roster(5);
  Remarks r = assistant_advice(state_of(backyard), true, true);
  EXPECT_TRUE(has(r, "We currently have 5 workers on the roster. ")) << joined(r);
  EXPECT_TRUE(has(r, "We need to hire at least one more person. Our small roster makes us look bad. "));
  roster(4);
  r = assistant_advice(state_of(backyard), true, true);
  EXPECT_TRUE(has(r, "We need to hire at least 2 more wrestlers, our small roster makes us look unprofessional. "));
  roster(6);
  r = assistant_advice(state_of(backyard), true, true);
  EXPECT_EQ(count_starting(r, "We need to hire at least"), 0);
}

TEST_F(StaffAdviceTest, AssistantAveragesAgesRoundingDown) {
  const std::string experienced = "Having more experienced workers on the roster might benefit the company. ";
  const std::string youthful = "Having more youthful workers on the roster would help us better prepare for the future. ";
  struct Case {
    std::vector<int16_t> ages;
    std::string expected;  // "" for no age remark
  };
  // Averages are taken rounding down. {23, 24, 24} averages 23.67, taken as 23, below 24, so it
  // gets the experienced remark. {35, 36} averages 35.5, taken as 35, so no remark. {36, 36} is
  // above 35 and gets the youthful remark. Averages of exactly 24 and 35 get nothing.
  const std::vector<Case> cases = {
      {{24, 24}, ""}, {{35, 35}, ""}, {{23, 24, 24}, experienced}, {{36, 36}, youthful}, {{35, 36}, ""}};
  for (const Case& c : cases) {
    std::size_t k = 0;
    // `k` is captured by reference and roster() calls `change` once per worker in order, so worker
    // i receives ages[i].
    roster(static_cast<int>(c.ages.size()), [&](WrestlerRecord& w) { w.age = c.ages[k++]; });
    const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
    EXPECT_EQ(has(r, experienced), c.expected == experienced) << c.ages.size();
    EXPECT_EQ(has(r, youthful), c.expected == youthful) << c.ages.size();
  }
}

TEST_F(StaffAdviceTest, AssistantPerWorkerRemarksComeInOrderAndSpareTheUnsackable) {
  // This worker trips three remarks at once: 2 months left, morale 19 and retiring. The test fixes
  // their order as contract, then morale, then retirement.
  WrestlerRecord all_three = worker(1, "Brannock Vey");
  all_three.contract_months = 2;
  all_three.morale = 19;
  all_three.retiring = flag_true;
  // A copy that is unsackable keeps only the retirement remark. Unsackable workers are spared the
  // contract and morale remarks but not the retirement one.
  WrestlerRecord protected_one = all_three;
  protected_one.id = 2;
  protected_one.name = fixed_text("Castor Quell", 25);
  protected_one.unsackable = flag_true;
  // Morale 20 and 3 months are each one step past a threshold, so this worker is not named at all.
  WrestlerRecord content = worker(3, "Dunmore Pike");
  content.morale = 20;
  content.contract_months = 3;
  workers({all_three, protected_one, content});
  const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
  // Index of a remark. A missing remark gives r.size(), which is why the contract remark is
  // asserted present before the order comparisons.
  const auto at = [&](const std::string& t) { return std::ranges::find(r, t) - r.begin(); };
  ASSERT_TRUE(has(r, "Brannock Vey's contract is coming to an end. ")) << joined(r);
  EXPECT_LT(at("Brannock Vey's contract is coming to an end. "), at("Brannock Vey is unhappy and wants to leave. "));
  EXPECT_LT(at("Brannock Vey is unhappy and wants to leave. "),
            at("Brannock Vey will be retiring at the end of the month. "));
  EXPECT_EQ(count_starting(r, "Castor Quell"), 1) << "only the retirement";
  EXPECT_TRUE(has(r, "Castor Quell will be retiring at the end of the month. "));
  EXPECT_EQ(count_starting(r, "Dunmore Pike"), 0);
}

TEST_F(StaffAdviceTest, AssistantWeighsWritersAgainstTheTvShows) {
  const auto writers = [&](int n) {
    std::vector<StaffRecord> list;
    for (int k = 0; k < n; ++k) list.push_back(staff(static_cast<int16_t>(20 + k), "Scribe " + std::to_string(k), 6));
    staff_file(list);
  };
  struct Case {
    int shows, writers;
    bool remark;
  };
  // The writers remark turns off at 2 for 1 show, 4 for 2 shows and 10 for 4 shows, and is still
  // on at 5 for 3 shows and 9 for 4. With no shows, 1 writer draws no remark.
  for (const Case& c : std::vector<Case>{{2, 3, true}, {2, 4, false}, {0, 1, false}, {1, 1, true}, {1, 2, false},
                                        {3, 5, true}, {4, 9, true}, {4, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.shows) + " shows, " + std::to_string(c.writers) + " writers");
    tv_shows(c.shows);
    writers(c.writers);
    const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
    EXPECT_EQ(has(r, "We need more writers."), c.remark);
    // The hire-some-writers sentence does not follow from the counts here. It stays absent while
    // both boolean arguments are true.
    EXPECT_FALSE(has(r, "We should hire some writers. "));
  }
  // With both boolean arguments false, both the hire-writers and the hire-medics sentences appear.
  const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), false, false);
  EXPECT_TRUE(has(r, "We should hire some writers. "));
  EXPECT_TRUE(has(r, "We should hire some medics. "));
}

TEST_F(StaffAdviceTest, AssistantAsksForRefereesAndRoadAgents) {
  const std::string none = "We need to hire a referee! ";
  const std::string few = "We don't have enough referees to cover all the matches. We need to hire some more! ";
  const std::string one_agent = "We need to hire a road agent, or the backstage area will be chaos. ";
  const std::string more_agents = "We need to hire more road agents, or the backstage area will be sheer anarchy. ";
  // A Cult promotion needs 3 referees.
  struct Case {
    int referees, agents, roster;
    std::set<std::string> expected;
  };
  // For size 3, zero referees gives the urgent wording, 2 the too-few one, and 3 none. One road
  // agent covers 25 workers but not 26. With no agents, a roster of 1 asks for one agent, while an
  // empty roster asks for nothing.
  const std::vector<Case> cases = {
      {0, 1, 25, {none}}, {2, 1, 25, {few}}, {3, 1, 25, {}}, {3, 1, 26, {more_agents}}, {3, 0, 1, {one_agent}},
      {3, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.referees) + " referees, " + std::to_string(c.agents) + " agents, roster " +
                 std::to_string(c.roster));
    std::vector<StaffRecord> list;
    for (int k = 0; k < c.referees; ++k) list.push_back(staff(static_cast<int16_t>(30 + k), "Ref " + std::to_string(k), 3));
    for (int k = 0; k < c.agents; ++k) list.push_back(staff(static_cast<int16_t>(40 + k), "Agent " + std::to_string(k), 7));
    staff_file(list);
    roster(c.roster);
    const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
    // All four wordings are checked in every case, so a remark that is present but unexpected
    // fails as well as a missing one.
    for (const std::string& t : {none, few, one_agent, more_agents}) EXPECT_EQ(has(r, t), c.expected.contains(t)) << t;
  }
}

TEST_F(StaffAdviceTest, AssistantWarnsOfEndingStaffContractsButNotTheOwnersOrOpenEnded) {
  // Zero months and −1 months are both passed over, and a rival's staff member with 1 month is not
  // ours. Only the player's staff on 2 months is named.
  StaffRecord owner = staff(1, "Odo Brandt", 1);
  owner.contract_months = 0;
  StaffRecord open_ended = staff(2, "Ysolde Marr", 3);
  open_ended.contract_months = -1;
  StaffRecord ending = staff(3, "Tamsin Vole", 7);
  ending.contract_months = 2;
  // This record's contract code differs from the staff() default, yet it is still warned about.
  ending.contract = fixed_text("Non", 3);
  StaffRecord elsewhere = staff(4, "Garrow Stiles", 3, rival);
  elsewhere.contract_months = 1;
  staff_file({owner, open_ended, ending, elsewhere});
  const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
  EXPECT_EQ(count_starting(r, "Staff member "), 1) << joined(r);
  EXPECT_TRUE(has(r, "Staff member Tamsin Vole's contract is coming to an end. "));
}

TEST_F(StaffAdviceTest, AssistantSaysExactlyOneThingAboutHouseShows) {
  const std::string weekly = "We are not running any house shows due to the weekly large shows. ";
  const std::string small = "We are not currently big enough to run house shows. ";
  const std::string few = "We do not have enough workers on written contracts to run any house shows. ";
  struct Case {
    bool weekly;
    int16_t size;
    int written, shows;
    std::string expected;
  };
  // Weekly events give their own wording at size 3, but size 4 gives the too-small wording with or
  // without them. At size 3, 8 or 9 written contracts are too few. Ten, with one TV show, gives 4
  // house shows a week.
  const std::vector<Case> cases = {
      {true, 3, 12, 0, weekly},  {true, 4, 12, 0, small}, {false, 4, 12, 0, small},
      {false, 3, 8, 0, few},     {false, 3, 9, 0, few},   {false, 3, 10, 1, "We are currently running 4 house shows a week. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Makes written + 2 workers and gives the last two the other contract code. Exactly `written`
    // keep the code the fixture's worker() leaves.
    roster(c.written + 2, [n = 0, &c](WrestlerRecord& w) mutable {
      if (++n > c.written) w.contract = fixed_text("Opn", 3);
    });
    tv_shows(c.shows);
    MeetingState s = state_of(fed(player, "TVW", c.size, 50));
    s.weekly_events = c.weekly;
    const Remarks r = assistant_advice(s, true, true);
    EXPECT_TRUE(has(r, c.expected)) << joined(r);
    // Exactly one house-show sentence is given per case, whichever rule applies.
    EXPECT_EQ(count_starting(r, "We are not") + count_starting(r, "We do not have enough workers") +
                  count_starting(r, "We are currently running"),
              1);
  }
}

TEST_F(StaffAdviceTest, AssistantSetsAProductionTargetBySizeAndImage) {
  struct Case {
    int16_t size, image, target;
  };
  // Size 3 wants 60 whatever the image. Size 1 wants 95 below image 75 and 100 from 75. Size 2
  // wants 65 below image 25 and 70 from 25. Sizes 4, 5 and 6 give 45, 26 and 5 at the images
  // shown.
  for (const Case& c : std::vector<Case>{{3, 0, 60}, {3, 100, 60}, {1, 100, 100}, {1, 74, 95}, {1, 75, 100},
                                        {2, 24, 65}, {2, 25, 70}, {5, 50, 26}, {6, 90, 5}, {4, 49, 45}}) {
    SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.image));
    PromotionRecord p = fed(player, "TVW", c.size, c.image);
    const std::string remark =
        "We need to increase our production values to around " + std::to_string(c.target) + "% as soon as possible. ";
    // One below the target must draw the remark and the target itself must not, so the remark
    // fires only strictly below the target.
    p.production = static_cast<int16_t>(c.target - 1);
    EXPECT_TRUE(has(assistant_advice(state_of(p), true, true), remark));
    p.production = c.target;
    EXPECT_EQ(count_starting(assistant_advice(state_of(p), true, true), "We need to increase our production"), 0);
  }
}

TEST_F(StaffAdviceTest, AssistantNamesTheTvRatingInReachOnlyForSmallTvSchedules) {
  const std::string start = "At present, the highest TV rating we could get would be around ";
  PromotionRecord p = fed(player, "TVW", 2, 60);
  // predicted_rating() takes no promotion argument, so the promotion is put into promo_rec first.
  // The expected figure then comes from the same record the adviser is given.
  promo_rec = p;
  const int16_t points = predicted_rating();
  ASSERT_GT(points, 0);
  // With 2 shows the reachable rating is named through rating_text. With 3 shows, or at size 6
  // with none, it is not named.
  tv_shows(2);
  EXPECT_TRUE(has(assistant_advice(state_of(p), true, true), start + rating_text(points) + "."));
  tv_shows(3);
  EXPECT_EQ(count_starting(assistant_advice(state_of(p), true, true), start), 0);
  tv_shows(0);
  EXPECT_EQ(count_starting(assistant_advice(state_of(fed(player, "TVW", 6, 60)), true, true), start), 0);
}

TEST_F(StaffAdviceTest, AssistantReportsEndingTvDealsAndArrivingSignings) {
  // Ember Hour, at 5 weeks, is the only deal named. Slate Night at 6 weeks is not, nor is the
  // rival's show, even with 1 week left.
  write_file("tv.dat", std::vector<TvShowRecord>{tv_show("Ember Hour", 5), tv_show("Slate Night", 6),
                                                  tv_show("Rival Hour", 1, rival)});
  // A rival's worker moving to us is expected as the last remark, with his months left. Our own
  // worker with move_fed set to us gets no joining remark.
  WrestlerRecord coming = worker(5, "Hadrian Stoke", rival);
  coming.move_fed = player;
  coming.contract_months = 2;
  WrestlerRecord ours = worker(6, "Ivo Renn");
  ours.move_fed = player;
  workers({coming, ours});
  const Remarks r = assistant_advice(state_of(fed(player, "TVW", 3, 50)), true, true);
  EXPECT_TRUE(has(r, "Our contract for Ember Hour is coming to an end.")) << joined(r);
  EXPECT_EQ(count_starting(r, "Our contract for "), 1);
  EXPECT_EQ(r.back(), "Hadrian Stoke will be joining us in 2 months time. ");
  EXPECT_EQ(count_starting(r, "Ivo Renn will be joining"), 0);
}

TEST_F(StaffAdviceTest, AssistantAdvisesOnTerritoryAndCamp) {
  PromotionRecord p = fed(player, "TVW", 1, 50);
  // Size 1 with the territory and camp both named "None" draws the two opening remarks. The size 3
  // promotion keeps named places but has booker and trainer id 0, so it draws assignment remarks
  // that name those places instead.
  p.dev_name = fixed_text("None", 35);
  p.camp_name = fixed_text("None", 25);
  Remarks r = assistant_advice(state_of(p), true, true);
  EXPECT_TRUE(has(r, "Opening a development territory would help us improve our talent pool. "));
  EXPECT_TRUE(has(r, "We should open a training camp to help build our future superstars. "));
  p = fed(player, "TVW", 3, 50);
  p.dev_booker = 0;
  p.camp_trainer = 0;
  r = assistant_advice(state_of(p), true, true);
  EXPECT_TRUE(has(r, "We need to assign a head booker to Harrowgate Arena. "));
  EXPECT_TRUE(has(r, "We should assign a head trainer to Ironmoss Camp. "));
  EXPECT_EQ(count_starting(r, "Opening a development"), 0);
}

// ---- Finance -------------------------------------------------------------------------

TEST_F(StaffAdviceTest, FinanceSuggestsAWageCapBelowGlobalSize) {
  // Size 1 gets no wage cap. Size 2 expects $100,000 per wrestler and $70,000 per staff, size 6
  // $10,000 and $5,000, each as the first finance remark.
  EXPECT_EQ(count_starting(finance_advice(fed(player, "TVW", 1, 50), false), "I suggest a monthly wage cap"), 0);
  EXPECT_EQ(finance_advice(fed(player, "TVW", 2, 50), false)[0],
            "I suggest a monthly wage cap of around $100,000 per wrestler, and $70,000 per staff. ");
  EXPECT_EQ(finance_advice(fed(player, "TVW", 6, 50), false)[0],
            "I suggest a monthly wage cap of around $10,000 per wrestler, and $5,000 per staff. ");
}

TEST_F(StaffAdviceTest, FinanceCountsSponsorMoneyOnlyWithAFreeSlot) {
  const std::string ask = "You need to get as many sponsors as possible involved with the promotion. ";
  PromotionRecord p = fed(player, "TVW", 1, 50);
  // fed() fills all four sponsor slots, so the ask is absent. Emptying one minor slot brings in
  // the money estimate: $800,000 at image 50 and $1,000,000 at image 51.
  EXPECT_FALSE(has(finance_advice(p, false), ask));
  p.sponsor_minor[2] = 0;
  EXPECT_TRUE(has(finance_advice(p, false), "I think we can get around $800,000 per show from our sponsors. "));
  p.image = 51;
  EXPECT_TRUE(has(finance_advice(p, false), "I think we can get around $1,000,000 per show from our sponsors. "));
  // At size 6 and image 10, an empty main slot brings both the ask and a $10,000 estimate.
  p = fed(player, "TVW", 6, 10);
  p.sponsor_main = 0;
  const Remarks r = finance_advice(p, false);
  EXPECT_TRUE(has(r, ask));
  EXPECT_TRUE(has(r, "I think we can get around $10,000 per show from our sponsors. "));
}

TEST_F(StaffAdviceTest, FinanceJudgesTicketPricesWithAndWithoutWeeklyEvents) {
  PromotionRecord p = fed(player, "TVW", 1, 50);
  p.price_house = 30;
  p.price_tv = 14;
  p.price_large = 50;
  // At size 1 without weekly events: house $30 is ideal, TV $14 should be $40, and large $50
  // should be $60.
  Remarks r = finance_advice(p, false);
  EXPECT_TRUE(has(r, "Our current ticket price for house shows is $30. I think this is the ideal price for us. "));
  EXPECT_TRUE(has(r, "Our current ticket price for TV shows is $14. I think a better price would be $40. "));
  EXPECT_TRUE(has(r, "Our current ticket price for large shows is $50. I think a better price would be $60. "));
  // With weekly events, the house price remark is dropped, TV $14 becomes ideal, and large shows
  // should be $21. At size 6, TV should be $3.
  r = finance_advice(p, true);
  EXPECT_EQ(count_starting(r, "Our current ticket price for house shows"), 0);
  EXPECT_TRUE(has(r, "Our current ticket price for TV shows is $14. I think this is the ideal price for us. "));
  EXPECT_TRUE(has(r, "Our current ticket price for large shows is $50. I think a better price would be $21. "));
  p.size = 6;
  r = finance_advice(p, true);
  EXPECT_TRUE(has(r, "Our current ticket price for TV shows is $14. I think a better price would be $3. "));
}

TEST_F(StaffAdviceTest, FinanceEstimatesMerchandiseFromTheSellingCeiling) {
  PromotionRecord p = fed(player, "TVW", 4, 90);
  // Guards the selling ceiling of 1,000,000 that the revenue and cost figures below are built on.
  ASSERT_EQ(maximum_sell(4, 90), 1'000'000);
  // With that ceiling and merchandising 10, the expected revenue is $228000 and the expected cost
  // $210000. The size 5, image 0 case, with its $10,000 ceiling, expects $9500 revenue.
  p.merchandising = 10;
  Remarks r = finance_advice(p, false);
  EXPECT_TRUE(has(r, "I expect our merchandising revenue to be about $228000. ")) << joined(r);
  EXPECT_TRUE(has(r, "My estimates are that we'll be paying $210000 in merchandising costs. "));
  p = fed(player, "TVW", 5, 0);  // sells at most $10,000
  p.merchandising = 10;
  r = finance_advice(p, false);
  EXPECT_TRUE(has(r, "I expect our merchandising revenue to be about $9500. "));
  // Merchandising 0 drops both the revenue and the cost remark.
  p.merchandising = 0;
  r = finance_advice(p, false);
  EXPECT_EQ(count_starting(r, "I expect our merchandising"), 0);
  EXPECT_EQ(count_starting(r, "My estimates"), 0);
}

TEST_F(StaffAdviceTest, FinanceCorrectsAdvertisingMoreThanTenAwayFromTheIdeal) {
  PromotionRecord p = fed(player, "TVW", 2, 60);
  promo_rec = p;
  // ideal_advertising() also reads promo_rec, so promo_rec is set to the same promotion before it
  // is called.
  const int16_t ideal = ideal_advertising();
  // Keeping the ideal within 11..89 lets ideal ± 11 stay inside 0..100 for the probes below.
  ASSERT_GE(ideal, 11);
  ASSERT_LE(ideal, 89);
  const std::string remark = "I think our advertising campaign should be at about " + std::to_string(ideal) + "%. ";
  // Offsets of ±10 stay silent and ±11 draw the remark, so advice comes only when advertising is
  // more than ten points off.
  for (const auto& [offset, expected] : std::vector<std::pair<int, bool>>{{-11, true}, {-10, false}, {10, false}, {11, true}}) {
    p.advertising = static_cast<int16_t>(ideal + offset);
    EXPECT_EQ(has(finance_advice(p, false), remark), expected) << offset;
  }
}

// ---- The head medic ---------------------------------------------------------------

TEST_F(StaffAdviceTest, MedicWeighsTheTeamAgainstTheRoster) {
  const std::string team = "I need a team of at least 3 members to deal with the amount of wrestlers we have! ";
  const std::string second = "I need a second medic to deal with the amount of wrestlers we have! ";
  const std::string alone = "I am currently coping with the workload. ";
  const std::string together = "My team is currently coping with the workload. ";
  struct Case {
    int roster;
    int16_t medics;
    std::string expected;
  };
  // One medic copes alone with 30 workers, asks for a second at 31, and still only for a second at
  // 55. At 56 a team of 3 is asked for, even by two medics. Two medics cope with 31 workers and
  // with none, three with 56. Exactly one workload remark comes each time.
  for (const Case& c : std::vector<Case>{{55, 1, second}, {56, 2, team}, {56, 1, team}, {30, 1, alone}, {31, 1, second},
                                        {31, 2, together}, {56, 3, together}, {0, 2, together}}) {
    SCOPED_TRACE(std::to_string(c.roster) + " workers, " + std::to_string(c.medics) + " medics");
    roster(c.roster);
    const Remarks r = medic_advice(c.medics);
    ASSERT_EQ(r.size(), 1u) << joined(r);
    EXPECT_EQ(r[0], c.expected);
  }
}

TEST_F(StaffAdviceTest, MedicReportsInjuredWorkersWithTheirReturn) {
  WrestlerRecord hurt = worker(1, "Brannock Vey");
  // Injured fields set once are copied into the other two records. Only the name, gender or
  // employer differ.
  hurt.status = fixed_text("Inj", 3);
  hurt.injury = fixed_text("Broken Arm", 15);
  hurt.out_months = 3;
  WrestlerRecord she = hurt;
  she.id = 2;
  she.name = fixed_text("Saffra Lune", 25);
  she.gender = 0;
  WrestlerRecord theirs = hurt;
  theirs.id = 3;
  // A rival's injured worker is not reported.
  theirs.employer = {rival, 0, 0};
  workers({hurt, worker(4, "Ivo Renn"), she, theirs});
  const Remarks r = medic_advice(1);
  // Injury lines follow file order after the workload remark, skip the healthy worker, and pick
  // the pronoun from gender (0 gives "her").
  EXPECT_EQ(r, (Remarks{"I am currently coping with the workload. ",
                        "Brannock Vey will return from his Broken Arm in 3 months. ",
                        "Saffra Lune will return from her Broken Arm in 3 months. "}));
}

// ---- The development booker and the head trainer ------------------------------------

TEST_F(StaffAdviceTest, DevelopmentBookerTalksOnlyAboutWorkersAtTheirCap) {
  // The three wordings are drawn at random, so each press may give any one of them.
  const std::set<std::string> wordings = {"I think Kell Dunmore has achieved as much as he is going to here. ",
                                          "Kell Dunmore isn't going to improve any more in this environment. ",
                                          "Kell Dunmore is ready to be promoted to the full roster. "};
  // Position 7 with over equal to its cap of 30 is named. Position 83 with over 29 is counted in
  // the territory but not named. The third worker keeps worker()'s position and is not counted, so
  // the count line reads 2.
  WrestlerRecord capped = worker(1, "Kell Dunmore");
  capped.position = {7, 0, 0};
  capped.over = 30;
  capped.dev_over_cap = 30;
  WrestlerRecord below = worker(2, "Orla Fenn");
  below.position = {83, 0, 0};
  below.over = 29;
  below.dev_over_cap = 30;
  WrestlerRecord main_roster = worker(3, "Ivo Renn");
  main_roster.dev_over_cap = 10;
  workers({below, capped, main_roster});
  // Six presses advance the random state. Each press must still give the count line and exactly
  // one wording.
  for (int press = 0; press < 6; ++press) {
    const Remarks r = dev_booker_advice(fed(player, "TVW", 3, 50));
    ASSERT_EQ(r.size(), 2u) << joined(r);
    EXPECT_EQ(r[0], "There are currently 2 workers in Harrowgate Arena. ");
    EXPECT_TRUE(wordings.contains(r[1])) << r[1];
  }
}

TEST_F(StaffAdviceTest, DevelopmentBookerDrawsForEveryDevelopmentalWorker) {
  // The draw for a worker below his cap is still made: the capped worker's
  // wording follows the second draw.
  WrestlerRecord below = worker(1, "Orla Fenn");
  below.position = {7, 0, 0};
  below.dev_over_cap = 90;
  WrestlerRecord capped = worker(2, "Kell Dunmore");
  capped.position = {7, 0, 0};
  capped.dev_over_cap = 10;
  workers({below, capped});
  // Reseeding with 99 and making two draws predicts the second draw. Reseeding again makes
  // dev_booker_advice start from the same state, so the first draw is spent on the worker below
  // his cap.
  seed_random(99);
  random_number(3);
  const int second = random_number(3);
  seed_random(99);
  const Remarks r = dev_booker_advice(fed(player, "TVW", 3, 50));
  ASSERT_EQ(r.size(), 2u);
  const std::vector<std::string> by_draw = {"I think Kell Dunmore has achieved as much as he is going to here. ",
                                            "Kell Dunmore isn't going to improve any more in this environment. ",
                                            "Kell Dunmore is ready to be promoted to the full roster. "};
  // The draw is taken as 1 to 3, so it is shifted to index the wordings in order.
  EXPECT_EQ(r[1], by_draw[static_cast<std::size_t>(second - 1)]);
}

TEST_F(StaffAdviceTest, HeadTrainerCountsTrainersAgainstTheCampSize) {
  const std::string right = "That is about the right amount of trainers for a camp this size. ";
  const std::string graduation = "The next batch of students are due to graduate to the full roster at the end of June. ";
  struct Case {
    int16_t size;
    int trainers;
    Remarks expected;
  };
  // Size 1 wants 4 trainers, so 2 trainers need 2 more. Size 3 calls 2 trainers right and 3 more
  // than covered. At size 2 with none, the graduation line goes, 3 more are asked for, and the
  // only-trainer wording is used, as it is for one trainer.
  const std::vector<Case> cases = {
      {1, 4, {graduation, "We currently have 4 trainers at the camp. ", right}},
      {5, 1, {graduation, "I am the only trainer at the camp at the moment. ", right}},
      {1, 2, {graduation, "We currently have 2 trainers at the camp. ",
              "We need 2 more trainers to be able to properly train the students. "}},
      {3, 3, {graduation, "We currently have 3 trainers at the camp. ", "My team have the workload more than covered. "}},
      {2, 0, {"I am the only trainer at the camp at the moment. ",
              "We need 3 more trainers to be able to properly train the students. "}},
      {3, 2, {graduation, "We currently have 2 trainers at the camp. ", right}},
      {4, 1, {graduation, "I am the only trainer at the camp at the moment. ", right}},
      {6, 1, {graduation, "I am the only trainer at the camp at the moment. ", right}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.trainers));
    // A rival's trainer comes first in the file and must not be counted toward our camp.
    std::vector<StaffRecord> list{staff(50, "Elsewhere Trainer", 8, rival)};
    for (int k = 0; k < c.trainers; ++k) list.push_back(staff(static_cast<int16_t>(60 + k), "Coach " + std::to_string(k), 8));
    staff_file(list);
    EXPECT_EQ(trainer_advice(fed(player, "TVW", c.size, 50)), c.expected);
  }
  // Facilities 3 at size 5 add the better-facilities remark as the last line.
  PromotionRecord poor = fed(player, "TVW", 5, 50);
  poor.camp_facilities = 3;
  EXPECT_EQ(trainer_advice(poor).back(), "Better facilities would improve our ability to train students. ");
}

// ---- The chief scout -----------------------------------------------------------------

TEST_F(StaffAdviceTest, ScoutRecommendsByAgeSkillAndContract) {
  // A Cult promotion: over 50 to 80, skill 60.
  struct Case {
    const char* what;
    std::function<void(WrestlerRecord&)> change;
    std::string expected;  // "" for no recommendation
  };
  // Ages below 18 are turned away. Youth is claimed up to 26, and age 43 adds a closing remark
  // that 42 does not. A skill of 60 counts: charisma is named as charisma, while brawl, tech or
  // speed are named as talent. Over must lie in 50..80 for size 3. Unsackable workers and our own
  // are not recommended.
  const std::vector<Case> cases = {
      {"aged 18", [](WrestlerRecord& w) { w.age = 18; w.charisma = 60; w.brawl = 60; },
       "Ansel Grieve is currently unemployed and he has youth, charisma and talent."},
      {"aged 17", [](WrestlerRecord& w) { w.age = 17; w.charisma = 60; }, ""},
      {"aged 27", [](WrestlerRecord& w) { w.age = 27; w.charisma = 60; },
       "Ansel Grieve is currently unemployed and he has charisma."},
      {"aged 26", [](WrestlerRecord& w) { w.age = 26; w.tech = 60; },
       "Ansel Grieve is currently unemployed and he has youth and talent."},
      {"young charismatic woman", [](WrestlerRecord& w) { w.age = 20; w.gender = 0; w.charisma = 61; },
       "Ansel Grieve is currently unemployed and she has youth and charisma."},
      {"aged 43", [](WrestlerRecord& w) { w.age = 43; w.speed = 70; w.charisma = 70; },
       "Ansel Grieve is currently unemployed and he has talent and charisma. He is 43 though."},
      {"aged 42", [](WrestlerRecord& w) { w.age = 42; w.speed = 70; },
       "Ansel Grieve is currently unemployed and he has talent."},
      {"independent", [](WrestlerRecord& w) { w.contract = fixed_text("Opn", 3); w.speed = 70; },
       "Independent worker Ansel Grieve has talent."},
      {"skills short", [](WrestlerRecord& w) { w.charisma = 59; w.brawl = 59; }, ""},
      {"over 49", [](WrestlerRecord& w) { w.over = 49; w.charisma = 60; }, ""},
      {"over 80", [](WrestlerRecord& w) { w.over = 80; w.charisma = 60; },
       "Ansel Grieve is currently unemployed and he has charisma."},
      {"over 81", [](WrestlerRecord& w) { w.over = 81; w.charisma = 60; }, ""},
      {"unsackable", [](WrestlerRecord& w) { w.unsackable = flag_true; w.charisma = 60; }, ""},
      {"ours", [](WrestlerRecord& w) { w.employer = {player, 0, 0}; w.charisma = 60; }, ""},
  };
  const std::string nobody = "There is no-one available at the moment who i think we should hire.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WrestlerRecord w = free_agent(1, "Ansel Grieve");
    // All four skills are zeroed so that only the skill a case raises can qualify the worker.
    w.charisma = w.brawl = w.tech = w.speed = 0;
    c.change(w);
    workers({w});
    const Remarks r = scout_advice(fed(player, "TVW", 3, 50));
    // Exactly one remark is given each time: the recommendation, or the no-one-available line.
    EXPECT_EQ(r, (Remarks{c.expected.empty() ? nobody : c.expected}));
  }
}

TEST_F(StaffAdviceTest, ScoutLooksWithinEachSizesBandOfOverAndSkill) {
  struct Band {
    int16_t size, highest, lowest, skill;
  };
  // Each row is size, highest over, lowest over and the skill needed. Size 4 takes over 30..60
  // with skill 50, and size 6 takes 0..20 with skill 30.
  const Band bands[] = {
      {1, 100, 70, 80}, {2, 100, 60, 70}, {3, 80, 50, 60}, {4, 60, 30, 50}, {5, 40, 15, 50}, {6, 20, 0, 30},
  };
  const std::string nobody = "There is no-one available at the moment who i think we should hire.";
  const std::string hired = "Ansel Grieve is currently unemployed and he has charisma.";
  for (const Band& b : bands) {
    struct Probe {
      int over, charisma;
      bool recommended;
    };
    // Probes both over edges and one point outside each, plus skill one short at the lowest over.
    const Probe probes[] = {
        {b.lowest, b.skill, true},      {b.lowest - 1, b.skill, false}, {b.highest, b.skill, true},
        {b.highest + 1, b.skill, false}, {b.lowest, b.skill - 1, false},
    };
    for (const Probe& pr : probes) {
      SCOPED_TRACE("size " + std::to_string(b.size) + ", over " + std::to_string(pr.over) + ", charisma " +
                   std::to_string(pr.charisma));
      WrestlerRecord w = free_agent(1, "Ansel Grieve");
      w.brawl = w.tech = w.speed = 0;
      w.over = static_cast<int16_t>(pr.over);
      w.charisma = static_cast<int16_t>(pr.charisma);
      workers({w});
      EXPECT_EQ(scout_advice(fed(player, "TVW", b.size, 50)), (Remarks{pr.recommended ? hired : nobody}));
    }
  }
}

TEST_F(StaffAdviceTest, ScoutPassesOnRumoursOfEndingContractsAtOtherPromotions) {
  // Employed at the rival with 3 months left and charisma 90, but the scout only passes on a
  // rumour here, since employed workers are not recommended.
  WrestlerRecord ending = worker(1, "Hadrian Stoke", rival);
  ending.employer = {2, 0, rival};  // the last filled slot names the employer
  ending.contract_months = 3;
  ending.charisma = 90;
  WrestlerRecord long_deal = ending;
  long_deal.id = 2;
  long_deal.name = fixed_text("Tobin Wrays", 25);
  // Four months is past the rumour threshold, so no rumour.
  long_deal.contract_months = 4;
  WrestlerRecord moving_to_us = ending;
  moving_to_us.id = 3;
  // A worker already moving to us gets no rumour.
  moving_to_us.move_fed = player;
  WrestlerRecord lost_employer = ending;
  lost_employer.id = 4;
  lost_employer.name = fixed_text("Quill Amory", 25);
  lost_employer.employer = {0, 0, 31};  // no such promotion
  // This record's rival employer is in the first slot rather than the last and is still found, and
  // gender 0 switches the pronoun.
  WrestlerRecord her = ending;
  her.id = 5;
  her.name = fixed_text("Saffra Lune", 25);
  her.gender = 0;
  her.employer = {rival, 0, 0};
  workers({ending, long_deal, moving_to_us, lost_employer, her});
  // Rumours come in file order, then the no-one-available line, since nobody here can be hired.
  const Remarks r = scout_advice(fed(player, "TVW", 3, 50));
  EXPECT_EQ(r, (Remarks{"It is rumoured that Hadrian Stoke of HGG is coming to the end of his contract",
                        "It is rumoured that Saffra Lune of HGG is coming to the end of her contract",
                        "There is no-one available at the moment who i think we should hire."}));
}

TEST_F(StaffAdviceTest, ScoutStopsAfterTwentySixRecommendations) {
  std::vector<WrestlerRecord> list;
  // All 30 independents qualify with charisma 90.
  for (int k = 1; k <= 30; ++k) {
    WrestlerRecord w = free_agent(static_cast<int16_t>(k), "Indie " + std::to_string(k));
    w.contract = fixed_text("Opn", 3);
    w.charisma = 90;
    list.push_back(w);
  }
  WrestlerRecord rumour = worker(31, "Late Rumour", rival);
  rumour.contract_months = 1;
  // The rival's expiring worker is inserted after the 26th independent. The output stops at 26
  // remarks, so his rumour is never reached.
  list.insert(list.begin() + 26, rumour);
  workers(list);
  const Remarks r = scout_advice(fed(player, "TVW", 3, 50));
  EXPECT_EQ(r.size(), 26u);
  EXPECT_EQ(r.back(), "Independent worker Indie 26 has charisma.");
}

TEST_F(StaffAdviceTest, ScoutStopsAfterTheTenthUnemployedWorker) {
  std::vector<WrestlerRecord> list;
  // Twelve unemployed workers, with an independent placed after the third.
  for (int k = 1; k <= 12; ++k) {
    WrestlerRecord w = free_agent(static_cast<int16_t>(k), "Loose " + std::to_string(k));
    w.charisma = 90;
    list.push_back(w);
    if (k == 3) {
      WrestlerRecord indie = free_agent(40, "Early Indie");
      indie.contract = fixed_text("Opn", 3);
      indie.charisma = 90;
      list.push_back(indie);
    }
  }
  WrestlerRecord rumour = worker(41, "Late Rumour", rival);
  rumour.contract_months = 1;
  list.push_back(rumour);
  workers(list);
  const Remarks r = scout_advice(fed(player, "TVW", 3, 50));
  // The remarks are Loose 1 to 3, Early Indie, then Loose 4 to 10, which makes 11. The scan ends
  // after the tenth unemployed worker, so Loose 11 and 12 and the rumour are skipped. The
  // independent does not count toward the ten.
  ASSERT_EQ(r.size(), 11u) << joined(r);
  EXPECT_EQ(r[3], "Independent worker Early Indie has charisma.");
  EXPECT_EQ(r.back(), "Loose 10 is currently unemployed and he has charisma.");
}

// ---- The head writer -----------------------------------------------------------------

TEST_F(StaffAdviceTest, WriterExpectsCardPositionsFromOverBySize) {
  struct Case {
    int16_t size, over, a, b;
  };
  // Each row is size, over, too-little position and too-much position. The two tables agree for
  // sizes 1 to 4 but split for sizes 5 and 6: size 6 at over 8 expects 3 in the too-little table
  // and 2 in the too-much one.
  const std::vector<Case> cases = {
      {1, 20, 6, 6}, {1, 21, 5, 5}, {1, 65, 3, 3}, {1, 90, 2, 2}, {1, 91, 1, 1}, {2, 55, 4, 4}, {2, 56, 3, 3},
      {3, 65, 2, 2}, {3, 66, 1, 1}, {4, 55, 2, 2}, {4, 56, 1, 1}, {5, 5, 5, 5},  {5, 6, 4, 5},  {5, 11, 3, 4},
      {5, 36, 1, 2}, {5, 41, 1, 1}, {6, 5, 3, 3},  {6, 8, 3, 2},  {6, 11, 2, 1}, {6, 26, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.over));
    EXPECT_EQ(expected_position(c.size, c.over, PushTable::too_little), c.a);
    EXPECT_EQ(expected_position(c.size, c.over, PushTable::too_much), c.b);
  }
}

TEST_F(StaffAdviceTest, WriterFindsWorkersPushedTooLittleOrTooMuch) {
  struct Case {
    int16_t over, position;
    int little, much;
  };
  // A Global promotion.
  const std::vector<Case> cases = {
      {65, 5, 1, 0}, {65, 4, 0, 0}, {95, 3, 1, 0}, {95, 2, 0, 0}, {10, 4, 0, 1}, {10, 5, 0, 0},
      {10, 7, 0, 0}, {10, 25, 0, 0}, {95, 50, 0, 0}, {10, 75, 0, 0}, {10, 81, 0, 0}, {10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.over) + " at " + std::to_string(c.position));
    WrestlerRecord w = worker(1, "Brannock Vey");
    w.over = c.over;
    w.position = {c.position, 0, 0};
    workers({w});
    TopFive faces, heels;
    // One writer with no TV shows draws no team remark, so only push remarks and the later review
    // lines can appear.
    const Remarks r = writer_advice(fed(player, "TVW", 1, 50), 1, faces, heels);
    const int little = count_starting(r, "I think Brannock Vey is not being pushed enough. ") +
                       count_starting(r, "You should push Brannock Vey more. ") +
                       count_starting(r, "I believe Brannock Vey should be further up the card. ");
    const int much = count_starting(r, "I think Brannock Vey is being pushed too much. ") +
                     count_starting(r, "Brannock Vey is too far up the card in my opinion. ");
    EXPECT_EQ(little, c.little) << joined(r);
    EXPECT_EQ(much, c.much) << joined(r);
  }
}

class WriterTest : public StaffAdviceTest {
 protected:
  // Defaults to size 3 and six writers. The top fives are filled into members, so tests can
  // inspect them after the call.
  Remarks review(int16_t size = 3, int16_t writers = 6) { return writer_advice(fed(player, "TVW", size, 50), writers, faces_, heels_); }
  TopFive faces_, heels_;
};

TEST_F(WriterTest, WriterAsksForATeamSizedToTheTvShows) {
  struct Case {
    int shows;
    int16_t writers;
    std::string expected;  // "" for none
  };
  // One show needs 2 writers, and a lone writer gets his own wording. Two shows need 4, three need
  // 6 and four need 10. With no shows, no team remark.
  const std::vector<Case> cases = {
      {1, 1, "I cannot write a TV show a week on my own! I need more writers! "},
      {1, 2, ""},
      {2, 3, "My team needs at least 4 people in it to function properly! "},
      {2, 4, ""},
      {3, 5, "My team needs at least 6 people in it to function properly! "},
      {4, 9, "My team needs at least 10 people in it to function properly! "},
      {4, 10, ""},
      {0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shows) + " shows, " + std::to_string(c.writers) + " writers");
    tv_shows(c.shows);
    const Remarks r = review(3, c.writers);
    // The worker file is empty, so the nothing-to-write line ends the advice in every case.
    if (c.expected.empty())
      EXPECT_EQ(r, (Remarks{"There's no-one for me to write about!"}));
    else
      EXPECT_EQ(r, (Remarks{c.expected, "There's no-one for me to write about!"}));
  }
}

TEST_F(WriterTest, PushReviewStopsReadingAfterFivePushRemarks) {
  // Global: over 95 at the bottom of the card is pushed far too little.
  std::vector<WrestlerRecord> list;
  for (int k = 1; k <= 5; ++k) {
    // Five workers each give one too-little remark.
    WrestlerRecord w = worker(static_cast<int16_t>(k), "Under " + std::to_string(k));
    w.over = 95;
    w.position = {6, 0, 0};
    w.status = fixed_text("Inj", 3);  // none of them can be the top draw
    list.push_back(w);
  }
  // A star placed after them would be the top draw, but the review stops after five push remarks,
  // so no top draw or top five is announced.
  WrestlerRecord star = worker(6, "Late Star");
  star.over = 100;
  star.position = {1, 0, 0};
  list.push_back(star);
  workers(list);
  const Remarks r = review(1);
  int push = 0;
  // Counts lines that name one of the five and mention a push or the card, whichever wording was
  // drawn.
  for (const auto& line : r)
    if (line.find("Under ") != std::string::npos &&
        (line.find("push") != std::string::npos || line.find("card") != std::string::npos))
      ++push;
  EXPECT_EQ(push, 5) << joined(r);
  EXPECT_EQ(count_starting(r, "Our top draw"), 0) << "the reading stopped before the star";
  EXPECT_EQ(count_starting(r, "Our #"), 0);
}

TEST_F(WriterTest, TopDrawIsTheBestWorkerInNormalStatus) {
  // An injured worker with the highest over is skipped.
  WrestlerRecord hurt = worker(1, "Brannock Vey");
  hurt.over = 90;
  hurt.status = fixed_text("Inj", 3);
  // The two remaining workers tie on score, and the earlier one in the file is named as the top
  // draw, with a pronoun from gender 0.
  WrestlerRecord first = worker(2, "Saffra Lune");
  first.gender = 0;
  first.over = 60;
  first.charisma = 20;  // score 140
  WrestlerRecord tie = worker(3, "Ivo Renn");
  tie.over = 50;
  tie.charisma = 40;  // score 140 too
  workers({hurt, first, tie});
  const Remarks r = review();
  EXPECT_TRUE(has(r, "Our top draw is Saffra Lune, and so she should be the focus of our shows. ")) << joined(r);
}

TEST_F(WriterTest, WithoutANormalDebutedWorkerThereIsNoTopDrawAndNoTopFive) {
  // Suspended workers are not in normal status, so no "Our ..." line appears, and the advice
  // closes with no gimmick change.
  roster(3, [](WrestlerRecord& w) { w.status = fixed_text("Sus", 3); });
  const Remarks r = review();
  EXPECT_EQ(count_starting(r, "Our "), 0) << joined(r);
  EXPECT_TRUE(has(r, "I don't see any need to change any of the workers' current gimmicks. "));
}

TEST_F(WriterTest, GimmickRemarksFollowFreshnessScoreAndDifficulty) {
  // The judge is keyed on wres_rec.id, so each worker gets a fixed verdict: −3 for id 1, −1 for id
  // 2, and −2 for the rest. TearDown puts the saved judge back.
  gimmick_state() = [] { return wres_rec.id == 1 ? int16_t{-3} : wres_rec.id == 2 ? int16_t{-1} : int16_t{-2}; };
  WrestlerRecord killing = worker(1, "Brannock Vey");
  WrestlerRecord plain = worker(2, "Saffra Lune");
  // Gimmick 0 draws the needs-a-gimmick remark. Gimmick 12 draws the not-working remark, and
  // gimmick 66 draws nothing.
  plain.gender = 0;
  plain.gimmick = {0, 0, 0};
  WrestlerRecord weak = worker(3, "Ivo Renn");
  weak.gimmick = {12, 0, 0};
  WrestlerRecord unique = worker(4, "Orla Fenn");
  unique.gimmick = {66, 0, 0};
  WrestlerRecord stale = worker(5, "Castor Quell");
  // Freshness −1 draws one of three stale wordings and no current-gimmick remark. The worker at
  // position 75 is not reviewed at all.
  stale.gimmick_freshness = -1;
  stale.gimmick = {12, 0, 0};
  WrestlerRecord camp = worker(6, "Dunmore Pike");
  camp.position = {75, 0, 0};
  workers({killing, plain, weak, unique, stale, camp});
  Remarks r = review();
  EXPECT_TRUE(has(r, "Brannock Vey's current gimmick is killing his heat. ")) << joined(r);
  EXPECT_TRUE(has(r, "Saffra Lune really needs a gimmick of some kind. "));
  EXPECT_TRUE(has(r, "Ivo Renn's current gimmick is not really working. "));
  EXPECT_EQ(count_starting(r, "Orla Fenn"), 0);
  EXPECT_EQ(count_starting(r, "Dunmore Pike"), 0);
  const std::set<std::string> stale_words = {"Castor Quell could use a change of gimmick. ",
                                             "Castor Quell's act is starting to grow stale. ",
                                             "Castor Quell would be best served by freshening up his character. "};
  EXPECT_EQ(std::ranges::count_if(r, [&](const std::string& l) { return stale_words.contains(l); }), 1);
  EXPECT_EQ(count_starting(r, "Castor Quell's current gimmick"), 0);
  EXPECT_FALSE(has(r, "I don't see any need to change any of the workers' current gimmicks. "));

  // At difficulty 3 and 4, both the current-gimmick and the needs-a-gimmick remarks are withheld,
  // while the stale remark stays.
  for (int16_t level : {3, 4}) {
    gameinfo_rec.difficulty = level;
    r = review();
    EXPECT_EQ(std::ranges::count_if(r,
                                    [](const std::string& l) {
                                      return l.find("current gimmick") != std::string::npos ||
                                             l.find("needs a gimmick") != std::string::npos;
                                    }),
              0)
        << joined(r);
    EXPECT_EQ(count_starting(r, "Castor Quell"), 1) << "a stale act is named on every difficulty";
  }
}

TEST_F(WriterTest, NotYetDebutedWorkersOnTheCardAreNamed) {
  // An undebuted worker at worker()'s position is named once, in one of three wordings. One at
  // position 7 is not named. Neither worker can be the top draw.
  WrestlerRecord fresh = worker(1, "Brannock Vey");
  fresh.debuted = flag_false;
  WrestlerRecord dev = worker(2, "Saffra Lune");
  dev.debuted = flag_false;
  dev.position = {7, 0, 0};
  workers({fresh, dev});
  const Remarks r = review();
  const std::set<std::string> words = {"Brannock Vey has yet to debut. ", "Brannock Vey hasn't been debuted on-screen yet. ",
                                       "Brannock Vey has not debuted yet. "};
  EXPECT_EQ(std::ranges::count_if(r, [&](const std::string& l) { return words.contains(l); }), 1) << joined(r);
  EXPECT_EQ(count_starting(r, "Saffra Lune"), 0);
  EXPECT_EQ(count_starting(r, "Our top draw"), 0) << "undebuted workers are not reviewed for the top draw";
}

TEST_F(WriterTest, TopFivesSortByOverWithTheFirstOfEqualsAhead) {
  std::vector<WrestlerRecord> list;
  const auto add = [&](const std::string& name, const char* side, int16_t over) {
    WrestlerRecord w = worker(static_cast<int16_t>(list.size() + 1), name);
    w.disposition = {side, "F", "F"};
    w.over = over;
    list.push_back(w);
  };
  // Six faces tie at over 40. Only the first five enter, in file order, since a later equal does
  // not displace an earlier one.
  for (int k = 1; k <= 6; ++k) add("Face " + std::to_string(k), "F", 40);
  // Heels enter by over, high to low. The tweener's side code puts him in neither list despite
  // over 99.
  add("Zero Heel", "H", 0);
  add("Low Heel", "H", 20);
  add("High Heel", "H", 70);
  add("Tweener", "T", 99);
  workers(list);
  const Remarks r = review();
  const auto top = std::ranges::find(r, "Our #1 babyface is Face 1.");
  ASSERT_NE(top, r.end()) << joined(r);
  EXPECT_EQ(Remarks(top, r.end()), (Remarks{"Our #1 babyface is Face 1.", "Our #2 babyface is Face 2.",
                                            "Our #3 babyface is Face 3.", "Our #4 babyface is Face 4.",
                                            "Our #5 babyface is Face 5.", "Our #1 heel is High Heel.",
                                            "Our #2 heel is Low Heel."}));
  // Only two heels enter, so the third slot keeps its "-" placeholder. The heel with over 0 never
  // enters.
  EXPECT_EQ(heels_.names[2], "-");
}

TEST_F(WriterTest, EnteringKeepsTheHighestFive) {
  TopFive t;
  // Trace: a, b, c and d give b, d, c, a, with d placed after the equal b. Then e (5) fills the
  // fifth slot. Then f (25) goes in after d and pushes e out. Finally g (5) and h (0) do not beat
  // the last entry, 10.
  for (const auto& [name, over] : std::vector<std::pair<std::string, int16_t>>{
           {"a", 10}, {"b", 30}, {"c", 20}, {"d", 30}, {"e", 5}, {"f", 25}, {"g", 5}, {"h", 0}})
    enter_top(t, name, over);
  EXPECT_EQ(t.names, (std::array<std::string, 5>{"b", "d", "f", "c", "a"}));
  EXPECT_EQ(t.over, (std::array<int16_t, 5>{30, 30, 25, 20, 10}));
}

TEST_F(WriterTest, AnEmptyRosterGivesOnlyTheNothingToWriteAbout) {
  // The only worker is the rival's and there are no TV shows, so the writer has nothing to review
  // and no team to ask for.
  workers({worker(1, "Hadrian Stoke", rival)});
  EXPECT_EQ(review(), (Remarks{"There's no-one for me to write about!"}));
}

}  // namespace
}  // namespace test_staff_advice
