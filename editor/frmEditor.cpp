/*
 * Builds the data editor's menu form and sends each button to the record editor or tool it names.
 * The constructor lays fifteen buttons out on a three-column grid, then puts two wide tool buttons
 * below a divider, and a note and Back at the foot. Most click handlers first pass a list of
 * data-version checks to the helpers in frmEditor_screen and load their form only when those
 * checks pass. Form_Load hides the game menu while this form is up, and Back shows the game menu
 * again and unloads this form.
 */
#include "editor/frmEditor.h"

#include <initializer_list>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/version_checks.h"
#include "editor/database_analysis.h"
#include "editor/frmDataClearer.h"
#include "editor/frmDataConverter.h"
#include "editor/frmEditAlterEgo.h"
#include "editor/frmEditBelt.h"
#include "editor/frmEditEvent.h"
#include "editor/frmEditMaintain.h"
#include "editor/frmEditNetwork.h"
#include "editor/frmEditOwners.h"
#include "editor/frmEditPromo.h"
#include "editor/frmEditRelations.h"
#include "editor/frmEditSponsor.h"
#include "editor/frmEditStable.h"
#include "editor/frmEditStaff.h"
#include "editor/frmEditTV.h"
#include "editor/frmEditTeam.h"
#include "editor/frmEditWrestlers.h"
#include "games/game_menu.h"
#include "games/skinning.h"

using namespace core;

namespace frmEditor_screen {

// The grid of buttons: three columns, a row every 660 twips.
constexpr int column_left[] = {600, 3480, 6360};
// Each column step is 2880 twips, which leaves a 240-twip gap between buttons 2640 wide (600 +
// 2640 + 240 = 3480).
constexpr int button_width = 2640;
constexpr int button_height = 480;
// Row 4, the last row used, gets 1200 + 4 × 660 = 3840 as its top, so its buttons end at 4320,
// above the divider at 4560.
constexpr int row_top(int n) { return 1200 + n * 660; }

// Runs every check of an editor's files, even after one has failed, and
// tells the player once when any file is not current. True when the editor
// may open.
bool editor_files_current(std::initializer_list<VersionCheck> checks) {
  if (all_versions_current(checks)) return true;
  // Only one message is shown, however many of the files are stale, and returning false makes the
  // caller open nothing.
  forms::msg_box(old_data_files_message, forms::Buttons::ok, forms::Icon::critical, "Error");
  return false;
}

// The same for a tool that works on the whole database: all ten checks.
bool database_current() {
  if (check_all_versions()) return true;
  // This is a different message from the one shown for a single editor's files, and it too leaves
  // the tool closed.
  forms::msg_box(not_version_4_message, forms::Buttons::ok, forms::Icon::critical, "Error");
  return false;
}

}  // namespace frmEditor_screen

frmEditor::frmEditor() : Form("frmEditor") {
  using namespace frmEditor_screen;
  set_caption("Tarnvale : File Editor");
  // Every place() call below works in the same twips as this 9600 × 7200 form, and the background
  // image covers all of it.
  set_size(9600, 7200);
  //  control                 left            top          width         height
  imgback.place(0, 0, 9600, 7200);
  lbltitle.place(600, 420, 8400, 480);
  cmdwrestlers.place(column_left[0], row_top(0), button_width, button_height);
  cmdstaff.place(column_left[1], row_top(0), button_width, button_height);
  cmdowners.place(column_left[2], row_top(0), button_width, button_height);
  cmdpromotions.place(column_left[0], row_top(1), button_width, button_height);
  cmdbelts.place(column_left[1], row_top(1), button_width, button_height);
  cmdtelevision.place(column_left[2], row_top(1), button_width, button_height);
  cmdnetwork.place(column_left[0], row_top(2), button_width, button_height);
  cmdevents.place(column_left[1], row_top(2), button_width, button_height);
  cmdsponsor.place(column_left[2], row_top(2), button_width, button_height);
  cmdstable.place(column_left[0], row_top(3), button_width, button_height);
  cmdteam.place(column_left[1], row_top(3), button_width, button_height);
  cmdrelations.place(column_left[2], row_top(3), button_width, button_height);
  cmdalterego.place(column_left[0], row_top(4), button_width, button_height);
  cmdanalysis.place(column_left[1], row_top(4), button_width, button_height);
  cmdmaintain.place(column_left[2], row_top(4), button_width, button_height);
  // This 30-twip line separates the grid, which ends at 4320, from the tool row that starts at
  // 4800.
  lbldividor.place(600, 4560, 8400, 30);
  // The two tool buttons are each 4080 wide and keep the grid's 240-twip gap (600 + 4080 + 240 =
  // 4920), so together they span from 600 to 9000, the same span as the grid.
  cmdconverter.place(600, 4800, 4080, button_height);
  cmdempty.place(4920, 4800, 4080, button_height);
  lblnote.place(600, 6300, 5520, 540);
  // Back sits in the third column, and its top of 6330 centres it on the 540-high note: both have
  // their middle at 6570.
  cmdback.place(column_left[2], 6330, button_width, button_height);

  lbltitle.set_caption("Please Select A Category To Edit");
  lbltitle.set_tool_tip(
      "Please note that any changes you make will not come into effect until AFTER you start a new game!");
  set_title_style(lbltitle);
  lblnote.set_caption("Note: The more promotions, workers, and staff you have, the slower the game will run.");
  lblnote.set_fore_color(light_text);
  lbldividor.set_back_color(gold_text);

  cmdwrestlers.set_caption("Workers");
  cmdwrestlers.set_tool_tip("Edit wrestlers, managers, etc...");
  // Each button forwards its click to the member handler of the same name through a lambda that
  // captures this form.
  cmdwrestlers.on_click([this] { cmdwrestlers_Click(); });
  cmdstaff.set_caption("Staff");
  cmdstaff.set_tool_tip("Edit the announcers, owners, road agents, etc...");
  cmdstaff.on_click([this] { cmdstaff_Click(); });
  cmdowners.set_caption("Owners");
  cmdowners.set_tool_tip("Add extra stats to the owners you created in the Staff section.");
  cmdowners.on_click([this] { cmdowners_Click(); });
  cmdpromotions.set_caption("Promotions");
  cmdpromotions.set_tool_tip("Edit the federations who will appear in your game.");
  cmdpromotions.on_click([this] { cmdpromotions_Click(); });
  cmdbelts.set_caption("Belts");
  cmdbelts.set_tool_tip("Edit the titles for each promotion.");
  cmdbelts.on_click([this] { cmdbelts_Click(); });
  cmdtelevision.set_caption("Television");
  cmdtelevision.set_tool_tip("Edit the TV shows for each promotion.");
  cmdtelevision.on_click([this] { cmdtelevision_Click(); });
  cmdnetwork.set_caption("TV Networks");
  cmdnetwork.set_tool_tip("Edit the TV Networks.");
  cmdnetwork.on_click([this] { cmdnetwork_Click(); });
  cmdevents.set_caption("Events");
  cmdevents.set_tool_tip("Edit the pay-per-views and other big events.");
  cmdevents.on_click([this] { cmdevents_Click(); });
  cmdsponsor.set_caption("Sponsor");
  cmdsponsor.set_tool_tip("Edit the sponsors.");
  cmdsponsor.on_click([this] { cmdsponsor_Click(); });
  cmdstable.set_caption("Stables");
  cmdstable.set_tool_tip("Edit the stables.");
  cmdstable.on_click([this] { cmdstable_Click(); });
  cmdteam.set_caption("Tag Teams");
  cmdteam.set_tool_tip("Edit the tag teams.");
  cmdteam.on_click([this] { cmdteam_Click(); });
  cmdrelations.set_caption("Relationships");
  cmdrelations.set_tool_tip("Specify workers' relationships");
  cmdrelations.on_click([this] { cmdrelations_Click(); });
  cmdalterego.set_caption("Alter Egos");
  cmdalterego.set_tool_tip("Deal with wrestlers' alter egos");
  cmdalterego.on_click([this] { cmdalterego_Click(); });
  cmdanalysis.set_caption("Analysis");
  cmdanalysis.on_click([this] { cmdanalysis_Click(); });
  cmdmaintain.set_caption("Database Tools");
  cmdmaintain.set_tool_tip("Tools To Manipulate The Database");
  cmdmaintain.on_click([this] { cmdmaintain_Click(); });
  cmdconverter.set_caption("Data Converter [3.0 -> 4.0]");
  cmdconverter.set_tool_tip("Converts version 3.0 data files to 4.0");
  cmdconverter.on_click([this] { cmdconverter_Click(); });
  cmdempty.set_caption("Data Clearer");
  cmdempty.set_tool_tip("Clear the data files of your choice");
  cmdempty.on_click([this] { cmdempty_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmEditor::Form_Load() {
  // Skinning is done before show(), so the form first appears with its skin already applied.
  skin_form(imgback);
  skin_buttons(*this);
  show();
  // The menu is hidden only if it is loaded, and only after this form is visible, so the player
  // never sees a moment with neither window on screen.
  if (forms::Form* menu = loaded_game_menu()) menu->hide();
}

// A record editor opens in the menu's place once its files pass their checks;
// the buttons of editors not built yet run their checks and open nothing.

void frmEditor::cmdwrestlers_Click() {
  // The worker editor also shows stables, tag teams and employers, so the stable, team and
  // promotion files are checked along with the worker file.
  if (frmEditor_screen::editor_files_current({check_stb_version, check_team_version, check_promo_version,
                                              check_wres_version}))
    forms::load<frmEditWrestlers>();
}

void frmEditor::cmdstaff_Click() {
  if (frmEditor_screen::editor_files_current({check_staff_version, check_promo_version}))
    forms::load<frmEditStaff>();
}

void frmEditor::cmdowners_Click() {
  if (frmEditor_screen::editor_files_current({check_staff_version, check_promo_version}))
    forms::load<frmEditOwners>();
}

void frmEditor::cmdpromotions_Click() {
  if (frmEditor_screen::editor_files_current({check_promo_version, check_staff_version}))
    forms::load<frmEditPromo>();
}

void frmEditor::cmdbelts_Click() {
  if (frmEditor_screen::editor_files_current({check_belt_version, check_promo_version, check_wres_version}))
    forms::load<frmEditBelt>();
}

// TV shows need a network to be shown on.
void frmEditor::cmdtelevision_Click() {
  if (!frmEditor_screen::editor_files_current(
          {check_tv_version, check_staff_version, check_net_version, check_promo_version})) {
    return;
  }
  // The network file is opened and closed again before net_count is read, and a failed open ends
  // the click without loading anything.
  if (!open_file(net_stem)) return;
  close_file(net_stem);
  // With zero networks the player gets a message and the TV editor is not loaded.
  if (net_count == 0) {
    forms::msg_box("Sorry, there are no networks on file, and so you cannot make any TV shows.", forms::Buttons::ok,
                   forms::Icon::none, "No Networks");
    return;
  }
  forms::load<frmEditTV>();
}

void frmEditor::cmdnetwork_Click() {
  if (frmEditor_screen::editor_files_current({check_net_version})) forms::load<frmEditNetwork>();
}

void frmEditor::cmdevents_Click() {
  if (frmEditor_screen::editor_files_current({check_event_version, check_promo_version})) forms::load<frmEditEvent>();
}

void frmEditor::cmdsponsor_Click() {
  if (frmEditor_screen::editor_files_current({check_spo_version})) forms::load<frmEditSponsor>();
}

void frmEditor::cmdstable_Click() {
  if (frmEditor_screen::editor_files_current({check_stb_version, check_promo_version, check_wres_version}))
    forms::load<frmEditStable>();
}

void frmEditor::cmdteam_Click() {
  if (frmEditor_screen::editor_files_current({check_team_version, check_wres_version})) forms::load<frmEditTeam>();
}

void frmEditor::cmdrelations_Click() {
  if (frmEditor_screen::editor_files_current({check_wres_version})) forms::load<frmEditRelations>();
}

// Alter egos have no data version to check.
void frmEditor::cmdalterego_Click() { forms::load<frmEditAlterEgo>(); }

void frmEditor::cmdanalysis_Click() {
  // The analysis runs no version check and opens no form: it counts the whole database and shows
  // the report in a message box.
  forms::msg_box(analysis_report(count_database()), forms::Buttons::ok, forms::Icon::none, "Report");
}

void frmEditor::cmdmaintain_Click() {
  // The database tools work on every file, so they need all versions to be current, not just a
  // chosen few.
  if (frmEditor_screen::database_current()) forms::load<frmEditMaintain>();
}

// The converter is for old files: it opens whatever their version.
void frmEditor::cmdconverter_Click() { forms::load<frmDataConverter>(); }

void frmEditor::cmdempty_Click() {
  // The clearer is held to the same full-database check as the maintenance tools.
  if (frmEditor_screen::database_current()) forms::load<frmDataClearer>();
}

void frmEditor::cmdback_Click() {
  // The game menu is shown before this form unloads, so a window stays on screen.
  game_menu().show();
  unload();
}
