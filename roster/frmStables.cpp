/*
 * Lists the player's stables from the stable file, which stays open while the screen is shown, and
 * for the highlighted one its members and its leader, read from the worker file. The current
 * stable lives in the global stb_rec at record stb_pos. The delete, remove-member and leader steps
 * write back through that pair, so a refresh that needs the highlighted stable relies on them
 * being on it. Adding stables, members and leaders is left to dialogs this screen loads.
 * stable_rules holds lookups for those dialogs: a worker's id by name, the check on a new stable's
 * name, and the freeing of member slots that no worker fills.
 */
#include "roster/frmStables.h"

#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/stables.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "roster/frmStableNames.h"
#include "roster/side_screen_openers.h"
#include "roster/stable_dialogs.h"

using namespace core;

namespace frmStables_screen {

// Compared with the role field of each staff record in writer_on_staff.
constexpr int16_t writer_role = 6;

// True once a staff record has the player's promotion as employer and the writer role; the loop
// stops at that record or at the first failed read, and the function gives false when the staff
// file cannot be opened. It opens and closes the staff file itself and leaves staff_rec holding
// the last record read.
bool writer_on_staff() {
  if (!open_file(staff_stem)) return false;
  bool found = false;
  for (int32_t p = 1; p <= staff_count && !found; ++p) {
    if (!read_record(staff_stem, p)) break;
    found = staff_rec.employer == player_fed_id && staff_rec.role == writer_role;
  }
  close_file(staff_stem);
  return found;
}

}  // namespace frmStables_screen

namespace stable_rules {

// The loop stops once id turns nonzero, so the first match wins; a matching record whose id is 0
// does not stop the search and cannot be returned.
int16_t wrestler_id_by_name(const std::string& name) {
  if (!open_file(wres_stem)) return 0;
  const std::string wanted = trim(name);
  int16_t id = 0;
  for (int32_t p = 1; p <= wres_count && id == 0; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (trim(wres_rec.name) == wanted) id = wres_rec.id;
  }
  close_file(wres_stem);
  return id;
}

// Example: a typed name longer than 25 letters is cut to 25 before the comparison, so two names
// that differ only after the 25th letter are refused as the same stable.
std::string refused_stable_name(const std::string& typed) {
  const std::string name = trim(typed);
  if (name.empty() || name == "None") return "That is not a valid stable name!";
  // Compared as it will be stored, so no two stables share a stored name.
  const std::string stored = trim(fixed_text(name, 25));
  for (int32_t p = 1; p <= stb_count; ++p) {
    // Raw bytes are decoded into a local record instead of going through read_record, so the
    // global stb_rec, the stable the caller is working on, stays untouched.
    const auto bytes = raw_record(stb_file, p);
    if (!bytes) break;
    const StableRecord other = decode_record<StableRecord>(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    if (trim(other.name) == stored) return "That stable name already exists!";
  }
  return "";
}

// Works only on the global stb_rec and writes nothing to the file; the caller must store the
// record when this returns true. A member id that first_record_with_id cannot find (it returns 0)
// is set to 0.
bool free_stale_members() {
  if (!open_file(wres_stem)) return false;
  bool freed = false;
  for (int16_t& member : stb_rec.members) {
    if (member != 0 && first_record_with_id(wres_stem, member) == 0) {
      member = 0;
      freed = true;
    }
  }
  close_file(wres_stem);
  return freed;
}

}  // namespace stable_rules

// Only lays out the controls and wires the handlers; no file is opened until Form_Load.
frmStables::frmStables() : Form("frmStables") {
  set_caption("Tarnvale : Stables");
  set_size(10860, 7200);  // the members list holds a name of 25 wide letters
  //  control               left   top  width  height
  imgback.place(0, 0, 10860, 7200);
  lbltitle.place(240, 180, 10380, 480);
  lblcurrent.place(360, 840, 3840, 300);
  lststables.place(360, 1200, 3840, 4560);
  lblname.place(4560, 840, 6060, 300);
  lstwres.place(4560, 1200, 6060, 3360);
  lblleader.place(4560, 4680, 1080, 330);
  txtleader.place(5700, 4680, 4920, 330);
  cmdaddstable.place(360, 5940, 1860, 420);
  cmddelstable.place(2340, 5940, 1860, 420);
  cmdaddmember.place(4560, 5160, 2970, 420);
  cmddelmember.place(7650, 5160, 2970, 420);
  cmdleader.place(4560, 5700, 2970, 420);
  cmdwriters.place(7650, 5700, 2970, 420);
  cmdback.place(4350, 6540, 2160, 450);

  lbltitle.set_caption("Your Stables");
  set_title_style(lbltitle, 16);
  for (forms::Label* heading : {&lblcurrent, &lblname, &lblleader}) {
    set_heading_style(*heading);
  }
  lblcurrent.set_caption("Current Stables");
  lblname.set_caption("Stable Name");
  lblleader.set_caption("Leader");
  txtleader.set_fore_color(light_text);
  txtleader.set_font_bold(true);
  lststables.set_sorted(true);
  lststables.set_tool_tip("A list of your current stables. Click to view.");
  lstwres.set_sorted(true);
  lstwres.set_tool_tip("A list of current members in the highlighted stable.");
  cmdaddstable.set_caption("Add Stable");
  cmdaddstable.set_tool_tip("Add a new stable.");
  cmddelstable.set_caption("Remove Stable");
  cmddelstable.set_tool_tip("Remove the highlighted stable.");
  cmdaddmember.set_caption("Add New Member");
  cmdaddmember.set_tool_tip("Add a new member to this stable.");
  cmddelmember.set_caption("Remove Member");
  cmddelmember.set_tool_tip("Remove the highlighted worker from this stable.");
  cmdleader.set_caption("Change Leader");
  cmdleader.set_tool_tip("Allows you to change the leader of the stable.");
  cmdwriters.set_caption("Ask The Writers");
  cmdwriters.set_tool_tip("Ask the writer's for ideas for stable names");
  cmdback.set_caption("Back");

  lststables.on_click([this] { lststables_Click(); });
  cmdaddstable.on_click([this] { cmdaddstable_Click(); });
  cmddelstable.on_click([this] { cmddelstable_Click(); });
  cmdaddmember.on_click([this] { cmdaddmember_Click(); });
  cmddelmember.on_click([this] { cmddelmember_Click(); });
  cmdleader.on_click([this] { cmdleader_Click(); });
  cmdwriters.on_click([this] { cmdwriters_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmStables::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // Opened before the lists are filled, because update_stables and update_wrestlers read through
  // the open stable file.
  open_stables();
  // The writers' button works only while the promotion employs a writer.
  cmdwriters.set_enabled(frmStables_screen::writer_on_staff());
  update_stables();
  update_wrestlers();
  select_first_member();
  show();
  // The opener is hidden after this screen shows, so something stays on screen throughout;
  // cmdback_Click shows it again.
  if (forms::Form* opener = side_screen_openers::main_or_card(opened_from)) opener->hide();
}

// Starts at record 1; with an empty file nothing is read into stb_rec and stb_pos stays 1.
void frmStables::open_stables() {
  open_file(stb_stem);
  stb_pos = 1;
  if (stb_count > 0) read_record(stb_stem, 1);
}

// ---- Handlers -------------------------------------------------------------------

// Only the player's own stable of that name is bound: a rival's stable may
// carry the same name.
void frmStables::lststables_Click() {
  // Stored names are fixed-width, so the name is trimmed both for the caption and for the
  // comparison.
  lblname.set_caption(trim(lststables.text()));
  const std::string wanted = trim(lblname.caption());
  for (int32_t p = 1; p <= stb_count; ++p) {
    if (!read_record(stb_stem, p)) break;
    if (stb_rec.fed_id == player_fed_id && trim(stb_rec.name) == wanted) break;
  }
  update_wrestlers();
  select_first_member();
}

void frmStables::cmdaddstable_Click() { forms::load<frmAddStable>(); }

void frmStables::cmddelstable_Click() {
  // Nothing to delete when the player has no stables.
  if (lststables.list_count() == 0) return;
  if (!questions::ask(questions::delete_stable, {trim(lststables.text())})) return;
  // Captured before the file closes; the compaction drops exactly this record number, so stb_pos
  // must still point at the highlighted stable.
  const int32_t removed = stb_pos;
  // Closed so that the compacted copy can take the file's place; open_stables reopens it
  // afterwards.
  close_file(stb_stem);
  // Only the record shown goes; the twin is written whole and renamed over
  // the file, a stale one being removed first.
  change_slot(data_folder, [removed] {
    return compact_file<StableRecord>(stb_stem, [removed](int32_t at, const StableRecord&) { return at == removed; });
  });
  // Reopened, and every list rebuilt, because the compacted file's record numbers no longer match
  // the old ones.
  open_stables();
  update_stables();
  update_wrestlers();
  select_first_member();
}

void frmStables::cmdaddmember_Click() {
  // The limit is checked against the members listed, meaning the workers found in the worker file;
  // most_members is 20, which matches the message.
  if (lstwres.list_count() >= stable_rules::most_members) {
    forms::msg_box("Sorry, a stable can only have a maximum of 20 people in it.", forms::Buttons::ok,
                   forms::Icon::critical, "Sorry!");
    return;
  }
  forms::load<frmAddStableWres>();
}

void frmStables::cmddelmember_Click() {
  if (lstwres.list_index() >= 0) {
    const std::string who = trim(lstwres.text());
    if (questions::ask(questions::remove_from_stable, {who, trim(stb_rec.name)})) {
      const int16_t id = stable_rules::wrestler_id_by_name(who);
      // The unchanged record is kept so that store_record gets both it and the changed stb_rec;
      // nothing is stored when the name finds no worker or remove_from_stb reports no change.
      const StableRecord before = stb_rec;
      if (id != 0 && remove_from_stb(id)) store_record(data_folder, stb_stem, stb_pos, before, stb_pos);
    }
  }
  // The list is refreshed even when the question was declined or nothing was removed.
  update_wrestlers();
  select_first_member();
}

void frmStables::cmdleader_Click() { forms::load<frmAddLeader>(); }

void frmStables::cmdwriters_Click() {
  // Index 0 makes the names screen turn off and later turn on again the "frmStables" entry of its
  // openers.
  name_ideas_for_teams = 0;
  forms::load<frmStableNames>();
}

void frmStables::cmdback_Click() {
  // Closes the stable file opened in open_stables before handing control back to the opener.
  close_file(stb_stem);
  if (forms::Form* opener = side_screen_openers::main_or_card(opened_from)) opener->show();
  unload();
}

// ---- Refreshes ------------------------------------------------------------------

void frmStables::update_stables() {
  lststables.clear();
  // Only stables whose fed_id is the player's are listed; rivals' stables stay in the file unseen.
  for (stb_pos = 1; stb_pos <= stb_count; ++stb_pos) {
    if (!read_record(stb_stem, stb_pos)) break;
    if (stb_rec.fed_id == player_fed_id) lststables.add_item(stb_rec.name);
  }
  if (lststables.list_count() > 0) lststables.set_list_index(0);
}

void frmStables::update_leader(int16_t id) {
  // Nothing is written when the leader is already the one given, so each refresh does not cost a
  // file write.
  if (stb_rec.leader == id) return;
  const StableRecord before = stb_rec;
  stb_rec.leader = id;
  store_record(data_folder, stb_stem, stb_pos, before, stb_pos);
}

void frmStables::update_wrestlers() {
  // "None" is shown when no member is found, and a best_over of -1 lets any member with over 0 or
  // more win the first comparison.
  std::string best_name = "None";
  int best_over = -1;
  int16_t best_id = 0;
  bool leader_shown = false;
  lstwres.clear();
  // The buttons that act on the current stable; with no stable all four are turned off.
  forms::CommandButton* writers[] = {&cmdaddmember, &cmddelmember, &cmddelstable, &cmdleader};
  if (lststables.list_count() == 0) {
    lblname.set_caption("-");
    txtleader.set_caption("-");
    for (forms::CommandButton* b : writers) b->set_enabled(false);
    return;
  }
  for (forms::CommandButton* b : writers) b->set_enabled(true);
  lblname.set_caption(trim(lststables.text()));
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      // Membership is checked against the global stb_rec, so stb_rec must hold the highlighted
      // stable when this runs.
      if (!stb_member_exists(wres_rec.id)) continue;
      lstwres.add_item(wres_rec.name);
      // Strict > keeps the first of tied members. Example: members read with over 40, 55 and 55
      // make the first 55 the best.
      if (wres_rec.over > best_over) {
        best_name = trim(wres_rec.name);
        best_over = wres_rec.over;
        best_id = wres_rec.id;
      }
      if (wres_rec.id == stb_rec.leader) {
        txtleader.set_caption(trim(wres_rec.name));
        leader_shown = true;
      }
    }
    close_file(wres_stem);
  }
  // When the stored leader is not among the listed members, the most over member is shown and
  // stored as leader; with no members the caption reads "None" and nothing is written.
  if (!leader_shown) {
    txtleader.set_caption(best_name);
    if (best_over > -1) update_leader(best_id);
  }
  // A stable with no members can still be deleted and can still take members, but it has nobody to
  // remove or to lead.
  if (lstwres.list_count() == 0) {
    cmddelmember.set_enabled(false);
    cmdleader.set_enabled(false);
  }
}

void frmStables::select_first_member() {
  if (lstwres.list_count() > 0) lstwres.set_list_index(0);
}
