// The rival promotions' rosters in the day advance: the weekly re-ranking,
// the wage releases, the signings and surplus releases towards the ideal
// roster, the Japanese touring rosters, and what a worker taken from the
// player leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"

namespace test_rival_signings {
using namespace core;

namespace {

// The player's promotion id. The helpers below also pass it as an employer value.
constexpr int16_t player = 4;
constexpr int16_t rival = 10;  // the promotion that acts

// The helper gives card position 3 in each filled employer slot and 0 in empty ones. The Japan
// code is two spaces, which trims to empty. The picture name is the name plus ".jpg", which the
// touring news uses as its picture.
WrestlerRecord person(int16_t id, const std::string& name, std::array<int16_t, 3> employers,
                      const std::string& contract, int16_t over = 60) {
  WrestlerRecord w = basic_worker(id, name, 0);
  w.short_name = fixed_text(name, 10);
  w.employer = employers;
  for (std::size_t k = 0; k < 3; ++k) w.position[k] = employers[k] == 0 ? 0 : 3;
  w.contract = fixed_text(contract, 3);
  w.over = over;
  w.age = 30;
  w.wage = 10;
  w.brawl = w.tech = w.speed = 40;
  w.charisma = 40;
  w.morale = 50;
  w.japan = "  ";
  w.weight = "L";
  w.picture = fixed_text(name + ".jpg", 20);
  w.split = {fixed_text("None", 10), fixed_text("None", 10), fixed_text("None", 10)};
  w.disposition = {"F", "F", "F"};
  return w;
}

// The logo name "logo_" plus the initials is what release news shows as its picture. A smaller
// size number is the bigger promotion, for example 1 Global, 2 National, 4 Regional, 6 Backyard.
PromotionRecord promotion(int16_t id, int16_t size, const std::string& initials, int16_t image = 50,
                          int32_t money = 0) {
  PromotionRecord p = basic_promotion(id, "Promotion " + initials, initials);
  p.size = size;
  p.image = image;
  p.money = money;
  p.base = 1;
  p.logo = fixed_text("logo_" + initials + ".jpg", 20);
  return p;
}

// Members fill the first slots in order; later slots keep their defaults.
StableRecord stable(const std::string& name, int16_t fed_id, std::vector<int16_t> members) {
  StableRecord s;
  s.version = "4";
  s.name = fixed_text(name, 25);
  s.fed_id = fed_id;
  for (std::size_t k = 0; k < members.size(); ++k) s.members[k] = members[k];
  return s;
}

class RivalRosterSteps : public SaveSlotTest {
 protected:
  // Also called again by a test that runs several cases, each on a fresh slot.
  void SetUp() override {
    // Removing slot s1 first lets a looping test call SetUp again and start from an empty slot.
    std::filesystem::remove_all(game_.path() / "s1");
    make_slot();
    game_.make_standard();
    name_the_days();
    name_the_months();
    restore_day_steps();
    player_fed_id = player;
    new_game_info(player, make_date(2004, 5, 12));
    gameinfo_rec.industry_state = 50;
    // Hire and leave news default to never, so news appears only where a test turns an option on
    // or uses the shortlist.
    gameinfo_rec.mail_wres_hire = gameinfo_rec.mail_wres_leave = mail_option::never;
    game_date = make_date(2004, 5, 12);  // a Wednesday
    player_fed_size = 3;
    promotions_ = {promotion(player, 3, "PLY")};
    workers_.clear();
    stables_.clear();
    progress_.clear();
    next_id_ = 500;
    // The fixed seed keeps draws repeatable in tests that do not seed their own draws.
    seed_random(1);
  }
  void TearDown() override {
    forms::unload_all();
    // The day steps are restored here as well as in SetUp, so steps stubbed by run_day_with never
    // reach the next test.
    restore_day_steps();
    close_all_files();
    forget_file_images();
    reset_globals();
  }

  void write_slot() {
    // ASSERT_TRUE in a helper returns only from the helper, so the files below are then not
    // written and later reads fail in their own way.
    ASSERT_TRUE(store_game_info());
    write_file("promos.dat", promotions_);
    write_file("wrestler.dat", workers_);
    write_file("stables.dat", stables_);
  }
  std::vector<WrestlerRecord> workers_after() const { return read_file<WrestlerRecord>("wrestler.dat"); }
  // The search is linear. A missing id records a failure and returns a default record, so
  // comparisons after it fail instead of crashing.
  WrestlerRecord worker_after(int16_t id) const {
    for (const WrestlerRecord& w : workers_after())
      if (w.id == id) return w;
    ADD_FAILURE() << "no worker " << id;
    return {};
  }
  // Texts come back trimmed and in news.dat order, so tests can compare the whole sequence.
  std::vector<std::string> mails() const {
    std::vector<std::string> texts;
    for (const MailRecord& m : read_file<MailRecord>("news.dat")) texts.push_back(trim(m.text));
    return texts;
  }
  int roster_of(int16_t fed_id) const { return roster_in(workers_after(), fed_id); }

  // Workers on written contracts with the promotion, `count` of them, or as
  // many as its ideal roster when no count is given.
  void fill(const PromotionRecord& p, int count = -1, int16_t over = 1) {
    const int n = count >= 0 ? count : wres_amount(p.size, p.image);
    for (int k = 0; k < n; ++k) {
      const int16_t id = next_id_++;
      workers_.push_back(person(id, "Filler " + std::to_string(id), {p.id, 0, 0}, "Wri", over));
    }
  }
  // A promotion that neither signs nor releases today: at its ideal size,
  // counting the workers already there.
  void add_settled(const PromotionRecord& p) {
    // Workers already in workers_ with that promotion are counted first. Worker 1 holding RGA and
    // RGB slots therefore lowers both fills by one.
    promotions_.push_back(p);
    fill(p, wres_amount(p.size, p.image) - roster_in(workers_, p.id));
  }
  // A worker is counted once even when the promotion fills more than one of his slots, as with
  // {11, 0, 11}.
  static int roster_in(const std::vector<WrestlerRecord>& workers, int16_t fed_id) {
    return static_cast<int>(std::count_if(workers.begin(), workers.end(), [&](const WrestlerRecord& w) {
      return std::find(w.employer.begin(), w.employer.end(), fed_id) != w.employer.end();
    }));
  }

  // The day driver runs only the named steps.
  void run_day_with(const std::set<std::string>& steps) {
    // Every step not named is replaced by one that returns true, while the two hooks are stubbed.
    // Only the named steps then change files during the day advance.
    DayStepTable& table = day_step_table();
    table.my_shows_today = [](bool&) { return true; };
    table.plan_cpu_events = [](int16_t&) {};
    for (auto& [name, step] : table.steps)
      if (steps.count(name) == 0) step = [] { return true; };
    struct Lines : DayProgress {
      explicit Lines(std::vector<std::string>& lines) : lines(lines) {}
      void begin() override {}
      // Each progress line is kept as "percentage text", for example "5 Processing XPR wrestlers".
      void line(int16_t percentage, const std::string& text) override {
        lines.push_back(std::to_string(percentage) + " " + text);
      }
      void end() override {}
      void not_finished(const std::string&) override {}
      std::vector<std::string>& lines;
    } lines(progress_);
    bool cancelled = false;
    advance_day(cancelled, &lines);
  }

  std::vector<PromotionRecord> promotions_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StableRecord> stables_;
  std::vector<std::string> progress_;
  int16_t next_id_ = 500;
};

// ---- Weekly card positions ------------------------------------------------------------

TEST_F(RivalRosterSteps, TheWeeklyDayReRanksTheRivalsCardsButNotThePlayers) {
  // GLB is Global (size 1). ODD has size 9, which no card handles, so its worker keeps position 4.
  promotions_.push_back(promotion(11, 1, "GLB"));
  promotions_.push_back(promotion(12, 9, "ODD"));  // a size no card knows
  // Both is shared with the player. Only his GLB slot is re-ranked, from 7 to 1 at popularity 91.
  WrestlerRecord both = person(1, "Both", {player, 11, 0}, "Opn", 91);
  both.position = {7, 7, 0};
  WrestlerRecord odd = person(2, "Odd", {12, 0, 0}, "Wri", 91);
  odd.position = {4, 0, 0};
  WrestlerRecord talker = person(3, "Talker", {11, 0, 0}, "Wri", 95);
  talker.position = {25, 0, 0};
  // A manager whose skills are all 49 keeps position 50, and so does the non-wrestler at 25. The
  // copy with speed 50 and popularity 85 is put on the card at 2.
  WrestlerRecord manager = person(5, "Manager", {11, 0, 0}, "Wri", 95);
  manager.position = {50, 0, 0};
  manager.brawl = manager.tech = manager.speed = 49;
  WrestlerRecord fast_manager = manager;
  fast_manager.id = 6;
  fast_manager.name = fixed_text("Fast Manager", 25);
  fast_manager.speed = 50;
  fast_manager.over = 85;
  // With GLB in slots one and three and popularity 30, both GLB slots go to 5.
  WrestlerRecord twice = person(8, "Twice", {11, 0, 11}, "Opn", 30);
  twice.position = {1, 0, 1};
  // The fast manager's clients, before and after him in the file, and one of
  // the manager who stays.
  WrestlerRecord early = person(20, "Early Client", {11, 0, 0}, "Wri", 40);
  early.manager = {6, 0, 0};
  WrestlerRecord late = person(21, "Late Client", {11, 0, 11}, "Opn", 40);
  late.manager = {6, 0, 6};
  WrestlerRecord kept = person(22, "Kept Client", {11, 0, 0}, "Wri", 40);
  kept.manager = {5, 0, 0};
  workers_ = {early, both, odd, talker, manager, fast_manager, twice, late, kept};
  // The advance moves the date from this Sunday, and that is what lets the weekly step run.
  game_date = make_date(2004, 5, 9);  // Sunday: the day moves on to the weekly day
  write_slot();

  run_day_with({"weekly_cpu_card_positions"});

  EXPECT_EQ(worker_after(1).position, (std::array<int16_t, 3>{7, 1, 0}));
  EXPECT_EQ(worker_after(2).position[0], 4);
  EXPECT_EQ(worker_after(3).position[0], 25);
  EXPECT_EQ(worker_after(5).position[0], 50);
  EXPECT_EQ(worker_after(6).position[0], 2);
  EXPECT_EQ(worker_after(8).position, (std::array<int16_t, 3>{5, 0, 5}));
  // A manager put on the card manages nobody any more.
  EXPECT_EQ(worker_after(20).manager, (std::array<int16_t, 3>{0, 0, 0}));
  // The late client loses manager 6 from both slots where it appears. The kept client keeps
  // manager 5, who stayed off the card.
  EXPECT_EQ(worker_after(21).manager, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(worker_after(22).manager, (std::array<int16_t, 3>{5, 0, 0}));
}

// On the default Wednesday the weekly step does nothing, so position 6 survives despite popularity
// 95.
TEST_F(RivalRosterSteps, AnOrdinaryDayLeavesTheCardsAlone) {
  promotions_.push_back(promotion(11, 1, "GLB"));
  WrestlerRecord w = person(1, "Star", {11, 0, 0}, "Wri", 95);
  w.position = {6, 0, 0};
  workers_ = {w};
  write_slot();
  run_day_with({"weekly_cpu_card_positions"});
  EXPECT_EQ(worker_after(1).position[0], 6);
}

// ---- Wage releases ---------------------------------------------------------------------

TEST_F(RivalRosterSteps, WageReleasesFollowEachPromotionsCeiling) {
  // RGN is a Regional with 15 million, GLB a Global, and RCH a National with 40 million. Each is
  // tested against its own wage ceiling.
  promotions_.push_back(promotion(rival, 4, "RGN", 50, 15000000));
  promotions_.push_back(promotion(11, 1, "GLB"));
  promotions_.push_back(promotion(12, 2, "RCH", 50, 40000000));
  gameinfo_rec.mail_wres_leave = mail_option::always;
  auto paid = [](WrestlerRecord w, int16_t wage) {
    w.wage = wage;
    return w;
  };
  // Split is shared with the player and has a move and months pending. Only his RGN slot is
  // dropped.
  WrestlerRecord split_worker = paid(person(6, "Split", {rival, player, 0}, "Opn"), 90);
  split_worker.position = {7, 3, 0};
  split_worker.split = {fixed_text("Red", 10), fixed_text("Blue", 10), fixed_text("None", 10)};
  split_worker.move_fed = player;
  split_worker.contract_months = 4;
  WrestlerRecord guarded = paid(person(7, "Guarded", {rival, 0, 0}, "Opn"), 95);
  guarded.unsackable = flag_true;
  // For RGN the test pins the ceiling between 87 (kept) and 88 (released). Written contracts, the
  // Global's 400 and the rich National's 300 are all kept.
  workers_ = {paid(person(1, "Over", {rival, 0, 0}, "Opn"), 88),
              paid(person(2, "Under", {rival, 0, 0}, "Opn"), 87),
              paid(person(3, "Written", {rival, 0, 0}, "Wri"), 200),
              paid(person(4, "Global", {11, 0, 0}, "Opn"), 400),
              paid(person(5, "Rich", {12, 0, 0}, "Opn"), 300),
              split_worker,
              guarded,
              paid(person(8, "Unsigned", {rival, 0, 0}, "Non"), 99)};
  stables_ = {stable("Rivals", rival, {1, 6, 2}), stable("Mine", player, {6})};
  write_slot();

  run_day_with({"daily_cpu_wage_releases"});

  const WrestlerRecord over = worker_after(1);
  // A release that leaves no employer makes the contract "Non" and sets morale to 30.
  EXPECT_EQ(over.employer, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(trim(over.contract), "Non");
  EXPECT_EQ(over.morale, 30);
  // The kept ids 1 to 5 and 7 sit at index id - 1 in workers_. Their records must come back
  // unchanged.
  for (int16_t kept : {2, 3, 4, 5, 7}) EXPECT_EQ(worker_after(kept), workers_[static_cast<std::size_t>(kept - 1)]);

  // Worker 8 already had no contract. His RGN slot is cleared with no news.
  EXPECT_EQ(worker_after(8).employer[0], 0) << "let go without a word";

  const WrestlerRecord split = worker_after(6);
  // The player's slot and position stay. The emptied RGN slot's position reads 5 and its split
  // reads "None". The contract stays "Opn" because an employer remains, and the move and months
  // are cleared.
  EXPECT_EQ(split.employer, (std::array<int16_t, 3>{0, player, 0}));
  EXPECT_EQ(split.position, (std::array<int16_t, 3>{5, 3, 0}));
  EXPECT_EQ(trim(split.split[0]), "None");
  EXPECT_EQ(trim(split.split[1]), "Blue");
  EXPECT_EQ(trim(split.contract), "Opn");
  EXPECT_EQ(split.move_fed, 0);
  EXPECT_EQ(split.contract_months, 0);

  const auto stables_after = read_file<StableRecord>("stables.dat");
  // The rival stable loses ids 1 and 6 where they stood. Id 2 stays in the third slot, with no
  // compaction.
  EXPECT_EQ(stables_after[0].members[0], 0);
  EXPECT_EQ(stables_after[0].members[1], 0);
  EXPECT_EQ(stables_after[0].members[2], 2);
  EXPECT_EQ(stables_after[1].members[0], 6) << "a rival's release leaves the player's stable alone";
  // News follows file order. The sender is the initials plus " News" and the picture is the
  // promotion's logo.
  EXPECT_EQ(mails(), (std::vector<std::string>{"RGN have released Over!", "RGN have released Split!"}));
  EXPECT_EQ(trim(read_file<MailRecord>("news.dat")[0].sender), "RGN News");
  EXPECT_EQ(trim(read_file<MailRecord>("news.dat")[0].picture), "logo_RGN.jpg");
}

// Each case rebuilds the slot. "Sent" depends on the option, on the player's size compared with
// RGN's 4, on a second National employer, and on the shortlist.
TEST_F(RivalRosterSteps, ReleaseNewsFollowsTheOptionTheEmployersSizesAndTheShortlist) {
  // The Regional "RGN" lets go an open worker earning 88; `other` is a second
  // employer of his, 0 for none.
  struct Case {
    int16_t option, player_size;
    bool listed;
    int16_t other;
    bool sent;
  };
  constexpr int16_t national = 11;
  const std::vector<Case> cases = {
      // Always.
      {mail_option::always, 3, false, 0, true},
      {mail_option::always, 4, false, 0, true},
      {mail_option::always, 5, false, 0, true},
      {mail_option::always, 3, true, 0, true},
      {mail_option::always, 4, true, 0, true},
      {mail_option::always, 5, true, 0, true},
      // Only for direct rivals or above: RGN smaller than, as big as, bigger than the player's.
      {mail_option::rivals_or_above, 3, false, 0, false},
      {mail_option::rivals_or_above, 4, false, 0, true},
      {mail_option::rivals_or_above, 5, false, 0, true},
      {mail_option::rivals_or_above, 3, true, 0, true},
      {mail_option::rivals_or_above, 4, true, 0, true},
      {mail_option::rivals_or_above, 5, true, 0, true},
      {mail_option::rivals_or_above, 3, false, national, true},
      // Never, unless he is on the shortlist.
      {mail_option::never, 3, false, 0, false},
      {mail_option::never, 4, false, 0, false},
      {mail_option::never, 5, false, national, false},
      {mail_option::never, 3, true, 0, true},
      {mail_option::never, 4, true, 0, true},
      {mail_option::never, 5, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " player size " + std::to_string(c.player_size) +
                 (c.listed ? " shortlisted" : "") + (c.other != 0 ? " with a National employer" : ""));
    // Calling SetUp again gives each case a fresh slot and seed. The TearDown at the end of the
    // loop clears globals before the next case.
    SetUp();
    gameinfo_rec.mail_wres_leave = c.option;
    // The shortlist holds worker ids, so a 1 in any slot (here the fifteenth) lists Ann.
    if (c.listed) gameinfo_rec.shortlist[14] = 1;
    promotions_ = {promotion(player, c.player_size, "PLY"), promotion(rival, 4, "RGN"),
                   promotion(national, 2, "NAT")};
    player_fed_size = c.player_size;
    WrestlerRecord w = person(1, "Ann", {rival, c.other, 0}, "Opn");
    w.wage = 88;
    workers_ = {w};
    write_slot();
    // The step is called directly, without the day driver.
    daily_cpu_wage_releases();
    // Ann must be released in every case, so only the news differs.
    ASSERT_EQ(worker_after(1).employer[0], 0);
    EXPECT_EQ(mails(), c.sent ? std::vector<std::string>{"RGN have released Ann!"} : std::vector<std::string>{});
    TearDown();
  }
}

// ---- Surplus releases ----------------------------------------------------------------------

TEST_F(RivalRosterSteps, ACrowdedRosterReleasesTowardsItsIdeal) {
  // A Backyard with image 50 has an ideal of 8. With money the ceiling is 18, so 23 loses five.
  // Without money it loses eleven in the day and stops at 12, still above 8.
  struct Case {
    int32_t money;
    int remaining;
  };
  // A Backyard promotion with image 50 wants 8; 23 is 15 over.
  for (const Case& c : std::vector<Case>{{20000000, 18}, {0, 12}}) {
    SCOPED_TRACE(c.money);
    SetUp();
    const PromotionRecord crowded = promotion(rival, 6, "BKY", 50, c.money);
    promotions_.push_back(crowded);
    fill(crowded, 23, 10);
    write_slot();
    // The hiring step returns true even when it only releases.
    EXPECT_TRUE(daily_cpu_wrestler_hiring());
    EXPECT_EQ(roster_of(rival), c.remaining);
    TearDown();
  }
}

// W9 is fired when all values tie, so the later record goes. An open contract goes first and is
// "released", while written ones are "fired". A development worker (position 7) with popularity 5
// goes before an open contract. An open development worker goes before a written one. Being
// unsackable does not stop the one release needed.
TEST_F(RivalRosterSteps, TheLeastWantedWorkerGoesFirst) {
  struct Case {
    const char* what;
    std::function<void(std::vector<WrestlerRecord>&)> shape;
    int16_t released;
    std::string news;
  };
  // Nine workers of a Backyard promotion that wants eight: ids 1-9, all
  // written, popularity 15 and skills 40, so that each keeps (45 + 80) / 5 = 25.
  const std::vector<Case> cases = {
      {"equal values: the later one", [](std::vector<WrestlerRecord>&) {}, 9, "BKY have fired W9!"},
      {"open contract", [](std::vector<WrestlerRecord>& w) { w[2].contract = fixed_text("Opn", 3); }, 3,
       "BKY have released W3!"},
      {"development deal below an open contract",
       [](std::vector<WrestlerRecord>& w) {
         w[2].contract = fixed_text("Opn", 3);
         w[4].position[0] = 7;
         w[4].over = 5;
       },
       5, "BKY have fired W5!"},
      {"open development worker first",
       [](std::vector<WrestlerRecord>& w) {
         w[2].position[0] = 7;
         w[2].contract = fixed_text("Opn", 3);
         w[2].over = 20;
         w[7].position[0] = 7;
       },
       3, "BKY have released W3!"},
      {"all unsackable: still one goes",
       [](std::vector<WrestlerRecord>& w) {
         for (auto& one : w) one.unsackable = flag_true;
       },
       9, "BKY have fired W9!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    gameinfo_rec.mail_wres_leave = mail_option::always;
    promotions_.push_back(promotion(rival, 6, "BKY"));
    // Ids 1 to 9 sit at index id - 1, which is how the shape lambdas reach them.
    for (int16_t id = 1; id <= 9; ++id) workers_.push_back(person(id, "W" + std::to_string(id), {rival, 0, 0}, "Wri", 15));
    c.shape(workers_);
    write_slot();
    daily_cpu_wrestler_hiring();
    // Exactly one worker leaves, taking the roster from nine to eight, and one news line is
    // written.
    EXPECT_EQ(worker_after(c.released).employer[0], 0);
    EXPECT_EQ(roster_of(rival), 8);
    EXPECT_EQ(mails(), std::vector<std::string>{c.news});
    TearDown();
  }
}

TEST_F(RivalRosterSteps, AClientReleasedAfterHisManagerLeavesWithNoManager) {
  // Ten at a Backyard promotion that wants eight: the open-contract manager
  // goes first, his open-contract client second, both read before either left.
  promotions_.push_back(promotion(rival, 6, "BKY"));
  for (int16_t id = 1; id <= 8; ++id) workers_.push_back(person(id, "W" + std::to_string(id), {rival, 0, 0}, "Wri", 15));
  WrestlerRecord manager = person(9, "Manager", {rival, 0, 0}, "Opn", 0);
  manager.position = {50, 0, 0};
  manager.charisma = 0;
  WrestlerRecord client = person(10, "Client", {rival, 0, 0}, "Opn", 15);
  client.manager = {9, 0, 0};
  workers_.push_back(manager);
  workers_.push_back(client);
  write_slot();
  daily_cpu_wrestler_hiring();
  // Both leave. The client's manager slot is cleared because the manager left.
  EXPECT_EQ(worker_after(9).employer[0], 0);
  EXPECT_EQ(worker_after(10).employer[0], 0);
  EXPECT_EQ(worker_after(10).manager, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(roster_of(rival), 8);
}

// ---- Signings ---------------------------------------------------------------------------------

// The signing promotion "XPR" (id 10) comes first and signs worker 1, the
// first record, at its first attempt; promotions 11 (Regional "RGA", image
// 50), 12 (Regional "RGB", image 60) and 13 (Global "GLB") are settled at
// their ideal sizes, worker 1 counted. The player's promotion "PLY" is Small.
class Signings : public RivalRosterSteps {
 protected:
  // `later`: the draws wanted after the sampling draw that picks worker 1.
  void sign(int16_t size, const WrestlerRecord& candidate, std::vector<std::pair<int, int>> later = {}) {
    // XPR is first in promos.dat so that it acts before the settled promotions. PLY is Small (5).
    promotions_ = {promotion(rival, size, "XPR"), promotion(player, 5, "PLY")};
    player_fed_size = 5;
    workers_ = {candidate};
    add_settled(promotion(11, 4, "RGA"));
    add_settled(promotion(12, 4, "RGB", 60));
    add_settled(promotion(13, 1, "GLB"));
    write_slot();
    // One sampling draw a worker record, the first of them 1.
    std::vector<std::pair<int, int>> draws(workers_.size(), {10, 0});
    draws.front().second = 1;
    draws.insert(draws.end(), later.begin(), later.end());
    // seed_giving turns the wanted sequence into a seed, which is kept in seed_ and then applied.
    seed_ = seed_giving(draws);
    seed_random(seed_);
    daily_cpu_wrestler_hiring();
  }
  uint32_t seed_ = 0;
};

TEST_F(Signings, AFreeWorkersContractFollowsTheSize) {
  struct Case {
    const char* what;
    int16_t size, over, wage;
    std::string japan;
    std::string contract;
    int lowest_months, highest_months;
    int16_t wage_after, position;
    std::vector<std::pair<int, int>> draws;  // after the sampling draw
  };
  // National (2): popularity 81 is slot 1 and 71 is slot 2, both written for 7 to 16 months. At
  // 60, a draw of 4 of 6 gives open and 5 gives written. A Japan regular ("NO") is open even at
  // 81. A Global signs for 13 to 28 months, at position 4 for popularity 60, and its wage goes
  // from 295 up to the 300 cap. The test pins wage 50 at 58 for National and 56 for Cult, and
  // Small keeps 20.
  const std::vector<Case> cases = {
      {"national main eventer: written", 2, 81, 50, "  ", "Wri", 7, 16, 58, 1, {}},
      {"national upper midcarder: written", 2, 71, 50, "  ", "Wri", 7, 16, 58, 2, {}},
      {"national midcarder, draw 4 of 6: open", 2, 60, 50, "  ", "Opn", 0, 0, 58, 3, {{6, 4}}},
      {"national midcarder, draw 5 of 6: written", 2, 60, 50, "  ", "Wri", 7, 16, 58, 3, {{6, 5}}},
      {"japanese regular: open, no months", 2, 81, 50, "NO", "Opn", 0, 0, 58, 1, {}},
      {"global: written, the wage capped", 1, 60, 295, "  ", "Wri", 13, 28, 300, 4, {}},
      {"cult: open", 3, 60, 50, "  ", "Opn", 0, 0, 56, 2, {}},
      {"small: open", 5, 30, 20, "  ", "Opn", 0, 0, 20, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    gameinfo_rec.mail_wres_hire = mail_option::always;
    WrestlerRecord free = person(1, "Ann", {0, 0, 0}, "Non", c.over);
    free.wage = c.wage;
    free.japan = c.japan;
    // Morale 90 must rise to 100, the third-slot gimmick 44 must move to slot one, and the turn
    // and debut flags must flip.
    free.morale = 90;
    free.gimmick = {0, 0, 44};
    free.turn_prepared = flag_true;
    free.debuted = flag_false;
    sign(c.size, free, c.draws);
    const WrestlerRecord w = worker_after(1);
    EXPECT_EQ(w.employer, (std::array<int16_t, 3>{rival, 0, 0}));
    EXPECT_EQ(trim(w.contract), c.contract);
    EXPECT_GE(w.contract_months, c.lowest_months);
    EXPECT_LE(w.contract_months, c.highest_months);
    EXPECT_EQ(w.wage, c.wage_after);
    EXPECT_EQ(w.position[0], c.position);
    EXPECT_EQ(w.morale, 100);
    EXPECT_EQ(w.gimmick[0], 44);
    EXPECT_EQ(w.turn_prepared, flag_false);
    EXPECT_EQ(w.debuted, flag_true);
    // A written signing names the promotion first. An open one names the worker first.
    const std::string news = c.contract == "Wri" ? "XPR have signed Ann to a written contract!"
                                                 : "Ann has agreed to an open contract with XPR!";
    EXPECT_EQ(mails(), std::vector<std::string>{news});
    TearDown();
  }
}

TEST_F(Signings, AFullOpenWorkerLeavesHisWeakestEmployer) {
  // Statuses: RGA 250, PLY 150, RGB 260; the Cult promotion has 350.
  WrestlerRecord w = person(1, "Ann", {11, player, 12}, "Opn", 60);
  w.manager = {0, 33, 0};
  w.turn_prepared = flag_true;
  // Feud 1 pairs Ann with worker 77. Taking her from the player ends it by clearing wres1.
  std::vector<FeudRecord> feuds(8, FeudRecord::blank());
  feuds[1].wres1 = 1;
  feuds[1].wres2 = 77;
  stables_ = {stable("Mine", player, {1}), stable("Theirs", 11, {1})};
  ASSERT_TRUE(rewrite_file(feud_stem, feuds));
  sign(3, w);

  const WrestlerRecord after = worker_after(1);
  EXPECT_EQ(after.employer, (std::array<int16_t, 3>{11, rival, 12}));
  EXPECT_EQ(after.position[1], 2);
  EXPECT_EQ(after.manager[1], 0);
  EXPECT_EQ(trim(after.contract), "Opn");
  EXPECT_EQ(after.turn_prepared, flag_false);
  EXPECT_EQ(read_file<FeudRecord>("feudinfo.dat")[1].wres1, 0) << "his feud with the player ends";
  // The player's stable loses her and RGA's stable keeps her.
  const auto stables_after = read_file<StableRecord>("stables.dat");
  EXPECT_EQ(stables_after[0].members[0], 0);
  EXPECT_EQ(stables_after[1].members[0], 1);
  // Sent under "Never": he was the player's.
  EXPECT_EQ(mails(), std::vector<std::string>{"Ann has decided to work for XPR rather than PLY!"});
}

TEST_F(Signings, ANationalPromotionTakesAnOpenWorkerForItselfAlone) {
  // National 450 beats the player's Small 150 and RGA's 250.
  WrestlerRecord w = person(1, "Ann", {player, 11, 0}, "Opn", 60);
  w.gimmick = {0, 17, 0};
  w.manager = {5, 6, 0};
  stables_ = {stable("Mine", player, {1}), stable("Theirs", 11, {8, 1}), stable("Others", 12, {1})};
  gameinfo_rec.mail_wres_hire = mail_option::rivals_or_above;
  sign(2, w);

  // A National becomes sole employer. Ann's slot-two gimmick 17 moves to slot one, every manager
  // slot is cleared, and she signs written for 7 to 16 months at position 3.
  const WrestlerRecord after = worker_after(1);
  EXPECT_EQ(after.employer, (std::array<int16_t, 3>{rival, 0, 0}));
  EXPECT_EQ(after.position, (std::array<int16_t, 3>{3, 0, 0}));
  EXPECT_EQ(after.manager, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(after.gimmick[0], 17);
  EXPECT_EQ(trim(after.contract), "Wri");
  EXPECT_GE(after.contract_months, 7);
  EXPECT_LE(after.contract_months, 16);
  // Her id is cleared from the player's and RGA's stables. Id 8 keeps its place, so nothing is
  // compacted.
  const auto stables_after = read_file<StableRecord>("stables.dat");
  EXPECT_EQ(stables_after[0].members[0], 0);
  EXPECT_EQ(stables_after[1].members[1], 0);
  EXPECT_EQ(stables_after[1].members[0], 8);
  EXPECT_EQ(stables_after[2].members[0], 1) << "a promotion he never worked for keeps him";
  EXPECT_EQ(mails(), std::vector<std::string>{"XPR have signed independent worker Ann to a written contract!"});
}

TEST_F(Signings, AnOpenWorkerWithAFreeSlotAddsTheCultPromotion) {
  WrestlerRecord w = person(1, "Ann", {11, 0, 0}, "Opn", 60);
  w.gimmick = {21, 0, 0};
  sign(3, w);
  // The free third slot is filled by XPR in slot two. Her slot-one gimmick 21 is copied there,
  // with position 2.
  const WrestlerRecord after = worker_after(1);
  EXPECT_EQ(after.employer, (std::array<int16_t, 3>{11, rival, 0}));
  EXPECT_EQ(after.gimmick[1], 21);
  EXPECT_EQ(after.position[1], 2);
  EXPECT_TRUE(mails().empty()) << "the option is Never and he was not the player's";
}

TEST_F(Signings, NobodyOnAWrittenContractIsSigned) {
  WrestlerRecord w = person(1, "Ann", {11, 0, 0}, "Wri", 60);
  sign(3, w);
  // The record is unchanged in every field, and XPR gains nobody.
  EXPECT_EQ(worker_after(1), w);
  EXPECT_EQ(roster_of(rival), 0);
}

TEST_F(Signings, HiringNewsFollowsTheOptionTheSizeAndTheShortlist) {
  struct Case {
    int16_t option, size, player_size;
    bool listed, sent;
  };
  // Always sends news. Rivals-or-above sends for a signer as big as or bigger than the player, or
  // when Ann is shortlisted. Never sends only for the shortlist.
  const std::vector<Case> cases = {
      {mail_option::always, 5, 1, false, true},          {mail_option::rivals_or_above, 4, 4, false, true},
      {mail_option::rivals_or_above, 5, 4, false, false}, {mail_option::rivals_or_above, 5, 4, true, true},
      {mail_option::never, 1, 6, false, false},          {mail_option::never, 1, 6, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.size) + " " + std::to_string(c.player_size));
    SetUp();
    gameinfo_rec.mail_wres_hire = c.option;
    if (c.listed) gameinfo_rec.shortlist[3] = 1;
    // A Global signer gets popularity 60 and the others get 30.
    WrestlerRecord free = person(1, "Ann", {0, 0, 0}, "Non", c.size == 1 ? 60 : 30);
    promotions_ = {promotion(rival, c.size, "XPR"), promotion(player, c.player_size, "PLY")};
    workers_ = {free};
    write_slot();
    player_fed_size = c.player_size;
    // Ann is the only worker, so one range-10 draw of 1 picks her.
    seed_random(seed_giving({{10, 1}}));
    daily_cpu_wrestler_hiring();
    ASSERT_EQ(worker_after(1).employer[0], rival);
    EXPECT_EQ(mails().size(), c.sent ? 1u : 0u);
    TearDown();
  }
}

// ---- How many a day -----------------------------------------------------------------------------

TEST_F(RivalRosterSteps, AStarvedPromotionSignsAtMostElevenADayThroughTheDriver) {
  // A Global promotion with image 50 wants 56; it has 41.
  const PromotionRecord starved = promotion(rival, 1, "XPR");
  promotions_.push_back(starved);
  fill(starved, 41);
  for (int k = 0; k < 60; ++k) {
    const int16_t id = next_id_++;
    workers_.push_back(person(id, "Free " + std::to_string(id), {0, 0, 0}, "Non", 70));
  }
  // Progress lines are only written with show_progress on. There is one line for XPR and none for
  // the player's own promotion.
  gameinfo_rec.show_progress = flag_true;
  write_slot();
  run_day_with({"daily_cpu_wrestler_hiring"});
  EXPECT_EQ(roster_of(rival), 52);
  EXPECT_NE(std::find(progress_.begin(), progress_.end(), "5 Processing XPR wrestlers"), progress_.end());
  EXPECT_EQ(std::find(progress_.begin(), progress_.end(), "5 Processing PLY wrestlers"), progress_.end());
}

// Over the ideal of 8, a promotion with 20 million fills up to 18 (13 gains five). At exactly 8 it
// signs nobody, and without money 13 falls back to 8.
TEST_F(RivalRosterSteps, ARichPromotionOverItsIdealSignsUpToTenMore) {
  struct Case {
    int workers;
    int32_t money;
    int after;
  };
  // A Backyard promotion with image 50 wants 8, a rich one over it 18.
  for (const Case& c : std::vector<Case>{{13, 20000000, 18}, {8, 20000000, 8}, {13, 0, 8}}) {
    SCOPED_TRACE(std::to_string(c.workers) + " " + std::to_string(c.money));
    SetUp();
    const PromotionRecord rich = promotion(rival, 6, "BKY", 50, c.money);
    promotions_.push_back(rich);
    fill(rich, c.workers);
    for (int k = 0; k < 60; ++k) {
      const int16_t id = next_id_++;
      workers_.push_back(person(id, "Free " + std::to_string(id), {0, 0, 0}, "Non", 10));
    }
    write_slot();
    daily_cpu_wrestler_hiring();
    EXPECT_EQ(roster_of(rival), c.after);
    TearDown();
  }
}

TEST_F(RivalRosterSteps, AnAttemptThatFindsNobodyEndsTheDayForThatPromotion) {
  promotions_.push_back(promotion(rival, 3, "XPR"));
  // Nobody can be signed: Taken is written with the player and Young is 17.
  workers_ = {person(1, "Taken", {player, 0, 0}, "Wri"), person(2, "Young", {0, 0, 0}, "Non")};
  workers_[1].age = 17;
  write_slot();
  seed_random(5);
  daily_cpu_wrestler_hiring();
  // Each of the two workers is drawn once and no second attempt follows.
  EXPECT_TRUE(drawn_since(5, 2)) << "one draw for each of the two workers, once";
  EXPECT_EQ(roster_of(rival), 0);
}

// ---- Japanese touring rosters ----------------------------------------------------------------

class TouringRosters : public RivalRosterSteps {
 protected:
  // Workers: 1 a Nozomi regular who is not strong enough to stay; 2 a strong
  // one of the player's Global promotion; 3 a strong one of a Global computer
  // promotion and a Regional one; 4 a free worker who joins; 5-9 workers
  // never taken (written, manager, 17, touring elsewhere, Global employer).
  void make_world() {
    // The player's promotion is Global, so Mine can be pressed. GLB is Global and RGN Regional.
    promotions_ = {promotion(player, 1, "PLY"), promotion(11, 1, "GLB"), promotion(12, 4, "RGN")};
    player_fed_size = 1;
    // Weak is popularity 74 with skills 79, and he loses his "NO" place.
    WrestlerRecord weak = person(1, "Weak", {0, 0, 0}, "Wri", 74);
    weak.brawl = weak.tech = weak.speed = 79;
    weak.japan = "NO";
    WrestlerRecord mine = person(2, "Mine", {player, 0, 0}, "Wri", 75);
    mine.japan = "NO";
    // Theirs is open with GLB and RGN and has a manager in each slot. Only the Global slot is
    // lost, with its manager.
    WrestlerRecord theirs = person(3, "Theirs", {11, 12, 0}, "Opn", 30);
    theirs.tech = 80;
    theirs.japan = "NO";
    theirs.manager = {9, 8, 0};
    WrestlerRecord manager = person(6, "Manager", {0, 0, 0}, "Non", 90);
    manager.position = {0, 50, 0};
    WrestlerRecord young = person(7, "Young", {0, 0, 0}, "Non", 90);
    young.age = 17;
    WrestlerRecord elsewhere = person(8, "Elsewhere", {0, 0, 0}, "Non", 90);
    elsewhere.japan = "NJ";
    workers_ = {weak,    mine, theirs, person(4, "Joins", {0, 0, 0}, "Non", 20), person(5, "Written", {12, 0, 0}, "Wri", 90),
                manager, young, elsewhere, person(9, "Global", {0, 11, 0}, "Opn", 90)};
    // Mine holds the only title, so losing him to Japan vacates it.
    std::vector<BeltRecord> belts(1);
    reset_title_history(belts[0], "Mine");
    belts[0].holder1 = 2;
    belts[0].image = 50;
    ASSERT_TRUE(rewrite_file(belt_stem, belts));
    stables_ = {stable("Mine", player, {2}), stable("Theirs", 11, {3}), stable("Others", 12, {3})};
    // June 30, so the advance lands on the first of July.
    game_date = make_date(2004, 6, 30);
    write_slot();
  }
};

TEST_F(TouringRosters, OnTheFirstOfJulyNozomiProRebuildsItsRoster) {
  struct Case {
    int mine_draw;
    bool mine_stays;
  };
  // A draw of 1 keeps Mine on the touring roster, which costs the player his contract. A draw of 3
  // drops him and he stays the player's.
  for (const Case& c : std::vector<Case>{{1, true}, {3, false}}) {
    SCOPED_TRACE(c.mine_draw);
    SetUp();
    make_world();
    // One draw for each Nozomi regular in file order, then the title's loss.
    seed_random(seed_giving({{4, 0}, {4, c.mine_draw}, {4, 2}}));
    run_day_with({"daily_japan_rosters"});

    // Weak loses the Japan code and Joins gains "NO". Ids 5, 6, 7 and 9 are never taken, and
    // Elsewhere keeps "NJ".
    EXPECT_EQ(trim(worker_after(1).japan), "");
    EXPECT_EQ(trim(worker_after(4).japan), "NO");
    for (int16_t never : {5, 6, 7, 9}) EXPECT_EQ(trim(worker_after(never).japan), "") << never;
    EXPECT_EQ(trim(worker_after(8).japan), "NJ");

    const WrestlerRecord theirs = worker_after(3);
    // The Global slot and its manager 9 are cleared, while RGN and manager 8 stay. The contract
    // stays open because RGN remains.
    EXPECT_EQ(theirs.employer, (std::array<int16_t, 3>{0, 12, 0}));
    EXPECT_EQ(theirs.manager, (std::array<int16_t, 3>{0, 8, 0}));
    EXPECT_EQ(trim(theirs.contract), "Opn");
    const auto stables_after = read_file<StableRecord>("stables.dat");
    // GLB's stable drops him and RGN's stable keeps him.
    EXPECT_EQ(stables_after[1].members[0], 0);
    EXPECT_EQ(stables_after[2].members[0], 3);

    const WrestlerRecord mine = worker_after(2);
    const std::string pressed = " has decided to not work for any North American promotions at a global level!";
    // The announcement comes first, then Mine's departure when he stays, then Theirs'.
    std::vector<std::string> expected = {"Nozomi Pro have announced this year's roster of touring workers."};
    if (c.mine_stays) {
      EXPECT_EQ(trim(mine.japan), "NO");
      EXPECT_EQ(mine.employer[0], 0);
      EXPECT_EQ(trim(mine.contract), "Non");
      EXPECT_EQ(read_file<BeltRecord>("belt.dat")[0].holder1, 0) << "his title falls vacant";
      EXPECT_EQ(stables_after[0].members[0], 0);
      expected.push_back("Due to pressure from Japan, Mine" + pressed);
    } else {
      EXPECT_EQ(trim(mine.japan), "");
      EXPECT_EQ(mine.employer[0], player);
    }
    expected.push_back("Due to pressure from Japan, Theirs" + pressed);
    EXPECT_EQ(mails(), expected);
    // The announcement is sent from "Japan" with the Nozomi logo. The next news shows the
    // departing worker's own picture.
    const auto news = read_file<MailRecord>("news.dat");
    EXPECT_EQ(trim(news[0].sender), "Japan");
    EXPECT_EQ(trim(news[0].picture), "logo_NOZOMI.jpg");
    EXPECT_EQ(trim(news[1].picture), c.mine_stays ? "Mine.jpg" : "Theirs.jpg");

    // The next day nothing changes.
    const auto before = workers_after();
    // A second run changes no worker and adds no news.
    run_day_with({"daily_japan_rosters"});
    EXPECT_EQ(workers_after(), before);
    EXPECT_EQ(mails().size(), expected.size());
    TearDown();
  }
}

TEST_F(TouringRosters, PressureComesFromThreePromotionsAndItsNewsFollowsTheOption) {
  struct Case {
    Date day;
    const char* code;
    int16_t option;
    bool listed;
    bool leaves, told;
  };
  // On March 1 an "NJ" star leaves his Global employer. News of it is sent under always or the
  // shortlist, but not under never or rivals-or-above. On February 1 a "Z1" star stays. Every case
  // expects one news item, plus a second only when his leaving is told.
  const std::vector<Case> cases = {
      {make_date(2004, 3, 1), "NJ", mail_option::never, false, true, false},
      {make_date(2004, 3, 1), "NJ", mail_option::never, true, true, true},
      {make_date(2004, 3, 1), "NJ", mail_option::always, false, true, true},
      {make_date(2004, 3, 1), "NJ", mail_option::rivals_or_above, false, true, false},
      {make_date(2004, 2, 1), "Z1", mail_option::always, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::to_string(c.option));
    SetUp();
    promotions_ = {promotion(player, 2, "PLY"), promotion(11, 1, "GLB")};
    player_fed_size = 2;
    gameinfo_rec.mail_wres_leave = c.option;
    // Slot 0 holding 1 puts the star on the shortlist.
    if (c.listed) gameinfo_rec.shortlist[0] = 1;
    WrestlerRecord star = person(1, "Star", {11, 0, 0}, "Opn", 90);
    star.japan = c.code;
    workers_ = {star};
    write_slot();
    // The date is set after writing, and the step is called directly, so it runs for this very
    // day.
    game_date = c.day;
    seed_random(seed_giving({{4, 1}}));
    daily_japan_rosters();
    EXPECT_EQ(worker_after(1).employer[0], c.leaves ? 0 : 11);
    EXPECT_EQ(trim(worker_after(1).contract), c.leaves ? "Non" : "Opn");
    EXPECT_EQ(mails().size(), c.told ? 2u : 1u);
    TearDown();
  }
}

// ---- A worker taken from the player -------------------------------------------------------------

TEST_F(RivalRosterSteps, ATitleWithTenReignsDropsTheOldestWhenVacated) {
  // Ten reigns fill the history. Each entry's first date is its won date, and the third is its
  // lost date. The current reign (k = 0) carries a 1980 lost date.
  std::vector<BeltRecord> belts(1);
  BeltRecord& belt = belts[0];
  belt.holder1 = 1;
  belt.image = 40;
  for (int k = 0; k < 10; ++k) {
    belt.history[static_cast<std::size_t>(k)] =
        BeltHistoryEntry{make_date(2003, 10 - k, 1), fixed_text("Holder " + std::to_string(k + 1), 25),
                         k == 0 ? make_date(1980, 1, 1) : make_date(2003, 11 - k, 1)};
  }
  ASSERT_TRUE(rewrite_file(belt_stem, belts));
  // wres_rec names the worker being cleared up, here holder1 of the belt.
  wres_rec.id = 1;
  stolen_clear_up();
  const BeltRecord after = read_file<BeltRecord>("belt.dat")[0];
  // Vacating puts "Vacant" on top and shifts every reign down one, which drops Holder 10. The old
  // current reign, now second, gets today as its lost date. Holder 9, who won on 2003-02-01, ends
  // up last.
  EXPECT_EQ(trim(after.history[0].holder_name), "Vacant");
  for (int k = 1; k < 10; ++k)
    EXPECT_EQ(trim(after.history[static_cast<std::size_t>(k)].holder_name), "Holder " + std::to_string(k)) << k;
  EXPECT_EQ(after.history[1].lost_date, game_date);
  EXPECT_EQ(after.history[9].won_date, make_date(2003, 2, 1));
}

}  // namespace
}  // namespace test_rival_signings
