// The flows' common ground: the variant of a match (even, put over, squash)
// on both sides of each bound, and the telling of a script of spots.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/commentary/dispatch.h"
#include "narration/finishes/finishes.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"

namespace test_flow_script {
using namespace core;
using namespace narration;

namespace {

class FlowScript : public NarrationTest {
 protected:
  void set_over(std::vector<int16_t> overs) {
    const int16_t ids[] = {w1, w2, w3, w4};
    for (std::size_t i = 0; i < overs.size(); ++i)
      change_worker(ids[i], [&](WrestlerRecord& w) { w.over = overs[i]; });
  }
  static void book(int16_t purpose, int16_t winner) {
    match_rec = SegmentRecord::blank();
    match_rec.purpose = purpose;
    match_rec.winner_id = winner;
    match_rec.participants[0] = w1;
    match_rec.participants[1] = w2;
    match_rec.participants[2] = w3;
    match_rec.participants[3] = w4;
  }
};

TEST_F(FlowScript, SinglesVariantByPurposeAndOverness) {
  struct Case {
    int16_t purpose, winner_over, loser_over;
    int variant;
  } cases[] = {
      {0, 80, 50, 1},  // exactly 30 apart: an even match
      {0, 80, 49, 4},  // 31 apart: a squash
      {3, 60, 50, 2},  // the winner put over
      {3, 81, 50, 4},  // the squash overrides the winner's push
      {8, 81, 50, 3},  // ...but never the loser's
      {8, 20, 90, 3},  // the loser put over whoever is more popular
      {5, 50, 50, 1},  // another purpose: even
  };
  for (const auto& c : cases) {
    set_over({c.winner_over, c.loser_over});
    book(c.purpose, w1);
    EXPECT_EQ(match_variant(w1, w2), c.variant) << c.purpose << " " << c.winner_over << "/" << c.loser_over;
    EXPECT_EQ(wres_rec.id, w2) << "the loser is the last worker read";
  }
}

TEST_F(FlowScript, NoWinnerVariantByOverness) {
  struct Case {
    int16_t first, second;
    int variant;
  } cases[] = {{65, 50, 1}, {66, 50, 2}, {50, 65, 1}, {50, 66, 3}, {0, 100, 3}};
  for (const auto& c : cases) {
    set_over({c.first, c.second});
    book(0, 0);
    EXPECT_EQ(no_winner_variant(w1, w2), c.variant) << c.first << "/" << c.second;
  }
}

TEST_F(FlowScript, TagVariantByPurposeWinnersPlaceAndTeamOverness) {
  // Participants are w1 w2 (one side) and w3 w4 (the other).
  struct Case {
    int16_t purpose, winner;
    std::vector<int16_t> overs;  // w1..w4
    int variant;
  } cases[] = {
      {2, w1, {50, 50, 50, 50}, 2},  // first side put over and won
      {2, w2, {50, 50, 50, 50}, 2},
      {2, w3, {50, 50, 50, 50}, 1},  // first side put over, second side won
      {2, w3, {20, 20, 61, 60}, 4},  // ...on a gap over 40 a squash
      {3, w3, {50, 50, 50, 50}, 3},  // second side put over and won
      {3, w4, {20, 20, 80, 80}, 3},  // ...even on a 120-point gap
      {8, w1, {50, 50, 50, 50}, 2},
      {8, w2, {50, 50, 50, 50}, 1},
      {9, w1, {50, 50, 50, 50}, 1},
      {9, w2, {50, 50, 50, 50}, 2},
      {10, w3, {50, 50, 50, 50}, 3},
      {10, w4, {50, 50, 50, 50}, 1},
      {11, w4, {50, 50, 50, 50}, 3},
      {11, w3, {50, 50, 50, 50}, 1},
      {0, w1, {60, 60, 40, 40}, 1},  // sums 120 against 80: exactly 40 apart
      {0, w1, {61, 60, 40, 40}, 4},  // 121 against 80
  };
  for (const auto& c : cases) {
    set_over(c.overs);
    book(c.purpose, c.winner);
    // The flow passes the winning side first; the variant reads the winner
    // from the segment, not from its arguments.
    const bool first_side_won = c.winner == w1 || c.winner == w2;
    const int variant = first_side_won ? tag_match_variant(w1, w2, w3, w4) : tag_match_variant(w3, w4, w1, w2);
    EXPECT_EQ(variant, c.variant) << "purpose " << c.purpose << " winner " << c.winner;
  }
}

TEST_F(FlowScript, TagNoWinnerVariantByTeamOverness) {
  struct Case {
    std::vector<int16_t> overs;
    int variant;
  } cases[] = {{{65, 65, 50, 50}, 1}, {{66, 65, 50, 50}, 2}, {{50, 50, 65, 65}, 1}, {{50, 50, 66, 65}, 3}};
  for (const auto& c : cases) {
    set_over(c.overs);
    book(0, 0);
    EXPECT_EQ(tag_no_winner_variant(w1, w2, w3, w4), c.variant);
  }
}

// A script tells exactly what its spots' routines say, in order, with its
// quoted pieces as they stand.
TEST_F(FlowScript, ScriptTellsItsSpotsInOrder) {
  const flows::Cast cast{{"W", w1}, {"L", w2}, {"W2", w3}};
  const uint32_t seed = 4242;
  seed_random(seed);
  const std::string told = flows::tell("T2 L>W, \"FIRST FALL: \", CT W>L,PW W>L, DT W+W2>L, FK W>L", cast);
  seed_random(seed);
  // One statement per spot: the draws must come in the script's order.
  std::string expected = line_move_tier2(w2, w1);
  expected += "FIRST FALL: ";
  expected += line_counter(w1, w2);
  expected += line_pin_win(w1, w2);
  expected += line_double_team(w1, w3, w2);
  expected += finisher_ko(w1, w2);
  EXPECT_EQ(told, expected);
  EXPECT_NE(told.find("FIRST FALL: "), std::string::npos);
  EXPECT_EQ(flows::tell("", cast), "");
}

TEST_F(FlowScript, AFaultyScriptIsFoundNotTold) {
  const flows::Cast cast{{"W", w1}, {"L", w2}};
  for (const char* script : {"T9 W>L", "T1 W>X", "T1 W", "DT W>L", "C6 W>L", "T1", "\"open text"}) {
    EXPECT_THROW(flows::tell(script, cast), std::logic_error) << script;
  }
}

}  // namespace
}  // namespace test_flow_script
