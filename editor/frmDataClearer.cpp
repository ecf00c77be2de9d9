/*
 * Lays out the data clearer and empties database files through clear_data_file, either one file
 * per button or all twelve in table order after a confirmation. One table ties each button to its
 * caption, file name, record length, whether the first record stays, and the message shown after
 * success; layout, captions and clearing all read it. The editor form is disabled while this one
 * is open and is enabled again by Back.
 */
#include "editor/frmDataClearer.h"

#include <array>
#include <cstdint>

#include "core/data_tools.h"
#include "core/records.h"
#include "editor/frmEditor.h"
#include "games/questions.h"
#include "games/skinning.h"

using namespace core;

namespace frmDataClearer_screen {

// One file of the clearer: the row binds its button to everything needed to caption it and to
// clear the file.
struct ClearerRow {
  // A pointer to a member, so the table can reach this form's button as this->*button.
  forms::CommandButton frmDataClearer::*button;
  const char* caption;
  const char* file_name;
  int32_t record_length;
  bool keep_first;  // the file keeps its first record
  const char* cleared_message;
};

// In alphabetical order of the files, the order Clear All Files clears them.
constexpr std::array<ClearerRow, 12> clearer_rows{{
    {&frmDataClearer::cmdalter, "Clear Alter.dat", "alter.dat", AlterEgoRecord::length, false, "Alter.dat cleared!"},
    {&frmDataClearer::cmdbelt, "Clear Belt.dat", "belt.dat", BeltRecord::length, false, "Belt.dat cleared!"},
    {&frmDataClearer::cmdevent, "Clear Event.dat", "event.dat", EventRecord::length, false, "Event.dat cleared!"},
    {&frmDataClearer::cmdnetwork, "Clear Network.dat", "network.dat", NetworkRecord::length, false,
     "Network.dat cleared!"},
    {&frmDataClearer::cmdpromos, "Clear Promos.dat", "promos.dat", PromotionRecord::length, true,
     "Promos.dat cleared!"},
    {&frmDataClearer::cmdrelate, "Clear Relate.dat", "relate.dat", RelationshipRecord::length, false,
     "Relate.dat cleared!"},
    {&frmDataClearer::cmdsponsor, "Clear Sponsor.dat", "sponsor.dat", SponsorRecord::length, false,
     "Sponsor.dat cleared!"},
    {&frmDataClearer::cmdstables, "Clear Stables.dat", "stables.dat", StableRecord::length, false,
     "Stable.dat cleared!"},
    {&frmDataClearer::cmdstaff, "Clear Staff.dat", "staff.dat", StaffRecord::length, true, "Staff.dat cleared!"},
    {&frmDataClearer::cmdteams, "Clear Teams.dat", "teams.dat", TeamRecord::length, false, "Teams.dat cleared!"},
    {&frmDataClearer::cmdtv, "Clear Tv.dat", "tv.dat", TvShowRecord::length, false, "Tv.dat cleared!"},
    {&frmDataClearer::cmdwres, "Clear Wrestler.dat", "wrestler.dat", WrestlerRecord::length, true,
     "Wrestler.dat cleared!"},
}};

// Three columns of four buttons, in reading order.
constexpr int column_left[] = {360, 2550, 4740};
constexpr int button_width = 2100;
constexpr int button_height = 480;
constexpr int row_top(int n) { return 2460 + n * 560; }

}  // namespace frmDataClearer_screen

// Only builds the form: it places each control and wires its handler, while skinning and showing
// wait for Form_Load.
frmDataClearer::frmDataClearer() : Form("frmDataClearer") {
  using namespace frmDataClearer_screen;
  set_caption("Tarnvale : Data Clearer");
  set_size(7200, 5880);
  //  control              left   top  width  height
  imgback.place(0, 0, 7200, 5880);
  lbltitle.place(360, 300, 6480, 420);
  lblreadme.place(360, 840, 6480, 720);
  cmdall.place(360, 1740, 6480, 480);
  // Row i goes to column i % 3 and row i / 3, so table order is reading order. Row 4 (Promos.dat)
  // sits at left 2550, top 2460 + 560 = 3020, and the last row ends at 4140 + 480 = 4620, above
  // Back at 4980.
  for (std::size_t i = 0; i < clearer_rows.size(); ++i) {
    (this->*clearer_rows[i].button)
        .place(column_left[i % 3], row_top(static_cast<int>(i / 3)), button_width, button_height);
  }
  cmdback.place(4800, 4980, 2040, 480);

  lbltitle.set_caption("ZVD Data Clearer Tool");
  set_title_style(lbltitle);
  lblreadme.set_caption(
      "This tool will clear data files so they hold the minimum data allowed. It is highly recommended that you "
      "maintain the database after running this tool.");
  lblreadme.set_fore_color(light_text);
  cmdall.set_caption("Clear All Files");
  cmdall.on_click([this] { cmdall_Click(); });
  for (const ClearerRow& row : clearer_rows) (this->*row.button).set_caption(row.caption);
  // Each handler passes its button's index into clearer_rows, so reordering the table means
  // renumbering the handlers below.
  cmdalter.on_click([this] { cmdalter_Click(); });
  cmdbelt.on_click([this] { cmdbelt_Click(); });
  cmdevent.on_click([this] { cmdevent_Click(); });
  cmdnetwork.on_click([this] { cmdnetwork_Click(); });
  cmdpromos.on_click([this] { cmdpromos_Click(); });
  cmdrelate.on_click([this] { cmdrelate_Click(); });
  cmdsponsor.on_click([this] { cmdsponsor_Click(); });
  cmdstables.on_click([this] { cmdstables_Click(); });
  cmdstaff.on_click([this] { cmdstaff_Click(); });
  cmdteams.on_click([this] { cmdteams_Click(); });
  cmdtv.on_click([this] { cmdtv_Click(); });
  cmdwres.on_click([this] { cmdwres_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmDataClearer::Form_Load() {
  // The editor menu stays disabled while this form is open; cmdback_Click enables it again.
  forms::instance<frmEditor>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  show();
}

// The whole database goes at one click, so the player is asked first; the
// clearing stops at the first file that cannot be written.
void frmDataClearer::cmdall_Click() {
  // Nothing is cleared when the player declines.
  if (!questions::ask(questions::clear_all_data)) return;
  // Rows run in table order, so a failure on one file leaves the earlier files already cleared and
  // the later ones untouched.
  for (std::size_t row = 0; row < frmDataClearer_screen::clearer_rows.size(); ++row)
    if (!clear_file(row)) break;
}

// Indices 0 to 11 are the rows of clearer_rows, from alter.dat to wrestler.dat.
void frmDataClearer::cmdalter_Click() { clear_file(0); }
void frmDataClearer::cmdbelt_Click() { clear_file(1); }
void frmDataClearer::cmdevent_Click() { clear_file(2); }
void frmDataClearer::cmdnetwork_Click() { clear_file(3); }
void frmDataClearer::cmdpromos_Click() { clear_file(4); }
void frmDataClearer::cmdrelate_Click() { clear_file(5); }
void frmDataClearer::cmdsponsor_Click() { clear_file(6); }
void frmDataClearer::cmdstables_Click() { clear_file(7); }
void frmDataClearer::cmdstaff_Click() { clear_file(8); }
void frmDataClearer::cmdteams_Click() { clear_file(9); }
void frmDataClearer::cmdtv_Click() { clear_file(10); }
void frmDataClearer::cmdwres_Click() { clear_file(11); }

void frmDataClearer::cmdback_Click() {
  // Undoes the disabling done in Form_Load before the form goes away.
  forms::instance<frmEditor>().set_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

bool frmDataClearer::clear_file(std::size_t row) {
  const frmDataClearer_screen::ClearerRow& file = frmDataClearer_screen::clearer_rows[row];
  // The promotion, staff and worker rows pass keep_first as true, so those files keep their first
  // record. On failure no message appears here, and false is returned.
  if (!clear_data_file(file.file_name, file.record_length, file.keep_first)) return false;
  forms::msg_box(file.cleared_message, forms::Buttons::ok, forms::Icon::none, "Done");
  return true;
}
