// Closing a window by its title bar, or by Escape, does what the window's own
// way out does: the same questions, the same files written, the same windows
// left shown and in use, and the program still running. Each window is run
// three times from the same slot, left by its button, by the title bar and by
// Escape; on the way its captions, filled from the slot, are checked whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "booking/frmBookSheet.h"
#include "booking/frmBooking.h"
#include "booking/staff_booker.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "forms/forms.h"
#include "forms/layout_check.h"
#include "games/frmNotepad.h"
#include "games/frmOptions.h"
#include "mainscreen/frmHistory.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmNews.h"
#include "mainscreen/frmTalk.h"
#include "simulation/day_advance.h"
#include "tests/support/card_fixture.h"
#include "tests/support/quiet_day_steps.h"


namespace test_window_close {
using namespace core;
namespace fs = std::filesystem;

namespace {

constexpr int16_t player_fed = 6;
const Date wednesday = make_date(2003, 3, 12);

// What a player and the disk can tell after a window is gone.
struct Outcome {
  std::vector<std::string> windows;  // shown windows, "(disabled)" marked
  std::map<std::string, std::string> files;
  std::vector<std::string> boxes;  // titles of the message boxes shown
  bool ended = false;
  bool operator==(const Outcome&) const = default;
};

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A window opened for the test, and the button that is its way out.
using Opened = std::pair<forms::Form*, forms::CommandButton*>;

// How the player leaves the window.
enum class Way { button, title_bar, escape };

// Escape is pressed where the player types: in the window's first text box
// or list, when it has one.
void focus_first_box(forms::Form& window) {
  for (forms::Control* control : window.controls()) {
    const forms::ControlKind kind = control->kind();
    if ((kind == forms::ControlKind::text_box || kind == forms::ControlKind::list_box ||
         kind == forms::ControlKind::combo_box) &&
        control->takes_clicks()) {
      control->set_focus();
      return;
    }
  }
}

struct Case {
  const char* window;
  std::function<Opened()> open;        // from the main screen
  std::vector<forms::Answer> answers;  // to the way out's questions
};

Opened tv_card() {
  auto& card = forms::load<frmBooking>();
  return {&card, &card.cmdback};
}

class WindowCloseTest : public CardTest {
 protected:
  void TearDown() override {
    forms::unload_all();
    forms::reset_program_ended();
    restore_day_steps();
    reset_globals();
  }

  // A TV day in slot `slot`: the player's promotion, its show, a booker,
  // an inbox message, notes; the main screen open.
  void start(const std::string& slot) {
    forms::unload_all();
    make_slot(slot);
    game_.make_standard();
    graphical_buttons = flag_false;
    name_the_days();
    name_the_months();
    restore_day_steps();
    new_game_info(player_fed, wednesday).difficulty = 1;
    ASSERT_TRUE(store_game_info());
    PromotionRecord mine = card_promotion(player_fed, 4);
    mine.initials = fixed_text("GRV", 6);
    store_with_rival(mine);
    TvShowRecord show = tv_show("Midweek Mayhem", player_fed, "Wednesday");
    show.slot = "P";
    ASSERT_TRUE(rewrite_file(tv_stem, std::vector<TvShowRecord>{show}));
    ASSERT_TRUE(rewrite_file(wres_stem, lettered_workers(4)));
    StaffRecord booker = basic_staff(1, "Oren Vale", 4, player_fed);
    booker.booker = flag_true;
    ASSERT_TRUE(rewrite_file(staff_stem, std::vector<StaffRecord>{booker}));
    game_.make_file(slot + "/notes.dat", "notes before");
    quiet_day_steps();
    forms::load<frmMainScreen>();
  }

  Outcome leave(const Case& c, const std::string& slot, Way way) {
    start(slot);
    const std::size_t boxes_before = dialogs_.shown().size();
    auto [window, way_out] = c.open();
    EXPECT_TRUE(window->visible());
    EXPECT_TRUE(window->has_way_out());
    // The windows as filled from the slot: every caption whole.
    if (way == Way::button) {
      for (forms::Form* form : forms::visible_forms()) {
        for (const std::string& fault : forms::layout_faults(*form)) ADD_FAILURE() << fault;
      }
    }
    for (forms::Answer answer : c.answers) dialogs_.answer_next(answer);
    switch (way) {
      case Way::button:
        way_out->click();
        break;
      case Way::title_bar:
        window->close_window();
        break;
      case Way::escape:
        focus_first_box(*window);
        window->press_key(forms::Key::escape);
        break;
    }
    EXPECT_EQ(dialogs_.remaining(), 0u);

    Outcome outcome;
    for (forms::Form* form : forms::visible_forms()) {
      outcome.windows.push_back(form->name() + (form->enabled() ? "" : " (disabled)"));
    }
    for (const auto& entry : fs::directory_iterator(game_.path() / slot)) {
      outcome.files[entry.path().filename().string()] = bytes_of(entry.path());
    }
    for (std::size_t k = boxes_before; k < dialogs_.shown().size(); ++k) outcome.boxes.push_back(dialogs_.shown()[k].title);
    outcome.ended = forms::program_ended();
    return outcome;
  }
};

TEST_F(WindowCloseTest, TheTitleBarAndEscapeLeaveEveryWindowAsItsOwnWayOutDoes) {
  const std::vector<Case> cases = {
      {"the TV card, Back asking first", tv_card, {forms::Answer::yes}},
      {"the TV card, the question answered No", tv_card, {forms::Answer::no}},
      {"the staff booker over the TV card",
       [] {
         forms::load<frmBooking>();
         auto& booker = forms::load<frmAutoBook>();
         return Opened{&booker, &booker.cmdback};
       },
       {}},
      {"the booking sheet over the TV card",
       [] {
         forms::load<frmBooking>().cmdbook[0].click();
         auto& sheet = forms::instance<frmBookSheet>();
         return Opened{&sheet, &sheet.cmdexit};
       },
       {}},
      {"the notepad over the TV card, its text stored",
       [] {
         forms::load<frmBooking>().cmdnotepad.click();
         auto& notepad = forms::instance<frmNotepad>();
         notepad.txtnote.set_text("typed on the card");
         return Opened{&notepad, &notepad.cmdback};
       },
       {}},
      {"the notepad over the main screen",
       [] {
         forms::instance<frmMainScreen>().cmdnotepad.click();
         auto& notepad = forms::instance<frmNotepad>();
         notepad.txtnote.set_text("typed on the main screen");
         return Opened{&notepad, &notepad.cmdback};
       },
       {}},
      {"the inbox",
       [] {
         auto& inbox = forms::load<frmNews>();
         return Opened{&inbox, &inbox.cmdclose};
       },
       {}},
      {"the staff meeting",
       [] {
         forms::instance<frmMainScreen>().cmdmeeting.click();
         auto& meeting = forms::instance<frmTalk>();
         return Opened{&meeting, &meeting.cmdback};
       },
       {}},
      {"the show history",
       [] {
         auto& history = forms::load<frmHistory>();
         return Opened{&history, &history.cmdclose};
       },
       {}},
      {"the options, which hid the main screen",
       [] {
         forms::instance<frmMainScreen>().cmdoptions.click();
         auto& options = forms::instance<frmOptions>();
         options.cmbreport.set_list_index(2);
         return Opened{&options, &options.cmdback};
       },
       {}},
      {"the main screen, Quit asking first",
       [] {
         auto& main = forms::instance<frmMainScreen>();
         return Opened{&main, &main.cmdquit};
       },
       {forms::Answer::yes}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const Outcome by_button = leave(c, "s1", Way::button);
    for (const auto& [way, slot, name] : {std::tuple{Way::title_bar, "s2", "the title bar"},
                                          std::tuple{Way::escape, "s3", "Escape"}}) {
      SCOPED_TRACE(name);
      const Outcome by_other = leave(c, slot, way);
      EXPECT_EQ(by_other.windows, by_button.windows);
      EXPECT_EQ(by_other.files, by_button.files);
      EXPECT_EQ(by_other.boxes, by_button.boxes);
      EXPECT_FALSE(by_other.ended);
      EXPECT_FALSE(by_other.windows.empty());
      // No window is left out of use without one over it.
      for (forms::Form* form : forms::visible_forms()) {
        if (form->enabled()) continue;
        bool covered = false;
        for (forms::Form* other : forms::visible_forms()) covered = covered || other->opener() == form;
        EXPECT_TRUE(covered) << form->name() << " is left disabled";
      }
    }
  }
}

}  // namespace
}  // namespace test_window_close
