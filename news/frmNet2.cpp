#include "news/frmNet2.h"

#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/news_site.h"

using namespace core;

namespace frmnet2 {

constexpr int form_width = 9600, form_height = 8940;

}  // namespace frmnet2

frmNet2::frmNet2() : Form("frmNet2") {
  using namespace frmnet2;
  set_caption("Tarnvale : " + web_address);
  set_size(form_width, form_height);
  //  control               left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(1290, 120, 7020, 900);
  lbllogo.place(240, 1080, 9120, 360);
  lblmaintitle.place(240, 1500, 9120, 360);
  lblmainstory.place(240, 1890, 9120, 1500);
  lbldiv1.place(240, 3480, 9120, 15);
  lbltitle2.place(240, 3600, 9120, 330);
  lblstory2.place(240, 3960, 9120, 1290);
  lblreport2.place(240, 5265, 9120, 270);
  lbldiv2.place(240, 5580, 9120, 15);
  lbltitle3.place(240, 5700, 9120, 330);
  lblstory3.place(240, 6060, 9120, 1350);
  lblreport3.place(240, 7440, 9120, 270);
  lbldiv3.place(240, 7800, 9120, 15);
  lblcopyright.place(240, 7920, 9120, 270);
  cmdback.place(3840, 8340, 1920, 450);

  imgtitle.set_stretch(true);
  lbllogo.set_caption("The number one site for independent wrestling!!!");
  set_title_style(lbllogo, 12);
  lblmaintitle.set_caption("Main Story");
  lblmaintitle.set_font_size(12);
  lblmaintitle.set_font_bold(true);
  for (forms::Label* title : {&lblmaintitle, &lbltitle2, &lbltitle3}) {
    set_heading_style(*title);
  }
  for (forms::Label* text : {&lblmainstory, &lblstory2, &lblstory3, &lblreport2, &lblreport3, &lblcopyright}) {
    text->set_fore_color(light_text);
  }
  lblreport2.set_alignment(forms::Align::right);
  lblreport3.set_alignment(forms::Align::right);
  lblcopyright.set_alignment(forms::Align::center);
  for (forms::Label* line : {&lbldiv1, &lbldiv2, &lbldiv3}) line->set_back_color(gold_text);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNet2::Form_Load() {
  news_site::open_site(*this, imgback, imgtitle, news_site::site_banner(2), [this] { build_indie_page(); });
}

void frmNet2::cmdback_Click() { news_site::close_site(*this); }

// ---- Private routines -----------------------------------------------------------

void frmNet2::build_indie_page() {
  lblcopyright.set_caption("Copyright (c) " + format_date(game_date, "yyyy") + " " + net2_stories::site_name +
                           ", run by Jed Tarrant and Mina K. Osgood. All rights reserved.");
  if (!open_file(wres_stem)) return;
  // The byline is a pointer so the main story, which has no report label on the page, can pass
  // nullptr and skip it while the other two stories fill theirs.
  const auto show = [](const net2_stories::Story& story, forms::Label& title, forms::Label& text,
                       forms::Label* byline) {
    title.set_caption(story.title);
    text.set_caption(story.text);
    if (byline != nullptr) byline->set_caption(story.byline);
  };
  // The three calls pair each story with its own labels: main story without a byline, then the
  // profile and the feature, each with its report label.
  show(net2_stories::main_story(), lblmaintitle, lblmainstory, nullptr);
  show(net2_stories::profile_story(), lbltitle2, lblstory2, &lblreport2);
  show(net2_stories::feature_story(), lbltitle3, lblstory3, &lblreport3);
  // Reached only after a successful open; the early return above happens before any file was
  // opened, so there is nothing to close on that path.
  close_file(wres_stem);
}
