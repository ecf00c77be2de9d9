// The finishes of a match on the fixture workers under fixed draws: the
// finishing-move passages, the cheat and the guest referee's screwjobs.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/teams.h"
#include "core/text.h"
#include "narration/commentary/dispatch.h"
#include "narration/finishes/finishes.h"
#include "tests/support/narration_fixture.h"


namespace test_finishes {
using namespace core;
using namespace narration;

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Fixture for every finish test: the base NarrationTest setup runs first, then workers 1 to 3 get
// two finishers each, so the first-versus-second finisher draw and each finisher kind's sentences
// can be told apart in the expected text. Worker 4 gets no finisher here; tests that need one give
// it a first finisher themselves, often a blank name.
class Finishes : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    // Worker 1 pairs an impact first finisher with a submission second one, so a clean finish that
    // picks the second switches from a pin count to a tap-out sentence.
    give_finishers(w1, "Thunder Drop", FinisherKind::impact, "Iron Claw", FinisherKind::submission);
    give_finishers(w2, "Sky Fall", FinisherKind::top_rope, "Low Bridge", FinisherKind::corner);
    give_finishers(w3, "Quiet Hour", FinisherKind::submission, "Rush", FinisherKind::impact);
  }

};

// The text a routine gives under draws that start with these, checked for the
// number of draws it made when `used` is set.
std::string told(const Draws& draws, const std::function<std::string()>& routine, int used = 0) {
  // seed_giving yields a seed under which the listed draws come out in order, each pair read as
  // (range, result). The tests below confirm this by reseeding and skipping a draw with
  // random_number of that same range. Draws past the list are left to the seed.
  const uint32_t seed = seed_giving(draws);
  seed_random(seed);
  std::string text = routine();
  // A zero `used` skips the count check entirely, so a call with no listed draws and `used` 0
  // asserts nothing about how many draws the routine made.
  if (used > 0) {
    EXPECT_TRUE(drawn_since(seed, used));
  }
  return text;
}

// A clean finish makes exactly three draws: a range-6 choice of finisher, then a range-3 set-up
// and a range-3 ending. A 4 on the first draw picks the second finisher; the other values seen
// here pick the first.
TEST_F(Finishes, CleanFinishByTheChosenFinishersKind) {
  struct Case {
    Draws draws;
    int16_t winner, loser;
    const char* text;
  };
  // Worked trace: {6,1},{3,1},{3,1} for worker 1 keeps Thunder Drop (impact), set-up 1 "is in
  // trouble", ending 1 "!!! That shook the ring.", then the pin count. This is the same sentence
  // the knock-out test expects for impact, with the count added.
  const Case cases[] = {
      {{{6, 1}, {3, 1}, {3, 1}}, w1, w3, "Full Three is in trouble. Thunder Drop!!! That shook the ring. 1....2....3!! "},
      {{{6, 3}, {3, 3}, {3, 3}}, w1, w3,
       "Full One moves in for the kill. Here it comes - Thunder Drop. 1....2...3, it's finished. "},
      // The second finisher one time in six, with its own kind's sentences.
      {{{6, 4}, {3, 2}, {3, 3}}, w1, w3,
       "Full Three gets knocked to the ground by Short1. Full Three gets locked in the Iron Claw! Submission victory! "},
      {{{6, 2}, {3, 1}, {3, 2}}, w2, w1,
       "Full Two floors Full One...and climbs the turnbuckles. Through the air, Sky Fall! 1....2....3. "},
      {{{6, 4}, {3, 3}, {3, 3}}, w2, w1, "Full Two sets Full One up in the corner. Low Bridge, forget about it. 1....2...3! "},
      {{{6, 5}, {3, 1}, {3, 1}}, w3, w4, "Full Three floors Full Four. Quiet Hour!!! Full Four taps out! "},
  };
  // The capture of `c` by reference is safe because told runs the lambda before returning.
  for (const auto& c : cases) {
    EXPECT_EQ(told(c.draws, [&] { return finish_clean(c.winner, c.loser); }, 3), c.text);
    // The routine leaves the winner's record loaded in wres_rec, so its id shows whose record the
    // text was built from.
    EXPECT_EQ(wres_rec.id, c.winner);
  }
}

// A knock-out makes only the two range-3 draws, set-up then ending. No finisher-choice draw is
// made, so the attacker's first finisher is always used and no pin count follows. Worker 4 is
// given a blank corner finisher to show the name is not replaced.
TEST_F(Finishes, KnockOutUsesTheFirstFinisherAndCountsNothing) {
  give_first_finisher(w4, "", FinisherKind::corner);
  struct Case {
    Draws draws;
    int16_t attacker, victim;
    const char* text;
  };
  // Last case: corner set-up 1, then ending 1 "Bolt!!! " with an empty name, which leaves just
  // "!!! ".
  const Case cases[] = {
      {{{3, 2}, {3, 1}}, w1, w2, "Full Two can barely stand. Thunder Drop!!! That shook the ring. "},
      {{{3, 3}, {3, 3}}, w2, w3,
       "Full Two has Full Three down on the canvas and is ascending the corner. Off the top - Sky Fall hit hard. "},
      {{{3, 1}, {3, 2}}, w3, w1,
       "Full Three floors Full One. Here it comes...Quiet Hour! Full One is almost unconscious with pain! "},
      // A blank finisher stands as it is; the passage is still told.
      {{{3, 1}, {3, 1}}, w4, w1, "Full Four drives Full One into the corner. !!! "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(told(c.draws, [&] { return finisher_ko(c.attacker, c.victim); }, 2), c.text);
    EXPECT_EQ(wres_rec.id, c.attacker);
  }
  // All nine set-up/ending pairs for worker 3 are checked. None may contain a pin count, and none
  // may name the second finisher, Rush.
  for (int first = 1; first <= 3; ++first) {
    for (int second = 1; second <= 3; ++second) {
      const std::string text = told({{3, first}, {3, second}}, [&] { return finisher_ko(w3, w1); });
      EXPECT_EQ(text.find("1...."), std::string::npos) << text;
      EXPECT_EQ(text.find("Rush"), std::string::npos) << text;
    }
  }
}

// Every finisher kind is pinned with its first set-up sentence and all three endings. The set-up
// draw is fixed at 1 and the ending draw d selects endings[d - 1]. Worker 4's first finisher is
// replaced per row, so each row reads the kind just given.
TEST_F(Finishes, EveryKnockOutSentenceOfEveryKind) {
  struct Row {
    FinisherKind kind;
    const char* set_up;  // the first set-up of the kind
    // Submission endings name the victim; the other kinds' endings name only the finisher.
    std::array<const char*, 3> endings;
  };
  const Row rows[] = {
      {FinisherKind::impact, "Full Two is in trouble. ", {"Bolt!!! That shook the ring. ", "Bolt! ", "Here it comes - Bolt. "}},
      {FinisherKind::submission, "Full Four floors Full Two. ",
       {"Bolt!!! Full Two goes limp! ", "Here it comes...Bolt! Full Two is almost unconscious with pain! ",
        "Full Two gets locked in the Bolt! Full Two goes limp! "}},
      {FinisherKind::top_rope, "Full Four floors Full Two...and climbs the turnbuckles. ",
       {"Bolt!!! ", "Through the air, Bolt! ", "Off the top - Bolt hit hard. "}},
      {FinisherKind::ground, "Full Four floors Full Two. ",
       {"Bolt!!! ", "Bolt! Boom! ", "Here it comes - Bolt, right on the money. "}},
      {FinisherKind::top_rope_standing, "Full Four stuns Full Two. ",
       {"Bolt!!! ", "Bolt, right on the money! ", "Here it comes - Bolt! "}},
      {FinisherKind::corner, "Full Four drives Full Two into the corner. ",
       {"Bolt!!! ", "Bolt! Perfectly executed! ", "Bolt! "}},
  };
  for (const Row& row : rows) {
    // Reassigning the same worker each row means a row's text depends only on this row's kind.
    give_first_finisher(w4, "Bolt", row.kind);
    for (int d = 1; d <= 3; ++d) {
      // Labels any failure with the row's set-up and the ending draw, since the loop otherwise
      // reports identical assertion sites.
      SCOPED_TRACE(std::string(row.set_up) + "/" + std::to_string(d));
      EXPECT_EQ(told({{3, 1}, {3, d}}, [&] { return finisher_ko(w4, w2); }, 2),
                std::string(row.set_up) + row.endings[static_cast<std::size_t>(d - 1)]);
    }
  }
}

// The team is registered as (w2, w1) but found for (w1, w2), so lookup does not depend on partner
// order. A found team's move makes one range-3 draw among three lines, with the victim named in
// each.
TEST_F(Finishes, TagFinishByARegisteredTeamElseTheCleanFinish) {
  give_team("Storm Pair", w2, w1, "Double Storm");  // registered the other way round
  EXPECT_EQ(told({{3, 1}}, [&] { return finish_clean_tag(w1, w2, w3); }, 1),
            "Full Three is all alone...Double Storm!! 1....2....3! ");
  EXPECT_EQ(told({{3, 2}}, [&] { return finish_clean_tag(w1, w2, w3); }, 1),
            "Full Three is in big trouble...Double Storm!! 1....2....3! ");
  EXPECT_EQ(told({{3, 3}}, [&] { return finish_clean_tag(w1, w2, w3); }, 1),
            "Storm Pair have Full Three to themselves. Double Storm! 1....2....3! It's over. ");
  // When no team holds the pair (w1, w4), the tag finish must give exactly the clean finish of the
  // first-named winner under the same three draws.
  const Draws clean{{6, 1}, {3, 2}, {3, 2}};
  EXPECT_EQ(told(clean, [&] { return finish_clean_tag(w1, w4, w3); }, 3),
            told(clean, [&] { return finish_clean(w1, w3); }));
  // After registering the same name again with the move "None", the pair tells the clean finish.
  // With {6,1},{3,2},{3,2} that is set-up 2 "can barely stand" and ending 2 "Thunder Drop! " with
  // its pin count.
  give_team("Storm Pair", w2, w1, "None");
  EXPECT_EQ(told(clean, [&] { return finish_clean_tag(w1, w2, w3); }),
            "Full Three can barely stand. Thunder Drop! 1....2....3. ");
}

// A double-team line makes one range-6 draw. Pairs without a team are named as two short names
// joined by a backslash; a team pair uses the team's name in either argument order. Draw 6 also
// names the partners individually, in argument order.
TEST_F(Finishes, DoubleTeamMoves) {
  give_team("Storm Pair", w1, w2, "Double Storm");
  EXPECT_EQ(told({{6, 2}}, [&] { return line_double_team(w1, w4, w3); }, 1),
            "Short1 \\ Short4 whip Short3 into the ropes and hit a double clothesline. ");
  EXPECT_EQ(told({{6, 5}}, [&] { return line_double_team(w2, w1, w3); }, 1),
            "Storm Pair hook up Short3, then hit a double suplex. ");
  EXPECT_EQ(told({{6, 6}}, [&] { return line_double_team(w1, w2, w3); }, 1),
            "Storm Pair whip Short3 into the corner. Full One whips Full Two in for a hard clothesline to follow-up. ");
  // Draw 1 is checked by the order of names it contains and its opening sentence only.
  // rfind(prefix, 0) == 0 is the starts-with test.
  const std::string first = told({{6, 1}}, [&] { return line_double_team(w1, w2, w3); }, 1);
  EXPECT_EQ(names_in(first), "F1 S3 S2");
  EXPECT_EQ(first.rfind("Full One scoops up Short3. Short2 bounces off the ropes", 0), 0u) << first;
  EXPECT_EQ(first.substr(first.size() - 2), ". ");
}

// line_finisher's text depends only on the finisher kind here, so no draws are listed.
// line_triple_finisher must begin with that same single line and add a longer passage. For
// submission the addition is not pinned, only required to exist and end in a space.
TEST_F(Finishes, FinisherLinesByKindOnceAndThreeTimes) {
  struct Case {
    FinisherKind kind;
    const char* once;
    // nullptr marks a kind whose triple passage is checked only for starting with `once`, for
    // growing, and for its trailing space.
    const char* rest;  // what three times adds
  };
  const Case cases[] = {
      {FinisherKind::impact, "Full Four spins Short3 around. Full Four hits the Bolt! ",
       "Full Four pulls Short3 up again, and hits another one! Full Three groggily stands up, having to use the ropes "
       "for leverage....and there's a third Bolt! "},
      {FinisherKind::submission, "Full Four drops Short3 to the canvas. Full Four quickly locks on the Bolt! ", nullptr},
      {FinisherKind::top_rope, "Full Four slams Short3 down. Full Four climbs to the top rope and hits the Bolt! ",
       "With Full Three down, Short4 goes back up top, and hits a second, and then a third Bolt! Three in a row! "},
      {FinisherKind::ground, "Full Four floors Short3. Full Four signals - Bolt! ",
       "Here comes a second one....Bolt! I don't think Full Four has finished - a third Bolt connects! "},
      {FinisherKind::top_rope_standing,
       "Full Four stuns Short3. Full Four quickly goes up to the top rope, and leaps off, hitting the Bolt! ",
       "Short3 manages to pull herself back to her feet, only to fall victim to a second Bolt! That is followed "
       "swiftly by a third Bolt! "},
      {FinisherKind::corner, "Full Four puts Short3 in the corner. Full Four sets up, and hits a Bolt! ",
       "Here it comes again...Bolt! That's two, and Short4 is still looking for more. Here comes a third "
       "Bolt....and it hits! "},
  };
  for (const auto& c : cases) {
    give_first_finisher(w4, "Bolt", c.kind);
    EXPECT_EQ(told({}, [&] { return line_finisher(w4, w3); }, 0), c.once);
    const std::string three = told({}, [&] { return line_triple_finisher(w4, w3); });
    EXPECT_EQ(three.rfind(c.once, 0), 0u) << three;
    if (c.rest != nullptr) {
      // The added passage is what follows the single line's length, so `rest` must be that text
      // exactly.
      EXPECT_EQ(three.substr(std::string(c.once).size()), c.rest);
    }
    EXPECT_GT(three.size(), std::string(c.once).size());
    EXPECT_EQ(three.back(), ' ');
  }
  // Pronouns in the triple passage follow the victim: worker 3 gets "herself", worker 1 "himself".
  give_first_finisher(w4, "Bolt", FinisherKind::top_rope_standing);
  EXPECT_NE(told({}, [&] { return line_triple_finisher(w4, w1); }).find("Short1 manages to pull himself back to his feet"),
            std::string::npos);
}

// finish_cheating makes one range-16 draw to pick a scene; these cases pin draws 3, 7, 10, 14 and
// 16. Some scenes put the winner's move first and some the loser's. Worker 4 has a blank finisher,
// and worker 2's gender is set to a value the text gives no pronoun for.
TEST_F(Finishes, CheatingScenes) {
  give_first_finisher(w4, "", FinisherKind::impact);
  change_worker(w2, [](WrestlerRecord& w) { w.gender = 5; });
  struct Case {
    int draw;
    int16_t winner, loser;
    const char* text;
  };
  const Case cases[] = {
      {3, w3, w1,
       "Short1 scores with a forearm, sending Short3 down into the corner. The referee pulls Full One away to get the "
       "break. Wait! Short3 has pulled something out of her top. Full One walks over...and gets floored by a punch! "
       "1....2....3! The referee never saw the brass knuckles! "},
      {7, w1, w3, "Full One gets a roll-up...and grabs a handful of tights as well! The referee doesn't see it: 1....2...3!! "},
      // A gender neither man nor woman takes no pronoun.
      {10, w2, w1,
       "Full One grabs Full Two from behind and shoves into the ropes, then scores with a roll-up...but Short2 rolls "
       "through with the move! used a pull of the tights to get Short1 over! 1....2...3! The referee was out of "
       "position and didn't see it! "},
      {14, w1, w3,
       "Full Three slams Short1, who rolls onto his stomach. What is Full One doing? Full Three picks him up and "
       "signals for a powerbomb. She raises Short1 up...but then falls backward, getting crushed by her opponent in "
       "the process! Full One is on top! 1....2....3! Looking at the replay, it appears that Short1 had taken a chain "
       "out of his tights and wrapped it around his fist! Full Three must have been punched with that chain while in "
       "mid-powerbomb! What a cheap shot! "},
      {16, w3, w1,
       "Full One slugs Full Three, sending her down into the corner. While Short1 fires up the crowd, Short3 is "
       "removing the turnbuckle pad! Full One comes over...but Short3 grabs him by the tights and uses the leverage "
       "to slingshot Full One face first into the exposed steel turnbuckle! Full Three rolls up the stunned Full One, "
       "and even puts her feet on the second rope to add insult to injury! 1....2...3! What a display of cheating "
       "from Full Three. "},
  };
  for (const auto& c : cases) {
    // The streamed draw labels which scene failed.
    EXPECT_EQ(told({{16, c.draw}}, [&] { return finish_cheating(c.winner, c.loser); }, 1), c.text) << c.draw;
  }
  // The referee knocked down in the chosen voice's words, then the loser's
  // finisher called (a blank one stands as it is).
  const uint32_t seed = seed_giving({{16, 5}});
  seed_random(seed);
  const std::string text = finish_cheating(w1, w4);
  seed_random(seed);
  (void)random_number(16);
  const std::string bump = line_ref_bump(w1, w4);
  // Checking the bump is non-empty keeps the equality below from passing on the rest of the scene
  // alone.
  EXPECT_FALSE(bump.empty());
  EXPECT_EQ(text, bump + "Full Four knocks Short1 to the outside, then signals for the . He reaches out of the ring "
                         "for Full One...and gets clobbered with the ring bell! Right to the head! The referee wakes "
                         "up to see Short1 sliding in and making the pinfall: 1....2....3! Forget about it. ");
}

// Each screwjob routine takes (referee, loser, winner). A single range-3 draw picks its line. Some
// lines are complete in themselves; others wrap a finishing move told by another routine, checked
// after the loop.
TEST_F(Finishes, GuestRefereeScrewjobs) {
  // The guest referee is worker 3, a woman; the loser worker 1, the winner worker 2.
  struct Case {
    // All four screwjob routines share this signature, so one table can hold referee attacks,
    // quick counts and unfair DQs.
    std::string (*routine)(int16_t, int16_t, int16_t);
    int draw;
    int16_t loser;
    const char* text;
  };
  const Case cases[] = {
      {finish_referee_attack, 2, w4,
       "Full Four turns around...and gets punched in the face by Full Three! He staggers back, straight into a roll "
       "up by Full Two: 1...2...3! "},
      {finish_quick_count, 1, w1,
       "Full Two scores with a quick roll up. 1.2.3! Full Three made a lightning fast three count, Full One had no "
       "chance to kick out. "},
      {finish_quick_count, 3, w4,
       "Full Four gets taken over with a headlock. 1.2.3! Her shoulders were down just for a second, and that was all "
       "Full Three needed to make a super fast count! "},
      {finish_unfair_dq, 3, w1,
       "Full One pushes Full Two back into the corner, then climbs up and unloads with ten punches to the head. He "
       "gets back down, just as Full Three calls for the DQ! She explains to the ring announcer that Full Two was in "
       "the ropes for over a five count, and Full One didn't release the hold, therefore is disqualified. "},
  };
  for (const auto& c : cases) {
    // Worker 4's gender is changed just before the draw-3 quick count and stays changed for later
    // iterations. The only later case uses worker 1 as loser, so it is unaffected.
    if (c.routine == finish_quick_count && c.draw == 3) change_worker(w4, [](WrestlerRecord& w) { w.gender = 7; });
    // The referee is always w3 and the winner always w2; only the loser varies between cases.
    EXPECT_EQ(told({{3, c.draw}}, [&] { return c.routine(w3, c.loser, w2); }, 1), c.text) << c.draw;
  }
  // Scenes around a finishing move: the guest referee's own, the loser's, or
  // the winner's clean finish, each making its own draws after the scene's.
  struct Framed {
    // `move` is a deferred call so the inner routine runs only after the random state has been
    // rewound past the scene draw.
    std::string (*routine)(int16_t, int16_t, int16_t);
    int draw;
    std::string head;
    std::function<std::string()> move;
    std::string tail;
  };
  const Framed framed[] = {
      {finish_referee_attack, 1, "Short1 looks to have the advantage. Full Three comes over. ",
       [&] { return finisher_ko(w3, w1); }, "Full Three pulls Full Two on top. 1...2...3! "},
      {finish_referee_attack, 3,
       "Full One is in control. Full Three comes up behind...low blow! Short1 collapses to the floor. Full Two takes "
       "the advantage. ",
       [&] { return finish_clean(w2, w1); }, ""},
      {finish_unfair_dq, 2,
       "Full One hits a string of moves. Full Three comes over, but Short1 brushes past her to continue the assault. ",
       [&] { return finisher_ko(w1, w2); },
       "Full Three is calling for the bell...she is disqualifying Full One for touching an official referee! "},
  };
  // Reseed, run the screwjob, reseed, spend the range-3 scene draw, then call the inner routine.
  // It replays the same following draws, so the expected text is head + move + tail. Referee
  // attack draw 1 uses the referee's own knock-out, draw 3 the winner's clean finish with no tail,
  // and unfair DQ draw 2 the loser's knock-out.
  for (const auto& f : framed) {
    const uint32_t seed = seed_giving({{3, f.draw}});
    seed_random(seed);
    const std::string text = f.routine(w3, w1, w2);
    seed_random(seed);
    (void)random_number(3);
    EXPECT_EQ(text, f.head + f.move() + f.tail) << f.draw;
  }
}

// finish_sick_bump takes (segment, winner, loser, winner's partner, loser's partner, road report).
// The segment's style and match type choose the scene. At difficulty 4 a hurt loser is marked
// "Inj" and one sentence is appended to the road string, which is not cleared first.
TEST_F(Finishes, SickBumpScenesAndTheLosersInjury) {
  difficulty = 4;
  SegmentRecord segment = SegmentRecord::blank();
  std::string road = "Earlier remark. ";
  // One segment is reused; each call overwrites style and match type, so earlier calls leave no
  // other field changed.
  const auto bump = [&](int16_t style, int16_t type, int16_t loser_partner) {
    segment.style = style;
    segment.match_type = type;
    return finish_sick_bump(segment, w1, w3, w2, loser_partner, road);
  };
  // Two draws are counted though only the scene draw is listed; the second is left to the seed.
  EXPECT_EQ(told({{3, 3}}, [&] { return bump(1, 17, 0); }, 1 + 1),
            "Short1 makes a pile of barbed wire in the center of the ring...then DDT's Full Three onto it! 1...2...3, "
            "this one is over! ");
  EXPECT_EQ(road, "Earlier remark. Full Three has sustained an injury as a result of a bad bump!");
  find_wres(w3);
  // find_wres reloads worker 3 so the status written by the bump is read back rather than the
  // stale record.
  EXPECT_EQ(wres_rec.status, "Inj");
  // Already hurt: no second injury, the road agent's report stays as it was.
  EXPECT_EQ(told({{3, 2}}, [&] { return bump(1, 9, 0); }),
            "They both begin to climb the ladder. Once they reach the top, an exchange of punches starts! Short1 grabs "
            "Short3...and sends her crashing to the canvas! Full One grabs the prize for the victory. ");
  EXPECT_EQ(road, "Earlier remark. Full Three has sustained an injury as a result of a bad bump!");

  // Status is reset so the loser can be hurt again. Style 2 with a loser's partner uses a range-2
  // draw here and names the winner with partner joined by a backslash.
  change_worker(w3, [](WrestlerRecord& w) { w.status = "Nor"; });
  road.clear();
  EXPECT_EQ(told({{2, 1}}, [&] { return bump(2, 4, w4); }),
            "Full Four gets sent flying to the outside. Meanwhile, Full Three is climbing the ladder! Short1 \\ Short2 "
            "see it...and run forward, knocking the ladder over! Short3 gets sent from the ladder, over the top rope to "
            "the outside! Short1 \\ Short2 set the ladder up, and climb up to claim the prize and get the victory! ");
  EXPECT_EQ(road, "Full Three has sustained an injury as a result of a bad bump!");

  // A match type without such a fall tells nothing; the loser may still be hurt.
  change_worker(w3, [](WrestlerRecord& w) { w.status = "Nor"; });
  road.clear();
  // This match type returns empty text, yet the road report shows the loser was still hurt at
  // difficulty 4.
  EXPECT_EQ(bump(1, 1, 0), "");
  EXPECT_FALSE(road.empty());

  // A scene closing on the winning pin, in the chosen voice's words.
  const uint32_t seed = seed_giving({{3, 3}});
  seed_random(seed);
  const std::string cell = bump(1, 15, 0);
  seed_random(seed);
  (void)random_number(3);
  EXPECT_EQ(cell, "Both competitors climb out and start brawling around the cell structure. Finally, both of them climb "
                  "up to the top!!! Full One grabs Short3...and hits a body slam! The roof buckles, and Short3 falls "
                  "all the way to the canvas! Full One looks through the hole, then drops a massive elbow through the "
                  "roof onto Short3!!! " +
                      line_pin_win(w1, w3));
}

// The injury draw's range falls as difficulty rises: 8 at level 1, 5 at level 2, 3 at level 3. A
// result of 1 injures the loser and 2 does not, and the scene text is the same either way.
TEST_F(Finishes, SickBumpInjuresByDifficulty) {
  struct Case {
    int16_t level;
    // Every case in the table below has a non-zero range.
    int n;  // the injury draw's range; 0 for always
  };
  SegmentRecord segment = SegmentRecord::blank();
  segment.style = 1;
  segment.match_type = 16;
  const Case cases[] = {{1, 8}, {2, 5}, {3, 3}};
  for (const auto& c : cases) {
    difficulty = c.level;
    for (int draw : {1, 2}) {
      // Status is reset before each draw so the previous iteration's injury cannot block this one.
      change_worker(w3, [](WrestlerRecord& w) { w.status = "Nor"; });
      std::string road;
      const std::string text = told({{3, 2}, {c.n, draw}}, [&] { return finish_sick_bump(segment, w1, w3, 0, 0, road); });
      EXPECT_EQ(text, "Both wrestlers make their way up the scaffold! They start brawling high above the ring...until "
                      "Short1 hits a crunching headbutt...and Full Three falls, crashing through three tables! We have "
                      "a winner! ");
      find_wres(w3);
      EXPECT_EQ(wres_rec.status == "Inj", draw == 1) << c.level;
      EXPECT_EQ(road.empty(), draw != 1) << c.level;
    }
  }
}

// Every scene of the reversed decision and every closing after a run-in,
// word for word. Scenes 2 to 4 open with the selected voice's referee bump
// for (winner, loser), drawn after the scene.
TEST_F(Finishes, ReversedDecisionsEverySceneAndClosing) {
  // Worker 4's blank impact finisher makes the loser's called finisher read "for the ." in scenes
  // 2 and 3.
  give_first_finisher(w4, "", FinisherKind::impact);
  // Scenes 1 to 4 end with this sentence naming the disqualified worker; scene 5 has its own
  // reversal wording.
  const std::string second_referee =
      "Another referee comes running down the aisle, and points out to the first official that ";
  // In finish_reversed_dq(winner, loser) the loser makes the pin and is then disqualified. Each
  // scene appears with two worker pairs so pronouns are checked both ways. `bump` marks scenes
  // prefixed by the referee bump.
  struct Scene {
    int draw;
    int16_t winner, loser;
    bool bump;
    std::string text;
  };
  const std::vector<Scene> scenes{
      {1, w3, w1, false,
       "Short1 scores with a forearm, sending Short3 down into the corner, squashing the referee. Short3 has pulled "
       "something out of her top! Full One walks over...and ducks the brass knuckles punch! The knux come off. "
       "Short1 floors Full Three, and picks up the knuckles himself. Short3 rises...and gets a taste of her own "
       "medicine as Full One uses the knuckles to knock Short3 out. The referee gets up to see Full One making the "
       "cover: 1....2....3! " + second_referee +
           "Full One used an illegal weapon. The referee reverses the decision! Full One has been disqualified! "},
      {1, w1, w3, false,
       "Short3 scores with a forearm, sending Short1 down into the corner, squashing the referee. Short1 has pulled "
       "something out of his tights! Full Three walks over...and ducks the brass knuckles punch! The knux come off. "
       "Short3 floors Full One, and picks up the knuckles herself. Short1 rises...and gets a taste of his own "
       "medicine as Full Three uses the knuckles to knock Short1 out. The referee gets up to see Full Three making "
       "the cover: 1....2....3! " + second_referee +
           "Full Three used an illegal weapon. The referee reverses the decision! Full Three has been disqualified! "},
      {2, w3, w2, true,
       "Full Two floors Short3, then signals for the Sky Fall. Meanwhile, Full Three has something in her hands. "
       "Short2 comes over...and has to move quickly to duck a brass knuckles punch! The knuckles get knocked to the "
       "ground in the struggle, and Full Two manages to grab them. Full Three gets hit with her own weapon, and is "
       "knocked out. The referee wakes up to see the pinfall: 1....2....3! It's over. " + second_referee +
           "Full Two used an illegal weapon. The referee reverses the decision! Full Two has been disqualified! "},
      {2, w1, w4, true,
       "Full Four floors Short1, then signals for the . Meanwhile, Full One has something in his hands. Short4 "
       "comes over...and has to move quickly to duck a brass knuckles punch! The knuckles get knocked to the ground "
       "in the struggle, and Full Four manages to grab them. Full One gets hit with his own weapon, and is knocked "
       "out. The referee wakes up to see the pinfall: 1....2....3! It's over. " + second_referee +
           "Full Four used an illegal weapon. The referee reverses the decision! Full Four has been disqualified! "},
      {3, w3, w1, true,
       "Full One knocks Short3 to the outside. While calling for the Thunder Drop, Full Three slides back in, "
       "carrying the ring bell! She swings, but Full One avoids it and hits a kick to the gut. Short1 grabs the bell "
       "and smacks Full Three over the head with it! The referee wakes up to see Short1 making the pinfall: "
       "1....2....3! Forget about it. " + second_referee +
           "Full One used the ring bell as a weapon. The referee reverses the decision! Full One has been "
           "disqualified! "},
      {3, w1, w4, true,
       "Full Four knocks Short1 to the outside. While calling for the , Full One slides back in, carrying the ring "
       "bell! He swings, but Full Four avoids it and hits a kick to the gut. Short4 grabs the bell and smacks Full "
       "One over the head with it! The referee wakes up to see Short4 making the pinfall: 1....2....3! Forget about "
       "it. " + second_referee +
           "Full Four used the ring bell as a weapon. The referee reverses the decision! Full Four has been "
           "disqualified! "},
      {4, w1, w3, true,
       "Full Three slams Short1, who rolls onto his stomach. What is Full One doing? Full Three picks him up and "
       "signals for a powerbomb. She raises Short1 up...but then throws him off. Full Three saw that Short1 had a "
       "chain and was ready to hit her with it. A kick to the gut stuns Short1, and the chain gets taken by Short3, "
       "who wraps it around her fist. Knock-out punch! Full One is out cold, KOed by his own weapon! The referee "
       "gets up to see the pinfall - 1....2....3! " + second_referee +
           "Full Three used a steel chain to get this victory. The referee reverses the decision! Full Three has been "
           "disqualified! "},
      {4, w3, w2, true,
       "Full Two slams Short3, who rolls onto her stomach. What is Full Three doing? Full Two picks her up and "
       "signals for a powerbomb. He raises Short3 up...but then throws her off. Full Two saw that Short3 had a "
       "chain and was ready to hit him with it. A kick to the gut stuns Short3, and the chain gets taken by Short2, "
       "who wraps it around his fist. Knock-out punch! Full Three is out cold, KOed by her own weapon! The referee "
       "gets up to see the pinfall - 1....2....3! " + second_referee +
           "Full Two used a steel chain to get this victory. The referee reverses the decision! Full Two has been "
           "disqualified! "},
      {5, w1, w2, false,
       "Full Two slugs Full One, sending him down into the corner. While Short2 fires up the crowd, Short1 is "
       "removing the turnbuckle pad! Full Two comes over...but Short1 goes low! Full One gets up, then goes for the "
       "irish whip into the corner, but Short2 reverses! Full One goes head first into them, knocking him silly! "
       "Schoolboy from Short2: 1....2....3! The referee never noticed the exposed turnbuckle. Another referee comes "
       "running down the aisle, and points out the exposed steel turnbuckle to the assigned official. The referee "
       "reverses the decision! He is disqualifying Full Two for using it to gain an advantage! "},
      {5, w3, w4, false,
       "Full Four slugs Full Three, sending her down into the corner. While Short4 fires up the crowd, Short3 is "
       "removing the turnbuckle pad! Full Four comes over...but Short3 goes low! Full Three gets up, then goes for "
       "the irish whip into the corner, but Short4 reverses! Full Three goes head first into them, knocking her "
       "silly! Schoolboy from Short4: 1....2....3! The referee never noticed the exposed turnbuckle. Another referee "
       "comes running down the aisle, and points out the exposed steel turnbuckle to the assigned official. The "
       "referee reverses the decision! He is disqualifying Full Four for using it to gain an advantage! "},
  };
  for (const Scene& s : scenes) {
    const uint32_t seed = seed_giving({{5, s.draw}});
    seed_random(seed);
    const std::string text = finish_reversed_dq(s.winner, s.loser);
    // Scenes without a bump must make only the range-5 scene draw.
    if (!s.bump) { EXPECT_TRUE(drawn_since(seed, 1)) << "scene " << s.draw << ": one draw"; }
    seed_random(seed);
    (void)random_number(5);
    const std::string bump = s.bump ? line_ref_bump(s.winner, s.loser) : "";
    if (s.bump) { EXPECT_FALSE(bump.empty()) << "scene " << s.draw; }
    EXPECT_EQ(text, bump + s.text) << "scene " << s.draw << ", winner " << s.winner << ", loser " << s.loser;
  }

  // reverse_decision(loser) makes one range-3 draw among three closings, each disqualifying the
  // named loser for the run-in.
  struct Closing {
    int draw;
    int16_t loser;
    const char* text;
  };
  const Closing closings[] = {
      {1, w1,
       "A second referee has run down...and is telling the first referee about the run in. The referee reverses the "
       "decision, he is disqualifying Full One for outside interference! "},
      {2, w3,
       "A second referee has come down...and is explaining to the first referee about the interference that just "
       "happened. The referee nods, then reverses the decision - he is disqualifying Full Three due to the run in! "},
      {3, w2,
       "A second referee is here...and is telling the first referee about the run in that happened behind his back. "
       "The referee reverses the decision, he is disqualifying Full Two for outside interference! "},
  };
  for (const Closing& c : closings) {
    EXPECT_EQ(told({{3, c.draw}}, [&] { return reverse_decision(c.loser); }, 1), c.text) << "closing " << c.draw;
  }
}

// finish_count_out(winner, loser) and the time limit draw from 3; the double DQ and both double
// count-outs draw from 2. Each makes exactly one draw. The time limit takes no workers.
TEST_F(Finishes, CountOutsDrawsAndTheTimeLimit) {
  EXPECT_EQ(told({{3, 2}}, [&] { return finish_count_out(w1, w3); }, 1),
            "Full Three falls through the ropes after a hard shot from Short1. She seemed to hit her head on the apron on "
            "the way down. The referee reaches a ten count, and this one is over. ");
  EXPECT_EQ(told({{3, 3}}, [&] { return finish_count_out(w3, w1); }, 1),
            "Full One takes a nasty tumble from the top to the outside after a shove from Full Three! The referee count "
            "to ten, then calls for the bell. Short1 gets counted out. ");
  EXPECT_EQ(told({{2, 1}}, [&] { return finish_double_dq(w2, w4); }, 1),
            "The two competitors end up in the corner, grappling. The referee tries to break them up, but Short2 pushes "
            "him away. The ref tries again, and this time Short4 is the one to shove the referee away...and that "
            "prompts a double DQ decision from the referee! ");
  EXPECT_EQ(told({{2, 2}}, [&] { return finish_double_count_out(w1, w2); }, 1),
            "The referee watches as the two wrestlers go to the outside and start brawling around ringside. He "
            "completes a ten count, and they are still outside, having ignored the count. This match is over via double "
            "count out. ");
  EXPECT_EQ(told({{2, 1}}, [&] { return finish_double_count_out_tag(w1, w2, w3, w4); }, 1),
            "Chaos reigns as everyone winds up brawling on the outside! The referee stays in the safety of the ring, and "
            "does a ten count, ending the match in a draw. ");
  EXPECT_EQ(told({{3, 3}}, [&] { return finish_time_limit(); }, 1),
            "The bell rings. The referee declares that the time limit has expired, and the match is a draw. ");
}

// mark_buffer sets a marker on the record buffer and buffer_marked reports that it survived. A
// worker lookup would overwrite the marker, so these draws must read nothing. No seed is set, so
// this should hold for any draw.
TEST_F(Finishes, DrawsLookNoWorkerUp) {
  // A drawn match has no winner (id 0): its finishes read no worker at all.
  const std::function<std::string()> draws[] = {
      [] { return finish_double_count_out(w1, w2); },
      [] { return finish_double_count_out_tag(w1, w2, w3, w4); },
      [] { return finish_time_limit(); },
  };
  for (const auto& draw : draws) {
    mark_buffer();
    EXPECT_FALSE(draw().empty());
    EXPECT_TRUE(buffer_marked());
  }
}

// finish_dq(winner, loser) picks face or heel by the loser's side, using the side stored beside
// the employer equal to player_fed_id. With employers {2, 1, 0} that is the second side. "F" tells
// the face scene; "H" and "T" tell the heel scene. With no employer equal to 1, as in {2, 2, 0},
// the face scene is told.
TEST_F(Finishes, DisqualificationByTheLosersSideInThePlayersPromotion) {
  player_fed_id = 1;
  struct Case {
    const char* side;
    int16_t employer;
    bool face;
  };
  const Case cases[] = {{"F", 1, true}, {"H", 1, false}, {"T", 1, false}, {"H", 2, true}};
  for (const auto& c : cases) {
    change_worker(w2, [&](WrestlerRecord& w) {
      w.employer = {2, c.employer, 0};
      w.disposition = {"F", c.side, "F"};
    });
    // The second reseed spends nothing before calling the expected routine, so finish_dq makes no
    // draw of its own before handing over.
    const uint32_t seed = seed_giving({{3, 2}, {4, 2}});
    seed_random(seed);
    const std::string text = finish_dq(w1, w2);
    seed_random(seed);
    EXPECT_EQ(text, c.face ? dq_face_loses(w1, w2) : dq_heel_loses(w1, w2)) << c.side << c.employer;
  }
  // dq_face_loses(winner, loser): the winner plants the knuckles on the loser, and the referee
  // disqualifies the loser.
  EXPECT_EQ(told({{3, 2}}, [&] { return dq_face_loses(w3, w1); }, 1),
            "Short1 scores with a forearm, sending Short3 down into the corner. The referee pulls Full One away to get "
            "the break. Wait! Short3 has pulled something out of her top. Full Three throws a pair of brass knuckles to "
            "Full One, then points it out to the referee! The referee sees the knux and calls for the DQ. Full Three "
            "takes a cheap victory. ");
  // dq_heel_loses draw 4 opens with a referee bump built with the workers in (loser, winner)
  // order, the reverse of the call's. It is rebuilt after skipping the range-4 draw.
  const uint32_t seed = seed_giving({{4, 4}});
  seed_random(seed);
  const std::string bell = dq_heel_loses(w2, w1);
  seed_random(seed);
  (void)random_number(4);
  EXPECT_EQ(bell, line_ref_bump(w1, w2) +
                      "Full Two knocks Short1 to the outside, then signals for the Sky Fall. He reaches out of the ring "
                      "for Full One...and gets clobbered with the ring bell! Right to the head! The referee looks up to "
                      "see Short1 sliding in and making the pinfall. The referee calls for the bell though! He's "
                      "disqualifying Full One, he must have seen the ring bell shot! The match is over. ");
}

// finish_no_contest(a, b, runner, crowd) chooses its scene from the first disposition of a, b and
// the runner, with no draws. Three faces baffle the crowd and cut it by 20; the other combinations
// leave it at 70. The tag version only changes the opening sentence and treats the crowd the same
// way.
TEST_F(Finishes, NoContestByTheThreeSidesAndTheCrowd) {
  player_fed_id = 1;
  change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Lastly", 10); });
  struct Case {
    // Sides for worker 1, worker 2 and the runner-in, worker 4.
    const char *a, *b, *r;
    int16_t crowd_after;
    const char* scene;
  };
  const Case cases[] = {
      {"F", "F", "F", 50,
       "Short4 drops Short1 and Short2 with punches, causing the referee to call for the bell. I think this match has "
       "been ruled a no contest. The crowd are baffled by the actions of Full Four, and who he has attacked. "},
      {"H", "F", "H", 70,
       "Full Two gets grabbed, and they start brawling. Short1 takes some shots at Short2 as well. The referee, seeing "
       "the chaos, calls for a no contest ruling. "},
      {"H", "F", "F", 70,
       "Full One gets grabbed, and they start brawling. Short2 takes some shots at Short1 as well. The referee, seeing "
       "the chaos, calls for a no contest ruling. "},
      {"F", "H", "T", 70,
       "Short4 has a chair, and drops Short1 and Short2 with devastating blows, causing the referee to call for the "
       "bell. This match has been ruled a no contest! "},
  };
  for (const auto& c : cases) {
    // Only disposition[0] is changed, so the side read here is the first slot, not the
    // employer-matched one used by finish_dq.
    for (auto [id, side] : {std::pair{w1, c.a}, std::pair{w2, c.b}, std::pair{w4, c.r}}) {
      change_worker(id, [&](WrestlerRecord& w) { w.disposition[0] = side; });
    }
    int16_t crowd = 70;
    EXPECT_EQ(told({}, [&] { return finish_no_contest(w1, w2, w4, crowd); }, 0),
              std::string("Full Four just slid into the ring out of nowhere! ") + c.scene);
    EXPECT_EQ(crowd, c.crowd_after);
    crowd = 70;
    // The tag version is called without reseeding, yet must give the same scene, which fits its
    // choice depending on sides alone. Its worker 3 and 99 are named "Short3" and "Lastly" in the
    // opening sentence.
    EXPECT_EQ(finish_no_contest_tag(w1, w2, w4, w3, 99, crowd),
              std::string("As Short3 and Lastly get into a brawl on the outside, Full Four comes running down into "
                          "the ring! ") +
                  c.scene);
    EXPECT_EQ(crowd, c.crowd_after);
  }
  // All three are reset to face so the cut of 20 applies: 15 - 20 = -5.
  for (int16_t id : {w1, w2, w4}) change_worker(id, [](WrestlerRecord& w) { w.disposition[0] = "F"; });
  int16_t low = 15;  // no floor here: the show clamps it afterwards
  (void)finish_no_contest(w1, w2, w4, low);
  EXPECT_EQ(low, -5);
}

}  // namespace
}  // namespace test_finishes
