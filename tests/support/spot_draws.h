// Checks every voice's tests of its short spots share: each sentence of a
// two-worker spot by its draw, against the names the spot uses and, where
// the game fixes them, its words.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/support/narration_fixture.h"

// Sentence r of a spot's pool: the workers it names ("S1 F2", "" nobody)
// and its words.
struct SpotSentence {
  int r;
  const char* names;
  const char* text;  // nullptr where the wording is ours
};

// A spot between two workers: its name in messages, its dispatcher, the
// size of its pool and the sentences the game words it with.
struct TwoIdSpot {
  const char* name;
  std::string (*dispatch)(int16_t, int16_t);
  int n;
  std::vector<SpotSentence> sentences;
};

class SpotDrawTest : public NarrationTest {
 protected:
  // Every listed sentence of every spot, spoken by its draw for workers 1
  // and 2, keeps the contract of `spoken` and reads its words; where
  // `every_sentence_differs`, no two sentences of a spot read alike.
  void expect_spots_by_draw(std::span<const TwoIdSpot> spots, bool every_sentence_differs) {
    for (const TwoIdSpot& spot : spots) {
      std::set<std::string> texts;
      for (const SpotSentence& s : spot.sentences) {
        SCOPED_TRACE(spot.name);
        const std::string text = spoken([&] { return spot.dispatch(w1, w2); }, spot.n, s.r, s.names, {w1, w2});
        if (s.text != nullptr) {
          EXPECT_EQ(text, s.text);
        }
        texts.insert(text);
      }
      if (every_sentence_differs) {
        EXPECT_EQ(texts.size(), spot.sentences.size()) << spot.name << ": every sentence differs";
      }
    }
  }
};
