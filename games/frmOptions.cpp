/*
 * Runs the options screen of a loaded game. The constructor lays out and fills the lists.
 * Form_Load snapshots the four skin globals and shows the stored choices. Clicks in the file lists
 * change those globals at once and preview them on this screen. Back writes the voice, graphics
 * set, progress flag and skin names into the game-info record read at load. It re-skins the main
 * screen only for the parts that differ from the snapshot, then unloads. If the record was never
 * read nothing is written, and if the store fails the skin globals go back to the snapshot.
 */
#include "games/frmOptions.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/frmLoadingScreens.h"
#include "games/frmOptionsMail.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {


// The commentary voices in list order: entry k writes with voice k + 1.
const std::array<std::string, 4> voice_texts = {
    "The Brenlock (www.brenlockcalls.net)",
    "Fenwold Ostrick (www.ostrickringside.com)",
    "QMX (www.qmxmatchreports.net)",
    "The Verrow (www.verrowverdict.com)",
};

// The progress line: "Yes" is True, "No" is False.
const std::array<std::string, 2> progress_texts = {"Yes", "No"};
// Index-aligned with progress_texts: entry 0 ("Yes") stores flag_true and entry 1 stores
// flag_false, and save_options picks the code by the matched entry's index.
const std::array<int16_t, 2> progress_codes = {flag_true, flag_false};

// Number of entries put in cmbload, one per set from 0 to 10; the entry index is what is stored as
// graphics_set, so entry 3 means set 3.
constexpr int graphics_set_count = 11;

// Folder the four file lists browse and the prefix of every picture path built here; the names
// kept in the skin globals carry no folder.
const std::string skin_folder = "gfx/";

void style_heading(forms::Label& label) {
  label.set_font_size(11);
  set_heading_style(label);
}

void style_text(forms::Label& label) {
  label.set_font_size(9);
  label.set_fore_color(light_text);
}

// Shows the entry at index, or no entry when index lies outside the list.
void show_entry(forms::ComboBox& list, int index) {
  // A stored code out of range, e.g. a voice of 7 against four entries, shows as no choice instead
  // of failing.
  list.set_list_index(index >= 0 && index < list.list_count() ? index : -1);
}

// The index of the entry whose text is exactly text, or -1.
int entry_matching(const forms::ComboBox& list) {
  // Matching by text rather than by list index means a list showing nothing, or anything not in
  // the list, yields -1.
  const std::string text = list.text();
  for (int i = 0; i < list.list_count(); ++i) {
    if (list.list(i) == text) return i;
  }
  return -1;
}

}  // namespace

frmOptions::frmOptions() : Form("frmOptions") {
  set_caption("Tarnvale : Options");
  set_size(9600, 7800);
  //  control                   left   top  width  height
  imgback.place(0, 0, 9600, 7800);
  lbltitle.place(240, 150, 9120, 540);
  lblgame.place(240, 840, 4440, 330);
  lblreport.place(240, 1230, 4440, 285);
  cmbreport.place(240, 1530, 4440, 345);
  cmdmail.place(240, 2040, 2640, 450);
  lblgfx.place(4920, 840, 4440, 330);
  lblload.place(4920, 1230, 2760, 285);
  cmbload.place(4920, 1530, 2760, 345);
  cmdview.place(7800, 1500, 1560, 405);
  lblprogress.place(4920, 2040, 2760, 285);
  cmbprogress.place(4920, 2340, 1440, 345);
  lblbackground.place(240, 2880, 4440, 285);
  flBackground.place(240, 3180, 4440, 1260);
  txtbackground.place(240, 4500, 4440, 285);
  lblbutton.place(4920, 2880, 4440, 285);
  flButton.place(4920, 3180, 4440, 1260);
  txtbutton.place(4920, 4500, 4440, 285);
  lblbuttonback.place(240, 4980, 4440, 285);
  flButtonback.place(240, 5280, 4440, 1260);
  txtbuttonback.place(240, 6600, 4440, 285);
  lblbuttoninactive.place(4920, 4980, 4440, 285);
  flButtoninactive.place(4920, 5280, 4440, 1260);
  txtbuttoninactive.place(4920, 6600, 4440, 285);
  cmdback.place(3900, 7110, 1800, 480);

  lbltitle.set_caption("Options");
  set_title_style(lbltitle, 18);

  lblgame.set_caption("Game Options");
  style_heading(lblgame);
  lblreport.set_caption("Match reports to be written by");
  style_text(lblreport);
  cmbreport.set_editable(false);
  for (const auto& voice : voice_texts) cmbreport.add_item(voice);
  cmdmail.set_caption("Varn-Mail Options");
  cmdmail.on_click([this] { cmdmail_Click(); });

  lblgfx.set_caption("Graphics Options");
  style_heading(lblgfx);
  lblload.set_caption("Loading Screen Gallery");
  style_text(lblload);
  cmbload.set_editable(false);
  for (int16_t set = 0; set < graphics_set_count; ++set) cmbload.add_item(graphics_set_text(set));
  cmdview.set_caption("View Gallery");
  cmdview.on_click([this] { cmdview_Click(); });
  lblprogress.set_caption("Show Loading Screen Progress");
  style_text(lblprogress);
  cmbprogress.set_editable(false);
  for (const auto& text : progress_texts) cmbprogress.add_item(text);

  // One row per skin role ties together its caption, the default name shown in its tool tip, its
  // file list and its "Currently" label, so all four roles get the same styling.
  const struct {
    forms::Label& label;
    const char* caption;
    std::string_view default_name;
    forms::FileListBox& files;
    forms::Label& current;
  } skins[] = {
      {lblbackground, "Background Image", default_skin_back, flBackground, txtbackground},
      {lblbutton, "Button Foreground", default_skin_button, flButton, txtbutton},
      {lblbuttonback, "Button Background", default_skin_button_down, flButtonback, txtbuttonback},
      {lblbuttoninactive, "Inactive Button Foreground", default_skin_button_off, flButtoninactive,
       txtbuttoninactive},
  };
  for (const auto& skin : skins) {
    skin.label.set_caption(skin.caption);
    skin.label.set_tool_tip("Default: " + std::string(skin.default_name));
    skin.label.set_font_bold(true);
    style_text(skin.label);
    skin.files.set_pattern("*.jpg");
    skin.files.set_tool_tip("Files in the GFX folder");
    style_text(skin.current);
  }
  flBackground.on_click([this] { flBackground_Click(); });
  flButton.on_click([this] { flButton_Click(); });
  flButtonback.on_click([this] { flButtonback_Click(); });
  flButtoninactive.on_click([this] { flButtoninactive_Click(); });

  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOptions::Form_Load() {
  // The snapshot must be taken before any click changes the globals: background_changed,
  // buttons_changed and the rollback in save_options all compare against it.
  opened_button_off_ = skin_button_off;
  opened_button_ = skin_button;
  opened_button_down_ = skin_button_down;
  opened_back_ = skin_back;
  txtbackground.set_caption("Currently : " + opened_back_);
  txtbutton.set_caption("Currently : " + opened_button_);
  txtbuttonback.set_caption("Currently : " + opened_button_down_);
  txtbuttoninactive.set_caption("Currently : " + opened_button_off_);

  skin_form(imgback);
  skin_buttons(*this);
  for (forms::FileListBox* files : {&flBackground, &flButton, &flButtonback, &flButtoninactive}) {
    files->set_path(skin_folder);
  }
  // Reads the record from disk and sets record_loaded_, which decides whether Back writes
  // anything.
  show_options();
  show();
  // The main screen stays hidden while the options are open; cmdback_Click shows it again.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

bool frmOptions::background_changed() const { return skin_back != opened_back_; }

bool frmOptions::buttons_changed() const {
  return skin_button_down != opened_button_down_ || skin_button != opened_button_ ||
         skin_button_off != opened_button_off_;
}

// ---- Handlers ----------------------------------------------------------------

void frmOptions::flBackground_Click() {
  // The trimmed name builds the preview path, while the global is fitted to skin_width by
  // fixed_text; the background preview appears on this screen only until Back.
  const std::string name = trim(flBackground.file_name());
  imgback.set_picture(skin_folder + name);
  skin_back = fixed_text(name, skin_width);
}

void frmOptions::flButton_Click() {
  const std::string name = trim(flButton.file_name());
  // Pairs the new face with the other two roles' current globals, trimmed, so the buttons show the
  // combination that would be saved.
  preview_buttons(skin_folder + name, skin_folder + trim(skin_button_down), skin_folder + trim(skin_button_off));
  skin_button = fixed_text(name, skin_width);
}

void frmOptions::flButtonback_Click() {
  const std::string name = trim(flButtonback.file_name());
  preview_buttons(skin_folder + trim(skin_button), skin_folder + name, skin_folder + trim(skin_button_off));
  skin_button_down = fixed_text(name, skin_width);
}

void frmOptions::flButtoninactive_Click() {
  const std::string name = trim(flButtoninactive.file_name());
  preview_buttons(skin_folder + trim(skin_button), skin_folder + trim(skin_button_down), skin_folder + name);
  skin_button_off = fixed_text(name, skin_width);
}

// frmOptionsMail disables this screen while it is open and works on gameinfo_rec as show_options
// left it.
void frmOptions::cmdmail_Click() { forms::load<frmOptionsMail>(); }

void frmOptions::cmdview_Click() { frmLoadingScreens::open(*this, cmbload.text()); }

void frmOptions::cmdback_Click() {
  // Saving comes first so the change checks see the stored or rolled-back globals; after a failed
  // store both checks are false and nothing is re-skinned.
  save_options();
  if (forms::Form* main = loaded_main_screen()) {
    reskin_main_screen(background_changed(), buttons_changed());
    main->show();
  }
  unload();
}

// ---- Private routines ----------------------------------------------------------

void frmOptions::show_options() {
  // If the file cannot be opened nothing is shown and record_loaded_ keeps its value, false on a
  // first load, so Back writes nothing.
  if (!open_file(gameinfo_stem)) return;
  // The record sits at position 1; gameinfo_pos is set to it for the later store_record call.
  gameinfo_pos = 1;
  record_loaded_ = read_record(gameinfo_stem, 1);
  if (record_loaded_) {
    show_entry(cmbreport, gameinfo_rec.commentary_voice);
    show_entry(cmbload, gameinfo_rec.graphics_set);
    // show_progress maps back to its entry: flag_true to 0 ("Yes"), flag_false to 1, and any other
    // value to no selection.
    show_entry(cmbprogress, gameinfo_rec.show_progress == flag_true    ? 0
                            : gameinfo_rec.show_progress == flag_false ? 1
                                                                       : -1);
  }
  close_file(gameinfo_stem);
}

void frmOptions::save_options() {
  // The record loaded on opening is written back with the screen's choices;
  // a record that could not be read is never written over.
  if (!record_loaded_) return;
  // before is the record as it stands now, including mail settings frmOptionsMail may have
  // changed, and is handed to store_record next to the edited one.
  const GameInfoRecord before = gameinfo_rec;
  // A list with no exact match, such as one with nothing selected, leaves its field as read.
  if (const int voice = entry_matching(cmbreport); voice >= 0) gameinfo_rec.commentary_voice = int16_t(voice);
  if (const int set = entry_matching(cmbload); set >= 0) gameinfo_rec.graphics_set = int16_t(set);
  if (const int progress = entry_matching(cmbprogress); progress >= 0) {
    gameinfo_rec.show_progress = progress_codes[std::size_t(progress)];
  }

  const struct {
    const forms::FileListBox& files;
    std::string& global;
    std::string& field;
  } skins[] = {
      {flBackground, skin_back, gameinfo_rec.skin_back},
      {flButton, skin_button, gameinfo_rec.skin_button},
      {flButtonback, skin_button_down, gameinfo_rec.skin_button_down},
      {flButtoninactive, skin_button_off, gameinfo_rec.skin_button_off},
  };
  // A role left unpicked keeps what the screen shows: the stored name, or the
  // default it fell back to when its picture had gone from "gfx/".
  for (const auto& skin : skins) {
    // Example: with nothing picked in flButton, file_name is empty, so skin_button keeps its value
    // and that value is copied into the record's field.
    const std::string name = trim(skin.files.file_name());
    if (!name.empty()) skin.global = fixed_text(name, skin_width);
    skin.field = skin.global;
  }
  // Only a failed store falls through to the rollback below.
  if (store_record(data_folder, gameinfo_stem, 1, before, gameinfo_pos)) return;
  // The slot keeps the pictures it had, and so does the game.
  skin_back = opened_back_;
  skin_button = opened_button_;
  skin_button_down = opened_button_down_;
  skin_button_off = opened_button_off_;
}

// A picked button picture shows at once on this screen's own buttons; with
// plain buttons chosen they stay plain.
void frmOptions::preview_buttons(const std::string& face, const std::string& down, const std::string& off) {
  // flag_false here means plain buttons, so no pictures are set; the three buttons listed are all
  // of this screen's buttons.
  if (graphical_buttons == flag_false) return;
  for (forms::CommandButton* button : {&cmdback, &cmdmail, &cmdview}) button->set_pictures(face, down, off);
}
