/*
 * Runs the tag teams screen. Form_Load fills the hidden lstwres with the ids of the player's
 * workers. fill_team_list keeps the teams with members among those ids that pass the two filter
 * boxes. show_team looks the picked name up into team_rec and fills the shared panel. The rename,
 * finisher, split and active-flag handlers all act on the team found by the name in lblname.
 * showing_ lets the screen set the active box without its click handler writing anything. The
 * screen that opened this one is hidden on load and shown again by Back.
 */
#include "roster/frmTagTeams.h"

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "roster/frmOtherTag.h"
#include "roster/frmStableNames.h"
#include "roster/side_screen_openers.h"
#include "roster/tag_team_dialogs.h"

using namespace core;

frmTagTeams::frmTagTeams() : Form("frmTagTeams") {
  set_caption("Tarnvale : Tag Teams");
  set_size(13680, 7680);
  //  control               left   top  width  height
  imgback.place(0, 0, 13680, 7680);
  lbltitle.place(240, 180, 13200, 480);
  lblcurrent.place(360, 840, 3960, 300);
  lstteams.place(360, 1200, 3960, 3900);
  // Sits under the team list but is never shown; it only stores the ids.
  lstwres.place(360, 1200, 1200, 600);
  chkboth.place(360, 5220, 3960, 300);
  chkactive.place(360, 5580, 3960, 300);
  panel_.lay_out(4560);
  cmdchangename.place(12360, 825, 960, 390);
  // The finisher button and active box start in the compact rows; place_rows moves them when a
  // team needs the tall ones.
  cmdchangefin.place(12360, tag_teams::compact_rows.finisher, 960, 390);
  chkactive2.place(4560, tag_teams::compact_rows.active, 8880, 300);
  cmdsplit.place(360, 6060, 3150, 480);
  cmdadd.place(3630, 6060, 3150, 480);
  cmdother.place(6900, 6060, 3150, 480);
  cmdwriters.place(10170, 6060, 3150, 480);
  cmdback.place(5760, 6720, 2160, 450);

  lbltitle.set_caption("Your Tag Teams");
  set_title_style(lbltitle, 16);
  lblcurrent.set_caption("Current Tag Teams");
  lblcurrent.set_tool_tip("All tag teams that you have one or more members of are listed below.");
  set_heading_style(lblcurrent);
  lstteams.set_sorted(true);
  lstteams.set_tool_tip("A list of your current tag teams. Click to view.");
  lstwres.set_visible(false);
  chkboth.set_caption("Whole teams only");
  chkboth.set_tool_tip("Check this box if you only want to see the teams of which you have both members.");
  chkactive.set_caption("Active teams only");
  chkactive.set_tool_tip("Check this box to only see currently active teams");
  chkactive2.set_caption("Show team as currently active");
  for (forms::CheckBox* box : {&chkboth, &chkactive, &chkactive2}) box->set_fore_color(light_text);
  cmdchangename.set_caption("Change");
  cmdchangefin.set_caption("Change");
  cmdsplit.set_caption("Split Team");
  cmdsplit.set_tool_tip("Split the highlighted team.");
  cmdadd.set_caption("Add Team");
  cmdadd.set_tool_tip("Add a new team.");
  cmdother.set_caption("View Other Tag Teams");
  cmdwriters.set_caption("Ask Writers");
  cmdwriters.set_tool_tip("Ask The Writers For Suggestions For Team Names");
  cmdback.set_caption("Back");

  lstteams.on_click([this] { lstteams_Click(); });
  chkboth.on_click([this] { update_screen(); });
  chkactive.on_click([this] { update_screen(); });
  chkactive2.on_click([this] { chkactive2_Click(); });
  cmdsplit.on_click([this] { cmdsplit_Click(); });
  cmdchangename.on_click([this] { cmdchangename_Click(); });
  cmdchangefin.on_click([this] { cmdchangefin_Click(); });
  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdother.on_click([this] { cmdother_Click(); });
  cmdwriters.on_click([this] { cmdwriters_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTagTeams::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  lstwres.clear();
  // The ids are kept as text; listed_worker_ids turns them back into numbers.
  for (int16_t id : tag_teams::player_worker_ids()) lstwres.add_item(std::to_string(id));
  // Both filters start on; each tick refills the list.
  chkboth.set_value(1);
  chkactive.set_value(1);
  update_screen();
  show();
  // The opener is hidden only after this screen is shown.
  if (forms::Form* opener = side_screen_openers::main_or_card(opened_from)) opener->hide();
}

// ---- Handlers -------------------------------------------------------------------

void frmTagTeams::lstteams_Click() { show_team(); }

// Only the shown team's flag changes; the list keeps it until its next refill.
void frmTagTeams::chkactive2_Click() {
  // Setting the box from code raises this handler too; while showing_ is set, the click writes
  // nothing.
  if (showing_) return;
  if (find_shown_team()) {
    TeamRecord team = team_rec;
    // A ticked box is stored as -1, an unticked one as 0.
    team.active = chkactive2.value() == 1 ? -1 : 0;
    // On a successful store the box stays as clicked.
    if (tag_teams::store_team(team_pos, team)) return;
  }
  // Not stored: the box shows the team as its record now is.
  const int16_t active = find_shown_team() ? team_rec.active : (chkactive2.value() == 1 ? 0 : -1);
  showing_ = true;
  chkactive2.set_value(active == -1 ? 1 : 0);
  showing_ = false;
}

void frmTagTeams::cmdsplit_Click() {
  const std::string name = trim(lstteams.text());
  // The question names the highlighted team; answering no leaves everything as it was.
  if (!questions::ask(questions::split_team, {name})) return;
  // The team split is the one named in lblname, found again from the file.
  if (find_shown_team()) tag_teams::split_team(team_pos);
  // After a split the list is refilled and the first remaining team is shown, or the panel is
  // cleared if none is left.
  fill_team_list();
  if (lstteams.list_count() > 0) lstteams.set_list_index(0);
  show_team();
}

void frmTagTeams::cmdchangename_Click() {
  if (find_shown_team()) forms::load<frmTagName>();
}

void frmTagTeams::cmdchangefin_Click() {
  if (find_shown_team()) forms::load<frmTagFinisher>();
}

void frmTagTeams::cmdadd_Click() { forms::load<frmAddTeam>(); }

void frmTagTeams::cmdother_Click() { forms::load<frmOtherTag>(); }

void frmTagTeams::cmdwriters_Click() {
  // The flag is set before the load, so it is already in place when frmStableNames opens.
  name_ideas_for_teams = 1;
  forms::load<frmStableNames>();
}

void frmTagTeams::cmdback_Click() {
  if (forms::Form* opener = side_screen_openers::main_or_card(opened_from)) opener->show();
  unload();
}

// ---- Refreshes ------------------------------------------------------------------

void frmTagTeams::update_screen() {
  fill_team_list();
  if (lstteams.list_count() > 0) lstteams.set_list_index(0);
}

std::vector<int16_t> frmTagTeams::listed_worker_ids() const {
  std::vector<int16_t> ids;
  // Each entry was written in Form_Load from an int16_t, so stoi reads it back whole.
  for (int i = 0; i < lstwres.list_count(); ++i) ids.push_back(static_cast<int16_t>(std::stoi(lstwres.list(i))));
  return ids;
}

// Teams with at least one of the player's workers; with "Whole teams only"
// both, with "Active teams only" the active ones.
void frmTagTeams::fill_team_list() {
  lstteams.clear();
  const std::vector<int16_t> ids = listed_worker_ids();
  for (const TeamRecord& team : tag_teams::all_teams()) {
    const int members = tag_teams::members_among(team, ids);
    // Example: a team with one member among the ids is listed only while "Whole teams only" is
    // unticked. A team with active 0 is hidden while "Active teams only" is ticked.
    if (members == 0 || (chkboth.value() == 1 && members == 1) || (chkactive.value() == 1 && team.active == 0)) {
      continue;
    }
    lstteams.add_item(trim(team.name));
  }
  // An empty list selects nothing, so the panel is cleared here instead.
  if (lstteams.list_count() == 0) show_nothing();
}

void frmTagTeams::show_team() {
  // A blank selection, or a name with no team record, clears the panel.
  if (trim(lstteams.text()).empty() || !tag_teams::find_team_named(lstteams.text())) {
    show_nothing();
    return;
  }
  // find_team_named left the team in team_rec; a copy is kept for the rest of this method.
  const TeamRecord team = team_rec;
  cmdchangename.set_visible(true);
  cmdchangefin.set_visible(true);
  cmdsplit.set_enabled(true);
  chkactive2.set_enabled(true);
  // The panel's answer picks tall or compact rows for the finisher button and active box.
  place_rows(panel_.show_team(team) ? tag_teams::tall_rows : tag_teams::compact_rows);
  showing_ = true;
  chkactive2.set_value(team.active == -1 ? 1 : 0);
  showing_ = false;
}

void frmTagTeams::show_nothing() {
  cmdchangename.set_visible(false);
  cmdchangefin.set_visible(false);
  chkactive2.set_enabled(false);
  cmdsplit.set_enabled(false);
  panel_.show_nothing();
  place_rows(tag_teams::compact_rows);
}

void frmTagTeams::place_rows(const tag_teams::Rows& rows) {
  cmdchangefin.set_top(rows.finisher);
  chkactive2.set_top(rows.active);
}

// Teams are found by their name as shown in lblname, not by list position.
bool frmTagTeams::find_shown_team() { return tag_teams::find_team_named(lblname.caption()); }
