// Booking a TV show by a staff booker: who may book and work, the show
// quality, what the crew's records and the promotion's money take, and the
// day that follows without a card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/staff_booker.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "mainscreen/frmMainScreen.h"
#include "simulation/day_advance.h"
#include "tests/support/card_fixture.h"
#include "tests/support/quiet_day_steps.h"


namespace test_staff_booker {
using namespace core;

namespace {

// The player's promotion; the show, crew, promotion record and home booker are all stored under
// this id.
constexpr int16_t player_fed = 6;
// Game date for every test; the booking test expects the day to move from here to the day after.
const Date wednesday = make_date(2003, 3, 12);

// Builds a player-employed worker with over 50, so ten of them give an over sum of 500. Position
// is 1 + id % 6, e.g. id 6 gives 1. Odd ids go to the Crimson split and even ids to Azure, which
// the split test relies on.
WrestlerRecord worker(int16_t id, const std::string& name, const std::string& contract = "Non") {
  WrestlerRecord w;
  w.id = id;
  w.name = fixed_text(name, 25);
  w.employer[0] = player_fed;
  w.position[0] = static_cast<int16_t>(1 + id % 6);
  w.split[0] = fixed_text(id % 2 ? "Crimson" : "Azure", 10);
  w.status = "Nor";
  w.contract = fixed_text(contract, 3);
  w.over = 50;
  w.morale = 50;
  w.condition = 90;
  w.player_opinion = 40;
  return w;
}

// Builds a staff record flagged as a booker; the talent given here is what booker_quality returns
// for them, e.g. 65 for Oren Vale.
StaffRecord staff(int16_t id, const std::string& name, int16_t employer, int16_t talent) {
  StaffRecord s;
  s.id = id;
  s.name = fixed_text(name, 25);
  s.employer = employer;
  s.talent = talent;
  s.booker = flag_true;
  return s;
}

class StaffBookerTest : public CardTest {
 protected:
  // Order matters: the card slot and default day steps come first, then game info (difficulty 1),
  // promotion, show, workers and staff are written before the stubbed day steps and the main
  // screen.
  void SetUp() override {
    make_card_slot();
    restore_day_steps();
    new_game_info(player_fed, wednesday).difficulty = 1;
    ASSERT_TRUE(store_game_info());
    store_fed(promotion_size::regional, 50, {"None", "None", "None", "None"});
    TvShowRecord show = tv_show("Midweek Mayhem", player_fed, "Wednesday");
    show.slot = "P";
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{show}));

    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 10; ++id) {
      workers.push_back(worker(id, "Crew " + std::string(id < 10 ? "0" : "") + std::to_string(id)));
    }
    // Only the first three crew members hold a contract, one written and two open. The booking
    // test expects only these three records to change.
    workers[0].contract = "Wri";
    workers[1].contract = "Opn";
    // Wages 5 and 7 sum to 12, which the booking test expects as a 12,000 charge.
    workers[1].wage = 5;
    workers[2].contract = "Opn";
    workers[2].wage = 7;
    // Opinion 99 shows the booking's +3 capped at 100.
    workers[2].player_opinion = 99;
    // The two spares have open contracts but are left out of a ten-man crew. They start at opinion
    // 0 and 10, and the booking test expects 0 and 9, so 0 stays at 0.
    workers.push_back(worker(11, "Spare Eleven", "Opn"));
    workers.back().player_opinion = 0;
    workers.push_back(worker(12, "Spare Twelve", "Opn"));
    workers.back().player_opinion = 10;
    // Works for promotion 2, so it must never reach the roster.
    WrestlerRecord elsewhere = worker(13, "Away Thirteen", "Opn");
    elsewhere.employer[0] = 2;
    workers.push_back(elsewhere);
    // Injured: kept off the roster, yet still listed as a booker. Its behaviour of 72 is what
    // booker_quality reports for it.
    WrestlerRecord injured_booker = worker(14, "Hurt Booker");
    injured_booker.status = "Inj";
    injured_booker.booker = flag_true;
    injured_booker.behaviour = 72;
    workers.push_back(injured_booker);
    WrestlerRecord trainee = worker(15, "Trainee Fifteen");
    trainee.position[0] = card_position::development_deal;
    workers.push_back(trainee);
    // In rehab: appears in neither the booker list nor the roster.
    WrestlerRecord rehab_booker = worker(16, "Rehab Booker");
    rehab_booker.status = "Reh";
    rehab_booker.booker = flag_true;
    workers.push_back(rehab_booker);
    ASSERT_TRUE(rewrite_file(wres_stem, workers));
    // The rival's booker works for promotion 2 and must not be listed.
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{staff(1, "Oren Vale", player_fed, 65),
                                                                   staff(2, "Rival Booker", 2, 90)}));

    // Stubs the day's steps: records each show's cancelled flag and the show_rating value the day
    // sees, and lets the day go on.
    quiet_day_steps([this](bool& cancelled) {
      shows_seen_.push_back(cancelled);
      rating_seen_ = show_rating;
      return true;
    });
    main_ = &forms::load<frmMainScreen>();
  }
  // Unloads forms, puts back the real day steps and clears globals so no test sees another's
  // state.
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    reset_globals();
  }

  // Rewrites the promotion file with one record. Money 1,000,000 and worker costs 3,000 are the
  // baselines the booking test checks against.
  static void store_fed(int16_t size, int16_t production, const std::vector<std::string>& splits) {
    PromotionRecord p = card_promotion(player_fed, size, splits);
    p.production = production;
    p.money = 1'000'000;
    p.finance[0].worker_costs = 3'000;
    ASSERT_TRUE(rewrite_file(promo_stem, std::vector<PromotionRecord>{p}));
  }

  static std::vector<WrestlerRecord> workers_now() { return all_records(wres_stem); }

  // Returns the list box entries in display order.
  static std::vector<std::string> items(const forms::ListBox& list) {
    std::vector<std::string> out;
    for (int k = 0; k < list.list_count(); ++k) out.push_back(list.list(k));
    return out;
  }

  // Opens the card screen and clicks its auto button, which brings up the staff booker.
  frmAutoBook& open_booker() {
    frmBooking& card = forms::load<frmBooking>();
    card.cmdauto.click();
    return forms::instance<frmAutoBook>();
  }

  frmMainScreen* main_ = nullptr;
  std::vector<bool> shows_seen_;
  int16_t rating_seen_ = -1;
};

// Roster holds ids 1 to 12 in file order. Ids 13 to 16 are left out for employer, injury,
// development deal and rehab. Booking stays off until a crew is chosen.
TEST_F(StaffBookerTest, TheListsOfferTheBookersAndTheWorkersAvailableToday) {
  frmAutoBook& booker = open_booker();
  EXPECT_FALSE(forms::instance<frmBooking>().enabled());
  EXPECT_EQ(items(booker.lstbookers), (std::vector<std::string>{"Hurt Booker", "Maelis", "Oren Vale"}));
  EXPECT_EQ(booker.lstbookers.text(), "Maelis");
  const auto roster = items(booker.lstroster);
  EXPECT_EQ(roster.size(), 12u);
  EXPECT_EQ(roster.front(), "Crew 01");
  EXPECT_EQ(roster.back(), "Spare Twelve");
  EXPECT_TRUE(booker.lstcrew.list_count() == 0);
  EXPECT_TRUE(booker.cmdadd.enabled());
  EXPECT_FALSE(booker.cmdremove.enabled());
  EXPECT_FALSE(booker.cmdbook.enabled());
}

TEST_F(StaffBookerTest, TheCardsSplitLimitsTheWorkersOffered) {
  // Two named splits are stored so the card can pick Azure; only even ids and Spare Twelve belong
  // to it.
  store_fed(promotion_size::regional, 50, {"Crimson", "Azure", "None", "None"});
  frmBooking& card = forms::load<frmBooking>();
  card.cmbsplit.set_text("Azure");
  card.cmdauto.click();
  const auto roster = items(forms::instance<frmAutoBook>().lstroster);
  EXPECT_EQ(roster, (std::vector<std::string>{"Crew 02", "Crew 04", "Crew 06", "Crew 08", "Crew 10",
                                              "Spare Twelve"}));
}

// Book is enabled only at exactly ten. An eleventh add does nothing, and a removal puts Crew 01
// back at the top of the roster.
TEST_F(StaffBookerTest, TheCrewTakesExactlyTen) {
  frmAutoBook& booker = open_booker();
  for (int k = 0; k < 10; ++k) booker.cmdadd.click();
  EXPECT_EQ(booker.lstcrew.list_count(), 10);
  EXPECT_FALSE(booker.cmdadd.enabled());
  EXPECT_TRUE(booker.cmdbook.enabled());
  booker.cmdadd.click();
  EXPECT_EQ(booker.lstcrew.list_count(), 10);
  booker.cmdremove.click();
  EXPECT_EQ(booker.lstcrew.list_count(), 9);
  EXPECT_EQ(booker.lstroster.list(0), "Crew 01");
  EXPECT_FALSE(booker.cmdbook.enabled());
  EXPECT_TRUE(booker.cmdadd.enabled());
}

TEST_F(StaffBookerTest, BookingTheShowRatesItWorksTheCrewAndMovesTheDayOn) {
  const std::vector<WrestlerRecord> before = workers_now();
  frmAutoBook& booker = open_booker();
  for (int k = 0; k < 10; ++k) booker.cmdadd.click();
  // Index 2 of the sorted booker list is Oren Vale.
  booker.lstbookers.set_list_index(2);
  ASSERT_EQ(booker.lstbookers.text(), "Oren Vale");

  // The booking and the replay below both start from seed 21, so the expected values use the same
  // draws.
  seed_random(21);
  dialogs_.answer_next(forms::Answer::yes).answer_next(forms::Answer::ok);
  booker.cmdbook.click();

  // The same draws in the order the booking makes them: the crew in file
  // order, then the booker's bonus and the difficulty.
  seed_random(21);
  std::vector<WrestlerRecord> expected = before;
  for (int k = 0; k < 3; ++k) {
    WrestlerRecord& w = expected[static_cast<std::size_t>(k)];
    // Only the open-contract members, k 1 and 2, gain opinion.
    if (k > 0) w.player_opinion = static_cast<int16_t>(std::min(100, w.player_opinion + 3));
    w.debuted = flag_true;
    const int up = random_number(3);
    const int down = random_number(3);
    w.morale = static_cast<int16_t>(w.morale + up - down);
    const int cond_up = random_number(8);
    const int cond_more = random_number(3);
    // Condition loses 5, then gains 1 to 8 and 1 to 3, capped at 100. For example, 90 with draws 8
    // and 3 gives 96.
    w.condition = static_cast<int16_t>(std::min(100, w.condition - 5 + cond_up + cond_more));
  }
  expected[10].player_opinion = 0;
  expected[11].player_opinion = 9;
  // Over sum 500 gives 50 * 10 / 10 = 50, less 18 gives 32. Then comes Oren Vale's bonus draw
  // (range 5 for talent 65) and the difficulty draw (range 10).
  const int quality = 50 * 10 / 10 - 18 + random_number(5) + random_number(10);

  EXPECT_EQ(workers_now(), expected);
  ASSERT_EQ(dialogs_.shown().size(), 2u);
  EXPECT_EQ(dialogs_.shown()[0].text, "Are you sure you want Oren Vale to book the show?");
  EXPECT_EQ(dialogs_.shown()[0].title, "Continue?");
  EXPECT_EQ(dialogs_.shown()[0].icon, forms::Icon::exclamation);
  EXPECT_EQ(dialogs_.shown()[1].text, "Show quality :  " + std::to_string(quality));
  EXPECT_EQ(dialogs_.shown()[1].title, "Quality");
  EXPECT_EQ(rating_seen_, quality);
  // One show ran, and it was not cancelled.
  EXPECT_EQ(shows_seen_, std::vector<bool>{false});
  EXPECT_EQ(game_date, wednesday + 1);

  read_player_fed();
  // 12,000 is the open-contract wages 5 + 7 in thousands, taken from money and added to worker
  // costs.
  EXPECT_EQ(promo_rec.money, 1'000'000 - 12'000);
  EXPECT_EQ(promo_rec.finance[0].worker_costs, 3'000 + 12'000);
  // The card's blank slots stay as the card wrote them.
  ASSERT_TRUE(open_file(match_stem));
  EXPECT_EQ(match_count, tv_card_slots);
  for (int32_t p = 1; p <= match_count; ++p) {
    read_record(match_stem, p);
    EXPECT_EQ(match_rec, SegmentRecord::blank());
  }
  close_file(match_stem);
  EXPECT_FALSE(forms::is_loaded<frmAutoBook>());
  EXPECT_FALSE(forms::is_loaded<frmBooking>());
  EXPECT_TRUE(main_->enabled());
  // The booking must leave no record file open.
  EXPECT_EQ(open_file_count(), 0);
}

// No keeps the booker open and writes nothing. Back closes it, re-enables the card and lets no day
// pass.
TEST_F(StaffBookerTest, NoAndBackWriteNothing) {
  const std::vector<WrestlerRecord> before = workers_now();
  frmAutoBook& booker = open_booker();
  for (int k = 0; k < 10; ++k) booker.cmdadd.click();
  dialogs_.answer_next(forms::Answer::no);
  booker.cmdbook.click();
  EXPECT_TRUE(forms::is_loaded<frmAutoBook>());
  EXPECT_EQ(workers_now(), before);

  booker.cmdback.click();
  EXPECT_FALSE(forms::is_loaded<frmAutoBook>());
  EXPECT_TRUE(forms::instance<frmBooking>().enabled());
  EXPECT_EQ(workers_now(), before);
  EXPECT_TRUE(shows_seen_.empty());
  EXPECT_EQ(game_date, wednesday);
}

TEST_F(StaffBookerTest, TheBookersQuality) {
  // Unknown names give 0, and trailing spaces on a name still match.
  EXPECT_EQ(booker_quality("Maelis"), 85);
  EXPECT_EQ(booker_quality("Oren Vale  "), 65);
  EXPECT_EQ(booker_quality("Hurt Booker"), 72);
  EXPECT_EQ(booker_quality("Nobody Known"), 0);
  EXPECT_EQ(open_file_count(), 0);
}

// Base 32 is the over sum of 500 less 18. Global promotions (size 1) lose 60 without production,
// 40 at production 35 and nothing at 80. A Small one at production 4 loses 10, and Backyard loses
// nothing. Boosted bookers draw 1 to 5 at quality 61 and 1 to 15 at 100.
TEST_F(StaffBookerTest, TheShowQuality) {
  struct Rating {
    const char* what;
    int16_t size, production, level;
    int32_t over_sum, quality;
    int bonus_range;     // the booker's draw, 0 for none
    int expected_base;  // before the booker's draw
  };
  // With difficulty 0 the only draw is the booker's, so reseeding with 5 replays just that draw.
  difficulty = 0;  // no difficulty draw
  const std::vector<Rating> ratings{
      {"quality 60 draws nothing", 4, 50, 0, 500, 60, 0, 32},
      {"quality 61 draws 1 to 5", 4, 50, 0, 500, 61, 5, 32},
      {"quality 100 draws 1 to 15", 4, 50, 0, 500, 100, 15, 32},
      {"a Global promotion without production", 1, 0, 0, 500, 0, 0, 32 - 60},
      {"a Global promotion with production 35", 1, 35, 0, 500, 0, 0, 32 - 40},
      {"a Global promotion with production 80", 1, 80, 0, 500, 0, 0, 32},
      {"a Small promotion with production 4", 5, 4, 0, 500, 0, 0, 32 - 10},
      {"a Backyard promotion without production", 6, 0, 0, 500, 0, 0, 32},
      {"a poor crew floors at 0 before production", 1, 0, 0, 0, 0, 0, -60},
  };
  for (const Rating& r : ratings) {
    store_fed(r.size, r.production, {"None", "None", "None", "None"});
    seed_random(5);
    const int32_t got = auto_show_quality(r.over_sum, r.quality);
    seed_random(5);
    const int bonus = r.bonus_range ? random_number(r.bonus_range) : 0;
    EXPECT_EQ(got, r.expected_base + bonus) << r.what;
  }
  // The text keeps two spaces before a number that is zero or more, and one before a negative one.
  EXPECT_EQ(show_quality_text(32), "Show quality :  32");
  EXPECT_EQ(show_quality_text(0), "Show quality :  0");
  EXPECT_EQ(show_quality_text(-20), "Show quality : -20");
}

TEST_F(StaffBookerTest, AHighQualityIsTrimmedAndCapped) {
  difficulty = 0;
  seed_random(8);
  const int32_t high = auto_show_quality(900, 0);  // 72, less 1 to 5
  seed_random(8);
  EXPECT_EQ(high, 72 - random_number(5));
  // 1200 is capped at 90 with no trim.
  EXPECT_EQ(auto_show_quality(1200, 0), 90);
}

}  // namespace
}  // namespace test_staff_booker
