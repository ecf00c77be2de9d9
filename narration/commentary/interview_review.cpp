/*
 * Writes a commentary voice's review of an interview segment. write picks one block: a stable
 * interview always gets the stable block whatever its purpose; otherwise a self-promotion gets
 * that block whatever its style; otherwise the style picks the block, and an unknown style writes
 * nothing. The derived voice's blocks use the helpers here, which append to text_ and may set the
 * pointless flag, and only after that does write apply the crowd cut. The helpers load workers
 * into the shared core::wres_rec buffer, so each one reads the record right after its own lookup.
 */
#include "narration/commentary/interview_review.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"

namespace narration {

// An id the file lacks returns the defaults: gender 1, charisma 0, alignment "F". The other fields
// are read from the record that find_wres has just loaded.
ReviewedWorker reviewed(int16_t id) {
  if (!core::find_wres(id)) return {};
  return {core::wres_rec.gender, core::wres_rec.charisma, core::wres_rec.speaks,
          core::slot_disposition(core::player_fed_id)};
}

std::string InterviewReview::write(int16_t& match_crowd) {
  if (segment_.style == interview_kind::stable) {
    stable();
  } else if (segment_.purpose == interview_purpose::self_promotion) {
    self_promotion();
  } else {
    switch (segment_.style) {
      case interview_kind::single:
        single();
        break;
      case interview_kind::tag_team:
        tag_team();
        break;
      case interview_kind::with_manager:
        with_manager();
        break;
      case interview_kind::team_with_manager:
        team_with_manager();
        break;
      default:
        break;
    }
  }
  // The arithmetic is done in int and floored at 0. For example, a crowd of 6 on a pointless
  // interview gives -4, stored as 0; a crowd of 50 gives 40. The flag cuts 10 only once, however
  // many times it was set.
  int crowd = match_crowd;
  if (pointless_) crowd -= 10;
  match_crowd = static_cast<int16_t>(crowd < 0 ? 0 : crowd);
  return text_;
}

bool InterviewReview::man_or_woman(int k) const {
  if (!core::find_wres(entry(k))) return false;
  return core::wres_rec.gender == -1 || core::wres_rec.gender == 0;
}

// Only the none purpose marks the interview pointless. A purpose not listed here adds no text.
void InterviewReview::close(const Purposes& purposes, const std::function<void()>& turn) {
  switch (segment_.purpose) {
    case interview_purpose::none:
      say(purposes.pointless);
      mark_pointless();
      break;
    case interview_purpose::verbal_attack:
      say(purposes.verbal_attack);
      break;
    case interview_purpose::hype_match:
      say(purposes.hype_match);
      break;
    case interview_purpose::turn:
      turn();
      break;
    case interview_purpose::continue_feud:
      say(purposes.continue_feud);
      break;
    default:
      break;
  }
}

// Each alignment gets the opposite line: a face "F" gets the heel line and a heel "H" gets the
// face line. A missing worker defaults to "F" and so turns heel; any other alignment says nothing.
void InterviewReview::say_turn(int k, const PlainLine& heel, const PlainLine& face,
                               const std::function<void()>& tweener) {
  const std::string alignment = reviewed(entry(k)).alignment;
  if (alignment == "F") say(heel);
  if (alignment == "H") say(face);
  if (alignment == "T") tweener();
}

void InterviewReview::say_tag_talk(const TagTalk& remarks) {
  const int c1 = reviewed(entry(1)).charisma;
  const int c2 = reviewed(entry(2)).charisma;
  // The comparisons are strict. With 70 and 35, 40 > 35 gives second_cannot_keep_up. With 40 and
  // 35 there is no gap, and the sum of 75 < 80 gives nobody_can_talk. A gap of exactly 30 does not
  // count.
  if (c1 - 30 > c2) {
    say(remarks.second_cannot_keep_up);
  } else if (c2 - 30 > c1) {
    say(remarks.first_cannot_keep_up);
  } else if (c1 + c2 < 80) {
    say(remarks.nobody_can_talk);
  }
}

bool InterviewReview::worker_outtalks_manager() const {
  const int manager = reviewed(entry(1)).charisma;
  const ReviewedWorker worker = reviewed(entry(2));
  // A tie goes to the manager, and the worker must also have speaks == -1.
  return worker.charisma > manager && worker.speaks == -1;
}

bool InterviewReview::team_outtalks_manager() const {
  const int manager = reviewed(entry(1)).charisma;
  const int first = reviewed(entry(2)).charisma;
  const int second = reviewed(entry(3)).charisma;
  // The integer division truncates: 61 and 60 average to 60, which does not beat a manager of 60.
  return (first + second) / 2 > manager;
}

void InterviewReview::stable_block(const StablePools& pools) {
  // An entry 2 of 0 means the stable has no target. The targeted pools go through say_for on entry
  // 2, so a target who is neither a man nor a woman gets no words.
  if (entry(2) == 0) {
    if (segment_.purpose == interview_purpose::stable_promotion) {
      say(pools.put_over);
    } else {
      say(pools.nothing_to_say);
      mark_pointless();
    }
    return;
  }
  switch (segment_.purpose) {
    case interview_purpose::verbal_attack:
      say_for(pools.verbal_attack, 2);
      break;
    case interview_purpose::hype_match:
      say_for(pools.hype_match, 2);
      break;
    case interview_purpose::none:
      say(pools.pointless);
      mark_pointless();
      break;
    default:
      break;
  }
}

void InterviewReview::self_promotion_block(const SelfPromotionPools& pools) {
  switch (segment_.style) {
    case interview_kind::single:
      say_for(pools.he_or_she, 1);
      say_for(pools.single, 1);
      break;
    case interview_kind::tag_team:
      say(pools.they);
      // The tag team's pools are drawn without a gender check. The manager forms check entry 1 for
      // the opener and entry 2 for the worker.
      say(pools.team);
      break;
    case interview_kind::with_manager:
      say_for(pools.he_or_she, 1);
      say_for(pools.manager_worker, 2);
      break;
    case interview_kind::team_with_manager:
      say_for(pools.he_or_she, 1);
      say(pools.manager_team);
      break;
    default:
      break;
  }
}

}  // namespace narration
