// Voice 2's short spots, spoken through their dispatchers with the
// commentary option on voice 2: every sentence by its draw, the workers it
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


namespace test_voice2_spots {
using namespace core;
using namespace narration;

namespace {

// Checks voice 2's short commentary spots by forcing each draw through the SpotDrawTest helpers
// and comparing the spoken text. The fixture calls the base setup and then switches the commentary
// voice. Each test then passes `spoken` or `expect_spots_by_draw` a dispatcher lambda, the pool
// size, a draw number, the expected name tags and the worker ids. Pool sizes are checked against
// the line tables. Some tests pin exact sentences, while others check shared endings, punctuation,
// pronouns or that every draw in a pool differs.
class Voice2Spots : public SpotDrawTest {
 protected:
  void SetUp() override {
    // Base setup runs first, so the voice choice below is the last write to it before each test
    // body.
    SpotDrawTest::SetUp();
    // Index 1 selects voice 2, and the last-entrant test sets 3 for voice four, so the stored
    // value is the voice number minus one.
    gameinfo_rec.commentary_voice = 1;
  }
};

TEST_F(Voice2Spots, EveryPoolHasItsSize) {
  // Keyed by the address of each PlainLine table, so every pool is checked against its own
  // expected count.
  const std::map<const PlainLine*, int> sizes{
      {&voice2_line_elim_attempt, 3}, {&voice2_line_elimination, 5},     {&voice2_line_ref_bump, 6},
      {&voice2_line_last_entrant, 1}, {&voice2_line_clothesline_miss, 4}, {&voice2_line_no_ref_pin, 3},
      {&voice2_line_two_count, 3},    {&voice2_line_near_fall, 5},        {&voice2_line_pin_win, 3},
      {&voice2_line_counter, 30},     {&voice2_line_chaos_dq, 2},
  };
  // These counts must agree with the pool sizes passed below; for example, the counter test walks
  // draws 1 through 30 because this pool holds 30.
  for (const auto& [line, size] : sizes) EXPECT_EQ(line->pool_size(), size);
}

TEST_F(Voice2Spots, TwoIdSpotsEachSentenceByItsDraw) {
  // Each kind gives a label, its dispatcher, its pool size and one row per draw from 1 to n, with
  // the expected name tags and, for some draws, the exact sentence.
  const TwoIdSpot kinds[] = {
      {"elimination attempt", line_elim_attempt, 3,
       {{1, "S1 F2", "Short1 tried to get Full Two over the top rope, but Gravity made the save. "},
        {2, "S1 F2", "Short1 went for the elimination, but Full Two held on to the ropes. "},
        {3, "S1 F2", nullptr}}},
      {"elimination", line_elimination, 5,
       {{1, "S1 F2", "Short1 threw Full Two over the top rope. "},
        {2, "F2 S1", "Full Two got thrown over the top rope by Short1. "},
        {3, "F2 S1", nullptr},
        {4, "F2 S1", nullptr},
        {5, "F2 S1", nullptr}}},
      {"referee bump", line_ref_bump, 6,
       {{1, "S2 F1", "Short2 reverses an irish whip...and Full One runs into the referee. "},
        {2, "S1 S2", nullptr},
        {3, "",
         "We have our mandatory ref bump, as he goes down after accidentally getting caught by an elbow to the "
         "face. "},
        {4, "F1", nullptr},
        {5, "F2 S1", nullptr},
        {6, "", nullptr}}},
      {"pin with the referee down", line_no_ref_pin, 3,
       {{1, "", nullptr}, {2, "", nullptr}, {3, "F1", "Cover, but there's no one to count for Full One. "}}},
      {"two count", line_two_count, 3,
       {{1, "", "Hooks the leg for a two count. "}, {2, "", nullptr}, {3, "", nullptr}}},
      {"near fall", line_near_fall, 5,
       {{1, "", nullptr},
        {2, "", "Pin : 1 - 2 - 2.9999999. "},
        {3, "", nullptr},
        {4, "", nullptr},
        {5, "S2", "Pin, but Short2 is out just before the three count. "}}},
      {"winning pin", line_pin_win, 3,
       {{1, "F1 S2", "Pin, three count, it's over. Full One pins Short2. "},
        {2, "S1 S2", "Pin : 1 - 2- 3. Short1 defeats Short2. "},
        {3, "F1 S2", "Cover gets three. Full One pinned Short2. "}}},
  };
  // Passing true also requires that no two draws of the same kind produce the same sentence.
  expect_spots_by_draw(kinds, /*every_sentence_differs=*/true);
  // The passive eliminations close on the eliminator; two of them say
  // "eliminated", one with "got", one with "was".
  for (int r = 2; r <= 5; ++r) {
    // Draws 2 to 5 all use the "F2 S1" order, and their last 8 characters, "Short1. ", show that
    // the eliminator closes the sentence.
    const std::string text = spoken([&] { return line_elimination(w1, w2); }, 5, r, "F2 S1", {w1, w2});
    EXPECT_EQ(text.substr(text.size() - 8), "Short1. ") << text;
  }
  EXPECT_EQ(spoken([&] { return line_elimination(w1, w2); }, 5, 4, "F2 S1", {w1, w2}),
            "Full Two got eliminated by Short1. ");
  EXPECT_EQ(spoken([&] { return line_elimination(w1, w2); }, 5, 5, "F2 S1", {w1, w2}),
            "Full Two was eliminated by Short1. ");
}

TEST_F(Voice2Spots, TheLastEntrantIsTheSameForVoiceFour) {
  const std::string entrant =
      "Well, we may as well sit back and relax until the last man enters, as that's when the match will really "
      "begin. Full One is the last to enter, and now let the blood begin. ";
  // The single-sentence pool must give this identical text under voice index 1 and, after the
  // switch, under index 3.
  EXPECT_EQ(spoken([&] { return line_last_entrant(w1); }, 1, 1, "F1", {w1}), entrant);
  gameinfo_rec.commentary_voice = 3;
  EXPECT_EQ(spoken([&] { return line_last_entrant(w1); }, 1, 1, "F1", {w1}), entrant);
}

TEST_F(Voice2Spots, TheClotheslineMissFloorsThePartnersPartner) {
  // Three ids are passed, so the name tags can reach S3 and F3 for the third worker.
  const std::vector<int16_t> ids{w1, w2, w3};
  const auto spot = [&] { return line_clothesline_miss(w1, w2, w3); };
  const SpotSentence sentences[] = {
      {1, "S1 F3 F2 S3 S1", nullptr},
      {2, "S1 F3 F2 S3 S1",
       "Short1 grabs Full Three for Full Two, who swings...but Short3 ducks, and in a cruel twist of fate, the big "
       "punch floors Short1. Irony is such a cruel mistress. "},
      {3, "F2 S3 F1 S3", nullptr},
      {4, "F1 S3 F2 S1",
       "Full One climbs to the top rope, ready to leap at Short3. Full Two bounces off the ropes for an elbow drop "
       "without seeing his partner, and crotches Short1 by accident. "},
  };
  for (const SpotSentence& s : sentences) {
    // The pool size is 4 and the draw is s.r; rows with null text check only the name tags and the
    // ellipsis rule.
    const std::string text = spoken(spot, 4, s.r, s.names, ids);
    if (s.text != nullptr) { EXPECT_EQ(text, s.text); }
    // The first two run their halves together: "charges...but".
    EXPECT_EQ(text.find("...but ") != std::string::npos, s.r <= 2) << text;
  }
  // The pronoun is the partner's: "her " for a woman, nothing for anyone else.
  change_worker(w2, [](WrestlerRecord& w) { w.gender = 0; });
  EXPECT_NE(spoken(spot, 4, 4, "F1 S3 F2 S1", ids).find("without seeing her partner, and crotches "),
            std::string::npos);
  change_worker(w2, [](WrestlerRecord& w) { w.gender = 1; });
  EXPECT_NE(spoken(spot, 4, 4, "F1 S3 F2 S1", ids).find("without seeing partner, and crotches "),
            std::string::npos);
}

TEST_F(Voice2Spots, CountersComeInTheirSlotsByNumber) {
  const char* const shapes[] = {"S1", "F2", "S2", "S2", "S2 F1", "F1", "F2 F1", "S2 F1", "F2", "S2"};
  const std::map<int, std::string> quoted{
      {1, "Short1 drops an elbow...but misses. Fate can be so cruel. "},
      {5, "Short2 blocks a kick from Full One. "},
      {7, "Full Two avoids a Full One avalanche. "},
  };
  std::set<std::string> texts;
  for (int r = 1; r <= 30; ++r) {
    // The name tags repeat every ten draws: r = 11 reuses shapes[0] "S1", and r = 30 uses
    // shapes[9] "S2".
    const std::string names = shapes[(r - 1) % 10];
    const std::string text = spoken([&] { return line_counter(w1, w2); }, 30, r, names, {w1, w2});
    if (quoted.count(r)) {
      EXPECT_EQ(text, quoted.at(r));
    }
    // An ellipsis followed by a space fails this check, while "...but" with no space passes.
    EXPECT_EQ(text.find("... "), std::string::npos) << "an ellipsis runs into the next word: " << text;
    texts.insert(text);
  }
  // Thirty distinct entries in the set show that every one of the thirty draws gives its own
  // sentence.
  EXPECT_EQ(texts.size(), 30u) << "thirty different sentences";
}

TEST_F(Voice2Spots, TheDoubleDisqualificationNamesTheFirstOfEachTeam) {
  const std::vector<int16_t> ids{w1, w2, w3, w4};
  const auto spot = [&] { return line_chaos_dq(w1, w2, w3, w4); };
  // Each row holds the draw, its name tags and the exact ending the sentence must close with.
  const struct {
    int r;
    const char* names;
    const char* close;
  } sentences[] = {
      {1, "S1 S3", "calls for the bell. He's had enough, and has called this a double DQ. "},
      {2, "", "calls for the bell. This is a double DQ. "},
  };
  for (const auto& s : sentences) {
    const std::string text = spoken(spot, 2, s.r, s.names, ids);
    const std::string close = s.close;
    // Asserting first stops the test before substr is given a start past the end of the text,
    // which would throw.
    ASSERT_GT(text.size(), close.size()) << text;
    EXPECT_EQ(text.substr(text.size() - close.size()), close);
    // Each opens with a short exclamation.
    const auto mark = text.find_first_of(".!?");
    EXPECT_EQ(text[mark], '!') << text;
    EXPECT_LT(mark, 15u) << text;
  }
  // Draw 1's tags "S1 S3" name the first and third ids passed, w1 and w3, in that order.
  EXPECT_NE(spoken(spot, 2, 1, "S1 S3", ids).find("separate Short1 and Short3, "), std::string::npos);
}

}  // namespace
}  // namespace test_voice2_spots
