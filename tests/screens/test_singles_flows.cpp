// The one-against-one flows: singles and no winner, Iron Man, Hardcore, Falls
// Count Anywhere, High Incident, Death Match and Last Man Standing. Every
// script of every flow is told once under fixed draws, and each flow's
// scripts are held against what the match type must look like: how many
// spots, who is on top, where the falls, trips into the crowd and counts come.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/flows/flows.h"
#include "narration/flows/script.h"
#include "narration/flows/singles_scripts.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/script_spots.h"

namespace test_singles_flows {
using namespace core;
using namespace narration;
using namespace narration::flows;

namespace {

using ScriptOf = std::function<std::string(int variant, int draw)>;

// The worker on top in a spot: the attacker, the pinner, or the worker who
// counters; nobody in a referee bump or a count.
std::string on_top(const std::string& spot) {
  const std::string c = code(spot);
  if (c == "RB" || c == "C6" || c == "C8") return "";
  const std::string workers = spot.substr(spot.find(' ') + 1);
  const auto arrow = workers.find('>');
  return c == "CT" ? workers.substr(arrow + 1) : workers.substr(0, arrow);
}

std::string victim(const std::string& spot) { return spot.substr(spot.find('>') + 1); }

// "W / L": how often each worker is on top in a script.
std::string tops(const std::string& script) {
  int winner = 0, loser = 0;
  for (const std::string& spot : spots(script)) {
    winner += on_top(spot) == "W";
    loser += on_top(spot) == "L";
  }
  return std::to_string(winner) + " / " + std::to_string(loser);
}

bool is_move(const std::string& spot) { return spot[0] == 'T' && spot[1] >= '1' && spot[1] <= '4'; }

class SinglesFlows : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    match_rec = SegmentRecord::blank();
    gameinfo_rec.commentary_voice = 0;
  }
  void set_over(int16_t first, int16_t second) {
    change_worker(w1, [&](WrestlerRecord& w) { w.over = first; });
    change_worker(w2, [&](WrestlerRecord& w) { w.over = second; });
  }
  // Books w1 to beat w2 so that the match is told as this variant.
  void book_variant(int variant) {
    struct How {
      int16_t purpose, winner_over, loser_over;
    };
    const How how[] = {{0, 50, 50}, {3, 50, 50}, {8, 90, 40}, {0, 90, 40}};
    const How& h = how[variant - 1];
    match_rec.purpose = h.purpose;
    set_over(h.winner_over, h.loser_over);
    ASSERT_EQ(match_variant(w1, w2), variant);
  }
  // Tells a flow under a seed and checks it against its script told under the
  // same seed after the flow's one draw (none when `scripts` is 0): the same
  // text, and the generator left where it is left.
  static void expect_told(const std::function<std::string()>& flow, const std::string& script, int scripts, int draw,
                          const std::string& what) {
    ASSERT_FALSE(script.empty()) << what;
    const uint32_t seed = scripts == 0 ? 17u : seed_giving({{scripts, draw}});
    seed_random(seed);
    const std::string told = flow();
    const int next = random_number(1000000);
    seed_random(seed);
    if (scripts != 0) (void)random_number(scripts);
    EXPECT_EQ(told, tell(script, Cast{{"W", w1}, {"L", w2}})) << what;
    EXPECT_EQ(random_number(1000000), next) << what << ": the flow draws once before its spots";
    EXPECT_FALSE(told.empty()) << what;
  }
};

struct WinnerFlow {
  const char* name;
  std::string (*flow)(int16_t, int16_t);
  ScriptOf script;
  int scripts;  // the draw among the variant's scripts; 0 draws nothing
};

const WinnerFlow winner_flows[] = {
    {"singles", flow_1v1_singles, singles_script, 3},
    {"iron man", flow_1v1_iron_man, [](int variant, int) { return iron_man_script(variant); }, 0},
    {"hardcore", flow_1v1_hardcore, hardcore_script, 3},
    {"falls count anywhere", flow_1v1_falls_count_anywhere, falls_count_anywhere_script, 2},
    // The aisle brawl is the same whatever the purpose and the overness.
    {"high incident", flow_1v1_high_incident, [](int, int draw) { return high_incident_script(draw); }, 2},
    {"death match", flow_1v1_death_match, death_match_script, 2},
    {"last man standing", flow_1v1_last_man_standing, last_man_standing_script, 3},
};

TEST_F(SinglesFlows, EveryScriptIsToldByVariantAndDraw) {
  for (const WinnerFlow& f : winner_flows) {
    for (int variant = 1; variant <= 4; ++variant) {
      book_variant(variant);
      for (int draw = 1; draw <= std::max(f.scripts, 1); ++draw) {
        expect_told([&] { return f.flow(w1, w2); }, f.script(variant, draw), f.scripts, draw,
                    std::string(f.name) + " " + std::to_string(variant) + "/" + std::to_string(draw));
      }
    }
  }
}

// Without a winner the singles scripts are told by who is more popular, the
// first participant in the winner's places.
TEST_F(SinglesFlows, NoWinnerTellsTheSinglesScriptsByOverness) {
  const struct {
    int16_t first, second;
    int variant;
  } cases[] = {{60, 50, 1}, {50, 60, 1}, {66, 50, 2}, {50, 66, 3}};
  for (const auto& c : cases) {
    set_over(c.first, c.second);
    match_rec.purpose = 8;  // the purpose plays no part
    for (int draw = 1; draw <= 3; ++draw) {
      expect_told([] { return flow_1v1_no_winner(w1, w2); }, singles_script(c.variant, draw), 3, draw,
                  std::to_string(c.first) + "/" + std::to_string(c.second) + " draw " + std::to_string(draw));
    }
  }
}

TEST_F(SinglesFlows, NoScriptOutsideTheTables) {
  for (const std::string& script :
       {singles_script(0, 1), singles_script(5, 1), singles_script(1, 0), singles_script(1, 4), iron_man_script(0),
        iron_man_script(5), hardcore_script(5, 1), hardcore_script(1, 4), falls_count_anywhere_script(1, 3),
        falls_count_anywhere_script(0, 1), high_incident_script(0), high_incident_script(3),
        death_match_script(1, 3), death_match_script(5, 1), last_man_standing_script(1, 4),
        last_man_standing_script(0, 1)}) {
    EXPECT_EQ(script, "");
  }
}

TEST_F(SinglesFlows, SinglesScriptsByVariant) {
  const int lengths[4][3] = {{20, 17, 16}, {9, 12, 11}, {18, 13, 13}, {4, 4, 1}};
  for (int variant = 1; variant <= 4; ++variant) {
    for (int draw = 1; draw <= 3; ++draw) {
      const std::vector<std::string> s = spots(singles_script(variant, draw));
      const std::string where = std::to_string(variant) + "/" + std::to_string(draw);
      EXPECT_EQ(s.size(), lengths[variant - 1][draw - 1]) << where;
      // The finish follows the winner's move or the winner's counter.
      EXPECT_TRUE((is_move(s.back()) && on_top(s.back()) == "W") || s.back() == "CT L>W") << where;
      // The referee goes down in the even third script and the first of the
      // loser put over: a cover nobody counts follows a move.
      const bool bump = (variant == 1 && draw == 3) || (variant == 3 && draw == 1);
      EXPECT_EQ(kinds(singles_script(variant, draw))["RB"], bump ? 1 : 0) << where;
      EXPECT_EQ(kinds(singles_script(variant, draw))["NR"], bump ? 1 : 0) << where;
    }
  }
  EXPECT_EQ(tops(singles_script(3, 1)), "7 / 10") << "the loser put over leads";
  EXPECT_EQ(singles_script(4, 3), "T3 W>L") << "the shortest squash is one move";
}

TEST_F(SinglesFlows, IronManFallsByVariant) {
  const struct {
    int variant;
    std::vector<std::string> labels, pins;
    std::string last;
  } cases[] = {
      {1, {"\"FIRST FALL: \"", "\"SECOND FALL: \"", "\"THIRD FALL: \""}, {"PW W>L", "PW L>W"}, "CT L>W"},
      {2, {"\"FIRST FALL: \"", "\"SECOND FALL: \""}, {"PW W>L"}, "T4 W>L"},
      {3, {"\"FIRST FALL: \"", "\"SECOND FALL: \"", "\"THIRD FALL: \""}, {"PW L>W", "PW W>L"}, "CT W>L"},
      {4, {"\"FIRST FALL: \"", "\"SECOND FALL: \""}, {"PW W>L"}, "T4 W>L"},
  };
  std::size_t all_spots = 0;
  for (const auto& c : cases) {
    const std::vector<std::string> items = items_of(iron_man_script(c.variant));
    std::vector<std::string> labels, pins;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].front() == '"') labels.push_back(items[i]);
      if (code(items[i]) != "PW") continue;
      pins.push_back(items[i]);
      // A pin ends its fall: the next fall's label comes straight after.
      EXPECT_TRUE(i + 1 < items.size() && items[i + 1].front() == '"') << c.variant;
    }
    EXPECT_EQ(items.front(), "\"FIRST FALL: \"");
    EXPECT_EQ(labels, c.labels) << c.variant;
    EXPECT_EQ(pins, c.pins) << c.variant;
    EXPECT_EQ(items.back(), c.last) << c.variant;
    // With the referee down a move is followed by its maker's uncounted cover.
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (code(items[i]) != "RB") continue;
      ASSERT_LT(i + 2, items.size());
      EXPECT_TRUE(is_move(items[i + 1])) << c.variant;
      EXPECT_EQ(items[i + 2], "NR " + on_top(items[i + 1]) + ">" + victim(items[i + 1])) << c.variant;
    }
    if (c.variant != 4) all_spots += spots(iron_man_script(c.variant)).size();
  }
  EXPECT_EQ(all_spots, 124u);
  EXPECT_EQ(iron_man_script(4), iron_man_script(2)) << "a squash is told as the winner put over";
  // When the loser is put over, the last fall begins as the first did, and the
  // winner's counter leaves it open.
  const std::vector<std::string> loser_ahead = items_of(iron_man_script(3));
  const auto second = std::find(loser_ahead.begin(), loser_ahead.end(), "\"SECOND FALL: \"");
  const auto third = std::find(loser_ahead.begin(), loser_ahead.end(), "\"THIRD FALL: \"");
  ASSERT_EQ(third - second, 16);
  ASSERT_EQ(loser_ahead.end() - third, 18);
  EXPECT_TRUE(std::equal(third + 1, third + 17, loser_ahead.begin() + 1));
}

// A Hardcore script is its singles script with moves turned into weapon shots
// and table spots, in their places and between the same workers, and one table
// spot more when the loser is put over in the first script.
TEST_F(SinglesFlows, HardcoreScriptsAreTheSinglesOnesWithWeaponsAndTables) {
  const struct {
    int variant, draw;
    std::size_t spots;
    std::string tops;
  } cases[] = {
      {1, 1, 20, "10 / 10"}, {1, 2, 17, "11 / 6"}, {1, 3, 16, "8 / 7"}, {2, 1, 9, "5 / 4"},
      {2, 2, 12, "8 / 4"},   {2, 3, 11, "8 / 3"},  {3, 1, 19, "7 / 11"}, {3, 2, 13, "6 / 7"},
      {3, 3, 13, "7 / 6"},   {4, 1, 4, "3 / 1"},   {4, 2, 4, "4 / 0"},   {4, 3, 1, "1 / 0"},
  };
  std::map<std::string, int> all_kinds;
  for (const auto& c : cases) {
    const std::string where = std::to_string(c.variant) + "/" + std::to_string(c.draw);
    const std::string hardcore = hardcore_script(c.variant, c.draw);
    std::vector<std::string> s = spots(hardcore);
    EXPECT_EQ(s.size(), c.spots) << where;
    EXPECT_EQ(tops(hardcore), c.tops) << where;
    EXPECT_EQ(on_top(s.back()), "W") << where;
    for (const auto& [kind, n] : kinds(hardcore)) all_kinds[kind] += n;
    if (c.variant == 3 && c.draw == 1) {
      EXPECT_EQ(s[7], "TS L>W");
      s.erase(s.begin() + 7);
    }
    const std::vector<std::string> singles = spots(singles_script(c.variant, c.draw));
    ASSERT_EQ(s.size(), singles.size()) << where;
    for (std::size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(victim(s[i]), victim(singles[i])) << where << " spot " << i + 1;
      EXPECT_EQ(s[i].substr(2), singles[i].substr(2)) << where << " spot " << i + 1;
      if (s[i] != singles[i]) {
        EXPECT_TRUE(is_move(singles[i]) && (code(s[i]) == "WS" || code(s[i]) == "TS")) << where;
      }
    }
  }
  const std::map<std::string, int> expected{{"CT", 28}, {"T3", 22}, {"2C", 18}, {"T2", 16}, {"T1", 13}, {"WS", 12},
                                            {"T4", 11}, {"NF", 10}, {"TS", 5},  {"RB", 2},  {"NR", 2}};
  EXPECT_EQ(all_kinds, expected);
  // The scripts Falls Count Anywhere does not share, whole.
  EXPECT_EQ(hardcore_script(1, 3),
            "T1 W>L, CT W>L, T1 L>W, RB L>W, T4 L>W, NR L>W, CT L>W, WS W>L, T3 W>L, 2C W>L, T4 W>L, NF W>L, CT W>L, "
            "TS L>W, NF L>W, CT L>W");
  EXPECT_EQ(hardcore_script(2, 3), "T3 W>L, TS W>L, T4 W>L, NF W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, T3 L>W, CT L>W, T3 W>L");
  EXPECT_EQ(hardcore_script(3, 3),
            "WS L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, T3 W>L, NF W>L, T3 W>L, CT W>L, T3 L>W, T3 L>W, CT L>W");
  EXPECT_EQ(hardcore_script(4, 3), "T3 W>L");
}

TEST_F(SinglesFlows, FallsCountAnywhereScriptsWhole) {
  const std::string out = "\"They brawl to the outside and into the crowd. \", ";
  const std::string back = "\"They wind up back in the squared circle. \", ";
  const struct {
    int variant, draw;
    std::string script;
  } cases[] = {
      {1, 1,
       "WS L>W, T3 L>W, 2C L>W, CT L>W, T1 W>L, T2 W>L, 2C W>L, WS W>L, NF W>L, T2 W>L, " + out +
           "BO W>L, 2C W>L, BO W>L, " + back +
           "CT W>L, T3 L>W, 2C L>W, T4 L>W, NF L>W, T2 L>W, TS L>W, CT L>W, T2 W>L, T4 W>L"},
      {1, 2,
       "T1 W>L, WS W>L, T2 W>L, T2 W>L, CT W>L, WS L>W, T3 L>W, 2C L>W, CT L>W, T3 W>L, 2C W>L, T4 W>L, NF W>L, "
       "CT W>L, T1 L>W, " +
           out + "BO L>W, 2C L>W, BO L>W, " + back + "CT L>W, T2 W>L"},
      {2, 1, "T1 W>L, T2 W>L, 2C W>L, CT W>L, T2 L>W, T1 L>W, WS L>W, CT L>W, T3 W>L"},
      {2, 2, "T1 W>L, WS W>L, T1 W>L, 2C W>L, T2 W>L, 2C W>L, CT W>L, T1 L>W, 2C L>W, T3 L>W, CT L>W, T4 W>L"},
      {3, 1,
       "T1 W>L, WS W>L, 2C W>L, CT W>L, T2 L>W, 2C L>W, T3 L>W, TS L>W, 2C L>W, CT L>W, T3 W>L, NF W>L, " + out +
           "BO W>L, 2C W>L, BO W>L, " + back + "CT W>L, RB W>L, T4 L>W, NR L>W, T3 L>W, NF L>W, CT L>W"},
      {3, 2,
       "WS L>W, 2C L>W, T3 L>W, 2C L>W, CT L>W, T2 W>L, " + out + "BO W>L, 2C W>L, BO W>L, " + back +
           "TS W>L, NF W>L, CT W>L, T3 L>W, 2C L>W, CT L>W, T4 W>L"},
      {4, 1, "T1 L>W, CT L>W, WS W>L, T4 W>L"},
      {4, 2, "WS W>L, T2 W>L, T3 W>L, T4 W>L"},
  };
  std::size_t all_spots = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(falls_count_anywhere_script(c.variant, c.draw), c.script) << c.variant << "/" << c.draw;
    all_spots += spots(c.script).size();
  }
  EXPECT_EQ(all_spots, 110u);
}

TEST_F(SinglesFlows, HighIncidentIsABrawlInTheAisle) {
  for (int draw = 1; draw <= 2; ++draw) {
    const std::vector<std::string> items = items_of(high_incident_script(draw));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], "\"They start brawling in the aisle. \"");
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(code(items[i]), "BO");
    EXPECT_EQ(items[1], "BO W>L") << "the winner starts it";
    EXPECT_EQ(on_top(items.back()), draw == 1 ? "W" : "L");
  }
}

TEST_F(SinglesFlows, DeathMatchScriptsByVariant) {
  const struct {
    int variant, draw;
    std::size_t spots;
    std::map<std::string, int> kinds;
    std::string tops, first, last;
  } cases[] = {
      {1, 1, 15, {{"T1", 1}, {"T2", 4}, {"T3", 2}, {"T4", 2}, {"WS", 5}, {"TS", 1}}, "8 / 7", "WS L>W", "T4 W>L"},
      {1, 2, 13, {{"T1", 2}, {"T2", 3}, {"T3", 2}, {"T4", 1}, {"WS", 4}, {"TS", 1}}, "9 / 4", "T1 W>L", "WS W>L"},
      {2, 1, 6, {{"T1", 2}, {"T2", 2}, {"T3", 1}, {"WS", 1}}, "3 / 3", "T1 W>L", "T3 W>L"},
      {2, 2, 7, {{"T1", 3}, {"T2", 1}, {"T3", 1}, {"T4", 1}, {"WS", 1}}, "5 / 2", "T1 W>L", "T4 W>L"},
      {3, 1, 10, {{"T1", 1}, {"T2", 1}, {"T3", 3}, {"T4", 1}, {"WS", 3}, {"TS", 1}}, "5 / 5", "T1 W>L", "WS W>L"},
      {3, 2, 9, {{"T2", 1}, {"T3", 2}, {"T4", 1}, {"WS", 4}, {"TS", 1}}, "4 / 5", "WS L>W", "WS W>L"},
      {4, 1, 4, {{"T1", 1}, {"T4", 1}, {"WS", 1}, {"TS", 1}}, "3 / 1", "T1 L>W", "WS W>L"},
      {4, 2, 5, {{"T2", 1}, {"T3", 1}, {"T4", 1}, {"WS", 1}, {"TS", 1}}, "5 / 0", "TS W>L", "T4 W>L"},
  };
  for (const auto& c : cases) {
    const std::string script = death_match_script(c.variant, c.draw);
    const std::vector<std::string> s = spots(script);
    const std::string where = std::to_string(c.variant) + "/" + std::to_string(c.draw);
    EXPECT_EQ(s.size(), c.spots) << where;
    EXPECT_EQ(kinds(script), c.kinds) << where;
    EXPECT_EQ(tops(script), c.tops) << where;
    EXPECT_EQ(s.front(), c.first) << where;
    EXPECT_EQ(s.back(), c.last) << where;
  }
  EXPECT_EQ(death_match_script(4, 2), "TS W>L, T2 W>L, T3 W>L, WS W>L, T4 W>L");
}

TEST_F(SinglesFlows, LastManStandingCountsTheWorkerJustHit) {
  const struct {
    int variant, draw;
    std::string counted;  // whom the referee counts: "LW" both, "L" the loser only
  } cases[] = {{1, 1, "LW"}, {1, 2, "LW"}, {1, 3, "LW"}, {2, 1, "L"}, {2, 2, "LW"}, {2, 3, "L"},
               {3, 1, "LW"}, {3, 2, "LW"}, {3, 3, "L"},  {4, 1, ""},  {4, 2, ""},   {4, 3, ""}};
  std::size_t all_spots = 0;
  int sixes = 0, eights = 0;
  for (const auto& c : cases) {
    const std::string script = last_man_standing_script(c.variant, c.draw);
    const std::vector<std::string> s = spots(script);
    const std::string where = std::to_string(c.variant) + "/" + std::to_string(c.draw);
    all_spots += s.size();
    std::map<std::string, int> k = kinds(script);
    sixes += k["C6"];
    eights += k["C8"];
    EXPECT_LE(k["C6"], 2) << where;
    EXPECT_LE(k["C8"], 1) << where;
    for (const char* none : {"PW", "2C", "NF", "RB", "NR", "TE"}) EXPECT_EQ(k[none], 0) << where << " " << none;
    std::string counted;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (code(s[i]) != "C6" && code(s[i]) != "C8") continue;
      const std::string who = s[i].substr(3);
      ASSERT_GT(i, 0u) << where;
      EXPECT_TRUE(is_move(s[i - 1]) || code(s[i - 1]) == "WS") << where << " spot " << i + 1;
      EXPECT_EQ(victim(s[i - 1]), who) << where << " spot " << i + 1;
      if (counted.find(who) == std::string::npos) counted += who;
    }
    std::sort(counted.begin(), counted.end());
    EXPECT_EQ(counted, c.counted) << where;
    EXPECT_EQ(on_top(s.back()), "W") << where;
  }
  EXPECT_EQ(all_spots, 124u);
  EXPECT_EQ(sixes, 14);
  EXPECT_EQ(eights, 4);
  const std::vector<std::string> loser_ahead = spots(last_man_standing_script(3, 2));
  ASSERT_EQ(loser_ahead.size(), 11u);
  EXPECT_EQ(loser_ahead[9], "CT L>W");
  EXPECT_EQ(loser_ahead[10], "T4 W>L");
  EXPECT_EQ(last_man_standing_script(4, 3), "T3 W>L");
}

}  // namespace
}  // namespace test_singles_flows
