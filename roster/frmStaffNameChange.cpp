/*
 * Renames the staff member held in staff_rec at staff_pos. The dialog shows the current name and
 * refuses a blank name or one that another staff record already holds. It then re-reads the
 * record, stores it with the new name and updates the staff screen's name label and roster list.
 * The staff screen is disabled on load; the unchanged-name and stored paths re-enable it through
 * Back, while a refusal or failed read or store leaves the dialog open.
 */
#include "roster/frmStaffNameChange.h"

#include "core/slot_change.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmStaff.h"

using namespace core;

namespace {

// The file keeps 25 characters of a name; the entry takes no more, so the
// name tested is the name stored.
constexpr std::size_t staff_name_width = 25;

void refuse_staff_name(const std::string& text) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Error!");
}

// The dialog also works when the staff screen is not loaded; then nothing is enabled or disabled.
void set_staff_screen_enabled_for_name(bool enabled) {
  if (forms::is_loaded<frmStaff>()) forms::instance<frmStaff>().set_enabled(enabled);
}

}  // namespace

frmStaffNameChange::frmStaffNameChange() : Form("frmStaffNameChange") {
  set_caption("Tarnvale : Staff Name");
  set_size(6600, 3300);
  //  control              left   top  width  height
  imgback.place(0, 0, 6600, 3300);
  lbltitle.place(240, 180, 6120, 420);
  lblprev.place(240, 840, 1560, 300);
  txtprev.place(1920, 840, 4440, 300);
  lblnew.place(240, 1380, 1560, 300);
  txtnew.place(1920, 1320, 4440, 360);
  cmdok.place(240, 2340, 3000, 480);
  cmdback.place(3360, 2340, 3000, 480);

  lbltitle.set_caption("Change Staff Name");
  set_title_style(lbltitle);
  lblprev.set_caption("Current");
  lblprev.set_tool_tip("The wrestler's current name.");
  lblnew.set_caption("New Name");
  for (forms::Label* label : {&lblprev, &lblnew}) {
    set_heading_style(*label);
  }
  txtprev.set_caption("Previous Name");
  txtprev.set_fore_color(light_text);
  // Typing stops at the stored width, so fixed_text at the store never cuts off part of a name
  // that passed the uniqueness test.
  txtnew.set_max_length(static_cast<int>(staff_name_width));
  cmdok.set_caption("Make Change");
  cmdok.set_default(true);
  cmdback.set_caption("Back");

  cmdok.on_click([this] { cmdok_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmStaffNameChange::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  set_staff_screen_enabled_for_name(false);
  show_current_staff_name();
  show();
}

void frmStaffNameChange::show_current_staff_name() {
  // The new-name box starts with the current name, so pressing the default button without typing
  // only closes the dialog.
  txtprev.set_caption(trim(staff_rec.name));
  txtnew.set_text(trim(staff_rec.name));
}

void frmStaffNameChange::cmdback_Click() {
  set_staff_screen_enabled_for_name(true);
  unload();
}

// No other record of "staff.dat" carries the name (capitals count).
bool frmStaffNameChange::staff_name_unique(const std::string& name) {
  // Records run from 1 to staff_count. The shown member's own position is skipped. A record whose
  // bytes cannot be read counts as no clash.
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (p == staff_pos) continue;
    const auto bytes = raw_record(staff_file, p);
    if (bytes && trim(decode_stored_record<StaffRecord>(*bytes).name) == name) {
      refuse_staff_name("Each staff name needs to be unique!");
      return false;
    }
  }
  return true;
}

void frmStaffNameChange::cmdok_Click() {
  const std::string name = trim(txtnew.text());
  if (name == trim(staff_rec.name)) {
    cmdback_Click();
    return;
  }
  // A blank name could not be found again by the screens that look staff
  // up by name.
  if (name.empty()) {
    refuse_staff_name("Blank names are not allowed!");
    return;
  }
  if (!staff_name_unique(name)) return;
  // The record is re-read from the file so the write starts from its stored state; a failed read
  // changes nothing.
  if (!read_record(staff_stem, staff_pos)) return;
  const StaffRecord before = staff_rec;
  const std::string old_name = trim(staff_rec.name);
  staff_rec.name = fixed_text(name, staff_name_width);
  // A failed store returns with the dialog still open and the staff screen still disabled.
  if (!store_record(data_folder, staff_stem, staff_pos, before, staff_pos)) return;
  if (forms::is_loaded<frmStaff>()) {
    frmStaff& staff = forms::instance<frmStaff>();
    staff.lblname.set_caption(trim(staff_rec.name));
    // Only the first list entry matching the old name is removed. The new name is then added, and
    // new_index selects the entry just added.
    for (int i = 0; i < staff.lstroster.list_count(); ++i) {
      if (trim(staff.lstroster.list(i)) == old_name) {
        staff.lstroster.remove_item(i);
        break;
      }
    }
    staff.lstroster.add_item(txtnew.text());
    staff.lstroster.set_list_index(staff.lstroster.new_index());
  }
  cmdback_Click();
}
