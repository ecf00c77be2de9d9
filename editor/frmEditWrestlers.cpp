/*
 * Edits the workers of the wrestler file through a record_editor::Frame, with a filter box above
 * the list that narrows it to everyone, to open or no contracts, or to one promotion's employees.
 * The frame calls show_fields, show_empty, take_fields, check_record and new_record, and the
 * worker_editor helpers turn combo texts into stored codes and back. The list click and New are
 * handled here; New takes its id from new_wrestler_id, which is remembered in last_new_id between
 * presses. Three buttons open the statistics, employment and picture dialogs, which work on the
 * shared wres_rec.
 */
#include "editor/frmEditWrestlers.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditEmployee.h"
#include "editor/frmEditPicture.h"
#include "editor/frmEditWorker.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditWrestlers_screen {

constexpr int form_width = 13080;
constexpr int form_height = 7800;

// The three fixed filter entries; any other text in the filter box is a promotion's initials.
constexpr const char* everyone = "Everyone";
constexpr const char* open_only = "Open Contract Only";
constexpr const char* none_only = "No Contract Only";

constexpr std::array<const char*, 12> month_names = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 8> nationalities = {"Other",    "American", "Australian", "British",
                                                      "Canadian", "European", "Japanese",   "Mexican"};
constexpr std::array<const char*, 6> finisher_types = {"Impact", "Submission",        "Top Rope",
                                                       "Ground", "Top Rope Standing", "Corner"};

// Widths of the stored short name and finisher fields; the text boxes limit input to the same
// counts.
constexpr std::size_t short_width = 10;
constexpr std::size_t finisher_width = 25;
constexpr int16_t new_condition = 100;

void fill(forms::ComboBox& box, std::initializer_list<const char*> entries) {
  box.clear();
  for (const char* entry : entries) box.add_item(entry);
}

template <std::size_t N>
void fill(forms::ComboBox& box, const std::array<const char*, N>& entries) {
  box.clear();
  for (const char* entry : entries) box.add_item(entry);
}

// Selects the first line when there is one, so a worker in any stable or team shows it in the box.
void show_lines(forms::ComboBox& box, const std::vector<std::string>& lines) {
  box.clear();
  for (const std::string& line : lines) box.add_item(line);
  if (box.list_count() > 0) box.set_list_index(0);
}

}  // namespace frmEditWrestlers_screen

namespace worker_editor {

// Either way the answer can be past highest_id when no id is free, and cmdnew_Click tests for
// that.
int32_t new_wrestler_id(const std::set<int32_t>& used, int32_t last_new_id) {
  const auto in_use = [&used](int32_t id) { return used.count(id) != 0; };
  // After the first New of a load, the next id is the first unused one above the last given.
  if (last_new_id != 0) {
    int32_t id = last_new_id + 1;
    while (id <= highest_id && in_use(id)) ++id;
    return id;
  }
  // Candidates stop at the first one past the limit, used or not.
  int32_t candidate = 1;
  while (candidate <= highest_id && in_use(candidate)) candidate += 100;
  // Walks down from just below the candidate to the highest id in use and takes the next one up:
  // from 200 down, 102 is in use, so 103. With no ids in use, candidate 1 is free, nothing below
  // it is used, and 1 is returned.
  for (int32_t id = candidate - 1; id >= 0; --id)
    if (in_use(id)) return id + 1;
  return candidate;
}

// January gives 1 and December 12; "Unknown" or any other text gives 0, which birth_month_text
// shows as "Unknown" again.
int16_t birth_month_number(const std::string& text) {
  using frmEditWrestlers_screen::month_names;
  for (std::size_t i = 0; i < month_names.size(); ++i)
    if (text == month_names[i]) return static_cast<int16_t>(i + 1);
  return 0;
}

std::string birth_month_text(int16_t number) {
  if (number < 1 || number > 12) return "Unknown";
  return frmEditWrestlers_screen::month_names[static_cast<std::size_t>(number - 1)];
}

// Only "Lightweight" stores L; any other text, even an empty one, stores H.
std::string weight_to_code(const std::string& text) { return text == "Lightweight" ? "L" : "H"; }

// Only L reads as Lightweight, so any other stored code shows as Heavyweight and is saved back as
// H.
std::string weight_to_text(const std::string& code) { return code == "L" ? "Lightweight" : "Heavyweight"; }

// Matches against the unsorted array, so the sorted combo's order does not change the number;
// unknown text gives 0, "Other".
int16_t nat_number(const std::string& text) {
  using frmEditWrestlers_screen::nationalities;
  for (std::size_t i = 0; i < nationalities.size(); ++i)
    if (text == nationalities[i]) return static_cast<int16_t>(i);
  return 0;
}

// The wage counts thousands: 30 shows as $30000, while 0 shows as $0 rather than $0000.
std::string wage_text(int wage) { return wage == 0 ? "$0" : "$" + std::to_string(wage) + "000"; }

}  // namespace worker_editor

frmEditWrestlers::frmEditWrestlers() : Form("frmEditWrestlers") {
  using namespace frmEditWrestlers_screen;
  set_caption("Tarnvale : Edit Workers");
  set_size(form_width, form_height);
  //  control                    left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lblfilter.place(240, 240, 4800, 270);
  cmbfedmask.place(240, 540, 4800, 330);
  lstwrestlers.place(240, 960, 4800, 5520);
  lblrecnum.place(240, 6540, 1800, 300);
  lbluid.place(3840, 6540, 1200, 300);

  lblpersonal.place(5280, 240, 3600, 300);
  lblname.place(5280, 600, 3600, 270);
  txtname.place(5280, 870, 3600, 330);
  lblshort.place(5280, 1290, 3600, 270);
  txtshort.place(5280, 1560, 3600, 330);
  lblmonth.place(5280, 1980, 1740, 270);
  cmbmonth.place(5280, 2250, 1740, 330);
  lblgender.place(7140, 1980, 1740, 270);
  cmbgender.place(7140, 2250, 1740, 330);
  lblagecap.place(5280, 2670, 1200, 270);
  hsage.place(5280, 2940, 3000, 270);
  lblage.place(8400, 2940, 480, 270);
  lblnationality.place(5280, 3330, 3600, 270);
  cmbnationality.place(5280, 3600, 3600, 330);
  lblpiccap.place(5280, 4020, 3600, 270);
  txtpic.place(5280, 4320, 3000, 300);
  cmdpic.place(8400, 4290, 480, 360);

  lblpro.place(9120, 240, 3720, 300);
  lblweight.place(9120, 600, 1800, 270);
  cmbweight.place(9120, 870, 1800, 330);
  lblspeaks.place(11040, 600, 1800, 270);
  cmbspeaks.place(11040, 870, 1800, 330);
  lblwagecap.place(9120, 1290, 1200, 270);
  hswage.place(9120, 1560, 2640, 270);
  lblwage.place(11880, 1560, 960, 270);
  lblfin1.place(9120, 1980, 3720, 270);
  txtfin1.place(9120, 2250, 3720, 330);
  cmbfin1.place(9120, 2640, 3720, 330);
  lblfin2.place(9120, 3060, 3720, 270);
  txtfin2.place(9120, 3330, 3720, 330);
  cmbfin2.place(9120, 3720, 3720, 330);

  lblother.place(5280, 4800, 7560, 300);
  lblstable.place(5280, 5130, 3600, 270);
  cmbstable.place(5280, 5400, 3600, 330);
  lbltagteam.place(9120, 5130, 3720, 270);
  cmbtagteam.place(9120, 5400, 3720, 330);
  cmdattributes.place(5280, 5940, 3600, 420);
  cmdemployee.place(9120, 5940, 3720, 420);
  frame.place_buttons(240, 7020, 1440, 420, 1560);

  field_label(lblfilter, "Show");
  cmbfedmask.set_editable(false);
  // Sorted, so the three fixed entries and the promotions' initials mix in text order.
  cmbfedmask.set_sorted(true);
  lstwrestlers.set_tool_tip("A list of workers currently in the database. Click to view.");
  lblrecnum.set_fore_color(light_text);
  lbluid.set_fore_color(light_text);
  lbluid.set_alignment(forms::Align::right);

  for (forms::Label* heading : {&lblpersonal, &lblpro, &lblother}) {
    set_heading_style(*heading);
  }
  lblpersonal.set_caption("Personal Details");
  lblpro.set_caption("Pro Details");
  lblother.set_caption("Other Details");
  field_label(lblname, "Full Name");
  field_label(lblshort, "Shortened Name", "Their shortened name (used during match reports)");
  txtshort.set_max_length(static_cast<int>(short_width));
  field_label(lblmonth, "Birth Month");
  fill(cmbmonth, frmEditWrestlers_screen::month_names);
  // Gives a worker with no birth month an entry to show.
  cmbmonth.add_item("Unknown");
  field_label(lblagecap, "Age",
              "The age of the worker (workers do not show up in the game until they reach their 18th birthday).");
  hsage.set_min(0);
  hsage.set_max(70);
  lblage.set_fore_color(light_text);
  field_label(lblgender, "Gender");
  fill(cmbgender, {"Male", "Female"});
  field_label(lblnationality, "Nationality");
  // Every lookup on this box goes by text, so the sort never affects what is stored.
  cmbnationality.set_sorted(true);
  fill(cmbnationality, frmEditWrestlers_screen::nationalities);
  field_label(lblpiccap, "Picture");
  txtpic.set_fore_color(light_text);
  cmdpic.set_caption("...");

  field_label(lblweight, "Weight");
  fill(cmbweight, {"Lightweight", "Heavyweight"});
  field_label(lblwagecap, "Wage");
  hswage.set_min(0);
  hswage.set_max(300);
  lblwage.set_fore_color(light_text);
  field_label(lblspeaks, "Speaks");
  fill(cmbspeaks, {"Yes", "No"});
  field_label(lblfin1, "Primary Finisher");
  field_label(lblfin2, "Other Finisher");
  for (forms::TextBox* box : {&txtfin1, &txtfin2}) box->set_max_length(static_cast<int>(finisher_width));
  for (forms::ComboBox* box : {&cmbfin1, &cmbfin2}) {
    box->set_sorted(true);
    fill(*box, frmEditWrestlers_screen::finisher_types);
  }
  // None of these take typed text, so take_fields only ever reads one of their listed entries.
  for (forms::ComboBox* box : {&cmbmonth, &cmbgender, &cmbnationality, &cmbweight, &cmbspeaks, &cmbfin1, &cmbfin2,
                               &cmbstable, &cmbtagteam})
    box->set_editable(false);

  field_label(lblstable, "Stable(s)");
  cmbstable.set_tool_tip("Edit a worker's stables from the stable editor.");
  field_label(lbltagteam, "Tag Team(s)");
  cmbtagteam.set_sorted(true);
  cmbtagteam.set_tool_tip("Edit a worker's tag team from the tag team editor.");
  cmdattributes.set_caption("Edit Worker Statistics");
  cmdemployee.set_caption("Edit Worker Employment Details");

  cmbfedmask.on_click([this] { create_wrestler_list(); });
  hsage.on_change([this] { hsage_Change(); });
  hswage.on_change([this] { hswage_Change(); });
  // The list and New keep rules of their own over the frame's.
  lstwrestlers.on_click([this] { lstwrestlers_Click(); });
  cmdnew.on_click([this] { cmdnew_Click(); });
  // Both dialogs edit wres_rec; enable_dialogs turns these buttons off when no worker is shown.
  cmdattributes.on_click([] { forms::load<frmEditWorker>(); });
  cmdemployee.on_click([] { forms::load<frmEditEmployee>(); });
  cmdpic.on_click([this] {
    // Tells the shared picture dialog it is choosing a worker's picture; when it returns, txtpic
    // is refreshed from wres_rec.
    frmEditPicture::wrestler = true;
    PicturePicker::open_over<frmEditPicture>(*this, [](forms::Form& editor) {
      static_cast<frmEditWrestlers&>(editor).txtpic.set_caption(trim(wres_rec.picture));
    });
  });
}

void frmEditWrestlers::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // Reset on each load, so the first New afterwards uses the search in steps of 100.
  last_new_id = 0;
  frame.load();
}

void frmEditWrestlers::hsage_Change() { lblage.set_caption(std::to_string(hsage.value())); }

void frmEditWrestlers::hswage_Change() { lblwage.set_caption(worker_editor::wage_text(hswage.value())); }

// ---- The filter and the list -------------------------------------------------------

void frmEditWrestlers::create_mask_list() {
  using namespace frmEditWrestlers_screen;
  cmbfedmask.clear();
  cmbfedmask.add_item(everyone);
  cmbfedmask.add_item(open_only);
  cmbfedmask.add_item(none_only);
  for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name)) cmbfedmask.add_item(p.initials);
  // Everyone is selected so the list starts unfiltered.
  select_entry(cmbfedmask, everyone);
}

// The workers who pass the filter; initials that name no promotion any more
// stand for id 0, an empty employer slot.
void frmEditWrestlers::create_wrestler_list() {
  using namespace frmEditWrestlers_screen;
  const std::string filter = cmbfedmask.text();
  // For the fixed entries fed stays 0, and it is read only in the employer test.
  const int16_t fed = filter == everyone || filter == open_only || filter == none_only ? 0 : fed_initials_to_id(filter);
  lstwrestlers.clear();
  for (int32_t p = 1; p <= wres_count; ++p) {
    const WrestlerRecord w = frame.record_at(p);
    bool passes = true;
    if (filter == none_only) {
      // Contract codes are compared after trimming: "Non" for none, "Opn" for open.
      passes = trim(w.contract) == "Non";
    } else if (filter == open_only) {
      passes = trim(w.contract) == "Opn";
    } else if (filter != everyone) {
      // A promotion filter passes a worker who has that id in any employer slot.
      passes = std::find(w.employer.begin(), w.employer.end(), fed) != w.employer.end();
    }
    // Only names go in, so two workers of one name show as two identical entries.
    if (passes) lstwrestlers.add_item(w.name);
  }
}

// The first worker of that name; when the store removed an invalid record the
// name is looked up again.
void frmEditWrestlers::lstwrestlers_Click() { frame.show_clicked(true); }

// ---- New -----------------------------------------------------------------------

void frmEditWrestlers::cmdnew_Click() {
  // The worker on screen is stored first; when its check asks to stay, no new worker is made.
  frame.store_record();
  if (frame.edit_state == record_editor::stay) return;
  std::set<int32_t> used;
  // Every record's id goes into the set, so the new id clashes with none of them.
  for (int32_t p = 1; p <= wres_count; ++p) used.insert(frame.record_at(p).id);
  last_new_id = worker_editor::new_wrestler_id(used, last_new_id);
  if (last_new_id > worker_editor::highest_id) {
    forms::msg_box("Maximum 30,000 wrestlers per file!", forms::Buttons::ok, forms::Icon::none, "Error!");
    // With no id left, the next New searches upward from 2, since last_new_id becomes 1.
    last_new_id = 1;
    return;
  }
  // A record marked for removal goes only after a free id was found, and a failed removal stops
  // the append.
  if (frame.edit_state == record_editor::remove_it && !frame.remove_invalid_record()) return;
  frame.append(new_record());
}

// A worker of no promotion with nothing carried over from the worker shown
// before: the game-state fields start empty, fit and without a proposal.
WrestlerRecord frmEditWrestlers::new_record() {
  WrestlerRecord rec = WrestlerRecord::new_record();
  // The id from new_wrestler_id is narrowed to the record's 16-bit field.
  rec.id = static_cast<int16_t>(last_new_id);
  rec.proposed_gimmick = no_proposed_gimmick;
  rec.gimmick_date = no_date;
  rec.last_turn_date = no_date;
  rec.condition = frmEditWrestlers_screen::new_condition;
  return rec;
}

// ---- The record ------------------------------------------------------------------

void frmEditWrestlers::show_fields(const WrestlerRecord& rec) {
  using frmEditWrestlers_screen::show_lines;
  enable_dialogs(true);
  // Both boxes are refilled on every show, from list_wrestler_stables and list_wrestler_teams.
  show_lines(cmbstable, list_wrestler_stables());
  txtpic.set_caption(trim(rec.picture));
  show_lines(cmbtagteam, list_wrestler_teams());
  txtshort.set_text(trim(rec.short_name));
  select_entry(cmbmonth, worker_editor::birth_month_text(rec.birth_month));
  hsage.set_value(rec.age);
  // The caption handlers are called by hand so each label matches its bar after set_value.
  hsage_Change();
  select_entry(cmbgender, rec.gender == flag_true ? "Male" : "Female");
  // Trimmed because weight is a fixed-width field; anything but L shows as Heavyweight.
  select_entry(cmbweight, worker_editor::weight_to_text(trim(rec.weight)));
  hswage.set_value(rec.wage);
  hswage_Change();
  select_entry(cmbnationality, nat_string(rec.nationality));
  select_entry(cmbspeaks, rec.speaks != 0 ? "Yes" : "No");
  txtfin1.set_text(trim(rec.finisher1));
  txtfin2.set_text(trim(rec.finisher2));
  const std::array<std::string, 2> kinds = finisher_type_text();
  select_entry(cmbfin1, kinds[0]);
  select_entry(cmbfin2, kinds[1]);
  lbluid.set_caption(std::to_string(rec.id));
}

// The dialogs work on the worker shown: there is none on an empty file.
void frmEditWrestlers::show_empty() {
  enable_dialogs(false);
  txtshort.set_text("-");
  select_entry(cmbgender, "Male");
  select_entry(cmbmonth, "Unknown");
  select_entry(cmbweight, "Heavyweight");
  select_entry(cmbspeaks, "Yes");
  // Placeholders for an empty file: age 22 and a wage of 30, shown as $30000.
  hsage.set_value(22);
  hsage_Change();
  hswage.set_value(30);
  hswage_Change();
  lbluid.set_caption("-");
}

void frmEditWrestlers::enable_dialogs(bool enabled) {
  for (forms::CommandButton* button : {&cmdattributes, &cmdemployee, &cmdpic}) button->set_enabled(enabled);
}

// The bars show a stored value outside their range at the nearer end, and
// that end is what is saved.
void frmEditWrestlers::take_fields(WrestlerRecord& rec) {
  using namespace frmEditWrestlers_screen;
  rec.short_name = fixed_text(trim(txtshort.text()), short_width);
  rec.birth_month = worker_editor::birth_month_number(cmbmonth.text());
  rec.age = static_cast<int16_t>(hsage.value());
  rec.weight = fixed_text(worker_editor::weight_to_code(cmbweight.text()), 1);
  // Saving puts the worker back to work: nothing is left of an absence.
  rec.status = fixed_text("Nor", 3);
  rec.out_months = 0;
  // Blanked to the injury field's own width, whatever that is.
  rec.injury = fixed_text("", rec.injury.size());
  rec.finisher1 = fixed_text(trim(txtfin1.text()), finisher_width);
  rec.finisher2 = fixed_text(trim(txtfin2.text()), finisher_width);
  rec.nationality = worker_editor::nat_number(cmbnationality.text());
  // Gets both finisher kinds as text and is not passed rec.
  finisher_type_code(cmbfin1.text(), cmbfin2.text());
  rec.wage = static_cast<int16_t>(hswage.value());
  // Only "Female" stores 0; any other text stores flag_true.
  rec.gender = cmbgender.text() == "Female" ? int16_t{0} : flag_true;
  // Must follow the gender line: diva survives only for a worker now stored as female, so
  // switching a diva to Male clears it.
  rec.diva = rec.diva == flag_true && rec.gender == 0 ? flag_true : int16_t{0};
  // Only "No" stores 0; anything else stores flag_true.
  rec.speaks = cmbspeaks.text() == "No" ? int16_t{0} : flag_true;
}

// At most one message: a blank short name before a blank name, a name
// another worker has (letter case counts) only when both are there.
bool frmEditWrestlers::check_record() {
  const std::string name = frame.typed_name();
  const std::string short_name = trim(txtshort.text());
  if (short_name.empty()) return record_editor::refuse("Blank shortened names are not allowed!");
  if (name.empty()) return record_editor::refuse("Blank names are not allowed!");
  // Skips wres_pos, the worker being edited, so keeping its own name passes.
  for (int32_t p = 1; p <= wres_count; ++p)
    if (p != wres_pos && trim(frame.record_at(p).name) == name)
      return record_editor::refuse("Wrestler name already exists!");
  return true;
}
