// The scenes after the bell on the fixture workers under fixed draws: every
// scene of every routine is kept in golden/post_match_scenes.txt (see
// golden_files.h to write it afresh after a deliberate change); the cases
// where the booking or a worker changes the scene are checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/aftermath/post_match.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"

namespace test_post_match_scenes {
using namespace core;
using namespace narration;
namespace fs = std::filesystem;

namespace {

using Draws = std::vector<std::pair<int, int>>;
using Routine = std::function<std::string()>;

// Worker 99 ("Last") interferes, worker 5 ("Nobody") is a second run-in.
constexpr int16_t nobody = 5;

class PostMatchScenes : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    // The short names "Last" and "Nobody" are what the expected texts use when these two are named
    // briefly.
    change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Last", 10); });
    change_worker(nobody, [](WrestlerRecord& w) { w.short_name = fixed_text("Nobody", 10); });
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_first_finisher(w2, "Sky Fall", FinisherKind::top_rope);
    give_first_finisher(w3, "Quiet Hour", FinisherKind::submission);
    give_first_finisher(w4, "Low Bridge", FinisherKind::corner);
    give_first_finisher(last_worker, "Last Word", FinisherKind::ground);
    // Workers 2 and 1 form the registered pair whose team move the pair scenes name.
    give_team("Storm Pair", w2, w1, "Double Storm");
    // A tag match: Full One and Full Two beat Full Three and Full Four after
    // Last interfered.
    match_rec = SegmentRecord::blank();
    match_rec.style = 2;
    match_rec.participants[0] = w1;
    match_rec.participants[1] = w2;
    match_rec.participants[2] = w3;
    match_rec.participants[3] = w4;
    match_rec.winner_id = w1;
    match_rec.loser_ids[0] = w3;
    // Finish 3 with worker 99 as run_in1 is what lets the leaving scenes name an interferer.
    match_rec.finish = 3;
    match_rec.run_in1 = last_worker;
  }
  void TearDown() override {
    // match_rec is a global the routines read, so it is cleared before the base fixture tears
    // down.
    match_rec = SegmentRecord{};
    NarrationTest::TearDown();
  }

};

// The text a routine gives under draws that start with these, checked for
// the number of draws it made.
std::string told(const Draws& draws, const Routine& routine, int used) {
  // The seed is chosen so that its first draws give these (range, value) pairs; drawn_since then
  // checks that the routine made used draws, and the text is printed if it did not.
  const uint32_t seed = seed_giving(draws);
  seed_random(seed);
  std::string text = routine();
  EXPECT_TRUE(drawn_since(seed, used)) << text;
  return text;
}

// ---- Every scene ----------------------------------------------------------------

struct Member {
  const char* name;
  // A range of 3 makes the test run scenes 1 to 3, each forced by the draw (3, scene).
  int scenes;              // the draw's range; 0 when the routine draws nothing
  Routine routine;
  // Indexed by scene minus one: {3, 1, 3} means scenes 1 and 3 make three draws and scene 2 makes
  // one.
  std::vector<int> draws = {};  // draws made by scene, when not one
  // Copied into match_rec.aftermath before each run; the handshake routine picks its scene by this
  // code.
  int16_t aftermath = 0;   // the segment's aftermath code, when it matters
  int16_t finish = 3;
};

TEST_F(PostMatchScenes, EveryScene) {
  // The worker file is read before and after, to show the scenes leave it unchanged.
  const std::string workers_before = file_bytes("wrestler.dat");
  ASSERT_FALSE(workers_before.empty()) << "the slot's worker file is read";
  const std::vector<Member> members{
      {"brawl to back", 2, [] { return aftermath_brawl_to_back(w1, w2); }},
      {"teams brawl to back", 2, [] { return aftermath_teams_brawl_to_back(w1, w2, w3, w4); }},
      {"revenge attack on the winner", 6, [] { return aftermath_revenge_attack(w3, w1); }},
      {"thank helper", 3, [] { return aftermath_thank_helper(w1, last_worker); }},
      {"handshake (19)", 2, [] { return aftermath_handshake(w3, w4); }, {}, 19},
      {"cheap shot (20)", 0, [] { return aftermath_handshake(w2, w1); }, {}, 20},
      {"refusal (21)", 2, [] { return aftermath_handshake(w3, w4); }, {}, 21},
      {"refusal (22)", 2, [] { return aftermath_handshake(w3, w4); }, {}, 22},
      {"cheap shot (28)", 0, [] { return aftermath_handshake(w1, w3); }, {}, 28},
      {"loser leaves after interference", 2, [] { return aftermath_loser_leaves(w3, w1, last_worker); }},
      {"winner leaves after botched interference", 2, [] { return aftermath_winner_leaves(w1, w3, last_worker); },
       {}, 0, 4},
      {"three on one", 3, [] { return aftermath_three_on_one(w3, w4, w1, w2); }},
      {"beat down", 3, [] { return aftermath_beat_down(w1, w3); }},
      {"fights both off", 3, [] { return aftermath_fights_both_off(w3, w1, last_worker); }},
      {"victory celebration", 3, [] { return aftermath_victory_celebration(w3); }},
      {"team celebration", 3, [] { return aftermath_team_celebration(w1, w2); }},
      {"three way brawl", 3, [] { return aftermath_three_way_brawl(w1, w3, last_worker); }},
      {"three team brawl", 3, [] { return aftermath_three_team_brawl(w1, w2, w3, w4, last_worker, nobody); }},
      {"team beat down", 3, [] { return aftermath_team_beat_down(w1, w2, w3, w4); }},
      {"team revenge on a pair", 2, [] { return aftermath_team_revenge_attack(w3, w4, w1, w2); }},
      {"team revenge on one", 2, [] { return aftermath_team_revenge_attack(w3, w4, last_worker, 0); }},
      {"partner turn", 3, [] { return aftermath_partner_turn(w4, w3); }},
      {"pair run-in on both teams", 2, [] { return aftermath_run_in_on_both_teams(last_worker, nobody, w1, w2, w3, w4); },
       {2, 2}},
      {"chair rampage", 2, [] { return aftermath_chair_rampage(last_worker, w1, w3); }},
      {"two on one", 3, [] { return aftermath_two_on_one(w1, last_worker, w3); }},
      {"three on two", 2, [] { return aftermath_three_on_two(w1, w2, last_worker, w3, w4); }},
      {"pair continues assault", 2, [] { return aftermath_pair_continues_assault(last_worker, nobody, w3, w4); }},
      {"continued brawling", 2, [] { return aftermath_continued_brawling(w1, w2, w3, w4); }},
      {"losers argue", 3, [] { return aftermath_losers_argue(w4, w3); }},
      {"guest referee beats down", 3, [] { return aftermath_guest_ref_beat_down(w2, w3); }, {3, 1, 3}},
      {"guest referee attacked", 3, [] { return aftermath_guest_ref_attacked(w4, w3); }, {3, 1, 3}},
  };
  std::string all;
  for (const Member& m : members) {
    match_rec.aftermath = m.aftermath;
    match_rec.finish = m.finish;
    // A routine with range 0 runs once as scene 0 with no forced draws; otherwise scene runs from
    // 1 to the range, e.g. "beat down" runs with draws (3,1), (3,2) and (3,3).
    for (int scene = m.scenes == 0 ? 0 : 1; scene <= m.scenes; ++scene) {
      // The draw count comes from draws when it is given, else 1; "pair run-in on both teams"
      // gives {2, 2}, so each of its two scenes must make two draws.
      const int used = m.scenes == 0 ? 0 : m.draws.empty() ? 1 : m.draws[static_cast<std::size_t>(scene - 1)];
      const Draws draws = m.scenes == 0 ? Draws{} : Draws{{m.scenes, scene}};
      const std::string text = told(draws, m.routine, used);
      EXPECT_FALSE(text.empty()) << m.name << " " << scene;
      // Every scene ends in a space, so text added after it stays apart.
      EXPECT_EQ(text.back(), ' ') << m.name << " " << scene;
      // Each scene is headed "== name, scene n" in the golden text so a changed scene can be found
      // by name.
      all += "== " + std::string(m.name) + ", scene " + std::to_string(scene) + "\n" + text + "\n";
    }
  }
  // The scenes only tell: no worker is written.
  EXPECT_EQ(file_bytes("wrestler.dat"), workers_before);

  // The joined text must match the stored golden file next to this source.
  expect_golden(__FILE__, "post_match_scenes.txt", all);
}

// ---- Handshakes -------------------------------------------------------------------

TEST_F(PostMatchScenes, HandshakesOfTheFirstTwoParticipantsWhateverTheArguments) {
  struct Case {
    int16_t code;
    int draw;
    const char* text;
  };
  // The text names participants[0] and [1] (Full One, Full Two) although w4 and worker 99 are
  // passed: code 19 is accepted, 21 and 22 are refused.
  const Case cases[] = {
      {19, 1, "Full One offers a handshake to Short2...and he accepts it! "},
      {19, 2, "Full One extends his hand to Short2...and it is accepted! They shake! "},
      // Participant 1 refuses under 21, participant 2 under 22.
      {21, 1, "Full Two offers a handshake to Short1...but he spits at Full Two and walks off! "},
      {21, 2, "Full Two extends his hand to Short1...but it is ignored! "},
      {22, 1, "Full One offers a handshake to Short2...but he spits at Full One and walks off! "},
      {22, 2, "Full One extends his hand to Short2...but it is ignored! "},
  };
  for (const auto& c : cases) {
    match_rec.aftermath = c.code;
    EXPECT_EQ(told({{2, c.draw}}, [] { return aftermath_handshake(w4, last_worker); }, 1), c.text);
  }
  // Any other code tells nothing and draws nothing.
  match_rec.aftermath = 23;
  EXPECT_EQ(told({}, [] { return aftermath_handshake(w1, w2); }, 0), "");
}

TEST_F(PostMatchScenes, AManSpitsAWomanSneers) {
  // With a woman as participant 1, each text takes its pronoun from whichever participant acts;
  // the arguments 0, 0 show they go unused.
  match_rec.participants[0] = w3;  // Full Three is a woman
  match_rec.aftermath = 21;
  EXPECT_EQ(told({{2, 1}}, [] { return aftermath_handshake(0, 0); }, 1),
            "Full Two offers a handshake to Short3...but she sneers at Full Two and walks off! ");
  match_rec.aftermath = 22;
  EXPECT_EQ(told({{2, 1}}, [] { return aftermath_handshake(0, 0); }, 1),
            "Full Three offers a handshake to Short2...but he spits at Full Three and walks off! ");
  match_rec.aftermath = 19;
  EXPECT_EQ(told({{2, 2}}, [] { return aftermath_handshake(0, 0); }, 1),
            "Full Three extends her hand to Short2...and it is accepted! They shake! ");
}

TEST_F(PostMatchScenes, ACheapShotAfterAHandshakeFloorsTheFirstWorker) {
  // Codes 20 and 28 make no draw and, unlike the other codes, use the arguments: the second worker
  // floors the first and ends with the second worker's own finisher.
  for (const int16_t code : {20, 28}) {
    match_rec.aftermath = code;
    EXPECT_EQ(told({}, [] { return aftermath_handshake(w2, w3); }, 0),
              "Full Two offers a handshake to Short3...and she accepts it! No! Full Three levels Short2 with a cheap "
              "shot right hand! Full Three drops Short2 to the canvas. Full Three quickly locks on the Quiet Hour! "
              "Full Two has been floored after the match. ");
  }
}

// ---- Revenge, leaving --------------------------------------------------------------

TEST_F(PostMatchScenes, RevengeInTheRingFourTimesInSixOnACelebratingWinnerOrAStandingVictim) {
  // Draws 3 to 6 of 6 all give the in-ring attack; the opening line differs for the winner (w1)
  // and for another worker, and draw 1 gives a different scene.
  for (int draw = 3; draw <= 6; ++draw) {
    EXPECT_EQ(told({{6, draw}}, [] { return aftermath_revenge_attack(w3, w1); }, 1),
              "Full One is still in the ring celebrating. Full Three pushes the referee away. Full Three drops "
              "Short1 to the canvas. Full Three quickly locks on the Quiet Hour! ");
    EXPECT_EQ(told({{6, draw}}, [] { return aftermath_revenge_attack(w3, last_worker); }, 1),
              "Last Worker remains in the ring. Full Three pushes the referee away. Full Three drops Last to the "
              "canvas. Full Three quickly locks on the Quiet Hour! ");
  }
  EXPECT_EQ(told({{6, 1}}, [] { return aftermath_revenge_attack(w1, w3); }, 1),
            "Full One gives a murderous look toward Full Three...and attacks! Short3 gets dropped, and is battered "
            "with punches. Short1 picks her up...and launches her over the top rope to the floor. A small measure of "
            "revenge has been taken. ");
}

TEST_F(PostMatchScenes, LeavingNamesTheInterfererOnlyAfterItsFinish) {
  struct Case {
    int16_t finish, interferer;
    bool named;
  };
  // The loser's second scene names the interferer only with finish 3 and a nonzero interferer;
  // finish 4 or 1, or interferer 0, gives the plain ending.
  const Case cases[] = {{3, last_worker, true}, {3, 0, false}, {4, last_worker, false}, {1, last_worker, false}};
  for (const auto& c : cases) {
    match_rec.finish = c.finish;
    const std::string text = told({{2, 2}}, [&] { return aftermath_loser_leaves(w3, w1, c.interferer); }, 1);
    EXPECT_EQ(text, c.named ? "Full Three leaves the ring and heads off down the aisle. Short1 and Last remain in "
                              "the ring watching her get away. "
                            : "Full Three leaves the ring and heads off down the aisle. Short3 obviously wanted no "
                              "more of a beating tonight. ");
  }
  // The first scene never names anyone but the loser.
  EXPECT_EQ(told({{2, 1}}, [] { return aftermath_loser_leaves(w1, w3, last_worker); }, 1),
            "Full One slides out of the ring and leaves through the crowd. Obviously he's had enough for one night. ");

  // For the winner leaving, the interferer is named only with finish 4; scene 1 adds his full name
  // and scene 2 his short name.
  const Case winner_cases[] = {{4, last_worker, true}, {4, 0, false}, {3, last_worker, false}, {1, last_worker, false}};
  for (const auto& c : winner_cases) {
    match_rec.finish = c.finish;
    EXPECT_EQ(told({{2, 1}}, [&] { return aftermath_winner_leaves(w3, w1, c.interferer); }, 1),
              std::string("Full Three slides out of the ring and leaves through the crowd. She's happy to have the "
                          "win, and isn't going to hang around for Short1 ") +
                  (c.named ? "and Last Worker " : "") + "to get some payback. ");
    EXPECT_EQ(told({{2, 2}}, [&] { return aftermath_winner_leaves(w1, w3, c.interferer); }, 1),
              c.named ? "Full One leaves the ring and heads off down the aisle at speed. Short3 and Last remain in the "
                        "ring watching him retreat. Full One evidently didn't fancy the 2-on-1 payback! "
                      : "Full One leaves the ring and heads off down the aisle at speed. Short1 has the victory, and "
                        "isn't hanging around for Full Three to come looking for revenge. ");
  }
}

// ---- Pairs ---------------------------------------------------------------------------

TEST_F(PostMatchScenes, ThreeOnOneTellsTheTeamFinisherOnlyForARegisteredOne) {
  // One seed for the last of three scenes: it is the second of two.
  const Draws last{{3, 3}};
  // With the registered pair (w1, w2) as the last two arguments, the third scene names the pair
  // and their team move.
  EXPECT_EQ(told(last, [] { return aftermath_three_on_one(w3, w4, w1, w2); }, 1),
            "Full Four slaps Short3 around, then signals for Storm Pair to finish the job. They destroy Full Three "
            "with the Double Storm! The assault leaves Full Three down and out. ");
  // For a pair that is not registered, the third scene gives the same text as the second scene of
  // a two-scene draw.
  const std::string second = told({{2, 2}}, [] { return aftermath_three_on_one(w1, w2, w3, w4); }, 1);
  EXPECT_EQ(told(last, [] { return aftermath_three_on_one(w1, w2, w3, w4); }, 1), second);
  EXPECT_EQ(second.rfind("Full Two backs Short1 into a corner", 0), 0u) << second;
  // Registering the pair again with the move "None" makes scene three fall back the same way.
  give_team("Storm Pair", w1, w2, "None");
  EXPECT_EQ(told(last, [] { return aftermath_three_on_one(w3, w4, w1, w2); }, 1).rfind("Full Four backs Short3", 0),
            0u);
}

TEST_F(PostMatchScenes, TeamRevengeOnOneWorkerOrOnAPair) {
  struct Case {
    int16_t c, d;
    int draw;
    const char* text;
  };
  // Each "\\" in the source is one backslash, which the unregistered pair's names are joined with.
  const Case cases[] = {
      {w1, w2, 1,
       "Short3 \\ Short4 are not finished by any means! They rush forward and attack Storm Pair, sending them to the "
       "outside. Threats are exchanged as the chaos comes to an end. "},
      {w1, w2, 2,
       "Short3 \\ Short4 are not done yet, and attack Storm Pair! After an exchange of blows, Short1 and Short2 are "
       "laid out in the ring. "},
      {last_worker, 0, 1,
       "Short3 \\ Short4 are not finished, and rush forward to attack Last Worker, beating him brutally down to the "
       "canvas! "},
      {last_worker, 0, 2,
       "Short3 \\ Short4 have more on their mind, and attack Last Worker! After a flurry of blows, Last is left "
       "down and out in the ring. "},
  };
  // A zero second target means one worker: he is named in full and then by short name, while a
  // registered pair is named by its team name.
  for (const auto& c : cases) {
    EXPECT_EQ(told({{2, c.draw}}, [&] { return aftermath_team_revenge_attack(w3, w4, c.c, c.d); }, 1), c.text);
  }
}

// ---- The run-in on both teams --------------------------------------------------------

TEST_F(PostMatchScenes, ALoneAttackerEndsByHisFinishersKind) {
  // The lone attacker's opening makes no draws and is the same for every finisher kind; only the
  // ending that follows changes.
  const std::string opening =
      "Last Worker just hit the ringside area! He pummels Full Three with punches, then drags her over and onto the "
      "announcer's table...and hits a piledriver through it! He grabs a chair from nearby, and turns to see Short1 "
      "walking over...and blasts him with a shot to the face! Last Worker slides into the ring, where Full Two and "
      "Full Four are fighting. ";
  struct Case {
    FinisherKind kind;
    const char* ending;
  };
  const Case cases[] = {
      {FinisherKind::ground,
       "Short2 gets floored...and quickly blasted with a Bolt! Last Worker gets up...and promptly floors Full Four as "
       "well! Bolt! Last Worker has floored everyone! "},
      {FinisherKind::submission,
       "Short2 gets floored...and quickly trapped in a Bolt! Last Worker eventually lets go, but immediately slaps "
       "the same hold on Full Four as well! Last Worker has destroyed everyone! "},
      {FinisherKind::top_rope,
       "Short2 gets slammed by Short4...which is the perfect set-up for a Bolt! Last Worker gets up...and then floors "
       "Full Four as well! He goes back up to the top, and then leaps off with a Bolt! Last Worker has cleaned "
       "house! "},
      {FinisherKind::top_rope_standing,
       "Short4 turns...and Last Worker comes off top, hitting a Bolt! Short2 walks over and gets stunned too. Last "
       "Worker goes up top again, and leaps off, hitting the Bolt on Full Two. Last Worker has cleaned house! "},
      {FinisherKind::corner,
       "Short4 gets shoved into the corner, and Last Worker sets up and hits the Bolt! Short2 walks over and gets "
       "whipped into the opposite corner. Last Worker sets up again, and hits another Bolt. Last Worker has cleaned "
       "house! "},
      {FinisherKind::impact,
       "Short4 turns...and gets spiked with a Bolt! Short2 walks over...and also tastes a Bolt! Last Worker has "
       "destroyed everyone! "},
  };
  // A zero second attacker makes the scene the lone attacker's.
  const auto lone = [] { return aftermath_run_in_on_both_teams(last_worker, 0, w1, w2, w3, w4); };
  for (const auto& c : cases) {
    give_first_finisher(last_worker, "Bolt", c.kind);
    EXPECT_EQ(told({}, lone, 0), opening + c.ending);
  }
  // A blank finisher stands as it is; flags of no kind end the scene early.
  give_first_finisher(last_worker, "", FinisherKind::ground);
  // A blank finisher name leaves an empty gap where the move goes, and the ending still starts
  // right after the opening.
  EXPECT_EQ(told({}, lone, 0).find("Short2 gets floored...and quickly blasted with a ! Last Worker gets up"),
            opening.size());
  change_worker(last_worker, [](WrestlerRecord& w) { w.finisher1_type = {-1, 0, -1}; });
  // With these flags the text is the opening alone.
  EXPECT_EQ(told({}, lone, 0), opening);
  // A woman attacker.
  change_worker(last_worker, [](WrestlerRecord& w) { w.gender = 0; });
  EXPECT_EQ(told({}, lone, 0).rfind("Last Worker just hit the ringside area! She pummels Full Three", 0), 0u);
}

TEST_F(PostMatchScenes, TwoAttackersNeverTellTheLoneScene) {
  for (int draw = 1; draw <= 2; ++draw) {
    // Two attackers make two draws, (2, draw) then (5, 2); as the registered pair w1 and w2 they
    // are named by their team name and team move.
    const std::string text =
        told({{2, draw}, {5, 2}}, [] { return aftermath_run_in_on_both_teams(w1, w2, w3, w4, last_worker, nobody); }, 2);
    EXPECT_EQ(text.find("ringside area"), std::string::npos) << text;
    EXPECT_NE(text.find("Storm Pair"), std::string::npos) << text;
    EXPECT_NE(text.find("Double Storm"), std::string::npos) << text;
  }
  // An unregistered pair hits a stock move.
  EXPECT_EQ(told({{2, 1}, {5, 2}}, [] { return aftermath_run_in_on_both_teams(w3, w4, w1, w2, last_worker, nobody); }, 2),
            "Short3 \\ Short4 just hit the ring with chairs! Stereo chair shots put down Storm Pair! Last tries to "
            "attack, but gets beaten to the floor with punches and kicks. Nobody First has a brief offensive flurry, "
            "but gets nailed with a boot to the gut...and hit with the Double DDT! Short3 \\ Short4 have laid "
            "everyone out! ");
}

TEST_F(PostMatchScenes, PronounsOfAWorkerOfNeitherGender) {
  // With gender 5, the two-on-one texts have an empty space where a pronoun would go, while the
  // referee and celebration texts word the worker as a woman.
  change_worker(w3, [](WrestlerRecord& w) { w.gender = 5; });
  EXPECT_EQ(told({{3, 1}}, [] { return aftermath_two_on_one(w1, w2, w3); }, 1),
            "Short1 and Short2 put the boots to Full Three, stomping away on ");
  EXPECT_EQ(told({{3, 2}}, [] { return aftermath_two_on_one(w1, w2, w3); }, 1),
            "Short1 and Short2 beat away on Full Three, leaving spread-eagled on the canvas. ");
  EXPECT_EQ(told({{3, 2}}, [] { return aftermath_guest_ref_attacked(w1, w3); }, 1),
            "Full One has grabbed a chair from outside, and slides back into the ring. Full Three turns around, and "
            "gets floored and bust open with a brutal chair shot! Full One has floored Full Three with a chair  and "
            "left her referee's shirt stained with blood. ");
  // Elsewhere such a worker is worded as a woman.
  EXPECT_EQ(told({{3, 1}}, [] { return aftermath_victory_celebration(w3); }, 1),
            "Full Three remains in the ring, celebrating the victory. ");
  EXPECT_EQ(told({{3, 2}}, [] { return aftermath_victory_celebration(w3); }, 1),
            "Full Three goes into the crowd, where she celebrates her victory. ");
}

}  // namespace
}  // namespace test_post_match_scenes
