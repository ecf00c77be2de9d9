// The play-by-play's own sentences for tables, the cage, barbed wire and
// fire, and the ladder endings, on the fixture workers under fixed draws:
// every wording by its draw, the table shot's reach by style and skill on
// both sides of every bound, and each ladder ending by every finish it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/records.h"
#include "core/text.h"
#include "narration/finishes/finishes.h"
#include "narration/finishes/interference.h"
#include "narration/flows/spots.h"
#include "tests/support/narration_fixture.h"
#include "tests/support/random_draws.h"
#include "tests/support/told_pieces.h"

namespace test_stipulation_spots {
using namespace core;
using namespace narration;

namespace {

class StipulationSpots : public NarrationTest {
 protected:
  void SetUp() override {
    NarrationTest::SetUp();
    match_rec = SegmentRecord::blank();
    gameinfo_rec.commentary_voice = 0;
    // The finishing moves the ladder endings' knock-outs name.
    for (const auto& [id, move, kind] : {std::tuple{w1, "Thunder Drop", FinisherKind::impact},
                                         std::tuple{w2, "Sky Fall", FinisherKind::top_rope},
                                         std::tuple{w3, "Quiet Hour", FinisherKind::submission},
                                         std::tuple{w4, "Bolt", FinisherKind::ground}}) {
      change_worker(id, [&](WrestlerRecord& w) {
        w.finisher1 = fixed_text(move, 25);
        w.finisher1_type = finisher_flags(kind);
      });
    }
  }
  // The attacker (worker 1) with `skill` for the letter and the other two
  // skills 40 below, so that his style always comes out as that letter.
  void attacker_with(const std::string& letter, int16_t skill) {
    const auto other = static_cast<int16_t>(skill - 40);
    change_worker(w1, [&](WrestlerRecord& w) {
      w.brawl = letter == "B" ? skill : other;
      w.speed = letter == "S" ? skill : other;
      w.tech = letter == "T" ? skill : other;
    });
  }
  static void book(int16_t finish, int16_t run_in1, int16_t run_in2 = 0) {
    match_rec.finish = finish;
    match_rec.run_in1 = run_in1;
    match_rec.run_in2 = run_in2;
  }
};

// One of the sentences, picked by a draw of their number.
Told drawn_of(std::vector<std::string> sentences) {
  return [sentences] {
    const int r = random_number(static_cast<int>(sentences.size()));
    return sentences[static_cast<std::size_t>(r - 1)];
  };
}

// ---- Table shots ----

// The sets as written, for worker 1 on worker 2, in draw order.
const std::vector<std::pair<std::string, std::vector<std::string>>> table_shots{
    {"B", {
         "Whip into an upright table by Short1. ",
         "Short1 rams Short2 into a table. ",
         "Full One drives a table into Short2. ",
         "Short1 slams Full Two onto the table. ",
         "Full One scoop slams Short2 onto and through a table. ",
         "Full One hits a double axehandle off the table onto Short2. ",
         "Short2 gets thrown over the table. ",
         "Face jam onto the table. ",
         "Ouch! Short2 just got flapjacked off the ropes through a table. ",
         "Full One climbs onto the table with Short2...and hits a piledriver through it! ",
         "Powerbomb through a table on Short2. ",
         "Full One sets up a table upright in the corner....and then spears Short2 through it! ",
         "Short1 and Short2 brawl outside, and climb into the announcers desk...and Short1 destroys both the table "
         "and Short2 with a piledriver! ",
     }},
    {"S", {
         "Running table shot by Short1, sending it into Short2. ",
         "Face slam on the table by Short1. ",
         "Full One hits a dropkick off the table. ",
         "Short1 throws a ladder onto Full Two. ",
         "Full One hits a table shot to the ribs. ",
         "Full One puts Short2 through a table with a top rope legdrop. ",
         "Short2 gets splashed through a table by Full One. ",
         "Table shot! ",
         "Springboard kick drives a table into Short2. ",
         "Nasty looking superplex by Full One on Short2 through a table. ",
         "Elbow drop from the top rope sends Short2 through the table! ",
         "Full One dives off the top rope, moonsaulting Full Two through it. ",
     }},
    {"T", {
         "Face jam onto the table by Short1. ",
         "Slam into the table by Short1. ",
         "Full One uses the table as a battering ram. ",
         "Short1 uses a table as a ram on Full Two. ",
         "Slam into the table by Full One. ",
         "Full One slams Short2 through a table. ",
         "Short2 gets suplexed through a table. ",
         "Back suplex through a table. ",
         "Whip into an upright table, Short2 goes through it! ",
         "Full One belly to belly suplexes Short2 through an upright table in the corner! ",
         "Gutwrench powerbomb through a table on Short2. ",
         "Superplex through a table by Full One on Short2. ",
     }},
};

// The bands of the style skill, bounds inclusive, and how far each reaches
// into the letter's set: the whole set (13 for a brawler, 12 for the others)
// from 91 up.
struct Band {
  int16_t low, high;
  int reach_b, reach_other;
};
constexpr Band table_shot_bands[] = {{0, 39, 3, 3}, {40, 64, 6, 6}, {65, 90, 9, 9}, {91, 100, 13, 12}};

TEST_F(StipulationSpots, TableShotReachesItsSetByStyleAndSkillOnBothSidesOfEveryBound) {
  for (const auto& [letter, sentences] : table_shots) {
    ASSERT_EQ(sentences.size(), letter == "B" ? 13u : 12u) << letter;
    for (const Band& band : table_shot_bands) {
      const int reach = letter == "B" ? band.reach_b : band.reach_other;
      for (const int16_t skill : {band.low, band.high}) {
        attacker_with(letter, skill);
        for (int r = 1; r <= reach; ++r) {
          // The style's three rolls, then the draw within the reach.
          const uint32_t seed = seed_giving({{10, 0}, {10, 0}, {10, 0}, {reach, r}});
          seed_random(seed);
          mark_buffer();
          const std::string text = line_table_shot(w1, w2);
          const std::string where = letter + " " + std::to_string(skill) + " draw " + std::to_string(r);
          EXPECT_EQ(text, sentences[static_cast<std::size_t>(r - 1)]) << where;
          EXPECT_TRUE(drawn_since(seed, 4)) << where;
          // The worker named last, or the attacker read for his skill.
          const std::string names = names_in(text);
          EXPECT_EQ(wres_rec.id, names.empty() || names.back() == '1' ? w1 : w2) << where;
        }
      }
    }
    // No skill at all: the rolls for the style, and nothing said.
    attacker_with(letter, -1);
    seed_random(41);
    EXPECT_EQ(line_table_shot(w1, w2), "") << letter;
    EXPECT_TRUE(drawn_since(41, 3)) << letter;
  }
}

// A worker who tops neither of the other skills by enough can come out as
// another style on the day; his band is then that style's skill.
TEST_F(StipulationSpots, TableShotBandsBySkillOfTheStyleDrawn) {
  change_worker(w1, [](WrestlerRecord& w) {
    w.brawl = 95;
    w.speed = 38;
    w.tech = 0;
  });
  // The rolls come brawling, technical, speed. The brawler rolls 1, the
  // speed 10: still a brawler (95 + 1 against 48).
  seed_random(seed_giving({{10, 1}, {10, 0}, {10, 10}, {13, 13}}));
  EXPECT_EQ(line_table_shot(w1, w2), table_shots[0].second[12]);
  change_worker(w1, [](WrestlerRecord& w) {
    w.brawl = 40;
    w.speed = 38;
  });
  // 40 + 1 against 38 + 10: a speed worker, banded by his speed of 38.
  seed_random(seed_giving({{10, 1}, {10, 0}, {10, 10}, {3, 3}}));
  EXPECT_EQ(line_table_shot(w1, w2), table_shots[1].second[2]);
}

// ---- Table escapes, the cage, the wire and the fire ----

TEST_F(StipulationSpots, EveryWordingOfTheEscapeCageWireAndFireByDraw) {
  struct Case {
    std::string (*line)(int16_t, int16_t);
    int n, r;
    const char* names;
    const char* text;
  };
  const Case cases[] = {
      {line_table_escape, 4, 1, "F1 S2",
       "Full One goes to suplex Short2 through a table, but he slips out the backdoor. "},
      {line_table_escape, 4, 2, "F1 S2", "Full One goes to slam Short2 through a table, but he manages to escape. "},
      {line_table_escape, 4, 3, "F1 S2",
       "Full One pulls Short2 onto the table for a piledriver, but he uses a backdrop to survive. "},
      {line_table_escape, 4, 4, "F1 S2",
       "Full One pulls Short2 onto the table for a powerbomb, but he uses a backdrop to get out of the predicament. "},
      {line_cage_wall, 3, 1, "F1 S2", "Full One throws Short2 into the cage. "},
      {line_cage_wall, 3, 2, "F1 S2", "Full One launches Short2 into the cage wall. "},
      {line_cage_wall, 3, 3, "F1 S2", "Full One drives Short2 into the cage side. "},
      {line_barbed_wire, 3, 1, "F1 S2", "Full One throws Short2 into the barbed wire! "},
      {line_barbed_wire, 3, 2, "F1 S2", "Full One launches Short2 into the barbed wire! "},
      {line_barbed_wire, 3, 3, "F1 S2", "Full One throws Short2 back-first into the barbed wire. "},
      {line_fire, 3, 1, "F1 S2", "Full One throws Short2 toward the fire! "},
      {line_fire, 3, 2, "F1 S2", "Full One holds Short2 near the flames. "},
      {line_fire, 3, 3, "F1 S2 F2",
       "Full One throws Short2 toward the flames, but Full Two is able to put the brakes on in time. "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spoken([&] { return c.line(w1, w2); }, c.n, c.r, c.names, {w1, w2}), c.text);
  }
}

TEST_F(StipulationSpots, TableEscapePronounFollowsTheEscapingWorker) {
  // Worker 3 is a woman.
  EXPECT_EQ(spoken([] { return line_table_escape(w1, w3); }, 4, 2, "F1 S3", {w1, w2, w3}),
            "Full One goes to slam Short3 through a table, but she manages to escape. ");
  // A gender that is neither: the pronoun is left out.
  change_worker(w2, [](WrestlerRecord& w) { w.gender = 1; });
  EXPECT_EQ(spoken([] { return line_table_escape(w1, w2); }, 4, 1, "F1 S2", {w1, w2}),
            "Full One goes to suplex Short2 through a table, but slips out the backdoor. ");
}

// ---- Ladder endings ----

// Worker 1 wins, worker 1 and 2 as a pair.
const std::vector<std::string> prize_grabs{
    "Full One climbs the ladder and grabs the prize for the win. ",
    "Full One sets the ladder up and climbs it, grabbing the prize for the victory. ",
    "Full One goes up ladder and grabs the prize for the win. ",
};
const std::vector<std::string> pair_prize_grabs{
    "Full One and Full Two  climb the ladder and grab the prize for the win. ",
    "Full One and Full Two set the ladder up and climb it, grabbing the prize for the victory. ",
    "Full One and Full Two go up the ladder and grab the prize for the win. ",
};

TEST_F(StipulationSpots, LadderEndingByEveryFinishItReads) {
  const auto ending = [] { return end_ladder(w1, w2); };
  // Cleanly: the winner's finishing move leaves the loser down, no pin.
  book(1, w3);
  expect_told_as({{3, 0}}, ending, {[] { return finisher_ko(w1, w2); }, drawn_of(prize_grabs)});
  // A run-in: one time in three he lays the loser out for the winner's
  // finisher, otherwise he tips the loser off the ladder; the prize is a
  // draw of its own.
  book(3, w3);
  expect_told_as({{3, 1}}, ending,
                 {fixed("", 1), [] { return finish_interference_ko(w3, w2, w1); }, drawn_of(prize_grabs)});
  const std::pair<int, const char*> tipped[] = {
      {2, "Short2 begins to climb the ladder. Full Three comes out of the crowd and slides into the ring....and "
          "shoves the ladder! Short2 is sent crashing hard to the canvas! "},
      {3, "Short2 climbs the ladder. Full Three comes running down the aisle and into the ring, and pushes the "
          "ladder over! Short2 is sent flying, ending up going through the ropes to the outside! "},
  };
  for (const auto& [scene, text] : tipped) {
    for (int prize = 1; prize <= 3; ++prize) {
      const uint32_t seed = seed_giving({{3, scene}, {3, prize}});
      seed_random(seed);
      EXPECT_EQ(ending(), text + prize_grabs[static_cast<std::size_t>(prize - 1)]);
      EXPECT_TRUE(drawn_since(seed, 2));
      EXPECT_EQ(wres_rec.id, w1) << "the winner named last";
    }
  }
  // The run-in's attack meant for the winner hits the loser.
  book(4, w3);
  expect_told_as({{3, 0}}, ending,
                 {[] { return finish_botched_interference_ko(w3, w1, w2); }, drawn_of(prize_grabs)});
  // Any other finish: the climb alone.
  for (const int16_t finish : {0, 2, 5, 6, 10, 13, 20}) {
    book(finish, w3);
    for (int prize = 1; prize <= 3; ++prize) {
      EXPECT_EQ(spoken(ending, 3, prize, "F1", {w1}), prize_grabs[static_cast<std::size_t>(prize - 1)]) << finish;
    }
  }
}

TEST_F(StipulationSpots, TagLadderEndingByEveryFinishAndRunInItReads) {
  const auto ending = [] { return end_tag_ladder(w1, w2, w3, w4); };
  // Cleanly: both pairs finished off, winner on loser, then partner on partner.
  book(1, 0);
  expect_told_as({{3, 0}}, ending,
                 {[] { return finisher_ko(w1, w3); }, [] { return finisher_ko(w2, w4); }, drawn_of(pair_prize_grabs)});
  // One run-in, or two.
  book(3, last_worker);
  expect_told_as({{3, 0}}, ending,
                 {[] { return finish_interference_ko(last_worker, w3, w1); }, drawn_of(pair_prize_grabs)});
  book(3, last_worker, 5);
  expect_told_as({{3, 0}}, ending,
                 {[] { return finish_pair_interference_ko(last_worker, 5, w3, w1); }, drawn_of(pair_prize_grabs)});
  book(4, last_worker);
  expect_told_as({{3, 0}}, ending,
                 {[] { return finish_botched_interference_ko(last_worker, w1, w3); }, drawn_of(pair_prize_grabs)});
  book(4, last_worker, 5);
  expect_told_as({{3, 0}}, ending,
      {[] { return finish_pair_botched_interference_ko(last_worker, 5, w1, w3); }, drawn_of(pair_prize_grabs)});
  // Any other finish: the pair's climb alone, each wording by its draw.
  for (const int16_t finish : {0, 2, 5, 10, 12}) {
    book(finish, last_worker, 5);
    for (int prize = 1; prize <= 3; ++prize) {
      EXPECT_EQ(spoken(ending, 3, prize, "F1 F2", {w1, w2}), pair_prize_grabs[static_cast<std::size_t>(prize - 1)])
          << finish;
    }
  }
}

TEST_F(StipulationSpots, TeamLadderEndingIsThePairsClimbWhateverTheFinish) {
  const auto ending = [] { return end_team_ladder(w1, w2); };
  for (const int16_t finish : {1, 3, 4, 10}) {
    book(finish, w3, w4);
    for (int prize = 1; prize <= 3; ++prize) {
      EXPECT_EQ(spoken(ending, 3, prize, "F1 F2", {w1, w2}),
                pair_prize_grabs[static_cast<std::size_t>(prize - 1)])
          << finish;
    }
  }
}

}  // namespace
}  // namespace test_stipulation_spots
