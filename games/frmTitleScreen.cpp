/*
 * Runs the start-up checks in order: the system must name today in English, the day names loaded
 * into the globals must match today, the required folders and interface pictures must exist, and
 * the eight save folders must exist or be made. The first check that fails shows its message and
 * ends the program, and the checks after it never run. When every check passes, the load sets the
 * skin globals and shows the title picture, and clicking that picture opens the disclaimer.
 */
#include "games/frmTitleScreen.h"

#include <array>
#include <string>

#include "core/dates.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/frmDisclaimer.h"

using namespace core;

frmTitleScreen::frmTitleScreen() : Form("frmTitleScreen") {
  set_caption("Tarnvale");
  set_size(9600, 7200);
  //  control        left  top  width  height
  imgTitle.place(0, 0, 9600, 7200);
  imgTitle.set_stretch(true);
  imgTitle.on_click([this] { imgtitle_Click(); });
  // Nothing is open yet: closing the title leaves the game.
  set_way_out([] { forms::end_program(); });
}

namespace {

// Monday first. The report below pairs entry k of this list with entry k of day_names.
const std::array<std::string, 7> english_days = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};

// The folders the game cannot run without, in the order they are tested.
const std::array<std::string, 6> program_folders = {"data", "gfx", "pics", "banners", "logos", "guide"};

// The interface pictures in "gfx", in the order they are tested.
const std::array<std::string, 5> interface_pictures = {"ZVD_Title.jpg", "ZVD_Back.jpg", "ZVD_Button.jpg",
                                                       "ZVD_Buttondown.jpg", "ZVD_Buttonoff.jpg"};

// The match is exact and case-sensitive, so "monday" or "Monday " does not count.
bool is_english_day(const std::string& name) {
  for (const auto& day : english_days) {
    if (name == day) return true;
  }
  return false;
}

// Show a message that stops the game from loading, then end the program.
void fail_to_load(const std::string& text, forms::Buttons buttons, forms::Icon icon, const std::string& title) {
  forms::msg_box(text, buttons, icon, title);
  forms::end_program();
}

}  // namespace

void frmTitleScreen::Form_Load() {
  // The game's texts and calendars are English: the system must name its days in English.
  const std::string today_name = trim(format_date(today(), "dddd"));
  if (!is_english_day(today_name)) {
    fail_to_load(
        "Sorry, this game requires your Windows language settings to be English.\n"
        "Please change the settings then run the game again. Apologies for any inconvenience.",
        forms::Buttons::ok, forms::Icon::exclamation, "Error Loading");
    // Each return after end_program keeps the remaining checks of this load from running.
    return;
  }

  // This runs only once the system has named its day in English, so the globals are never set on a
  // system that failed that check.
  set_start_up_globals();

  // Today counts as matched if it equals any one of the trimmed day_names, in any position.
  bool days_match = false;
  for (const auto& day : day_names) {
    if (trim(day) == today_name) days_match = true;
  }
  if (!days_match) {
    const forms::Answer answer = forms::msg_box(
        "Sorry, ZVD has been unable to detect your language settings. Please use Windows' Control Panel to "
        "change your language settings to English.\n"
        "Would you like to see a detailed report before exiting?",
        forms::Buttons::yes_no, forms::Icon::critical, "Sorry");
    if (answer == forms::Answer::yes) {
      std::string report = "The error occured while trying to match the days of the week.\n";
      // Reads day_names at indices 0 to 6 beside english_days, so the report lines up only if
      // day_names holds seven names starting from Monday.
      for (int k = 0; k < 7; ++k) {
        report += "\nWanted '" + english_days[k] + "', found '" + trim(day_names[k]) + "'";
      }
      forms::msg_box(report, forms::Buttons::ok, forms::Icon::none, "Day Error");
    }
    // The program ends whichever answer is given; the report only adds a second message first.
    forms::end_program();
    return;
  }

  // The first missing folder stops the load. Its name appears in capitals, so a missing "pics" is
  // reported as 'PICS'.
  for (const auto& folder : program_folders) {
    if (!folder_exists(folder)) {
      fail_to_load("Sorry, the '" + to_upper(folder) + "' folder was not found, and so the game cannot load.\n" +
                       "Please set up the folders correctly, as specified in the installation document that "
                       "comes with the game.",
                   forms::Buttons::ok, forms::Icon::exclamation, "Error Loading");
      return;
    }
  }

  const std::string set_up_hint =
      "Please make sure you have set up the folders correctly, as specified in the installation document that "
      "comes with the game.";
  for (const auto& picture : interface_pictures) {
    if (!file_exists("gfx/" + picture)) {
      // Only the title picture's name is quoted. A missing title gives "Sorry, 'ZVD_Title.jpg' was
      // not found…", while a missing back picture gives "Sorry, ZVD_Back.jpg was not found…".
      const std::string shown = picture == "ZVD_Title.jpg" ? "'" + picture + "'" : picture;
      fail_to_load("Sorry, " + shown + " was not found in the 'gfx' directory, and so the game cannot load.\n" +
                       set_up_hint,
                   forms::Buttons::ok, forms::Icon::exclamation, "Error Loading");
      return;
    }
  }

  for (int n = 1; n <= 8; ++n) {
    const std::string slot = "s" + std::to_string(n);
    // An existing slot folder is left alone; make_folder is tried only for a missing one. The slot
    // names run from s1 to s8.
    if (!folder_exists(slot) && !make_folder(slot)) {
      fail_to_load("Sorry, the save folder '" + slot + "' could not be created, and so the game cannot load.",
                   forms::Buttons::ok, forms::Icon::exclamation, "Error!");
      return;
    }
  }

  // From here on, pictures load from "gfx/". The skin names are fixed to skin_width characters, as
  // the skin globals are stored.
  data_folder = "gfx/";
  skin_back = fixed_text("ZVD_Back.jpg", skin_width);
  skin_button = fixed_text("ZVD_Button.jpg", skin_width);
  skin_button_down = fixed_text("ZVD_Buttondown.jpg", skin_width);
  skin_button_off = fixed_text("ZVD_Buttonoff.jpg", skin_width);
  graphical_buttons = flag_true;

  imgTitle.set_picture(trim(data_folder) + "zvd_title.jpg");
  show();
}

void frmTitleScreen::imgtitle_Click() { forms::load<frmDisclaimer>(); }
