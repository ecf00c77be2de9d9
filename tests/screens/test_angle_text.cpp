// The frame of every angle's story: the pieces a template names, filled from
// the segment's cast, title and stable, and the next big show it may promise.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/angles/angle_text.h"
#include "narration/finishes/finishes.h"
#include "tests/support/narration_fixture.h"

namespace test_angle_text {
using namespace core;
using namespace narration;

namespace {

// Fixture for the template tests: every test starts from one angle segment whose cast places 1 to
// 3 are participants[0] to [2]. The title and the stable are set from that segment, so the pieces
// <title> and <stable> need nothing else.
class AngleText : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    // The player's promotion is 1, the same id the event helper and the next-show cases use for
    // the player's own events.
    player_fed_id = 1;
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::angle;
    match_rec.participants[0] = w1;
    // Cast 2 is female, so pronoun pieces on cast 2 come out as She, her and she, while cast 1
    // gives he and him.
    match_rec.participants[1] = w3;  // a woman
    match_rec.participants[2] = w4;
    // fixed_text pads to the record's field width, 30 for the title and 25 for the stable; fill
    // must trim that padding, or the expected sentences would not match.
    match_rec.title_name = fixed_text("Granite Crown", 30);
    match_rec.stable_name = fixed_text("The Iron Circle", 25);
  }
  void TearDown() override {
    // A default record replaces the angle so that no cast, title or stable carries over into a
    // later test.
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }
  // next_big_show reads event.dat, so writing it here is how each case decides which shows exist.
  void give_events(const std::vector<EventRecord>& events) const { write_file("event.dat", events); }
  // Builds an event with only the fields the next-show search looks at: name, owning promotion,
  // month and date.
  static EventRecord event(const char* name, int16_t fed, int16_t month, Date date) {
    EventRecord e = EventRecord::new_record();
    e.name = fixed_text(name, 32);
    e.fed_id = fed;
    e.month = month;
    e.date = date;
    return e;
  }
};

TEST_F(AngleText, NamesPronounsTeamsTitleAndStable) {
  give_team("Night Shift", w3, w4);
  EXPECT_EQ(angles::fill("<name 1> hands <short 2> the <title>. <He 2> thanks <him 1>; <his 2> partner "
                         "and <he 2> are <team 2+3>, not <team 1+2>, of <stable>. "),
            "Full One hands Short3 the Granite Crown. She thanks him; her partner and she are Night Shift, not "
            "Short1 \\ Short3, of The Iron Circle. ");
  // Text with no angle brackets passes through unchanged.
  EXPECT_EQ(angles::fill("No pieces at all. "), "No pieces at all. ");
}

TEST_F(AngleText, AFinishingMoveIsTheKnockOutOfTheFinishes) {
  give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
  // Reseeding with the same value before each call makes fill and finisher_ko draw the same random
  // numbers, so their knock-out texts must match character for character.
  seed_random(77);
  const std::string told = angles::fill("<finisher 1 on 2><short 2> is down. ");
  seed_random(77);
  std::string expected = finisher_ko(w1, w3);
  expected += "Short3 is down. ";
  EXPECT_EQ(told, expected);
  // This guards against both sides being empty or generic: the named finisher must actually
  // appear.
  EXPECT_NE(told.find("Thunder Drop"), std::string::npos);
}

TEST_F(AngleText, TheLeaderIsNeverCastOneAndTheCountHasItsBlank) {
  // The recorded leader is cast 1, the most over member of all, so the most
  // over other member leads.
  give_stable(w1, {w1, w2, w4});
  change_worker(w1, [](WrestlerRecord& w) { w.over = 90; });
  change_worker(w2, [](WrestlerRecord& w) { w.over = 40; });
  change_worker(w4, [](WrestlerRecord& w) { w.over = 60; });
  // Cast 1 is excluded, so the two others compete: over 60 beats over 40, so Full Four leads.
  // <count> brings its own leading blank and counts all 3 members, including the excluded one.
  EXPECT_EQ(angles::fill("<name leader> (<short leader>, <He leader>) leads the<count>. "),
            "Full Four (Short4, He) leads the 3. ");
  // A recorded leader other than cast 1 leads whatever his overness.
  give_stable(w2, {w1, w2, w4});
  // The recorded leader here is not cast 1, so he leads even though his over of 40 is the lowest.
  EXPECT_EQ(angles::fill("<name leader>"), "Full Two");
}

TEST_F(AngleText, AnEmptyCastPlaceNamesNobody) {
  // Cast place 2 is emptied with id 0.
  match_rec.participants[1] = 0;
  // Every piece that touches the empty place, including the two-person team and finisher pieces,
  // yields empty text rather than an error.
  EXPECT_EQ(angles::fill("[<name 2>][<he 2>][<team 1+2>][<finisher 1 on 2>]"), "[][][][]");
}

TEST_F(AngleText, AFaultyTemplateIsFoundNotTold) {
  // Each text is malformed in a different way: a cast number past the three places, a missing
  // number, an unknown piece, a team with one member, a finisher without "on", an unclosed
  // bracket, and a non-numeric place. Each must throw logic_error.
  for (const char* text : {"<name 7>", "<name>", "<nick 1>", "<team 1>", "<finisher 1 2>", "<name 1", "<name x>"}) {
    EXPECT_THROW(angles::fill(text), std::logic_error) << text;
  }
}

TEST_F(AngleText, NextBigShowWithinSixtyDays) {
  // Only events with fed_id 1 count as the player's promotion's.
  promo_rec.id = 1;
  // Today is the 31st, so today + 60 and today + 61 fall on either side of the inclusive 60-day
  // bound. An event dated today is excluded, so the window is (today, today + 60].
  const Date today = make_date(2004, 1, 31);
  game_date = today;
  struct Case {
    const char* what;
    std::vector<EventRecord> events;
    std::string expected;
  } cases[] = {
      {"no event file", {}, "the next big show"},
      {"tomorrow, over the month's end", {event("February Fury", 1, 2, make_date(2003, 2, 1))}, "February Fury"},
      {"exactly 60 days ahead", {event("Spring Storm", 1, 3, today + 60)}, "Spring Storm"},
      {"61 days ahead", {event("Spring Storm", 1, 4, today + 61)}, "the next big show"},
      {"another promotion's, tomorrow", {event("Their Show", 2, 2, today + 1)}, "the next big show"},
      {"the earlier of two",
       {event("Later", 1, 3, today + 20), event("Sooner", 1, 2, today + 5)},
       "Sooner"},
      {"a weekly event first in the file",
       {event("Weekly Brawl", 1, weekly_event_month, 0), event("Tomorrow", 1, 2, today + 1)},
       "next week's Weekly Brawl"},
      {"a weekly event after tomorrow's in the file",
       {event("Tomorrow", 1, 2, today + 1), event("Weekly Brawl", 1, weekly_event_month, 0)},
       "Tomorrow"},
      {"today's does not count", {event("Tonight", 1, 1, today)}, "the next big show"},
  };
  // A weekly event is named as "next week's" only when it comes before any qualifying dated event
  // in the file. After a dated one has been found, a later weekly entry does not replace it.
  for (const auto& c : cases) {
    // The file is removed first so that a previous case's events never leak into a case that
    // writes none.
    std::filesystem::remove(data_path("event.dat"));
    if (!c.events.empty()) give_events(c.events);
    EXPECT_EQ(next_big_show(), c.expected) << c.what;
    // The <next event> piece must give exactly the same text as next_big_show, fallback included.
    EXPECT_EQ(angles::fill("at <next event>!"), "at " + c.expected + "!") << c.what;
  }
}

}  // namespace
}  // namespace test_angle_text
