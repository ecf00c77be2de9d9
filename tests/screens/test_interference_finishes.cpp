// The finishes decided from outside the ring on the fixture workers under
// fixed draws: run-ins that help the winner or go wrong, the team-mate who
// turns, and the run-in that gets the loser disqualified. Each scene is
// checked whole, with what its routine closes it with, and the draws it makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/commentary/dispatch.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "tests/support/narration_fixture.h"

namespace test_interference_finishes {
using namespace core;
using namespace narration;

namespace {

using Draws = std::vector<std::pair<int, int>>;
using Passage = std::function<std::string()>;

// A routine under draws that start with `draws`: its text is `lead`, `text`
// and `follow`, the two passages drawing in that order after the scene's own
// draws, and nothing else is drawn.
struct Row {
  const char* what;
  Passage routine;
  // The scene's own draws as range and value, in order; seed_giving picks a seed that produces
  // them.
  Draws draws;
  std::string text;
  Passage follow = {};
  Passage lead = {};
};

// Finds a seed giving the row's draws, runs the routine and notes the next draw. It then reseeds,
// consumes the scene's draws, and calls lead then follow, so their text and draws come from the
// same point in the sequence as inside the routine. Worked: one-run-in row 1 draws 1 of 7, then
// finish_clean makes its own draws; the replay does the same, so the next draws match only if the
// routine drew nothing else.
void check(const Row& row) {
  const uint32_t seed = seed_giving(row.draws);
  seed_random(seed);
  const std::string text = row.routine();
  // A draw taken right after the routine, compared later with the replay's.
  const int next = random_number(1000000);
  seed_random(seed);
  // Only the ranges are replayed; the seed fixes the values.
  for (auto [range, value] : row.draws) (void)random_number(range);
  // lead is evaluated before follow, so their draws happen in that order, as in the routine.
  std::string expected = row.lead ? row.lead() : std::string();
  expected += row.text;
  expected += row.follow ? row.follow() : std::string();
  EXPECT_EQ(text, expected) << row.what;
  // One draw too many or too few inside the routine shifts the sequence, so this value would
  // differ.
  EXPECT_EQ(random_number(1000000), next) << row.what << ": the draws made";
}

// Workers w1 to w4 each get one finisher, the same in both slots, and the texts name them: Thunder
// Drop, Sky Fall, Quiet Hour and Bolt.
class RunInFinishes : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    player_fed_id = 1;
    give_finishers(w1, "Thunder Drop", FinisherKind::impact, "Thunder Drop", FinisherKind::impact);
    give_finishers(w2, "Sky Fall", FinisherKind::top_rope, "Sky Fall", FinisherKind::top_rope);
    give_finishers(w3, "Quiet Hour", FinisherKind::submission, "Quiet Hour", FinisherKind::submission);
    give_finishers(w4, "Bolt", FinisherKind::impact, "Bolt", FinisherKind::impact);
  }

  // The worker's employers and card positions, slot by slot.
  void employ(int16_t id, std::array<int16_t, 3> employers, std::array<int16_t, 3> positions) {
    // All three employment slots are replaced at once.
    change_worker(id, [&](WrestlerRecord& w) {
      w.employer = employers;
      w.position = positions;
    });
  }
  // Position 50 on promotion 1's card in the first slot, the setting that
  // ManagerOnlyOnThePlayersCard shows gives the manager's scenes.
  void make_manager(int16_t id) { employ(id, {1, 0, 0}, {50, 0, 0}); }

  // Worker 1 wins and worker 2 loses in every run-in here.
  static std::string clean() { return finish_clean(w1, w2); }
  // The closing passages the rows append: the clean finish, the finisher knock-out and the pin
  // line.
  static std::string knock_out() { return finisher_ko(w1, w2); }
  static std::string pin() { return line_pin_win(w1, w2); }
};

// ---- A run-in helps the winner ----------------------------------------------

// Worker 4 runs in (worker 3 with him in a pair), worker 2 is laid out.
const std::string throat_first =
    "Full Four comes running down the aisle and onto the apron. Short2 turns...and is dropped throat-first onto the "
    "top rope by Short4! Full Four has left Short2 in big trouble! ";
// Scene 2: the loser collides with the chair; a fall then ends in roll_up, while a knock-out or
// submission ends in falls.
const std::string collision_at_the_apron =
    "Full Four comes running down the aisle with a chair! Short1 whips Full Two into the ropes. Short4 jumps up onto "
    "the apron with the chair... Collision between Short4, Short2, and the chair! ";
const std::string chair_to_the_back =
    "Full Four comes running down the aisle with a chair! Short1 goes to irish whip Full Two into the ropes. Short4 "
    "hits Short2 with the chair to the back! ";
const std::string chair_to_the_head =
    "Full Four comes running down the aisle with a chair! Short1 and Full Two continue fighting, unaware of the "
    "intrusion. Full Four slides in and blasts Full Two with the chair to the head! Short4 climbs out of the ring, "
    "the damage done. ";
const std::string finisher_on_the_loser =
    "Full Four comes running down the aisle and into the ring! Full Two turns around... Full Four spins Short2 "
    "around. Full Four hits the Bolt! Short4 leaves the ring, the damage done. ";
const std::string yelling_at_the_manager =
    "Short2 wastes valuable time by yelling at Short4! Full One takes advantage of the distraction and nails Short2 "
    "from behind! ";
const std::string manager_on_the_apron =
    "Full Four has climbed up onto the apron! Short2 turns and falls for the distraction. Full One attacks Short2 "
    "from behind! ";
// A roll-up that ends the match itself, so rows using it have no follow.
const std::string roll_up = "Full Two staggers back into a roll up! 1...2...3! It's over! ";
// Used where the scene does not end the match, before a knock-out passage or nothing.
const std::string falls = "Full Two falls to the canvas. ";

TEST_F(RunInFinishes, OutsideInterferenceByOneRunIn) {
  // The interference routines take the runner, the one laid out, then the winner.
  const Passage fall = [] { return finish_interference(w4, w2, w1); };
  const Passage ko = [] { return finish_interference_ko(w4, w2, w1); };
  const Passage sub = [] { return finish_interference_sub(w4, w2, w1); };
  // A fall or knock-out draws one of seven scenes and a submission one of four; fall values 5 to 7
  // give the same finisher scene followed by the pin line, and submission rows end with the scene
  // itself.
  const Row rows[] = {
      {"1", fall, {{7, 1}}, throat_first, clean},
      {"2: the roll-up is the fall", fall, {{7, 2}}, collision_at_the_apron + roll_up},
      {"3", fall, {{7, 3}}, chair_to_the_back, clean},
      {"4", fall, {{7, 4}}, chair_to_the_head, clean},
      {"5: the pin in the voice's words", fall, {{7, 5}}, finisher_on_the_loser, pin},
      {"6", fall, {{7, 6}}, finisher_on_the_loser, pin},
      {"7", fall, {{7, 7}}, finisher_on_the_loser, pin},
      {"ko 1", ko, {{7, 1}}, throat_first, knock_out},
      {"ko 2", ko, {{7, 2}}, collision_at_the_apron + falls, knock_out},
      {"ko 4", ko, {{7, 4}}, chair_to_the_head, knock_out},
      {"ko 5: the finisher in place of the pin", ko, {{7, 5}}, finisher_on_the_loser, knock_out},
      {"sub 1", sub, {{4, 1}}, throat_first},
      {"sub 2", sub, {{4, 2}}, collision_at_the_apron + falls},
      {"sub 3", sub, {{4, 3}}, chair_to_the_back},
      {"sub 4", sub, {{4, 4}}, chair_to_the_head},
  };
  for (const Row& row : rows) check(row);
}

TEST_F(RunInFinishes, OutsideInterferenceByAManager) {
  make_manager(w4);
  const Passage fall = [] { return finish_interference(w4, w2, w1); };
  const Passage ko = [] { return finish_interference_ko(w4, w2, w1); };
  // As a manager, w4's fall or knock-out draws one of two scenes; a submission makes no draw and
  // always gives the distraction, with its own opener.
  const Row rows[] = {
      {"8", fall, {{2, 1}}, "Full Four is at ringside. " + yelling_at_the_manager, clean},
      {"9", fall, {{2, 2}}, manager_on_the_apron, clean},
      {"ko 8", ko, {{2, 1}}, "Full Four is at ringside. " + yelling_at_the_manager, knock_out},
      {"ko 9", ko, {{2, 2}}, manager_on_the_apron, knock_out},
      {"sub: always the distraction, no draw",
       [] { return finish_interference_sub(w4, w2, w1); },
       {},
       "Full Four is at ringside, trying to distract the referee! " + yelling_at_the_manager},
  };
  for (const Row& row : rows) check(row);
}

TEST_F(RunInFinishes, OutsideInterferenceByTwoRunIns) {
  // A pair gets the ordinary pair scenes even when one of them is a manager.
  make_manager(w4);  // a pair is never a manager's distraction
  const Passage fall = [] { return finish_pair_interference(w4, w3, w2, w1); };
  const Passage ko = [] { return finish_pair_interference_ko(w4, w3, w2, w1); };
  const std::string double_ddt =
      "Short4 \\ Short3 come running down the aisle and into the ring! Short2 turns...and is dropped with a double "
      "DDT! Short2 in big trouble. ";
  const std::string with_chairs = "Short4 \\ Short3 come running down the aisle with chairs! ";
  // The pair's chair scenes are the single scenes with the opener replaced: the text is cut at
  // "Short1" and joined to the pair's opener.
  const std::string collision = with_chairs + collision_at_the_apron.substr(collision_at_the_apron.find("Short1"));
  const std::string blast = with_chairs + chair_to_the_head.substr(chair_to_the_head.find("Short1"));
  const Row rows[] = {
      {"1", fall, {{3, 1}}, double_ddt, clean},
      {"2", fall, {{3, 2}}, collision + falls, clean},
      {"3", fall, {{3, 3}}, blast, clean},
      {"ko 1", ko, {{3, 1}}, double_ddt, knock_out},
      {"ko 2", ko, {{3, 2}}, collision + falls, knock_out},
  };
  for (const Row& row : rows) check(row);
  // Checks that the cut landed where the single scene's body begins.
  EXPECT_EQ(collision.substr(with_chairs.size(), 16), "Short1 whips Ful");
  // A registered team goes by its name.
  give_team("Night Shift", w3, w4);
  check({"3 by a team", ko, {{3, 3}}, "Night Shift" + blast.substr(blast.find(" come ")), knock_out});
}

// ---- A run-in goes wrong ------------------------------------------------------

const std::string clothesline =
    "Full Four comes running down the aisle and into the ring! Clothesline...but Short1 ducks! Full Two gets hit! "
    "Full One knocks Short4 out of the ring! ";
// In the botched scenes the winner is whipped, reverses or moves, and the runner's blow lands on
// the loser instead.
const std::string collision_reversed =
    "Full Four comes running down the aisle with a chair! Short2 goes to irish whip Full One into the ropes. Short4 "
    "jumps onto the apron with the chair, but Full One reverses! Collision between Short4, Short2, and the chair! ";
const std::string swing_reversed =
    "Full Four comes running down the aisle with a chair! Short2 goes to irish whip Full One into the ropes. Short4 "
    "prepares to swing the chair, but Full One reverses! Short4 accidentally smacks Short2 with the chair to the "
    "back! ";
const std::string swing_missed =
    "Full Four comes running down the aisle with a chair! Short2 and Full One continue fighting, unaware of the "
    "intrusion. Full Four slides in and prepares to swing the chair, but Full One moves! Short4 accidentally blasts "
    "Short2 with the chair to the head! Full One throws Short4 out of the ring. ";
const std::string misses_the_winner =
    "Full Four has climbed up onto the apron! Short1 turns and falls for the distraction. Full Two runs at Short1 from "
    "behind, but misses! Full Two collides with Full Four! ";

TEST_F(RunInFinishes, BotchedInterferenceByOneRunIn) {
  // The botched routines take the runner, then the winner, then the loser: the last two in the
  // reverse order of the interference routines.
  const Passage fall = [] { return finish_botched_interference(w4, w1, w2); };
  const Passage ko = [] { return finish_botched_interference_ko(w4, w1, w2); };
  const Passage sub = [] { return finish_botched_interference_sub(w4, w1, w2); };
  // A botched run-in draws one of four scenes; a fall at scene 2 ends in a roll-up, and submission
  // rows end with the scene itself.
  const Row rows[] = {
      {"1", fall, {{4, 1}}, clothesline, clean},
      {"2: the roll-up is the fall", fall, {{4, 2}}, collision_reversed + roll_up},
      {"3", fall, {{4, 3}}, swing_reversed, clean},
      {"4", fall, {{4, 4}}, swing_missed, clean},
      {"ko 1", ko, {{4, 1}}, clothesline, knock_out},
      {"ko 2", ko, {{4, 2}}, collision_reversed + falls, knock_out},
      {"ko 3", ko, {{4, 3}}, swing_reversed, knock_out},
      {"sub 2", sub, {{4, 2}}, collision_reversed + falls},
      {"sub 4", sub, {{4, 4}}, swing_missed},
  };
  for (const Row& row : rows) check(row);
  // As a manager, w4 has one botched scene with no draw, shared by fall, knock-out and submission:
  // the manager distracts the winner, and the loser's charge misses and hits the manager.
  make_manager(w4);
  const Row manager_rows[] = {
      {"manager", fall, {}, misses_the_winner, clean},
      {"manager ko", ko, {}, misses_the_winner, knock_out},
      {"manager sub", sub, {}, misses_the_winner},
  };
  for (const Row& row : manager_rows) check(row);
}

TEST_F(RunInFinishes, BotchedInterferenceByTwoRunIns) {
  make_manager(w4);
  const Passage fall = [] { return finish_pair_botched_interference(w4, w3, w1, w2); };
  const Passage ko = [] { return finish_pair_botched_interference_ko(w4, w3, w1, w2); };
  const std::string with_chairs = "Short4 \\ Short3 come running down the aisle with chairs! ";
  const std::string whip = "Short2 goes to irish whip Full One into the ropes. ";
  // Each botched pair scene is one of four; in scenes 2 and 4 it is w3, the second run-in, who
  // takes the chair or slides in.
  const Row rows[] = {
      {"1",
       fall,
       {{4, 1}},
       "Short4 \\ Short3 come running down the aisle and into the ring! Double clothesline...but Short1 ducks! Full "
       "Two gets hit! Short4 \\ Short3 leave the ring, holding their heads. ",
       clean},
      // The second run-in jumps onto the apron; no roll-up, the clean finish.
      {"2",
       fall,
       {{4, 2}},
       with_chairs + whip +
           "Short3 jumps onto the apron with the chair, but Full One reverses! Collision between Short3, Short2, and "
           "the chair! " +
           falls,
       clean},
      {"3", fall, {{4, 3}}, with_chairs + swing_reversed.substr(swing_reversed.find("Short2")), clean},
      {"4",
       fall,
       {{4, 4}},
       with_chairs +
           "Short2 and Full One continue fighting, unaware of the intrusion. Full Three slides in and prepares to "
           "swing the chair, but Full One moves! Short3 accidentally blasts Short2 with the chair to the head! Full "
           "One throws Short3 out of the ring. ",
       clean},
      {"ko 2",
       ko,
       {{4, 2}},
       with_chairs + whip +
           "Short3 jumps onto the apron with the chair, but Full One reverses! Collision between Short3, Short2, and "
           "the chair! " +
           falls,
       knock_out},
      {"ko 3", ko, {{4, 3}}, with_chairs + swing_reversed.substr(swing_reversed.find("Short2")), knock_out},
  };
  for (const Row& row : rows) check(row);
}

// ---- The manager's scenes ------------------------------------------------------

// Only a Manager on the player's own card gets the distraction: not a manager
// of another promotion, nor one whose slot with the player is another position.
TEST_F(RunInFinishes, ManagerOnlyOnThePlayersCard) {
  // Employers and positions for w4's three slots, and whether that setting should give the
  // manager's scene.
  struct Setting {
    std::array<int16_t, 3> employers, positions;
    bool manager;
  };
  // Manager settings are position 50 in a slot whose employer is promotion 1, whether in slot 1 or
  // 2; position 50 for promotion 2, positions 49 or 51, and no employment are not.
  const Setting settings[] = {
      {{1, 0, 0}, {50, 0, 0}, true},   {{2, 1, 0}, {3, 50, 0}, true},  {{2, 0, 0}, {50, 0, 0}, false},
      {{1, 2, 0}, {49, 50, 0}, false}, {{1, 0, 0}, {51, 0, 0}, false}, {{0, 0, 0}, {0, 0, 0}, false},
  };
  // What the first ordinary scene and the manager's first scene say.
  struct Single {
    const char* what;
    Passage routine;
    int range;  // an ordinary run-in's draw
    const char *ordinary, *manager;
  };
  // Each routine, with the range of its ordinary first draw and a phrase found only in the
  // ordinary first scene or only in the manager's.
  const Single singles[] = {
      {"interference", [] { return finish_interference(w4, w2, w1); }, 7, "throat-first", "is at ringside. "},
      {"interference ko", [] { return finish_interference_ko(w4, w2, w1); }, 7, "throat-first", "is at ringside. "},
      {"interference sub", [] { return finish_interference_sub(w4, w2, w1); }, 4, "throat-first", "distract the"},
      {"botched", [] { return finish_botched_interference(w4, w1, w2); }, 4, "Clothesline", "onto the apron"},
      {"botched ko", [] { return finish_botched_interference_ko(w4, w1, w2); }, 4, "Clothesline", "onto the apron"},
      {"botched sub", [] { return finish_botched_interference_sub(w4, w1, w2); }, 4, "Clothesline", "onto the apron"},
      {"dq", [] { return finish_dq_interference(w4, w1, w2); }, 7, "out of nowhere", "at ringside though"},
  };
  for (const Setting& s : settings) {
    employ(w4, s.employers, s.positions);
    for (const Single& single : singles) {
      // The manager's first scene comes of a draw of 1 (of two) or of no draw.
      seed_random(seed_giving({{single.range, 1}, {2, 1}}));
      const std::string text = single.routine();
      // One phrase must appear and the other must not, so a setting that yields both scenes or
      // neither fails.
      EXPECT_NE(text.find(s.manager ? single.manager : single.ordinary), std::string::npos)
          << single.what << " " << s.positions[0] << ": " << text;
      EXPECT_EQ(text.find(s.manager ? single.ordinary : single.manager), std::string::npos)
          << single.what << " " << s.positions[0] << ": " << text;
    }
  }
}

// ---- A team-mate turns --------------------------------------------------------

TEST_F(RunInFinishes, BackstabScenes) {
  // Worker 2 is betrayed by worker 4 and worker 1 wins, unless a row says otherwise.
  const Passage routine = [] { return finish_backstab(w2, w4, w1); };
  // finish_backstab takes the one betrayed, the team-mate who turns, then the winner; every row
  // draws one of four scenes, and the finisher called in scene 1 is the betrayed worker's own.
  const Row rows[] = {
      {"1",
       routine,
       {{4, 1}},
       "Short1 is in trouble. Full Two signals for the Sky Fall! He turns around....and gets flattened by Full Four, "
       "who then exits the ring. ",
       clean},
      {"2",
       routine,
       {{4, 2}},
       "Short1 looks to be heading for defeat. Full Two calls for the Sky Fall! Full Four comes in with a chair and "
       "clocks Short2 with it! Short4 leaves the ring, chair still in hand. ",
       clean},
      // Whatever the gender of the one who turns, the partner is the loser's.
      {"3",
       [] { return finish_backstab(w2, w3, w1); },
       {{4, 3}},
       "In control, Short2 reaches out for the tag...and Full Three levels his partner with a right hand to the jaw, "
       "then drops down off the apron and walks away. ",
       clean},
      {"3, a woman betrayed",
       [] { return finish_backstab(w3, w4, w1); },
       {{4, 3}},
       "In control, Short3 reaches out for the tag...and Full Four levels her partner with a right hand to the jaw, "
       "then drops down off the apron and walks away. ",
       [] { return finish_clean(w1, w3); }},
      {"1, a woman betrayed",
       [] { return finish_backstab(w3, w4, w1); },
       {{4, 1}},
       "Short1 is in trouble. Full Three signals for the Quiet Hour! She turns around....and gets flattened by Full "
       "Four, who then exits the ring. ",
       [] { return finish_clean(w1, w3); }},
      // No finishing move: the pin turned over is the win.
      {"4",
       routine,
       {{4, 4}},
       "Full Two scores with a quick small package on Short1...but Full Four comes in and rolls the pin over, putting "
       "Full One on top, then slides back out! ",
       pin},
  };
  for (const Row& row : rows) check(row);
}

// ---- Disqualification through interference --------------------------------------

// Worker 4 runs in on worker 1, the winner; worker 2 is disqualified.
const std::string signals = "Full One signals for the Thunder Drop! ";
// Opens with "He" because w4, who runs in, is male; the row where a woman runs in spells her
// version out.
const std::string leg_grab =
    "He grabs the leg of Full One and drags him out of the ring. The referee has no option but to call for the DQ! ";
// Ends scenes 4, 5 and 7, naming the runner's Bolt and the winner as the one it hits.
const std::string finisher_on_the_winner =
    "Full One turns around... Full Four spins Short1 around. Full Four hits the Bolt! The referee calls for the DQ "
    "because of the interference of Short4! ";
const std::string bell = "The referee has no choice but to call for the bell! Disqualification! ";

TEST_F(RunInFinishes, DisqualificationThroughInterference) {
  // finish_dq_interference takes the runner, the winner, then the one disqualified; a runner who
  // is not a manager draws one of seven scenes.
  const Passage routine = [] { return finish_dq_interference(w4, w1, w2); };
  // In rows 1, 5 and 7 knock_out sits in the lead field, so the winner's finisher knock-out text
  // comes before the scene, though check still draws it after the scene's own draw.
  const Row rows[] = {
      {"1",
       routine,
       {{7, 1}},
       "Full Four slides into the ring out of nowhere! Short1 takes a stiff punch to the face and falls to the canvas. "
       "The referee calls for the DQ as Full Four continues to attack Short1. ",
       {},
       knock_out},
      {"2",
       routine,
       {{7, 2}},
       "Full Four runs down the aisle and into the ring, carrying a chair! Short1 turns...and gets floored with a "
       "chair to the head! " +
           bell},
      {"3",
       routine,
       {{7, 3}},
       signals + "Full Four comes out of the crowd! " + leg_grab +
           "Meanwhile, Full One gets sent crashing into the ring post! "},
      {"4",
       routine,
       {{7, 4}},
       signals + "Full Four comes out of the crowd and into the ring! " + finisher_on_the_winner},
      {"5",
       routine,
       {{7, 5}},
       "Full Four quickly comes running down the aisle and into the ring! " + finisher_on_the_winner,
       {},
       knock_out},
      {"7",
       routine,
       {{7, 7}},
       "Full Four quickly comes running down the aisle and into the ring! " + finisher_on_the_winner,
       {},
       knock_out},
      // The pronouns follow each worker: she grabs, he is dragged; he grabs, she is dragged.
      {"3, a woman runs in",
       [] { return finish_dq_interference(w3, w1, w2); },
       {{7, 3}},
       signals + "Full Three comes out of the crowd! She grabs the leg of Full One and drags him out of the ring. The "
                 "referee has no option but to call for the DQ! Meanwhile, Full One gets sent crashing into the ring "
                 "post! "},
      {"3, a woman wins",
       [] { return finish_dq_interference(w4, w3, w2); },
       {{7, 3}},
       "Full Three signals for the Quiet Hour! Full Four comes out of the crowd! He grabs the leg of Full Three and "
       "drags her out of the ring. The referee has no option but to call for the DQ! Meanwhile, Full Three gets sent "
       "crashing into the ring post! "},
  };
  for (const Row& row : rows) check(row);
  make_manager(w4);
  // As a manager, w4 draws one of two scenes instead.
  const Row manager_rows[] = {
      {"8",
       routine,
       {{2, 1}},
       signals + "Full Four is at ringside though! " + leg_grab +
           "Full One floors Full Four with a right hand as payback! "},
      {"9",
       routine,
       {{2, 2}},
       "Short1 bounces off the ropes in preparation for a big move......only for Full Four at ringside to trip him "
       "up! The referee immediately calls for the disqualification! "},
  };
  for (const Row& row : manager_rows) check(row);
  // A blank finisher is called for as it stands.
  give_finishers(w1, "", FinisherKind::impact, "", FinisherKind::impact);
  // With w4 a manager and a draw of 1 of 2, scene 8 calls the blank finisher, leaving "for the !"
  // in the text; rfind at position 0 checks that prefix.
  const std::string blank = [&] {
    seed_random(seed_giving({{2, 1}}));
    return finish_dq_interference(w4, w1, w2);
  }();
  EXPECT_EQ(blank.rfind("Full One signals for the ! Full Four", 0), 0u) << blank;
}

TEST_F(RunInFinishes, DisqualificationThroughInterferenceByTwoRunIns) {
  make_manager(w4);  // no manager's scenes for a pair
  // The loser's short name becomes Lastly; no expected scene text contains it, so the loser may be
  // named only by the knock-out passage.
  change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Lastly", 10); });
  // The two runners, the winner, the winner's partner, then the loser.
  const Passage routine = [] { return finish_pair_dq_interference(w4, w3, w1, w2, last_worker); };
  const Passage knocks_out_the_loser = [] { return finisher_ko(w1, last_worker); };
  const std::string partner_jumped = "Full Two goes to make the intercept, but is jumped at ringside by Full Three! ";
  // The pair draws one of seven scenes; rows 1 and 6 open with the winner's finisher knock-out on
  // the loser as their lead.
  const Row rows[] = {
      {"1",
       routine,
       {{7, 1}},
       "Short4 \\ Short3 slide into the ring out of nowhere! They lay into Short1! The referee calls for the DQ as "
       "Short4 \\ Short3 brawl with Short1 \\ Short2! ",
       {},
       knocks_out_the_loser},
      {"2",
       routine,
       {{7, 2}},
       "Short4 \\ Short3 run down the aisle and into the ring, carrying chairs! Short1 turns...and gets floored with a "
       "chair to the head! Full Two comes in to make the save, but also gets dropped with a chair shot! " +
           bell},
      {"3",
       routine,
       {{7, 3}},
       signals + "Full Four comes out of the crowd! " + leg_grab +
           "While Short1 is being assaulted, Full Two also gets attacked, this time by Full Three who came out of "
           "nowhere! Short1 \\ Short2 are being beaten up by Short4 \\ Short3! "},
      {"4",
       routine,
       {{7, 4}},
       signals +
           "Full Four comes out of the crowd and into the ring! Full Two goes to make the save, but is attacked "
           "at ringside by Full Three! " +
           finisher_on_the_winner},
      {"6",
       routine,
       {{7, 6}},
       "Full Four quickly comes running down the aisle and into the ring! " + partner_jumped + finisher_on_the_winner,
       {},
       knocks_out_the_loser},
  };
  for (const Row& row : rows) check(row);
  // Once w1 and w2 are a team, the closing brawl names them as Day Shift, while the attack still
  // names Short1 singly.
  give_team("Day Shift", w2, w1);
  check({"1 by a team",
         routine,
         {{7, 1}},
         "Short4 \\ Short3 slide into the ring out of nowhere! They lay into Short1! The referee calls for the DQ as "
         "Short4 \\ Short3 brawl with Day Shift! ",
         {},
         knocks_out_the_loser});
}

}  // namespace
}  // namespace test_interference_finishes
