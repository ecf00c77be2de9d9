/*
 * Shows the recap of a finished show or event card and closes the day from it. open_recap records
 * which kind of card to sum up, then loads the form. On load the form sets up the logo and header,
 * builds the recap once into recap_, fills the rows from it and disables the main screen. Finish
 * stores recap_ in the history inside a save-slot change. Only when that succeeds does it
 * re-enable the main screen and let it carry the day on.
 */
#include "simulation/frmPostShow.h"

#include <string>

#include "core/day_transaction.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {

// The kind of card the next recap sums up.
bool next_recap_is_event = false;

// Rows start below the column headings at 1440: row k is at 1800 + k × 360, so row 2 is at 2520,
// and each row is 300 high with a 60 gap.
constexpr int row_top = 1800;
constexpr int row_height = 360;

}  // namespace

// The flag must be set before loading, because set_up_header reads it when it builds the recap.
void open_recap(bool event_card) {
  next_recap_is_event = event_card;
  forms::load<frmPostShow>();
}

frmPostShow::frmPostShow() : Form("frmPostShow") {
  set_caption("Tarnvale : Show Recap");
  set_size(12000, 7320);
  //  control                left   top  width  height
  imgback.place(0, 0, 12000, 7320);
  imglogo.place(120, 120, 1080, 1080);
  lbltitle.place(240, 420, 11520, 480);
  lblbar.place(240, 1260, 11520, 45);
  lblsegment.place(240, 1440, 960, 285);
  lbldescription.place(1320, 1440, 8760, 285);
  lblratings.place(10200, 1440, 1320, 285);
  for (int k = 0; k < recap::max_lines; ++k) {
    const int top = row_top + k * row_height;
    lblsegnum[k].place(240, top, 960, 300);
    lbldescnum[k].place(1320, top, 8760, 300);
    lblrating[k].place(10200, top, 1320, 300);
  }
  lbloverall.place(7680, 5940, 2400, 330);
  txtoverall.place(10200, 5940, 1320, 330);
  cmdback.place(9720, 6540, 2040, 480);

  imglogo.set_stretch(true);
  lbltitle.set_caption(recap::untitled);
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  lblbar.set_back_color(gold_text);
  lblsegment.set_caption("Segment");
  lbldescription.set_caption("Match Description");
  lblratings.set_caption("Rating");
  lbloverall.set_caption("Overall Rating");
  for (forms::Label* heading : {&lblsegment, &lbldescription, &lblratings, &lbloverall}) {
    set_heading_style(*heading);
  }
  lblsegment.set_alignment(forms::Align::center);
  lblratings.set_alignment(forms::Align::center);
  lbloverall.set_alignment(forms::Align::right);
  txtoverall.set_caption("???%");
  txtoverall.set_font_bold(true);
  txtoverall.set_fore_color(light_text);
  txtoverall.set_alignment(forms::Align::center);
  for (int k = 0; k < recap::max_lines; ++k) {
    lblsegnum[k].set_alignment(forms::Align::center);
    lblrating[k].set_caption("???%");
    lblrating[k].set_alignment(forms::Align::center);
    for (forms::Label* cell : {&lblsegnum[k], &lbldescnum[k], &lblrating[k]}) cell->set_fore_color(light_text);
  }
  cmdback.set_caption("Finish");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmPostShow::Form_Load() {
  skin_buttons(*this);
  skin_form(imgback);
  show_logo();
  set_up_header();
  show();
  // The main screen stays disabled until Finish succeeds, so the player cannot act on the day
  // while the recap is open.
  set_main_enabled(false);
}

void frmPostShow::set_up_book_screen() {
  // Row k shows segment number k + 1, the line's text and its rating as a percentage. Rows past
  // the recap's lines stay hidden by set_up_header.
  for (std::size_t i = 0; i < recap_.lines.size(); ++i) {
    const int k = static_cast<int>(i);
    lblsegnum[k].set_caption(std::to_string(k + 1));
    lbldescnum[k].set_caption(recap_.lines[i].text);
    lblrating[k].set_caption(recap::percent(recap_.lines[i].rating));
    for (forms::Label* cell : {&lblsegnum[k], &lbldescnum[k], &lblrating[k]}) cell->set_visible(true);
  }
}

// ---- Finish ----------------------------------------------------------------------

// The show goes into the history as the recap holds it, then the day moves
// on. Should the history not take it, the player has been told and the recap
// stays, so that nothing of the day is half done.
void frmPostShow::cmdback_Click() {
  // Part of the show's day; on its own, a change of the save slot.
  if (!change_slot(data_folder, [this] { return recap::store_in_history(recap_); })) return;
  // The main screen is re-enabled before post_booking, so it is usable again when it moves the day
  // on.
  set_main_enabled(true);
  bool show_cancelled = false;
  forms::instance<frmMainScreen>().post_booking(show_cancelled);
  unload();
}

// ---- Private routines -------------------------------------------------------------

void frmPostShow::set_up_header() {
  recap_ = recap::build_recap(next_recap_is_event);
  lbltitle.set_caption(recap_.title);
  txtoverall.set_caption(recap::percent(recap_.show_rating));
  for (int k = 0; k < recap::max_lines; ++k) {
    for (forms::Label* cell : {&lblsegnum[k], &lbldescnum[k], &lblrating[k]}) cell->set_visible(false);
  }
  set_up_book_screen();
}

// read_player_fed fills promo_rec with the player's promotion, and its logo name picks the
// picture. A logo of none_text hides the image and leaves the title at full width.
void frmPostShow::show_logo() {
  read_player_fed();
  const std::string name = trim(promo_rec.logo);
  const std::string path = name == none_text ? std::string() : picture_path("logos", name);
  imglogo.set_visible(!path.empty());
  if (path.empty()) return;
  imglogo.set_picture(path);
  // Beside a logo spanning 120 to 1200, the title moves right to 1440 and narrows so it still ends
  // at 11655.
  lbltitle.set_left(1440);
  lbltitle.set_width(10215);
}
