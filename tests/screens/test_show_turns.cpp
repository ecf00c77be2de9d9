// Turns booked in a segment: the side a worker ends up on, how the crowd
// takes the turn, and which workers a match, an interview or a turn angle
// turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "show/engine/show_engine.h"
#include "tests/support/show_fixture.h"


namespace test_show_turns {
using namespace core;

namespace {

// Fixture for turn tests. It runs complete_turn inside a show and collects the workers whose last
// turn date is today.
class ShowTurnsTest : public SegmentEffectsTest {
 protected:
  // A worker of the player's promotion ready to turn, who has never turned,
  // with a slot at another promotion where he is a face.
  static WrestlerRecord turner(int16_t id, const std::string& side, int16_t over = 50) {
    // Slot 0 is the player's promotion, at the given side. Slot 1 is promotion 2, where the worker
    // is a face. A last turn date of 0 puts the previous turn far enough back that the turn is
    // never too soon.
    WrestlerRecord w = worker(id, over);
    w.disposition[0] = fixed_text(side, 1);
    w.turn_prepared = flag_true;
    w.last_turn_date = 0;
    w.employer[1] = 2;
    w.disposition[1] = fixed_text("F", 1);
    return w;
  }
  // The road text is cleared first so outcome_of reads only this turn.
  void turn(int16_t who, int16_t target) {
    engine_.view.txtroad.text.clear();
    during_show([&] { engine_.complete_turn(who, target); });
  }
  // The workers whose last turn is today.
  std::set<int16_t> turned() {
    std::set<int16_t> ids;
    for (const WrestlerRecord& w : read_file<WrestlerRecord>("wrestler.dat")) {
      if (w.last_turn_date == game_date) ids.insert(w.id);
    }
    return ids;
  }
  // Every worker from 1 to last is a prepared face, so any worker that turns shows up in turned().
  void store_cast(int16_t last) {
    std::vector<WrestlerRecord> cast;
    for (int16_t id = 1; id <= last; ++id) cast.push_back(turner(id, "F"));
    store(cast);
  }
};

enum Outcome { completed, poorly_received, too_soon, not_prepared };

// The checks run in this order. The too-soon sentence counts only at the very start of the text.
// Any other text, empty text included, is classed as not prepared.
Outcome outcome_of(const std::string& road) {
  if (road.find("'s turn was completed, and ") != std::string::npos) return completed;
  if (road.find("'s turn didn't work very well, and that affected the crowd. ") != std::string::npos)
    return poorly_received;
  if (road.find("The fans realised that ") == 0) return too_soon;
  return not_prepared;
}

TEST_F(ShowTurnsTest, TheSidesOfTurnerAndTargetDecideTheNewSide) {
  struct Case {
    const char* turner_side;
    const char* target_side;  // "" for a turn without target
    int16_t target_over;      // the turner is at 50
    const char* after;
    Outcome outcome;
  };
  // Read as turner on target. A face or heel turning on its own side completes, while a tweener on
  // a tweener never does. On a tweener target, a face or heel completes only when the target is at
  // least as over as the turner's 50: F on T at 49 goes poorly. F on H at 51 leaves the worker a
  // tweener, at 50 or below a heel.
  const std::vector<Case> cases{
      {"F", "F", 50, "H", completed},      {"F", "T", 49, "H", poorly_received}, {"F", "T", 50, "H", completed},
      {"F", "T", 51, "H", completed},      {"F", "H", 51, "T", poorly_received}, {"F", "H", 50, "H", poorly_received},
      {"F", "H", 49, "H", poorly_received}, {"H", "H", 50, "F", completed},      {"H", "T", 49, "F", poorly_received},
      {"H", "T", 50, "F", completed},      {"H", "F", 50, "T", poorly_received}, {"T", "F", 50, "H", completed},
      {"T", "H", 50, "F", completed},      {"T", "T", 51, "H", poorly_received}, {"T", "T", 50, "F", poorly_received},
      {"T", "T", 49, "F", poorly_received}, {"F", "", 0, "H", completed},        {"H", "", 0, "F", completed},
      {"T", "", 0, "H", completed},
  };
  for (const Case& c : cases) {
    // An empty target side means target 0. Worker 2 is still stored, as a face, so the target
    // check below covers him too.
    const bool targeted = std::string(c.target_side) != "";
    store({turner(1, c.turner_side), turner(2, targeted ? c.target_side : "F", c.target_over)});
    turn(1, targeted ? 2 : 0);
    const std::string what = std::string(c.turner_side) + " on " + (targeted ? c.target_side : "nobody") +
                             " of overness " + std::to_string(c.target_over);
    const WrestlerRecord w = stored(1);
    EXPECT_EQ(w.disposition[0], c.after) << what;
    // The side held at promotion 2 never changes.
    EXPECT_EQ(w.disposition[1], "F") << what << ": another promotion's slot";
    EXPECT_EQ(stored(2).disposition[0], targeted ? c.target_side : "F") << what << ": the target";
    const std::string& road = engine_.view.txtroad.text;
    EXPECT_EQ(outcome_of(road), c.outcome) << what << ": " << road;
    if (c.outcome == completed) {
      const std::string side = std::string(c.after) == "H" ? "heel. " : std::string(c.after) == "F" ? "face. " : "tweener. ";
      EXPECT_EQ(road.find("Worker 1's turn was completed, and he is now a " + side), 0u) << what;
    }
    // Every outcome, completed or not, clears the preparation flag and stamps today as the last
    // turn.
    EXPECT_EQ(w.turn_prepared, 0) << what;
    EXPECT_EQ(w.last_turn_date, game_date) << what;
  }
}

TEST_F(ShowTurnsTest, EachOutcomeMovesOvernessMoraleAndTheCrowdWithinItsRange) {
  struct Case {
    const char* what;
    Outcome outcome;
    int crowd_low, crowd_high;  // from a crowd of 50
    int over_low, over_high;    // change from 50
    int morale_low, morale_high;  // from 60
  };
  const std::vector<Case> cases{
      {"completed", completed, 51, 60, 1, 5, 60, 60},
      {"poorly received", poorly_received, 35, 35, -8, -1, 30, 49},
      {"too soon", too_soon, 40, 40, -10, -6, 10, 49},
      {"not prepared", not_prepared, 30, 30, -13, -9, 10, 49},
  };
  for (const Case& c : cases) {
    int crowd_low = 1000, crowd_high = -1000, over_low = 1000, over_high = -1000, morale_low = 1000, morale_high = -1000;
    int fresh_low = 100000, fresh_high = 0;
    for (int run = 0; run < 80; ++run) {
      WrestlerRecord w = turner(1, "F");
      // A turn 60 days after the last one is always too soon, since anything under 90 days is.
      if (c.outcome == too_soon) w.last_turn_date = game_date - 60;
      if (c.outcome == not_prepared) w.turn_prepared = 0;
      store({w, turner(2, "H", 40)});
      // The crowd is reset each run so the ranges measure one turn's effect from 50.
      engine_.match_crowd = 50;
      // Only the poorly received case has a target: worker 2, a heel at 40, on whom a face's turn
      // goes poorly.
      turn(1, c.outcome == poorly_received ? 2 : 0);
      ASSERT_EQ(outcome_of(engine_.view.txtroad.text), c.outcome) << c.what;
      const WrestlerRecord after = stored(1);
      crowd_low = std::min<int>(crowd_low, engine_.match_crowd);
      crowd_high = std::max<int>(crowd_high, engine_.match_crowd);
      over_low = std::min(over_low, after.over - 50);
      over_high = std::max(over_high, after.over - 50);
      morale_low = std::min<int>(morale_low, after.morale);
      morale_high = std::max<int>(morale_high, after.morale);
      fresh_low = std::min<int>(fresh_low, after.gimmick_freshness);
      fresh_high = std::max<int>(fresh_high, after.gimmick_freshness);
      if (c.outcome == not_prepared) {
        EXPECT_EQ(after.disposition[0], "F") << "an unprepared worker keeps his side";
      }
    }
    EXPECT_EQ(crowd_low, c.crowd_low) << c.what;
    EXPECT_EQ(crowd_high, c.crowd_high) << c.what;
    EXPECT_EQ(over_low, c.over_low) << c.what;
    EXPECT_EQ(over_high, c.over_high) << c.what;
    EXPECT_GE(morale_low, c.morale_low) << c.what;
    EXPECT_LE(morale_high, c.morale_high) << c.what;
    // For completed turns morale stays at 60, so the check only needs low to be at most high. For
    // the other outcomes morale must vary across the 80 runs.
    EXPECT_LT(morale_low, morale_high + (c.outcome == completed ? 1 : 0)) << c.what;
    // A man's act is fresh again: 150 + (1 to 5) x (51 to 350).
    EXPECT_GE(fresh_low, 201) << c.what;
    EXPECT_LE(fresh_high, 1900) << c.what;
  }
  // A woman's: 350 + the same.
  int fresh_low = 100000, fresh_high = 0;
  for (int run = 0; run < 40; ++run) {
    WrestlerRecord w = turner(1, "F");
    // Gender 0 gives "she" in the road text and the 350 base: 401 to 2100.
    w.gender = 0;
    store({w});
    turn(1, 0);
    fresh_low = std::min<int>(fresh_low, stored(1).gimmick_freshness);
    fresh_high = std::max<int>(fresh_high, stored(1).gimmick_freshness);
    EXPECT_EQ(engine_.view.txtroad.text.find("Worker 1's turn was completed, and she is now a heel. "), 0u);
  }
  EXPECT_GE(fresh_low, 401);
  EXPECT_LE(fresh_high, 2100);
  // Requiring a spread of more than 300 shows the freshness is drawn rather than fixed.
  EXPECT_GT(fresh_high, fresh_low + 300);
}

TEST_F(ShowTurnsTest, ATurnSoonAfterTheLastOneLeavesTheFansColder) {
  struct Case {
    int days_ago;
    int low, high;  // too-soon turns out of 150
  };
  for (const Case& c : std::vector<Case>{
           {89, 150, 150}, {90, 80, 120}, {179, 80, 120}, {180, 30, 70}, {364, 30, 70}, {365, 0, 0}}) {
    int soon = 0;
    for (int run = 0; run < 150; ++run) {
      WrestlerRecord w = turner(1, "F");
      w.last_turn_date = game_date - c.days_ago;
      store({w});
      turn(1, 0);
      if (outcome_of(engine_.view.txtroad.text) == too_soon) ++soon;
    }
    EXPECT_GE(soon, c.low) << c.days_ago << " days ago";
    EXPECT_LE(soon, c.high) << c.days_ago << " days ago";
  }
}

TEST_F(ShowTurnsTest, TheOvernessNoteShowsPointsOnEasyOnly) {
  difficulty = 1;
  std::set<int> seen;
  for (int run = 0; run < 40; ++run) {
    store({turner(1, "F")});
    turn(1, 0);
    const int change = stored(1).over - 50;
    seen.insert(change);
    const std::string expected = "Worker 1 gained " + std::to_string(change) + (change == 1 ? " point of " : " points of ") +
                                 "overness from this turn. ";
    const std::string& road = engine_.view.txtroad.text;
    // The note must close the road text. The min keeps substr in range if the text is shorter than
    // the note.
    EXPECT_EQ(road.substr(road.size() - std::min(road.size(), expected.size())), expected);
  }
  // A gain of exactly 1 must appear, to exercise the singular "point", along with at least one
  // other value.
  EXPECT_TRUE(seen.count(1) == 1 && seen.size() > 1);

  difficulty = 2;
  WrestlerRecord unprepared = turner(1, "F");
  unprepared.turn_prepared = 0;
  store({unprepared});
  turn(1, 0);
  // On difficulty 2 the note gives no number.
  EXPECT_EQ(engine_.view.txtroad.text,
            "The fans were baffled by Worker 1's behaviour, and that killed their enthusiasm. "
            "Worker 1 lost overness from this turn. ");

  // At the bounds the change is cut: nothing to lose at 0, nothing to gain at 100.
  unprepared.over = 0;
  store({unprepared});
  turn(1, 0);
  // At overness 0 there is nothing to lose, so the note is left out.
  EXPECT_EQ(engine_.view.txtroad.text,
            "The fans were baffled by Worker 1's behaviour, and that killed their enthusiasm. ");
  store({turner(1, "F", 100)});
  turn(1, 0);
  EXPECT_EQ(engine_.view.txtroad.text, "Worker 1's turn was completed, and he is now a heel. ");
  EXPECT_EQ(stored(1).over, 100);

  // The overness floor holds.
  unprepared.over = 30;
  unprepared.over_floor = 30;
  store({unprepared});
  turn(1, 0);
  EXPECT_EQ(stored(1).over, 30);
}

// Worker 9 is not on file, whether he is the turner or the target. Nothing is written: the record,
// the crowd and the road text stay as they were.
TEST_F(ShowTurnsTest, AWorkerNotOnFileTurnsNobody) {
  store({turner(1, "F")});
  engine_.match_crowd = 50;
  turn(1, 9);
  turn(9, 1);
  EXPECT_EQ(stored(1), turner(1, "F"));
  EXPECT_EQ(engine_.match_crowd, 50);
  EXPECT_EQ(engine_.view.txtroad.text, "");
}

// ---- Who turns -------------------------------------------------------------------------

constexpr int16_t referee = 11, run_in1 = 12, run_in2 = 13, attacker1 = 14, attacker2 = 15;

TEST_F(ShowTurnsTest, AMatchTurnsTheWorkersItsBookingNames) {
  struct Case {
    const char* what;
    int16_t layout, type, finish, aftermath, purpose, loser;
    std::set<int16_t> turned;
  };
  const std::vector<Case> cases{
      {"the guest referee, any layout", 3, 1, 1, 0, 43, 2, {referee}},
      {"2 vs 2, run-in 1 helps win", 2, 1, 3, 0, 18, 3, {run_in1}},
      {"2 vs 2, both run-ins help win", 2, 1, 3, 0, 19, 3, {run_in1, run_in2}},
      {"2 vs 2, run-in finish without a turn purpose", 2, 1, 3, 0, 0, 3, {}},
      {"2 vs 2, a run-in finish handles the aftermath", 2, 1, 3, 4, 0, 3, {}},
      {"2 vs 2, botched run-in", 2, 1, 4, 0, 18, 3, {run_in1}},
      {"2 vs 2, DQ through interference", 2, 1, 13, 0, 19, 3, {run_in1, run_in2}},
      {"2 vs 2, partner turns on loser p1", 2, 1, 12, 0, 0, 1, {2}},
      {"2 vs 2, partner turns on loser p4", 2, 1, 12, 0, 0, 4, {3}},
      {"2 vs 2, partner turns; the aftermath does not", 2, 1, 12, 4, 0, 1, {2}},
      {"2 vs 2, attacker 1 turns in the save", 2, 1, 1, 18, 34, 3, {attacker1}},
      {"2 vs 2, attacker 2 turns", 2, 1, 1, 21, 35, 3, {attacker2}},
      {"2 vs 2, both attackers on a pair", 2, 1, 1, 25, 36, 3, {attacker1, attacker2}},
      {"2 vs 2, attack without a turn purpose", 2, 1, 1, 25, 0, 3, {}},
      {"2 vs 2, p1 turns after the match", 2, 1, 1, 4, 0, 3, {1}},
      {"2 vs 2, p4 turns after the match", 2, 1, 1, 7, 0, 3, {4}},
      {"2 vs 2, p1 turns after the match, as booked", 2, 1, 1, 4, 12, 3, {1}},
      {"2 vs 2, the first pair turns after cheating to win", 2, 1, 5, 0, 16, 3, {1, 2}},
      {"2 vs 2, the second pair turns", 2, 1, 5, 0, 17, 3, {3, 4}},
      {"2 vs 2, a run-in finish leaves a pair's turn purpose alone", 2, 1, 3, 0, 16, 3, {}},
      {"2 vs 2, no purpose, no scene", 2, 1, 5, 0, 0, 3, {}},
      {"3 vs 3, finish 3", 7, 1, 3, 0, 0, 4, {1}},
      {"3 vs 3, finish 8", 7, 1, 8, 0, 0, 4, {6}},
      {"3 vs 3, finish 9", 7, 1, 9, 0, 0, 4, {}},
      {"3 vs 3, finish 2", 7, 1, 2, 0, 0, 4, {}},
      {"4 vs 4, finish 10", 8, 1, 10, 0, 0, 5, {8}},
      {"4 vs 4 of another type", 8, 2, 10, 0, 0, 5, {}},
      {"5 vs 5, finish 10", 11, 1, 10, 0, 0, 6, {8}},
      {"5 vs 5, finish 16", 11, 1, 16, 0, 0, 6, {9}},
      {"5 vs 5, finish 17", 11, 1, 17, 0, 0, 6, {10}},
      {"5 vs 5 of another type", 11, 2, 16, 0, 0, 6, {}},
      {"1 vs 1, run-in 1 helps win", 1, 1, 3, 0, 5, 2, {run_in1}},
      {"1 vs 1, run-in 1 after the match", 1, 1, 1, 4, 5, 2, {run_in1}},
      {"1 vs 1, run-in 1 without the purpose", 1, 1, 3, 0, 0, 2, {}},
      {"1 vs 1, the winner after a handshake", 1, 1, 1, 19, 10, 2, {1}},
      {"1 vs 1, the winner on the loser", 1, 1, 1, 0, 10, 2, {1}},
      {"1 vs 1, the loser attacks the winner", 1, 1, 1, 7, 11, 2, {2}},
      {"1 vs 1, the loser on the run-in", 1, 1, 1, 9, 11, 2, {2}},
      {"1 vs 1, the loser alone", 1, 1, 1, 3, 11, 2, {2}},
      {"1 vs 1, the loser without a scene", 1, 1, 1, 0, 11, 2, {}},
      {"1 vs 1, run-in 2 in the save", 1, 1, 1, 26, 31, 2, {run_in2}},
      {"3-way: only the referee rule", 3, 1, 3, 4, 10, 2, {}},
  };
  // Each case starts from 15 prepared faces and a 10-worker match. Finish, aftermath, purpose and
  // loser pick who turns, and turned() must equal the expected set exactly.
  for (const Case& c : cases) {
    store_cast(15);
    SegmentRecord s = match_of(c.layout, c.type, 10);
    s.finish = c.finish;
    s.aftermath = c.aftermath;
    s.purpose = c.purpose;
    s.loser_ids[0] = c.loser;
    s.referee_id = referee;
    s.run_in1 = run_in1;
    s.run_in2 = run_in2;
    s.attacker1 = attacker1;
    s.attacker2 = attacker2;
    match_rec = s;
    during_show([&] { engine_.match_turns(); });
    EXPECT_EQ(turned(), c.turned) << c.what;
  }
}

TEST_F(ShowTurnsTest, AnInterviewBookedAsATurnTurnsItsSpeakers) {
  struct Case {
    int16_t type, purpose;
    std::set<int16_t> turned;
  };
  // With purpose 3, interview types 1 to 4 turn different speakers from the five listed. Type 5,
  // and purpose 2 with type 1, turn nobody.
  for (const Case& c : std::vector<Case>{
           {1, 3, {1}}, {2, 3, {1, 2}}, {3, 3, {2}}, {4, 3, {2, 3}}, {5, 3, {}}, {1, 2, {}}}) {
    store_cast(6);
    SegmentRecord s = interview_of(c.type, 1);
    // Slots 1 to 5 hold workers 2 to 6; slot 0 is filled by interview_of.
    for (int16_t k = 2; k <= 6; ++k) s.participants[static_cast<std::size_t>(k - 1)] = k;
    s.purpose = c.purpose;
    match_rec = s;
    during_show([&] { engine_.interview_turns(); });
    EXPECT_EQ(turned(), c.turned) << "type " << c.type << " purpose " << c.purpose;
  }
  // A target of "None": the speaker turns on his own, face to heel.
  store({turner(1, "F"), turner(2, "H", 90)});
  match_rec = interview_of(1, 1);
  match_rec.purpose = 3;
  engine_.view.txtroad.text.clear();
  during_show([&] { engine_.interview_turns(); });
  EXPECT_EQ(stored(1).disposition[0], "H");
  EXPECT_EQ(outcome_of(engine_.view.txtroad.text), completed);
}

TEST_F(ShowTurnsTest, TurnAnglesTurnTheirCast) {
  struct Case {
    int16_t category, type;
    std::set<int16_t> turned;
  };
  std::vector<Case> cases;
  // Category 4 types are grouped by the cast they turn: worker 1 alone, workers 1 and 2, or
  // nobody. Category 5 turns nobody.
  for (int16_t t : {1, 2, 5, 18, 22, 24, 25, 27, 28, 29, 30}) cases.push_back({4, t, {1}});
  for (int16_t t : {3, 4, 9, 8, 10, 11, 15, 17}) cases.push_back({4, t, {1, 2}});
  for (int16_t t : {6, 7, 19, 20, 21, 26, 31, 32, 33, 14, 16, 23}) cases.push_back({4, t, {1}});
  for (int16_t t : {12, 13}) cases.push_back({4, t, {}});
  cases.push_back({5, 1, {}});
  // The stable named in the angle belongs to the show's promotion and is led by worker 7, who is
  // outside the angle's cast.
  StableRecord clan = StableRecord::new_record();
  clan.name = fixed_text("Clan", 25);
  clan.fed_id = show_fed;
  clan.leader = 7;
  clan.members[0] = 7;
  ASSERT_TRUE(rewrite_file(stb_stem, std::vector<StableRecord>{clan}));
  for (const Case& c : cases) {
    // Workers 1 to 7 are rewritten each case, so the stable's leader is on file too.
    store_cast(7);
    match_rec = angle_of(c.category, c.type, {1, 2, 3, 4, 5, 6}, "Clan");
    during_show([&] { engine_.angle_turns(); });
    EXPECT_EQ(turned(), c.turned) << "category " << c.category << " type " << c.type;
  }

  // Kicked out of the stable, a face turns on its heel leader: a face on a
  // heel never goes down well. Without the leader he would simply turn heel.
  store({turner(1, "F"), turner(7, "H")});
  // Type 14 with worker 1 alone. He is a face and leader 7 is a heel, so the turn goes poorly.
  match_rec = angle_of(4, 14, {1}, "Clan");
  engine_.view.txtroad.text.clear();
  during_show([&] { engine_.angle_turns(); });
  EXPECT_EQ(outcome_of(engine_.view.txtroad.text), poorly_received);
}

}  // namespace
}  // namespace test_show_turns
