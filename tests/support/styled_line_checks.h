// Checks of a voice's styled lines (the move tiers, brawls outside the ring,
// ladder and weapon shots) that every voice's tests share: the names each
// sentence holds against a written list, the numbers that repeat others,
// and which sentences every band of the attacker's skill reaches. Header
// only: the narration library is linked by the test programs, not here.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "narration/commentary/sentence.h"
#include "narration/commentary/spot_lines.h"
#include "tests/support/narration_fixture.h"

// The parts of a list, split at `by`, without the blanks around them.
inline std::vector<std::string> split_list(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) {
    const auto first = part.find_first_not_of(' ');
    const auto last = part.find_last_not_of(' ');
    parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
  }
  return parts;
}

// Expects the numbers of a set that hold the same text to be exactly the
// repeats listed as "k=j ..." (sentence k is sentence j word for word).
inline void expect_only_listed_repeats(const narration::SentenceSet& sentences, const std::string& repeats,
                                         const std::string& where) {
  // Numbers that hold the same text share a root.
  std::vector<int> root(static_cast<std::size_t>(sentences.size() + 1));
  for (int k = 0; k <= sentences.size(); ++k) root[static_cast<std::size_t>(k)] = k;
  for (const std::string& pair : split_list(repeats, ' ')) {
    if (pair.empty()) continue;
    const auto parts = split_list(pair, '=');
    const int k = std::stoi(parts[0]), j = std::stoi(parts[1]);
    ASSERT_LT(j, k) << where << " " << pair;
    root[static_cast<std::size_t>(k)] = root[static_cast<std::size_t>(j)];
  }
  for (int a = 1; a <= sentences.size(); ++a) {
    for (int b = a + 1; b <= sentences.size(); ++b) {
      EXPECT_EQ(sentences.text(a) == sentences.text(b),
                root[static_cast<std::size_t>(a)] == root[static_cast<std::size_t>(b)])
          << where << ": " << a << " and " << b;
    }
  }
}

// A band of the style skill (bounds inclusive) and its draw:
// random_number(n) plus offset.
struct DrawBand {
  int16_t low, high;
  int n, offset;
};

// One of a voice's styled lines: its name in messages, its sentences, and
// the dispatcher that speaks it for the voice chosen in the options.
struct VoiceLine {
  const char* name;
  const narration::StyledLine* line;
  std::string (*dispatch)(int16_t, int16_t);
};

// A letter's set of a line as the game words it. The workers each sentence
// names, in number order, one entry per sentence separated by ";": S1 / F1 the
// attacker's short / full name, S2 / F2 the defender's, P1 after the names
// the attacker's pronoun, "none" nobody. Then the numbers that repeat an
// earlier one of the same set, "k=j": sentence k is sentence j word for
// word; every other two numbers of a set differ. Then, where a voice
// words them so, the numbers that close with "! " and those that hold two
// marks.
struct LineSet {
  const VoiceLine* line;
  const char* letter;
  const char* names;
  const char* repeats;
  std::set<int> exclaims{};
  std::set<int> two_marks{};
};

class StyledLineTest : public NarrationTest {
 protected:
  // The attacker (worker 1) with `skill` for the letter and the other two
  // skills 40 below, so that the letter always comes out.
  void attacker_with(const std::string& letter, int16_t skill) {
    const auto other = static_cast<int16_t>(skill - 40);
    change_worker(w1, [&](core::WrestlerRecord& w) {
      w.brawl = letter == "B" ? skill : other;
      w.speed = letter == "S" ? skill : other;
      w.tech = letter == "T" ? skill : other;
    });
  }

  // Sentence k of the letter's set, written out for the two workers.
  static std::string sentence(const narration::StyledLine& line, const std::string& letter, int k,
                              int16_t attacker = w1, int16_t defender = w2) {
    const int16_t ids[] = {attacker, defender};
    return narration::build_sentence(line.style_set(letter)->sentences.text(k), ids);
  }

  static std::string sentence(const VoiceLine& line, const std::string& letter, int k, int16_t attacker = w1,
                              int16_t defender = w2) {
    return sentence(*line.line, letter, k, attacker, defender);
  }

  // Every sentence of every set names its own workers in order; then
  // `check(set, k, pronoun, raw, where)` makes the voice's own check of
  // sentence k of the set: `pronoun` whether its names end in P1, `raw` its
  // text as written, `where` the line, letter, number and sentence for
  // messages.
  template <class Check>
  void expect_set_names(std::span<const LineSet> sets, Check check) {
    for (const LineSet& set : sets) {
      const narration::SentenceSet& sentences = set.line->line->style_set(set.letter)->sentences;
      const std::vector<std::string> names = split_list(set.names, ';');
      ASSERT_EQ(sentences.size(), static_cast<int>(names.size())) << set.line->name << " " << set.letter;
      for (int k = 1; k <= sentences.size(); ++k) {
        std::string expected = names[static_cast<std::size_t>(k - 1)];
        const bool pronoun = expected.find("P1") != std::string::npos;
        if (pronoun) expected = expected.substr(0, expected.find(" P1"));
        if (expected == "none") expected = "";
        const std::string text = sentence(*set.line, set.letter, k);
        const std::string where = std::string(set.line->name) + " " + set.letter + std::to_string(k) + ": " + text;
        EXPECT_EQ(names_in(text), expected) << where;
        check(set, k, pronoun, sentences.text(k), where);
      }
    }
  }

  // Every set repeats exactly its listed numbers.
  static void expect_listed_repeats(std::span<const LineSet> sets) {
    for (const LineSet& set : sets) {
      expect_only_listed_repeats(set.line->line->style_set(set.letter)->sentences, set.repeats,
                                   std::string(set.line->name) + " " + set.letter);
    }
  }

  // expect_bands_reach for every letter of every line, with the bands
  // `bands_of(line, letter)` gives.
  template <class BandsOf>
  void expect_every_band_reaches(std::span<const VoiceLine* const> lines, BandsOf bands_of) {
    for (const VoiceLine* const line : lines) {
      for (const std::string letter : {"B", "S", "T"}) {
        expect_bands_reach(*line->line, line->dispatch, letter, bands_of(*line, letter), line->name);
      }
    }
  }

  // Through the dispatcher: every draw of every band, at both of its bounds,
  // gives its numbered sentence after the letter's three rolls and one draw,
  // and leaves the buffer on the worker named last (else the attacker); a
  // skill below every band says nothing and draws no more.
  void expect_bands_reach(const narration::StyledLine& line, std::string (*dispatch)(int16_t, int16_t),
                          const std::string& letter, const std::vector<DrawBand>& bands, const std::string& name) {
    for (const DrawBand& band : bands) {
      for (int16_t skill : {band.low, band.high}) {
        attacker_with(letter, skill);
        for (int r = 1; r <= band.n; ++r) {
          const uint32_t seed = seed_giving({{10, 0}, {10, 0}, {10, 0}, {band.n, r}});
          core::seed_random(seed);
          mark_buffer();
          const std::string text = dispatch(w1, w2);
          const int k = band.offset + r;
          const std::string where =
              name + " " + letter + ", skill " + std::to_string(skill) + ", draw " + std::to_string(r);
          EXPECT_EQ(text, sentence(line, letter, k)) << where << ": sentence " << k;
          EXPECT_TRUE(drawn_since(seed, 4)) << where << ": the letter's three rolls and one draw";
          const std::string names = names_in(text);
          const int16_t last = names.empty() ? w1 : names.back() == '1' ? w1 : w2;
          EXPECT_EQ(core::wres_rec.id, last) << where;
        }
      }
    }
    attacker_with(letter, -1);
    core::seed_random(41);
    EXPECT_EQ(dispatch(w1, w2), "") << name << " " << letter;
    EXPECT_TRUE(drawn_since(41, 3)) << name << " " << letter;
  }
};
