// Checks of a voice's styled lines (the move tiers, brawls outside the ring,
// ladder and weapon shots) that every voice's tests share: the names each
// sentence holds against a written list, the numbers that repeat others,
// and which sentences every band of the attacker's skill reaches. Header
// only: the narration library is linked by the test programs, not here.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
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
inline void expect_only_designed_repeats(const narration::SentenceSet& sentences, const std::string& repeats,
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
