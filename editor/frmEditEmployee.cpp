/*
 * Shows and edits the employment part of the worker held in wres_rec, over the worker editor,
 * which stays disabled until Back. Three employer slots share one layout and are handled by index
 * through slots(); slot n lines up with index n of each per-slot array of wres_rec. Showing fills
 * the gimmick and employer lists once, then show_slot fills each slot's split and manager lists
 * for its stored promotion. Picking another employer updates wres_rec at once and re-shows that
 * slot. Back runs store_employment, which applies the contract rules, takes the slots and writes
 * only the employment fields onto the record re-read from file.
 */
#include "editor/frmEditEmployee.h"

#include <algorithm>
#include <string>

#include "core/code_tables.h"
#include "core/gimmicks.h"
#include "core/japan.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditWrestlers.h"
#include "editor/record_editor_frame.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditEmployee_screen {

constexpr int form_width = 11160;
constexpr int form_height = 7500;

// Added unsorted, so the box shows this order; position_code turns the chosen text back into a
// code.
constexpr std::array<const char*, 10> positions = {"Main Event", "Upper Midcard", "Midcard",      "Lower Midcard",
                                                   "Opener",     "Jobber",        "Manager",      "Non-wrestler",
                                                   "Development Deal", "None"};
constexpr std::array<const char*, 3> dispositions = {"Face", "Tweener", "Heel"};
// Stored splits are fixed to this width by fixed_text.
constexpr std::size_t split_width = 10;

// Nothing selected means the stored value is kept; take_slot and store_employment rely on this.
bool has_entry(const forms::ComboBox& box) { return box.list_index() >= 0; }

// The affiliation shown for a code: "None" for blank, "" for a code of no
// touring promotion.
std::string affiliation_name(const std::string& code) {
  // A blank code shows "None". A code no roster has gives "", which selects nothing, so
  // store_employment keeps the stored code.
  if (code.empty()) return std::string(none_text);
  for (const TouringRoster& roster : touring_rosters)
    if (roster.code == code) return std::string(roster.name);
  return "";
}

std::string affiliation_code(const std::string& name) {
  for (const TouringRoster& roster : touring_rosters)
    if (roster.name == name) return std::string(roster.code);
  // Any unknown name, "None" included, gives "". It is stored as a blank code, which
  // affiliation_name shows as "None" again.
  return "";
}

// A stored position no entry shows stays unshown ("None" stands for 0 only).
std::string shown_position(int16_t position) {
  const std::string text = position_text(position);
  // Any code other than 0 whose text is none_text maps to "". Nothing is then selected and
  // take_slot keeps the stored code; position 0 shows "None".
  return text == none_text && position != 0 ? "" : text;
}

}  // namespace frmEditEmployee_screen

namespace employment_editor {

void copy_employment(const WrestlerRecord& from, WrestlerRecord& to) {
  to.employer = from.employer;
  to.contract = from.contract;
  to.japan = from.japan;
  to.creative_control = from.creative_control;
  to.unsackable = from.unsackable;
  to.position = from.position;
  to.disposition = from.disposition;
  to.split = from.split;
  to.manager = from.manager;
  to.gimmick = from.gimmick;
}

}  // namespace employment_editor

std::array<frmEditEmployee::Slot, 3> frmEditEmployee::slots() {
  // References to the member controls, rebuilt on each call; column n is employer slot n of
  // wres_rec.
  return {{{lblemp1, lblemployer, cmbemployer, lblposition, cmbposition, lbldispo, cmbdispo, lblsplit, cmbsplit,
            lblmanager, cmbmanager, lblgimmick, cmbgimmick},
           {lblemp2, lblemployer2, cmbemployer2, lblposition2, cmbposition2, lbldispo2, cmbdispo2, lblsplit2,
            cmbsplit2, lblmanager2, cmbmanager2, lblgimmick2, cmbgimmick2},
           {lblemp3, lblemployer3, cmbemployer3, lblposition3, cmbposition3, lbldispo3, cmbdispo3, lblsplit3,
            cmbsplit3, lblmanager3, cmbmanager3, lblgimmick3, cmbgimmick3}}};
}

frmEditEmployee::frmEditEmployee() : Form("frmEditEmployee") {
  using namespace frmEditEmployee_screen;
  set_caption("Tarnvale : Wrestler Employment");
  set_size(form_width, form_height);
  //  control               left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lblheader.place(240, 150, 10680, 420);
  lbltype.place(240, 720, 2400, 270);
  cmbcontype.place(240, 990, 2400, 330);
  chkcreative.place(2880, 990, 2760, 300);
  chksack.place(5760, 990, 1800, 300);
  lblother.place(7680, 720, 3240, 270);
  cmbjapan.place(7680, 990, 3240, 330);
  lblnote.place(240, 1440, 10680, 270);
  lblwarn2.place(240, 1710, 10680, 270);

  lblheader.set_caption("Worker Employment Details");
  set_title_style(lblheader);
  field_label(lbltype, "Contract Type", "Their contract type, written or verbal.");
  cmbcontype.set_sorted(true);
  for (const char* entry : {"None", "Open", "Written"}) cmbcontype.add_item(entry);
  chkcreative.set_caption("Creative Control Clause");
  chkcreative.set_tool_tip("If a worker has a creative control clause, he can veto your decisions.");
  chksack.set_caption("Unsackable");
  chksack.set_tool_tip(
      "If this box is checked, this person cannot be sacked from the promotion they currently work for.");
  for (forms::CheckBox* box : {&chkcreative, &chksack}) box->set_fore_color(light_text);
  field_label(lblother, "Touring With");
  cmbjapan.set_sorted(true);
  for (const TouringRoster& roster : touring_rosters) cmbjapan.add_item(std::string(roster.name));
  cmbjapan.add_item(std::string(none_text));
  field_label(lblnote, "To work for multiple promotions, you must select an \"open\" style of contract.");
  field_label(lblwarn2, "To tour in Japan, you must select an \"open\" or \"none\" style of contract.");

  // Three columns, one a slot.
  const std::array<Slot, 3> columns = slots();
  for (std::size_t n = 0; n < columns.size(); ++n) {
    const Slot& s = columns[n];
    // Columns start at 240, 3840 and 7440.
    const int left = 240 + static_cast<int>(n) * 3600;
    s.heading.place(left, 2160, 3240, 300);
    s.heading.set_caption("Employer #" + std::to_string(n + 1));
    set_heading_style(s.heading);
    int top = 2520;
    // Each row puts the label at top and its box 270 below, then moves down 690, so rows start at
    // 2520, 3210, 3900, 4590, 5280 and 5970.
    const auto row = [left, &top](forms::Label& label, forms::ComboBox& box) {
      label.place(left, top, 3240, 270);
      box.place(left, top + 270, 3240, 330);
      box.set_editable(false);
      top += 690;
    };
    row(s.employer_label, s.employer);
    row(s.position_label, s.position);
    row(s.disposition_label, s.disposition);
    row(s.split_label, s.split);
    row(s.manager_label, s.manager);
    row(s.gimmick_label, s.gimmick);
    field_label(s.employer_label, "Employer", "Their employer.");
    field_label(s.position_label, "Position", "Where this person appears on the roster.");
    field_label(s.disposition_label, "Disposition",
                "This person's disposition (face = good guy, heel = bad guy, tweener = in-between)");
    field_label(s.split_label, "Roster", "This indicates if a worker is involved in a roster split.");
    field_label(s.manager_label, "Manager", "Their manager.");
    field_label(s.gimmick_label, "Gimmick", "The worker's gimmick");
    s.employer.set_sorted(true);
    s.manager.set_sorted(true);
    s.gimmick.set_sorted(true);
    // Positions and dispositions are fixed lists added once here. Gimmicks, employers, splits and
    // managers are filled when the form is shown.
    for (const char* entry : positions) s.position.add_item(entry);
    for (const char* entry : dispositions) s.disposition.add_item(entry);
    // n is captured by value, so each column's click reaches its own slot.
    s.employer.on_click([this, n] { employer_Click(n); });
  }
  cmbcontype.set_editable(false);
  cmbjapan.set_editable(false);
  cmdback.place(4380, 6840, 2400, 420);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmEditEmployee::Form_Load() {
  // The worker editor is disabled while this form is open and is enabled again by cmdback_Click.
  if (forms::is_loaded<frmEditWrestlers>()) forms::instance<frmEditWrestlers>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  show_employment();
  show();
}

void frmEditEmployee::cmdback_Click() {
  // Employment is stored before the worker editor is re-enabled and this form unloaded.
  store_employment();
  if (forms::is_loaded<frmEditWrestlers>()) forms::instance<frmEditWrestlers>().set_enabled(true);
  unload();
}

// ---- The lists ---------------------------------------------------------------------

void frmEditEmployee::fill_gimmick_lists() {
  for (const Slot& s : slots()) {
    s.gimmick.clear();
    // Gimmick numbers from 0 through highest_gimmick inclusive, by name.
    for (int16_t n = 0; n <= highest_gimmick; ++n) s.gimmick.add_item(gimmick_name(n));
  }
}

void frmEditEmployee::create_fed_list() {
  const std::vector<PromotionRecord> promotions = read_records<PromotionRecord>(promo_stem.file_name);
  for (const Slot& s : slots()) {
    s.employer.clear();
    // Each promotion's initials, then "None"; the promotions file is read once for all three
    // slots.
    for (const PromotionRecord& p : promotions) s.employer.add_item(p.initials);
    s.employer.add_item(std::string(none_text));
  }
  const std::array<Slot, 3> all = slots();
  // Each slot's stored employer is selected by its initials.
  for (std::size_t n = 0; n < all.size(); ++n) select_entry(all[n].employer, fed_id_to_initials(wres_rec.employer[n]));
}

// The splits of the promotion, then "None", which is selected.
namespace frmEditEmployee_screen {

void fill_split_list(forms::ComboBox& list, int16_t fed) {
  list.clear();
  // Employer 0 lists only "None".
  if (fed != 0) {
    for (const PromotionRecord& p : read_records<PromotionRecord>(promo_stem.file_name)) {
      if (p.id != fed) continue;
      for (const std::string& split : p.split_name)
        if (trim(split) != none_text) list.add_item(trim(split));
      // Only the first promotion with this id is used.
      break;
    }
  }
  list.add_item(std::string(none_text));
  select_entry(list, std::string(none_text));
}

void show_split(forms::ComboBox& list, const std::string& split) {
  select_entry(list, trim(split));
  // A stored split that the promotion no longer has falls back to "None".
  if (list.list_index() < 0) select_entry(list, std::string(none_text));
}

}  // namespace frmEditEmployee_screen

// The other workers of the promotion who manage (in any slot), then "None".
void frmEditEmployee::create_manager_list(forms::ComboBox& list, int16_t fed) {
  list.clear();
  const std::vector<WrestlerRecord> workers = read_records<WrestlerRecord>(wres_stem.file_name);
  for (std::size_t i = 0; i < workers.size(); ++i) {
    const WrestlerRecord& w = workers[i];
    // Records number from 1, so index i is record i + 1. The worker being edited is left out of
    // his own managers.
    if (static_cast<int32_t>(i) + 1 == wres_pos) continue;
    // Employment and managing are tested over all slots independently. A worker employed by fed in
    // slot 1 who manages only in slot 2 still qualifies.
    const bool works_there = std::find(w.employer.begin(), w.employer.end(), fed) != w.employer.end();
    const bool manages =
        std::find(w.position.begin(), w.position.end(), card_position::manager) != w.position.end();
    if (works_there && manages) list.add_item(trim(w.name));
  }
  list.add_item(std::string(none_text));
  select_entry(list, std::string(none_text));
}

namespace frmEditEmployee_screen {

void show_manager(forms::ComboBox& list, int16_t id) {
  select_entry(list, wres_id_or_none(id));
  // An id that matches no entry shows "None".
  if (list.list_index() < 0) select_entry(list, std::string(none_text));
}

}  // namespace frmEditEmployee_screen

// ---- Showing and storing -------------------------------------------------------------

void frmEditEmployee::show_employment() {
  using namespace frmEditEmployee_screen;
  // loading_ stays true across every fill, so selecting entries does not run employer_Click's
  // reset.
  loading_ = true;
  fill_gimmick_lists();
  create_fed_list();
  select_entry(cmbcontype, contract_text(trim(wres_rec.contract)));
  chkcreative.set_value(wres_rec.creative_control == flag_true ? 1 : 0);
  chksack.set_value(wres_rec.unsackable == flag_true ? 1 : 0);
  select_entry(cmbjapan, affiliation_name(trim(wres_rec.japan)));
  for (std::size_t n = 0; n < 3; ++n) show_slot(n);
  loading_ = false;
}

// The slot as wres_rec holds it, its lists filled for its promotion.
void frmEditEmployee::show_slot(std::size_t n) {
  using namespace frmEditEmployee_screen;
  const Slot s = slots()[n];
  // The previous flag is restored. A call from employer_Click leaves loading_ false, and one from
  // show_employment leaves it true.
  const bool was_loading = loading_;
  loading_ = true;
  select_entry(s.employer, fed_id_to_initials(wres_rec.employer[n]));
  loading_ = was_loading;
  // The split list is rebuilt for the slot's stored promotion before its split is selected; the
  // manager list below follows the same order.
  fill_split_list(s.split, wres_rec.employer[n]);
  show_split(s.split, wres_rec.split[n]);
  select_entry(s.position, shown_position(wres_rec.position[n]));
  select_entry(s.disposition, disposition_text(trim(wres_rec.disposition[n])));
  select_entry(s.gimmick, gimmick_name(wres_rec.gimmick[n]));
  create_manager_list(s.manager, wres_rec.employer[n]);
  show_manager(s.manager, wres_rec.manager[n]);
}

// A new employer for the slot starts without split or manager.
void frmEditEmployee::employer_Click(std::size_t n) {
  // Ignored while the lists are being filled.
  if (loading_) return;
  const Slot s = slots()[n];
  const int16_t fed = fed_initials_to_id(s.employer.text());
  // Choosing the employer already stored leaves the slot as it is.
  if (fed == wres_rec.employer[n]) return;
  wres_rec.employer[n] = fed;
  // Example: moving slot 2 to another promotion sets its split to "None" fixed to width 10 and its
  // manager to 0. show_slot then rebuilds both lists for the new promotion.
  wres_rec.split[n] = fixed_text(none_text, frmEditEmployee_screen::split_width);
  wres_rec.manager[n] = 0;
  show_slot(n);
}

// An entry left unselected (a code no entry shows) keeps the stored value.
void frmEditEmployee::take_slot(std::size_t n) {
  using frmEditEmployee_screen::has_entry;
  const Slot s = slots()[n];
  if (has_entry(s.employer)) wres_rec.employer[n] = fed_initials_to_id(s.employer.text());
  if (has_entry(s.gimmick)) wres_rec.gimmick[n] = gimmick_number(s.gimmick.text());
  if (has_entry(s.position)) wres_rec.position[n] = position_code(s.position.text());
  if (has_entry(s.disposition)) wres_rec.disposition[n] = fixed_text(disposition_code(s.disposition.text()), 1);
  if (has_entry(s.split))
    wres_rec.split[n] = fixed_text(trim(s.split.text()), frmEditEmployee_screen::split_width);
  if (has_entry(s.manager))
    wres_rec.manager[n] = s.manager.text() == none_text ? int16_t{0} : other_wres_name_to_id(s.manager.text());
}

// The rules of a contract: a written one tours nowhere, an open one has no
// creative control or protection from the sack, and only an open one keeps
// the second and third employers. Written on the worker's record as it is on
// file, so that nothing of the editor's own fields that failed its checks
// reaches the file this way.
void frmEditEmployee::store_employment() {
  using frmEditEmployee_screen::has_entry;
  // Contract codes are three characters. The rules below test the stored code, so with no contract
  // selected the stored one still applies.
  if (has_entry(cmbcontype)) wres_rec.contract = fixed_text(contract_code(cmbcontype.text()), 3);
  const std::string contract = trim(wres_rec.contract);
  // Example: contract "Opn" with both boxes ticked stores 0 for creative control and for
  // unsackable.
  wres_rec.creative_control = chkcreative.value() == 1 && contract != "Opn" ? flag_true : int16_t{0};
  wres_rec.unsackable = chksack.value() == 1 && contract != "Opn" ? flag_true : int16_t{0};
  if (has_entry(cmbjapan))
    wres_rec.japan = fixed_text(frmEditEmployee_screen::affiliation_code(cmbjapan.text()), 2);
  // A written contract clears the touring code even if one was chosen.
  if (contract == "Wri") wres_rec.japan = fixed_text("", 2);
  // The first slot is always taken.
  take_slot(0);
  for (std::size_t n = 1; n < 3; ++n) {
    if (contract == "Opn") {
      take_slot(n);
      continue;
    }
    // Without an open contract the second and third slots are reset: employer 0, gimmick 0,
    // position 0, disposition "F", split "None", manager 0.
    wres_rec.employer[n] = 0;
    wres_rec.gimmick[n] = 0;
    wres_rec.position[n] = 0;
    wres_rec.disposition[n] = fixed_text("F", 1);
    wres_rec.split[n] = fixed_text(none_text, frmEditEmployee_screen::split_width);
    wres_rec.manager[n] = 0;
  }
  // A record position outside 1 to wres_count writes nothing; wres_rec still holds the edits.
  if (wres_pos < 1 || wres_pos > wres_count) return;
  const WrestlerRecord edited = wres_rec;
  // The record is re-read from file into wres_rec, so only the employment fields of the edits are
  // written over it.
  if (read_record(wres_stem, wres_pos)) {
    employment_editor::copy_employment(edited, wres_rec);
    write_record(wres_stem, wres_pos);
  }
  // wres_rec gets the edited values back whether or not the read succeeded.
  wres_rec = edited;
}
