/*
 * Runs the event booking sheet: nine rows of segments, the first a dark match that does not count
 * toward the minimums, plus a paid extra and the event's announce team. Form_Load blanks
 * event_card_slots slots, fills the extras for the promotion's size and draws the card. It then
 * checks the announce team against the current staff and roster, writes it back, and warns if a
 * place is empty. Start asks again about a short team, copies the team into the show's globals,
 * pays for the extra, adds its random bonus to show_rating and runs the show through the cards
 * helpers.
 */
#include "booking/frmPPVBooking.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/teams.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmAltBelts.h"
#include "roster/frmAltRoster.h"
#include "roster/frmManagers.h"
#include "roster/frmQuickStat.h"
#include "roster/frmTurn.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/over_main.h"
#include "roster/frmDebut.h"
#include "roster/frmFeuds.h"
#include "roster/frmStables.h"
#include "roster/frmTagTeams.h"

using namespace core;

namespace {

// Row tops: the dark match row sits at slot_top, and each later slot row is a further row_step
// down, with one extra gap after the dark match.
constexpr int slot_top = 2100, row_step = 420;

struct Extra {
  int32_t cost;
  int bonus_range;  // the bonus is a draw from 1 to this; 0 for none
};

// Built once, on the first call, and looked up by the exact text shown in the list. "None" costs
// nothing and gives no bonus.
const std::map<std::string, Extra>& extra_table() {
  // Each entry holds the cost in dollars and the bonus range. "Hire A Better Ring", for example,
  // costs 5,000 and draws a bonus of 1 to 30.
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

// Reads "promos.dat" up to the player's promotion, keeping the file open;
// false (file closed) when it is not there.
bool open_player_fed() {
  if (!open_file(promo_stem)) return false;
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    // The file stays open here, with promo_rec and promo_pos on the player's record, and the
    // caller closes it.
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
  // The file is closed before the employer is tested, and the test reads staff_rec as the search
  // left it.
  return found && staff_rec.employer == player_fed_id;
}

bool worker_works_for_player(int16_t id) {
  if (!open_file(wres_stem)) return false;
  const bool found = find_wres(id);
  close_file(wres_stem);
  return found && works_for_player();
}

}  // namespace

// Each size offers its own list. A size not in the map gets an empty list, which is a static so
// the returned reference stays valid.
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
  // Text not in the table costs 0, so the cost label shows nothing and pay_for_extra charges
  // nothing for it.
  return found == extra_table().end() ? 0 : found->second.cost;
}

int16_t extra_bonus(const std::string& extra) {
  const auto found = extra_table().find(extra);
  if (found == extra_table().end() || found->second.bonus_range == 0) return 0;
  // Each call draws afresh, so the bonus is settled only when cmddoshow_Click asks for it once.
  return static_cast<int16_t>(random_number(found->second.bonus_range));
}

frmPPVBooking::frmPPVBooking() : Form("frmPPVBooking") {
  set_caption("Tarnvale : Event Booking Screen");
  set_size(12000, 8520);
  cards::lay_out_frame(*this, {.bar_top = 1740,
                               .headings_top = 2580,
                               .description_heading = "Event Match Description",
                               .warning = "Warning : You must have a minimum of 4 matches, and 6 segments overall "
                                          "(not including the dark match).",
                               .start_tip = "",
                               .cancel_tip = ""});
  cards::lay_out_side_buttons(*this, {.top = 1860,
                                      .step = 500,
                                      .height = 460,
                                      .roster_tip = "View your current roster.",
                                      .turns_tip = "View the wrestlers currently preparing to turn.",
                                      .feuds_tip = "View your feuds.",
                                      .titles_tip = "View your current champions."});
  // Row i sits at 2100 + 420·i, plus 420 for every row after the dark match: row 0 at 2100, row 1
  // at 2940, row 8 at 5880.
  for (int i = 0; i < 9; ++i) {
    // The dark match stands apart above the event's own slots.
    cards::place_row(lblsegnum[i], lbldesc[i], cmdbook[i], slot_top + i * row_step + (i == 0 ? 0 : 420));
  }
  cards::style_rows(lblsegnum, lbldesc, cmdbook);
  //  control                  left   top  width  height
  lblspecial.place(240, 1380, 1080, 300);
  cmbspecial.place(1320, 1320, 4560, 360);
  lblcost.place(6000, 1380, 3000, 300);
  lbldarkmatch.place(1320, 1830, 7320, 270);

  lbltitle.set_caption("Event Booking Sheet");
  lblspecial.set_caption("Special");
  lblspecial.set_tool_tip("Added bonuses to help spice up big events.");
  cards::light(lblspecial, 9, true);
  cmbspecial.set_editable(false);
  lblcost.set_caption("Cost : $0");
  cards::light(lblcost, 9, true);
  lbldarkmatch.set_caption("Dark Match \\ Preview Show Main Event");
  lbldarkmatch.set_tool_tip("The first match is not part of the event proper.");
  cards::light(lbldarkmatch, 9, true);

  cards::Events::bind(*this);
  cmbspecial.on_click([this] { cmbspecial_Click(); });
}

void frmPPVBooking::Form_Load() {
  set_main_enabled(false);
  skin_buttons(*this);
  skin_form(imgback);
  cards::blank_card(event_card_slots);
  fill_extras();
  set_up_screen();
  // check_announce_team rewrites the promotion record with departed announcers cleared, so the
  // read_player_fed that follows loads the cleaned team.
  const bool full_team = check_announce_team();
  read_player_fed();
  cards::show_logo(*this);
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
  // Every show of the player's promotion on today's weekday renames the dark-match heading, so the
  // last one in the file wins. With no such show the heading stays "Pre-Show Match Description".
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
      // An event matches on this month or on weekly_event_month, and as with shows the last match
      // in the file sets the title.
      if (event_rec.fed_id == player_fed_id && (event_rec.month == month || event_rec.month == weekly_event_month)) {
        lbltitle.set_caption("Event Booking Sheet For " + trim(event_rec.name));
      }
    }
    close_file(event_stem);
  }

  cards::number_rows(lblsegnum, lbldesc, 1);
  cards::Tally booked;
  cards::for_each_segment(event_card_slots, [&](int slot) {
    // for_each_segment counts slots from 1 while rows count from 0, so slot 1 is row 0, the dark
    // match.
    const int i = slot - 1;
    if (!cards::show_segment(lbldesc[i], cmdbook[i])) return;
    lbldesc[i].set_tool_tip(cards::title_tool_tip());
    // The dark match is not part of the event proper.
    if (slot != 1) booked.add();
  });
  // The minimums are fixed here, unlike on the TV card: 4 matches and 6 segments, not counting
  // slot 1.
  cmddoshow.set_enabled(booked.matches >= 4 && booked.segments >= 6);
}

// ---- Slots and the extra ------------------------------------------------------------

void frmPPVBooking::cmdbook_Click(int index) {
  // Here index is the 0-based row and the booked slot is index + 1, so every row can be booked,
  // the dark match included.
  if (index < 0 || index >= event_card_slots) return;
  if (cmdbook[index].caption() == "Book") {
    cards::book_slot(flag_true, index + 1);
  } else if (cards::remove_booking(index + 1)) {
    set_up_screen();
  }
}

void frmPPVBooking::cmbspecial_Click() {
  lblcost.set_caption("Cost : $" + std::to_string(extra_cost(cmbspecial.text())));
}

// ---- Start, Cancel and Back -------------------------------------------------------------

void frmPPVBooking::cmddoshow_Click() {
  read_player_fed();
  // promo_rec is read fresh, so the check sees the team as stored, including check_announce_team's
  // clearing at load.
  if (promo_rec.event_announcer == 0 || promo_rec.event_colour == 0) {
    if (forms::msg_box("Are you sure you wish to continue without a full commentary team?", forms::Buttons::yes_no,
                       forms::Icon::none, "Continue?") != forms::Answer::yes) {
      return;
    }
  }
  // Nothing is paid or copied unless both the confirmation and begin_show_day succeed.
  if (!cards::confirm_start() || !begin_show_day()) return;
  show_announcer = promo_rec.event_announcer;
  show_colour = promo_rec.event_colour;
  show_colour_is_wrestler = to_flag(promo_rec.event_colour_is_wrestler != 0);
  pay_for_extra();
  // The sum is clamped to the int16_t range before the cast, so a large rating plus a bonus cannot
  // wrap.
  show_rating = static_cast<int16_t>(std::clamp(show_rating + extra_bonus(cmbspecial.text()), -32768, 32767));
  read_player_fed();
  cards::run_show(*this, true);
}

void frmPPVBooking::cmdcancel_Click() { cards::cancel_show(*this); }
void frmPPVBooking::cmdback_Click() { cards::go_back(*this); }

// ---- Side screens ---------------------------------------------------------------------

void frmPPVBooking::cmddebut_Click() {
  cards::open_side_screen(cards::event_card);
  forms::load<frmDebut>();
}
void frmPPVBooking::cmdfeuds_Click() { cards::open_side_screen<frmFeuds>(cards::event_card); }
void frmPPVBooking::cmdmanagers_Click() { cards::open_side_screen<frmManagers>(cards::event_card); }
void frmPPVBooking::cmdroster_Click() { cards::open_side_screen<frmAltRoster>(cards::event_card); }
void frmPPVBooking::cmdstables_Click() { cards::open_side_screen<frmStables>(cards::event_card); }
void frmPPVBooking::cmdstats_Click() { cards::open_side_screen<frmQuickStat>(cards::event_card); }
void frmPPVBooking::cmdteams_Click() { cards::open_side_screen<frmTagTeams>(cards::event_card); }
void frmPPVBooking::cmdtitles_Click() { cards::open_side_screen<frmAltBelts>(cards::event_card); }
void frmPPVBooking::cmdturns_Click() { cards::open_side_screen<frmTurn>(cards::event_card); }
void frmPPVBooking::cmdnotepad_Click() { cards::open_notepad(cards::event_card); }

// ---- The card's own work ----------------------------------------------------------------

void frmPPVBooking::fill_extras() {
  cmbspecial.clear();
  // "None" always leads the list and is selected, and the cost label is reset to match.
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
  // The record and its position are copied because the promotion file is closed before the staff
  // and wrestler files are searched.
  PromotionRecord fed = promo_rec;
  const int32_t at = promo_pos;
  close_file(promo_stem);
  if (fed.event_announcer != 0 && !staff_works_for_player(fed.event_announcer)) fed.event_announcer = 0;
  if (fed.event_colour != 0) {
    // A colour commentator who is a wrestler is checked against the roster; anyone else is checked
    // against the staff.
    const bool still_here = fed.event_colour_is_wrestler != 0 ? worker_works_for_player(fed.event_colour)
                                                              : staff_works_for_player(fed.event_colour);
    if (!still_here) fed.event_colour = 0;
  }
  // The cleaned team is written back at the remembered position even when nothing changed.
  change_slot(data_folder, [&] {
    if (!open_file(promo_stem)) return false;
    promo_rec = fed;
    const bool written = write_record(promo_stem, at);
    close_file(promo_stem);
    return written;
  });
  return fed.event_announcer != 0 && fed.event_colour != 0;
}

// The chosen extra is paid for when the show starts, whatever the balance.
void frmPPVBooking::pay_for_extra() {
  const int32_t cost = extra_cost(cmbspecial.text());
  // A free extra, or a promotion that is not found, leaves the balance untouched.
  if (cost == 0 || !open_player_fed()) return;
  // Subtracting in 64 bits and then clamping keeps the balance in int32_t range. For example,
  // 10,000 less a 20,000 extra stores -10,000, and a balance near the int32_t minimum stops at
  // that minimum.
  const int64_t money = static_cast<int64_t>(promo_rec.money) - cost;
  promo_rec.money = static_cast<int32_t>(
      std::clamp<int64_t>(money, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  write_record(promo_stem, promo_pos);
  close_file(promo_stem);
}
