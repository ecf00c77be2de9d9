// The play-by-play of a match: which routine tells each part of it, about
// whom and in what order, checked against the routines called one after
// another under the same draws; and the show running it into its report.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/aftermath/post_match.h"
#include "narration/aftermath/run_ins.h"
#include "narration/commentary/dispatch.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "narration/flows/flows.h"
#include "narration/flows/match_narration.h"
#include "narration/flows/spots.h"
#include "show/engine/show_engine.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/show_fixture.h"
#include "tests/support/told_pieces.h"

namespace test_match_narration {
using namespace core;
using namespace narration;

namespace {

using Pieces = std::vector<Told>;

// The booking of the tables below. Singles: the winner is worker 1 and the
// loser worker 2, booked in the other order (P1 the loser), worker 3 runs in
// and worker 4 comes to the rescue; the guest referee is the last worker.
// Tag: Full One and Full Two (P1-P2) lose to Full Three and Full Four
// (P3-P4); the winner is Full Three, the loser Full Two; the first worker of
// the file and the last run in, and after the bell the last and the first
// attack.
class MatchNarration : public NarrationTest {
 protected:
  static constexpr int16_t first_worker = 5;

  void SetUp() override {
    NarrationTest::SetUp();
    gameinfo_rec.commentary_voice = 0;
    difficulty = 4;  // every bad fall hurts
    give_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_finisher(w2, "Sky Fall", FinisherKind::top_rope);
    give_finisher(w3, "Quiet Hour", FinisherKind::submission);
    give_finisher(w4, "Bolt", FinisherKind::ground);
  }
  void give_finisher(int16_t id, const std::string& move, FinisherKind kind) {
    change_worker(id, [&](WrestlerRecord& w) {
      w.finisher1 = fixed_text(move, 25);
      w.finisher1_type = finisher_flags(kind);
      w.finisher2 = fixed_text(move, 25);
      w.finisher2_type = finisher_flags(kind);
    });
  }

  // A match of the layout and type, the finish and the scene after the bell.
  static void book(int16_t layout, int16_t type, int16_t finish, int16_t aftermath) {
    match_rec = SegmentRecord::blank();
    match_rec.segment_type = segment_kind::match;
    match_rec.style = layout;
    match_rec.match_type = type;
    match_rec.finish = finish;
    match_rec.aftermath = aftermath;
  }
  static void book_singles(int16_t type, int16_t finish, int16_t aftermath = 0) {
    book(1, type, finish, aftermath);
    match_rec.winner_id = w1;
    match_rec.loser_ids[0] = w2;
    match_rec.participants[0] = w2;
    match_rec.participants[1] = w1;
    match_rec.run_in1 = w3;
    match_rec.run_in2 = w4;
    match_rec.referee_id = last_worker;
  }
  static void book_tag(int16_t type, int16_t finish, int16_t aftermath = 0) {
    book(2, type, finish, aftermath);
    match_rec.winner_id = w3;
    match_rec.loser_ids[0] = w2;
    match_rec.participants = {w1, w2, w3, w4};
    match_rec.run_in1 = first_worker;
    match_rec.run_in2 = last_worker;
    match_rec.attacker1 = last_worker;
    match_rec.attacker2 = first_worker;
    match_rec.referee_id = first_worker;
  }

  // The match told under a seed, against the pieces told one after another
  // from the same seed: the same text, the same draws, the same road agent's
  // report and crowd. The workers are stored afresh between the two, so a
  // bad fall hurts the loser in both.
  void expect_told_as(const Pieces& pieces, const std::string& where) {
    const uint32_t seed = 4000u + static_cast<uint32_t>(match_rec.finish * 50 + match_rec.aftermath);
    seed_random(seed);
    std::string road = "Earlier. ";
    int16_t crowd = 50;
    const std::string text = narrate_match(road, crowd);
    const int after = random_number(1000000);

    change_worker(w2, [](WrestlerRecord&) {});
    seed_random(seed);
    road_ = "Earlier. ";
    crowd_ = 50;
    std::string expected;
    for (const Told& piece : pieces) expected += piece();
    EXPECT_EQ(text, expected) << where;
    EXPECT_EQ(random_number(1000000), after) << where << ": the same draws in the same order";
    EXPECT_EQ(road, road_) << where;
    EXPECT_EQ(crowd, crowd_) << where;
    change_worker(w2, [](WrestlerRecord&) {});
  }

  // What the routines that tell a bad fall or a no contest change.
  std::string road_;
  int16_t crowd_ = 50;
};

// ---- One against one --------------------------------------------------------------

// Every match type with a clean finish and the winner celebrating: its flow,
// its own ending or the finish, "END OF BOUT. " for Iron Man, the scene.
TEST_F(MatchNarration, EverySinglesMatchTypeTellsItsFlowEndingAndSceneInOrder) {
  const Told clean = [] { return finish_clean(w1, w2); };
  const Told celebration = [] { return aftermath_victory_celebration(w1); };
  const auto flow = [](std::string (*f)(int16_t, int16_t)) -> Told { return [f] { return f(w1, w2); }; };
  const auto ending = [](std::string (*e)(int16_t, int16_t, int16_t)) -> Told { return [e] { return e(w1, w2, w3); }; };
  const std::vector<std::pair<int16_t, Pieces>> types{
      {1, {flow(flow_1v1_singles), clean, celebration}},
      {2, {flow(flow_1v1_basic), ending(end_submission), celebration}},
      {3, {flow(flow_1v1_iron_man), clean, fixed("END OF BOUT. "), celebration}},
      {4, {flow(flow_1v1_hardcore), clean, celebration}},
      {5, {flow(flow_1v1_cage), ending(end_cage), celebration}},
      {6, {flow(flow_1v1_texas_death), ending(end_texas_death), celebration}},
      {7, {flow(flow_1v1_last_man_standing), ending(end_last_man_standing), celebration}},
      {8, {flow(flow_1v1_falls_count_anywhere), clean, celebration}},
      {9, {flow(flow_1v1_ladder), [] { return end_ladder(w1, w2); }, celebration}},
      {10, {flow(flow_1v1_tables), [] { return end_tables(w1, w2, w3, 0); }, celebration}},
      {11, {flow(flow_1v1_basic), ending(end_bra_and_panties), celebration}},
      {12, {flow(flow_1v1_basic), ending(end_i_quit), celebration}},
      {13, {flow(flow_1v1_basic), ending(end_first_blood), celebration}},
      {14, {flow(flow_1v1_inferno), clean, celebration}},
      {15, {flow(flow_1v1_basic), clean, celebration}},
      {16, {flow(flow_1v1_high_incident), clean, celebration}},
      {17, {flow(flow_1v1_barbed_wire), clean, celebration}},
      {18, {flow(flow_1v1_death_match), clean, celebration}},
      {19, {flow(flow_1v1_basic), ending(end_buck_naked), celebration}},
      {20, {flow(flow_1v1_singles), clean, celebration}},
      // No such match type: only the scene after the bell.
      {21, {celebration}},
  };
  for (int16_t voice = 0; voice < 4; ++voice) {
    gameinfo_rec.commentary_voice = voice;
    for (const auto& [type, pieces] : types) {
      book_singles(type, 1, 31);
      const std::string where = "voice " + std::to_string(voice + 1) + ", match type " + std::to_string(type);
      expect_told_as(pieces, where);
      seed_random(9);
      EXPECT_FALSE(pieces.front()().empty()) << where << ": the body of the match is told";
    }
  }
}

// A few whole matches, one in each commentary voice, read once and kept.
TEST_F(MatchNarration, AFewWholeSinglesMatchesReadAsKept) {
  struct Case {
    int16_t voice, type, finish, aftermath;
    const char* title;
  };
  const Case cases[] = {
      {0, 1, 1, 2, "voice 1: Singles, clean, the loser attacks the referee"},
      {1, 3, 1, 31, "voice 2: Iron Man, clean, the winner celebrates"},
      {2, 7, 1, 3, "voice 3: Last Man Standing, clean, the loser's tantrum"},
      {3, 9, 3, 18, "voice 4: Ladder, by interference, the loser runs away"},
      {0, 20, 17, 26, "voice 1: Guest Referee, reversed after a run-in, the save"},
  };
  std::string kept;
  uint32_t seed = 2026;
  for (const Case& c : cases) {
    gameinfo_rec.commentary_voice = c.voice;
    book_singles(c.type, c.finish, c.aftermath);
    seed_random(seed++);
    std::string road;
    int16_t crowd = 50;
    kept += std::string("== ") + c.title + " ==\n" + narrate_match(road, crowd) + "\n\n";
  }
  expect_golden(__FILE__, "match_narration.txt", kept);
}

TEST_F(MatchNarration, EverySinglesFinishCodeByItsRoutineAndWorkers) {
  const Told flow = [] { return flow_1v1_singles(w1, w2); };
  // The no-winner finishes are told over the two participants in booking order.
  const Told even = [] { return flow_1v1_no_winner(w2, w1); };
  const std::vector<std::pair<int16_t, Pieces>> finishes{
      {1, {flow, [] { return finish_clean(w1, w2); }}},
      {2, {flow, [] { return finish_count_out(w1, w2); }}},
      {3, {flow, [] { return finish_interference(w3, w2, w1); }}},
      {4, {flow, [] { return finish_botched_interference(w3, w1, w2); }}},
      {5, {flow, [] { return finish_cheating(w1, w2); }}},
      {6, {even, [] { return finish_double_dq(w2, w1); }}},
      {7, {even, [] { return finish_double_count_out(w2, w1); }}},
      {8, {even, [this] { return finish_no_contest(w2, w1, w3, crowd_); }}},
      {9, {flow}},
      {10, {flow, [this] { return finish_sick_bump(match_rec, w1, w2, 0, 0, road_); }}},
      {11, {flow}},
      {12, {flow}},
      {13, {flow, [] { return finish_dq_interference(w3, w1, w2); }}},
      {14, {flow, [] { return finish_dq(w1, w2); }}},
      {15, {even, [] { return finish_time_limit(); }}},
      {16, {flow, [] { return finish_reversed_dq(w1, w2); }}},
      // The run-in beats the eventual winner, then the decision is reversed.
      {17, {flow, [] { return finish_interference(w3, w1, w2); }, [] { return reverse_decision(w2); }}},
      {18, {flow, [] { return finish_referee_attack(last_worker, w2, w1); }}},
      {19, {flow, [] { return finish_quick_count(last_worker, w2, w1); }}},
      {20, {flow, [] { return finish_unfair_dq(last_worker, w2, w1); }}},
      {21, {flow}},
  };
  for (int16_t type : {1, 20}) {
    for (const auto& [finish, pieces] : finishes) {
      book_singles(type, finish);
      expect_told_as(pieces, "type " + std::to_string(type) + ", finish " + std::to_string(finish));
    }
  }
}

TEST_F(MatchNarration, TheStipulationsOwnEndingsAndTheBadFall) {
  const Told bad_fall = [this] { return finish_sick_bump(match_rec, w1, w2, 0, 0, road_); };
  const auto flow = [](std::string (*f)(int16_t, int16_t)) -> Told { return [f] { return f(w1, w2); }; };
  struct Case {
    int16_t type, finish;
    Pieces pieces;
  };
  const std::vector<Case> cases{
      // A bad fall replaces the ending of these three...
      {7, 10, {flow(flow_1v1_last_man_standing), bad_fall}},
      {9, 10, {flow(flow_1v1_ladder), bad_fall}},
      {12, 10, {flow(flow_1v1_basic), bad_fall}},
      // ...but not of the tables or the cage, which tell it their own way.
      {10, 10, {flow(flow_1v1_tables), [] { return end_tables(w1, w2, w3, 0); }}},
      {5, 10, {flow(flow_1v1_cage), [] { return end_cage(w1, w2, w3); }}},
      // The finish table is not read for a match type with an ending.
      {2, 14, {flow(flow_1v1_basic), [] { return end_submission(w1, w2, w3); }}},
      {5, 1, {flow(flow_1v1_cage), [] { return end_cage(w1, w2, w3); }}},
      {6, 3, {flow(flow_1v1_texas_death), [] { return end_texas_death(w1, w2, w3); }}},
      {13, 4, {flow(flow_1v1_basic), [] { return end_first_blood(w1, w2, w3); }}},
  };
  for (const Case& c : cases) {
    book_singles(c.type, c.finish);
    expect_told_as(c.pieces, "type " + std::to_string(c.type) + ", finish " + std::to_string(c.finish));
  }
}

TEST_F(MatchNarration, EverySinglesAftermathCodeByItsRoutineAndWorkers) {
  const Told flow = [] { return flow_1v1_singles(w1, w2); };
  const Told clean = [] { return finish_clean(w1, w2); };
  // Participants: P1 is the loser (worker 2), P2 the winner (worker 1).
  const std::vector<std::pair<int16_t, Told>> scenes{
      {0, nullptr},
      {1, nullptr},
      {2, [] { return aftermath_attacks_referee(w2); }},
      {3, [] { return aftermath_temper_tantrum(w2); }},
      {4, [] { return aftermath_run_in(w3, w2); }},
      {5, [] { return aftermath_run_in(w3, w1); }},
      {6, [] { return aftermath_chair_rampage(w3, w2, w1); }},
      {7, [] { return aftermath_revenge_attack(w2, w1); }},
      {8, [] { return aftermath_beat_down(w1, w2); }},
      {9, [] { return aftermath_revenge_attack(w2, w3); }},
      {10, [] { return aftermath_two_on_one(w1, w3, w2); }},
      {11, [] { return aftermath_two_on_one(w2, w3, w1); }},
      {12, [] { return aftermath_revenge_attack(w2, w3); }},
      {13, [] { return aftermath_chair_rampage(w3, w2, w1); }},
      {14, [] { return aftermath_two_on_one(w1, w3, w2); }},
      {15, [] { return aftermath_two_on_one(w2, w3, w1); }},
      {16, [] { return aftermath_two_on_one(w2, w1, w3); }},
      {17, [] { return aftermath_three_way_brawl(w2, w1, w3); }},
      {18, [] { return aftermath_loser_leaves(w2, w1, w3); }},
      {19, [] { return aftermath_handshake(w1, w2); }},
      {20, [] { return aftermath_handshake(w1, w2); }},
      {21, [] { return aftermath_handshake(w1, w2); }},
      {22, [] { return aftermath_handshake(w1, w2); }},
      {23, [] { return aftermath_brawl_to_back(w2, w1); }},
      {24, [] { return aftermath_winner_leaves(w1, w2, w3); }},
      {25, nullptr},  // only after a run-in: below
      {26, nullptr},
      {27, nullptr},
      {28, [] { return aftermath_handshake(w2, w1); }},
      {29, [] { return aftermath_fights_both_off(w1, w2, w3); }},
      {30, [] { return aftermath_fights_both_off(w2, w1, w3); }},
      {31, [] { return aftermath_victory_celebration(w1); }},
      {32, [] { return aftermath_revenge_attack(w1, w3); }},
      {33, [] { return aftermath_thank_helper(w1, w3); }},
      {34, [] { return aftermath_guest_ref_beat_down(last_worker, w2); }},
      {35, [] { return aftermath_guest_ref_attacked(w2, last_worker); }},
      {36, [] { return aftermath_failed_run_in(w3, w2); }},
      {37, [] { return aftermath_failed_run_in(w3, w1); }},
      {38, nullptr},
  };
  for (const auto& [code, scene] : scenes) {
    book_singles(1, 1, code);
    Pieces pieces{flow, clean};
    if (scene) pieces.push_back(scene);
    expect_told_as(pieces, "aftermath " + std::to_string(code));
  }
}

// The scenes that follow a run-in: who beats whom depends on whom the run-in
// helped. Code 25 after the reversed decision (finish 17) is told as after a
// clean finish: nothing.
TEST_F(MatchNarration, TheScenesAfterARunInFollowWhomItHelped) {
  const Told flow = [] { return flow_1v1_singles(w1, w2); };
  const std::vector<std::pair<int16_t, Told>> finishes{
      {1, [] { return finish_clean(w1, w2); }},
      {3, [] { return finish_interference(w3, w2, w1); }},
      {4, [] { return finish_botched_interference(w3, w1, w2); }},
      {13, [] { return finish_dq_interference(w3, w1, w2); }},
      {17, [] {
         std::string text = finish_interference(w3, w1, w2);
         text += reverse_decision(w2);
         return text;
       }},
  };
  struct Case {
    int16_t aftermath, finish;
    Told scene;
  };
  const std::vector<Case> cases{
      {25, 1, nullptr},
      {25, 3, [] { return aftermath_continues_assault(w3, w2); }},
      {25, 4, nullptr},
      {25, 13, [] { return aftermath_continues_assault(w3, w1); }},
      {25, 17, nullptr},
      {26, 1, nullptr},
      {26, 3, [] { return aftermath_save(w4, w1, w3, w2); }},
      {26, 4, [] { return aftermath_save(w4, w2, w3, w1); }},
      {26, 13, [] { return aftermath_save(w4, w2, w3, w1); }},
      {26, 17, [] { return aftermath_save(w4, w2, w3, w1); }},
      {27, 1, nullptr},
      {27, 3, [] { return aftermath_failed_save(w4, w1, w3, w2); }},
      {27, 4, [] { return aftermath_failed_save(w4, w2, w3, w1); }},
      {27, 13, [] { return aftermath_failed_save(w4, w2, w3, w1); }},
      {27, 17, [] { return aftermath_failed_save(w4, w2, w3, w1); }},
  };
  for (const Case& c : cases) {
    book_singles(1, c.finish, c.aftermath);
    Pieces pieces{flow};
    for (const auto& [finish, told] : finishes) {
      if (finish == c.finish) pieces.push_back(told);
    }
    if (c.scene) pieces.push_back(c.scene);
    expect_told_as(pieces, "aftermath " + std::to_string(c.aftermath) + " after finish " + std::to_string(c.finish));
  }
}

// A worker the booking left empty is never named: the piece that needs him
// tells nothing, and the rest of the match is still told.
TEST_F(MatchNarration, APieceThatWouldNameAnEmptyPlaceTellsNothing) {
  // A draw: no winner, no loser; the scenes about them are left out.
  book_singles(1, 15, 2);
  match_rec.winner_id = 0;
  match_rec.loser_ids[0] = 0;
  expect_told_as({[] { return flow_1v1_no_winner(w2, w1); }, [] { return finish_time_limit(); }}, "a draw");
  book_singles(1, 15, 23);
  match_rec.winner_id = 0;
  match_rec.loser_ids[0] = 0;
  expect_told_as({[] { return flow_1v1_no_winner(w2, w1); }, [] { return finish_time_limit(); },
                  [] { return aftermath_brawl_to_back(w2, w1); }},
                 "a draw, then a brawl");
  // No run-in booked: the run-in's scenes are left out, the clean finish and
  // the ending's own clean form are told.
  book_singles(1, 3, 9);
  match_rec.run_in1 = 0;
  expect_told_as({[] { return flow_1v1_singles(w1, w2); }}, "an interference without a run-in");
  book_singles(10, 1, 18);
  match_rec.run_in1 = 0;
  expect_told_as({[] { return flow_1v1_tables(w1, w2); }, [] { return end_tables(w1, w2, 0, 0); },
                  [] { return aftermath_loser_leaves(w2, w1, 0); }},
                 "a clean tables match without a run-in");
  book_singles(10, 3);
  match_rec.run_in1 = 0;
  expect_told_as({[] { return flow_1v1_tables(w1, w2); }}, "a tables match won by a run-in nobody made");
  book_singles(9, 3);
  match_rec.run_in1 = 0;
  expect_told_as({[] { return flow_1v1_ladder(w1, w2); }}, "a ladder pushed over by a run-in nobody made");
  book_singles(9, 1);
  match_rec.run_in1 = 0;
  expect_told_as({[] { return flow_1v1_ladder(w1, w2); }, [] { return end_ladder(w1, w2); }},
                 "a clean ladder match without a run-in");
}

TEST_F(MatchNarration, ALayoutTheGameDoesNotHaveTellsNothing) {
  for (int16_t layout : {-1, 0, 12}) {
    book_singles(1, 1, 31);
    match_rec.style = layout;
    expect_told_as({}, "layout " + std::to_string(layout));
  }
}

// ---- Two against two ----------------------------------------------------------------

// W Full Three (P3), W2 Full Four; L Full Two (P2), L2 Full One.
TEST_F(MatchNarration, EveryTagMatchTypeTellsItsFlowAndEnding) {
  const auto flow = [](std::string (*f)(int16_t, int16_t, int16_t, int16_t)) -> Told {
    return [f] { return f(w3, w4, w2, w1); };
  };
  const Told clean = [] { return finish_clean_tag(w3, w4, w2); };
  const Told celebration = [] { return aftermath_team_celebration(w3, w4); };
  const std::vector<std::pair<int16_t, Pieces>> types{
      {1, {flow(flow_2v2_tag), clean, celebration}},
      {2, {flow(flow_2v2_hardcore), clean, celebration}},
      {3, {flow(flow_2v2_cage), [] { return end_tag_cage(w3, w4, w2, w1, first_worker, last_worker); }, celebration}},
      {4, {flow(flow_2v2_ladder), [] { return end_tag_ladder(w3, w4, w2, w1); }, celebration}},
      {5, {flow(flow_2v2_tables), [] { return end_tables(w3, w2, first_worker, last_worker); }, celebration}},
      {6, {flow(flow_2v2_tag), clean, celebration}},
      // No such match type: told as a tag match without its flow.
      {7, {clean, celebration}},
      {0, {clean, celebration}},
  };
  for (const auto& [type, pieces] : types) {
    book_tag(type, 1, 28);
    expect_told_as(pieces, "tag match type " + std::to_string(type));
  }
  // The ladder's bad fall and the tables' turning partner.
  book_tag(4, 10);
  expect_told_as({flow(flow_2v2_ladder), [this] { return finish_sick_bump(match_rec, w3, w2, w4, w1, road_); }},
                 "a ladder match's bad fall");
  book_tag(5, 12);
  expect_told_as({flow(flow_2v2_tables), [] { return end_tables(w3, w2, w1, 0); }}, "the loser's partner turns");
  book_tag(5, 3);
  match_rec.run_in2 = 0;
  expect_told_as({flow(flow_2v2_tables), [] { return end_tables(w3, w2, first_worker, 0); }}, "one run-in");
}

TEST_F(MatchNarration, EveryTagFinishCodeByItsRoutineAndWorkers) {
  const Told flow = [] { return flow_2v2_tag(w3, w4, w2, w1); };
  const Told even = [] { return flow_2v2_no_winner(w1, w2, w3, w4); };
  constexpr int16_t r1 = first_worker, r2 = last_worker;
  struct Case {
    int16_t finish;
    bool two_run_ins;
    Pieces pieces;
  };
  const std::vector<Case> cases{
      {1, true, {flow, [] { return finish_clean_tag(w3, w4, w2); }}},
      {2, true, {flow, [] { return finish_count_out(w3, w2); }}},
      {3, false, {flow, [] { return finish_interference(r1, w2, w3); }}},
      {3, true, {flow, [] { return finish_pair_interference(r1, r2, w2, w3); }}},
      {4, false, {flow, [] { return finish_botched_interference(r1, w3, w2); }}},
      {4, true, {flow, [] { return finish_pair_botched_interference(r1, r2, w3, w2); }}},
      {5, true, {flow, [] { return finish_cheating(w3, w2); }}},
      {6, true, {even, [] { return line_chaos_dq(w1, w2, w3, w4); }}},
      {7, true, {even, [] { return finish_double_count_out_tag(w1, w2, w3, w4); }}},
      {8, true, {even, [this] { return finish_no_contest_tag(w1, w3, r1, w2, w4, crowd_); }}},
      {9, true, {flow}},
      {10, true, {flow, [this] { return finish_sick_bump(match_rec, w3, w2, w4, w1, road_); }}},
      // The loser's partner misses the winner and fells the loser.
      {11, true, {flow, [] { return line_clothesline_miss(w2, w1, w3); }, [] { return finish_clean(w3, w2); }}},
      {12, true, {flow, [] { return finish_backstab(w2, w1, w3); }}},
      {13, false, {flow, [] { return finish_dq_interference(r1, w3, w2); }}},
      {13, true, {flow, [] { return finish_pair_dq_interference(r1, r2, w3, w4, w2); }}},
      {14, true, {flow, [] { return finish_dq(w3, w2); }}},
      {15, true, {even, [] { return finish_time_limit(); }}},
      {16, true, {flow, [] { return finish_reversed_dq(w3, w2); }}},
      {17, false, {flow, [] { return finish_interference(r1, w3, w2); }, [] { return reverse_decision(w2); }}},
      {17, true, {flow, [] { return finish_pair_interference(r1, r2, w3, w2); }, [] { return reverse_decision(w2); }}},
      {18, true, {flow, [] { return finish_referee_attack(r1, w2, w3); }}},
      {19, true, {flow, [] { return finish_quick_count(r1, w2, w3); }}},
      {20, true, {flow, [] { return finish_unfair_dq(r1, w2, w3); }}},
  };
  for (int16_t type : {1, 6}) {
    for (const Case& c : cases) {
      book_tag(type, c.finish);
      if (!c.two_run_ins) match_rec.run_in2 = 0;
      expect_told_as(c.pieces, "type " + std::to_string(type) + ", finish " + std::to_string(c.finish) +
                                   (c.two_run_ins ? ", two run-ins" : ", one run-in"));
    }
  }
}

TEST_F(MatchNarration, EveryTagAftermathCodeByItsRoutineAndWorkers) {
  const Told flow = [] { return flow_2v2_tag(w3, w4, w2, w1); };
  const Told clean = [] { return finish_clean_tag(w3, w4, w2); };
  constexpr int16_t a1 = last_worker, a2 = first_worker;  // after the bell
  constexpr int16_t r1 = first_worker, r2 = last_worker;  // in the finish
  struct Case {
    int16_t aftermath;
    bool two_attackers;
    Told scene;
  };
  const std::vector<Case> cases{
      {0, true, nullptr},
      {1, true, nullptr},
      {2, true, [] { return aftermath_team_revenge_attack(w2, w1, w3, w4); }},
      {3, true, [] { return aftermath_team_beat_down(w3, w4, w2, w1); }},
      {4, true, [] { return aftermath_partner_turn(w1, w2); }},
      {5, true, [] { return aftermath_partner_turn(w2, w1); }},
      {6, true, [] { return aftermath_partner_turn(w3, w4); }},
      {7, true, [] { return aftermath_partner_turn(w4, w3); }},
      {8, true, [] { return aftermath_continued_brawling(w1, w2, w3, w4); }},
      {9, true, [] { return aftermath_team_beat_down(w1, w2, w3, w4); }},
      {10, true, [] { return aftermath_team_beat_down(w3, w4, w1, w2); }},
      {11, true, [] { return aftermath_pair_continues_assault(r1, r2, w1, w2); }},
      {12, true, [] { return aftermath_three_on_two(w3, w4, r1, w1, w2); }},
      {13, true, [] { return aftermath_team_revenge_attack(w1, w2, r1, 0); }},
      {14, true, [] { return aftermath_team_revenge_attack(w1, w2, r1, r2); }},
      {15, true, [] { return aftermath_three_team_brawl(w1, w2, w3, w4, r1, r2); }},
      {16, true, [] { return aftermath_losers_argue(w1, w2); }},
      {17, true, [] { return aftermath_three_on_one(w2, w1, w3, w4); }},
      {18, true, [] { return aftermath_team_save(a1, a2, r1, r2); }},
      {18, false, [] { return aftermath_team_save(a1, 0, r1, r2); }},
      {19, true, [] { return aftermath_failed_team_save(a1, a2, r1, r2); }},
      {20, true, [] { return aftermath_teams_brawl_to_back(w1, w2, w3, w4); }},
      {21, false, [] { return aftermath_run_in(a1, w1); }},
      {21, true, [] { return aftermath_pair_run_in(a1, a2, w1); }},
      {22, false, [] { return aftermath_run_in(a1, w2); }},
      {23, true, [] { return aftermath_pair_run_in(a1, a2, w3); }},
      {24, false, [] { return aftermath_run_in(a1, w4); }},
      {24, true, [] { return aftermath_pair_run_in(a1, a2, w4); }},
      {25, true, [] { return aftermath_run_in_on_team(a1, a2, w1, w2); }},
      {25, false, [] { return aftermath_run_in_on_team(a1, 0, w1, w2); }},
      {26, true, [] { return aftermath_run_in_on_team(a1, a2, w3, w4); }},
      {27, true, [] { return aftermath_run_in_on_both_teams(a1, a2, w1, w2, w3, w4); }},
      {27, false, [] { return aftermath_run_in_on_both_teams(a1, 0, w1, w2, w3, w4); }},
      {28, true, [] { return aftermath_team_celebration(w3, w4); }},
      {29, true, [] { return aftermath_guest_ref_beat_down(first_worker, w2); }},
      {30, true, [] { return aftermath_guest_ref_attacked(w2, first_worker); }},
      {31, false, [] { return aftermath_failed_run_in(a1, w1); }},
      {31, true, [] { return aftermath_failed_pair_run_in(a1, a2, w1); }},
      {32, true, [] { return aftermath_failed_pair_run_in(a1, a2, w2); }},
      {33, false, [] { return aftermath_failed_run_in(a1, w3); }},
      {34, true, [] { return aftermath_failed_pair_run_in(a1, a2, w4); }},
      {35, true, [] { return aftermath_failed_run_in_on_team(a1, a2, w1, w2); }},
      {36, false, [] { return aftermath_failed_run_in_on_team(a1, 0, w3, w4); }},
      {37, true, nullptr},
  };
  for (const Case& c : cases) {
    book_tag(1, 1, c.aftermath);
    if (!c.two_attackers) match_rec.attacker2 = 0;
    Pieces pieces{flow, clean};
    if (c.scene) pieces.push_back(c.scene);
    expect_told_as(pieces, "aftermath " + std::to_string(c.aftermath) +
                               (c.two_attackers ? ", two attackers" : ", one attacker"));
  }
}

// Which team is which: the victims of a run-in's assault are the winners
// after a DQ through interference; the loser on the other side changes the
// teams; and after a finish without a winner nobody has a partner.
TEST_F(MatchNarration, TheTagScenesFindTheirTeamsFromTheBooking) {
  constexpr int16_t r1 = first_worker, r2 = last_worker;
  const Told flow = [] { return flow_2v2_tag(w3, w4, w2, w1); };
  const Told dq = [] { return finish_pair_dq_interference(r1, r2, w3, w4, w2); };
  book_tag(1, 13, 11);
  expect_told_as({flow, dq, [] { return aftermath_pair_continues_assault(r1, r2, w3, w4); }}, "11 after a DQ");
  book_tag(1, 13, 12);
  expect_told_as({flow, dq, [] { return aftermath_three_on_two(w1, w2, r1, w3, w4); }}, "12 after a DQ");

  // Full Four (P4) loses to Full One (P1).
  const auto booked_the_other_way = [](int16_t finish, int16_t aftermath) {
    book_tag(1, finish, aftermath);
    match_rec.winner_id = w1;
    match_rec.loser_ids[0] = w4;
  };
  const Told other_flow = [] { return flow_2v2_tag(w1, w2, w4, w3); };
  const Told other_clean = [] { return finish_clean_tag(w1, w2, w4); };
  const std::vector<std::pair<int16_t, Told>> scenes{
      {13, [] { return aftermath_team_revenge_attack(w3, w4, r1, 0); }},
      {16, [] { return aftermath_losers_argue(w3, w4); }},
      {17, [] { return aftermath_three_on_one(w4, w3, w1, w2); }},
      {28, [] { return aftermath_team_celebration(w1, w2); }},
  };
  for (const auto& [code, scene] : scenes) {
    booked_the_other_way(1, code);
    expect_told_as({other_flow, other_clean, scene}, "the other way, aftermath " + std::to_string(code));
  }

  // Time limit: no partners for the team scenes, but the loser's partner of
  // the participants still argues with him.
  const Told even = [] { return flow_2v2_no_winner(w1, w2, w3, w4); };
  const Told time_limit = [] { return finish_time_limit(); };
  book_tag(1, 15, 2);
  expect_told_as({even, time_limit}, "revenge after a time limit");
  book_tag(1, 15, 3);
  expect_told_as({even, time_limit}, "a beat-down after a time limit");
  book_tag(1, 15, 16);
  expect_told_as({even, time_limit, [] { return aftermath_losers_argue(w1, w2); }}, "losers argue after a time limit");
  // A winner who is not among the participants has no partner.
  book_tag(1, 1);
  match_rec.winner_id = last_worker;
  expect_told_as({}, "a winner from outside the match");
}

// ---- On the show ---------------------------------------------------------------------

class MatchNarrationOnShow : public SegmentEffectsTest {
 protected:
  void SetUp() override {
    SegmentEffectsTest::SetUp();
    std::vector<WrestlerRecord> workers{worker(1), worker(2), worker(3)};
    workers[0].finisher1 = fixed_text("Granite Drop", 25);
    workers[0].finisher2 = fixed_text("Granite Drop", 25);
    store(workers);
  }
  static SegmentRecord singles(int16_t finish, int16_t aftermath) {
    SegmentRecord s = match_of(1, 1, 2);
    s.finish = finish;
    s.aftermath = aftermath;
    s.run_in1 = 3;
    return s;
  }
};

TEST_F(MatchNarrationOnShow, TheReportGetsThePlayByPlayAfterItsTitleLine) {
  seed_random(61);
  run_segment(engine_, singles(1, 0));
  const std::string report = engine_.view.txtreport.text;
  const std::string title = "Worker 1 vs Worker 2\r\n\r\n";
  ASSERT_EQ(report.rfind(title, 0), 0u) << report;
  EXPECT_NE(report.find("Granite Drop", title.size()), std::string::npos) << report;

  // The same match under the same draws with the winner celebrating: the
  // scene follows the report as it was.
  show::ShowEngine celebrating;
  seed_random(61);
  run_segment(celebrating, singles(1, 31));
  const std::string with_scene = celebrating.view.txtreport.text;
  ASSERT_EQ(with_scene.rfind(report, 0), 0u) << with_scene;
  EXPECT_NE(with_scene.find("Worker 1", report.size()), std::string::npos) << with_scene;
}

TEST_F(MatchNarrationOnShow, ABadFallsInjuryGoesToTheRoadAgent) {
  difficulty = 4;
  run_segment(engine_, singles(10, 0));
  EXPECT_NE(engine_.view.txtroad.text.find("Worker 2 has sustained an injury as a result of a bad bump!"),
            std::string::npos)
      << engine_.view.txtroad.text;
  EXPECT_EQ(engine_.view.txtreport.text.find("injury"), std::string::npos) << engine_.view.txtreport.text;
  EXPECT_EQ(trim(stored(2).status), "Inj");
}

TEST_F(MatchNarrationOnShow, ARunInOnHisOwnSideBafflesTheCrowd) {
  // All three are faces: the run-in attacks both, and the crowd is lost.
  std::vector<WrestlerRecord> workers{worker(1), worker(2), worker(3)};
  for (WrestlerRecord& w : workers) w.disposition[0] = fixed_text("F", 1);
  store(workers);
  show::ShowEngine drawn;
  seed_random(62);
  run_segment(drawn, singles(7, 0));
  seed_random(62);
  run_segment(engine_, singles(8, 0));
  EXPECT_NE(engine_.view.txtreport.text.find("The crowd are baffled"), std::string::npos);
  EXPECT_EQ(engine_.match_crowd, drawn.match_crowd - 20);
}

}  // namespace
}  // namespace test_match_narration
