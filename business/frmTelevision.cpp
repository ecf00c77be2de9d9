/*
 * Shows the player's weekly television schedule and serves as the hub for the show dialogs.
 * Form_Load opens "tv.dat" and keeps it open until Back, and several dialogs launched from here
 * work through that handle and through tv_rec and tv_pos. set_up_screen rebuilds the grid from the
 * player's shows, one row per weekday, and clears the selection. Clicking a show name finds its
 * record again and shows its details, which the per-show buttons then act on. The promo button
 * opens the pending network offer or sends tapes, depending on its caption, and Maelis judges the
 * selected show against its network's expectations.
 */
#include "business/frmTelevision.h"

#include <array>
#include <string>

#include "business/frmAnnouncer.h"
#include "business/frmColourMan.h"
#include "business/frmPromoTape.h"
#include "business/frmShowName.h"
#include "business/frmTVRank.h"
#include "business/frmTVRivals.h"
#include "business/frmViewNetworks.h"
#include "business/frmViewShows.h"
#include "business/frmTVContract.h"
#include "business/frmTvOffer.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {

// Columns of the schedule and rows of its weekdays.
constexpr int tvo_day_left = 240;
constexpr int tvo_day_width = 1440;
constexpr int tvo_show_left = 1740;
constexpr int tvo_show_width = 3120;
constexpr int tvo_announcer_left = 4980;
constexpr int tvo_colour_left = 7320;
constexpr int tvo_team_width = 2220;
constexpr int tvo_rating_left = 9660;
constexpr int tvo_rating_width = 1560;
constexpr int tvo_heading_top = 900;
constexpr int tvo_grid_top = 1260;
constexpr int tvo_grid_step = 390;
// Row i of the schedule, 0 Monday to 6 Sunday: row 6 starts at 3600 and ends at 3960, above the
// lower divider at 4020.
constexpr int tvo_grid_row(int i) { return tvo_grid_top + i * tvo_grid_step; }

// The three columns below the schedule.
constexpr int tvo_lower_top = 4140;
constexpr int tvo_details_left = 240;
constexpr int tvo_details_value_left = 1920;
constexpr int tvo_details_step = 300;
// Detail rows start 660 below the column headings; row 5, Time Slot, sits at 6300.
constexpr int tvo_details_row(int n) { return tvo_lower_top + 660 + n * tvo_details_step; }
constexpr int tvo_show_controls_left = 4200;
constexpr int tvo_overall_left = 7860;
constexpr int tvo_column_width = 3360;
constexpr int tvo_button_step = 540;
// Button rows step by 540 from 4500: row 4 at 6660 ends at 7140, inside the 7560 height.
constexpr int tvo_button_row(int n) { return tvo_lower_top + 360 + n * tvo_button_step; }

// The button's caption doubles as its state: cmdpromo_Click compares the caption with this text to
// choose between sending tapes and viewing an offer.
constexpr const char* tvo_promo_caption = "Send Out Promo Tapes";
constexpr const char* tvo_offer_caption = "View TV Offer!";

}  // namespace

frmTelevision::frmTelevision() : Form("frmTelevision") {
  set_caption("Tarnvale : Television");
  set_size(11520, 7560);
  //  control              left   top  width  height
  imgback.place(0, 0, 11520, 7560);
  lbltitle.place(240, 180, 6600, 480);
  lblnext.place(7080, 120, 4200, 300);
  txtnext.place(7080, 420, 4200, 360);

  lblday.place(tvo_day_left, tvo_heading_top, tvo_day_width, 300);
  lblshow.place(tvo_show_left, tvo_heading_top, tvo_show_width, 300);
  // Spans both the announcer and colour columns: 2 × 2220 + 120 reaches 9540, the colour column's
  // right edge.
  lblannouncer.place(tvo_announcer_left, tvo_heading_top, tvo_team_width * 2 + 120, 300);
  lblprev.place(tvo_rating_left, tvo_heading_top, tvo_rating_width, 300);
  lbldivider.place(240, tvo_grid_top - 60, 11040, 15);
  // Ordered as day_number counts, so row i is the day for which it returns i.
  forms::Label* days[] = {&lblmon, &lbltue, &lblwed, &lblthu, &lblfri, &lblsat, &lblsun};
  for (int i = 0; i < 7; ++i) {
    days[i]->place(tvo_day_left, tvo_grid_row(i) + 60, tvo_day_width, 300);
    // cmdshow is an indexed control array; a button's row index is what the click handler
    // receives.
    cmdshow[i].place(tvo_show_left, tvo_grid_row(i), tvo_show_width, 360);
    txtannouncer[i].place(tvo_announcer_left, tvo_grid_row(i) + 60, tvo_team_width, 300);
    txtcolour[i].place(tvo_colour_left, tvo_grid_row(i) + 60, tvo_team_width, 300);
    txtprev[i].place(tvo_rating_left, tvo_grid_row(i) + 60, tvo_rating_width, 300);
  }
  lbldividor.place(240, tvo_lower_top - 120, 11040, 15);

  lbldetails.place(tvo_details_left, tvo_lower_top, tvo_column_width, 300);
  lblshowname.place(tvo_details_left, tvo_lower_top + 300, tvo_column_width, 330);
  lblhighest.place(tvo_details_left, tvo_details_row(0), 1620, 300);
  txthighest.place(tvo_details_value_left, tvo_details_row(0), 1680, 300);
  lbllowest.place(tvo_details_left, tvo_details_row(1), 1620, 300);
  txtlowest.place(tvo_details_value_left, tvo_details_row(1), 1680, 300);
  lbllast.place(tvo_details_left, tvo_details_row(2), 1620, 300);
  txtlast.place(tvo_details_value_left, tvo_details_row(2), 1680, 300);
  lblnetwork.place(tvo_details_left, tvo_details_row(3), 1620, 300);
  txtnetwork.place(tvo_details_value_left, tvo_details_row(3), 1680, 300);
  lblcontract.place(tvo_details_left, tvo_details_row(4), 1620, 300);
  txtcontract.place(tvo_details_value_left, tvo_details_row(4), 1680, 300);
  lbltime.place(tvo_details_left, tvo_details_row(5), 1620, 300);
  txttime.place(tvo_details_value_left, tvo_details_row(5), 1680, 300);
  cmdmaelis.place(tvo_details_left, tvo_button_row(4), tvo_column_width, 480);

  lblshowcontrol.place(tvo_show_controls_left, tvo_lower_top, tvo_column_width, 300);
  cmdname.place(tvo_show_controls_left, tvo_button_row(0), tvo_column_width, 480);
  cmdnegotiate.place(tvo_show_controls_left, tvo_button_row(1), tvo_column_width, 480);
  cmdchangea.place(tvo_show_controls_left, tvo_button_row(2), tvo_column_width, 480);
  cmdchangec.place(tvo_show_controls_left, tvo_button_row(3), tvo_column_width, 480);
  cmdrivals.place(tvo_show_controls_left, tvo_button_row(4), tvo_column_width, 480);

  lblcontrols.place(tvo_overall_left, tvo_lower_top, tvo_column_width, 300);
  cmdranking.place(tvo_overall_left, tvo_button_row(0), tvo_column_width, 480);
  cmdshows.place(tvo_overall_left, tvo_button_row(1), tvo_column_width, 480);
  cmdnetworks.place(tvo_overall_left, tvo_button_row(2), tvo_column_width, 480);
  cmdpromo.place(tvo_overall_left, tvo_button_row(3), tvo_column_width, 480);
  cmdback.place(tvo_overall_left, tvo_button_row(4), tvo_column_width, 480);

  lbltitle.set_caption("Television Schedule");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  lblnext.set_alignment(forms::Align::right);
  txtnext.set_alignment(forms::Align::right);
  txtnext.set_caption("NEXT");
  txtnext.set_font_size(12);
  txtnext.set_font_bold(true);
  txtnext.set_fore_color(light_text);
  lblshowname.set_caption("Show Name");
  lblshowname.set_font_size(11);
  lblshowname.set_font_bold(true);
  lblshowname.set_fore_color(light_text);

  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblnext, "Next Show...", "The next show that you will do."},
           {&lblday, "Day", "The day of the week."},
           {&lblshow, "Show Name", "The name of the show."},
           {&lblannouncer, "Announcing Team", "The primary announcer."},
           {&lblprev, "Last", "The last rating that the show got."},
           {&lblmon, "Monday", ""},
           {&lbltue, "Tuesday", ""},
           {&lblwed, "Wednesday", ""},
           {&lblthu, "Thursday", ""},
           {&lblfri, "Friday", ""},
           {&lblsat, "Saturday", ""},
           {&lblsun, "Sunday", ""},
           {&lbldetails, "Show Details", "The show's details (click a show name to display it!)"},
           {&lblhighest, "Highest Rating", "The highest ever rating for this show."},
           {&lbllowest, "Lowest Rating", "The lowest ever rating for this show."},
           {&lbllast, "Last Rating", "The last rating this show recieved."},
           {&lblnetwork, "Network", ""},
           {&lblcontract, "Contract", ""},
           {&lbltime, "Time Slot", ""},
           {&lblshowcontrol, "Show Controls", ""},
           {&lblcontrols, "Overall Controls", ""},
       }) {
    c.label->set_caption(c.caption);
    // An empty tool tip is skipped rather than set.
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  txthighest.set_tool_tip("The highest ever rating for this show.");
  txtlowest.set_tool_tip("The lowest ever rating for this show.");
  txtlast.set_tool_tip("The last rating this show recieved.");
  for (forms::Label* value : {&txthighest, &txtlowest, &txtlast}) value->set_caption("?.??");
  txtnetwork.set_caption("???");
  txtcontract.set_caption("??? Weeks");
  txttime.set_caption("???");
  for (forms::Label* value : {&txthighest, &txtlowest, &txtlast, &txtnetwork, &txtcontract, &txttime}) {
    value->set_fore_color(light_text);
  }
  for (int i = 0; i < 7; ++i) {
    cmdshow[i].set_caption("Show Name");
    txtannouncer[i].set_caption("Announcer");
    txtcolour[i].set_caption("Colour Man");
    txtprev[i].set_caption("?.??");
    for (forms::Label* value : {&txtannouncer[i], &txtcolour[i], &txtprev[i]}) value->set_fore_color(light_text);
  }
  for (forms::Label* line : {&lbldivider, &lbldividor}) line->set_back_color(gold_text);

  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  for (const Button& b : std::initializer_list<Button>{
           {&cmdmaelis, "Ask Maelis", ""},
           {&cmdname, "Change Show Name", ""},
           {&cmdnegotiate, "Negotiate With Network", "Click here to negotiate with the network."},
           {&cmdchangea, "Change Announcer", "Click here to change the announcer of this show."},
           {&cmdchangec, "Change Colour Commentator", "Click here to change the colour commentator of this show."},
           {&cmdrivals, "View Rivals", ""},
           {&cmdranking, "View Rankings", ""},
           {&cmdshows, "View Other Shows", "View a list of other wrestling shows."},
           {&cmdnetworks, "View Networks", "View a list of TV Networks."},
           {&cmdpromo, tvo_promo_caption, ""},
           {&cmdback, "Back", ""},
       }) {
    b.button->set_caption(b.caption);
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  // One handler serves all seven show buttons and is told which row was clicked.
  cmdshow.on_click([this](int index) { cmdshow_Click(index); });
  cmdpromo.on_click([this] { cmdpromo_Click(); });
  cmdmaelis.on_click([this] { cmdmaelis_Click(); });
  cmdchangea.on_click([this] { cmdchangea_Click(); });
  cmdchangec.on_click([this] { cmdchangec_Click(); });
  cmdname.on_click([this] { cmdname_Click(); });
  cmdnetworks.on_click([this] { cmdnetworks_Click(); });
  cmdshows.on_click([this] { cmdshows_Click(); });
  cmdranking.on_click([this] { cmdranking_Click(); });
  cmdrivals.on_click([this] { cmdrivals_Click(); });
  cmdnegotiate.on_click([this] { cmdnegotiate_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTelevision::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // Opened for the office's whole life and closed only in cmdback_Click. set_up_screen and the
  // show dialogs read it without reopening it.
  open_file(tv_stem);
  set_up_screen();
  show();
  // The main screen is hidden only after the office is showing.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

// ---- The schedule -----------------------------------------------------------------

void frmTelevision::set_up_screen() {
  // Counted again on each rebuild; cmdpromo_Click refuses tapes once the count passes 2.
  number_of_shows = 0;
  lblnext.set_visible(false);
  txtnext.set_visible(false);

  lbltitle.set_caption("Television Schedule");
  // The title gains the player's initials only when the promotion is found; otherwise the plain
  // title set above stays.
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      lbltitle.set_caption(trim(promo_rec.initials) + " Television Schedule");
    }
    close_file(promo_stem);
  }

  // Every rebuild drops the selection and hides all seven rows; only days with one of the player's
  // shows come back.
  show_selection(false);
  for (int i = 0; i < 7; ++i) {
    cmdshow[i].set_visible(false);
    txtannouncer[i].set_visible(false);
    txtcolour[i].set_visible(false);
    txtprev[i].set_visible(false);
  }

  // A record that cannot be read ends the scan, and shows after it are not listed.
  for (int32_t p = 1; p <= tv_count; ++p) {
    if (!read_record(tv_stem, p)) break;
    const TvShowRecord show = tv_rec;
    // Rival promotions' shows share the file but stay off this grid.
    if (show.fed_id != player_fed_id) continue;
    ++number_of_shows;
    lblnext.set_visible(true);
    txtnext.set_visible(true);
    // The row comes from the show's day. An unrecognised day lands on Monday, and two of the
    // player's shows on one day share a row, with the later record's values shown.
    const int i = day_number(show.day);
    cmdshow[i].set_visible(true);
    txtannouncer[i].set_visible(true);
    txtcolour[i].set_visible(true);
    txtprev[i].set_visible(true);
    cmdshow[i].set_caption(trim(show.name));
    txtannouncer[i].set_caption(staff_name(show.announcer));
    txtcolour[i].set_caption(colour_name(show.colour, show.colour_is_wrestler));
    txtprev[i].set_caption(rating_text(show.last_rating));
  }

  fill_next_show();
  fill_promo_button();
  // The reads above left tv_rec on some other record, so the position is cleared until a show name
  // is clicked again.
  tv_pos = 0;
}

// Today's show when the player has one today, else the show of the first
// following weekday that has one (Sunday goes on to Monday).
void frmTelevision::fill_next_show() {
  // The weekday name of the game date, mapped to 0 Monday to 6 Sunday.
  const int start = day_number(format_date(game_date, "dddd"));
  int d = start;
  bool found = false;
  // Every record is read for each day tried, and with two of the player's shows on one day the
  // later record's name wins. Example: today is Saturday (5) and the only show is on Monday; days
  // 5 and 6 find nothing and day 0 finds it. With no show at all, the loop stops after seven days
  // and leaves the caption unchanged.
  do {
    for (int32_t p = 1; p <= tv_count; ++p) {
      if (!read_record(tv_stem, p)) break;
      if (tv_rec.fed_id == player_fed_id && day_number(tv_rec.day) == d) {
        txtnext.set_caption(trim(tv_rec.name));
        found = true;
      }
    }
    d = (d + 1) % 7;
  } while (!found && d != start);
}

void frmTelevision::fill_promo_button() {
  int16_t offer = 0;
  if (open_file(gameinfo_stem)) {
    // Record 1 holds the offer; a file that cannot be opened or read counts as no offer.
    if (read_record(gameinfo_stem, 1)) offer = gameinfo_rec.tv_offer_network;
    close_file(gameinfo_stem);
  }
  // The caption set here is what cmdpromo_Click later reads to choose its action.
  if (offer != 0) {
    cmdpromo.set_caption(tvo_offer_caption);
    cmdpromo.set_tool_tip("You have an offer from a network to consider!");
  } else {
    cmdpromo.set_caption(tvo_promo_caption);
    cmdpromo.set_tool_tip("Send out promotional tapes of your company to attract TV networks.");
  }
}

// The per-show buttons share the details' visibility, so nothing can act on a show until one is
// clicked.
void frmTelevision::show_selection(bool shown) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &lblshowname, &lblhighest, &txthighest, &lbllowest, &txtlowest, &lbllast, &txtlast, &lblnetwork,
           &txtnetwork, &lblcontract, &txtcontract, &lbltime, &txttime, &cmdchangea, &cmdchangec, &cmdnegotiate,
           &cmdname, &cmdmaelis, &cmdrivals}) {
    c->set_visible(shown);
  }
}

bool frmTelevision::find_selected_show() {
  // Only the player's own shows are matched, by trimmed name, so a rival show with the same name
  // is never picked.
  const std::string wanted = trim(lblshowname.caption());
  if (find_record<TvShowRecord>(tv_stem, [&](const TvShowRecord& t) {
        return t.fed_id == player_fed_id && trim(t.name) == wanted;
      })) {
    return true;
  }
  // A failed search clears the position, so no dialog works on the record the search left behind.
  tv_pos = 0;
  return false;
}

void frmTelevision::cmdshow_Click(int index) {
  // The clicked button's caption is the only link to the record, and the search below matches it
  // against the file.
  lblshowname.set_caption(trim(cmdshow[index].caption()));
  // A name no longer on file (the file changed underneath) selects nothing.
  if (!find_selected_show()) {
    show_selection(false);
    return;
  }
  const TvShowRecord show = tv_rec;
  txthighest.set_caption(rating_text(show.best_rating));
  txtlowest.set_caption(rating_text(show.worst_rating));
  txtlast.set_caption(rating_text(show.last_rating));
  txtnetwork.set_caption(tv_net_name(show.net_id));
  // Non-negative counts get a leading space where a minus sign would go: 12 gives " 12 weeks" and
  // -3 gives "-3 weeks".
  txtcontract.set_caption((show.weeks_left < 0 ? "" : " ") + std::to_string(show.weeks_left) + " weeks");
  txttime.set_caption(slot_name(show.slot));
  show_selection(true);
}

// ---- The buttons ----------------------------------------------------------------------

void frmTelevision::cmdpromo_Click() {
  // Maelis warns before either action, the offer included.
  warn_of_weekly_event();
  // The caption tells the two states apart; see fill_promo_button.
  if (cmdpromo.caption() != tvo_promo_caption) {
    forms::load<frmTvOffer>();
    return;
  }
  // When the file cannot be opened or read, the click does nothing and shows no message.
  if (!open_file(gameinfo_stem)) return;
  if (!read_record(gameinfo_stem, 1)) {
    close_file(gameinfo_stem);
    return;
  }
  // A pending tape, or three or more shows, ends the click here. When both hold, the message names
  // the show limit.
  if (gameinfo_rec.promo_tape_network != 0 || number_of_shows > 2) {
    close_file(gameinfo_stem);
    forms::msg_box(number_of_shows > 2 ? "You already have the maximum amount of TV shows allowed."
                                       : "You can only send out one tape per month.",
                   forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    return;
  }
  // The tapes dialog stores the network through the file left open here.
  forms::load<frmPromoTape>();
}

// Weekly events and TV shows compete for one audience: Maelis warns of it,
// and the button goes on.
void frmTelevision::warn_of_weekly_event() {
  bool weekly = false;
  if (open_file(event_stem)) {
    weekly = find_record<EventRecord>(event_stem, [](const EventRecord& e) {
      // Only a named event of the player's promotion held in weekly_event_month counts; a record
      // with a blank name does not.
      return e.fed_id == player_fed_id && !trim(e.name).empty() && e.month == weekly_event_month;
    });
    close_file(event_stem);
  }
  if (!weekly) return;
  forms::msg_box(
      "Maelis: This is a terrible idea! Weekly events AND TV shows? Nobody is going to pay for a large weekly show "
      "when they can get the same thing on free TV! Plus, you'll need to drop ticket prices, which combined with "
      "less audiences is going to kill us financially!",
      forms::Buttons::ok, forms::Icon::critical, "Maelis's Opinion");
}

void frmTelevision::cmdchangea_Click() { forms::load<frmAnnouncer>(); }
void frmTelevision::cmdchangec_Click() { forms::load<frmColourMan>(); }
void frmTelevision::cmdname_Click() { forms::load<frmShowName>(); }
void frmTelevision::cmdnetworks_Click() { forms::load<frmViewNetworks>(); }
void frmTelevision::cmdshows_Click() { forms::load<frmViewShows>(); }
void frmTelevision::cmdranking_Click() { forms::load<frmTVRank>(); }
void frmTelevision::cmdrivals_Click() { forms::load<frmTVRivals>(); }
void frmTelevision::cmdnegotiate_Click() { forms::load<frmTVContract>(); }

void frmTelevision::cmdback_Click() {
  // Closes the handle Form_Load opened, before the dialogs that work through it are unloaded.
  close_file(tv_stem);
  return_to_main_screen();
  unload();
  forms::unload<frmAnnouncer>();
  forms::unload<frmColourMan>();
  forms::unload<frmShowName>();
  forms::unload<frmTVContract>();
}

// ---- Maelis on the selected show ----------------------------------------------------

void frmTelevision::cmdmaelis_Click() {
  // The selected show as tv_rec holds it now.
  const TvShowRecord show = tv_rec;
  bool have_fed = false;
  PromotionRecord fed;
  if (open_file(promo_stem)) {
    have_fed = find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
    if (have_fed) fed = promo_rec;
    close_file(promo_stem);
  }
  bool have_net = false;
  NetworkRecord net;
  if (open_file(net_stem)) {
    have_net = find_record<NetworkRecord>(net_stem, [&](const NetworkRecord& n) { return n.id == show.net_id; });
    if (have_net) net = net_rec;
    close_file(net_stem);
  }
  // A promotion or network that is not on file gives her nothing to judge
  // the rating or the risk by; a slot letter she does not know expects 0.
  const int slot = time_slot_index(trim(show.slot));
  // Rating and risk are judged only when both the promotion and the network are on file.
  const bool judged = have_fed && have_net;
  // The network's audience and risk limits are kept per slot and indexed by time_slot_index.
  const int expected = judged && slot >= 0 ? net.audience[static_cast<std::size_t>(slot)] : 0;
  const int max_risk = judged && slot >= 0 ? net.max_risk[static_cast<std::size_t>(slot)] : 0;
  // Example: a size 2 promotion expects 60, so an announcer of talent 49 is poor (49 + 10 = 59 <
  // 60) and one of talent 50 is not.
  const int t = have_fed ? expected_talent(fed.size) : 0;

  // An unassigned announcer is reported as missing, never as poor.
  if (show.announcer == 0) {
    maelis_says("No Announcer!", "Maelis: 'You need to assign an announcer to this show!'", forms::Icon::critical);
  } else if (staff_talent(show.announcer) + 10 < t) {
    maelis_says("Poor Announcer!", "Maelis: 'You need to assign a better announcer to this show!'",
                forms::Icon::critical);
  }
  if (show.colour == 0) {
    maelis_says("No Colour Commentator!", "Maelis: 'You need to assign a colour commentator to this show!'",
                forms::Icon::critical);
  } else if (colour_talent(show.colour, show.colour_is_wrestler) + 10 < t) {
    maelis_says("Poor Colour Commentator!", "Maelis: 'You need to assign a better colour commentator to this show!'",
                forms::Icon::critical);
  }

  // said records whether a debut or rating remark was made; the commentator warnings above do not
  // count.
  bool said = false;
  if (show.best_rating == 0) {
    maelis_says("Duh!", "Maelis: 'What are you expecting me to say? We haven't even debuted this show yet!'",
                forms::Icon::none);
    said = true;
  }
  // Tenths of the expectation, compared exactly: 6/10 of it is already below.
  const int l10 = show.last_rating * 10;
  if (!said && judged) {
    said = true;
    if (l10 < expected * 6) {
      maelis_says("Uh-oh!",
                  "Maelis: 'Our ratings are well below what the network expects, something needs to change very soon!'",
                  forms::Icon::critical);
    } else if (l10 < expected * 7) {
      maelis_says("Uh-oh!", "Maelis: 'Our ratings are below what the network expects, something needs to change!'",
                  forms::Icon::critical);
    } else if (l10 > expected * 9) {
      maelis_says("Great!", "Maelis: 'Our ratings are superb, the network are very happy with us!'",
                  forms::Icon::exclamation);
    } else if (l10 > expected * 8) {
      maelis_says("OK!", "Maelis: 'Our ratings are good, the network appears to be happy with us.'",
                  forms::Icon::exclamation);
    } else {
      // The band from 7 to 8 tenths makes no remark, which leaves room for the risk warning.
      said = false;
    }
  }
  // Only a risk strictly above the slot's maximum counts as too risky.
  if (judged && fed.risk > max_risk) {
    // The risk warning appears only when no debut or rating remark was made; otherwise the method
    // ends here.
    if (said) return;
    maelis_says("Too Risky!", "Maelis: 'We need to tone down the riskiness of the show if we want to stay on the air!'",
                forms::Icon::critical);
    said = true;
  }
  // Shown even after commentator warnings, since those leave said false.
  if (!said) maelis_says("Nothing's Happening!", "Maelis: 'I have nothing to report.'", forms::Icon::none);
}

// ---- Private routines ------------------------------------------------------------------

// 0 Monday to 6 Sunday; any other text counts as Monday.
int frmTelevision::day_number(const std::string& day) {
  static constexpr std::array<const char*, 7> days{"Monday", "Tuesday", "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};
  const std::string wanted = trim(day);
  for (std::size_t i = 0; i < days.size(); ++i) {
    // The match is exact and case-sensitive after trimming, so "Tue" or "monday" falls through to
    // 0.
    if (wanted == days[i]) return static_cast<int>(i);
  }
  return 0;
}

std::string frmTelevision::slot_name(const std::string& slot) {
  const std::string s = trim(slot);
  if (s == "E") return "Early Evening";
  if (s == "P") return "Prime Time";
  if (s == "L") return "Late Evening";
  if (s == "G") return "Graveyard";
  // Any other letter, and an empty slot, gives an empty name.
  return "";
}

// The staff member with that id: true with him in staff_rec. Opens and
// closes "staff.dat".
bool frmTelevision::find_staff_member(int16_t id) {
  // Id 0 means no one is assigned, and it returns false without opening the file.
  if (id == 0 || !open_file(staff_stem)) return false;
  const bool found = find_record<StaffRecord>(staff_stem, [id](const StaffRecord& s) { return s.id == id; });
  close_file(staff_stem);
  return found;
}

bool frmTelevision::find_worker(int16_t id) {
  // The same search in the wrestlers' file, leaving the match in wres_rec.
  if (id == 0 || !open_file(wres_stem)) return false;
  const bool found = find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; });
  close_file(wres_stem);
  return found;
}

std::string frmTelevision::staff_name(int16_t id) {
  // Gives none_text both for id 0 and for an id not on file.
  return find_staff_member(id) ? trim(staff_rec.name) : std::string(none_text);
}

std::string frmTelevision::colour_name(int16_t id, int16_t is_wrestler) {
  // Only flag_true sends the lookup to the wrestlers; any other value reads the staff file.
  if (is_wrestler != flag_true) return staff_name(id);
  return find_worker(id) ? trim(wres_rec.name) : std::string(none_text);
}

// "None" for a network that is not on file.
std::string frmTelevision::tv_net_name(int16_t id) {
  std::string name(none_text);
  // A file that cannot be opened gives none_text as well.
  if (!open_file(net_stem)) return name;
  if (find_record<NetworkRecord>(net_stem, [id](const NetworkRecord& n) { return n.id == id; })) {
    name = trim(net_rec.name);
  }
  close_file(net_stem);
  return name;
}

// What a promotion of each size (1 Global to 6 Backyard) expects of its
// commentators: one who falls more than 10 short of it is poor.
int16_t frmTelevision::expected_talent(int16_t size) {
  static constexpr std::array<int16_t, 7> by_size{0, 80, 60, 50, 40, 20, 0};
  // Sizes outside 1 to 6 expect 0; index 0 is never read, and size 6 also expects 0. Size 3
  // expects 50.
  return size >= 1 && size <= 6 ? by_size[static_cast<std::size_t>(size)] : 0;
}

// An id not on file gives 0, which any expectation above 10 marks as poor.
int16_t frmTelevision::staff_talent(int16_t id) { return find_staff_member(id) ? staff_rec.talent : 0; }

// A worker calling the show is judged by his charisma.
int16_t frmTelevision::colour_talent(int16_t id, int16_t is_wrestler) {
  if (is_wrestler != flag_true) return staff_talent(id);
  return find_worker(id) ? wres_rec.charisma : 0;
}

void frmTelevision::maelis_says(const char* title, const char* text, forms::Icon icon) {
  forms::msg_box(text, forms::Buttons::ok, icon, title);
}
