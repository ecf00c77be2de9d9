// Voice 1's interview review. The review is put together from pools picked
// in turn: who spoke decides the opening, the purpose the closing, and now
// and then the speaker's charisma, gender or alignment adds a remark.
//
// Slots as in sentence.h, numbered by the interview's participant entries:
//   single worker       1 speaks, 2 is the target
//   tag team            1 and 2 speak, 3 and 4 are the target ({n34})
//   worker and manager  1 is the manager, 2 the worker, 3 the target
//   team and manager    1 is the manager, 2 and 3 the team ({t23}), 4 and 5
//                       the target ({n45})
//   stable              2 is the target
#include "narration/voices/voice1_interview_review.h"

#include <array>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"
#include "narration/commentary/interview_review.h"

namespace narration {

namespace {

namespace kind = interview_kind;
namespace purpose = interview_purpose;

// Three pools for the alignment of one worker: face, heel, tweener.
struct ByAlignment {
  // The three pools are held by reference, so each must outlive the struct; every ByAlignment here
  // refers to a pool defined at namespace scope in this file.
  const PlainLine& face;
  const PlainLine& heel;
  const PlainLine& tweener;

  // Only "H" and "T" are matched. Any other string, including "F", gives the face pool;
  // alignment_of returns "F" for a worker it cannot load.
  const PlainLine& of(const std::string& disposition) const {
    if (disposition == "H") return heel;
    if (disposition == "T") return tweener;
    return face;
  }
};

// ---- Stable ------------------------------------------------------------------

const PlainLine stable_put_over{
    "They spent the interview putting themselves over.",
    "They hyped themselves up, talking about what a great stable they are.",
    "They told anyone who would listen that no group in the business can touch them.",
};

// Used when the stable names no target and the purpose is not stable promotion; stable() then
// marks the segment pointless.
const PlainLine stable_nothing_to_say{
    "They didn't seem to have anything important to say.",
    "They talked for a while without actually saying anything.",
    "They came, they talked, they said nothing worth repeating.",
};

// {f2} and {2:him|her} name the target in entry 2; stable() loads that worker before it says any
// of these three pools.
const PlainLine stable_attack{
    "They ripped into {f2}, threatening {2:him|her}.",
    "{f2} was their target, as they verbally laid into {2:him|her}.",
    "Their target was {f2}, who they talked trash about.",
};

const PlainLine stable_hype{
    "They were telling {f2} that they would soon have {2:him|her} in the ring at their mercy.",
    "They warned {f2} that {2:he|she} would soon be stepping into the ring with the lot of them.",
    "They were hyping up an upcoming match against {f2}.",
};

const PlainLine stable_pointless{
    "They talked about {f2}, but didn't seem to have anything important to say.",
    "They mentioned {f2} a few times, but i couldn't work out why.",
    "They went on about {f2} for a while, without any point to it.",
};

// ---- Self promotion ----------------------------------------------------------

const PlainLine he_or_she_speaks{"{1:He |She }"};
// Ends in a blank so the pool said next reads on as one sentence, e.g. "They " + "put themselves
// over, talking about how great they are."
const PlainLine they_speak{"They "};

// Said after he_or_sheSpeaks in self_promotion; {1:himself|herself} follows slot 1, the speaker.
const PlainLine single_put_over{
    "spent the interview putting {1:himself|herself} over.",
    "talked about how great {1:he|she} is.",
    "told us all how wonderful {1:he|she} is, at great length.",
};

const PlainLine team_put_over{
    "put themselves over, talking about how great they are.",
    "spent the interview telling us they're the best team going.",
    "hyped themselves up as the greatest tag team alive.",
};

// Slot 1 is the manager and {s2} the worker; self_promotion loads entry 2 before saying this pool.
const PlainLine manager_puts_worker_over{
    "hyped {s2} up, talking about what {2:he|she} was going to do.",
    "told us that {s2} is the best thing since sliced bread, and that {2:he|she} will prove it soon.",
    "spent the interview putting {s2} over.",
};

const PlainLine manager_puts_team_over{
    "spent the interview putting them over as a great tag team.",
    "talked up the team as the best in the business.",
    "told us the team are unbeatable, which is what managers always say.",
};

// ---- Single worker -----------------------------------------------------------

const PlainLine no_charisma{
    "You know, i think my dog has more charisma than this ",
    "I've seen more personality in a bowl of cold porridge than in this ",
    "Somebody book a personality transplant for this ",
};
// Completes the no_charisma sentence, which stops at "this ": "...than in this " + "guy. ".
const PlainLine guy_or_chick{"{1:guy. |chick. }"};

// Said only by single(), when the speaker's charisma is above 80 and the gender is not -1.
const PlainLine looker_asides{
    "Well hello there. I'd listen to her read the phone book. ",
    "Finally, something on this show worth looking at. ",
};

// Each opening stops mid-sentence, and he_or_she plus a closing pool finish it: "...Anyway, i
// think " + "she " + "was filling time. ".
const PlainLine missed_it{
    "I went downstairs to get a beer. When i came back, i caught the end of this interview. I think ",
    "My alcohol-induced haze meant i missed most of this....screw it. I heard enough to realise that ",
    "I spent most of this one searching the fridge for the last beer. From what i heard, ",
    "I flicked over to the other channel for a bit, there was a film on with explosions. When i came back, it sounded like ",
    "I got bored and stopped paying attention. If you don't like it, go write your own reviews. Anyway, i think ",
};
const PlainLine he_or_she{"{1:he |she }"};

// Pools from here to single_feud follow "he " or "she ", so each starts in lower case and ends in
// a blank.
const PlainLine single_pointless{
    "was rambling aimlessly. ",
    "had no real point to make. ",
    "was filling time. ",
};

const PlainLine single_attack{
    "was verbally abusing {f2}. Remember kids, verbal abuse is not big or clever. But it is funny. ",
    "was talking trash about {f2}. ",
    "was calling {f2} all sorts of names. Charming. ",
};

const PlainLine single_hype{
    "wanted to rip into {f2}. Looks like we'll be seeing them fight then. ",
    "was hyping up a match with {f2}. ",
    "was telling {f2} to get ready for a beating. ",
};

const PlainLine single_turns_heel{
    "wanted to convince us that {1:he |she }was a bad guy now. ",
    "was turning heel. It was nice of {1:him |her }to let us know in advance. ",
    "was trying to turn heel. ",
};
const PlainLine single_turns_face{
    "wanted to convince us that {1:he |she }was one of the good guys now. Sure. ",
    "was turning {1:his |her }back on the dark side. ",
    "was trying to turn face. ",
};
const PlainLine single_leaves_tweener{
    "was going to move away from being a tweener by getting into a fight with {f2}. How nice. ",
};
// The face slot holds the turn to heel and the heel slot the turn to face, so the line tells the
// speaker's move away from his present alignment; a tweener moves by a fight with {f2}.
const ByAlignment single_turn{single_turns_heel, single_turns_face, single_leaves_tweener};

const PlainLine single_feud{
    "was building up the feud with {f2}. ",
    "kept the feud with {f2} ticking over. ",
    "was pouring petrol on the feud with {f2}. ",
};

// ---- Tag team ----------------------------------------------------------------

const PlainLine two_women{
    "Two women on my screen at once. Best segment of the night, and i haven't even heard it yet. ",
    "Ladies, ladies, ladies. Now THIS is what i tune in for. ",
};

// Said when either of the first two entries is a man. loads_a_man is false for an entry that fails
// to load, so a team with such an entry gets two_women instead.
const PlainLine tag_missed_it{
    "I know i'm supposed to be reviewing this, but the phone rang, and i missed this segment. I think they ",
    "I nipped out for a beer during this one. From the bits i caught, they ",
    "I dozed off halfway through this. Pretty sure they ",
};

const PlainLine tag_pointless{
    "had no real point to make. Pointless interviews rule! ",
    "were just filling time. ",
    "rambled on for a bit and then wandered off. ",
};

// {n34} names both target entries, 3 and 4, together.
const PlainLine tag_attack{
    "were talking trash about {n34}. ",
    "were verbally abusing {n34}. ",
    "were calling {n34} names. How grown up. ",
};

const PlainLine tag_hype{
    "were out there to hype a match against {n34}. ",
    "wanted a fight with {n34}, and soon. ",
    "were hyping up a clash with {n34}. ",
};

// Unlike the single and manager turns, the team's turn does not depend on alignment.
const PlainLine tag_turn{
    "were turning. That's nice. ",
    "were changing their ways. Whoop-de-doo. ",
};

const PlainLine tag_feud{
    "were building up the feud with {n34}. ",
    "kept the feud with {n34} going. ",
    "were stoking the fires of their feud with {n34}. ",
};

// ---- Worker with manager -----------------------------------------------------

const PlainLine manager_pointless{
    "was filling time. That's what we need on this show - more filler material. ",
    "had nothing to say, and said it at great length. ",
    "was wasting everyone's time, mine included. ",
};

// The two pointers are shared by all three attack pools, so only the first sentence of each
// differs with the worker's alignment.
constexpr const char* manager_trash_talk = "was talking trash about {f3}. ";
constexpr const char* manager_name_calling = "was out there to call {f3} some names. That is so immature. ";
// manager_attack is chosen by the alignment of entry 2, the worker, not of the manager who speaks.
const PlainLine manager_attack_for_face{
    "was verbally abusing {f3} on behalf of {f2}. That's great, because nothing says heroic babyface like a wrestler who needs someone to talk on their behalf. ",
    manager_trash_talk,
    manager_name_calling,
};
const PlainLine manager_attack_for_heel{
    "was verbally abusing {f3} on behalf of {f2}. That's great, because nothing says scary heel like a wrestler who needs someone to talk on their behalf. ",
    manager_trash_talk,
    manager_name_calling,
};
const PlainLine manager_attack_for_tweener{
    "was verbally abusing {f3} on behalf of {f2}. That's great, because nothing says bad ass like a wrestler who needs someone to talk on their behalf. ",
    manager_trash_talk,
    manager_name_calling,
};
const ByAlignment manager_attack{manager_attack_for_face, manager_attack_for_heel, manager_attack_for_tweener};

const PlainLine manager_hype{
    "was out there to hype a match for {s2} against {f3}. ",
    "wanted to rip into {f3}. I'm guessing {s2} will be doing the fighting though. ",
    "was on hype duty tonight, this time for a match between {f2} and {f3}. ",
};

// As with single_turn, the face slot holds the turn to heel: a face worker's manager announces a
// heel turn, and a heel worker's a face turn.
const PlainLine manager_turns_worker_heel{
    "wanted to convince us that {f2} was now a heel. ",
    "was letting us know that {f2} was turning heel. It was nice of {1:him |her }to spoil the surprise for the rest of us. ",
    "was putting across that {f2} was trying to turn heel. ",
};
const PlainLine manager_turns_worker_face{
    "wanted to convince us that {f2} is a good guy now. Yeah, and i'm a ballet dancer. ",
    "was telling us that {f2} was turning {2:his back on the ways of the heel. About time too. |her back on the ways of the heel. About time too. }",
    "was trying to convince us that {f2} was turning face. Oh joy. ",
};
const PlainLine manager_leads_worker_out_of_tweener{
    "was going to help {f2} move away from being a tweener by pointing {2:him|her} toward a fight with {f3}. Wow, what a great plan. That must have taken days to think up. ",
};
// Looked up with entry 2 as well, so the worker's alignment decides the turn the manager
// announces.
const ByAlignment manager_turn{manager_turns_worker_heel, manager_turns_worker_face,
                               manager_leads_worker_out_of_tweener};

const PlainLine manager_feud{
    "was stirring things up between {s2} and {f3}. FEUDS MEAN RATINGS, PEOPLE. ",
    "talked trash about {f3}, continuing the feud with {f2}. ",
    "was building up the feud between {f3} and {f2}. ",
};

// ---- Tag team with manager ---------------------------------------------------

const PlainLine team_manager_missed_it{
    "I know i'm supposed to be reviewing this, but the phone rang, and i missed this segment. I think that {f1} ",
    "I went hunting for a beer and missed most of this. What i did hear was that {f1} ",
    "Yawn. I drifted off during this one, but i'm fairly sure that {f1} ",
};

const PlainLine team_manager_pointless{
    "had no real point to make. They needed a manager for that? ",
    "was talking for the sake of talking. ",
    "rambled on about nothing much. ",
};

// {n45} names the target entries 4 and 5; {1:his |her } follows the manager in slot 1.
const PlainLine team_manager_attack{
    "was verbally abusing {n45} on behalf of {1:his |her }team. ",
    "was talking trash about {n45}. ",
    "was having a go at {n45}, which took up a whole segment for no good reason. What a waste. ",
};

const PlainLine team_manager_hype{
    "was out there to hype a match for {1:his team |her team }against {n45}. ",
    "wanted to rip into {n45}. Feel the excitement! ",
    "was on hype duty tonight, this time for a match against {n45}. ",
};

const PlainLine team_manager_turn{
    "wanted to turn {1:his team. |her team. }Talk about anticlimatic turns...couldn't they have just done a run-in on someone, the old fashioned way? ",
    "was announcing that {1:his team |her team }were turning. ",
};

// {t23} names the manager's team, entries 2 and 3.
const PlainLine team_manager_feud{
    "kept the feud between {t23} and {n45} going by talking trash. ",
    "talked trash about {n45}, continuing their feud with {t23}. ",
    "was building up the feud with {n45}. ",
};

// ---- What each speaker says for each purpose --------------------------------

// The pool of one purpose: a pool, or three where the alignment of a worker
// (a participant entry) decides.
struct Closing {
  // Not explicit, so a bare PlainLine in the Closings braces converts to a closing with a single
  // pool; the pair form {pools, entry} picks a pool later by alignment.
  Closing(const PlainLine& pool) : pool(&pool) {}
  Closing(const ByAlignment& pools, int entry) : pools(&pools), entry(entry) {}

  // Exactly one of pool and pools is set by the constructors; close() tests pools for null to tell
  // which.
  const PlainLine* pool = nullptr;
  const ByAlignment* pools = nullptr;
  int entry = 0;
};

// One closing for each purpose that close() handles; any other purpose adds no closing.
struct Closings {
  Closing pointless, verbal_attack, hype_match, turn, continue_feud;
};

// Entry 1 is the speaker, so a single worker's turn follows his own alignment.
const Closings single_closings{single_pointless, single_attack, single_hype, {single_turn, 1}, single_feud};
const Closings tag_closings{tag_pointless, tag_attack, tag_hype, tag_turn, tag_feud};
// Entry 2 is the worker; both the attack and the turn are chosen by his alignment.
const Closings manager_closings{manager_pointless, {manager_attack, 2}, manager_hype, {manager_turn, 2}, manager_feud};
const Closings team_manager_closings{team_manager_pointless, team_manager_attack, team_manager_hype,
                                     team_manager_turn, team_manager_feud};

// ---- The review --------------------------------------------------------------

// The alignment of a worker in the player's promotion, loading him.
std::string alignment_of(int16_t id) {
  // An unknown worker counts as a face. Otherwise the alignment is read with the player's
  // promotion id after the load.
  if (!core::find_wres(id)) return "F";
  return core::slot_disposition(core::player_fed_id);
}

// Loads the worker; true when it is a man.
bool loads_a_man(int16_t id) { return core::find_wres(id) && core::wres_rec.gender == -1; }

// Supplies voice 1's sentences for the hooks of InterviewReview. Which hook runs for a segment is
// not decided in this class.
class Review final : public InterviewReview {
 public:
  using InterviewReview::InterviewReview;

 private:
  void stable() override;
  void self_promotion() override;
  // The openings of each speaker, then what was said for the purpose.
  void single() override;
  void tag_team() override;
  void with_manager() override;
  void team_with_manager() override;
  // Adds the pool for the segment's purpose. It is shared by all four speaker kinds except stable
  // and self promotion.
  void close(const Closings& closings);
};

void Review::stable() {
  // An entry of 0 means the stable has no target, so only the general pools can be said.
  if (entry(2) == 0) {
    if (segment_.purpose == purpose::stable_promotion) {
      say(stable_put_over);
    } else {
      say(stable_nothing_to_say);
      mark_pointless();
    }
    return;
  }
  // Loads the target before any target pool; the return value is not checked.
  core::find_wres(entry(2));
  switch (segment_.purpose) {
    case purpose::verbal_attack:
      say(stable_attack);
      break;
    case purpose::hype_match:
      say(stable_hype);
      break;
    case purpose::none:
      say(stable_pointless);
      mark_pointless();
      break;
    // Turn and feud purposes, among others, add nothing for a stable with a target.
    default:
      break;
  }
}

void Review::self_promotion() {
  switch (segment_.style) {
    case kind::single:
      say(he_or_she_speaks);
      say(single_put_over);
      break;
    case kind::tag_team:
      say(they_speak);
      say(team_put_over);
      break;
    case kind::with_manager:
      say(he_or_she_speaks);
      core::find_wres(entry(2));
      say(manager_puts_worker_over);
      break;
    case kind::team_with_manager:
      say(he_or_she_speaks);
      say(manager_puts_team_over);
      break;
    // Any other style adds no words at all, not even the opening.
    default:
      break;
  }
}

void Review::single() {
  // Loads the speaker so that charisma and gender come from his record. Every gender other than -1
  // counts as a woman.
  core::find_wres(entry(1));
  const int16_t charisma = core::wres_rec.charisma;
  const bool woman = core::wres_rec.gender != -1;
  // The two asides exclude each other. With charisma 35, "...than this " + "guy. " comes before
  // missed_it; with 85 and a woman, a looker aside; from 40 to 80, neither.
  if (charisma < 40) {
    say(no_charisma);
    say(guy_or_chick);
  }
  if (charisma > 80 && woman) say(looker_asides);
  say(missed_it);
  say(he_or_she);
  close(single_closings);
}

void Review::tag_team() {
  const bool first_a_man = loads_a_man(entry(1));
  const bool second_a_man = loads_a_man(entry(2));
  // Two women open with their own pool and "They ". Otherwise tag_missed_it, which already ends
  // with "they ", opens the piece.
  if (!first_a_man && !second_a_man) {
    say(two_women);
    say(they_speak);
  } else {
    say(tag_missed_it);
  }
  close(tag_closings);
}

void Review::with_manager() {
  // Loads entry 1, the manager, before the opening and he_or_she.
  core::find_wres(entry(1));
  say(missed_it);
  say(he_or_she);
  close(manager_closings);
}

void Review::team_with_manager() {
  // Loads the manager, whose pronoun the team closings use in {1:his |her }.
  core::find_wres(entry(1));
  say(team_manager_missed_it);
  close(team_manager_closings);
}

void Review::close(const Closings& closings) {
  const Closing* closing = nullptr;
  switch (segment_.purpose) {
    // A purpose of none also marks the segment pointless, as stable() does.
    case purpose::none:
      closing = &closings.pointless;
      mark_pointless();
      break;
    case purpose::verbal_attack:
      closing = &closings.verbal_attack;
      break;
    case purpose::hype_match:
      closing = &closings.hype_match;
      break;
    case purpose::turn:
      closing = &closings.turn;
      break;
    case purpose::continue_feud:
      closing = &closings.continue_feud;
      break;
    default:
      // Unlisted purposes return here, so closing is never null past the switch.
      return;
  }
  if (closing->pools == nullptr) {
    say(*closing->pool);
  } else {
    // For example, manager_closings with the turn purpose and a worker in entry 2 of disposition
    // "H" take the heel slot, which is manager_turns_worker_face.
    say(closing->pools->of(alignment_of(entry(closing->entry))));
  }
}

}  // namespace

// Builds a Review for the segment and returns what write produces; match_crowd is passed on to
// write by reference.
std::string voice1_review_interview(const core::SegmentRecord& segment, int16_t& match_crowd) {
  return Review(segment).write(match_crowd);
}

}  // namespace narration
