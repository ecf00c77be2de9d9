// The monthly event of the computer promotions: the Sunday it falls on, its
// type by size and image, which record of the file is the month's event, the
// names of new events, and the 2nd of the month through the day advance.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/event_names.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/rival_events.h"
#include "simulation/show_day.h"
#include "tests/support/quiet_day_steps.h"
#include "tests/support/random_draws.h"
#include "tests/support/save_slot_fixture.h"

namespace test_rival_events {
using namespace core;

// The fixture makes the player promotion id 4 through player_fed_id, so planning for the rival id
// 9 counts as planning for a computer promotion; ThePlayersPromotionIsLeftAlone gives rival_ the
// player's id to check the other case.
constexpr int16_t player = 4;
constexpr int16_t rival = 9;

// Wraps basic_event with a default date of 1 January 2002 and a default type of 4, so each test
// sets only the fields it checks.
EventRecord event(const std::string& name, int16_t fed, int16_t month, Date date = make_date(2002, 1, 1),
                  int16_t type = 4) {
  return basic_event(name, fed, month, date, type);
}

class RivalEventsTest : public SaveSlotTest {
 protected:
  // player_fed_id is set before any planning runs; with size 2 and image 60 the rival falls in the
  // {2, 51, 1} row of the type table, which is why the rival's planned events below expect type 1.
  void SetUp() override {
    make_slot();
    keep_errors();
    player_fed_id = player;
    rival_ = basic_promotion(rival, "Rival Wrestling", "XYZ");
    rival_.size = 2;
    rival_.image = 60;
  }
  // expect_clean_finish runs before reset_globals, so the check still sees this test's state;
  // resetting then keeps game_date, promo_rec and the player id from leaking into the next test.
  void TearDown() override {
    expect_clean_finish();
    reset_globals();
  }

  // Plans the rival's event on the 2nd of the month.
  std::vector<EventRecord> plan(const std::vector<EventRecord>& events, int year, int month) {
    // The file is written first, so the result reflects only the records given here.
    write_file("event.dat", events);
    game_date = make_date(year, month, 2);
    // plan_cpu_events receives only the id, so the full record goes into promo_rec beforehand.
    promo_rec = rival_;
    int16_t fed = rival_.id;
    plan_cpu_events(fed);
    // The whole file is read back, so both untouched records and appended ones can be checked.
    return read_file<EventRecord>("event.dat");
  }

  PromotionRecord rival_;
};

// ---- The Sunday ------------------------------------------------------------------------

TEST_F(RivalEventsTest, TheDrawOfThreeGivesTheLastTheSecondLastOrTheThirdLastSunday) {
  struct Case {
    int year, month, last_sunday;
  };
  // Months whose last Sunday is the 22nd, the 28th and the 31st. The weekday
  // names are left unset, as in a run without a window.
  for (const Case& c : {Case{2015, 2, 22}, Case{2010, 2, 28}, Case{2003, 8, 31}}) {
    const Date last = make_date(c.year, c.month, c.last_sunday);
    ASSERT_TRUE(is_last_sunday(last));
    EXPECT_FALSE(is_last_sunday(last - 7));
    EXPECT_EQ(last_sunday_of_month(make_date(c.year, c.month, 2)), last);
    for (int drawn : {1, 2, 3}) {
      // Draw 1 gives the second-last Sunday, draw 2 the third-last and draw 3 the last. In
      // February 2015 the last Sunday is the 22nd, so draw 2 lands on the 8th, the earliest date
      // the next test allows.
      const Date expected = drawn == 1 ? last - 7 : drawn == 2 ? last - 14 : last;
      // seed_giving seeds the generator so that the next draw out of 3 returns drawn.
      seed_random(seed_giving({{3, drawn}}));
      const auto after = plan({event("XYZ Anvil Hymn", rival, static_cast<int16_t>(c.month))}, c.year, c.month);
      ASSERT_EQ(after.size(), 1u);
      EXPECT_EQ(after[0].date, expected) << c.year << "-" << c.month << " draw " << drawn;
    }
  }
}

TEST_F(RivalEventsTest, EveryMonthsEventFallsOnASundayFromThe8thToThe31st) {
  for (int year = 2000; year <= 2030; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const Date last = last_sunday_of_month(make_date(year, month, 2));
      ASSERT_EQ(weekday(last), 7);
      ASSERT_EQ(month_of(last), month);
      ASSERT_NE(month_of(last + 7), month);
      // A last Sunday on or after the 22nd puts the third-last Sunday (last - 14) on or after the
      // 8th, still inside the month.
      ASSERT_GE(day_of(last), 22);
      for (int drawn : {1, 2, 3}) {
        seed_random(seed_giving({{3, drawn}}));
        const Date d = draw_event_sunday(make_date(year, month, 2));
        ASSERT_GE(day_of(d), 8);
        ASSERT_EQ(month_of(d), month);
      }
    }
  }
}

// ---- The type ------------------------------------------------------------------------------

TEST_F(RivalEventsTest, TheTypeFollowsSizeAndImageAndAWeeklyEventKeepsItsDate) {
  struct Case {
    int16_t size, image, type;
  };
  // The type is 1 for size 1. For size 2 it is 2 up to image 50 and 1 from 51. For size 3 it is 3
  // up to image 60 and 2 from 61. It is 3 for size 4, and 4 for sizes 5 and 6 whatever the image.
  const Case cases[] = {
      {1, 0, 1},  {1, 100, 1}, {2, 50, 2}, {2, 51, 1}, {3, 60, 3}, {3, 61, 2},
      {4, 0, 3},  {4, 100, 3}, {5, 0, 4},  {5, 100, 4}, {6, 0, 4}, {6, 100, 4},
  };
  // 4 February 2003 is not a Sunday, so a kept date proves a weekly event's date is never redrawn.
  const Date weekday_date = make_date(2003, 2, 4);
  for (const Case& c : cases) {
    rival_.size = c.size;
    rival_.image = c.image;
    EXPECT_EQ(event_type_for_level(c.size, c.image), c.type);
    seed_random(5);
    const auto after = plan({event("XYZ Weekly", rival, weekly_event_month, weekday_date, 0)}, 2003, 6);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].type, c.type) << "size " << c.size << " image " << c.image;
    EXPECT_EQ(after[0].date, weekday_date);
    // Comparing against the seed shows that no random number was consumed by a weekly event.
    EXPECT_TRUE(drawn_since(5, 0)) << "a weekly event draws nothing";
  }
}

// ---- Which record is the month's event -----------------------------------------------------

TEST_F(RivalEventsTest, TheFirstEventWithANameForThisMonthOrWeeklyIsTheOneChanged) {
  const Date old_date = make_date(2002, 6, 30);
  const EventRecord weekly = event("XYZ Weekly", rival, weekly_event_month, make_date(2003, 2, 4), 4);
  const EventRecord june = event("XYZ Gravel And Glory", rival, 6, old_date, 4);
  const EventRecord blank_june = event("", rival, 6, old_date, 4);
  const EventRecord other_month = event("XYZ Ember Road", rival, 7, old_date, 4);
  const EventRecord others_june = event("ABC Ember Road", 11, 6, old_date, 4);
  const Date last_june_sunday = make_date(2003, 6, 29);

  seed_random(seed_giving({{3, 3}}));
  // The weekly record comes first and takes the change, with its type set to 1, while the June
  // record after it is left as it was.
  auto after = plan({weekly, june}, 2003, 6);
  EXPECT_EQ(after[0].type, 1) << "the weekly event, first, is the one changed";
  EXPECT_EQ(after[1], june);

  seed_random(seed_giving({{3, 3}}));
  // The blank-named, July and other-promotion records are skipped, so the June record at index 3
  // gets 29 June 2003 (draw 3, the last Sunday) and type 1 and keeps its name. The weekly record
  // after it is untouched, and nothing is appended.
  after = plan({blank_june, other_month, others_june, june, weekly}, 2003, 6);
  ASSERT_EQ(after.size(), 5u) << "no new event";
  EXPECT_EQ(after[0], blank_june);
  EXPECT_EQ(after[1], other_month);
  EXPECT_EQ(after[2], others_june);
  EXPECT_EQ(after[3].date, last_june_sunday);
  EXPECT_EQ(after[3].type, 1);
  EXPECT_EQ(after[3].name, june.name);
  EXPECT_EQ(after[4], weekly);
}

TEST_F(RivalEventsTest, APromotionWithoutAnEventThisMonthGetsANamedOne) {
  const EventRecord blank_june = event("", rival, 6);
  // The draw of 12 out of 238 selects event_name_ideas[11], since the draw counts from 1 and the
  // index from 0. The Sunday draw of 2 then gives the third-last Sunday: 29 June minus 14, which
  // is 15 June.
  seed_random(seed_giving({{238, 12}, {3, 2}}));
  const auto after = plan({blank_june}, 2003, 6);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], blank_june);
  const EventRecord& made = after[1];
  EXPECT_EQ(made.version, "4");
  EXPECT_EQ(trim(made.name), "XYZ " + std::string(event_name_ideas[11]));
  EXPECT_EQ(made.fed_id, rival);
  EXPECT_EQ(made.month, 6);
  EXPECT_EQ(made.type, 1);
  EXPECT_EQ(made.date, make_date(2003, 6, 29) - 14);
}

TEST_F(RivalEventsTest, ANewEventNeverTakesANameOnFile) {
  const std::string first = "XYZ " + std::string(event_name_ideas[11]);
  const std::string second = "XYZ " + std::string(event_name_ideas[40]);
  // A closed promotion's event keeps its name.
  seed_random(seed_giving({{238, 12}, {238, 41}, {3, 3}}));
  // The first name draw matches a name already on file, so a second draw of 41 gives
  // event_name_ideas[40].
  auto after = plan({event(first, 0, 3)}, 2003, 6);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(trim(after[1].name), second);

  // Every name but one taken: that one is given, drawn or not.
  std::vector<EventRecord> taken;
  // Only index 200 is left free, so with any seed the new event must take that name.
  for (std::size_t k = 0; k < cpu_show_name_count; ++k)
    if (k != 200) taken.push_back(event("XYZ " + std::string(event_name_ideas[k]), 0, 1));
  seed_random(3);
  after = plan(taken, 2003, 6);
  EXPECT_EQ(trim(after.back().name), "XYZ " + std::string(event_name_ideas[200]));

  // Every name taken: the first of them, numbered.
  taken.push_back(event("XYZ " + std::string(event_name_ideas[200]), 0, 1));
  // With every name taken, the first idea gets " 2"; planning August on that result then gives "
  // 3", because the " 2" name is now on file.
  after = plan(taken, 2003, 7);
  EXPECT_EQ(trim(after.back().name), "XYZ " + std::string(event_name_ideas[0]) + " 2");
  after = plan(after, 2003, 8);
  EXPECT_EQ(trim(after.back().name), "XYZ " + std::string(event_name_ideas[0]) + " 3");
  std::set<std::string> names;
  for (const EventRecord& e : after) EXPECT_TRUE(names.insert(trim(e.name)).second) << trim(e.name);
}

TEST_F(RivalEventsTest, ThePlayersPromotionIsLeftAlone) {
  rival_.id = player;
  seed_random(5);
  // Planning for the player's own promotion writes no record and draws no random number.
  const auto after = plan({}, 2003, 6);
  EXPECT_TRUE(after.empty());
  EXPECT_TRUE(drawn_since(5, 0));
}

TEST(EventNames, AreDistinctAndFitTheEventNameBesideSixInitials) {
  std::set<std::string_view> seen;
  for (std::string_view name : event_name_ideas) {
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(trim(name), name);
    // At most 25 characters leaves room for up to six initials and a space within 32, the width
    // the office tests pad event names to.
    EXPECT_LE(name.size(), 25u) << name;
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
}

// ---- Through the day advance -----------------------------------------------------------------

class PlanningDayTest : public RivalEventsTest {
 protected:
  // Forms are unloaded and the day steps restored before the base TearDown checks for a clean
  // finish.
  void TearDown() override {
    forms::unload_all();
    restore_day_steps();
    RivalEventsTest::TearDown();
  }
};

TEST_F(PlanningDayTest, OnThe2ndEveryRivalPlansItsEvent) {
  game_.make_standard();
  name_the_days();
  name_the_months();
  PromotionRecord mine = basic_promotion(player, "Tarnvale Wrestling", "TVW");
  mine.size = 3;
  PromotionRecord other = basic_promotion(11, "Other Wrestling", "ABC");
  other.size = 5;
  write_file("promos.dat", std::vector<PromotionRecord>{rival_, mine, other});
  write_file("event.dat", std::vector<EventRecord>{});
  new_game_info(player, make_date(2003, 6, 1));
  ASSERT_TRUE(store_game_info());
  game_date = make_date(2003, 6, 1);
  // quiet_day_steps silences the day steps, and only plan_cpu_events is then put back. Advancing
  // from 1 June to 2 June therefore runs nothing but event planning.
  quiet_day_steps();
  day_step_table().plan_cpu_events = plan_cpu_events;
  bool cancelled = false;
  advance_day(cancelled);
  const auto events = read_file<EventRecord>("event.dat");
  // The player's promotion gets no event. The rival (size 2, image 60) gets type 1 and the size-5
  // promotion gets type 4, each in file order and each named after its initials.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].fed_id, rival);
  EXPECT_EQ(events[0].type, 1);
  EXPECT_EQ(events[1].fed_id, 11);
  EXPECT_EQ(events[1].type, 4);
  EXPECT_EQ(trim(events[1].name).rfind("ABC ", 0), 0u);
  for (const EventRecord& e : events) {
    EXPECT_EQ(e.month, 6);
    // The date must be the last, second-last or third-last Sunday of the month.
    EXPECT_TRUE(is_last_sunday(e.date) || is_last_sunday(e.date + 7) || is_last_sunday(e.date + 14));
  }
}

}  // namespace test_rival_events
