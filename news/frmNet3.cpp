/*
 * Builds the rumour site page. The constructor places a wide story column on the left and a narrow
 * glance column on the right, with placeholder captions, and wires the Back button. Form_Load
 * hands build_rumour_page to news_site::open_site, and build_rumour_page replaces the placeholders
 * with five stories from net3_stories while the wrestler file is open.
 */
#include "news/frmNet3.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "games/skinning.h"
#include "news/news_site.h"

using namespace core;

namespace frmnet3 {

constexpr int form_width = 9600, form_height = 9300;
// The columns share the 240 margin: the story column runs from 240 to 6600, a 240 gap follows, and
// the glance column runs from 6840 to 9360, leaving 240 before the form's 9600 edge.
constexpr int column_width = 6360, glance_left = 6840, glance_width = 2520;

}  // namespace frmnet3

frmNet3::frmNet3() : Form("frmNet3") {
  using namespace frmnet3;
  set_caption("Tarnvale : " + web_address);
  set_size(form_width, form_height);
  //  control                left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(1290, 120, 7020, 900);
  lbltagline.place(240, 1080, 9120, 360);
  lbldiv1.place(240, 1500, 9120, 15);
  lblmainstory.place(240, 1620, column_width, 1560);
  lbldiv2.place(240, 3240, column_width, 15);
  lblstory1.place(240, 3360, column_width, 1620);
  lbldiv3.place(240, 5040, column_width, 15);
  lblstory2.place(240, 5160, column_width, 1740);
  lbldiv4.place(240, 6960, column_width, 15);
  lblstory3.place(240, 7080, column_width, 1560);
  lblglance.place(glance_left, 1620, glance_width, 600);
  lblglancestory.place(glance_left, 2280, glance_width, 6180);
  cmdback.place(3840, 8700, 1920, 450);

  imgtitle.set_stretch(true);
  lbltagline.set_caption("The Best Web Site On The Net For Wrestling Rumours And Information!!!");
  set_heading_style(lbltagline);
  lbltagline.set_alignment(forms::Align::center);
  lblmainstory.set_caption("Main Story");
  lblmainstory.set_font_bold(true);
  lblstory1.set_caption("Story 1");
  lblstory2.set_caption("Story 2");
  lblstory3.set_caption("Story 3");
  lblglance.set_caption("At A Glance, by Nessa Culbright");
  set_heading_style(lblglance);
  lblglancestory.set_caption("News goes here");
  for (forms::Label* text : {&lblmainstory, &lblstory1, &lblstory2, &lblstory3, &lblglancestory}) {
    text->set_fore_color(light_text);
  }
  for (forms::Label* line : {&lbldiv1, &lbldiv2, &lbldiv3, &lbldiv4}) line->set_back_color(gold_text);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNet3::Form_Load() {
  news_site::open_site(*this, imgback, imgtitle, news_site::site_banner(3), [this] { build_rumour_page(); });
}

void frmNet3::cmdback_Click() { news_site::close_site(*this); }

// ---- Private routines -----------------------------------------------------------

void frmNet3::build_rumour_page() {
  // Returns before any caption changes, so a failed open leaves "Story 1" and the other
  // placeholders in view.
  if (!open_file(wres_stem)) return;
  lblmainstory.set_caption(net3_stories::main_rumour());
  lblstory1.set_caption(net3_stories::industry_story());
  lblstory2.set_caption(net3_stories::scandal_story());
  // The relationship story is given the form's own relations_, the same object that relation_kind
  // answers from.
  lblstory3.set_caption(net3_stories::relationship_story(relations_));
  lblglancestory.set_caption(net3_stories::glance_list());
  // Closed only after all five captions are written, since each story reads through the open
  // wrestler file.
  close_file(wres_stem);
}
