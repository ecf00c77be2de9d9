// The show day of every promotion, run on fixture promotions under fixed
// seeds: the tables behind the image change, the buy rate, the attendance
// and the TV rating checked whole on both sides of every bound; public image
// and size level both ways; the player's show held or cancelled; TV and event
// results with their money and reports; sponsors; the computer promotions'
// shows. Where a result holds a random part, the test draws the same numbers
// from the same seed first and says which draw is which.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/show_day.h"
#include "tests/support/card_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"


namespace test_show_day {
using namespace core;

namespace {

// Exercises the daily show step of the player's and the computer promotions and the tables behind
// it. Table tests call the lookups directly and probe each range on both sides of its bound;
// scenario tests write promotion, TV, event, sponsor, worker and network files into a save slot,
// run one step, and read the files and news mail back. For random parts a test seeds the
// generator, makes the same draws in the same order to build the expected value, then reseeds
// before the step, or lets seed_giving pick a seed that yields chosen draws. ShowDayTest and the
// record builders fix the date, settings, prices and money every expected figure starts from.
constexpr int16_t my_fed = 6;
// The computer promotion that most tests set against the player's promotion my_fed.
constexpr int16_t rival = 2;
// The fixture's game date: TV shows listed for "Wednesday" and events dated on it fall due on it.
const Date wednesday = make_date(2003, 3, 12);
// Report mail separates its lines with carriage return and line feed, and the expected texts are
// built the same way.
const std::string crlf = "\r\n";

// ---- The tables whole: (first value of a range, result) ----

struct Range {
  // The first table value this range covers; -1000 stands for everything below the next range.
  int from;
  // The result for every value from this one up to the next range's from, less one.
  int value;
};
using Rows = std::vector<std::vector<Range>>;  // Global to Backyard

// Image change after the player's event, by show rating, one row per size from 1 Global to 6
// Backyard. Example: Global at 44 loses 7 and at 45 loses 3.
const Rows player_after_event{
    {{-1000, -15}, {20, -7}, {45, -3}, {65, 2}, {80, 3}, {90, 4}},
    {{-1000, -12}, {20, -5}, {40, -3}, {65, 1}, {80, 3}, {90, 6}},
    {{-1000, -5}, {20, -2}, {40, -1}, {65, 2}, {80, 4}, {90, 10}},
    {{-1000, -5}, {20, -2}, {30, -1}, {40, 0}, {55, 1}, {60, 3}, {80, 6}, {90, 10}},
    {{-1000, -5}, {20, -3}, {30, -2}, {40, 1}, {55, 2}, {60, 3}, {80, 6}, {90, 10}},
    {{-1000, -2}, {20, 1}, {50, 2}, {60, 3}, {80, 6}, {90, 10}},
};
// After the player's TV show the low ranges match the event table and the top gains are smaller,
// except Backyard's 25 at 90, which a later scenario checks end to end.
const Rows player_after_show{
    {{-1000, -15}, {20, -7}, {45, -3}, {65, 1}, {80, 2}, {90, 3}},
    {{-1000, -12}, {20, -5}, {40, -3}, {65, 1}, {80, 2}, {90, 3}},
    {{-1000, -5}, {20, -2}, {40, -1}, {65, 1}, {80, 2}, {90, 4}},
    {{-1000, -5}, {20, -2}, {30, -1}, {40, 0}, {50, 1}, {80, 2}, {90, 4}},
    {{-1000, -5}, {20, -3}, {30, -2}, {40, 1}, {50, 2}, {60, 3}, {80, 4}, {90, 5}},
    {{-1000, -2}, {20, 1}, {50, 2}, {60, 3}, {80, 4}, {90, 25}},
};
// The computer's tables are looked up by card strength rather than by show rating, with bounds of
// their own, such as 50 and 68 for Global.
const Rows cpu_after_event{
    {{-1000, -15}, {20, -7}, {50, -3}, {68, 2}, {80, 4}, {90, 5}},
    {{-1000, -12}, {20, -5}, {40, -3}, {60, 1}, {75, 3}, {85, 6}},
    {{-1000, -5}, {20, -2}, {30, -1}, {48, 2}, {60, 4}, {75, 10}},
    {{-1000, -5}, {20, -2}, {30, -1}, {35, 1}, {45, 2}, {55, 3}, {65, 6}, {75, 10}},
    {{-1000, -5}, {20, -2}, {30, 1}, {35, 2}, {45, 3}, {60, 4}, {80, 6}, {90, 10}},
    {{-1000, -2}, {10, 1}, {30, 2}, {60, 3}, {80, 6}, {90, 10}},
};
// After a computer TV show; its Global floor of -5 is far milder than the -15 after an event.
const Rows cpu_after_show{
    {{-1000, -5}, {20, -3}, {50, -2}, {68, 1}, {80, 2}, {90, 3}},
    {{-1000, -5}, {20, -3}, {40, -2}, {60, 1}, {75, 2}, {85, 3}},
    {{-1000, -5}, {20, -2}, {30, -1}, {48, 1}, {60, 2}, {75, 3}},
    {{-1000, -3}, {20, -2}, {30, -1}, {38, 1}, {45, 2}, {55, 3}, {65, 4}, {75, 5}},
    {{-1000, -5}, {20, -3}, {30, 1}, {35, 2}, {45, 3}, {60, 4}, {80, 5}, {90, 6}},
    {{-1000, -5}, {10, 1}, {30, 2}, {60, 3}, {80, 4}, {90, 5}},
};

// Every range on its first value and on the value before it, and the far ends.
template <class F>
void check_rows(const Rows& rows, F value_of, const std::string& table) {
  // For each size it probes 0 and 100, which fall in the first and last ranges, then every bound
  // and the value just below it, so a bound moved by one point fails on one side or the other.
  // Example: for Global after an event, 19 must give -15 and 20 must give -7.
  for (int16_t size = 1; size <= 6; ++size) {
    // Sizes count from 1, rows from index 0.
    const auto& row = rows[static_cast<std::size_t>(size - 1)];
    EXPECT_EQ(value_of(size, 0), row[0].value) << table << " size " << size << " at 0";
    EXPECT_EQ(value_of(size, 100), row.back().value) << table << " size " << size << " at 100";
    for (std::size_t k = 1; k < row.size(); ++k) {
      EXPECT_EQ(value_of(size, row[k].from), row[k].value) << table << " size " << size << " at " << row[k].from;
      EXPECT_EQ(value_of(size, row[k].from - 1), row[k - 1].value)
          << table << " size " << size << " at " << row[k].from - 1;
    }
  }
}

// A banded row: ten bases for image 0-9 ... 90-100 and their k.
struct Banded {
  // One base per image band: 0-9, 10-19 and so on up to 90-100.
  std::vector<int> base;
  // The bound of the random draw added to the base, as in 1750 + random_number(10) for a National
  // studio at image 55.
  std::vector<int> k;
};
// A row that ignores the image: the same base and k in all ten bands.
Banded any(int base, int k) { return {std::vector<int>(10, base), std::vector<int>(10, k)}; }
Banded bands(std::vector<int> base, std::vector<int> k) { return {std::move(base), std::move(k)}; }
std::vector<int> k_all(int k) { return std::vector<int>(10, k); }

// any_image marks rows built with any(): for those, images -1 and 101 still return the first
// band's base, while banded rows must return 0 outside 0 to 100.
void check_banded(const Banded& row, const std::function<BaseDraw(int16_t)>& base_of, const std::string& what,
                  bool any_image) {
  for (int band = 0; band < 10; ++band) {
    // The lowest and highest image of each band; the last band also takes 100, so it spans eleven
    // values.
    for (int16_t image : {static_cast<int16_t>(band * 10), static_cast<int16_t>(band == 9 ? 100 : band * 10 + 9)}) {
      const BaseDraw d = base_of(image);
      EXPECT_EQ(d.base, row.base[static_cast<std::size_t>(band)]) << what << " image " << image;
      EXPECT_EQ(d.k, row.k[static_cast<std::size_t>(band)]) << what << " image " << image;
    }
  }
  // Outside the range only the base is checked, not k.
  for (int16_t outside : {int16_t{-1}, int16_t{101}}) {
    EXPECT_EQ(base_of(outside).base, any_image ? row.base[0] : 0) << what << " image " << outside;
  }
}

// ---- The fixture ------------------------------------------------------------------

PromotionRecord fed(int16_t id, int16_t size, int16_t image, const std::string& initials) {
  // Every promotion starts from these settings: production 100, TV price 30, large-show price 40
  // and 1,000,000 in money. The expected sums below start from them, and the logo "<initials>.jpg"
  // is the picture expected on the promotion's mail.
  PromotionRecord p = basic_promotion(id, initials + " Wrestling", initials);
  p.logo = fixed_text(initials + ".jpg", 20);
  p.size = size;
  p.image = image;
  p.production = 100;
  p.price_tv = 30;
  p.price_large = 40;
  p.money = 1000000;
  return p;
}

// The slot is one letter; "P" is the prime-time slot, whose audience the tests set as the second
// of the network's four. Every show airs on network 1 unless a test changes net_id.
TvShowRecord show_on(const std::string& name, int16_t fed_id, const std::string& day, const std::string& slot) {
  TvShowRecord t = tv_show(name, fed_id, day);
  t.slot = fixed_text(slot, 1);
  t.net_id = 1;
  return t;
}

// Month 13 is what the tests give their weekly events; type is the event type the tables and
// cancellation penalties are keyed by, 0 for none.
EventRecord event_of(const std::string& name, int16_t fed_id, int16_t month, int16_t type, Date date) {
  EventRecord e;
  e.version = "4";
  e.name = fixed_text(name, 32);
  e.fed_id = fed_id;
  e.month = month;
  e.type = type;
  e.date = date;
  return e;
}

// Sets only the first employer's card position and the overness; everything else comes from
// basic_worker.
WrestlerRecord worker_at(int16_t id, int16_t employer, int16_t position, int16_t over) {
  WrestlerRecord w = basic_worker(id, "Worker " + std::to_string(id), employer);
  w.position[0] = position;
  w.over = over;
  return w;
}

// pay is in thousands: after an event each sponsor pays its whole pay, after a TV show the main
// sponsor pays a quarter and the rest a tenth, each rounded down, as SponsorsPayAfterEveryShowHeld
// checks.
SponsorRecord sponsor(int16_t id, int16_t fed_id, int32_t pay) {
  SponsorRecord s;
  s.id = id;
  s.fed_id = fed_id;
  s.pay = pay;
  return s;
}

class ShowDayTest : public SaveSlotTest {
 protected:
  // Industry 50 lies in the band where the industry leaves ratings and crowds unchanged, and
  // difficulty 2 with goodwill 80 leaves a held show's image alone, so the tests start with no
  // extra factor. All four mail options start at 0.
  void SetUp() override {
    make_slot();
    name_the_days();
    name_the_months();
    keep_errors();
    player_fed_id = my_fed;
    game_date = wednesday;
    difficulty = 2;
    show_rating = 0;
    player_fed_size = 2;
    new_game_info(my_fed, wednesday);
    gameinfo_rec.industry_state = 50;
    gameinfo_rec.goodwill = 80;
    gameinfo_rec.mail_bankruptcy = 0;
    gameinfo_rec.mail_owners = 0;
    gameinfo_rec.mail_big_events = 0;
    gameinfo_rec.mail_tv_shows = 0;
    ASSERT_TRUE(store_game_info());
    // The one network: a prime-time audience of 700, so a prime-time rating below 420 brings a
    // strike; risk above 50 and production below 40 bring complaints, as the complaint test shows.
    NetworkRecord net;
    net.id = 1;
    net.name = fixed_text("Crest TV", 20);
    net.audience = {300, 700, 200, 50};
    net.max_risk = {50, 50, 80, 100};
    net.production = 40;
    write_file("network.dat", std::vector<NetworkRecord>{net});
  }
  void TearDown() override {
    expect_clean_finish();
    player_fed_size = 0;
    reset_globals();
  }

  // Replaces the whole promotion file with the given records.
  void store(const std::vector<PromotionRecord>& feds) { write_file("promos.dat", feds); }
  // A missing id is a test failure; the default record returned lets the test go on to its other
  // checks.
  PromotionRecord stored(int16_t id) const {
    for (const PromotionRecord& p : read_file<PromotionRecord>("promos.dat"))
      if (p.id == id) return p;
    ADD_FAILURE() << "no promotion " << id;
    return {};
  }
  // Tests delete news.dat between cases so each one reads only its own mail.
  std::vector<MailRecord> inbox() const { return read_file<MailRecord>("news.dat"); }
  // Each mail as "sender: text", both trimmed, so whole lists can be compared in order.
  std::vector<std::string> mail_texts() const {
    std::vector<std::string> texts;
    for (const MailRecord& m : inbox()) texts.push_back(trim(m.sender) + ": " + trim(m.text));
    return texts;
  }
  // The cancelled flag goes through a local variable, and every call expects the step to return
  // true.
  void run_my_show(bool cancelled = false) {
    bool c = cancelled;
    EXPECT_TRUE(my_shows_today(c));
  }
};

// ---- Tables -------------------------------------------------------------------------

TEST_F(ShowDayTest, TheImageChangeTablesHoldOnBothSidesOfEveryBound) {
  // The player's tables take the show rating, the computer's the card strength; the last argument
  // picks the event table over the TV one.
  check_rows(player_after_event, [](int16_t s, int r) { return image_change_by_rating(s, r, true); },
             "player after an event");
  check_rows(player_after_show, [](int16_t s, int r) { return image_change_by_rating(s, r, false); },
             "player after a TV show");
  check_rows(cpu_after_event, [](int16_t s, int r) { return image_change_by_strength(s, r, true); },
             "computer after an event");
  check_rows(cpu_after_show, [](int16_t s, int r) { return image_change_by_strength(s, r, false); },
             "computer after a TV show");
}

TEST_F(ShowDayTest, TheBuyRateTableHoldsOnBothSidesOfEveryBound) {
  // Global: below 5, then one range of five points each up to 95 and above.
  const std::vector<int> global{80,  85,  94,  100, 106, 112, 118, 124, 130, 136,
                                142, 148, 154, 160, 166, 172, 178, 184, 190, 196};
  std::vector<Range> global_rows;
  // Range 0 starts at -1000 and range b at 5b: 4 gives 80, 5 gives 85, and anything from 95 up
  // gives 196.
  for (int b = 0; b < 20; ++b) global_rows.push_back({b == 0 ? -1000 : b * 5, global[static_cast<std::size_t>(b)]});
  // Cult and Regional rise in ten-point steps from 20 or 40; Small and Backyard buy 1 at any
  // image.
  const Rows base{
      global_rows,
      {{-1000, 40}, {20, 44}, {30, 48}, {40, 53}, {50, 57}, {60, 62}, {70, 66}, {80, 76}},
      {{-1000, 20}, {20, 23}, {30, 25}, {40, 27}, {50, 29}, {60, 31}, {70, 34}, {80, 36}},
      {{-1000, 1}, {40, 3}, {50, 6}, {60, 9}, {70, 12}, {80, 16}},
      {{-1000, 1}},
      {{-1000, 1}},
  };
  check_rows(base, [](int16_t s, int image) { return buy_rate_base(s, static_cast<int16_t>(image)).base; }, "buy rate");
  // k: 4 for Global and National, 3 for Cult and Regional below 80 and 4 from
  // 80, no random part for Small and Backyard.
  const Rows k{{{-1000, 4}}, {{-1000, 4}}, {{-1000, 3}, {80, 4}}, {{-1000, 3}, {80, 4}}, {{-1000, 0}}, {{-1000, 0}}};
  check_rows(k, [](int16_t s, int image) { return buy_rate_base(s, static_cast<int16_t>(image)).k; }, "buy rate k");
}

TEST_F(ShowDayTest, TheAttendanceTablesOfEventsHoldForEveryBand) {
  // Indexed by event type 1 to 4, then by size 1 Global to 6 Backyard. Example: a type 1 event of
  // a Global promotion at image 95 has base 20000 and a draw bound of 1000.
  const std::vector<std::vector<Banded>> tables{
      {bands({10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, 20000}, k_all(1000)),
       bands({4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000}, k_all(200)),
       bands({3200, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200}, k_all(100)),
       bands({1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000}, k_all(100)), any(1000, 0), any(1000, 0)},
      {any(5000, 500), bands({3200, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200}, k_all(100)),
       bands({1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000}, k_all(100)),
       bands({500, 550, 600, 650, 700, 800, 900, 1000, 1100, 1200}, {50, 50, 50, 50, 100, 100, 100, 100, 100, 100}),
       bands({75, 100, 150, 200, 250, 300, 350, 400, 450, 500}, {10, 10, 20, 20, 20, 50, 50, 50, 50, 50}),
       any(50, 100)},
      {any(2000, 500), any(1500, 250), bands({400, 450, 500, 600, 700, 800, 900, 1000, 1100, 1200}, k_all(50)),
       bands({250, 275, 300, 325, 350, 375, 400, 425, 450, 500}, k_all(20)),
       bands({90, 100, 110, 130, 150, 170, 200, 225, 250, 300}, k_all(10)),
       bands({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, k_all(10))},
      {any(1000, 200), any(1000, 100), any(750, 250), any(500, 200),
       bands({10, 20, 30, 40, 60, 80, 110, 140, 170, 200}, k_all(10)),
       bands({1, 10, 15, 20, 25, 30, 35, 40, 45, 50}, k_all(5))},
  };
  // True exactly where the row was built with any(), so check_banded expects the image-free base
  // even at -1 and 101.
  const std::vector<std::vector<bool>> any_image{{false, false, false, false, true, true},
                                                 {true, false, false, false, false, true},
                                                 {true, true, false, false, false, false},
                                                 {true, true, true, true, false, false}};
  for (int16_t type = 1; type <= 4; ++type) {
    for (int16_t size = 1; size <= 6; ++size) {
      const auto t = static_cast<std::size_t>(type - 1);
      const auto s = static_cast<std::size_t>(size - 1);
      check_banded(tables[t][s], [&](int16_t image) { return event_attendance_base(type, size, image); },
                   "event type " + std::to_string(type) + " size " + std::to_string(size), any_image[t][s]);
    }
  }
}

TEST_F(ShowDayTest, TheTelevisionTablesHoldForEveryBand) {
  // Ratings: bands 0-20, 21-30, ..., 91-100.
  const std::vector<std::vector<int>> rating{{540, 560, 580, 600, 640, 680, 720, 760, 800},
                                             {300, 330, 360, 390, 420, 450, 480, 500, 520},
                                             {140, 160, 180, 200, 220, 240, 260, 280, 300},
                                             {40, 50, 60, 70, 80, 90, 100, 120, 140},
                                             {1, 2, 4, 6, 8, 9, 10, 20, 30}};
  // Sizes 1 to 5 only; a Backyard's rating comes from a draw of 2 or 3, checked two tests further
  // on.
  for (int16_t size = 1; size <= 5; ++size) {
    const auto& row = rating[static_cast<std::size_t>(size - 1)];
    for (int band = 0; band < 9; ++band) {
      // Band 0 covers 0 to 20; band b from 1 on covers 10b+11 to 10b+20, so band 1 is 21-30 and
      // band 8 is 91-100.
      const int low = band == 0 ? 0 : 11 + band * 10;
      const int high = band == 0 ? 20 : low + 9;
      for (int image : {low, high}) {
        const BaseDraw d = tv_rating_base(size, static_cast<int16_t>(image));
        EXPECT_EQ(d.base, row[static_cast<std::size_t>(band)]) << "size " << size << " image " << image;
        // The draw bound is 10 everywhere except Small, which has 2 up to image 30 and 5 above it.
        EXPECT_EQ(d.k, size == 5 ? (image <= 30 ? 2 : 5) : 10) << "size " << size << " image " << image;
      }
    }
    // Outside 0-100 the base is 0 for every rated size.
    EXPECT_EQ(tv_rating_base(size, 101).base, 0);
    EXPECT_EQ(tv_rating_base(size, -1).base, 0);
  }

  const std::vector<Banded> attendance{
      bands({4500, 4000, 5000, 6000, 6500, 7000, 7500, 8000, 9000, 10000}, k_all(50)),
      bands({600, 800, 1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500}, {20, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
      bands({300, 320, 340, 360, 380, 400, 420, 440, 460, 500}, k_all(20)),
      bands({120, 130, 140, 150, 160, 170, 180, 190, 200, 210}, {5, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
      bands({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {5, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
      any(1, 9)};
  // Studio crowds by size; only Backyard's flat row keeps its base at -1 and 101.
  for (int16_t size = 1; size <= 6; ++size) {
    check_banded(attendance[static_cast<std::size_t>(size - 1)],
                 [size](int16_t image) { return tv_attendance_base(size, image); },
                 "studio size " + std::to_string(size), size == 6);
  }
}

TEST_F(ShowDayTest, TheBaseRatingFollowsTheIndustryAndABackyardDrawsTwoOrThree) {
  struct Case {
    int16_t state;
    double factor;
  };
  // The industry factor on the rating: above 90 gives 1.2, 81-90 gives 1.1, 40-80 gives 1.0, 30-39
  // gives 0.9, 20-29 gives 0.8, 10-19 gives 0.7 and below 10 gives 0.6; each bound is listed with
  // its neighbour.
  const std::vector<Case> cases{{91, 1.2}, {90, 1.1}, {81, 1.1}, {80, 1.0}, {40, 1.0}, {39, 0.9},
                                {30, 0.9}, {29, 0.8}, {20, 0.8}, {19, 0.7}, {10, 0.7}, {9, 0.6}};
  for (const Case& c : cases) {
    gameinfo_rec.industry_state = c.state;
    // Seeding twice makes base_tv_rating use the draw the test took: with state 91 and draw d it
    // must return floor((420 + d) * 1.2).
    seed_random(41);
    const int draw = random_number(10);  // the random part of the National base 420
    seed_random(41);
    EXPECT_EQ(base_tv_rating(2, 55), static_cast<int>(std::floor((420 + draw) * c.factor))) << "state " << c.state;
  }
  // Across twenty seeds a Backyard's rating stays at 2 or 3.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    seed_random(seed);
    const int r = base_tv_rating(6, 55);
    EXPECT_TRUE(r == 2 || r == 3) << r;
  }
}

// ---- Public image and size level ----------------------------------------------------

TEST_F(ShowDayTest, ChangeImageMovesThePlayersPromotionAcrossASizeLevelBothWays) {
  struct Case {
    int16_t size, image, amount;
    bool gain;
    int16_t new_size, new_image;
  };
  // Reaching 100 below Global moves up a size at image 10; reaching 0 or less above Backyard moves
  // down at image 80; Global stops at 100 and Backyard at 0. Example: National at 95 plus 5
  // becomes Global at 10, but at 94 plus 5 it stays National at 99. An image of 0 falls even when
  // nothing is taken off.
  const std::vector<Case> cases{
      {2, 50, 5, true, 2, 55},  {2, 95, 5, true, 1, 10},  {2, 94, 5, true, 2, 99},  {1, 98, 5, true, 1, 100},
      {6, 3, 5, false, 6, 0},   {2, 5, 5, false, 3, 80},  {2, 6, 5, false, 2, 1},   {2, 0, 0, false, 3, 80},
      {3, 99, 0, true, 3, 99},  {5, 90, 20, true, 4, 10}, {4, 10, 30, false, 5, 80}, {1, 100, 3, true, 1, 100},
  };
  for (const Case& c : cases) {
    // player_fed_size is reset to the starting size each case, and my_fed makes each change go
    // through the player's route.
    promo_rec = fed(my_fed, c.size, c.image, "GVW");
    player_fed_size = c.size;
    change_image(c.amount, c.gain);
    EXPECT_EQ(promo_rec.size, c.new_size) << c.size << "/" << c.image << (c.gain ? " + " : " - ") << c.amount;
    EXPECT_EQ(promo_rec.image, c.new_image) << c.size << "/" << c.image << (c.gain ? " + " : " - ") << c.amount;
    // A fall moves the player's size level; a rise leaves it.
    EXPECT_EQ(player_fed_size, c.new_size > c.size ? c.new_size : c.size);
    EXPECT_EQ(promo_rec.production, 100) << "the player keeps his own settings";
  }
  // One mail for each of the five cases that change size, in case order; the cases that keep their
  // size write none.
  const std::vector<std::string> expected{"Maelis: We have risen to Global level.",
                                          "Maelis: We have fallen to Cult level.",
                                          "Maelis: We have fallen to Cult level.",
                                          "Maelis: We have risen to Regional level.",
                                          "Maelis: We have fallen to Small level."};
  EXPECT_EQ(mail_texts(), expected);
}

TEST_F(ShowDayTest, AFallCostsTheWorkersOvernessAndMayEndThePlayersGame) {
  WrestlerRecord star = worker_at(1, my_fed, card_position::main_event, 50);
  star.over_floor = 45;
  WrestlerRecord middle = worker_at(2, my_fed, card_position::midcard, 50);
  WrestlerRecord elsewhere = worker_at(3, rival, card_position::midcard, 50);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{star, middle, elsewhere});
  // The same three workers are written fresh for each seed, so each loss is measured from 50.
  for (uint32_t seed : {3u, 4u, 5u, 6u, 7u, 8u}) {
    write_file("wrestler.dat", std::vector<WrestlerRecord>{star, middle, elsewhere});
    // end_code is reset and stored each time, so an ending from an earlier seed cannot carry over.
    gameinfo_rec.end_code = 0;
    ASSERT_TRUE(store_game_info());
    seed_random(seed);
    const int ending = random_number(3);  // 3 ends the game for the slump
    // The main eventer loses 5 plus a draw of four plus 2; the midcarder's draw follows his, in
    // that order.
    const int star_loss = 5 + random_number(4) + 2;
    const int middle_loss = 5 + random_number(4);
    seed_random(seed);
    // National at 4 minus 4 reaches 0 and falls, which is what costs the workers overness.
    promo_rec = fed(my_fed, 2, 4, "GVW");
    change_image(4, false);
    const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
    EXPECT_EQ(after[0].over, std::max(50 - star_loss, 45)) << "the floor holds";
    EXPECT_EQ(after[1].over, 50 - middle_loss);
    EXPECT_EQ(after[2].over, 50) << "another promotion's worker";
    // Only an ending draw of 3 stores end code 3; any other draw leaves 0.
    EXPECT_EQ(read_file<GameInfoRecord>("gameinfo.dat")[0].end_code, ending == 3 ? 3 : 0) << "seed " << seed;
  }
}

TEST_F(ShowDayTest, AComputerPromotionRisingALevelLiftsItsOwnerAndWorkers) {
  WrestlerRecord worker = worker_at(1, rival, card_position::midcard, 60);
  worker.over_floor = 0;
  WrestlerRecord prospect = worker_at(2, rival, card_position::development_deal, 40);
  WrestlerRecord elsewhere = worker_at(3, my_fed, card_position::midcard, 60);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker, prospect, elsewhere});
  StaffRecord owner = basic_staff(1, "Ozzie Ownerman", staff_role::owner, rival);
  owner.talent = 50;
  write_file("staff.dat", std::vector<StaffRecord>{owner});
  // Two of the rival's events and one of the player's; the rise must move both rival events from
  // type 1 to type 2 and leave the player's alone.
  write_file("event.dat", std::vector<EventRecord>{event_of("Rival Weekly", rival, 13, 1, 37655),
                                                   event_of("Mine", my_fed, 3, 1, wednesday),
                                                   event_of("Rival Rumble", rival, 5, 1, wednesday)});
  seed_random(17);
  const int lift = 2 + random_number(5);  // the one worker who is not on a development deal
  seed_random(17);
  // Cult at 96 plus 4 reaches 100, so it rises to National and restarts at image 10.
  promo_rec = fed(rival, 3, 96, "RIV");
  change_image(4, true);

  EXPECT_EQ(promo_rec.size, 2);
  EXPECT_EQ(promo_rec.image, 10);
  EXPECT_EQ(mail_texts(), std::vector<std::string>{"RIV News: RIV have risen to National level."});
  EXPECT_EQ(trim(inbox()[0].picture), "RIV.jpg");
  // The owner's talent rises by 10, from 50 to 60.
  EXPECT_EQ(read_file<StaffRecord>("staff.dat")[0].talent, 60);
  const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
  EXPECT_EQ(after[0].over, 60 + lift);
  EXPECT_EQ(after[0].over_floor, 40) << "over 61 to 70 raises the floor to 40";
  EXPECT_EQ(after[0].dev_over_cap, 60);
  EXPECT_EQ(after[1], prospect);
  EXPECT_EQ(after[2], elsewhere);
  // The new level's settings: National at image 10.
  EXPECT_EQ(promo_rec.production, 65);
  EXPECT_EQ(promo_rec.advertising, 65);
  EXPECT_EQ(promo_rec.merchandising, 100) << "2,200,000 a month would carry 110 levels";
  EXPECT_EQ(promo_rec.price_house, 20);
  EXPECT_EQ(promo_rec.price_tv, 10) << "30 cut to 0.35 for the weekly event";
  // The large-show price takes the same cut: 40 times 0.35 is 14.
  EXPECT_EQ(promo_rec.price_large, 14);
  const std::vector<EventRecord> events = read_file<EventRecord>("event.dat");
  EXPECT_EQ(events[0].type, 2);
  EXPECT_EQ(events[1].type, 1) << "the player's event is left alone";
  EXPECT_EQ(events[2].type, 2);
}

TEST_F(ShowDayTest, TheSettingsOfAComputerPromotionFollowItsSizeAndImage) {
  struct Case {
    int16_t size, image;
    int16_t production, merchandising, event_type;
  };
  // For each size and image: production, merchandising and the type written into the rival's
  // event. Example: National at 51 keeps type 1 and at 50 drops to type 2; Cult at 61 keeps type 2
  // and at 60 drops to type 3.
  const std::vector<Case> cases{
      {1, 75, 100, 100, 1}, {1, 74, 100, 100, 1}, {1, 59, 95, 100, 1}, {1, 49, 90, 100, 1}, {1, 24, 85, 100, 1},
      {2, 60, 75, 100, 1},  {2, 51, 75, 100, 1},  {2, 50, 75, 100, 2}, {2, 25, 70, 100, 2}, {3, 99, 60, 100, 2},
      {3, 61, 60, 90, 2},   {3, 60, 60, 90, 3},   {4, 75, 55, 40, 3},  {4, 74, 50, 40, 3},  {4, 24, 40, 20, 3},
      {5, 60, 26, 3, 4},    {5, 59, 26, 2, 4},    {5, 49, 18, 2, 4},   {5, 25, 18, 1, 4},   {5, 20, 10, 1, 4},   {5, 19, 10, 0, 4},
      {6, 90, 5, 0, 4},
  };
  // A single event of the rival's that is not weekly; each case rewrites its type, and no price
  // cut applies.
  write_file("event.dat", std::vector<EventRecord>{event_of("Rival Rumble", rival, 5, 1, wednesday)});
  for (const Case& c : cases) {
    promo_rec = fed(rival, c.size, c.image, "RIV");
    // Adding 0 changes neither size nor image but still writes the settings for the current level.
    change_image(0, true);
    EXPECT_EQ(promo_rec.production, c.production) << c.size << "/" << c.image;
    EXPECT_EQ(promo_rec.merchandising, c.merchandising) << c.size << "/" << c.image;
    EXPECT_EQ(read_file<EventRecord>("event.dat")[0].type, c.event_type) << c.size << "/" << c.image;
    // The large-show price depends on size alone, from 60 for Global down to 10 for Backyard.
    const std::array<int16_t, 6> large_prices{60, 40, 30, 20, 20, 10};
    EXPECT_EQ(promo_rec.price_large, large_prices[static_cast<std::size_t>(c.size - 1)]);
  }
  // Two weekly events cut the TV and large-show prices twice.
  write_file("event.dat", std::vector<EventRecord>{event_of("One", rival, 13, 2, 37655),
                                                   event_of("Two", rival, 13, 2, 37656)});
  // Each weekly event takes 35 percent: TV 30 becomes 3 and large 40 becomes 4, as 30 × 0.35 ×
  // 0.35 and 40 × 0.35 × 0.35 rounded down.
  promo_rec = fed(rival, 2, 40, "RIV");
  change_image(0, true);
  EXPECT_EQ(promo_rec.price_tv, 3);
  EXPECT_EQ(promo_rec.price_large, 4);
}

TEST_F(ShowDayTest, ARivalBecomingGlobalSignsItsOpenContractStarsAlone) {
  gameinfo_rec.mail_wres_hire = 2;  // "Never": the player's own worker is reported all the same
  WrestlerRecord shared = worker_at(1, my_fed, card_position::midcard, 70);
  shared.name = fixed_text("Shared Star", 25);
  // He works for the player first and the rival second, so signing must move the rival's position
  // and manager from the second field into the first.
  shared.employer = {my_fed, rival, 0};
  shared.position = {3, 1, 0};
  shared.manager = {0, 12, 0};
  shared.gimmick = {0, 0, 44};
  shared.contract = fixed_text("Opn", 3);
  shared.debuted = flag_false;
  shared.turn_prepared = flag_true;
  WrestlerRecord written = worker_at(2, rival, card_position::main_event, 70);
  WrestlerRecord touring = worker_at(3, rival, card_position::main_event, 70);
  touring.contract = fixed_text("Opn", 3);
  touring.japan = fixed_text("AJ", 2);
  write_file("wrestler.dat", std::vector<WrestlerRecord>{shared, written, touring});
  // A feud between him, id 1, and id 4, placed in the first of eight slots; signing must end it.
  FeudRecord feud = FeudRecord::blank();
  feud.wres1 = 1;
  feud.wres2 = 4;
  feud.heat = 50;
  write_file("feudinfo.dat", std::vector<FeudRecord>(8, FeudRecord::blank()));
  {
    std::vector<FeudRecord> slots(8, FeudRecord::blank());
    slots[0] = feud;
    write_file("feudinfo.dat", slots);
  }

  // Draw order: his contract length first, then one overness lift per rival worker in file order,
  // the touring worker's included.
  seed_random(23);
  const int months = 12 + random_number(16);
  const int lift1 = 2 + random_number(5);
  const int lift2 = 2 + random_number(5);
  const int lift3 = 2 + random_number(5);
  seed_random(23);
  // National at 99 plus 1 reaches 100 and rises to Global.
  promo_rec = fed(rival, 2, 99, "RIV");
  change_image(1, true);

  EXPECT_EQ(promo_rec.size, 1);
  EXPECT_EQ(mail_texts(),
            (std::vector<std::string>{"RIV News: RIV have risen to Global level.",
                                      "RIV News: With RIV becoming global, Shared Star has agreed to work exclusively "
                                      "for them, and has changed from a verbal to a written contract!"}));
  const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
  EXPECT_EQ(trim(after[0].contract), "Wri");
  // 12 plus the first draw of sixteen, as taken above.
  EXPECT_EQ(after[0].contract_months, months);
  EXPECT_EQ(after[0].employer, (std::array<int16_t, 3>{rival, 0, 0}));
  EXPECT_EQ(after[0].position, (std::array<int16_t, 3>{1, 0, 0}));
  EXPECT_EQ(after[0].manager, (std::array<int16_t, 3>{12, 0, 0}));
  EXPECT_EQ(after[0].gimmick[0], 44);
  EXPECT_EQ(after[0].debuted, flag_true);
  EXPECT_EQ(after[0].turn_prepared, flag_false);
  EXPECT_EQ(after[0].over, 70 + lift1);
  EXPECT_EQ(read_file<FeudRecord>("feudinfo.dat")[0].wres1, 0) << "his storylines with the player end";
  EXPECT_EQ(after[1].contract, written.contract) << "a written contract stays as it is";
  EXPECT_EQ(after[1].over, 70 + lift2);
  EXPECT_EQ(trim(after[2].contract), "Opn") << "a touring worker is not signed";
  EXPECT_EQ(after[2].over, 70 + lift3);
}

TEST_F(ShowDayTest, AManagerSignedAloneByARivalBecomingGlobalLeavesHisClientsElsewhere) {
  WrestlerRecord manager = worker_at(1, my_fed, card_position::manager, 70);
  // A manager at three promotions with the rival second; the rival's climb to Global signs him
  // alone.
  manager.employer = {my_fed, rival, 7};
  manager.position = {card_position::manager, card_position::manager, card_position::manager};
  manager.contract = fixed_text("Opn", 3);
  WrestlerRecord elsewhere = worker_at(2, 7, card_position::midcard, 40);  // before him in the file
  elsewhere.manager = {1, 0, 0};
  WrestlerRecord ours = worker_at(3, my_fed, card_position::midcard, 40);
  ours.manager = {1, 0, 0};
  WrestlerRecord theirs = worker_at(4, rival, card_position::midcard, 40);
  theirs.manager = {1, 0, 0};
  // The file puts one client before him and two after, so clients on both sides of his record are
  // checked.
  write_file("wrestler.dat", std::vector<WrestlerRecord>{elsewhere, manager, ours, theirs});

  promo_rec = fed(rival, 2, 99, "RIV");
  change_image(1, true);

  ASSERT_EQ(promo_rec.size, 1);
  const std::vector<WrestlerRecord> after = read_file<WrestlerRecord>("wrestler.dat");
  // He keeps only the rival; his clients outside the rival lose him as manager, while the rival's
  // own client keeps id 1.
  EXPECT_EQ(after[1].employer, (std::array<int16_t, 3>{rival, 0, 0}));
  EXPECT_EQ(after[0].manager[0], 0) << "his client at a third promotion";
  EXPECT_EQ(after[2].manager[0], 0) << "his client at the player's promotion";
  EXPECT_EQ(after[3].manager[0], 1) << "his client at the promotion he signed for";
}

TEST_F(ShowDayTest, AnOwnerMayQuitAFallingPromotion) {
  // The first seed on which the owner's draw of 3 comes out 2, after the one
  // worker's overness draw.
  uint32_t seed = 1;
  // Reseeding with the found seed further down replays these two draws for change_image.
  for (;; ++seed) {
    seed_random(seed);
    random_number(4);
    if (random_number(3) == 2) break;
  }
  StaffRecord fighter = basic_staff(1, "Mick Fightfan", staff_role::owner, rival);
  fighter.wage = 7;  // prefers mixed martial arts: never quits
  fighter.talent = 50;
  StaffRecord owner = basic_staff(2, "Ozzie Ownerman", staff_role::owner, rival);
  owner.talent = 50;
  // Only the second owner can quit; the first must come through unchanged.
  write_file("staff.dat", std::vector<StaffRecord>{fighter, owner});
  WrestlerRecord worker = worker_at(1, rival, card_position::midcard, 50);
  // The worker is marked unsackable so the test can see the flag cleared.
  worker.unsackable = flag_true;
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker});
  seed_random(seed);
  // National at 2 minus 5 falls to Cult, as the first mail confirms.
  promo_rec = fed(rival, 2, 2, "RIV");
  change_image(5, false);
  const std::vector<StaffRecord> staff = read_file<StaffRecord>("staff.dat");
  EXPECT_EQ(staff[0], fighter);
  EXPECT_EQ(staff[1].employer, 0);
  // The quitting owner loses 15 talent, 50 to 35, and his employer is cleared.
  EXPECT_EQ(staff[1].talent, 35);
  EXPECT_EQ(read_file<WrestlerRecord>("wrestler.dat")[0].unsackable, flag_false);
  EXPECT_EQ(mail_texts(), (std::vector<std::string>{"RIV News: RIV have fallen to Cult level.",
                                                    "RIV News: Owner Ozzie Ownerman has quit RIV."}));
}

// ---- The player's show day ---------------------------------------------------------------

TEST_F(ShowDayTest, ThePlayersTvShowIsRatedAndPaidFor) {
  PromotionRecord mine = fed(my_fed, 2, 55, "GVW");
  // Sponsor 1 is the main sponsor and pays a quarter of 10, so 2000; sponsor 2's tenth of 9 rounds
  // down to 0; sponsor 3's tenth of 40 gives 4000; sponsor 4 belongs to the rival.
  mine.sponsor_main = 1;
  store({fed(rival, 3, 50, "RIV"), mine});
  // Two of the player's shows air on Wednesday in different slots and share one result; the
  // rival's Thursday show is left at 0.
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P"),
                                                  show_on("Rival Hour", rival, "Thursday", "P"),
                                                  show_on("Late Replay", my_fed, "Wednesday", "L")});
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, my_fed, 10), sponsor(2, my_fed, 9),
                                                        sponsor(3, my_fed, 40), sponsor(4, rival, 100)});
  show_rating = 70;  // National after a TV show, 65-79: +1
  seed_random(5);
  // The rating is looked up after the +1, so the expected rating and crowd use image 56; the crowd
  // draw follows the rating draw.
  const int rating = 420 + random_number(10);      // National, image 56 (51-60)
  const int attendance = 1750 + random_number(10);  // image 56 (50-59); price 30 is the reference price
  seed_random(5);
  run_my_show();

  const PromotionRecord after = stored(my_fed);
  EXPECT_EQ(after.image, 56);
  const int sponsors = 2000 + 0 + 4000;  // a quarter of 10, a tenth of 9 and of 40, in thousands
  EXPECT_EQ(after.finance[0].sponsor_money, sponsors);
  EXPECT_EQ(after.finance[0].ticket_sales, 30 * attendance);
  EXPECT_EQ(after.money, 1000000 + sponsors + 30 * attendance);
  const std::vector<TvShowRecord> shows = read_file<TvShowRecord>("tv.dat");
  // Both of the player's Wednesday shows carry the same best, worst and last rating.
  for (std::size_t k : {0u, 2u}) {
    EXPECT_EQ(shows[k].best_rating, rating);
    EXPECT_EQ(shows[k].worst_rating, rating);
    EXPECT_EQ(shows[k].last_rating, rating);
    EXPECT_EQ(shows[k].strikes, 0) << "above 60 percent of the slot's 700";
  }
  EXPECT_EQ(shows[1].last_rating, 0);
  const std::vector<MailRecord> mail = inbox();
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(trim(mail[0].sender), "Television report");
  EXPECT_EQ(trim(mail[0].picture), "GVW.jpg");
  EXPECT_EQ(trim(mail[0].text), "We got a " + rating_text(static_cast<int16_t>(rating)) +
                                    " rating for 'Midweek Mayhem'!" + crlf + "The attendance level was " +
                                    std::to_string(attendance) + " people." + crlf + "We made $" +
                                    std::to_string(30 * attendance) + " from ticket sales.");
}

TEST_F(ShowDayTest, ARivalInTheSameSlotTakesViewersAndTheNetworkWarns) {
  // The rival is Global at 50, and its show is in the player's prime-time slot on the same day.
  store({fed(rival, 1, 50, "RIV"), fed(my_fed, 2, 55, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Rival Hour", rival, "Wednesday", "P"),
                                                  show_on("Midweek Mayhem", my_fed, "Wednesday", "P"),
                                                  show_on("Rival Late", rival, "Wednesday", "L")});
  show_rating = 50;  // National after a TV show, 40-64: -3
  seed_random(8);
  const int before = 420 + random_number(10);  // image 52
  seed_random(8);
  run_my_show();
  // The rival's predicted rating, Global at image 50, is 720, capped at the
  // slot's 700: between 200 and 400 points above ours.
  const int rating = before - 80;
  const std::vector<TvShowRecord> shows = read_file<TvShowRecord>("tv.dat");
  EXPECT_EQ(shows[1].last_rating, rating);
  EXPECT_EQ(shows[1].strikes, 1) << "below 420, 60 percent of the slot";
  EXPECT_EQ(shows[0].strikes, 0);
  const std::vector<std::string> texts = mail_texts();
  // Three mails in this order: the head-to-head remark, the network's warning for the strike, then
  // the report.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Maelis: Competing with Rival Hour is hurting us, they're taking most of our viewers!");
  EXPECT_EQ(texts[1], "Crest TV: The ratings for Midweek Mayhem need to improve.");
  EXPECT_EQ(texts[2].substr(0, 28), "Television report: We got a ");
  EXPECT_EQ(stored(my_fed).image, 52);
  EXPECT_EQ(stored(rival), fed(rival, 1, 50, "RIV")) << "the rival's record is only read";
}

TEST_F(ShowDayTest, TheHeadToHeadHoldsOnBothSidesOfEveryBound) {
  // The rival, Global at image 100, predicts more than any case needs; its
  // network's prime-time audience holds it at V. Every comparison is strict.
  store({fed(rival, 1, 100, "RIV"), fed(my_fed, 2, 55, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P"),
                                                  show_on("Rival Hour", rival, "Wednesday", "P")});
  const std::string close = "Maelis: Our ratings battle with Rival Hour is so close that neither show is gaining a "
                            "clear advantage!";
  const std::string lost = "Maelis: Going head-to-head with Rival Hour cost us a lot of viewers, we came out worst!";
  const std::string hurt = "Maelis: Competing with Rival Hour is hurting us, they're taking most of our viewers!";
  const std::string won = "Maelis: We won the head-to-head with Rival Hour in the ratings!";
  const std::string destroyed = "Maelis: Rival Hour are trying to compete with us, but are being destroyed in the "
                                "ratings.";
  struct Case {
    int16_t ours, theirs;
    int change;
    std::string said;
  };
  // Gap is theirs minus ours. Above us: up to 78 is close and unchanged, 79 and 80 say nothing,
  // 81-199 cost 40, 200 says nothing, 201-399 cost 80, 400 says nothing. Below us the same bounds
  // win 20 and 40 instead.
  const std::vector<Case> cases{
      {450, 50, 0, ""},             // 400 below us
      {450, 51, 40, destroyed},     // 399
      {450, 249, 40, destroyed},    // 201
      {450, 250, 0, ""},            // 200
      {450, 251, 20, won},          // 199
      {450, 369, 20, won},          // 81
      {450, 370, 0, ""},            // 80
      {450, 371, 0, ""},            // 79
      {450, 372, 0, close},         // 78
      {300, 300, 0, close},         // level
      {300, 378, 0, close},         // 78 above us
      {300, 379, 0, ""},            // 79
      {300, 380, 0, ""},            // 80
      {300, 381, -40, lost},        // 81
      {300, 499, -40, lost},        // 199
      {300, 500, 0, ""},            // 200
      {300, 501, -80, hurt},        // 201
      {300, 699, -80, hurt},        // 399
      {300, 700, 0, ""},            // 400
  };
  for (const Case& c : cases) {
    NetworkRecord theirs;
    theirs.id = 1;
    theirs.name = fixed_text("Crest TV", 20);
    theirs.audience = {300, c.theirs, 200, 50};
    write_file("network.dat", std::vector<NetworkRecord>{theirs});
    // news.dat is removed so each case's mail list holds at most its own remark.
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    EXPECT_EQ(head_to_head(c.ours, "P"), c.ours + c.change) << c.ours << " against " << c.theirs;
    EXPECT_EQ(mail_texts(), c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said})
        << c.ours << " against " << c.theirs;
    EXPECT_EQ(promo_rec.id, my_fed) << "the player's promotion is read back";
  }

  // Two rivals in the slot are each weighed against the rating passed in:
  // 100 above it costs 40, 100 below it wins 20.
  store({fed(rival, 1, 100, "RIV"), fed(3, 1, 100, "THR"), fed(my_fed, 2, 55, "GVW")});
  TvShowRecord other = show_on("Third Hour", 3, "Wednesday", "P");
  other.net_id = 2;
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Rival Hour", rival, "Wednesday", "P"), other,
                                                  show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
  // Network 1 holds the first rival at 400, 100 above our 300, and network 2 holds the second at
  // 200, 100 below: 300 - 40 + 20 = 280.
  NetworkRecord first, second;
  first.id = 1;
  first.audience = {300, 400, 200, 50};
  second.id = 2;
  second.audience = {300, 200, 200, 50};
  write_file("network.dat", std::vector<NetworkRecord>{first, second});
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  EXPECT_EQ(head_to_head(300, "P"), 280);
  // The remarks come in the order of the rivals' shows in the file.
  EXPECT_EQ(mail_texts(), (std::vector<std::string>{lost, "Maelis: We won the head-to-head with Third Hour in the "
                                                           "ratings!"}));
}

TEST_F(ShowDayTest, ARatingAboveTheSlotsAudienceEndsAtNinetyToNinetyNinePercentOfIt) {
  // Global at image 75: 720 plus the first draw, above the prime-time 700;
  // the second draw r keeps 0.89 + r / 100 of the audience.
  store({fed(my_fed, 1, 75, "GVW")});
  // 700 times (0.89 + r / 100), rounded down: r = 1 keeps 630 and r = 10 keeps 693.
  const std::vector<int> kept{630, 637, 644, 651, 658, 665, 672, 679, 686, 693};
  // Each call rewrites the single show and the promotion, then seeds for the given (bound, result)
  // draws before rating it.
  auto rated = [&](const std::vector<std::pair<int, int>>& draws) {
    write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
    promo_rec = fed(my_fed, 1, 75, "GVW");
    seed_random(seed_giving(draws));
    my_tv_result(1, 75);
    return read_file<TvShowRecord>("tv.dat")[0].last_rating;
  };
  for (int r = 1; r <= 10; ++r) {
    // The first draw of 0 gives 720, above 700, so the second draw alone sets the result.
    EXPECT_EQ(rated({{10, 0}, {10, r}}), kept[static_cast<std::size_t>(r - 1)]) << "r = " << r;
  }

  // A rival 200 to 400 points below lifts 693 by 40, above the audience
  // again: the cap applies once more with a new draw.
  store({fed(rival, 1, 100, "RIV"), fed(my_fed, 1, 75, "GVW")});
  NetworkRecord weak;
  weak.id = 2;
  weak.audience = {300, 400, 200, 50};
  std::vector<NetworkRecord> nets = read_file<NetworkRecord>("network.dat");
  nets.push_back(weak);
  write_file("network.dat", nets);
  TvShowRecord theirs = show_on("Rival Hour", rival, "Wednesday", "P");
  theirs.net_id = 2;
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P"), theirs});
  promo_rec = fed(my_fed, 1, 75, "GVW");
  // Draws: 0 for the base of 720, 10 for the first cut to 693, then 1 for the cut after the
  // head-to-head lifts 693 to 733, which gives 630.
  seed_random(seed_giving({{10, 0}, {10, 10}, {10, 1}}));
  my_tv_result(1, 75);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].last_rating, 630);
  // Drops the rival so the next block rates the player alone.
  store({fed(my_fed, 1, 75, "GVW")});

  // A rating equal to the audience keeps its full value; one point above it
  // is cut.
  auto with_prime_time = [&](int16_t audience) {
    NetworkRecord net;
    net.id = 1;
    net.name = fixed_text("Crest TV", 20);
    net.audience = {300, audience, 200, 50};
    write_file("network.dat", std::vector<NetworkRecord>{net});
  };
  // A draw of 4 gives 724: an audience of 724 keeps it whole, while 723 is cut by the 0.99 of draw
  // 10 to 715.
  with_prime_time(724);
  EXPECT_EQ(rated({{10, 4}, {10, 10}}), 724);
  with_prime_time(723);
  EXPECT_EQ(rated({{10, 4}, {10, 10}}), 715) << "99 percent of 723";
}

TEST_F(ShowDayTest, TheStudioAudienceFollowsTheIndustryOnBothSidesOfEveryBand) {
  // National at image 55: 1750 plus 10 for the draw; the price of 30 is the
  // reference price, so no price rule applies.
  struct Case {
    int16_t state;
    int attendance;
  };
  // 1760 times the industry factor: above 90 gives 1.2 (2112), 81-90 gives 1.1 (1936), 20-80 gives
  // 1.0, 10-19 gives 0.8 (1408), below 10 gives 0.7 (1232). These bands differ from the rating's,
  // which already cuts at 39.
  const std::vector<Case> cases{{100, 2112}, {91, 2112}, {90, 1936}, {81, 1936}, {80, 1760}, {50, 1760},
                                {20, 1760},  {19, 1408}, {10, 1408}, {9, 1232},  {0, 1232}};
  // One draw of 10 on a bound of 10 gives 1750 + 10.
  const uint32_t seed = seed_giving({{10, 10}});
  for (const Case& c : cases) {
    gameinfo_rec.industry_state = c.state;
    promo_rec = fed(my_fed, 2, 55, "GVW");
    seed_random(seed);
    EXPECT_EQ(tv_attendance(2, 55, false, 0.25), c.attendance) << "industry " << c.state;
  }
}

TEST_F(ShowDayTest, TheNetworkComplainsOfRiskAndProduction) {
  // Risk 51 is one above the network's limit and production 39 one below its floor.
  PromotionRecord mine = fed(my_fed, 4, 50, "GVW");
  mine.risk = 51;
  mine.production = 39;
  store({mine});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
  show_rating = 45;  // Regional 40-49: no change
  seed_random(2);
  run_my_show();
  const std::vector<std::string> texts = mail_texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "TV News: Crest TV are not happy with the risky nature of our last show. They are asking us "
                      "to tone it down.");
  EXPECT_EQ(texts[1], "Crest TV: We are not happy with the production quality of Midweek Mayhem, please improve "
                      "your productions values ASAP.");
  // At least two strikes, however the rating itself fares.
  EXPECT_GE(read_file<TvShowRecord>("tv.dat")[0].strikes, 2);

  // At the network's own limits nothing is said.
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  mine.risk = 50;
  mine.production = 40;
  store({mine});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
  run_my_show();
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].strikes, 1) << "only the rating's own strike: Regional draws little";
  EXPECT_EQ(mail_texts().size(), 2u) << "the warning and the report";
}

TEST_F(ShowDayTest, DifficultyAndGoodwillMoveTheImageOfAHeldShow) {
  struct Case {
    int16_t difficulty, goodwill;
    int tv_change, event_change;
  };
  // Expected image change after a TV show and after an event: difficulty 1 gains 1 for both, 3
  // loses 1 and 2, 4 loses 2 and 3; goodwill 25 changes nothing, 24 loses 1 for both, 0 loses 1
  // and 2.
  const std::vector<Case> cases{{2, 80, 0, 0},  {1, 80, 1, 1},   {3, 80, -1, -2}, {4, 80, -2, -3},
                                {2, 25, 0, 0},  {2, 24, -1, -1}, {2, 0, -1, -2}};
  show_rating = 45;  // Regional: no change for the rating after either kind of show
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    gameinfo_rec.goodwill = c.goodwill;
    ASSERT_TRUE(store_game_info());
    gameinfo_rec.goodwill = 80;  // the step reads the file again
    store({fed(my_fed, 4, 50, "GVW")});
    write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
    // No event on the first run, so the TV show is the show held.
    write_file("event.dat", std::vector<EventRecord>{});
    run_my_show();
    EXPECT_EQ(stored(my_fed).image, 50 + c.tv_change) << "TV, difficulty " << c.difficulty << " goodwill " << c.goodwill;

    store({fed(my_fed, 4, 50, "GVW")});
    // A type 3 event on the same day takes the place of the TV show for the second run.
    write_file("event.dat", std::vector<EventRecord>{event_of("Spring Brawl", my_fed, 3, 3, wednesday)});
    run_my_show();
    EXPECT_EQ(stored(my_fed).image, 50 + c.event_change)
        << "event, difficulty " << c.difficulty << " goodwill " << c.goodwill;
  }
}

TEST_F(ShowDayTest, ACancelledShowCostsMoneyOrAStrikeAndFifteenPoints) {
  // The penalty for cancelling, by event type, from 2,000,000 for type 1 down to 5,000 for type 4.
  const std::vector<std::pair<int16_t, int32_t>> events{{1, 2000000}, {2, 1000000}, {3, 100000}, {4, 5000}};
  for (const auto& [type, penalty] : events) {
    store({fed(my_fed, 2, 50, "GVW")});
    // A dated event matches on its day and month, whatever its year.
    write_file("event.dat", std::vector<EventRecord>{event_of("Spring Brawl", my_fed, 3, type, make_date(2001, 3, 12))});
    run_my_show(true);
    // Money may end below zero: type 1 leaves -1,000,000.
    EXPECT_EQ(stored(my_fed).money, 1000000 - penalty) << "type " << type;
    // Every cancellation costs 15 image points, 50 to 35.
    EXPECT_EQ(stored(my_fed).image, 35) << "type " << type;
  }
  write_file("event.dat", std::vector<EventRecord>{});
  store({fed(my_fed, 2, 50, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
  // A cancelled TV show costs no money; a strike and a last rating of 0 are recorded instead.
  run_my_show(true);
  EXPECT_EQ(stored(my_fed).money, 1000000);
  EXPECT_EQ(stored(my_fed).image, 35);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].strikes, 1);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].last_rating, 0);
  EXPECT_TRUE(inbox().empty()) << "no sponsor, no result, no report";
}

TEST_F(ShowDayTest, AnEventWithoutTypeLosesTenAndAFreeDayWritesNothing) {
  store({fed(my_fed, 2, 50, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
  // A type 0 event of the player's falls on the same day as his TV show; the image must drop from
  // 50 to 40 and no mail be written.
  write_file("event.dat", std::vector<EventRecord>{event_of("Spring Brawl", my_fed, 3, 0, wednesday)});
  run_my_show();
  EXPECT_EQ(stored(my_fed).image, 40);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].last_rating, 0) << "the event hides the TV show";
  EXPECT_TRUE(inbox().empty());

  // An event without a name is no show of the player's; Thursday is free.
  write_file("event.dat", std::vector<EventRecord>{event_of("", my_fed, 3, 1, wednesday)});
  // One day on, no TV show is due and the nameless event is no show, so the promotion file must
  // read back equal even with the cancelled flag set.
  game_date = wednesday + 1;
  const std::vector<PromotionRecord> before = read_file<PromotionRecord>("promos.dat");
  run_my_show(true);
  EXPECT_EQ(read_file<PromotionRecord>("promos.dat"), before);
  EXPECT_TRUE(inbox().empty());
}

// The player's event comes round on its day and month whatever the year of
// its date; one of 29 February on the 28th of a year without that day. An
// event without a type marks the day it is held by costing ten points.
TEST_F(ShowDayTest, ThePlayersEventIsHeldOnItsDayOfEveryYear) {
  struct Case {
    const char* why;
    Date date;
    int16_t month;
    Date today;
    bool held;
  };
  const Case cases[] = {
      {"its day three years on", make_date(2003, 5, 1), 5, make_date(2006, 5, 1), true},
      {"its day a year before", make_date(2005, 3, 2), 3, make_date(2004, 3, 2), true},
      {"the day before it", make_date(2003, 5, 1), 5, make_date(2006, 4, 30), false},
      {"29 February on the 28th of a common year", make_date(2004, 2, 29), 2, make_date(2005, 2, 28), true},
      {"but not on the 28th of a leap year", make_date(2004, 2, 29), 2, make_date(2008, 2, 28), false},
      {"and on the 29th of one", make_date(2004, 2, 29), 2, make_date(2008, 2, 29), true},
      {"28 February only on the 28th", make_date(2005, 2, 28), 2, make_date(2008, 2, 29), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    store({fed(my_fed, 2, 50, "GVW")});
    write_file("event.dat", std::vector<EventRecord>{event_of("Spring Brawl", my_fed, c.month, 0, c.date)});
    game_date = c.today;
    run_my_show();
    EXPECT_EQ(stored(my_fed).image, c.held ? 40 : 50);
  }
}

TEST_F(ShowDayTest, ThePlayersPayPerViewSellsBuysAndTickets) {
  // Global at 72; the rating of 85 adds 3, so the buy rate and the crowd are looked up at 75.
  PromotionRecord mine = fed(my_fed, 1, 72, "GVW");
  mine.price_large = 50;
  mine.money = 10000000;
  store({mine});
  write_file("event.dat", std::vector<EventRecord>{event_of("Spring Brawl", my_fed, 3, 1, wednesday)});
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, my_fed, 10), sponsor(2, my_fed, 9)});
  show_rating = 85;  // Global after an event, 80-89: +3, image 75
  seed_random(11);
  const int buys_drawn = 172 + random_number(4);  // Global 75-79
  const int r = random_number(10);                // the last cut, 0.89 + r / 100
  const int buy_rate = static_cast<int>(std::floor(buys_drawn * (0.89 + r / 100.0)));
  const int seats = 17000 + random_number(1000);  // 70-79
  const int attendance = static_cast<int>(std::floor(seats * 1.1));  // 10 below the reference price 60
  seed_random(11);
  run_my_show();

  const PromotionRecord after = stored(my_fed);
  EXPECT_EQ(after.image, 75);
  EXPECT_EQ(after.finance[0].sponsor_money, 19000);
  // Each buy is worth 25000 in pay-per-view revenue.
  EXPECT_EQ(after.finance[0].ppv_revenue, buy_rate * 25000);
  EXPECT_EQ(after.finance[0].ticket_sales, 50 * attendance);
  // A type 1 event costs 1,500,000 to produce; the type 2 events below cost 200,000.
  EXPECT_EQ(after.finance[0].production_costs, 1500000);
  EXPECT_EQ(after.money, 10000000 + 19000 + buy_rate * 25000 + 50 * attendance - 1500000);
  const std::vector<MailRecord> mail = inbox();
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(trim(mail[0].sender), "PPV report");
  EXPECT_EQ(trim(mail[0].text), "We got a " + rating_text(static_cast<int16_t>(buy_rate)) +
                                    " buy rate for 'Spring Brawl'!" + crlf + "The attendance was " +
                                    std::to_string(attendance) + " people." + crlf + "We made $" +
                                    std::to_string(buy_rate * 25000) + " from pay-per-view revenue." + crlf +
                                    "We made $" + std::to_string(50 * attendance) + " from ticket sales.");
}

TEST_F(ShowDayTest, TicketPricesAndTheIndustryMoveTheAttendance) {
  // A Global promotion's large event: 5000 plus up to 500, reference price 60.
  struct Case {
    int16_t price, state;
    std::vector<double> factors;
  };
  // Price factors against the reference of 60: 55 to 65 none; 50 to 54 times 1.1; 49 and below
  // times 1.25 as well; from 66, one more factor per five points (0.9, 0.8, 0.7, 0.6, 0.5) and 0.4
  // from 91. Industry: above 85 times 1.1, 30 to 85 none, 20 to 29 times 0.9, 10 to 19 times 0.8,
  // below 10 times 0.7.
  const std::vector<Case> cases{
      {55, 50, {}},
      {54, 50, {1.1}},
      {50, 50, {1.1}},
      {49, 50, {1.1, 1.25}},
      {65, 50, {}},
      {66, 50, {0.9}},
      {71, 50, {0.9, 0.8}},
      {76, 50, {0.9, 0.8, 0.7}},
      {81, 50, {0.9, 0.8, 0.7, 0.6}},
      {86, 50, {0.9, 0.8, 0.7, 0.6, 0.5}},
      {90, 50, {0.9, 0.8, 0.7, 0.6, 0.5}},
      {91, 50, {0.9, 0.8, 0.7, 0.6, 0.5, 0.4}},
      {60, 85, {}},
      {60, 86, {1.1}},
      {60, 30, {}},
      {60, 29, {0.9}},
      {60, 20, {0.9}},
      {60, 19, {0.8}},
      {60, 10, {0.8}},
      {60, 9, {0.7}},
  };
  write_file("event.dat", std::vector<EventRecord>{event_of("Summer Slamfest", my_fed, 3, 2, wednesday)});
  for (const Case& c : cases) {
    gameinfo_rec.industry_state = c.state;
    seed_random(30);
    int64_t expected = 5000 + random_number(500);
    // The industry comes before the price.
    std::vector<double> factors = c.factors;
    // Each factor is applied in turn and rounded down at once, which is how the expected crowd has
    // to be built to match.
    for (double f : factors) expected = static_cast<int64_t>(std::floor(static_cast<double>(expected) * f));
    seed_random(30);
    promo_rec = fed(my_fed, 1, 50, "GVW");
    promo_rec.price_large = c.price;
    // A type 2 event of a Global promotion at image 50.
    my_event_result(2, 1, 50);
    EXPECT_EQ(promo_rec.finance[0].ticket_sales, c.price * expected) << "price " << c.price << " state " << c.state;
    EXPECT_EQ(promo_rec.finance[0].production_costs, 200000);
  }
  // Clears the mail of the Global cases, so the four Backyard reports make up the whole inbox.
  std::filesystem::remove(game_.path() / "s1" / "news.dat");

  // A Backyard pay-per-view: 1000 people whatever the image; a price above 15
  // empties it; the buy rate of 1 always ends at 0 for the player.
  gameinfo_rec.industry_state = 50;
  struct Yard {
    int16_t price;
    bool weekly;
    int attendance;
  };
  for (const Yard& y : std::vector<Yard>{{15, false, 900}, {16, false, 0}, {10, true, 405}, {3, true, 450}}) {
    std::vector<EventRecord> events{event_of("Yard Fest", my_fed, 3, 1, wednesday)};
    // A weekly event of the player's beside the Backyard one, which also brings the 200,000
    // production cost in place of 1,500,000.
    if (y.weekly) events.push_back(event_of("Yard Weekly", my_fed, 13, 4, 37655));
    write_file("event.dat", events);
    promo_rec = fed(my_fed, 6, 50, "GVW");
    promo_rec.price_large = y.price;
    // Money starts at 0, so it ends as ticket sales less the production cost.
    promo_rec.money = 0;
    my_event_result(1, 6, 50);
    EXPECT_EQ(promo_rec.finance[0].ticket_sales, y.price * y.attendance) << y.price << (y.weekly ? " weekly" : "");
    EXPECT_EQ(promo_rec.finance[0].ppv_revenue, 0);
    EXPECT_EQ(promo_rec.money, y.price * y.attendance - (y.weekly ? 200000 : 1500000));
  }
  const std::vector<MailRecord> mail = inbox();
  ASSERT_EQ(mail.size(), 4u);
  // The second report, for price 16: no crowd and no buys.
  EXPECT_EQ(trim(mail[1].text), "We got a 0.00 buy rate for 'Yard Fest'!" + crlf + "The attendance was 0 people." +
                                    crlf + "We made $0 from pay-per-view revenue." + crlf +
                                    "We made $0 from ticket sales.");
  EXPECT_EQ(trim(mail[2].text).substr(0, 38), "We got a 0.00 buy rate for 'Yard Weekl") << "the later event names it";
}

TEST_F(ShowDayTest, SponsorsPayAfterEveryShowHeld) {
  promo_rec = fed(my_fed, 2, 50, "GVW");
  promo_rec.sponsor_main = 1;
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, my_fed, 10), sponsor(2, my_fed, 9),
                                                        sponsor(3, rival, 500), sponsor(4, my_fed, 25)});
  // After a TV show: main sponsor 1's quarter of 10 gives 2000, sponsor 2's tenth of 9 gives 0,
  // and sponsor 4's tenth of 25 gives 2000; the rival's sponsor 3 is skipped.
  sponsor_show_pay(my_fed);
  EXPECT_EQ(promo_rec.money, 1000000 + 2000 + 0 + 2000);
  EXPECT_EQ(promo_rec.finance[0].sponsor_money, 4000);
  // After an event every sponsor of the promotion pays in full: 10 + 9 + 25 thousand makes 44000.
  sponsor_event_pay(my_fed);
  EXPECT_EQ(promo_rec.money, 1000000 + 4000 + 44000);
  EXPECT_EQ(promo_rec.finance[0].sponsor_money, 48000);
  promo_rec = fed(7, 2, 50, "NOS");
  sponsor_event_pay(7);
  EXPECT_EQ(promo_rec.money, 1000000) << "a promotion without sponsors";
  // Money stops at the edge of its field.
  promo_rec = fed(my_fed, 2, 50, "GVW");
  // 44000 more would pass 2147483647, the largest 32-bit signed value, where the money stops.
  promo_rec.money = 2147480000;
  sponsor_event_pay(my_fed);
  EXPECT_EQ(promo_rec.money, 2147483647);
}

TEST_F(ShowDayTest, ANationalPromotionCanFallAndBeJudgedAgainAsCult) {
  store({fed(my_fed, 2, 5, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Midweek Mayhem", my_fed, "Wednesday", "P")});
  // A rating of 19 on the National row costs 12, taking the image from 5 to -7.
  show_rating = 19;
  seed_random(4);
  run_my_show();
  EXPECT_EQ(stored(my_fed).size, 3);
  EXPECT_EQ(stored(my_fed).image, 75) << "-12 drops it to Cult at 80, then the Cult row's -5";
  EXPECT_EQ(player_fed_size, 3);
  EXPECT_EQ(mail_texts()[0], "Maelis: We have fallen to Cult level.");
}

TEST_F(ShowDayTest, ABackyardShowOfNinetyGainsTwentyFive) {
  store({fed(my_fed, 6, 50, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Yard TV", my_fed, "Wednesday", "G")});
  // 90 opens the top range of Backyard's TV table, worth 25: 50 becomes 75.
  show_rating = 90;
  run_my_show();
  EXPECT_EQ(stored(my_fed).image, 75);
}

// ---- The computer promotions ------------------------------------------------------------

TEST_F(ShowDayTest, AComputerPromotionsShowFollowsItsCardStrength) {
  store({fed(rival, 2, 50, "RIV"), fed(my_fed, 2, 50, "GVW")});
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Rival Hour", rival, "Wednesday", "P")});
  std::vector<WrestlerRecord> roster;
  // The figures fit each main eventer counting twice and the jobber and the player's worker not at
  // all: 10 × 80 + 14 = 814 over 11 gives 74; with true the 14 drops out and 800 over 10 gives 80.
  for (int16_t id = 1; id <= 5; ++id) roster.push_back(worker_at(id, rival, card_position::main_event, 80));
  roster.push_back(worker_at(6, rival, card_position::lower_midcard, 14));
  roster.push_back(worker_at(7, rival, card_position::jobber, 99));
  roster.push_back(worker_at(8, my_fed, card_position::main_event, 99));
  write_file("wrestler.dat", roster);
  write_file("sponsor.dat", std::vector<SponsorRecord>{sponsor(1, rival, 40)});

  EXPECT_EQ(card_strength(rival, false).count, 11);
  EXPECT_EQ(card_strength(rival, false).strength, 74) << "814 over 11";
  EXPECT_EQ(card_strength(rival, true).count, 10) << "a lower midcarder counts for TV only";
  EXPECT_EQ(card_strength(rival, true).strength, 80);

  seed_random(9);
  // Draw order as for the player: the rating, then the crowd.
  const int rating = 420 + random_number(10);      // National 51-60
  const int attendance = 1750 + random_number(10);  // 50-59, TV price 30 of its new settings
  seed_random(9);
  EXPECT_TRUE(cpu_shows_today());

  const PromotionRecord after = stored(rival);
  EXPECT_EQ(after.image, 51) << "National TV show, strength 60-74: +1";
  EXPECT_EQ(after.price_tv, 30);
  // Sponsor 1 pays a tenth of 40, so 4000, after the TV show.
  EXPECT_EQ(after.money, 1000000 + 4000 + 30 * attendance);
  EXPECT_EQ(after.finance[0].ticket_sales, 30 * attendance);
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].last_rating, rating);
  EXPECT_EQ(stored(my_fed), fed(my_fed, 2, 50, "GVW")) << "the player's promotion is not the computer's";
  // Mail option 0 reports a rival of the player's size.
  EXPECT_EQ(mail_texts(), (std::vector<std::string>{
                              "Television report: RIV got a " + rating_text(static_cast<int16_t>(rating)) +
                              " television rating for 'Rival Hour'!" + crlf + "The event was attended by " +
                              std::to_string(attendance) + " people." + crlf + "They made $" +
                              std::to_string(30 * attendance) + " from ticket sales."}));
}

// A National rival at image 55 rates 420 plus a draw of ten (5 here) and
// draws 1750 plus a draw of ten (5 again) to its taping; the prime-time
// audience of its network is set by each case.
TEST_F(ShowDayTest, AComputerShowIsRatedAgainstItsSlotAndReportedAsTheMailOptionSays) {
  struct Case {
    const char* what;
    std::string weekly_event;  // the name of a weekly event of the rival's on Fridays, "" for one without a name
    int16_t prime_time, price, mail_option, player_size;
    std::vector<std::pair<int, int>> draws;
    int rating, attendance, strikes;
    bool mailed;
  };
  // Both draws come out 5: a rating of 425 and a crowd of 1755.
  const std::vector<std::pair<int, int>> fives{{10, 5}, {10, 5}};
  const std::vector<Case> cases{
      // a fifth of the rating, under 60 percent of 700; 3 tenths of the
      // taping, whose reference price falls to 10 (35 percent of 30)
      {"beside a weekly event", "Rival Weekly", 700, 10, 0, 2, fives, 85, 526, 1, true},
      {"beside a weekly event without a name", "", 700, 30, 0, 2, fives, 425, 1755, 0, true},
      {"a rating equal to the slot's audience is kept", "", 425, 30, 0, 2, fives, 425, 1755, 0, true},
      {"one point above it is cut by a draw", "", 424, 30, 0, 2, {{10, 5}, {10, 3}, {10, 5}}, 421, 1755, 0, true},
      {"a rating at 60 percent of 709 is no strike", "", 709, 30, 0, 2, fives, 425, 1755, 0, true},
      {"one below 60 percent of 710 is", "", 710, 30, 0, 2, fives, 425, 1755, 1, true},
      {"direct rivals: a rival of the player's size", "", 700, 30, 1, 2, fives, 425, 1755, 0, true},
      {"direct rivals: a rival smaller than the player", "", 700, 30, 1, 1, fives, 425, 1755, 0, false},
      {"never", "", 700, 30, 2, 3, fives, 425, 1755, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetworkRecord net;
    net.id = 1;
    net.name = fixed_text("Crest TV", 20);
    net.audience = {300, c.prime_time, 200, 50};
    write_file("network.dat", std::vector<NetworkRecord>{net});
    write_file("tv.dat", std::vector<TvShowRecord>{show_on("Rival Hour", rival, "Wednesday", "P")});
    // Both weekly events fall two days after today; the player's own one leaves the rival's rating
    // alone, as the cases with a nameless rival event show.
    write_file("event.dat", std::vector<EventRecord>{event_of("Other Show", my_fed, 13, 2, make_date(2003, 3, 14)),
                                                      event_of(c.weekly_event, rival, 13, 2, make_date(2003, 3, 14))});
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    gameinfo_rec.mail_tv_shows = c.mail_option;
    player_fed_size = c.player_size;
    promo_rec = fed(rival, 2, 55, "RIV");
    promo_rec.price_tv = c.price;
    seed_random(seed_giving(c.draws));
    cpu_tv_result(2, 55);

    const TvShowRecord after = read_file<TvShowRecord>("tv.dat").at(0);
    EXPECT_EQ(after.last_rating, c.rating);
    // The strike line is 60 percent of the audience: 0.6 × 709 = 425.4 lets 425 pass, while 0.6 ×
    // 710 = 426 does not.
    EXPECT_EQ(after.strikes, c.strikes);
    const int money = c.price * c.attendance;
    EXPECT_EQ(promo_rec.finance[0].ticket_sales, money);
    EXPECT_EQ(promo_rec.money, 1000000 + money);
    const std::string report = "Television report: RIV got a " + rating_text(static_cast<int16_t>(c.rating)) +
                               " television rating for 'Rival Hour'!" + crlf + "The event was attended by " +
                               std::to_string(c.attendance) + " people." + crlf + "They made $" +
                               std::to_string(money) + " from ticket sales.";
    // Mail option 0 reports in every case run with it here, option 1 only a rival the player's
    // size, option 2 none.
    EXPECT_EQ(mail_texts(), c.mailed ? std::vector<std::string>{report} : std::vector<std::string>{});
  }
}

TEST_F(ShowDayTest, AComputerPromotionThatCannotCarryItsShowCancels) {
  std::vector<WrestlerRecord> roster;
  // Five midcarders are not enough for the rival to hold its TV show.
  for (int16_t id = 1; id <= 5; ++id) roster.push_back(worker_at(id, rival, card_position::midcard, 80));
  write_file("wrestler.dat", roster);
  write_file("tv.dat", std::vector<TvShowRecord>{show_on("Rival Hour", rival, "Wednesday", "P")});
  gameinfo_rec.mail_tv_shows = 1;
  for (int16_t player_size : {int16_t{2}, int16_t{1}}) {
    store({fed(rival, 2, 50, "RIV")});
    std::filesystem::remove(game_.path() / "s1" / "news.dat");
    player_fed_size = player_size;
    EXPECT_TRUE(cpu_shows_today());
    // Cancelling costs the rival 15 image points, 50 to 35, on each run.
    EXPECT_EQ(stored(rival).image, 35);
    const std::vector<std::string> expected{"RIV News: RIV were forced to cancel their last television show."};
    EXPECT_EQ(mail_texts(), player_size == 2 ? expected : std::vector<std::string>{})
        << "a rival of the player's size is reported, a smaller one is not";
  }
  // One strike from each cancelled run.
  EXPECT_EQ(read_file<TvShowRecord>("tv.dat")[0].strikes, 2);

  // Five midcarders count 5 for an event too: cancelled, with the penalty.
  write_file("tv.dat", std::vector<TvShowRecord>{});
  write_file("event.dat", std::vector<EventRecord>{event_of("", rival, 3, 2, wednesday)});
  store({fed(rival, 2, 50, "RIV")});
  player_fed_size = 2;
  gameinfo_rec.mail_big_events = 1;
  EXPECT_TRUE(cpu_shows_today());
  // The type 2 penalty of 1,000,000 takes its money from 1,000,000 to 0.
  EXPECT_EQ(stored(rival).money, 0);
  EXPECT_EQ(stored(rival).image, 35);
  EXPECT_EQ(mail_texts().back(), "RIV News: RIV were forced to cancel their last show.");

  // Nobody at all: the event is silently not held.
  write_file("wrestler.dat", std::vector<WrestlerRecord>{});
  store({fed(rival, 2, 50, "RIV")});
  std::filesystem::remove(game_.path() / "s1" / "news.dat");
  EXPECT_TRUE(cpu_shows_today());
  // With no workers the rival keeps its image and money, and no mail is written.
  EXPECT_EQ(stored(rival).image, 50);
  EXPECT_EQ(stored(rival).money, 1000000);
  EXPECT_TRUE(inbox().empty());
}

TEST_F(ShowDayTest, ASmallComputerPromotionsPayPerViewKeepsItsBuyRateOfOne) {
  store({fed(7, 5, 50, "SML")});
  std::vector<WrestlerRecord> roster;
  // Three main eventers of the Small promotion; the event is dated 1999 but falls on today's day
  // and month.
  for (int16_t id = 1; id <= 3; ++id) roster.push_back(worker_at(id, 7, card_position::main_event, 40));
  write_file("wrestler.dat", roster);
  write_file("event.dat", std::vector<EventRecord>{event_of("Tiny Fest", 7, 3, 1, make_date(1999, 3, 12))});
  EXPECT_TRUE(cpu_shows_today());
  const PromotionRecord after = stored(7);
  EXPECT_EQ(after.image, 52) << "Small event, strength 35-44: +2";
  EXPECT_EQ(after.price_large, 20);
  // A buy rate of 1 is kept and paid at 25000, shown in the mail as 0.01, where the player's
  // Backyard event ends at 0.
  EXPECT_EQ(after.finance[0].ppv_revenue, 25000);
  EXPECT_EQ(after.finance[0].ticket_sales, 20000);
  // Ticket sales are 1000 people at the settings' large-show price of 20.
  EXPECT_EQ(after.money, 1000000 + 25000 + 20000 - 1500000);
  EXPECT_EQ(mail_texts(), (std::vector<std::string>{
                              "PPV report: SML got a 0.01 PPV buy rate for 'Tiny Fest'!" + crlf +
                              "The event was attended by 1000 people." + crlf +
                              "They made $25000 from pay-per-view revenue." + crlf +
                              "They made $20000 from ticket sales."}));
}

}  // namespace
}  // namespace test_show_day
