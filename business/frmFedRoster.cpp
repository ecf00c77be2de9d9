/*
 * Shows a sorted, view-only list of the player's workers whose slot position counts as
 * development, reading the worker file record by record. Form_Load hides the territory form, and
 * cmdback_Click shows it again before unloading.
 */
#include "business/frmFedRoster.h"

#include "business/frmDev.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

frmFedRoster::frmFedRoster() : Form("frmFedRoster") {
  set_caption("Tarnvale : Roster");
  set_size(4800, 6000);
  //  control              left   top  width  height
  imgback.place(0, 0, 4800, 6000);
  lbltitle.place(240, 180, 4320, 420);
  lstwres.place(240, 780, 4320, 4140);
  cmdback.place(240, 5160, 4320, 480);

  lbltitle.set_caption("???");
  set_title_style(lbltitle);
  lstwres.set_sorted(true);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFedRoster::Form_Load() {
  forms::instance<frmDev>().hide();
  skin_form(imgback);
  skin_buttons(*this);
  lbltitle.set_caption("Development Roster");
  fill_dev_roster();
  show();
}

// Workers sitting at home are left out; the injured stay on it.
void frmFedRoster::fill_dev_roster() {
  lstwres.clear();
  if (!open_file(wres_stem)) return;
  // Records are numbered from 1. A failed read ends the scan early, and once the file has opened
  // it is closed either way.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (!works_for_player() || trim(wres_rec.status) == "Hom") continue;
    if (card_position::in_development(slot_position(player_fed_id))) lstwres.add_item(trim(wres_rec.name));
  }
  close_file(wres_stem);
}

void frmFedRoster::cmdback_Click() {
  if (forms::is_loaded<frmDev>()) forms::instance<frmDev>().show();
  unload();
}
