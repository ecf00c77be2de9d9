// Voice 2's interview review: how its pieces follow each other for every
// kind of interview, the talking remarks by charisma, the genders and
// alignments, the target's name, and the 10 points an interview without a
// point costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "narration/voices/voice2_interview_review.h"
#include "tests/support/review_fixture.h"


namespace test_voice2_review {
using namespace core;

namespace {

using namespace interview_codes;
// Not the card tests' team maker, should the two meet in one batch.
using interview_codes::tag_team;
using Voice2Review = ReviewTest;

using Case = ReviewCase;

// Runs voice 2's interview reviewer through the shared fixture helper, so every case in this file
// is checked against voice2_review_interview.
void expect_review(const Case& c, const SegmentRecord& segment) {
  expect_review_of(narration::voice2_review_interview, c, segment);
}

// Each Case gives a label, the interview kind, its purpose, the cast, the (pool size, draw) picks,
// the expected review and the crowd rating after it, in the field order the pool test's brace list
// at its call shows. Rows whose purpose is none end at 40 against 50 for the rest, and so does the
// stable with verbal_attack and no target; an empty picks list means the review takes no draw.
TEST_F(Voice2Review, EachKindOfInterviewPutsItsPiecesTogether) {
  // A purpose with no words leaves only the opener, "He " for a single worker and nothing at all
  // for a stable. In a team's cast a trailing 0 leaves the worker before it as the one target,
  // "Full Two"; 5 in that place makes the review name Far Side; and two plain workers there are
  // joined with a backslash.
  const Case cases[] = {
      {"single worker without a point", single, none, {w1}, {{3, 1}},
       "He rambled on for two minutes about nothing in particular. Who booked this? ", 40},
      {"single worker threatens a woman", single, verbal_attack, {w1, w3}, {{3, 3}},
       "He was out there to tell Full Three that he was going to 'deal with' her. Hey, 'deal with' is my line, I use "
       "it on the cable company every week. ",
       50},
      {"single worker hypes a match", single, hype_match, {w1, w2}, {{3, 3}},
       "He was on hype duty tonight, this time for a match with Full Two. ", 50},
      {"a face turns heel", single, turn, {w1, w2}, {{3, 2}}, "He turned heel on Full Two. In an interview. Riveting. ",
       50},
      {"a worker of another promotion counts as a face", single, turn, {w3, w2}, {{3, 3}},
       "She was trying to turn heel. Turns belong in the ring, not on a microphone. ", 50},
      {"a heel turns face", single, turn, {w2, w1}, {{3, 1}}, "He tried to turn face on Full One. With words. How brave. ",
       50},
      {"a tweener turns, no pick", single, turn, {w4, w1}, {}, "She was turning. In an interview. ", 50},
      {"single worker continues a feud", single, continue_feud, {w1, w2}, {{3, 1}},
       "He continued the feud by ripping into Full Two. ", 50},
      {"a purpose the speaker has no words for", single, stable_promotion, {w1}, {}, "He ", 50},
      {"self promotion, a woman", single, self_promotion, {w3}, {{3, 1}},
       "She spent the interview putting herself over.", 50},
      {"self promotion of a tag team", tag_team, self_promotion, {w1, w2}, {{3, 2}},
       "They spent the interview telling us what a great team they are.", 50},
      {"a manager puts her worker over", with_manager, self_promotion, {w3, w1}, {{3, 2}},
       "She put Short1 over, talking about how great he is.", 50},
      {"a manager puts his team over", team_with_manager, self_promotion, {w1, w2, w3}, {{3, 1}},
       "He put them over as a great tag team that cannot be beaten.", 50},
      {"stable promotion without a target", stable, stable_promotion, {0}, {{3, 1}},
       "They spent the interview talking about how great they are.", 50},
      {"a stable without a point", stable, none, {0}, {{3, 1}},
       "They had nothing important to say, and took their time saying it.", 40},
      {"a stable without a target, whatever its purpose", stable, verbal_attack, {0}, {{3, 2}},
       "They talked a lot, but said nothing of any importance.", 40},
      {"a stable threatens a woman", stable, verbal_attack, {0, w3}, {{3, 1}},
       "They ripped into Full Three, threatening her.", 50},
      {"a stable hypes a match", stable, hype_match, {0, w2}, {{3, 2}},
       "They told Full Two that they would soon have him in the ring at their mercy.", 50},
      {"a stable rants at a target", stable, none, {0, w2}, {{3, 1}},
       "They aimed their remarks at Full Two, but their rant didn't seem to have any focus or point to it.", 40},
      {"a purpose the stable has no words for", stable, stable_promotion, {0, w2}, {}, "", 50},
      {"a team against two who are no team", tag_team, verbal_attack, {w3, w4, w1, w2}, {{3, 3}},
       "They took shots at Short1 \\ Short2. ", 50},
      {"a team against one worker", tag_team, hype_match, {w1, w3, w2, 0}, {{3, 1}},
       "They were out there to hype a match against Full Two. ", 50},
      {"a team against a registered team", tag_team, continue_feud, {w1, w2, w4, 5}, {{3, 3}},
       "They were building up the feud with Far Side. ", 50},
      {"a team without a point", tag_team, none, {w1, w2, w4, 5}, {{3, 1}},
       "They rambled away for a while. Riveting television. ", 40},
      {"a team turns", tag_team, turn, {w1, w2, w4, 5}, {{3, 2}},
       "They were cutting an interview on Far Side in order to turn themselves. Because that's how turns work, "
       "apparently. ",
       50},
      {"a manager speaks for a man", with_manager, verbal_attack, {w1, w2, w3}, {{3, 1}},
       "Full One was verbally abusing Full Three on behalf of Full Two. There's no better way to build up a fighter "
       "than to promote him as someone who needs a manager to do their fighting talk. ",
       50},
      {"a manager speaks for a woman", with_manager, verbal_attack, {w1, w4, w3}, {{3, 1}},
       "Full One was verbally abusing Full Three on behalf of Full Four. There's no better way to build up a fighter "
       "than to promote her as someone who needs a manager to do their fighting talk. ",
       50},
      {"a manager hypes his worker's match", with_manager, hype_match, {w3, w1, w2}, {{3, 1}},
       "Full Three was out there to hype a match for Short1 against Full Two. ", 50},
      {"a manager turns her face worker heel", with_manager, turn, {w3, w1, w2}, {{3, 2}},
       "Full Three was letting us know that Full One was turning heel. It was nice of her to give everyone a "
       "warning. ",
       50},
      {"a manager turns his heel worker face", with_manager, turn, {w1, w2, w3}, {{3, 2}},
       "Full One was telling us that Full Two was turning face. ", 50},
      {"a manager leads a tweener to a fight, no pick", with_manager, turn, {w3, w4, w1}, {},
       "Full Three was going to help Full Four move away from being a tweener by pointing her toward a fight with "
       "Full One. Is that really the best way to turn someone? ",
       50},
      {"a manager without a point", with_manager, none, {w1, w2, w3}, {{3, 1}},
       "Full One was rambling aimlessly. Could Short2 not have done that alone? ", 40},
      {"a manager continues a feud", with_manager, continue_feud, {w1, w2, w3}, {{3, 3}},
       "Full One was building up the feud between Full Three and Full Two. ", 50},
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
  // Each case's segment is built from its own kind, purpose and cast, so no segment is shared
  // between cases.
  for (const Case& c : cases) expect_review(c, interview(c.kind, c.purpose, c.cast));
}

// Every sentence of every pool, each under its own draw: the whole review
// of an interview that reaches the pool, after the draws before it.
TEST_F(Voice2Review, EverySentenceOfEveryPoolReadsAsWritten) {
  // One worker's charisma and speaks value, applied for a single pool only.
  struct Talk {
    int16_t id, charisma, speaks;
  };
  // One pool of wordings: the interview that reaches it, the talk settings of its workers, the
  // pool's size and the whole review expected under each of its draws.
  struct Pool {
    const char* what;
    int16_t kind, purpose;
    std::vector<int16_t> cast;
    std::vector<Talk> talk;  // charisma and speaking, others at 60
    int size;                // the pool's draw; 0 for a fixed sentence
    std::vector<std::string> said;  // the review for draws 1, 2, 3
    // The rating after the review: 50 unless the row gives 40 for an interview without a point.
    int16_t crowd_after = 50;
  };
  // The closing sentence of the first manager-attack wording, the same one the case test's "a
  // manager speaks for a man" row ends with.
  const std::string abuse = "There's no better way to build up a fighter than to promote him as someone who needs a "
                            "manager to do their fighting talk. ";
  // Rows are grouped by interview kind. Each said entry is the whole review, so a remark pool's
  // rows also end with the opener ("He ", "They ", "Full One ") that stable_promotion leaves after
  // the remark.
  const Pool pools[] = {
      // The stable.
      {"stable attack, a man", stable, verbal_attack, {0, w2}, {}, 3,
       {"They ripped into Full Two, threatening him.", "Full Two was their target, as they verbally laid into him.",
        "Their target was Full Two, who they talked trash about."}},
      {"stable hype, a woman", stable, hype_match, {0, w3}, {}, 3,
       {"They talked about Full Three, warning that she was their next target.",
        "They told Full Three that they would soon have her in the ring at their mercy.",
        "They were hyping a match against Full Three."}},
      {"stable without a point at a target", stable, none, {0, w2}, {}, 3,
       {"They aimed their remarks at Full Two, but their rant didn't seem to have any focus or point to it.",
        "They talked about Full Two for a while, without saying a single thing worth hearing.",
        "They mentioned Full Two a lot, but had nothing to say that was worth the airtime."},
       40},
      {"stable promotion", stable, stable_promotion, {0}, {}, 3,
       {"They spent the interview talking about how great they are.",
        "They told us all, at some length, that they are the finest stable in the business.",
        "They put themselves over as the group nobody can touch."}},
      {"stable without a point", stable, none, {0}, {}, 3,
       {"They had nothing important to say, and took their time saying it.",
        "They talked a lot, but said nothing of any importance.",
        "They came out, they talked, they left. Nothing of note was said."},
       40},
      // Self promotion.
      {"a woman puts herself over", single, self_promotion, {w3}, {}, 3,
       {"She spent the interview putting herself over.", "She told everyone how great she is.",
        "She talked herself up as the best thing on the show."}},
      {"a man puts himself over", single, self_promotion, {w1}, {}, 3,
       {"He spent the interview putting himself over.", "He told everyone how great he is.",
        "He talked himself up as the best thing on the show."}},
      {"a team puts itself over", tag_team, self_promotion, {w1, w2}, {}, 3,
       {"They put themselves over as a great team.", "They spent the interview telling us what a great team they are.",
        "They talked themselves up as the best tag team around."}},
      {"a manager puts her man over", with_manager, self_promotion, {w3, w1}, {}, 3,
       {"She spent the interview hyping up Short1.", "She put Short1 over, talking about how great he is.",
        "She told us that Short1 is the best around, and that he will prove it."}},
      {"a manager puts his team over", team_with_manager, self_promotion, {w1, w2, w3}, {}, 3,
       {"He put them over as a great tag team that cannot be beaten.", "He told us that the team is unbeatable.",
        "He spent the interview talking up the team as one that nobody can beat."}},
      // A single worker.
      {"a man who can talk", single, stable_promotion, {w1}, {{w1, 95, -1}}, 3,
       {"Ooh, somebody who can actually talk. He ", "I'm actually looking forward to this. He ",
        "He always delivers in interviews. He "}},
      {"a woman who can talk", single, stable_promotion, {w3}, {{w3, 95, -1}}, 3,
       {"Ooh, somebody who can actually talk. She ", "I'm actually looking forward to this. She ",
        "She has great interview technique. She "}},
      {"a man who cannot talk", single, stable_promotion, {w1}, {{w1, 30, -1}}, 3,
       {"Why Full One? Is there nobody with a bit more charisma they could have interviewed? He ",
        "Well, there go the ratings. He ", "He really needs a manager or a partner who can talk. He "}},
      {"a woman who cannot talk", single, stable_promotion, {w3}, {{w3, 30, -1}}, 3,
       {"Why Full Three? Is there nobody with a bit more charisma they could have interviewed? She ",
        "Well, there go the ratings. She ", "The fans should pay her not to speak. She "}},
      {"a single worker without a point", single, none, {w1}, {}, 3,
       {"He rambled on for two minutes about nothing in particular. Who booked this? ",
        "He had no real point to make. So why bother? ", "He had nothing of interest to say. Next. "},
       40},
      {"a woman attacks a man", single, verbal_attack, {w3, w1}, {}, 3,
       {"She talked trash about Full One. Insults build heat, or so they tell me. ",
        "She was laying a verbal beating on Full One. ",
        "She was out there to tell Full One that she was going to 'deal with' him. Hey, 'deal with' is my line, I use "
        "it on the cable company every week. "}},
      {"a single worker hypes a match", single, hype_match, {w1, w2}, {}, 3,
       {"He was out there to hype a match against Full Two. Good. ",
        "He wanted to rip into Full Two. Now that's how you sell a fight. ",
        "He was on hype duty tonight, this time for a match with Full Two. "}},
      {"a face turns heel", single, turn, {w1, w2}, {}, 3,
       {"He ripped into Full Two to turn heel. Nothing says evil like a strongly worded speech. ",
        "He turned heel on Full Two. In an interview. Riveting. ",
        "He was trying to turn heel. Turns belong in the ring, not on a microphone. "}},
      {"a heel turns face", single, turn, {w2, w1}, {}, 3,
       {"He tried to turn face on Full One. With words. How brave. ",
        "He tried to turn babyface. Talking nicely does not make you a hero. ", "He was trying to turn face. Yawn. "}},
      {"a tweener turns", single, turn, {w4, w1}, {}, 0, {"She was turning. In an interview. "}},
      {"a single worker continues a feud", single, continue_feud, {w1, w2}, {}, 3,
       {"He continued the feud by ripping into Full Two. ", "He talked trash about Full Two, continuing their feud. ",
        "He was building up the feud with Full Two. "}},
      // A tag team.
      {"the second speaker cannot keep up", tag_team, stable_promotion, {w1, w2}, {{w1, 71, -1}, {w2, 40, -1}}, 3,
       {"Hopefully Full Two can learn from Full One and become a little better at interviews. They ",
        "Full One should have done this one alone, Short2 just isn't in the same class. They ",
        "I'm looking forward to one of them speaking. I'll let you guess which. They "}},
      {"the first speaker cannot keep up", tag_team, stable_promotion, {w1, w2}, {{w1, 40, -1}, {w2, 71, -1}}, 3,
       {"Hopefully Full One can learn from Full Two and become a little better at interviews. They ",
        "Full Two should have done this one alone, Short1 just isn't in the same class. They ",
        "I'm looking forward to one of them speaking. I'll let you guess which. They "}},
      {"nobody can talk", tag_team, stable_promotion, {w1, w2}, {{w1, 39, -1}, {w2, 40, -1}}, 3,
       {"Interviews...now with 0% charisma. They ", "Two speakers, and not a drop of charisma between them. They ",
        "And now, the charisma-free segment of the night. They "}},
      {"a team without a point", tag_team, none, {w1, w2, w4, 5}, {}, 3,
       {"They rambled away for a while. Riveting television. ",
        "They had no real point to make. Still, it filled a few minutes. ",
        "They had nothing of interest to say. I can hear remote controls clicking all over the country. "},
       40},
      {"a team attacks a team", tag_team, verbal_attack, {w1, w2, w4, 5}, {}, 3,
       {"They talked trash about Far Side. Nothing ground-breaking. ", "They were laying a verbal beating on Far Side. ",
        "They took shots at Far Side. "}},
      {"a team hypes a match with one worker", tag_team, hype_match, {w1, w3, w2, 0}, {}, 3,
       {"They were out there to hype a match against Full Two. ", "They wanted to rip into Full Two. ",
        "They were on hype duty tonight for a match with Full Two. "}},
      {"a team turns on one worker", tag_team, turn, {w1, w2, w3, 0}, {}, 3,
       {"They were out here to both turn. Two turns for the price of one, and neither of them in the ring. ",
        "They were cutting an interview on Full Three in order to turn themselves. Because that's how turns work, "
        "apparently. ",
        "They were turning. In an interview. Again. "}},
      {"a team feuds with two who are no team", tag_team, continue_feud, {w3, w4, w1, w2}, {}, 3,
       {"They continued the feud by ripping into Short1 \\ Short2. ",
        "They talked trash about Short1 \\ Short2, continuing their feud. ",
        "They were building up the feud with Short1 \\ Short2. "}},
      // A worker and his manager.
      {"the worker talks better", with_manager, stable_promotion, {w1, w4}, {{w1, 60, -1}, {w4, 61, -1}}, 2,
       {"Short4 doesn't really need Full One as a mouthpiece, she's better at interviews. Full One ",
        "I'd let Short4 do the interviews alone, she's just as good a talker as Full One. Full One "}},
      {"a manager without a point", with_manager, none, {w1, w2, w3}, {}, 3,
       {"Full One was rambling aimlessly. Could Short2 not have done that alone? ",
        "Full One had no real point to make. ", "Full One was filling time. "},
       40},
      {"a manager attacks", with_manager, verbal_attack, {w3, w2, w1}, {}, 3,
       {"Full Three was verbally abusing Full One on behalf of Full Two. " + abuse,
        "Full Three was talking trash about Full One. ", "Full Three was out there to rip into Full One. "}},
      {"a manager hypes a match", with_manager, hype_match, {w1, w2, w3}, {}, 3,
       {"Full One was out there to hype a match for Short2 against Full Three. ",
        "Full One wanted to rip into Full Three. So much negative energy. ",
        "Full One was on hype duty tonight, this time for a match between Full Two and Full Three. "}},
      {"a manager turns his face worker heel", with_manager, turn, {w2, w1, w3}, {}, 3,
       {"Full Two talked Full One into a heel role. Much more exciting than a good old-fashioned sneak attack, I'm "
        "sure. ",
        "Full Two was letting us know that Full One was turning heel. It was nice of him to give everyone a warning. ",
        "Full Two was putting across that Full One was now a heel, at the expense of Full Three. "}},
      {"a manager turns his heel worker face", with_manager, turn, {w1, w2, w3}, {}, 3,
       {"Full One wanted us to believe that Full Two was now a good guy. A rescue from a beating would have done the "
        "job a lot better. ",
        "Full One was telling us that Full Two was turning face. ",
        "Full One was trying to make us believe that Full Two was a good guy now. Sure. "}},
      {"a manager leads a tweener to a fight", with_manager, turn, {w1, w4, w3}, {}, 0,
       {"Full One was going to help Full Four move away from being a tweener by pointing her toward a fight with Full "
        "Three. Is that really the best way to turn someone? "}},
      {"a manager continues a feud", with_manager, continue_feud, {w1, w2, w3}, {}, 3,
       {"Full One continued the feud between Short2 and Full Three by talking trash. ",
        "Full One talked trash about Full Three, continuing the feud with Full Two. ",
        "Full One was building up the feud between Full Three and Full Two. "}},
      // A tag team and its manager.
      {"the team talks for itself", team_with_manager, stable_promotion, {w1, w2, w3}, {{w1, 50, -1}}, 2,
       {"I don't think Short1 is really needed as a mouthpiece here, The Pair are capable of doing their own "
        "interviews. Full One ",
        "I'd let The Pair do their own interviews, they're just as capable as Full One. Full One "}},
      {"a team's manager without a point", team_with_manager, none, {w1, w2, w3, w4, 5}, {}, 3,
       {"Full One was rambling aimlessly. Three people were needed for that? ",
        "Full One had no real point to make. Still, at least it was short. ",
        "Full One was filling time, clearly short of ideas. "},
       40},
      {"a team's manager attacks", team_with_manager, verbal_attack, {w1, w2, w3, w4, 5}, {}, 3,
       {"Full One was verbally abusing Far Side on behalf of his team, The Pair. ",
        "Full One was talking trash about Far Side. ", "Full One was out there to rip into Far Side. "}},
      {"a team's manager hypes a match with one worker", team_with_manager, hype_match, {w1, w2, w3, w4, 0}, {}, 3,
       {"Full One was out there to hype a match for The Pair against Full Four. ",
        "Full One wanted to tear Full Four a new one. The Pair stood menacingly in the back. ",
        "Full One was on hype duty tonight, this time for a match against Full Four. "}},
      {"a team's manager turns the team", team_with_manager, turn, {w1, w2, w3, w4, 5}, {}, 2,
       {"Full One wanted to turn The Pair. Turns in interviews are always so anticlimactic. ",
        "Full One was announcing that The Pair were turning. I have nothing good to say about interview turns. "}},
      {"a team's manager continues a feud", team_with_manager, continue_feud, {w1, w2, w3, w4, 5}, {}, 3,
       {"Full One continued the feud between The Pair and Far Side by talking trash. ",
        "Full One blasted Far Side, continuing their feud with The Pair. ",
        "Full One was building up the feud with Far Side. "}},
  };
  for (const Pool& pool : pools) {
    // Each pool starts from four workers at charisma 60 and speaks 0, then applies its own Talk
    // rows, so a 95 or a 30 set for one pool cannot carry into the next.
    for (int16_t id : {w1, w2, w3, w4}) change_worker(id, [&](WrestlerRecord& w) {
        w.charisma = 60;
        w.speaks = 0;
        for (const Talk& t : pool.talk) {
          if (t.id == id) {
            // Only the override whose id matches applies; if one id had two rows, the later one
            // would win.
            w.charisma = t.charisma;
            w.speaks = t.speaks;
          }
        }
      });
    // A size-0 pool is a fixed sentence and still has one review, so the expected count is
    // max(size, 1): 1 for the tweener rows, 2 or 3 for the others.
    ASSERT_EQ(pool.said.size(), static_cast<std::size_t>(std::max(pool.size, 1))) << pool.what;
    for (std::size_t d = 0; d < pool.said.size(); ++d) {
      std::vector<std::pair<int, int>> picks;
      // Draw d + 1 of the pool is the only pick; a fixed sentence gets none.
      if (pool.size != 0) picks.push_back({pool.size, static_cast<int>(d) + 1});
      const std::string what = std::string(pool.what) + ", draw " + std::to_string(d + 1);
      // The review under this draw is checked together with the pool's crowd rating after it.
      expect_review({what.c_str(), pool.kind, pool.purpose, pool.cast, picks, pool.said[d], pool.crowd_after},
                    interview(pool.kind, pool.purpose, pool.cast));
    }
  }
}

// The rows sit on both sides of each bound: 91/90 and 40/39 for a single worker, 71/70 against 40
// and 39/40 for a team, 61/60 between manager and worker, and 82/81 against 80 for a team's
// manager.
TEST_F(Voice2Review, TheTalkingRemarksFollowCharismaOnBothSidesOfEveryBound) {
  struct Remark {
    const char* what;
    int16_t kind;
    std::vector<int16_t> charisma;  // of the cast in order
    int16_t speaks;                 // the worker of a manager
    int pick;                       // the remark's draw, 0 for none
    const char* remark;
  };
  // Each row gives the remark alone; the loop below appends the opener and the feud sentence
  // before comparing.
  const Remark remarks[] = {
      {"a single worker at 91", single, {91}, -1, 3, "He always delivers in interviews. "},
      {"a single worker at 90", single, {90}, -1, 0, ""},
      {"a single worker at 40", single, {40}, -1, 0, ""},
      {"a single worker at 39", single, {39}, -1, 1,
       "Why Full One? Is there nobody with a bit more charisma they could have interviewed? "},
      {"a team at 70 and 40", tag_team, {70, 40}, -1, 0, ""},
      {"a team at 71 and 40", tag_team, {71, 40}, -1, 1,
       "Hopefully Full Two can learn from Full One and become a little better at interviews. "},
      {"a team at 40 and 71", tag_team, {40, 71}, -1, 2, "Full Two should have done this one alone, Short1 just "
                                                         "isn't in the same class. "},
      {"a team at 39 and 40", tag_team, {39, 40}, -1, 1, "Interviews...now with 0% charisma. "},
      {"a team at 40 and 40", tag_team, {40, 40}, -1, 0, ""},
      {"a manager at 60, the worker at 60", with_manager, {60, 60}, -1, 0, ""},
      {"a manager at 60, the worker at 61 but mute", with_manager, {60, 61}, 0, 0, ""},
      {"a manager at 60, the worker at 61", with_manager, {60, 61}, -1, 1,
       "Short2 doesn't really need Full One as a mouthpiece, he's better at interviews. "},
      {"a team's manager at 80, the team at 81 and 80", team_with_manager, {80, 81, 80}, -1, 0, ""},
      {"a team's manager at 80, the team at 82 and 80", team_with_manager, {80, 82, 80}, -1, 1,
       "I don't think Short1 is really needed as a mouthpiece here, The Pair are capable of doing their own "
       "interviews. "},
  };
  // Charisma k goes to cast[k], so a single worker's row sets only the first worker and a team's
  // manager's row the first three; speaks is set on each of those, and 0 on the mute row takes
  // away a remark its 61 against 60 would otherwise draw.
  const std::vector<int16_t> cast{w1, w2, w3, w4, 5};
  for (const Remark& r : remarks) {
    for (std::size_t k = 0; k < r.charisma.size(); ++k) {
      change_worker(cast[k], [&](WrestlerRecord& w) {
        w.charisma = r.charisma[k];
        w.speaks = r.speaks;
      });
    }
    std::vector<std::pair<int, int>> picks;
    // The manager kinds draw their remark from a pool of 2 and the others from a pool of 3,
    // matching the sizes in the pool test; a pick of 0 adds no draw.
    if (r.pick != 0) picks.push_back({r.kind == with_manager || r.kind == team_with_manager ? 2 : 3, r.pick});
    // The feud's draw comes after the remark's, and draw 3 selects the "building up the feud"
    // wording for every kind.
    picks.push_back({3, 3});  // the feud
    // The expected review is remark + opener + feud; e.g. the single worker at 91 reads "He always
    // delivers in interviews. He was building up the feud with Full Two. ".
    const std::string opener = r.kind == single ? "He " : r.kind == tag_team ? "They " : "Full One ";
    const std::string feud = r.kind == single            ? "was building up the feud with Full Two. "
                             : r.kind == tag_team        ? "were building up the feud with Far Side. "
                             : r.kind == with_manager    ? "was building up the feud between Full Three and Full Two. "
                                                         : "was building up the feud with Far Side. ";
    // These are the casts the case test uses for each kind's feud, so the feud sentences above
    // name the same workers.
    const std::vector<int16_t> booked = r.kind == single       ? std::vector<int16_t>{w1, w2}
                                        : r.kind == tag_team   ? std::vector<int16_t>{w1, w2, w4, 5}
                                        : r.kind == with_manager ? std::vector<int16_t>{w1, w2, w3}
                                                                 : std::vector<int16_t>{w1, w2, w3, w4, 5};
    // Every row expects 50, since a feud has a point and takes no cut.
    expect_review({r.what, r.kind, continue_feud, booked, picks, r.remark + opener + feud, 50},
                  interview(r.kind, continue_feud, booked));
  }
}

// Gender 1 is set on the single speaker; the expected texts below show which words the reviewer
// drops for it.
TEST_F(Voice2Review, AWorkerOfNeitherGenderGetsNoGenderedWords) {
  change_worker(w1, [](WrestlerRecord& w) { w.gender = 1; });
  // No opener, no pronoun, and no draw for a sentence worded for a gender.
  expect_review({"no opener", single, none, {w1}, {{3, 1}},
                 "rambled on for two minutes about nothing in particular. Who booked this? ", 40},
                interview(single, none, {w1}));
  // The single worker's self-promotion wordings all start with He or She, as the pool test shows,
  // so here no pick is taken and the review is empty.
  expect_review({"no self promotion", single, self_promotion, {w1}, {}, "", 50},
                interview(single, self_promotion, {w1}));
  // The worker talks better than his manager: the remark is drawn, not said.
  change_worker(w2, [](WrestlerRecord& w) {
    w.gender = 1;
    w.charisma = 61;
    w.speaks = -1;
  });
  // Picks {2,1} for the remark and {3,1} for the hype sentence, yet only the hype sentence
  // appears, opening with the manager's name.
  expect_review({"no remark", with_manager, hype_match, {w3, w2, w1}, {{2, 1}, {3, 1}},
                 "Full Three was out there to hype a match for Short2 against Full One. ", 50},
                interview(with_manager, hype_match, {w3, w2, w1}));
  // The eager remark's third wording speaks of the speaker's gender.
  change_worker(w1, [](WrestlerRecord& w) { w.charisma = 95; });
  // Two draws from pools of 3: the first for the eager remark, whose third wording is dropped, the
  // second for the feud wording. With no opener, the review starts at "was".
  expect_review({"no gendered remark", single, continue_feud, {w1, w2}, {{3, 3}, {3, 3}},
                 "was building up the feud with Full Two. ", 50},
                interview(single, continue_feud, {w1, w2}));
}

TEST_F(Voice2Review, TheCrowdCutStopsAtZeroAndNothingElseIsCapped) {
  // Three segments built once and reused for every rating: one without a point, a feud, and a
  // team's self promotion.
  const SegmentRecord pointless = interview(single, none, {w1});
  const SegmentRecord feud = interview(single, continue_feud, {w1, w2});
  const SegmentRecord put_over = interview(tag_team, self_promotion, {w1, w2});
  const struct {
    const SegmentRecord* segment;
    int16_t before, after;
  } cases[] = {
      {&pointless, 45, 35}, {&pointless, 7, 0}, {&pointless, 10, 0}, {&pointless, 11, 1}, {&pointless, 120, 110},
      // Without a cut a negative rating is still raised to 0, a high one kept.
      {&feud, -4, 0},       {&feud, 0, 0},      {&feud, 130, 130},   {&put_over, 50, 50},
  };
  // The pointless segment loses 10 and stops at 0 (45 to 35, 11 to 1, 10 and 7 to 0) but has no
  // ceiling (120 to 110); the others keep their rating, except that -4 is raised to 0.
  for (const auto& c : cases) {
    int16_t crowd = c.before;
    // crowd is passed as a variable and read back afterwards, so the reviewer changes the rating
    // in place.
    narration::voice2_review_interview(*c.segment, crowd);
    EXPECT_EQ(crowd, c.after) << "style " << c.segment->style << ", purpose " << c.segment->purpose << ", "
                              << c.before;
  }
}

using Voice2ReviewOnTheShow = ReviewOnTheShow;

TEST_F(Voice2ReviewOnTheShow, TheReviewFollowsTheReportAndCutsTheCrowd) {
  // The run with -1 gives the baseline report and crowd for the run with 1 to be compared against.
  const auto [silent_report, silent_crowd] = run_with_voice(-1);
  const auto [report, crowd] = run_with_voice(1);
  // Checked first so that the substr calls below never run on a report shorter than the baseline.
  ASSERT_GT(report.size(), silent_report.size());
  // The whole baseline report must come first, unchanged, with the review appended after it.
  EXPECT_EQ(report.substr(0, silent_report.size()), silent_report);
  const std::string review = report.substr(silent_report.size());
  // The first character of the appended review must not be a blank; the ASSERT above keeps review
  // non-empty, so front() is valid.
  EXPECT_NE(review.front(), ' ') << review;
  EXPECT_NE(review.find("He "), std::string::npos) << review;
  // The show's crowd ends exactly 10 below the baseline, the cut for an interview without a point.
  EXPECT_EQ(crowd, silent_crowd - 10);
}

}  // namespace
}  // namespace test_voice2_review
