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

namespace test_form_layout {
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

// A window with a Back, Exit or Close button names it as its way out, so the
// title bar closes it the same way; the windows that must be answered offer
// no close at all.
TEST(FormLayout, EveryWindowWithABackExitOrCloseButtonClosesByIt) {
  const std::set<std::string> answered = {"frmIncident", "frmDisclaimer", "frmGorvy", "frmWait"};
  forms::for_each_form_type([&](forms::Form& form) {
    if (answered.count(form.name())) {
      EXPECT_FALSE(form.has_way_out()) << form.name();
      return;
    }
    for (const forms::Control* control : form.controls()) {
      const auto* button = dynamic_cast<const forms::CommandButton*>(control);
      const auto* label = dynamic_cast<const forms::Label*>(control);
      const std::string caption = button ? button->caption() : label ? label->caption() : "";
      if (caption == "Back" || caption == "Exit" || caption == "Close") {
        EXPECT_TRUE(form.has_way_out()) << form.name() << " has a \"" << caption
                                        << "\" button: name it in the control table with set_way_out";
      }
    }
  });
}

// Enter presses a window's Done: wherever a window has one, it is the
// window's default button.
TEST(FormLayout, EveryDoneButtonIsItsWindowsDefault) {
  int done_buttons = 0;
  forms::for_each_form_type([&](forms::Form& form) {
    for (const forms::Control* control : form.controls()) {
      const auto* button = dynamic_cast<const forms::CommandButton*>(control);
      if (button == nullptr || button->caption() != "Done") continue;
      ++done_buttons;
      EXPECT_TRUE(button->is_default()) << form.name() << "." << button->name();
    }
  });
  EXPECT_GT(done_buttons, 0);
}

}  // namespace
}  // namespace test_form_layout
