/*
 * Runs the staff editor screen. The constructor lays out and wires the controls, and the record
 * frame calls the RecordEditor hooks here to fill the controls from a StaffRecord, read them back,
 * vet them and build new members. The list on the left is rebuilt from every record whenever
 * either filter box changes, using each record's contract, employer and role. The staff_editor
 * functions hold the rules that need no form: the next free id, the verdict codes and their
 * messages, and the role and contract conversions between codes and pick-list texts. cmdnew_Click
 * must set new_id_ before new_record runs.
 */
#include "editor/frmEditStaff.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/code_tables.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditPicture.h"
#include "editor/frmEditWrestlers.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::number_text;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditStaff_screen {

constexpr int form_width = 11400;
constexpr int form_height = 7800;

// These texts are both entries of the filter boxes and the values fill_staff_list compares the
// chosen text against, so each must match its entry exactly.
constexpr const char* everyone = "Everyone";
constexpr const char* verbal_only = "Verbal Contract Only";
constexpr const char* none_only = "No Contract Only";
// Both the employer box's last entry and what employer_id_to_text gives for an id with no
// promotion, so select_entry can always find it.
constexpr const char* no_employer = "None";

// The role filter's entries after "Everyone", in role-code order.
constexpr std::array<const char*, 8> role_filters = {"Owners Only",     "Announcers Only", "Referees Only",
                                                     "Production Only", "Medical Only",    "Writers Only",
                                                     "Road Agents Only", "Trainers Only"};

// The age bar's range. A stored age outside 18..75 is clamped by on_bar.
constexpr int lowest_age = 18;
constexpr int highest_age = 75;
// The top of the wage, talent and backstage bars, which all start at 0.
constexpr int highest_value = 100;
// The age of a new member and of the empty form.
constexpr int16_t new_age = 25;

}  // namespace frmEditStaff_screen

namespace staff_editor {

// Counts up from 1 past every id in use. For example, {1, 2, 4} gives 3 and an empty set gives 1.
// When 1..10000 are all taken the loop stops at 10001, which cmdnew_Click takes to mean the file
// is full.
int32_t free_staff_id(const std::set<int32_t>& used) {
  int32_t id = 1;
  while (id <= highest_id && used.count(id) != 0) ++id;
  return id;
}

// Every record is tested, so a later record overwrites an earlier verdict. If record 3 repeats the
// name and record 5 is an owner of the same promotion, the result is 2. The names in records are
// already trimmed, but the typed name is compared as passed.
int check_verdict(const std::vector<Entry>& records, int32_t pos, const std::string& name, int16_t employer,
                  int16_t role) {
  int verdict = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Entry& other = records[i];
    // i counts from 0 and pos from 1, so the record being checked is the one where i + 1 equals
    // pos.
    const bool same = static_cast<int32_t>(i) + 1 == pos;
    if (!same && other.name == name) verdict = 1;
    // Employer 0 means no promotion, so any number of unemployed owners pass.
    if (!same && employer != 0 && other.employer == employer && other.role == staff_role::owner &&
        role == staff_role::owner)
      verdict = 2;
  }
  // The name's own rules come after every record's tests and so win.
  if (name.empty()) verdict = 3;
  if (name == reserved_owner_names[0]) verdict = 4;
  if (name == reserved_owner_names[1]) verdict = 5;
  return verdict;
}

// Verdict 0 and any unknown code give an empty string. check_record only asks for a message when
// the verdict is nonzero.
std::string check_message(int verdict) {
  switch (verdict) {
    case 1: return "Staff name already exists!";
    case 2: return "Each promotion can only have one owner!";
    case 3: return "Blank names are not allowed!";
    case 4: return "Sorry, " + std::string(reserved_owner_names[0]) + " is not a valid name!";
    case 5: return "Sorry, " + std::string(reserved_owner_names[1]) + " is not a valid name!";
    default: return "";
  }
}

// A code with no text in staff_roles shows as "Owner".
std::string role_code_to_text(int16_t code) {
  const std::string text = record_editor::text_of(staff_roles, code);
  return text.empty() ? "Owner" : text;
}

// Text that matches no role falls back to the owner code.
int16_t role_text_to_code(const std::string& text) {
  return record_editor::code_of(staff_roles, text, staff_role::owner);
}

// Only "Non" after trimming reads as None. Any other code, blank included, shows as Written.
std::string contract_code_to_text(const std::string& code) { return trim(code) == "Non" ? "None" : "Written"; }

// Gives three-letter codes. take_fields still pads the result to 3 characters with fixed_text.
std::string contract_text_to_code(const std::string& text) { return trim(text) == "None" ? "Non" : "Wri"; }

}  // namespace staff_editor

frmEditStaff::frmEditStaff() : Form("frmEditStaff") {
  using namespace frmEditStaff_screen;
  set_caption("Tarnvale : Edit Staff");
  set_size(form_width, form_height);
  //  control                    left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lblfilter.place(240, 240, 3120, 270);
  cmbfedmask.place(240, 540, 3120, 330);
  cmbposmask.place(240, 960, 3120, 330);
  lststaff.place(240, 1380, 3120, 5100);
  lblrecnum.place(240, 6540, 1800, 300);
  lbluid.place(2160, 6540, 1200, 300);

  lblpersonal.place(3600, 240, 3600, 300);
  lblname.place(3600, 600, 3600, 270);
  txtname.place(3600, 870, 3600, 330);
  lblgender.place(3600, 1290, 1740, 270);
  cmbgender.place(3600, 1560, 1740, 330);
  lblmonth.place(5460, 1290, 1740, 270);
  cmbmonth.place(5460, 1560, 1740, 330);
  lblagecap.place(3600, 1980, 1200, 270);
  hsage.place(3600, 2250, 3000, 270);
  txtage.place(6720, 2250, 480, 270);
  lblpiccap.place(3600, 2640, 3600, 270);
  txtpic.place(3600, 2940, 3000, 300);
  cmdpic.place(6720, 2910, 480, 360);

  lblpro.place(7440, 240, 3720, 300);
  lblemployer.place(7440, 600, 1800, 270);
  cmbemployer.place(7440, 870, 1800, 330);
  lbltype.place(9360, 600, 1800, 270);
  cmbtype.place(9360, 870, 1800, 330);
  lblposition.place(7440, 1290, 3720, 270);
  cmbposition.place(7440, 1560, 3720, 330);
  lblwagecap.place(7440, 1980, 1200, 270);
  hswage.place(7440, 2250, 2640, 270);
  txtwage.place(10200, 2250, 960, 270);
  lbltalentcap.place(7440, 2640, 1200, 270);
  hstalent.place(7440, 2910, 2640, 270);
  txttalent.place(10200, 2910, 960, 270);

  lblmisc.place(3600, 3600, 7560, 300);
  lblbackstagecap.place(3600, 3960, 1800, 270);
  hsbackstage.place(3600, 4230, 3000, 270);
  txtbackstage.place(6720, 4230, 480, 270);
  chkunsackable.place(7440, 3960, 3720, 300);
  chkbooker.place(7440, 4320, 3720, 300);
  frame.place_buttons(240, 7020, 1440, 420, 1560);

  field_label(lblfilter, "Show");
  cmbfedmask.set_sorted(true);
  lststaff.set_tool_tip("A list of staff currently in the database. Click to view.");
  lblrecnum.set_fore_color(light_text);
  lblrecnum.set_tool_tip("The record number.");
  lbluid.set_fore_color(light_text);
  lbluid.set_alignment(forms::Align::right);

  for (forms::Label* heading : {&lblpersonal, &lblpro, &lblmisc}) {
    set_heading_style(*heading);
  }
  lblpersonal.set_caption("Personal Details");
  lblpro.set_caption("Professional Details");
  lblmisc.set_caption("Misc");
  field_label(lblname, "Name", "The name of the member of staff.");
  txtname.set_tool_tip("The name of the member of staff.");
  field_label(lblgender, "Gender", "What sex are they?");
  cmbgender.set_tool_tip("What sex are they?");
  for (const char* gender : {"Male", "Female"}) cmbgender.add_item(gender);
  field_label(lblpiccap, "Picture", "The staff member's picture.");
  txtpic.set_fore_color(light_text);
  txtpic.set_tool_tip("The staff member's picture.");
  cmdpic.set_caption("...");
  field_label(lblmonth, "Birth Month", "Their birth month.");
  cmbmonth.set_tool_tip("Their birth month.");
  for (int16_t month = 1; month <= 12; ++month) cmbmonth.add_item(worker_editor::birth_month_text(month));
  cmbmonth.add_item("Unknown");
  field_label(lblagecap, "Age");
  hsage.set_min(lowest_age);
  hsage.set_max(highest_age);
  txtage.set_fore_color(light_text);

  field_label(lblemployer, "Employer", "Who they work for.");
  cmbemployer.set_tool_tip("Who they work for.");
  cmbemployer.set_sorted(true);
  field_label(lbltype, "Contract");
  for (const char* kind : {"Written", "None"}) cmbtype.add_item(kind);
  field_label(lblposition, "Position", "What job does this person do?");
  cmbposition.set_tool_tip("What job does this person do?");
  // cmbposition lists the roles in table order. The position filter instead relies on role_filters
  // following role-code order, because its list index is used as the code.
  for (const CodeText& role : staff_roles) cmbposition.add_item(std::string(role.text));
  field_label(lblwagecap, "Wage", "Their wage per month (owners do not get a wage).");
  hswage.set_tool_tip("Their wage per month (owners do not get a wage).");
  field_label(lbltalentcap, "Talent", "How talented they are. The higher, the better.");
  hstalent.set_tool_tip("How talented they are. The higher, the better.");
  const char* backstage_tip =
      "The higher this value, the better they behave backstage. A low value means a troublemaker.";
  field_label(lblbackstagecap, "Backstage", backstage_tip);
  hsbackstage.set_tool_tip(backstage_tip);
  for (forms::HScrollBar* bar : {&hswage, &hstalent, &hsbackstage}) {
    bar->set_min(0);
    bar->set_max(highest_value);
  }
  for (forms::Label* label : {&txtwage, &txttalent, &txtbackstage}) label->set_fore_color(light_text);
  chkunsackable.set_caption("Unsackable");
  chkunsackable.set_tool_tip("If this box is checked, this person cannot be sacked by the company they work for.");
  chkbooker.set_caption("Booker");
  chkbooker.set_tool_tip("If this box is checked, this person can also work as a booker.");
  for (forms::CheckBox* box : {&chkunsackable, &chkbooker}) box->set_fore_color(light_text);
  // None of the pick lists takes typed text, so each text() read by the lookups is one of that
  // box's own entries.
  for (forms::ComboBox* box : {&cmbfedmask, &cmbposmask, &cmbgender, &cmbmonth, &cmbemployer, &cmbtype, &cmbposition})
    box->set_editable(false);

  cmbfedmask.on_click([this] { fill_staff_list(); });
  cmbposmask.on_click([this] { fill_staff_list(); });
  hsage.on_change([this] { hsage_Change(); });
  hswage.on_change([this] { hswage_Change(); });
  hstalent.on_change([this] { hstalent_Change(); });
  hsbackstage.on_change([this] { hsbackstage_Change(); });
  // The list and New keep rules of their own over the frame's.
  lststaff.on_click([this] { lststaff_Click(); });
  cmdnew.on_click([this] { cmdnew_Click(); });
  // The wrestler flag is cleared before the picker opens. The callback then copies the picture
  // held in the staff_rec buffer into txtpic.
  cmdpic.on_click([this] {
    frmEditPicture::wrestler = false;
    PicturePicker::open_over<frmEditPicture>(*this, [](forms::Form& editor) {
      static_cast<frmEditStaff&>(editor).txtpic.set_caption(trim(staff_rec.picture));
    });
  });
}

void frmEditStaff::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

// Both filters are reset to "Everyone" here, and the employer box is rebuilt from the promotion
// file.
void frmEditStaff::load_lookups() {
  fill_fed_mask();
  fill_position_mask();
  fill_employer_list();
}

// These are called from each bar's change event, and also directly after every set_value in
// show_fields and show_empty, so the caption always follows the bar.
void frmEditStaff::hsage_Change() { txtage.set_caption(number_text(hsage.value())); }
void frmEditStaff::hswage_Change() { txtwage.set_caption(worker_editor::wage_text(hswage.value())); }
void frmEditStaff::hstalent_Change() { txttalent.set_caption(number_text(hstalent.value())); }
void frmEditStaff::hsbackstage_Change() { txtbackstage.set_caption(number_text(hsbackstage.value())); }

// ---- The filters and the list -------------------------------------------------------

void frmEditStaff::fill_fed_mask() {
  using namespace frmEditStaff_screen;
  cmbfedmask.clear();
  for (const char* entry : {everyone, verbal_only, none_only}) cmbfedmask.add_item(entry);
  // The box is sorted, so the three fixed entries are placed by sorting rather than kept first.
  // select_entry finds "Everyone" by its text.
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name)) cmbfedmask.add_item(p.initials);
  select_entry(cmbfedmask, everyone);
}

void frmEditStaff::fill_position_mask() {
  using namespace frmEditStaff_screen;
  cmbposmask.clear();
  cmbposmask.add_item(everyone);
  for (const char* entry : role_filters) cmbposmask.add_item(entry);
  select_entry(cmbposmask, everyone);
}

// Initials that name no promotion any more stand for id 0, no employer.
void frmEditStaff::fill_staff_list() {
  using namespace frmEditStaff_screen;
  const std::string fed_filter = cmbfedmask.text();
  const bool by_fed = fed_filter != everyone && fed_filter != verbal_only && fed_filter != none_only;
  // Only a promotion's initials filter by employer. The three fixed entries use fed 0 and their
  // own tests below.
  const int16_t fed = by_fed ? fed_initials_to_id(fed_filter) : 0;
  // cmbposmask is unsorted, so index 3 ("Referees Only") keeps only records whose role equals 3.
  // Index -1 (nothing chosen) and 0 both skip the role test.
  const int role_filter = cmbposmask.list_index();  // 0 "Everyone", else the role code
  lststaff.clear();
  for (int32_t p = 1; p <= staff_count; ++p) {
    const StaffRecord s = frame.record_at(p);
    bool passes = true;
    if (fed_filter == none_only) {
      // Unemployed members without a written contract. Both checks trim the contract code before
      // comparing it with "Wri".
      passes = trim(s.contract) != "Wri" && s.employer == 0;
    } else if (fed_filter == verbal_only) {
      // Members who have an employer but no written contract.
      passes = trim(s.contract) != "Wri" && s.employer != 0;
    } else if (by_fed) {
      passes = s.employer == fed;
    }
    if (role_filter > 0 && s.role != role_filter) passes = false;
    // Only the names go into the list, in file order.
    if (passes) lststaff.add_item(s.name);
  }
}

void frmEditStaff::fill_employer_list() {
  record_editor::fill_promotion_box(cmbemployer, &PromotionRecord::initials);
  cmbemployer.add_item(frmEditStaff_screen::no_employer);
}

// The first staff member of that name; when the store removed an invalid
// record the name is looked up again.
void frmEditStaff::lststaff_Click() { frame.show_clicked(true); }

// ---- New -----------------------------------------------------------------------

// The ids on file are read once per New.
void frmEditStaff::cmdnew_Click() {
  // The shown record is stored first. "stay" means it must remain on screen, so no new record is
  // made.
  frame.store_record();
  if (frame.edit_state == record_editor::stay) return;
  std::set<int32_t> used;
  // The ids are collected before any invalid record is removed, so the removed record's id still
  // counts as used for this New.
  for (int32_t p = 1; p <= staff_count; ++p) used.insert(frame.record_at(p).id);
  const int32_t id = staff_editor::free_staff_id(used);
  // A full file is reported before any removal, so an invalid record stays on the file in that
  // case.
  if (id > staff_editor::highest_id) {
    forms::msg_box("Maximum 10,000 staff members per file!", forms::Buttons::ok, forms::Icon::none, "Error!");
    return;
  }
  if (frame.edit_state == record_editor::remove_it && !frame.remove_invalid_record()) return;
  // The narrowing to int16_t keeps the value, since the id is at most 10000. new_record reads this
  // field when frame.append is given its result.
  new_id_ = static_cast<int16_t>(id);
  frame.append(new_record());
}

// Nothing is carried over from the member shown before: the months of
// contract, morale and opinion start at 0.
StaffRecord frmEditStaff::new_record() {
  StaffRecord rec = StaffRecord::new_record();
  rec.id = new_id_;
  rec.age = frmEditStaff_screen::new_age;
  return rec;
}

// ---- The record ------------------------------------------------------------------

namespace {

// A stored value outside a bar's range shows at the nearer end, and that end
// is what is saved.
int on_bar(const forms::HScrollBar& bar, long long value) {
  // The value is clamped to the bar's own range. For example, a wage of 150 shows as 100, and an
  // age of 10 shows as 18.
  return static_cast<int>(std::clamp<long long>(value, bar.min(), bar.max()));
}

// Re-reads the promotion file on every call. Id 0, or an id that no promotion carries, gives
// "None".
std::string employer_id_to_text(int16_t id) {
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name))
    if (p.id == id) return trim(p.initials);
  return frmEditStaff_screen::no_employer;
}

// The reverse of employer_id_to_text. "None" and any initials that match no promotion give 0.
int16_t employer_text_to_id(const std::string& text) {
  const std::string wanted = trim(text);
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name))
    if (trim(p.initials) == wanted) return p.id;
  return 0;
}

}  // namespace

// Fills every control except the name and record number, which the frame handles. When the bar is
// hidden for an owner, hswage keeps the value it had before; take_fields does not read it for an
// owner.
void frmEditStaff::show_fields(const StaffRecord& rec) {
  cmdpic.set_enabled(true);
  txtpic.set_caption(trim(rec.picture));
  select_entry(cmbemployer, employer_id_to_text(rec.employer));
  select_entry(cmbposition, staff_editor::role_code_to_text(rec.role));
  select_entry(cmbtype, staff_editor::contract_code_to_text(rec.contract));
  select_entry(cmbgender, rec.gender == flag_true ? "Male" : "Female");
  select_entry(cmbmonth, worker_editor::birth_month_text(rec.birth_month));
  chkunsackable.set_value(rec.unsackable == flag_true ? 1 : 0);
  chkbooker.set_value(rec.booker == flag_true ? 1 : 0);
  hsage.set_value(on_bar(hsage, rec.age));
  hsage_Change();
  // An owner's wage field holds the preference: no bar for it.
  const bool owner = rec.role == staff_role::owner;
  hswage.set_visible(!owner);
  txtwage.set_visible(!owner);
  if (!owner) {
    hswage.set_value(on_bar(hswage, rec.wage));
    hswage_Change();
  }
  hstalent.set_value(on_bar(hstalent, rec.talent));
  hstalent_Change();
  hsbackstage.set_value(on_bar(hsbackstage, rec.backstage));
  hsbackstage_Change();
  // lbluid shows the stored id, not the record's place in the file.
  lbluid.set_caption(number_text(rec.id));
}

// With no record to show, the picture button is disabled and the wage bar is made visible again in
// case an owner hid it. The bars return to 0, and the age bar to the new-member age.
void frmEditStaff::show_empty() {
  cmdpic.set_enabled(false);
  cmbemployer.set_list_index(-1);
  cmbposition.set_list_index(-1);
  select_entry(cmbtype, "None");
  hswage.set_visible(true);
  txtwage.set_visible(true);
  hswage.set_value(0);
  hswage_Change();
  hsage.set_value(frmEditStaff_screen::new_age);
  hsage_Change();
  hstalent.set_value(0);
  hstalent_Change();
  hsbackstage.set_value(0);
  hsbackstage_Change();
  lbluid.set_caption("-");
}

// Reads the controls into rec, which the frame then writes.
void frmEditStaff::take_fields(StaffRecord& rec) {
  rec.employer = employer_text_to_id(cmbemployer.text());
  rec.contract = fixed_text(staff_editor::contract_text_to_code(cmbtype.text()), 3);
  // The role held before this store decides: an owner keeps the preference.
  if (rec.role != staff_role::owner) rec.wage = hswage.value();
  rec.age = static_cast<int16_t>(hsage.value());
  rec.backstage = static_cast<int16_t>(hsbackstage.value());
  rec.talent = static_cast<int16_t>(hstalent.value());
  rec.role = staff_editor::role_text_to_code(cmbposition.text());
  // Any gender text other than "Female", including no choice, is stored as flag_true.
  rec.gender = cmbgender.text() == "Female" ? int16_t{0} : flag_true;
  rec.unsackable = chkunsackable.value() == 1 ? flag_true : int16_t{0};
  rec.booker = chkbooker.value() == 1 ? flag_true : int16_t{0};
  rec.birth_month = worker_editor::birth_month_number(cmbmonth.text());
}

// Judges what is typed: the name from the frame and the employer and role from the boxes, not from
// rec. The entries are checked against every record, skipping the one at staff_pos.
bool frmEditStaff::check_record() {
  std::vector<staff_editor::Entry> records;
  // std::max keeps a negative count from becoming a huge reserve.
  records.reserve(static_cast<std::size_t>(std::max(staff_count, 0)));
  for (int32_t p = 1; p <= staff_count; ++p) {
    const StaffRecord s = frame.record_at(p);
    records.push_back({trim(s.name), s.employer, s.role});
  }
  const int verdict =
      staff_editor::check_verdict(records, staff_pos, frame.typed_name(), employer_text_to_id(cmbemployer.text()),
                                  staff_editor::role_text_to_code(cmbposition.text()));
  if (verdict == 0) return true;
  // The result of refuse is returned for any nonzero verdict.
  return record_editor::refuse(staff_editor::check_message(verdict));
}
