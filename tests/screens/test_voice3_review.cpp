// Voice 3's interview review: how its pieces follow each other for every
// kind of interview, the genders and alignments, the target's name, and the
// 10 points an interview without a point costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/voices/voice3_interview_review.h"
#include "tests/support/review_fixture.h"


namespace test_voice3_review {
using namespace core;

namespace {

using namespace interview_codes;
// The interview kind, not the card fixture's team maker, when both are in sight.
using interview_codes::tag_team;
using Case = ReviewCase;

// Every case goes through the shared checker with the voice 3 review function and an interview
// segment built from the case's kind, purpose and cast.
class Voice3Review : public ReviewTest {
 protected:
  static void expect_review(const Case& c) {
    expect_review_of(narration::voice3_review_interview, c, interview(c.kind, c.purpose, c.cast));
  }
};

TEST_F(Voice3Review, EachKindOfInterviewPutsItsPiecesTogether) {
  // Each case gives a description, interview kind, purpose, cast, forced draws ({3, n} is pick n
  // of three, {} means no draw), the expected text, and the crowd figure afterwards. That figure
  // is 40 where the interview has no point and 50 otherwise.
  const Case cases[] = {
      {"single worker without a point", single, none, {w1}, {{3, 1}}, "He rambled on about nothing. ", 40},
      {"a man threatens a woman", single, verbal_attack, {w1, w3}, {{3, 3}},
       "He was out to tell Full Three that he was going to destroy her.", 50},
      {"a woman threatens a man", single, verbal_attack, {w3, w1}, {{3, 3}},
       "She was out to tell Full One that she was going to destroy him.", 50},
      {"single worker trash talks", single, verbal_attack, {w1, w2}, {{3, 1}}, "He talked trash about Full Two. ",
       50},
      {"single worker hypes a match", single, hype_match, {w1, w2}, {{3, 3}},
       "He was on hype duty tonight, for a match with Full Two. ", 50},
      {"a face turns heel", single, turn, {w1, w2}, {{3, 2}}, "He turned heel on Full Two. ", 50},
      {"a worker of another promotion counts as a face", single, turn, {w3, w2}, {{3, 3}},
       "She was trying to turn heel. ", 50},
      {"a heel turns face", single, turn, {w2, w1}, {{3, 1}}, "He tried to turn face on Full One. ", 50},
      {"a tweener turns, no pick", single, turn, {w4, w1}, {}, "She was turning. In an interview? ", 50},
      {"single worker continues a feud", single, continue_feud, {w1, w2}, {{3, 1}},
       "He continued the feud by ripping into Full Two. ", 50},
      {"a purpose the speaker has no words for", single, stable_promotion, {w1}, {}, "He ", 50},
      {"self promotion, a woman", single, self_promotion, {w3}, {{3, 1}}, "She put herself over.", 50},
      {"self promotion, a man", single, self_promotion, {w1}, {{3, 3}}, "He spent the interview talking himself up.",
       50},
      {"self promotion of a tag team", tag_team, self_promotion, {w1, w2}, {{3, 2}},
       "They told us how great they are as a team.", 50},
      {"a manager puts her worker over", with_manager, self_promotion, {w3, w1}, {{3, 2}},
       "She told us how great Short1 is, and that he will go all the way.", 50},
      {"a manager puts his team over", team_with_manager, self_promotion, {w1, w2, w3}, {{3, 1}},
       "He put them over as a great tag team.", 50},
      {"stable promotion without a target", stable, stable_promotion, {0}, {{3, 1}},
       "They boasted about how great their stable is.", 50},
      {"a stable without a point", stable, none, {0}, {{3, 1}}, "They had nothing important to say.", 40},
      {"a stable without a target, whatever its purpose", stable, verbal_attack, {0}, {{3, 2}},
       "They talked, but said nothing of any importance.", 40},
      {"a stable threatens a woman", stable, verbal_attack, {0, w3}, {{3, 1}},
       "They ripped into Full Three, threatening her.", 50},
      {"a stable talks trash", stable, verbal_attack, {0, w2}, {{3, 3}},
       "Their target was Full Two, who they talked trash about.", 50},
      {"a stable hypes a match against a man", stable, hype_match, {0, w2}, {{3, 2}},
       "They told Full Two that they would soon have him in the ring at their mercy.", 50},
      {"a stable hypes a match against a woman", stable, hype_match, {0, w3}, {{3, 3}},
       "They hyped an upcoming match against Full Three.", 50},
      {"a stable without a point against a target", stable, none, {0, w2}, {{3, 1}},
       "They talked about Full Two, but had nothing important to say.", 40},
      {"a purpose the stable has no words for", stable, stable_promotion, {0, w2}, {}, "", 50},
      {"a team against two who are no team", tag_team, verbal_attack, {w3, w4, w1, w2}, {{3, 3}},
       "They took shots at Short1 \\ Short2. ", 50},
      {"a team against one worker", tag_team, hype_match, {w1, w3, w2, 0}, {{3, 1}},
       "They were out to hype a match against Full Two. ", 50},
      {"a team against a registered team", tag_team, continue_feud, {w1, w2, w4, 5}, {{3, 3}},
       "They were building up the feud with Far Side. ", 50},
      {"a team without a point", tag_team, none, {w1, w2, w4, 5}, {{3, 1}}, "They basically rambled. ", 40},
      {"a team turns", tag_team, turn, {w1, w2, w4, 5}, {{3, 2}},
       "They were cutting an interview on Far Side in order to turn themselves. ", 50},
      {"a manager abuses a target for his worker", with_manager, verbal_attack, {w1, w2, w3}, {{3, 1}},
       "Full One was verbally abusing Full Three on behalf of Full Two. ", 50},
      {"a manager hypes her worker's match", with_manager, hype_match, {w3, w1, w2}, {{3, 1}},
       "Full Three was out to hype a match for Short1 against Full Two. ", 50},
      {"a manager turns her face worker heel", with_manager, turn, {w3, w1, w2}, {{3, 3}},
       "Full Three was putting across that Full One was now a heel, at the expense of Full Two. ", 50},
      {"a manager turns his heel worker face", with_manager, turn, {w1, w2, w3}, {{3, 2}},
       "Full One was telling us that Full Two was turning face. ", 50},
      {"a manager leads a tweener to a fight, no pick", with_manager, turn, {w3, w4, w1}, {},
       "Full Three was going to help Full Four move away from being a tweener by pointing her toward a fight with "
       "Full One. ",
       50},
      {"a manager without a point", with_manager, none, {w1, w2, w3}, {{3, 3}}, "Full One was filling time. ", 40},
      {"a manager continues a feud", with_manager, continue_feud, {w1, w2, w3}, {{3, 1}},
       "Full One continued the feud between Short2 and Full Three by talking trash. ", 50},
      {"a team's manager abuses a team", team_with_manager, verbal_attack, {w3, w1, w2, w4, 5}, {{3, 1}},
       "Full Three was verbally abusing Far Side on behalf of her team, Short1 \\ Short2. ", 50},
      {"a team's manager hypes a match against one worker", team_with_manager, hype_match, {w1, w2, w3, w4, 0},
       {{3, 2}}, "Full One wanted to tear Full Four a new one. The Pair stood menacingly in the back. ", 50},
      {"a team's manager turns a team, two wordings", team_with_manager, turn, {w3, w1, w2}, {{2, 2}},
       "Full Three was announcing that Short1 \\ Short2 were turning. ", 50},
      {"a team's manager without a point", team_with_manager, none, {w1, w2, w3, w4, 5}, {{3, 2}},
       "Full One had no real point to make. ", 40},
      {"a team's manager names both teams", team_with_manager, continue_feud, {w1, w2, w3, w4, 5}, {{3, 2}},
       "Full One blasted Far Side, continuing their feud with The Pair. ", 50},
  };
  // A case with an empty draw list also checks that the review consumes no draw.
  for (const Case& c : cases) expect_review(c);
}

TEST_F(Voice3Review, AWorkerOfNeitherGenderGetsNoGenderedWords) {
  // w1 becomes gender 1 with disposition "T". The cases below show where this worker's gendered
  // words drop out.
  change_worker(w1, [](WrestlerRecord& w) {
    w.gender = 1;
    w.disposition[0] = "T";
  });
  // Where a gendered word belongs, it is either left out of a sentence that is kept ("that was
  // going to destroy him.") or the piece is not spoken at all and nothing is drawn. "Full Three "
  // shows output stopping right after the opener.
  const Case cases[] = {
      {"no opener", single, none, {w1}, {{3, 1}}, "rambled on about nothing. ", 40},
      {"no self promotion, no draw", single, self_promotion, {w1}, {}, "", 50},
      {"no pronoun for the speaker", single, verbal_attack, {w1, w2}, {{3, 3}},
       "was out to tell Full Two that was going to destroy him.", 50},
      {"no pronoun for the target", single, verbal_attack, {w2, w1}, {{3, 3}},
       "He was out to tell Full One that he was going to destroy.", 50},
      {"no tweener's fight, no draw", with_manager, turn, {w3, w1, w2}, {}, "Full Three ", 50},
      {"no stable threat, no draw", stable, verbal_attack, {0, w1}, {}, "", 50},
  };
  for (const Case& c : cases) expect_review(c);
}

TEST_F(Voice3Review, TheCrowdCutStopsAtZeroAndNothingElseIsCapped) {
  // Only a pointless interview, or a stable hyping a match with no target, is expected to lose 10.
  // A stable promoting itself keeps its figure, and so does the feud, except that a negative
  // figure is raised to 0.
  const SegmentRecord pointless = interview(single, none, {w1});
  const SegmentRecord feud = interview(single, continue_feud, {w1, w2});
  const SegmentRecord stable_alone = interview(stable, hype_match, {0});
  const SegmentRecord put_over = interview(stable, stable_promotion, {0});
  const struct {
    const SegmentRecord* segment;
    int16_t before, after;
  } cases[] = {
      {&pointless, 45, 35}, {&pointless, 7, 0},   {&pointless, 10, 0},    {&pointless, 11, 1},
      {&pointless, 120, 110}, {&stable_alone, 45, 35}, {&put_over, 45, 45},
      // Without a cut a negative rating is still raised to 0, a high one kept.
      {&feud, -4, 0},       {&feud, 0, 0},       {&feud, 130, 130},
  };
  for (const auto& c : cases) {
    int16_t crowd = c.before;
    // The crowd figure is passed by reference and changed in place; the returned text is not
    // needed here.
    narration::voice3_review_interview(*c.segment, crowd);
    EXPECT_EQ(crowd, c.after) << "style " << c.segment->style << ", purpose " << c.segment->purpose << ", "
                              << c.before;
  }
}

using Voice3ReviewOnTheShow = ReviewOnTheShow;

TEST_F(Voice3ReviewOnTheShow, TheReviewFollowsTheReportAndCutsTheCrowd) {
  // Voice -1 gives the show without a review, and 2 selects voice 3. The difference between the
  // two runs is the review and its crowd cut.
  const auto [silent_report, silent_crowd] = run_with_voice(-1);
  const auto [report, crowd] = run_with_voice(2);
  ASSERT_GT(report.size(), silent_report.size());
  // The review is appended: the voiced report must start with the whole silent report unchanged.
  EXPECT_EQ(report.substr(0, silent_report.size()), silent_report);
  const std::string review = report.substr(silent_report.size());
  // The default speaker is a man, so the appended review opens with "He ".
  EXPECT_EQ(review.rfind("He ", 0), 0u) << review;
  // The show's interview is one without a point, so the crowd ends exactly 10 below the silent
  // run.
  EXPECT_EQ(crowd, silent_crowd - 10);
}

}  // namespace
}  // namespace test_voice3_review
