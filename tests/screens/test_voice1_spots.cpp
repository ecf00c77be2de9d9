// Voice 1's short spots, spoken through their dispatchers with the
// commentary option on voice 1: every sentence by its draw, the workers it
// names and in which order, and the worker buffer it leaves.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/commentary/dispatch.h"
#include "narration/voices/voices.h"
#include "tests/support/spot_draws.h"


namespace test_voice1_spots {
using namespace core;
using namespace narration;

namespace {

// Fixture for every test below; it adds only the commentary setting to the shared spot-draw setup.
class Voice1Spots : public SpotDrawTest {
 protected:
  // SpotDrawTest::SetUp runs first and the option is set after it, so commentary_voice 0 is the
  // value in force for every dispatcher call in these tests.
  void SetUp() override {
    SpotDrawTest::SetUp();
    gameinfo_rec.commentary_voice = 0;
  }
};

// Keys are the pools' addresses, so each pool appears once; the sizes are the same pool sizes
// later tests hand to the draws, e.g. 4 for the clothesline miss and 30 for the counters.
TEST_F(Voice1Spots, EveryPoolHasItsSize) {
  const std::map<const PlainLine*, int> sizes{
      {&voice1_line_elim_attempt, 3}, {&voice1_line_elimination, 5},     {&voice1_line_ref_bump, 6},
      {&voice1_line_last_entrant, 1}, {&voice1_line_clothesline_miss, 4}, {&voice1_line_no_ref_pin, 3},
      {&voice1_line_two_count, 3},    {&voice1_line_near_fall, 3},        {&voice1_line_pin_win, 3},
      {&voice1_line_counter, 30},     {&voice1_line_chaos_dq, 2},
  };
  for (const auto& [line, size] : sizes) EXPECT_EQ(line->pool_size(), size);
}

// Each row gives a label, the dispatcher, its pool size and, per draw, the names in the order the
// sentence mentions them (draw 2 of the elimination is "F2 S1" for "Full Two got thrown ... by
// Short1") and the expected text. An empty names string marks a sentence that names nobody, as in
// the two-count rows; three referee-bump rows carry a nullptr text beside their names.
TEST_F(Voice1Spots, TwoIdSpotsEachSentenceByItsDraw) {
  const TwoIdSpot kinds[] = {
      {"elimination attempt", line_elim_attempt, 3,
       {{1, "S1 F2", "Short1 tried to get Full Two over the top rope, but Gravity made the save. "},
        {2, "S1 F2", "Short1 went for the elimination, but Full Two held onto the ropes. "},
        {3, "S1 F2",
         "Short1 tried to eliminate Full Two, who hung onto the top rope. I guess he was well hung. Bwahahahaa. "}}},
      {"elimination", line_elimination, 5,
       {{1, "S1 F2", "Short1 threw Full Two over the top rope like a common Pygmy. "},
        {2, "F2 S1", "Full Two got thrown over the top rope by Short1. "},
        {3, "F2 S1", "Full Two got bundled out by Short1. "},
        {4, "F2 S1", "Full Two got eliminated by Short1. "},
        {5, "F2 S1", "Full Two was eliminated by Short1. "}}},
      {"referee bump", line_ref_bump, 6,
       {{1, "S2 F1", "Short2 reverses an irish whip...and Full One runs into the referee. Hah, die referee scum! "},
        {2, "S1 S2", nullptr},
        {3, "", nullptr},
        {4, "F1", "Full One misses a clothesline...and takes out the referee instead. Kill the referee! "},
        {5, "F2 S1", "Full Two charges, Short1 moves, and the referee is knocked out. "},
        {6, "", nullptr}}},
      {"pin with the referee down", line_no_ref_pin, 3,
       {{1, "", "Hooks the leg, but the referee is still out. "},
        {2, "", "Pinfall attempt, but the ref is still down. "},
        {3, "F1", "Cover, but there's no one to count for Full One. "}}},
      {"two count", line_two_count, 3,
       {{1, "", "1 - 2 - shoulder up. "}, {2, "", "1 - 2 - kick out. "}, {3, "", "1 - 2 - no 3 though. "}}},
      {"near fall", line_near_fall, 3,
       {{1, "", "1 - 2 - 2.999 "}, {2, "", "1 - 2 - almost a 3. "}, {3, "", "1 - 2 - kick out before the 3. "}}},
      {"winning pin", line_pin_win, 3,
       {{1, "F1 S2", "1 - 2 - 3. Full One pins Short2. "},
        {2, "S1 S2", "1 - 2 - 3. Short1 defeats Short2. "},
        {3, "F1 S2", "1 - 2 - 3. Full One pinned Short2. "}}},
  };
  expect_spots_by_draw(kinds, /*every_sentence_differs=*/false);
}

// The last-entrant pool holds one sentence, so pool size 1 and draw 1 reach it, and it names only
// the worker passed in.
TEST_F(Voice1Spots, TheLastEntrantRunsStraightIntoTheName) {
  EXPECT_EQ(spoken([&] { return line_last_entrant(w1); }, 1, 1, "F1", {w1}),
            "You know the drill - nothing special happens until all 10 guys are in...so i'm just going to sit back "
            "and wait...Full One enters, completing the 10, and now let's see some real action. ");
}

TEST_F(Voice1Spots, TheClotheslineMissFloorsThePartnersPartner) {
  const std::vector<int16_t> ids{w1, w2, w3};
  // Wrapped in a lambda so spoken can call the dispatcher again under each draw it is given.
  const auto spot = [&] { return line_clothesline_miss(w1, w2, w3); };
  // Draws 1 and 2 name the first id twice, once as the holder and once as the one floored, so
  // their names string ends with S1 again.
  const SpotSentence sentences[] = {
      {1, "S1 F3 F2 S3 S1",
       "Short1 holds Full Three in place. Full Two charges...but Short3 ducks, and in a SHOCKING MOMENT, the "
       "clothesline floors Short1. "},
      {2, "S1 F3 F2 S3 S1",
       "Short1 grabs Full Three for Full Two, who swings...but Short3 ducks, and in a TOTALLY ORIGINAL UNSCRIPTED "
       "MOMENT (tm), the big punch floors Short1. "},
      {3, "F2 S3 F1 S3",
       "Full Two scoops up Short3 for a slam, then turns....but Full One accidentally gets hit in the face with the "
       "raised legs of Short3. "},
      {4, "F1 S3 F2 S1",
       "Full One climbs to the top rope, ready to leap at Short3. Full Two bounces off the ropes for an elbow drop "
       "without seeing his partner, and crotches Short1 by accident. "},
  };
  // Each of the four draws of the size-4 pool is compared word for word.
  for (const SpotSentence& s : sentences) EXPECT_EQ(spoken(spot, 4, s.r, s.names, ids), s.text);

  // The pronoun is the partner's: "her " for a woman.
  change_worker(w2, [](WrestlerRecord& w) { w.gender = 0; });
  EXPECT_NE(spoken(spot, 4, 4, "F1 S3 F2 S1", ids).find("without seeing her partner, and crotches "),
            std::string::npos);
  // Passed the other way round, the roles follow the ids.
  seed_random(seed_giving({{4, 4}}));
  // Draw 4 with the ids rotated: the first argument climbs and is crotched, the third is leapt at,
  // and the second bounces and supplies the pronoun, which stays "his" although the worker changed
  // above is now the third argument.
  EXPECT_EQ(line_clothesline_miss(w3, w1, w2),
            "Full Three climbs to the top rope, ready to leap at Short2. Full One bounces off the ropes for an elbow "
            "drop without seeing his partner, and crotches Short3 by accident. ");
}

// The shape counts add up to 30, the pool size, and each draw subtracts one from its shape, so all
// reach zero only if every shape turns up exactly as often as listed.
TEST_F(Voice1Spots, CountersComeInTheirSixShapes) {
  // The six shapes of the counters and how many sentences each has.
  std::map<std::string, int> shapes{{"S2", 9}, {"F2", 6}, {"S1", 3}, {"F1", 3}, {"S2 F1", 6}, {"F2 F1", 3}};
  const std::map<int, std::string> quoted{
      {1, "Short1 drops an elbow...but misses...HAH. "},
      {2, "Full Two, like so many teenage boys, uses a right hand. Except in this case, it's for a punch. "},
  };
  std::set<std::string> texts;
  bool bodyslam = false;
  for (int r = 1; r <= 30; ++r) {
    // Each draw is made twice: once here to read the names the sentence carries, then inside
    // spoken with the same pool and draw, which checks those names against the two ids.
    seed_random(seed_giving({{30, r}}));
    const std::string names = names_in(line_counter(w1, w2));
    // ASSERT ends the test on an unlisted shape before the decrement, where operator[] would
    // otherwise insert that shape with -1.
    ASSERT_TRUE(shapes.count(names)) << "sentence " << r << " names " << names;
    --shapes[names];
    const std::string text = spoken([&] { return line_counter(w1, w2); }, 30, r, names, {w1, w2});
    if (quoted.count(r)) {
      EXPECT_EQ(text, quoted.at(r));
    }
    // At least one of the 30 draws must be the bodyslam escape, a sentence whose shape "S2 F1"
    // puts the second id first.
    bodyslam = bodyslam || text == "Short2 gets out the back of a Full One bodyslam attempt. ";
    EXPECT_EQ(text.find("... "), std::string::npos) << "an ellipsis runs into the next word: " << text;
    texts.insert(text);
  }
  for (const auto& [shape, left] : shapes) EXPECT_EQ(left, 0) << shape;
  EXPECT_TRUE(bodyslam);
  // A set keeps equal strings once, so 30 entries means no two draws share their wording.
  EXPECT_EQ(texts.size(), 30u) << "thirty different sentences";
}

TEST_F(Voice1Spots, TheDoubleDisqualificationNamesTheFirstOfEachTeam) {
  const std::vector<int16_t> ids{w1, w2, w3, w4};
  const auto spot = [&] { return line_chaos_dq(w1, w2, w3, w4); };
  // Draw 1 of 2 names the first and third ids, one from each pair.
  const std::string first = spoken(spot, 2, 1, "S1 S3", ids);
  const std::string close =
      "! Chaos reigns as everyone winds up in the ring brawling. The referee tries to separate Short1 and Short3, "
      "buts gets shoved away. The referee turns and calls for the bell. He's had enough, and has called this a "
      "double DQ. ";
  // Guards the substr below: were first shorter than close, the unsigned size difference would
  // wrap.
  ASSERT_GT(first.size(), close.size());
  EXPECT_EQ(first.substr(first.size() - close.size()), close);
  const std::string opening = first.substr(0, first.size() - close.size());
  EXPECT_TRUE(!opening.empty() && std::isupper(static_cast<unsigned char>(opening.front()))) << opening;
  // The close begins with "!", so an opening free of . ! ? followed by that mark is one
  // exclamation.
  EXPECT_EQ(opening.find_first_of(".!?"), std::string::npos) << "the opening is one exclamation: " << opening;

  // Draw 2 names nobody, and its fixed end starts with the period that closes its first sentence.
  const std::string second = spoken(spot, 2, 2, "", ids);
  const std::string end =
      ". Realising that this chaos isn't going to die down, the referee calls for the bell. This is a double DQ. ";
  ASSERT_GT(second.size(), end.size());
  EXPECT_EQ(second.substr(second.size() - end.size()), end);
  const std::string first_sentence = second.substr(0, second.size() - end.size());
  EXPECT_EQ(first_sentence.find_first_of(".!?"), std::string::npos) << "one sentence: " << first_sentence;
}

TEST_F(Voice1Spots, AWorkerNobodyIsReadsError) {
  // Both calls reseed with pool 3 and draw 1 so each takes the first winning-pin wording; the
  // unknown id 123 and id 0 both print as Error.
  seed_random(seed_giving({{3, 1}}));
  EXPECT_EQ(line_pin_win(w1, int16_t{123}), "1 - 2 - 3. Full One pins Error. ");
  seed_random(seed_giving({{3, 1}}));
  EXPECT_EQ(line_pin_win(int16_t{0}, w2), "1 - 2 - 3. Error pins Short2. ") << "id 0 is nobody";
  // The last entrant with an unknown id must not fall back on the text "Last Worker".
  EXPECT_EQ(line_last_entrant(int16_t{123}).find("Last Worker"), std::string::npos);
}

// Every sentence ends in a blank, so three near-fall draws concatenate into running text with no
// separator added.
TEST_F(Voice1Spots, SpotsInARowReadAsRunningText) {
  std::string text;
  for (int r : {1, 2, 3}) {
    seed_random(seed_giving({{3, r}}));
    text += line_near_fall(w1, w2);
  }
  EXPECT_EQ(text, "1 - 2 - 2.999 1 - 2 - almost a 3. 1 - 2 - kick out before the 3. ");
}

}  // namespace
}  // namespace test_voice1_spots
