// Voice 4's star verdict: the rating each band of the opinion score speaks,
// on both sides of every bound, its wordings and its draws.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/random.h"
#include "narration/voices/voice4_match_verdict.h"
#include "tests/support/random_draws.h"


namespace test_voice4_verdict {
using namespace core;
using narration::voice4_rate_match;

namespace {

// The verdict drawing `pick` of its three wordings; checks the one draw.
std::string verdict_drawing(int16_t score, int pick) {
  const uint32_t seed = seed_giving({{3, pick}});
  seed_random(seed);
  const std::string text = voice4_rate_match(score);
  EXPECT_TRUE(drawn_since(seed, 1)) << score;
  return text;
}

// The star ratings a text writes, in order: "-**", "1/4*", "***1\2" and so
// on ("DUD" is no rating of stars: the bands around it speak of it too).
std::vector<std::string> ratings_in(const std::string& text) {
  static const std::regex rating(R"(-?(?:[13][/\\][24])?\*+(?:[13][/\\][24])?)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), rating); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

TEST(Voice4Verdict, EveryBandSpeaksItsRatingOnBothSidesOfItsBounds) {
  const struct {
    int16_t low, high;
    const char* rating;
  } bands[] = {
      {11, 20, "-****"},   {21, 30, "-***"},    {31, 40, "-**"},     {41, 50, "-*"},       {51, 55, "DUD"},
      {56, 58, "1/4*"},    {59, 61, "1\\2*"},   {62, 64, "3/4*"},    {65, 66, "*"},        {67, 68, "*1/4"},
      {69, 70, "*1\\2"},   {71, 72, "*3/4"},    {73, 74, "**"},      {75, 76, "**1/4"},    {77, 78, "**1\\2"},
      {79, 80, "**3/4"},   {81, 82, "***"},     {83, 84, "***1\\4"}, {85, 86, "***1\\2"},  {87, 89, "***3/4"},
      {90, 91, "****"},    {92, 93, "****1\\4"}, {94, 95, "****1\\2"}, {96, 97, "****3/4"}, {98, 99, "*****"},
  };
  std::set<std::string> texts;
  int16_t expected_low = 11;
  for (const auto& band : bands) {
    EXPECT_EQ(band.low, expected_low) << "the bands leave no score out";
    expected_low = static_cast<int16_t>(band.high + 1);
    for (int16_t score : {band.low, band.high}) {
      std::set<std::string> wordings;
      for (int pick = 1; pick <= 3; ++pick) {
        const std::string text = verdict_drawing(score, pick);
        const std::string where = std::to_string(score) + ", pick " + std::to_string(pick) + ": " + text;
        std::vector<std::string> ratings = ratings_in(text);
        if (std::string(band.rating) == "DUD") {
          EXPECT_NE(text.find("DUD"), std::string::npos) << where;
          EXPECT_TRUE(ratings.empty()) << where << ": no stars";
          ratings.push_back("DUD");
        }
        ASSERT_FALSE(ratings.empty()) << where;
        std::string rating = band.rating;
        // The second wording of the band below three stars writes its quarters with a backslash.
        if (band.low == 79 && pick == 2) rating = "**3\\4";
        // The harsh grader of the ****1\2 band first says what most would give.
        const std::string said = band.low == 94 && pick == 2 ? ratings.back() : ratings.front();
        EXPECT_EQ(said, rating) << where;
        if (!(band.low == 94 && pick == 2)) {
          for (const std::string& r : ratings) EXPECT_EQ(r, rating) << where << ": no other rating";
        }
        EXPECT_EQ(text.back(), ' ') << where;
        // A sentence closes on its mark, or on the rating it ends with.
        EXPECT_NE(std::string(".!?*").find(text[text.size() - 2]), std::string::npos) << where;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << where;
        wordings.insert(text);
        texts.insert(text);
      }
      EXPECT_EQ(wordings.size(), 3u) << score << ": three wordings";
    }
  }
  EXPECT_EQ(expected_low, 100);
  EXPECT_EQ(texts.size(), 75u) << "every wording its own";
  EXPECT_EQ(verdict_drawing(31, 1), "That was just BRUTAL to watch. -** ");
  EXPECT_EQ(verdict_drawing(89, 3), "A ***3/4 rating! Yay! ");
  EXPECT_EQ(verdict_drawing(98, 1), "*****! What can I say! It earned EVERY star. You, my friend, know what you're doing! ");
}

TEST(Voice4Verdict, TenOrLessSaysBothWorstSentencesAndAHundredItsOwn) {
  for (int16_t score : {int16_t{10}, int16_t{0}, int16_t{-5}, int16_t{-32768}}) {
    seed_random(7);
    const std::string text = voice4_rate_match(score);
    EXPECT_TRUE(drawn_since(7, 0)) << score;
    const std::string first = "Quite possibly the worst match that I've EVER SEEN! -***** ";
    ASSERT_GT(text.size(), first.size()) << score;
    EXPECT_EQ(text.substr(0, first.size()), first) << score;
    EXPECT_NE(text.find("-*****", first.size()), std::string::npos) << "the second speaks the rating too";
    EXPECT_EQ(text.substr(text.size() - 2), ". ");
  }
  seed_random(7);
  const std::string best = voice4_rate_match(100);
  EXPECT_TRUE(drawn_since(7, 0));
  EXPECT_EQ(ratings_in(best), std::vector<std::string>{"*****"}) << best;
  for (int pick = 1; pick <= 3; ++pick) EXPECT_NE(verdict_drawing(99, pick), best);
  seed_random(7);
  EXPECT_EQ(voice4_rate_match(101), "");
  EXPECT_EQ(voice4_rate_match(32767), "");
  EXPECT_TRUE(drawn_since(7, 0));
}

TEST(Voice4Verdict, TheScoreIsMostlyQuality) {
  // The show rounds 0.8 x quality + 0.2 x crowd: quality 100 and crowd 0 is
  // 80, quality 0 and crowd 100 is 20.
  EXPECT_EQ(ratings_in(verdict_drawing(80, 1)).front(), "**3/4");
  EXPECT_EQ(ratings_in(verdict_drawing(20, 1)).front(), "-****");
}

}  // namespace
}  // namespace test_voice4_verdict
