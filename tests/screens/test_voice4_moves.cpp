// Voice 4's styled lines (the four move tiers, brawls outside the ring,
// ladder and weapon shots): who each sentence names and how, which numbers
// repeat which, and which band of the attacker's skill reaches which
// sentences, spoken through the dispatchers with the option on voice 4.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/commentary/dispatch.h"
#include "narration/commentary/sentence.h"
#include "narration/voices/voices.h"
#include "tests/support/styled_line_checks.h"


namespace test_voice4_moves {
using namespace core;
using namespace narration;

namespace {

// Each entry pairs a name used in failure messages with voice 4's own line and the dispatcher the
// tests call, so a test can read a line's sentence sets and also speak them through the dispatcher
// under the voice option.
const VoiceLine tier1{"move tier 1", &voice4_line_move_tier1, line_move_tier1};
const VoiceLine tier2{"move tier 2", &voice4_line_move_tier2, line_move_tier2};
const VoiceLine tier3{"move tier 3", &voice4_line_move_tier3, line_move_tier3};
const VoiceLine tier4{"move tier 4", &voice4_line_move_tier4, line_move_tier4};
const VoiceLine brawl{"brawl outside", &voice4_line_brawl_outside, line_brawl_outside};
const VoiceLine ladder{"ladder shot", &voice4_line_ladder_shot, line_ladder_shot};
const VoiceLine weapon{"weapon shot", &voice4_line_weapon_shot, line_weapon_shot};
// All seven lines in one array, so the formatting and skill-band tests loop over every line
// without listing them again.
const VoiceLine* const all_lines[] = {&tier1, &tier2, &tier3, &tier4, &brawl, &ladder, &weapon};

// The sets of every line (see LineSet).
const LineSet line_sets[] = {
    {&tier1, "B",
     "S1; S1; F1 F2; F1 F2; F1; S1; F1 F2; F1 S2; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2 F1; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; S2; F1 F2; S2; F1; F1; S2; S2 F1; S1; S1 F2",
     ""},
    {&tier1, "S",
     "S1; S1 F2; S1; S1 S2; S1; S1 S2; S1 S2 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; S1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2; S1 S2;"
     "S1 S2; S2; F1; S2 F1; F1 S2; F1 S2; F1 S2; F1 S2; S1; S2 F1",
     "20=10 27=13"},
    {&tier1, "T",
     "S1; S1; F1 F2; S1 S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "F1 S2; F1 S2; F1; S2; F1; S2; F1 S2; F2 S1; S2 S1; S1 S2",
     "26=14"},
    {&tier2, "B",
     "S1 S2 S2; S1; F1; F1 F2; F1; S1 S2 S2; F1 F2; S1 S2; F1 F2; S2;"
     "S1 F2 S2; F1; F1 S2; S2; S1 S2; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; F1 S2; S1; F2; F1; S2; F1 F2; F2 S1; S2; S1 S2",
     ""},
    {&tier2, "S",
     "S1; S1 S2; F1; S1 S2; S1 F2; S1 S2; S1 S2; F2 S1 S1; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1 F2; F1; none; S2 S1; F1; S2; F1; F1 S2; S1; S2 F1",
     ""},
    {&tier2, "T",
     "S1; S1; F1 S2; S1 S2; S1 S2; F2 F1; S2 F1; F1 S2; S2 S1; S1 S2 S2;"
     "S1 F2; F1; F1 S2 S1; S2; S1 S2; F2; S2 F1; F1 S2 S2; S2 S1; S1 S2;"
     "F1 S2 S1; S2; F1; S2; F1; S1; F1; F2 S1; S2 S1; S1 S2",
     "15=5 22=14"},
    {&tier3, "B",
     "S1; S1 S2; F1; S1 F2; F1 S2; F1 S2 F2; F1;"
     "S1 F2; F1 S2; F1 S2; F1; S1; S1; F1;"
     "S2; S2; S2; F1; F1; S2; S1 F2; F1; S2; F1;"
     "F1; S2; F1; F1; S2; S1 F2; S2; S1 S2; S2; S2; S2",
     "9=5 18=7 22=19 26=20 28=7"},
    {&tier3, "S",
     "S1; S1 S2; F1; S1 F2; F1; F1 S2; S1 S2;"
     "S1; S1 S2; F1; S1 F2; F1; F1 S2; S1 S2;"
     "S2 F1; none; S2; F1; S2; S1 S2; S1 S2; F1; S1 S2;"
     "F1; S1 S2; S1 S2; S2; F1 F2; S2; S1; none; S1 S2; S1 S2",
     "11=4 14=7 31=16 32=20 33=21"},
    {&tier3, "T",
     "S1; S1; F1 F2; S1 F2; F1; F1 S2 S2; F1 F2;"
     "S1 F2; F1; F1 S2; F1 F2; S1; S1; F1 F2;"
     "S2; F2; S2; F1; S2; F1; F1 S2; S2; F2; S2;"
     "S2; F2; S2; F1; F1; S2 S1 S2; S1 F2; S1 S2; S2; F2; S2",
     "9=5 11=7 14=3"},
    {&tier4, "B",
     "S1; S1 S2; F1; S1 F2; F1 S2; F1 S2; F1;"
     "S1; S1 S2; F1; S1 F2; F1 S2; F1 S2; F1;"
     "S2; none; S2; F1 F2; S2; F1; F1; F1 F2; F1; S2;"
     "F1 F2; F1; S2; F1 F2; S1; S1; F1 F2; S1 S2; S2; S1; S2",
     "9=2 11=4 12=5"},
    {&tier4, "S",
     "S1; S1; F1; S1 F2; F1 S2; F1; F1;"
     "S1; S1; F1; S1 F2; F1 S2; F1; F1;"
     "S2; F1; S2; F1; S2; F1; F1 S2; F1 S2; F1; S2;"
     "F1 S2; F1; S2; F1; S2; F1; S1 S2; S2 S1; S2; F1; S2",
     "8=1 11=4 14=7 27=24 30=16 34=16 35=17"},
    {&tier4, "T",
     "S1; S1; F1; S1 F2; F1; S1; F1 S2;"
     "S1; S1; F1; S1 F2; F1; S1; F1 S2;"
     "S2; S1; none; F1; S2; S1 F2 S1; F1 S2; F1 S2; F1; S2;"
     "F1 S2; F1; S2; F1 S2; S2; S1; S1 S2; F1 S2; S2; S2; S2",
     "10=3 12=5"},
    {&brawl, "B", "S1; S1; F1; S1 F2; F1; F1 S2; S2; F1 S2; S2; F1; S2; F1", ""},
    {&brawl, "S", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&brawl, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S1 S2; F1", ""},
    {&ladder, "B", "S1; S1 S2; F1 S2; S1 F2; F1 S2; F1 S2; S2; S1; S2; F1; S2; F1", ""},
    {&ladder, "S", "S1 S2; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1 F2", ""},
    {&ladder, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1 S2; S2; F1", ""},
    {&weapon, "B", "S1; S1 S2; F1 S2; S1 F2; F1 S2; F1 S2; S2; none; S2; F1; S2; F1", ""},
    {&weapon, "S", "S1 S2; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2 F1; F1", ""},
    {&weapon, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1 S2; S2; F1 F2", ""},
};

// Adds only the voice choice to the styled-line fixture; the line sets, workers and sentence
// helpers come from StyledLineTest.
class Voice4Moves : public StyledLineTest {
 protected:
  void SetUp() override {
    StyledLineTest::SetUp();
    // Voices are counted from zero here, so 3 is voice 4, whose lines the set strings and quoted
    // texts below expect; the assignment comes after the base SetUp has run.
    gameinfo_rec.commentary_voice = 3;
  }
};

// expect_set_names checks that each sentence names workers in the order its set string lists: S
// for the short name, F for the full name, and the digit for worker 1 or 2 (tier 1 B sentence 3,
// "F1 F2", reads "Full One ... Full Two"). The lambda adds one check per sentence on its raw
// template.
TEST_F(Voice4Moves, EverySentenceNamesItsWorkersInOrder) {
  // Names only, but for the T-bone suplex's closing words for a man or a woman.
  expect_set_names(line_sets, [](const LineSet& set, int k, bool, std::string_view raw,
                                          const std::string& where) {
    // Only tier 3's T-style sentence 32, the T-bone suplex, may carry a gendered choice.
    const bool t_bone = set.line == &tier3 && std::string(set.letter) == "T" && k == 32;
    // A gendered choice for worker 1 or worker 2 shows in the raw template as the prefix "{1:" or
    // "{2:".
    const bool pronoun = raw.find("{1:") != std::string_view::npos || raw.find("{2:") != std::string_view::npos;
    // Equality cuts both ways: a pronoun in any other sentence fails, and so does the T-bone
    // sentence without one.
    EXPECT_EQ(pronoun, t_bone) << where;
  });
}

TEST_F(Voice4Moves, RepeatedNumbersHoldTheSameSentenceAndNoOthersDo) {
  // Reads each set's last field, pairs such as "20=10 27=13" for tier 1's S style, and checks that
  // each listed pair of sentence numbers reads alike and that no other two sentences of the set
  // do.
  expect_listed_repeats(line_sets);
}

// Every sentence of every line and style, spoken against a man and against a woman, must start
// with a capital and end in '.', '!' or '?' followed by exactly one blank, the same form the
// quoted texts below take.
TEST_F(Voice4Moves, EverySentenceIsOneLineEndingInOneBlank) {
  for (const VoiceLine* const line : all_lines) {
    for (const char* letter : {"B", "S", "T"}) {
      const SentenceSet& set = line->line->style_set(letter)->sentences;
      // Sentences are numbered from 1, as in the set strings and the quoted cases, so the loop
      // runs up to the size inclusive.
      for (int k = 1; k <= set.size(); ++k) {
        // Two defenders because the T-bone sentence changes with the defender's gender; every
        // other sentence must pass for both.
        for (const int16_t defender : {w2, w3}) {  // a man and a woman
          const std::string text = sentence(*line, letter, k, w1, defender);
          const std::string where = std::string(line->name) + " " + letter + std::to_string(k) + ": " + text;
          // Guards the look-backs below: with at least three characters, text[size - 2] exists and
          // is not the trailing blank itself.
          ASSERT_GT(text.size(), 2u) << where;
          EXPECT_EQ(text.back(), ' ') << where;
          EXPECT_NE(text[text.size() - 2], ' ') << where;
          // Requiring a mark before the final blank also rules out two trailing blanks, which the
          // line above checks from the other side.
          EXPECT_TRUE(std::string(".!?").find(text[text.size() - 2]) != std::string::npos) << where;
          // The cast to unsigned char keeps isupper defined for bytes above 127.
          EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << where;
          EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << where;
        }
      }
    }
  }
}

// Pins exact texts for samples of each line and style with the default workers: Full One and
// Short1 are worker 1, Full Two and Short2 are worker 2. Each text agrees with its set string; for
// example, tier 4 S sentence 32, "S2 S1", reads "... on Short2 by Short1!".
TEST_F(Voice4Moves, TheQuotedSentencesReadExactly) {
  const struct {
    const VoiceLine* line;
    const char* letter;
    int k;
    const char* text;
  } quoted[] = {
      {&tier1, "B", 3,
       "Full One hits some weak-looking punches in the corner, but Full Two is able to block them and return the "
       "favor in spades. "},
      {&tier1, "S", 7, "Short1 hits a quick kick on Short2, only for Short2 to pop back up and eat another one. "},
      {&tier1, "T", 22, "Double arm suplex by Full One connects as Short2 hits hard. "},
      {&tier2, "B", 17, "Weak bodyslam on Short2 by Short1 sets up a legdrop. "},
      {&tier2, "S", 22, "Flying elbow from Full One connects. "},
      {&tier2, "T", 18,
       "Full One uses an armbreaker to take Short2 down and applies an armbar. There's no quit in Short2 yet "
       "though. "},
      {&tier3, "B", 2, "Messed up bodyslam by Short1 almost kills Short2. "},
      {&tier3, "B", 6,
       "Full One DDTs Short2 in a move that is so poorly executed, you can actually see that Full Two's head "
       "didn't touch the mat at all. "},
      {&tier3, "S", 28, "Superkick by Full One practically knocks out all of Full Two's teeth! "},
      {&tier4, "B", 18, "High Angle DDT by Full One just SPIKES Full Two down! "},
      {&tier4, "S", 32, "SHINING WIZARD~! on Short2 by Short1! "},
      {&tier4, "T", 31, "Blind lariat by Short1 was downright NASTY! Short2 never...saw...it coming! "},
      {&brawl, "B", 4, "Short1 elevates and drops Full Two onto the guard rail and plays to the crowd. "},
      {&brawl, "S", 4, "Short1 snapmares Full Two. "},
      {&brawl, "T", 7, "Short2 takes a back suplex on the outside and appears to be in excruciating pain! "},
      {&ladder, "B", 12,
       "PILEDRIVER ON THE DAMN LADDER~! by Full One! That is one of the most dangerous things EVER! "},
      {&ladder, "S", 1, "Dropkick into the ladder by Short1, sending it into Short2! "},
      {&ladder, "T", 10, "Full One hangs Short2 in a tree-of-woe on the ladder, then stomps away. "},
      {&weapon, "B", 4, "Short1 chair shots Full Two. "},
      {&weapon, "S", 1, "Flying cookie sheet shot by Short1, blasting Short2 in the face with it. "},
      {&weapon, "T", 1, "Singapore cane shot by Short1 staggers the opponent. "},
  };
  for (const auto& q : quoted) {
    // The message names the line, the style letter and the sentence number, so a failing sample is
    // found directly.
    EXPECT_EQ(sentence(*q.line, q.letter, q.k), q.text) << q.line->name << " " << q.letter << q.k;
  }
}

// The T-bone suplex opens the same way for any pair and then picks "he'd" or "she'd" by the
// defender's gender.
TEST_F(Voice4Moves, TheTBoneSuplexClosesByTheDefendersGender) {
  const std::string to_a_man = sentence(tier3, "T", 32, w1, w2);
  const std::string to_a_woman = sentence(tier3, "T", 32, w1, w3);  // worker 3 is a woman
  const std::string opening = "T-bone suplex by Short1, and ";
  // Comparing only the opening keeps the check apart from the gendered rest of the sentence.
  EXPECT_EQ(to_a_man.substr(0, opening.size()), opening);
  EXPECT_EQ(to_a_woman.substr(0, opening.size()), opening);
  // The blank before "he'd" matters: "she'd" contains "he'd", so without it the woman's text would
  // also pass this search.
  EXPECT_NE(to_a_man.find(" he'd "), std::string::npos) << to_a_man;
  EXPECT_NE(to_a_woman.find(" she'd "), std::string::npos) << to_a_woman;
  // The attacker's gender plays no part: a woman attacking a man reads as the man's.
  EXPECT_NE(sentence(tier3, "T", 32, w3, w2).find(" he'd "), std::string::npos);
  // The defender is the last worker looked up.
  EXPECT_EQ(core::wres_rec.id, w2);
}

// These are the entries marked "none" in line_sets (tier 2 S is "none" at its 23rd entry). With no
// name placeholders, speaking them for workers 3 and 4 must give the same text as for the default
// pair.
TEST_F(Voice4Moves, SentencesWithoutNamesReadTheSameForAnyWorkers) {
  const struct {
    const VoiceLine* line;
    const char* letter;
    int k;
  } nameless[] = {{&tier2, "S", 23}, {&tier3, "S", 16}, {&tier3, "S", 31}, {&tier4, "B", 16},
                  {&tier4, "T", 17}, {&brawl, "S", 8},  {&brawl, "T", 8},  {&ladder, "S", 8},
                  {&ladder, "T", 8}, {&weapon, "B", 8}, {&weapon, "S", 8}, {&weapon, "T", 8}};
  for (const auto& n : nameless) {
    // A difference here would mean a name or pronoun of the looked-up workers leaks into a
    // sentence that names nobody.
    EXPECT_EQ(sentence(*n.line, n.letter, n.k, w3, w4), sentence(*n.line, n.letter, n.k))
        << n.line->name << " " << n.letter << n.k;
  }
}

// Each band reads as a skill range, the number of sentences it draws from and how many it skips
// first. For tier 1, skill 0–39 reaches sentences 1–10, 40–64 reaches 11–20 and 65–100 reaches
// 21–30, matching its three rows of ten. The helper tests both sides of each bound: 39 and 40, 64
// and 65, 90 and 91.
TEST_F(Voice4Moves, TheAttackersBandReachesItsSentencesOnBothSidesOfEveryBound) {
  const std::vector<DrawBand> three_of_ten{{0, 39, 10, 0}, {40, 64, 10, 10}, {65, 100, 10, 20}};
  // Tier 3 B and T and all of tier 4 hold 7+7+10+11 = 35 sentences, so skill 91 and above reaches
  // sentences 25–35.
  const std::vector<DrawBand> runs_of_7_7_10_11{{0, 39, 7, 0}, {40, 64, 7, 7}, {65, 90, 10, 14}, {91, 100, 11, 24}};
  // Tier 3's S style holds 33 sentences, 7+7+9+10, so its upper two bands are one shorter each.
  const std::vector<DrawBand> runs_of_7_7_9_10{{0, 39, 7, 0}, {40, 64, 7, 7}, {65, 90, 9, 14}, {91, 100, 10, 23}};
  // Every band starts at sentence 1 and grows by three. The brawl, ladder and weapon lines hold 12
  // sentences, so skill 0–39 reaches 1–3 and skill 91 and above reaches all 12.
  const std::vector<DrawBand> nested{{0, 39, 3, 0}, {40, 64, 6, 0}, {65, 90, 9, 0}, {91, 100, 12, 0}};
  // The lambda returns a reference to one of the vectors above; they stay alive for the whole
  // expect_every_band_reaches call that uses it.
  expect_every_band_reaches(all_lines, [&](const VoiceLine& line, const std::string& letter) -> const auto& {
    // Tiers 1 and 2 use the same three-band split in every style.
    if (&line == &tier1 || &line == &tier2) return three_of_ten;
    // This test comes before the tier 3/4 case, so tier 3's shorter S style does not fall through
    // to the 35-sentence table.
    if (&line == &tier3 && letter == "S") return runs_of_7_7_9_10;
    if (&line == &tier3 || &line == &tier4) return runs_of_7_7_10_11;
    return nested;
  });
}

}  // namespace
}  // namespace test_voice4_moves
