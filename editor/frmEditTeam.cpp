/*
 * Edits the tag teams one record at a time through a record_editor::Frame, which calls
 * show_fields, show_empty, take_fields, check_record and new_record on this form. The two partner
 * lists hold every worker's name and are filled once per load through load_lookups. A team stores
 * its partners as worker ids, so each show turns an id into a name with wres_to_name and selects
 * it, and each store turns the selected text back into an id with name_to_wres. Both lookups read
 * the whole worker file on every call, and in both a later match wins over an earlier one.
 */
#include "editor/frmEditTeam.h"

#include <string>

#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::field_label;
using record_editor::number_text;
using record_editor::read_records;

namespace frmEditTeam_screen {

constexpr int form_width = 13680;
constexpr int form_height = 6600;
// The finisher box takes at most 25 characters, and take_fields fits the stored finisher to the
// same width.
constexpr int finisher_width = 25;

// The reasons a team is refused by its name and pair, the later tested
// overriding the earlier.
enum Fault { none = 0, name_taken = 1, blank_name = 2, pair_taken = 3, same_worker = 4 };

// Called only with a fault other than none; the default branch carries the same-worker text, so
// any value not listed also gets it.
const char* fault_message(int fault) {
  switch (fault) {
    case name_taken: return "Team name already exists!";
    case blank_name: return "Blank names are not allowed!";
    case pair_taken: return "These two are already in a tag team together!";
    default: return "You have selected the same wrestler twice!";
  }
}

// Selects the first entry whose trimmed text is the trimmed name, or nothing.
void select_name(forms::ListBox& list, const std::string& name) {
  // Both sides are trimmed, so stored names with padding still match the bare name that
  // wres_to_name returns.
  const std::string wanted = trim(name);
  for (int i = 0; i < list.list_count(); ++i) {
    if (trim(list.list(i)) == wanted) {
      list.set_list_index(i);
      return;
    }
  }
  // No match leaves nothing selected, as with the none_text answer for an unknown id, unless a
  // worker bears that name.
  list.set_list_index(-1);
}

}  // namespace frmEditTeam_screen

namespace team_editor {

// The scan never stops early, so with two workers of one name the later record's id wins; 0
// doubles as "no worker", which check_partners tests for.
int16_t name_to_wres(const std::string& name) {
  const std::string wanted = trim(name);
  int16_t id = 0;
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name))
    if (trim(w.name) == wanted) id = w.id;
  return id;
}

std::string wres_to_name(int16_t id) {
  // Starting from none_text means an id of 0, or one missing from the file, shows as none.
  std::string name(none_text);
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name))
    if (w.id == id) name = w.name;
  return name;
}

}  // namespace team_editor

frmEditTeam::frmEditTeam() : Form("frmEditTeam") {
  using namespace frmEditTeam_screen;
  set_caption("Tarnvale : Edit Team");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lstteams.place(240, 360, 3120, 4920);
  lblrecnum.place(240, 5340, 3120, 300);
  lblname.place(3600, 360, 2400, 270);
  txtname.place(3600, 660, 3000, 330);
  txtwres1.place(3600, 1140, 4800, 270);
  lstwres1.place(3600, 1440, 4800, 2280);
  txtwres2.place(8640, 1140, 4800, 270);
  lstwres2.place(8640, 1440, 4800, 2280);
  lblfinisher.place(3600, 3900, 2400, 270);
  cmbfinisher.place(3600, 4200, 3000, 330);
  lblexp.place(3600, 4680, 2400, 270);
  hsexp.place(3600, 4980, 3000, 270);
  txtexp.place(6720, 4980, 720, 270);
  chkactive.place(3600, 5400, 9840, 300);
  frame.place_buttons(240, 5880, 1200, 420, 1320);

  lstteams.set_tool_tip("A list of teams currently in the database. Click to view.");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
  field_label(lblname, "Team Name", "The team name.");
  field_label(txtwres1, "Partner 1", "Pick partner one from the list below.");
  field_label(txtwres2, "Partner 2", "Pick partner two from the list below.");
  lstwres1.set_sorted(true);
  lstwres2.set_sorted(true);
  lstwres1.set_tool_tip("A list of eligible wrestlers.");
  lstwres2.set_tool_tip("A list of eligible wrestlers.");
  field_label(lblfinisher, "Finisher", "The team's tag finisher.");
  // The combo offers a prompt entry and a none_text entry; any other finisher is typed in.
  cmbfinisher.add_item("Type Name Here");
  cmbfinisher.add_item(std::string(none_text));
  cmbfinisher.set_max_length(finisher_width);
  field_label(lblexp, "Experience", "How experienced the duo are as a tag team. ");
  hsexp.set_min(0);
  hsexp.set_max(100);
  hsexp.set_small_change(1);
  // Both steps are 1, so clicking the track moves experience by one, the same as the arrows.
  hsexp.set_large_change(1);
  hsexp.on_change([this] { hsexp_Change(); });
  txtexp.set_fore_color(light_text);
  chkactive.set_caption("Is this tag team currently active?");
  chkactive.set_fore_color(light_text);
}

void frmEditTeam::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

void frmEditTeam::hsexp_Change() { txtexp.set_caption(number_text(hsexp.value())); }

// Every worker of the file in both lists, once at load.
void frmEditTeam::fill_wres_lists() {
  // Cleared first so a second load does not list every worker twice; the lists are sorted, so
  // positions never match record order and partners are found by text.
  lstwres1.clear();
  lstwres2.clear();
  for (const WrestlerRecord& w : read_records<WrestlerRecord>(wres_stem.file_name)) {
    lstwres1.add_item(w.name);
    lstwres2.add_item(w.name);
  }
}

void frmEditTeam::select_partners() {
  // Reads team_rec, the shared buffer of the team on screen, not the record handed to show_fields.
  frmEditTeam_screen::select_name(lstwres1, team_editor::wres_to_name(team_rec.wres1));
  frmEditTeam_screen::select_name(lstwres2, team_editor::wres_to_name(team_rec.wres2));
}

// ---- The record ------------------------------------------------------------------

// Name and finisher show trimmed; an experience outside 0 to 100 shows at the
// nearest end and is stored so.
void frmEditTeam::show_fields(const TeamRecord& rec) {
  select_partners();
  txtname.set_text(trim(rec.name));
  cmbfinisher.set_text(trim(rec.finisher));
  hsexp.set_value(rec.experience);
  // Refreshes the number beside the bar from the bar's own value, so a stored 130 reads as 100.
  hsexp_Change();
  // Re-enabled here because show_empty disables it when the file has no team.
  chkactive.set_enabled(true);
  chkactive.set_value(rec.active == flag_true ? 1 : 0);
}

void frmEditTeam::show_empty() {
  lstwres1.set_list_index(-1);
  lstwres2.set_list_index(-1);
  cmbfinisher.set_text(std::string(none_text));
  hsexp.set_value(0);
  txtexp.set_caption("0");
  chkactive.set_value(0);
  chkactive.set_enabled(false);
}

void frmEditTeam::take_fields(TeamRecord& rec) {
  rec.finisher = fixed_text(trim(cmbfinisher.text()), frmEditTeam_screen::finisher_width);
  // An empty or unmatched selection gives id 0 here.
  rec.wres1 = team_editor::name_to_wres(lstwres1.text());
  rec.wres2 = team_editor::name_to_wres(lstwres2.text());
  // Any value but 1 stores 0, so an unticked box means inactive.
  rec.active = chkactive.value() == 1 ? flag_true : 0;
  rec.experience = static_cast<int16_t>(hsexp.value());
}

// Up to three messages: each partner that names nobody, then the one reason
// the name and pair give, the last tested over every team of the file.
bool frmEditTeam::check_record() {
  using namespace frmEditTeam_screen;
  const std::string name = frame.typed_name();
  const int16_t w1 = team_editor::name_to_wres(lstwres1.text());
  const int16_t w2 = team_editor::name_to_wres(lstwres2.text());
  // Needs a selection in both lists: two empty lists share the same text, but that case is left to
  // check_partners.
  const bool same = lstwres1.list_index() >= 0 && lstwres2.list_index() >= 0 && lstwres1.text() == lstwres2.text();
  int fault = none;
  // Every test runs per team and a true one overwrites fault, so the last tested wins: a blank
  // name that also repeats a taken pair reports the pair, and the same worker twice beats all.
  for (int32_t p = 1; p <= team_count; ++p) {
    const TeamRecord other = frame.record_at(p);
    // team_pos is the team being edited, so its own name and pair do not count as taken.
    const bool itself = p == team_pos;
    if (!itself && trim(other.name) == name) fault = name_taken;
    if (name.empty()) fault = blank_name;
    if (!itself && other.joins(w1, w2)) fault = pair_taken;
    if (same) fault = same_worker;
  }
  // Called before the fault message so its per-partner boxes appear first, and called even when a
  // fault is already set.
  const bool partners = check_partners();
  if (fault != none) record_editor::refuse(fault_message(fault));
  return partners && fault == none;
}

// Each partner that names no worker gets its own box, so both can show in one check.
bool frmEditTeam::check_partners() {
  bool valid = true;
  if (team_editor::name_to_wres(lstwres1.text()) == 0) {
    forms::msg_box("Invalid partner #1!", forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    valid = false;
  }
  if (team_editor::name_to_wres(lstwres2.text()) == 0) {
    forms::msg_box("Invalid partner #2!", forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    valid = false;
  }
  return valid;
}

TeamRecord frmEditTeam::new_record() { return TeamRecord::new_record(); }
