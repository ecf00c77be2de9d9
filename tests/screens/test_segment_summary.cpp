// The one-line texts of booked segments and the names of their sides.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "booking/segment_summary.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "tests/support/card_fixture.h"


namespace test_segment_summary {
using namespace core;

namespace {

// One booked segment and the card line expected for it; book() copies every field except what into
// the global match_rec, and what only labels a failing check.
struct Case {
  const char* what;
  int16_t kind, style, type, winner;
  std::vector<int16_t> people;
  std::vector<int16_t> losers;
  const char* stable;
  const char* expected;
};

class SegmentSummaryTest : public SaveSlotTest {
 protected:
  void SetUp() override {
    make_slot();
    ASSERT_TRUE(rewrite_file(wres_stem, lettered_workers(10)));
    // Night Shift is stored as 4 and 3, the reverse of how the tag case books it, so a team must
    // match in either order; the team named None holds 5 and 6, and its name counts as no team, so
    // that pair falls back to short names.
    ASSERT_TRUE(rewrite_file(team_stem, std::vector<TeamRecord>{tag_team("Night Shift", 4, 3), tag_team("None", 5, 6)}));
    StableRecord pair;
    pair.name = fixed_text("Odd Pair", 25);
    pair.members = {1, 2};
    // Odd Pair holds only 1 and 2 and comes before Iron Circle in the file, so a larger side is
    // named only by a stable that holds all of its members.
    ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{pair, iron_circle()}));
  }
  void TearDown() override { reset_globals(); }

  // Starting from a blank record keeps a longer cast or extra losers from an earlier case out of
  // the next one.
  static void book(const Case& c) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = c.kind;
    match_rec.style = c.style;
    match_rec.match_type = c.type;
    match_rec.winner_id = c.winner;
    // People and losers fill their arrays from index 0 in the given order, and the summary keeps
    // loser order: losers {3, 1, 2} give Delta over Charlie, Alpha, Bravo.
    for (std::size_t k = 0; k < c.people.size(); ++k) match_rec.participants[k] = c.people[k];
    for (std::size_t k = 0; k < c.losers.size(); ++k) match_rec.loser_ids[k] = c.losers[k];
    match_rec.stable_name = fixed_text(c.stable, 25);
  }
};

TEST_F(SegmentSummaryTest, EveryFormOfTheCardLine) {
  // Traced: a three-way with winner 2 and loser 3 names the winner, then the loser, then the rest;
  // a singles winner outside the cast turns the whole line into <Error>, while a three-way with
  // winner 0 puts Error in the winner's place and lists all three.
  const std::vector<Case> cases{
      {"singles, first wins", 1, 1, 1, 1, {1, 2}, {2}, "None", "Alpha One over Bravo Two"},
      {"singles, second wins", 1, 1, 1, 2, {1, 2}, {1}, "None", "Bravo Two over Alpha One"},
      {"singles draw", 1, 1, 1, 0, {1, 2}, {1}, "None", "Alpha One draw Bravo Two"},
      {"singles, winner not in it", 1, 1, 1, 9, {1, 2}, {}, "None", "<Error>"},
      {"singles, unknown worker", 1, 1, 1, 1, {1, 99}, {99}, "None", "Alpha One over Error"},
      {"tag, team listed the other way", 1, 2, 1, 3, {1, 2, 3, 4}, {1}, "None", "Night Shift over Alpha \\ Bravo"},
      {"tag, a team named None is none", 1, 2, 1, 5, {5, 6, 7, 8}, {7}, "None", "Echo \\ Foxtrot over Golf \\ Hotel"},
      {"tag draw", 1, 2, 1, 0, {3, 4, 7, 8}, {1}, "None", "Night Shift draw Golf \\ Hotel"},
      {"three-way", 1, 3, 2, 2, {1, 2, 3}, {3}, "None", "Bravo Two over Charlie Three, Alpha One"},
      {"three-way without winner", 1, 3, 2, 0, {1, 2, 3}, {1}, "None", "Error over Alpha One, Bravo Two, Charlie Three"},
      {"triangle tag", 1, 4, 2, 4, {1, 2, 3, 4, 5, 6}, {1}, "None", "Night Shift win a triangle tag match"},
      {"triangle tag without winner", 1, 4, 2, 0, {1, 2, 3, 4, 5, 6}, {1}, "None",
       "<Error> win a triangle tag match"},
      {"four-way elimination", 1, 5, 1, 4, {1, 2, 3, 4}, {3, 1, 2}, "None", "Delta over Charlie, Alpha, Bravo"},
      {"four corners", 1, 5, 2, 4, {1, 2, 3, 4}, {2}, "None", "Delta over Bravo Two, Alpha One, Charlie Three"},
      {"four-way tag", 1, 6, 2, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {1}, "None", "Golf \\ Hotel win a four-way tag match"},
      {"3 vs 3, trio without stable wins", 1, 7, 1, 6, {1, 2, 3, 4, 5, 6}, {1}, "None",
       "Delta\\Echo\\Foxtrot over Iron Circle"},
      {"3 vs 3 draw", 1, 7, 1, 0, {1, 2, 3, 4, 5, 6}, {1}, "None", "Iron Circle draw Delta\\Echo\\Foxtrot"},
      {"4 vs 4", 1, 8, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {5}, "None", "Iron Circle over Team Echo"},
      {"grand melee", 1, 9, 1, 7, {7}, {}, "None", "Golf Seven wins a Grand Melee"},
      {"20 man", 1, 9, 2, 7, {7}, {}, "None", "Golf Seven wins a 20 Man Battle Royal"},
      {"10 man", 1, 9, 3, 7, {7}, {}, "None", "Golf Seven wins a 10 Man Battle Royal"},
      {"1 vs 2, the one wins", 1, 10, 1, 1, {1, 3, 4}, {3}, "None", "Alpha One over Night Shift"},
      {"1 vs 2, the two win", 1, 10, 1, 4, {1, 3, 4}, {1}, "None", "Night Shift over Alpha One"},
      {"2 vs 3, the three win", 1, 10, 2, 5, {3, 4, 1, 2, 5}, {3}, "None", "Iron Circle over Night Shift"},
      {"5 vs 5", 1, 11, 1, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, "None", "Team Foxtrot over Iron Circle"},
      {"5 vs 5 draw", 1, 11, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, "None", "Iron Circle draw Team Foxtrot"},
      {"interview, single", 2, 1, 0, 0, {1, 5}, {}, "None", "Interview with Alpha One"},
      {"interview, team", 2, 2, 0, 0, {3, 4}, {}, "None", "Interview with Night Shift"},
      {"interview, single with manager", 2, 3, 0, 0, {1, 2}, {}, "None", "Interview with Alpha One and Bravo Two"},
      {"interview, team with manager", 2, 4, 0, 0, {1, 3, 4}, {}, "None", "Interview with Alpha One and Night Shift"},
      {"interview, stable", 2, 5, 0, 0, {1}, {}, "Iron Circle", "Interview with Iron Circle"},
      {"video angle", 3, 3, 1, 0, {1, 2}, {}, "None", "Video involving Alpha, Bravo"},
      {"stable hanging out", 3, 7, 17, 0, {6, 7}, {}, "Iron Circle", "Stable angle involving Iron Circle"},
      {"gap in the cast, with stable", 3, 4, 2, 0, {1, 0, 3}, {}, "Iron Circle",
       "Turn angle involving Alpha, Charlie, Iron Circle"},
      {"angle without a first", 3, 13, 1, 0, {0, 2}, {}, "None", "Host angle involving Error, Bravo"},
      {"unknown angle category", 3, 14, 1, 0, {1}, {}, "None", "<Error>"},
      {"unknown kind", 4, 1, 1, 1, {1, 2}, {2}, "None", "<Error>"},
  };
  // segment_summary() takes no argument and reads only the match_rec that book() filled.
  for (const Case& c : cases) {
    book(c);
    // The copy taken before the call proves the summary leaves the booked record unchanged.
    const SegmentRecord before = match_rec;
    EXPECT_EQ(segment_summary(), c.expected) << c.what;
    EXPECT_EQ(match_rec, before) << c.what;
  }
  // The summary must close each record file it opens, so none is left open after all the cases.
  EXPECT_EQ(open_file_count(), 0);
}

// The side-naming helpers are called with the worker file already open, and the test closes it
// again at the end.
TEST_F(SegmentSummaryTest, SidesAreNamedByTheFirstStableHoldingThemAll) {
  ASSERT_TRUE(open_file(wres_stem));
  // The small stable comes first in the file but holds only two of them.
  EXPECT_EQ(trio_name(1, 2, 3), "Iron Circle");
  // Worker 6 is outside Iron Circle, so the trio falls back to its short names joined by a bare
  // backslash.
  EXPECT_EQ(trio_name(1, 2, 6), "Alpha\\Bravo\\Foxtrot");
  EXPECT_EQ(four_name(2, 3, 4, 9), "Iron Circle");
  // With no stable holding all four, the side is called Team plus the short name of the first
  // argument, here worker 6.
  EXPECT_EQ(four_name(6, 1, 2, 3), "Team Foxtrot");
  EXPECT_EQ(five_name(1, 2, 3, 4, 5), "Iron Circle");
  EXPECT_EQ(five_name(1, 2, 3, 4, 6), "Team Alpha");
  EXPECT_EQ(pair_name(3, 4), "Night Shift");
  EXPECT_EQ(pair_name(4, 3), "Night Shift");
  // Workers 5 and 6 form the team named None, so the pair gets short names in argument order with
  // a spaced backslash.
  EXPECT_EQ(pair_name(6, 5), "Foxtrot \\ Echo");
  // An id with no worker record reads Error for both the short and the full name.
  EXPECT_EQ(wres_short_name(77), "Error");
  EXPECT_EQ(wres_full_name(77), "Error");
  close_file(wres_stem);
  EXPECT_EQ(open_file_count(), 0);
}

}  // namespace
}  // namespace test_segment_summary
