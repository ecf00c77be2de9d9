// Voice 4's plain spots, spoken through their dispatchers with the
// commentary option on voice 4: every sentence by its draw, the workers it
// names and in which order, and the worker buffer it leaves.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/commentary/dispatch.h"
#include "narration/voices/voices.h"
#include "tests/support/spot_draws.h"


namespace test_voice4_spots {
using namespace core;
using namespace narration;

namespace {

// Adds only the voice choice to the spot-draw fixture; the workers, draw control and spoken helper
// come from SpotDrawTest.
class Voice4Spots : public SpotDrawTest {
 protected:
  void SetUp() override {
    SpotDrawTest::SetUp();
    // Voices are counted from zero, so 3 is voice 4.
    gameinfo_rec.commentary_voice = 3;
  }
};

// The sizes must agree with the pool size that each test below passes to spoken, such as 30 for
// counters.
TEST_F(Voice4Spots, EveryPoolHasItsSize) {
  const std::map<const PlainLine*, int> sizes{
      {&voice4_line_elim_attempt, 3}, {&voice4_line_elimination, 5},      {&voice4_line_ref_bump, 6},
      {&voice4_line_clothesline_miss, 4}, {&voice4_line_no_ref_pin, 3}, {&voice4_line_two_count, 3},
      {&voice4_line_near_fall, 5},    {&voice4_line_pin_win, 3},          {&voice4_line_counter, 30},
      {&voice4_line_chaos_dq, 2},
  };
  for (const auto& [line, size] : sizes) EXPECT_EQ(line->pool_size(), size);
}

// Each spot lists its dispatcher, pool size and, per draw, the names in order and optionally the
// exact text; nullptr checks only the names. Draw 1 of the elimination attempt names Full Two
// twice ("S1 F2 F2").
TEST_F(Voice4Spots, TwoIdSpotsEachSentenceByItsDraw) {
  const TwoIdSpot kinds[] = {
      {"elimination attempt", line_elim_attempt, 3,
       {{1, "S1 F2 F2", "Short1 threw Full Two over the top rope, but Full Two skinned the cat to save himself! "},
        {2, "S1 F2",
         "Short1 went for the elimination, but Full Two held on to the ropes at the last possible second! "},
        {3, "S1 F2", nullptr}}},
      {"elimination", line_elimination, 5,
       {{1, "S1 F2",
         "Short1 threw Full Two all the way over the top rope to the floor. No question about that one. "},
        {2, "F2 S1", nullptr},
        {3, "F2 S1", "Full Two got bundled out by Short1. "},
        {4, "F2 S1", nullptr},
        {5, "F2 S1", nullptr}}},
      {"referee bump", line_ref_bump, 6,
       {{1, "S2 F1", "Short2 reverses an irish whip...and Full One runs into the referee! "},
        {2, "S1 S2", "Short1 whips Short2 into the turnbuckles...and the ref is crushed! "},
        {3, "", nullptr},
        {4, "F1", nullptr},
        {5, "F2 S1", nullptr},
        {6, "", nullptr}}},
      {"pin with the referee down", line_no_ref_pin, 3,
       {{1, "", nullptr}, {2, "", nullptr}, {3, "F1", "Cover, but there's no one to count for Full One! "}}},
      {"two count", line_two_count, 3,
       {{1, "", "Hooks the leg for a two count. "},
        {2, "", "There's a two count on the pin. "},
        {3, "", "Covers for a quick two count. "}}},
      {"near fall", line_near_fall, 5,
       {{1, "", "Hooks the leg! ONE...TWO...NO! "},
        {2, "", nullptr},
        {3, "", nullptr},
        {4, "", nullptr},
        {5, "S2", "Pin, but Short2 is out just before the three count. "}}},
      {"winning pin", line_pin_win, 3,
       {{1, "F1 S2",
         "The ref gets into position, administers the three count, and it's over. Full One pins Short2. "},
        {2, "S1 S2", "ONE...TWO...THREE. Short1 defeats Short2. "},
        {3, "F1 S2", "Cover gets three for Full One, Short2 got pinned. "}}},
  };
  // With every_sentence_differs set, no two draws of a spot may give the same text, including the
  // draws whose text is not pinned.
  expect_spots_by_draw(kinds, /*every_sentence_differs=*/true);
}

// Near-fall draws 1–4 and all three two-count draws name nobody, so workers 3 and 4 must read
// exactly like workers 1 and 2; near-fall draw 5 names Short2 and is left out.
TEST_F(Voice4Spots, TheCountsAreVoiceFoursAndTheSameForAnyWorkers) {
  for (int r = 1; r <= 4; ++r) {
    // The arguments are the call to speak, the pool size, the forced draw, the names expected in
    // order and the workers looked up.
    const std::string text = spoken([&] { return line_near_fall(w1, w2); }, 5, r, "", {w1, w2});
    EXPECT_NE(text.find("ONE...TWO...NO!"), std::string::npos) << text;
    EXPECT_EQ(spoken([&] { return line_near_fall(w3, w4); }, 5, r, "", {w3, w4}), text);
  }
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(spoken([&] { return line_two_count(w3, w4); }, 3, r, "", {w3, w4}),
              spoken([&] { return line_two_count(w1, w2); }, 3, r, "", {w1, w2}));
  }
}

// The same draw as in the man's case; only the reflexive changes, to "herself".
TEST_F(Voice4Spots, ASkinnedCatSavesHerselfWhenTheTargetIsAWoman) {
  // Worker 3 is a woman.
  EXPECT_EQ(spoken([&] { return line_elim_attempt(w1, w3); }, 3, 1, "S1 F3 F3", {w1, w2, w3}),
            "Short1 threw Full Three over the top rope, but Full Three skinned the cat to save herself! ");
}

// Under voice 4 the last-entrant dispatcher, drawn from a pool of 1, must give what voice 2's line
// says for the same worker.
TEST_F(Voice4Spots, TheLastEntrantIsVoiceTwosLine) {
  const int16_t ids[] = {w4};
  const std::string theirs = voice2_line_last_entrant.speak(ids);
  // An empty text from voice 2 would make the equality below prove nothing.
  ASSERT_FALSE(theirs.empty());
  EXPECT_EQ(spoken([&] { return line_last_entrant(w4); }, 1, 1, "F4", {w1, w2, w3, w4}), theirs);
}

// Worker 1 climbs and worker 2 misses, so the gendered "his partner" is worker 2's; the sentences
// name up to six workers (draw 1).
TEST_F(Voice4Spots, TheClotheslineMissFloorsThePartnersPartner) {
  const std::vector<int16_t> ids{w1, w2, w3};
  const auto spot = [&] { return line_clothesline_miss(w1, w2, w3); };
  const SpotSentence sentences[] = {
      {1, "S1 F3 F2 S3 S2 S1", nullptr},
      {2, "S1 F3 F2 S3 S1", nullptr},
      {3, "F1 S3 F2 F3 F1", nullptr},
      {4, "F1 S3 F2 S1",
       "Full One climbs to the top rope, ready to leap at Short3. Full Two bounces off the ropes for an elbow drop "
       "without seeing his partner, and crotches Short1 by accident. "},
  };
  std::set<std::string> texts;
  for (const SpotSentence& s : sentences) {
    const std::string text = spoken(spot, 4, s.r, s.names, ids);
    if (s.text != nullptr) {
      EXPECT_EQ(text, s.text);
    }
    texts.insert(text);
  }
  // Four different texts show that the three unpinned draws are also distinct sentences.
  EXPECT_EQ(texts.size(), 4u);
  // The pronoun is the partner's.
  change_worker(w2, [&](WrestlerRecord& w) { w.gender = 0; });
  EXPECT_NE(spoken(spot, 4, 4, "F1 S3 F2 S1", ids).find("without seeing her partner, and crotches "),
            std::string::npos);
}

// The first letter of each names entry tells whether the sentence opens with a short or a full
// name.
TEST_F(Voice4Spots, CountersNameTheirWorkersByNumber) {
  const char* const names[] = {"S1 F2", "F2", "S2", "S2", "S2 F1", "F1", "F2 F1", "S2 F1 F2", "F2", "S2",
                               "S1 S2", "F2", "S2", "S2", "S2 F1", "F1", "F2 F1", "S2 F1",    "F2", "S1",
                               "S1",    "F2", "S2", "S2", "S2 F1", "F1", "F2 F1", "S2 F1",    "F2", "S2"};
  std::set<std::string> texts;
  for (int r = 1; r <= 30; ++r) {
    const std::string text = spoken([&] { return line_counter(w1, w2); }, 30, r, names[r - 1], {w1, w2});
    // One sentence (the eighth two), led by the first worker it names.
    const std::size_t marks = r == 8 ? 2 : 1;
    std::size_t found = 0;
    // Counts '.', '!' and '?' characters, so every counter sentence holds only its closing mark,
    // and draw 8 holds two.
    for (const char c : text) found += c == '.' || c == '!' || c == '?';
    EXPECT_EQ(found, marks) << text;
    // rfind(prefix, 0) == 0 is a starts-with check against the first worker named.
    EXPECT_EQ(text.rfind(std::string(names[r - 1]).substr(0, 1) == "S" ? "Short" : "Full", 0), 0u) << text;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 30u) << "thirty different sentences";
  EXPECT_EQ(spoken([&] { return line_counter(w1, w2); }, 30, 5, "S2 F1", {w1, w2}),
            "Short2 flips out of a Full One bodyslam attempt. ");
  // Draw 8 is the two-sentence counter; its second sentence names Full Two.
  EXPECT_EQ(spoken([&] { return line_counter(w1, w2); }, 30, 8, "S2 F1 F2", {w1, w2}),
            "Short2 backdrops Full One out of a piledriver attempt. That took a lot out of Full Two. ");
}

// Both draws name nobody, so reversing the order of the four workers must leave each text
// unchanged.
TEST_F(Voice4Spots, TheDoubleDisqualificationNamesNobody) {
  for (int r = 1; r <= 2; ++r) {
    const std::string text = spoken([&] { return line_chaos_dq(w1, w2, w3, w4); }, 2, r, "", {w1, w2, w3, w4});
    EXPECT_NE(text.find("Double DQ"), std::string::npos) << text;
    EXPECT_NE(text.find("calls for the bell"), std::string::npos) << text;
    EXPECT_EQ(spoken([&] { return line_chaos_dq(w4, w3, w2, w1); }, 2, r, "", {w1, w2, w3, w4}), text);
  }
}

}  // namespace
}  // namespace test_voice4_spots
