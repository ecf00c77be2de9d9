#include "editor/frmEditStable.h"

#include <string>
#include <vector>

#include "core/record_file.h"
#include "core/stables.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::only_entry;
using record_editor::read_records;
using record_editor::select_entry;

namespace frmEditStable_screen {

constexpr int form_width = 14040;
constexpr int form_height = 6600;
constexpr const char* none_entry = "None";
constexpr const char* nobody_entry = "Nobody available";

void message(const char* text, const char* title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, title);
}

}  // namespace frmEditStable_screen

namespace stable_editor {

int16_t find_wres_id(const std::string& name) { return record_editor::worker_id(name); }

int16_t find_fed_id(const std::string& name) { return record_editor::promotion_id(name); }

std::string find_fed_name(int16_t id) { return record_editor::promotion_name(id); }

}  // namespace stable_editor

frmEditStable::frmEditStable() : Form("frmEditStable") {
  using namespace frmEditStable_screen;
  set_caption("Tarnvale : Edit Stable");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lststables.place(240, 360, 2640, 4920);
  txtrecnum.place(240, 5340, 2640, 300);
  lblname.place(3120, 360, 2400, 270);
  txtname.place(3120, 660, 3000, 330);
  lblfed.place(3120, 1140, 2400, 270);
  cmbfed.place(3120, 1440, 4920, 330);
  lblleader.place(3120, 1920, 2400, 270);
  cmbleader.place(3120, 2220, 4920, 330);
  lbladd.place(3120, 2700, 2400, 270);
  cmbadd.place(3120, 3000, 4920, 330);
  cmdadd.place(8160, 2985, 600, 360);
  lblremove.place(3120, 3480, 2400, 270);
  cmbremove.place(3120, 3780, 4920, 330);
  cmdremove.place(8160, 3765, 600, 360);
  lblmembers.place(9000, 360, 4800, 270);
  lstmembers.place(9000, 660, 4800, 4620);
  frame.place_buttons(240, 5880, 1200, 420, 1320);

  lststables.set_tool_tip("A list of stables currently in the database. Click to view.");
  txtrecnum.set_tool_tip("The record number.");
  txtrecnum.set_fore_color(light_text);
  field_label(lblname, "Name", "The name of the stable.");
  field_label(lblfed, "Federation", "The promotion in which this stable operates.");
  field_label(lblleader, "Leader", "The leader is automatically the most over active member of the stable.");
  field_label(lblmembers, "Members");
  field_label(lbladd, "Add");
  field_label(lblremove, "Remove");
  for (forms::ComboBox* box : {&cmbfed, &cmbleader, &cmbadd, &cmbremove}) {
    box->set_editable(false);
    box->set_sorted(true);
  }
  cmbfed.on_click([this] { cmbfed_Click(); });
  cmdadd.set_caption("OK");
  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdremove.set_caption("OK");
  cmdremove.on_click([this] { cmdremove_Click(); });
}

void frmEditStable::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

// Every promotion by name, once at load; a new stable belongs to the first
// of the file.
void frmEditStable::fill_fed_list() { first_fed_id = record_editor::fill_promotion_box(cmbfed, &PromotionRecord::name); }

// The add list follows the promotion shown; the stable's promotion itself
// changes only with the next store, from what the box then shows.
void frmEditStable::cmbfed_Click() { fill_add_list(); }

// Every worker with the promotion in one of his employer slots.
void frmEditStable::fill_add_list() {
  using namespace frmEditStable_screen;
  cmbadd.clear();
  if (cmbfed.list_index() >= 0) {
    const int16_t fed = stable_editor::find_fed_id(cmbfed.text());
    for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name)) {
      if (w.employer[0] == fed || w.employer[1] == fed || w.employer[2] == fed) cmbadd.add_item(trim(w.name));
    }
  }
  const bool anyone = cmbadd.list_count() > 0;
  if (anyone) {
    cmbadd.set_list_index(0);
  } else {
    only_entry(cmbadd, nobody_entry);
  }
  cmbadd.set_enabled(anyone);
  cmdadd.set_enabled(anyone);
}

// ---- The record ------------------------------------------------------------------

// A promotion id that no promotion has (a closed promotion's -1) shows no
// promotion and stays stored as it is.
void frmEditStable::show_fields(const StableRecord& rec) {
  cmbfed.set_enabled(true);
  select_entry(cmbfed, stable_editor::find_fed_name(rec.fed_id));
  fill_add_list();
  show_members();
}

// The members in "wrestler.dat" order, and the leader: the stored one while
// he is a member, else the most over member (the earlier on a tie), else the
// first member.
void frmEditStable::show_members() {
  using namespace frmEditStable_screen;
  cmbremove.set_enabled(true);
  cmdremove.set_enabled(true);
  cmbremove.clear();
  cmbleader.clear();
  lstmembers.clear();
  const bool stored_leader = stb_rec.leader != 0 && leader_is_member();
  std::string proposed;
  int16_t best_over = 0;
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name)) {
    if (w.id == 0 || !stb_member_exists(w.id)) continue;
    const std::string name = trim(w.name);
    if (stored_leader) {
      if (w.id == stb_rec.leader) proposed = name;
    } else if (w.over > best_over || proposed.empty()) {
      if (w.over > best_over) best_over = w.over;
      proposed = name;
    }
    lstmembers.add_item(name);
    cmbremove.add_item(name);
    cmbleader.add_item(name);
  }
  if (lstmembers.list_count() == 0) {
    only_entry(cmbleader, none_entry);
    only_entry(cmbremove, none_entry);
    cmbremove.set_enabled(false);
    cmdremove.set_enabled(false);
    return;
  }
  select_entry(cmbleader, proposed);
  cmbremove.set_list_index(0);
}

bool frmEditStable::leader_is_member() {
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name))
    if (w.id == stb_rec.leader && stb_member_exists(w.id)) return true;
  return false;
}

void frmEditStable::show_empty() {
  using namespace frmEditStable_screen;
  if (cmbfed.list_count() > 0) cmbfed.set_list_index(0);
  cmbfed.set_enabled(false);
  for (forms::ComboBox* box : {&cmbleader, &cmbadd, &cmbremove})
    only_entry(*box, std::string(record_editor::no_record_text));
  cmdadd.set_enabled(false);
  cmdremove.set_enabled(false);
  lstmembers.clear();
}

// The members are the buffer's own: additions are on the file already,
// removals wait for this store.
void frmEditStable::take_fields(StableRecord& rec) {
  if (cmbfed.list_index() >= 0) rec.fed_id = stable_editor::find_fed_id(cmbfed.text());
  rec.leader = cmbleader.text() == frmEditStable_screen::none_entry ? 0 : stable_editor::find_wres_id(cmbleader.text());
}

bool frmEditStable::check_record() {
  if (frame.typed_name() == none_text) return record_editor::refuse("The name 'None' is not allowed!");
  return frame.name_check("Stable name already exists!", "Blank names are not allowed!");
}

StableRecord frmEditStable::new_record() {
  StableRecord rec = StableRecord::new_record();
  rec.fed_id = first_fed_id;
  return rec;
}

// ---- Members ---------------------------------------------------------------------

// The new member goes to the file at once, and nothing else of the stable:
// its name, promotion and leader as stored stay until the next store checks
// them.
void frmEditStable::cmdadd_Click() {
  const int16_t worker = stable_editor::find_wres_id(cmbadd.text());
  if (stb_member_exists(worker)) {
    frmEditStable_screen::message("This members is already in this stable.", "Error");
    return;
  }
  if (!add_to_stb(worker)) {
    frmEditStable_screen::message("Sorry, this stable has the maximum 20 members already.", "Sorry");
    return;
  }
  StableRecord stored = frame.record_at(stb_pos);
  stored.members = stb_rec.members;
  if (!raw_write(stb_file, stb_pos, encode_record(stored))) {
    remove_from_stb(worker);
    return;
  }
  show_members();
}

// Off the list now, off the file with the next store.
void frmEditStable::cmdremove_Click() {
  if (trim(cmbremove.text()).empty()) {
    frmEditStable_screen::message("You must select someone to remove first.", "Error");
    return;
  }
  if (!remove_from_stb(stable_editor::find_wres_id(cmbremove.text()))) {
    frmEditStable_screen::message("Sorry, that worker was not found.", "Sorry");
    return;
  }
  show_members();
}
