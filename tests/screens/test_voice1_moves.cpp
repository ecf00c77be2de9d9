// Voice 1's styled lines (the four move tiers, brawls outside the ring,
// ladder and weapon shots): who each sentence names and how, which numbers
// repeat which, and which band of the attacker's skill reaches which
// sentences, spoken through the dispatchers with the option on voice 1.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/commentary/dispatch.h"
#include "narration/commentary/sentence.h"
#include "narration/voices/voices.h"
#include "tests/support/styled_line_checks.h"


namespace test_voice1_moves {
using namespace core;
using namespace narration;

namespace {

// Each VoiceLine pairs a name for failure messages with voice 1's own function and the dispatcher,
// which reaches voice 1 only while the voice option set in SetUp is in force.
const VoiceLine tier1{"move tier 1", &voice1_line_move_tier1, line_move_tier1};
const VoiceLine tier2{"move tier 2", &voice1_line_move_tier2, line_move_tier2};
const VoiceLine tier3{"move tier 3", &voice1_line_move_tier3, line_move_tier3};
const VoiceLine tier4{"move tier 4", &voice1_line_move_tier4, line_move_tier4};
const VoiceLine brawl{"brawl outside", &voice1_line_brawl_outside, line_brawl_outside};
const VoiceLine ladder{"ladder shot", &voice1_line_ladder_shot, line_ladder_shot};
const VoiceLine weapon{"weapon shot", &voice1_line_weapon_shot, line_weapon_shot};
// In line_sets each line gets one set per style letter B, S and T. Its semicolon-separated entries
// run one per sentence: 30 for tiers 1 and 2, 22 for tiers 3 and 4 and 12 for the rest, matching
// the band sizes below. The last string lists the repeats that expect_listed_repeats checks.
const VoiceLine* const all_lines[] = {&tier1, &tier2, &tier3, &tier4, &brawl, &ladder, &weapon};

// The sets of every line (see LineSet).
const LineSet line_sets[] = {
    {&tier1, "B",
     "S1; S1; F1; F1 F2; F1; S1; F1 F2; S2 S1; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; S2; F1; S2; F1; F1; S2; S2 F1; S1; S1 F2", "16=7 30=21"},
    {&tier1, "S",
     "S1; S1 F2; F1; S1 S2; S1; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; F1 S2; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1; S2; F1; S2 F1; F1 S2; F1; F1 S2; F1 S2; S1; S2 F1", "15=6 16=7 17=8 18=9 20=10"},
    {&tier1, "T",
     "S1 P1; S1; F1; S1 S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1; F1 S2; F1; S2; F1; S2; F1 S2; F2 S1; S2 S1; S1 S2", "15=5 16=6 17=7 18=8 19=9 20=10 26=14 27=13"},
    {&tier2, "B",
     "S1 S2; S1; F1; F1 F2; F1; S1; F1 F2; S2 S1; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; F1 S2; S1; S2; F1; S2; F1; F2 S1; S2; S1 S2", "16=7 21=11"},
    {&tier2, "S",
     "S1; S1; F1; S1 S2; S1 F2; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1 F2; F1; none; S2; F1; S2; F1; F1 S2; S1; S2 F1", "11=5 15=6 21=5 22=12"},
    {&tier2, "T",
     "S1; S1; F1 S2; S1 S2; S1 S2; F2 F1; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "F1 S2; S2; F1; S2; F1; S1; F1 F2; F2 S1; S2 S1; S1 S2", "15=5 21=13"},
    {&tier3, "B",
     "S1; S1; F1; S1 F2; F1 S2; F1 S2; F1; S2; S2; S2; F1; F1; S2; S1 F2; F1; S2; F1; F1; S2; S1 F2; S2; S1 S2", "11=7 15=12 16=13 18=7 21=8"},
    {&tier3, "S",
     "S1; S1 S2; F1; S1 F2; F1; F1 S2; S1 S2; S2 F1; none; S2; F1; S2; S1 S2; S1 S2; F1; S1 S2; S1 S2; S2; F1; S2; "
     "S1; none", "19=11 20=10"},
    {&tier3, "T",
     "S1; S1 F2; F1 F2; S1 F2; F1; F1 S2; F1 F2; S2; F2; S2; F1; S2; F1; F1 S2; S2; F2; S2; F1; F1; S2 S1; S1 F2; "
     "S1 S2", ""},
    {&tier4, "B",
     "S1; S1 S2; F1; S1 F2; F1; F1 S2; F1; S2; S1; S2; F1; S2; F1 F2; F1; F1 F2; F1; S2; F1; S1; S1 S2; F1 F2; S1 S2", "18=11"},
    {&tier4, "S",
     "S1; S1; F1; S1 F2; F1 S2; F1; F1; S2; F1; S2; F1; S2; F1; F1 S2; F1 S2; F1; S2; F1; S2; F1; S1 S2; S2 S1", ""},
    {&tier4, "T",
     "S1; S1; F1; S1 F2; F1; S1; F1 S2; S2; S1; S2; F1; S2; S1 F2; F1 S2; F1 S2; F1; S2; F1 S2; S2; S1; S1 S2; "
     "F1 S2", ""},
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

class Voice1Moves : public StyledLineTest {
 protected:
  void SetUp() override {
    StyledLineTest::SetUp();
    // This is set after the base SetUp, so it is the value in force for every dispatcher call in
    // these tests.
    gameinfo_rec.commentary_voice = 0;
  }
};

TEST_F(Voice1Moves, EverySentenceNamesItsWorkersInOrder) {
  // The attacker's pronoun reads his gender; no other sentence has one.
  expect_set_names(line_sets, [](const LineSet& set, int k, bool pronoun, std::string_view,
                                          const std::string& where) {
    // The same sentence is spoken with w3 and then w4 as attacker against w2. It counts as having
    // a pronoun only when both " she " and " he " appear, and that must agree with the set's
    // pronoun flag.
    const std::string as_woman = sentence(*set.line, set.letter, k, w3, w2);
    const std::string as_man = sentence(*set.line, set.letter, k, w4, w2);
    EXPECT_EQ(as_woman.find(" she ") != std::string::npos && as_man.find(" he ") != std::string::npos, pronoun)
        << where;
  });
}

TEST_F(Voice1Moves, EverySentenceIsOneLineEndingInOneBlank) {
  std::map<std::string, int> exclaimed;  // sentences ending in "! ", by line
  for (const VoiceLine* const each : all_lines) {
    const VoiceLine& line = *each;
    for (const char* letter : {"B", "S", "T"}) {
      const SentenceSet& set = line.line->style_set(letter)->sentences;
      // Sentence numbers start at 1 and run to the set's size.
      for (int k = 1; k <= set.size(); ++k) {
        const std::string text = sentence(line, letter, k);
        const std::string where = std::string(line.name) + " " + letter + std::to_string(k) + ": " + text;
        const bool butt_bomb = &line == &tier3 && std::string(letter) == "S" && k == 16;
        // One blank after the last mark; the Butt Bomb alone has two.
        const std::string end = butt_bomb ? "  " : " ";
        // ASSERT stops the test before the index below could reach before the start of a too-short
        // text, since a sentence needs at least its ending blanks plus a mark.
        ASSERT_GT(text.size(), end.size() + 1) << where;
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << where;
        // The character just before the trailing blanks must be one of . ! ? (for the Butt Bomb it
        // sits before both blanks).
        EXPECT_TRUE(std::string(".!?").find(text[text.size() - end.size() - 1]) != std::string::npos) << where;
        EXPECT_NE(text.front(), ' ') << where;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << where;
        // Only the three nested lines are checked for "... " inside the text; the tier sentences
        // may contain it.
        if (&line == &brawl || &line == &ladder || &line == &weapon) {
          EXPECT_EQ(text.find("... "), std::string::npos) << "an ellipsis runs on: " << where;
        }
        // The Butt Bomb ends in two blanks, so its last two characters are never "! " and it is
        // not counted, whatever its mark.
        if (text.substr(text.size() - 2) == "! ") ++exclaimed[line.name];
      }
    }
  }
  // Two of the ninety basic moves end in "! " (tier 2: speed 25, technical 25).
  EXPECT_EQ(exclaimed[tier1.name], 2);
  EXPECT_EQ(exclaimed[tier2.name], 2);
  // sentence() is called twice with the same number; this relies on the number alone fixing the
  // text.
  EXPECT_EQ(sentence(tier2, "S", 25).substr(sentence(tier2, "S", 25).size() - 2), "! ");
  EXPECT_EQ(sentence(tier2, "T", 25).substr(sentence(tier2, "T", 25).size() - 2), "! ");
}

TEST_F(Voice1Moves, RepeatedNumbersHoldTheSameSentenceAndNoOthersDo) {
  // This checks each set's listed repeats against the actual sentence texts, both ways.
  expect_listed_repeats(line_sets);
  // The nested lists repeat nothing within a list.
  for (const VoiceLine* line : {&brawl, &ladder, &weapon}) {
    for (const char* letter : {"B", "S", "T"}) {
      const SentenceSet& sentences = line->line->style_set(letter)->sentences;
      std::set<std::string_view> texts;
      for (int k = 1; k <= sentences.size(); ++k) texts.insert(sentences.text(k));
      // Twelve texts in a set of twelve sentences means no two numbers in a nested list share a
      // text.
      EXPECT_EQ(texts.size(), 12u) << line->name << " " << letter;
    }
  }
}

TEST_F(Voice1Moves, TierTwoSharesTheListedSentencesOfTierOne) {
  // These are the numbers, per style, whose tier 1 and tier 2 texts are identical; for B, number 4
  // matches and number 1 does not.
  const std::map<std::string, std::set<int>> shared{
      {"B", {4, 5, 7, 16, 18, 20}}, {"S", {4, 6, 8, 15, 18}}, {"T", {4, 5, 8, 10, 13, 15, 16}}};
  for (const auto& [letter, numbers] : shared) {
    for (int k = 1; k <= 30; ++k) {
      // Equality must hold exactly for the listed numbers, so a newly shared sentence fails just
      // as a lost one does.
      EXPECT_EQ(sentence(tier1, letter, k) == sentence(tier2, letter, k), numbers.count(k) == 1) << letter << k;
    }
  }
  // The speed and technical ladder lists share their third sentence only.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(sentence(ladder, "S", k) == sentence(ladder, "T", k), k == 3) << k;
}

TEST_F(Voice1Moves, TheAttackersBandReachesItsSentencesOnBothSidesOfEveryBound) {
  // Each band gives a skill range, a pool size and where the pool starts. Tiers 1 and 2 split
  // their 30 sentences into three separate runs of 10 starting at 0, 10 and 20, with bounds
  // between 39/40 and 64/65.
  const std::vector<DrawBand> three_of_ten{{0, 39, 10, 0}, {40, 64, 10, 10}, {65, 100, 10, 20}};
  // These are four runs of 3, 4, 7 and 8 covering 22 sentences. Each start is the sum of the
  // lengths before it, so skill 91 to 100 draws among the 8 sentences after the first 14.
  const std::vector<DrawBand> runs_of_3478{{0, 39, 3, 0}, {40, 64, 4, 3}, {65, 90, 7, 7}, {91, 100, 8, 14}};
  // Every nested band starts at 0, so each higher band keeps the sentences of the lower ones and
  // adds three more, up to all 12 at 91 and above.
  const std::vector<DrawBand> nested{{0, 39, 3, 0}, {40, 64, 6, 0}, {65, 90, 9, 0}, {91, 100, 12, 0}};
  const std::map<const VoiceLine*, const std::vector<DrawBand>*> bands_of{
      {&tier1, &three_of_ten}, {&tier2, &three_of_ten}, {&tier3, &runs_of_3478}, {&tier4, &runs_of_3478},
      {&brawl, &nested},       {&ladder, &nested},      {&weapon, &nested}};
  // The bands depend only on the line, so the letter is ignored; at() throws for a line missing
  // from the map.
  expect_every_band_reaches(all_lines, [&](const VoiceLine& line, const std::string&) -> const std::vector<DrawBand>& {
    return *bands_of.at(&line);
  });
}

TEST_F(Voice1Moves, TheDefendersSkillsAndTheAttackersGenderChangeNothingButOnePronoun) {
  // Skill 20 of style T falls in the 0 to 39 band, whose pool holds 10 sentences, which matches
  // the last pool size given to seed_giving below.
  attacker_with("T", 20);
  // The seed is found once and reused, so both runs make the same draws and any difference comes
  // only from the changed workers.
  const uint32_t seed = seed_giving({{10, 0}, {10, 0}, {10, 0}, {10, 1}});
  seed_random(seed);
  EXPECT_EQ(line_move_tier1(w1, w2), "Kick from Short1, although hilariously he almost falls over as a result. HAH! ");
  change_worker(w1, [](WrestlerRecord& w) { w.gender = 0; });
  // The defender's skills are raised to 100 to show they play no part in picking or wording the
  // line.
  change_worker(w2, [](WrestlerRecord& w) { w.brawl = w.speed = w.tech = 100; });
  seed_random(seed);
  EXPECT_EQ(line_move_tier1(w1, w2), "Kick from Short1, although hilariously she almost falls over as a result. HAH! ");
  // The fixed "he" of the massive lariat stays "he" for a woman.
  attacker_with("B", 95);
  // Skill 95 of style B lies in the 91 to 100 band of 8 sentences, so the fourth draw comes from a
  // pool of 8.
  seed_random(seed_giving({{10, 0}, {10, 0}, {10, 0}, {8, 5}}));
  EXPECT_EQ(line_move_tier4(w1, w2), "Massive lariat, Short1 looked really pissed off when he hit that! ");
}

}  // namespace
}  // namespace test_voice1_moves
