/*
 * Shows, one at a time, the staff records whose role is owner and lets only their style be
 * changed. The style is stored in the wage field as a code from owner_preferences. The staff file
 * is opened in Form_Load and stays open, tracked by open_, until Back or the destructor closes it.
 * The list holds owner names. A click saves the shown owner's style first and then shows the staff
 * record of the clicked name. The navigation buttons are placed but left disabled with no
 * handlers.
 */
#include "editor/frmEditOwners.h"

#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "editor/frmEditor.h"
#include "editor/record_editor_frame.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::number_text;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditOwners_screen {

constexpr int form_width = 9000;
constexpr int form_height = 6600;
constexpr const char* unknown = "Unknown";

}  // namespace frmEditOwners_screen

namespace owner_editor {

// A code missing from the table shows as the first row's text.
std::string style_code_to_text(int32_t code) {
  for (const CodeText& row : owner_preferences)
    if (row.code == code) return std::string(row.text);
  return std::string(owner_preferences[0].text);
}

// Text matching no row stores the first row's code, so an unmatched style is saved as that
// default.
int32_t style_text_to_code(const std::string& text) {
  return record_editor::code_of(owner_preferences, text, owner_preferences[0].code);
}

}  // namespace owner_editor

frmEditOwners::frmEditOwners() : Form("frmEditOwners") {
  using namespace frmEditOwners_screen;
  set_caption("Tarnvale: Edit Owners");
  set_size(form_width, form_height);
  //  control                left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lststaff.place(240, 240, 3120, 4980);
  lblrecnum.place(240, 5340, 1800, 300);
  lbluid.place(2160, 5340, 1200, 300);

  lblpersonal.place(3600, 240, 5160, 300);
  lblname.place(3600, 600, 1440, 300);
  txtname.place(5160, 600, 3600, 300);
  lblemployer.place(3600, 990, 1440, 300);
  cmbemployer.place(5160, 990, 3600, 300);

  lblpro.place(3600, 1620, 5160, 300);
  lblposition.place(3600, 1980, 1440, 300);
  cmbposition.place(5160, 1980, 3600, 300);
  lbltalent.place(3600, 2370, 1440, 300);
  txttalent.place(5160, 2370, 3600, 300);
  lblstyle.place(3600, 2760, 1440, 300);
  cmbstyle.place(5160, 2730, 3600, 330);

  //  First, Previous, Next, Last, New, Delete in one row, Back under them
  forms::CommandButton* row[] = {&cmdfirst, &cmdprev, &cmdnext, &cmdlast, &cmdnew, &cmdel};
  const char* captions[] = {"First", "Previous", "Next", "Last", "New", "Delete"};
  int left = 240;
  for (int i = 0; i < 6; ++i) {
    row[i]->place(left, 5880, 1320, 420);
    row[i]->set_caption(captions[i]);
    // No click handler is attached, so owners can be reached only through the list.
    row[i]->set_enabled(false);
    left += 1440;
  }
  cmdback.place(7440, 5340, 1320, 420);
  cmdback.set_caption("Back");

  for (forms::Label* heading : {&lblpersonal, &lblpro}) {
    set_heading_style(*heading);
  }
  lblpersonal.set_caption("Personal Details");
  lblpro.set_caption("Professional Details");
  // The sorted list follows names, not record positions, which is why lststaff_Click finds the
  // record by name.
  lststaff.set_sorted(true);
  lststaff.set_tool_tip("A list of staff currently in the database. Click to view.");
  field_label(lblname, "Name", "The name of the member of staff.");
  field_label(lblemployer, "Employer", "Who they work for.");
  field_label(lblposition, "Position", "What job does this person do?");
  field_label(lbltalent, "Talent", "How talented they are. The higher, the better.");
  field_label(lblstyle, "Style");
  txtname.set_tool_tip("The name of the member of staff.");
  cmbemployer.set_tool_tip("Who they work for.");
  cmbposition.set_tool_tip("What job does this person do?");
  txttalent.set_tool_tip("How talented they are. The higher, the better.");
  lblrecnum.set_tool_tip("The record number.");
  for (forms::Label* value : {&txtname, &cmbemployer, &cmbposition, &txttalent, &lblrecnum, &lbluid})
    value->set_fore_color(light_text);
  lbluid.set_alignment(forms::Align::right);
  // The style can only be picked from the entries fill_style_list adds.
  cmbstyle.set_editable(false);

  lststaff.on_click([this] { lststaff_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// An editor unloaded without Back (the program ending) still lets its file go.
frmEditOwners::~frmEditOwners() {
  if (open_) close_file(staff_stem);
}

void frmEditOwners::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // On failure the form unloads before showing anything. open_ stays false, so the destructor does
  // not close the file.
  if (!open_file(staff_stem)) {
    unload();
    return;
  }
  open_ = true;
  // An empty file gives position 0, which show_owner_record treats as no record.
  staff_pos = staff_count == 0 ? 0 : 1;
  if (staff_count != 0) read_record(staff_stem, 1);
  // The style list must exist before show_owner_record selects an entry in it.
  fill_style_list();
  fill_owner_list();
  show();
  // Back takes the keyboard first: a list given the focus by the window
  // would pick its first entry by itself.
  cmdback.set_focus();
  // Back shows the menu again.
  if (forms::is_loaded<frmEditor>()) forms::instance<frmEditor>().hide();
  show_owner_record();
}

void frmEditOwners::fill_style_list() {
  cmbstyle.clear();
  for (const CodeText& row : owner_preferences) cmbstyle.add_item(std::string(row.text));
}

void frmEditOwners::fill_owner_list() {
  lststaff.clear();
  for (int32_t p = 1; p <= staff_count; ++p) {
    const auto bytes = raw_record(staff_stem.file, p);
    // Listing stops at the first position that cannot be read.
    if (!bytes) break;
    const StaffRecord s = decode_stored_record<StaffRecord>(*bytes);
    // Each owner record adds its own entry, so two owners with one name are listed twice.
    if (s.role == staff_role::owner) lststaff.add_item(s.name);
  }
}

namespace {

// The initials of the last promotion with that id, as stored; "None" when
// there is none.
std::string owner_employer_text(int16_t employer) {
  std::string text = "None";
  // The promotion file is read in full on every call. If two promotions share an id, the later
  // one's initials win.
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name))
    if (p.id == employer) text = p.initials;
  return text;
}

}  // namespace

void frmEditOwners::show_owner_record() {
  // Cleared first, so that when no owner is shown, save_owner_record writes nothing.
  owner_shown_ = false;
  // read_record leaves the record in staff_rec, which save_owner_record later changes and writes
  // back.
  if (staff_count > 0 && staff_pos >= 1 && read_record(staff_stem, staff_pos) &&
      staff_rec.role == staff_role::owner) {
    owner_shown_ = true;
    cmbstyle.set_enabled(true);
    // The wage field holds the style code.
    select_entry(cmbstyle, owner_editor::style_code_to_text(staff_rec.wage));
    txtname.set_caption(trim(staff_rec.name));
    cmbemployer.set_caption(owner_employer_text(staff_rec.employer));
    cmbposition.set_caption("Owner");
    txttalent.set_caption(number_text(staff_rec.talent));
    lbluid.set_caption(number_text(staff_rec.id));
    lblrecnum.set_caption(number_text(staff_pos) + "/" + number_text(staff_count));
    return;
  }
  // A non-owner or an unreadable record shows placeholders with the style locked.
  select_entry(cmbstyle, owner_editor::style_code_to_text(0));
  cmbstyle.set_enabled(false);
  txtname.set_caption(std::string(record_editor::no_record_text));
  cmbemployer.set_caption(frmEditOwners_screen::unknown);
  cmbposition.set_caption(frmEditOwners_screen::unknown);
  txttalent.set_caption("0");
  lbluid.set_caption("-");
  lblrecnum.set_caption("0/0");
}

bool frmEditOwners::save_owner_record() {
  // Returning true with nothing to save lets callers carry on as after a good write.
  if (!owner_shown_ || staff_count == 0 || lststaff.list_count() == 0) return true;
  // Only wage changes; every other field goes back as it was read.
  staff_rec.wage = owner_editor::style_text_to_code(cmbstyle.text());
  return write_record(staff_stem, staff_pos);
}

// The last owner of the clicked name.
void frmEditOwners::lststaff_Click() {
  if (staff_count == 0) return;
  const std::string wanted = trim(lststaff.text());
  int32_t target = 0;
  for (int32_t p = 1; p <= staff_count; ++p) {
    const auto bytes = raw_record(staff_stem.file, p);
    // Every position is checked, so the last match wins. For example, matches at positions 4 and 9
    // give 9.
    if (bytes && trim(decode_stored_record<StaffRecord>(*bytes).name) == wanted) target = p;
  }
  if (target == 0) return;
  // A failed save keeps the current owner shown.
  if (!save_owner_record()) return;
  staff_pos = target;
  show_owner_record();
}

// A failed write keeps the editor open on the owner.
void frmEditOwners::cmdback_Click() {
  if (!save_owner_record()) return;
  close_file(staff_stem);
  // Cleared after closing, so the destructor does not close the file a second time.
  open_ = false;
  forms::instance<frmEditor>().show();
  unload();
}
