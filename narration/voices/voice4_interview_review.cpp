// Voice 4's interview review. A review of one speaker, a tag team or a
// manager is at most one remark on how well they talk, then who spoke and
// what the interview was for, with the odd word to the booker; a stable's
// and a self-promotion's are one sentence each. Every pool is drawn once
// when it is reached.
//
// Slots as in sentence.h, numbered by the interview's participant entries:
//   single worker       1 speaks, 2 is the target
//   tag team            1 and 2 speak, 3 and 4 are the target ({n34})
//   worker and manager  1 is the manager, 2 the worker, 3 the target
//   team and manager    1 is the manager, 2 and 3 the team ({t23}), 4 and 5
//                       the target ({n45})
//   stable              2 is the target
// A pronoun, or a phrase worded for a man or a woman, takes the man's form
// for a man and the woman's for anyone else.
#include "narration/voices/voice4_interview_review.h"

#include "core/random.h"
#include "narration/commentary/interview_review.h"

namespace narration {

namespace {

// ---- Stable ------------------------------------------------------------------

const PlainLine stable_attack{
    "They got on the mic and told {f2} to watch out...or else. ",
    "{f2}{2: was the one they threatened, like bullies after his lunch money. Twice. | was their target, and they laid into her like they were trying to make her cry. }",
    "Their target was {f2}{2:, and they talked endless garbage at him. |. They talked trash, and it got really embarrassing when they started on her wardrobe. }",
};

const PlainLine stable_hype{
    "They were out to talk about {f2}, warning that {2:he was their next target. I'm scared for him. |she was their next target. Is that a threat or a pick-up line? }",
    "They told {f2} that they would soon have {2:him at their mercy in the ring. If I were in his shoes, I'd take them very seriously. |her at their mercy in the ring. In the wrestling sense, you perverts. }",
    "They were hyping an upcoming match against {f2}. {2:Hopefully it doesn't suck. |I fully expect it to suck. }",
};

const PlainLine stable_pointless{
    "They talked about {f2}, but had nothing important to say. They must have forgotten their lines. ",
    "They got on THE STICK~! and talked about {f2} for a while without making a point. What a waste of time. ",
    "They aimed their remarks at {f2}, but the rant had no focus and no point. ",
};

// These last two stable pools name nobody, so they read the same whatever the participant entries
// hold.
const PlainLine stable_put_over{
    "They got on THE STICK~! and spent the interview putting themselves over. ",
    "They hyped themselves up as a great stable. Show us, don't tell us. ",
    "They talked about how great they are. I could do that myself, or rent a bad shoot interview. ",
};

const PlainLine stable_nothing_to_say{
    "They had nothing important to say. How fun. ",
    "They talked for a while without making a point, like me and my ex-girlfriend. ",
    "They talked about various unimportant things. ",
};

// ---- Self promotion ----------------------------------------------------------

const PlainLine speaker_opens{"{1:He |She }"};
// Openers carry only the subject, and the pools said after them begin in lower case with a verb.
// speaker_opens, a pronoun for entry 1, is followed by single pools and "They " by team pools,
// both in self promotion and in single() and tag_team().
const PlainLine they_open{"They "};

// Slot 1 is the speaker, so for a man the second sentence reads "hyped himself up on THE STICK~!,
// about what he was going to do, and soon."
const PlainLine single_put_over{
    "got on THE STICK~! and spent the interview putting {1:himself|herself} over. ",
    "hyped {1:himself up on THE STICK~!, about what he was|herself up on THE STICK~!, about what she was} going to do, and soon. ",
    "{1:got on THE STICK~! and put himself over so much that he may be a mark for himself. |put herself over on the stick, talking about how great she is. }",
};

const PlainLine team_put_over{
    "got on THE STICK~! and put themselves over as a well-oiled machine. ",
    "hyped themselves up as a great team. The greatest tag team in the world today, even. ",
    "put themselves over. How great they are, and the usual jazz. ",
};

// The {2:…} wording follows the managed worker's gender although the manager is speaking: for a
// woman the second sentence reads "hyped {s2} up on the mic, about what she was going to do."
const PlainLine manager_puts_worker_over{
    "got on THE STICK~! and spent the interview putting {s2} over{2:, as a manager should. |. }",
    "hyped {s2} up{2:, about what he was going to do. That's what managers get paid for. | on the mic, about what she was going to do. }",
    "put {s2} over{2: as the next world champion, the greatest wrestler alive, and so on. |, and how great she is. At least her manager only cares about her skills as a performer. }",
};

const PlainLine manager_puts_team_over{
    "got on THE STICK~! and spent the interview putting them over as a well-oiled machine. ",
    "hyped them up as a great team, and more. ",
    "put them over as unbeatable. Who knows, maybe they are. ",
};

// ---- Single worker -----------------------------------------------------------

const PlainLine single_can_talk{
    "I have a feeling this one will be good. ",
    "I'm actually looking forward to this, and so should you. ",
    "{1:He always delivers promo goodness. |She has a great technique on THE STICK~!, and by that I mean cutting a promo. }",
};

// Drawn in single() only when the speaker's charisma is below 40; this remark comes before the
// speaker opener, so the first two sentences name the speaker outright with {f1}.
const PlainLine single_cannot_talk{
    "Why {f1}? Oh, I've got an idea!  Let's hire someone with even LESS charisma that they could have interviewed! ",
    "See the ratings. Hear {f1} talk. See the ratings fall. ",
    "{1:Find a worker who gets over without talking, and keep him away from microphones. |She was so bad that the stick lost its capitals and its tilde-bang. }",
};

const PlainLine single_pointless{
    "rambled for two minutes. Important things were said, just not in this building. ",
    "had no real point, except annoying me. And you. ",
    "had nothing of interest to say. A commercial would have been more productive. ",
};

// The third verbal attack goes on past its sentence: see single_attack().
const PlainLine single_attack_opens{
    "talked trash about {f2}. Good build-up. ",
    "was laying a verbal beating on {f2}. ",
    "was out there to tell {f2} that {1:he|she} was going to discombobulate ",
};
const PlainLine discombobulate_after_a_man{"{2:him|her}. Great, now I've got to look that word up. "};
const PlainLine discombobulate_after_a_woman{
    "{2:him. That doesn't sound pleasant. |her. Sounds like something for the other cable channels. }",
};
// Said only after the discombobulate ending, never after the first two attack sentences.
const PlainLine sit_back{"Time to sit back and watch. "};

const PlainLine single_hype{
    "was out there to hype a match against {f2}. A good way to get the fans interested. ",
    "wanted to rip into {f2}. Not literally. A good build-up to an eventual match. ",
    "was on hype duty tonight for a match with {f2}. I confess I marked out over Howie Baxter's voice in my head. ",
};

// The heel, face and tweener pools for a single worker go to say_turn in single(); the tweener one
// holds a single sentence, so it reads the same every time.
const PlainLine single_turns_heel{
    "ripped into {f2}. What is wrong with you, booking heel turns in interviews? ",
    "turned heel on {f2}. Book another interview turn and I'll turn heel on you. It's the ring that counts. ",
    "was trying to turn heel in the interview. I'll turn heel on you later, right after my haircut. ",
};
const PlainLine single_turns_face{
    "tried to turn face on {f2}. Why a face turn in an interview? ",
    "tried to turn babyface. A real babyface makes a heroic run-in, defends a lady or hits a fellow heel with a chair. Nobody has standards anymore. ",
    "was trying to turn face. Don't worry, you're still learning. ",
};
const PlainLine single_tweener_turns{"was turning. In an interview? "};

const PlainLine single_feud{
    "continued the rivalry by getting on THE STICK~! and ripping into {f2}. Glad the feud is getting time to develop. ",
    "got on THE STICK~! and talked trash about {f2}, continuing their feud. To the death! ",
    "was building up the feud with {f2}. That's just neat. ",
};

// ---- Tag team ----------------------------------------------------------------

const PlainLine second_cannot_keep_up{
    "Hopefully {f2} can learn from {f1} and become a little better at interviews. ",
    "If it were up to me, {f1} would do this interview alone while {s2} makes funny faces in the background. At least that would be entertaining. ",
    "They gave THE STICK~! to the wrong person tonight. ",
};
// Mirror of second_cannot_keep_up with slots 1 and 2 swapped; the third sentence is identical in
// both, so it fits whichever speaker is the weaker.
const PlainLine first_cannot_keep_up{
    "Hopefully {f1} can learn from {f2} and become a little better at interviews. ",
    "If it were up to me, {f2} would do this interview alone while {s1} makes funny faces in the background. At least that would be entertaining. ",
    "They gave THE STICK~! to the wrong person tonight. ",
};
const PlainLine nobody_can_talk{
    "Somebody please lift the charisma blockade. ",
    "Who am I to judge charisma? Still, nobody could find a smidge of it here. ",
    "Filling a segment can't be that hard, and yet you made these guys talk. ",
};

const PlainLine tag_pointless{
    "basically rambled away. The writing staff should be ashamed. ",
    "took two minutes of my life that I will never get back. ",
    "had nothing of interest to say. Like watching paint dry. ",
};

// {n34} names the target team from entries 3 and 4; the tag pools follow "They ", so their verbs
// are plural.
const PlainLine tag_attack{
    "talked trash about {n34}. Nothing more than the usual fanfare. ",
    "were laying a verbal beating on {n34}. Hopefully this is going somewhere. ",
    "took shots at {n34}. ",
};

const PlainLine tag_hype{
    "were out there to hype a match against {n34}. Sounds like fun. ",
    "wanted to rip into {n34}. ",
    "were on hype duty tonight, this time for a match with {n34}. ",
};

// Not tied to one worker's alignment, so tag_team() says it straight from close's turn callback
// instead of going through say_turn.
const PlainLine tag_turns{
    "were out here to both turn. Ridiculous. Do it in the ring. ",
    "were cutting an interview on {n34} in order to turn themselves. The most frustrating thing there is. ",
    "were turning. Actions speak louder than words, you know. ",
};

const PlainLine tag_feud{
    "continued the feud by ripping into {n34}. Hooray for properly booked feuds. ",
    "talked trash about {n34}, continuing their feud. A good solid way of hyping it. ",
    "were building up the feud with {n34}. My respects to the booker. ",
};

// ---- Worker with manager -----------------------------------------------------

const PlainLine worker_talks_better{
    "{s2} doesn't really need {f1} as a mouthpiece{2:. He's better at interviews; that's like putting Motormouth Mickey Flynn beside a wrestler who talks just fine himself. |. Amazingly, she's better at interviews. }",
    "If it were up to me, {s2} would do {2:his own interviews, being as good a talker as |her own interviews, being as good a talker as }{f1}, or better. ",
};

// Names the manager, entry 1; both manager reviews open with it, so every pool said after it
// starts with a verb.
const PlainLine manager_opens{"{f1} "};

const PlainLine manager_pointless{
    "was rambling aimlessly. Couldn't {s2} have done that alone? Or, better yet, not at all? ",
    "had no real point to make. Great job booking there, chief. ",
    "was filling time. An argument about drapes and curtains would have been more entertaining. ",
};

// {f3} is the target, while {f2} and the {2:…} pronoun are the managed worker.
const PlainLine manager_attack{
    "was verbally abusing {f3} on behalf of {f2}. There's no better way to build up a fighter than to promote {2:him |her }as someone who needs a friend to do the fighting talk, like a friend who asks a girl out for you. ",
    "was talking trash about {f3}. ",
    "was out there to rip into {f3}. ",
};

const PlainLine manager_hype{
    "was out there to hype a match for {s2} against {f3}. ",
    "wanted to rip into {f3}. Someone's a little upset tonight. ",
    "was on hype duty tonight, this time for a match between {f2} and {f3}. Hopefully it's good. ",
};

// The three manager turn pools go to say_turn with entry 2, the managed worker, whose alignment is
// judged; a {1:him|her} inside them, as in the second heel sentence, is the manager's pronoun.
const PlainLine manager_turns_worker_heel{
    "talked {f2} into a heel role. Nice manipulation, but better done in the ring. ",
    "was letting us know that {f2} was turning heel. It was nice of {1:him |her }to tell everyone. ",
    "was putting across that {f2} was now a heel, at the expense of {f3}. ",
};
const PlainLine manager_turns_worker_face{
    "wanted to convince us that {f2} was now a good guy. I'll believe it when I see it in the ring. ",
    "was telling us that {f2} was turning face. How do we know it's not a pack of lies? Do it in the ring. ",
    "was trying to convince us that {f2} was turning face. Do it in the ring, where it counts. ",
};
// One sentence only, so every tweener outcome with a manager reads the same.
const PlainLine manager_leads_worker_out_of_tweener{
    "was going to help {f2} move away from being a tweener by pointing {2:him|her} toward a fight with {f3}. Will it work? Stay tuned. ",
};

const PlainLine manager_feud{
    "continued the feud between {s2} and {f3} by talking trash. The buy rates will go through the roof. ",
    "talked trash about {f3}, continuing the feud with {f2}. Sticks and stones, pal. ",
    "was building up the feud between {f3} and {f2}. Good idea. ",
};

// ---- Tag team with manager ---------------------------------------------------

const PlainLine team_talks_for_itself{
    "I don't think {s1} is really needed as a mouthpiece here, {t23} are MORE than capable of doing their own interviews. ",
    "If it were up to me, {t23} would do their own interviews; they're as capable as {f1}, and they wouldn't have to pay {f1} as much. ",
};

// Team-with-manager pools name the team with {t23}, entries 2 and 3, and the target with {n45},
// entries 4 and 5.
const PlainLine team_manager_pointless{
    "was rambling aimlessly. Three people were needed for that? ",
    "had no real point to make. ",
    "was filling time. Are we that short of ideas? Then again, Saturday Slamfest once had a pillow fight. ",
};

// {1:his|her} here follows the manager's gender, not the team's.
const PlainLine team_manager_attack{
    "was verbally abusing {n45} on behalf of {1:his |her }team, {t23}. ",
    "was talking trash about {n45}. ",
    "was out there to rip into {n45}. ",
};

const PlainLine team_manager_hype{
    "was out there to hype a match for {t23} against {n45}. ",
    "wanted to tear {n45} a new one, whatever that is, while {t23} stood menacingly in the back. ",
    "was on hype duty tonight, this time for a match against {n45}. ",
};

const PlainLine team_manager_turns{
    "wanted to turn {t23}. An interview turn is so anticlimactic when an old-fashioned run-in would do. ",
    "was announcing that {t23} were turning. I have nothing good to say about interview turns. ",
};

const PlainLine team_manager_feud{
    "continued the feud between {t23} and {n45} by talking trash. ",
    "blasted {n45}, continuing their feud with {t23}. ",
    "was building up the feud with {n45}. ",
};

// ---- The review --------------------------------------------------------------

using Purposes = InterviewReview::Purposes;

// Each Purposes list gives close its pools in the order pointless, attack, hype, feud, the same
// order single() builds inline.
const Purposes tag_purposes{tag_pointless, tag_attack, tag_hype, tag_feud};
const Purposes manager_purposes{manager_pointless, manager_attack, manager_hype, manager_feud};
const Purposes team_manager_purposes{team_manager_pointless, team_manager_attack, team_manager_hype,
                                     team_manager_feud};

// Review fills in the base class's per-format hooks and reuses its constructor, which takes the
// segment. stable and self_promotion hand their pools straight to the base's blocks; the four
// talking formats each add an optional talk-quality remark, then an opener, then the purpose
// through close.
class Review final : public InterviewReview {
 public:
  using InterviewReview::InterviewReview;

 private:
  void stable() override {
    stable_block({stable_attack, stable_hype, stable_pointless, stable_put_over, stable_nothing_to_say});
  }
  void self_promotion() override {
    // Two openers, then four put-over pools in the order single, team, manager with worker,
    // manager with team.
    self_promotion_block({speaker_opens, they_open, single_put_over, team_put_over, manager_puts_worker_over,
                          manager_puts_team_over});
  }
  void single() override;
  void tag_team() override;
  void with_manager() override;
  void team_with_manager() override;
  // Handles a single worker's verbal attack; it appends the opener itself because it needs to know
  // which sentence was picked.
  void single_attack();
};

void Review::single() {
  // Charisma is read from entry 1, the speaker. At most one remark follows: above 90 praise, below
  // 40 scorn, and nothing from 40 to 90 inclusive, so a 90 gets no remark while a 91 does.
  const int16_t charisma = reviewed(entry(1)).charisma;
  if (charisma > 90) {
    say(single_can_talk);
  } else if (charisma < 40) {
    say(single_cannot_talk);
  }
  say(speaker_opens);
  if (segment_.purpose == interview_purpose::verbal_attack) {
    single_attack();
    // Returning here keeps close from adding a second purpose sentence or a turn sentence after
    // the attack text.
    return;
  }
  // close gets the four single pools, with single_attack_opens in the attack place, and a callback
  // that judges entry 1's turn; the tweener sentence is wrapped in its own callback rather than
  // passed as a pool.
  close({single_pointless, single_attack_opens, single_hype, single_feud},
        [this] { say_turn(1, single_turns_heel, single_turns_face, [this] { say(single_tweener_turns); }); });
}

// Three ways to attack; the third promises to discombobulate the target,
// and the commentator's word on that depends on who says it to whom.
void Review::single_attack() {
  // pool_size() is 3 here and picks count from 1, so a pick of 3 is the third, unfinished sentence
  // that needs a follow-up.
  const int pick = core::random_number(single_attack_opens.pool_size());
  // participants() supplies the slot values, so {f2} and {1:he|she} are filled here.
  text_ += single_attack_opens.sentence(pick, participants());
  if (pick != 3) return;
  // Only a gender of -1 counts as a man; any other value takes the woman's pool, in line with the
  // rule that anyone who is not a man gets the woman's form.
  const bool said_by_a_man = reviewed(entry(1)).gender == -1;
  say(said_by_a_man ? discombobulate_after_a_man : discombobulate_after_a_woman);
  say(sit_back);
}

void Review::tag_team() {
  // The three talk-quality pools go in this fixed order; each of the first two praises one speaker
  // over the other, and the third names nobody.
  say_tag_talk({second_cannot_keep_up, first_cannot_keep_up, nobody_can_talk});
  say(they_open);
  // Both workers turn together in tag_turns, so the callback says it without say_turn.
  close(tag_purposes, [this] { say(tag_turns); });
}

void Review::with_manager() {
  // With a manager, the only talk remark is the worker outtalking the manager; worker_talks_better
  // names the worker {s2} and the manager {f1}.
  if (worker_outtalks_manager()) say(worker_talks_better);
  say(manager_opens);
  // say_turn judges entry 2, the managed worker, not the manager who speaks.
  close(manager_purposes, [this] {
    say_turn(2, manager_turns_worker_heel, manager_turns_worker_face,
             [this] { say(manager_leads_worker_out_of_tweener); });
  });
}

void Review::team_with_manager() {
  // Same shape as with_manager, but the team's turn sentences are not split into heel and face, so
  // the callback says team_manager_turns directly.
  if (team_outtalks_manager()) say(team_talks_for_itself);
  say(manager_opens);
  close(team_manager_purposes, [this] { say(team_manager_turns); });
}

}  // namespace

// Builds a fresh Review for each call and returns its finished text; match_crowd passes by
// reference into write, so the caller's crowd rating can change there.
std::string voice4_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd) {
  return Review(segment).write(match_crowd);
}

}  // namespace narration
