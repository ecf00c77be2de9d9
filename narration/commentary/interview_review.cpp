#include "narration/commentary/interview_review.h"

namespace narration {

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
  int crowd = match_crowd;
  if (pointless_) crowd -= 10;
  match_crowd = static_cast<int16_t>(crowd < 0 ? 0 : crowd);
  return text_;
}

}  // namespace narration
