/*
 * Chooses the colour commentator of the show held in tv_rec, drawing candidates from one of two
 * sources picked by the check box. Unticked, the list holds the staff announcers through
 * tv_dialogs; ticked, it is built here from the wrestler file. Both lists carry each person's id
 * as item data and add a None entry. Select writes the chosen id and the matching
 * colour_is_wrestler flag into tv_rec, and only a successful store returns to the office.
 */
#include "business/frmColourMan.h"

#include <string>

#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

frmColourMan::frmColourMan() : Form("frmColourMan") {
  set_caption("Tarnvale : Colour Commentator");
  set_size(5400, 6060);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 6060);
  lbltitle.place(240, 180, 4920, 420);
  chkwres.place(240, 720, 4920, 300);
  lstann.place(240, 1140, 4920, 3960);
  cmdselect.place(240, 5280, 2400, 480);
  cmdback.place(2760, 5280, 2400, 480);

  lbltitle.set_caption("Change Colour Commentator");
  set_title_style(lbltitle);
  chkwres.set_caption("Use Wrestler As Colour Commentator?");
  chkwres.set_tool_tip("If this box is checked, the colour commentator will be a wrestler, not an announcer.");
  chkwres.set_fore_color(light_text);
  // Because the list is sorted, positions do not follow file order, so each item carries its id as
  // item data and the current holder is found by searching that data.
  lstann.set_sorted(true);
  lstann.set_tool_tip("A list of eligible people.");
  cmdselect.set_caption("Select");
  cmdselect.set_tool_tip("Select the highlighted wrestler for the job.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without saving.");

  chkwres.on_click([this] { chkwres_Click(); });
  cmdselect.on_click([this] { cmdselect_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmColourMan::Form_Load() {
  // If the dialog cannot be opened over the office, it leaves by the Back path before filling or
  // showing anything.
  if (!tv_dialogs::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  // Ticking the box fires its Click, which fills the list; unticked, the
  // list is filled here.
  if (tv_rec.colour_is_wrestler == flag_true) {
    chkwres.set_value(1);
  } else {
    fill_colour_list();
  }
  show();
}

void frmColourMan::cmdback_Click() { tv_dialogs::back_to_office(*this); }

void frmColourMan::chkwres_Click() { fill_colour_list(); }

// The staff announcers, or the player's workers who can announce and are
// neither suspended nor sitting at home; either way "None" too. The person
// in the job is highlighted by id alone.
void frmColourMan::fill_colour_list() {
  if (chkwres.value() == 0) {
    tv_dialogs::fill_staff_announcers(lstann, tv_rec.colour);
    return;
  }
  lstann.clear();
  int16_t highlighted = 0;
  if (open_file(wres_stem)) {
    // Records are read from 1 to wres_count; the first failed read ends the loop, and the list
    // keeps what was added before it.
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      const std::string status = trim(wres_rec.status);
      if (!works_for_player() || wres_rec.announcer != flag_true || status == "Sus" || status == "Hom") continue;
      const int at = lstann.add_item(trim(wres_rec.name));
      lstann.set_item_data(at, wres_rec.id);
      // An id of 0 is never recorded here, so with nobody in the job the search below does not run
      // and no row is selected.
      if (wres_rec.id == tv_rec.colour && wres_rec.id != 0) highlighted = wres_rec.id;
    }
    close_file(wres_stem);
  }
  tv_dialogs::add_none(lstann);
  for (int i = 0; i < lstann.list_count() && highlighted != 0; ++i) {
    if (lstann.item_data(i) == highlighted) {
      lstann.set_list_index(i);
      break;
    }
  }
}

void frmColourMan::cmdselect_Click() {
  if (lstann.list_index() < 0) return;
  const int16_t id = static_cast<int16_t>(lstann.item_data(lstann.list_index()));
  // The box as it is at the moment of the click decides whether the id is stored as a staff
  // announcer or as a wrestler.
  if (chkwres.value() == 0) {
    choose_staff_colour(id);
  } else {
    choose_wrestler_colour(id);
  }
}

void frmColourMan::choose_staff_colour(int16_t id) {
  // A staff announcer already announcing this show cannot also be its colour commentator; None (id
  // 0) is exempt.
  if (id != 0 && tv_rec.announcer == id) {
    forms::msg_box("This announcer is already working on this show!", forms::Buttons::ok, forms::Icon::none,
                   "Error!");
    return;
  }
  tv_rec.colour = id;
  // Zero clears the flag so the stored colour id is read as a staff announcer.
  tv_rec.colour_is_wrestler = 0;
  // Returns to the office only when store_show succeeds; otherwise the dialog stays open.
  if (tv_dialogs::store_show()) cmdback_Click();
}

void frmColourMan::choose_wrestler_colour(int16_t id) {
  tv_rec.colour = id;
  tv_rec.colour_is_wrestler = flag_true;
  if (tv_dialogs::store_show()) cmdback_Click();
}
