/*
 * Lists the player's staff, filtered by role through the combo box, and shows the profile and
 * picture of the one picked. The staff file stays open from Form_Load to Back. The shown member
 * lives in the global staff_rec at staff_pos, which the contract, name and picture dialogs opened
 * from here rely on. Building the list and looking up names read records into a separate buffer so
 * staff_rec is not disturbed; staff_rec is read only on load and in show_staff_profile. Choosing a
 * role calls fill_roster, which rebuilds the list, moves staff_pos to the first listed name and
 * redraws the profile.
 */
#include "roster/frmStaff.h"

#include <array>

#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/frmPicView.h"
#include "games/frmRosterPic.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "roster/contract_offer.h"
#include "roster/frmStaffContract.h"
#include "roster/frmStaffNameChange.h"

using namespace core;

namespace {

// The name lines beside the photo, and without it.
constexpr int staff_wide_name = 8055;
// The narrow width stops the name lines short of the photo: 2880 + 6855 = 9735, which is 120
// before the photo's left edge at 9855, while 2880 + 8055 reaches the photo's right edge at 10935.
constexpr int staff_narrow_name = 6855;

constexpr int staff_row_top = 1560;
constexpr int staff_row_step = 360;
// Top of the nth detail row: row 0 sits at 1560 and row 4 at 1560 + 4 * 360 = 3000.
constexpr int staff_row(int n) { return staff_row_top + n * staff_row_step; }
constexpr int staff_label_left = 2880;
constexpr int staff_label_width = 1800;
constexpr int staff_value_left = 4740;
constexpr int staff_value_width = 6195;
constexpr int staff_row_height = 300;

// The role filters, in the list's order, with the role each admits (0: every
// role but the owner's).
struct StaffFilter {
  // The combo item's text; filter_admits finds the filter by matching the combo's text to it
  // exactly.
  const char* item;
  int16_t role;
};
// The combo is filled from this array in this order, so its items and filter_admits draw on the
// same entries.
constexpr std::array<StaffFilter, 8> staff_filters = {{
    {"All Staff", 0},
    {"Announcers Only", staff_role::announcer},
    {"Referees Only", staff_role::referee},
    {"Production Only", staff_role::production},
    {"Medical Only", staff_role::medical},
    {"Writers Only", staff_role::writer},
    {"Road Agents Only", staff_role::road_agent},
    {"Trainers Only", staff_role::trainer},
}};

// The staff member of record p of the open staff file, read into a buffer of
// its own so that staff_rec keeps the one shown.
bool read_other_staff(int32_t p, StaffRecord& other) {
  // Reads through staff_file, the handle opened in Form_Load; gives false when the record cannot
  // be read.
  const auto bytes = raw_record(staff_file, p);
  if (!bytes) return false;
  other = decode_stored_record<StaffRecord>(*bytes);
  return true;
}

// "$35,000 per month", or "$0 per month".
std::string staff_wage_part(int32_t wage) {
  // Wages are stored in thousands, so 35 becomes "$35,000 per month"; zero is spelled out so it
  // does not read "$0,000".
  return wage == 0 ? "$0 per month" : "$" + std::to_string(wage) + ",000 per month";
}

}  // namespace

frmStaff::frmStaff() : Form("frmStaff") {
  set_caption("Tarnvale : Staff");
  set_size(11160, 4860);
  //  control              left   top  width  height
  imgback.place(0, 0, 11160, 4860);
  cmbselection.place(120, 120, 2640, 330);
  lstroster.place(120, 540, 2640, 3480);
  lblname.place(staff_label_left, 120, staff_wide_name, 480);
  lbldetails.place(staff_label_left, 660, staff_wide_name, 300);
  imgpic.place(9855, 120, 1080, 1350);
  lblposition.place(staff_label_left, staff_row(0), staff_label_width, staff_row_height);
  txtposition.place(staff_value_left, staff_row(0), staff_value_width, staff_row_height);
  lblcontract.place(staff_label_left, staff_row(1), staff_label_width, staff_row_height);
  txtcontract.place(staff_value_left, staff_row(1), staff_value_width, staff_row_height);
  lbltalent.place(staff_label_left, staff_row(2), staff_label_width, staff_row_height);
  txttalent.place(staff_value_left, staff_row(2), staff_value_width, staff_row_height);
  lblmorale.place(staff_label_left, staff_row(3), staff_label_width, staff_row_height);
  txtmorale.place(staff_value_left, staff_row(3), staff_value_width, staff_row_height);
  lblbooker.place(staff_label_left, staff_row(4), staff_label_width, staff_row_height);
  txtbooker.place(staff_value_left, staff_row(4), staff_value_width, staff_row_height);
  lblcontrol.place(staff_label_left, 3720, staff_wide_name, 300);
  cmdcontract.place(2880, 4140, 2580, 480);
  cmdname.place(5580, 4140, 2580, 480);
  cmdpicture.place(8280, 4140, 2655, 480);
  cmdback.place(120, 4140, 2640, 480);

  // Not editable, so the player picks a filter instead of typing one.
  cmbselection.set_editable(false);
  for (const StaffFilter& filter : staff_filters) cmbselection.add_item(filter.item);
  lstroster.set_sorted(true);
  lstroster.set_tool_tip("A list of your staff.");
  lblname.set_caption("Name");
  lblname.set_tool_tip("Their name.");
  lblname.set_font_size(14);
  set_heading_style(lblname);
  lbldetails.set_caption("Details");
  lbldetails.set_tool_tip("Their details.");
  imgpic.set_stretch(true);
  // Hidden until show_staff_picture finds a portrait.
  imgpic.set_visible(false);
  imgpic.set_tool_tip("Click to view larger image.");

  struct Caption {
    forms::Label* label;
    forms::Label* value;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblposition, &txtposition, "Position", "Their position."},
           {&lblcontract, &txtcontract, "Contract", "Their contract details."},
           {&lbltalent, &txttalent, "Talent", "How talented they are at their job."},
           {&lblmorale, &txtmorale, "Morale", "Their morale (only visible on easier difficulty levels)."},
           {&lblbooker, &txtbooker, "Booker", "Are they able to work as a booker?"},
       }) {
    c.label->set_caption(c.caption);
    c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
    c.value->set_fore_color(light_text);
  }
  lbldetails.set_fore_color(light_text);
  lblcontrol.set_caption("Character Controls");
  set_heading_style(lblcontrol);

  cmdcontract.set_caption("Contract Negotiations");
  cmdname.set_caption("Change Name");
  cmdname.set_tool_tip("Change this staff member's name");
  cmdpicture.set_caption("Change Picture");
  cmdpicture.set_tool_tip("Change this staff member's picture");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back to the main menu.");

  cmbselection.on_click([this] { cmbselection_Click(); });
  lstroster.on_click([this] { lstroster_Click(); });
  imgpic.on_click([this] { imgpic_Click(); });
  cmdcontract.on_click([this] { cmdcontract_Click(); });
  cmdname.on_click([this] { cmdname_Click(); });
  cmdpicture.on_click([this] { cmdpicture_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmStaff::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  open_file(staff_stem);
  staff_pos = 1;
  // Reads record 1 so staff_rec holds a record before anything is shown; with no records staff_pos
  // stays 1 and nothing is read.
  if (staff_count > 0) read_record(staff_stem, 1);
  cmbselection.set_text("All Staff");
  show();
  // The main screen is hidden only after this one shows; cmdback_Click returns to it.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

// ---- The list -------------------------------------------------------------------

void frmStaff::cmbselection_Click() { fill_roster(); }

// Each record is read into a local buffer. Records that fail to read, belong to another employer
// or are not admitted by the filter are skipped rather than ending the loop.
void frmStaff::fill_roster() {
  lstroster.clear();
  // Stays true when no record passes, which makes show_staff_profile draw the empty profile and
  // lstroster_Click ignore clicks.
  list_empty_ = true;
  StaffRecord other;
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (!read_other_staff(p, other) || other.employer != player_fed_id || !filter_admits(other.role)) continue;
    lstroster.add_item(other.name);
    list_empty_ = false;
  }
  // staff_pos moves to the first listed name before the profile reads it; the list is sorted, so
  // that is the alphabetically first name.
  select_first_staff();
  show_staff_profile();
  if (lstroster.list_count() > 0) lstroster.set_list_index(0);
}

// The combo text picks the filter. Example: "Referees Only" admits only staff_role::referee, and
// "All Staff" admits every role except the owner's. Text that matches no item admits nobody.
bool frmStaff::filter_admits(int16_t role) const {
  const std::string chosen = cmbselection.text();
  for (const StaffFilter& filter : staff_filters) {
    if (chosen != filter.item) continue;
    return filter.role == 0 ? role != staff_role::owner : role == filter.role;
  }
  return false;
}

// Scans every record and keeps the last match, so with two staff of the same trimmed name the
// later record wins; staff of all employers are searched, not only the player's.
int32_t frmStaff::staff_named(const std::string& name) const {
  int32_t found = 0;
  StaffRecord other;
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (read_other_staff(p, other) && trim(other.name) == name) found = p;
  }
  return found;
}

void frmStaff::select_first_staff() {
  // With no staff records staff_pos is left as it is.
  if (staff_count == 0) return;
  const std::string first = lstroster.list_count() > 0 ? trim(lstroster.list(0)) : std::string();
  // An empty list gives an empty name; staff_pos changes only when staff_named finds a record.
  if (const int32_t p = staff_named(first)) staff_pos = p;
}

void frmStaff::lstroster_Click() {
  if (staff_count == 0 || list_empty_) return;
  const int32_t p = staff_named(trim(lstroster.text()));
  // 0 means no record has that name, so staff_pos and the profile stay as they were.
  if (p == 0) return;
  staff_pos = p;
  show_staff_profile();
}

// ---- The profile -------------------------------------------------------------------

std::string frmStaff::staff_role_text(int16_t role) {
  // A role number not listed here gives an empty position line.
  switch (role) {
    case staff_role::owner:
      return "Owner";
    case staff_role::announcer:
      return "Announcer";
    case staff_role::referee:
      return "Referee";
    case staff_role::production:
      return "Production";
    case staff_role::medical:
      return "Medical";
    case staff_role::writer:
      return "Writer";
    case staff_role::road_agent:
      return "Road Agent";
    case staff_role::trainer:
      return "Trainer";
    default:
      return "";
  }
}

// The name and details lines share one width so that both clear the photo together.
void frmStaff::set_name_width(int width) {
  lblname.set_width(width);
  lbldetails.set_width(width);
}

void frmStaff::show_staff_profile() {
  // The buttons start off and the wide layout is set, so every early return leaves a profile with
  // nothing to act on.
  for (forms::CommandButton* button : {&cmdcontract, &cmdpicture, &cmdname}) button->set_enabled(false);
  imgpic.set_visible(false);
  set_name_width(staff_wide_name);
  if (list_empty_) {
    lblname.set_caption("No Staff Available");
    for (forms::Label* line : {&txtposition, &lbldetails, &txtcontract}) line->set_caption("N\\A");
    for (forms::Label* value : {&txttalent, &txtmorale, &txtbooker}) value->set_caption("-");
    return;
  }
  // Loads the chosen record into staff_rec, the record the dialogs work on; after a failed read
  // the buttons stay off and the value lines keep their previous text.
  if (!read_record(staff_stem, staff_pos)) return;
  const StaffRecord& s = staff_rec;
  lblname.set_caption(trim(s.name));
  // An unsackable member shows only the wage, and cmdcontract stays off for him.
  if (s.unsackable != 0) {
    txtcontract.set_caption("Unsackable, agreement for " + staff_wage_part(s.wage));
  } else {
    // "Wri" marks a written contract and any other code reads as verbal. Example: "Wri", 12 months
    // and a wage of 35 give "Written contract for 12 months, at $35,000 per month".
    txtcontract.set_caption(std::string(s.contract == "Wri" ? "Written contract for " : "Verbal contract for ") +
                            std::to_string(s.contract_months) + " months, at " + staff_wage_part(s.wage));
  }
  // A gender of -1 reads as male and any other value as female.
  lbldetails.set_caption(std::string(s.gender == -1 ? "(Male, " : "(Female, ") + std::to_string(s.age) + ")");
  txtposition.set_caption(staff_role_text(s.role));
  txttalent.set_caption(contract_offer::number_text(s.talent));
  // A booker flag of -1 reads as "Yes" and any other value as "No".
  txtbooker.set_caption(s.booker == -1 ? "Yes" : "No");
  txtmorale.set_caption(difficulty == 4 ? "???" : contract_offer::number_text(s.morale));
  cmdcontract.set_enabled(s.unsackable == 0);
  cmdpicture.set_enabled(true);
  cmdname.set_enabled(true);
  show_staff_picture();
}

void frmStaff::show_staff_picture() {
  // An empty path means no picture, and the wide layout is kept.
  const std::string path = portrait_path(staff_rec.picture);
  if (path.empty()) {
    imgpic.set_visible(false);
    set_name_width(staff_wide_name);
    return;
  }
  imgpic.set_picture(path);
  set_name_width(staff_narrow_name);
  imgpic.set_visible(true);
}

// ---- The buttons -------------------------------------------------------------------

void frmStaff::cmdcontract_Click() { forms::load<frmStaffContract>(); }

void frmStaff::cmdname_Click() { forms::load<frmStaffNameChange>(); }

void frmStaff::cmdpicture_Click() {
  // The static flag is cleared before the picker opens; the callback given to open_over casts the
  // form back to frmStaff and redraws its picture.
  frmRosterPic::wrestler = false;
  PicturePicker::open_over<frmRosterPic>(
      *this, [](forms::Form& staff) { static_cast<frmStaff&>(staff).show_staff_picture(); });
}

void frmStaff::imgpic_Click() {
  // Opens the larger view over this form with the trimmed picture name from staff_rec.
  frmPicView::open(*this, 4, trim(staff_rec.picture));
}

void frmStaff::cmdback_Click() {
  // Closes the staff file opened in Form_Load before the main screen returns.
  close_file(staff_stem);
  return_to_main_screen();
  unload();
}
