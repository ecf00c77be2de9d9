/*
 * Lists the television shows of every promotion but the player's and shows the details of the one
 * highlighted. It reads tv.dat through its own OwnTvFile, shows_, which is opened on load and
 * closed on Back. A click looks the highlighted name up again among other promotions' shows and
 * fills the labels. The promotion's initials and the network's name are found by scanning the
 * promotion and network files from the start on each showing.
 */
#include "business/frmViewShows.h"

#include "business/frmTelevision.h"
#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

constexpr int vs_details_left = 3600;
constexpr int vs_value_left = 5400;
constexpr int vs_heading_width = 1680;
constexpr int vs_value_width = 3960;
constexpr int vs_row_step = 360;
// Row n sits n steps of 360 below 1440, so row 0 is at 1440 and row 6, Last Rating, is at 3600.
constexpr int vs_row(int n) { return 1440 + n * vs_row_step; }

}  // namespace

frmViewShows::frmViewShows() : Form("frmViewShows") {
  set_caption("Tarnvale : View Shows");
  set_size(9600, 5040);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 5040);
  lbltitle.place(240, 180, 9120, 480);
  lstnet.place(240, 840, 3120, 3840);
  lblshowname.place(vs_details_left, 840, 5760, 420);

  struct Detail {
    forms::Label* heading;
    forms::Label* value;
    const char* caption;
    const char* tool_tip;
  };
  // This order sets the rows from top to bottom; an empty tool tip means none is set on either
  // label.
  const Detail details[] = {
      {&lblfed, &txtfed, "Federation", "The promotion running this show."},
      {&lblday, &txtday, "Day", ""},
      {&lblnet, &txtnet, "Network", "What network it is on."},
      {&lbltime, &txttime, "Time Slot", ""},
      {&lblhighest, &txthighest, "Highest Rating", "The highest ever rating for this show."},
      {&lbllowest, &txtlowest, "Lowest Rating", "The lowest ever rating for this show."},
      {&lbllast, &txtlast, "Last Rating", "The last rating this show recieved."},
  };
  int row = 0;
  for (const Detail& d : details) {
    d.heading->place(vs_details_left, vs_row(row), vs_heading_width, 300);
    d.value->place(vs_value_left, vs_row(row), vs_value_width, 300);
    ++row;
    d.heading->set_caption(d.caption);
    if (*d.tool_tip) {
      d.heading->set_tool_tip(d.tool_tip);
      d.value->set_tool_tip(d.tool_tip);
    }
    set_heading_style(*d.heading);
    d.value->set_fore_color(light_text);
  }
  cmdback.place(6960, 4200, 2400, 480);

  lbltitle.set_caption("View Other TV Shows");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  // The list is sorted by name, so a click searches by name instead of by file position.
  lstnet.set_sorted(true);
  lstnet.set_tool_tip("A list of TV shows.");
  lblshowname.set_tool_tip("The show's name.");
  lblshowname.set_font_size(13);
  lblshowname.set_font_bold(true);
  lblshowname.set_fore_color(light_text);
  cmdback.set_caption("Back");

  lstnet.on_click([this] { lstnet_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmViewShows::Form_Load() {
  tv_listings::open_over_office(*this, imgback);
  // shows_ supplies its own stem, and the result of the open is not checked here.
  open_file(shows_.stem);
  list_other_shows();
  show();
}

void frmViewShows::cmdback_Click() {
  close_file(shows_.stem);
  tv_dialogs::back_to_office(*this);
}

void frmViewShows::lstnet_Click() { show_other_show(find_other_show()); }

// ---- Private routines ------------------------------------------------------------

// Every show of another promotion, those marked for deletion included while
// they are still on file.
void frmViewShows::list_other_shows() {
  lstnet.clear();
  for (int32_t p = 1; p <= shows_.count; ++p) {
    // A failed read stops the listing with whatever was read so far.
    if (!read_record(shows_.stem, p)) break;
    // Only the player's own shows are left out.
    if (shows_.rec.fed_id != player_fed_id) lstnet.add_item(trim(shows_.rec.name));
  }
  if (lstnet.list_count() > 0) lstnet.set_list_index(0);
  // Runs even on an empty list, so the details fall back to "-".
  lstnet_Click();
}

// The first show of another promotion bearing the highlighted name, into the
// screen's own buffer.
bool frmViewShows::find_other_show() {
  const std::string wanted = lstnet.text();
  if (wanted.empty()) return false;
  // The promotion test is repeated so that a player's show with the same name is never matched.
  return find_record<TvShowRecord>(shows_.stem, [&](const TvShowRecord& t) {
    return t.fed_id != player_fed_id && trim(t.name) == wanted;
  });
}

void frmViewShows::show_other_show(bool found) {
  if (!found) {
    lblshowname.set_caption("No Show Available");
    for (forms::Label* value : {&txtfed, &txtday, &txtnet, &txthighest, &txtlowest, &txtlast, &txttime}) {
      value->set_caption("-");
    }
    return;
  }
  const TvShowRecord show = shows_.rec;
  lblshowname.set_caption(trim(show.name));
  // Each lookup opens and closes its own file per call, so this screen holds only tv.dat open.
  txtfed.set_caption(view_fed_initials(show.fed_id));
  txtday.set_caption(trim(show.day));
  txtnet.set_caption(view_network_name(show.net_id));
  txttime.set_caption(frmTelevision::slot_name(show.slot));
  txthighest.set_caption(rating_text(show.best_rating));
  txtlowest.set_caption(rating_text(show.worst_rating));
  txtlast.set_caption(rating_text(show.last_rating));
}

// The initials of the last promotion on file with that id, as stored; empty
// when none has it.
std::string frmViewShows::view_fed_initials(int16_t id) {
  std::string initials;
  if (!open_file(promo_stem)) return initials;
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (!read_record(promo_stem, p)) break;
    if (promo_rec.id == id) initials = promo_rec.initials;
  }
  close_file(promo_stem);
  return initials;
}

// The name of the last network on file with that id; empty when none has it.
std::string frmViewShows::view_network_name(int16_t id) {
  std::string name;
  if (!open_file(net_stem)) return name;
  // A failed read stops the scan, keeping any match found before it.
  for (int32_t p = 1; p <= net_count; ++p) {
    if (!read_record(net_stem, p)) break;
    if (net_rec.id == id) name = trim(net_rec.name);
  }
  close_file(net_stem);
  return name;
}
