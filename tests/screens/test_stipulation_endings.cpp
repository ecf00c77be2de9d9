// The endings of the stipulation matches on the fixture workers under fixed
// draws: each ending by every finish it tells, and nothing for the others.
// Where an ending tells another routine's text, that routine is called under
// the same seed and its text must stand in the ending at its place.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/commentary/dispatch.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "tests/support/golden_files.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/told_pieces.h"

namespace test_stipulation_endings {
using namespace core;
using namespace narration;

namespace {

// Fixture shared by every test here: it gives the workers w1 to w4 named finishers of set kinds
// and names the two run-in workers. Its static helpers write the shared segment record, so lambdas
// can call them without capturing anything.
class StipulationEndings : public NarrationTest {
 protected:
  // The base SetUp runs first so its state exists before it is overridden. The segment record is
  // blanked because it is shared: a finish, second run-in or participants list left by an earlier
  // test would change what every ending tells. The voice is reset to 0, so any test that wants
  // another voice sets it itself.
  void SetUp() override {
    NarrationTest::SetUp();
    match_rec = SegmentRecord::blank();
    gameinfo_rec.commentary_voice = 0;
    // The finisher kinds decide the submission tests. w3's first finisher is a submission, w1's
    // and w4's second ones are, and w2 has none. The cage, table and first blood scenes quote
    // these names, such as Sky Fall and Quiet Hour.
    give_finishers(w1, "Thunder Drop", FinisherKind::impact, "Iron Claw", FinisherKind::submission);
    give_finishers(w2, "Sky Fall", FinisherKind::top_rope, "Low Bridge", FinisherKind::corner);
    give_finishers(w3, "Quiet Hour", FinisherKind::submission, "Rush", FinisherKind::impact);
    give_finishers(w4, "Bolt", FinisherKind::ground, "Long Sleep", FinisherKind::submission);
    // The fixture's first and last workers run in as a pair.
    change_worker(first_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("First", 10); });
    change_worker(last_worker, [](WrestlerRecord& w) { w.short_name = fixed_text("Lastly", 10); });
  }
  // Worker id passed as the first run-in of the tag cage and table endings.
  static constexpr int16_t first_worker = 5;

  // Sets the three skills of one worker. The table tests set only one of them, so the style letter
  // in table_style_cases is fixed.
  void give_skills(int16_t id, int16_t brawl, int16_t speed, int16_t tech) {
    change_worker(id, [&](WrestlerRecord& w) {
      w.brawl = brawl;
      w.speed = speed;
      w.tech = tech;
    });
  }
  // Writes the finish code and the second run-in into the shared segment record. The default 0
  // means no second run-in, and every call resets it. It is static because the lambda in
  // StripEndingsAlwaysStripTheLoser calls it with no fixture in scope.
  static void book(int16_t finish, int16_t run_in2 = 0) {
    match_rec.finish = finish;
    match_rec.run_in2 = run_in2;
  }
  // Defined after the fixture, above the submission tests that use it.
  static void expect_run_in_before_the_hold(std::string (*ending)(int16_t, int16_t, int16_t),
                                            const std::string& w3_holds_w1, const std::string& w1_holds_w3);
  // An ending given a finish it does not tell: no text, no draw, no look-up.
  static void expect_nothing(const std::function<std::string()>& ending) {
    // A known seed lets drawn_since count the draws made from it. Seed 7 with an expected count of
    // 0 means the ending must not draw at all before it returns.
    seed_random(7);
    mark_buffer();
    EXPECT_EQ(ending(), "");
    EXPECT_TRUE(buffer_marked());
    EXPECT_TRUE(drawn_since(7, 0));
  }
};

// The text a routine gives under draws that start with these, checked for the
// number of draws it made when `used` is not negative.
std::string told(const Draws& draws, const Told& routine, int used = -1) {
  // seed_giving yields a seed whose first draws are the listed ones. Seeding right before the call
  // makes the routine consume exactly those draws.
  const uint32_t seed = seed_giving(draws);
  seed_random(seed);
  std::string text = routine();
  // The default of -1 skips the count check, and 0 asserts that no draw was made. The text is
  // streamed into the failure message so a wrong count shows what was told.
  if (used >= 0) {
    EXPECT_TRUE(drawn_since(seed, used)) << text;
  }
  return text;
}

// ---- Cage Siege ----

TEST_F(StipulationEndings, TeamCageByEachOfItsFourFinishes) {
  // One row: the finish code, the value of the single three-way draw, the winner, the loser and
  // the whole expected text.
  struct Case {
    int16_t finish;
    int draw;
    int16_t winner, loser;
    const char* text;
  };
  // Each of the finishes 1 to 4 is shown by all three values of its draw. The draw picks the
  // closing wording, or for finish 4 the weapon scene. For finish 4, draws 1 and 2 name no
  // finisher, while draw 3 quotes the winner's first finisher: Thunder Drop for w1, Quiet Hour for
  // w3.
  const Case cases[] = {
      {1, 1, w2, w3,
       "Full Two slams Short3 down. Full Two climbs to the top rope and hits the Sky Fall! There's the submission, "
       "this match is over! "},
      {1, 2, w2, w3,
       "Full Two slams Short3 down. Full Two climbs to the top rope and hits the Sky Fall! The tap out! Cage Siege "
       "has ended by submission! "},
      {1, 3, w3, w1,
       "Full Three drops Short1 to the canvas. Full Three quickly locks on the Quiet Hour! Submission! And that ends "
       "the Cage Siege match! "},
      {2, 1, w1, w3,
       "Full One spins Short3 around. Full One hits the Thunder Drop! It looks like Full Three has been knocked out "
       "cold, and the referee is stopping the match as a result! "},
      {2, 2, w1, w4,
       "Full One spins Short4 around. Full One hits the Thunder Drop! Full Four is unconscious as a result! The "
       "referee calls for the bell, he has seen enough and is ending Cage Siege! "},
      {2, 3, w1, w4,
       "Full One spins Short4 around. Full One hits the Thunder Drop! That move looks like it has left Full Four "
       "unable to continue, and the referee stops the bout as a result. Cage Siege is over! "},
      // Three in a row: the first two stoppages word for word, the third
      // speaking of the series.
      {3, 1, w2, w1,
       "Full Two slams Short1 down. Full Two climbs to the top rope and hits the Sky Fall! With Full One down, "
       "Short2 goes back up top, and hits a second, and then a third Sky Fall! Three in a row! It looks like Full "
       "One has been knocked out cold, and the referee is stopping the match as a result! "},
      {3, 2, w2, w1,
       "Full Two slams Short1 down. Full Two climbs to the top rope and hits the Sky Fall! With Full One down, "
       "Short2 goes back up top, and hits a second, and then a third Sky Fall! Three in a row! Full One is "
       "unconscious as a result! The referee calls for the bell, he has seen enough and is ending Cage Siege! "},
      {3, 3, w2, w1,
       "Full Two slams Short1 down. Full Two climbs to the top rope and hits the Sky Fall! With Full One down, "
       "Short2 goes back up top, and hits a second, and then a third Sky Fall! Three in a row! That series of moves "
       "looks like it has left Full One unable to continue, and the referee stops the bout as a result. Cage Siege is "
       "over! "},
      {4, 1, w1, w3,
       "Full One has gotten a chair from under the ring! Full Three walks over...and gets smashed across the head "
       "with it! Another shot...and another! Full Three collapses to the ground, and the referee calls for the bell. "
       "Full Three has been rendered unconscious, and that has ended the match! "},
      {4, 2, w4, w2,
       "Full Four has pulled a sledgehammer from under the ring! Full Two walks over...and gets it driven right into "
       "the face! Full Two falls to the ground unconscious, blood splattering the canvas! The referee calls for the "
       "bell without hesitation. Full Two is out cold, and the match is over! "},
      // The screwdriver: the one scene with a finisher and a pronoun.
      {4, 3, w1, w3,
       "Full One has reached under the ring and pulled out a screwdriver, which must be part of the ring crew's "
       "gear. Full One spins Short3 around. Full One hits the Thunder Drop! Full Three is down, and Full One takes "
       "the opportunity to rip into her forehead with the screwdriver! Blood spills out, and Full Three collapses as "
       "the pain gets too great! The referee calls for the bell, the match is over! "},
      {4, 3, w3, w1,
       "Full Three has reached under the ring and pulled out a screwdriver, which must be part of the ring crew's "
       "gear. Full Three drops Short1 to the canvas. Full Three quickly locks on the Quiet Hour! Full One is down, "
       "and Full Three takes the opportunity to rip into his forehead with the screwdriver! Blood spills out, and "
       "Full One collapses as the pain gets too great! The referee calls for the bell, the match is over! "},
  };
  // Every case must make exactly one draw. The finish and draw are streamed so a failing row can
  // be found.
  for (const auto& c : cases) {
    book(c.finish);
    EXPECT_EQ(told({{3, c.draw}}, [&] { return end_team_cage(c.winner, c.loser); }, 1), c.text)
        << c.finish << "/" << c.draw;
  }
  // A gender that is not a man's reads as a woman's.
  change_worker(w4, [](WrestlerRecord& w) { w.gender = 5; });
  // Only the pronoun is checked here, so no draw count is given.
  book(4);
  EXPECT_NE(told({{3, 3}}, [&] { return end_team_cage(w1, w4); }).find("rip into her forehead"), std::string::npos);
  // Survivor keeps finish 0; nor does any other code end Cage Siege.
  for (int16_t finish : {0, 5, 12, -1}) {
    book(finish);
    expect_nothing([&] { return end_team_cage(w1, w2); });
  }
}

// ---- Cage matches ----

TEST_F(StipulationEndings, CageEscapesRacesAndFailedClimbs) {
  // One row: a line routine with its workers bound, the value of its one three-way draw, and the
  // expected text.
  struct Case {
    Told line;
    int draw;
    const char* text;
  };
  // Each of the three cage lines by all three values of its draw. The texts mix the workers' full
  // and short names, so both must be set in the fixture.
  const Case cases[] = {
      {[] { return line_cage_escape(w3); }, 1, "Full Three climbs the cage and escapes for the win! "},
      {[] { return line_cage_escape(w3); }, 2, "Short3 climbs over the top for the win! "},
      {[] { return line_cage_escape(w3); }, 3, "Full Three climbs up and over! We have a winner! "},
      {[] { return line_cage_escape_race(w1, w2); }, 1,
       "Full One climbs the cage, Short2 can only look on in despair. Short1 escapes for the win! "},
      {[] { return line_cage_escape_race(w1, w2); }, 2,
       "Full One and Short2 both climb the cage...until Full Two gets knocked off by a right hand! Short1 climbs "
       "over the top for the win! "},
      {[] { return line_cage_escape_race(w1, w2); }, 3,
       "Short2 climbs the cage, but gets pulled off by Full One, who climbs up and over! We have a winner! "},
      {[] { return line_cage_climb_fail(w4, w3); }, 1, "Full Four climbs the cage, but gets pulled down by Short3! "},
      {[] { return line_cage_climb_fail(w4, w3); }, 2,
       "Full Four and Short3 both climb the cage, but after a struggle at the top they both crash back down to the "
       "canvas! "},
      {[] { return line_cage_climb_fail(w4, w3); }, 3,
       "Short4 climbs the cage, but Full Three is in hot pursuit, and they both end up back on the canvas! "},
  };
  // Each line makes exactly one draw.
  for (const auto& c : cases) {
    EXPECT_EQ(told({{3, c.draw}}, c.line, 1), c.text) << c.draw;
  }
}

// end_cage tells finishes 1, 3 and 4 and nothing for the rest. Its third argument is the run-in,
// and it is 0 where none runs in.
TEST_F(StipulationEndings, CageEndingByTheFinish) {
  // Cleanly: the winner's finisher leaves the loser down, then the race.
  book(1);
  // Three draws: the first two go to the finisher scene, and the last picks the race scene. Only
  // values 1 and 3 are run, so each one checks that the race scene is chosen by the draw.
  for (int draw : {1, 3}) {
    expect_told_as({{3, 0}, {3, 0}, {3, draw}}, [] { return end_cage(w1, w3, 0); },
                   {[] { return finisher_ko(w1, w3); }, [] { return line_cage_escape_race(w1, w3); }});
  }
  // The run-in slams the door on the loser, after the loser's big move.
  book(3);
  // The door scene reads the same in voices 0 and 3, so the voice does not change this finish. The
  // scene speaks of the loser w3 as "her".
  for (int16_t voice : {0, 3}) {
    gameinfo_rec.commentary_voice = voice;
    expect_told_as({}, [] { return end_cage(w1, w3, w4); },
                   {[] { return line_move_tier4(w3, w1); },
                    fixed("Full Three goes to leave the cage by the door...but Full Four appears at ringside and "
                          "slams the door on her head! Short1 takes the opportunity, and climbs out the door for "
                          "the win! ")});
  }
  book(4);
  // The intercepted chair scene is a single fixed text: zero draws, with the run-in w4 named
  // first.
  EXPECT_EQ(told({}, [] { return end_cage(w2, w1, w4); }, 0),
            "Full Four runs to ringside and throws a chair over the top to Short1, but Short2 catches it instead! One "
            "chair shot later, Full One is down and out, and Short2 escapes the cage for the win! ");
  // Finish 2 is left out on purpose. It is told by the Cage Siege ending but not by this one.
  for (int16_t finish : {0, 2, 5, 13, 17}) {
    book(finish);
    expect_nothing([] { return end_cage(w1, w2, w3); });
  }
}

TEST_F(StipulationEndings, TagCageEndingByTheFinishAndTheRunIns) {
  // A single team record is written so the tag cage ending can name the winners' team. It lists w2
  // before w1, the reverse of the order in which the winners are passed, and the expected texts
  // still say Iron Gate.
  TeamRecord team = TeamRecord::new_record();
  team.name = fixed_text("Iron Gate", 25);
  team.wres1 = w2;
  team.wres2 = w1;
  team.finisher = fixed_text("None", 25);
  write_file("teams.dat", std::vector<TeamRecord>{team});
  // The winner w1 and w2 (the Iron Gate), against w3 and w4; the run-ins are
  // the fixture's first and last workers.
  const auto tag_cage = [] { return end_tag_cage(w1, w2, w3, w4, first_worker, last_worker); };

  // Four draws: each winner's finisher leaves one loser down, w1 over w4 and then w2 over w3,
  // before the fixed escape line with the team name.
  book(1);
  expect_told_as({{3, 0}, {3, 0}, {3, 0}, {3, 0}}, tag_cage,
                 {[] { return finisher_ko(w1, w4); }, [] { return finisher_ko(w2, w3); },
                  fixed("Iron Gate escape the cage for the win. ")});

  // Finishes 3 and 4 both open with this line, the other two climbing out, before the run-in
  // scene.
  const std::string over_the_top =
      "Short1 and Short3 both climb up and over the cage, leaving their partners battling it out. ";
  struct Case {
    int16_t finish, run_in2;
    const char* rest;
  };
  // Finish 3 shows the run-in flooring a loser and finish 4 shows the botched chair that hits a
  // loser. Each comes in its single and its pair wording, and none of them draws.
  const Case cases[] = {
      {3, 0,
       "Nobody First appeared on the outside, and came in via the door...and floored Full Four with a chair! Short2 "
       "took the opportunity and left the cage to get the win for Iron Gate! "},
      {3, last_worker,
       "First \\ Lastly appear on the outside and come in through the door, and they beat Full Four down! Short2 "
       "climbs out of the door to get the win for Iron Gate! "},
      {4, 0,
       "Nobody First comes from the outside with a chair and in through the door...but the swing misses Full Two and "
       "hits Short4 by accident! Full Two seizes the moment and leaves the cage to get the win for Iron Gate! "},
      {4, last_worker,
       "First \\ Lastly appear on the outside and come in through the door...but their double clothesline misses "
       "Full Two and hits Short4 by accident! Full Two leaves the cage to get the win for Iron Gate! "},
  };
  // A second run-in is the segment's: the argument alone makes no pair.
  for (const auto& c : cases) {
    // The lambda always passes last_worker as the second run-in. Only this booking decides whether
    // the pair wording appears.
    book(c.finish, c.run_in2);
    EXPECT_EQ(told({}, tag_cage, 0), over_the_top + c.rest) << c.finish << "/" << c.run_in2;
  }
  for (int16_t finish : {0, 2, 5, 11, 12}) {
    // last_worker is booked as the second run-in here too, so a second run-in alone never makes
    // these finishes tell anything.
    book(finish, last_worker);
    expect_nothing(tag_cage);
  }
}

// ---- Tables ----

// Workers whose one skill is `skill` and the others 0: their style letter is
// fixed, whatever the rolls.
struct TableStyleCase {
  // The style letter that this row's only non-zero skill gives: B for brawl, S for speed, T for
  // tech, as set in TableStyleCase's test loop.
  const char* letter;
  // The opening shared by every scene of the style.
  const char* lead_in;
  // The scenes in draw order: entry n is told when the scene draw gives n+1.
  std::vector<const char*> endings;
};

// The rows use w1 as winner and w3 as loser. Each style has four scenes, and a skill band unlocks
// the first one, two, three or all four of them.
const TableStyleCase table_style_cases[] = {
    {"B",
     "Short1 climbs onto the table with Full Three ",
     {"and hits a bodyslam through it for the win! ", "and hits a powerslam that breaks the table in two for the win! ",
      "and hits a piledriver that destroys the table for the victory! ",
      "and hits a death valley driver right through it for the win! "}},
    {"S",
     "Short1 throws Full Three onto the table, ",
     {"then climbs to the top rope...and hits a flying splash to break the table and get the win. ",
      "then climbs to the top rope...and a flying elbow drop collapses the table for a victory! ",
      "then heads up top...and a moonsault smashes the table to pieces and wins the bout! ",
      "then scales the turnbuckles...and a shooting star press turns the table into firewood for the win! "}},
    {"T",
     "Short1 sets up the table, then grabs Full Three ",
     {"and hits a suplex through the table for the win! ",
      "and hits a belly to belly suplex that breaks the table for the victory! ",
      "and climbs up with the victim...tiger driver through the table! That ends the match! ",
      "and climbs onto the table...brainbuster suplex right through it! That ends the match! "}},
};

TEST_F(StipulationEndings, TableFinisherByStyleAndSkillBand) {
  struct Band {
    int16_t skill;
    int scenes;  // 1 to this many, drawn when more than one
  };
  // Each band edge is checked on both sides. 39 gives one scene, 40 and 64 give two, 65 and 90
  // give three, 91 and 100 give four.
  const Band bands[] = {{39, 1}, {40, 2}, {64, 2}, {65, 3}, {90, 3}, {91, 4}, {100, 4}};
  for (const auto& style : table_style_cases) {
    const std::string letter = style.letter;
    for (const auto& band : bands) {
      // Only the skill that matches the row's letter is set, and the other two are 0.
      give_skills(w1, letter == "B" ? band.skill : int16_t{0}, letter == "S" ? band.skill : int16_t{0},
                  letter == "T" ? band.skill : int16_t{0});
      const std::string where = letter + " " + std::to_string(band.skill);
      // Each scene of the band by its draw, after the three rolls of the style.
      for (int scene = 1; scene <= band.scenes; ++scene) {
        // A band with one scene makes only the three style rolls. Any other band makes a fourth
        // draw, over its scene count, so the expected count is 3 or 4.
        Draws draws{{10, 0}, {10, 0}, {10, 0}};
        if (band.scenes > 1) draws.emplace_back(band.scenes, scene);
        const std::string text = told(draws, [] { return line_table_finisher(w1, w3); }, band.scenes > 1 ? 4 : 3);
        EXPECT_EQ(text, std::string(style.lead_in) + style.endings[static_cast<std::size_t>(scene - 1)]) << where;
        // After the line the shared wres_rec must hold the loser's record, w3.
        EXPECT_EQ(wres_rec.id, w3) << where;
      }
      // And no scene beyond it, whatever the draws.
      std::set<std::string> seen;
      // Sixty seeds are sampled to see how many distinct texts come out. Equality with the band's
      // scene count means no scene outside the band appears, and that all of the band's scenes
      // did.
      for (uint32_t seed = 1; seed <= 60; ++seed) {
        seed_random(seed);
        seen.insert(line_table_finisher(w1, w3));
      }
      // If the band rule changed, this count would change even if each scene's text stayed
      // correct.
      EXPECT_EQ(static_cast<int>(seen.size()), band.scenes) << where;
    }
  }
}

TEST_F(StipulationEndings, TablesEndingCleanlyAndByAPartner) {
  // With brawl 95 the style is B and the band is the one with four scenes. The fourth draw {4, 3}
  // picks the third B scene, the piledriver.
  give_skills(w1, 95, 0, 0);  // a brawler, drawing among four scenes
  const Draws draws{{10, 0}, {10, 0}, {10, 0}, {4, 3}};
  const std::string through_the_table =
      "Short1 climbs onto the table with Full Three and hits a piledriver that destroys the table for the victory! ";
  book(1);
  // Finish 1 tells only the table line with its four draws. The partner arguments w2 and w4 stay
  // silent.
  EXPECT_EQ(told(draws, [] { return end_tables(w1, w3, w2, w4); }, 4), through_the_table);

  // One run-in or two, then the table.
  for (int scene = 1; scene <= 4; ++scene) {
    // The first draw picks one of four run-in scenes. The table line then follows under the draws
    // that remain.
    const Draws first{{4, scene}};
    book(3);
    // For end_tables the fourth argument decides whether one or two run in: 0 gives the single
    // scene, and w2 gives the pair scene.
    expect_told_as(first, [] { return end_tables(w1, w3, w4, 0); },
                   {[] { return finish_interference_ko(w4, w3, w1); }, [] { return line_table_finisher(w1, w3); }});
    expect_told_as(first, [] { return end_tables(w1, w3, w4, w2); },
                   {[] { return finish_pair_interference_ko(w4, w2, w3, w1); },
                    [] { return line_table_finisher(w1, w3); }});
    book(4);
    // The botched scenes take the winner before the loser, while the clean run-in scenes above
    // take the loser first. The expected calls keep each order.
    expect_told_as(first, [] { return end_tables(w1, w3, w4, 0); },
                   {[] { return finish_botched_interference_ko(w4, w1, w3); },
                    [] { return line_table_finisher(w1, w3); }});
    expect_told_as(first, [] { return end_tables(w1, w3, w4, w2); },
                   {[] { return finish_pair_botched_interference_ko(w4, w2, w1, w3); },
                    [] { return line_table_finisher(w1, w3); }});
  }

  // The loser's partner misses the winner and floors the loser: the partner
  // comes from the segment's participants, whatever the run-ins hold.
  book(11);
  // One layout of the segment's participants and the partner of loser w3 that it should give.
  struct Seat {
    std::array<int16_t, 4> participants;
    int16_t partner;
  };
  // The partner is the worker in the same half, slots 0 and 1 or slots 2 and 3, as the loser. In
  // the last row w3 sits in slot 2 and w2 in slot 3, so w2 is the partner even though w2 is also
  // in slot 1.
  const Seat seats[] = {{{w3, w4, w1, w2}, w4}, {{w4, w3, w1, w2}, w4}, {{w1, w2, w3, w4}, w4},
                        {{w1, w2, w4, w3}, w4}, {{w1, w2, w3, w2}, w2}};
  for (const auto& seat : seats) {
    // Writes the layout into the shared segment record that the ending reads.
    for (std::size_t k = 0; k < 4; ++k) match_rec.participants[k] = seat.participants[k];
    // Voices 0 and 2 must tell the same text.
    for (int16_t voice : {0, 2}) {
      gameinfo_rec.commentary_voice = voice;
      expect_told_as({}, [] { return end_tables(w1, w3, first_worker, last_worker); },
                     {[&] { return line_clothesline_miss(w3, seat.partner, w1); },
                      [] { return line_table_finisher(w1, w3); }});
    }
  }

  // Nobody to miss when the loser is no participant: the table alone.
  match_rec.participants = {};
  // w3 is in no slot, so only the table line is expected, even though a run-in is passed.
  expect_told_as({}, [] { return end_tables(w1, w3, first_worker, 0); }, {[] { return line_table_finisher(w1, w3); }});

  // The loser's partner turns on him as he signals for his own finisher.
  book(12);
  // Finish 12 takes the same four draws as the clean table above and puts the turn scene before
  // it. The scene quotes the loser's first finisher and calls the loser "She".
  EXPECT_EQ(told(draws, [] { return end_tables(w1, w3, w4, 0); }, 4),
            "Short1 is in trouble. Full Three signals for the Quiet Hour! She turns around....and gets flattened by "
            "Full Four, who then exits the ring!!! " +
                through_the_table);
  // As with the table line alone, the loser's record is left in wres_rec.
  EXPECT_EQ(wres_rec.id, w3);

  // Finish 2 and finish 5 are excluded along with 0 and 13, so only 1, 3, 4, 11 and 12 are told
  // here.
  for (int16_t finish : {0, 2, 5, 13}) {
    book(finish);
    expect_nothing([] { return end_tables(w1, w3, w2, w4); });
  }
}

// ---- First blood ----

TEST_F(StipulationEndings, FirstBloodByTheFinish) {
  // One row: the finish code, the value of the weapon draw, and the expected text.
  struct Case {
    int16_t finish;
    int weapon;
    const char* text;
  };
  // The draw picks the weapon. The lists differ by finish: draw 2 gives the ring bell for finish 1
  // but a singapore cane for finish 3. In finish 4 the thrown weapon is intercepted by the winner,
  // w1.
  const Case cases[] = {
      {1, 1,
       "Short1 picks up a chair. Full Three turns around...and gets smashed over the head with it! The referee sees "
       "blood, and this match is over! "},
      {1, 2,
       "Short1 picks up the ring bell. Full Three turns around...and gets smashed over the head with it! The referee "
       "sees blood, and this match is over! "},
      {1, 3,
       "Short1 picks up a lead pipe. Full Three turns around...and gets smashed over the head with it! The referee "
       "sees blood, and this match is over! "},
      {3, 1,
       "Full Four just came running down the aisle! He throws a chair to Full One! Full Three turns around...and "
       "gets blasted over the head with it! The referee sees the blood and calls for the bell! "},
      {3, 2,
       "Full Four just came running down the aisle! He throws a singapore cane to Full One! Full Three turns "
       "around...and gets blasted over the head with it! The referee sees the blood and calls for the bell! "},
      {4, 3,
       "Full Four just came running down the aisle! He throws a lead pipe to Full Three, but it gets intercepted by "
       "Full One, who hits Short3 over the head with it! The referee spots the blood and calls for the bell! "},
  };
  for (const auto& c : cases) {
    book(c.finish);
    // Each case makes exactly one draw, the weapon draw, in the default voice.
    EXPECT_EQ(told({{3, c.weapon}}, [] { return end_first_blood(w1, w3, w4); }, 1), c.text);
  }
  // A woman running in.
  book(3);
  // Only the first 55 characters are compared, up to "She throws", so just the run-in's pronoun
  // for w3 is tested.
  EXPECT_EQ(told({{3, 3}}, [] { return end_first_blood(w2, w1, w3); }).substr(0, 55),
            "Full Three just came running down the aisle! She throws");
  // The loser's cheat behind the referee's back backfires.
  book(5);
  for (int16_t voice : {0, 3}) {
    gameinfo_rec.commentary_voice = voice;
    // Finish 5 has no run-in, so 0 is passed. The referee bump comes first, and the cheat scene
    // after it makes no draw of its own. Voices 0 and 3 read alike because neither one rates the
    // bleeding.
    expect_told_as({}, [] { return end_first_blood(w3, w1, 0); },
                   {[] { return line_ref_bump(w3, w1); },
                    fixed("Short1 grabs a chair and hits Full Three with it, drawing blood! Short3 recovers, hits a "
                          "low blow, then wipes the blood off her head, smears it on Short1 and leaves the ring! The "
                          "referee recovers, sees the blood and calls for the bell, awarding the match to Full "
                          "Three! ")});
  }
  // Finish 6 is excluded just past 5, the highest finish this ending tells.
  for (int16_t finish : {0, 2, 6, 13}) {
    book(finish);
    expect_nothing([] { return end_first_blood(w1, w3, w4); });
  }
}

TEST_F(StipulationEndings, SecondVoiceRatesTheBleeding) {
  // Only the second voice rates it, worded by the finish, 0.1 to 0.9.
  struct Case {
    int16_t finish;
    Draws draws;
    const char* before;  // the text up to the rating
    const char* rating;
  };
  // The first draw picks the weapon, and the second draw, over 9, is the rating in tenths. {9, 1}
  // gives 0.1, {9, 5} gives 0.5 and {9, 9} gives 0.9. The rating's wording changes with the
  // finish.
  const Case cases[] = {
      {1, {{3, 2}, {9, 1}},
       "Short1 picks up the ring bell. Full Three turns around...and gets smashed over the head with it! ",
       "That's at least a 0.1 on the Red River scale! "},
      {3, {{3, 1}, {9, 9}},
       "Full Four just came running down the aisle! He throws a chair to Full One! Full Three turns around...and gets "
       "blasted over the head with it! ",
       "I'll give it a 0.9 on the Red River scale! "},
      {4, {{3, 1}, {9, 5}},
       "Full Four just came running down the aisle! He throws a chair to Full Three, but it gets intercepted by Full "
       "One, who hits Short3 over the head with it! ",
       "That's a 0.5 on the Red River scale at the least! "},
  };
  // The closes are indexed in the order of the cases: finish 1, then 3, then 4.
  const char* closes[] = {"The referee sees blood, and this match is over! ",
                          "The referee sees the blood and calls for the bell! ",
                          "The referee spots the blood and calls for the bell! "};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    book(c.finish);
    // In voice 1 the rating sits between the scene and the close, and two draws are made.
    gameinfo_rec.commentary_voice = 1;
    EXPECT_EQ(told(c.draws, [] { return end_first_blood(w1, w3, w4); }, 2),
              std::string(c.before) + c.rating + closes[k]);
    // Under the same draws the other voices skip the rating draw entirely. They make one draw, and
    // their text is the scene and the close alone.
    for (int16_t voice : {0, 2, 3}) {
      gameinfo_rec.commentary_voice = voice;
      EXPECT_EQ(told(c.draws, [] { return end_first_blood(w1, w3, w4); }, 1), std::string(c.before) + closes[k]);
    }
  }
  book(5);
  gameinfo_rec.commentary_voice = 1;
  // Finish 5's bump and cheat make no draw, so the rating draw {9, 7} gives 0.7. It must come
  // after "leaves the ring!" and before the referee recovers.
  const uint32_t seed = seed_giving({{6, 0}, {9, 7}});
  seed_random(seed);
  const std::string text = end_first_blood(w3, w1, 0);
  EXPECT_NE(text.find("leaves the ring! That's at least a 0.7 on the Red River scale! The referee recovers"),
            std::string::npos)
      << text;
}

// ---- Submission and I quit ----

// A submission ending after a run-in (w4) that helps w3 beat w1, and after
// one that goes wrong and lets w1 beat w3: the run-in's own text, which
// decides nothing, then what the ending tells of those two winners' holds.
void StipulationEndings::expect_run_in_before_the_hold(std::string (*ending)(int16_t, int16_t, int16_t),
                                                       const std::string& w3_holds_w1,
                                                       const std::string& w1_holds_w3) {
  // Both scenes pass the run-in, then the winner, then the loser to the run-in routine: w4, w1,
  // w3. For finish 3 w3 wins and for finish 4 w1 wins. The finish is set directly, which leaves
  // the booked run_in2 alone.
  for (int scene = 1; scene <= 4; ++scene) {
    match_rec.finish = 3;
    // The ending gets the winner, the loser and the run-in. Its text must be the run-in scene
    // followed by the given hold text.
    expect_told_as({{4, scene}}, [&] { return ending(w3, w1, w4); },
                   {[] { return finish_interference_sub(w4, w1, w3); }, fixed(w3_holds_w1)});
    match_rec.finish = 4;
    expect_told_as({{4, scene}}, [&] { return ending(w1, w3, w4); },
                   {[] { return finish_botched_interference_sub(w4, w1, w3); }, fixed(w1_holds_w3)});
  }
}

// The winners: w1 and w4 have a submission second finisher, w3 a submission
// first one, w2 none.
TEST_F(StipulationEndings, SubmissionHoldByTheWinnersFinishers) {
  struct Case {
    int16_t winner, loser;
    int draw;  // 0: no draw
    const char* text;
  };
  // w3 and w1 get their own submission finisher with different wordings, and neither one draws. w2
  // has no submission finisher, so it gets one of three stock holds by a three-way draw.
  const Case cases[] = {
      {w3, w1, 0, "Full Three has Full One down...and locks in the Quiet Hour for the submission victory! "},
      {w1, w3, 0, "Short1 floors Full Three. There is the Iron Claw! Submission! "},
      {w2, w3, 1, "Short2 floors Full Three and locks in a figure-four leglock! Short3 taps out! "},
      {w2, w1, 2, "Short2 floors Full One and locks in an ankle lock! Short1 gives up! "},
      {w2, w1, 3, "Short2 floors Full One and locks in an STF! Short1 can't take the pain and submits! "},
  };
  // Any finish without a run-in tells the hold alone, a drawn one included.
  for (int16_t finish : {1, 0, 2, 5, 7}) {
    // Finish 0 and finish 7 are included, so this ending tells the hold for any finish that is not
    // a run-in.
    book(finish);
    for (const auto& c : cases) {
      const Draws draws = c.draw == 0 ? Draws{} : Draws{{3, c.draw}};
      // w4 is passed as the run-in, but it stays silent for these finishes.
      EXPECT_EQ(told(draws, [&] { return end_submission(c.winner, c.loser, w4); }, c.draw == 0 ? 0 : 1), c.text)
          << finish;
    }
  }
  // A run-in first, then the hold.
  expect_run_in_before_the_hold(end_submission, cases[0].text, cases[1].text);
  // Both finishers submissions: the first one.
  book(1);
  give_finishers(w4, "Bolt", FinisherKind::submission, "Long Sleep", FinisherKind::submission);
  // Bolt is the first finisher, so the first one is chosen when both finishers are submissions.
  EXPECT_EQ(told({}, [] { return end_submission(w4, w1, 0); }, 0),
            "Full Four has Full One down...and locks in the Bolt for the submission victory! ");
  // A second finisher that is a submission in name only is no submission.
  give_finishers(w2, "Sky Fall", FinisherKind::top_rope, "Arm Bar", FinisherKind::top_rope_standing);
  // With the Arm Bar's kind not a submission, w2 falls back to the stock holds. Draw 1 gives the
  // figure-four leglock.
  EXPECT_EQ(told({{3, 1}}, [] { return end_submission(w2, w3, 0); }, 1),
            "Short2 floors Full Three and locks in a figure-four leglock! Short3 taps out! ");
}

TEST_F(StipulationEndings, IQuitHoldThenTheRefereeAsks) {
  struct Case {
    int16_t winner, loser;
    int draw;
    const char* text;
  };
  // These are the submission holds with the referee's question added. At draw 3 the wording reads
  // "a STF", where end_submission says "an STF".
  const Case cases[] = {
      {w3, w1, 0,
       "Full Three has Full One down...and locks in the Quiet Hour! The referee asks Short1....and we have a "
       "submission! The match is over. "},
      {w1, w3, 0,
       "Short1 floors Full Three. There is the Iron Claw! The referee asks Short3....and we have a submission! The "
       "match is over. "},
      {w2, w3, 1,
       "Short2 floors Full Three and locks in a figure-four leglock! The referee asks Short3....and we have a "
       "submission! The match is over. "},
      {w2, w4, 2,
       "Short2 floors Full Four and locks in an ankle lock! The referee asks Short4....and we have a submission! The "
       "match is over. "},
      {w2, w4, 3,
       "Short2 floors Full Four and locks in a STF! The referee asks Short4....and we have a submission! The match "
       "is over. "},
  };
  // Finishes 1, 2 and 0 all tell the hold and the question.
  for (int16_t finish : {1, 2, 0}) {
    book(finish);
    for (const auto& c : cases) {
      const Draws draws = c.draw == 0 ? Draws{} : Draws{{3, c.draw}};
      // The third argument is w1 even when w1 is the loser. These finishes never tell it.
      EXPECT_EQ(told(draws, [&] { return end_i_quit(c.winner, c.loser, w1); }, c.draw == 0 ? 0 : 1), c.text)
          << finish;
    }
  }
  // A run-in first, then the hold and the question.
  expect_run_in_before_the_hold(end_i_quit, cases[0].text, cases[1].text);
  // A finish of 5 or more: nothing at all, not even the hold's draw.
  for (int16_t finish : {5, 6, 10, 17}) {
    book(finish);
    // Zero draws along with the empty text, so this ending bails out before the stock hold's draw.
    EXPECT_EQ(told({}, [] { return end_i_quit(w2, w1, w4); }, 0), "") << finish;
  }
}

// ---- Texas Death, Last Man Standing, strip matches ----

TEST_F(StipulationEndings, CountedEndingsCloseTheCleanFinishWithTheTenCount) {
  // The exact count line that the counted endings close with.
  EXPECT_EQ(line_ten_count(), "The referee counts to 10, this match is over! ");
  book(1);
  // The same three draws serve both endings: one six-way draw, then two three-way draws.
  const Draws three{{6, 0}, {3, 0}, {3, 0}};
  // The Texas Death clean finish uses finish_clean, which the last man standing test contrasts
  // with finisher_ko.
  expect_told_as(three, [] { return end_texas_death(w1, w3, w4); },
                 {[] { return finish_clean(w1, w3); }, fixed("The referee counts to 10, this match is over! ")});
  // Last Man Standing never pins: the finisher leaves the loser down.
  expect_told_as(three, [] { return end_last_man_standing(w2, w1, w4); },
                 {[] { return finisher_ko(w2, w1); }, fixed("The referee counts to 10, this match is over! ")});
  // After a run-in or a botched one, the count all the same.
  const Told ten = fixed("The referee counts to 10, this match is over! ");
  for (int scene = 1; scene <= 4; ++scene) {
    const Draws first{{4, scene}};
    book(3);
    // Texas Death uses the plain run-in routines and Last Man Standing the _ko ones. The clean
    // run-ins take the loser first and the botched ones the winner first.
    expect_told_as(first, [] { return end_texas_death(w1, w3, w4); },
                   {[] { return finish_interference(w4, w3, w1); }, ten});
    expect_told_as(first, [] { return end_last_man_standing(w1, w3, w4); },
                   {[] { return finish_interference_ko(w4, w3, w1); }, ten});
    book(4);
    expect_told_as(first, [] { return end_texas_death(w1, w3, w4); },
                   {[] { return finish_botched_interference(w4, w1, w3); }, ten});
    expect_told_as(first, [] { return end_last_man_standing(w1, w3, w4); },
                   {[] { return finish_botched_interference_ko(w4, w1, w3); }, ten});
  }
  // The same excluded finishes apply to both counted endings.
  for (int16_t finish : {0, 2, 5, 13}) {
    book(finish);
    expect_nothing([] { return end_texas_death(w1, w3, w4); });
    expect_nothing([] { return end_last_man_standing(w1, w3, w4); });
  }
}

TEST_F(StipulationEndings, StripEndingsAlwaysStripTheLoser) {
  struct Case {
    std::string (*ending)(int16_t, int16_t, int16_t);
    int draw;
    const char* strip;
  };
  // "her" belongs to the match, whoever loses.
  const Case cases[] = {
      {end_bra_and_panties, 1, "Full Two strips Short1 down to her underwear for the victory! "},
      {end_bra_and_panties, 2,
       "Full Two pulls the clothes off Short1, leaving her in her bra and panties for the win! "},
      {end_bra_and_panties, 3, "Full Two strips Short1 to her bra and panties, and that's the win! "},
      {end_buck_naked, 1, "Full Two strips Short1 naked for the victory! "},
      {end_buck_naked, 2, "Full Two pulls the clothes off Short1, leaving her nude for the win! "},
      {end_buck_naked, 3, "Full Two strips Short1 for the win! "},
  };
  for (const auto& c : cases) {
    // Cleanly: the finisher leaves the loser down, then the strip, no count.
    book(1);
    // The finisher scene takes the first two draws and the strip the third, with no count line
    // after it.
    expect_told_as({{3, 0}, {3, 0}, {3, c.draw}}, [&] { return c.ending(w2, w1, w4); },
                   {[] { return finisher_ko(w2, w1); }, fixed(c.strip, 1)});
    // With no finish told, the strip alone, still drawn.
    book(0);
    // With finish 0 the strip still makes its one draw.
    EXPECT_EQ(told({{3, c.draw}}, [&] { return c.ending(w2, w1, w4); }, 1), c.strip);
  }
  // After a run-in or a botched one the loser is left down, then stripped.
  const auto strip_alone = [](std::string (*ending)(int16_t, int16_t, int16_t)) {
    return [ending] {
      const int16_t finish = match_rec.finish;
      book(0);
      std::string strip = ending(w2, w1, w4);
      book(finish);
      return strip;
    };
  };
  // Both strip endings share the same run-in scenes.
  for (auto* ending : {end_bra_and_panties, end_buck_naked}) {
    for (int scene = 1; scene <= 4; ++scene) {
      book(3);
      // The run-in downs the loser w1 for w2. In the botched one w2 comes before w1.
      expect_told_as({{4, scene}}, [&] { return ending(w2, w1, w4); },
                     {[] { return finish_interference_ko(w4, w1, w2); }, strip_alone(ending)});
      book(4);
      expect_told_as({{4, scene}}, [&] { return ending(w2, w1, w4); },
                     {[] { return finish_botched_interference_ko(w4, w2, w1); }, strip_alone(ending)});
    }
  }
}

// ---- Every ending by every finish it tells, kept whole ----

// Each ending by each finish it reads, one after another under one seed, in
// the second voice (which rates the bleeding): the whole text is kept in
// golden/stipulation_endings.txt beside this source (see golden_files.h to
// write it afresh after a deliberate change).
TEST_F(StipulationEndings, EveryEndingByEveryFinishItTells) {
  // Voice 1 is chosen so the first blood texts include their ratings in the kept text.
  gameinfo_rec.commentary_voice = 1;
  // Set skills keep the table scenes the same from run to run. Only w4 keeps the fixture's skills.
  give_skills(w1, 70, 20, 30);
  give_skills(w2, 10, 95, 50);
  give_skills(w3, 20, 30, 45);
  // All four slots are filled so that finish 11 finds a partner for loser w3: the partner is w4,
  // in the same half.
  for (std::size_t k = 0; k < 4; ++k) match_rec.participants[k] = std::array{w1, w2, w3, w4}[k];
  struct Ending {
    const char* name;
    std::vector<int16_t> finishes;
    Told told;
  };
  // end_tables is listed twice: with the segment's second run-in for finishes 1, 3 and 4, and with
  // none for 11 and 12. The lambdas read match_rec.run_in2 when they are called, so after book.
  const Ending endings[] = {
      {"end_cage", {1, 3, 4}, [] { return end_cage(w1, w3, w4); }},
      {"end_tag_cage", {1, 3, 4}, [] { return end_tag_cage(w1, w2, w3, w4, first_worker, match_rec.run_in2); }},
      {"end_tables", {1, 3, 4}, [] { return end_tables(w2, w3, w4, match_rec.run_in2); }},
      {"end_tables", {11, 12}, [] { return end_tables(w1, w3, w4, 0); }},
      {"end_first_blood", {1, 3, 4, 5}, [] { return end_first_blood(w1, w3, w4); }},
      {"end_submission", {1, 3, 4}, [] { return end_submission(w2, w3, w4); }},
      {"end_i_quit", {1, 3, 4}, [] { return end_i_quit(w3, w1, w4); }},
      {"end_texas_death", {1, 3, 4}, [] { return end_texas_death(w1, w3, w4); }},
      {"end_last_man_standing", {1, 3, 4}, [] { return end_last_man_standing(w2, w1, w4); }},
      {"end_bra_and_panties", {1, 3, 4}, [] { return end_bra_and_panties(w3, w1, w4); }},
      {"end_buck_naked", {1, 3, 4}, [] { return end_buck_naked(w1, w3, w4); }},
      {"end_team_cage", {1, 2, 3, 4}, [] { return end_team_cage(w4, w3); }},
  };
  // One seed for the whole run means each text depends on every draw before it. Adding, removing
  // or reordering an entry changes every text after it, and the golden file must then be written
  // afresh.
  seed_random(2026);
  std::string text;
  for (const Ending& ending : endings) {
    for (int16_t finish : ending.finishes) {
      for (int16_t run_in2 : {int16_t{0}, last_worker}) {
        // Only finishes 3 and 4 tell run-ins, so only those get a second pass with a paired
        // run-in.
        const bool pair_told = finish == 3 || finish == 4;
        const std::string name = ending.name;
        // The second pass is limited to end_tag_cage and end_tables, where the segment's second
        // run-in is passed to the call.
        if (run_in2 != 0 && !(pair_told && (name == "end_tag_cage" || name == "end_tables"))) continue;
        book(finish, run_in2);
        // Each block is headed with the ending's name, the finish and whether two ran in, so a
        // diff points at the block that changed.
        text += name + " " + std::to_string(finish) + (run_in2 != 0 ? " with two run-ins" : "") + ":\n";
        text += ending.told() + "\n\n";
      }
    }
  }
  // Compares the whole text with the kept file, found beside this source through __FILE__.
  expect_golden(__FILE__, "stipulation_endings.txt", text);
}

}  // namespace
}  // namespace test_stipulation_endings
