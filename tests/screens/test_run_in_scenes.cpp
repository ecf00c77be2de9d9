// The scenes after the bell in which someone runs in, on the fixture workers
// under fixed draws: the interferer's continued assault, the run-in attacks
// on a worker or a team and their failures, and the saves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/aftermath/run_ins.h"
#include "narration/finishes/finishes.h"
#include "tests/support/narration_fixture.h"

namespace test_run_in_scenes {
using namespace core;
using namespace narration;

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Fixture for the run-in scenes. It builds on NarrationTest and gives each of the four fixture
// workers a known first finisher, so any scene that names a move prints a predictable one. Tests
// that need another move name or kind call give_flags before telling the scene.
class RunInScenes : public NarrationTest {
 protected:
  // The base setup runs first so the workers exist before their finishers are changed. Every test
  // starts again from these four finishers.
  void SetUp() override {
    NarrationTest::SetUp();
    // Each worker gets a different kind: impact for worker 1, top rope for worker 2, submission
    // for worker 3 and ground for worker 4. Kind-dependent branches therefore see distinct values
    // unless a test overrides them.
    give_first_finisher(w1, "Thunder Drop", FinisherKind::impact);
    give_first_finisher(w2, "Sky Fall", FinisherKind::top_rope);
    give_first_finisher(w3, "Quiet Hour", FinisherKind::submission);  // worker 3 is a woman
    give_first_finisher(w4, "Bolt", FinisherKind::ground);
  }

  // Replaces the first finisher's name and its three kind flags in a single change to the record.
  // The flags may come from finisher_flags or be any other triple, such as odd_flags.
  void give_flags(int16_t id, const std::string& name, const std::array<int16_t, 3>& flags) {
    // Both fields are rewritten on every call. A loop over cases therefore never carries one
    // case's name or kind into the next.
    change_worker(id, [&](WrestlerRecord& w) {
      w.finisher1 = fixed_text(name, 25);
      w.finisher1_type = flags;
    });
  }
};

// The text a routine gives under draws that start with these, checked for
// the number of draws it made.
std::string told(const Draws& draws, const std::function<std::string()>& routine, int used) {
  // The seed is derived from the wanted draws, so seeding with it makes the routine's first draws
  // come out as listed. Across this file the first member of each pair stays fixed for a given
  // routine: 4 for the continued assault, 6 for the lone run-in, 3 for the singles saves. The
  // second member chooses the scene.
  const uint32_t seed = seed_giving(draws);
  seed_random(seed);
  // The routine runs only after seeding, so every draw it makes is counted from this seed and none
  // made earlier, for example during give_flags or give_team.
  std::string text = routine();
  // The told text is streamed into the failure message, so a wrong count shows which scene
  // actually came out. An empty or short draw list with a larger count still checks how many draws
  // happened, even though the values of the unpinned ones are left to the seed.
  EXPECT_TRUE(drawn_since(seed, used)) << text;
  return text;
}

// Flags that are none of the six kinds of finisher.
constexpr std::array<int16_t, 3> odd_flags{-1, 0, -1};


// Draws 1 and 2 are fixed scenes, each told twice: once with a man assaulting a woman and once the
// other way round. This checks every his/her, him/her and he/she in both directions. Draw 3 is the
// scene that splices in the interferer's finisher line.
TEST_F(RunInScenes, ContinuedAssaultScenes) {
  // One draw value plus the two workers; the victim in each pair is the other worker of the pair.
  struct Case {
    int draw;
    int16_t interferer, victim;
    const char* text;
  };
  const Case cases[] = {
      {1, w1, w3,
       "Full One shoves the referee out of the way and keeps on assaulting Short3. Right hands rain down on "
       "Full Three, pounding her into the canvas. Satisfied with his work, Full One turns and leaves the "
       "ring, the damage done. "},
      {1, w3, w1,
       "Full Three shoves the referee out of the way and keeps on assaulting Short1. Right hands rain down "
       "on Full One, pounding him into the canvas. Satisfied with her work, Full Three turns and leaves the "
       "ring, the damage done. "},
      {2, w1, w3,
       "Full One has got hold of a chair! Full Three stands up and is floored by a shot to the head. Two "
       "more shots smack down across her back, leaving her motionless on the canvas. Short1 sets the chair "
       "up in the middle of the ring, then hauls Full Three off the mat. She gets whipped into the "
       "ropes...and then drop toe holded, sending her face first into the chair! Full One has left Short3 "
       "down and bloodied in the ring after a brutal assault. "},
      {2, w3, w1,
       "Full Three has got hold of a chair! Full One stands up and is floored by a shot to the head. Two "
       "more shots smack down across his back, leaving him motionless on the canvas. Short3 sets the chair "
       "up in the middle of the ring, then hauls Full One off the mat. He gets whipped into the ropes...and "
       "then drop toe holded, sending him face first into the chair! Full Three has left Short1 down and "
       "bloodied in the ring after a brutal assault. "},
  };
  // Each case pins a single draw on a first pair of 4 and expects one draw. Mirrored cases share a
  // draw value, so the streamed draw alone does not say which of the two failed.
  for (const auto& c : cases) {
    EXPECT_EQ(told({{4, c.draw}}, [&] { return aftermath_continues_assault(c.interferer, c.victim); }, 1),
              c.text)
        << c.draw;
  }
  // The interferer's finisher once, in its own words, between the two halves.
  EXPECT_EQ(told({{4, 3}}, [&] { return aftermath_continues_assault(w3, w1); }, 1),
            "Full Three obviously hasn't finished her attack yet. Full One slowly gets back up. " +
                line_finisher(w3, w1) + "Full Three finally heads to the back, having done more than enough damage. ");
}

// Draw 4 is the last scene of the continued assault, and its shape follows the interferer's
// finisher kind. Top rope gives three dives, impact gives three finishers in a row, and the other
// four kinds or flags of no kind give the chair in the ropes. The move's name comes from
// finisher1, renamed here to Last Rites.
TEST_F(RunInScenes, ContinuedAssaultLastSceneByTheInterferersFinisher) {
  // The flags are a full triple, so a case can hold either a kind from finisher_flags or
  // odd_flags.
  struct Case {
    int16_t interferer;
    std::array<int16_t, 3> flags;
    const char* text;
  };
  // The shared texts are held as strings so several cases can point at one expected text through
  // c_str(). They outlive the loop, so those pointers stay valid.
  const std::string top_rope_by_her =
      "Full Three isn't finished with her attack yet. Full One stands up...and gets floored! Full Three "
      "climbs the turnbuckles. Off the top rope - Last Rites!!! Full One has been destroyed! Wait, Full "
      "Three isn't leaving! She climbs to the top rope again and hits another Last Rites! My God! Full One "
      "is completely out cold. Short3 makes the slit-throat gesture and climbs to the top rope again. Referees come "
      "pouring out of the dressing room to try and stop this, but they are too late - Last Rites hits for "
      "the third time! Full Three is led away from the ring as medics come to attend to Short1, who isn't "
      "moving. ";
  const std::string chair_by_her =
      "Full Three isn't finished with her attack yet. Full One stands up...and gets pushed into the ropes. "
      "Short3 has tied Full One up in the ropes! Full Three fetches a chair, then stands facing Short1. "
      "She winds up and lets fly with a vicious chair shot to the unprotected head of Full One! That was "
      "brutal! A host of referees hit the ring and manage to drag Full Three away. ";
  // The w4 case keeps the top-rope flags and changes only the interferer, which checks that
  // scene's pronouns for a man.
  const Case cases[] = {
      {w3, finisher_flags(FinisherKind::top_rope), top_rope_by_her.c_str()},
      {w4, finisher_flags(FinisherKind::top_rope),
       "Full Four isn't finished with his attack yet. Full One stands up...and gets floored! Full Four "
       "climbs the turnbuckles. Off the top rope - Last Rites!!! Full One has been destroyed! Wait, Full "
       "Four isn't leaving! He climbs to the top rope again and hits another Last Rites! My God! Full One "
       "is completely out cold. Short4 makes the slit-throat gesture and climbs to the top rope again. Referees come "
       "pouring out of the dressing room to try and stop this, but they are too late - Last Rites hits for "
       "the third time! Full Four is led away from the ring as medics come to attend to Short1, who isn't "
       "moving. "},
      {w3, finisher_flags(FinisherKind::impact),
       "Full Three isn't finished with her attack yet. Full One stands up...and walks into a boot to the "
       "gut from Full Three. Last Rites, and Full One has been put down on the canvas. Full Three shakes "
       "her head and raises three fingers instead of going for the cover. Short1 gets picked up and hit "
       "with another Last Rites! Full One lies spread-eagled on the canvas, and Short3 raises three fingers "
       "again. Referees hit the ring, but they are too scared to get close. They can't stop this "
       "carnage...Last Rites, the third one in a row! Full Three eventually leaves the ring, as medics come "
       "to attend to Short1, who isn't moving. "},
      // Every other move, and flags of no kind at all, bring out the chair.
      {w3, finisher_flags(FinisherKind::submission), chair_by_her.c_str()},
      {w3, finisher_flags(FinisherKind::ground), chair_by_her.c_str()},
      {w3, finisher_flags(FinisherKind::top_rope_standing), chair_by_her.c_str()},
      {w3, finisher_flags(FinisherKind::corner), chair_by_her.c_str()},
      {w3, odd_flags, chair_by_her.c_str()},
  };
  // give_flags runs before told seeds the random source, so whatever it does stays outside the
  // counted draws.
  for (const auto& c : cases) {
    give_flags(c.interferer, "Last Rites", c.flags);
    // The victim is worker 1 and the draw is 4 in every case. Only the interferer and its flags
    // differ between the expectations.
    EXPECT_EQ(told({{4, 4}}, [&] { return aftermath_continues_assault(c.interferer, w1); }, 1),
              c.text);
  }
}

// For each draw the success and the failure share the same opening. Draws 1 to 3 bring in a chair
// in three ways, and 4 is the barehanded attack. In the failure, draws 1, 2 and 4 end with the
// target's own hold, Quiet Hour. Draw 3 turns the chair on the attacker instead.
TEST_F(RunInScenes, RunInOnOneWorkerAndItsFailureByDraw) {
  struct Case {
    // A plain function pointer, so both routines must take the same pair of ids: attacker first,
    // target second.
    std::string (*routine)(int16_t, int16_t);
    int draw;
    const char* text;
  };
  // On draw 4 the success names the attacker's Thunder Drop from SetUp. The failure names the
  // target's Quiet Hour, so each side's finisher is checked once.
  const Case cases[] = {
      {aftermath_run_in, 1,
       "Full One comes running down the aisle with a chair and into the ring! Short3 turns around and is "
       "dropped by a vicious chair shot! Full One has left Short3 down and bloodied. "},
      {aftermath_run_in, 2,
       "Full One comes running down the aisle with a chair! Full Three is just leaving the ring when Short1 "
       "scores with a brutal chair shot. Full Three falls to the floor holding her head. "},
      {aftermath_run_in, 3,
       "Full One comes running down the aisle with a chair, and gets into the ring! Short1 cracks Short3 "
       "across the back with the chair, and Full Three goes down to the canvas, hurt. "},
      {aftermath_run_in, 4,
       "Full One comes running down the aisle, and gets into the ring! Full One spins Short3 around. Full "
       "One hits the Thunder Drop! Full Three has been left down on the canvas. "},
      {aftermath_failed_run_in, 1,
       "Full One comes running down the aisle with a chair and into the ring! Short3 turns and narrowly "
       "avoids a vicious chair shot! Full Three drops Short1 to the canvas. Full Three quickly locks on the "
       "Quiet Hour! Full Three has left Short1 down on the canvas. "},
      {aftermath_failed_run_in, 2,
       "Full One comes running down the aisle with a chair! Full Three is about to leave the ring, and only "
       "just ducks in time as Short1 swings a brutal chair shot! Full Three knocks the chair away. Full "
       "Three drops Short1 to the canvas. Full Three quickly locks on the Quiet Hour! Full One tried an "
       "ambush, but it has backfired. "},
      {aftermath_failed_run_in, 3,
       "Full One comes running down the aisle with a chair, and gets into the ring! Short1 swings the chair "
       "and misses Short3! Full Three grabs the chair and knocks Full One to the canvas with it. Short1 "
       "gets a taste of his own medicine! "},
      {aftermath_failed_run_in, 4,
       "Full One comes running down the aisle, and gets into the ring! Full Three is ready for it, and "
       "strikes first! Full Three drops Short1 to the canvas. Full Three quickly locks on the Quiet Hour! "
       "Full One has been left down on the canvas. The attempted ambush has backfired. "},
  };
  // Each case is told once under its own draw on a first pair of 6, and one draw is expected.
  for (const auto& c : cases) {
    // The attacker is worker 1 (an impact finisher), the target worker 3 (a
    // woman with a submission hold).
    EXPECT_EQ(told({{6, c.draw}}, [&] { return c.routine(w1, w3); }, 1),
              c.text)
        << c.draw;
    // Draws 5 and 6 must give the draw-4 text exactly, for both the success and the failure. So 4,
    // 5 and 6 all lead to the finisher scene.
    if (c.draw == 4) {
      for (int same : {5, 6}) {
        EXPECT_EQ(told({{6, same}}, [&] { return c.routine(w1, w3); }, 1),
                  c.text)
            << same;
      }
    }
  }
}

// Two workers who are not a team are named by their short names joined with a backslash. Once they
// are made a team, the team's name and move take over with the same draws.
TEST_F(RunInScenes, PairRunInByDraw) {
  struct Case {
    // The draws pinned in order; the list may be shorter than used, leaving the later draws to the
    // seed.
    Draws draws;
    int used;
    const char* text;
  };
  // The first case draws twice. Its first draw picks the double-team scene, and a second pair of 5
  // names a default move, here Double DDT for 2. The other three scenes name no move and draw
  // once.
  const Case cases[] = {
      // Not a team: their short names, and a default double-team move.
      {{{4, 1}, {5, 2}},
       2,
       "Short1 \\ Short2 come running down the aisle and into the ring! Short3 turns and gets attacked. They "
       "set her up...and hit the Double DDT! Short1 \\ Short2 have left Short3 down and hurt. "},
      {{{4, 2}},
       1,
       "Short1 \\ Short2 come running down the aisle and into the ring! Short3 turns and gets attacked. She "
       "gets dropped to the canvas and beaten like a dog. Short1 \\ Short2 have left Short3 down and hurt. "},
      {{{2, 1}},
       1,
       "Short1 \\ Short2 come running down the aisle and into the ring! Short3 is ready for them though, and "
       "is armed with a chair! They try to get into the ring, but Full Three keeps them at bay with well "
       "timed swings. Before long they give up, and both walk back to the locker room, swearing revenge. "},
      {{{2, 2}},
       1,
       "Short1 \\ Short2 come running down the aisle and into the ring! Short3 turns and gets attacked. She "
       "fights back, and somehow manages to fend off Short1 \\ Short2 on her own! They soon head back to the "
       "locker room, looking furious. "},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    // The routine is picked by position. Any case added or moved must keep the successes in the
    // first two slots and the failures after them.
    const auto routine = k < 2 ? aftermath_pair_run_in : aftermath_failed_pair_run_in;
    EXPECT_EQ(told(c.draws, [&] { return routine(w1, w2, w3); }, c.used),
              c.text)
        << k;
  }
  // The team is given with worker 2 first, yet the call passes worker 1 first and still finds it,
  // so this lookup ignores the order of the pair. The count stays at 2 with only the first draw
  // pinned: the default move is still drawn even though Double Storm replaces it.
  give_team("Storm Pair", w2, w1, "Double Storm");
  EXPECT_EQ(told({{4, 1}}, [&] { return aftermath_pair_run_in(w1, w2, w3); }, 2),
            "Storm Pair come running down the aisle and into the ring! Short3 turns and gets attacked. They set "
            "her up...and hit the Double Storm! Storm Pair have left Short3 down and hurt. ");
}

// Draws 3 and 4 of the pair run-in both lead to a finishing move whose setup follows the kind of
// the first attacker's finisher. Worker 1's flags change per case, while worker 4 keeps its ground
// finisher, Bolt.
TEST_F(RunInScenes, PairRunInFinishingMoveByTheFirstAttackersKind) {
  struct Case {
    std::array<int16_t, 3> flags;
    const char* move;  // the sentence between the opening and the close
  };
  // Impact and top rope name the second attacker's Bolt; the other kinds name the first attacker's
  // Thunder Drop. So the move is not always worker 1's. With odd flags the move sentence is empty.
  const Case cases[] = {
      {finisher_flags(FinisherKind::impact),
       "Short3 turns around, straight into the Bolt! Full One stands over the fallen Full Three while Full "
       "Four poses for the crowd. "},
      {finisher_flags(FinisherKind::submission),
       "Short3 gets floored by Full Four, and then - the Thunder Drop! It's locked on tight, and Short4 "
       "just laughs. "},
      {finisher_flags(FinisherKind::top_rope),
       "Short3 gets slammed down by Full One, while Full Four climbs to the top rope...Bolt! "},
      {finisher_flags(FinisherKind::ground),
       "Short3 gets floored by Full Four, and then it's the Thunder Drop, courtesy of Full One! "},
      {finisher_flags(FinisherKind::top_rope_standing),
       "Full Four stuns Short3 as Full One climbs to the top rope and leaps off, hitting the Thunder Drop! "},
      {finisher_flags(FinisherKind::corner),
       "Full Four puts Short3 in the corner, where Full One is waiting - Thunder Drop! "},
      {odd_flags, ""},  // no such kind: no move at all
  };
  // The name is reset to Thunder Drop each time, so only the flags vary between cases.
  for (const auto& c : cases) {
    give_flags(w1, "Thunder Drop", c.flags);
    // The opening and close are fixed. With odd flags the expected text is just the two back to
    // back, with nothing between them.
    const std::string text = std::string("Short1 \\ Short4 come running down the aisle and into the ring! ") + c.move +
                             "Full Three has been left down on the canvas. ";
    // The same text is expected for both draws, each told under a fresh seed and counted as one
    // draw.
    for (int draw : {3, 4}) {
      EXPECT_EQ(told({{4, draw}}, [&] { return aftermath_pair_run_in(w1, w4, w3); }, 1),
                text)
          << draw;
    }
  }
}

// Night Shift is made a team of workers 3 and 4 before the cases, so every case meets a team with
// its own move, Last Call. The successes use default moves picked by later pairs of 5: 1 gives
// Double Powerbomb, 2 Double DDT and 5 Super Bomb. The failures use Last Call.
TEST_F(RunInScenes, RunInOnATeamAndItsFailure) {
  give_team("Night Shift", w3, w4, "Last Call");
  struct Case {
    // Every routine here takes the two attackers first and then the two team members.
    std::string (*routine)(int16_t, int16_t, int16_t, int16_t);
    // A zero second attacker leaves one attacker alone, which switches to scenes that pin no draw.
    int16_t attacker2;
    Draws draws;
    int used;
    const char* text;
  };
  // Success draws 1 and 3 pull default moves from later pairs of 5, two for draw 1 and one for
  // draw 3, so their counts are 3 and 2. Draw 2 uses chairs and no move, so it counts 1. The
  // failures keep the counts 3, 1 and 2 with only the first pair pinned, because Last Call is used
  // in place of each default drawn. The lone failure counts one such draw; the lone success counts
  // none.
  const Case cases[] = {
      // Two default moves drawn one after the other, which may differ.
      {aftermath_run_in_on_team,
       w2,
       {{3, 1}, {5, 1}, {5, 2}},
       3,
       "Short1 \\ Short2 come running down the aisle and into the ring! Short3 turns and gets floored by a "
       "clothesline. Short4 walks into a vicious boot to the face. Short1 \\ Short2 set him up and nail the "
       "Double Powerbomb! Short3 is grabbed, and she gets hit with the Double DDT as well! Short1 \\ Short2 "
       "have done a number on them. "},
      {aftermath_run_in_on_team,
       w2,
       {{3, 2}},
       1,
       "Short1 \\ Short2 come running down the aisle with chairs! They slide in behind Night Shift and drop "
       "them with stereo chair shots! Short1 \\ Short2 leave the ring, the damage done. "},
      {aftermath_run_in_on_team,
       w2,
       {{3, 3}, {5, 5}},
       2,
       "Short1 \\ Short2 come running down into the ring and nail Full Three from behind! They grab Short4 "
       "and hit the Super Bomb! With him out of the way, they drag Full Three to the outside and put her "
       "straight through the announcer's table with a double slam! Short1 \\ Short2 have destroyed Night "
       "Shift. "},
      // One attacker alone: no draw of the scene.
      {aftermath_run_in_on_team,
       0,
       {},
       0,
       "Full One just came out of nowhere with a chair! Full Three turns and gets planted with a big shot "
       "to the head. Full Four runs over, but also gets dropped with a vicious chair shot! Full One has put "
       "Night Shift down by himself! "},
      // The team's own move, twice (each still draws a default first).
      {aftermath_failed_run_in_on_team,
       w2,
       {{3, 1}},
       3,
       "Short1 \\ Short2 come running down the aisle and into the ring. Night Shift are ready for them, and "
       "attack straight away! Night Shift set Full Two up and nail the Last Call! Short1 is grabbed, and he "
       "gets hit with the Last Call as well! Night Shift have done a number on them. "},
      {aftermath_failed_run_in_on_team,
       w2,
       {{3, 2}},
       1,
       "Short1 \\ Short2 come running down the aisle with chairs! They slide in, but Night Shift are ready "
       "and disarm them in no time. Short1 \\ Short2 leave the ring, their attempt at an ambush foiled. "},
      {aftermath_failed_run_in_on_team,
       w2,
       {{3, 3}},
       2,
       "Short1 \\ Short2 come running down into the ring, but they get attacked straight away, and Full One "
       "gets thrown right back out! They grab Short2 and hit the Last Call! With him out of the way, they "
       "drag Full One to the outside and put him straight through the announcer's table with a double slam! "
       "Night Shift have destroyed Short1 \\ Short2, who were attempting to ambush them! "},
      {aftermath_failed_run_in_on_team,
       0,
       {},
       1,
       "Full One comes running down and slides into the ring! He tries to take on Night Shift "
       "single-handedly, but is soon beaten down to the mat. They set him up and nail the Last Call! Full "
       "One has been destroyed. "},
  };
  // Worker 1 is always the first attacker and workers 3 and 4 the team. Only attacker2 and the
  // draws change between cases, and the index is streamed to name the failing case.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    EXPECT_EQ(told(c.draws, [&] { return c.routine(w1, c.attacker2, w3, w4); }, c.used),
              c.text)
        << k;
  }
}

// Saves after a singles match take the saver, the two attackers and the victim. One draw on a pair
// of 3 picks among three scenes, and the success and failure for each draw open with the same
// lines before diverging.
TEST_F(RunInScenes, SavesAfterASinglesMatch) {
  struct Case {
    std::string (*routine)(int16_t, int16_t, int16_t, int16_t);
    int draw;
    int16_t saver, victim;
    const char* text;
  };
  const Case cases[] = {
      {aftermath_save, 1, w4, w3,
       "Short1 and Short2 are putting the boots to Full Three! Full Four comes running down the aisle with "
       "a chair! He slides in, sending Short1 \\ Short2 running for cover! Full Four has saved Short3 from a "
       "major beating. "},
      {aftermath_save, 2, w4, w3,
       "Short1 and Short2 are beating the hell out of Full Three! Full Four sprints down the aisle and "
       "slides into the ring! He goes toe-to-toe with Full One, exchanging punches, while Full Three comes "
       "back to life, sending Short2 out of the ring with a clothesline! Short4 \\ Short3 have cleared the "
       "ring, driving off Short1 and Short2. "},
      {aftermath_save, 3, w4, w3,
       "Short1 \\ Short2 are beating down on Full Three! The music of Full Four hits, and he comes running "
       "down the aisle and into the ring! Short1 and Short2 bail out of the ring, leaving Full Three down "
       "in the ring. Full Four may have saved Full Three from a brutal beating. "},
      {aftermath_failed_save, 1, w4, w3,
       "Short1 and Short2 are putting the boots to Full Three! Full Four comes running down the aisle with "
       "a chair! He slides in, sending Short1 \\ Short2 running for cover! Full Four bends down to help "
       "Short3 back up, but Full One slides back in and attacks! Full Four fights back, but is then jumped "
       "by Short2 as well! Both Short4 and Short3 are subjected to a beat down by Short1 \\ Short2, and left "
       "down and out on the canvas. "},
      {aftermath_failed_save, 2, w4, w3,
       "Short1 and Short2 are beating the hell out of Full Three! Full Four sprints down the aisle and "
       "slides into the ring! He goes toe-to-toe with Full One, exchanging punches. He goes down quickly "
       "though, when Short2 clips the knee from behind! Short1 \\ Short2 put the boots to Full Four and "
       "leave him down on the canvas next to Full Three. What a demolition! "},
      {aftermath_failed_save, 3, w4, w3,
       "Short1 \\ Short2 are beating down on Full Three! The music of Full Four hits, and he comes running "
       "down the aisle and into the ring! Short1 and Short2 don't hesitate though, and attack him as soon "
       "as he enters the ring! Full Four gets beaten down as well, and soon joins Full Three down and out "
       "on the canvas. Short1 \\ Short2 have destroyed them both! "},
      // A woman making the save.
      {aftermath_failed_save, 2, w3, w4,
       "Short1 and Short2 are beating the hell out of Full Four! Full Three sprints down the aisle and "
       "slides into the ring! She goes toe-to-toe with Full One, exchanging punches. She goes down quickly "
       "though, when Short2 clips the knee from behind! Short1 \\ Short2 put the boots to Full Three and "
       "leave her down on the canvas next to Full Four. What a demolition! "},
      {aftermath_failed_save, 3, w3, w4,
       "Short1 \\ Short2 are beating down on Full Four! The music of Full Three hits, and she comes running "
       "down the aisle and into the ring! Short1 and Short2 don't hesitate though, and attack her as soon "
       "as she enters the ring! Full Three gets beaten down as well, and soon joins Full Four down and out "
       "on the canvas. Short1 \\ Short2 have destroyed them both! "},
  };
  for (const auto& c : cases) {
    // The attackers are workers 1 and 2 in every call. Only the saver and the victim come from the
    // case, and one draw is expected.
    EXPECT_EQ(told({{3, c.draw}}, [&] { return c.routine(c.saver, w1, w2, c.victim); }, 1),
              c.text)
        << c.draw;
  }
  // The saver and the victim as a team of their own.
  give_team("Odd Couple", w3, w4, "None");
  // Once saver and victim form a team, the closing line of draw 2 names Odd Couple instead of the
  // two short names. The team was given as worker 3 then 4, while the saver passed first is worker
  // 4. Only that closing line is searched for, so the rest of the scene is not pinned here.
  EXPECT_NE(told({{3, 2}}, [&] { return aftermath_save(w4, w1, w2, w3); }, 1)
                .find("Odd Couple have cleared the ring, driving off Short1 and Short2. "),
            std::string::npos);
}

// Tag-match saves take the first saver, a second saver, the first assailant and a second
// assailant. Which of four shapes is told follows from who is there. Only the shape with both
// pairs present draws at all.
TEST_F(RunInScenes, SavesAfterATagMatchByWhoIsThere) {
  struct Case {
    std::string (*routine)(int16_t, int16_t, int16_t, int16_t);
    // A zero in saver2 or assailant2 leaves that side with one worker.
    int16_t saver2, assailant2;
    Draws draws;
    int used;
    // With both pairs present, the first draw is on a pair of 2 and picks between two scenes. A
    // later pair of 5 picks the signalled default move: 3 gives Spike Piledriver and 4 gives Spike
    // Powerbomb. The failed draw-1 scene draws once more, where 5 gives Super Bomb, hence its
    // count of 3.
    const char* text;
  };
  // The savers are workers 1 and 2, the assailants worker 3 (a woman) and 4.
  const Case cases[] = {
      {aftermath_team_save,
       0,
       0,
       {},
       0,
       "Full Three is still in the ring. She signals for the Quiet Hour! Running down the aisle comes Full "
       "One! He slides into the ring and chases Short3 out of it! Short1 chases her through the crowd and "
       "out of sight. "},
      {aftermath_team_save,
       0,
       w4,
       {},
       0,
       "Short3 \\ Short4 are still in the ring, putting on a beat-down, when out from the crowd comes Full "
       "One! He has a chair! Short3 \\ Short4 bail out of the ring as Short1 slides into the squared circle, "
       "unwilling to taste the steel. "},
      {aftermath_team_save,
       w2,
       0,
       {},
       0,
       "Full Three is still in the ring. She signals for the Quiet Hour! Their music hits, and out come "
       "Short1 \\ Short2 to make the save! They march down the aisle, which causes Short3 to exit the ring "
       "in a hurry and leave through the crowd. Short1 \\ Short2 stopped Full Three from continuing her "
       "assault. "},
      {aftermath_team_save,
       w2,
       w4,
       {{2, 1}, {5, 3}},
       2,
       "Short3 \\ Short4 are still in the ring, and signal for the Spike Piledriver! Their music hits, and "
       "out come Short1 \\ Short2 to make the save! They march down the aisle. Short3 \\ Short4 want no part "
       "of them, and quickly leave through the crowd. Short1 \\ Short2 stopped Short3 \\ Short4 from "
       "continuing their assault. "},
      {aftermath_team_save,
       w2,
       w4,
       {{2, 2}, {5, 4}},
       2,
       "Short3 \\ Short4 signal for the Spike Powerbomb! From the crowd come Short1 \\ Short2, ready for "
       "action! They slide in and start brawling with Short3 \\ Short4! After a few moments Short3 \\ Short4 "
       "bail out of the ring and head for the backstage area, looking furious. Short1 \\ Short2 remain in "
       "the ring, having gotten the upper hand this time. "},
      {aftermath_failed_team_save,
       0,
       0,
       {},
       0,
       "Full Three is still in the ring. She signals for the Quiet Hour! Running down the aisle comes Full "
       "One! He slides into the ring...right into an attack by Short3! Short1 slid right into that one! "
       "Full Three beats away at Short1 and leaves him down and hurt. Short3 has laid everyone out. "},
      {aftermath_failed_team_save,
       0,
       w4,
       {},
       0,
       "Short3 \\ Short4 are still in the ring, putting on a beat-down, when out from the crowd comes Full "
       "One! He has a chair! Short3 \\ Short4 bail out of the ring as Short1 slides into the squared circle, "
       "unwilling to taste the steel. But as soon as Full One turns around, they slide back in and "
       "blindside him! They take the chair and beat the heck out of Short1 with it. He has been laid out as "
       "well by the team of Short3 \\ Short4! "},
      {aftermath_failed_team_save,
       w2,
       0,
       {},
       0,
       "Full Three is still in the ring. She signals for the Quiet Hour! Their music hits, and out come "
       "Short1 \\ Short2 to make the save! They march down the aisle, which leaves Short3 looking stunned. "
       "Full One climbs onto the apron, but Full Three clips his knee! Short1 falls to the ringside floor "
       "in agony. Short2 goes to help, but also gets attacked by Full Three, and is laid out with an irish "
       "whip into the ring post! Full Three has taken out everyone by herself! "},
      {aftermath_failed_team_save,
       w2,
       w4,
       {{2, 1}, {5, 3}, {5, 5}},
       3,
       "Short3 \\ Short4 are still in the ring, and signal for the Spike Piledriver! Their music hits, and "
       "out come Short1 \\ Short2 to make the save! They run down the aisle and slide in...right into an "
       "attack by Short3 \\ Short4! Short1 gets knocked out of the ring. Short3 \\ Short4 double up on Full "
       "Two and nail him with the Super Bomb! Full One slides back into the ring, but is too late to save "
       "his partner. Short3 \\ Short4 leave the ring, having left Short2 down and out. "},
      {aftermath_failed_team_save,
       w2,
       w4,
       {{2, 2}, {5, 4}},
       2,
       "Short3 \\ Short4 signal for the Spike Powerbomb! From the crowd come Short1 \\ Short2, ready for "
       "action! They slide in and start brawling with Short3 \\ Short4, but it lasts only a few moments. "
       "Short1 \\ Short2 find themselves in trouble, and wind up being knocked out of the ring by Full Three "
       "and Full Four! "},
  };
  // The three shapes with a lone worker on either side are fixed texts and expect no draw at all.
  // A draw they made would fail the count even though their text would still match.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    // Worker 1 is always the first saver and worker 3 the first assailant. The scenes with a lone
    // assailant therefore name her Quiet Hour from SetUp.
    EXPECT_EQ(told(c.draws, [&] { return c.routine(w1, c.saver2, w3, c.assailant2); }, c.used),
              c.text)
        << k;
  }
}
}  // namespace
}  // namespace test_run_in_scenes
