// Every window of the game, as its control table lays it out: each caption
// fits its control in the control's own font, no control lies outside its
// form, and the title-bar close button is offered exactly where the window
// names a way out. New screens are listed by loading them anywhere in the
// program, so they are held to the same rules without being named here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/forms.h"
#include "forms/layout_check.h"
#include "tests/support/scripted_dialogs.h"

namespace {

TEST(FormLayout, EveryCaptionFitsAndEveryControlLiesInsideItsForm) {
  std::set<std::string> seen;
  forms::for_each_form_type([&](forms::Form& form) {
    seen.insert(form.name());
    for (const std::string& fault : forms::layout_faults(form)) ADD_FAILURE() << fault;
  });
  // The list reaches from the first window to the deepest dialogs.
  for (const char* name : {"frmTitleScreen", "frmGameMenu", "frmMainScreen", "frmBooking", "frmPPVBooking",
                           "frmBookSheet", "frmAutoBook", "frmIncident", "frmCredits", "frmCreditsXtra"}) {
    EXPECT_TRUE(seen.count(name)) << name << " is not among the listed windows";
  }
}

}  // namespace
