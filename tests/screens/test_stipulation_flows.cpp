// The bodies of the Texas Death, Cage, Ladder, Tables, Barbed Wire, Inferno
// and basic one-against-one matches: every script as the game has it, the script
// each flow tells for each variant and draw, the fixed numbers of the
// scripts checked whole, and a few bodies kept whole in a golden file.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/stipulation_scripts.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"

namespace test_stipulation_flows {
using namespace core;
using namespace narration;

namespace {

// ---- The scripts as the game has them ----

// Texas Death, by variant 1 to 4 and draw 1 to 3.
const std::array<std::array<std::string, 3>, 4> written_texas_death{{
    {"WS L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, PW W>L, C6 L, WS W>L, NF W>L, T2 W>L, CT W>L, T3 L>W, PW L>W, "
     "C6 W, T4 L>W, PW L>W, C8 W, T2 L>W, TS L>W, CT L>W, T2 W>L, T4 W>L",
     "T1 W>L, WS W>L, T2 W>L, T2 W>L, CT W>L, WS L>W, T3 L>W, PW L>W, C6 W, CT L>W, T3 W>L, PW W>L, C6 L, T4 W>L, "
     "PW W>L, C8 L, CT W>L, T1 L>W, CT L>W, T2 W>L",
     "T1 W>L, CT W>L, T1 L>W, RB L>W, T4 L>W, NR L>W, CT L>W, WS W>L, T3 W>L, PW W>L, C6 L, T4 W>L, NF W>L, CT W>L, "
     "TS L>W, PW L>W, C8 W, CT L>W"},
    {"T1 W>L, T2 W>L, PW W>L, C6 L, CT W>L, T2 L>W, T1 L>W, WS L>W, CT L>W, T3 W>L",
     "T1 W>L, WS W>L, T1 W>L, NF W>L, T2 W>L, PW W>L, C6 L, CT W>L, T1 L>W, PW L>W, C6 W, T3 L>W, CT L>W, T4 W>L",
     "T3 W>L, WS W>L, T4 W>L, NF W>L, T2 W>L, PW W>L, C6 L, CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L"},
    {"T1 W>L, WS W>L, 2C W>L, CT W>L, T2 L>W, 2C L>W, T3 L>W, PW L>W, C6 W, CT L>W, T3 W>L, PW W>L, C6 L, CT W>L, "
     "RB W>L, T4 L>W, NR L>W, T3 L>W, PW L>W, C8 W, CT L>W",
     "WS L>W, 2C L>W, T3 L>W, PW L>W, C6 W, CT L>W, T2 W>L, TS W>L, PW W>L, C6 L, CT W>L, T3 L>W, 2C L>W, CT L>W, "
     "T4 W>L",
     "WS L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, T3 W>L, PW W>L, C6 L, T3 W>L, CT W>L, T3 L>W, T3 L>W, CT L>W"},
    {"T1 L>W, CT L>W, WS W>L, T4 W>L", "WS W>L, T2 W>L, T3 W>L, T4 W>L", "T3 W>L"},
}};

// The Cage, by group (variant 1; 2 or 4; 3) and draw 1 to 2.
const std::array<std::array<std::string, 2>, 3> written_cage{{
    {"CW L>W, T3 L>W, CT L>W, T1 W>L, T2 W>L, CW W>L, T2 W>L, CF W>L, CT W>L, T3 L>W, T4 L>W, T2 L>W, CW L>W, CT L>W, "
     "T2 W>L, T4 W>L",
     "T1 W>L, CW W>L, CF W>L, T2 W>L, T2 W>L, CT W>L, CW L>W, T3 L>W, CF L>W, CT L>W, T3 W>L, T4 W>L, CT W>L, T1 L>W, "
     "CT L>W, CF W>L, T2 W>L"},
    {"T1 W>L, T2 W>L, CF W>L, CT W>L, T2 L>W, T1 L>W, CW L>W, CF L>W, CT L>W, T3 W>L",
     "T1 W>L, CW W>L, T1 W>L, T2 W>L, CT W>L, T1 L>W, CF L>W, T3 L>W, CT L>W, T4 W>L, CF W>L"},
    {"T1 W>L, CW W>L, CT W>L, T2 L>W, T3 L>W, CF L>W, CT L>W, T3 W>L, CT W>L, CF L>W, T4 L>W, T3 L>W, CT L>W",
     "CW L>W, T3 L>W, CF L>W, CT L>W, T2 W>L, CW W>L, CT W>L, T3 L>W, CT L>W, T4 W>L"},
}};

// The family of Ladder, Tables, Barbed Wire, Inferno and basic, by group and
// draw, with its special places.
const std::array<std::array<std::string, 2>, 3> written_family{{
    {"[SP L>W], T3 L>W, CT L>W, T1 W>L, T2 W>L, [SP W>L], T2 W>L, CT W>L, T3 L>W, T4 L>W, T2 L>W, [SP L>W], CT L>W, "
     "T2 W>L, T4 W>L",
     "T1 W>L, [SP W>L], T2 W>L, T2 W>L, CT W>L, [SP L>W], T3 L>W, CT L>W, T3 W>L, T4 W>L, CT W>L, T1 L>W, CT L>W, "
     "T2 W>L"},
    {"T1 W>L, T2 W>L, CT W>L, T2 L>W, T1 L>W, [SP L>W], CT L>W, T3 W>L",
     "T1 W>L, [SP W>L], T1 W>L, T2 W>L, CT W>L, T1 L>W, T3 L>W, CT L>W, T4 W>L"},
    {"T1 W>L, [SP W>L], CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L, CT W>L, T4 L>W, T3 L>W, CT L>W",
     "[SP L>W], T3 L>W, CT L>W, T2 W>L, [SP W>L], CT W>L, T3 L>W, CT L>W, T4 W>L"},
}};

// Maps a variant to the row group that the Cage and family tables share. Variant 1 gives group 1,
// variant 3 gives group 3, and every other value gives group 2. For example, variant 4 gives group
// 2, so its Cage script is written_cage[1].
int group_of(int variant) { return variant == 1 ? 1 : variant == 3 ? 3 : 2; }

// ---- Reading a script ----

struct Spot {
  // code is the spot kind, such as "T3" or "CT". first is the worker before '>' (or the only
  // worker), and second is the worker after it.
  std::string code, first, second;  // second "" for a count
};

// Splits a script at each ", " and reads each piece as a Spot. The part before the first blank is
// the code. If there is no '>', everything after the blank is first, so "C6 W" reads as {"C6",
// "W", ""}. Otherwise first lies between the blank and '>' and second follows '>', so "T3 L>W"
// reads as {"T3", "L", "W"}. An empty script gives no spots.
std::vector<Spot> spots_of(const std::string& script) {
  std::vector<Spot> spots;
  std::size_t at = 0;
  while (at < script.size()) {
    auto end = script.find(", ", at);
    if (end == std::string::npos) end = script.size();
    const std::string spot = script.substr(at, end - at);
    const auto blank = spot.find(' '), arrow = spot.find('>');
    // Starts the spot as a count and rebuilds it below only when an arrow shows that two workers
    // are named.
    Spot s{spot.substr(0, blank), spot.substr(blank + 1), ""};
    if (arrow != std::string::npos) {
      // A special place such as "[SP W>L]" reads as code "[SP", first "W" and second "L]", with
      // the closing bracket left on second.
      s = {spot.substr(0, blank), spot.substr(blank + 1, arrow - blank - 1), spot.substr(arrow + 1)};
    }
    spots.push_back(s);
    // Steps past the two-character ", " separator, or stops exactly at the end once the last piece
    // is read.
    at = end == script.size() ? end : end + 2;
  }
  return spots;
}

// The family script as one flow tells it: each special place holds
// that flow's spot, or nothing in the basic flow.
std::string with_special(const std::string& script, const std::string& code) {
  // Rebuilds the script spot by spot rather than editing the text, so a dropped place leaves no
  // stray separator behind.
  std::string told;
  for (const Spot& s : spots_of(script)) {
    // Family scripts hold only two-worker spots, so this rebuilds each ordinary spot exactly as it
    // was written.
    std::string spot = s.code + " " + s.first + ">" + s.second;
    if (s.code == "[SP") {
      // The basic flow has no special spot, so its places are dropped entirely rather than told as
      // empty spots.
      if (code.empty()) continue;
      // Swaps in the flow's code and trims the trailing ']' from second. For example, "[SP W>L]"
      // with "BW" becomes "BW W>L".
      spot = code + " " + s.first + ">" + s.second.substr(0, s.second.size() - 1);
    }
    told += (told.empty() ? "" : ", ") + spot;
  }
  return told;
}

// The worker on top in a spot: the attacker or coverer, the one who counters,
// nobody in a count, a failed climb or a failed table spot.
std::string on_top(const Spot& s) {
  // In a counter, the worker after the arrow ends on top: "CT L>W" gives "W".
  if (s.code == "CT") return s.second;
  // Counts, failed climbs, table spots and referee bumps put nobody on top. An empty result is
  // counted for neither worker.
  if (s.code == "C6" || s.code == "C8" || s.code == "CF" || s.code == "TE" || s.code == "RB") return "";
  return s.first;
}

// Tallies spots by code alone, ignoring the workers. The Cage rows compare this against their
// expected per-code counts.
std::map<std::string, int> kinds_of(const std::vector<Spot>& spots) {
  std::map<std::string, int> kinds;
  for (const Spot& s : spots) ++kinds[s.code];
  return kinds;
}

// ---- The flows ----

class StipulationFlows : public NarrationTest {
 protected:
  // Each test starts from a blank match record and the same commentary voice, so that book_variant
  // sets the only match fields a test relies on.
  void SetUp() override {
    NarrationTest::SetUp();
    match_rec = SegmentRecord::blank();
    gameinfo_rec.commentary_voice = 0;
  }
  // Books worker 1 to beat worker 2 in a match the variant routine calls
  // `variant`: even, the winner put over, the loser put over, a squash.
  void book_variant(int variant) {
    // Variant 2 books purpose 3 and variant 3 books purpose 8. Variants 1 and 4 book purpose 0,
    // and variant 4 is told apart from variant 1 by overness alone.
    const int16_t purpose = variant == 2 ? 3 : variant == 3 ? 8 : 0;
    // Variant 4 puts the winner at 90 and the loser at 10. Every other variant leaves both at 50.
    const int16_t winner_over = variant == 4 ? 90 : 50, loser_over = variant == 4 ? 10 : 50;
    change_worker(w1, [&](WrestlerRecord& w) { w.over = winner_over; });
    change_worker(w2, [&](WrestlerRecord& w) { w.over = loser_over; });
    match_rec.purpose = purpose;
    match_rec.winner_id = w1;
    // Checks that match_variant reads the booking as the intended variant. A failure stops this
    // helper, so the test never compares a flow against the wrong row.
    ASSERT_EQ(match_variant(w1, w2), variant);
  }
  // The flow under the seed that makes its draw `draw` of n tells exactly the
  // script, with the one draw before the script's own.
  void expect_tells(std::string (*flow)(int16_t, int16_t), int n, int variant, int draw, const std::string& script,
                    const std::string& where) {
    // Books the variant first, because the flow reads the match record and the workers' overness
    // when it is called.
    book_variant(variant);
    // Asks for a seed whose first draw in 1..n comes out as `draw`. For example, n = 3 and draw =
    // 2 picks Texas Death draw 2.
    const uint32_t seed = seed_giving({{n, draw}});
    seed_random(seed);
    const std::string text = flow(w1, w2);
    // Records the next draw after the flow has run. This pins how many draws the flow made in
    // total.
    const int after = random_number(1000000);
    // Replays the same seed by hand: one draw of n, then flows::tell on the script. If the flow
    // picks and tells in that same order, both the text and the next draw must match.
    seed_random(seed);
    (void)random_number(n);
    // W names the booked winner w1 and L names the loser w2. The scripts are written against these
    // two letters.
    const std::string expected = flows::tell(script, flows::Cast{{"W", w1}, {"L", w2}});
    EXPECT_EQ(text, expected) << where;
    // A flow that draws extra numbers, or draws fewer, moves the generator, and this comparison
    // catches it even when the text happens to match.
    EXPECT_EQ(random_number(1000000), after) << where << ": one draw of " << n << ", then the script's";
    EXPECT_FALSE(text.empty()) << where;
  }
};

TEST_F(StipulationFlows, EveryScriptIsAsWritten) {
  for (int v = 1; v <= 4; ++v) {
    for (int r = 1; r <= 3; ++r) {
      // Texas Death has one row per variant. The Cage and family tables below are indexed by
      // group_of instead.
      EXPECT_EQ(flows::texas_death_script(v, r), written_texas_death[v - 1][r - 1]) << v << " " << r;
    }
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(flows::cage_script(v, r), written_cage[group_of(v) - 1][r - 1]) << v << " " << r;
      EXPECT_EQ(flows::family_script(v, r), written_family[group_of(v) - 1][r - 1]) << v << " " << r;
    }
  }
  // Nothing to tell for a variant or draw outside the tables.
  for (const auto& [v, r] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 4}}) {
    EXPECT_EQ(flows::texas_death_script(v, r), "");
  }
  for (const auto& [v, r] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 3}}) {
    EXPECT_EQ(flows::cage_script(v, r), "");
    EXPECT_EQ(flows::family_script(v, r), "");
  }
  // A special place takes the flow's code, or leaves no spot.
  EXPECT_EQ(flows::with_special_spot("[SP L>W], T3 L>W, [SP W>L]", "BW"), "BW L>W, T3 L>W, BW W>L");
  const flows::Cast cast{{"W", w1}, {"L", w2}};
  // Both tellings start from seed 5, so any draws made while telling line up between the two.
  seed_random(5);
  const std::string without = flows::tell(flows::with_special_spot("[SP L>W], T3 L>W, [SP W>L]", ""), cast);
  seed_random(5);
  // With an empty code the places vanish, and the result tells exactly like the lone remaining
  // spot, with the same draws.
  EXPECT_EQ(without, flows::tell("T3 L>W", cast));
  EXPECT_FALSE(without.empty());
}

// Every script of every flow told once: the flow's draw picks it, and its
// spots are told in order with their workers.
TEST_F(StipulationFlows, EachFlowTellsTheScriptOfItsVariantAndDraw) {
  for (int v = 1; v <= 4; ++v) {
    for (int r = 1; r <= 3; ++r) {
      // Texas Death picks among three scripts, so its flow draws in 1..3. The other flows below
      // draw in 1..2.
      expect_tells(flow_1v1_texas_death, 3, v, r, written_texas_death[v - 1][r - 1],
                   "Texas Death " + std::to_string(v) + "/" + std::to_string(r));
    }
    for (int r = 1; r <= 2; ++r) {
      const std::string where = " " + std::to_string(v) + "/" + std::to_string(r);
      // Ladder, Tables, Barbed Wire, Inferno and basic all share one family script per group. Only
      // the code put in the special places differs: LS, TE, BW, FI, or no spot at all.
      const std::string& cage = written_cage[group_of(v) - 1][r - 1];
      expect_tells(flow_1v1_cage, 2, v, r, cage, "Cage" + where);
      const std::string& family = written_family[group_of(v) - 1][r - 1];
      expect_tells(flow_1v1_ladder, 2, v, r, with_special(family, "LS"), "Ladder" + where);
      expect_tells(flow_1v1_tables, 2, v, r, with_special(family, "TE"), "Tables" + where);
      expect_tells(flow_1v1_barbed_wire, 2, v, r, with_special(family, "BW"), "Barbed Wire" + where);
      expect_tells(flow_1v1_inferno, 2, v, r, with_special(family, "FI"), "Inferno" + where);
      expect_tells(flow_1v1_basic, 2, v, r, with_special(family, ""), "basic" + where);
    }
  }
}

TEST_F(StipulationFlows, TexasDeathScriptsKeepTheirNumbersAndRules) {
  std::map<std::string, int> kinds;
  int spots = 0, scripts = 0;
  for (int v = 1; v <= 4; ++v) {
    for (int r = 1; r <= 3; ++r) {
      const std::vector<Spot> script = spots_of(std::string(flows::texas_death_script(v, r)));
      const std::string where = std::to_string(v) + "/" + std::to_string(r);
      ++scripts;
      spots += static_cast<int>(script.size());
      for (std::size_t k = 0; k < script.size(); ++k) {
        const Spot& s = script[k];
        // Counts are keyed by code alone, such as "C6", and spots with two workers by code and
        // direction, such as "PW W>L".
        ++kinds[s.code + (s.second.empty() ? "" : " " + s.first + ">" + s.second)];
        // A pin is at once followed by the count of the pinned worker.
        if (s.code == "PW") {
          ASSERT_LT(k + 1, script.size()) << where;
          const Spot& count = script[k + 1];
          EXPECT_TRUE(count.code == "C6" || count.code == "C8") << where << " spot " << k + 1;
          EXPECT_EQ(count.first, s.second) << where << " spot " << k + 1;
        }
        // The reverse rule: no count may appear without a pin directly before it.
        if (s.code == "C6" || s.code == "C8") {
          ASSERT_GT(k, 0u);
          EXPECT_EQ(script[k - 1].code, "PW") << where;
        }
        // A cover comes straight after a move of the coverer on the covered.
        if (s.code == "PW" || s.code == "NF" || s.code == "2C" || s.code == "NR") {
          ASSERT_GT(k, 0u);
          const Spot& before = script[k - 1];
          EXPECT_TRUE(before.code[0] == 'T' || before.code == "WS") << where << " spot " << k + 1;
          EXPECT_EQ(before.first, s.first) << where << " spot " << k + 1;
          EXPECT_EQ(before.second, s.second) << where << " spot " << k + 1;
        }
        // The referee bumps: the loser's big move and his uncounted cover.
        if (s.code == "RB") {
          ASSERT_LT(k + 2, script.size());
          EXPECT_EQ(script[k + 1].code + " " + script[k + 1].first, "T4 L");
          EXPECT_EQ(script[k + 2].code + " " + script[k + 2].first, "NR L");
        }
      }
      // Every Texas Death script must end with the winner on top, whether the last spot is a move
      // or a counter.
      EXPECT_EQ(on_top(script.back()), "W") << where << ": the winner on top at the end";
      // The variant 4 squash holds only T moves, WS and counters, and the loser lands at most one
      // T move.
      if (v == 4) {
        int loser_moves = 0;
        for (const Spot& s : script) {
          EXPECT_TRUE(s.code[0] == 'T' || s.code == "WS" || s.code == "CT") << where << " " << s.code;
          if (s.code[0] == 'T' && s.first == "L") ++loser_moves;
        }
        EXPECT_LE(loser_moves, 1) << where;
      }
    }
  }
  EXPECT_EQ(scripts, 12);
  EXPECT_EQ(spots, 156);
  EXPECT_EQ(kinds["PW W>L"], 10);
  EXPECT_EQ(kinds["PW L>W"], 8);
  EXPECT_EQ(kinds["C6"], 14);
  EXPECT_EQ(kinds["C8"], 4);
  EXPECT_EQ(kinds["NF W>L"], 4);
  EXPECT_EQ(kinds["NF L>W"], 0);
  EXPECT_EQ(kinds["2C L>W"], 5);
  EXPECT_EQ(kinds["2C W>L"], 1);
  // Bumps are summed over both directions, so only the total of two is fixed.
  EXPECT_EQ(kinds["RB L>W"] + kinds["RB W>L"], 2);
  // The shortest script is a single move, the winner's T3.
  EXPECT_EQ(flows::texas_death_script(4, 3), "T3 W>L");
}

TEST_F(StipulationFlows, CageScriptsKeepTheirNumbers) {
  // Each row holds the expected numbers for one Cage script. The fails fields count CF spots by
  // the worker who fails.
  struct Row {
    int variant, draw, spots;
    std::map<std::string, int> kinds;
    int winner_on_top, loser_on_top, winner_fails, loser_fails;
    const char *first, *last;
  };
  const Row rows[] = {
      {1, 1, 16, {{"T1", 1}, {"T2", 4}, {"T3", 2}, {"T4", 2}, {"CW", 3}, {"CF", 1}, {"CT", 3}},
       8, 7, 1, 0, "CW L>W", "T4 W>L"},
      {1, 2, 17, {{"T1", 2}, {"T2", 3}, {"T3", 2}, {"T4", 1}, {"CW", 2}, {"CF", 3}, {"CT", 4}},
       9, 5, 2, 1, "T1 W>L", "T2 W>L"},
      {2, 1, 10, {{"T1", 2}, {"T2", 2}, {"T3", 1}, {"CW", 1}, {"CF", 2}, {"CT", 2}},
       4, 4, 1, 1, "T1 W>L", "T3 W>L"},
      {2, 2, 11, {{"T1", 3}, {"T2", 1}, {"T3", 1}, {"T4", 1}, {"CW", 1}, {"CF", 2}, {"CT", 2}},
       6, 3, 1, 1, "T1 W>L", "CF W>L"},
      {3, 1, 13, {{"T1", 1}, {"T2", 1}, {"T3", 3}, {"T4", 1}, {"CW", 1}, {"CF", 2}, {"CT", 4}},
       5, 6, 0, 2, "T1 W>L", "CT L>W"},
      {3, 2, 10, {{"T2", 1}, {"T3", 2}, {"T4", 1}, {"CW", 2}, {"CF", 1}, {"CT", 3}},
       5, 4, 0, 1, "CW L>W", "T4 W>L"},
  };
  std::map<std::string, int> kinds;
  int spots = 0;
  for (const Row& row : rows) {
    const std::string where = std::to_string(row.variant) + "/" + std::to_string(row.draw);
    const std::vector<Spot> script = spots_of(std::string(flows::cage_script(row.variant, row.draw)));
    EXPECT_EQ(static_cast<int>(script.size()), row.spots) << where;
    // Comparing whole maps also fails if the script holds a code that the row does not list.
    EXPECT_EQ(kinds_of(script), row.kinds) << where;
    int top_w = 0, top_l = 0, fails_w = 0, fails_l = 0;
    for (const Spot& s : script) {
      // The comparison adds 1 for each spot with the winner on top. Spots that put nobody on top
      // add to neither total.
      top_w += on_top(s) == "W";
      top_l += on_top(s) == "L";
      if (s.code == "CF") (s.first == "W" ? fails_w : fails_l) += 1;
      // Builds the totals over all six scripts, which are checked together after the loop.
      ++kinds[s.code];
    }
    EXPECT_EQ(top_w, row.winner_on_top) << where;
    EXPECT_EQ(top_l, row.loser_on_top) << where;
    EXPECT_EQ(fails_w, row.winner_fails) << where;
    EXPECT_EQ(fails_l, row.loser_fails) << where;
    const Spot &first = script.front(), &last = script.back();
    EXPECT_EQ(first.code + " " + first.first + ">" + first.second, row.first) << where;
    EXPECT_EQ(last.code + " " + last.first + ">" + last.second, row.last) << where;
    spots += static_cast<int>(script.size());
  }
  EXPECT_EQ(spots, 77);
  const std::map<std::string, int> totals{{"CT", 18}, {"T2", 12}, {"T3", 11}, {"CF", 11},
                                          {"CW", 10}, {"T1", 9},  {"T4", 6}};
  // totals lists only these seven codes, so any other kind of spot anywhere in the Cage scripts
  // breaks the equality.
  EXPECT_EQ(kinds, totals) << "no weapon, table, pin or count in a cage body";
}

TEST_F(StipulationFlows, FamilyScriptsKeepTheirNumbers) {
  struct Row {
    // basic_spots counts the script with its places dropped. special_spots counts it with each
    // place kept as one spot.
    int variant, draw, basic_spots, special_spots;
    int basic_w, basic_l, special_w, special_l;  // on top
    const char *first, *basic_first, *last;
  };
  const Row rows[] = {
      {1, 1, 12, 15, 7, 5, 8, 7, "LS L>W", "T3 L>W", "T4 W>L"},
      {1, 2, 12, 14, 8, 4, 9, 5, "T1 W>L", "T1 W>L", "T2 W>L"},
      {2, 1, 7, 8, 4, 3, 4, 4, "T1 W>L", "T1 W>L", "T3 W>L"},
      {2, 2, 8, 9, 5, 3, 6, 3, "T1 W>L", "T1 W>L", "T4 W>L"},
      {3, 1, 10, 11, 4, 6, 5, 6, "T1 W>L", "T1 W>L", "CT L>W"},
      {3, 2, 7, 9, 4, 3, 5, 4, "LS L>W", "T3 L>W", "T4 W>L"},
  };
  int places = 0, places_w = 0;
  for (const Row& row : rows) {
    const std::string where = std::to_string(row.variant) + "/" + std::to_string(row.draw);
    const std::string script(flows::family_script(row.variant, row.draw));
    const auto text_of = [](const Spot& s) { return s.code + " " + s.first + ">" + s.second; };
    // Basic and Tables put nobody on top at a special place; Ladder, Barbed
    // Wire and Inferno put their thrower there.
    for (const auto& [code, spots, top_w, top_l] :
         {std::tuple{std::string(""), row.basic_spots, row.basic_w, row.basic_l},
          std::tuple{std::string("TE"), row.special_spots, row.basic_w, row.basic_l},
          std::tuple{std::string("LS"), row.special_spots, row.special_w, row.special_l},
          std::tuple{std::string("BW"), row.special_spots, row.special_w, row.special_l},
          std::tuple{std::string("FI"), row.special_spots, row.special_w, row.special_l}}) {
      const std::vector<Spot> told = spots_of(with_special(script, code));
      EXPECT_EQ(static_cast<int>(told.size()), spots) << where << " " << code;
      int w = 0, l = 0;
      for (const Spot& s : told) {
        w += on_top(s) == "W";
        l += on_top(s) == "L";
        // Besides the flow's own code, only T moves and counters may appear. For basic, the code
        // is empty, so only those two kinds pass.
        EXPECT_TRUE(s.code[0] == 'T' || s.code == "CT" || s.code == code) << where << " " << s.code;
      }
      EXPECT_EQ(w, top_w) << where << " " << code;
      EXPECT_EQ(l, top_l) << where << " " << code;
      // None of the six scripts ends on a special place, so all five flows share one last spot.
      EXPECT_EQ(text_of(told.back()), row.last) << where << " " << code;
      EXPECT_EQ(on_top(told.back()), "W") << where;
    }
    // The Ladder telling stands for every flow that keeps its places. It supplies the first spot
    // and the count of places.
    const std::vector<Spot> ladder = spots_of(with_special(script, "LS"));
    EXPECT_EQ(text_of(ladder.front()), row.first) << where;
    EXPECT_EQ(text_of(spots_of(with_special(script, "")).front()), row.basic_first) << where;
    int in_script = 0;
    for (const Spot& s : ladder) {
      if (s.code != "LS") continue;
      ++places, ++in_script;
      places_w += s.first == "W";
    }
    // No family script may hold more than three special places.
    EXPECT_LE(in_script, 3) << where;
  }
  // Summed over all six scripts, the places must total 10, split evenly between the two workers.
  EXPECT_EQ(places, 10);
  EXPECT_EQ(places_w, 5) << "five places with the winner acting, five with the loser";
}

// A few bodies kept whole, one script of each flow: read once by a person.
// Texas Death keeps to its squash here, which has no count in it.
TEST_F(StipulationFlows, BodiesKeptWhole) {
  struct Body {
    const char* name;
    std::string (*flow)(int16_t, int16_t);
    // n is the size of the flow's draw, and variant and draw pick the script to tell.
    int n, variant, draw;
  };
  const Body bodies[] = {
      {"Texas Death", flow_1v1_texas_death, 3, 4, 1}, {"Cage", flow_1v1_cage, 2, 1, 2},
      {"Ladder", flow_1v1_ladder, 2, 1, 1},           {"Tables", flow_1v1_tables, 2, 3, 2},
      {"Barbed Wire", flow_1v1_barbed_wire, 2, 2, 2}, {"Inferno", flow_1v1_inferno, 2, 1, 2},
      {"basic", flow_1v1_basic, 2, 3, 1},
  };
  std::string kept;
  for (const Body& body : bodies) {
    // Each body books its own variant, since the variants differ in overness and purpose.
    book_variant(body.variant);
    // Seeds so that the flow's first draw gives body.draw. The whole body then follows from that
    // one seed.
    seed_random(seed_giving({{body.n, body.draw}}));
    kept += std::string(body.name) + ": " + body.flow(w1, w2) + "\n";
  }
  // Compares the joined bodies, one line per flow, with the stored text in stipulation_flows.txt.
  expect_golden(__FILE__, "stipulation_flows.txt", kept);
}

}  // namespace
}  // namespace test_stipulation_flows
