// Voice 1's interview review: how its pieces follow each other for every
// kind of interview, the speaker's charisma and gender, the alignments, the
// target's name, and the 10 points an interview without a point costs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"
#include "narration/voices/voice1_interview_review.h"
#include "tests/support/review_fixture.h"


namespace test_voice1_review {
using namespace core;

namespace {

const std::string missed_the_beer =
    "I went downstairs to get a beer. When i came back, i caught the end of this interview. I think ";
const std::string phone_rang =
    "I know i'm supposed to be reviewing this, but the phone rang, and i missed this segment. I think ";

using namespace interview_codes;
// The interview kind, not the card fixture's team maker, when both are in sight.
using interview_codes::tag_team;
using Voice1Review = ReviewTest;

TEST_F(Voice1Review, EachKindOfInterviewPutsItsPiecesTogether) {
  struct Case {
    const char* what;
    // kind and purpose are interview_codes values; the mix chosen decides which pieces the review
    // strings together.
    int16_t kind, purpose;
    // These are the interview's workers in the order interview() takes them; every stable case
    // puts 0 first, and a stable with no second entry has no target.
    std::vector<int16_t> cast;
    std::vector<std::pair<int, int>> picks;  // pool size, the sentence drawn
    std::string text;
    // 40 for every case without a point or without a target, 50 otherwise.
    int16_t crowd_after;  // from 50
  };
  const Case cases[] = {
      {"single worker without a point", single, none, {w1}, {{5, 1}, {3, 1}},
       missed_the_beer + "he was rambling aimlessly. ", 40},
      {"single worker abusing the target", single, verbal_attack, {w1, w2}, {{5, 1}, {3, 2}},
       missed_the_beer + "he was talking trash about Full Two. ", 50},
      {"a face turns heel", single, turn, {w1, w2}, {{5, 1}, {3, 2}},
       missed_the_beer + "he was turning heel. It was nice of him to let us know in advance. ", 50},
      {"a worker of another promotion counts as a face", single, turn, {w3, w2}, {{5, 1}, {3, 2}},
       missed_the_beer + "she was turning heel. It was nice of her to let us know in advance. ", 50},
      {"a heel turns face", single, turn, {w2, w1}, {{5, 1}, {3, 2}},
       missed_the_beer + "he was turning his back on the dark side. ", 50},
      {"a tweener picks a fight, no pick", single, turn, {w4, w1}, {{5, 1}},
       missed_the_beer + "she was going to move away from being a tweener by getting into a fight with Full One. How "
                         "nice. ",
       50},
      {"self promotion, a woman", single, self_promotion, {w3}, {{3, 1}},
       "She spent the interview putting herself over.", 50},
      {"self promotion of a tag team", tag_team, self_promotion, {w1, w2}, {{3, 1}},
       "They put themselves over, talking about how great they are.", 50},
      {"a manager puts her worker over", with_manager, self_promotion, {w3, w1}, {{3, 1}},
       "She hyped Short1 up, talking about what he was going to do.", 50},
      {"a manager puts his team over", team_with_manager, self_promotion, {w1, w2, w3}, {{3, 1}},
       "He spent the interview putting them over as a great tag team.", 50},
      {"stable promotion without a target", stable, stable_promotion, {0}, {{3, 1}},
       "They spent the interview putting themselves over.", 50},
      {"a stable without a point", stable, none, {0}, {{3, 1}},
       "They didn't seem to have anything important to say.", 40},
      {"a stable without a target, whatever its purpose", stable, verbal_attack, {0}, {{3, 1}},
       "They didn't seem to have anything important to say.", 40},
      {"a stable threatens a woman", stable, verbal_attack, {0, w3}, {{3, 1}},
       "They ripped into Full Three, threatening her.", 50},
      {"a stable hypes a match", stable, hype_match, {0, w2}, {{3, 1}},
       "They were telling Full Two that they would soon have him in the ring at their mercy.", 50},
      {"a stable talks about a target to no end", stable, none, {0, w2}, {{3, 1}},
       "They talked about Full Two, but didn't seem to have anything important to say.", 40},
      {"two women on screen", tag_team, verbal_attack, {w3, w4, w1, w2}, {{2, 2}, {3, 1}},
       "Ladies, ladies, ladies. Now THIS is what i tune in for. They were talking trash about Short1 \\ Short2. ", 50},
      {"a mixed team against one worker", tag_team, hype_match, {w1, w3, w2, 0}, {{3, 1}, {3, 1}},
       phone_rang + "they were out there to hype a match against Full Two. ", 50},
      {"a team against a registered team", tag_team, continue_feud, {w1, w2, w4, 5}, {{3, 1}, {3, 1}},
       phone_rang + "they were building up the feud with Far Side. ", 50},
      {"a team without a point", tag_team, none, {w1, w2, w4, 5}, {{3, 1}, {3, 1}},
       phone_rang + "they had no real point to make. Pointless interviews rule! ", 40},
      {"a manager speaks for a heel", with_manager, verbal_attack, {w1, w2, w3}, {{5, 1}, {3, 1}},
       missed_the_beer + "he was verbally abusing Full Three on behalf of Full Two. That's great, because nothing says "
                         "scary heel like a wrestler who needs someone to talk on their behalf. ",
       50},
      {"a manager speaks for a tweener", with_manager, verbal_attack, {w1, w4, w3}, {{5, 1}, {3, 1}},
       missed_the_beer + "he was verbally abusing Full Three on behalf of Full Four. That's great, because nothing says "
                         "bad ass like a wrestler who needs someone to talk on their behalf. ",
       50},
      {"a manager hypes her worker's match", with_manager, hype_match, {w3, w1, w2}, {{5, 1}, {3, 2}},
       missed_the_beer + "she wanted to rip into Full Two. I'm guessing Short1 will be doing the fighting though. ", 50},
      {"a manager turns her face worker heel", with_manager, turn, {w3, w1, w2}, {{5, 1}, {3, 2}},
       missed_the_beer + "she was letting us know that Full One was turning heel. It was nice of her to spoil the "
                         "surprise for the rest of us. ",
       50},
      {"a manager turns his heel worker face", with_manager, turn, {w1, w2, w3}, {{5, 1}, {3, 2}},
       missed_the_beer + "he was telling us that Full Two was turning his back on the ways of the heel. About time "
                         "too. ",
       50},
      {"a manager leads a tweener to a fight, no pick", with_manager, turn, {w3, w4, w1}, {{5, 1}},
       missed_the_beer + "she was going to help Full Four move away from being a tweener by pointing her toward a fight "
                         "with Full One. Wow, what a great plan. That must have taken days to think up. ",
       50},
      {"a manager without a point", with_manager, none, {w1, w2, w3}, {{5, 1}, {3, 1}},
       missed_the_beer + "he was filling time. That's what we need on this show - more filler material. ", 40},
      {"a team's manager abuses a team", team_with_manager, verbal_attack, {w3, w1, w2, w4, 5}, {{3, 1}, {3, 1}},
       phone_rang + "that Full Three was verbally abusing Far Side on behalf of her team. ", 50},
      {"a team's manager against one worker", team_with_manager, hype_match, {w1, w2, w3, w4, 0}, {{3, 1}, {3, 1}},
       phone_rang + "that Full One was out there to hype a match for his team against Full Four. ", 50},
      {"a team's manager names both teams", team_with_manager, continue_feud, {w1, w2, w3, w4, 5}, {{3, 1}, {3, 2}},
       phone_rang + "that Full One talked trash about Far Side, continuing their feud with The Pair. ", 50},
      {"a team's manager turns her team", team_with_manager, turn, {w3, w1, w2}, {{3, 1}, {2, 2}},
       phone_rang + "that Full Three was announcing that her team were turning. ", 50},
      {"a team's manager without a point", team_with_manager, none, {w1, w2, w3, w4, 5}, {{3, 1}, {3, 1}},
       phone_rang + "that Full One had no real point to make. They needed a manager for that? ", 40},
      {"a purpose the kind has no words for", stable, stable_promotion, {0, w2}, {}, "", 50},
  };
  for (const Case& c : cases) {
    // Each case reseeds so its text depends on nothing before it. The case with no picks must draw
    // nothing at all, so the fixed seed 3 only gives drawn_since a starting point.
    const uint32_t seed = c.picks.empty() ? 3u : seed_giving(c.picks);
    seed_random(seed);
    int16_t crowd = 50;
    // The crowd rating is passed by reference and changed in place; every case starts it at 50.
    EXPECT_EQ(narration::voice1_review_interview(interview(c.kind, c.purpose, c.cast), crowd), c.text) << c.what;
    EXPECT_EQ(crowd, c.crowd_after) << c.what;
    // drawn_since checks that the review drew once per listed pick, so an extra or a skipped draw
    // fails even when the text matches.
    EXPECT_TRUE(drawn_since(seed, static_cast<int>(c.picks.size()))) << c.what << ": one draw a pick";
  }
}

TEST_F(Voice1Review, TheCrowdCutStopsAtZeroAndNothingElseIsCapped) {
  const SegmentRecord pointless = interview(single, none, {w1});
  const SegmentRecord feud = interview(single, continue_feud, {w1, w2});
  const struct {
    const SegmentRecord* segment;
    int16_t before, after;
  } cases[] = {
      {&pointless, 6, 0}, {&pointless, 10, 0}, {&pointless, 11, 1}, {&pointless, 120, 110},
      // Without a cut a negative rating is still raised to 0, a high one kept.
      {&feud, -4, 0},     {&feud, 0, 0},       {&feud, 130, 130},
  };
  // A pointless interview takes 10 and stops at 0: 6 and 10 both end at 0, 11 ends at 1, and 120
  // drops to 110 with no upper cap.
  for (const auto& c : cases) {
    int16_t crowd = c.before;
    narration::voice1_review_interview(*c.segment, crowd);
    EXPECT_EQ(crowd, c.after) << (c.segment == &feud ? "feud, " : "pointless, ") << c.before;
  }
}

TEST_F(Voice1Review, CharismaBelowFortyOpensAndAWomanAboveEightyGetsAnAside) {
  struct Case {
    int16_t charisma, gender;
    int picks;          // the opening or the aside, the excuse, the purpose
    const char* start;  // with every pick drawing 1
  };
  // Both sides of each bound are tested. Charisma 39 opens with the dog line and 40 does not. A
  // woman at 81 gets the aside, at 80 she does not, and a man at 81 gets nothing. Gender 0 is the
  // woman, as "chick" shows.
  const Case cases[] = {
      {39, -1, 3, "You know, i think my dog has more charisma than this guy. I went downstairs"},
      {39, 0, 3, "You know, i think my dog has more charisma than this chick. I went downstairs"},
      {40, -1, 2, "I went downstairs"},
      {80, 0, 2, "I went downstairs"},
      {81, -1, 2, "I went downstairs"},
      {81, 0, 3, "Well hello there. I'd listen to her read the phone book. I went downstairs"},
  };
  for (const Case& c : cases) {
    // Only w1, the speaker, changes, so the feud interview against w2 keeps every other piece the
    // same.
    change_worker(w1, [&](WrestlerRecord& w) {
      w.charisma = c.charisma;
      w.gender = c.gender;
    });
    // Three draws are prepared so that cases with an opening or aside can use all three; two-pick
    // cases leave the third unused.
    const uint32_t seed = seed_giving({{5, 1}, {5, 1}, {5, 1}});  // a draw of 1 from any pool
    seed_random(seed);
    int16_t crowd = 50;
    const std::string text = narration::voice1_review_interview(interview(single, continue_feud, {w1, w2}), crowd);
    const std::string where = "charisma " + std::to_string(c.charisma) + ", gender " + std::to_string(c.gender);
    // Only the start is compared, up to the excuse's first words, because the rest of the review
    // is the same in every case.
    EXPECT_EQ(text.substr(0, std::string(c.start).size()), c.start) << where << ": " << text;
    // An opening or aside costs one draw on top of the two for the excuse and the purpose.
    EXPECT_TRUE(drawn_since(seed, c.picks)) << where;
  }
}

using Voice1ReviewOnTheShow = ReviewOnTheShow;

TEST_F(Voice1ReviewOnTheShow, TheReviewFollowsTheReportAndCutsTheCrowd) {
  // Voice -1 runs the show without a review and gives the baseline for both the report and the
  // crowd.
  const auto [silent_report, silent_crowd] = run_with_voice(-1);
  const auto [report, crowd] = run_with_voice(0);
  ASSERT_GT(report.size(), silent_report.size());
  // The review is appended, so the silent report must be an exact prefix of the voiced one.
  EXPECT_EQ(report.substr(0, silent_report.size()), silent_report);
  const std::string review = report.substr(silent_report.size());
  // What follows the silent report is the review alone, and it must not open with a blank.
  EXPECT_NE(review.front(), ' ') << review;
  EXPECT_NE(review.find("he "), std::string::npos) << review;
  // The show runs the same way both times, so the 10-point drop must come from the review.
  EXPECT_EQ(crowd, silent_crowd - 10);
}

}  // namespace
}  // namespace test_voice1_review
