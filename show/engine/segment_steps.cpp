// The steps of a segment that the report fills in. Until it does, each
// keeps to what the rest of the show relies on: the detail builders show
// the rating boxes.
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

}  // namespace show
