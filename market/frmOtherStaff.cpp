/*
 * Lists the staff members that the market's criteria admit and shows the profile of the one
 * selected, with a way into contract negotiations. The constructor lays out the list on the left
 * and a panel on the right with four caption/value rows and three buttons, then wires the click
 * handlers. Form_Load resets the inherited StaffCriteria to its defaults, runs the search and
 * hides the main screen. cmdsearch_Click scans the staff file into the list, and
 * show_staff_details loads the selected name's record into staff_rec for the panel. The contract
 * button finds that record again, keeping the file open at staff_pos, and the contract dialog
 * takes it from there.
 */
#include "market/frmOtherStaff.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/frmPicView.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "market/frmOtherStaffContract.h"
#include "market/frmStaffCriteria.h"
#include "market/worker_panel.h"
#include "roster/contract_offer.h"

using namespace core;

frmOtherStaff::frmOtherStaff() : ProfileForm("frmOtherStaff") {
  // The list on the left; the profile and its buttons on the right.
  constexpr int list_left = 120;
  constexpr int list_width = 4800;
  constexpr int label_width = 1800;
  constexpr int value_left = panel_left + 1860;
  constexpr int value_width = 6195;
  constexpr int row_height = 300;
  // The four profile rows take panel_row(0) to panel_row(3), so the controls heading starts one
  // row further down, 120 below panel_row(4).
  constexpr int controls_top = panel_row(4) + 120;
  constexpr int buttons_top = controls_top + 360;
  constexpr int button_width = 2920;
  constexpr int button_height = 540;
  const auto button_column = [](int n) { return panel_left + n * 3040; };
  constexpr int form_width = 14160;
  // Tall enough for the button row plus a 240 margin under it.
  constexpr int form_height = buttons_top + button_height + 240;
  set_caption("Tarnvale : Other Staff");
  set_size(form_width, form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lbltitle.place(list_left, 120, list_width, 420);
  lblwres.place(list_left, 660, list_width, 300);
  // The list's height is measured from its own top at 960, so its bottom lines up with the bottom
  // of the button row.
  lststaff.place(list_left, 960, list_width, buttons_top + button_height - 960);
  struct Row {
    forms::Label* label;
    forms::Label* value;
    const char* caption;
    const char* tool_tip;
  };
  // Each row ties a caption label to its value label; the same list drives both the placing below
  // (row n at panel_row(n)) and the captions and colours further down, so adding a row here does
  // both.
  const std::initializer_list<Row> rows = {
      {&lblposition, &txtposition, "Position", "Their position."},
      {&lblcontract, &txtcontract, "Contract", "Their current contract status."},
      {&lbltalent, &txttalent, "Talent", "How talented they are at their job."},
      {&lblbooker, &txtbooker, "Booker", "Are they able to work as a booker?"},
  };
  int n = 0;
  for (const Row& r : rows) {
    r.label->place(panel_left, panel_row(n), label_width, row_height);
    r.value->place(value_left, panel_row(n), value_width, row_height);
    ++n;
  }
  lblcontrol.place(panel_left, controls_top, wide_name, 300);
  cmdcontract.place(button_column(0), buttons_top, button_width, button_height);
  cmdcriteria.place(button_column(1), buttons_top, button_width, button_height);
  // With columns 3040 apart, the third button starts at panel_left + 6080 and is 45 narrower than
  // the other two.
  cmdback.place(button_column(2), buttons_top, button_width - 45, button_height);

  lbltitle.set_caption("Other Staff");
  lbltitle.set_font_size(14);
  set_heading_style(lbltitle);
  for (forms::Label* heading : {&lblwres, &lblcontrol}) {
    set_heading_style(*heading);
  }
  lblwres.set_caption("Staff Found");
  lblcontrol.set_caption("Character Controls");
  lststaff.set_sorted(true);
  lststaff.set_tool_tip("A list of staff found using these search criteria.");
  for (const Row& r : rows) {
    r.label->set_caption(r.caption);
    r.label->set_tool_tip(r.tool_tip);
    set_heading_style(*r.label);
    r.value->set_fore_color(light_text);
  }
  cmdcontract.set_caption("Contract Negotiations");
  cmdcontract.set_tool_tip("Click here to enter negotiations.");
  cmdcriteria.set_caption("Search Criteria");
  cmdcriteria.set_tool_tip("Click here to alter the paramaters used when searching (useful to refine your search).");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back to the main menu.");

  lststaff.on_click([this] { lststaff_Click(); });
  imgpic.on_click([this] { imgpic_Click(); });
  cmdcontract.on_click([this] { cmdcontract_Click(); });
  cmdcriteria.on_click([this] { cmdcriteria_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherStaff::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // Assigning through the StaffCriteria base resets only the criteria, to a default-constructed
  // value, so every load searches with fresh criteria whatever was set on an earlier visit.
  static_cast<StaffCriteria&>(*this) = StaffCriteria{};
  // The search runs before show(), so the form first appears with its list and panel already
  // filled.
  cmdsearch_Click();
  show();
  // The main screen is hidden only when one is loaded.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

void frmOtherStaff::cmdback_Click() {
  return_to_main_screen();
  unload();
}

// ---- The list -------------------------------------------------------------------------

void frmOtherStaff::cmdsearch_Click() {
  // Names are gathered into a vector, and the list is filled only after the staff file is closed
  // again.
  lststaff.clear();
  std::vector<std::string> names;
  if (open_file(staff_stem)) {
    // staff_pos is the shared record position; records are numbered from 1, and after the loop it
    // is left one past staff_count.
    for (staff_pos = 1; staff_pos <= staff_count; ++staff_pos) {
      // A record that fails to read is skipped, not treated as the end of the file.
      if (read_record(staff_stem, staff_pos) && market::staff_listed(*this, staff_rec)) {
        names.push_back(trim(staff_rec.name));
      }
    }
    close_file(staff_stem);
  }
  for (const std::string& name : names) lststaff.add_item(name);
  // With sorting turned on in the constructor, index 0 is the first name in the list's order; an
  // empty list selects nothing.
  if (lststaff.list_count() > 0) lststaff.set_list_index(0);
  // Called even when the list is empty, so the panel falls back to "No Staff Available" and the
  // contract button is disabled.
  show_staff_details();
}

void frmOtherStaff::lststaff_Click() { show_staff_details(); }

void frmOtherStaff::cmdcriteria_Click() { forms::load<frmStaffCriteria>(); }

bool frmOtherStaff::find_selected_staff(bool keep_open) {
  return market::find_listed_record(staff_stem, lststaff.text(), keep_open);
}

// ---- The profile ----------------------------------------------------------------------

void frmOtherStaff::show_staff_details() {
  // The button and picture are reset first, so each path below starts from the same state and only
  // has to disable or show what applies.
  cmdcontract.set_enabled(true);
  imgpic.set_visible(false);
  set_name_width(wide_name);
  // A name no longer in the file (it changed under the list) shows nobody.
  if (trim(lststaff.text()).empty() || !find_selected_staff()) {
    lblname.set_caption("No Staff Available");
    // The literal "N\\A" displays as N\A.
    for (forms::Label* line : {&txtposition, &lbldetails, &txtcontract}) line->set_caption("N\\A");
    for (forms::Label* value : {&txttalent, &txtbooker}) value->set_caption("-");
    cmdcontract.set_enabled(false);
    return;
  }
  // s refers to the shared buffer that find_selected_staff has just filled, not to a copy.
  const StaffRecord& s = staff_rec;
  lblname.set_caption(trim(s.name));
  txtcontract.set_caption(market::staff_market_contract_text(s));
  // Staff under a written contract elsewhere cannot be approached.
  if (s.employer != 0 && s.contract == "Wri") cmdcontract.set_enabled(false);
  lbldetails.set_caption(market::staff_details_text(s));
  txtposition.set_caption(market::staff_role_text(s.role));
  txttalent.set_caption(contract_offer::number_text(s.talent));
  // Only a booker flag of -1 counts as Yes; any other value shows No.
  txtbooker.set_caption(s.booker == -1 ? "Yes" : "No");
  show_profile_picture(s.picture);
}

// ---- The buttons ----------------------------------------------------------------------

void frmOtherStaff::imgpic_Click() {
  // staff_rec still holds the record last shown by show_staff_details, which is the one whose
  // picture this opens.
  frmPicView::open(*this, 5, trim(staff_rec.picture));
}

void frmOtherStaff::cmdcontract_Click() {
  // The record is found again with the file kept open, because the contract dialog expects
  // "staff.dat" open at staff_pos; when the name is gone, the file is closed and nothing opens.
  if (!find_selected_staff(true)) return;
  forms::load<frmOtherStaffContract>();
}
