// Every window of the game, as its control table lays it out: each caption
// fits its control in the control's own font, no control lies outside its
// form, the window fits a 1024x768 screen with its frame, and the title-bar
// close button is offered exactly where the window names a way out. New screens are listed by loading them anywhere in the
// program, so they are held to the same rules without being named here.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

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

// The words of a caption: the caption "OK\Ignore" holds OK and Ignore.
std::set<std::string> words_of(const std::string& caption) {
  std::set<std::string> words;
  std::string word;
  for (const char c : caption + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

// The button that answers a dialog: it says Done, OK, Change, Add or Rename
// (not "Cancel Change").
bool answers(const forms::CommandButton& button) {
  const std::set<std::string> words = words_of(button.caption());
  if (words.count("Cancel")) return false;
  for (const char* word : {"Done", "OK", "Change", "Add", "Rename"}) {
    if (words.count(word)) return true;
  }
  return false;
}

// Enter in a dialog presses its Done (or OK, Change, Add): every window that
// asks one thing is found by its shape, not named, so a dialog added later
// without a default button fails here. A dialog is a window with at most two
// buttons besides its way out and no box that takes Enter as a new line.
// Every button's click is only counted here.
TEST(FormLayout, EnterPressesTheAnsweringButtonOfEveryDialog) {
  std::set<std::string> dialogs;
  forms::for_each_form_type([&](forms::Form& form) {
    std::vector<forms::CommandButton*> buttons;
    std::vector<const forms::CommandButton*> pressed;
    bool takes_enter = false;
    for (forms::Control* control : form.controls()) {
      if (auto* box = dynamic_cast<const forms::TextBox*>(control)) {
        takes_enter = takes_enter || (box->multi_line() && !box->locked());
      }
      auto* button = dynamic_cast<forms::CommandButton*>(control);
      if (button == nullptr) continue;
      button->on_click([&pressed, button] { pressed.push_back(button); });
      buttons.push_back(button);
    }
    const forms::Control* way_out = form.way_out_control();
    std::vector<const forms::CommandButton*> others;
    bool answered = false;
    for (const forms::CommandButton* button : buttons) {
      if (button == way_out || button->index() >= 0) continue;
      others.push_back(button);
      answered = answered || answers(*button);
    }
    if (takes_enter || others.empty() || others.size() > 2 || !answered) return;
    dialogs.insert(form.name());
    pressed.clear();
    form.press_key(forms::Key::enter);
    ASSERT_EQ(pressed.size(), 1u) << form.name() << ": Enter pressed no button";
    EXPECT_TRUE(answers(*pressed.front())) << form.name() << ": Enter pressed \"" << pressed.front()->caption()
                                           << "\"";
  });
  // Among them the one-box dialogs of every office.
  for (const char* name : {"frmShowName", "frmStaffNameChange", "frmAddTeam", "frmNameChange", "frmAddBelt",
                           "frmAddEvent", "frmBookStyle"}) {
    EXPECT_TRUE(dialogs.count(name)) << name << " was not taken for a dialog";
  }
}

}  // namespace
}  // namespace test_form_layout
