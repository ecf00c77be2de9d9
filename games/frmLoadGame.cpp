#include "games/frmLoadGame.h"

#include <cstdint>
#include <string>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/slot_check.h"
#include "core/text.h"
#include "games/frmGameMenu.h"
#include "games/save_slots.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {


// A slot holds a game when its folder has "gameinfo.dat" under exactly that
// name and its world was made whole. A game whose game-info file has gone or
// is not a file still holds one: its load is refused, naming the file.
bool holds_game(int slot) {
  const std::string folder = slot_folder(slot);
  if (world_half_made(folder)) return false;
  return dir_lookup(folder + "gameinfo.dat") == "gameinfo.dat" ||
         (file_exists(folder + "wrestler.dat") && !game_info_damage(folder).empty());
}

std::string level_text(int16_t level) {
  for (const auto& entry : difficulty_levels)
    if (entry.code == level) return std::string(entry.text) + " level, ";
  return "";
}

// "( Player One, Hard level, started March 2004, current date June 2005)"
std::string slot_description(const GameInfoRecord& info) {
  return "( " + trim(info.player_name) + ", " + level_text(info.difficulty) + "started " +
         format_date(info.start_date, "mmmm yyyy") + ", " + "current date " +
         format_date(info.current_date, "mmmm yyyy") + ")";
}

}  // namespace

frmLoadGame::frmLoadGame() : Form("frmLoadGame") {
  set_caption("Tarnvale : Load Game");
  set_size(7200, 7560);
  //  control                left   top  width  height
  imgback.place(0, 0, 7200, 7560);
  lbltitle.place(240, 240, 6720, 480);
  lblnote.place(240, 780, 6720, 300);
  for (int i = 0; i < cmdload.size(); ++i) cmdload[i].place(1200, 1320 + i * 660, 4800, 540);
  cmdback.place(2880, 6840, 1440, 480);

  lbltitle.set_caption("Please Select A Game To Load");
  set_title_style(lbltitle);
  lblnote.set_caption("Note: Hover the mouse over a save slot to get a description.");
  lblnote.set_alignment(forms::Align::center);
  lblnote.set_fore_color(light_text);
  cmdload.on_click([this](int index) { cmdload_Click(index); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmLoadGame::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  list_slots();
  show();
  if (forms::is_loaded<frmGameMenu>()) forms::instance<frmGameMenu>().hide();
}

void frmLoadGame::cmdload_Click(int index) {
  const int slot = index + 1;
  if (!holds_game(slot)) {
    // The game went away since the list was made.
    list_slots();
    return;
  }
  // A day cut short by a crash is put right before anything else: back to
  // its start, or on to its end when it was committed.
  LoadRepair repair = LoadRepair::none;
  if (day_unfinished(slot_folder(slot))) {
    const bool committed = day_committed(slot_folder(slot));
    if (!roll_back_day(slot_folder(slot))) return;
    repair = committed ? LoadRepair::save_completed : LoadRepair::day_taken_back;
    if (!committed) forms::msg_box(unfinished_day_message, forms::Buttons::ok, forms::Icon::information, "Tarnvale");
  }
  // A damaged slot is refused whole, before anything of it is read or made;
  // the message says what putting the day right changed.
  const std::string damage = slot_damage(slot_folder(slot));
  if (!damage.empty()) {
    forms::msg_box(damaged_slot_message(slot, damage, repair), forms::Buttons::ok, forms::Icon::critical, "Error!");
    return;
  }
  // A slot without checksums could only be checked record by record: the
  // player is told before it loads.
  if (slot_without_sums(slot_folder(slot)))
    forms::msg_box(unsummed_slot_message(slot), forms::Buttons::ok, forms::Icon::exclamation, "Tarnvale");
  data_folder = slot_folder(slot);
  read_slot_game_info(slot);
  skin_back = gameinfo_rec.skin_back;
  skin_button = gameinfo_rec.skin_button;
  skin_button_down = gameinfo_rec.skin_button_down;
  skin_button_off = gameinfo_rec.skin_button_off;
  start_loaded_game();
}

void frmLoadGame::cmdback_Click() {
  forms::instance<frmGameMenu>().show();
  unload();
}

// ---- Private routines ---------------------------------------------------------

void frmLoadGame::list_slots() {
  for (int slot = 1; slot <= save_slot_count; ++slot) {
    forms::CommandButton& button = cmdload[slot - 1];
    if (!holds_game(slot)) {
      button.set_caption(empty_slot_caption);
      button.set_tool_tip("");
      button.set_enabled(false);
      continue;
    }
    // A damaged game-info file is not read (nor made): the slot lists as
    // not in the current format, and its load says what is wrong.
    const bool damaged = !game_info_damage(slot_folder(slot)).empty();
    if (damaged) {
      gameinfo_rec = GameInfoRecord{};
    } else {
      read_slot_game_info(slot);
    }
    button.set_caption(slot_caption(gameinfo_rec));
    button.set_tool_tip(damaged ? "" : slot_description(gameinfo_rec));
    button.set_enabled(damaged || in_current_format(gameinfo_rec));
  }
}

void frmLoadGame::start_loaded_game() {
  forms::unload<frmGameMenu>();
  main_screen();  // its load restores the game's globals from the slot
  unload();
}
