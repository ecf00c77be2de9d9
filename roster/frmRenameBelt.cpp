/*
 * Renames the belt held in belt_rec. Opening it disables the belts screen and prefills the trimmed
 * current name; "Rename Title" checks the name, pads it to 30 characters, stores the record
 * together with a copy taken before the change, rebuilds the belts list and closes. Back, or a
 * successful rename, re-enables the belts screen and unloads.
 */
#include "roster/frmRenameBelt.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/belt_names.h"
#include "roster/frmBelts.h"

using namespace core;

frmRenameBelt::frmRenameBelt() : Form("frmRenameBelt") {
  set_caption("Tarnvale: Rename Belt");
  set_size(6000, 2520);
  //  control              left   top  width  height
  imgback.place(0, 0, 6000, 2520);
  lbltitle.place(240, 180, 5520, 420);
  lblname.place(240, 840, 1080, 300);
  txtname.place(1320, 780, 4440, 360);
  cmdadd.place(240, 1740, 2640, 480);
  cmdback.place(3120, 1740, 2640, 480);

  lbltitle.set_caption("Rename Belt");
  set_title_style(lbltitle);
  lblname.set_caption("Name");
  lblname.set_tool_tip("The name of the title, i.e. \"Global World\"");
  set_heading_style(lblname);
  // Matches the 30-character width the name is padded to when stored.
  txtname.set_max_length(30);
  cmdadd.set_caption("Rename Title");
  cmdadd.set_default(true);
  cmdadd.set_tool_tip("Rename this title.");
  cmdback.set_caption("Back");

  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmRenameBelt::Form_Load() {
  if (forms::is_loaded<frmBelts>()) forms::instance<frmBelts>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  txtname.set_text(trim(belt_rec.name));
  show();
}

void frmRenameBelt::cmdadd_Click() {
  // A refused name leaves the dialog open for another try.
  if (!belt_names::check_belt_name(txtname.text())) return;
  const BeltRecord before = belt_rec;
  belt_rec.name = fixed_text(trim(txtname.text()), 30);
  // If storing fails the dialog stays open and the belts list is not rebuilt.
  if (!store_record(data_folder, belt_stem, belt_pos, before, belt_pos)) return;
  // Rebuilt so the belts screen shows the new name.
  forms::instance<frmBelts>().create_belt_list();
  cmdback_Click();
}

void frmRenameBelt::cmdback_Click() {
  if (forms::is_loaded<frmBelts>()) forms::instance<frmBelts>().set_enabled(true);
  unload();
}
