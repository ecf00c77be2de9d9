/*
 * Shows the television booking sheet for today's show of the player's promotion and routes its
 * buttons. Form_Load disables the main screen, blanks tv_card_slots slots, reads the promotion and
 * calls set_up_screen. set_up_screen looks up today's show in "tv.dat" by weekday, fills the rows
 * from the segments, greys the rows the show's time slot does not allow, and enables Start only
 * once the slot's minimums are met. Booking or removing a slot, the side screens and the show
 * itself are handed to the shared cards helpers, and a removal redraws the screen.
 */
#include "booking/frmBooking.h"

#include "booking/staff_booker.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmAltBelts.h"
#include "roster/frmAltRoster.h"
#include "roster/frmManagers.h"
#include "roster/frmQuickStat.h"
#include "roster/frmTurn.h"
#include "mainscreen/over_main.h"
#include "roster/frmDebut.h"
#include "roster/frmFeuds.h"
#include "roster/frmStables.h"
#include "roster/frmTagTeams.h"
#include "simulation/day_advance.h"

using namespace core;

namespace {

constexpr std::uint32_t unavailable_grey = 0x808080;

// Rows: row 0 is the opening credits, rows 1 to 11 the slots.
constexpr int row_top = 1620, row_step = 400;

}  // namespace

frmBooking::frmBooking() : Form("frmBooking") {
  set_caption("Tarnvale : Television Booking Screen");
  set_size(12000, 8520);
  cards::lay_out_frame(
      *this, {.bar_top = 1140,
              .headings_top = 1260,
              .description_heading = "Television Match Description",
              .warning = "Warning : You must have a minimum of 4 matches, and a minimum of 8 segments overall.",
              .start_tip = "Start the show.",
              .cancel_tip = "Cancel the show (not advised!)"});
  cards::lay_out_side_buttons(*this, {.top = 1260,
                                      .step = 540,
                                      .height = 480,
                                      .roster_tip = "View your roster.",
                                      .turns_tip = "View potential turns.",
                                      .feuds_tip = "View your current feuds.",
                                      .titles_tip = "View your current titles."});
  // Twelve rows share one layout step: row r sits at 1620 + 400·r, so row 0 is at 1620 and row 11
  // at 6020.
  for (int row = 0; row <= 11; ++row) {
    cards::place_row(lblsegnum[row], lbldescnum[row], cmdbook[row], row_top + row * row_step);
  }
  cards::style_rows(lblsegnum, lbldescnum, cmdbook);
  //  control                  left   top  width  height
  cmdauto.place(5520, 7320, 2160, 600);

  lbltitle.set_caption("Television Booking Sheet for ???");
  lbldescnum[0].set_caption("Opening Credits");
  // The opening credits row holds nothing to book, so its button is hidden.
  cmdbook[0].set_visible(false);
  cards::set_button(cmdauto, "Auto Booker");

  cards::Events::bind(*this);
  cmdauto.on_click([this] { cmdauto_Click(); });
}

void frmBooking::Form_Load() {
  set_main_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  cards::blank_card(tv_card_slots);
  // The Auto Booker button works only if at least one worker passes any_worker_for_the_booker.
  cmdauto.set_enabled(any_worker_for_the_booker());
  read_player_fed();
  cards::show_logo(*this);
  cards::fill_split_list(cmbsplit);
  set_up_screen();
  show();
}

void frmBooking::set_up_screen() {
  // Shows are matched by comparing the trimmed weekday name of the game date with each record's
  // trimmed day.
  const std::string today_name = trim(format_date(game_date, "dddd"));
  std::string letter;
  if (open_file(tv_stem)) {
    if (find_record<TvShowRecord>(tv_stem, [&](const TvShowRecord& t) {
          return t.fed_id == player_fed_id && trim(t.day) == today_name;
        })) {
      lbltitle.set_caption("Television Booking Sheet For " + trim(tv_rec.name));
      // The slot letter stays empty when no show of the player's promotion falls on this weekday,
      // and apply_time_slot treats that as Prime Time.
      letter = trim(tv_rec.slot);
    }
    close_file(tv_stem);
  }

  cards::number_rows(lblsegnum, lbldescnum, 0);
  cards::Tally booked;
  cards::for_each_segment(tv_card_slots, [&](int slot) {
    if (cards::show_segment(lbldescnum[slot], cmdbook[slot])) booked.add();
    lbldescnum[slot].set_tool_tip(cards::title_tool_tip());
  });

  // This runs after the rows are filled, so the greyed captions overwrite them. It also runs
  // before the warning and the Start button, which read the minimums it sets.
  apply_time_slot(letter);
  lblwarn.set_caption("Warning : You must have a minimum of " + std::to_string(min_matches) +
                      " matches, and a minimum of " + std::to_string(min_segments) + " segments overall.");
  cmddoshow.set_enabled(booked.matches >= min_matches && booked.segments >= min_segments);
}

// ---- Slots -------------------------------------------------------------------------

void frmBooking::cmdbook_Click(int index) {
  // Row 0 is the opening credits and is never booked, and indexes past tv_card_slots are ignored.
  if (index < 1 || index > tv_card_slots) return;
  if (cmdbook[index].caption() == "Book") {
    cards::book_slot(flag_false, index);
  } else if (cards::remove_booking(index)) {
    // Only a removal that remove_booking reports as done redraws the card.
    set_up_screen();
  }
}

// ---- Start, Cancel, Back and the booker ------------------------------------------------

void frmBooking::cmddoshow_Click() {
  // Both the confirmation and begin_show_day must succeed; if either refuses, the card is left as
  // it is.
  if (!cards::confirm_start() || !begin_show_day()) return;
  read_player_fed();
  cards::run_show(*this, false);
}

void frmBooking::cmdcancel_Click() { cards::cancel_show(*this); }
void frmBooking::cmdback_Click() { cards::go_back(*this); }
void frmBooking::cmdauto_Click() { forms::load<frmAutoBook>(); }

// ---- Side screens ---------------------------------------------------------------------

void frmBooking::cmddebut_Click() {
  cards::open_side_screen(cards::tv_card);
  forms::load<frmDebut>();
}
void frmBooking::cmdfeuds_Click() { cards::open_side_screen<frmFeuds>(cards::tv_card); }
void frmBooking::cmdmanagers_Click() { cards::open_side_screen<frmManagers>(cards::tv_card); }
void frmBooking::cmdroster_Click() { cards::open_side_screen<frmAltRoster>(cards::tv_card); }
void frmBooking::cmdstables_Click() { cards::open_side_screen<frmStables>(cards::tv_card); }
void frmBooking::cmdstats_Click() { cards::open_side_screen<frmQuickStat>(cards::tv_card); }
void frmBooking::cmdteams_Click() { cards::open_side_screen<frmTagTeams>(cards::tv_card); }
void frmBooking::cmdtitles_Click() { cards::open_side_screen<frmAltBelts>(cards::tv_card); }
void frmBooking::cmdturns_Click() { cards::open_side_screen<frmTurn>(cards::tv_card); }
void frmBooking::cmdnotepad_Click() { cards::open_notepad(*this, cards::tv_card); }

// ---- The card's own work --------------------------------------------------------------

// Someone on the player's card from Main Event to Opener can work today.
bool frmBooking::any_worker_for_the_booker() {
  // A wrestler file that cannot be opened counts as nobody available.
  if (!open_file(wres_stem)) return false;
  const bool found = find_record<WrestlerRecord>(wres_stem, [](const WrestlerRecord& w) {
    // A worker counts only with status "Nor", only when works_for_player holds, and only when
    // slot_position is less than card_position::jobber.
    if (!works_for_player() || trim(w.status) != "Nor") return false;
    return slot_position(player_fed_id) < card_position::jobber;
  });
  close_file(wres_stem);
  return found;
}

// The minimums and the rows the show's TV time slot leaves. A show that is
// not found keeps the Prime Time minimums, so an empty card never starts.
void frmBooking::apply_time_slot(const std::string& letter) {
  int first_unavailable = 12;
  min_matches = 4;
  min_segments = 8;
  if (letter == "E") {
    // For "E", for example, 3 matches and 7 segments are needed and rows 9 to 11 are greyed,
    // leaving slots 1 to 8.
    min_matches = 3, min_segments = 7, first_unavailable = 9;
  } else if (letter == "L") {
    min_matches = 3, min_segments = 6, first_unavailable = 7;
  } else if (letter == "G") {
    min_matches = 2, min_segments = 5, first_unavailable = 6;
  }
  // When no letter matches, first_unavailable stays 12 and the loop greys nothing; "G" greys the
  // six rows 6 to 11.
  for (int row = first_unavailable; row <= 11; ++row) {
    lblsegnum[row].set_caption("-");
    lbldescnum[row].set_caption("Not Available In This TV Time Slot");
    cmdbook[row].set_enabled(false);
    lblsegnum[row].set_back_color(unavailable_grey);
    lbldescnum[row].set_back_color(unavailable_grey);
  }
}
