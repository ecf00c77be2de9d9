// The windows tests/wm/wm_check.sh looks at under a real window manager: the
// program shows one of them, as the game shows it, and keeps it on screen
// until it is killed. Not part of the game.
//
//   wm_windows <window>
//
// <window> is one of:
//   disclaimer, wait, incident, hidden   a window that must be answered, alone
//   incident-over                        the incident over the main screen
//   wages                                a window with its own Back, alone
//   wages-over                           the same over the main screen
//   sure, confirm, database              the game's message boxes "Sure?",
//                                        "Confirm" and "Database creation"
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "business/frmWages.h"
#include "forms/application.h"
#include "forms/forms.h"
#include "games/frmDisclaimer.h"
#include "games/frmWait.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmIncident.h"

namespace {

// The window the main screen stands for: a window of its own, out of use
// while a window opened over it is answered.
std::unique_ptr<forms::Form> main_window() {
  auto main = std::make_unique<forms::Form>("frmMainScreen");
  main->set_caption("Tarnvale : Main Screen");
  main->set_size(12000, 9000);
  main->set_way_out([] {});
  main->show();
  main->set_enabled(false);
  return main;
}

template <class Screen>
int show_alone() {
  Screen screen;
  screen.show();
  return forms::run_application();
}

template <class Screen>
int show_over_main() {
  const std::unique_ptr<forms::Form> main = main_window();
  Screen screen;
  screen.show();
  return forms::run_application();
}

int message(std::string_view text, forms::Buttons buttons, forms::Icon icon, std::string_view title) {
  forms::msg_box(text, buttons, icon, title);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wm_windows <window> (see the head of tests/wm/wm_windows.cpp)\n");
    return 2;
  }
  const std::string window = argv[1];
  forms::init_application(argc, argv);
  int status = 2;
  if (window == "disclaimer") status = show_alone<frmDisclaimer>();
  else if (window == "wait") status = show_alone<frmWait>();
  else if (window == "incident") status = show_alone<frmIncident>();
  else if (window == "hidden") status = show_alone<frmGorvy>();
  else if (window == "incident-over") status = show_over_main<frmIncident>();
  else if (window == "wages") status = show_alone<frmWages>();
  else if (window == "wages-over") status = show_over_main<frmWages>();
  else if (window == "sure")
    status = message("Are you sure you wish to start this show?", forms::Buttons::yes_no, forms::Icon::none, "Sure?");
  else if (window == "confirm")
    status = message("Make the offer?", forms::Buttons::yes_no, forms::Icon::none, "Confirm");
  else if (window == "database")
    status = message("The new game's database could not be made.", forms::Buttons::ok, forms::Icon::exclamation,
                     "Database creation");
  else
    std::fprintf(stderr, "wm_windows: no window \"%s\"\n", window.c_str());
  forms::shutdown_application();
  return status;
}
