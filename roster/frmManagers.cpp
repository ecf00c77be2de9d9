/*
 * Lists the player's managers and, for the one selected, the workers they manage. A manager is a
 * worker with the player whose slot position in the player's promotion is 50 and whose status is
 * "Nor". A client is a worker with the player whose slot manager is that manager's id. The worker
 * file stays open from Form_Load until Back, and both fills step the shared wres_pos through it. A
 * booking card that opened this screen is disabled until Back.
 */
#include "roster/frmManagers.h"

#include <cstdint>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

frmManagers::frmManagers() : Form("frmManagers") {
  set_caption("Tarnvale : Managers");
  set_size(10320, 6000);
  //  control              left   top  width  height
  imgback.place(0, 0, 10320, 6000);
  lbltitle.place(240, 180, 9840, 420);
  lblmanagers.place(240, 780, 4800, 300);
  lstmanagers.place(240, 1140, 4800, 3960);
  lblclients.place(5280, 780, 4800, 300);
  lstclients.place(5280, 1140, 4800, 3960);
  cmdback.place(3960, 5280, 2400, 450);

  lbltitle.set_caption("Your Managers");
  set_title_style(lbltitle);
  lblmanagers.set_caption("Managers");
  lblclients.set_caption("Clients");
  for (forms::Label* heading : {&lblmanagers, &lblclients}) {
    set_heading_style(*heading);
  }
  cmdback.set_caption("Back");
  lstmanagers.on_click([this] { lstmanagers_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmManagers::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The file is left open for the clicks on the list, and cmdback_Click closes it.
  open_file(wres_stem);
  fill_managers();
  show();
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, false);
}

void frmManagers::fill_managers() {
  lstmanagers.clear();
  lstclients.clear();
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) continue;
    if (works_for_player() && slot_position(player_fed_id) == 50 && wres_rec.status == "Nor") {
      lstmanagers.add_item(wres_rec.name);
    }
  }
  // The first manager is selected so the clients list starts filled; with no managers,
  // fill_clients shows nothing.
  if (lstmanagers.list_count() > 0) lstmanagers.set_list_index(0);
  fill_clients();
}

// A manager whose name is no longer in the file has no clients to show.
void frmManagers::fill_clients() {
  const std::string selected = trim(lstmanagers.text());
  lstclients.clear();
  if (selected.empty()) return;
  int16_t manager = 0;
  // The manager is found by trimmed name, and the first match is used.
  if (find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == selected; })) {
    manager = wres_rec.id;
  }
  // A manager id of 0 skips the loop, so the list falls back to none_text.
  for (wres_pos = 1; wres_pos <= wres_count && manager != 0; ++wres_pos) {
    if (read_record(wres_stem, wres_pos) && works_for_player() && slot_manager(player_fed_id) == manager) {
      lstclients.add_item(wres_rec.name);
    }
  }
  if (lstclients.list_count() == 0) lstclients.add_item(std::string(none_text));
}

void frmManagers::lstmanagers_Click() { fill_clients(); }

void frmManagers::cmdback_Click() {
  // This re-enables the opener disabled in Form_Load before the file is closed and the screen
  // unloads.
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, true);
  close_file(wres_stem);
  unload();
}
