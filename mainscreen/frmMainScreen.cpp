/*
 * The main screen is the hub: it shows the date, the player and his promotion, opens every other
 * screen and advances the game one day at a time. update_main is the refresh run after loading,
 * after each day step and by windows over it. That refresh repairs worker ids, redraws the header,
 * reads the game-end code from the game-info file, and may open the end, top 100 or incident
 * screens. cmdnext either opens a pending incident, or asks check_today what the day holds and
 * then books a show or advances the day. The free functions at the end let other windows reach the
 * main screen; all but main_screen and main_screen_post_booking first check that it is loaded.
 */
#include "mainscreen/frmMainScreen.h"

#include <set>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "business/frmFed.h"
#include "business/frmFinance.h"
#include "business/frmJapan.h"
#include "business/frmTelevision.h"
#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/text.h"
#include "events/frmEvent.h"
#include "games/frmGameMenu.h"
#include "games/frmNotepad.h"
#include "games/frmOptions.h"
#include "games/skinning.h"
#include "mainscreen/frmGorvy.h"
#include "mainscreen/frmHistory.h"
#include "mainscreen/frmIncident.h"
#include "mainscreen/frmInternet.h"
#include "mainscreen/frmNews.h"
#include "mainscreen/frmTalk.h"
#include "mainscreen/frmTheEnd.h"
#include "mainscreen/frmTop100.h"
#include "mainscreen/frmUser.h"
#include "mainscreen/next_day.h"
#include "mainscreen/over_main.h"
#include "mainscreen/wait_progress.h"
#include "market/frmOtherStaff.h"
#include "market/frmOtherWres.h"
#include "rivals/frmOtherFed.h"
#include "roster/frmAltRoster.h"
#include "roster/frmBelts.h"
#include "roster/frmFeuds.h"
#include "roster/frmRoster.h"
#include "roster/frmStables.h"
#include "roster/frmTagTeams.h"
#include "roster/frmStaff.h"
#include "simulation/day_advance.h"

using namespace core;

namespace {

// update_main restores this caption on every refresh, and cmdnext_Click compares against it to
// tell Next Day from View Incident!.
const std::string next_day_caption = "Next Day";
const std::string next_day_tip = "Go forward to the next day.";

// The mail button's two places: beside the logo, or in the logo's place.
constexpr int news_left_with_logo = 8880, news_top_with_logo = 120;
// With a logo, the mail button sits top right above Next Day, at left 8880. Without one it moves
// to 600, 960, beside where the logo at 740, 960 would be.
constexpr int news_left_without_logo = 600, news_top_without_logo = 960;

void set_button(forms::CommandButton& button, const std::string& caption, const std::string& tip) {
  button.set_caption(caption);
  button.set_tool_tip(tip);
}

}  // namespace

// Wraps the core check_today with a yes/no box; any answer other than No counts as yes.
int16_t check_today() {
  return check_today([](std::string_view text, std::string_view title) {
    return forms::msg_box(text, forms::Buttons::yes_no, forms::Icon::none, title) != forms::Answer::no;
  });
}

frmMainScreen::frmMainScreen() : Form("frmMainScreen") {
  set_caption("Tarnvale : Main Screen");
  set_size(12000, 9000);
  //  control                 left   top  width  height
  imgback.place(0, 0, 12000, 9000);
  txtdate.place(600, 180, 7800, 480);
  cmdnews.place(news_left_with_logo, news_top_with_logo, 2520, 600);
  imglogo.place(740, 960, 2240, 1680);  // a logo's shape (4 by 3)
  txtname.place(3360, 960, 5280, 600);
  cmdfed.place(3360, 1800, 5280, 600);
  cmdnext.place(8880, 960, 2520, 1440);
  lbldivider.place(600, 3060, 10800, 15);
  // Your people.
  cmdroster.place(600, 3360, 2520, 600);
  cmdquickroster.place(600, 4200, 2520, 600);
  cmdstaff.place(600, 5040, 2520, 600);
  cmdmeeting.place(600, 5880, 2520, 600);
  cmdnotepad.place(600, 6720, 2520, 600);
  // Your shows.
  cmdfeud.place(3360, 3360, 2520, 600);
  cmdstables.place(3360, 4200, 2520, 600);
  cmdtag.place(3360, 5040, 2520, 600);
  cmdbelt.place(3360, 5880, 2520, 600);
  cmdhistory.place(3360, 6720, 2520, 600);
  // Your business.
  cmdevents.place(6120, 3360, 2520, 600);
  cmdtv.place(6120, 4200, 2520, 600);
  cmdfinance.place(6120, 5040, 2520, 600);
  cmdnet.place(6120, 5880, 2520, 600);
  cmdoptions.place(6120, 6720, 2520, 600);
  // The rest of the industry.
  cmdotherwres.place(8880, 3360, 2520, 600);
  cmdotherstaff.place(8880, 4200, 2520, 600);
  cmdotherfed.place(8880, 5040, 2520, 600);
  cmdjapan.place(8880, 5880, 2520, 600);
  cmdquit.place(8880, 8160, 2520, 600);

  imglogo.set_stretch(true);
  txtdate.set_caption("Date");
  txtdate.set_tool_tip("The date.");
  txtdate.set_font_size(14);
  txtdate.set_font_bold(true);
  txtdate.set_fore_color(light_text);
  // A rule drawn as a thin bar, whatever the font.
  lbldivider.set_back_color(light_text);
  txtname.set_font_size(12);
  txtname.set_font_bold(true);
  cmdfed.set_font_size(12);
  cmdfed.set_font_bold(true);
  cmdnext.set_font_size(12);
  cmdnext.set_font_bold(true);

  set_button(cmdfed, "Promotion", "Click for promotional matters.");
  set_button(cmdnext, next_day_caption, next_day_tip);
  set_button(cmdnews, "Varn-Mail", "Varn-Mail - your in-game e-mail system.");
  set_button(cmdhistory, "Event History", "Click to view the archive of your past shows.");
  set_button(cmdroster, "Roster", "Click to use your roster.");
  set_button(cmdquickroster, "Quick Roster", "Click to see a quick overview of your roster.");
  set_button(cmdstaff, "Staff", "Click to look at your staff.");
  set_button(cmdfeud, "Feuds", "Click to look at your feuds.");
  set_button(cmdstables, "Stables", "Click to look at stables in your promotion.");
  set_button(cmdtag, "Tag Teams", "Click to look at tag teams in your promotion.");
  set_button(cmdbelt, "Titles", "Click to view your titles.");
  set_button(cmdevents, "Events", "Click to alter your calendar of events.");
  set_button(cmdtv, "Television", "Click to look at your TV schedule.");
  set_button(cmdfinance, "Finance", "Click for financial matters.");
  set_button(cmdotherwres, "Other Workers", "Click to look at other workers.");
  set_button(cmdotherstaff, "Other Staff", "Click to look at other staff.");
  set_button(cmdotherfed, "Other Promotions", "Click to view other promotions.");
  set_button(cmdjapan, "Japan", "View Japanese tour dates");
  set_button(cmdmeeting, "Meeting", "Click to call a meeting.");
  set_button(cmdnet, "Internet", "Click to surf the Net.");
  set_button(cmdnotepad, "Notepad", "Click to make notes of all your plans and schemes!");
  set_button(cmdoptions, "Options", "Click for options.");
  set_button(cmdquit, "Quit", "Click to quit the game.");

  cmdnext.on_click([this] { cmdnext_Click(); });
  cmdquit.on_click([this] { cmdquit_Click(); });
  set_way_out(cmdquit);
  txtname.on_click([this] { txtname_Click(); });
  cmdfed.on_click([this] { cmdfed_Click(); });
  cmdnews.on_click([this] { cmdnews_Click(); });
  cmdhistory.on_click([this] { cmdhistory_Click(); });
  cmdroster.on_click([this] { cmdroster_Click(); });
  cmdquickroster.on_click([this] { cmdquickroster_Click(); });
  cmdstaff.on_click([this] { cmdstaff_Click(); });
  cmdfeud.on_click([this] { cmdfeud_Click(); });
  cmdstables.on_click([this] { cmdstables_Click(); });
  cmdtag.on_click([this] { cmdtag_Click(); });
  cmdbelt.on_click([this] { cmdbelt_Click(); });
  cmdevents.on_click([this] { cmdevents_Click(); });
  cmdtv.on_click([this] { cmdtv_Click(); });
  cmdfinance.on_click([this] { cmdfinance_Click(); });
  cmdotherwres.on_click([this] { cmdotherwres_Click(); });
  cmdotherstaff.on_click([this] { cmdotherstaff_Click(); });
  cmdotherfed.on_click([this] { cmdotherfed_Click(); });
  cmdjapan.on_click([this] { cmdjapan_Click(); });
  cmdmeeting.on_click([this] { cmdmeeting_Click(); });
  cmdnet.on_click([this] { cmdnet_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  cmdoptions.on_click([this] { cmdoptions_Click(); });
}

void frmMainScreen::Form_Load() {
  // The skin names are those the game was loaded or created with.
  skin_form(imgback);
  skin_buttons(*this);

  // Globals are restored before update_main reads game_date, player_name and the data files.
  restore_game_globals();
  show();
  update_main();
}

void frmMainScreen::post_booking(bool& show_cancelled) {
  // Cleared on each day step, so reaching the first day of the year opens the top 100 once, and
  // later refreshes that day do not open it again.
  top100_shown_ = false;
  // The wait window lives only for this call and is handed to advance_day.
  WaitWindowProgress wait;
  advance_day(show_cancelled, &wait);
  update_main();
}

void frmMainScreen::update_my_buttons() { skin_buttons(*this); }

void frmMainScreen::update_main() {
  // Ids are repaired before anything else in the refresh reads the worker file.
  repair_worker_ids();
  set_enabled(true);
  // The caption is reset on every refresh. show_pending_incident at the end may replace it again,
  // so that call must stay last.
  set_button(cmdnext, next_day_caption, next_day_tip);
  txtdate.set_caption(format_date(game_date, "dddd, dd mmmm yyyy"));
  txtname.set_caption(trim(player_name));

  // read_player_fed leaves the promotion in promo_rec, which both cmdfed's caption and show_logo
  // read.
  const bool fed_found = read_player_fed();
  cmdfed.set_caption(fed_found ? trim(promo_rec.initials) : "None");
  show_logo();
  cmdnews.set_visible(!count_mail());
  cmdhistory.set_visible(!history_empty());

  // A day step that ends the game writes it into the game-info file.
  if (open_file(gameinfo_stem)) {
    // If the game-info file cannot be opened, gameinfo_rec keeps its previous contents and the old
    // end code is used.
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  game_over_code = gameinfo_rec.end_code;
  read_player_fed();
  show();

  // Codes 1 to 9 end the game: the main screen stays disabled under the end screen.
  // show_pending_incident then does nothing because game_over_code is non-zero.
  if (game_over_code >= 1 && game_over_code <= 9) {
    set_enabled(false);
    forms::load<frmTheEnd>();
  }
  if (game_over_code == end_code::hidden_event) forms::load<frmGorvy>();
  const std::string new_year = "01 " + trim(month_names[0]);
  // Uses the game-info date, not game_date, and compares it against day 01 of the first entry of
  // month_names; top100_shown_ limits this to once per day step.
  if (format_date(gameinfo_rec.current_date, "dd mmmm") == new_year && !top100_shown_) {
    top100_shown_ = true;
    forms::load<frmTop100>();
  }
  show_pending_incident();
}

// ---- Next Day and Quit ---------------------------------------------------------

void frmMainScreen::cmdnext_Click() {
  // Any caption other than Next Day is the View Incident! state set by show_pending_incident.
  if (cmdnext.caption() != next_day_caption) {
    forms::load<frmIncident>();
    return;
  }
  const int16_t today = check_today();
  // The show rating and segment count are cleared whatever the day holds.
  show_rating = 0;
  show_segment_count = 0;
  // A free day advances at once; event and TV show days go to their booking screens instead, and
  // any other value does nothing.
  if (today == today_holds::free_day) {
    bool show_cancelled = false;
    post_booking(show_cancelled);
  }
  if (today == today_holds::event) forms::load<frmPPVBooking>();
  if (today == today_holds::tv_show) forms::load<frmBooking>();
}

void frmMainScreen::cmdquit_Click() {
  // Only an explicit Yes quits; the game menu is loaded before the main screen unloads.
  if (forms::msg_box("Are you sure you want to quit?", forms::Buttons::yes_no, forms::Icon::none, "Quit?") !=
      forms::Answer::yes) {
    return;
  }
  forms::load<frmGameMenu>();
  forms::unload<frmMainScreen>();
}

// ---- Navigation ----------------------------------------------------------------
// Each button sets what its screen needs and opens it; the screen takes the
// main screen out of use while it is open. The screens open from here once
// they are part of the game.

void frmMainScreen::txtname_Click() { forms::load<frmUser>(); }
void frmMainScreen::cmdfed_Click() { forms::load<frmFed>(); }
void frmMainScreen::cmdnews_Click() { forms::load<frmNews>(); }
void frmMainScreen::cmdhistory_Click() { forms::load<frmHistory>(); }
void frmMainScreen::cmdroster_Click() { forms::load<frmRoster>(); }
void frmMainScreen::cmdquickroster_Click() {
  opened_from = 5;
  forms::load<frmAltRoster>();
}
void frmMainScreen::cmdstaff_Click() { forms::load<frmStaff>(); }
void frmMainScreen::cmdfeud_Click() {
  opened_from = 0;
  forms::load<frmFeuds>();
}
void frmMainScreen::cmdstables_Click() {
  opened_from = 0;
  forms::load<frmStables>();
}
void frmMainScreen::cmdtag_Click() {
  opened_from = 0;
  forms::load<frmTagTeams>();
}
void frmMainScreen::cmdbelt_Click() { forms::load<frmBelts>(); }
void frmMainScreen::cmdevents_Click() { forms::load<frmEvent>(); }
void frmMainScreen::cmdtv_Click() { forms::load<frmTelevision>(); }
void frmMainScreen::cmdfinance_Click() { forms::load<frmFinance>(); }
void frmMainScreen::cmdotherwres_Click() { forms::load<frmOtherWres>(); }
void frmMainScreen::cmdotherstaff_Click() { forms::load<frmOtherStaff>(); }
void frmMainScreen::cmdotherfed_Click() { forms::load<frmOtherFed>(); }
void frmMainScreen::cmdjapan_Click() { forms::load<frmJapan>(); }
void frmMainScreen::cmdmeeting_Click() { forms::load<frmTalk>(); }
void frmMainScreen::cmdnet_Click() { forms::load<frmInternet>(); }
void frmMainScreen::cmdnotepad_Click() {
  frmNotepad::open(*this, 0);
}
void frmMainScreen::cmdoptions_Click() { forms::load<frmOptions>(); }

// ---- The refresh's own work ----------------------------------------------------

// A worker without an id cannot be told apart from "nobody": each one found
// gets an id no other worker has. A load writes nothing by itself: the
// player is told of each, and then the repair is one change of the save
// slot (a failed write leaves every id as it was, to be repaired at the
// next refresh).
void frmMainScreen::repair_worker_ids() {
  // A worker file that cannot be opened means nothing is repaired this time.
  if (!open_file(wres_stem)) return;
  // Two passes: the first collects every id in use, 0 included, so a candidate can never be 0. The
  // second gives each zero id the smallest unused value, counting up from 1. For example, ids 0,
  // 1, 2, 0, 4 give used {0, 1, 2, 4}; the first zero gets 3 and the second gets 5.
  std::set<int16_t> used;
  for (int32_t p = 1; p <= wres_count; ++p) {
    // A failed read ends the pass, so records after it are neither collected nor repaired.
    if (!read_record(wres_stem, p)) break;
    used.insert(wres_rec.id);
  }
  std::vector<std::pair<int32_t, int16_t>> repairs;  // record, new id
  int16_t candidate = 1;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (wres_rec.id != 0) continue;
    while (used.count(candidate) != 0) ++candidate;
    repairs.emplace_back(p, candidate);
    used.insert(candidate);
  }
  close_file(wres_stem);
  if (repairs.empty()) return;
  // One message per repaired worker, all shown before anything is written.
  for (std::size_t k = 0; k < repairs.size(); ++k) forms::msg_box("Naming Error 001");
  change_slot(data_folder, [&repairs] {
    if (!open_file(wres_stem)) return false;
    bool written = true;
    for (const auto& [p, id] : repairs) {
      // Once a read or write fails, the && skips every later read and write, and the lambda
      // returns false.
      written = written && read_record(wres_stem, p);
      wres_rec.id = id;
      written = written && write_record(wres_stem, p);
    }
    close_file(wres_stem);
    return written;
  });
}

// The logo of the player's promotion (in promo_rec), with the mail button
// beside it; without one the mail button takes its place.
void frmMainScreen::show_logo() {
  const std::string logo = trim(promo_rec.logo);
  // The literal "None" hides the logo, and so does an empty path from picture_path.
  const std::string path = logo == "None" ? std::string() : picture_path("logos", logo);
  if (!path.empty()) {
    imglogo.set_picture(path);
    imglogo.set_visible(true);
    cmdnews.set_left(news_left_with_logo);
    cmdnews.set_top(news_top_with_logo);
  } else {
    imglogo.set_visible(false);
    cmdnews.set_left(news_left_without_logo);
    cmdnews.set_top(news_top_without_logo);
  }
}

bool frmMainScreen::history_empty() {
  // Only the file under exactly this name counts, and a missing history is
  // not created by looking.
  if (dir_lookup(trim(data_folder) + "history.dat") != "history.dat") return true;
  if (!open_file(history_stem)) return true;
  close_file(history_stem);
  // history_count, as it stands after open_file, decides; zero records count as empty.
  return history_count == 0;
}

void frmMainScreen::show_pending_incident() {
  // No incident button is offered once the game has ended.
  if (game_over_code != 0) return;
  // Only a file named exactly incident.tmp counts, as in history_empty.
  if (dir_lookup(trim(data_folder) + "incident.tmp") != "incident.tmp") return;
  if (!open_file(incident_stem)) return;
  const bool read = read_record(incident_stem, 1);
  close_file(incident_stem);
  // Record 1 decides: a failed read or a kind of 0 leaves the Next Day button as it is.
  if (read && incident_rec.kind != 0) {
    set_button(cmdnext, "View Incident!", "An incident has happened, click to view.");
  }
}

// ---- The main screen as the windows over it reach it ------------------------

forms::Form& main_screen() { return forms::instance<frmMainScreen>(); }

// Null when the main screen is not loaded, so callers can test before touching it.
forms::Form* loaded_main_screen() {
  return forms::is_loaded<frmMainScreen>() ? &forms::instance<frmMainScreen>() : nullptr;
}

void set_main_enabled(bool enabled) {
  // Does nothing when the main screen is not loaded.
  if (forms::Form* main = loaded_main_screen()) main->set_enabled(enabled);
}

void update_main_screen() {
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().update_main();
}

// Refreshes before showing, so the main screen appears with current data.
void return_to_main_screen() {
  if (!forms::is_loaded<frmMainScreen>()) return;
  frmMainScreen& main = forms::instance<frmMainScreen>();
  main.update_main();
  main.show();
}

// Unlike its neighbours, this does not check that the main screen is loaded.
void main_screen_post_booking(bool& show_cancelled) {
  forms::instance<frmMainScreen>().post_booking(show_cancelled);
}

void show_main_screen_initials(const std::string& initials) {
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().cmdfed.set_caption(initials);
}

// Each part is reskinned only when asked; the buttons go through update_my_buttons.
void reskin_main_screen(bool background, bool buttons) {
  if (!forms::is_loaded<frmMainScreen>()) return;
  frmMainScreen& main = forms::instance<frmMainScreen>();
  if (background) skin_form(main.imgback);
  if (buttons) main.update_my_buttons();
}
