/*
 * Presents the network offer named in gameinfo.dat and carries out the player's answer. Form_Load
 * reads the game info, then copies the offering network and the player's promotion into the
 * screen's own fields. It works out the weeks and the slot and lists the weekdays still free; if
 * any of these steps fails, the offer is withdrawn through the reject path. Accept appends a show
 * record to tv.dat and clears the offer, while Reject only clears it, each inside
 * change_slot_or_put_back with a put-back that restores the saved buffers. Every way out
 * re-enables the television office, which is disabled while this screen is up.
 */
#include "business/frmTvOffer.h"

#include <vector>

#include "business/fed_office.h"
#include "business/frmTelevision.h"
#include "business/tv_deals.h"
#include "business/tv_dialogs.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "core/value_tables.h"
#include "games/skinning.h"

using namespace core;

namespace {

// Headings share one left edge and values another; the three buttons sit side by side, 1560 wide
// and 180 apart.
constexpr int tvf_label_left = 480;
constexpr int tvf_label_width = 1920;
constexpr int tvf_value_left = 2520;
constexpr int tvf_value_width = 3000;
constexpr int tvf_button_top = 3660;
constexpr int tvf_button_width = 1560;

// No tape waits and no offer stands any more.
bool clear_offer() {
  // Only record 1 is touched, and false comes back when the file cannot be opened or the record
  // cannot be read or written. Once the file is open, it is closed on every path.
  if (!open_file(gameinfo_stem)) return false;
  bool written = false;
  if (read_record(gameinfo_stem, 1)) {
    gameinfo_rec.promo_tape_network = 0;
    gameinfo_rec.tv_offer_network = 0;
    written = write_record(gameinfo_stem, 1);
  }
  close_file(gameinfo_stem);
  return written;
}

}  // namespace

frmTvOffer::frmTvOffer() : Form("frmTvOffer") {
  set_caption("Tarnvale : TV Offer");
  set_size(6000, 4500);
  //  control              left   top  width  height
  imgback.place(0, 0, 6000, 4500);
  lbltitle.place(240, 180, 5520, 420);
  lblfrom.place(tvf_label_left, 900, tvf_label_width, 300);
  txtfrom.place(tvf_value_left, 900, tvf_value_width, 300);
  lblcontract.place(tvf_label_left, 1320, tvf_label_width, 300);
  txtcontract.place(tvf_value_left, 1320, tvf_value_width, 300);
  lbltime.place(tvf_label_left, 1740, tvf_label_width, 300);
  txttime.place(tvf_value_left, 1740, tvf_value_width, 300);
  lblday.place(tvf_label_left, 2280, tvf_label_width, 300);
  cmbdays.place(tvf_value_left, 2220, tvf_value_width, 360);
  lblname.place(tvf_label_left, 2820, tvf_label_width, 300);
  txtname.place(tvf_value_left, 2760, tvf_value_width, 360);
  cmdaccept.place(tvf_label_left, tvf_button_top, tvf_button_width, 480);
  cmdreject.place(tvf_label_left + tvf_button_width + 180, tvf_button_top, tvf_button_width, 480);
  cmdback.place(tvf_label_left + 2 * (tvf_button_width + 180), tvf_button_top, tvf_button_width, 480);

  lbltitle.set_caption("TV Show Offer");
  set_title_style(lbltitle);
  lblfrom.set_caption("Offered by");
  lblcontract.set_caption("Contract Offered");
  lbltime.set_caption("Time Slot");
  lblday.set_caption("Possible Days");
  lblname.set_caption("Show Name");
  for (forms::Label* label : {&lblfrom, &lblcontract, &lbltime, &lblday, &lblname}) {
    set_heading_style(*label);
  }
  for (forms::Label* value : {&txtfrom, &txtcontract, &txttime}) value->set_fore_color(light_text);
  // Only a listed weekday can be picked.
  cmbdays.set_editable(false);
  txtname.set_max_length(20);  // as "tv.dat" keeps it
  txtname.set_text("Type Name Here");
  cmdaccept.set_caption("Accept");
  cmdreject.set_caption("Reject");
  cmdback.set_caption("Back");

  cmdaccept.on_click([this] { cmdaccept_Click(); });
  cmdreject.on_click([this] { cmdreject_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTvOffer::Form_Load() {
  // gameinfo.dat is closed again at once, because only gameinfo_rec is needed from here on.
  bool read = false;
  if (open_file(gameinfo_stem)) {
    read = read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  // With no game info there is no offer to show, so the screen unloads without a message and
  // without touching the office.
  if (!read) {
    unload();
    return;
  }
  // A network or a promotion no longer on file has no offer to make.
  const int16_t offered = gameinfo_rec.tv_offer_network;
  bool have_net = false;
  if (open_file(net_stem)) {
    have_net = find_record<NetworkRecord>(net_stem, [offered](const NetworkRecord& n) { return n.id == offered; });
    // net_rec is overwritten by later reads, so the match is copied into net while the file is
    // still open.
    if (have_net) net = net_rec;
    close_file(net_stem);
  }
  const bool have_fed = fed_office::read_player_promotion();
  // The promotion is kept in fed for the same reason, because promo_rec can change afterwards.
  if (have_fed) fed = promo_rec;
  if (have_net && have_fed) {
    make_offer();
    if (fill_possible_days()) {
      skin_form(imgback);
      skin_buttons(*this);
      show();
      // The office stays disabled until cmdback_Click enables it again.
      forms::instance<frmTelevision>().set_enabled(false);
      return;
    }
  }
  // Reached when the network or the promotion is missing or no weekday is free; the reject path
  // then clears the stored offer.
  forms::msg_box("Sorry, scheduling conflicts mean that the network have removed the offer.", forms::Buttons::ok,
                 forms::Icon::none, "No offer");
  cmdreject_Click();
}

void frmTvOffer::cmdback_Click() {
  if (forms::is_loaded<frmTelevision>()) forms::instance<frmTelevision>().set_enabled(true);
  unload();
}

// The network's terms: the weeks by the promotion's size, the slot by the
// audience it is expected to draw.
void frmTvOffer::make_offer() {
  txtfrom.set_caption(trim(net.name));
  offer_weeks = tv_deals::offer_weeks(fed.size);
  txtcontract.set_caption(" " + std::to_string(offer_weeks) + " Weeks");
  // The player's promotion goes back into promo_rec ahead of predicted_rating, which takes no
  // argument.
  promo_rec = fed;
  offer_slot = tv_deals::offer_slot(predicted_rating(), net);
  txttime.set_caption(frmTelevision::slot_name(offer_slot));
}

bool frmTvOffer::fill_possible_days() {
  cmbdays.clear();
  // The weekdays come from tv_deals::free_days, given every show on file, the player's promotion,
  // the network and the offered slot. An empty result means no weekday is open and Form_Load
  // withdraws the offer.
  const std::vector<std::string> days = tv_deals::free_days(tv_deals::shows_on_file(), player_fed_id, net, offer_slot);
  if (days.empty()) return false;
  for (const std::string& day : days) cmbdays.add_item(day);
  // Selecting the first day means Accept always starts with a day chosen.
  cmbdays.set_list_index(0);
  return true;
}

// No show of any promotion bears the name as it would be stored.
bool frmTvOffer::unique_show_name(const std::string& name) {
  for (const TvShowRecord& show : tv_deals::shows_on_file()) {
    if (trim(show.name) == name) return false;
  }
  return true;
}

void frmTvOffer::cmdaccept_Click() {
  // The typed text is first put into its stored form, so both checks judge what tv.dat would hold.
  const std::string name = tv_dialogs::stored_show_name(txtname.text());
  if (!tv_dialogs::show_name_allowed(name)) return;
  if (!unique_show_name(name)) {
    tv_dialogs::refuse_show_name("The show name needs to be unique!");
    return;
  }
  const std::string day = trim(cmbdays.text());
  if (day.empty()) return;

  TvShowRecord added;
  // Fields are cut to their stored widths: 20 for the name, 9 for the day and 1 for the slot.
  added.version = "4";
  added.name = fixed_text(name, 20);
  added.fed_id = player_fed_id;
  added.day = fixed_text(day, 9);
  added.slot = fixed_text(offer_slot, 1);
  added.net_id = net.id;
  added.weeks_left = offer_weeks;

  // The office's selected show, its position and the game info are saved, so the put-back can
  // restore them if the append or the clear fails.
  const TvShowRecord selected = tv_rec;
  const int32_t selected_pos = tv_pos;
  const GameInfoRecord info = gameinfo_rec;
  const bool stored = change_slot_or_put_back(data_folder, [&] {
    tv_rec = added;
    // The new show goes after the last record, at tv_count + 1, and && clears the offer only once
    // that write has succeeded.
    return write_record(tv_stem, tv_count + 1) && clear_offer();
  }, [&] {
    tv_rec = selected;
    tv_pos = selected_pos;
    gameinfo_rec = info;
  });
  // A failure closed the office's file, whichever way it went.
  if (raw_path(tv_file).empty()) tv_deals::reopen_office_file();
  if (!stored) return;
  frmTelevision& office = forms::instance<frmTelevision>();
  // The office's count grows by the one show just appended before it redraws.
  ++office.number_of_shows;
  office.set_up_screen();
  cmdback_Click();
}

void frmTvOffer::cmdreject_Click() {
  const GameInfoRecord info = gameinfo_rec;
  // Clearing the offer is the whole change, so only the game info needs putting back.
  const bool stored = change_slot_or_put_back(data_folder, clear_offer, [&] { gameinfo_rec = info; });
  if (raw_path(tv_file).empty()) tv_deals::reopen_office_file();
  // On failure the office screen is left as it was, but this screen closes either way.
  if (stored) forms::instance<frmTelevision>().set_up_screen();
  cmdback_Click();
}
