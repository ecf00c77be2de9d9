// The feud rules apart from the screens: Maelis's advice tables, the price of
// ending a feud off camera, the refusal thresholds and the starting heat.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/reaction_mails.h"
#include "core/records.h"
#include "roster/feud_rules.h"

namespace test_feud_rules {
using namespace core;
using namespace feud_rules;

namespace {

// A feud with the given tallies per side: clean, cheap, other, ambush.
FeudRecord tallied(bool singles, std::array<int16_t, 4> side1, std::array<int16_t, 4> side2) {
  FeudRecord f;
  f.singles = singles ? -1 : 0;
  f.wres1 = 1;
  f.clean_wins1 = side1[0];
  f.cheap_wins1 = side1[1];
  f.other_wins1 = side1[2];
  f.ambush_wins1 = side1[3];
  f.clean_wins2 = side2[0];
  f.cheap_wins2 = side2[1];
  f.other_wins2 = side2[2];
  f.ambush_wins2 = side2[3];
  return f;
}

const AdviceNames singles_names{"Dax Thornwell", "Ilsa Marrow", "him ", "her "};
const AdviceNames tag_names{"The Iron Gulls", "Roux \\ Voss", "", ""};

struct AdviceCase {
  const char* what;
  std::array<int16_t, 4> side1;
  std::array<int16_t, 4> side2;
  std::string opinion;
};

}  // namespace

// ---- Advice ----------------------------------------------------------------------

TEST(FeudAdvice, SinglesRulesInOrderWithTheDefault) {
  const std::vector<AdviceCase> cases = {
      {"no battles", {0, 0, 0, 0}, {0, 0, 0, 0},
       "You need to build this rivalry up more. Use matches, interviews and angles to heat things up."},
      {"three battles", {1, 1, 0, 0}, {1, 0, 0, 0},
       "You need to build this rivalry up more. Use matches, interviews and angles to heat things up."},
      {"3 to 3 without cheating", {2, 0, 1, 0}, {1, 0, 1, 1},
       "How about giving one worker a few victories by cheating? Good vs Evil always draws well."},
      {"0 to 7, side 2 cheating", {0, 0, 0, 0}, {3, 4, 0, 0},
       "I like the way this has been set-up. Giving Dax Thornwell the big clean victory would end the feud nicely."},
      {"7 to 0, side 1 cheating", {0, 4, 3, 0}, {0, 0, 0, 0},
       "I like the way this has been set-up. Giving Ilsa Marrow the big clean victory would end the feud nicely."},
      {"0 to 7 with only 3 cheap wins goes on to rule 8", {0, 0, 0, 0}, {3, 3, 1, 0},
       "Giving Ilsa Marrow the win at this stage would give her a huge lift, but seriously dent the popularity of "
       "Dax Thornwell!"},
      {"13 battles", {3, 1, 2, 1}, {3, 1, 1, 1},
       "This feud has been built up superbly. I'd end it with a gimmick match, then move both workers onto new "
       "feuds."},
      {"12 battles 6 to 6", {3, 1, 1, 1}, {2, 2, 1, 1},
       "Nice evenly balanced feud, if this continues then both workers should benefit from it when you choose to "
       "end it."},
      {"8 to 1", {4, 2, 2, 0}, {0, 1, 0, 0},
       "Giving Dax Thornwell the win at this stage would give him a huge lift, but seriously dent the popularity of "
       "Ilsa Marrow!"},
      {"3 to 2", {1, 1, 1, 0}, {1, 1, 0, 0},
       "I'd either continue keeping the feud relatively even, or let one of the workers get a large advantage."},
      {"7 to 5", {3, 2, 1, 1}, {2, 1, 1, 1}, "I think this feud is about ready to be ended."},
      {"5 to 1", {2, 2, 1, 0}, {0, 1, 0, 0}, "I'd keep developing this feud, it is getting interesting."},
      {"1 to 4", {0, 1, 0, 0}, {2, 1, 1, 0}, "I'd keep developing this feud, it is getting interesting."},
  };
  for (const AdviceCase& c : cases) {
    EXPECT_EQ(feud_advice_text(tallied(true, c.side1, c.side2), singles_names), c.opinion) << c.what;
  }
}

TEST(FeudAdvice, TagRulesInOrderAlwaysFindOne) {
  const std::vector<AdviceCase> cases = {
      {"no battles", {0, 0, 0, 0}, {0, 0, 0, 0}, "You need to build this rivalry up more, it has barely begun."},
      {"2 to 2 without cheating", {1, 0, 1, 0}, {2, 0, 0, 0},
       "I'd give one of the teams a few cheap wins - clean-cut faces vs cheating heels always draws."},
      {"0 to 6, team 2 cheating", {0, 0, 0, 0}, {1, 4, 1, 0},
       "This feud is poised perfectly for The Iron Gulls to get a climatic clean victory to end the feud."},
      {"6 to 0, team 1 cheating", {0, 5, 1, 0}, {0, 0, 0, 0},
       "This feud is poised perfectly for Roux \\ Voss to get a climatic clean victory to end the feud."},
      {"10 to 5", {5, 3, 1, 1}, {2, 1, 1, 1},
       "This feud has been built up well, i think we should end it with a big gimmick bout, then move both teams "
       "onto new feuds."},
      {"4 to 4", {2, 1, 1, 0}, {3, 1, 0, 0},
       "A nice even feud - i'd let one team get slightly ahead, then have the other team win the feud-ending bout "
       "to even the score."},
      {"4 to 2", {2, 1, 1, 0}, {1, 1, 0, 0}, "Roux \\ Voss would lose popularity if they lost the feud at this stage."},
      {"2 to 6", {1, 1, 0, 0}, {4, 1, 1, 0}, "Roux \\ Voss would lose popularity if they lost the feud at this stage."},
      {"1 to 7", {0, 1, 0, 0}, {3, 2, 1, 1},
       "The Iron Gulls would lose popularity if they lost the feud at this stage."},
  };
  for (const AdviceCase& c : cases) {
    EXPECT_EQ(feud_advice_text(tallied(false, c.side1, c.side2), tag_names), c.opinion) << c.what;
  }
}

TEST(FeudAdvice, PronounFollowsTheWorkersSex) {
  EXPECT_EQ(advice_pronoun(-1), "him ");
  EXPECT_EQ(advice_pronoun(0), "her ");
}

// ---- Ending a feud off camera ----------------------------------------------------

TEST(OffCameraPenalty, TableByCardPosition) {
  struct Row {
    int16_t position;
    int16_t morale, over, below, opinion, kind;
  };
  for (const Row& r : std::vector<Row>{{1, 25, 8, 85, 10, reaction::feud_ended_off_camera_main_event},
                                       {2, 20, 6, 70, 10, reaction::feud_ended_off_camera},
                                       {3, 10, 5, 60, 10, reaction::feud_ended_off_camera}}) {
    const OffCameraPenalty p = off_camera_penalty_for(r.position);
    EXPECT_EQ(p.morale, r.morale) << r.position;
    EXPECT_EQ(p.over, r.over) << r.position;
    EXPECT_EQ(p.over_below, r.below) << r.position;
    EXPECT_EQ(p.opinion, r.opinion) << r.position;
    EXPECT_EQ(p.mail_kind, r.kind) << r.position;
  }
  EXPECT_EQ(reaction::feud_ended_off_camera_main_event, 24);
  EXPECT_EQ(reaction::feud_ended_off_camera, 25);
  for (const int16_t position : {0, 4, 5, 6, 7, 25, 50}) {
    WrestlerRecord w;
    w.morale = 50;
    w.over = 10;
    w.player_opinion = 50;
    EXPECT_FALSE(apply_off_camera_penalty(w, off_camera_penalty_for(position))) << position;
    EXPECT_EQ(w.morale, 50);
    EXPECT_EQ(w.over, 10);
    EXPECT_EQ(w.player_opinion, 50);
  }
}

TEST(OffCameraPenalty, OverThresholdOnBothSidesAndFloors) {
  struct Case {
    int16_t position, morale, over, opinion;
    bool complains;
    int16_t morale_after, over_after, opinion_after;
  };
  const std::vector<Case> cases = {
      {1, 60, 90, 50, true, 35, 82, 40},   // 82 < 85
      {1, 60, 93, 50, false, 35, 85, 50},  // 85 is not below 85
      {2, 60, 60, 50, true, 40, 54, 40},
      {2, 60, 76, 50, false, 40, 70, 50},
      {2, 60, 75, 50, true, 40, 69, 40},
      {3, 60, 65, 50, false, 50, 60, 50},
      {3, 60, 64, 50, true, 50, 59, 40},
      {1, 15, 5, 4, true, 0, 0, 0},  // everything stops at 0
  };
  for (const Case& c : cases) {
    WrestlerRecord w;
    w.morale = c.morale;
    w.over = c.over;
    w.player_opinion = c.opinion;
    EXPECT_EQ(apply_off_camera_penalty(w, off_camera_penalty_for(c.position)), c.complains) << c.over;
    EXPECT_EQ(w.morale, c.morale_after) << c.over;
    EXPECT_EQ(w.over, c.over_after) << c.over;
    EXPECT_EQ(w.player_opinion, c.opinion_after) << c.over;
  }
}

// ---- Refusals --------------------------------------------------------------------

TEST(FeudRefusal, RelationshipLevels) {
  using namespace relationship_kind;
  const RelationKind none;
  EXPECT_EQ(singles_relationship_level(none), 0);
  for (const int16_t k : {blood_relative, love, loyalty}) EXPECT_EQ(singles_relationship_level(k), 2) << k;
  EXPECT_EQ(singles_relationship_level(friendship), 1);
  for (const int16_t k : {hate, dislike}) EXPECT_EQ(singles_relationship_level(k), 0) << k;

  struct Tag {
    RelationKind w3, w4;
    int16_t level;
  };
  for (const Tag& t : std::vector<Tag>{
           {none, none, 0},
           {blood_relative, none, 1},  // 2 folds to 1
           {friendship, none, 1},
           {none, love, 1},
           {none, friendship, 1},
           {blood_relative, friendship, 2},  // 3 folds to 2
           {loyalty, love, 2},
           {none, hate, 0},  // -1 folds to 0
           {hate, dislike, 0},
           {friendship, dislike, 0},
           {blood_relative, hate, 1},
       }) {
    EXPECT_EQ(tag_relationship_level(t.w3, t.w4), t.level)
        << (t.w3 ? *t.w3 : -1) << " " << (t.w4 ? *t.w4 : -1);
  }
}

TEST(FeudRefusal, SinglesGapsAndPenalties) {
  struct Case {
    int16_t o1, o2, level;
    int refuser;
    int16_t penalty;
  };
  const std::vector<Case> cases = {
      {50, 70, 0, 0, 0},   {50, 71, 0, 2, 25},  {50, 90, 0, 2, 25},  {50, 91, 0, 2, 50},  {30, 90, 0, 2, 50},
      {29, 90, 0, 2, 70},  {90, 20, 0, 1, 70},  {70, 50, 0, 0, 0},   {71, 50, 0, 1, 25},  {50, 71, 2, 0, 0},
      {50, 71, 1, 0, 0},   {50, 90, 2, 0, 0},   {50, 91, 2, 2, 25},  {50, 92, 1, 2, 25},  {30, 100, 2, 2, 50},
      {10, 100, 2, 2, 70}, {10, 100, 0, 2, 70},
  };
  for (const Case& c : cases) {
    const Refusal r = judge_refusal(true, {c.o1, c.o2, 0, 0}, c.level);
    EXPECT_EQ(r.refuser, c.refuser) << c.o1 << " v " << c.o2 << " L" << c.level;
    EXPECT_EQ(r.speaker, c.refuser) << c.o1 << " v " << c.o2;
    EXPECT_EQ(r.penalty, c.penalty) << c.o1 << " v " << c.o2 << " L" << c.level;
  }
}

TEST(FeudRefusal, TagGapsPenaltiesAndSpeakers) {
  struct Case {
    std::array<int16_t, 4> over;
    int16_t level;
    int refuser, speaker;
    int16_t penalty;
  };
  const std::vector<Case> cases = {
      {{40, 40, 55, 55}, 0, 0, 0, 0},   // gap 30
      {{40, 40, 60, 51}, 0, 2, 3, 25},  // gap 31
      {{40, 40, 60, 60}, 0, 2, 3, 25},  // gap 40, a tie speaks as w3
      {{40, 40, 67, 68}, 0, 2, 4, 25},  // gap 55
      {{40, 40, 68, 68}, 0, 2, 3, 50},  // gap 56
      {{40, 40, 80, 75}, 0, 2, 3, 50},  // gap 75
      {{40, 40, 80, 76}, 0, 2, 3, 75},  // gap 76
      {{60, 71, 40, 40}, 0, 1, 2, 25},
      {{90, 90, 20, 20}, 0, 1, 1, 75},
      {{40, 40, 60, 60}, 1, 0, 0, 0},  // gap 30 after the shift
      {{40, 40, 60, 61}, 1, 2, 4, 25},
  };
  for (const Case& c : cases) {
    const Refusal r = judge_refusal(false, c.over, c.level);
    EXPECT_EQ(r.refuser, c.refuser) << c.over[2] << "+" << c.over[3];
    EXPECT_EQ(r.speaker, c.speaker) << c.over[2] << "+" << c.over[3];
    EXPECT_EQ(r.penalty, c.penalty) << c.over[2] << "+" << c.over[3];
  }
}

// ---- Starting heat ---------------------------------------------------------------

TEST(FeudHeat, PositionTableWhole) {
  const std::vector<int> change = {5, 0, -5, -10, -15, -30, -30, -30};
  for (int g = 0; g < static_cast<int>(change.size()); ++g) EXPECT_EQ(position_heat_change(g), change[g]) << g;
  EXPECT_EQ(disposition_code("F"), 0);
  EXPECT_EQ(disposition_code("T"), 1);
  EXPECT_EQ(disposition_code("H"), 2);
  EXPECT_EQ(disposition_code("X"), 0);
}

TEST(FeudHeat, SinglesWorkedExamplesAndLimits) {
  constexpr int16_t face = 0, tweener = 1, heel = 2;
  struct Case {
    const char* what;
    HeatWorker a, b;
    int16_t heat;
  };
  const std::vector<Case> cases = {
      {"face 80 against heel 60, both Main Event", {80, 1, face}, {60, 1, heel}, 60},
      {"faces 50 Midcard and 45 Jobber", {50, 3, face}, {45, 6, face}, 20},
      {"a non-wrestler skips the positions", {50, 25, face}, {45, 6, heel}, 50},
      {"100 and 100, face against heel", {100, 2, face}, {100, 2, heel}, 100},
      {"tweeners 10 and 40 Main Event and Jobber", {10, 1, tweener}, {40, 6, tweener}, 0},
      {"a tweener against a heel changes nothing", {50, 3, tweener}, {50, 4, heel}, 50},
      {"gap of 14 costs nothing", {64, 3, face}, {50, 3, heel}, 60},
      {"gap of 15 costs 10", {65, 3, face}, {50, 3, heel}, 50},
  };
  for (const Case& c : cases) EXPECT_EQ(feud_heat(true, {c.a, c.b, {}, {}}), c.heat) << c.what;
}

TEST(FeudHeat, TagTakesTheWeakerTeamAndSharedAlignmentOnce) {
  constexpr int16_t face = 0, heel = 2;
  // Teams of 70 and 51 (60) and 40 and 41 (40), faces against heels, level.
  EXPECT_EQ(feud_heat(false, {{{70, 2, face}, {51, 2, face}, {40, 2, heel}, {41, 2, heel}}}), 45);
  // All four faces: -15 once.
  EXPECT_EQ(feud_heat(false, {{{70, 2, face}, {51, 2, face}, {40, 2, face}, {41, 2, face}}}), 30);
  // A team mixing a face and a heel loses 10, each such team.
  EXPECT_EQ(feud_heat(false, {{{70, 2, face}, {51, 2, heel}, {40, 2, heel}, {41, 2, face}}}), 25);
  // Positions by the teams' averages: (1 + 2) / 2 = 1 against (5 + 6) / 2 = 5.
  EXPECT_EQ(feud_heat(false, {{{60, 1, face}, {60, 2, face}, {60, 5, heel}, {60, 6, heel}}}), 45);
  // A non-wrestler anywhere skips the positions.
  EXPECT_EQ(feud_heat(false, {{{60, 1, face}, {60, 25, face}, {60, 5, heel}, {60, 6, heel}}}), 60);
  // Limits.
  EXPECT_EQ(feud_heat(false, {{{5, 1, face}, {5, 1, face}, {5, 6, face}, {5, 6, face}}}), 0);
  EXPECT_EQ(feud_heat(false, {{{100, 3, face}, {100, 3, heel}, {100, 3, heel}, {100, 3, face}}}), 85);
  EXPECT_EQ(feud_heat(false, {{{100, 3, face}, {100, 3, face}, {100, 3, heel}, {100, 3, heel}}}), 100);
}

}  // namespace test_feud_rules
