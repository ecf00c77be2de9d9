#include "booking/frmPPVBooking.h"

#include <algorithm>
#include <limits>
#include <map>

#include "booking/frmBookSheet.h"
#include "booking/frmBooking.h"
#include "booking/segment_summary.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/teams.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/skinning.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;

namespace {

constexpr std::uint32_t light_text = 0xF2E6C8;
constexpr std::uint32_t warn_text = 0xF0C860;

constexpr int slot_top = 2100, row_step = 420, row_height = 360, label_drop = 45;

struct Extra {
  int32_t cost;
  int bonus_range;  // the bonus is a draw from 1 to this; 0 for none
};

const std::map<std::string, Extra>& extra_table() {
  static const std::map<std::string, Extra> table{
      {"None", {0, 0}},
      {"Local College Band To Play", {1'000, 0}},
      {"Hire A Better Ring", {5'000, 30}},
      {"Local Band To Play", {20'000, 5}},
      {"Have The Event Logo On The Ring Apron", {30'000, 0}},
      {"Well-Known Band To Play", {60'000, 10}},
      {"Have Pyros For Ring Entrances", {80'000, 0}},
      {"Have Special On-Screen Graphics", {70'000, 5}},
      {"Have A New-Look Ring", {125'000, 5}},
      {"Have A Spectacular Pyro Opening", {100'000, 5}},
      {"Hire A Big-Screen For This Event", {500'000, 15}},
      {"Top National Band To Play", {1'500'000, 0}},
      {"Famous Celebrity As Ring Announcer", {1'000'000, 0}},
      {"Hold A Fan-Festival Beforehand", {2'000'000, 30}},
      {"World Famous Rock Band To Play", {4'000'000, 0}},
      {"World Famous Celebrity As Ring Announcer", {4'000'000, 0}},
      {"Have A Specially-Designed Set", {1'000'000, 15}},
      {"'Theme' The Entire Event", {3'000'000, 20}},
  };
  return table;
}

void set_button(forms::CommandButton& button, const std::string& caption, const std::string& tip = "") {
  button.set_caption(caption);
  button.set_tool_tip(tip);
}

void light(forms::Label& label, double points = 9, bool bold = false) {
  label.set_fore_color(light_text);
  label.set_font_size(points);
  label.set_font_bold(bold);
}

// Reads "promos.dat" up to the player's promotion, keeping the file open;
// false (file closed) when it is not there.
bool open_player_fed() {
  if (!open_file(promo_stem)) return false;
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    return true;
  }
  close_file(promo_stem);
  return false;
}

// The staff member with that id works for the player's promotion.
bool staff_works_for_player(int16_t id) {
  if (!open_file(staff_stem)) return false;
  const bool found = find_record<StaffRecord>(staff_stem, [id](const StaffRecord& s) { return s.id == id; });
  close_file(staff_stem);
  return found && staff_rec.employer == player_fed_id;
}

bool worker_works_for_player(int16_t id) {
  if (!open_file(wres_stem)) return false;
  const bool found = find_wres(id);
  close_file(wres_stem);
  return found && works_for_player();
}

}  // namespace

const std::vector<std::string>& event_extras(int16_t size) {
  static const std::map<int16_t, std::vector<std::string>> by_size{
      {promotion_size::global,
       {"World Famous Rock Band To Play", "World Famous Celebrity As Ring Announcer", "Have A Specially-Designed Set",
        "Hold A Fan-Festival Beforehand", "'Theme' The Entire Event"}},
      {promotion_size::national,
       {"Top National Band To Play", "Famous Celebrity As Ring Announcer", "Have A New-Look Ring",
        "Hold A Fan-Festival Beforehand"}},
      {promotion_size::cult,
       {"Have Special On-Screen Graphics", "Have A New-Look Ring", "Have A Spectacular Pyro Opening",
        "Hire A Big-Screen For This Event"}},
      {promotion_size::regional,
       {"Well-Known Band To Play", "Have The Event Logo On The Ring Apron", "Have Pyros For Ring Entrances"}},
      {promotion_size::small, {"Local Band To Play", "Have The Event Logo On The Ring Apron"}},
      {promotion_size::backyard, {"Local College Band To Play", "Hire A Better Ring"}},
  };
  static const std::vector<std::string> nothing;
  const auto found = by_size.find(size);
  return found == by_size.end() ? nothing : found->second;
}

int32_t extra_cost(const std::string& extra) {
  const auto found = extra_table().find(extra);
  return found == extra_table().end() ? 0 : found->second.cost;
}

int16_t extra_bonus(const std::string& extra) {
  const auto found = extra_table().find(extra);
  if (found == extra_table().end() || found->second.bonus_range == 0) return 0;
  return static_cast<int16_t>(random_number(found->second.bonus_range));
}

frmPPVBooking::frmPPVBooking() : Form("frmPPVBooking") {
  set_caption("Tarnvale : Event Booking Screen");
  set_size(12000, 8520);
  //  control                  left   top  width  height
  imgback.place(0, 0, 12000, 8520);
  imglogo.place(120, 120, 1080, 1080);
  lbltitle.place(240, 180, 11535, 480);
  lblsplit.place(240, 780, 4200, 300);
  cmbsplit.place(6480, 720, 2520, 360);
  lblspecial.place(240, 1380, 1080, 300);
  cmbspecial.place(1320, 1320, 4560, 360);
  lblcost.place(6000, 1380, 3000, 300);
  lblbar.place(240, 1740, 11520, 60);
  lbldarkmatch.place(1320, 1830, 7320, 270);
  for (int i = 0; i < 9; ++i) {
    // The dark match stands apart above the event's own slots.
    const int top = slot_top + i * row_step + (i == 0 ? 0 : 420);
    lblsegnum[i].place(240, top + label_drop, 960, row_height - label_drop);
    lbldesc[i].place(1320, top + label_drop, 7320, row_height - label_drop);
    cmdbook[i].place(8760, top, 1320, row_height);
  }
  lblsegment.place(240, 2580, 960, 300);
  lbldescription.place(1320, 2580, 7320, 300);
  lblcontrol.place(8760, 2580, 1320, 300);
  lblwarn.place(240, 6480, 9840, 480);
  lblbar2.place(240, 7020, 11520, 60);
  cmddoshow.place(240, 7320, 2640, 600);
  cmdcancel.place(3120, 7320, 2160, 600);
  cmdback.place(7920, 7320, 2160, 600);
  std::vector<forms::CommandButton*> side{&cmdroster, &cmdstats,   &cmdmanagers, &cmddebut,  &cmdturns,
                                          &cmdfeuds,  &cmdstables, &cmdteams,    &cmdtitles, &cmdnotepad};
  for (std::size_t k = 0; k < side.size(); ++k) side[k]->place(10320, 1860 + static_cast<int>(k) * 500, 1440, 460);

  imglogo.set_stretch(true);
  lbltitle.set_caption("Event Booking Sheet");
  light(lbltitle, 16, true);
  lblsplit.set_caption("Limit official competitors to roster split");
  light(lblsplit);
  cmbsplit.set_editable(false);
  lblspecial.set_caption("Special");
  lblspecial.set_tool_tip("Added bonuses to help spice up big events.");
  light(lblspecial, 9, true);
  cmbspecial.set_editable(false);
  lblcost.set_caption("Cost : $0");
  light(lblcost, 9, true);
  lblbar.set_back_color(light_text);
  lblbar2.set_back_color(light_text);
  lbldarkmatch.set_caption("Dark Match \\ Preview Show Main Event");
  lbldarkmatch.set_tool_tip("The first match is not part of the event proper.");
  light(lbldarkmatch, 9, true);
  lblsegment.set_caption("Segment");
  lbldescription.set_caption("Event Match Description");
  lblcontrol.set_caption("Control");
  for (forms::Label* heading : {&lblsegment, &lbldescription, &lblcontrol}) light(*heading, 10, true);
  for (int i = 0; i < 9; ++i) {
    light(lblsegnum[i]);
    lblsegnum[i].set_alignment(forms::Align::center);
    light(lbldesc[i]);
    cmdbook[i].set_caption("Book");
  }
  lblwarn.set_caption(
      "Warning : You must have a minimum of 4 matches, and 6 segments overall (not including the dark match).");
  lblwarn.set_fore_color(warn_text);
  lblwarn.set_font_bold(true);

  set_button(cmddoshow, "Start The Show!");
  set_button(cmdcancel, "Cancel Show");
  set_button(cmdback, "Back");
  set_button(cmdroster, "Roster", "View your current roster.");
  set_button(cmdstats, "Stats");
  set_button(cmdmanagers, "Managers");
  set_button(cmddebut, "Debuts");
  set_button(cmdturns, "Turns", "View the wrestlers currently preparing to turn.");
  set_button(cmdfeuds, "Feuds", "View your feuds.");
  set_button(cmdstables, "Stables");
  set_button(cmdteams, "Teams");
  set_button(cmdtitles, "Titles", "View your current champions.");
  set_button(cmdnotepad, "Notepad", "View your notepad.");

  cmdbook.on_click([this](int index) { cmdbook_Click(index); });
  cmddoshow.on_click([this] { cmddoshow_Click(); });
  cmdcancel.on_click([this] { cmdcancel_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  cmbspecial.on_click([this] { cmbspecial_Click(); });
  cmddebut.on_click([this] { cmddebut_Click(); });
  cmdfeuds.on_click([this] { cmdfeuds_Click(); });
  cmdmanagers.on_click([this] { cmdmanagers_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  cmdroster.on_click([this] { cmdroster_Click(); });
  cmdstables.on_click([this] { cmdstables_Click(); });
  cmdstats.on_click([this] { cmdstats_Click(); });
  cmdteams.on_click([this] { cmdteams_Click(); });
  cmdtitles.on_click([this] { cmdtitles_Click(); });
  cmdturns.on_click([this] { cmdturns_Click(); });
}

void frmPPVBooking::Form_Load() {
  cards::set_main_enabled(false);
  skin_buttons(*this);
  skin_form(imgback);
  cards::blank_card(event_card_slots);
  fill_extras();
  set_up_screen();
  const bool full_team = check_announce_team();
  read_player_fed();
  if (cards::show_card_logo(imglogo)) {
    lbltitle.set_left(1320);
    lbltitle.set_width(10455);
    lblsplit.set_left(1320);
    cmbsplit.set_left(7560);
  }
  if (!full_team) {
    forms::msg_box("Warning: You do not have a full commentary team in place.", forms::Buttons::ok,
                   forms::Icon::critical, "Warning");
  }
  cards::fill_split_list(cmbsplit);
  show();
}

void frmPPVBooking::set_up_screen() {
  const std::string today_name = trim(format_date(game_date, "dddd"));
  lbldarkmatch.set_caption("Pre-Show Match Description");
  if (open_file(tv_stem)) {
    for (int32_t p = 1; p <= tv_count; ++p) {
      if (!read_record(tv_stem, p)) break;
      if (tv_rec.fed_id == player_fed_id && trim(tv_rec.day) == today_name) {
        lbldarkmatch.set_caption(trim(tv_rec.name) + " Main Event Match Description");
      }
    }
    close_file(tv_stem);
  }
  const int month = month_of(game_date);
  if (open_file(event_stem)) {
    for (int32_t p = 1; p <= event_count; ++p) {
      if (!read_record(event_stem, p)) break;
      if (event_rec.fed_id == player_fed_id && (event_rec.month == month || event_rec.month == weekly_event_month)) {
        lbltitle.set_caption("Event Booking Sheet For " + trim(event_rec.name));
      }
    }
    close_file(event_stem);
  }

  for (int i = 0; i < 9; ++i) {
    lblsegnum[i].set_caption(std::to_string(i + 1));
    lbldesc[i].set_tool_tip("");
  }
  int matches = 0, segments = 0;
  if (open_file(match_stem)) {
    const int32_t count = match_count;
    for (int32_t n = 1; n <= count && n <= event_card_slots; ++n) {
      if (!read_record(match_stem, n)) break;
      const int i = static_cast<int>(n) - 1;
      if (match_rec.segment_type == segment_kind::empty) {
        lbldesc[i].set_caption("<Nothing Booked>");
        cmdbook[i].set_caption("Book");
        continue;
      }
      lbldesc[i].set_caption(segment_summary());
      cmdbook[i].set_caption("Remove");
      lbldesc[i].set_tool_tip(cards::title_tool_tip());
      // The dark match is not part of the event proper.
      if (n == 1) continue;
      ++segments;
      if (match_rec.segment_type == segment_kind::match) ++matches;
    }
    close_file(match_stem);
  }
  cmddoshow.set_enabled(matches >= 4 && segments >= 6);
}

// ---- Slots and the extra ------------------------------------------------------------

void frmPPVBooking::cmdbook_Click(int index) {
  if (index < 0 || index >= event_card_slots) return;
  if (cmdbook[index].caption() == "Book") {
    ppv_card = flag_true;
    match_pos = index + 1;
    forms::load<frmBookSheet>();
    return;
  }
  if (forms::msg_box("Are you sure you wish to remove this booking?", forms::Buttons::yes_no, forms::Icon::none,
                     "Remove?") != forms::Answer::yes) {
    return;
  }
  if (!open_file(match_stem)) return;
  match_rec = SegmentRecord::blank();
  write_record(match_stem, index + 1);
  close_file(match_stem);
  set_up_screen();
}

void frmPPVBooking::cmbspecial_Click() {
  lblcost.set_caption("Cost : $" + std::to_string(extra_cost(cmbspecial.text())));
}

// ---- Start, Cancel and Back -------------------------------------------------------------

void frmPPVBooking::cmddoshow_Click() {
  read_player_fed();
  if (promo_rec.event_announcer == 0 || promo_rec.event_colour == 0) {
    if (forms::msg_box("Are you sure you wish to continue without a full commentary team?", forms::Buttons::yes_no,
                       forms::Icon::none, "Continue?") != forms::Answer::yes) {
      return;
    }
  }
  if (forms::msg_box("Are you sure you wish to start this show?", forms::Buttons::yes_no, forms::Icon::none,
                     "Sure?") != forms::Answer::yes) {
    return;
  }
  show_announcer = promo_rec.event_announcer;
  show_colour = promo_rec.event_colour;
  show_colour_is_wrestler = to_flag(promo_rec.event_colour_is_wrestler != 0);
  pay_for_extra();
  show_rating = static_cast<int16_t>(std::clamp(show_rating + extra_bonus(cmbspecial.text()), -32768, 32767));
  // The show screen opens here on the card in "match.dat", as an event, once
  // it is part of the game.
  leave();
}

void frmPPVBooking::cmdcancel_Click() {
  if (forms::msg_box("Are You Sure You Wish To Cancel The Show?", forms::Buttons::yes_no, forms::Icon::critical,
                     "Cancel?") != forms::Answer::yes) {
    return;
  }
  bool show_cancelled = true;
  forms::instance<frmMainScreen>().post_booking(show_cancelled);
  leave();
}

void frmPPVBooking::cmdback_Click() {
  if (forms::msg_box("Are you sure you wish to go back? It will erase any booking you have done so far.",
                     forms::Buttons::yes_no, forms::Icon::critical, "Confirm") != forms::Answer::yes) {
    return;
  }
  leave();
}

// ---- Side screens ---------------------------------------------------------------------
// Each screen returns to this card; they open from here once they are part of the game.

void frmPPVBooking::cmddebut_Click() { opened_from = 2; }
void frmPPVBooking::cmdfeuds_Click() { opened_from = 2; }
void frmPPVBooking::cmdmanagers_Click() { opened_from = 2; }
void frmPPVBooking::cmdroster_Click() { opened_from = 2; }
void frmPPVBooking::cmdstables_Click() { opened_from = 2; }
void frmPPVBooking::cmdstats_Click() { opened_from = 2; }
void frmPPVBooking::cmdteams_Click() { opened_from = 2; }
void frmPPVBooking::cmdtitles_Click() { opened_from = 2; }
void frmPPVBooking::cmdturns_Click() { opened_from = 2; }
void frmPPVBooking::cmdnotepad_Click() {
  notepad_opened_from = 2;
  forms::load<frmNotepad>();
}

// ---- The card's own work ----------------------------------------------------------------

void frmPPVBooking::fill_extras() {
  cmbspecial.clear();
  cmbspecial.add_item("None");
  cmbspecial.set_text("None");
  lblcost.set_caption("Cost : $0");
  read_player_fed();
  for (const std::string& extra : event_extras(promo_rec.size)) cmbspecial.add_item(extra);
}

// Drops from the event announce team whoever no longer works for the
// promotion, and stores the team. True when both places are filled.
bool frmPPVBooking::check_announce_team() {
  if (!open_player_fed()) return false;
  PromotionRecord fed = promo_rec;
  const int32_t at = promo_pos;
  close_file(promo_stem);
  if (fed.event_announcer != 0 && !staff_works_for_player(fed.event_announcer)) fed.event_announcer = 0;
  if (fed.event_colour != 0) {
    const bool still_here = fed.event_colour_is_wrestler != 0 ? worker_works_for_player(fed.event_colour)
                                                              : staff_works_for_player(fed.event_colour);
    if (!still_here) fed.event_colour = 0;
  }
  if (open_file(promo_stem)) {
    promo_rec = fed;
    write_record(promo_stem, at);
    close_file(promo_stem);
  }
  return fed.event_announcer != 0 && fed.event_colour != 0;
}

// The chosen extra is paid for when the show starts, whatever the balance.
void frmPPVBooking::pay_for_extra() {
  const int32_t cost = extra_cost(cmbspecial.text());
  if (cost == 0 || !open_player_fed()) return;
  const int64_t money = static_cast<int64_t>(promo_rec.money) - cost;
  promo_rec.money = static_cast<int32_t>(
      std::clamp<int64_t>(money, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  write_record(promo_stem, promo_pos);
  close_file(promo_stem);
}

void frmPPVBooking::leave() {
  cards::set_main_enabled(true);
  unload();
}
