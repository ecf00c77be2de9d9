// The two-against-two flows: the tag match with and without a winner, and the
// Hardcore, Cage, Ladder and Tables tag matches. Every script as the game has it and
// told once under fixed draws, the fixed numbers of the scripts checked
// whole, the tag rules the scripts keep, and a few bodies kept whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/flows/flows.h"
#include "narration/flows/match_narration.h"
#include "narration/flows/script.h"
#include "narration/flows/tag_scripts.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/script_spots.h"

namespace test_tag_flows {
using namespace core;
using namespace narration;
using namespace narration::flows;

namespace {

using Scripts = std::array<std::array<std::string, 2>, 4>;  // by variant 1 to 4, then draw 1 and 2

// ---- The scripts as written ----

const Scripts written_tag{{
    {"T1 W>L, T2 W>L, 2C W>L, TG W>W2, DT W+W2>L, 2C W2>L, T2 W2>L, CT W2>L, T3 L>W2, 2C L>W2, TG L>L2, T3 L2>W2, "
     "NF L2>W2, T2 L2>W2, CT L2>W2, T2 W2>L2, TG W2>W, T1 W>L2, TG L2>L, T2 W>L",
     "T2 L>W2, T3 L>W2, 2C L>W2, TG L>L2, DT L2+L>W2, T2 L2>W2, 2C L2>W2, T1 L2>W2, CT L2>W2, T4 W2>L2, TG W2>W, "
     "T2 W>L2, T3 W>L2, CT W>L2, TG L2>L, T3 L>W, T4 L>W, NF L>W, T1 L>W, CT L>W, T3 W>L"},
    {"T2 W2>L2, T3 W2>L2, TG W2>W, T2 W>L2, 2C W>L2, T4 W>L2, TG W>W2, DT W+W2>L2, NF W2>L2, CT W2>L2, TG L2>L, "
     "T2 L>W2, T3 L>W2, TG L>L2, DT L+L2>W2, T2 L2>W2, T3 L2>W2, TG L2>L, T2 L>W2, CT L>W2, TG W2>W, T3 W>L",
     "T2 L2>W, CT L2>W, T2 W>L2, TG W>W2, T2 W2>L2, T2 W2>L2, CT W2>L2, T2 L2>W2, TG L2>L, T1 L>W2, T2 L>W2, "
     "CT L>W2, T2 W2>L, TG W2>W, T4 W>L, NF W>L, T2 W>L"},
    {"T1 L>W, T2 L>W, 2C L>W, CT L>W, T1 W>L, T3 W>L, TG W>W2, T2 W2>L, CT W2>L, TG L>L2, DT L+L2>W2, T2 L2>W2, "
     "2C L2>W2, T3 L2>W2, TG L2>L, T4 L>W2, NF L>W2, CT L>W2, TG W2>W, T2 W>L",
     "T1 L>W, T2 L>W, 2C L>W, CT L>W, T2 W>L, T3 W>L, TG W>W2, T4 W2>L, CT W2>L, TG L>L2, T1 L2>W2, T2 L2>W2, "
     "2C L2>W2, T3 L2>W2, TG L2>L, T4 L>W2, NF L>W2, CT L>W2, T2 W2>L, TG W2>W, T2 W>L"},
    {"T1 W>L2, T2 W>L2, T4 W>L2, TG L2>L, T1 L>W, CT L>W, T1 W>L, TG W>W2, DT W+W2>L, T3 W2>L, T4 W2>L, TG W2>W",
     "T3 W2>L, TG L>L2, T2 W2>L2, TG W2>W, T3 W>L2, TG L2>L, T3 W>L, T4 W>L"},
}};

const Scripts written_ladder{{
    {"T1 W>L2, T2 W2>L, LS W>L2, CT W2>L, T2 L>W, DT L+L2>W, T3 L2>W2, LS L2>W2, CT L>W, T3 W2>L2",
     "T2 L>W2, T4 L2>W, DT L2+L>W2, LS L>W, CT L2>W2, T2 W>L, LS W>L, T4 W2>L2"},
    {"T3 W>L, T2 L2>W2, CT W>L, T2 L>W, T1 L2>W2, CT L>W2, LS W>L2, T4 W2>L",
     "T4 W>L, DT W2+W>L2, T2 W2>L, CT W>L, T2 L2>W2, CT L2>W2, T4 W>L"},
    {"LS L>W, T3 W2>L2, T2 L>W, CT W2>L2, T2 L2>W, WS L>W2, LS L2>W2, CT L2>W, T4 W2>L, DT W2+W>L2",
     "T2 L2>W, T3 L>W2, DT L+L2>W, CT L>W2, T3 W2>L, T4 W>L2"},
    {"T4 W2>L, T2 W>L2, DT W+W2>L2", "T3 W>L2, T4 W>L2, WS W2>L, DT W+W2>L"},
}};

const Scripts written_hardcore{{
    {"WS W>L2, T2 W2>L, TS W>L2, CT W2>L, T2 L>W, DT L+L2>W, T3 L2>W2, TS L2>W2, CT L>W, T3 W2>L2, T3 W>L",
     "T2 L>W2, T4 L2>W, DT L2+L>W2, TS L>W, CT L2>W2, T2 W>L, TS W>L, T4 W2>L2, T1 W>L"},
    {"T3 W>L, T2 L2>W2, CT W>L, WS L>W, T1 L2>W2, CT L>W2, TS W>L2, T4 W>L",
     "T4 W>L, DT W2+W>L2, T2 W2>L, CT W>L, WS L2>W2, CT L2>W2, T4 W>L"},
    {"TS L>W, T3 W2>L2, T2 L>W, CT W2>L2, WS L2>W, WS L>W2, TS L2>W2, CT L2>W, T4 W2>L, DT W2+W>L2",
     "T2 L2>W, WS L>W2, DT L+L2>W, CT L>W2, T3 W2>L, T4 W>L"},
    {"T4 W2>L, T2 W>L2, DT W+W2>L2", "T3 W>L2, T4 W>L2, WS W2>L, DT W+W2>L"},
}};

const Scripts written_cage{{
    {"T1 W>L, T1 L2>W2, T2 W>L, CT L2>W2, T3 W2>L2, DT W+W2>L, T3 W>L, CF W2>L2, CT W>L, CW L>W, DT L+L2>W2, "
     "T2 L2>W, CT L>W, CW W>L2",
     "T2 W>L2, T2 L>W2, CW L>W2, CT W>L2, DT L+L2>W, T3 W2>L2, T2 W2>L, DT W+W2>L, CW W>L2"},
    {"T1 W>L, T2 W2>L, DT W+W2>L2, CW W>L, CT W2>L2, T1 L>W, CW L>W, T2 W2>L",
     "T3 W2>L, T2 W>L2, CT W2>L, CW L>W2, CF L>W, DT W+W2>L, T4 W2>L2"},
    {"DT L+L2>W, T2 L>W2, CT L2>W, CW W>L2, T2 W2>L, CW W2>L, CT W2>L, T3 L2>W, CT L2>W",
     "T2 L>W, T3 L2>W2, CW L2>W2, T2 L>W, CW L>W2, CT L2>W, T2 W>L"},
    {"T3 W>L2, T2 W2>L, DT W+W2>L, CW W2>L2", "T4 W>L2, DT W2+W>L, T4 W2>L"},
}};

// The Tables scripts are the Ladder scripts with a failed table attempt
// between the same two workers at every ladder shot.
std::string tables_of(const std::string& ladder) {
  std::string tables;
  for (const std::string& spot : spots(ladder))
    tables += (tables.empty() ? "" : ", ") + (code(spot) == "LS" ? "TE" + spot.substr(2) : spot);
  return tables;
}

using ScriptOf = std::string (*)(int variant, int draw);
using TagFlow = std::string (*)(int16_t, int16_t, int16_t, int16_t);

struct Stipulation {
  const char* name;
  TagFlow flow;
  ScriptOf script;
  std::function<std::string(int, int)> written;
};

const Stipulation stipulations[] = {
    {"Hardcore", flow_2v2_hardcore, tag_hardcore_script, [](int v, int d) { return written_hardcore[v - 1][d - 1]; }},
    {"Cage", flow_2v2_cage, tag_cage_script, [](int v, int d) { return written_cage[v - 1][d - 1]; }},
    {"Ladder", flow_2v2_ladder, tag_ladder_script, [](int v, int d) { return written_ladder[v - 1][d - 1]; }},
    {"Tables", flow_2v2_tables, tag_tables_script,
     [](int v, int d) { return tables_of(written_ladder[v - 1][d - 1]); }},
};

// ---- Reading a spot ----

// The workers of a spot in order: two, or three for a double team.
std::vector<std::string> workers_of(const std::string& spot) {
  std::vector<std::string> found;
  std::string rest = spot.substr(spot.find(' ') + 1);
  for (std::size_t end; (end = rest.find_first_of("+>")) != std::string::npos; rest = rest.substr(end + 1))
    found.push_back(rest.substr(0, end));
  found.push_back(rest);
  return found;
}

char team_of(const std::string& worker) { return worker[0]; }  // 'W' or 'L'

// The team on top in a spot ('W' or 'L'), or 0: the attacker's, the pinner's,
// the counterer's; nobody in a tag, a failed table attempt or a failed climb.
char on_top(const std::string& spot) {
  const std::string c = code(spot);
  if (c == "TG" || c == "TE" || c == "CF") return 0;
  const std::vector<std::string> w = workers_of(spot);
  return team_of(c == "CT" ? w[1] : w[0]);
}

std::string partner_of(const std::string& worker) { return worker.size() == 1 ? worker + "2" : worker.substr(0, 1); }

std::string text_of(int v, int d) { return std::to_string(v) + "/" + std::to_string(d); }

// ---- The flows ----

class TagFlows : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    match_rec = SegmentRecord::blank();
    gameinfo_rec.commentary_voice = 0;
    book_variant(1);
  }
  void set_over(int16_t first, int16_t second, int16_t third, int16_t fourth) {
    change_worker(w1, [&](WrestlerRecord& w) { w.over = first; });
    change_worker(w2, [&](WrestlerRecord& w) { w.over = second; });
    change_worker(w3, [&](WrestlerRecord& w) { w.over = third; });
    change_worker(w4, [&](WrestlerRecord& w) { w.over = fourth; });
  }
  // Books w1 and w2 to beat w3 and w4, w1 pinning w3, so that the match is
  // told as this variant: the winners' team put over from the first places,
  // the winners' team put over from the last places, a squash.
  void book_variant(int variant) {
    match_rec.winner_id = w1;
    match_rec.loser_ids[0] = w3;
    match_rec.participants = {w1, w2, w3, w4};
    match_rec.purpose = 0;
    set_over(50, 50, 50, 50);
    if (variant == 2) match_rec.purpose = 2;
    if (variant == 3) {
      match_rec.purpose = 3;
      match_rec.participants = {w3, w4, w1, w2};
    }
    if (variant == 4) set_over(90, 50, 50, 49);
    ASSERT_EQ(tag_match_variant(w1, w2, w3, w4), variant);
  }
  static Cast cast() { return Cast{{"W", w1}, {"W2", w2}, {"L", w3}, {"L2", w4}}; }
  // The flow under the seed that makes its draw `draw` tells exactly the
  // script, after the one draw of two.
  static void expect_tells(const std::function<std::string()>& flow, int draw, const std::string& script,
                           const std::string& where) {
    ASSERT_FALSE(script.empty()) << where;
    const uint32_t seed = seed_giving({{2, draw}});
    seed_random(seed);
    const std::string told = flow();
    const int next = random_number(1000000);
    seed_random(seed);
    (void)random_number(2);
    EXPECT_EQ(told, tell(script, cast())) << where;
    EXPECT_EQ(random_number(1000000), next) << where << ": one draw of two, then the spots' own";
    EXPECT_FALSE(told.empty()) << where;
  }
};

TEST_F(TagFlows, EveryScriptIsAsWritten) {
  for (int v = 1; v <= 4; ++v) {
    for (int d = 1; d <= 2; ++d) {
      EXPECT_EQ(tag_script(v, d), written_tag[v - 1][d - 1]) << text_of(v, d);
      for (const Stipulation& s : stipulations) EXPECT_EQ(s.script(v, d), s.written(v, d)) << s.name << text_of(v, d);
    }
  }
  for (const auto& [v, d] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 3}}) {
    EXPECT_EQ(tag_script(v, d), "");
    for (const Stipulation& s : stipulations) EXPECT_EQ(s.script(v, d), "") << s.name;
  }
}

// Every script of every flow told once, picked by the flow's draw.
TEST_F(TagFlows, EachFlowTellsTheScriptOfItsVariantAndDraw) {
  for (int v = 1; v <= 4; ++v) {
    book_variant(v);
    for (int d = 1; d <= 2; ++d) {
      expect_tells([] { return flow_2v2_tag(w1, w2, w3, w4); }, d, written_tag[v - 1][d - 1], "tag " + text_of(v, d));
      for (const Stipulation& s : stipulations) {
        expect_tells([&] { return s.flow(w1, w2, w3, w4); }, d, s.written(v, d), s.name + (" " + text_of(v, d)));
      }
    }
  }
}

// Without a winner the tag scripts of variants 1 to 3 are told by the teams'
// overness, the first team in the winners' places; the purpose plays no part.
TEST_F(TagFlows, NoWinnerTellsTheTagScriptsByTheTeamsOverness) {
  const struct {
    int16_t first, second, third, fourth;
    int variant;
  } cases[] = {{60, 50, 40, 40, 1}, {50, 50, 60, 70, 1}, {60, 51, 40, 40, 2}, {40, 40, 60, 51, 3}};
  for (const auto& c : cases) {
    set_over(c.first, c.second, c.third, c.fourth);
    match_rec.purpose = 2;
    match_rec.winner_id = 0;
    match_rec.loser_ids[0] = 0;
    for (int d = 1; d <= 2; ++d) {
      expect_tells([] { return flow_2v2_no_winner(w1, w2, w3, w4); }, d, written_tag[c.variant - 1][d - 1],
                   "overness " + std::to_string(c.first + c.second) + " against " +
                       std::to_string(c.third + c.fourth) + ", draw " + std::to_string(d));
    }
  }
}

// The bounds of the variants, told: the squash needs the winners 41 above the
// losers, and a match to put the losers' side over is never a squash.
TEST_F(TagFlows, VariantBoundsPickTheirScripts) {
  struct Case {
    int16_t w, w2, l, l2, purpose;
    int variant;
  };
  const Case cases[] = {{70, 41, 35, 35, 0, 4}, {70, 40, 35, 35, 0, 1}, {100, 100, 50, 50, 3, 3}};
  for (const Case& c : cases) {
    set_over(c.w, c.w2, c.l, c.l2);
    match_rec.purpose = c.purpose;
    if (c.purpose == 3) match_rec.participants = {w3, w4, w1, w2};
    expect_tells([] { return flow_2v2_tag(w1, w2, w3, w4); }, 2, written_tag[c.variant - 1][1],
                 "variant " + std::to_string(c.variant));
  }
}

// The tag match proper: one legal worker a side, changed only by a tag; a
// double team only straight after its team has tagged; W and L legal at the
// end, so the finish carries on from the body.
TEST_F(TagFlows, TagScriptsKeepTheTagRules) {
  const std::map<std::string, std::string> first_legal{{"1/1", "W L"}, {"1/2", "W2 L"}, {"2/1", "W2 L2"},
                                                        {"2/2", "W L2"}, {"3/1", "W L"},  {"3/2", "W L"},
                                                        {"4/1", "W L2"}, {"4/2", "W2 L"}};
  int double_teams = 0, closing_moves = 0;
  for (int v = 1; v <= 4; ++v) {
    for (int d = 1; d <= 2; ++d) {
      const std::string where = text_of(v, d);
      const std::vector<std::string> s = spots(tag_script(v, d));
      // The legal workers at the start: the first spot that is neither a tag
      // nor a double team names them, with the teams' tags before it.
      std::map<char, std::string> legal;
      for (const std::string& spot : s) {
        const std::vector<std::string> w = workers_of(spot);
        if (code(spot) == "TG") {
          legal.try_emplace(team_of(w[0]), w[0]);
          continue;
        }
        legal.try_emplace(team_of(w[0]), w[0]);
        legal.try_emplace(team_of(w.back()), w.back());
        if (legal.size() == 2) break;
      }
      EXPECT_EQ(legal['W'] + " " + legal['L'], first_legal.at(where)) << where;
      std::string last_tag;  // the team's tag just before, "X>Y"
      for (const std::string& spot : s) {
        const std::vector<std::string> w = workers_of(spot);
        const std::string c = code(spot);
        if (c == "TG") {
          EXPECT_EQ(w[0], legal[team_of(w[0])]) << where << " " << spot << ": only the legal worker tags";
          EXPECT_EQ(w[1], partner_of(w[0])) << where << " " << spot;
          legal[team_of(w[0])] = w[1];
          last_tag = spot;
          continue;
        }
        if (c == "DT") {
          ++double_teams;
          ASSERT_FALSE(last_tag.empty()) << where << " " << spot;
          const std::vector<std::string> tag = workers_of(last_tag);
          EXPECT_EQ(team_of(tag[0]), team_of(w[0])) << where << " " << spot << ": straight after the team's tag";
          const bool reversed = where == "1/2";
          EXPECT_EQ(w[0], reversed ? tag[1] : tag[0]) << where << " " << spot;
          EXPECT_EQ(w[1], reversed ? tag[0] : tag[1]) << where << " " << spot;
          EXPECT_EQ(w[2], legal[team_of(w[2])]) << where << " " << spot << ": on the other team's legal worker";
        } else {
          EXPECT_NE(team_of(w[0]), team_of(w[1])) << where << " " << spot;
          EXPECT_EQ(w[0], legal[team_of(w[0])]) << where << " " << spot << ": between the legal workers";
          EXPECT_EQ(w[1], legal[team_of(w[1])]) << where << " " << spot << ": between the legal workers";
        }
        last_tag.clear();
      }
      EXPECT_EQ(legal['W'] + " " + legal['L'], "W L") << where << ": W and L legal at the end";
      if (s.back().starts_with("T") && s.back().ends_with(" W>L")) ++closing_moves;
      EXPECT_EQ(kinds(tag_script(v, d))["NF"], v == 4 ? 0 : 1) << where;
      EXPECT_LE(kinds(tag_script(v, d))["2C"], v == 4 ? 0 : 3) << where;
    }
  }
  EXPECT_EQ(double_teams, 6);
  EXPECT_EQ(closing_moves, 7);
  EXPECT_EQ(spots(tag_script(4, 1)).back(), "TG W2>W");
  EXPECT_EQ(spots(tag_script(4, 2)).back(), "T4 W>L");
}

TEST_F(TagFlows, TagScriptsKeepTheirNumbers) {
  struct Row {
    int variant, draw, spots, tags, winners_on_top, losers_on_top;
  };
  const Row rows[] = {{1, 1, 20, 4, 10, 6}, {1, 2, 21, 3, 6, 12}, {2, 1, 22, 6, 9, 7}, {2, 2, 17, 3, 9, 5},
                      {3, 1, 20, 4, 6, 10}, {3, 2, 21, 4, 7, 10}, {4, 1, 12, 3, 8, 1}, {4, 2, 8, 3, 5, 0}};
  int all = 0;
  for (const Row& r : rows) {
    const std::string script = tag_script(r.variant, r.draw), where = text_of(r.variant, r.draw);
    int winners = 0, losers = 0;
    for (const std::string& spot : spots(script)) {
      winners += on_top(spot) == 'W';
      losers += on_top(spot) == 'L';
    }
    EXPECT_EQ(static_cast<int>(spots(script).size()), r.spots) << where;
    EXPECT_EQ(kinds(script)["TG"], r.tags) << where;
    EXPECT_EQ(winners, r.winners_on_top) << where;
    EXPECT_EQ(losers, r.losers_on_top) << where;
    all += r.spots;
  }
  EXPECT_EQ(all, 141);
  // The one without the double team.
  EXPECT_EQ(kinds(tag_script(3, 2))["DT"], 0);
  EXPECT_EQ(kinds(tag_script(3, 1))["DT"], 1);
  // The tag match tells no weapon, table, ladder or cage spot.
  for (int v = 1; v <= 4; ++v) {
    for (int d = 1; d <= 2; ++d) {
      for (const std::string& spot : spots(tag_script(v, d))) {
        const std::string c = code(spot);
        EXPECT_TRUE(c[0] == 'T' || c == "CT" || c == "2C" || c == "NF" || c == "DT") << text_of(v, d) << " " << spot;
      }
    }
  }
}

// All four fight at once: no tag, every spot across the teams, a double team
// one team's pair on a worker of the other; squashes short and one-sided.
TEST_F(TagFlows, StipulationScriptsKeepTheirNumbersAndRules) {
  const std::map<std::string, int> totals{{"Hardcore", 58}, {"Cage", 61}, {"Ladder", 56}, {"Tables", 56}};
  // Scripts closing with a move of W on L, where a number is given.
  const std::map<std::string, int> closing_moves{{"Hardcore", 5}, {"Ladder", 1}, {"Tables", 1}};
  for (const Stipulation& st : stipulations) {
    int all = 0, closing = 0;
    for (int v = 1; v <= 4; ++v) {
      for (int d = 1; d <= 2; ++d) {
        const std::string where = st.name + (" " + text_of(v, d));
        const std::vector<std::string> s = spots(st.script(v, d));
        all += static_cast<int>(s.size());
        int winners = 0, losers = 0;
        for (const std::string& spot : s) {
          const std::vector<std::string> w = workers_of(spot);
          const std::string c = code(spot);
          EXPECT_NE(c, "TG") << where;
          EXPECT_TRUE(c[0] == 'T' || c == "CT" || c == "DT" || c == "WS" || c == "TS" || c == "LS" || c == "TE" ||
                      c == "CW" || c == "CF")
              << where << " " << spot << ": nobody pinned in the body";
          if (c == "DT") {
            EXPECT_EQ(w[1], partner_of(w[0])) << where << " " << spot;
            EXPECT_NE(team_of(w[0]), team_of(w[2])) << where << " " << spot;
          } else {
            EXPECT_NE(team_of(w[0]), team_of(w[1])) << where << " " << spot;
          }
          winners += on_top(spot) == 'W';
          losers += on_top(spot) == 'L';
        }
        if (s.back().starts_with("T") && s.back().ends_with(" W>L")) ++closing;
        if (v == 4) {
          EXPECT_GE(s.size(), 3u) << where;
          EXPECT_LE(s.size(), 4u) << where;
          EXPECT_EQ(winners, static_cast<int>(s.size())) << where << ": the winners on top throughout";
          if (std::string(st.name) != "Cage") {
            EXPECT_TRUE(s.back().starts_with("DT W")) << where;
          }
        }
        if (v == 3) {
          if (where == "Cage 3/1") {
            EXPECT_LT(losers, winners) << where;
          } else {
            EXPECT_GE(losers, winners) << where;
          }
        }
      }
    }
    EXPECT_EQ(all, totals.at(st.name)) << st.name;
    if (closing_moves.contains(st.name)) {
      EXPECT_EQ(closing, closing_moves.at(st.name)) << st.name;
    }
  }
  // Ladder and Tables differ only at the ladder shots; nobody goes through a
  // table in a Tables body.
  EXPECT_EQ(kinds(tag_tables_script(1, 1))["TE"], 2);
  EXPECT_EQ(kinds(tag_tables_script(1, 1))["LS"], 0);
  EXPECT_EQ(kinds(tag_tables_script(1, 1))["TS"], 0);
  EXPECT_EQ(spots(tag_cage_script(3, 1)).front(), "DT L+L2>W");
  EXPECT_EQ(spots(tag_cage_script(3, 1)).back(), "CT L2>W");
}

// A stipulation match that ended without a winner leaves the partners unset:
// the body finds them in the teams. A worker who is nowhere in the match is
// never named: his spots are left out.
TEST_F(TagFlows, MissingPartners) {
  for (const Stipulation& st : stipulations) {
    for (int d = 1; d <= 2; ++d) {
      const uint32_t seed = seed_giving({{2, d}});
      seed_random(seed);
      const std::string found = st.flow(w1, 0, w3, 0);
      seed_random(seed);
      EXPECT_EQ(found, st.flow(w1, w2, w3, w4)) << st.name << " " << d;
    }
  }
  match_rec.participants = {w1, 0, w3, 0};
  seed_random(seed_giving({{2, 1}}));
  const std::string alone = flow_2v2_hardcore(w1, 0, w3, 0);
  seed_random(seed_giving({{2, 1}}));
  (void)random_number(2);
  EXPECT_EQ(alone, tell("T2 L>W, CT L>W, T3 W>L", Cast{{"W", w1}, {"L", w3}}));
  EXPECT_EQ(alone.find("Error"), std::string::npos);
  // An empty box in a tag match without a winner.
  match_rec.participants = {w1, w2, w3, 0};
  seed_random(seed_giving({{2, 1}}));
  const std::string short_team = flow_2v2_no_winner(w1, w2, w3, 0);
  EXPECT_FALSE(short_team.empty());
  EXPECT_EQ(short_team.find("Error"), std::string::npos);
  EXPECT_EQ(short_team.find("Four"), std::string::npos);
  EXPECT_EQ(short_team.find("Short4"), std::string::npos);
}

// The show tells a stipulation tag match's body even when it ends without a
// winner.
TEST_F(TagFlows, NoWinnerStipulationMatchHasItsBody) {
  match_rec.segment_type = segment_kind::match;
  match_rec.style = 2;
  match_rec.match_type = 3;
  match_rec.finish = 7;
  const uint32_t seed = 321;
  seed_random(seed);
  std::string road;
  int16_t crowd = 50;
  const std::string text = narrate_match(road, crowd);
  seed_random(seed);
  const std::string body = flow_2v2_cage(w1, w2, w3, w4);
  EXPECT_FALSE(body.empty());
  EXPECT_EQ(text.substr(0, body.size()), body);
}

// A few bodies kept whole, read once by a person.
TEST_F(TagFlows, BodiesKeptWhole) {
  struct Body {
    const char* name;
    TagFlow flow;
    int variant, draw;
  };
  const Body bodies[] = {{"Tag", flow_2v2_tag, 1, 1},         {"Tag squash", flow_2v2_tag, 4, 2},
                         {"Hardcore", flow_2v2_hardcore, 2, 1}, {"Cage", flow_2v2_cage, 3, 1},
                         {"Ladder", flow_2v2_ladder, 1, 2},     {"Tables", flow_2v2_tables, 1, 2}};
  std::string kept;
  for (const Body& body : bodies) {
    book_variant(body.variant);
    seed_random(seed_giving({{2, body.draw}}));
    kept += std::string(body.name) + ": " + body.flow(w1, w2, w3, w4) + "\n";
  }
  set_over(40, 40, 60, 51);
  seed_random(seed_giving({{2, 2}}));
  kept += "No winner: " + flow_2v2_no_winner(w1, w2, w3, w4) + "\n";
  expect_golden(__FILE__, "tag_flows.txt", kept);
}

}  // namespace
}  // namespace test_tag_flows
