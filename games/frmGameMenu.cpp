/*
 * The main menu that every game returns to. Each button opens another window: new game, load game,
 * the data editor, the guide or the credits. Quit asks for confirmation first. Form_Load resets
 * the skin names to their defaults, sets data_folder back to "data/", shows the menu and only then
 * unloads the disclaimer and title screen. Two free functions at the end let other windows reach
 * the menu, one returning nullptr when it is not loaded.
 */
#include "games/frmGameMenu.h"

#include "core/globals.h"
#include "core/version_checks.h"
#include "editor/frmEditor.h"
#include "games/frmCredits.h"
#include "games/frmDisclaimer.h"
#include "games/frmGuide.h"
#include "games/frmLoadGame.h"
#include "games/frmNewGame.h"
#include "games/frmTitleScreen.h"
#include "games/game_menu.h"
#include "games/skinning.h"

using namespace core;

frmGameMenu::frmGameMenu() : Form("frmGameMenu") {
  set_caption("Tarnvale : Game Menu");
  set_size(9600, 7200);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 7200);
  imgmain.place(2400, 360, 4800, 3600);
  cmdnewgame.place(1200, 4440, 3480, 540);
  cmdloadgame.place(4920, 4440, 3480, 540);
  cmdeditor.place(1200, 5160, 3480, 540);
  cmdGuide.place(4920, 5160, 3480, 540);
  cmdcredits.place(1200, 5880, 3480, 540);
  cmdquit.place(4920, 5880, 3480, 540);

  imgmain.set_stretch(true);
  cmdnewgame.set_caption("New Game");
  cmdnewgame.set_tool_tip("Start a new game");
  cmdnewgame.on_click([this] { cmdnewgame_Click(); });
  cmdloadgame.set_caption("Load Game");
  cmdloadgame.set_tool_tip("Load a previously saved game");
  cmdloadgame.on_click([this] { cmdloadgame_Click(); });
  cmdeditor.set_caption("File Editor");
  cmdeditor.set_tool_tip("Edit the database to keep ZVD up-to-date");
  cmdeditor.on_click([this] { cmdeditor_Click(); });
  cmdGuide.set_caption("ZVD Guide");
  cmdGuide.set_tool_tip("Read the ZVD players' guide.");
  cmdGuide.on_click([this] { cmdGuide_Click(); });
  cmdcredits.set_caption("View Credits");
  cmdcredits.set_tool_tip("View the credits for this game");
  cmdcredits.on_click([this] { cmdcredits_Click(); });
  cmdquit.set_caption("Quit");
  cmdquit.set_tool_tip("Quit the game");
  cmdquit.on_click([this] { cmdquit_Click(); });
  set_way_out(cmdquit);
}

void frmGameMenu::Form_Load() {
  // Back at the menu every game's own skin gives way to the default pictures.
  skin_back = fixed_text(default_skin_back, skin_width);
  skin_button = fixed_text(default_skin_button, skin_width);
  skin_button_down = fixed_text(default_skin_button_down, skin_width);
  skin_button_off = fixed_text(default_skin_button_off, skin_width);
  skin_form(imgback);
  skin_buttons(*this);
  imgmain.set_picture("gfx/zvd_title.jpg");
  // frmGuide switches data_folder to "guide/" while it is open; this makes the menu always start
  // from the database folder.
  data_folder = "data/";
  show();
  // The earlier screens are unloaded only after the menu is shown.
  forms::unload<frmDisclaimer>();
  forms::unload<frmTitleScreen>();
}

void frmGameMenu::cmdnewgame_Click() {
  // A new game is refused, with a critical message box, unless check_all_versions passes; the
  // return keeps frmNewGame from loading.
  if (!check_all_versions()) {
    forms::msg_box(not_version_4_message, forms::Buttons::ok, forms::Icon::critical, "Error");
    return;
  }
  forms::load<frmNewGame>();
}

void frmGameMenu::cmdloadgame_Click() { forms::load<frmLoadGame>(); }

void frmGameMenu::cmdeditor_Click() { forms::load<frmEditor>(); }

void frmGameMenu::cmdGuide_Click() { forms::load<frmGuide>(); }

void frmGameMenu::cmdcredits_Click() { forms::load<frmCredits>(); }

void frmGameMenu::cmdquit_Click() {
  // The program ends only on a yes answer; no leaves the menu as it is.
  if (forms::msg_box("Are you sure you want to quit?", forms::Buttons::yes_no, forms::Icon::none, "Quit?") ==
      forms::Answer::yes) {
    forms::end_program();
  }
}

// ---- The game menu as the windows it opens reach it -------------------------

forms::Form& game_menu() { return forms::instance<frmGameMenu>(); }

// Unlike game_menu, this checks is_loaded first, so a caller can tell whether the menu is up
// without going through instance.
forms::Form* loaded_game_menu() { return forms::is_loaded<frmGameMenu>() ? &forms::instance<frmGameMenu>() : nullptr; }
