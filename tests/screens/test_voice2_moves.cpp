// Voice 2's styled lines (the four move tiers, brawls outside the ring,
// ladder and weapon shots): who each sentence names and how, which numbers
// repeat which, and which band of the attacker's skill reaches which
// sentences, spoken through the dispatchers with the option on voice 2.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/commentary/dispatch.h"
#include "narration/commentary/sentence.h"
#include "narration/voices/voices.h"
#include "tests/support/styled_line_checks.h"


namespace test_voice2_moves {
using namespace core;
using namespace narration;

namespace {

// Each VoiceLine pairs a label, the address of voice 2's pool and the dispatcher that speaks it;
// the tests below reach sentences through these objects.
const VoiceLine tier1{"move tier 1", &voice2_line_move_tier1, line_move_tier1};
const VoiceLine tier2{"move tier 2", &voice2_line_move_tier2, line_move_tier2};
const VoiceLine tier3{"move tier 3", &voice2_line_move_tier3, line_move_tier3};
const VoiceLine tier4{"move tier 4", &voice2_line_move_tier4, line_move_tier4};
const VoiceLine brawl{"brawl outside", &voice2_line_brawl_outside, line_brawl_outside};
const VoiceLine ladder{"ladder shot", &voice2_line_ladder_shot, line_ladder_shot};
const VoiceLine weapon{"weapon shot", &voice2_line_weapon_shot, line_weapon_shot};
// The seven lines walked by the blank-ending check and by the band check.
const VoiceLine* const all_lines[] = {&tier1, &tier2, &tier3, &tier4, &brawl, &ladder, &weapon};

// The sets of every line (see LineSet).
const LineSet line_sets[] = {
    {&tier1, "B",
     "S1; S1; F1; F1 F2; F1; S1; F1 F2; S2 S1; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; S2; F1; S2; F1; F1; S2; S2 F1; S1; S1 F2",
     "12=5 16=7"},
    {&tier1, "S",
     "S1; S1 F2; F1; S1 S2; S1; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1; S2; F1; S2 F1; F1 S2; F1; F1 S2; F1 S2; S1; S2 F1",
     "15=6 16=7 17=8 18=9 20=10 26=12 27=13"},
    {&tier1, "T",
     "S1; S1; F1; S1 S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1; F1 S2; F1; S2; F1; S2; F1 S2; F2 S1; S2 S1; S1 S2",
     "15=5 16=6 17=7 18=8 19=9 20=10 26=14"},
    {&tier2, "B",
     "S1 S2; S1; F1; F1 F2; F1; S1; F1 F2; S2 S1; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; F1 S2; S1; S2; F1; S2; F1; F2 S1; S2; S1 S2",
     "16=7"},
    {&tier2, "S",
     "S1; S1; F1; S1 S2; S1 F2; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1 F2; F1; none; S2; F1; S2; F1; F1 S2; S1; S2 F1",
     "15=6 21=5"},
    {&tier2, "T",
     "S1; S1; F1 S2; S1 S2; S1 S2; F2 F1; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "F1 S2; S2; F1; S2; F1; S1; F1; F2 S1; S2 S1; S1 S2",
     "15=5 21=13 22=14"},
    {&tier3, "B",
     "S1; S1; F1; S1 F2; F1 S2; F1 S2; F1; S1 F2; F1 S2; F1 S2; F1; S1; S1; F1; S2; S2; S2; F1; F1; S2; "
     "S1 F2; F1; S2; F1; F1; S2; F1; F1; S2; S1 F2; S2; S1 S2; S2; S2; S2",
     "9=5 11=7 18=7 21=4 22=19 26=20 28=7 31=15"},
    {&tier3, "S",
     "S1; S1 S2; F1; S1 F2; F1; F1 S2; S1 S2; S1; S1 S2; F1; S1 F2; F1; F1 S2; S1 S2; S2 F1; none; S2; F1; "
     "S2; S1 S2; S1 S2; F1; S1 S2; F1; S1 S2; S1 S2; S2; F1; S2; S1; none; S1 S2; S1 S2",
     "8=1 9=2 11=4 12=5 13=6 14=7 27=19 28=18 29=17 32=20 33=21"},
    {&tier3, "T",
     "S1; S1; F1 F2; S1 F2; F1; F1 S2; F1 F2; S1 F2; F1; F1 S2; F1 F2; S1; S1; F1 F2; S2; F2; S2; F1; S2; "
     "F1; F1 S2; S2; F2; S2; S2; F2; S2; F1; F1; S2 S1; S1 F2; S1 S2; S2; F2; S2",
     "8=4 9=5 10=6 11=7 14=3"},
    {&tier4, "B",
     "S1 S1; S1 S2; F1; S1 F2; F1 S2; F1 S2; F1; S1; S1 S2; F1; S1 F2; F1 S2; F1 S2; F1; S2; S1; S2; F1; "
     "S2; F1 F2; F1; F1 F2; F1; S2; F1 F2; F1; S2; F1; S1; S1; F1 F2; S1 S2; S2; S1; S2",
     "9=2 10=3 11=4 12=5 25=20"},
    {&tier4, "S",
     "S1; S1; F1; S1 F2; F1 S2; F1; F1; S1; S1; F1; S1 F2; F1 S2; F1; F1; S2; F1; S2; F1; S2; F1; F1 S2; "
     "F1 S2; F1; S2; F1 S2; F1; S2; F1; S2; F1; S1 S2; S2 S1; S2; F1; S2",
     "8=1 9=2 10=3 11=4 12=5 14=7 24=19 25=21 26=20 27=19 30=16 33=15 34=16 35=17"},
    {&tier4, "T",
     "S1; S1; F1; S1 F2; F1; S1; F1 S2; S1; S1; F1; S1 F2; F1; S1; F1 S2; S2; S1; S2; F1; S2; S1 F2; F1 S2; "
     "F1 S2; F1; S2; F1 S2; F1; S2; F1 S2; S2; S1; S1 S2; F1 S2; S2; S1; S2",
     "8=1 10=3 11=4 12=5 13=6"},
    {&brawl, "B", "S1; S1; F1; S1 F2; F1; F1 S2; S2; F1 S2; S2; F1; S2; F1", ""},
    {&brawl, "S", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&brawl, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&ladder, "B", "S1; S1 S2; F1 S2; S1 F2; F1 S2; F1 S2; S2; S1; S2; F1; S2; F1", ""},
    {&ladder, "S", "S1 S2; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&ladder, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1 S2; S2; F1", ""},
    {&weapon, "B", "S1; S1 S2; F1 S2; S1 F2; F1 S2; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&weapon, "S", "S1 S2; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&weapon, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1 S2; S2; F1 F2", ""},
};

// The base setup runs first and commentary_voice 1 is set after it, so every dispatcher call here
// speaks through the second voice's pools.
class Voice2Moves : public StyledLineTest {
 protected:
  void SetUp() override {
    StyledLineTest::SetUp();
    gameinfo_rec.commentary_voice = 1;
  }
};

// expect_set_names walks line_sets and calls back once per sentence with its raw text and a where
// label for the failure message.
TEST_F(Voice2Moves, EverySentenceNamesItsWorkersInOrder) {
  // Names only: no sentence of these lines has a pronoun.
  expect_set_names(line_sets, [](const LineSet&, int, bool, std::string_view raw, const std::string& where) {
    EXPECT_EQ(raw.find(':'), std::string_view::npos) << where;
  });
}

// Each "a=b" entry in a set's last field pairs a later number with an earlier one; tier 4 B lists
// "12=5", and both of those sentences are quoted below with the same wording.
TEST_F(Voice2Moves, RepeatedNumbersHoldTheSameSentenceAndNoOthersDo) {
  expect_listed_repeats(line_sets);
}

// Tiers 1 and 2 have 30 sentences per letter, so k runs 1 to 30; a number missing from a letter's
// set must give different sentences in the two tiers.
TEST_F(Voice2Moves, TierTwoAndTheOtherLettersShareOnlyTheListedSentences) {
  const std::map<std::string, std::set<int>> shared{
      {"B", {4, 5, 7, 16, 18, 20}}, {"S", {4, 6, 8, 15, 18}}, {"T", {4, 5, 8, 10, 15, 16}}};
  for (const auto& [letter, numbers] : shared) {
    for (int k = 1; k <= 30; ++k) {
      EXPECT_EQ(sentence(tier1, letter, k) == sentence(tier2, letter, k), numbers.count(k) == 1) << letter << k;
    }
  }
  // The speed and technical lists of the outside brawl share their first
  // sentence, the ladder lists their third; nothing else.
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(sentence(brawl, "S", k) == sentence(brawl, "T", k), k == 1) << k;
    EXPECT_EQ(sentence(ladder, "S", k) == sentence(ladder, "T", k), k == 3) << k;
    // The weapon's speed and technical lists share no sentence, so every one of the 12 pairs must
    // differ.
    EXPECT_NE(sentence(weapon, "S", k), sentence(weapon, "T", k)) << k;
  }
}

TEST_F(Voice2Moves, EverySentenceIsOneLineEndingInOneBlank) {
  for (const VoiceLine* const line : all_lines) {
    for (const char* letter : {"B", "S", "T"}) {
      // The count k runs to comes from the letter's own sentence set: 12 for the brawl, ladder and
      // weapon, up to 35 for tiers 3 and 4.
      const SentenceSet& set = line->line->style_set(letter)->sentences;
      for (int k = 1; k <= set.size(); ++k) {
        std::string text = sentence(*line, letter, k);
        const std::string where = std::string(line->name) + " " + letter + std::to_string(k) + ": " + text;
        // The bite outside the ring ends on a stage direction after its mark.
        if (line == &brawl && std::string(letter) == "B" && k == 4) {
          // ". <shudder> " is 12 characters; dropping the last 10 leaves ". ", so the checks below
          // see a mark and a blank as for any other sentence.
          ASSERT_EQ(text.substr(text.size() - 12), ". <shudder> ") << where;
          text.resize(text.size() - 10);
        }
        // More than two characters keeps text[size - 2] inside the string and apart from the first
        // character.
        ASSERT_GT(text.size(), 2u) << where;
        EXPECT_EQ(text.back(), ' ') << where;
        // The character before the closing blank must be a period, an exclamation or question
        // mark, or a closing bracket.
        EXPECT_TRUE(std::string(".!?)").find(text[text.size() - 2]) != std::string::npos) << where;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << where;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << where;
      }
    }
  }
}

TEST_F(Voice2Moves, TheQuotedSentencesReadExactly) {
  // Each entry names a line, a letter, a sentence number and its exact text; entries with equal
  // text, such as tier 2 T 14 and 22, are numbers listed as repeats in line_sets.
  const struct {
    const VoiceLine* line;
    const char* letter;
    int k;
    const char* text;
  } quoted[] = {
      {&tier1, "B", 1, "Sluggish brawling from Short1. "},
      {&tier1, "T", 11, "Short1 takes down Full Two in a positively thrilling moment. "},
      {&tier1, "S", 21, "Short1 hits a wicked chop that echoes through the building. "},
      {&tier2, "B", 1, "Punch by Short1, missing Short2 by a good six inches. "},
      {&tier2, "T", 14, "Short2 tastes a high angle back suplex. It probably tasted like chicken. "},
      {&tier2, "T", 22, "Short2 tastes a high angle back suplex. It probably tasted like chicken. "},
      {&tier2, "S", 23,
       "Legsweep out of Nowhere. Where is Nowhere, and why do moves keep coming out of there? Does it have a "
       "factory? "},
      {&tier3, "B", 1, "Big clothesline from Short1. 'Big' because it missed by a big margin. "},
      {&tier3, "B", 16, "Full nelson slam on Short2. "},
      {&tier3, "T", 30, "Short2 gets rocked with a brutal elbow to the jaw by Short1. "},
      {&tier4, "B", 5, "Sloppy tornado punch from Full One, Short2 barely got hit. "},
      {&tier4, "B", 12, "Sloppy tornado punch from Full One, Short2 barely got hit. "},
      {&tier4, "B", 18, "Lifting DDT by Full One, looked good. "},
      {&tier4, "T", 31, "Blind lariat by Short1, Short2 never saw it coming until it was too late. "},
      {&brawl, "B", 1, "Right hand from Short1. "},
      {&brawl, "B", 6, "Full One punches Short2 on the outside. "},
      {&brawl, "T", 11, "Backdrop to the concrete floor on Short2, who landed hard. "},
      {&ladder, "B", 5, "Full One throws the ladder into Short2. "},
      {&ladder, "S", 1, "Dropkick into the ladder by Short1, sending it into Short2. "},
      {&ladder, "T", 12, "Superplex from the top of the ladder by Full One. That was just insane. "},
      {&weapon, "B", 1, "Frying pan shot by Short1. "},
      {&weapon, "B", 7, "Short2 eats a trash can. "},
      {&weapon, "S", 10, "Flying chair shot by Full One from the top rope. "},
  };
  for (const auto& q : quoted) {
    EXPECT_EQ(sentence(*q.line, q.letter, q.k), q.text) << q.line->name << " " << q.letter << q.k;
  }
  // The legsweep names nobody, whoever the workers are.
  EXPECT_EQ(sentence(tier2, "S", 23, w3, w4), sentence(tier2, "S", 23));
  // The defender is nailed with the prop head: "with it", no choice of words.
  EXPECT_EQ(sentence(weapon, "T", 12), "Full One finds a prop head under the ring and nails Full Two with it. ");
}

TEST_F(Voice2Moves, TheAttackersBandReachesItsSentencesOnBothSidesOfEveryBound) {
  // Each band's first two numbers are skill bounds, handing over at 39/40, 64/65 and 90/91; the
  // last two read as a run and its start, so three_of_ten covers 0-9, 10-19 and 20-29, the 30
  // sentences of tiers 1 and 2.
  const std::vector<DrawBand> three_of_ten{{0, 39, 10, 0}, {40, 64, 10, 10}, {65, 100, 10, 20}};
  // Runs of 7, 7, 10 and 11 starting at 0, 7, 14 and 24 end at 35, the length of the tier 3 and 4
  // lists; tier 3 S has 33 sentences, hence its runs of 9 and 10.
  const std::vector<DrawBand> runs_of_7_7_10_11{{0, 39, 7, 0}, {40, 64, 7, 7}, {65, 90, 10, 14}, {91, 100, 11, 24}};
  const std::vector<DrawBand> runs_of_7_7_9_10{{0, 39, 7, 0}, {40, 64, 7, 7}, {65, 90, 9, 14}, {91, 100, 10, 23}};
  // All four bands start at 0 and run 3, 6, 9 and 12, ending at the 12 sentences of the brawl,
  // ladder and weapon lists.
  const std::vector<DrawBand> nested{{0, 39, 3, 0}, {40, 64, 6, 0}, {65, 90, 9, 0}, {91, 100, 12, 0}};
  // The lambda returns a reference to vectors declared in this test, which outlive every call;
  // tier 3 S is checked before the general tier 3 and 4 case so it gets its own bands.
  expect_every_band_reaches(all_lines, [&](const VoiceLine& line, const std::string& letter) -> const auto& {
    if (&line == &tier1 || &line == &tier2) return three_of_ten;
    if (&line == &tier3 && letter == "S") return runs_of_7_7_9_10;
    if (&line == &tier3 || &line == &tier4) return runs_of_7_7_10_11;
    return nested;
  });
}

}  // namespace
}  // namespace test_voice2_moves
