// Rating an interview: the crowd hears whoever talks; against a named target
// the interview feeds their feud (the crowd is lifted toward its heat, the
// heat moves toward the interview, and the speakers' side scores a win).
#include "core/globals.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

void ShowEngine::interview_ratings() {
  wear_level = 1;
  const bool feuds_open = open_file(feud_stem);
  match_quality = 0;
  match_crowd = 0;
  segment_overall = 0;

  auto worker = [](int k) { return match_rec.participants[static_cast<std::size_t>(k - 1)]; };
  // A speaker the stable cannot field any more says nothing.
  auto talks = [this](int16_t id) -> int { return id != 0 ? wres_mic_value(id) : 0; };
  // Speaker against target: the crowd is lifted toward their feud's heat and
  // the heat moves toward the interview.
  auto feed_feud = [this](int16_t speaker, int16_t target) {
    feud_crowd_lift(speaker, target);
    interview_feud_heat(speaker, target);
  };

  switch (match_rec.style) {
    case 5: {  // "Stable": its most over member and its best talker
      const int16_t top = stable_top_member(worker(2));
      const int16_t talker = stable_top_talker(match_rec.stable_name, worker(2));
      match_crowd = to_i16((talks(top) + talks(talker)) / 2);
      if (worker(2) != 0) {
        feed_feud(top, worker(2));
        record_interview_win(top, worker(2));
        if (talker != top) {
          feud_crowd_lift(talker, worker(2));
          record_interview_win(talker, worker(2));
        }
      }
      break;
    }
    case 1:  // "Single Worker"
      match_crowd = to_i16(talks(worker(1)));
      if (worker(2) != 0) {
        feed_feud(worker(1), worker(2));
        record_interview_win(worker(1), worker(2));
      }
      break;
    case 2:  // "Tag Team"
      match_crowd = to_i16((talks(worker(1)) + talks(worker(2))) / 2);
      if (worker(3) != 0) {
        feed_feud(worker(1), worker(3));
        record_tag_interview_win(worker(1), worker(2), worker(3), worker(4));
      }
      break;
    case 3:  // "Single Worker With Manager": the manager talks
      match_crowd = to_i16(talks(worker(1)));
      if (worker(3) != 0) {
        feed_feud(worker(1), worker(3));
        record_interview_win(worker(1), worker(3));
        record_interview_win(worker(2), worker(3));
      }
      break;
    case 4:  // "Tag Team With Manager": the manager talks
      match_crowd = to_i16(talks(worker(1)));
      if (worker(4) != 0) {
        feed_feud(worker(1), worker(4));
        record_interview_win(worker(1), worker(4));
        record_tag_interview_win(worker(2), worker(3), worker(4), worker(5));
      }
      break;
    default:
      break;
  }
  if (feuds_open) close_file(feud_stem);
}

}  // namespace show
