/*
 * Lets the player rename the show selected in the television office. Form_Load shows the stored
 * name and pre-fills the entry with it. cmdchange_Click normalises the typed name and turns away a
 * refused or duplicate name. Otherwise it writes the selected record back with the new name and
 * returns to the office.
 */
#include "business/frmShowName.h"

#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

constexpr std::size_t show_name_width = 20;

}  // namespace

frmShowName::frmShowName() : Form("frmShowName") {
  set_caption("Tarnvale : Show Name");
  set_size(6000, 3000);
  //  control              left   top  width  height
  imgback.place(0, 0, 6000, 3000);
  lbltitle.place(240, 180, 5520, 420);
  lblcurrent.place(240, 900, 1200, 300);
  txtcurrent.place(1560, 900, 4200, 300);
  lblnew.place(240, 1440, 1200, 300);
  txtnew.place(1560, 1380, 4200, 360);
  cmdchange.place(240, 2160, 2640, 480);
  cmdback.place(3120, 2160, 2640, 480);

  lbltitle.set_caption("TV Show Name");
  set_title_style(lbltitle);
  lblcurrent.set_caption("Current");
  lblnew.set_caption("New");
  for (forms::Label* label : {&lblcurrent, &lblnew}) {
    set_heading_style(*label);
  }
  txtcurrent.set_fore_color(light_text);
  // Matches the 20-character field the record keeps the name in.
  txtnew.set_max_length(static_cast<int>(show_name_width));
  cmdchange.set_caption("Change");
  cmdchange.set_default(true);
  cmdback.set_caption("Back");

  cmdchange.on_click([this] { cmdchange_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmShowName::Form_Load() {
  // When the dialog cannot be opened over the office, it goes straight back without being shown.
  if (!tv_dialogs::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  txtcurrent.set_caption(trim(tv_rec.name));
  txtnew.set_text(trim(tv_rec.name));
  show();
}

void frmShowName::cmdback_Click() { tv_dialogs::back_to_office(*this); }

// The name is judged as the record will keep it: trimmed and cut to 20.
void frmShowName::cmdchange_Click() {
  const std::string name = tv_dialogs::stored_show_name(txtnew.text());
  // An unchanged name stores nothing and just closes the dialog.
  if (name == trim(txtcurrent.caption())) {
    cmdback_Click();
    return;
  }
  if (!tv_dialogs::show_name_allowed(name)) return;
  // show_name_is_new reads every record into tv_rec, so the selected position is kept here and its
  // record is read back before any write. A duplicate therefore still leaves tv_rec on the
  // selected show.
  const int32_t selected = tv_pos;
  const bool is_new = show_name_is_new(name);
  if (!read_record(tv_stem, selected)) return;
  if (!is_new) return;
  tv_rec.name = fixed_text(name, show_name_width);
  if (tv_dialogs::store_show()) cmdback_Click();
}

// No record of "tv.dat", of any promotion, bears the name already.
bool frmShowName::show_name_is_new(const std::string& name) {
  // A record that cannot be read ends the scan, and the name counts as new. The selected show
  // never matches itself, because an unchanged name has already been handled by the caller.
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (!read_record(tv_stem, p)) break;
    if (trim(tv_rec.name) == name) {
      tv_dialogs::refuse_show_name("This show name already exists!");
      return false;
    }
  }
  return true;
}
