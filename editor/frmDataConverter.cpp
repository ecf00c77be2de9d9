/*
 * Lays out the data converter and turns database files of the older layout into the current one
 * through convert_data_file, one file per button or all at once. A table ties each file to its
 * button, its captions and its success message; converter_row and button_of look a file up in it.
 * mark_converted_files runs when the form loads and after each successful conversion, disabling
 * every file's button that data_file_current reports as current, and Convert All as soon as any
 * file is current.
 */
#include "editor/frmDataConverter.h"

#include <array>

#include "editor/frmEditor.h"
#include "games/skinning.h"

using namespace core;

namespace frmDataConverter_screen {

// One file of the converter: the file, its button as a pointer to a member of this form, its
// caption before and after conversion, and the message shown on success.
struct ConverterRow {
  OldDataFile file;
  forms::CommandButton frmDataConverter::*button;
  const char* caption;
  const char* converted_caption;
  const char* converted_message;
};

// In the order the files are looked at and converted all at once.
constexpr std::array<ConverterRow, 10> converter_rows{{
    {OldDataFile::belt, &frmDataConverter::cmdbelt, "Convert Belt.dat", "Belt.dat Already Converted!",
     "Belt.dat converted!"},
    {OldDataFile::event, &frmDataConverter::cmdevent, "Convert Event.dat", "Event.dat Already Converted!",
     "Event.dat converted!"},
    {OldDataFile::network, &frmDataConverter::cmdnetwork, "Convert Network.dat", "Network.dat Already Converted!",
     "Network.dat converted!"},
    {OldDataFile::promos, &frmDataConverter::cmdpromos, "Convert Promos.dat", "Promos.dat Already Converted!",
     "Promos.dat converted!"},
    {OldDataFile::sponsor, &frmDataConverter::cmdsponsor, "Convert Sponsor.dat", "Sponsor.dat Already Converted!",
     "Sponsor.dat converted!"},
    {OldDataFile::stables, &frmDataConverter::cmdstables, "Convert Stables.dat", "Stable.dat Already Converted!",
     "Stable.dat converted!"},
    {OldDataFile::staff, &frmDataConverter::cmdstaff, "Convert Staff.dat", "Staff.dat Already Converted!",
     "Staff.dat converted!"},
    {OldDataFile::teams, &frmDataConverter::cmdteams, "Convert Teams.dat", "Teams.dat Already Converted!",
     "Teams.dat converted!"},
    {OldDataFile::tv, &frmDataConverter::cmdtv, "Convert Tv.dat", "Tv.dat Already Converted!", "Tv.dat converted!"},
    {OldDataFile::wrestler, &frmDataConverter::cmdwres, "Convert Wrestler.dat", "Wrestler.dat Already Converted!",
     "Wrestler.dat converted!"},
}};

// Linear search for a file's row; a file absent from the table yields the first row.
const ConverterRow& converter_row(OldDataFile file) {
  for (const ConverterRow& row : converter_rows)
    if (row.file == file) return row;
  return converter_rows[0];
}

// Two columns of five buttons.
constexpr int column_left[] = {360, 4260};
constexpr int button_width = 3780;
constexpr int button_height = 480;
constexpr int row_top(int n) { return 1740 + n * 560; }

}  // namespace frmDataConverter_screen

frmDataConverter::frmDataConverter() : Form("frmDataConverter") {
  using namespace frmDataConverter_screen;
  set_caption("Tarnvale : 4.0 Data Converter");
  set_size(8400, 6300);
  //  control              left   top  width  height
  imgback.place(0, 0, 8400, 6300);
  lbltitle.place(360, 300, 7680, 420);
  lblreadme.place(360, 840, 7680, 780);
  // Buttons fill the left column first: i / 5 picks the column and i % 5 the row. Row 7
  // (Teams.dat) sits at left 4260, top 1740 + 2 * 560 = 2860, and the fifth row ends at 3980 + 480
  // = 4460, above Convert All at 4700.
  for (std::size_t i = 0; i < converter_rows.size(); ++i) {
    (this->*converter_rows[i].button)
        .place(column_left[i / 5], row_top(static_cast<int>(i % 5)), button_width, button_height);
  }
  cmdall.place(360, 4700, 7680, 480);
  cmdback.place(6000, 5460, 2040, 480);

  lbltitle.set_caption("3.0 -> 4.0 Data Conversion Tool");
  set_title_style(lbltitle);
  lblreadme.set_caption(
      "This conversion tool will change your 3.0 data files to 4.0. Please note that you will still need to "
      "manually change some data using the file editor, such as adding stable members.");
  lblreadme.set_fore_color(light_text);
  for (const ConverterRow& row : converter_rows) (this->*row.button).set_caption(row.caption);
  cmdbelt.on_click([this] { cmdbelt_Click(); });
  cmdevent.on_click([this] { cmdevent_Click(); });
  cmdnetwork.on_click([this] { cmdnetwork_Click(); });
  cmdpromos.on_click([this] { cmdpromos_Click(); });
  cmdsponsor.on_click([this] { cmdsponsor_Click(); });
  cmdstables.on_click([this] { cmdstables_Click(); });
  cmdstaff.on_click([this] { cmdstaff_Click(); });
  cmdteams.on_click([this] { cmdteams_Click(); });
  cmdtv.on_click([this] { cmdtv_Click(); });
  cmdwres.on_click([this] { cmdwres_Click(); });
  cmdall.set_caption("Convert All Files");
  cmdall.on_click([this] { cmdall_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmDataConverter::Form_Load() {
  forms::instance<frmEditor>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // Runs before show, so the buttons already reflect which files are current when the form
  // appears.
  mark_converted_files();
  show();
}

void frmDataConverter::cmdbelt_Click() { convert_one(OldDataFile::belt); }
void frmDataConverter::cmdevent_Click() { convert_one(OldDataFile::event); }
void frmDataConverter::cmdnetwork_Click() { convert_one(OldDataFile::network); }
void frmDataConverter::cmdpromos_Click() { convert_one(OldDataFile::promos); }
void frmDataConverter::cmdsponsor_Click() { convert_one(OldDataFile::sponsor); }
void frmDataConverter::cmdstables_Click() { convert_one(OldDataFile::stables); }
void frmDataConverter::cmdstaff_Click() { convert_one(OldDataFile::staff); }
void frmDataConverter::cmdteams_Click() { convert_one(OldDataFile::teams); }
void frmDataConverter::cmdtv_Click() { convert_one(OldDataFile::tv); }
void frmDataConverter::cmdwres_Click() { convert_one(OldDataFile::wrestler); }

// Stops at the first file that cannot be converted.
void frmDataConverter::cmdall_Click() {
  // Convert All is disabled once any file is current, so when it can be clicked no file is current
  // yet. Re-marking after each success disables that file's button, and Convert All itself, while
  // the loop goes on.
  for (OldDataFile file : old_data_files) {
    if (!convert_file(file)) break;
    mark_converted_files();
  }
}

void frmDataConverter::cmdback_Click() {
  // Enables the editor again, undoing Form_Load.
  forms::instance<frmEditor>().set_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

// A file needing no conversion has its button marked for good; once any file
// is current, converting them all is no longer offered.
void frmDataConverter::mark_converted_files() {
  // Counts the files found current; a single one is enough to disable Convert All.
  int current = 0;
  for (OldDataFile file : old_data_files) {
    if (!data_file_current(file)) continue;
    forms::CommandButton& button = button_of(file);
    button.set_caption(frmDataConverter_screen::converter_row(file).converted_caption);
    // Nothing in this form enables these buttons again.
    button.set_enabled(false);
    ++current;
  }
  if (current >= 1) cmdall.set_enabled(false);
}

bool frmDataConverter::convert_file(OldDataFile file) {
  // On failure no message is shown here and false is returned, which ends the Convert All loop.
  if (!convert_data_file(file)) return false;
  forms::msg_box(frmDataConverter_screen::converter_row(file).converted_message, forms::Buttons::ok,
                 forms::Icon::none, "Done");
  return true;
}

void frmDataConverter::convert_one(OldDataFile file) {
  // The buttons are re-marked only after a success, so a failed file keeps its button enabled for
  // another try.
  if (convert_file(file)) mark_converted_files();
}

forms::CommandButton& frmDataConverter::button_of(OldDataFile file) {
  // Reaches the form's own button through the row's pointer to member.
  return this->*frmDataConverter_screen::converter_row(file).button;
}
