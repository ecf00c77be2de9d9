/*
 * Shows the Japanese touring promotions held in touring_rosters. Form_Load disables the main
 * screen, opens the worker file and lists every promotion by full name. Each click on the list
 * looks up the chosen entry by that name and refills the detail panel, reading through the worker
 * file again. The file therefore stays open from the load until Back, which closes it and enables
 * the main screen again.
 */
#include "business/frmJapan.h"

#include "core/dates.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {

constexpr int jp_panel_left = 3840;
constexpr int jp_tour_left = 7200;
constexpr int jp_name_width = 5775;
// With a logo the name narrows to 4455, and the logo sits at 3840 + 4455 + 480 = 8775, ending at
// 10215, inside the 10800-wide form.
constexpr int jp_name_width_logo = 4455;
// The tour list checks the days from game_date through game_date + 364.
constexpr int jp_days_ahead = 365;

}  // namespace

frmJapan::frmJapan() : Form("frmJapan") {
  set_caption("Tarnvale : Japan");
  set_size(10800, 7320);
  //  control              left   top  width  height
  imgback.place(0, 0, 10800, 7320);
  lbltitle.place(240, 180, 10320, 480);
  lblcompetition.place(240, 780, 3360, 300);
  lstfeds.place(240, 1140, 3360, 5040);
  lblname.place(jp_panel_left, 780, 2040, 300);
  txtname.place(jp_panel_left, 1080, jp_name_width, 360);
  imglogo.place(jp_panel_left + jp_name_width_logo + 480, 720, 1440, 1080);  // a logo's shape (4 by 3)
  lblannounce.place(jp_panel_left, 1620, 3360, 300);
  txtannouncement.place(jp_panel_left, 1920, 6720, 300);
  lblroster.place(jp_panel_left, 2400, 3120, 300);
  lstroster.place(jp_panel_left, 2700, 3120, 2400);
  lblexp1.place(jp_panel_left, 5160, 3120, 1500);
  lbltour.place(jp_tour_left, 2400, 3360, 300);
  lsttour.place(jp_tour_left, 2700, 3360, 2400);
  lblexp2.place(jp_tour_left, 5160, 3360, 1500);
  cmdback.place(240, 6420, 3360, 480);

  lbltitle.set_caption("Japanese Promotions");
  set_title_style(lbltitle, 16);
  lblcompetition.set_caption("Japanese Promotions");
  lstfeds.set_tool_tip("A list of rival promotions");
  lblname.set_caption("Name");
  lblname.set_tool_tip("The name of the promotion");
  lblannounce.set_caption("Announcement Dates");
  lblroster.set_caption("Touring Roster");
  lbltour.set_caption("Tour Dates");
  for (forms::Label* heading : {&lblcompetition, &lblname, &lblannounce, &lblroster, &lbltour}) {
    set_heading_style(*heading);
  }
  txtname.set_font_size(13);
  txtname.set_font_bold(true);
  txtname.set_fore_color(light_text);
  txtannouncement.set_fore_color(light_text);
  imglogo.set_stretch(true);
  lblexp1.set_caption(
      "Note : These workers are commited to touring with this promotion for some parts of the year. When not on "
      "tour, they are available to work for US promotions.");
  lblexp2.set_caption(
      "Note : These are the next year's worth of tour dates for this promotion, and include travel times. On "
      "these dates, touring workers will not be available to US promotions.");
  for (forms::Label* note : {&lblexp1, &lblexp2}) {
    note->set_font_size(8);
    note->set_fore_color(light_text);
  }
  cmdback.set_caption("Back");

  lstfeds.on_click([this] { lstfeds_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmJapan::Form_Load() {
  // Stays disabled until cmdback_Click enables it again.
  set_main_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // Left open on purpose: every selection in show_japan_fed reads the worker records, and only
  // cmdback_Click closes the file.
  open_file(wres_stem);
  fill_japan_list();
  show();
}

void frmJapan::fill_japan_list() {
  for (const TouringRoster& fed : touring_rosters) lstfeds.add_item(std::string(fed.full_name));
  // Starts the list on its first promotion.
  lstfeds.set_list_index(0);
}

void frmJapan::lstfeds_Click() { show_japan_fed(); }

void frmJapan::show_japan_fed() {
  lstroster.clear();
  lsttour.clear();
  // The match is by display name, and the loop does not stop at the first hit, so with two equal
  // names the later entry wins.
  const std::string chosen = lstfeds.text();
  const TouringRoster* found = nullptr;
  for (const TouringRoster& fed : touring_rosters)
    if (fed.full_name == chosen) found = &fed;
  // With no match, both lists stay cleared, while the name, announcement and logo of the previous
  // choice remain.
  if (found == nullptr) return;
  const TouringRoster& fed = *found;
  txtname.set_caption(std::string(fed.full_name));
  txtannouncement.set_caption(roster_announcement_dates(fed));
  // An empty path means no logo, so the name takes back its full width.
  if (const std::string logo = picture_path("logos", fed.logo); !logo.empty()) {
    imglogo.set_picture(logo);
    txtname.set_width(jp_name_width_logo);
    imglogo.set_visible(true);
  } else {
    txtname.set_width(jp_name_width);
    imglogo.set_visible(false);
  }
  // Every worker with its code, in file order, whoever employs him.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (wres_rec.japan == fed.code) lstroster.add_item(trim(wres_rec.name));
  }
  for (int n = 0; n < jp_days_ahead; ++n) {
    const Date day = game_date + n;
    if (fed.tour_day(day)) lsttour.add_item(format_date(day, "dddd, dd mmmm yyyy"));
  }
}

void frmJapan::cmdback_Click() {
  set_main_enabled(true);
  // Closes the worker file that Form_Load opened.
  close_file(wres_stem);
  unload();
}
