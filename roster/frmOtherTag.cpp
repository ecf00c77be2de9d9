/*
 * Lists the tag teams of which none of the player's listed workers is a member, filtered by an
 * experience range set on two scroll bars and, if chosen, by activity, and shows the selected team
 * through panel_. Loading disables the tag teams screen, resets the bars to 0 and 100, ticks
 * "active only", then fills the list and shows its first team. Moving a bar only relabels it; the
 * list is rebuilt on "Search Again" or a click on the check box. Back re-enables the tag teams
 * screen and unloads.
 */
#include "roster/frmOtherTag.h"

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/contract_offer.h"
#include "roster/frmTagTeams.h"

using namespace core;

namespace frmOtherTag_screen {

// Does nothing when the tag teams screen is not loaded, so this dialog can open and close without
// it.
void set_tag_teams_enabled(bool enabled) {
  if (forms::is_loaded<frmTagTeams>()) forms::instance<frmTagTeams>().set_enabled(enabled);
}

// The player's workers, as the tag teams screen listed them when it opened.
std::vector<int16_t> player_ids() {
  // Without the tag teams screen the list of ids is empty.
  if (!forms::is_loaded<frmTagTeams>()) return {};
  return forms::instance<frmTagTeams>().listed_worker_ids();
}

}  // namespace frmOtherTag_screen

frmOtherTag::frmOtherTag() : Form("frmOtherTag") {
  set_caption("Tarnvale : Other Tag Teams");
  set_size(13680, 7080);
  //  control               left   top  width  height
  imgback.place(0, 0, 13680, 7080);
  lbltitle.place(240, 150, 13200, 450);
  lblcriteria.place(360, 840, 3960, 300);
  lblmin.place(360, 1260, 3960, 300);
  hsmin.place(360, 1560, 3960, 255);
  lblmax.place(360, 1920, 3960, 300);
  hsmax.place(360, 2220, 3960, 255);
  chkactive.place(360, 2580, 3960, 300);
  cmdsearch.place(360, 2940, 3960, 420);
  lstother.place(360, 3480, 3960, 2460);
  lblcurrent.place(4560, 600, 8880, 240);
  panel_.lay_out(4560);
  cmdback.place(5760, 6240, 2160, 450);

  lbltitle.set_caption("Other Tag Teams");
  set_title_style(lbltitle, 16);
  lblcriteria.set_caption("Search Criteria");
  lblcurrent.set_caption("Current Tag Teams");
  for (forms::Label* heading : {&lblcriteria, &lblcurrent}) {
    set_heading_style(*heading);
  }
  for (forms::Label* caption : {&lblmin, &lblmax}) caption->set_fore_color(light_text);
  for (forms::HScrollBar* bar : {&hsmin, &hsmax}) {
    // Both bars run 0 to 100 one step at a time; a click on the track also moves by 1, since
    // large_change is 1.
    bar->set_min(0);
    bar->set_max(100);
    bar->set_small_change(1);
    bar->set_large_change(1);
  }
  chkactive.set_caption("Active teams only");
  chkactive.set_tool_tip("Check this box to only see currently active teams");
  chkactive.set_fore_color(light_text);
  cmdsearch.set_caption("Search Again");
  lstother.set_sorted(true);
  cmdback.set_caption("Back");

  hsmin.on_change([this] { hsmin_Change(); });
  hsmax.on_change([this] { hsmax_Change(); });
  chkactive.on_click([this] { fill_other_list(); });
  cmdsearch.on_click([this] { fill_other_list(); });
  lstother.on_click([this] { lstother_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherTag::Form_Load() {
  frmOtherTag_screen::set_tag_teams_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  hsmin.set_value(0);
  hsmax.set_value(100);
  // The captions are written directly here, so they do not depend on set_value raising a change.
  hsmin_Change();
  hsmax_Change();
  // Set before update_screen so the first list holds active teams only.
  chkactive.set_value(1);
  update_screen();
  show();
}

void frmOtherTag::update_screen() {
  fill_other_list();
  // show_team reads the selected text, so the first row is selected before it runs; an empty list
  // leaves the panel blank.
  if (lstother.list_count() > 0) lstother.set_list_index(0);
  show_team();
}

// ---- Handlers -------------------------------------------------------------------

// The bars change their captions only; the list follows on "Search Again".
void frmOtherTag::hsmin_Change() { lblmin.set_caption("Minimum Experience : " + contract_offer::number_text(hsmin.value())); }

void frmOtherTag::hsmax_Change() { lblmax.set_caption("Maximum Experience : " + contract_offer::number_text(hsmax.value())); }

void frmOtherTag::lstother_Click() { show_team(); }

void frmOtherTag::cmdback_Click() {
  frmOtherTag_screen::set_tag_teams_enabled(true);
  unload();
}

// ---- Refreshes ------------------------------------------------------------------

// The team shown before stays shown until another is picked.
void frmOtherTag::fill_other_list() {
  lstother.clear();
  const std::vector<int16_t> ids = frmOtherTag_screen::player_ids();
  for (const TeamRecord& team : tag_teams::all_teams()) {
    // Both bounds are inclusive; a minimum above the maximum, e.g. 60 and 40, matches no team and
    // leaves the list empty.
    const bool in_range = hsmin.value() <= team.experience && team.experience <= hsmax.value();
    // Unticked shows every team; ticked keeps only teams whose active field is -1.
    const bool shown_activity = chkactive.value() == 0 || team.active == -1;
    // A team is listed only when members_among counts 0 of the player's ids among its members.
    if (in_range && shown_activity && tag_teams::members_among(team, ids) == 0) lstother.add_item(trim(team.name));
  }
}

void frmOtherTag::show_team() {
  // A blank selection or a name that find_team_named cannot find clears the panel; otherwise the
  // panel shows team_rec.
  if (trim(lstother.text()).empty() || !tag_teams::find_team_named(lstother.text())) {
    panel_.show_nothing();
    return;
  }
  panel_.show_team(team_rec);
}
