// Voice 4's interview review: how its pieces follow each other for every
// kind of interview, the talking remarks by charisma, the genders and
// alignments, the target's name, the discombobulating threat, and the 10
// points an interview without a point costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/voices/voice4_interview_review.h"
#include "tests/support/review_fixture.h"


namespace test_voice4_review {
using namespace core;

namespace {

using namespace interview_codes;
// The interview kind, not the card fixture's team maker, when both are in sight.
using interview_codes::tag_team;
using Voice4Review = ReviewTest;

using Case = ReviewCase;

// Fixes the reviewer to voice 4's interview review. expect_review_of runs it on the segment with
// the case's draws and compares the text it gives and the crowd rating it leaves.
void expect_review(const Case& c, const SegmentRecord& segment) {
  expect_review_of(narration::voice4_review_interview, c, segment);
}

// Each case gives a description, the interview kind and purpose, the cast in booking order, the
// draws as (range, result) pairs, the expected text and the crowd rating after the review. The
// rating is 40 where the interview has no point, and also for a stable without a target, whatever
// its purpose. An empty draw list means the text needs no draw, as for a tweener's turn.
TEST_F(Voice4Review, EachKindOfInterviewPutsItsPiecesTogether) {
  const Case cases[] = {
      {"single worker without a point", single, none, {w1}, {{3, 2}},
       "He had no real point, except annoying me. And you. ", 40},
      {"single worker talks trash", single, verbal_attack, {w3, w1}, {{3, 1}},
       "She talked trash about Full One. Good build-up. ", 50},
      {"single worker hypes a match", single, hype_match, {w1, w2}, {{3, 1}},
       "He was out there to hype a match against Full Two. A good way to get the fans interested. ", 50},
      {"a face turns heel", single, turn, {w1, w2}, {{3, 1}},
       "He ripped into Full Two. What is wrong with you, booking heel turns in interviews? ", 50},
      {"a worker of another promotion counts as a face", single, turn, {w3, w2}, {{3, 3}},
       "She was trying to turn heel in the interview. I'll turn heel on you later, right after my haircut. ", 50},
      {"a heel turns face", single, turn, {w2, w1}, {{3, 3}},
       "He was trying to turn face. Don't worry, you're still learning. ", 50},
      {"a tweener turns, no pick", single, turn, {w4, w1}, {}, "She was turning. In an interview? ", 50},
      {"single worker continues a feud", single, continue_feud, {w1, w2}, {{3, 3}},
       "He was building up the feud with Full Two. That's just neat. ", 50},
      {"a purpose the speaker has no words for", single, stable_promotion, {w1}, {}, "He ", 50},
      {"self promotion, a man", single, self_promotion, {w1}, {{3, 3}},
       "He got on THE STICK~! and put himself over so much that he may be a mark for himself. ", 50},
      {"self promotion, a woman", single, self_promotion, {w3}, {{3, 2}},
       "She hyped herself up on THE STICK~!, about what she was going to do, and soon. ", 50},
      {"self promotion of a tag team", tag_team, self_promotion, {w1, w2}, {{3, 3}},
       "They put themselves over. How great they are, and the usual jazz. ", 50},
      {"a manager puts his worker over", with_manager, self_promotion, {w1, w2}, {{3, 2}},
       "He hyped Short2 up, about what he was going to do. That's what managers get paid for. ", 50},
      {"a manager puts her worker over", with_manager, self_promotion, {w3, w4}, {{3, 3}},
       "She put Short4 over, and how great she is. At least her manager only cares about her skills as a "
       "performer. ",
       50},
      {"a manager puts his team over", team_with_manager, self_promotion, {w1, w2, w3}, {{3, 3}},
       "He put them over as unbeatable. Who knows, maybe they are. ", 50},
      {"stable promotion without a target", stable, stable_promotion, {0}, {{3, 2}},
       "They hyped themselves up as a great stable. Show us, don't tell us. ", 50},
      {"a stable without a point", stable, none, {0}, {{3, 1}}, "They had nothing important to say. How fun. ", 40},
      {"a stable without a target, whatever its purpose", stable, verbal_attack, {0}, {{3, 3}},
       "They talked about various unimportant things. ", 40},
      {"a stable threatens a man or a woman alike", stable, verbal_attack, {0, w3}, {{3, 1}},
       "They got on the mic and told Full Three to watch out...or else. ", 50},
      {"a stable goes after a man", stable, verbal_attack, {0, w2}, {{3, 2}},
       "Full Two was the one they threatened, like bullies after his lunch money. Twice. ", 50},
      {"a stable goes after a woman", stable, verbal_attack, {0, w3}, {{3, 3}},
       "Their target was Full Three. They talked trash, and it got really embarrassing when they started on her "
       "wardrobe. ",
       50},
      {"a stable hypes a match against a man", stable, hype_match, {0, w2}, {{3, 1}},
       "They were out to talk about Full Two, warning that he was their next target. I'm scared for him. ", 50},
      {"a stable hypes a match against a woman", stable, hype_match, {0, w4}, {{3, 3}},
       "They were hyping an upcoming match against Full Four. I fully expect it to suck. ", 50},
      {"a stable rants at a target", stable, none, {0, w2}, {{3, 2}},
       "They got on THE STICK~! and talked about Full Two for a while without making a point. What a waste of "
       "time. ",
       40},
      {"a purpose the stable has no words for", stable, stable_promotion, {0, w2}, {}, "", 50},
      {"a team against two who are no team", tag_team, verbal_attack, {w3, w4, w1, w2}, {{3, 3}},
       "They took shots at Short1 \\ Short2. ", 50},
      {"a team against one worker", tag_team, hype_match, {w1, w3, w2, 0}, {{3, 1}},
       "They were out there to hype a match against Full Two. Sounds like fun. ", 50},
      {"a team against a registered team", tag_team, continue_feud, {w1, w2, w4, 5}, {{3, 3}},
       "They were building up the feud with Far Side. My respects to the booker. ", 50},
      {"a team without a point", tag_team, none, {w1, w2, w4, 5}, {{3, 3}},
       "They had nothing of interest to say. Like watching paint dry. ", 40},
      {"a team turns", tag_team, turn, {w1, w2, w4, 5}, {{3, 2}},
       "They were cutting an interview on Far Side in order to turn themselves. The most frustrating thing there "
       "is. ",
       50},
      {"a manager speaks for a man", with_manager, verbal_attack, {w1, w2, w3}, {{3, 1}},
       "Full One was verbally abusing Full Three on behalf of Full Two. There's no better way to build up a fighter "
       "than to promote him as someone who needs a friend to do the fighting talk, like a friend who asks a girl "
       "out for you. ",
       50},
      {"a manager speaks for a woman", with_manager, verbal_attack, {w1, w4, w3}, {{3, 1}},
       "Full One was verbally abusing Full Three on behalf of Full Four. There's no better way to build up a "
       "fighter than to promote her as someone who needs a friend to do the fighting talk, like a friend who asks "
       "a girl out for you. ",
       50},
      {"a manager hypes his worker's match", with_manager, hype_match, {w3, w1, w2}, {{3, 1}},
       "Full Three was out there to hype a match for Short1 against Full Two. ", 50},
      {"a manager turns her face worker heel", with_manager, turn, {w3, w1, w2}, {{3, 2}},
       "Full Three was letting us know that Full One was turning heel. It was nice of her to tell everyone. ", 50},
      {"a manager turns his heel worker face", with_manager, turn, {w1, w2, w3}, {{3, 3}},
       "Full One was trying to convince us that Full Two was turning face. Do it in the ring, where it counts. ",
       50},
      {"a manager leads a tweener to a fight, no pick", with_manager, turn, {w3, w4, w1}, {},
       "Full Three was going to help Full Four move away from being a tweener by pointing her toward a fight with "
       "Full One. Will it work? Stay tuned. ",
       50},
      {"a manager leads a tweener, whoever the target", with_manager, turn, {w1, w4, w3}, {},
       "Full One was going to help Full Four move away from being a tweener by pointing her toward a fight with "
       "Full Three. Will it work? Stay tuned. ",
       50},
      {"a manager without a point", with_manager, none, {w1, w2, w3}, {{3, 2}},
       "Full One had no real point to make. Great job booking there, chief. ", 40},
      {"a manager continues a feud", with_manager, continue_feud, {w1, w2, w3}, {{3, 3}},
       "Full One was building up the feud between Full Three and Full Two. Good idea. ", 50},
      {"a team's manager abuses a team", team_with_manager, verbal_attack, {w3, w1, w2, w4, 5}, {{3, 1}},
       "Full Three was verbally abusing Far Side on behalf of her team, Short1 \\ Short2. ", 50},
      {"a team's manager against one worker", team_with_manager, hype_match, {w1, w2, w3, w4, 0}, {{3, 1}},
       "Full One was out there to hype a match for The Pair against Full Four. ", 50},
      {"a team's manager turns a team", team_with_manager, turn, {w3, w1, w2}, {{2, 2}},
       "Full Three was announcing that Short1 \\ Short2 were turning. I have nothing good to say about interview "
       "turns. ",
       50},
      {"a team's manager without a point", team_with_manager, none, {w1, w2, w3, w4, 5}, {{3, 1}},
       "Full One was rambling aimlessly. Three people were needed for that? ", 40},
      {"a team's manager names both teams", team_with_manager, continue_feud, {w1, w2, w3, w4, 5}, {{3, 2}},
       "Full One blasted Far Side, continuing their feud with The Pair. ", 50},
  };
  // interview builds the segment from the same kind, purpose and cast the case lists, so the text
  // is checked against exactly what was booked.
  for (const Case& c : cases) expect_review(c, interview(c.kind, c.purpose, c.cast));
}

// The third of three draws for a single worker's verbal attack is the discombobulating threat. It
// matches both the speaker's and the target's pronouns. Its aside is shared when a man speaks and
// differs by the target when a woman speaks, and "Time to sit back and watch." follows in every
// case.
TEST_F(Voice4Review, TheDiscombobulatingThreatDependsOnWhoSaysItToWhom) {
  // Pieces shared by all four expected texts, so each case spells out only the pronouns and the
  // aside.
  const std::string threat = "was out there to tell ";
  const std::string after = "Time to sit back and watch. ";
  const Case cases[] = {
      {"a man to a man", single, verbal_attack, {w1, w2}, {{3, 3}},
       "He " + threat + "Full Two that he was going to discombobulate him. Great, now I've got to look that word "
       "up. " + after,
       50},
      {"a man to a woman", single, verbal_attack, {w1, w3}, {{3, 3}},
       "He " + threat + "Full Three that he was going to discombobulate her. Great, now I've got to look that word "
       "up. " + after,
       50},
      {"a woman to a man", single, verbal_attack, {w3, w1}, {{3, 3}},
       "She " + threat + "Full One that she was going to discombobulate him. That doesn't sound pleasant. " + after,
       50},
      {"a woman to a woman", single, verbal_attack, {w3, w4}, {{3, 3}},
       "She " + threat + "Full Four that she was going to discombobulate her. Sounds like something for the other "
       "cable channels. " + after,
       50},
  };
  for (const Case& c : cases) expect_review(c, interview(c.kind, c.purpose, c.cast));
}

// A charisma remark comes before the purpose sentence. A single speaker above 90 is praised and
// one below 40 is criticised, while 40 and 90 themselves get nothing. A team gets a remark when
// one partner is above 70 or one is below 40, and which remark depends on who is stronger. A
// manager's worker above the manager gets a remark unless speaks is 0. A team's manager gets one
// only when both partners are above.
TEST_F(Voice4Review, TheTalkingRemarksFollowCharismaOnBothSidesOfEveryBound) {
  struct Remark {
    const char* what;
    int16_t kind;
    // The values are assigned in cast order, so with_manager {60, 61} makes w1, the manager, 60
    // and w2, the worker, 61.
    std::vector<int16_t> charisma;  // of the cast in order
    // Set on every worker whose charisma is changed; at 0 the 61-point worker draws no remark, at
    // -1 the worker does.
    int16_t speaks;                 // the worker of a manager
    // The remark's result within its range; the range itself is chosen below by kind.
    int pick;                       // the remark's draw, 0 for none
    const char* remark;
  };
  const Remark remarks[] = {
      {"a single worker at 91", single, {91}, -1, 3, "He always delivers promo goodness. "},
      {"a single worker at 90", single, {90}, -1, 0, ""},
      {"a single worker at 40", single, {40}, -1, 0, ""},
      {"a single worker at 39", single, {39}, -1, 1,
       "Why Full One? Oh, I've got an idea!  Let's hire someone with even LESS charisma that they could have "
       "interviewed! "},
      {"a team at 70 and 40", tag_team, {70, 40}, -1, 0, ""},
      {"a team at 71 and 40", tag_team, {71, 40}, -1, 1,
       "Hopefully Full Two can learn from Full One and become a little better at interviews. "},
      {"a team at 40 and 71", tag_team, {40, 71}, -1, 2,
       "If it were up to me, Full Two would do this interview alone while Short1 makes funny faces in the "
       "background. At least that would be entertaining. "},
      {"a team at 39 and 40", tag_team, {39, 40}, -1, 1, "Somebody please lift the charisma blockade. "},
      {"a team at 40 and 40", tag_team, {40, 40}, -1, 0, ""},
      {"a manager at 60, the worker at 60", with_manager, {60, 60}, -1, 0, ""},
      {"a manager at 60, the worker at 61 but mute", with_manager, {60, 61}, 0, 0, ""},
      {"a manager at 60, the worker at 61", with_manager, {60, 61}, -1, 2,
       "If it were up to me, Short2 would do his own interviews, being as good a talker as Full One, or better. "},
      {"a team's manager at 60, the team at 61 and 60", team_with_manager, {60, 61, 60}, -1, 0, ""},
      {"a team's manager at 60, the team at 61 and 61", team_with_manager, {60, 61, 61}, -1, 1,
       "I don't think Short1 is really needed as a mouthpiece here, The Pair are MORE than capable of doing their "
       "own interviews. "},
  };
  // The five slots the charisma values are written to, in booking order; a case touches only as
  // many as it lists.
  const std::vector<int16_t> cast{w1, w2, w3, w4, 5};
  for (const Remark& r : remarks) {
    for (std::size_t k = 0; k < r.charisma.size(); ++k) {
      change_worker(cast[k], [&](WrestlerRecord& w) {
        w.charisma = r.charisma[k];
        w.speaks = r.speaks;
      });
    }
    // Draws are listed in the order the review uses them: the remark's draw first when there is
    // one, then the feud sentence's.
    std::vector<std::pair<int, int>> picks;
    // Remarks by a manager or a team's manager are chosen from 2, the others from 3; for example,
    // "a team at 40 and 71" is draw 2 of 3.
    if (r.pick != 0) picks.push_back({r.kind == with_manager || r.kind == team_with_manager ? 2 : 3, r.pick});
    // Draw 2 of 3 picks the same feud sentence for every case, so only the remark changes between
    // cases.
    picks.push_back({3, 2});  // the feud
    // The feud sentence opens with the speaker: "He " for a single man, "They " for a team, and
    // the manager's full name otherwise.
    const std::string opener = r.kind == single ? "He " : r.kind == tag_team ? "They " : "Full One ";
    const std::string feud =
        r.kind == single         ? "got on THE STICK~! and talked trash about Full Two, continuing their feud. To the "
                                   "death! "
        : r.kind == tag_team     ? "talked trash about Far Side, continuing their feud. A good solid way of hyping it. "
        : r.kind == with_manager ? "talked trash about Full Three, continuing the feud with Full Two. Sticks and "
                                   "stones, pal. "
                                 : "blasted Far Side, continuing their feud with The Pair. ";
    // The cast for each kind. For team_with_manager, w1 speaks for w2 and w3 as The Pair against
    // Far Side.
    const std::vector<int16_t> booked = r.kind == single         ? std::vector<int16_t>{w1, w2}
                                        : r.kind == tag_team     ? std::vector<int16_t>{w1, w2, w4, 5}
                                        : r.kind == with_manager ? std::vector<int16_t>{w1, w2, w3}
                                                                 : std::vector<int16_t>{w1, w2, w3, w4, 5};
    // Expects the remark (empty when none is drawn) joined to the feud sentence, and a crowd of
    // 50, because a feud has a point and costs nothing.
    expect_review({r.what, r.kind, continue_feud, booked, picks, r.remark + opener + feud, 50},
                  interview(r.kind, continue_feud, booked));
  }
}

TEST_F(Voice4Review, TheRemarksForAWomanAreHers) {
  // Worker 3 is a woman.
  change_worker(w3, [](WrestlerRecord& w) { w.charisma = 95; });
  expect_review({"praise", single, continue_feud, {w3, w2}, {{3, 3}, {3, 3}},
                 "She has a great technique on THE STICK~!, and by that I mean cutting a promo. She was building up "
                 "the feud with Full Two. That's just neat. ",
                 50},
                interview(single, continue_feud, {w3, w2}));
  // 10 is below the criticism bound of 40.
  change_worker(w3, [](WrestlerRecord& w) { w.charisma = 10; });
  expect_review({"criticism", single, continue_feud, {w3, w2}, {{3, 3}, {3, 3}},
                 "She was so bad that the stick lost its capitals and its tilde-bang. She was building up the feud "
                 "with Full Two. That's just neat. ",
                 50},
                interview(single, continue_feud, {w3, w2}));
  // Charisma 61 with speaks at -1 is the setting that drew the mouthpiece remark for a man in the
  // charisma test.
  change_worker(w3, [](WrestlerRecord& w) {
    w.charisma = 61;
    w.speaks = -1;
  });
  // The manager's remark is drawn 1 of 2, and "she's" is the pronoun of worker 3, the managed
  // worker.
  expect_review({"the mouthpiece", with_manager, continue_feud, {w1, w3, w2}, {{2, 1}, {3, 3}},
                 "Short3 doesn't really need Full One as a mouthpiece. Amazingly, she's better at interviews. Full "
                 "One was building up the feud between Full Two and Full Three. Good idea. ",
                 50},
                interview(with_manager, continue_feud, {w1, w3, w2}));
}

// Only interviews without a point take the cut: 10 points, stopping at 0. So 11 becomes 1, while
// 10 and 7 become 0. Nothing caps the top (120 becomes 110, 130 stays 130). Interviews with a
// point leave 50 as it is.
TEST_F(Voice4Review, TheCrowdCutStopsAtZeroAndNothingElseIsCapped) {
  // Segments are built once and shared by pointer across the cases below.
  const SegmentRecord pointless = interview(single, none, {w1});
  const SegmentRecord feud = interview(single, continue_feud, {w1, w2});
  const SegmentRecord put_over = interview(tag_team, self_promotion, {w1, w2});
  const SegmentRecord stable_put_over = interview(stable, stable_promotion, {0});
  const SegmentRecord stable_silent = interview(stable, none, {0});
  const struct {
    const SegmentRecord* segment;
    int16_t before, after;
  } cases[] = {
      {&pointless, 55, 45}, {&pointless, 7, 0},   {&pointless, 10, 0},        {&pointless, 11, 1},
      {&pointless, 120, 110},
      // Without a cut a negative rating is still raised to 0, a high one kept.
      {&feud, -4, 0},       {&feud, 0, 0},        {&feud, 130, 130},          {&put_over, 50, 50},
      {&stable_put_over, 50, 50}, {&stable_silent, 50, 40},
  };
  for (const auto& c : cases) {
    // The review edits the rating in place through its reference, so each case starts from its own
    // copy.
    int16_t crowd = c.before;
    narration::voice4_review_interview(*c.segment, crowd);
    // The message gives the segment's style and purpose along with the starting value.
    EXPECT_EQ(crowd, c.after) << "style " << c.segment->style << ", purpose " << c.segment->purpose << ", "
                              << c.before;
  }
}

using Voice4ReviewOnTheShow = ReviewOnTheShow;

// A whole show run twice: with voice -1 no review is added, and with voice 3 the report gains
// voice 4's review at its end.
TEST_F(Voice4ReviewOnTheShow, TheReviewFollowsTheReportAndCutsTheCrowd) {
  const auto [silent_report, silent_crowd] = run_with_voice(-1);
  const auto [report, crowd] = run_with_voice(3);
  ASSERT_GT(report.size(), silent_report.size());
  // The review only appends: everything before it must match the silent run's report character for
  // character.
  EXPECT_EQ(report.substr(0, silent_report.size()), silent_report);
  const std::string review = report.substr(silent_report.size());
  // The review starts with its first word, not with a blank.
  EXPECT_NE(review.front(), ' ') << review;
  EXPECT_NE(review.find("He "), std::string::npos) << review;
  // The show's interview costs the crowd exactly 10 points, compared with the silent run.
  EXPECT_EQ(crowd, silent_crowd - 10);
}

}  // namespace
}  // namespace test_voice4_review
