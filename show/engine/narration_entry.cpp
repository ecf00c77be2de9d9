#include "show/engine/narration_entry.h"

#include "core/globals.h"
#include "narration/angles/angles.h"
#include "narration/flows/match_narration.h"
#include "narration/voices/voice1_interview_review.h"
#include "narration/voices/voice2_interview_review.h"
#include "narration/voices/voice2_match_verdict.h"
#include "narration/voices/voice3_interview_review.h"
#include "narration/voices/voice4_interview_review.h"
#include "narration/voices/voice4_match_verdict.h"
#include "show/engine/angle_effects.h"

namespace show {

// The play-by-play follows what the segment's report already holds; a bad
// fall's injury goes to the road agent, a baffled crowd into the rating.
void narrate_match(ShowEngine& show) {
  const std::string play_by_play = narration::narrate_match(show.view.txtroad.text, show.match_crowd);
  show.view.txtreport.text += play_by_play;
}

// The angle's story follows what the segment's report already holds; what
// the angle changes is written once the story is told, so the story names
// the cast as they were.
void narrate_angle(ShowEngine& show) {
  show.view.txtreport.text += narration::narrate_angle();
  angle_effects(show);
}

void voice1_review_interview(ShowEngine& show) {
  show.view.txtreport.text += narration::voice1_review_interview(core::match_rec, show.match_crowd);
}
void voice2_review_interview(ShowEngine& show) {
  show.view.txtreport.text += narration::voice2_review_interview(core::match_rec, show.match_crowd);
}
void voice3_review_interview(ShowEngine& show) {
  show.view.txtreport.text += narration::voice3_review_interview(core::match_rec, show.match_crowd);
}
void voice4_review_interview(ShowEngine& show) {
  show.view.txtreport.text += narration::voice4_review_interview(core::match_rec, show.match_crowd);
}

std::string voice2_rate_match(int v) { return narration::voice2_rate_match(static_cast<int16_t>(v)); }
std::string voice4_rate_match(int v) { return narration::voice4_rate_match(static_cast<int16_t>(v)); }

}  // namespace show
