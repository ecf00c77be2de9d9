/*
 * Lays out the relationship editor form, gives its list, record label, key box and buttons to
 * frame, and overrides the RecordEditor hooks that move one relationship between its record and
 * the screen. The worker boxes are filled from "wrestler.dat", which load_lookups opens and
 * closing closes. The kind box is filled from relationship_kinds. Ids and names are looked up in
 * the open worker file, with "None" standing for id 0. Before a store, check_record compares the
 * typed key and worker pair with every other relationship on the file.
 */
#include "editor/frmEditRelations.h"

#include <string>

#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::select_entry;

namespace frmEditRelations_screen {

constexpr int form_width = 8940;  // the combo boxes hold a name of 25 wide letters
constexpr int form_height = 5400;

// The reasons a relationship is refused, in the order they are told.
enum Fault { none = 0, pair_taken, blank_key, key_taken, nobody };

// The default branch answers nobody; none never reaches here, because check_record returns before
// asking for a message.
const char* fault_message(Fault fault) {
  switch (fault) {
    case pair_taken: return "These two already have a defined relationship!";
    case blank_key: return "Blank key names are not allowed!";
    case key_taken: return "Key name already exists!";
    default: return "'None' is not a valid selection!";
  }
}

}  // namespace frmEditRelations_screen

namespace relationship_editor {

int16_t kind_number(const std::string& text) { return record_editor::code_of(relationship_kinds, text, 0); }

std::string kind_name(int16_t kind) { return record_editor::text_of(relationship_kinds, kind); }

}  // namespace relationship_editor

frmEditRelations::frmEditRelations() : Form("frmEditRelations") {
  using namespace frmEditRelations_screen;
  set_caption("Tarnvale : Edit Relationships");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lstnames.place(240, 360, 3360, 3840);
  lblrecnum.place(240, 4260, 3360, 300);
  lblname.place(3840, 360, 3000, 270);
  txtname.place(3840, 660, 4860, 330);
  cmbwres1.place(3840, 1320, 4860, 330);
  cmbtype.place(3840, 1980, 4860, 330);
  cmbwres2.place(3840, 2640, 4860, 330);
  frame.place_buttons(240, 4740, 1080, 420, 1140);

  lstnames.set_tool_tip("Current key names");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
  field_label(lblname, "Relationship Name");
  // These boxes take only their listed entries. Sorting places the none entry among the worker
  // names by its text, not where it was added.
  for (forms::ComboBox* box : {&cmbwres1, &cmbwres2, &cmbtype}) {
    box->set_editable(false);
    box->set_sorted(true);
  }
}

frmEditRelations::~frmEditRelations() { closing(); }

void frmEditRelations::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

// "wrestler.dat" stays open beside "relate.dat" while the editor runs.
void frmEditRelations::load_lookups() {
  // The flag keeps the result of the open, so closing closes the worker file only when this call
  // opened it.
  workers_open_ = open_file(wres_stem);
  fill_worker_lists();
}

void frmEditRelations::closing() {
  // Clearing the flag makes any later call, such as the destructor's, do nothing.
  if (workers_open_) close_file(wres_stem);
  workers_open_ = false;
}

void frmEditRelations::fill_worker_lists() {
  cmbwres1.clear();
  cmbwres2.clear();
  // With the file closed the loop never runs, so the boxes hold only the none entry.
  for (int32_t p = 1; workers_open_ && p <= wres_count; ++p) {
    // A failed read ends the list there, and the workers after it are left out.
    if (!read_record(wres_stem, p)) break;
    cmbwres1.add_item(trim(wres_rec.name));
    cmbwres2.add_item(trim(wres_rec.name));
  }
  cmbwres1.add_item(std::string(none_text));
  cmbwres2.add_item(std::string(none_text));
  select_entry(cmbwres1, std::string(none_text));
  select_entry(cmbwres2, std::string(none_text));
  cmbtype.clear();
  for (const CodeText& kind : relationship_kinds) cmbtype.add_item(std::string(kind.text));
}

std::string frmEditRelations::worker_entry(int16_t id) {
  if (id == 0 || !workers_open_) return std::string(none_text);
  const std::string name = wres_id_to_name_open(id);
  return name == not_found_text ? std::string(none_text) : name;
}

// ---- The record ------------------------------------------------------------------

// A kind outside the six selects nothing and stays stored as it is.
void frmEditRelations::show_fields(const RelationshipRecord& rec) {
  select_entry(cmbwres1, worker_entry(rec.wres1));
  select_entry(cmbwres2, worker_entry(rec.wres2));
  select_entry(cmbtype, relationship_editor::kind_name(rec.kind));
}

void frmEditRelations::show_empty() {
  select_entry(cmbwres1, std::string(none_text));
  select_entry(cmbwres2, std::string(none_text));
  select_entry(cmbtype, relationship_editor::kind_name(relationship_kind::hate));
}

void frmEditRelations::take_fields(RelationshipRecord& rec) {
  rec.wres1 = cmbwres1.text() == none_text ? 0 : wres_name_to_id_open(cmbwres1.text());
  rec.wres2 = cmbwres2.text() == none_text ? 0 : wres_name_to_id_open(cmbwres2.text());
  // The test keeps a stored kind that show_fields could not select, rather than turning it into 0.
  if (cmbtype.list_index() >= 0) rec.kind = relationship_editor::kind_number(cmbtype.text());
}

// The first other relationship that trips a test decides the message: the
// same pair, then a blank key, then the same key, then a missing worker.
bool frmEditRelations::check_record() {
  using namespace frmEditRelations_screen;
  const std::string key = frame.typed_name();
  // A single none choice makes both ids 0. The pair test then matches only another relationship
  // that also has 0 for both workers.
  const bool none_chosen = trim(cmbwres1.text()) == none_text || trim(cmbwres2.text()) == none_text;
  const int16_t a = none_chosen ? 0 : wres_name_to_id_open(cmbwres1.text());
  const int16_t b = none_chosen ? 0 : wres_name_to_id_open(cmbwres2.text());
  const bool missing = a == 0 || b == 0;
  // Each other record is judged on its own. A blank key or a missing worker trips on the first
  // record examined, since those tests do not depend on it.
  auto judged = [&](bool pair, bool same_key) {
    if (pair) return pair_taken;
    if (key.empty()) return blank_key;
    if (same_key) return key_taken;
    return missing ? nobody : none;
  };
  Fault fault = none;
  bool others = false;
  for (int32_t p = 1; p <= relate_count && fault == none; ++p) {
    // The record at relate_pos is the one being stored, so it is not compared with itself.
    if (p == relate_pos) continue;
    others = true;
    const RelationshipRecord other = frame.record_at(p);
    // Order does not matter: with a = 5 and b = 9, a stored pair of 9 and 5 counts as taken.
    fault = judged((other.wres1 == a && other.wres2 == b) || (other.wres1 == b && other.wres2 == a),
                   trim(other.name) == key);
  }
  // With no other relationship on the file, the key and worker tests still run, with no pair or
  // key to clash with.
  if (!others) fault = judged(false, false);
  if (fault == none) return true;
  return record_editor::refuse(fault_message(fault));
}

RelationshipRecord frmEditRelations::new_record() { return RelationshipRecord::new_record(); }
