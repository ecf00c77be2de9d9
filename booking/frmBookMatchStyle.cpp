/*
 * Third booking step: lets the player pick a match type allowed for the chosen style. Form_Load
 * resets match_type to 0 and reads the player's promotion's risk and size, using 0 and backyard
 * when the file or the record is missing. It then lists the names match_types_offered returns for
 * that style and selects the first. Done turns the selected name back into a code with
 * match_type_code and reports the step booked. Back resets the type to 0 before reporting that the
 * player left, so no half-made choice survives.
 */
#include "booking/frmBookMatchStyle.h"

#include "booking/booking_steps.h"
#include "core/globals.h"
#include "games/skinning.h"

using namespace core;

frmBookMatchStyle::frmBookMatchStyle() : SheetStep("frmBookMatchStyle") {
  set_caption("Tarnvale : Booking Wizard");
  set_size(5400, 2880);
  //  control          left   top  width  height
  imgback.place(0, 0, 5400, 2880);
  lbltitle.place(240, 180, 4920, 480);
  lblstyle.place(240, 960, 1920, 300);
  cmbstyle.place(2280, 900, 2880, 360);
  cmddone.place(480, 1920, 2040, 480);
  cmdback.place(2880, 1920, 2040, 480);

  lbltitle.set_caption("Book Step 3");
  lbltitle.set_font_size(16);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
  lblstyle.set_caption("Match Type");
  lblstyle.set_tool_tip("The type of match");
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

void frmBookMatchStyle::Form_Load() {
  match_rec.match_type = 0;
  skin_form(imgback);
  skin_buttons(*this);
  take_sheet();
  // Without the player's promotion in the file only the types every
  // promotion may book are offered.
  int16_t risk = 0;
  int16_t size = promotion_size::backyard;
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      risk = promo_rec.risk;
      size = promo_rec.size;
    }
    close_file(promo_stem);
  }
  cmbstyle.clear();
  for (const CodeText& type : match_types_offered(match_rec.style, risk, size)) {
    cmbstyle.add_item(std::string(type.text));
  }
  // An empty offer leaves nothing selected, and Done then passes an empty name to match_type_code.
  if (cmbstyle.list_count() > 0) cmbstyle.set_list_index(0);
  show();
}

void frmBookMatchStyle::cmddone_Click() {
  match_rec.match_type = match_type_code(match_rec.style, cmbstyle.text());
  report_booked();
}

void frmBookMatchStyle::cmdback_Click() {
  match_rec.match_type = 0;
  report_left();
}
