#include "games/frmPickSaveSlot.h"

#include <cstdint>
#include <string>

#include "core/day_transaction.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/new_game.h"
#include "core/text.h"
#include "games/frmGameMenu.h"
#include "games/frmNewGame.h"
#include "games/frmWait.h"
#include "games/questions.h"
#include "games/save_slots.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;

frmPickSaveSlot::frmPickSaveSlot() : Form("frmPickSaveSlot") {
  set_caption("Tarnvale : Select A Save Slot");
  set_size(7200, 7200);
  //  control                left   top  width  height
  imgback.place(0, 0, 7200, 7200);
  lblLabel.place(240, 240, 6720, 480);
  for (int i = 0; i < cmdload.size(); ++i) cmdload[i].place(1200, 960 + i * 660, 4800, 540);
  cmdback.place(2880, 6480, 1440, 480);

  lblLabel.set_caption("Please Select A Save Slot");
  lblLabel.set_tool_tip("Click to pick a save slot to use.");
  set_title_style(lblLabel);
  cmdload.on_click([this](int index) { cmdload_Click(index); });
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back to the previous screen.");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmPickSaveSlot::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  if (forms::is_loaded<frmNewGame>()) forms::instance<frmNewGame>().set_enabled(false);
  show();
  list_slots();
}

void frmPickSaveSlot::cmdload_Click(int index) {
  const int slot = index + 1;
  if (cmdload[index].caption() != empty_slot_caption && !questions::ask(questions::overwrite_slot)) {
    return;
  }
  const std::string save_name = forms::input_box("Save Game Name:", "User Entry", "Save Game " + std::to_string(slot));
  if (trim(save_name).empty()) return;

  // A failure on the way has been reported; the slot is then left empty and
  // the player can try again.
  const std::string source = trim(data_folder);
  if (!set_up_slot(slot, save_name)) {
    list_slots();
    return;
  }
  if (!create_game_database()) return give_up_new_world(slot, source);
  first_message();
  if (!end_new_world(slot_folder(slot))) return give_up_new_world(slot, source);
  forms::unload<frmWait>();
  forms::load<frmMainScreen>();  // it restores the game's globals from the slot
  forms::unload<frmGameMenu>();
  forms::unload<frmNewGame>();
  unload();
}

void frmPickSaveSlot::cmdback_Click() {
  if (forms::is_loaded<frmNewGame>()) forms::instance<frmNewGame>().set_enabled(true);
  unload();
}

// ---- Private routines ---------------------------------------------------------

// A new world that failed on the way: the slot is left empty and the list
// offered again.
void frmPickSaveSlot::give_up_new_world(int slot, const std::string& source) {
  forms::unload<frmWait>();
  abandon_slot(slot, source);
  set_enabled(true);
  list_slots();
}

void frmPickSaveSlot::list_slots() {
  for (int slot = 1; slot <= save_slot_count; ++slot) {
    forms::CommandButton& button = cmdload[slot - 1];
    if (!slot_in_use(slot)) {
      button.set_caption(empty_slot_caption);
      continue;
    }
    read_slot_game_info(slot);
    button.set_caption(slot_caption(gameinfo_rec));
  }
}

// The starting world of the new game, behind the progress window. The list
// is out of use meanwhile, so the progress window stays over it.
bool frmPickSaveSlot::create_game_database() {
  set_enabled(false);
  forms::load<frmWait>();
  forms::msg_box(
      "The database for this game will now be created.\n\r"
      "This process can take up to 10 minutes depending on the speed of your machine.\n\r"
      "Do not press ctrl-alt-del while it is happening, as you will corrupt your data.\n\r",
      forms::Buttons::ok, forms::Icon::exclamation, "Database creation");
  const bool auto_positions = forms::is_loaded<frmNewGame>() && forms::instance<frmNewGame>().chkAutoPos.value() == 1;
  return create_game_world(auto_positions);
}
