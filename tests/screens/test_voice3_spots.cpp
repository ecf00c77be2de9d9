// Voice 3's plain spots, spoken through their dispatchers with the
// commentary option on voice 3: every sentence by its draw, the workers it
// names and in which order, and the worker buffer it leaves.
#include <gtest/gtest.h>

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


namespace test_voice3_spots {
using namespace core;
using namespace narration;

namespace {

class Voice3Spots : public SpotDrawTest {
 protected:
  void SetUp() override {
    SpotDrawTest::SetUp();
    // Option value 2 routes every dispatcher in this file to voice 3. It is set after the base
    // SetUp so that setup cannot overwrite it.
    gameinfo_rec.commentary_voice = 2;
  }
};

TEST_F(Voice3Spots, EveryPoolHasItsSize) {
  // These are the pool sizes that the draw counts below depend on. For example, the counter's 30
  // makes the draws 1 to 30 in CountersComeInTheirSlotsByNumber.
  const std::map<const PlainLine*, int> sizes{
      {&voice3_line_elim_attempt, 3}, {&voice3_line_elimination, 10},     {&voice3_line_ref_bump, 6},
      {&voice3_line_last_entrant, 1}, {&voice3_line_clothesline_miss, 4}, {&voice3_line_no_ref_pin, 3},
      {&voice3_line_two_count, 3},    {&voice3_line_near_fall, 5},        {&voice3_line_pin_win, 3},
      {&voice3_line_counter, 30},     {&voice3_line_chaos_dq, 2},
  };
  for (const auto& [line, size] : sizes) EXPECT_EQ(line->pool_size(), size);
}

TEST_F(Voice3Spots, TwoIdSpotsEachSentenceByItsDraw) {
  // Each entry lists a draw, the names that sentence must use in order (S for short form, F for
  // full form, then the worker's number), and either its exact text or nullptr when only the names
  // are checked.
  const TwoIdSpot kinds[] = {
      {"elimination attempt", line_elim_attempt, 3,
       {{1, "S1 F2", "Short1 tries to get Full Two over the top rope, but can't. "},
        {2, "S1 F2", "Short1 goes for the elimination, but Full Two holds on to the ropes! "},
        {3, "S1 F2", "Short1 tries to eliminate Full Two, who hangs on to the top rope! "}}},
      {"elimination", line_elimination, 10,
       {{1, "S1 F2", nullptr},
        {2, "S1 F2", "Short1 clotheslines Full Two to the outside! "},
        {3, "S1 F2", nullptr},
        {4, "S1 F2", "Short1 eliminates Full Two with a clothesline over the top rope! "},
        {5, "S1 F2", nullptr},
        {6, "F2 S1", nullptr},
        {7, "F2 S1", nullptr},
        {8, "F2 S1", nullptr},
        {9, "F2 S1", "Full Two gets backdropped to the outside by Short1! "},
        {10, "F2 S1", nullptr}}},
      {"referee bump", line_ref_bump, 6,
       {{1, "S2 F1", "Short2 reverses an irish whip...and Full One runs into the referee! "},
        {2, "S1 S2", "Short1 whips Short2 into the turnbuckles...and the referee gets sandwiched! "},
        {3, "", nullptr},
        {4, "F1", nullptr},
        {5, "F2 S1", "Full Two charges, Short1 moves, the referee gets knocked out! "},
        {6, "", nullptr}}},
      {"pin with the referee down", line_no_ref_pin, 3,
       {{1, "", nullptr}, {2, "", nullptr}, {3, "F1", "Cover, but there's no one to count for Full One. "}}},
      {"two count", line_two_count, 3,
       {{1, "", "Hooks the leg : 1....2....shoulder up. "},
        {2, "", "Pin : 1....2..no. The match continues. "},
        {3, "", "Cover! 1....2...kick out. "}}},
      {"near fall", line_near_fall, 5,
       {{1, "", nullptr},
        {2, "", nullptr},
        {3, "S1", "Cover! 1....2....kick out at the last second! Short1 looks shocked. "},
        {4, "", nullptr},
        {5, "", nullptr}}},
      {"winning pin", line_pin_win, 3,
       {{1, "F1 S2", "Hooks the leg : 1....2....3! Full One pins Short2. "},
        {2, "S1 S2", "Pin : 1....2....3! Short1 defeats Short2. "},
        {3, "F1 S2", "Cover! 1....2....3! Ring the bell. Full One pinned Short2. "}}},
  };
  // With the flag set, every draw of a pool must also give a different text from the others in
  // that pool.
  expect_spots_by_draw(kinds, /*every_sentence_differs=*/true);
}

TEST_F(Voice3Spots, EveryEliminationIsExclaimedAndThreeCloseTheSameWay) {
  // Draws 1 to 5 name the eliminator first (Short1, then Full Two). Draws 6 to 10 are passive and
  // name the eliminated worker first.
  for (int r = 1; r <= 10; ++r) {
    const std::string text =
        spoken([&] { return line_elimination(w1, w2); }, 10, r, r <= 5 ? "S1 F2" : "F2 S1", {w1, w2});
    EXPECT_EQ(text.substr(text.size() - 2), "! ") << text;
    const std::string close = " over the top rope! ";
    // Only draws 1, 3 and 5 are required to close on " over the top rope! "; draws 2 and 4 may
    // close otherwise.
    if (r == 1 || r == 3 || r == 5) { EXPECT_EQ(text.substr(text.size() - close.size()), close) << text; }
    // The passive ones close on the eliminator.
    if (r > 5) { EXPECT_EQ(text.substr(text.size() - 8), "Short1! ") << text; }
  }
  // The same worker on both sides is named once in each form (the names
  // found are looked up by worker number).
  EXPECT_EQ(spoken([&] { return line_elimination(w3, w3); }, 10, 6, "F3 S3", {w1, w2, w3}),
            "Full Three gets thrown over the top rope by Short3! ");
}

TEST_F(Voice3Spots, TheLastEntrantBringsOnTheBrutality) {
  // The single sentence in the pool must name only Full Four, though all four workers are looked
  // up.
  const std::string text = spoken([&] { return line_last_entrant(w4); }, 1, 1, "F4", {w1, w2, w3, w4});
  const std::string entrant = "Full Four is the last one to enter, and now we can get down to some serious brutality. ";
  ASSERT_GT(text.size(), entrant.size());
  // The entrant sentence closes the text; the check below shows that "last man enters. " comes
  // somewhere before it.
  EXPECT_EQ(text.substr(text.size() - entrant.size()), entrant);
  EXPECT_NE(text.find("last man enters. "), std::string::npos) << text;
}

TEST_F(Voice3Spots, TheClotheslineMissFloorsThePartnersPartner) {
  // The spot is called as (w1, w2, w3). The names lists show draws 1 and 2 using Short1, Full
  // Three, Full Two, Short3 and Short1 again.
  const std::vector<int16_t> ids{w1, w2, w3};
  const auto spot = [&] { return line_clothesline_miss(w1, w2, w3); };
  const SpotSentence sentences[] = {
      {1, "S1 F3 F2 S3 S1",
       "Short1 holds Full Three in place. Full Two charges...but Short3 ducks, and the clothesline floors Short1! "},
      {2, "S1 F3 F2 S3 S1", nullptr},
      {3, "F2 S3 F1 S3", nullptr},
      {4, "F1 S3 F2 S1",
       "Full One climbs to the top rope, ready to leap at Short3. Full Two bounces off the ropes for an elbow drop "
       "without seeing his partner, and crotches Short1 by accident. "},
  };
  std::set<std::string> texts;
  for (const SpotSentence& s : sentences) {
    const std::string text = spoken(spot, 4, s.r, s.names, ids);
    if (s.text != nullptr) { EXPECT_EQ(text, s.text); }
    texts.insert(text);
  }
  // All four draws must give different texts, including the two not quoted above.
  EXPECT_EQ(texts.size(), 4u);
  // The pronoun is the partner's: "her " for a woman, and for anyone who is
  // not a man.
  for (const int16_t gender : {int16_t{0}, int16_t{1}}) {
    // Gender 0 and gender 1 must both give "her partner". The partner here is w2, who throws the
    // elbow drop in draw 4.
    change_worker(w2, [&](WrestlerRecord& w) { w.gender = gender; });
    EXPECT_NE(spoken(spot, 4, 4, "F1 S3 F2 S1", ids).find("without seeing her partner, and crotches "),
              std::string::npos);
  }
}

TEST_F(Voice3Spots, CountersComeInTheirSlotsByNumber) {
  // The name shapes repeat every ten draws. For example, draw 15 uses shapes[4], "S2 F1", the same
  // shape as draws 5 and 25.
  const char* const shapes[] = {"S1", "F2", "S2", "S2", "S2 F1", "F1", "F2 F1", "S2 F1", "F2", "S2"};
  std::set<std::string> texts;
  for (int r = 1; r <= 30; ++r) {
    const std::string names = shapes[(r - 1) % 10];
    const std::string text = spoken([&] { return line_counter(w1, w2); }, 30, r, names, {w1, w2});
    // One sentence, led by the first worker it names.
    EXPECT_EQ(text.find_first_of(".!?"), text.size() - 2) << text;
    // The first name's form sets the opening, so "S2 F1" must begin with "Short" and "F2 F1" with
    // "Full".
    EXPECT_EQ(text.rfind(names.substr(0, 1) == "S" ? "Short" : "Full", 0), 0u) << text;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 30u) << "thirty different sentences";
  // The attacker's full name stands before his move as it is.
  EXPECT_EQ(spoken([&] { return line_counter(w1, w2); }, 30, 5, "S2 F1", {w1, w2}),
            "Short2 slips out the back of a Full One bodyslam. ");
  // Draw 18 also has the "S2 F1" shape, like draw 5: the countering worker is named short and the
  // full name stands as the owner of the move.
  EXPECT_EQ(spoken([&] { return line_counter(w1, w2); }, 30, 18, "S2 F1", {w1, w2}),
            "Short2 reverses a Full One hammerlock. ");
}

TEST_F(Voice3Spots, TheDoubleDisqualificationNamesOnlyTheFirstOfEachTeam) {
  const std::vector<int16_t> ids{w1, w2, w3, w4};
  const auto spot = [&] { return line_chaos_dq(w1, w2, w3, w4); };
  // Four workers are passed, but draw 1 names only Short1 and Short3, the first of each team. Draw
  // 2 names nobody.
  const std::string first = spoken(spot, 2, 1, "S1 S3", ids);
  EXPECT_NE(first.find("separate Short1 and Short3, "), std::string::npos) << first;
  const std::string second = spoken(spot, 2, 2, "", ids);
  for (const std::string& text : {first, second}) {
    // "double DQ. " is 11 characters, so both draws must end on exactly those words.
    EXPECT_EQ(text.substr(text.size() - 11), "double DQ. ") << text;
    EXPECT_NE(text.find("calls for the bell"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace test_voice3_spots
