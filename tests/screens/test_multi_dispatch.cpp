// The play-by-play of the matches of three or more sides, bigger teams,
// battle royals and handicap matches: which flow tells the body of the match
// and which finish or ending closes it, about whom and in what order, checked
// against the routines called one after another under the same draws; and a
// whole match of every layout in every commentary voice.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "narration/flows/flows.h"
#include "narration/flows/match_narration.h"
#include "narration/flows/spots.h"
#include "tests/support/golden_files.h"
#include "tests/support/thirty_workers.h"

namespace test_multi_dispatch {
using namespace core;
using namespace narration;

namespace {

using Told = std::function<std::string()>;
using Pieces = std::vector<Told>;

// Participant place k holds worker k; worker 20 runs in.
class MultiDispatch : public ThirtyWorkersTest {
 protected:
  static int16_t P(int k) { return worker(k); }
  static constexpr int run_in = 20;

  // A match of the layout and type, its finish, its winner and losers (by
  // place) and its first `places` participant places filled. Every scene
  // after the bell is booked: none of these layouts tells one.
  static void book(int16_t layout, int16_t type, int16_t finish, int winner, const std::vector<int>& losers,
                   int places) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = layout;
    match_rec.match_type = type;
    match_rec.finish = finish;
    match_rec.aftermath = 31;
    for (int k = 1; k <= places; ++k) match_rec.participants[static_cast<std::size_t>(k - 1)] = P(k);
    match_rec.winner_id = P(winner);
    for (std::size_t f = 0; f < losers.size(); ++f) match_rec.loser_ids[f] = P(losers[f]);
    match_rec.run_in1 = P(run_in);
  }

  // The match told under a seed, against the pieces told one after another
  // from the same seed: the same text and the same draws; the road agent's
  // report and the crowd untouched.
  static void expect_told_as(const Pieces& pieces, uint32_t seed, const std::string& where) {
    seed_random(seed);
    std::string road = "Earlier. ";
    int16_t crowd = 50;
    const std::string text = narrate_match(road, crowd);
    const int after = random_number(1000000);
    seed_random(seed);
    std::string expected;
    for (const Told& piece : pieces) expected += piece();
    EXPECT_EQ(text, expected) << where;
    EXPECT_EQ(random_number(1000000), after) << where << ": the same draws in the same order";
    EXPECT_EQ(road, "Earlier. ") << where;
    EXPECT_EQ(crowd, 50) << where;
  }
};

struct Case {
  int16_t layout, type, finish;
  int winner;
  std::vector<int> losers;
  int places;
  Pieces pieces;
  const char* what;
};

// Every layout from 3 to 11 and every match type, with the finishes that show
// whom each finish names.
TEST_F(MultiDispatch, EveryLayoutAndMatchTypeTellsItsFlowAndEndingOnTheBookedWorkers) {
  const int16_t R = P(run_in);
  const std::vector<Case> cases{
      // 1 vs 1 vs 1: P2 beats P3, P1 out first. The third worker is P1.
      {3, 1, 1, 2, {3, 1}, 3,
       {[] { return flow_1v1v1_elimination(P(2), P(3), P(1)); }, [] { return finish_clean(P(2), P(1)); }},
       "three-way elimination, told on the second out"},
      {3, 2, 3, 2, {3, 1}, 3,
       {[] { return flow_1v1v1_triangle(P(2), P(3), P(1)); }, [=] { return finish_interference(R, P(3), P(2)); }},
       "triangle by interference"},
      {3, 3, 17, 2, {3, 1}, 3,
       {[] { return flow_1v1v1_hardcore(P(2), P(3), P(1)); }, [=] { return finish_interference(R, P(2), P(3)); },
        [] { return reverse_decision(P(3)); }},
       "three-way hardcore, reversed after a run-in"},
      {3, 4, 1, 2, {3, 1}, 3,
       {[] { return flow_1v1v1_cage(P(2), P(3), P(1)); }, [] { return line_cage_escape(P(2)); }},
       "three-way cage won cleanly: the winner escapes"},
      {3, 4, 5, 2, {3, 1}, 3,
       {[] { return flow_1v1v1_cage(P(2), P(3), P(1)); }, [=] { return end_cage(P(2), P(3), R); }},
       "three-way cage by cheating: the cage ending"},
      {3, 9, 5, 2, {3, 1}, 3, {[] { return finish_cheating(P(2), P(3)); }}, "no such type: the finish alone"},
      // Three teams: P4 (partner P3) wins; P1 (partner P2) out first, P6
      // (partner P5) second. The finish code is never read.
      {4, 1, 5, 4, {1, 6}, 6,
       {[] { return flow_2v2v2_elimination(P(4), P(3), P(1), P(2), P(6), P(5)); },
        [] { return finish_clean(P(4), P(6)); }},
       "three-team elimination"},
      {4, 2, 5, 4, {1, 6}, 6,
       {[] { return flow_2v2v2_triangle(P(4), P(3), P(1), P(2), P(5), P(6)); },
        [] { return finish_clean(P(4), P(1)); }},
       "three-team triangle"},
      {4, 3, 5, 4, {1, 6}, 6,
       {[] { return flow_2v2v2_ladder(P(4), P(3), P(1), P(2), P(5), P(6)); },
        [] { return end_team_ladder(P(4), P(3)); }},
       "three-team ladder won by P3-P4"},
      {4, 3, 5, 5, {1, 3}, 6,
       {[] { return flow_2v2v2_ladder(P(5), P(6), P(3), P(4), P(1), P(2)); },
        [] { return end_team_ladder(P(5), P(6)); }},
       "three-team ladder won by P5-P6"},
      {4, 4, 1, 4, {1, 6}, 6,
       {[] { return flow_2v2v2_tlc(P(4), P(3), P(1), P(2), P(5), P(6)); },
        [] { return end_team_ladder(P(4), P(3)); }},
       "three-team Ladder Chaos"},
      {4, 7, 1, 4, {1, 6}, 6, {[] { return end_team_ladder(P(4), P(3)); }}, "a later type: the ladder ending"},
      // Four ways: P3 wins; P1, P4, P2 out in that order.
      {5, 1, 4, 3, {1, 4, 2}, 4,
       {[] { return flow_1v1v1v1_elimination(P(3), P(1), P(4), P(2)); },
        [=] { return finish_botched_interference(R, P(3), P(2)); }},
       "four-way elimination, told on the third out"},
      {5, 2, 16, 3, {1, 4, 2}, 4,
       {[] { return flow_1v1v1v1_four_corners(P(3), P(1), P(2), P(4)); },
        [] { return finish_reversed_dq(P(3), P(1)); }},
       "four corners, reversed"},
      {5, 5, 1, 3, {1, 4, 2}, 4, {[] { return finish_clean(P(3), P(1)); }}, "no such type: the finish on L"},
      // Four teams: P8 (partner P7) wins; P2, P3, P6 out in that order.
      {6, 1, 3, 8, {2, 3, 6}, 8,
       {[] { return flow_2v2v2v2_elimination(P(8), P(7), P(2), P(1), P(3), P(4), P(6), P(5)); },
        [] { return finish_clean(P(8), P(6)); }},
       "four-team elimination"},
      {6, 2, 3, 8, {2, 3, 6}, 8,
       {[] { return flow_2v2v2v2_tlc(P(8), P(7), P(3), P(4), P(5), P(6), P(1), P(2)); },
        [] { return end_team_ladder(P(8), P(7)); }},
       "four-team Ladder Chaos won by P7-P8"},
      // 3 vs 3: P3 (mates P1, P2) beats P5 (mates P6, P4).
      {7, 1, 1, 3, {5}, 6,
       {[] { return flow_3v3_tag(P(3), P(1), P(2), P(5), P(6), P(4)); }, [] { return finish_clean(P(3), P(5)); }},
       "3 vs 3 cleanly"},
      {7, 2, 8, 3, {5}, 6,
       {[] { return flow_3v3_tag(P(3), P(1), P(2), P(5), P(6), P(4)); },
        [] { return finish_backstab(P(5), P(6), P(3)); }},
       "3 vs 3 of another type, participant 6 turns"},
      {7, 1, 13, 3, {5}, 6,
       {[] { return flow_3v3_tag(P(3), P(1), P(2), P(5), P(6), P(4)); },
        [=] { return finish_interference(R, P(3), P(5)); }, [] { return reverse_decision(P(5)); }},
       "3 vs 3 reversed after a run-in"},
      // 4 vs 4: P2 (mates P1, P4, P3) beats P8 (mates P5, P6, P7).
      {8, 1, 1, 2, {8, 7, 6, 5}, 8,
       {[] { return flow_4v4_tag(P(2), P(1), P(4), P(3), P(8), P(5), P(6), P(7)); },
        [] { return finish_clean(P(2), P(8)); }},
       "4 vs 4 tag"},
      {8, 1, 9, 2, {8, 7, 6, 5}, 8,
       {[] { return flow_4v4_tag(P(2), P(1), P(4), P(3), P(8), P(5), P(6), P(7)); },
        [] { return finish_backstab(P(8), P(7), P(2)); }},
       "4 vs 4 tag, participant 7 turns"},
      {8, 2, 1, 2, {8, 7, 6, 5}, 8, {flow_4v4_falls, [] { return end_team_cage(P(2), P(8)); }}, "4 vs 4 Survivor"},
      {8, 3, 2, 2, {8, 7, 6, 5}, 8,
       {[] { return flow_4v4_team_cage(P(2), P(1), P(4), P(3), P(8), P(5), P(6), P(7)); },
        [] { return end_team_cage(P(2), P(8)); }},
       "4 vs 4 Cage Siege"},
      {8, 4, 1, 2, {8, 7, 6, 5}, 8, {[] { return end_team_cage(P(2), P(8)); }}, "a later type: the cage ending"},
      // Battle royals: the flow tells the whole match.
      {9, 1, 1, 1, {2}, 30, {flow_battle_royal_entries}, "Grand Melee"},
      {9, 2, 1, 1, {2}, 30, {flow_battle_royal}, "20 Man Battle Royal"},
      {9, 3, 1, 1, {2}, 30, {flow_battle_royal}, "10 Man Battle Royal"},
      {9, 4, 1, 1, {2}, 30, {}, "no such battle royal"},
      // Handicap 1 vs 2: P1 alone against P2 and P3.
      {10, 1, 1, 1, {2}, 3,
       {[] { return flow_handicap_1v2_single_wins(P(1), P(2), P(3)); }, [] { return finish_clean(P(1), P(2)); }},
       "1 vs 2 won by the single worker"},
      {10, 1, 1, 3, {1}, 3,
       {[] { return flow_handicap_1v2_pair_wins(P(1), P(3), P(2)); },
        [] { return finish_clean_tag(P(3), P(2), P(1)); }},
       "1 vs 2 won by P3"},
      {10, 1, 1, 2, {1}, 3,
       {[] { return flow_handicap_1v2_pair_wins(P(1), P(3), P(2)); },
        [] { return finish_clean_tag(P(2), P(3), P(1)); }},
       "1 vs 2 won by P2"},
      // Handicap 2 vs 3: P1-P2 against P3-P5.
      {10, 2, 2, 2, {4}, 5,
       {[] { return flow_handicap_2v3_pair_wins(P(2), P(1), P(4), P(5), P(3)); },
        [=] { return finish_interference(R, P(4), P(2)); }},
       "2 vs 3 won by the pair"},
      {10, 2, 4, 5, {1}, 5,
       {[] { return flow_handicap_2v3_trio_wins(P(1), P(2), P(5), P(3), P(4)); },
        [] { return finish_cheating(P(5), P(1)); }},
       "2 vs 3 won by the trio"},
      {10, 3, 1, 1, {2}, 3, {}, "no such handicap match"},
      // 5 vs 5: P7 (mates P6, P10, P8, P9) beats P1 (mates P5, P2, P3, P4).
      {11, 1, 17, 7, {1, 2, 3, 4, 5}, 10,
       {[] { return flow_5v5_tag(P(7), P(6), P(10), P(8), P(9), P(1), P(5), P(2), P(3), P(4)); },
        [] { return finish_backstab(P(1), P(10), P(7)); }},
       "5 vs 5 tag, participant 10 turns"},
      {11, 1, 12, 7, {1, 2, 3, 4, 5}, 10,
       {[] { return flow_5v5_tag(P(7), P(6), P(10), P(8), P(9), P(1), P(5), P(2), P(3), P(4)); },
        [=] { return finish_botched_interference(R, P(7), P(1)); }},
       "5 vs 5 tag, botched interference"},
      {11, 2, 1, 7, {1, 2, 3, 4, 5}, 10,
       {[] { return flow_5v5_team_cage(P(7), P(6), P(10), P(8), P(9), P(1), P(5), P(2), P(3), P(4)); },
        [] { return end_team_cage(P(7), P(1)); }},
       "5 vs 5 Cage Siege"},
      {11, 3, 1, 7, {1, 2, 3, 4, 5}, 10, {flow_5v5_falls, [] { return end_team_cage(P(7), P(1)); }},
       "5 vs 5 Survivor"},
  };
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    uint32_t seed = 600;
    for (const Case& c : cases) {
      book(c.layout, c.type, c.finish, c.winner, c.losers, c.places);
      expect_told_as(c.pieces, ++seed, "voice " + std::to_string(voice + 1) + ", " + c.what);
    }
  }
}

TEST_F(MultiDispatch, AnEmptyPlaceIsNeverNamed) {
  // 3 vs 3 with place 6 empty: the loser's first team-mate is missing, and
  // the flow leaves him out; the finish names the winner and the loser.
  book(7, 1, 1, 3, {5}, 6);
  match_rec.participants[5] = 0;
  expect_told_as({[] { return flow_3v3_tag(P(3), P(1), P(2), P(5), 0, P(4)); },
                  [] { return finish_clean(P(3), P(5)); }},
                 700, "an empty place");
  // A finish whose run-in was not booked tells nothing; the flow is told.
  book(7, 1, 9, 3, {5}, 6);
  match_rec.run_in1 = 0;
  expect_told_as({[] { return flow_3v3_tag(P(3), P(1), P(2), P(5), P(6), P(4)); }}, 701, "no run-in");
  // A winner missing from the booking: neither body nor finish.
  for (const int16_t layout : {8, 10}) {
    book(layout, 1, 1, 2, {8}, 8);
    match_rec.winner_id = 0;
    expect_told_as({}, 702, "no winner, layout " + std::to_string(layout));
  }
  seed_random(703);
  std::string road;
  int16_t crowd = 50;
  EXPECT_EQ(narrate_match(road, crowd).find("Error"), std::string::npos);
}

// One whole match of every layout from 2 to 11 in every voice: told, naming
// only the booked workers; a few kept whole, read once.
TEST_F(MultiDispatch, AWholeMatchOfEveryLayoutInEveryVoice) {
  struct Match {
    int16_t layout, type, finish;
    int winner;
    std::vector<int> losers;
    int places;
  };
  const std::vector<Match> matches{
      {2, 1, 1, 3, {2}, 4},           {3, 1, 1, 2, {3, 1}, 3},    {4, 2, 1, 4, {1}, 6},
      {5, 1, 3, 3, {1, 4, 2}, 4},     {6, 1, 1, 8, {2, 3, 6}, 8}, {7, 1, 8, 3, {5}, 6},
      {8, 2, 2, 2, {8, 1, 7, 2, 6, 3, 5}, 8}, {9, 3, 1, 1, {2}, 10},  {10, 2, 1, 5, {1}, 5},
      {11, 3, 1, 7, {6, 1, 7, 2, 8, 3, 9, 4, 5}, 10},
  };
  std::string kept;
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    for (const Match& m : matches) {
      book(m.layout, m.type, m.finish, m.winner, m.losers, m.places);
      seed_random(800u + static_cast<uint32_t>(m.layout));
      std::string road;
      int16_t crowd = 50;
      const std::string text = narrate_match(road, crowd);
      const std::string where = "voice " + std::to_string(voice + 1) + ", layout " + std::to_string(m.layout);
      EXPECT_GT(text.size(), 200u) << where;
      EXPECT_EQ(text.find("Error"), std::string::npos) << where;
      std::set<int> booked;
      for (int k = 1; k <= m.places; ++k) booked.insert(k);
      booked.insert(run_in);
      for (int k : named_in(text)) EXPECT_TRUE(booked.count(k)) << where << ": worker " << k;
      if ((voice + m.layout) % 4 == 0) kept += "== " + where + "\n" + text + "\n";
    }
  }
  expect_golden(__FILE__, "multi_dispatch_matches.txt", kept);
}

}  // namespace
}  // namespace test_multi_dispatch
