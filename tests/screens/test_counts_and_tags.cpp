// The play-by-play's counts, tags and the loser's two scenes after the bell:
// every sentence by its draw, word for word, on the fixture workers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "narration/flows/spots.h"
#include "tests/support/narration_fixture.h"

namespace test_counts_and_tags {
using namespace narration;

namespace {

using CountsAndTags = NarrationTest;

// One expected sentence: the draw r picks the wording, names lists the worker names as the fixture
// spells them, and text is the sentence word for word.
struct Worded {
  int r;
  const char* names;
  const char* text;
};

// One line function that speaks of a single worker id, with its expected sentence for each draw.
struct OneWorkerLine {
  const char* name;
  std::string (*line)(int16_t);
  std::vector<Worded> sentences;
};

TEST_F(CountsAndTags, EveryCountAndTantrumByItsDraw) {
  const std::vector<OneWorkerLine> lines{
      {"line_count_eight",
       line_count_eight,
       {{1, "F1", "The referee is counting: 7....8....Full One is back up. "},
        {2, "S1", "The referee counts: 6....7...8....but Short1 stands up. "},
        {3, "F1", "The referee gets to a seven count....and Full One gets back up. "}}},
      // The second six count counts two, three, four.
      {"line_count_six",
       line_count_six,
       {{1, "F1", "The referee is counting: 5....6....Full One is back up. "},
        {2, "S1", "The referee counts: 2....3...4....but Short1 stands up. "},
        {3, "F1", "The referee gets to a five count....and Full One gets back up. "}}},
      // The referee is always a man, whoever lost.
      {"aftermath_attacks_referee",
       aftermath_attacks_referee,
       {{1, "F3", "Full Three goes nuts, attacking the referee! DDT! The referee is out! "},
        {2, "S3",
         "Short3 grabs the referee, then nails him with a right hand! Dozens of people hit the ring to stop any "
         "further incident. "},
        {3, "F3 S3",
         "Full Three looks furious. The referee walks over...and gets blasted with a clothesline! Short3 has lost "
         "it! "}}},
      {"aftermath_temper_tantrum",
       aftermath_temper_tantrum,
       {{1, "F3", "Full Three goes nuts, screaming and yelling at everyone within earshot. "},
        {2, "S3", "Short3 is pounding the canvas with punches, shouting about how unfair everything is. "},
        {3, "F3", "Full Three has a temper tantrum, kicking the ropes and punching the turnbuckles. "}}},
  };
  for (const OneWorkerLine& line : lines) {
    // The two aftermath lines speak of w3, the loser; the count lines speak of w1.
    const int16_t who = line.line == aftermath_attacks_referee || line.line == aftermath_temper_tantrum ? w3 : w1;
    std::vector<int16_t> ids{w1, w2, w3};
    for (const Worded& s : line.sentences) {
      SCOPED_TRACE(line.name);
      // Each sentence is spoken with three wordings to draw from, the draw given by s.r, and the
      // fixture workers w1 to w3.
      EXPECT_EQ(spoken([&] { return line.line(who); }, 3, s.r, s.names, ids), s.text);
    }
  }
}

TEST_F(CountsAndTags, EveryTagByItsDrawFromTheWorkerLeavingToThePartnerComingIn) {
  // Draw 1 names the worker leaving and the partner coming in, draw 2 only the partner, and draw 3
  // both in full.
  const std::vector<Worded> tags{
      {1, "S2 F4", "Short2 tags out to Full Four. "},
      {2, "F4", "Tag to Full Four. "},
      {3, "F2 F4", "Tag between Full Two and Full Four. "},
  };
  for (const Worded& s : tags) {
    // The tag always runs from w2 out to w4 in, with all four fixture workers passed.
    EXPECT_EQ(spoken([] { return line_tag(w2, w4); }, 3, s.r, s.names, {w1, w2, w3, w4}), s.text);
  }
}

}  // namespace
}  // namespace test_counts_and_tags
