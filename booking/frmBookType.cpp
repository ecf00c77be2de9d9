/*
 * Dialog step where the player picks a match layout. The constructor places and captions the
 * controls, and Form_Load clears match_rec.style, skins the form, takes the sheet, fills the list
 * from layout_list() and shows itself. Done stores the code of the chosen text in match_rec.style
 * and reports the booking. Back puts the style back to 0 and reports leaving.
 */
#include "booking/frmBookType.h"

#include "booking/booking_steps.h"
#include "core/globals.h"
#include "games/skinning.h"

using namespace core;

frmBookType::frmBookType() : SheetStep("frmBookType") {
  set_caption("Tarnvale : Booking Wizard");
  set_size(5400, 2880);
  //  control          left   top  width  height
  imgback.place(0, 0, 5400, 2880);
  lbltitle.place(240, 180, 4920, 480);
  lblstyle.place(240, 960, 1920, 300);
  cmbstyle.place(2280, 900, 2880, 360);
  cmddone.place(480, 1920, 2040, 480);
  cmdback.place(2880, 1920, 2040, 480);

  lbltitle.set_caption("Book Step 2");
  lbltitle.set_font_size(16);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
  lblstyle.set_caption("Match Style");
  lblstyle.set_tool_tip("The style of match");
  lblstyle.set_fore_color(light_text);
  lblstyle.set_font_size(10);
  cmbstyle.set_editable(false);
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmBookType::Form_Load() {
  match_rec.style = 0;
  skin_form(imgback);
  skin_buttons(*this);
  take_sheet();
  create_style_list();
  show();
}

void frmBookType::cmddone_Click() {
  match_rec.style = layout_code(cmbstyle.text());
  report_booked();
}

void frmBookType::cmdback_Click() {
  match_rec.style = 0;
  report_left();
}

void frmBookType::create_style_list() {
  cmbstyle.clear();
  for (const CodeText& layout : layout_list()) cmbstyle.add_item(std::string(layout.text));
  // Selecting the first entry means Done has a text to pass to layout_code whenever the list is
  // not empty.
  cmbstyle.set_list_index(0);
}
