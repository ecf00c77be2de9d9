/*
 * Lists the player's staff announcers, sorted, for the show being edited in the television office,
 * and stores the chosen one in tv_rec. The form opens over the office through tv_dialogs and goes
 * back at once when that fails. Select writes the show with store_show and returns to the office
 * only if the write worked.
 */
#include "business/frmAnnouncer.h"

#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "games/skinning.h"

using namespace core;

frmAnnouncer::frmAnnouncer() : Form("frmAnnouncer") {
  set_caption("Tarnvale : Change Announcer");
  set_size(4800, 5640);
  //  control              left   top  width  height
  imgback.place(0, 0, 4800, 5640);
  lbltitle.place(240, 180, 4320, 420);
  lstann.place(240, 720, 4320, 3960);
  cmdselect.place(240, 4860, 2100, 480);
  cmdback.place(2460, 4860, 2100, 480);

  lbltitle.set_caption("Change Announcer");
  set_title_style(lbltitle);
  lstann.set_sorted(true);
  lstann.set_tool_tip("A list of eligible announcers.");
  cmdselect.set_caption("Select");
  cmdselect.set_tool_tip("Select the highlighted announcer for the job.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without saving.");

  cmdselect.on_click([this] { cmdselect_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmAnnouncer::Form_Load() {
  // When opening fails, the office is freed and the form unloaded before it is ever shown.
  if (!tv_dialogs::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  tv_dialogs::fill_staff_announcers(lstann, tv_rec.announcer);
  show();
}

void frmAnnouncer::cmdback_Click() { tv_dialogs::back_to_office(*this); }

// The highlighted entry carries the announcer's id (0 for "None").
void frmAnnouncer::cmdselect_Click() {
  // Nothing happens when no entry is highlighted.
  if (lstann.list_index() < 0) return;
  const int16_t id = static_cast<int16_t>(lstann.item_data(lstann.list_index()));
  // A staff colour commentator (colour_is_wrestler 0) with the same id blocks the pick; "None" is
  // always allowed.
  if (id != 0 && tv_rec.colour_is_wrestler == 0 && tv_rec.colour == id) {
    forms::msg_box("This announcer is already working as the colour commentator!", forms::Buttons::ok,
                   forms::Icon::none, "Error!");
    return;
  }
  tv_rec.announcer = id;
  // If the store fails the form stays open, with tv_rec already holding the new announcer.
  if (tv_dialogs::store_show()) cmdback_Click();
}
