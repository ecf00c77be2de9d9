/*
 * Lists the names of the player's workers whose turn_prepared is nonzero, read from every record
 * of the worker file. The booking card that opened the screen is disabled on load and enabled
 * again by Back.
 */
#include "roster/frmTurn.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

frmTurn::frmTurn() : Form("frmTurn") {
  set_caption("Tarnvale : Turns");
  set_size(5400, 6000);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 6000);
  lbltitle.place(240, 180, 4920, 420);
  lblinfo.place(240, 720, 4920, 600);
  lstwres.place(240, 1440, 4920, 3660);
  cmdback.place(1500, 5280, 2400, 450);

  lbltitle.set_caption("Turns");
  set_title_style(lbltitle);
  lblinfo.set_caption("The following are all the wrestlers in your promotion currently preparing to turn.");
  lblinfo.set_fore_color(light_text);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTurn::Form_Load() {
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, false);
  skin_form(imgback);
  skin_buttons(*this);
  fill_turn_list();
  show();
}

void frmTurn::fill_turn_list() {
  // If the worker file cannot be opened, the list stays empty.
  if (!open_file(wres_stem)) return;
  // The shared wres_pos is the loop counter, so it ends one past the last record, with wres_rec
  // holding the last record read.
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (read_record(wres_stem, wres_pos) && works_for_player() && wres_rec.turn_prepared != 0) {
      lstwres.add_item(trim(wres_rec.name));
    }
  }
  close_file(wres_stem);
}

void frmTurn::cmdback_Click() {
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, true);
  unload();
}
