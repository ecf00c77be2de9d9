// Voice 3's styled lines (the four move tiers, brawls outside the ring,
// ladder and weapon shots): who each sentence names and how, which numbers
// repeat which, where a sentence exclaims, and which band of the attacker's
// skill reaches which sentences, spoken through the dispatchers with the
// option on voice 3.
#include <gtest/gtest.h>

#include <cctype>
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


namespace test_voice3_moves {
using namespace core;
using namespace narration;

namespace {

// Each VoiceLine pairs a name used in failure messages, the voice 3 line object whose style sets
// hold the sentences, and the dispatcher that speaks it according to the commentary option.
const VoiceLine tier1{"move tier 1", &voice3_line_move_tier1, line_move_tier1};
const VoiceLine tier2{"move tier 2", &voice3_line_move_tier2, line_move_tier2};
const VoiceLine tier3{"move tier 3", &voice3_line_move_tier3, line_move_tier3};
const VoiceLine tier4{"move tier 4", &voice3_line_move_tier4, line_move_tier4};
const VoiceLine brawl{"brawl outside", &voice3_line_brawl_outside, line_brawl_outside};
const VoiceLine ladder{"ladder shot", &voice3_line_ladder_shot, line_ladder_shot};
const VoiceLine weapon{"weapon shot", &voice3_line_weapon_shot, line_weapon_shot};
// The seven lines, looped over by the cross-letter and band tests below.
const VoiceLine* const all_lines[] = {&tier1, &tier2, &tier3, &tier4, &brawl, &ladder, &weapon};

// The twelve-sentence sets mostly share one pattern of names.
constexpr const char* twelve = "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1";

// The sets of every line (see LineSet); every number not among
// the exclaims closes with ". ", and the two marks are a short exclamation
// first, or two exclamations.
const LineSet line_sets[] = {
    {&tier1, "B",
     "S1; S1; F1; F1 F2; F1; S1; F1 F2; S2 S1; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; S2; F1; S2; F1; F1; S2; S2 F1; S1; S1 F2",
     "12=5 16=7", {}, {}},
    {&tier1, "S",
     "S1; S1 F2; F1; S1 S2; S1; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1; S2; F1; S2 F1; F1 S2; F1; F1 S2; F1 S2; S1; S2 F1",
     "15=6 16=7 17=8 18=9 20=10 26=12 27=13", {}, {}},
    {&tier1, "T",
     "S1; S1; F1; S1 S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1; F1 S2; F1; S2; F1; S2; F1 S2; F2 S1; S2 S1; S1 S2",
     "15=5 16=6 17=7 18=8 19=9 20=10 26=14 27=13", {}, {}},
    {&tier2, "B",
     "S1 S2; S1; F1; F1 F2; F1; S1; F1 F2; S2 S1; F1 F2; S2;"
     "S1 F2; F1; F1 S2; S2; S1; F1 F2; S2 S1; F1 F2; S2; F2 S1;"
     "S1 F2; F1 S2; S1; S2; F1; S2; F1; F2 S1; S2; S1 S2",
     "16=7 21=11", {}, {}},
    {&tier2, "S",
     "S1; S1; F1; S1 S2; S1 F2; S1 S2; S1 S2; F2 S1; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; S1 S2; F2 S1; S2 S1; S1; S1 S2;"
     "S1 F2; F1; none; S2; F1; S2; F1; F1 S2; S1; S2 F1",
     "11=5 21=5 15=6", {}, {}},
    {&tier2, "T",
     "S1; S1; F1 S2; S1 S2; S1 S2; F2 F1; S2 F1; F1 S2; S2 S1; S1 S2;"
     "S1 F2; F1; F1 S2; S2; S1 S2; F2; S2 F1; F1 S2; S2 S1; S1 S2;"
     "F1 S2; S2; F1; S2; F1; S1; F1; F2 S1; S2 S1; S1 S2",
     "15=5 21=13 22=14", {25}, {}},
    {&tier3, "B", twelve, "", {8}, {}},
    {&tier3, "S", twelve, "", {8}, {}},
    {&tier3, "T", twelve, "", {8}, {}},
    {&tier4, "B", twelve, "", {}, {}},
    {&tier4, "S", twelve, "", {}, {}},
    {&tier4, "T", twelve, "", {9}, {}},
    {&brawl, "B", twelve, "", {}, {}},
    {&brawl, "S", twelve, "", {}, {}},
    {&brawl, "T", twelve, "", {}, {}},
    {&ladder, "B", "S1; S1 S2; F1 S2; S1 F2; F1 S2; F1 S2; S2; none; S2; F1; S2; F1", "", {}, {9}},
    {&ladder, "S", "S1 S2; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", "", {8, 11}, {11}},
    {&ladder, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1 S2; S2; F1", "", {9}, {}},
    {&weapon, "B", "S1; S1 S2; F1 S2; S1 F2; F1 S2; F1 S2; S2; none; S2; F1; S2; F1", "", {}, {9}},
    {&weapon, "S", "S1 S2; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1; S2; F1", "", {8, 11}, {11}},
    {&weapon, "T", "S1; S1; F1; S1 F2; F1; F1 S2; S2; none; S2; F1 S2; S2; F1 F2", "", {9}, {}},
};

// Option value 2 is the one that routes the dispatchers to voice 3. It is set after the base SetUp
// so that setup cannot overwrite it.
class Voice3Moves : public StyledLineTest {
 protected:
  void SetUp() override {
    StyledLineTest::SetUp();
    gameinfo_rec.commentary_voice = 2;
  }
};

TEST_F(Voice3Moves, EverySentenceNamesItsWorkersInOrder) {
  // Names only, no pronoun.
  expect_set_names(line_sets, [](const LineSet&, int, bool, std::string_view raw, const std::string& where) {
    // Here a ':' in the raw, unformatted sentence would mark a pronoun slot, so every raw sentence
    // must be free of it.
    EXPECT_EQ(raw.find(':'), std::string_view::npos) << where;
  });
}

TEST_F(Voice3Moves, RepeatedNumbersHoldTheSameSentenceAndNoOthersDo) {
  // The "12=5"-style pairs in each set must match exactly, and no other pair of sentences in that
  // set may be equal.
  expect_listed_repeats(line_sets);
  // Across letters only the outside brawl's first sentence and the ladder's
  // third are shared, by the speed and technical lists.
  for (const VoiceLine* const line : all_lines) {
    // The count comes from the B set and is reused for S and T, so all three letters of a line
    // must hold the same number of sentences: 30 for tiers 1 and 2, 12 for the rest.
    const int size = line->line->style_set("B")->sentences.size();
    for (int k = 1; k <= size; ++k) {
      // Speed and technical sentences must differ at every number except these two. Brawling
      // sentences never equal either of the other letters.
      const bool shared = (line == &brawl && k == 1) || (line == &ladder && k == 3);
      EXPECT_EQ(sentence(*line, "S", k) == sentence(*line, "T", k), shared) << line->name << " " << k;
      EXPECT_NE(sentence(*line, "B", k), sentence(*line, "S", k)) << line->name << " " << k;
      EXPECT_NE(sentence(*line, "B", k), sentence(*line, "T", k)) << line->name << " " << k;
    }
  }
}

TEST_F(Voice3Moves, EverySentenceIsOneLineClosingWhereListed) {
  for (const LineSet& set : line_sets) {
    const SentenceSet& sentences = set.line->line->style_set(set.letter)->sentences;
    // The checks go through the sentences as formatted for the default workers, since sentence()
    // fills in their names.
    for (int k = 1; k <= sentences.size(); ++k) {
      const std::string text = sentence(*set.line, set.letter, k);
      const std::string where = std::string(set.line->name) + " " + set.letter + std::to_string(k) + ": " + text;
      // ASSERT rather than EXPECT, because the two-character ending is cut from the text below.
      ASSERT_GT(text.size(), 2u) << where;
      // For example, tier 2's technical set lists 25 as an exclaim, so its sentence is "Stun Gun
      // from Full One! ". Every unlisted number ends ". ".
      EXPECT_EQ(text.substr(text.size() - 2), set.exclaims.count(k) ? "! " : ". ") << where;
      EXPECT_EQ(text.find("  "), std::string::npos) << where;
      EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << where;
      // The cast to unsigned char keeps isupper defined for bytes above 127.
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << where;
      // One sentence, one mark; where two are listed the first is "!".
      const auto first_mark = text.find_first_of(".!?");
      if (set.two_marks.count(k)) {
        EXPECT_EQ(text[first_mark], '!') << where;
        // With two marks the first must be '!' and the next mark must be the closing one. Ladder
        // B9, "Ouch! Short2 gets slammed hard onto the ladder. ", passes this way.
        EXPECT_EQ(text.find_first_of(".!?", first_mark + 1), text.size() - 2) << where;
      } else {
        // Without a listed second mark, the first '.', '!' or '?' must be the final one, which
        // rules out abbreviations and inner sentences.
        EXPECT_EQ(first_mark, text.size() - 2) << where;
      }
    }
  }
}

TEST_F(Voice3Moves, TheBigMovesStartWithANameOnlyWhereListed) {
  // Tiers 3 and 4 share one shape a number: 3, 4, 6 and 7 open with a name,
  // the others with words.
  const std::set<int> open_with_a_name{3, 4, 6, 7};
  // Both tiers use twelve sentences for each of the three letters, so k runs 1 to 12 without
  // reading the set size.
  for (const VoiceLine* const line : {&tier3, &tier4}) {
    for (const char* letter : {"B", "S", "T"}) {
      for (int k = 1; k <= 12; ++k) {
        const std::string text = sentence(*line, letter, k);
        bool named_first = false;
        for (const char* name : {"Short1", "Short2", "Full One", "Full Two"}) {
          // rfind with position 0 only matches at the start, so this is a prefix test for any of
          // the four name forms.
          named_first = named_first || text.rfind(name, 0) == 0;
        }
        // For example, tier 4 B6 "Full One turns Short2 inside-out…" must open with a name, while
        // B1 "Side suplex from Short1. " must not.
        EXPECT_EQ(named_first, open_with_a_name.count(k) == 1) << line->name << " " << letter << k << ": " << text;
      }
    }
  }
}

TEST_F(Voice3Moves, TheQuotedSentencesReadExactly) {
  const struct {
    const VoiceLine* line;
    const char* letter;
    int k;
    const char* text;
  } quoted[] = {
      {&tier1, "B", 1, "Sluggish brawling from Short1. "},
      {&tier1, "B", 4, "Full One punches away at Full Two. "},
      {&tier1, "B", 24, "Stiff chop lights up Short2. "},
      {&tier2, "B", 8, "Incredibly weak powerslam on Short2 by Short1. "},
      {&tier2, "S", 23, "Legsweep out of nowhere. "},
      {&tier2, "T", 25, "Stun Gun from Full One! "},
      {&tier3, "B", 1, "Big clothesline from Short1. "},
      {&tier3, "S", 6, "Full One hits a missile dropkick on Short2. "},
      {&tier3, "T", 10, "Brainbuster suplex by Full One. "},
      {&tier4, "B", 1, "Side suplex from Short1. "},
      {&tier4, "B", 6, "Full One turns Short2 inside-out with a clothesline. "},
      {&tier4, "T", 9, "Belly to belly off the top rope, Short2 may be dead! "},
      {&brawl, "B", 9, "Hard right hand connects, Short2 falls to the concrete floor. "},
      {&brawl, "S", 4, "Short1 snapmares Full Two. "},
      {&brawl, "T", 8, "Belly to belly on the concrete. "},
      {&ladder, "S", 1, "Dropkick into the ladder by Short1, sending it into Short2. "},
      {&ladder, "T", 10, "Full One hangs Short2 in a tree-of-woe on the ladder, then stomps away. "},
      {&ladder, "B", 9, "Ouch! Short2 gets slammed hard onto the ladder. "},
      {&weapon, "B", 2, "Short1 hits Short2 with a plastic dinosaur. "},
      {&weapon, "S", 9, "Kitchen sink shot, Short2 gets floored. "},
      {&weapon, "T", 8, "Fire extinguisher shot. "},
  };
  for (const auto& q : quoted) {
    // Unnamed entries are compared as sentence() formats them for the default pair of workers.
    EXPECT_EQ(sentence(*q.line, q.letter, q.k), q.text) << q.line->name << " " << q.letter << q.k;
  }
  // The sentences that name nobody read the same whoever the workers are.
  EXPECT_EQ(sentence(tier2, "S", 23, w3, w4), sentence(tier2, "S", 23));
  for (const VoiceLine* const line : {&tier3, &tier4, &brawl, &ladder, &weapon}) {
    for (const char* letter : {"B", "S", "T"}) {
      // Sentence 8 of every twelve-sentence set names nobody, so it too is the same for any pair
      // of workers.
      EXPECT_EQ(sentence(*line, letter, 8, w3, w4), sentence(*line, letter, 8)) << line->name << " " << letter;
    }
  }
  // The defender is nailed with the prop head: "with it", no choice of words.
  EXPECT_EQ(sentence(weapon, "T", 12), "Full One finds a prop head and nails Full Two with it. ");
}

TEST_F(Voice3Moves, TheAttackersBandReachesItsSentencesOnBothSidesOfEveryBound) {
  // Tiers 1 and 2 split their 30 sentences into three skill bands of ten: below 40 reaches 1 to
  // 10, 40 to 64 reaches 11 to 20, and 65 up reaches 21 to 30. The other lines widen from the
  // start instead, with 3, 6, 9 and then all 12 sentences as skill rises past 39, 64 and 90.
  const std::vector<DrawBand> three_of_ten{{0, 39, 10, 0}, {40, 64, 10, 10}, {65, 100, 10, 20}};
  const std::vector<DrawBand> nested{{0, 39, 3, 0}, {40, 64, 6, 0}, {65, 90, 9, 0}, {91, 100, 12, 0}};
  // Picks the band table for each line; the letter argument is ignored because all three letters
  // share a table.
  expect_every_band_reaches(all_lines, [&](const VoiceLine& line, const std::string&) -> const auto& {
    return &line == &tier1 || &line == &tier2 ? three_of_ten : nested;
  });
}

TEST_F(Voice3Moves, ATopWorkerStillDrawsThePlainestSentence) {
  // Skill 95 draws one of twelve: a draw of 1 is sentence 1, as for a
  // beginner; the defender's skills play no part.
  change_worker(w2, [](WrestlerRecord& w) { w.brawl = w.speed = w.tech = 100; });
  for (const VoiceLine* const line : {&tier3, &tier4, &brawl, &ladder, &weapon}) {
    for (const std::string letter : {"B", "S", "T"}) {
      for (const int16_t skill : {int16_t{95}, int16_t{10}}) {
        // attacker_with sets w1's skill for the given letter to `skill`, and that letter's style
        // set is the one expected to speak.
        attacker_with(letter, skill);
        // Three earlier draws out of 10 are forced to 0 before the sentence draw. The sentence
        // draw is out of 12 for skill 95 and out of 3 for skill 10, and both are forced to 1.
        seed_random(seed_giving({{10, 0}, {10, 0}, {10, 0}, {skill > 90 ? 12 : 3, 1}}));
        // Both skills must give sentence 1, which shows a top band keeps the lowest sentence
        // within reach.
        EXPECT_EQ(line->dispatch(w1, w2), sentence(*line, letter, 1)) << line->name << " " << letter << skill;
      }
    }
  }
}

}  // namespace
}  // namespace test_voice3_moves
