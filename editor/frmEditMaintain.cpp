/*
 * Builds the database tools window that sits over the editor menu. Form_Load disables the menu,
 * and both the maintenance button and Back enable it again before this window unloads. Each
 * picture button first gets the player's answer, from questions::ask for a reset or a Yes/No box
 * for a fill. It then hands that answer, the stem and the picture member to change_pictures.
 * change_pictures does its work through update_records with a per-record lambda.
 */
#include "editor/frmEditMaintain.h"

#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/maintenance.h"
#include "core/record_file.h"
#include "core/text.h"
#include "editor/frmEditor.h"
#include "games/questions.h"
#include "games/skinning.h"

using namespace core;

namespace frmEditMaintain_screen {

// The picture given to everyone without one.
constexpr std::string_view unknown_picture = "Unknown.jpg";
// The width passed to fixed_text for every picture name this screen writes, "None" and
// "Unknown.jpg" alike.
constexpr std::size_t picture_width = 20;

// Only a Yes answer counts as agreement; No makes change_pictures return before it touches the
// file.
bool fill_agreed(const char* question) {
  return forms::msg_box(question, forms::Buttons::yes_no, forms::Icon::none, "Continue?") == forms::Answer::yes;
}

// After the player's Yes, sets the picture of every record of the stem's
// file: to "None" wherever it is anything else (reset), or to
// "Unknown.jpg" wherever it is "None" (fill); a blank picture is not "None".
// The file is rewritten whole, in one step, only when a record changed.
template <class Rec>
void change_pictures(Stem<Rec> stem, std::string Rec::*picture, bool agreed, bool reset) {
  // A declined question never reads the file and shows no Done box.
  if (!agreed) return;
  const bool done = update_records<Rec>(stem, [&](Rec& rec) {
    // The picture is trimmed before the comparison, so a padded stored "None" still matches
    // none_text.
    const bool none = trim(rec.*picture) == none_text;
    // A reset changes the pictures that are not "None", and a fill changes those that are. For
    // example, with reset true, "Ann.jpg" gives none false, so !none is true, it matches and the
    // picture becomes "None". With reset false, "None" gives !none false, which matches reset and
    // becomes "Unknown.jpg". "Ann.jpg" is left alone by a fill.
    if (reset == !none) {
      rec.*picture = fixed_text(reset ? none_text : unknown_picture, picture_width);
      // Returning true marks this record as changed for update_records.
      return true;
    }
    return false;
  });
  // Whether Done appears rests wholly on what update_records returns.
  if (done) forms::msg_box("Done", forms::Buttons::ok, forms::Icon::none, "Done");
}

}  // namespace frmEditMaintain_screen

frmEditMaintain::frmEditMaintain() : Form("frmEditMaintain") {
  set_caption("Tarnvale : Maintain Database");
  set_size(7200, 5400);
  //  control              left   top  width  height
  imgback.place(0, 0, 7200, 5400);
  lblmaintain.place(360, 300, 6480, 420);
  lblbody.place(360, 840, 6480, 1080);
  cmdgo.place(360, 2040, 6480, 480);
  // The two button columns run from 360 to 3540 and from 3660 to 6840, a 120 gap. Together they
  // span the same 6480 width as lblbody and cmdgo.
  cmdstaffblank.place(360, 2760, 3180, 480);
  cmdwresblank.place(3660, 2760, 3180, 480);
  cmdstaffpic.place(360, 3360, 3180, 480);
  cmdwrespic.place(3660, 3360, 3180, 480);
  cmdback.place(4800, 4560, 2040, 480);

  lblmaintain.set_caption("Maintain Database");
  set_title_style(lblmaintain);
  lblbody.set_caption(
      "Running the maintenance program will cause the database to be analyzed, and all broken links \\ redundant "
      "information to be fixed \\ removed. This process happens automatically when you start a new game anyway.");
  lblbody.set_fore_color(light_text);
  cmdgo.set_caption("Run Database Maintenance Program");
  cmdgo.on_click([this] { cmdgo_Click(); });
  cmdstaffblank.set_caption("Reset All Staff Pictures");
  cmdstaffblank.on_click([this] { cmdstaffblank_Click(); });
  cmdwresblank.set_caption("Reset All Worker Pictures");
  cmdwresblank.on_click([this] { cmdwresblank_Click(); });
  cmdstaffpic.set_caption("Fill All Blank Staff Pictures");
  cmdstaffpic.on_click([this] { cmdstaffpic_Click(); });
  cmdwrespic.set_caption("Fill All Blank Worker Pictures");
  cmdwrespic.on_click([this] { cmdwrespic_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmEditMaintain::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  show();
  // The menu stays disabled until cmdback_Click or cmdgo_Click enables it again.
  forms::instance<frmEditor>().set_enabled(false);
}

void frmEditMaintain::cmdback_Click() {
  forms::instance<frmEditor>().set_enabled(true);
  unload();
}

// The player is back on the menu however the pass ended; a pass that failed
// has already said why.
void frmEditMaintain::cmdgo_Click() {
  forms::msg_box("Please wait while the program completes its work.", forms::Buttons::ok, forms::Icon::none,
                 "Beginning");
  // Whether maintenance succeeds or fails, the menu is enabled and this window unloaded before the
  // result is used.
  const bool maintained = maintain_database();
  forms::instance<frmEditor>().set_enabled(true);
  unload();
  // The completion box comes after unload, so it appears over the menu.
  if (maintained) forms::msg_box("Maintenance complete!", forms::Buttons::ok, forms::Icon::none, "Done!");
}

void frmEditMaintain::cmdstaffblank_Click() {
  // The question is asked while the arguments are evaluated, before change_pictures runs. That
  // makes its answer the agreed flag.
  frmEditMaintain_screen::change_pictures(staff_stem, &StaffRecord::picture,
                                          questions::ask(questions::remove_staff_pictures), true);
}

void frmEditMaintain::cmdstaffpic_Click() {
  frmEditMaintain_screen::change_pictures(
      staff_stem, &StaffRecord::picture,
      frmEditMaintain_screen::fill_agreed("This will give all staff without a picture the file 'Unknown.jpg'. Continue?"),
      false);
}

void frmEditMaintain::cmdwresblank_Click() {
  frmEditMaintain_screen::change_pictures(wres_stem, &WrestlerRecord::picture,
                                          questions::ask(questions::remove_worker_pictures), true);
}

void frmEditMaintain::cmdwrespic_Click() {
  frmEditMaintain_screen::change_pictures(
      wres_stem, &WrestlerRecord::picture,
      frmEditMaintain_screen::fill_agreed("This will give all workers without a picture the file 'Unknown.jpg'. Continue?"),
      false);
}
