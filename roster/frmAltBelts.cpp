#include "roster/frmAltBelts.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

frmAltBelts::frmAltBelts() : Form("frmAltBelts") {
  set_caption("Tarnvale : Titles");
  set_size(10680, 5400);
  //  control              left   top  width  height
  imgback.place(0, 0, 10680, 5400);
  lbltitle.place(240, 180, 10200, 420);
  lstbelts.place(240, 780, 5400, 3720);
  lblcurrent.place(5880, 780, 4560, 300);
  txtcurrent.place(5880, 1140, 4560, 300);
  lblpartner.place(5880, 1500, 4560, 300);
  cmdback.place(4140, 4740, 2400, 450);

  lbltitle.set_caption("Your Titles");
  set_title_style(lbltitle);
  lstbelts.set_sorted(true);
  lblcurrent.set_caption("Holder");
  set_heading_style(lblcurrent);
  txtcurrent.set_caption("???");
  lblpartner.set_caption("???");
  txtcurrent.set_fore_color(light_text);
  lblpartner.set_fore_color(light_text);
  cmdback.set_caption("Back");
  lstbelts.on_click([this] { lstbelts_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmAltBelts::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, false);
  open_file(belt_stem);
  fill_alt_belt_list();
  show();
}

void frmAltBelts::fill_alt_belt_list() {
  lstbelts.clear();
  for (belt_pos = 1; belt_pos <= belt_count; ++belt_pos) {
    if (read_record(belt_stem, belt_pos) && belt_rec.fed_id == player_fed_id) lstbelts.add_item(trim(belt_rec.name));
  }
  if (lstbelts.list_count() > 0) lstbelts.set_list_index(0);
  show_alt_belt();
}

void frmAltBelts::lstbelts_Click() { show_alt_belt(); }

void frmAltBelts::show_alt_belt() {
  const std::string chosen = trim(lstbelts.text());
  if (chosen.empty() ||
      !find_record<BeltRecord>(belt_stem, [&](const BeltRecord& b) {
        return b.fed_id == player_fed_id && trim(b.name) == chosen;
      })) {
    lblpartner.set_visible(false);
    txtcurrent.set_caption("N\\A");
    lblpartner.set_caption("N\\A");
    return;
  }
  const BeltRecord belt = belt_rec;
  lblpartner.set_visible(belt.singles == 0);
  txtcurrent.set_caption(trim(alt_holder_name(belt.holder1)));
  if (belt.singles == 0) lblpartner.set_caption(trim(alt_holder_name(belt.holder2)));
}

std::string frmAltBelts::alt_holder_name(int16_t id) {
  if (id == 0) return "Vacant";
  std::string name(none_text);
  if (!open_file(wres_stem)) return name;
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (read_record(wres_stem, wres_pos) && wres_rec.id == id) name = wres_rec.name;
  }
  close_file(wres_stem);
  return name;
}

void frmAltBelts::cmdback_Click() {
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, true);
  close_file(belt_stem);
  unload();
}
