/*
 * Provides three dialogs of the stables screen: naming a new stable, choosing the current stable's
 * leader and adding members to it. Each one disables frmStables as it loads, through open_dialog.
 * When it closes, close_dialog enables that screen again and then unloads the dialog, and the Back
 * buttons do nothing more. The dialogs work on the shared stb_rec at stb_pos and write it back
 * with store_record, passing along a copy taken before the change. They build their lists by
 * scanning the worker file, one record at a time, into wres_rec.
 */
#include "roster/stable_dialogs.h"

#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/stables.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmStables.h"

using namespace core;

namespace stable_dialogs {

// Does nothing while the stables screen is not loaded, so a dialog opened without it still loads
// and closes.
void set_stables_enabled(bool enabled) {
  if (forms::is_loaded<frmStables>()) forms::instance<frmStables>().set_enabled(enabled);
}

// After a change to the current stable's members or leader.
void refresh_members() {
  // The member list is rebuilt before a member is selected, so the selection is made from the
  // updated list.
  if (!forms::is_loaded<frmStables>()) return;
  frmStables& stables = forms::instance<frmStables>();
  stables.update_wrestlers();
  stables.select_first_member();
}

void open_dialog(forms::Form& dialog, forms::Image& imgback) {
  skin_form(imgback);
  skin_buttons(dialog);
  set_stables_enabled(false);
}

// The stables screen is enabled before the dialog unloads, so it takes input again once the dialog
// is gone.
void close_dialog(forms::Form& dialog) {
  set_stables_enabled(true);
  dialog.unload();
}

}  // namespace stable_dialogs

// ---- New stable -----------------------------------------------------------------

frmAddStable::frmAddStable() : Form("frmAddStable") {
  set_caption("Tarnvale : Add Stable");
  set_size(5400, 2640);
  //  control               left   top  width  height
  imgback.place(0, 0, 5400, 2640);
  lblinput.place(360, 300, 4680, 330);
  txtname.place(360, 780, 4680, 375);
  cmddone.place(600, 1560, 1920, 450);
  cmdback.place(2880, 1560, 1920, 450);

  lblinput.set_caption("Please Enter A Stable Name");
  // The box accepts no more characters than the stored name field holds.
  txtname.set_max_length(static_cast<int>(StableRecord{}.name.size()));
  lblinput.set_alignment(forms::Align::center);
  set_heading_style(lblinput);
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmddone.set_tool_tip("Save this data.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without saving.");

  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmAddStable::Form_Load() {
  stable_dialogs::open_dialog(*this, imgback);
  show();
}

// A blank name, "None" (a booked segment's "no stable") and a name any
// promotion's stable already carries, as it would be stored, are refused.
void frmAddStable::cmddone_Click() {
  // The name is trimmed before it is checked, so " Foes " is judged the same as "Foes".
  const std::string name = trim(txtname.text());
  // An empty refusal means the name is accepted; any other text is shown unchanged as the error,
  // and the dialog stays open.
  const std::string refusal = stable_rules::refused_stable_name(name);
  if (!refusal.empty()) {
    forms::msg_box(refusal, forms::Buttons::ok, forms::Icon::none, "Error!");
    return;
  }
  // The new stable belongs to the player, has no leader and has every member slot set to 0.
  StableRecord stable;
  stable.name = fixed_text(name, 25);
  stable.fed_id = player_fed_id;
  stable.version = "4";
  stable.leader = 0;
  stable.members.fill(0);
  const StableRecord before = stb_rec;
  // From here on the new stable is the current stb_rec. It is stored at position 0, whereas the
  // other dialogs pass stb_pos.
  stb_rec = stable;
  store_record(data_folder, stb_stem, 0, before, stb_pos);
  // Refreshes the stables list so the new name appears there.
  if (forms::is_loaded<frmStables>()) forms::instance<frmStables>().update_stables();
  stable_dialogs::close_dialog(*this);
}

void frmAddStable::cmdback_Click() { stable_dialogs::close_dialog(*this); }

// ---- Leader ---------------------------------------------------------------------

frmAddLeader::frmAddLeader() : Form("frmAddLeader") {
  set_caption("Tarnvale : Add Leader");
  set_size(6780, 2880);
  //  control               left   top  width  height
  imgback.place(0, 0, 6780, 2880);
  lbltitle.place(360, 240, 6060, 420);
  lblwho.place(360, 960, 1080, 330);
  cmbleader.place(1500, 900, 4920, 375);
  cmddone.place(1290, 1800, 1920, 450);
  cmdback.place(3570, 1800, 1920, 450);

  lbltitle.set_caption("New Stable Leader");
  lbltitle.set_font_size(12);
  lbltitle.set_alignment(forms::Align::center);
  set_heading_style(lbltitle);
  lblwho.set_caption("Leader");
  set_heading_style(lblwho);
  cmbleader.set_sorted(true);
  cmbleader.set_editable(false);
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmdback.set_caption("Back");

  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmAddLeader::Form_Load() {
  stable_dialogs::open_dialog(*this, imgback);
  // Only workers who are already members of the current stable are offered, and the sorted list
  // puts them in alphabetical order.
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      // A failed read ends the scan, and the records after it are not offered.
      if (!read_record(wres_stem, p)) break;
      if (stb_member_exists(wres_rec.id)) cmbleader.add_item(trim(wres_rec.name));
    }
    close_file(wres_stem);
  }
  // When the stable has no members, nothing is selected.
  if (cmbleader.list_count() > 0) cmbleader.set_list_index(0);
  show();
}

void frmAddLeader::cmddone_Click() {
  // An id of 0 is taken as no worker found, and nothing is stored; the member list is still
  // refreshed and the dialog still closes.
  const int16_t id = stable_rules::wrestler_id_by_name(cmbleader.text());
  if (id != 0) {
    const StableRecord before = stb_rec;
    stb_rec.leader = id;
    store_record(data_folder, stb_stem, stb_pos, before, stb_pos);
  }
  stable_dialogs::refresh_members();
  stable_dialogs::close_dialog(*this);
}

void frmAddLeader::cmdback_Click() { stable_dialogs::close_dialog(*this); }

// ---- New member -----------------------------------------------------------------

frmAddStableWres::frmAddStableWres() : Form("frmAddStableWres") {
  set_caption("Tarnvale: Add Member");
  // The list holds a name of 25 wide letters beside its scroll bar.
  set_size(5640, 6000);
  //  control               left   top  width  height
  imgback.place(0, 0, 5640, 6000);
  lbltitle.place(360, 240, 4920, 420);
  lstwres.place(360, 840, 4920, 4020);
  cmdadd.place(720, 5100, 1920, 450);
  cmdback.place(3000, 5100, 1920, 450);

  lbltitle.set_caption("Add Stable Member");
  lbltitle.set_font_size(12);
  lbltitle.set_alignment(forms::Align::center);
  set_heading_style(lbltitle);
  lstwres.set_sorted(true);
  lstwres.set_tool_tip("A list of eligible wrestlers, highlight the one you want.");
  cmdadd.set_caption("Add Member");
  cmdadd.set_default(true);
  cmdadd.set_tool_tip("Add this wrestler to the stable.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without adding anyone.");

  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// Any worker of the promotion who is not yet a member: managers, injured and
// suspended workers and members of other stables included.
void frmAddStableWres::Form_Load() {
  stable_dialogs::open_dialog(*this, imgback);
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      if (works_for_player() && !stb_member_exists(wres_rec.id)) lstwres.add_item(trim(wres_rec.name));
    }
    close_file(wres_stem);
  }
  // With nobody to offer, the Add button is disabled, so an empty name can never reach
  // cmdadd_Click.
  if (lstwres.list_count() > 0) {
    lstwres.set_list_index(0);
  } else {
    cmdadd.set_enabled(false);
  }
  show();
}

// Every worker bearing the chosen name joins. Slots held by workers no longer
// in the worker file are freed when no slot is free; a stable still full is
// reported, not written.
void frmAddStableWres::cmdadd_Click() {
  const std::string wanted = trim(lstwres.text());
  std::vector<int16_t> joining;
  // The ids are collected first and the worker file is closed before the stable changes.
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      if (trim(wres_rec.name) == wanted) joining.push_back(wres_rec.id);
    }
    close_file(wres_stem);
  }
  const StableRecord before = stb_rec;
  bool changed = false;
  bool full = false;
  // A failed add frees stale slots once and then tries again. If it fails a second time, the
  // workers still waiting are not tried, but those already added are kept. For example, with two
  // workers of the same name, one free slot and no stale members, the first joins, the second
  // makes the stable full, and the first is still written.
  for (int16_t id : joining) {
    if (!add_to_stb(id)) {
      if (stable_rules::free_stale_members()) changed = true;
      if (!add_to_stb(id)) {
        full = true;
        break;
      }
    }
    changed = true;
  }
  // Nothing is written unless some worker joined or a stale slot was freed.
  if (changed) store_record(data_folder, stb_stem, stb_pos, before, stb_pos);
  if (full) {
    forms::msg_box("Sorry, a stable can only have a maximum of 20 people in it.", forms::Buttons::ok,
                   forms::Icon::critical, "Sorry!");
  }
  stable_dialogs::refresh_members();
  stable_dialogs::close_dialog(*this);
}

void frmAddStableWres::cmdback_Click() { stable_dialogs::close_dialog(*this); }
