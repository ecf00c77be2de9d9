// The day advance: the order of its steps and progress lines, what each step
// sees, what the driver stores itself, and the procedures the day cycle shares
// with the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/mail.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmWait.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/next_day.h"
#include "mainscreen/wait_progress.h"
#include "simulation/day_advance.h"
#include "tests/support/crash_states.h"
#include "tests/support/disk_faults.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/save_slot_fixture.h"

namespace test_day_advance {
using namespace core;

namespace {

constexpr int16_t player_fed = 7;

PromotionRecord promotion(int16_t id, int16_t size, const std::string& name = "Promotion") {
  PromotionRecord p;
  p.id = id;
  p.name = fixed_text(name, 40);
  p.initials = fixed_text("P" + std::to_string(id), 6);
  p.logo = fixed_text("None", 20);
  p.size = size;
  p.image = 50;
  return p;
}

template <class Rec>
void store(Stem<Rec> stem, const std::vector<Rec>& records) {
  ASSERT_TRUE(rewrite_file(stem, records));
}

template <class Rec>
std::vector<Rec> stored(Stem<Rec> stem) {
  std::vector<Rec> all;
  EXPECT_TRUE(open_file(stem));
  for (int32_t p = 1; p <= stem.count; ++p) {
    read_record(stem, p);
    all.push_back(stem.rec);
  }
  close_file(stem);
  return all;
}

GameInfoRecord stored_game() { return stored(gameinfo_stem).at(0); }

class DayAdvanceTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    restore_day_steps();
    seed_random(17);
    game_.make_standard();
    graphical_buttons = flag_false;
    name_the_days();
    name_the_months();
    store(promo_stem, std::vector<PromotionRecord>{promotion(2, 1), promotion(player_fed, 4), promotion(5, 2)});
    store_game(make_date(2003, 3, 11), flag_true, 0);
    player_fed_id = player_fed;
  }
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  void store_game(Date date, int16_t show_progress, int16_t promo_tape_network) {
    new_game_info(player_fed, date);
    gameinfo_rec.show_progress = show_progress;
    gameinfo_rec.promo_tape_network = promo_tape_network;
    EXPECT_TRUE(store_game_info());
    game_date = date;
  }

  // Stands in a recorder for every step of the table; `also` runs inside the
  // named step after it has been recorded.
  void record_steps(const std::map<std::string, std::function<bool()>>& also = {}) {
    DayStepTable& table = day_step_table();
    table.my_shows_today = [this](bool& cancelled) {
      log_.push_back(std::string("my_shows_today") + (cancelled ? " cancelled" : ""));
      dates_seen_["my_shows_today"] = game_date;
      return true;
    };
    table.plan_cpu_events = [this](int16_t& fed_id) {
      log_.push_back("plan_cpu_events " + std::to_string(fed_id) + " " + trim(promo_rec.initials));
      planned_while_stored_ = stored_game().current_date;
    };
    for (auto& [name, step] : table.steps) {
      const std::string step_name = name;
      const auto extra = also.count(name) ? also.at(name) : std::function<bool()>();
      step = [this, step_name, extra] {
        log_.push_back(step_name);
        dates_seen_[step_name] = game_date;
        wait_shown_[step_name] = forms::is_loaded<frmWait>() && forms::instance<frmWait>().visible();
        return extra ? extra() : true;
      };
    }
  }

  // The day as the main screen shows it: on the please-wait window, with
  // each progress line also logged.
  struct LoggedWindow : DayProgress {
    explicit LoggedWindow(DayAdvanceTest& test) : test(test) {}
    void begin() override { window.begin(); }
    void line(int16_t percentage, const std::string& text) override {
      test.log_.push_back(std::to_string(percentage) + "% " + text);
      test.percentages_.push_back(percentage);
      window.line(percentage, text);
    }
    void end() override { window.end(); }
    void not_finished(const std::string& message) override { window.not_finished(message); }
    DayAdvanceTest& test;
    WaitWindowProgress window;
  };

  void advance(bool cancelled = false) {
    LoggedWindow window(*this);
    advance_day(cancelled, &window);
  }

  ScriptedDialogs dialogs_;
  std::vector<std::string> log_;
  std::vector<int> percentages_;
  std::map<std::string, Date> dates_seen_;
  std::map<std::string, bool> wait_shown_;
  Date planned_while_stored_ = 0;
};

// ---- The order of the steps ------------------------------------------------------

TEST_F(DayAdvanceTest, AMondayThatIsTheFirstRunsEveryStepInOrder) {
  store_game(make_date(2003, 11, 30), flag_true, 4);
  ASSERT_EQ(weekday(make_date(2003, 12, 1)), 1);
  record_steps();
  advance();
  const std::vector<std::string> expected = {
      "my_shows_today",
      "cpu_shows_today",
      "0% Processing TV offers",
      "monthly_promo_tape_replies",
      "3% Processing owners",
      "daily_owner_takeovers",
      "daily_cpu_wage_releases",
      "4% Processing Japan rosters",
      "daily_japan_rosters",
      "5% Processing CPU wrestlers",
      "daily_cpu_wrestler_hiring",
      "8% Processing CPU staff",
      "daily_cpu_staff_hiring",
      "10% Processing sponsors",
      "daily_sponsor_deals",
      "13% Processing morale",
      "daily_morale",
      "16% Processing CPU rosters",
      "weekly_cpu_card_positions",
      "17% Processing Global Scene",
      "weekly_global_scene",
      "18% Processing house shows",
      "weekly_house_shows",
      "21% Processing writers",
      "weekly_writer_workload",
      "24% Processing CPU TV shows",
      "weekly_tv_show_renewals",
      "26% Processing sponsor risk",
      "weekly_sponsor_risk",
      "29% Processing industry state",
      "weekly_industry_state",
      "32% Processing advertising",
      "weekly_advertising",
      "34% Processing CPU roster sizes",
      "weekly_roster_size",
      "37% Processing CPU performance",
      "monthly_new_relationship",
      "monthly_new_relationship",
      "monthly_outside_injuries",
      "monthly_performance_morale",
      "39% Processing wrestler evolution",
      "monthly_wrestler_evolution",
      "42% Processing development areas",
      "monthly_development_areas",
      "45% Processing training camp",
      "monthly_training_camp",
      "47% Processing status",
      "monthly_status_returns",
      "50% Processing birthdays",
      "monthly_birthdays_retirements",
      "53% Processing CPU TV shows",
      "monthly_cpu_tv_shows",
      "55% Processing contracts",
      "monthly_contracts",
      "58% Processing CPU contracts",
      "monthly_cpu_contracts",
      "61% Processing CPU sponsors",
      "monthly_sponsor_endings",
      "63% Processing loans",
      "monthly_loans",
      "66% Processing CPU merchandising",
      "monthly_merchandise",
      "68% Processing production",
      "monthly_running_costs",
      "71% Processing CPU public image",
      "monthly_image_money_trends",
      "74% Processing CPU finance",
      "month_finance_roll",
      "76% Processing CPU bankruptcies",
      "monthly_bankruptcies",
      "79% Processing new CPU feds",
      "monthly_new_cpu_feds",
      "82% Processing birthday list",
      "monthly_birthday_list",
      "84% Processing incidents",
      "daily_incidents",
      "87% Processing CPU promotions",
      "close_marked_promotions",
      "89% Processing TV networks",
      "delete_marked_tv_shows",
      "92% Processing menu screens",
  };
  EXPECT_EQ(log_, expected);
  EXPECT_EQ(percentages_, (std::vector<int>{0,  3,  4,  5,  8,  10, 13, 16, 17, 18, 21, 24, 26, 29, 32, 34, 37, 39, 42,
                                            45, 47, 50, 53, 55, 58, 61, 63, 66, 68, 71, 74, 76, 79, 82, 84, 87, 89, 92}));
}

TEST_F(DayAdvanceTest, AnOrdinaryDayRunsOnlyTheDailySteps) {
  store_game(make_date(2003, 3, 11), flag_true, 4);  // to Wednesday 12 March
  record_steps();
  advance();
  const std::vector<std::string> expected = {
      "my_shows_today",        "cpu_shows_today",       "0% Processing TV offers",
      "3% Processing owners",  "daily_owner_takeovers", "daily_cpu_wage_releases",
      "4% Processing Japan rosters", "daily_japan_rosters", "5% Processing CPU wrestlers",
      "daily_cpu_wrestler_hiring", "8% Processing CPU staff", "daily_cpu_staff_hiring",
      "10% Processing sponsors", "daily_sponsor_deals",  "13% Processing morale",
      "daily_morale",          "16% Processing CPU rosters", "daily_incidents",
      "87% Processing CPU promotions", "close_marked_promotions", "89% Processing TV networks",
      "delete_marked_tv_shows", "92% Processing menu screens",
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(DayAdvanceTest, WithoutTheProgressOptionTheWindowKeepsItsFirstLine) {
  store_game(make_date(2003, 11, 30), flag_false, 0);
  std::string line_seen;
  record_steps({{"daily_morale", [&] {
                   line_seen = forms::instance<frmWait>().lblprogress.caption();
                   return true;
                 }}});
  advance();
  EXPECT_TRUE(percentages_.empty());
  EXPECT_EQ(line_seen, "100% Done");
  EXPECT_FALSE(forms::is_loaded<frmWait>());
}

TEST_F(DayAdvanceTest, ADayWithoutAProgressOpensNoWindowAndRunsTheSameSteps) {
  store_game(make_date(2003, 11, 30), flag_true, 4);
  record_steps();
  advance();
  std::vector<std::string> steps;
  std::copy_if(log_.begin(), log_.end(), std::back_inserter(steps),
               [](const std::string& entry) { return entry.find('%') == std::string::npos; });
  ASSERT_TRUE(wait_shown_["daily_morale"]);

  store_game(make_date(2003, 11, 30), flag_true, 4);
  log_.clear();
  percentages_.clear();
  wait_shown_.clear();
  bool cancelled = false;
  advance_day(cancelled);
  EXPECT_EQ(log_, steps);
  EXPECT_TRUE(percentages_.empty());
  for (const auto& [step, shown] : wait_shown_) EXPECT_FALSE(shown) << step;
  EXPECT_FALSE(forms::is_loaded<frmWait>());
  EXPECT_EQ(game_date, make_date(2003, 12, 1));
}

TEST_F(DayAdvanceTest, StepsAreCalledAgainUntilDone) {
  int tv_calls = 0;
  int relationship_calls = 0;
  store_game(make_date(2003, 11, 30), flag_false, 0);
  record_steps({{"delete_marked_tv_shows", [&] { return ++tv_calls == 4; }},
                {"monthly_new_relationship", [&] { return ++relationship_calls >= 3; }}});
  advance();
  EXPECT_EQ(tv_calls, 4);
  // Once with its answer ignored, then until done.
  EXPECT_EQ(relationship_calls, 3);
}

// ---- What the steps see -----------------------------------------------------------

TEST_F(DayAdvanceTest, TodaysShowsSeeTodayAndTheRestTheNewDay) {
  const Date today = make_date(2003, 3, 11);
  store_game(today, flag_false, 0);
  record_steps();
  advance(true);
  EXPECT_EQ(log_.front(), "my_shows_today cancelled");
  EXPECT_EQ(dates_seen_["my_shows_today"], today);
  EXPECT_EQ(dates_seen_["cpu_shows_today"], today);
  EXPECT_EQ(dates_seen_["daily_owner_takeovers"], today + 1);
  EXPECT_EQ(dates_seen_["delete_marked_tv_shows"], today + 1);
  EXPECT_EQ(game_date, today + 1);
  EXPECT_EQ(stored_game().current_date, today + 1);
  // The wait window stands between today's shows and the end of the advance.
  EXPECT_FALSE(wait_shown_["cpu_shows_today"]);
  EXPECT_TRUE(wait_shown_["daily_owner_takeovers"]);
  EXPECT_TRUE(wait_shown_["delete_marked_tv_shows"]);
  EXPECT_FALSE(forms::is_loaded<frmWait>());
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(DayAdvanceTest, OnTheSecondEveryComputerPromotionPlansItsEvent) {
  store_game(make_date(2003, 5, 1), flag_false, 0);
  record_steps();
  advance();
  const std::vector<std::string> plans(log_.begin() + 2, log_.begin() + 4);
  EXPECT_EQ(plans, (std::vector<std::string>{"plan_cpu_events 2 P2", "plan_cpu_events 5 P5"}));
  // Before the new date is stored.
  EXPECT_EQ(planned_while_stored_, make_date(2003, 5, 1));

  log_.clear();
  advance();
  for (const auto& entry : log_) {
    EXPECT_EQ(entry.rfind("plan_cpu_events", 0), std::string::npos) << entry;
  }
}

// The end of February to the start of May in three years, day by day: the
// player's events keep their dates and each is held on its day every year,
// the one on the 1st and the one just after 29 February included (one on 29
// February comes round on the 28th in a year without that day); only the
// month without an event asks about it.
TEST_F(DayAdvanceTest, ThePlayersEventsKeepTheirDatesAndAreHeldEveryYear) {
  const auto event = [](const std::string& name, int16_t month, Date date) {
    EventRecord e = EventRecord::new_record();
    e.name = fixed_text(name, 32);
    e.fed_id = player_fed;
    e.month = month;
    e.date = date;
    return e;
  };
  const std::vector<EventRecord> events = {
      event("Leap Night", 2, make_date(2004, 2, 29)),
      event("March Mayhem", 3, make_date(2003, 3, 2)),
      event("Mayday Brawl", 5, make_date(2005, 5, 1)),
  };
  store(event_stem, events);
  record_steps();

  std::vector<std::string> held;
  std::vector<std::string> asked;
  const NoShowQuestion go_on = [&](std::string_view, std::string_view) {
    asked.push_back(format_date(game_date, "mmmm yyyy"));
    return true;
  };
  for (int year : {2004, 2005, 2006}) {
    store_game(make_date(year, 2, 27), flag_false, 0);
    while (game_date <= make_date(year, 5, 2)) {
      if (check_today(go_on) == today_holds::event) held.push_back(format_date(game_date, "dd mmmm yyyy"));
      advance();
    }
  }
  EXPECT_EQ(held, (std::vector<std::string>{"29 February 2004", "02 March 2004", "01 May 2004",
                                            "28 February 2005", "02 March 2005", "01 May 2005",
                                            "28 February 2006", "02 March 2006", "01 May 2006"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"April 2004", "April 2005", "April 2006"}));
  const auto dates = [](const std::vector<EventRecord>& records) {
    std::vector<std::string> texts;
    for (const EventRecord& e : records) texts.push_back(format_date(e.date, "dd mmmm yyyy"));
    return texts;
  };
  EXPECT_EQ(dates(stored(event_stem)), dates(events));
  EXPECT_EQ(stored(event_stem), events) << "nothing of them moves";
}

TEST_F(DayAdvanceTest, PromoTapesAreAnsweredOnlyOnTheFirst) {
  struct Case {
    std::string why;
    Date today;
    int16_t network;
    bool answered;
  };
  const std::vector<Case> cases = {
      {"the 1st with tapes out", make_date(2003, 4, 30), 4, true},
      {"the 1st without tapes", make_date(2003, 4, 30), 0, false},
      {"another day with tapes out", make_date(2003, 4, 14), 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    store_game(c.today, flag_false, c.network);
    bool answered = false;
    record_steps({{"monthly_promo_tape_replies", [&] {
                     answered = true;
                     gameinfo_rec.tv_offer_network = 4;  // the network is interested
                     return true;
                   }}});
    advance();
    EXPECT_EQ(answered, c.answered);
    const GameInfoRecord game = stored_game();
    EXPECT_EQ(game.current_date, c.today + 1);
    EXPECT_EQ(game.promo_tape_network, c.answered ? 0 : c.network);
    EXPECT_EQ(game.tv_offer_network, c.answered ? 4 : 0);
  }
}

TEST_F(DayAdvanceTest, ThePlayersSizeIsReadBeforeTheShowsAndAgainAfterThem) {
  std::vector<int16_t> sizes;
  record_steps({{"cpu_shows_today", [&] {
                   sizes.push_back(player_fed_size);
                   // Today's show took the player's promotion up a level.
                   store(promo_stem, std::vector<PromotionRecord>{promotion(2, 1), promotion(player_fed, 3)});
                   return true;
                 }},
                {"daily_morale", [&] {
                   sizes.push_back(player_fed_size);
                   return true;
                 }}});
  advance();
  EXPECT_EQ(sizes, (std::vector<int16_t>{4, 3}));
}

TEST_F(DayAdvanceTest, ABankruptcyOnTheFirstEndsTheGameAtTheRefresh) {
  store_game(make_date(2003, 11, 30), flag_false, 0);
  forms::load<frmMainScreen>();
  record_steps({{"monthly_bankruptcies", [] {
                   gameinfo_rec.end_code = end_code::bankrupt;
                   EXPECT_TRUE(open_file(gameinfo_stem));
                   write_record(gameinfo_stem, 1);
                   close_file(gameinfo_stem);
                   return true;
                 }}});
  bool cancelled = false;
  forms::instance<frmMainScreen>().post_booking(cancelled);
  // The rest of the day still ran.
  EXPECT_EQ(log_.back(), "delete_marked_tv_shows");
  EXPECT_EQ(game_date, make_date(2003, 12, 1));
  EXPECT_EQ(game_over_code, end_code::bankrupt);
  EXPECT_FALSE(forms::instance<frmMainScreen>().enabled());
}

TEST_F(DayAdvanceTest, TheGamesOwnStepsRemoveEveryClosedTvShow) {
  std::vector<TvShowRecord> shows(4);
  for (std::size_t k = 0; k < shows.size(); ++k) {
    shows[k].fed_id = 2;
    shows[k].name = fixed_text(k == 1 ? "Night Riot" : "To Be Deleted", 20);
    shows[k].day = fixed_text("Monday", 9);
  }
  store(tv_stem, shows);
  advance();
  const std::vector<TvShowRecord> left = stored(tv_stem);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(trim(left[0].name), "Night Riot");
}

// ---- Shared procedures -----------------------------------------------------------

TEST_F(DayAdvanceTest, TheIdealRosterFollowsSizeImageAndTheIndustry) {
  struct Case {
    int16_t size, image, state, amount;
  };
  const std::vector<Case> cases = {
      {1, 100, 50, 60}, {1, 75, 50, 60}, {1, 74, 50, 56}, {1, 25, 50, 53}, {1, 24, 50, 50},
      {2, 60, 55, 45},  {3, 0, 40, 30},  {4, 80, 70, 26}, {5, 30, 60, 14}, {6, 10, 45, 6},
      {1, 80, 91, 64},  {1, 80, 81, 63}, {1, 80, 71, 62}, {1, 80, 39, 59}, {1, 80, 29, 58},
      {1, 80, 19, 57},  {1, 80, 9, 56},  {6, 10, 5, 5},   {0, 50, 95, 5},  {7, 50, 50, 5},
      {3, 101, 50, 5},  {3, -1, 95, 5},
  };
  for (const auto& c : cases) {
    gameinfo_rec.industry_state = c.state;
    EXPECT_EQ(wres_amount(c.size, c.image), c.amount) << c.size << " " << c.image << " " << c.state;
  }
}

TEST_F(DayAdvanceTest, AWorkerTakenAwayLeavesFeudsTitlesAndCommentary) {
  const int16_t w = 41;
  game_date = make_date(2003, 6, 10);
  std::vector<FeudRecord> feuds(8, FeudRecord::blank());
  feuds[0].wres1 = 12;
  feuds[0].wres2 = 13;
  feuds[2].wres1 = 12;
  feuds[2].wres4 = w;
  feuds[2].heat = 60;
  store(feud_stem, std::vector<FeudRecord>(feuds.begin(), feuds.begin() + 5));  // a short file

  std::vector<BeltRecord> belts(3);
  for (auto& b : belts) {
    reset_title_history(b, "Someone");
    b.image = 40;
  }
  belts[0].holder1 = w;
  belts[1].holder1 = 12;
  belts[2].holder1 = 13;
  belts[2].holder2 = w;
  belts[2].image = 3;
  store(belt_stem, belts);

  std::vector<TvShowRecord> shows(3);
  shows[0].fed_id = player_fed;
  shows[0].colour = w;
  shows[0].colour_is_wrestler = flag_true;
  shows[1].fed_id = 2;
  shows[1].colour = w;
  shows[1].colour_is_wrestler = flag_true;
  shows[2].fed_id = player_fed;
  shows[2].colour = w;  // a staff member with the same number
  store(tv_stem, shows);

  wres_rec.id = w;
  const WrestlerRecord before = wres_rec;
  seed_random(3);
  const int first_loss = random_number(15);
  const int second_loss = random_number(15);
  seed_random(3);
  stolen_clear_up();

  EXPECT_EQ(wres_rec, before);
  const auto feuds_after = stored(feud_stem);
  ASSERT_EQ(feuds_after.size(), 8u);
  EXPECT_EQ(feuds_after[0], feuds[0]);
  EXPECT_TRUE(feuds_after[2].is_empty());
  EXPECT_EQ(feuds_after[2].wres1 | feuds_after[2].wres2 | feuds_after[2].wres3 | feuds_after[2].wres4, 0);
  EXPECT_EQ(feuds_after[2].heat, 60);

  const auto belts_after = stored(belt_stem);
  EXPECT_EQ(belts_after[0].holder1, 0);
  EXPECT_EQ(belts_after[0].image, 40 - first_loss);
  EXPECT_EQ(trim(belts_after[0].history[0].holder_name), "Vacant");
  EXPECT_EQ(belts_after[0].history[0].won_date, game_date);
  EXPECT_EQ(belts_after[0].history[1].lost_date, game_date);
  EXPECT_EQ(trim(belts_after[0].history[1].holder_name), "Someone");
  EXPECT_EQ(belts_after[1], belts[1]);
  EXPECT_EQ(belts_after[2].holder1, 0);
  EXPECT_EQ(belts_after[2].holder2, 0);
  EXPECT_EQ(belts_after[2].image, std::max(0, 3 - second_loss));

  const auto shows_after = stored(tv_stem);
  EXPECT_EQ(shows_after[0].colour, 0);
  EXPECT_EQ(shows_after[0].colour_is_wrestler, 0);
  EXPECT_EQ(shows_after[1], shows[1]);
  EXPECT_EQ(shows_after[2], shows[2]);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(DayAdvanceTest, NobodyTakenAwayChangesNothing) {
  std::vector<BeltRecord> belts(1);
  reset_title_history(belts[0], "Vacant");
  belts[0].image = 30;
  store(belt_stem, belts);
  wres_rec.id = 0;
  stolen_clear_up();
  EXPECT_EQ(stored(belt_stem)[0], belts[0]);
}

}  // namespace

// ---- The day as one change of the slot ----------------------------------------------

namespace {

// Every file of a folder by name, as its bytes.
std::map<std::string, std::string> files_of(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

class DayTransactionTest : public DayAdvanceTest {
 protected:
  void SetUp() override {
    DayAdvanceTest::SetUp();
    // A Monday that is the 1st, so every step runs, and each of them writes:
    // a mail (a file the day creates) and the player's promotion.
    store_game(make_date(2003, 11, 30), flag_true, 4);
    std::map<std::string, std::function<bool()>> writes;
    for (const auto& [name, step] : day_step_table().steps) writes[name] = [] { return write_something(); };
    record_steps(writes);
    close_all_files();
    before_ = files_of(game_.path() / "s1");
  }
  void TearDown() override {
    day_stop_hook = {};
    DayAdvanceTest::TearDown();
  }

  static bool write_something() {
    add_mail("Owner", "A step ran.", "");
    update_records<PromotionRecord>(promo_stem, [](PromotionRecord& p) {
      if (p.id != player_fed) return false;
      p.image = static_cast<int16_t>(p.image + 1);
      return true;
    });
    return true;
  }

  bool day_kept_aside() const { return std::filesystem::exists(game_.path() / "s1.daystart"); }

  // The slot and the date as at the start of the day, as the program's next
  // start finds them, with an answer ready for the day's failure box.
  void put_back_the_day_start() {
    const std::filesystem::path slot = game_.path() / "s1";
    forget_running_day();
    for (const auto& [name, bytes] : files_of(slot))
      if (before_.count(name) == 0) std::filesystem::remove(slot / name);
    for (const auto& [name, bytes] : before_) std::ofstream(slot / name, std::ios::binary) << bytes;
    for (const char* name : {"s1.journal", "s1.journal.new"}) std::filesystem::remove(game_.path() / name);
    game_date = make_date(2003, 11, 30);
    if (dialogs_.remaining() == 0) dialogs_.answer_next(forms::Answer::ok);
  }

  std::map<std::string, std::string> before_;
};

TEST_F(DayTransactionTest, ACompletedDayKeepsItsWritesAndLeavesNoCopyBehind) {
  int steps = 0;
  day_stop_hook = [&steps](int n) {
    steps = n;
    return false;
  };
  advance();
  EXPECT_GT(steps, 40);
  EXPECT_FALSE(day_kept_aside());
  EXPECT_FALSE(day_unfinished("s1/"));
  EXPECT_NE(files_of(game_.path() / "s1"), before_);
  EXPECT_EQ(stored_game().current_date, make_date(2003, 12, 1));
  for (const auto& entry : std::filesystem::directory_iterator(game_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".daystart"), std::string::npos) << entry.path();
}

// A crash after any step leaves a slot that loads on the old date with every
// file as it was before the day.
TEST_F(DayTransactionTest, ADayCutShortAfterAnyStepIsPutBackWhole) {
  int steps = 0;
  day_stop_hook = [&steps](int n) {
    steps = n;
    return false;
  };
  advance();
  const int all_steps = steps;
  for (int stop_after = 1; stop_after <= all_steps; ++stop_after) {
    SCOPED_TRACE("stopped after step " + std::to_string(stop_after));
    // Back to the start of the day for the next try.
    close_all_files();
    for (const auto& [name, bytes] : files_of(game_.path() / "s1"))
      if (before_.count(name) == 0) std::filesystem::remove(game_.path() / "s1" / name);
    for (const auto& [name, bytes] : before_) std::ofstream(game_.path() / "s1" / name, std::ios::binary) << bytes;
    game_date = make_date(2003, 11, 30);
    ASSERT_EQ(files_of(game_.path() / "s1"), before_);

    day_stop_hook = [stop_after](int n) { return n == stop_after; };
    advance();
    ASSERT_TRUE(day_unfinished("s1/"));
    ASSERT_TRUE(roll_back_day("s1/"));  // as the slot's next load does
    EXPECT_FALSE(day_unfinished("s1/"));
    EXPECT_EQ(files_of(game_.path() / "s1"), before_);
    EXPECT_EQ(stored_game().current_date, make_date(2003, 11, 30));
  }
}

// A fault at any disk call of the day, a failed call or the program stopped
// there, leaves a slot that loads on the start of the day or on its end,
// every file whole and nothing beside the slot changed. (A failed flush at
// the day's end once cost the whole game.)
TEST_F(DayTransactionTest, AFaultAtAnyDiskCallOfTheDayLosesNothing) {
  keep_errors();
  const std::filesystem::path slot = game_.path() / "s1";
  const auto outside = disk_faults::names_in(game_.path());
  const auto reset = [this] { put_back_the_day_start(); };
  reset();
  advance();
  const auto end = files_of(slot);
  ASSERT_NE(end, before_);
  disk_faults::walk(reset, [this] { advance(); }, [&] {
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));
    }
    EXPECT_FALSE(day_unfinished("s1/"));
    const auto loaded = files_of(slot);
    EXPECT_TRUE(loaded == before_ || loaded == end) << "the slot is half a day";
    EXPECT_EQ(disk_faults::names_in(game_.path()), outside);
  });
  for (const auto& box : dialogs_.shown()) EXPECT_EQ(box.text, day_not_finished_message + "Sunday, 30 November 2003.");
  // The answer kept ready for a run whose day failed without a box.
  if (dialogs_.remaining() > 0) forms::msg_box("", forms::Buttons::ok, forms::Icon::information, "");
}

// Every state a power cut could leave during a day (after any disk call,
// with any of the bytes and names not yet flushed lost or kept) loads as the
// slot at the start of the day or at its end, never a mix of the two.
TEST_F(DayTransactionTest, EveryStateAPowerCutLeavesDuringADayLoadsAsItsStartOrItsEnd) {
  const std::filesystem::path slot = game_.path() / "s1";
  const std::vector<std::filesystem::path> folders = {std::filesystem::canonical(game_.path()),
                                                      std::filesystem::canonical(slot)};
  const crash_states::Disk start = crash_states::read_disk(folders);
  std::vector<DiskCall> calls;
  {
    crash_states::Recording recording;
    advance();
    calls = recording.calls;
  }
  // The game names the slot's files from the game folder, its working folder.
  const auto whole = [](std::string& path) {
    if (!path.empty()) path = std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
  };
  for (DiskCall& call : calls) {
    whole(call.path);
    whole(call.to);
  }
  forget_running_day();
  const auto end = files_of(slot);
  ASSERT_NE(end, before_);
  std::map<bool, int> loads;  // by whether the day was found played
  crash_states::for_each_state(start, calls, [&](std::size_t made, const crash_states::Disk& disk) {
    SCOPED_TRACE("a power cut after disk call " + std::to_string(made) + " of " + std::to_string(calls.size()));
    forget_running_day();
    crash_states::write_disk(disk);
    if (day_unfinished("s1/")) {
      EXPECT_TRUE(roll_back_day("s1/"));  // as the slot's next load does
    }
    EXPECT_FALSE(day_unfinished("s1/"));
    const auto loaded = files_of(slot);
    EXPECT_TRUE(loaded == before_ || loaded == end) << "the slot is half a day";
    ++loads[loaded == end];
  });
  EXPECT_GT(loads[false], 0);
  EXPECT_GT(loads[true], 0);
}

// The same of a day stopped or failed at any disk call and then played
// again, by the slot's next load or by the roll back after the failure: every
// state a power cut leaves of the whole run loads as the day's start or its
// end.
TEST_F(DayTransactionTest, EveryStateAPowerCutLeavesOfADayPlayedAgainLoadsAsItsStartOrItsEnd) {
  keep_errors();
  const std::filesystem::path slot = game_.path() / "s1";
  const auto reset = [this] {
    put_back_the_day_start();
    errors_.clear();
  };
  reset();
  advance();
  forget_running_day();
  const auto end = files_of(slot);
  ASSERT_NE(end, before_);
  crash_states::for_each_state_played_again(
      {std::filesystem::canonical(game_.path()), std::filesystem::canonical(slot)}, reset, [this] { advance(); },
      [] {
        if (day_unfinished("s1/")) roll_back_day("s1/");  // as the slot's next load does
      },
      [&] {
        if (day_unfinished("s1/")) {
          EXPECT_TRUE(roll_back_day("s1/"));
        }
        const auto loaded = files_of(slot);
        EXPECT_TRUE(loaded == before_ || loaded == end) << "the slot is half a day";
      });
  errors_.clear();
  // The answer kept ready for a run whose day failed without a box.
  if (dialogs_.remaining() > 0) forms::msg_box("", forms::Buttons::ok, forms::Icon::information, "");
}

// A committed day is done: when neither its writing out nor the roll
// forward after it can write the files, memory still follows it (the date
// moves on) and the next day first completes its journal. The day is played
// once: from 31 January two days reach 2 February with one month's mail.
TEST_F(DayTransactionTest, ACommittedDayWhoseFilesCannotBeWrittenIsNotPlayedAgain) {
  keep_errors();
  store_game(make_date(2004, 1, 31), flag_false, 0);
  std::map<std::string, std::function<bool()>> writes;
  for (const auto& [name, step] : day_step_table().steps) writes[name] = [] { return write_something(); };
  writes["month_finance_roll"] = [] {
    add_mail("Finance Dept.", "The month's accounts.", "");
    return true;
  };
  record_steps(writes);
  const auto finance_mails = [this] {
    int count = 0;
    for (const MailRecord& m : read_file<MailRecord>("news.dat")) count += trim(m.sender) == "Finance Dept.";
    return count;
  };

  refuse_writes_to("gameinfo.dat", EIO);
  advance();
  clear_disk_fault();
  EXPECT_FALSE(errors_.empty());  // the player was told of the files not written
  EXPECT_TRUE(day_committed("s1/"));
  EXPECT_EQ(game_date, make_date(2004, 2, 1));
  EXPECT_EQ(stored_game().current_date, make_date(2004, 2, 1));  // as the game reads it now
  errors_.clear();

  advance();
  EXPECT_TRUE(errors_.empty());
  EXPECT_FALSE(day_unfinished("s1/"));
  EXPECT_EQ(game_date, make_date(2004, 2, 2));
  EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat").at(0).current_date, make_date(2004, 2, 2));
  EXPECT_EQ(finance_mails(), 1);
}

// A write that fails stops the day at once: the slot is put back, the date
// has not moved and the player is told.
TEST_F(DayTransactionTest, AFailedWriteStopsTheDayAndPutsTheSlotBack) {
  keep_errors();
  day_step_table().steps["daily_morale"] = [] {
    write_something();
    report_file_error("written", "promos.dat");  // what every failed write reports
    return true;
  };
  dialogs_.answer_next(forms::Answer::ok);
  advance();
  // The steps before it ran, none after it.
  EXPECT_NE(std::find(log_.begin(), log_.end(), "daily_sponsor_deals"), log_.end());
  EXPECT_EQ(std::find(log_.begin(), log_.end(), "weekly_cpu_card_positions"), log_.end());
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_FALSE(day_unfinished("s1/"));
  close_all_files();
  EXPECT_EQ(files_of(game_.path() / "s1"), before_);
  EXPECT_EQ(game_date, make_date(2003, 11, 30));
  EXPECT_EQ(stored_game().current_date, make_date(2003, 11, 30));
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].title, "Error!");
  EXPECT_EQ(dialogs_.shown()[0].text, day_not_finished_message + "Sunday, 30 November 2003.");
}

// The player's show writes before the day's steps run: it begins the day, and
// the day goes on from that copy. A crash during the day puts back the show's
// writes with the rest; a whole day keeps them.
TEST_F(DayTransactionTest, AShowBeginsTheDayAndTheDayKeepsOrPutsBackItsWrites) {
  const auto show = [] {
    EXPECT_TRUE(begin_show_day());
    add_mail("Owner", "The show ran.", "");
  };
  show();
  day_stop_hook = [](int n) { return n == 3; };
  advance();
  ASSERT_TRUE(roll_back_day("s1/"));  // as the slot's next load does
  EXPECT_EQ(files_of(game_.path() / "s1"), before_);

  day_stop_hook = {};
  game_date = make_date(2003, 11, 30);
  show();
  advance();
  EXPECT_FALSE(day_unfinished("s1/"));
  EXPECT_NE(files_of(game_.path() / "s1")["news.dat"].find("The show ran."), std::string::npos);
  EXPECT_EQ(stored_game().current_date, make_date(2003, 12, 1));
}

// A write of the show that fails stops the day at its first step: the show's
// writes are put back with the rest and the date has not moved.
TEST_F(DayTransactionTest, AFailedWriteOfTheShowStopsTheDay) {
  keep_errors();
  ASSERT_TRUE(begin_show_day());
  add_mail("Owner", "The show ran.", "");
  report_file_error("written", "wrestler.dat");  // what every failed write reports
  dialogs_.answer_next(forms::Answer::ok);
  advance();
  EXPECT_EQ(log_, std::vector<std::string>{"my_shows_today"});  // no step after the first
  EXPECT_FALSE(day_unfinished("s1/"));
  close_all_files();
  EXPECT_EQ(files_of(game_.path() / "s1"), before_);
  EXPECT_EQ(game_date, make_date(2003, 11, 30));
  ASSERT_EQ(dialogs_.shown().size(), 1u);
  EXPECT_EQ(dialogs_.shown()[0].text, day_not_finished_message + "Sunday, 30 November 2003.");
}

}  // namespace
}  // namespace test_day_advance
