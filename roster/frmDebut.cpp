#include "roster/frmDebut.h"

#include <array>
#include <string_view>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace frmDebut_screen {

// The worker in wres_rec waits to debut on the player's card from Main Event to
// Jobber, as a non-wrestler or as a manager; one on a development deal is not
// on the card.
bool waits_to_debut() {
  if (wres_rec.debuted != 0 || !works_for_player()) return false;
  const int16_t position = slot_position(player_fed_id);
  return position < card_position::development_deal || position == card_position::non_wrestler ||
         position == card_position::manager;
}

}  // namespace frmDebut_screen

frmDebut::frmDebut() : Form("frmDebut") {
  set_caption("Tarnvale : Debuts");
  set_size(5400, 6300);
  //  control          left   top  width  height
  imgback.place(0, 0, 5400, 6300);
  lbltitle.place(240, 180, 4920, 420);
  lblinfo.place(360, 660, 4680, 480);
  lstwres.place(360, 1260, 4680, 4080);
  cmdback.place(1740, 5580, 1920, 450);

  lbltitle.set_caption("Debuts");
  set_title_style(lbltitle);
  lblinfo.set_caption("The following are all the wrestlers in your promotion currently preparing to debut.");
  lblinfo.set_alignment(forms::Align::center);
  lblinfo.set_fore_color(light_text);
  lstwres.set_sorted(true);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmDebut::Form_Load() {
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, false);
  skin_form(imgback);
  skin_buttons(*this);
  fill_debut_list();
  show();
}

// The card is not redrawn.
void frmDebut::cmdback_Click() {
  side_screen_openers::set_opener_enabled(side_screen_openers::booking_cards, opened_from, true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

void frmDebut::fill_debut_list() {
  lstwres.clear();
  if (!open_file(wres_stem)) return;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (frmDebut_screen::waits_to_debut()) lstwres.add_item(trim(wres_rec.name));
  }
  close_file(wres_stem);
}
