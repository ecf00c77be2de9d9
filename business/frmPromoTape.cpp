#include "business/frmPromoTape.h"

#include <string>

#include "business/frmTelevision.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

frmPromoTape::frmPromoTape() : Form("frmPromoTape") {
  set_caption("Tarnvale : Promo Tapes");
  set_size(5400, 3060);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 3060);
  lbltitle.place(240, 180, 4920, 660);
  lblwho.place(240, 1140, 1080, 300);
  cmbnet.place(1380, 1080, 3780, 360);
  cmdsend.place(240, 2160, 2340, 480);
  cmdback.place(2820, 2160, 2340, 480);

  lbltitle.set_caption("Please select the network you wish to contact");
  set_title_style(lbltitle, 12);
  lblwho.set_caption("Network");
  set_heading_style(lblwho);
  // Only a listed network can be picked: its entry carries the network's id.
  cmbnet.set_editable(false);
  cmdsend.set_caption("Send");
  cmdback.set_caption("Back");

  cmdsend.on_click([this] { cmdsend_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmPromoTape::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  forms::instance<frmTelevision>().set_enabled(false);
  fill_networks();
  show();
}

// Every network of "network.dat" in file order, each entry with its id, so
// that two networks of one name are told apart.
void frmPromoTape::fill_networks() {
  cmbnet.clear();
  if (open_file(net_stem)) {
    for (int32_t p = 1; p <= net_count; ++p) {
      if (!read_record(net_stem, p)) break;
      const int at = cmbnet.add_item(trim(net_rec.name));
      cmbnet.set_item_data(at, net_rec.id);
    }
    close_file(net_stem);
  }
  if (cmbnet.list_count() == 0) {
    cmbnet.add_item("None available");
    cmbnet.set_enabled(false);
    cmdsend.set_enabled(false);
  }
  cmbnet.set_list_index(0);
}

void frmPromoTape::cmdback_Click() {
  close_file(gameinfo_stem);
  if (forms::is_loaded<frmTelevision>()) forms::instance<frmTelevision>().set_enabled(true);
  unload();
}

void frmPromoTape::cmdsend_Click() {
  if (cmbnet.list_index() < 0) return;
  const int16_t before = gameinfo_rec.promo_tape_network;
  gameinfo_rec.promo_tape_network = static_cast<int16_t>(cmbnet.item_data(cmbnet.list_index()));
  const int32_t at = gameinfo_pos;
  // A write undone puts the choice back: no tape went out.
  if (change_slot_or_put_back(data_folder, [at] { return write_record(gameinfo_stem, at); },
                              [before] { gameinfo_rec.promo_tape_network = before; })) {
    forms::msg_box("Tape sent!", forms::Buttons::ok, forms::Icon::exclamation, "Sent!");
  }
  cmdback_Click();
}
