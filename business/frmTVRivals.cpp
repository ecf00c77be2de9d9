/*
 * Lists the shows that share a day with the show selected in the television office. Form_Load
 * confirms the selection through the office. find_rivals then reads its own handle on "tv.dat"
 * record by record. Shows in the same slot go to the direct list, and the rest of that day to the
 * indirect list.
 */
#include "business/frmTVRivals.h"

#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

frmTVRivals::frmTVRivals() : Form("frmTVRivals") {
  set_caption("Tarnvale : TV Rivals");
  set_size(7440, 5160);
  //  control              left   top  width  height
  imgback.place(0, 0, 7440, 5160);
  lbltitle.place(240, 180, 6960, 480);
  lbldirect.place(240, 840, 3360, 300);
  lstdirect.place(240, 1200, 3360, 3000);
  lblindirect.place(3840, 840, 3360, 300);
  lstindirect.place(3840, 1200, 3360, 3000);
  cmdback.place(2520, 4440, 2400, 480);

  set_title_style(lbltitle, 16);
  lbldirect.set_caption("Direct Rivals (same time slot)");
  lblindirect.set_caption("Indirect Rivals (same day)");
  for (forms::Label* heading : {&lbldirect, &lblindirect}) {
    set_heading_style(*heading);
  }
  // Both lists keep their names in alphabetical order as items are added.
  lstdirect.set_sorted(true);
  lstindirect.set_sorted(true);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTVRivals::Form_Load() {
  // The selected show, found again in the office's open "tv.dat".
  if (!tv_dialogs::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  find_rivals();
  show();
}

void frmTVRivals::cmdback_Click() { tv_dialogs::back_to_office(*this); }

// Every other show on the selected show's day, the player's own included:
// names, days and slots compared exactly as stored.
void frmTVRivals::find_rivals() {
  // Copied, so the comparisons below hold the selected show fixed while shows_ is read.
  const TvShowRecord selected = tv_rec;
  lbltitle.set_caption(trim(selected.name) + " Rivals");
  lstdirect.clear();
  lstindirect.clear();
  if (open_file(shows_.stem)) {
    for (int32_t p = 1; p <= shows_.count; ++p) {
      if (!read_record(shows_.stem, p)) break;
      const TvShowRecord& show = shows_.rec;
      // Names and days are compared exactly, padding included. Every show stored under the
      // selected show's name is left out, not only the selected record.
      if (show.name == selected.name || show.day != selected.day) continue;
      (show.slot == selected.slot ? lstdirect : lstindirect).add_item(trim(show.name));
    }
    close_file(shows_.stem);
  }
  // Placeholders go in only after the scan, so they never share a list with real names.
  if (lstdirect.list_count() == 0) lstdirect.add_item("No Direct Rivals");
  if (lstindirect.list_count() == 0) lstindirect.add_item("No Indirect Rivals");
}
