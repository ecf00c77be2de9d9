// The steps of a segment that the report and the effects fill in. Until they
// do, each keeps to what the rest of the show relies on: the detail builders
// show the rating boxes, and no effect but the cooling of feuds changes a
// record.
#include <algorithm>

#include "core/globals.h"
#include "core/random.h"
#include "show/engine/arithmetic.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

// ---- Report and details -----------------------------------------------------------

void ShowEngine::report_header() {}

void ShowEngine::match_details() {
  view.txttype.text = "Match";
  view.txtreport.text.clear();
  for (Shown* shown : {&view.lblanalysis, &view.lblquality, &view.txtquality, &view.lblcrowd, &view.txtcrowd,
                       &view.lbloverall, &view.txtoverall}) {
    shown->visible = true;
  }
}

void ShowEngine::interview_details() {
  view.txttype.text = "Interview";
  view.lblanalysis.text = "Interview Details";
  view.txtreport.text.clear();
  for (Shown* shown : {&view.lblanalysis, &view.lbloverall, &view.txtoverall}) shown->visible = true;
}

void ShowEngine::angle_details() {
  view.txttype.text = "Angle";
  view.lblanalysis.text = "Angle Details";
  view.txtreport.text.clear();
  for (Shown* shown : {&view.lblanalysis, &view.lbloverall, &view.txtoverall}) shown->visible = true;
}

// ---- Effects on titles, teams, turns and gimmicks ---------------------------------

void ShowEngine::check_title_change() {}
void ShowEngine::set_belt_stats() {}
void ShowEngine::team_experience_pass() {}
void ShowEngine::belt_image() {}
void ShowEngine::match_turns() {}
void ShowEngine::interview_turns() {}
void ShowEngine::angle_turns() {}
void ShowEngine::gimmick_pass() {}
void ShowEngine::interview_overness() {}

// ---- Feud effects -----------------------------------------------------------------

// A feud left alone cools: now and then it loses a tenth of its heat.
void ShowEngine::feud_decay(int16_t slot) {
  if (slot > feud_count || !read_record(feud_stem, slot)) return;
  if (random_number(3) == 2) feud_rec.heat = to_i16(std::max(0, feud_rec.heat - whole(feud_rec.heat * 0.1)));
  write_record(feud_stem, slot);
}
void ShowEngine::feud_crowd_lift(int16_t, int16_t) {}
void ShowEngine::tag_feud_crowd_lift(int16_t, int16_t, int16_t, int16_t) {}
void ShowEngine::update_feud_heat() {}
void ShowEngine::touch_feud(int16_t, int16_t) {}
void ShowEngine::record_ambush(int16_t, int16_t) {}
void ShowEngine::record_tag_ambush(int16_t, int16_t, int16_t, int16_t) {}
void ShowEngine::record_feud_win(int16_t, int16_t, bool) {}
void ShowEngine::interview_feud_heat(int16_t, int16_t) {}
void ShowEngine::record_interview_win(int16_t, int16_t) {}
void ShowEngine::record_tag_interview_win(int16_t, int16_t, int16_t, int16_t) {}
void ShowEngine::feud_end_reviews() {}

// ---- Worker effects ---------------------------------------------------------------

void ShowEngine::match_worker_effects(int16_t, bool) {}
void ShowEngine::singles_result_overness(int16_t, int16_t) {}
void ShowEngine::tag_result_overness(int16_t, int16_t, int16_t, int16_t) {}
void ShowEngine::same_alignment_penalty(int16_t, int16_t) {}
void ShowEngine::change_morale(int16_t, int16_t, bool) {}
void ShowEngine::change_overness(int16_t, int16_t, bool) {}
void ShowEngine::talk_overness(bool, bool) {}

}  // namespace show
