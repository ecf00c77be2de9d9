/*
 * Runs at start-up as a gate before the game menu. It shows the disclaimer and lists every file
 * the game needs as found or missing. When nothing is missing it offers a choice of plain or
 * graphical buttons. Form_Load disables the title screen, runs check_files and, on any missing
 * file, hides the graphical option and relabels the other button "Exit". continue_with reads that
 * caption to decide between ending the program and storing the button choice before loading
 * frmGameMenu. frmGameMenu's Form_Load then unloads this form and the title screen.
 */
#include "games/frmDisclaimer.h"

#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "games/frmGameMenu.h"
#include "games/frmTitleScreen.h"
#include "games/skinning.h"

using namespace core;


frmDisclaimer::frmDisclaimer() : Form("frmDisclaimer") {
  set_caption("Tarnvale : Disclaimer");
  set_size(9600, 7200);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 7200);
  lbltitle.place(240, 180, 9120, 600);
  lblnowwith.place(240, 800, 9120, 330);
  lblversion.place(240, 1140, 9120, 300);
  lbldisclaimer.place(480, 1560, 8640, 1740);
  lstfiles.place(480, 3420, 8640, 2700);
  // The two continue buttons sit side by side, from 480 to 4680 and from 4920 to 9120.
  cmdcontinue.place(480, 6360, 4200, 540);
  cmdcontinueb.place(4920, 6360, 4200, 540);

  lbltitle.set_caption("Disclaimer");
  set_title_style(lbltitle, 20);
  lblnowwith.set_caption("Now with the whole valley's wrestling circuit in your hands");
  lblnowwith.set_font_size(11);
  lblnowwith.set_alignment(forms::Align::center);
  lblnowwith.set_fore_color(light_text);
  lblversion.set_caption("Version 4.0, Update 2");
  lblversion.set_font_size(9);
  lblversion.set_alignment(forms::Align::center);
  lblversion.set_fore_color(light_text);
  lbldisclaimer.set_font_size(9);
  lbldisclaimer.set_fore_color(light_text);
  lstfiles.set_tool_tip(
      "This checks the files that are needed to play ZVD. If any are missing, you cannot go any further!");
  cmdcontinue.set_caption("Continue With Normal Buttons");
  cmdcontinue.on_click([this] { cmdcontinue_Click(); });
  cmdcontinueb.set_caption("Continue With Graphical Buttons");
  cmdcontinueb.on_click([this] { cmdcontinueb_Click(); });
}

void frmDisclaimer::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // This form never re-enables the title screen; frmGameMenu unloads it once the menu is shown.
  if (forms::is_loaded<frmTitleScreen>()) forms::instance<frmTitleScreen>().set_enabled(false);

  lbldisclaimer.set_caption(
      "This game is unofficial, and has no connection with the featured artists or their business "
      "organisations. This game is free, and should not be distributed for any sum of money.\n\n"
      "Tarnvale is written and kept up by the Tarnvale team.\n\n"
      "Every promotion, worker, title and television show in the valley is our own invention.\n\n"
      "Thank you for playing, and may your main events always draw a full house.");

  // check_files returns the count of missing files, so zero means every needed file was found.
  if (check_files() == 0) {
    lstfiles.add_item("Load Successful");
  } else {
    lstfiles.add_item("Load Unsuccessful");
    // After a failure the caption "Exit" is the only record of it, and continue_with tests that
    // exact text.
    cmdcontinueb.set_visible(false);
    cmdcontinue.set_caption("Exit");
  }
  show();
}

void frmDisclaimer::cmdcontinue_Click() { continue_with(false); }

void frmDisclaimer::cmdcontinueb_Click() { continue_with(true); }

// Both buttons end the game when a file is missing (the first then reads
// "Exit"); otherwise they set the button style of every later screen.
void frmDisclaimer::continue_with(bool picture_buttons) {
  // If the caption set in Form_Load changes, this comparison must change with it, or a failed
  // check would go on to the menu.
  if (cmdcontinue.caption() == "Exit") {
    forms::end_program();
    return;
  }
  // The choice is kept in the global graphical_buttons, converted through to_flag.
  graphical_buttons = to_flag(picture_buttons);
  forms::load<frmGameMenu>();
}

// Lists every file the game needs as found or missing; returns how many are
// missing. Letter case on disk does not matter.
int frmDisclaimer::check_files() {
  // Each entry holds the path that is tested and the two list lines ready to show.
  struct Needed {
    std::string path;
    std::string found;
    std::string missing;
  };
  std::vector<Needed> needed;
  // The database files, in the database folder whatever data_folder holds.
  const std::vector<std::pair<std::string, std::string>> database = {
      {"alter.dat", "Alter.dat"},     {"belt.dat", "Belt.dat"},       {"event.dat", "Event.dat"},
      {"network.dat", "Network.dat"}, {"promos.dat", "Promos.dat"},   {"relate.dat", "Relate.dat"},
      {"sponsor.dat", "Sponsor.dat"}, {"stables.dat", "Stables.dat"}, {"staff.dat", "Staff.dat"},
      {"teams.dat", "Teams.dat"},     {"tv.dat", "Tv.dat"},           {"wrestler.dat", "Wrestler.dat"},
  };
  // The found line uses the capitalised name. The missing line uses the lowercase name, except for
  // wrestler.dat. For example, "ERROR : belt.dat data file missing!" pairs with "Belt.dat data
  // file found!", while wrestler gives "ERROR : Wrestler.dat data file missing!".
  for (const auto& [file, shown] : database) {
    // The worker file is the one named with its capital in the missing line too.
    const std::string in_error = file == "wrestler.dat" ? shown : file;
    needed.push_back({"data/" + file, shown + " data file found!", "ERROR : " + in_error + " data file missing!"});
  }
  std::vector<std::string> pictures = {"ZVD_Title.jpg", "ZVD_Back.jpg", "ZVD_Button.jpg", "ZVD_Buttondown.jpg",
                                       "ZVD_Buttonoff.jpg"};
  // Five fixed pictures, five numbered net pictures and one load picture make 11 graphics files.
  for (int n = 1; n <= 5; ++n) pictures.push_back("ZVD_net" + std::to_string(n) + ".jpg");
  pictures.push_back("ZVD_load1.jpg");
  for (const auto& picture : pictures) {
    needed.push_back(
        {"gfx/" + picture, picture + " graphics file found!", "ERROR : " + picture + " graphics file missing!"});
  }
  // Chapters 0 to 11 inclusive make 12 guide files, so the list checks 12 + 11 + 12 = 35 files in
  // all.
  for (int n = 0; n <= 11; ++n) {
    const std::string chapter = "ZVD_Guide" + std::to_string(n) + ".txt";
    needed.push_back(
        {"guide/" + chapter, chapter + " help file found!", "ERROR : " + chapter + " help file missing!"});
  }

  // The list is cleared first, so the file lines come first and Form_Load's success or failure
  // line is always last.
  lstfiles.clear();
  int missing = 0;
  // Files are listed and counted in the order built above: database, then graphics, then guide.
  for (const auto& file : needed) {
    if (file_exists(file.path)) {
      lstfiles.add_item(file.found);
    } else {
      lstfiles.add_item(file.missing);
      ++missing;
    }
  }
  return missing;
}
