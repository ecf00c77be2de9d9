/*
 * First booking step: picks the segment's kind. Form_Load clears segment_type to 0, lists the
 * names segment_kind_list gives with the first one selected, and takes over the sheet before
 * showing. Done stores the code that segment_kind_code returns for the chosen name and reports the
 * step booked. Back sets segment_type to 0 again before reporting that the player left.
 */
#include "booking/frmBookStyle.h"

#include "booking/booking_steps.h"
#include "core/globals.h"
#include "games/skinning.h"

using namespace core;

frmBookStyle::frmBookStyle() : SheetStep("frmBookStyle") {
  set_caption("Tarnvale : Booking Wizard");
  set_size(5400, 2880);
  //  control          left   top  width  height
  imgback.place(0, 0, 5400, 2880);
  lbltitle.place(240, 180, 4920, 480);
  lblstyle.place(240, 960, 1920, 300);
  cmbstyle.place(2280, 900, 2880, 360);
  cmddone.place(480, 1920, 2040, 480);
  cmdback.place(2880, 1920, 2040, 480);

  lbltitle.set_caption("Book Step 1");
  lbltitle.set_font_size(16);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
  lblstyle.set_caption("Segment Type");
  lblstyle.set_tool_tip("The content of this segment");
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

void frmBookStyle::Form_Load() {
  match_rec.segment_type = 0;
  skin_form(imgback);
  skin_buttons(*this);
  cmbstyle.clear();
  for (std::string_view kind : segment_kind_list()) cmbstyle.add_item(std::string(kind));
  // The first kind is preselected, so Done always has a name to convert.
  cmbstyle.set_list_index(0);
  take_sheet();
  show();
}

void frmBookStyle::cmddone_Click() {
  match_rec.segment_type = segment_kind_code(cmbstyle.text());
  report_booked();
}

void frmBookStyle::cmdback_Click() {
  match_rec.segment_type = 0;
  report_left();
}
