/*
 * Builds the player's own promotion's site. The constructor lays out one page column with the
 * top-ten list and the other-stories box side by side, hides the logo and wires the report and
 * Back buttons. Form_Load, through news_site::open_site, first swaps in the promotion's banner,
 * logo and name, then fills the header and stories while the wrestler file is open. Each of these
 * two steps reads the player's promotion afresh and stops quietly if that read fails. The report
 * button opens frmReport, which disables this form until it is closed.
 */
#include "news/frmNet4.h"

#include "core/dates.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "news/frmReport.h"
#include "news/net4_stories.h"
#include "news/news_site.h"
#include "news/story_parts.h"

using namespace core;

namespace frmnet4 {

constexpr int form_width = 9600, form_height = 9360;
constexpr int page_left = 240, page_width = 9120;

// A picture of the promotion's own from `folder`, "" for "None" or no file.
std::string own_picture(const std::string& folder, const std::string& field) {
  const std::string name = trim(field);
  // Trimming first lets a field padded with spaces still match none_text; an empty result tells
  // the caller to keep the default picture.
  return name == none_text ? std::string() : picture_path(folder, name);
}

}  // namespace frmnet4

frmNet4::frmNet4() : Form("frmNet4") {
  using namespace frmnet4;
  // The caption ends at the separator until show_banner_and_logo appends the promotion's trimmed
  // name.
  set_caption("Tarnvale : ");
  set_size(form_width, form_height);
  //  control               left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  imgtitle.place(1290, 120, 7020, 900);
  // The logo's right edge, 8320 + 1040 = 9360, lines up with the page column's right edge, 240 +
  // 9120.
  imglogo.place(8320, 1080, 1040, 780);  // the shape of a logo (4 by 3), whole
  lblhome.place(page_left, 1080, page_width, 420);
  lblfullname.place(page_left, 1500, page_width, 360);
  lbldiv1.place(page_left, 1950, page_width, 15);
  lblmainstory.place(page_left, 2070, page_width, 330);
  txtmainstory.place(page_left, 2430, page_width, 1530);
  lbldiv2.place(page_left, 4050, page_width, 15);
  lbltoday.place(page_left, 4170, 4920, 330);
  lbltopten.place(page_left, 4500, 4920, 300);
  lsttopten.place(page_left, 4830, 4920, 2490);
  // The right-hand box starts at 5400, 240 past the left-hand column's edge at 240 + 4920 = 5160.
  lblother.place(5400, 4170, 3960, 450);
  txtother.place(5400, 4830, 3960, 2490);
  lbldiv3.place(page_left, 7440, page_width, 15);
  lblreport.place(page_left, 7560, 7080, 480);
  cmdreport.place(7500, 7560, 1860, 450);
  lblcopyright.place(page_left, 8130, page_width, 480);
  cmdback.place(3840, 8760, 1920, 450);

  imgtitle.set_stretch(true);
  imglogo.set_stretch(true);
  // Stays hidden unless show_banner_and_logo gets a picture path for the promotion's logo.
  imglogo.set_visible(false);
  lblhome.set_font_size(14);
  lblfullname.set_font_size(11);
  for (forms::Label* title : {&lblhome, &lblfullname, &lblmainstory, &lbltoday, &lbltopten, &lblother}) {
    set_heading_style(*title);
  }
  for (forms::Label* text : {&txtmainstory, &lblreport, &lblcopyright}) text->set_fore_color(light_text);
  lbltopten.set_caption("The Top Ten");
  lblcopyright.set_alignment(forms::Align::center);
  for (forms::Label* line : {&lbldiv1, &lbldiv2, &lbldiv3}) line->set_back_color(gold_text);
  txtother.set_multi_line(true);
  txtother.set_locked(true);
  cmdreport.set_caption("Click Here");
  cmdback.set_caption("Back");

  cmdreport.on_click([] { forms::load<frmReport>(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmNet4::Form_Load() {
  // The banner and logo come first so the header widths are settled before fill_fed_site_header
  // writes the captions.
  news_site::open_site(*this, imgback, imgtitle, news_site::site_banner(4), [this] {
    show_banner_and_logo();
    build_fed_site_page();
  });
}

void frmNet4::cmdback_Click() { news_site::close_site(*this); }

// ---- Private routines -----------------------------------------------------------

// The promotion's own banner and logo, where it has them; beside a logo the
// header labels make room for it.
void frmNet4::show_banner_and_logo() {
  using namespace frmnet4;
  // A failed read leaves the default banner, no logo and the bare caption set in the constructor.
  if (!story_parts::read_player_promotion()) return;
  set_caption("Tarnvale : " + trim(promo_rec.name));
  const std::string banner = own_picture("banners", promo_rec.banner);
  if (!banner.empty()) imgtitle.set_picture(banner);
  const std::string logo = own_picture("logos", promo_rec.logo);
  // Without a logo the header labels keep their full page width of 9120.
  if (logo.empty()) return;
  imglogo.set_picture(logo);
  // Narrowed so the header text ends at 240 + 4695 = 4935, well short of the logo at 8320.
  lblhome.set_width(header_width_with_logo);
  lblfullname.set_width(header_width_with_logo);
  imglogo.set_visible(true);
}

void frmNet4::build_fed_site_page() {
  if (!story_parts::read_player_promotion()) return;
  // Both checks come before any caption is set, so on failure the page keeps the constructor's
  // captions.
  if (!open_file(wres_stem)) return;
  fill_fed_site_header();
  const net4_stories::MainStory main = net4_stories::own_fed_story();
  lblmainstory.set_caption(main.title);
  txtmainstory.set_caption(main.text);
  const net4_stories::TopTen top = net4_stories::todays_top_ten();
  lbltoday.set_caption(top.topic);
  // Cleared before filling so the list holds only this visit's lines even if it already had items.
  lsttopten.clear();
  for (const std::string& line : top.lines) lsttopten.add_item(line);
  txtother.set_text(net4_stories::other_fed_stories());
  close_file(wres_stem);
}

void frmNet4::fill_fed_site_header() {
  const std::string initials = trim(promo_rec.initials);
  const std::string name = trim(promo_rec.name);
  lblhome.set_caption("Home Of " + initials);
  lblfullname.set_caption(name);
  lblreport.set_caption("The Vostrel Report - find out what " + initials + " web master " + web_master +
                        " thinks of the company at the moment!");
  lblcopyright.set_caption("All material copyright " + initials + " (" + format_date(game_date, "yyyy") +
                           "). Site kept by web master " + web_master + ", pages designed by Tamsin Oakridge.");
  lblother.set_caption("Today's Other " + name + " Stories");
}
