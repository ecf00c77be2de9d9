// Voice 2's match verdict: the star rating each band of the verdict value
// speaks, on both sides of every bound, its wordings and its draws.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/random.h"
#include "narration/voices/voice2_match_verdict.h"
#include "tests/support/random_draws.h"


namespace test_voice2_verdict {
using namespace core;
using narration::voice2_rate_match;

namespace {

// The rating a verdict speaks: "DUD", the pokers ("five pokers"), or the
// stars as written ("**3\4", "1\2 star").
std::string rating_in(const std::string& text) {
  // The checks run in a fixed order and the first hit wins: "DUD" anywhere, then the poker phrase,
  // then the literal "1\2 star", then a run of stars. "1\2 star" needs its own check because the
  // star pattern needs at least one '*'. Text matching none of them gives "", which equals no
  // band's rating, so that wording fails its band.
  std::smatch m;
  if (text.find("DUD") != std::string::npos) return "DUD";
  // The count word is lowercased and "single" becomes "one", so "Single giant red-hot poker" reads
  // "one poker" and "Five giant red-hot pokers" reads "five pokers".
  if (std::regex_search(text, m, std::regex(R"((\w+) giant red-hot poker)"))) {
    std::string count = m[1];
    count[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(count[0])));
    if (count == "single") count = "one";
    return count + (count == "one" ? " poker" : " pokers");
  }
  if (text.find("1\\2 star") != std::string::npos) return "1\\2 star";
  // The fraction after the stars is optional and taken when present, so "A good **3\4 rating"
  // yields "**3\4" while "***." yields "***".
  if (std::regex_search(text, m, std::regex(R"(\*+(1\\4|1\\2|3\\4)?)"))) return m[0];
  return "";
}

// The verdict drawing `pick` of its three wordings; checks the one draw.
std::string verdict_drawing(int16_t value, int pick) {
  // The seed is asked to make its first draw out of 3 come out as `pick`, so picks 1 to 3 walk
  // through the three wordings in turn.
  const uint32_t seed = seed_giving({{3, pick}});
  seed_random(seed);
  const std::string text = voice2_rate_match(value);
  // Exactly one draw per verdict in the 16 to 99 range; the fixed verdicts below and above it must
  // draw nothing.
  EXPECT_TRUE(drawn_since(seed, 1)) << value;
  return text;
}

TEST(Voice2Verdict, EveryBandSpeaksItsRatingOnBothSidesOfItsBounds) {
  const struct {
    int16_t low, high;
    const char* rating;
  } bands[] = {
      {16, 20, "five pokers"}, {21, 25, "two pokers"}, {26, 30, "one poker"}, {31, 35, "DUD"},
      {36, 40, "DUD"},         {41, 45, "DUD"},        {46, 50, "1\\2 star"}, {51, 55, "*"},
      {56, 60, "*1\\2"},       {61, 66, "**"},         {67, 71, "**1\\2"},    {72, 75, "**3\\4"},
      {76, 80, "***"},         {81, 84, "***1\\4"},    {85, 86, "***1\\2"},   {87, 90, "****"},
      {91, 93, "****1\\4"},    {94, 97, "****1\\2"},   {98, 99, "*****"},
  };
  std::set<std::string> texts;
  // Each band must begin one past the previous high. Starting at 16 and ending with 100 after the
  // loop proves that 16..99 is covered with no gap and no overlap.
  int16_t expected_low = 16;
  for (const auto& band : bands) {
    EXPECT_EQ(band.low, expected_low) << "the bands leave no value out";
    expected_low = static_cast<int16_t>(band.high + 1);
    // Testing both ends of every band also tests both sides of each bound. For example, band
    // 61..66 checks 66 and the next band checks 67.
    for (int16_t value : {band.low, band.high}) {
      std::set<std::string> wordings;
      for (int pick = 1; pick <= 3; ++pick) {
        const std::string text = verdict_drawing(value, pick);
        EXPECT_EQ(rating_in(text), band.rating) << value << ", pick " << pick << ": " << text;
        // Only the top band, 98 to 99, closes with "! ".
        const std::string end = band.low == 98 ? "! " : ". ";
        EXPECT_EQ(text.substr(text.size() - 2), end) << text;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
        wordings.insert(text);
        texts.insert(text);
      }
      // At each tested value the three picks must give three different texts.
      EXPECT_EQ(wordings.size(), 3u) << value << ": three wordings";
    }
  }
  EXPECT_EQ(expected_low, 100);
  // "DUD. " alone fills three places: the bands' 57 places hold 55 wordings.
  EXPECT_EQ(texts.size(), 55u);
  // The bare "DUD. " is pick 3 in the 31..35 and 36..40 bands but pick 2 in the 41..45 band.
  EXPECT_EQ(verdict_drawing(35, 3), "DUD. ");
  EXPECT_EQ(verdict_drawing(40, 3), "DUD. ");
  EXPECT_EQ(verdict_drawing(41, 2), "DUD. ");
  EXPECT_TRUE(texts.count("Rating: 1\\2 star. "));
  EXPECT_TRUE(texts.count("A good *** rating. "));
}

TEST(Voice2Verdict, BelowSixteenAndAtAHundredTheWordsAreFixed) {
  // Everything below 16, down to the int16_t minimum, takes the fixed tirade with no draw.
  for (int16_t value : {int16_t{15}, int16_t{0}, int16_t{-5}, int16_t{-32768}}) {
    seed_random(7);
    const std::string text = voice2_rate_match(value);
    EXPECT_TRUE(drawn_since(7, 0)) << value;
    const auto blind = text.find("go blind. ");
    const auto justice = text.find("No rating I could give would do this match justice. ");
    ASSERT_NE(blind, std::string::npos) << text;
    ASSERT_NE(justice, std::string::npos) << text;
    EXPECT_LT(blind, justice) << "first the tirade, then the rating it is beyond";
    EXPECT_EQ(text.substr(text.size() - 2), ". ");
  }
  seed_random(7);
  // 100 is fixed text; reseeding before 101 lets the last check cover both empty results for 101
  // and 32767.
  EXPECT_EQ(voice2_rate_match(100), "*****. That is a candidate for match of all time. ");
  EXPECT_TRUE(drawn_since(7, 0));
  seed_random(7);
  EXPECT_EQ(voice2_rate_match(101), "");
  EXPECT_EQ(voice2_rate_match(32767), "");
  EXPECT_TRUE(drawn_since(7, 0));
}

}  // namespace
}  // namespace test_voice2_verdict
