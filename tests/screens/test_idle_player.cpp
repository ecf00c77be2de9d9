// The idle player of the soak and the benchmark: its answers one by one on a
// small slot, the monthly check catching what it claims, and a seeded month
// played twice giving the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "games/frmWait.h"
#include "mainscreen/incident_actions.h"
#include "market/worker_signing.h"
#include "mainscreen/next_day.h"
#include "simulation/day_advance.h"
#include "simulation/month_money.h"
#include "core/value_tables.h"
#include "tests/support/golden_files.h"
#include "tests/support/card_fixture.h"
#include "tests/support/careful_player.h"
#include "tests/support/idle_player.h"
#include "tests/support/monthly_check.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/shipped_folder.h"

namespace test_idle_player {
using namespace core;
namespace fs = std::filesystem;

namespace {

constexpr int16_t player_fed = 6;
constexpr int16_t rival_fed = 2;

// A slot of the player's promotion with twelve workers on written contracts
// ("Worker 1" to "Worker 12"), the rival promotion 2 with its owner, and
// every step of the day quiet but today's show, which notes what it was told.
class IdlePlayerTest : public CardTest {
 protected:
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    store_with_rival(card_promotion(player_fed, promotion_size::regional));
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 12; ++id) {
      WrestlerRecord w = card_worker(id, player_fed);
      w.contract = "Wri";
      // The three least popular are Worker 1, 10 and 11: the ten most
      // popular take Worker 1 by the list's order and leave 10 and 11 out.
      w.over = id == 1 || id == 10 || id == 11 ? 30 : id == 5 ? 90 : 60;
      w.morale = 50;
      w.condition = 80;
      w.behaviour = 60;
      w.attitude = 50;
      workers.push_back(w);
    }
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
    StaffRecord owner;
    owner.id = 1;
    owner.name = fixed_text("Rival Owner", 25);
    owner.role = staff_role::owner;
    owner.employer = rival_fed;
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{owner}));
    quiet_day_steps([this](bool& cancelled) {
      shows_seen_.push_back(cancelled);
      rating_seen_ = show_rating;
      return true;
    });
  }
  void TearDown() override {
    restore_day_steps();
    reset_globals();
  }

  // The game stands on `date`: the game-info record and the globals.
  void start_on(Date date) {
    new_game_info(player_fed, date);
    ASSERT_TRUE(store_game_info());
    player_fed_id = player_fed;
    difficulty = difficulty_level::medium;
    game_date = date;
  }

  // The promotion holds its TV show on Wednesdays and its event on Saturday
  // 15 January 2005; the day on `date` is booked by the staff booker.
  void expect_booked_by_staff(Date date, int16_t held) {
    start_on(date);
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Midweek Mayhem", player_fed, "Wednesday")}));
    EventRecord event;
    event.name = fixed_text("Winter Brawl", 32);
    event.fed_id = player_fed;
    event.month = 1;
    event.type = 2;
    event.date = make_date(2005, 1, 15);
    ASSERT_TRUE(rewrite_file(event_stem, std::vector<EventRecord>{event}));

    idle::Player player;
    const idle::Day day = player.play_day();
    EXPECT_EQ(player.failures(), std::vector<std::string>{});
    EXPECT_EQ(day.held, held);
    EXPECT_TRUE(day.booked);
    EXPECT_EQ(shows_seen_, std::vector<bool>{false});
    EXPECT_EQ(rating_seen_, day.show_quality);
    EXPECT_EQ(game_date, date + 1);
    // The ten most popular worked the show; a tie goes by the booker's list,
    // which sorts the names: "Worker 1", "Worker 10", "Worker 11" ...
    for (const WrestlerRecord& w : all_records(wres_stem))
      EXPECT_EQ(w.debuted, w.id == 10 || w.id == 11 ? 0 : flag_true) << trim(w.name);
  }

  static void plant_incident(int16_t kind, int16_t subject) {
    ASSERT_TRUE(write_incident_list({IncidentRecord{kind, subject}}));
  }

  std::vector<bool> shows_seen_;
  int16_t rating_seen_ = -1;
};

TEST_F(IdlePlayerTest, AMonthsEndWithoutAnEventIsGonePastWithYes) {
  const Date last_of_january = make_date(2005, 1, 31);
  start_on(last_of_january);
  bool window_seen = false;
  day_step_table().steps.at("daily_morale") = [&] {
    window_seen = forms::is_loaded<frmWait>();
    return true;
  };
  idle::Player player;
  const idle::Day day = player.play_day();
  EXPECT_FALSE(window_seen) << "nobody watches the idle player's day";
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_EQ(player.no_show_answers(), 1);
  EXPECT_EQ(day.held, today_holds::free_day);
  EXPECT_FALSE(day.booked);
  EXPECT_TRUE(day.moved_on);
  EXPECT_EQ(game_date, last_of_january + 1);
  EXPECT_EQ(shows_seen_, std::vector<bool>{false});
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(IdlePlayerTest, ATvShowIsBookedWithTheTenMostPopularWorkers) {
  expect_booked_by_staff(make_date(2005, 1, 12), today_holds::tv_show);  // a Wednesday
}

TEST_F(IdlePlayerTest, AnEventIsGivenTheStaffBookersQuality) {
  expect_booked_by_staff(make_date(2005, 1, 15), today_holds::event);  // the event's day
}

TEST_F(IdlePlayerTest, AShowWithoutTenWorkersToOfferIsCancelled) {
  const Date wednesday = make_date(2005, 1, 12);
  start_on(wednesday);
  ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{tv_show("Midweek Mayhem", player_fed, "Wednesday")}));
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{card_worker(1, player_fed)}));
  idle::Player player;
  const idle::Day day = player.play_day();
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_FALSE(day.booked);
  EXPECT_EQ(shows_seen_, std::vector<bool>{true});
  EXPECT_EQ(game_date, wednesday + 1);
}

TEST_F(IdlePlayerTest, AnIncidentIsIgnored) {
  const Date thursday = make_date(2005, 1, 13);
  start_on(thursday);
  plant_incident(incident_kind::attitude_complaints, 4);
  WrestlerRecord expected = all_records(wres_stem)[3];
  ignore_incident(expected, incident_kind::attitude_complaints);

  idle::Player player;
  const long loads = forms::load_count();
  const idle::Day day = player.play_day();
  EXPECT_EQ(forms::load_count(), loads) << "the incident was answered in a window";
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_EQ(day.incidents, 1);
  EXPECT_EQ(day.job_offers, 0);
  EXPECT_EQ(all_records(wres_stem)[3], expected);
  EXPECT_FALSE(fs::exists(game_.path() / "s1" / "incident.tmp"));
  EXPECT_EQ(game_date, thursday + 1);
}

TEST_F(IdlePlayerTest, AJobOfferIsRejectedAndThePlayerKeepsHisPromotion) {
  const Date thursday = make_date(2005, 1, 13);
  start_on(thursday);
  plant_incident(incident_kind::job_offer, rival_fed);
  const std::vector<PromotionRecord> promotions = all_records(promo_stem);

  idle::Player player;
  const idle::Day day = player.play_day();
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_EQ(day.incidents, 1);
  EXPECT_EQ(day.job_offers, 1);
  EXPECT_EQ(player_fed_id, player_fed);
  EXPECT_EQ(all_records(gameinfo_stem).front().player_fed_id, player_fed);
  EXPECT_EQ(all_records(promo_stem), promotions);
  EXPECT_FALSE(fs::exists(game_.path() / "s1" / "incident.tmp"));
}

TEST_F(IdlePlayerTest, TheHiddenEventFoundsItsPromotionsWithoutAWindow) {
  start_on(make_date(2005, 1, 13));
  gameinfo_rec.end_code = end_code::hidden_event;
  ASSERT_TRUE(store_game_info());
  const std::size_t promotions = all_records(promo_stem).size();

  idle::Player player;
  const long loads = forms::load_count();
  const idle::Day day = player.play_day();
  EXPECT_EQ(forms::load_count(), loads) << "the scene was played in a window";
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_TRUE(day.hidden_event);
  EXPECT_EQ(all_records(promo_stem).size(), promotions + 2);
  EXPECT_EQ(all_records(gameinfo_stem).front().end_code, end_code::none);
  EXPECT_EQ(game_over_code, end_code::none);
}

// The soak that keeps one world: a lost game's ending is taken back in the
// slot and the same game plays on.
TEST_F(IdlePlayerTest, ALostGamesEndingIsTakenBackAndTheSameGamePlaysOn) {
  const Date thursday = make_date(2005, 1, 13);
  start_on(thursday);
  gameinfo_rec.end_code = end_code::bankrupt;
  ASSERT_TRUE(store_game_info());
  idle::Player player;
  player.play_day();
  ASSERT_TRUE(player.game_over());
  ASSERT_TRUE(player.take_back_ending());
  EXPECT_FALSE(player.game_over());
  EXPECT_EQ(player.endings_taken_back(), 1);
  EXPECT_EQ(all_records(gameinfo_stem).front().end_code, end_code::none);
  EXPECT_TRUE(player.play_day().moved_on);
  EXPECT_FALSE(player.game_over());
  EXPECT_EQ(game_date, thursday + 2);
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_EQ(player.restarts(), 0);
}

// The census measures against the last one: a rival gone, a newcomer, a
// worker whose record is gone (a retiree's record becomes a new worker).
TEST_F(IdlePlayerTest, TheCensusCountsWhatClosedOpenedAndRetiredSinceTheLast) {
  start_on(make_date(2005, 1, 13));
  idle::IndustryWatch watch;
  watch.start();
  std::vector<PromotionRecord> promotions = all_records(promo_stem);
  ASSERT_EQ(promotions.size(), 2u);
  promotions.erase(std::remove_if(promotions.begin(), promotions.end(), [](const auto& p) { return p.id == rival_fed; }),
                   promotions.end());
  PromotionRecord newcomer = promotions.front();
  newcomer.id = 7;
  newcomer.name = fixed_text("Newcomer Wrestling", 40);
  newcomer.size = promotion_size::small;
  newcomer.money = -5;
  promotions.push_back(newcomer);
  ASSERT_TRUE(rewrite_file(promo_stem, promotions));
  std::vector<WrestlerRecord> workers = all_records(wres_stem);
  workers.back().id = 99;
  workers.back().name = fixed_text("New Worker", 25);
  workers.back().employer = {0, 0, 0};
  ASSERT_TRUE(rewrite_file(wres_stem, workers));

  const idle::IndustryCensus census = watch.take();
  EXPECT_EQ(census.opened, 1);
  EXPECT_EQ(census.closed, 1);
  EXPECT_EQ(census.rivals, 1);
  EXPECT_EQ(census.rivals_alive, 0);
  EXPECT_EQ(census.retired, 1);
  EXPECT_EQ(census.rival_money_min, -5);
  EXPECT_EQ(census.free_agents, 1);
  EXPECT_EQ(census.employed, 11);
  EXPECT_EQ(census.by_size[promotion_size::small - 1], 1);
  // Measured again at once, nothing has changed since.
  const idle::IndustryCensus again = watch.take();
  EXPECT_EQ(again.opened + again.closed + again.retired, 0);
}

// The census holds the player's titles apart from the rivals', says which
// rivals kept the size they began with (a fall counts against, a rise for),
// and where the workers of popularity 80 or more work.
TEST_F(IdlePlayerTest, TheCensusSaysWhichRivalsKeptTheirSizeWhoseTitlesAreHeldAndWhereTheStarsWork) {
  start_on(make_date(2005, 1, 13));
  const auto promotion = [](int16_t id, const std::string& initials, int16_t size, int16_t image) {
    PromotionRecord p = card_promotion(id, size);
    p.initials = fixed_text(initials, 6);
    p.name = fixed_text(initials + " Wrestling", 40);
    p.image = image;
    return p;
  };
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{promotion(2, "RIV", promotion_size::regional, 50),
                                                                     promotion(3, "TOP", promotion_size::national, 60),
                                                                     promotion(4, "LOW", promotion_size::small, 40),
                                                                     promotion(player_fed, "ME", promotion_size::regional, 50)}));
  idle::IndustryWatch watch;
  watch.start();
  // RIV falls a size, TOP rises one, LOW keeps its size.
  ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{promotion(2, "RIV", promotion_size::small, 80),
                                                                     promotion(3, "TOP", promotion_size::global, 10),
                                                                     promotion(4, "LOW", promotion_size::small, 45),
                                                                     promotion(player_fed, "ME", promotion_size::regional, 50)}));
  std::vector<WrestlerRecord> workers = all_records(wres_stem);
  workers[0].over = 80;  // the player's, with Worker 5 (90)
  workers[1].over = 79;  // not a star
  workers[2].employer = {0, 3, 0};
  workers[2].over = 85;  // TOP's, in its second slot
  workers[3].employer = {0, 0, 0};
  workers[3].over = 100;  // free
  ASSERT_TRUE(rewrite_file(wres_stem, workers));
  const auto belt = [](int16_t fed, int16_t holder) {
    BeltRecord b;
    b.fed_id = fed;
    b.holder1 = holder;
    return b;
  };
  ASSERT_TRUE(rewrite_file(belt_stem, std::vector<BeltRecord>{belt(player_fed, 5), belt(player_fed, 0), belt(player_fed, 7),
                                                              belt(3, 0), belt(2, 0), belt(4, 9)}));

  const idle::IndustryCensus census = watch.take();
  EXPECT_EQ(census.rivals_alive, 3);
  EXPECT_EQ(census.rivals_held_size, 2);
  std::vector<std::string> sizes;
  for (const auto& r : census.rival_sizes)
    sizes.push_back(r.initials + " " + std::to_string(r.start_size) + ">" + std::to_string(r.size) + " " + std::to_string(r.image));
  EXPECT_EQ(sizes, (std::vector<std::string>{"RIV 4>5 80", "TOP 2>1 10", "LOW 5>5 45"}));
  EXPECT_EQ(census.stars, 4);
  EXPECT_EQ(census.stars_at, (std::map<std::string, int>{{"ME", 2}, {"TOP", 1}, {"free", 1}}));
  EXPECT_EQ(census.my_titles_held, 2);
  EXPECT_EQ(census.my_titles_vacant, 1);
  EXPECT_EQ(census.titles_held, 1);
  EXPECT_EQ(census.titles_vacant, 2);
  const std::vector<std::string> lines = idle::census_lines(census);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], "  rivals now: RIV Small 80 (began Regional), TOP Global 10 (began National), LOW Small 45");
  EXPECT_EQ(lines[5], "  popularity 80 or more 4: ME 2, TOP 1, free 1");
}

// The careful owner's month: the best-paying sponsors that take his offer
// fill his empty slots, the main one first (one too risky for its morality
// and one asking more than a Regional promotion may pay stay free); his
// levels are what a Regional promotion's shows need and its money carries;
// every month of the coming year gets an event of the size his board holds.
TEST_F(IdlePlayerTest, TheCarefulOwnerSignsTheBestSponsorsThatTakeHimRunsLevelsHeCanPayAndFillsHisCalendar) {
  start_on(make_date(2005, 1, 13));
  PromotionRecord mine = card_promotion(player_fed, promotion_size::regional);
  mine.initials = fixed_text("ME", 6);
  mine.image = 60;
  mine.risk = 40;
  mine.money = 5'000'000;
  store_with_rival(mine);
  const auto sponsor = [](int16_t id, int16_t morality, int32_t pay, int16_t fed) {
    SponsorRecord s;
    s.id = id;
    s.name = fixed_text("Sponsor " + std::to_string(id), 20);
    s.morality = morality;
    s.pay = pay;
    s.fed_id = fed;
    return s;
  };
  // 1 too risky for it, 2 asks more than the cap of 400, 3 taken by the
  // rival; 4, 5 and 6 take him, 6 paying best.
  ASSERT_TRUE(rewrite_file(spo_stem, std::vector<SponsorRecord>{sponsor(1, 61, 300, 0), sponsor(2, 10, 401, 0),
                                                                sponsor(3, 10, 390, rival_fed), sponsor(4, 60, 100, 0),
                                                                sponsor(5, 10, 200, 0), sponsor(6, 10, 400, 0)}));
  const careful::Care care = careful::take_care({});
  EXPECT_EQ(care.failures, std::vector<std::string>{});
  EXPECT_EQ(care.sponsors_signed, 3);
  const PromotionRecord after = all_records(promo_stem).back();
  EXPECT_EQ(after.sponsor_main, 6);
  EXPECT_EQ(after.sponsor_minor, (std::array<int16_t, 3>{5, 4, 0}));
  std::vector<int16_t> bound;
  for (const SponsorRecord& s : all_records(spo_stem)) bound.push_back(s.fed_id);
  EXPECT_EQ(bound, (std::vector<int16_t>{0, 0, rival_fed, player_fed, player_fed, player_fed}));

  // Production 35 is the least a Regional show loses nothing at (34 costs
  // it); merchandising the most its sales pay; advertising a point above the
  // ideal while the money carries half a year of it.
  promo_rec = after;
  EXPECT_EQ(after.production, 35);
  EXPECT_GT(production_penalty(promotion_size::regional, 34), 0);
  EXPECT_LE(level_cost(after.merchandising, true), std::min<int64_t>(maximum_sell(after.size, after.image), 24'000 * after.merchandising));
  EXPECT_GT(level_cost(static_cast<int16_t>(after.merchandising + 1), true),
            std::min<int64_t>(maximum_sell(after.size, after.image), 24'000 * (after.merchandising + 1)));
  EXPECT_EQ(after.advertising, ideal_advertising() + 1);

  std::vector<int16_t> months;
  for (const EventRecord& e : all_records(event_stem)) {
    EXPECT_EQ(e.fed_id, player_fed);
    EXPECT_EQ(e.type, 3) << "a Regional board holds Medium events";
    months.push_back(e.month);
  }
  EXPECT_EQ(months, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(care.events_added, 12);
  // A month later nothing is left to do.
  EXPECT_EQ(careful::take_care({}).sponsors_signed + careful::take_care({}).events_added, 0);
}

// The careful owner's roster: short of its ideal size, it takes the free
// workers who will talk to him, the most popular first, at what they ask (a
// written contract for a year, at the fifth more it costs, once his standing
// gets one; an open one below it); a worker who thinks little of him, one
// too popular for a Regional promotion and a rival's worker stay where they
// are.
TEST_F(IdlePlayerTest, TheCarefulOwnerFillsAShortRosterFromTheFreeWorkersWhoWillSign) {
  struct Case {
    int16_t size;
    const char* contract;
    double wage_factor;
    int16_t months;
  };
  for (const Case& c : {Case{promotion_size::regional, "Opn", 1.0, 0}, Case{promotion_size::cult, "Wri", 1.2, 12}}) {
    SCOPED_TRACE(c.size);
    start_on(make_date(2005, 1, 13));
    PromotionRecord mine = card_promotion(player_fed, c.size);
    mine.image = 60;
    mine.money = 5'000'000;
    store_with_rival(mine);
    std::vector<WrestlerRecord> workers = all_records(wres_stem);
    workers.resize(12);
    const auto free_worker = [](int16_t id, int16_t over, int16_t opinion) {
      WrestlerRecord w = card_worker(id, 0);
      w.over = over;
      w.player_opinion = opinion;
      w.wage = 10;
      w.disposition[0] = "H";
      return w;
    };
    // 13 and 14 sign; 15 thinks too little of him, 16 is too
    // popular for a Regional promotion (not for a Cult one), 17 is the
    // rival's.
    workers.push_back(free_worker(13, 40, 60));
    workers.push_back(free_worker(14, 55, 60));
    workers.push_back(free_worker(15, 50, 39));
    workers.push_back(free_worker(16, 75, 60));
    WrestlerRecord rivals = free_worker(17, 65, 60);
    rivals.employer[0] = rival_fed;
    workers.push_back(rivals);
    ASSERT_TRUE(rewrite_file(wres_stem, workers));

    const careful::Care care = careful::take_care({});
    EXPECT_EQ(care.failures, std::vector<std::string>{});
    const std::vector<WrestlerRecord> after = all_records(wres_stem);
    ASSERT_EQ(after.size(), workers.size());
    std::vector<int16_t> signed_ids;
    for (std::size_t k = 12; k < after.size(); ++k) {
      const WrestlerRecord& w = after[k];
      if (w.employer[0] != player_fed) continue;
      signed_ids.push_back(w.id);
      EXPECT_EQ(trim(w.contract), c.contract) << w.id;
      EXPECT_EQ(w.contract_months, c.months) << w.id;
      EXPECT_EQ(w.wage, worker_signing::times(worker_signing::asking_wage(workers[k], c.size), c.wage_factor)) << w.id;
      EXPECT_EQ(w.position[0], worker_signing::expected_position(workers[k], c.size)) << w.id;
      EXPECT_EQ(trim(w.disposition[0]), "H") << w.id;
    }
    const std::vector<int16_t> expected =
        c.size == promotion_size::cult ? std::vector<int16_t>{13, 14, 16} : std::vector<int16_t>{13, 14};
    EXPECT_EQ(signed_ids, expected);
    EXPECT_EQ(care.workers_signed, static_cast<int>(expected.size()));
    EXPECT_EQ(after[16].employer, (std::array<int16_t, 3>{rival_fed, 0, 0}));
    EXPECT_EQ(after[14].employer, (std::array<int16_t, 3>{0, 0, 0}));
  }
}

// The idle player shows no message box (it links no window): a file error
// the player would have been told of fails the run instead.
TEST_F(IdlePlayerTest, AFileErrorFailsTheRun) {
  start_on(make_date(2005, 1, 13));
  idle::Player player;
  report_file_error("written", "data/odd.dat");
  EXPECT_EQ(player.failures(), std::vector<std::string>{"Error! Sorry, the file 'data/odd.dat' could not be written."});
}

// ---- The shipped database -------------------------------------------------------------

// A game folder holding the game folder the build made, with its slots.
class ShippedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(copy_shipped_game_folder(game_.path())) << "no game folder was built";
    for (int slot = 1; slot <= save_slot_count; ++slot) fs::create_directories(game_.path() / ("s" + std::to_string(slot)));
  }
  void TearDown() override {
    restore_day_steps();
    reset_globals();
  }

  static std::map<std::string, std::string> files_of(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }

  TempGameFolder game_;
};

// Reads a whole file of slot 1, lets `change` alter it and writes it back,
// as an edit made outside the game: the slot's checksums go with it.
template <class Rec, class Change>
void alter(const std::string& name, Change change) {
  fs::remove("s1/checksum.dat");
  std::vector<Rec> records;
  {
    std::ifstream in("s1/" + name, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(Rec::length));
    while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      records.push_back(decode_record<Rec>(bytes));
  }
  change(records);
  std::ofstream out("s1/" + name, std::ios::binary | std::ios::trunc);
  for (const Rec& rec : records) {
    const auto bytes = encode_record(rec);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

TEST_F(ShippedGameTest, TheMonthlyCheckNamesEachPlantedFault) {
  {
    idle::Player player;
    ASSERT_TRUE(player.new_game({.slot = 1, .seed = 3}));
  }
  ASSERT_EQ(idle::monthly_check("s1/"), std::vector<std::string>{});
  const auto files = files_of("s1");
  const auto workers = all_records(wres_stem);
  const auto promotions = all_records(promo_stem);
  const auto sponsors = all_records(spo_stem);
  const auto belts = all_records(belt_stem);
  ASSERT_FALSE(workers.empty() || promotions.empty() || sponsors.empty() || belts.empty());
  const PromotionRecord& first = promotions.front();
  const std::string fed = trim(first.initials) + ", id " + std::to_string(first.id);
  const std::string worker = trim(workers.front().name) + ", id " + std::to_string(workers.front().id);
  const std::string sponsor = trim(sponsors.front().name) + ", id " + std::to_string(sponsors.front().id);
  ASSERT_EQ(sponsors.front().fed_id, 0);

  struct Fault {
    const char* what;
    std::function<void()> plant;
    std::vector<std::string> sentences;
  };
  const std::vector<Fault> faults{
      {"a worker employed by a missing promotion",
       [] { alter<WrestlerRecord>("wrestler.dat", [](auto& w) { w.front().employer[0] = 999; }); },
       {"wrestler.dat: record 1 (" + worker + "): employer 1 is 999, and no promotion has that id"}},
      {"a sponsor naming a promotion that does not name it",
       [&] { alter<SponsorRecord>("sponsor.dat", [&](auto& s) { s.front().fed_id = first.id; }); },
       {"sponsor.dat: record 1 (" + sponsor + "): fed_id is " + std::to_string(first.id) +
        ", but that promotion's sponsor slots do not name it"}},
      {"a promotion naming a sponsor that does not name it",
       [&] { alter<PromotionRecord>("promos.dat", [&](auto& p) { p.front().sponsor_minor[1] = sponsors.front().id; }); },
       {"promos.dat: record 1 (" + fed + "): sponsor_minor 2 is " + std::to_string(sponsors.front().id) +
        ", but that sponsor's fed_id is 0"}},
      {"a title held by a missing id",
       [] { alter<BeltRecord>("belt.dat", [](auto& b) { b.front().holder2 = 32000; }); },
       {"belt.dat: record 1 (" + trim(belts.front().name) + "): holder2 is 32000, and no worker has that id"}},
      {"money beyond the clamp",
       [] { alter<PromotionRecord>("promos.dat", [](auto& p) { p.front().money = money_limit + 1; }); },
       {"promos.dat: record 1 (" + fed + "): money is 150000001, outside -150000000 to 150000000"}},
      {"money at the clamp is sound",
       [] { alter<PromotionRecord>("promos.dat", [](auto& p) { p.front().money = -money_limit; }); },
       {}},
      {"a popularity above 100",
       [] { alter<WrestlerRecord>("wrestler.dat", [](auto& w) { w.front().over = 101; }); },
       {"wrestler.dat: record 1 (" + worker + "): over is 101, outside 0 to 100"}},
      {"two workers with one id",
       [&] { alter<WrestlerRecord>("wrestler.dat", [&](auto& w) { w.back().id = w.front().id; }); },
       {"wrestler.dat: record " + std::to_string(workers.size()) + " (" + trim(workers.back().name) + ", id " +
        std::to_string(workers.front().id) + "): id " + std::to_string(workers.front().id) +
        " is used by an earlier record"}},
      {"a closed promotion left behind",
       [] { alter<PromotionRecord>("promos.dat", [](auto& p) { p.back().name = fixed_text("To Be Deleted", 40); }); },
       {"promos.dat: record " + std::to_string(promotions.size()) + " (" + trim(promotions.back().initials) +
        ", id " + std::to_string(promotions.back().id) + "): name is still 'To Be Deleted'"}},
  };
  for (const Fault& f : faults) {
    f.plant();
    EXPECT_EQ(idle::monthly_check("s1/"), f.sentences) << f.what;
    for (const auto& [name, bytes] : files) std::ofstream("s1/" + name, std::ios::binary | std::ios::trunc) << bytes;
  }
  ASSERT_EQ(idle::monthly_check("s1/"), std::vector<std::string>{});

  // A day begun and never ended leaves its mark.
  data_folder = "s1/";
  ASSERT_TRUE(begin_day("s1/"));
  EXPECT_EQ(idle::monthly_check("s1/"), std::vector<std::string>{"s1/: the mark of an unfinished day is left behind"});
  EXPECT_TRUE(roll_back_day("s1/"));
}

TEST_F(ShippedGameTest, OneSeedGivesTheSameSlotOverThirtyDays) {
  for (int slot : {1, 2}) {
    idle::Player player;
    ASSERT_TRUE(player.new_game({.slot = slot, .seed = 1234}));
    for (int day = 0; day < 30; ++day) {
      const idle::Day played = player.play_day();
      ASSERT_TRUE(played.moved_on);
      if (player.game_over()) break;
    }
    EXPECT_EQ(player.failures(), std::vector<std::string>{});
  }
  const auto first = files_of(game_.path() / "s1");
  const auto second = files_of(game_.path() / "s2");
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    ASSERT_TRUE(second.count(name)) << name;
    EXPECT_TRUE(second.at(name) == bytes) << name << " differs";
  }
  EXPECT_EQ(idle::monthly_check("s1/"), std::vector<std::string>{});
}

// The golden year: the slot after 365 days of the idle player from a new
// game on a fixed seed, each file's length and hash. It pins every draw of
// the year and every byte the days write: a speed-up must leave it as it is;
// a change of what the days do changes it in a commit that says why
// (TARNVALE_UPDATE_GOLDEN=1 writes it afresh). The sanitizer build leaves it
// out: the year there takes longer than the rest of its tests together.
TEST_F(ShippedGameTest, TheGoldenYear) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the golden year runs in the normal build";
#endif
  idle::Player player;
  const long loads = forms::load_count();
  int incidents = 0;
  ASSERT_TRUE(player.new_game({.slot = 1, .seed = 2005}));
  for (int day = 0; day < 365; ++day) {
    if (player.game_over()) player.start_over();
    const idle::Day played = player.play_day();
    ASSERT_TRUE(played.moved_on) << "day " << day;
    incidents += played.incidents;
  }
  EXPECT_EQ(player.failures(), std::vector<std::string>{});
  EXPECT_GT(incidents, 0) << "a year without incidents shows nothing of how they are answered";
  EXPECT_EQ(forms::load_count(), loads) << "the idle year loaded a window";
  std::string text;
  for (const auto& [name, bytes] : files_of(game_.path() / "s1")) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    char line[160];
    std::snprintf(line, sizeof line, "%-16s %9zu %016llx\n", name.c_str(), bytes.size(),
                  static_cast<unsigned long long>(hash));
    text += line;
  }
  expect_golden(__FILE__, "idle_year.txt", text);
}

}  // namespace
}  // namespace test_idle_player
