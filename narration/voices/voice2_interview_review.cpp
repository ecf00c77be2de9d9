// Voice 2's interview review. A review of one speaker, a tag team or a
// manager is at most one remark on how well they talk, then who spoke and
// what the interview was for; a stable's and a self-promotion's are one
// sentence each. Every pool is drawn once when it is reached.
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
#include "narration/voices/voice2_interview_review.h"


#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"
#include "narration/commentary/interview_review.h"

namespace narration {

namespace {

namespace kind = interview_kind;
namespace purpose = interview_purpose;

// ---- Stable (each sentence ends on its full stop) ----------------------------

const PlainLine stable_attack{
    "They ripped into {f2}, threatening {2:him|her}.",
    "{f2} was their target, as they verbally laid into {2:him|her}.",
    "Their target was {f2}, who they talked trash about.",
};

// The first two sentences put a pronoun on the target in slot 2; the third names the target only.
const PlainLine stable_hype{
    "They talked about {f2}, warning that {2:he|she} was their next target.",
    "They told {f2} that they would soon have {2:him|her} in the ring at their mercy.",
    "They were hyping a match against {f2}.",
};

const PlainLine stable_pointless{
    "They aimed their remarks at {f2}, but their rant didn't seem to have any focus or point to it.",
    "They talked about {f2} for a while, without saying a single thing worth hearing.",
    "They mentioned {f2} a lot, but had nothing to say that was worth the airtime.",
};

// The put-over and nothing-to-say pools name nobody, so they read the same whoever filled the
// interview's entries.
const PlainLine stable_put_over{
    "They spent the interview talking about how great they are.",
    "They told us all, at some length, that they are the finest stable in the business.",
    "They put themselves over as the group nobody can touch.",
};

const PlainLine stable_nothing_to_say{
    "They had nothing important to say, and took their time saying it.",
    "They talked a lot, but said nothing of any importance.",
    "They came out, they talked, they left. Nothing of note was said.",
};

// ---- Self promotion (each sentence ends on its full stop) --------------------

const PlainLine speaker_opens{"{1:He |She |}"};
// The opener for several speakers. The put-over pools below start on a lower-case verb and
// continue whichever opener was said before them.
const PlainLine they_open{"They "};

// Follows speaker_opens; the reflexive pronoun is speaker 1's, who is also the subject.
const PlainLine single_put_over{
    "spent the interview putting {1:himself|herself} over.",
    "told everyone how great {1:he|she} is.",
    "talked {1:himself|herself} up as the best thing on the show.",
};

const PlainLine team_put_over{
    "put themselves over as a great team.",
    "spent the interview telling us what a great team they are.",
    "talked themselves up as the best tag team around.",
};

// Spoken by the manager. Slot 2 is the worker being put over, whose pronoun appears in the second
// and third sentences.
const PlainLine manager_puts_worker_over{
    "spent the interview hyping up {s2}.",
    "put {s2} over, talking about how great {2:he|she} is.",
    "told us that {s2} is the best around, and that {2:he|she} will prove it.",
};

const PlainLine manager_puts_team_over{
    "put them over as a great tag team that cannot be beaten.",
    "told us that the team is unbeatable.",
    "spent the interview talking up the team as one that nobody can beat.",
};

// ---- Single worker -----------------------------------------------------------

const PlainLine single_can_talk{
    "Ooh, somebody who can actually talk. ",
    "I'm actually looking forward to this. ",
    "{1:He always delivers in interviews. |She has great interview technique. |}",
};

// Drawn by single() when the speaker's charisma is below 40. Only the first sentence names the
// speaker.
const PlainLine single_cannot_talk{
    "Why {f1}? Is there nobody with a bit more charisma they could have interviewed? ",
    "Well, there go the ratings. ",
    "{1:He really needs a manager or a partner who can talk. |The fans should pay her not to speak. |}",
};

// The single worker's purpose pools continue speaker_opens, so they start on a lower-case verb
// with no subject of their own.
const PlainLine single_pointless{
    "rambled on for two minutes about nothing in particular. Who booked this? ",
    "had no real point to make. So why bother? ",
    "had nothing of interest to say. Next. ",
};

// The third sentence takes slot 1's pronoun for the speaker and slot 2's for the target, each with
// an empty third choice.
const PlainLine single_attack{
    "talked trash about {f2}. Insults build heat, or so they tell me. ",
    "was laying a verbal beating on {f2}. ",
    "was out there to tell {f2} that {1:he |she |}was going to 'deal with' {2:him. |her. |}Hey, 'deal with' is my line, I use it on the cable company every week. ",
};

const PlainLine single_hype{
    "was out there to hype a match against {f2}. Good. ",
    "wanted to rip into {f2}. Now that's how you sell a fight. ",
    "was on hype duty tonight, this time for a match with {f2}. ",
};

// The heel and face pools are handed to say_turn along with the speaker's entry number;
// single_tweener_turns is said from the third callback instead.
const PlainLine single_turns_heel{
    "ripped into {f2} to turn heel. Nothing says evil like a strongly worded speech. ",
    "turned heel on {f2}. In an interview. Riveting. ",
    "was trying to turn heel. Turns belong in the ring, not on a microphone. ",
};
const PlainLine single_turns_face{
    "tried to turn face on {f2}. With words. How brave. ",
    "tried to turn babyface. Talking nicely does not make you a hero. ",
    "was trying to turn face. Yawn. ",
};
const PlainLine single_tweener_turns{"was turning. In an interview. "};

const PlainLine single_feud{
    "continued the feud by ripping into {f2}. ",
    "talked trash about {f2}, continuing their feud. ",
    "was building up the feud with {f2}. ",
};

// ---- Tag team ----------------------------------------------------------------

constexpr const char* guess_which = "I'm looking forward to one of them speaking. I'll let you guess which. ";
// Speaker 1 talks better than speaker 2. first_cannot_keep_up is the same pool with the slots
// swapped. Both end on guess_which, which names neither speaker and so fits either case.
const PlainLine second_cannot_keep_up{
    "Hopefully {f2} can learn from {f1} and become a little better at interviews. ",
    "{f1} should have done this one alone, {s2} just isn't in the same class. ",
    guess_which,
};
const PlainLine first_cannot_keep_up{
    "Hopefully {f1} can learn from {f2} and become a little better at interviews. ",
    "{f2} should have done this one alone, {s1} just isn't in the same class. ",
    guess_which,
};
// Used when neither partner can talk; no one is named.
const PlainLine nobody_can_talk{
    "Interviews...now with 0% charisma. ",
    "Two speakers, and not a drop of charisma between them. ",
    "And now, the charisma-free segment of the night. ",
};

const PlainLine tag_pointless{
    "rambled away for a while. Riveting television. ",
    "had no real point to make. Still, it filled a few minutes. ",
    "had nothing of interest to say. I can hear remote controls clicking all over the country. ",
};

// Tag purposes follow they_open and use plural verbs; the target appears only as the combined
// {n34} of entries 3 and 4.
const PlainLine tag_attack{
    "talked trash about {n34}. Nothing ground-breaking. ",
    "were laying a verbal beating on {n34}. ",
    "took shots at {n34}. ",
};

const PlainLine tag_hype{
    "were out there to hype a match against {n34}. ",
    "wanted to rip into {n34}. ",
    "were on hype duty tonight for a match with {n34}. ",
};

// Said whole by tag_turn, with no separate heel and face wording.
const PlainLine tag_turns{
    "were out here to both turn. Two turns for the price of one, and neither of them in the ring. ",
    "were cutting an interview on {n34} in order to turn themselves. Because that's how turns work, apparently. ",
    "were turning. In an interview. Again. ",
};

const PlainLine tag_feud{
    "continued the feud by ripping into {n34}. ",
    "talked trash about {n34}, continuing their feud. ",
    "were building up the feud with {n34}. ",
};

// ---- Worker with manager -----------------------------------------------------

const PlainLine worker_talks_better{
    "{s2} doesn't really need {f1} as a mouthpiece, {2:he's|she's} better at interviews. ",
    "I'd let {s2} do the interviews alone, {2:he's|she's} just as good a talker as {f1}. ",
};

// Slot 1 is the manager in both manager kinds, so this one opener serves with_manager and
// team_with_manager.
const PlainLine manager_opens{"{f1} "};

const PlainLine manager_pointless{
    "was rambling aimlessly. Could {s2} not have done that alone? ",
    "had no real point to make. ",
    "was filling time. ",
};

// Slot 3 is the target and slot 2 the managed worker; the first sentence's pronoun is the
// worker's.
const PlainLine manager_attack{
    "was verbally abusing {f3} on behalf of {f2}. There's no better way to build up a fighter than to promote {2:him |her |}as someone who needs a manager to do their fighting talk. ",
    "was talking trash about {f3}. ",
    "was out there to rip into {f3}. ",
};

const PlainLine manager_hype{
    "was out there to hype a match for {s2} against {f3}. ",
    "wanted to rip into {f3}. So much negative energy. ",
    "was on hype duty tonight, this time for a match between {f2} and {f3}. ",
};

// Passed to say_turn with entry 2, the worker being turned, not the manager who speaks.
const PlainLine manager_turns_worker_heel{
    "talked {f2} into a heel role. Much more exciting than a good old-fashioned sneak attack, I'm sure. ",
    "was letting us know that {f2} was turning heel. It was nice of {1:him |her |}to give everyone a warning. ",
    "was putting across that {f2} was now a heel, at the expense of {f3}. ",
};
const PlainLine manager_turns_worker_face{
    "wanted us to believe that {f2} was now a good guy. A rescue from a beating would have done the job a lot better. ",
    "was telling us that {f2} was turning face. ",
    "was trying to make us believe that {f2} was a good guy now. Sure. ",
};
// The one sentence for a tweener worker under a manager, said through say_for with entry 2 and
// always followed by is_that_the_way.
const PlainLine manager_leads_worker_out_of_tweener{
    "was going to help {f2} move away from being a tweener by pointing {2:him|her} toward a fight with {f3}. ",
};
const PlainLine is_that_the_way{"Is that really the best way to turn someone? "};

const PlainLine manager_feud{
    "continued the feud between {s2} and {f3} by talking trash. ",
    "talked trash about {f3}, continuing the feud with {f2}. ",
    "was building up the feud between {f3} and {f2}. ",
};

// ---- Tag team with manager ---------------------------------------------------

const PlainLine team_talks_for_itself{
    "I don't think {s1} is really needed as a mouthpiece here, {t23} are capable of doing their own interviews. ",
    "I'd let {t23} do their own interviews, they're just as capable as {f1}. ",
};

const PlainLine team_manager_pointless{
    "was rambling aimlessly. Three people were needed for that? ",
    "had no real point to make. Still, at least it was short. ",
    "was filling time, clearly short of ideas. ",
};

// The first sentence uses the manager's pronoun from slot 1, with an empty third choice.
const PlainLine team_manager_attack{
    "was verbally abusing {n45} on behalf of {1:his |her |}team, {t23}. ",
    "was talking trash about {n45}. ",
    "was out there to rip into {n45}. ",
};

const PlainLine team_manager_hype{
    "was out there to hype a match for {t23} against {n45}. ",
    "wanted to tear {n45} a new one. {t23} stood menacingly in the back. ",
    "was on hype duty tonight, this time for a match against {n45}. ",
};

// Only two sentences, said whole by team_manager_turn.
const PlainLine team_manager_turns{
    "wanted to turn {t23}. Turns in interviews are always so anticlimactic. ",
    "was announcing that {t23} were turning. I have nothing good to say about interview turns. ",
};

const PlainLine team_manager_feud{
    "continued the feud between {t23} and {n45} by talking trash. ",
    "blasted {n45}, continuing their feud with {t23}. ",
    "was building up the feud with {n45}. ",
};

// ---- The review --------------------------------------------------------------

using Purposes = InterviewReview::Purposes;

// Every table lists its pools in the same order: pointless, attack, hype, feud. Turns are not in
// these tables; each kind passes its own turn helper to close as a callback.
const Purposes single_purposes{single_pointless, single_attack, single_hype, single_feud};
const Purposes tag_purposes{tag_pointless, tag_attack, tag_hype, tag_feud};
const Purposes manager_purposes{manager_pointless, manager_attack, manager_hype, manager_feud};
const Purposes team_manager_purposes{team_manager_pointless, team_manager_attack, team_manager_hype,
                                     team_manager_feud};

// Fills InterviewReview's per-kind hooks with voice 2's pools. It is built from a segment by the
// inherited constructor and used once through write. The four turn helpers reach close as lambdas
// capturing this, so close decides when they run.
class Review final : public InterviewReview {
 public:
  using InterviewReview::InterviewReview;

 private:
  // A pool drawn whoever speaks, whose sentences are all worded for a man
  // or a woman: anyone else's draw is left unsaid.
  void say_drawn_for(const PlainLine& line, int k) {
    // Read before the draw, from the reviewed worker of entry k.
    const bool worded = reviewed(entry(k)).man_or_woman();
    // speak runs whether or not the sentence is kept, so the pool is drawn in every case and the
    // result is dropped for anyone who is neither man nor woman.
    const std::string sentence = speak(line);
    if (worded) text_ += sentence;
  }
  void stable() override;
  void self_promotion() override;
  void single() override;
  void tag_team() override;
  void with_manager() override;
  void team_with_manager() override;
  // Single and manager turns choose heel or face wording through say_turn; tag and team-manager
  // turns say one pool as it stands.
  void single_turn();
  void tag_turn();
  void manager_turn();
  void team_manager_turn();
};

void Review::stable() {
  // Pools handed to stable_block in this order: attack, hype and pointless, which name the target,
  // then the two that name no one.
  stable_block({stable_attack, stable_hype, stable_pointless, stable_put_over, stable_nothing_to_say});
}

void Review::self_promotion() {
  // The two openers come first, for one speaker and for several. Then come the put-over pools for
  // a single worker, a team, a manager's worker and a manager's team.
  self_promotion_block({speaker_opens, they_open, single_put_over, team_put_over, manager_puts_worker_over,
                        manager_puts_team_over});
}

void Review::single() {
  // The charisma of entry 1 picks at most one opening remark: above 90 draws praise, below 40
  // draws mockery, and 40 to 90 inclusive says nothing. For example, 90 gives no remark, 91 draws
  // single_can_talk and 39 draws single_cannot_talk.
  const int16_t charisma = reviewed(entry(1)).charisma;
  if (charisma > 90) {
    say(single_can_talk);
  } else if (charisma < 40) {
    say(single_cannot_talk);
  }
  // The opener must come before close, because the purpose pools start on a lower-case verb that
  // continues it.
  say(speaker_opens);
  close(single_purposes, [this] { single_turn(); });
}

void Review::single_turn() {
  // Entry 1 is both the speaker and the worker turning; a tweener gets the one-sentence pool
  // through the third callback.
  say_turn(1, single_turns_heel, single_turns_face, [this] { say(single_tweener_turns); });
  core::find_wres(entry(1));
}

void Review::tag_team() {
  // Pools in this order: speaker 2 trailing, speaker 1 trailing, neither able to talk.
  say_tag_talk({second_cannot_keep_up, first_cannot_keep_up, nobody_can_talk});
  say(they_open);
  close(tag_purposes, [this] { tag_turn(); });
}

// A tag team's turn has neither heel or face wording nor pronouns, so the one pool is said
// directly.
void Review::tag_turn() { say(tag_turns); }

void Review::with_manager() {
  // Both sentences use the worker's pronoun with no third choice, so they go through say_drawn_for
  // with entry 2; the pool is still drawn when that worker is neither man nor woman.
  if (worker_outtalks_manager()) say_drawn_for(worker_talks_better, 2);
  say(manager_opens);
  close(manager_purposes, [this] { manager_turn(); });
}

void Review::manager_turn() {
  // Entry 2, the managed worker, is the one turning, not the manager in entry 1. The tweener case
  // says two pools in sequence.
  say_turn(2, manager_turns_worker_heel, manager_turns_worker_face, [this] {
    say_for(manager_leads_worker_out_of_tweener, 2);
    say(is_that_the_way);
  });
  core::find_wres(entry(2));
}

void Review::team_with_manager() {
  // team_talks_for_itself holds no pronouns, so plain say is enough here.
  if (team_outtalks_manager()) say(team_talks_for_itself);
  say(manager_opens);
  close(team_manager_purposes, [this] { team_manager_turn(); });
}

void Review::team_manager_turn() { say(team_manager_turns); }

}  // namespace

// Builds a Review for the segment and returns the text from write. match_crowd is a non-const
// reference passed straight to write, so any change write makes reaches the caller.
std::string voice2_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd) {
  return Review(segment).write(match_crowd);
}

}  // namespace narration
