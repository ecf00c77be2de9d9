// Voice 3's interview review: one sentence, now and then two, on who spoke
// and what the interview was for. One speaker opens with "He " or "She ", a
// tag team with "They ", a manager with his or her full name; the purpose's
// pool goes on from there. A stable's and a self-promotion's sentences end
// on their full stop. Every pool is drawn once when it is reached.
//
// Slots as in sentence.h, numbered by the interview's participant entries:
//   single worker       1 speaks, 2 is the target
//   tag team            1 and 2 speak, 3 and 4 are the target ({n34})
//   worker and manager  1 is the manager, 2 the worker, 3 the target
//   team and manager    1 is the manager, 2 and 3 the team ({t23}), 4 and 5
//                       the target ({n45})
//   stable              2 is the target
// A pronoun names a man or a woman; anyone else gets no pronoun at all, and
// no sentence that is worded for a man or a woman.
#include "narration/voices/voice3_interview_review.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"
#include "narration/commentary/interview_review.h"

namespace narration {

namespace {

// ---- Stable (each sentence ends on its full stop) ----------------------------

const PlainLine stable_attack{
    "They ripped into {f2}, threatening {2:him|her}.",
    "{f2} was their target, as they laid into {2:him|her}.",
    "Their target was {f2}, who they talked trash about.",
};

const PlainLine stable_hype{
    "They talked about {f2}, warning that {2:he|she} was their next target.",
    "They told {f2} that they would soon have {2:him|her} in the ring at their mercy.",
    "They hyped an upcoming match against {f2}.",
};

const PlainLine stable_pointless{
    "They talked about {f2}, but had nothing important to say.",
    "They went on about {f2} for a while without saying anything important.",
    "They mentioned {f2} a few times, and that was about it. Nothing important.",
};

const PlainLine stable_put_over{
    "They boasted about how great their stable is.",
    "They told us they are the best group in the business.",
    "They bragged about themselves for a few minutes.",
};

const PlainLine stable_nothing_to_say{
    "They had nothing important to say.",
    "They talked, but said nothing of any importance.",
    "They rambled on as a group, with nothing important to say.",
};

// ---- Self promotion (each sentence ends on its full stop) --------------------

const PlainLine speaker_opens{"{1:He |She |}"};
const PlainLine they_open{"They "};

const PlainLine single_put_over{
    "put {1:himself|herself} over.",
    "told us how great {1:he|she} is.",
    "spent the interview talking {1:himself|herself} up.",
};

const PlainLine team_put_over{
    "put themselves over.",
    "told us how great they are as a team.",
    "spent the interview talking themselves up.",
};

const PlainLine manager_puts_worker_over{
    "put {s2} over.",
    "told us how great {s2} is, and that {2:he|she} will go all the way.",
    "talked up {s2}, saying that {2:he|she} cannot be beaten.",
};

const PlainLine manager_puts_team_over{
    "put them over as a great tag team.",
    "told us they are the best tag team around.",
    "talked the team up as one nobody can beat.",
};

// ---- Single worker -----------------------------------------------------------

const PlainLine single_pointless{
    "rambled on about nothing. ",
    "had no real point to make. ",
    "had nothing of interest to say. ",
};

const PlainLine single_attack{
    "talked trash about {f2}. ",
    "was laying a verbal beating on {f2}. ",
    "was out to tell {f2} that {1:he |she |}was going to destroy{2: him| her|}.",
};

const PlainLine single_hype{
    "was out to hype a match against {f2}. ",
    "wanted to rip into {f2}. ",
    "was on hype duty tonight, for a match with {f2}. ",
};

const PlainLine single_turns_heel{
    "ripped into {f2}. ",
    "turned heel on {f2}. ",
    "was trying to turn heel. ",
};
const PlainLine single_turns_face{
    "tried to turn face on {f2}. ",
    "tried to turn babyface. ",
    "was trying to turn face. ",
};
const PlainLine single_tweener_turns{"was turning. In an interview? "};

const PlainLine single_feud{
    "continued the feud by ripping into {f2}. ",
    "talked trash about {f2}, continuing their feud. ",
    "was building up the feud with {f2}. ",
};

// ---- Tag team ----------------------------------------------------------------

const PlainLine tag_pointless{
    "basically rambled. ",
    "had no real point to make. ",
    "had nothing of interest to say. ",
};

const PlainLine tag_attack{
    "talked trash about {n34}. ",
    "were laying a verbal beating on {n34}. ",
    "took shots at {n34}. ",
};

const PlainLine tag_hype{
    "were out to hype a match against {n34}. ",
    "wanted to rip into {n34}. ",
    "were on hype duty tonight, for a match with {n34}. ",
};

const PlainLine tag_turns{
    "were both out to turn. ",
    "were cutting an interview on {n34} in order to turn themselves. ",
    "were turning. ",
};

const PlainLine tag_feud{
    "continued the feud by ripping into {n34}. ",
    "talked trash about {n34}, continuing their feud. ",
    "were building up the feud with {n34}. ",
};

// ---- Worker with manager, and team with manager ------------------------------

const PlainLine manager_opens{"{f1} "};

const PlainLine manager_pointless{
    "was rambling aimlessly. ",
    "had no real point to make. ",
    "was filling time. ",
};

const PlainLine manager_attack{
    "was verbally abusing {f3} on behalf of {f2}. ",
    "was talking trash about {f3}. ",
    "was out to rip into {f3}. ",
};

const PlainLine manager_hype{
    "was out to hype a match for {s2} against {f3}. ",
    "wanted to rip into {f3}. ",
    "was on hype duty tonight, for a match between {f2} and {f3}. ",
};

const PlainLine manager_turns_worker_heel{
    "talked {f2} into a heel role. ",
    "was letting us know that {f2} was turning heel. ",
    "was putting across that {f2} was now a heel, at the expense of {f3}. ",
};
const PlainLine manager_turns_worker_face{
    "wanted us to believe that {f2} was now a good guy. ",
    "was telling us that {f2} was turning face. ",
    "was trying to make us believe that {f2} was turning face. ",
};
const PlainLine manager_leads_worker_out_of_tweener{
    "was going to help {f2} move away from being a tweener by pointing {2:him|her} toward a fight with {f3}. ",
};

const PlainLine manager_feud{
    "continued the feud between {s2} and {f3} by talking trash. ",
    "talked trash about {f3}, continuing the feud with {f2}. ",
    "was building up the feud between {f3} and {f2}. ",
};

const PlainLine team_manager_attack{
    "was verbally abusing {n45} on behalf of {1:his |her |}team, {t23}. ",
    "was talking trash about {n45}. ",
    "was out to rip into {n45}. ",
};

const PlainLine team_manager_hype{
    "was out to hype a match for {t23} against {n45}. ",
    "wanted to tear {n45} a new one. {t23} stood menacingly in the back. ",
    "was on hype duty tonight, for a match against {n45}. ",
};

const PlainLine team_manager_turns{
    "wanted to turn {t23}. ",
    "was announcing that {t23} were turning. ",
};

const PlainLine team_manager_feud{
    "continued the feud between {t23} and {n45} by talking trash. ",
    "blasted {n45}, continuing their feud with {t23}. ",
    "was building up the feud with {n45}. ",
};

// ---- The review --------------------------------------------------------------

using Purposes = InterviewReview::Purposes;

const Purposes single_purposes{single_pointless, single_attack, single_hype, single_feud};
const Purposes tag_purposes{tag_pointless, tag_attack, tag_hype, tag_feud};
const Purposes manager_purposes{manager_pointless, manager_attack, manager_hype, manager_feud};
const Purposes team_manager_purposes{manager_pointless, team_manager_attack, team_manager_hype, team_manager_feud};

class Review final : public InterviewReview {
 public:
  using InterviewReview::InterviewReview;

 private:
  void stable() override {
    stable_block({stable_attack, stable_hype, stable_pointless, stable_put_over, stable_nothing_to_say});
  }
  void self_promotion() override {
    self_promotion_block({speaker_opens, they_open, single_put_over, team_put_over, manager_puts_worker_over,
                          manager_puts_team_over});
  }
  void single() override;
  void tag_team() override;
  void with_manager() override;
  void team_with_manager() override;
};

void Review::single() {
  say(speaker_opens);
  close(single_purposes,
        [this] { say_turn(1, single_turns_heel, single_turns_face, [this] { say(single_tweener_turns); }); });
}

void Review::tag_team() {
  say(they_open);
  close(tag_purposes, [this] { say(tag_turns); });
}

void Review::with_manager() {
  say(manager_opens);
  close(manager_purposes, [this] {
    say_turn(2, manager_turns_worker_heel, manager_turns_worker_face,
             [this] { say_for(manager_leads_worker_out_of_tweener, 2); });
  });
}

void Review::team_with_manager() {
  say(manager_opens);
  close(team_manager_purposes, [this] { say(team_manager_turns); });
}

}  // namespace

std::string voice3_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd) {
  return Review(segment).write(match_crowd);
}

}  // namespace narration
