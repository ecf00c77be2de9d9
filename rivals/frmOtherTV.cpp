/*
 * Builds and runs the rival television schedule. The constructor lays out seven weekday rows, each
 * a show button and a network label, beside a details panel. Form_Load opens the TV file and fills
 * the rows, and a click on a show fills the panel. set_up_screen and cmdshow_Click both read
 * through the TV file opened in Form_Load, so Form_Load must run first, and cmdback_Click closes
 * that file before returning to the office. The network file is opened and closed inside each
 * network_name call.
 */
#include "rivals/frmOtherTV.h"

#include "business/frmTelevision.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "rivals/rival_dialogs.h"

using namespace core;

namespace {

constexpr int ot_row_step = 420;
// Row n's top edge: row 0 is at 1200 and row 6 at 1200 + 6 × 420 = 3720, below the column headings
// at 840.
constexpr int ot_row(int n) { return 1200 + n * ot_row_step; }
constexpr int ot_details_left = 7800;
constexpr int ot_value_left = 9480;
constexpr int ot_detail_step = 360;
// Detail n's top edge: the four detail rows sit at 1680, 2040, 2400 and 2760, below the show name
// at 1200.
constexpr int ot_detail(int n) { return 1680 + n * ot_detail_step; }

// The array order gives the row index, and weekday_row matches record text against these exact
// spellings.
constexpr const char* ot_weekdays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

}  // namespace

frmOtherTV::frmOtherTV() : Form("frmOtherTV") {
  set_caption("Tarnvale : Rival TV Schedule");
  set_size(11040, 5400);
  //  control              left   top  width  height
  imgback.place(0, 0, 11040, 5400);
  lbltitle.place(240, 180, 10560, 480);
  lblday.place(240, 840, 1680, 300);
  lblshow.place(2040, 840, 3000, 300);
  lblnetwork.place(5160, 840, 2280, 300);
  forms::Label* days[] = {&lblmon, &lbltue, &lblwed, &lblthu, &lblfri, &lblsat, &lblsun};
  for (int r = 0; r < 7; ++r) {
    // Labels are 300 high and the buttons 360, so the +30 centres each label on its row.
    days[r]->place(240, ot_row(r) + 30, 1680, 300);
    cmdshow[r].place(2040, ot_row(r), 3000, 360);
    txtnetwork[r].place(5160, ot_row(r) + 30, 2280, 300);
  }
  lbldividor.place(7560, 840, 30, 3300);
  lbldetails.place(ot_details_left, 840, 3000, 300);
  lblshowname.place(ot_details_left, 1200, 3000, 360);
  struct Detail {
    forms::Label* heading;
    forms::Label* value;
    const char* caption;
    const char* value_caption;
    const char* tool_tip;
  };
  const Detail details[] = {
      {&lblhighest, &txthighest, "Highest Rating", "?.??", "This show's highest ever rating."},
      {&lbllowest, &txtlowest, "Lowest Rating", "?.??", "This show's lowest ever rating."},
      {&lbllast, &txtlast, "Last Rating", "?.??", "The last rating this show recieved."},
      {&lbltime, &txttime, "Time Slot", "???", ""},
  };
  int row = 0;
  for (const Detail& d : details) {
    d.heading->place(ot_details_left, ot_detail(row), 1560, 300);
    d.value->place(ot_value_left, ot_detail(row), 1320, 300);
    ++row;
    d.heading->set_caption(d.caption);
    d.value->set_caption(d.value_caption);
    // Only non-empty tips are set, so Time Slot gets none.
    if (*d.tool_tip) {
      d.heading->set_tool_tip(d.tool_tip);
      d.value->set_tool_tip(d.tool_tip);
    }
    set_heading_style(*d.heading);
    d.value->set_fore_color(light_text);
  }
  cmdback.place(4320, 4620, 2400, 480);

  lbltitle.set_caption("Television Schedule");
  set_title_style(lbltitle, 16);
  lblday.set_caption("Day");
  lblday.set_tool_tip("The day of the week.");
  lblshow.set_caption("Show Name");
  lblshow.set_tool_tip("The name of the show.");
  lblnetwork.set_caption("Network");
  lblnetwork.set_tool_tip("The network that each show airs on.");
  lbldetails.set_caption("Show Details");
  lbldetails.set_tool_tip("The show's details (click a show name to display!)");
  for (forms::Label* heading : {&lblday, &lblshow, &lblnetwork, &lbldetails}) {
    set_heading_style(*heading);
  }
  for (int r = 0; r < 7; ++r) {
    days[r]->set_caption(ot_weekdays[r]);
    days[r]->set_fore_color(gold_text);
    cmdshow[r].set_caption("Show Name");
    txtnetwork[r].set_caption("Network");
    txtnetwork[r].set_fore_color(light_text);
  }
  lbldividor.set_back_color(gold_text);
  lblshowname.set_caption("Show Name");
  lblshowname.set_font_size(12);
  lblshowname.set_font_bold(true);
  lblshowname.set_fore_color(light_text);
  cmdback.set_caption("Back");

  cmdshow.on_click([this](int index) { cmdshow_Click(index); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherTV::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  rival_dialogs::disable_office();
  // Opened here and left open for set_up_screen and for each show click; only Back closes it.
  open_file(tv_stem);
  set_up_screen();
  show();
}

void frmOtherTV::set_up_screen() {
  const int16_t fed_id = promo_rec.id;
  lbltitle.set_caption(trim(promo_rec.initials) + " Television Schedule");
  // The details stay hidden until a show is clicked. Every row starts hidden, so a weekday with no
  // show for this rival stays blank.
  for (forms::Label* detail : {&lblshowname, &lblhighest, &txthighest, &lbllowest, &txtlowest, &lbllast, &txtlast,
                               &lbltime, &txttime}) {
    detail->set_visible(false);
  }
  for (int r = 0; r < 7; ++r) {
    cmdshow[r].set_visible(false);
    txtnetwork[r].set_visible(false);
  }
  for (int32_t p = 1; p <= tv_count; ++p) {
    // A failed read ends the scan, so no record after it is examined, even when tv_count is
    // higher.
    if (!read_record(tv_stem, p)) break;
    if (tv_rec.fed_id != fed_id) continue;
    const TvShowRecord show = tv_rec;
    // When two of this rival's shows fall on the same day they share one row, and the later
    // record's name and network overwrite the earlier ones.
    const int r = weekday_row(trim(show.day));
    cmdshow[r].set_caption(trim(show.name));
    txtnetwork[r].set_caption(network_name(show.net_id));
    cmdshow[r].set_visible(true);
    txtnetwork[r].set_visible(true);
  }
}

int frmOtherTV::weekday_row(const std::string& day) {
  for (int r = 0; r < 7; ++r)
    if (day == ot_weekdays[r]) return r;
  return 0;
}

std::string frmOtherTV::network_name(int16_t id) {
  std::string name = "None";
  // The network file is opened and closed on every call, once for each shown row. A failed open
  // also gives "None".
  if (!open_file(net_stem)) return name;
  if (find_record<NetworkRecord>(net_stem, [id](const NetworkRecord& n) { return n.id == id; }))
    name = trim(net_rec.name);
  close_file(net_stem);
  return name;
}

// The ratings and slot of the first show on file of that name, whichever
// promotion runs it.
void frmOtherTV::cmdshow_Click(int index) {
  lblshowname.set_caption(trim(cmdshow[index].caption()));
  lblshowname.set_visible(true);
  const std::string wanted = lblshowname.caption();
  // When no record has that name, only the name changes. The ratings and slot stay hidden, or keep
  // showing the previous click's values.
  if (!find_record<TvShowRecord>(tv_stem, [&](const TvShowRecord& t) { return trim(t.name) == wanted; })) return;
  const TvShowRecord show = tv_rec;
  txthighest.set_caption(rating_text(show.best_rating));
  txtlowest.set_caption(rating_text(show.worst_rating));
  txtlast.set_caption(rating_text(show.last_rating));
  for (forms::Label* detail : {&lblhighest, &txthighest, &lbllowest, &txtlowest, &lbllast, &txtlast, &lbltime,
                               &txttime}) {
    detail->set_visible(true);
  }
  if (const std::string slot = frmTelevision::slot_name(show.slot); !slot.empty()) txttime.set_caption(slot);
}

void frmOtherTV::cmdback_Click() {
  // Closes the file that Form_Load opened, then hands control back to the office.
  close_file(tv_stem);
  rival_dialogs::back_to_office(*this);
}
