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
void ShowEngine::feud_end_reviews() {}

}  // namespace show
