/*
 * Implements the tag teams screen's dialogs on top of the rules in tag_teams. Every dialog opens
 * through open_dialog, which skins it and disables the tag teams screen when that is loaded. Each
 * closes through close_dialog, which enables the screen again before unloading. frmAddTeam lists
 * the player's non-manager workers twice, checks the pick against the refusal rules and the pair's
 * relationship, then appends the team and refreshes the screen. TeamFieldDialog copies the team
 * the screen has found and lets a subclass's store decide whether Done closes the dialog.
 */
#include "roster/tag_team_dialogs.h"

#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmTagTeams.h"
#include "roster/tag_teams.h"

using namespace core;

namespace tag_team_dialogs {

void set_tag_teams_enabled(bool enabled) {
  // Does nothing when the tag teams screen is not loaded, so the dialogs can open and close
  // without it.
  if (forms::is_loaded<frmTagTeams>()) forms::instance<frmTagTeams>().set_enabled(enabled);
}

void open_dialog(forms::Form& dialog, forms::Image& imgback) {
  skin_form(imgback);
  skin_buttons(dialog);
  set_tag_teams_enabled(false);
}

void close_dialog(forms::Form& dialog) {
  set_tag_teams_enabled(true);
  dialog.unload();
}

void refuse(const std::string& refusal) { forms::msg_box(refusal, forms::Buttons::ok, forms::Icon::none, "Error!"); }

// The first worker whose trimmed name is the list entry's, trimmed: his record
// and id, or 0 and 0.
struct Picked {
  int32_t record = 0;
  int16_t id = 0;
};

Picked worker_named(const std::string& entry) {
  Picked picked;
  // Returns 0 and 0 when the worker file cannot be opened or no name matches; with two workers of
  // one name, the first in file order is picked.
  if (!open_file(wres_stem)) return picked;
  const std::string wanted = trim(entry);
  if (find_record<WrestlerRecord>(wres_stem, [&](const WrestlerRecord& w) { return trim(w.name) == wanted; })) {
    // wres_pos and wres_rec hold the match that find_record has just found.
    picked = {wres_pos, wres_rec.id};
  }
  close_file(wres_stem);
  return picked;
}

// How forming the team moves both members' morale: up for a close bond; down
// for a grudge, when the player goes ahead after their complaint. Nothing
// when the player gives up.
std::optional<int> morale_of_pairing(int16_t id1, int16_t id2) {
  const std::optional<int16_t> kind = relationship_between(id1, id2);
  // No relationship, and any kind that is neither a close bond nor a grudge, leave morale alone
  // (0). This is distinct from nullopt, which means the player gave up.
  if (!kind) return 0;
  if (tag_teams::close_bond(*kind)) return tag_teams::bond_bonus;
  if (!tag_teams::grudge(*kind)) return 0;
  forms::msg_box("'We don't think this is a good idea, neither of us wants to team together.'", forms::Buttons::ok,
                 forms::Icon::critical, "Complaint");
  if (forms::msg_box("Continue anyway?", forms::Buttons::yes_no, forms::Icon::none, "Continue?") !=
      forms::Answer::yes) {
    return std::nullopt;
  }
  // Going ahead past a grudge costs both members 20 morale.
  return -tag_teams::grudge_cost;
}

}  // namespace tag_team_dialogs

// ---- Forming a team ---------------------------------------------------------------

frmAddTeam::frmAddTeam() : Form("frmAddTeam") {
  set_caption("Tarnvale : Add Team");
  set_size(10560, 6720);
  //  control               left   top  width  height
  imgback.place(0, 0, 10560, 6720);
  lbltitle.place(240, 180, 10080, 480);
  lblname.place(360, 840, 960, 300);
  txtname.place(1380, 800, 8820, 375);
  lblmember1.place(360, 1440, 4800, 300);
  lstwres1.place(360, 1800, 4800, 3000);
  lblmember2.place(5400, 1440, 4800, 300);
  lstwres2.place(5400, 1800, 4800, 3000);
  lblfinisher.place(360, 5040, 960, 300);
  cmbfinisher.place(1380, 5000, 8820, 375);
  cmdadd.place(2640, 5760, 2280, 450);
  cmdback.place(5640, 5760, 2280, 450);

  lbltitle.set_caption("Add Tag Team");
  // The name and finisher boxes take no more characters than the record's fixed fields hold.
  txtname.set_max_length(static_cast<int>(TeamRecord{}.name.size()));
  cmbfinisher.set_max_length(static_cast<int>(TeamRecord{}.finisher.size()));
  set_title_style(lbltitle);
  lblname.set_caption("Name");
  lblname.set_tool_tip("The name of the team.");
  lblmember1.set_caption("Member 1");
  lblmember1.set_tool_tip("Pick the first member from the list below.");
  lblmember2.set_caption("Member 2");
  lblmember2.set_tool_tip("Pick the second member from the list below.");
  lblfinisher.set_caption("Finisher");
  lblfinisher.set_tool_tip("The team's tag team finisher.");
  for (forms::Label* heading : {&lblname, &lblmember1, &lblmember2, &lblfinisher}) {
    set_heading_style(*heading);
  }
  lstwres1.set_sorted(true);
  lstwres2.set_sorted(true);
  cmbfinisher.set_editable(true);
  cmbfinisher.add_item(std::string(tag_teams::finisher_prompt));
  cmbfinisher.add_item(std::string(none_text));
  // The box starts on the prompt. stored_finisher turns the prompt, like an empty text, into
  // none_text, so leaving the box untouched stores no finisher.
  cmbfinisher.set_text(std::string(tag_teams::finisher_prompt));
  cmdadd.set_caption("Add Team");
  cmdadd.set_default(true);
  cmdadd.set_tool_tip("Save the data.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without saving.");

  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// Every worker of the promotion but its managers, judged by the place he
// holds on the player's card; both lists start on the same worker.
void frmAddTeam::Form_Load() {
  tag_team_dialogs::open_dialog(*this, imgback);
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      // A record that cannot be read ends the list at that point, even if later records could be
      // read.
      if (!works_for_player() || slot_position(player_fed_id) == card_position::manager) continue;
      lstwres1.add_item(wres_rec.name);
      lstwres2.add_item(wres_rec.name);
    }
    close_file(wres_stem);
  }
  if (lstwres1.list_count() > 0) {
    // Both lists start on the same worker, so pressing Add without choosing again is refused as
    // the same wrestler twice.
    lstwres1.set_list_index(0);
    lstwres2.set_list_index(0);
  }
  show();
}

void frmAddTeam::cmdadd_Click() {
  // A worker or team that could not be read (reported) stops the click:
  // nothing is stored on half the facts.
  const int errors = file_errors_reported();
  const std::string entry1 = lstwres1.text();
  const std::string entry2 = lstwres2.text();
  const tag_team_dialogs::Picked first = tag_team_dialogs::worker_named(entry1);
  const tag_team_dialogs::Picked second = tag_team_dialogs::worker_named(entry2);
  const std::string refusal =
      tag_teams::refused_new_team(tag_teams::all_teams(), txtname.text(), first.id, second.id, entry1, entry2);
  // Checked after both worker lookups and the reading of all teams, since any of them may have
  // reported an error.
  if (file_errors_reported() != errors) return;
  if (!refusal.empty()) {
    tag_team_dialogs::refuse(refusal);
    return;
  }
  // This can show the complaint and ask whether to continue; answering No returns nullopt, and
  // nothing is written.
  const std::optional<int> morale = tag_team_dialogs::morale_of_pairing(first.id, second.id);
  // The error count is checked again in case the relationship lookup reported one.
  if (!morale || file_errors_reported() != errors) return;

  TeamRecord team;
  team.version = "4";
  team.name = fixed_text(tag_teams::stored_team_name(txtname.text()), team.name.size());
  team.wres1 = first.id;
  team.wres2 = second.id;
  team.finisher = fixed_text(tag_teams::stored_finisher(cmbfinisher.text()), team.finisher.size());
  team.experience = 0;
  team.active = -1;
  // Both members' morale moves first, by the value morale_of_pairing gave, and then the team is
  // appended. On failure the dialog stays open.
  if (!tag_teams::store_new_team(team, {first.record, second.record}, *morale)) return;
  if (forms::is_loaded<frmTagTeams>()) forms::instance<frmTagTeams>().update_screen();
  // Closing through the Back handler also enables the tag teams screen again.
  cmdback_Click();
}

void frmAddTeam::cmdback_Click() { tag_team_dialogs::close_dialog(*this); }

// ---- Name and finisher ------------------------------------------------------------

TeamFieldDialog::TeamFieldDialog(const char* name, const char* caption, const char* prompt) : Form(name) {
  set_caption(caption);
  set_size(5400, 2640);
  //  control               left   top  width  height
  imgback.place(0, 0, 5400, 2640);
  lblinput.place(360, 300, 4680, 330);
  txtname.place(360, 780, 4680, 375);
  cmddone.place(600, 1560, 1920, 450);
  cmdback.place(2880, 1560, 1920, 450);

  lblinput.set_caption(prompt);
  lblinput.set_alignment(forms::Align::center);
  set_heading_style(lblinput);
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmddone.set_tool_tip("Save this data.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without saving.");

  cmddone.on_click([this] {
    // When store returns false the dialog stays open, as after a refused name.
    if (store()) cmdback_Click();
  });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// The tag teams screen has found the team: it is in team_rec at team_pos.
void TeamFieldDialog::Form_Load() {
  tag_team_dialogs::open_dialog(*this, imgback);
  // Copied at load so the dialog edits this team and record whatever team_rec and team_pos hold
  // later.
  team_ = team_rec;
  team_pos_ = team_pos;
  txtname.set_text(trim(field(team_)));
  show();
}

void TeamFieldDialog::cmdback_Click() { tag_team_dialogs::close_dialog(*this); }

frmTagName::frmTagName() : TeamFieldDialog("frmTagName", "Tarnvale : Tag Name", "Please Enter A Team Name") {
  txtname.set_max_length(static_cast<int>(TeamRecord{}.name.size()));
}

// A blank name and the name of any team, this one's own included, are
// refused with the reason; a change of letter case alone is a new name.
bool frmTagName::store() {
  const int errors = file_errors_reported();
  const std::string refusal = tag_teams::refused_team_name(tag_teams::all_teams(), txtname.text());
  if (file_errors_reported() != errors) return false;
  if (!refusal.empty()) {
    tag_team_dialogs::refuse(refusal);
    return false;
  }
  const std::string old_name = trim(team_.name);
  const std::string name = tag_teams::stored_team_name(txtname.text());
  TeamRecord renamed = team_;
  renamed.name = fixed_text(name, renamed.name.size());
  // A failed write returns before team_ or the screen changes.
  if (!tag_teams::store_team(team_pos_, renamed)) return false;
  team_ = renamed;
  if (!forms::is_loaded<frmTagTeams>()) return true;
  frmTagTeams& screen = forms::instance<frmTagTeams>();
  screen.lblname.set_caption(name);
  // Only the first entry whose trimmed text is the old name is removed; then the new name is added
  // and selected.
  for (int i = 0; i < screen.lstteams.list_count(); ++i) {
    if (trim(screen.lstteams.list(i)) == old_name) {
      screen.lstteams.remove_item(i);
      break;
    }
  }
  screen.lstteams.set_list_index(screen.lstteams.add_item(name));
  return true;
}

frmTagFinisher::frmTagFinisher()
    : TeamFieldDialog("frmTagFinisher", "Tarnvale : Tag Finisher", "Please Enter A Finisher Name") {
  txtname.set_max_length(static_cast<int>(TeamRecord{}.finisher.size()));
}

bool frmTagFinisher::store() {
  // No refusal check here: an empty text or the prompt is stored as none_text, and any other text
  // replaces the finisher.
  const std::string finisher = tag_teams::stored_finisher(txtname.text());
  TeamRecord changed = team_;
  changed.finisher = fixed_text(finisher, changed.finisher.size());
  if (!tag_teams::store_team(team_pos_, changed)) return false;
  team_ = changed;
  // The screen's finisher label is updated only when the screen is loaded; the stored record
  // changes either way.
  if (forms::is_loaded<frmTagTeams>()) forms::instance<frmTagTeams>().txtfinisher.set_caption(finisher);
  return true;
}
