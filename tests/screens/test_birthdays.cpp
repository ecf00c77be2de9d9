// The 1st of the month ages the industry: birthdays with their skills and
// talent, the retirement tables, announcements and retirements with every
// link to the retiree cut, second careers on the staff, the assistant's
// birthday list and the new relationships between workers. Draws are forced
// with chosen seeds; each step also runs once through the day driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "simulation/birthdays.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/relationships.h"
#include "simulation/second_careers.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"
#include "tests/support/scripted_dialogs.h"

namespace test_birthdays {
using namespace core;

// Promotion ids. SetUp gives the rival size 1, the player size 3 and the small one size 5, so a
// smaller size number stands above the player in the mail options tested below.
constexpr int16_t player = 4;
constexpr int16_t rival = 7;  // Global
constexpr int16_t small = 8;  // Small
// The month just ended on this date is February. That is the default birth month of both helpers,
// so records they build have their birthday in every step run on it.
const Date first_of_march = make_date(2004, 3, 1);
using Draws = std::vector<std::pair<int, int>>;

// Builds a worker on top of basic_worker with plain 50s in the three skills and in over. The tests
// below read their expected numbers against these 50s.
WrestlerRecord worker(int16_t id, const std::string& name, int16_t employer, int16_t age, int16_t birth_month = 2) {
  WrestlerRecord w = basic_worker(id, name, employer);
  w.age = age;
  w.birth_month = birth_month;
  // The short name is the last word of the name and the picture is the first word plus ".jpg". The
  // expected mails ("Able.jpg", "Old.jpg") and the rookie's short name check depend on this.
  w.short_name = fixed_text(name.substr(name.rfind(' ') + 1), 10);
  w.picture = fixed_text(name.substr(0, name.find(' ')) + ".jpg", 20);
  w.brawl = w.tech = w.speed = 50;
  w.over = 50;
  // A free agent gets contract "Non". Other workers keep whatever contract basic_worker gives.
  if (employer == 0) w.contract = fixed_text("Non", 3);
  return w;
}

// Builds a staff member with talent 50, so talent changes can be read as offsets from 50. The
// contract is "Non" without an employer and "Wri" with one.
StaffRecord staff_member(int16_t id, const std::string& name, int16_t role, int16_t employer, int16_t age,
                         int16_t birth_month = 2) {
  StaffRecord s = basic_staff(id, name, role, employer);
  s.age = age;
  s.birth_month = birth_month;
  s.talent = 50;
  s.contract = fixed_text(employer == 0 ? "Non" : "Wri", 3);
  s.picture = fixed_text("Boss.jpg", 20);
  return s;
}

// Each test starts from a fresh save slot holding three promotions and stored game info dated the
// 1st of March, with the player's promotion set as the current one.
class BirthdaysTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    keep_errors();
    name_the_days();
    name_the_months();
    player_fed_id = player;
    PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
    mine.size = 3;
    PromotionRecord big = basic_promotion(rival, "Alpha Combat", "ABC");
    big.size = 1;
    PromotionRecord little = basic_promotion(small, "Delta Mat", "DEF");
    little.size = 5;
    // Stored in the order rival, player, small, so promotions_[0] and promos.dat[0] are the rival
    // and [2] the small promotion; later tests index by this order.
    promotions_ = {big, mine, little};
    write_file("promos.dat", promotions_);
    new_game_info(player, first_of_march);
    ASSERT_TRUE(store_game_info());
    // Kept equal to the size written for the player's promotion, because the mail options compare
    // an employer's size against it.
    player_fed_size = 3;
    game_date = first_of_march;
  }
  // restore_day_steps undoes the table that advance_to rewrites, and reset_globals clears
  // wres_rec, gameinfo_rec and game_date, which the tests set directly.
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    close_all_files();
    reset_globals();
  }

  std::vector<MailRecord> mails() const { return read_file<MailRecord>("news.dat"); }
  std::vector<std::string> mail_lines() const {
    std::vector<std::string> lines;
    // Flattens each mail to "sender | text | picture" with trimmed fields, so whole mails can be
    // compared as strings.
    for (const MailRecord& m : mails()) lines.push_back(trim(m.sender) + " | " + trim(m.text) + " | " + trim(m.picture));
    return lines;
  }

  // One pass of the step on `date` with the draws given.
  // Returns the seed used.
  uint32_t age_world(const Draws& draws, Date date = first_of_march) {
    // The step reads the global date, so the date must be set before the seed and the call.
    game_date = date;
    // seed_giving finds a seed that makes the random source yield the listed draws in order. The
    // seed is returned so that drawn_since can later count how many draws the step used.
    const uint32_t seed = seed_giving(draws);
    seed_random(seed);
    EXPECT_TRUE(monthly_birthdays_retirements());
    return seed;
  }

  // The day from the last of the month to the 1st, with only `step` at work.
  void advance_to(Date first, const std::string& step, bool (*routine)()) {
    // Every other day step is silenced so that only `routine` runs when the day turns over. This
    // checks that the step is wired into the driver under the name `step`.
    quiet_day_steps();
    day_step_table().steps[step] = routine;
    game_.make_standard();
    graphical_buttons = flag_false;
    // The game info is rebuilt for the eve of `first`, and the fixture's shortlist is stored with
    // it. The retirement test relies on this stored shortlist.
    new_game_info(player, first - 1);
    gameinfo_rec.shortlist = shortlist_;
    ASSERT_TRUE(store_game_info());
    game_date = first - 1;
    bool cancelled = false;
    // advance_day moves the date by one day; the assertion below confirms it landed on `first` and
    // was not cancelled.
    advance_day(cancelled);
    ASSERT_EQ(game_date, first);
  }

  std::vector<PromotionRecord> promotions_;
  // A shortlist copied into the game info by advance_to. Each entry is a worker id, and 0 marks an
  // empty slot.
  std::array<int16_t, 15> shortlist_{};
  ScriptedDialogs dialogs_;
};

// ---- Birthdays -----------------------------------------------------------------------

TEST_F(BirthdaysTest, TheMonthJustEndedHasItsBirthdays) {
  // On 1 March the month just ended is 2. On 1 January it wraps back to December, 12, not 0.
  EXPECT_EQ(birthday_month(), 2);
  game_date = make_date(2004, 1, 1);
  EXPECT_EQ(birthday_month(), 12);

  // For each date, the record born in the month just ended ages by one and the record born in the
  // current month does not. This holds for workers and staff alike.
  for (const auto& [date, born_then, born_now] :
       {std::tuple{make_date(2004, 1, 1), int16_t{12}, int16_t{1}}, std::tuple{first_of_march, int16_t{2}, int16_t{3}}}) {
    write_file("wrestler.dat", std::vector{worker(1, "Able Ash", player, 20, born_then),
                                           worker(2, "Bret Bell", player, 20, born_now)});
    write_file("staff.dat", std::vector{staff_member(1, "Cody Cole", 6, player, 20, born_then),
                                        staff_member(2, "Dana Dunn", 6, player, 20, born_now)});
    // No draws are forced. Ages change without any random draw.
    age_world({}, date);
    const auto workers = read_file<WrestlerRecord>("wrestler.dat");
    const auto staff = read_file<StaffRecord>("staff.dat");
    EXPECT_EQ(workers[0].age, 21) << format_date(date, "dd mmmm");
    EXPECT_EQ(workers[1].age, 20) << format_date(date, "dd mmmm");
    EXPECT_EQ(staff[0].age, 21) << format_date(date, "dd mmmm");
    EXPECT_EQ(staff[1].age, 20) << format_date(date, "dd mmmm");
  }
  expect_clean_finish();
}

TEST_F(BirthdaysTest, StaffTalentMovesWithAge) {
  struct Case {
    int16_t age_before;
    Draws draws;
    int16_t talent;
  };
  // Each row is the age before the birthday, the forced draws and the talent after, with the new
  // age in the trailing comment. From 31 to 39 a draw from 4 is added: at 31 a 3 gives 53. From 46
  // a draw from 5 is taken off: a 4 gives 46. At 30, 40 and 45 no draw is made at all.
  const Case cases[] = {
      {29, {}, 50},          // 30
      {30, {{4, 3}}, 53},    // 31
      {38, {{4, 4}}, 54},    // 39
      {39, {}, 50},          // 40
      {44, {}, 50},          // 45
      {45, {{5, 4}}, 46},    // 46
      {45, {{5, 1}}, 49},
  };
  for (const Case& c : cases) {
    write_file("staff.dat", std::vector{staff_member(1, "Cody Cole", 6, player, c.age_before)});
    const uint32_t seed = age_world(c.draws);
    // Checks that the step used exactly the listed draws, so a missing or extra draw at any age
    // fails here.
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(c.draws.size()))) << "the draws at " << c.age_before + 1;
    EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].talent, c.talent) << "at " << c.age_before + 1;
  }
  StaffRecord top = staff_member(1, "Cody Cole", 6, player, 33);
  top.talent = 99;
  StaffRecord bottom = staff_member(2, "Dana Dunn", 6, player, 47);
  bottom.talent = 2;
  write_file("staff.dat", std::vector{top, bottom});
  // At 34, 99 plus a 4 is capped at 100. At 48, 2 minus a 5 is floored at 0.
  age_world({{4, 4}, {5, 5}});
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].talent, 100);
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[1].talent, 0);
  expect_clean_finish();
}

TEST_F(BirthdaysTest, WorkersSkillsMoveWithAge) {
  struct Case {
    std::string what;
    int16_t age_before;
    Draws draws;
    std::array<int16_t, 3> skills;  // brawl, tech, speed
  };
  // Each row gives the three skills after the forced draws. A first draw of 3 leaves all three
  // skills at 50 and uses no further skill draw.
  const Case cases[] = {
      {"a young worker drawing 3 keeps his skills", 24, {{5, 3}}, {50, 50, 50}},
      {"a young worker gains and loses", 24, {{5, 1}, {5, 5}, {5, 1}, {5, 2}, {5, 4}, {5, 3}, {5, 3}}, {54, 48, 50}},
      {"at 34 still young", 33, {{5, 2}, {5, 1}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 1}}, {46, 50, 54}},
      {"at 35 he loses 2 and a fifth", 34, {{5, 3}, {5, 1}, {5, 3}, {5, 5}, {40, 2}}, {47, 45, 43}},
  };
  for (const Case& c : cases) {
    write_file("wrestler.dat", std::vector{worker(1, "Able Ash", player, c.age_before)});
    const uint32_t seed = age_world(c.draws);
    // The non-wrestler draw follows the skills of a worker who stays.
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(c.draws.size()) + 1)) << c.what;
    const WrestlerRecord w = read_file<WrestlerRecord>("wrestler.dat")[0];
    EXPECT_EQ((std::array<int16_t, 3>{w.brawl, w.tech, w.speed}), c.skills) << c.what;
    EXPECT_EQ(w.age, c.age_before + 1) << c.what;
  }
  // Starts two skills at the edges to show clamping in both directions.
  WrestlerRecord edge = worker(1, "Able Ash", player, 24);
  edge.brawl = 99;
  edge.tech = 2;
  write_file("wrestler.dat", std::vector{edge});
  age_world({{5, 1}, {5, 5}, {5, 1}, {5, 1}, {5, 5}});
  const WrestlerRecord w = read_file<WrestlerRecord>("wrestler.dat")[0];
  EXPECT_EQ(w.brawl, 99);  // 100 at most, then 1 off
  EXPECT_EQ(w.tech, 0);    // 3, then 0 at least
  expect_clean_finish();
}

TEST_F(BirthdaysTest, TheRetirementTablesAtEveryEdge) {
  struct Row {
    int16_t age;
    int worker;
    int staff;
  };
  // Worker odds by new age: 0 to 34, 40 from 35 to 44, 15 from 45 to 50, 3 from 51 to 65, then 1.
  // Staff odds: 0 to 49, 10 from 50 to 59, 3 from 60 to 65, 2 from 66 to 73, then 1. The rows sit
  // on each boundary.
  const Row rows[] = {
      {18, 0, 0},  {34, 0, 0},   {35, 40, 0},  {44, 40, 0}, {45, 15, 0}, {49, 15, 0}, {50, 15, 10},
      {51, 3, 10}, {59, 3, 10},  {60, 3, 3},   {65, 3, 3},  {66, 1, 2},  {73, 1, 2},  {74, 1, 1},
      {99, 1, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(retirement_odds(r.age, true), r.worker) << "worker at " << r.age;
    EXPECT_EQ(retirement_odds(r.age, false), r.staff) << "staff at " << r.age;
  }

  // The draw decides: a 1 retires. A worker announces, a staff member goes at once.
  struct Drawn {
    bool worker;
    int16_t age_before;
    Draws draws;
    bool retires;
  };
  // The retirement draw is last in each list and uses the odds from the table: a worker turning 45
  // draws from 15. A worker turning 66 has odds 1 and retires with no retirement draw listed. A
  // staff member has one draw before the retirement draw, where a worker has four.
  const Drawn drawn[] = {
      {true, 44, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {15, 1}}, true},
      {true, 44, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {15, 2}}, false},
      {true, 50, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {3, 1}}, true},
      {true, 65, {{5, 0}, {5, 0}, {5, 0}, {5, 0}}, true},
      {false, 49, {{5, 0}, {10, 1}}, true},
      {false, 49, {{5, 0}, {10, 2}}, false},
      {false, 65, {{5, 0}, {2, 1}}, true},
      {false, 65, {{5, 0}, {2, 2}}, false},
  };
  for (const Drawn& d : drawn) {
    const std::string what = std::string(d.worker ? "worker" : "staff member") + " at " + std::to_string(d.age_before + 1);
    if (d.worker) {
      // The small employer keeps the player and shortlist out of the picture, so only the
      // retirement itself is checked.
      write_file("wrestler.dat", std::vector{worker(1, "Able Ash", small, d.age_before)});
      write_file("staff.dat", std::vector<StaffRecord>{});
    } else {
      write_file("wrestler.dat", std::vector<WrestlerRecord>{});
      write_file("staff.dat", std::vector{staff_member(1, "Cody Cole", 6, small, d.age_before)});
    }
    age_world(d.draws);
    if (d.worker) {
      // A worker only gets the retiring flag here, and the record stays.
      EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].retiring != 0, d.retires) << what;
    } else {
      // A retired staff member's record is reused by a newcomer, so a changed id is the sign that
      // he went.
      EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].id != 1, d.retires) << what;
    }
  }
  expect_clean_finish();
}

TEST_F(BirthdaysTest, OlderWrestlersBecomeNonWrestlersButManagersGoOnManaging) {
  struct Case {
    std::string what;
    int16_t age_before;
    Draws draws;
    std::array<int16_t, 3> positions_before;
    std::array<int16_t, 3> positions;
  };
  // positions_before and positions are the three slot values before and after. Every slot becomes
  // 25 except a manager's 50, which is kept. At 50 it always happens. At 41 to 45 it takes a 5 on
  // a draw from 25, made after the retirement draw. At 40 it never happens even on a 5.
  const Case cases[] = {
      {"at 50 every slot", 49, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {15, 2}}, {3, 5, 0}, {25, 25, 25}},
      {"a manager stays one", 49, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {15, 2}}, {50, 3, 0}, {50, 25, 25}},
      {"at 45 on a draw of 5", 44, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {15, 2}, {25, 5}}, {3, 5, 0}, {25, 25, 25}},
      {"at 45 on another draw", 44, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {15, 2}, {25, 6}}, {3, 5, 0}, {3, 5, 0}},
      {"at 40 never", 39, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {40, 2}, {25, 5}}, {3, 5, 0}, {3, 5, 0}},
      {"at 41 on a draw of 5", 40, {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {40, 2}, {25, 5}}, {3, 5, 0}, {25, 25, 25}},
  };
  for (const Case& c : cases) {
    WrestlerRecord w = worker(1, "Able Ash", player, c.age_before);
    w.position = c.positions_before;
    write_file("wrestler.dat", std::vector{w});
    age_world(c.draws);
    EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].position, c.positions) << c.what;
  }

  // The news goes only for the player's workers and shortlisted ones.
  struct News {
    int16_t employer;
    bool shortlisted;
    bool mailed;
  };
  // The worker turns 56, draws no retirement (odds 3, draw 2) and becomes a non wrestler. Only the
  // mail depends on the employer and on the shortlist.
  for (const News& n : {News{player, false, true}, News{rival, false, false}, News{rival, true, true}}) {
    // Removing the news file lets each case read back only its own mails.
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    gameinfo_rec.shortlist = {};
    // Worker 1 placed in slot 3 of the shortlist is enough to count as shortlisted.
    if (n.shortlisted) gameinfo_rec.shortlist[3] = 1;
    write_file("wrestler.dat", std::vector{worker(1, "Able Ash", n.employer, 55)});
    age_world({{5, 0}, {5, 0}, {5, 0}, {5, 0}, {3, 2}});
    const std::vector<std::string> expected =
        n.mailed ? std::vector<std::string>{"News Desk | Able Ash has decided to become a 'non wrestler'! | None"}
                 : std::vector<std::string>{};
    EXPECT_EQ(mail_lines(), expected) << "employer " << n.employer << (n.shortlisted ? ", shortlisted" : "");
  }
  expect_clean_finish();
}

TEST_F(BirthdaysTest, AnnouncementsByGenderContractAndMailOption) {
  struct Case {
    std::string what;
    int16_t option;
    int16_t gender;
    std::string contract;
    std::array<int16_t, 3> employers;
    bool shortlisted;
    std::vector<std::string> mails;
  };
  // At 68 the odds are 1, so every case announces. gender -1 reads "he" and 0 reads "she". Only a
  // written contract names the first employer's short name. Option 0 always mails and 2 never does
  // unless the worker is shortlisted. Option 1 mails when an employer slot is empty or at least as
  // big as the player's, and not when every slot is the size 5 promotion.
  const Case cases[] = {
      {"he, no written contract", 0, -1, "Opn", {small, 0, 0}, false,
       {"Retiring! | Able Ash has announced he will retire in one month. | Able.jpg"}},
      {"she, no contract", 0, 0, "Non", {0, 0, 0}, false,
       {"Retiring! | Able Ash has announced she will retire in one month. | Able.jpg"}},
      {"he, written contract", 0, -1, "Wri", {rival, 0, 0}, false,
       {"Retirement! | Able Ash has announced he will retire from ABC in one month. | Able.jpg"}},
      {"she, written contract", 0, 0, "Wri", {small, 0, 0}, false,
       {"Retirement! | Able Ash has announced she will retire from DEF in one month. | Able.jpg"}},
      {"never: not mailed", 2, -1, "Wri", {rival, 0, 0}, false, {}},
      {"never, but shortlisted", 2, -1, "Wri", {rival, 0, 0}, true,
       {"Retirement! | Able Ash has announced he will retire from ABC in one month. | Able.jpg"}},
      {"rivals: an empty slot passes", 1, -1, "Opn", {small, 0, 0}, false,
       {"Retiring! | Able Ash has announced he will retire in one month. | Able.jpg"}},
      {"rivals: a bigger one passes", 1, -1, "Opn", {small, small, rival}, false,
       {"Retiring! | Able Ash has announced he will retire in one month. | Able.jpg"}},
      {"rivals: only smaller ones", 1, -1, "Opn", {small, small, small}, false, {}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    gameinfo_rec.mail_retirement = c.option;
    gameinfo_rec.shortlist = {};
    if (c.shortlisted) gameinfo_rec.shortlist[0] = 1;
    // Employer 0 here is replaced by each case's three employer slots two lines below.
    WrestlerRecord w = worker(1, "Able Ash", 0, 67);
    w.gender = c.gender;
    w.contract = fixed_text(c.contract, 3);
    w.employer = c.employers;
    write_file("wrestler.dat", std::vector{w});
    age_world({});
    EXPECT_EQ(mail_lines(), c.mails) << c.what;
    EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].retiring, flag_true) << c.what;
  }

  // The veteran who never retires only stops wrestling.
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  write_file("wrestler.dat", std::vector{worker(1, "Haldo Wemm", player, 80)});
  age_world({});
  const WrestlerRecord veteran = read_file<WrestlerRecord>("wrestler.dat")[0];
  EXPECT_EQ(veteran.retiring, 0);
  EXPECT_EQ(veteran.position, (std::array<int16_t, 3>{25, 25, 25}));
  expect_clean_finish();
}

TEST_F(BirthdaysTest, AStaffMemberRetiresAtOnceAndANewcomerTakesHisRecord) {
  // A reference, so the changes land in promotions_ before it is written back.
  PromotionRecord& big = promotions_[0];
  big.camp_trainer = 3;
  big.dev_booker = 3;
  promotions_[2].event_announcer = 3;
  promotions_[2].event_colour = 3;
  write_file("promos.dat", promotions_);
  TvShowRecord show = TvShowRecord::new_record();
  show.fed_id = small;
  show.announcer = 3;
  show.colour = 3;
  // Same promotion as `show`, but its colour seat is flagged as a worker's. The value 3 there is
  // worker 3 and must survive the staff member's retirement.
  TvShowRecord worker_seat = show;
  worker_seat.announcer = 1;
  worker_seat.colour_is_wrestler = flag_true;  // worker 3 sits there, not the staff member
  write_file("tv.dat", std::vector{show, worker_seat});
  // The two other staff members were born in May, so they do not age or draw. Only the trainer
  // turns 74, loses talent on the draw of 2 and retires at odds 1.
  write_file("staff.dat", std::vector{staff_member(1, "Cody Cole", 6, 0, 30, 5),
                                      staff_member(3, "Old Boss", staff_role::trainer, rival, 73),
                                      staff_member(9, "Dana Dunn", 6, 0, 30, 5)});
  age_world({{5, 2}});

  EXPECT_EQ(mail_lines(), std::vector<std::string>{"Retirement! | Staff member Old Boss has retired from ABC! | Boss.jpg"});
  const StaffRecord s = read_file<StaffRecord>("staff.dat").at(1);
  // The newcomer gets id 10, above the highest id 9 on file, and keeps the retiree's role but none
  // of his employer, contract, picture or unsackable state.
  EXPECT_EQ(s.id, 10);
  EXPECT_NE(trim(s.name), "Old Boss");
  EXPECT_EQ(s.role, staff_role::trainer);
  EXPECT_EQ(s.employer, 0);
  EXPECT_EQ(s.contract_months, 0);
  EXPECT_EQ(trim(s.contract), "Non");
  EXPECT_EQ(trim(s.picture), "Unknown.jpg");
  EXPECT_EQ(s.unsackable, 0);
  // Morale, opinion and birth month are random, so only their lower bounds are checked.
  EXPECT_GE(s.morale, 61);
  EXPECT_GE(s.player_opinion, 71);
  EXPECT_GE(s.birth_month, 1);
  const auto promos = read_file<PromotionRecord>("promos.dat");
  EXPECT_EQ(promos[0].camp_trainer, 0);
  EXPECT_EQ(promos[0].dev_booker, 0);
  EXPECT_EQ(promos[2].event_announcer, 0);
  EXPECT_EQ(promos[2].event_colour, 0);
  const auto shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[0].announcer, 0);
  EXPECT_EQ(shows[0].colour, 0);
  // Every seat that names staff member 3 is cleared across promotions and shows. The one flagged
  // as a worker's stays.
  EXPECT_EQ(shows[1].colour, 3) << "the worker's seat is not his";

  // A retiring owner makes a new owner on an endless contract; without an
  // employer the news says only that he retired, and passes "Only for direct
  // rivals or above" (size 0), as does an employer as big as the player's or
  // bigger; "Never" sends nothing.
  struct Case {
    int16_t option, employer;
    std::vector<std::string> mails;
  };
  // Each case is the mail option, the owner's employer and the mails expected. Whatever the mail,
  // the record left behind is an owner with contract_months -1.
  const std::vector<Case> cases = {
      {1, 0, {"Retirement! | Staff member Old Boss has retired! | Boss.jpg"}},
      {2, 0, {}},
      {1, rival, {"Retirement! | Staff member Old Boss has retired from ABC! | Boss.jpg"}},
      {1, player, {"Retirement! | Staff member Old Boss has retired from TVW! | Boss.jpg"}},
      {1, small, {}},
      {0, small, {"Retirement! | Staff member Old Boss has retired from DEF! | Boss.jpg"}},
      {2, rival, {}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    gameinfo_rec.mail_staff_retire = c.option;
    write_file("staff.dat", std::vector{staff_member(3, "Old Boss", staff_role::owner, c.employer, 80)});
    age_world({});
    EXPECT_EQ(mail_lines(), c.mails) << "option " << c.option << ", employer " << c.employer;
    EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].contract_months, -1);
    EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].role, staff_role::owner);
  }
  expect_clean_finish();
}

// ---- A retirement carried out ------------------------------------------------------------

template <class Rec>
Rec named(Rec r, const std::string& name, int16_t a, int16_t b) {
  r.name = fixed_text(name, static_cast<std::size_t>(r.name.size()));
  r.wres1 = a;
  r.wres2 = b;
  return r;
}

TEST_F(BirthdaysTest, ARetirementCutsEveryLinkAndAYoungFreeAgentTakesTheRecord) {
  constexpr int16_t old = 10;
  // Born in June, so the retiree has no birthday on 1 March and goes only because his retiring
  // flag is already set.
  WrestlerRecord retiree = worker(old, "Old Timer", rival, 60, 6);
  retiree.employer = {rival, player, 0};
  retiree.retiring = flag_true;
  // Pending moves, injury, development and unsackable state are all set so the test can check that
  // the newcomer inherits none of them.
  retiree.move_fed = player;
  retiree.move_wage = 30;
  retiree.injury = fixed_text("Broken Arm", 15);
  retiree.status = fixed_text("Inj", 3);
  retiree.in_development = flag_true;
  retiree.unsackable = flag_true;
  WrestlerRecord client = worker(11, "Cal Client", rival, 30, 6);
  // The retiree manages this worker in two of its three slots, and both links must be cut.
  client.manager = {old, 0, old};
  write_file("wrestler.dat", std::vector{retiree, client, worker(12, "Pat Partner", player, 30, 6),
                                         worker(13, "Quin Other", player, 30, 6), worker(14, "Sam Some", small, 30, 6)});

  const TeamRecord team = TeamRecord::new_record();
  // Teams A and C include the retiree, in either slot, and must go. B and D must stay in order.
  write_file("teams.dat", std::vector{named(team, "Team A", old, 12), named(team, "Team B", 12, 13),
                                      named(team, "Team C", 13, old), named(team, "Team D", 11, 14)});
  // Leftover temporary files with stale rows must be gone afterwards, whatever they held.
  write_file("teams.tmp", std::vector{named(team, "Stale", 1, 2), named(team, "Stale", 1, 2),
                                      named(team, "Stale", 1, 2), named(team, "Stale", 1, 2)});
  const RelationshipRecord bond = RelationshipRecord::new_record();
  // Relationships a, c and e involve the retiree in either position. Only b and d may remain.
  write_file("relate.dat", std::vector{named(bond, "a", old, 11), named(bond, "b", 12, 13), named(bond, "c", 14, old),
                                       named(bond, "d", 11, 12), named(bond, "e", old, 12)});
  write_file("relate.tmp", std::vector<RelationshipRecord>(6, named(bond, "stale", 1, 2)));
  // The retiree sits twice in the shortlist. advance_to stores this list in the game info.
  shortlist_ = {13, old, 0, old};

  BeltRecord belt = BeltRecord::new_record();
  belt.name = fixed_text("ABC World", 30);
  belt.fed_id = rival;
  belt.holder1 = old;
  belt.image = 50;
  write_file("belt.dat", std::vector{belt});
  TvShowRecord show = TvShowRecord::new_record();
  show.fed_id = rival;
  show.colour = old;
  show.colour_is_wrestler = flag_true;
  TvShowRecord mine = show;
  mine.fed_id = player;
  write_file("tv.dat", std::vector{show, mine});
  promotions_[0].event_colour = old;
  promotions_[0].event_colour_is_wrestler = flag_true;
  write_file("promos.dat", promotions_);
  StableRecord crew = StableRecord::new_record();
  crew.name = fixed_text("The Crew", 25);
  crew.fed_id = player;
  crew.leader = old;
  crew.members[0] = old;
  crew.members[1] = 12;
  StableRecord rivals = crew;
  rivals.name = fixed_text("Rival Crew", 25);
  rivals.fed_id = rival;
  rivals.leader = 11;
  rivals.members = {11, old};
  write_file("stables.dat", std::vector{crew, rivals});
  FeudRecord feud;
  feud.singles = flag_true;
  feud.wres1 = old;
  feud.wres2 = 12;
  // Eight identical singles feuds show that every feud naming the retiree loses him, not only the
  // first.
  write_file("feudinfo.dat", std::vector<FeudRecord>(8, feud));

  // A fixed seed keeps the newcomer's random fields the same on every run.
  seed_random(5);
  advance_to(first_of_march, "monthly_birthdays_retirements", monthly_birthdays_retirements);
  // The retirement runs without any dialog.
  EXPECT_EQ(dialogs_.shown().size(), 0u);

  const auto workers = read_file<WrestlerRecord>("wrestler.dat");
  ASSERT_EQ(workers.size(), 5u);
  const WrestlerRecord& rookie = workers[0];
  // The newcomer takes the retiree's place in the file with id 15, above the highest id 14
  // present.
  EXPECT_EQ(rookie.id, 15);
  EXPECT_NE(trim(rookie.name), "Old Timer");
  EXPECT_EQ(trim(rookie.short_name), trim(rookie.name).substr(trim(rookie.name).rfind(' ') + 1));
  EXPECT_GE(rookie.age, 19);
  EXPECT_LE(rookie.age, 22);
  EXPECT_EQ(rookie.employer, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(trim(rookie.contract), "Non");
  EXPECT_EQ(trim(rookie.status), "Nor");
  EXPECT_EQ(rookie.retiring, 0);
  EXPECT_EQ(rookie.move_fed, 0);
  EXPECT_EQ(rookie.move_wage, 0);
  EXPECT_EQ(trim(rookie.injury), "");
  EXPECT_EQ(rookie.in_development, 0);
  EXPECT_EQ(rookie.unsackable, 0);
  EXPECT_EQ(rookie.manager, (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(rookie.debuted, flag_true);
  EXPECT_LE(rookie.dev_over_cap, 100);
  // The newcomer's development cap sits above his over and at most 100. His over floor sits below
  // his over, or below 1 if over is 0.
  EXPECT_GT(rookie.dev_over_cap, rookie.over);
  EXPECT_LT(rookie.over_floor, std::max<int16_t>(rookie.over, 1));
  EXPECT_EQ(trim(rookie.split[2]), "None");

  for (const WrestlerRecord& w : workers) {
    EXPECT_NE(w.id, old);
    EXPECT_EQ(std::count(w.manager.begin(), w.manager.end(), old), 0) << trim(w.name);
  }
  std::vector<std::string> teams;
  for (const TeamRecord& t : read_file<TeamRecord>("teams.dat")) teams.push_back(trim(t.name));
  EXPECT_EQ(teams, (std::vector<std::string>{"Team B", "Team D"}));
  EXPECT_FALSE(std::filesystem::exists(game_.path() / "s1" / "teams.tmp"));
  std::vector<std::string> bonds;
  for (const RelationshipRecord& r : read_file<RelationshipRecord>("relate.dat")) bonds.push_back(trim(r.name));
  EXPECT_EQ(bonds, (std::vector<std::string>{"b", "d"}));
  EXPECT_FALSE(std::filesystem::exists(game_.path() / "s1" / "relate.tmp"));
  const GameInfoRecord info = read_file<GameInfoRecord>("gameinfo.dat").at(0);
  // Only worker 13 is left in the shortlist, in the first slot. Both of the retiree's entries are
  // gone.
  EXPECT_EQ(info.shortlist, (std::array<int16_t, 15>{13}));
  const BeltRecord title = read_file<BeltRecord>("belt.dat").at(0);
  EXPECT_EQ(title.holder1, 0);
  // The vacated belt gets a history entry for "Vacant" in its first slot.
  EXPECT_EQ(trim(title.history[0].holder_name), "Vacant");
  // Both shows flagged the retiree's colour seat as a worker's, so both are cleared, whoever owns
  // them.
  for (const TvShowRecord& t : read_file<TvShowRecord>("tv.dat")) EXPECT_EQ(t.colour, 0);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat")[0].event_colour, 0);
  const auto stables = read_file<StableRecord>("stables.dat");
  // The retiree led The Crew, which is left without a leader but keeps worker 12. Rival Crew keeps
  // leader 11 and loses only the retiree as a member.
  EXPECT_EQ(stables[0].leader, 0);
  EXPECT_EQ(stables[0].members[1], 12);
  EXPECT_EQ(std::count(stables[1].members.begin(), stables[1].members.end(), old), 0);
  EXPECT_EQ(stables[1].leader, 11);
  for (const FeudRecord& f : read_file<FeudRecord>("feudinfo.dat")) EXPECT_EQ(f.wres1, 0);
  // The retiree has no booker, trainer or announcer flag and an over of only 50, so no staff
  // record is made.
  EXPECT_EQ(read_file<StaffRecord>("staff.dat").size(), 0u) << "no second career without a background";
  EXPECT_EQ(mail_lines(), std::vector<std::string>{"Retirement! | Old Timer has retired from ABC! | Old.jpg"});
  expect_clean_finish();
}

// The news of a retirement carried out names the employer only for a
// written contract.
TEST_F(BirthdaysTest, TheRetirementNewsNamesTheEmployerOnlyForAWrittenContract) {
  struct Case {
    std::string contract;
    std::array<int16_t, 3> employers;
    std::string mail;
  };
  const std::vector<Case> cases = {
      {"Wri", {rival, 0, 0}, "Retirement! | Old Timer has retired from ABC! | Old.jpg"},
      {"Opn", {rival, small, 0}, "Retirement! | Old Timer has retired! | Old.jpg"},
      {"Non", {0, 0, 0}, "Retirement! | Old Timer has retired! | Old.jpg"},
  };
  // Option 0 mails every retirement, so each case gets exactly one mail.
  gameinfo_rec.mail_retirement = 0;
  for (const Case& c : cases) {
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    // Born in June and already flagged, he retires on this step without a birthday, and the
    // record's retiring flag is then cleared.
    WrestlerRecord retiree = worker(10, "Old Timer", 0, 60, 6);
    retiree.contract = fixed_text(c.contract, 3);
    retiree.employer = c.employers;
    retiree.retiring = flag_true;
    write_file("wrestler.dat", std::vector{retiree});
    age_world({});
    EXPECT_EQ(mail_lines(), std::vector<std::string>{c.mail}) << c.contract;
    EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].retiring, flag_false) << c.contract;
  }
  expect_clean_finish();
}

// ---- Second careers ----------------------------------------------------------------------

TEST_F(BirthdaysTest, SecondCareersFollowTheBackgroundAndTheDraws) {
  struct Case {
    std::string what;
    int16_t over;
    std::string flags;  // B booker, R trainer, A announcer, U unsackable
    Draws draws;
    int16_t role;
    int16_t talent;
    int16_t employer;
    std::string news;
    // The talent expected for an owner made from a booker follows behaviour, so cases can override
    // it.
    int16_t behaviour = 62;
  };
  const std::string owner_news = " has announced that he is looking to run his own promotion in the near future!";
  // Each case gives the background flags, the forced draws and the result. Over 90 triggers a draw
  // from 5, where a 1 makes an owner. A booker draws from 30: 1 to 9 makes a road agent and 22 to
  // 24 an owner. A trainer needs a 2 from 20 and an announcer a 1 from 15. An owner's wage comes
  // from a draw from 8, and an owner's behaviour above 80 loses 20.
  const Case cases[] = {
      {"a star, one time in five", 95, "", {{5, 1}, {8, 4}}, 1, 75, 0, owner_news},
      {"a star otherwise stays home", 95, "", {{5, 2}}, 0, 0, 0, ""},
      {"not above 90", 90, "", {}, 0, 0, 0, ""},
      {"a booker: road agent on 1", 50, "B", {{30, 1}}, 7, 61, 0, " has become a road agent!"},
      {"a booker: road agent on 9", 50, "B", {{30, 9}}, 7, 61, 0, " has become a road agent!"},
      {"a booker: nothing on 10", 50, "B", {{30, 10}}, 0, 0, 0, ""},
      {"a booker: nothing on 21", 50, "B", {{30, 21}}, 0, 0, 0, ""},
      {"a booker: owner on 22", 50, "B", {{30, 22}, {8, 1}}, 1, 62, 0, owner_news},
      {"a booker: owner on 24", 50, "B", {{30, 24}, {8, 8}}, 1, 62, 0, owner_news},
      {"a booker: nothing on 25", 50, "B", {{30, 25}}, 0, 0, 0, ""},
      {"an owner of behaviour 80 keeps it", 50, "B", {{30, 23}, {8, 3}}, 1, 80, 0, owner_news, 80},
      {"an owner of behaviour 81 loses 20", 50, "B", {{30, 23}, {8, 3}}, 1, 61, 0, owner_news, 81},
      {"a trainer on 2", 50, "R", {{20, 2}}, 8, 63, 0, " has become a trainer!"},
      {"a trainer: nothing on 1", 50, "R", {{20, 1}}, 0, 0, 0, ""},
      {"an announcer on 1", 50, "A", {{15, 1}}, 2, 64, 0, " has become an announcer!"},
      {"an announcer: nothing on 2", 50, "A", {{15, 2}}, 0, 0, 0, ""},
      {"a star booker tried as a booker", 95, "B", {{5, 2}, {30, 5}}, 7, 61, 0, " has become a road agent!"},
      {"a star owner is no booker too", 95, "B", {{5, 1}, {8, 1}}, 1, 75, 0, owner_news},
      {"a road agent is no trainer too", 50, "BR", {{30, 5}}, 7, 61, 0, " has become a road agent!"},
      {"a booker who fails is tried as a trainer", 50, "BR", {{30, 15}, {20, 2}}, 8, 63, 0, " has become a trainer!"},
      {"an unsackable trainer stays", 50, "RU", {{20, 2}}, 8, 63, rival, " has become a trainer!"},
      {"an unsackable owner goes", 95, "U", {{5, 1}, {8, 1}}, 1, 75, 0, owner_news},
  };
  // Option 0 lets every second-career mail through, so mail presence depends only on the outcome.
  gameinfo_rec.mail_retirement = 0;
  for (const Case& c : cases) {
    // Two staff already on file, so a newcomer must get id 3 and be appended as the third record.
    write_file("staff.dat", std::vector{staff_member(1, "Cody Cole", 6, 0, 30), staff_member(2, "Dana Dunn", 6, 0, 30)});
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    // The retiring worker is read from the global record, not from wrestler.dat. Distinct values
    // in the attributes show which one becomes the talent: attitude 61 for a road agent, sell 63
    // for a trainer, charisma 64 for an announcer.
    wres_rec = worker(30, "Rex Retiree", rival, 60);
    wres_rec.over = c.over;
    wres_rec.attitude = 61;
    wres_rec.behaviour = c.behaviour;
    wres_rec.sell = 63;
    wres_rec.charisma = 64;
    wres_rec.wage = 30;
    wres_rec.morale = 44;
    wres_rec.player_opinion = 55;
    const auto has = [&](char f) { return c.flags.find(f) != std::string::npos ? flag_true : flag_false; };
    wres_rec.booker = has('B');
    wres_rec.trainer = has('R');
    wres_rec.announcer = has('A');
    wres_rec.unsackable = has('U');
    const uint32_t seed = seed_giving(c.draws);
    seed_random(seed);
    retired_wres_to_staff();
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(c.draws.size()))) << c.what;
    const auto staff = read_file<StaffRecord>("staff.dat");
    if (c.role == 0) {
      EXPECT_EQ(staff.size(), 2u) << c.what;
      EXPECT_EQ(mail_lines(), std::vector<std::string>{}) << c.what;
      continue;
    }
    ASSERT_EQ(staff.size(), 3u) << c.what;
    const StaffRecord& s = staff[2];
    EXPECT_EQ(s.id, 3) << c.what;
    EXPECT_EQ(trim(s.name), "Rex Retiree") << c.what;
    EXPECT_EQ(s.role, c.role) << c.what;
    EXPECT_EQ(s.talent, c.talent) << c.what;
    EXPECT_EQ(s.employer, c.employer) << c.what;
    // Only an unsackable non-owner keeps his employer, on a 6-month written contract. Everyone
    // else starts as a free agent with "Non".
    EXPECT_EQ(s.contract_months, c.employer == 0 ? 0 : 6) << c.what;
    EXPECT_EQ(trim(s.contract), c.employer == 0 ? "Non" : "Wri") << c.what;
    EXPECT_EQ(s.unsackable, 0) << c.what;
    // An owner's wage is the last draw minus one: a draw of 4 from 8 gives 3. Other roles get
    // second_career_wage(30), which is 12.
    EXPECT_EQ(s.wage, c.role == 1 ? c.draws.back().second - 1 : 12) << c.what;
    EXPECT_EQ(s.age, 60) << c.what;
    EXPECT_EQ(s.backstage, c.behaviour) << c.what;
    EXPECT_EQ(s.morale, 44) << c.what;
    EXPECT_EQ(s.player_opinion, 55) << c.what;
    EXPECT_EQ(s.booker, has('B')) << c.what;
    EXPECT_EQ(trim(s.picture), "Rex.jpg") << c.what;
    EXPECT_EQ(mail_lines(), std::vector<std::string>{"News Desk | Rex Retiree" + c.news + " | Rex.jpg"}) << c.what;
  }

  // A staff member of his name already there: nobody joins.
  write_file("staff.dat", std::vector{staff_member(1, "Rex Retiree", 6, 0, 30)});
  wres_rec = worker(30, "Rex Retiree", rival, 60);
  wres_rec.trainer = flag_true;
  seed_random(seed_giving({{20, 2}}));
  retired_wres_to_staff();
  EXPECT_EQ(read_file<StaffRecord>("staff.dat").size(), 1u);

  // Under "Only for direct rivals or above" a smaller employer's news stays away.
  gameinfo_rec.mail_retirement = 1;
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  write_file("staff.dat", std::vector<StaffRecord>{});
  wres_rec = worker(30, "Rex Retiree", small, 60);
  wres_rec.trainer = flag_true;
  seed_random(seed_giving({{20, 2}}));
  retired_wres_to_staff();
  // The trainer still joins the staff, but under option 1 the size 5 employer's news is not
  // mailed.
  EXPECT_EQ(read_file<StaffRecord>("staff.dat").size(), 1u);
  EXPECT_EQ(mail_lines(), std::vector<std::string>{});
  expect_clean_finish();
}

TEST_F(BirthdaysTest, StaffWagesAndTheFreeStaffId) {
  // The rows fit two fifths of the wage, rounded, and then kept between 10 and 100: 27 gives 10.8
  // and so 11, while 250 gives 100.
  for (const auto& [wage, staff_wage] :
       {std::pair{0, 10}, std::pair{24, 10}, std::pair{27, 11}, std::pair{30, 12}, std::pair{250, 100}, std::pair{300, 100}})
    EXPECT_EQ(second_career_wage(static_cast<int16_t>(wage)), staff_wage) << wage;

  write_file("staff.dat", std::vector{staff_member(4, "Cody Cole", 6, 0, 30), staff_member(1, "Dana Dunn", 6, 0, 30),
                                      staff_member(2, "Eli Egan", 6, 0, 30)});
  // The ids on file are 4, 1 and 2, so the lowest unused id, 3, is chosen, not one past the
  // highest.
  unique_staff_id();
  EXPECT_EQ(new_unique_id, 3);
  write_file("staff.dat", std::vector<StaffRecord>{});
  // With no staff at all the first id is 1.
  unique_staff_id();
  EXPECT_EQ(new_unique_id, 1);
  expect_clean_finish();
}

// ---- The birthday list -------------------------------------------------------------------

TEST_F(BirthdaysTest, TheAssistantListsThePlayersBirthdaysInFileOrder) {
  // Bob works for the player in his second slot; Dee's birth month is not known.
  WrestlerRecord second_slot = worker(5, "Bob Brick", small, 41);
  second_slot.employer = {small, player, 0};
  // Ann and Bob were born in February. Cal works for the rival, Dee's month 0 never matches, and
  // Eve was born in March. Only Ann and Bob are listed, in file order, with their ages as stored.
  write_file("wrestler.dat", std::vector{worker(1, "Ann Ace", player, 30), worker(2, "Cal Crow", rival, 33),
                                         worker(3, "Dee Dot", player, 28, 0), worker(4, "Eve East", player, 25, 3),
                                         second_slot});
  // Only the list step runs on the day change, so the ages in the mail are not bumped first.
  advance_to(first_of_march, "monthly_birthday_list", monthly_birthday_list);
  EXPECT_EQ(mail_lines(), std::vector<std::string>{
                              "Maelis | The following birthdays occured this month: Ann Ace (30), Bob Brick (41) | Maelis"});

  // Nobody of the player's born in December: no mail on 1 January.
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  // Called directly after the date is moved to January, where the month just ended is December and
  // none of these workers match, so no empty mail is sent.
  game_date = make_date(2004, 1, 1);
  EXPECT_TRUE(monthly_birthday_list());
  EXPECT_EQ(mail_lines(), std::vector<std::string>{});
  expect_clean_finish();
}

// ---- New relationships --------------------------------------------------------------------

class RelationshipsTest : public BirthdaysTest {
 protected:
  // Five rival workers in file order 21 to 25, with over 50, 50, 65, 80 and 36. Only 22 is a
  // woman. Draws from 5 pick them by position, so a draw of 1 is worker 21.
  void SetUp() override {
    BirthdaysTest::SetUp();
    WrestlerRecord woman = worker(22, "Wen Woman", rival, 30);
    woman.gender = flag_false;
    WrestlerRecord far = worker(23, "Far Fifteen", rival, 30);
    far.over = 65;  // exactly 15 above the first
    WrestlerRecord top = worker(24, "Top Star", rival, 30);
    top.over = 80;
    WrestlerRecord close = worker(25, "Near Nate", rival, 30);
    close.over = 36;  // 14 below
    workers_ = {worker(21, "Man Made", rival, 30), woman, far, top, close};
    write_file("wrestler.dat", workers_);
    // The new relationship's name ends with the game date, so the stored game info must carry 1
    // March.
    gameinfo_rec.current_date = first_of_march;
  }
  std::vector<WrestlerRecord> workers_;
};

TEST_F(RelationshipsTest, APairOfSimilarPopularityMayBond) {
  struct Kind {
    std::string what;
    Draws draws;
    int16_t wres1, wres2, kind;
    int used;
  };
  // The first two draws pick the pair. A pair whose overs are 15 or more apart is re-drawn from
  // the second pick on, and the fifth candidate is kept anyway. A woman first draws the kind from
  // 6: 1 or 2 gives love, 3 hate, 6 friendship. A man first draws from 4. `used` counts all draws.
  const Kind cases[] = {
      {"a woman first: love on 1", {{5, 2}, {5, 1}, {6, 1}}, 22, 21, 1, 3},
      {"a woman first: love on 2", {{5, 2}, {5, 1}, {6, 2}}, 22, 21, 1, 3},
      {"a woman first: hate on 3", {{5, 2}, {5, 1}, {6, 3}}, 22, 21, 2, 3},
      {"a woman first: friendship on 6", {{5, 2}, {5, 1}, {6, 6}}, 22, 21, 5, 3},
      {"a man first: hate on 1", {{5, 1}, {5, 2}, {4, 1}}, 21, 22, 2, 3},
      {"a man first: friendship on 4", {{5, 1}, {5, 2}, {4, 4}}, 21, 22, 5, 3},
      {"15 apart is far, 14 is close", {{5, 1}, {5, 3}, {5, 5}, {4, 2}}, 21, 25, 3, 4},
      {"the fifth candidate is taken", {{5, 1}, {5, 4}, {5, 4}, {5, 3}, {5, 4}, {5, 4}, {4, 1}}, 21, 24, 2, 7},
      {"a worker with himself", {{5, 1}, {5, 1}}, 0, 0, 0, 2},
  };
  for (const Kind& c : cases) {
    write_file("relate.dat", std::vector<RelationshipRecord>{});
    const uint32_t seed = seed_giving(c.draws);
    seed_random(seed);
    EXPECT_TRUE(monthly_new_relationship());
    EXPECT_TRUE(drawn_since(seed, c.used)) << c.what;
    const auto made = read_file<RelationshipRecord>("relate.dat");
    // Kind 0 marks the case where nothing is written: the same worker was picked twice, after two
    // draws only.
    if (c.kind == 0) {
      EXPECT_EQ(made.size(), 0u) << c.what;
      continue;
    }
    ASSERT_EQ(made.size(), 1u) << c.what;
    EXPECT_EQ(made[0].wres1, c.wres1) << c.what;
    EXPECT_EQ(made[0].wres2, c.wres2) << c.what;
    EXPECT_EQ(made[0].kind, c.kind) << c.what;
    // The name is the two ids followed by the date as day, month and two-digit year: 21, 22 and 1
    // March 2004 give "2122010304".
    EXPECT_EQ(trim(made[0].name), std::to_string(c.wres1) + std::to_string(c.wres2) + "010304") << c.what;
    EXPECT_EQ(made[0].version, "4") << c.what;
  }

  // A pair already bound, in either order, gets nothing and draws no kind.
  for (const auto& [a, b] : {std::pair{int16_t{21}, int16_t{22}}, std::pair{int16_t{22}, int16_t{21}}}) {
    RelationshipRecord known = RelationshipRecord::new_record();
    known.wres1 = a;
    known.wres2 = b;
    known.kind = relationship_kind::blood_relative;
    write_file("relate.dat", std::vector{known});
    // Only the two picks are drawn; an existing bond between the pair, in either order, stops the
    // kind draw.
    const uint32_t seed = seed_giving({{5, 1}, {5, 2}});
    seed_random(seed);
    monthly_new_relationship();
    EXPECT_TRUE(drawn_since(seed, 2));
    EXPECT_EQ(read_file<RelationshipRecord>("relate.dat").size(), 1u);
  }
  expect_clean_finish();
}

TEST_F(RelationshipsTest, TheDriverTriesTwiceOnTheFirst) {
  // First try: the man with the woman; second: the woman with the man again.
  seed_random(seed_giving({{5, 1}, {5, 2}, {4, 3}, {5, 2}, {5, 5}, {6, 1}}));
  // The driver runs the step twice on the 1st. The draws above are consumed by the two tries in
  // order: 21 with 22 and a 3 from 4, then 22 with 25 and a 1 from 6.
  advance_to(first_of_march, "monthly_new_relationship", monthly_new_relationship);
  const auto made = read_file<RelationshipRecord>("relate.dat");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(std::pair(made[0].wres1, made[0].wres2), std::pair(int16_t{21}, int16_t{22}));
  EXPECT_EQ(made[0].kind, relationship_kind::dislike);
  EXPECT_EQ(std::pair(made[1].wres1, made[1].wres2), std::pair(int16_t{22}, int16_t{25}));
  EXPECT_EQ(made[1].kind, relationship_kind::love);
  expect_clean_finish();
}

TEST_F(RelationshipsTest, DroppingAWorkersTeamsAndRelationships) {
  const TeamRecord team = TeamRecord::new_record();
  struct Case {
    std::string what;
    int16_t id;
    std::vector<TeamRecord> teams;
    std::vector<std::string> kept;
  };
  // A team goes when the id is in either slot or in both. Others keep their order, and an empty
  // result leaves an empty file.
  const Case cases[] = {
      {"in no team", 9, {named(team, "A", 1, 2), named(team, "B", 3, 4)}, {"A", "B"}},
      {"either member, or both", 1, {named(team, "A", 1, 1), named(team, "B", 3, 4), named(team, "C", 2, 1)}, {"B"}},
      {"in every team", 3, {named(team, "A", 3, 2), named(team, "B", 4, 3)}, {}},
  };
  for (const Case& c : cases) {
    write_file("teams.dat", c.teams);
    write_file("teams.tmp", std::vector<TeamRecord>(5, named(team, "Stale", 7, 8)));
    // The stale temporary file is gone after each call, whatever it held.
    EXPECT_TRUE(delete_wres_teams(c.id)) << c.what;
    std::vector<std::string> kept;
    for (const TeamRecord& t : read_file<TeamRecord>("teams.dat")) kept.push_back(trim(t.name));
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_FALSE(std::filesystem::exists(game_.path() / "s1" / "teams.tmp")) << c.what;
  }
  const RelationshipRecord bond = RelationshipRecord::new_record();
  write_file("relate.dat", std::vector{named(bond, "a", 5, 6), named(bond, "b", 6, 7), named(bond, "c", 7, 8)});
  // Relationships a and b both name worker 6, one in each position, so only c is left.
  EXPECT_TRUE(delete_wres_relations(6));
  const auto left = read_file<RelationshipRecord>("relate.dat");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(trim(left[0].name), "c");
  expect_clean_finish();
}

}  // namespace test_birthdays
