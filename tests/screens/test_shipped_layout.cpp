// Every screen a player reaches from the main screen and from the cards, and
// every record editor, filled from the shipped database, holds its texts
// whole: the lists' and combo boxes' entries, the buttons' and labels'
// captions, with the new-game screen showing every promotion in turn and the
// game run by the promotion of the longest name. Each screen is opened, then
// each of its buttons is pressed in turn from a fresh start; every question
// is answered No.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "core/globals.h"
#include "core/random.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
#include "games/frmDisclaimer.h"
#include "games/frmGameMenu.h"
#include "games/frmNewGame.h"
#include "games/frmPickSaveSlot.h"
#include "games/frmTitleScreen.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmTop100.h"
#include "tests/support/shipped_folder.h"
#include "tests/support/temp_game_folder.h"

namespace test_shipped_layout {
namespace {

// A player who looks and keeps: No to every question, OK to every message,
// the proposed text in every input box.
class LookingDialogs : public forms::DialogService {
 public:
  LookingDialogs() : previous_(forms::dialog_service()) { forms::set_dialog_service(this); }
  ~LookingDialogs() override { forms::set_dialog_service(previous_); }
  LookingDialogs(const LookingDialogs&) = delete;
  LookingDialogs& operator=(const LookingDialogs&) = delete;

  forms::Answer show_message(std::string_view, forms::Buttons buttons, forms::Icon, std::string_view) override {
    return forms::is_question(buttons) ? forms::Answer::no : forms::Answer::ok;
  }
  std::string show_input(std::string_view, std::string_view, std::string_view proposed) override {
    return std::string(proposed);
  }

 private:
  forms::DialogService* previous_;
};

std::string name_of(const forms::Control& control) {
  return control.name() + (control.index() >= 0 ? "(" + std::to_string(control.index()) + ")" : "");
}

// The buttons of the window the player can press, its way out left aside.
std::vector<std::string> pressable(const forms::Form& form) {
  std::vector<std::string> names;
  for (const forms::Control* control : form.controls()) {
    const auto* button = dynamic_cast<const forms::CommandButton*>(control);
    if (button != nullptr && control != form.way_out_control() && button->takes_clicks()) {
      names.push_back(name_of(*control));
    }
  }
  return names;
}

forms::CommandButton* button_named(const forms::Form& form, const std::string& name) {
  for (forms::Control* control : form.controls()) {
    if (name_of(*control) == name) return dynamic_cast<forms::CommandButton*>(control);
  }
  return nullptr;
}

class ShippedLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!copy_shipped_game_folder(game_.path())) GTEST_SKIP() << "no game folder was built";
    core::reset_globals();
    forms::reset_program_ended();
    core::seed_random(5);
  }
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    core::reset_globals();
  }

  // Every fault of every window shown, each named once.
  void check(const std::string& step) {
    for (forms::Form* form : forms::visible_forms()) {
      for (const std::string& fault : forms::layout_faults(*form)) {
        if (faults_.insert(fault).second) ADD_FAILURE() << step << ": " << fault;
      }
    }
  }

  // A way to a screen from a fresh start.
  struct Opener {
    std::string name;
    std::function<void()> open;
  };

  // Each screen opened, then each of its buttons pressed in turn, the screen
  // opened afresh for every one; the windows met are added to `screens`.
  void tour(const std::vector<Opener>& openers, std::set<std::string>& screens) {
    for (const Opener& opener : openers) {
      opener.open();
      check(opener.name);
      const forms::Form* screen = forms::visible_forms().back();
      const std::string screen_name = screen->name();
      screens.insert(screen_name);
      for (const std::string& button : pressable(*screen)) {
        opener.open();
        const forms::Form* again = forms::visible_forms().back();
        ASSERT_EQ(again->name(), screen_name) << opener.name << " opened another screen";
        button_named(*again, button)->click();
        for (const forms::Form* form : forms::visible_forms()) screens.insert(form->name());
        check(screen_name + " " + button);
      }
    }
  }

  // The main screen loaded afresh, the year's top 100 looked at and closed.
  frmMainScreen& fresh_main() {
    forms::unload_all();
    forms::load<frmMainScreen>();
    if (forms::is_loaded<frmTop100>()) {
      check("the top 100");
      forms::instance<frmTop100>().cmdback.click();
    }
    return forms::instance<frmMainScreen>();
  }

  TempGameFolder game_;
  LookingDialogs dialogs_;
  std::set<std::string> faults_;
};

TEST_F(ShippedLayout, EveryScreenHoldsTheShippedDatabasesLongestNames) {
  forms::load<frmTitleScreen>().imgTitle.click();
  forms::instance<frmDisclaimer>().cmdcontinue.click();
  ASSERT_TRUE(forms::is_loaded<frmGameMenu>());

  // The data editor over the shipped database: every editor it opens.
  const auto fresh_editor = [] {
    forms::unload_all();
    forms::load<frmGameMenu>().cmdeditor.click();
  };
  std::set<std::string> screens;
  tour({{"the data editor", fresh_editor}}, screens);

  forms::unload_all();
  forms::load<frmGameMenu>().cmdnewgame.click();
  ASSERT_TRUE(forms::is_loaded<frmNewGame>());
  frmNewGame& new_game = forms::instance<frmNewGame>();
  ASSERT_GT(new_game.cmbPromo.list_count(), 1);
  int longest = 0;
  for (int i = 0; i < new_game.cmbPromo.list_count(); ++i) {
    new_game.cmbPromo.set_list_index(i);
    check("the new game with " + new_game.cmbPromo.list(i));
    if (new_game.cmbPromo.list(i).size() > new_game.cmbPromo.list(longest).size()) longest = i;
  }
  new_game.cmbPromo.set_list_index(longest);
  new_game.cmdbegin.click();
  forms::instance<frmPickSaveSlot>().cmdload[0].click();
  ASSERT_TRUE(forms::is_loaded<frmMainScreen>());

  // The screens of the main screen's buttons, and the two cards.
  std::vector<Opener> openers;
  for (const std::string& name : pressable(fresh_main())) {
    if (name == "cmdnext" || name == "cmdquit") continue;
    openers.push_back({name, [this, name] { button_named(fresh_main(), name)->click(); }});
  }
  openers.push_back({"the TV card", [this] {
                       fresh_main().set_enabled(false);
                       forms::load<frmBooking>();
                     }});
  openers.push_back({"the event card", [this] {
                       fresh_main().set_enabled(false);
                       forms::load<frmPPVBooking>();
                     }});
  tour(openers, screens);

  // The tour reaches deep into the offices and the editor.
  for (const char* name : {"frmUser", "frmFed", "frmFedSponsor", "frmRoster", "frmOtherWres", "frmCriteria",
                           "frmOtherFed", "frmOtherBio", "frmTelevision", "frmBooking", "frmPPVBooking",
                           "frmEditWrestlers", "frmEditPromo", "frmEditSponsor"}) {
    EXPECT_TRUE(screens.count(name)) << name << " was not reached";
  }
}

}  // namespace
}  // namespace test_shipped_layout
