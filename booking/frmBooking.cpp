#include "booking/frmBooking.h"

#include <vector>

#include "booking/frmBookSheet.h"
#include "booking/segment_summary.h"
#include "booking/staff_booker.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"
#include "games/frmNotepad.h"
#include "games/skinning.h"
#include "mainscreen/day_advance.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;

namespace {

constexpr std::uint32_t light_text = 0xF2E6C8;
constexpr std::uint32_t warn_text = 0xF0C860;
constexpr std::uint32_t unavailable_grey = 0x808080;

// Rows: row 0 is the opening credits, rows 1 to 11 the slots.
constexpr int row_top = 1620, row_step = 400, row_height = 360, label_drop = 45;

void set_button(forms::CommandButton& button, const std::string& caption, const std::string& tip = "") {
  button.set_caption(caption);
  button.set_tool_tip(tip);
}

void light(forms::Label& label, double points = 9, bool bold = false) {
  label.set_fore_color(light_text);
  label.set_font_size(points);
  label.set_font_bold(bold);
}

}  // namespace

frmBooking::frmBooking() : Form("frmBooking") {
  set_caption("Tarnvale : Television Booking Screen");
  set_size(12000, 8520);
  //  control                  left   top  width  height
  imgback.place(0, 0, 12000, 8520);
  imglogo.place(120, 120, 1080, 1080);
  lbltitle.place(240, 180, 11535, 480);
  lblsplit.place(240, 780, 4200, 300);
  cmbsplit.place(6480, 720, 2520, 360);
  lblbar.place(240, 1140, 11520, 60);
  lblsegment.place(240, 1260, 960, 300);
  lbldescription.place(1320, 1260, 7320, 300);
  lblcontrol.place(8760, 1260, 1320, 300);
  for (int row = 0; row <= 11; ++row) {
    const int top = row_top + row * row_step;
    // Labels sit a little lower so their text lines up with the button captions.
    lblsegnum[row].place(240, top + label_drop, 960, row_height - label_drop);
    lbldescnum[row].place(1320, top + label_drop, 7320, row_height - label_drop);
    cmdbook[row].place(8760, top, 1320, row_height);
  }
  lblwarn.place(240, 6480, 9840, 480);
  lblbar2.place(240, 7020, 11520, 60);
  cmddoshow.place(240, 7320, 2640, 600);
  cmdcancel.place(3120, 7320, 2160, 600);
  cmdauto.place(5520, 7320, 2160, 600);
  cmdback.place(7920, 7320, 2160, 600);
  // The side screens, down the right-hand edge.
  std::vector<forms::CommandButton*> side{&cmdroster, &cmdstats,   &cmdmanagers, &cmddebut,  &cmdturns,
                                          &cmdfeuds,  &cmdstables, &cmdteams,    &cmdtitles, &cmdnotepad};
  for (std::size_t k = 0; k < side.size(); ++k) side[k]->place(10320, 1260 + static_cast<int>(k) * 540, 1440, 480);

  imglogo.set_stretch(true);
  lbltitle.set_caption("Television Booking Sheet for ???");
  light(lbltitle, 16, true);
  lblsplit.set_caption("Limit official competitors to roster split");
  light(lblsplit);
  cmbsplit.set_editable(false);
  lblbar.set_back_color(light_text);
  lblbar2.set_back_color(light_text);
  lblsegment.set_caption("Segment");
  lbldescription.set_caption("Television Match Description");
  lblcontrol.set_caption("Control");
  for (forms::Label* heading : {&lblsegment, &lbldescription, &lblcontrol}) light(*heading, 10, true);
  for (int row = 0; row <= 11; ++row) {
    light(lblsegnum[row]);
    lblsegnum[row].set_alignment(forms::Align::center);
    light(lbldescnum[row]);
    cmdbook[row].set_caption("Book");
  }
  lbldescnum[0].set_caption("Opening Credits");
  cmdbook[0].set_visible(false);
  lblwarn.set_caption("Warning : You must have a minimum of 4 matches, and a minimum of 8 segments overall.");
  lblwarn.set_fore_color(warn_text);
  lblwarn.set_font_bold(true);

  set_button(cmddoshow, "Start The Show!", "Start the show.");
  set_button(cmdcancel, "Cancel Show", "Cancel the show (not advised!)");
  set_button(cmdauto, "Auto Booker");
  set_button(cmdback, "Back");
  set_button(cmdroster, "Roster", "View your roster.");
  set_button(cmdstats, "Stats");
  set_button(cmdmanagers, "Managers");
  set_button(cmddebut, "Debuts");
  set_button(cmdturns, "Turns", "View potential turns.");
  set_button(cmdfeuds, "Feuds", "View your current feuds.");
  set_button(cmdstables, "Stables");
  set_button(cmdteams, "Teams");
  set_button(cmdtitles, "Titles", "View your current titles.");
  set_button(cmdnotepad, "Notepad", "View your notepad.");

  cmdbook.on_click([this](int index) { cmdbook_Click(index); });
  cmddoshow.on_click([this] { cmddoshow_Click(); });
  cmdcancel.on_click([this] { cmdcancel_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  cmdauto.on_click([this] { cmdauto_Click(); });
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

void frmBooking::Form_Load() {
  cards::set_main_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  cards::blank_card(tv_card_slots);
  cmdauto.set_enabled(any_worker_for_the_booker());
  read_player_fed();
  if (cards::show_card_logo(imglogo)) {
    lbltitle.set_left(1320);
    lbltitle.set_width(10455);
    lblsplit.set_left(1320);
    cmbsplit.set_left(7560);
  }
  cards::fill_split_list(cmbsplit);
  set_up_screen();
  show();
}

void frmBooking::set_up_screen() {
  const std::string today_name = trim(format_date(game_date, "dddd"));
  std::string letter;
  if (open_file(tv_stem)) {
    if (find_record<TvShowRecord>(tv_stem, [&](const TvShowRecord& t) {
          return t.fed_id == player_fed_id && trim(t.day) == today_name;
        })) {
      lbltitle.set_caption("Television Booking Sheet For " + trim(tv_rec.name));
      letter = trim(tv_rec.slot);
    }
    close_file(tv_stem);
  }

  for (int row = 0; row <= 11; ++row) {
    lblsegnum[row].set_caption(std::to_string(row));
    lbldescnum[row].set_tool_tip("");
  }

  int matches = 0, segments = 0;
  if (open_file(match_stem)) {
    const int32_t count = match_count;
    for (int32_t n = 1; n <= count && n <= tv_card_slots; ++n) {
      if (!read_record(match_stem, n)) break;
      const int row = static_cast<int>(n);
      if (match_rec.segment_type == segment_kind::empty) {
        lbldescnum[row].set_caption("<Nothing Booked>");
        cmdbook[row].set_caption("Book");
      } else {
        ++segments;
        if (match_rec.segment_type == segment_kind::match) ++matches;
        // The summary reads other files through the shared buffers; the
        // segment itself stays in match_rec.
        lbldescnum[row].set_caption(segment_summary());
        cmdbook[row].set_caption("Remove");
      }
      lbldescnum[row].set_tool_tip(cards::title_tool_tip());
    }
    close_file(match_stem);
  }

  apply_time_slot(letter);
  lblwarn.set_caption("Warning : You must have a minimum of " + std::to_string(min_matches) +
                      " matches, and a minimum of " + std::to_string(min_segments) + " segments overall.");
  cmddoshow.set_enabled(matches >= min_matches && segments >= min_segments);
}

// ---- Slots -------------------------------------------------------------------------

void frmBooking::cmdbook_Click(int index) {
  if (index < 1 || index > tv_card_slots) return;
  if (cmdbook[index].caption() == "Book") {
    ppv_card = flag_false;
    match_pos = index;
    forms::load<frmBookSheet>();
    return;
  }
  if (forms::msg_box("Are you sure you wish to remove this booking?", forms::Buttons::yes_no, forms::Icon::none,
                     "Remove?") != forms::Answer::yes) {
    return;
  }
  if (!open_file(match_stem)) return;
  match_pos = index;
  match_rec = SegmentRecord::blank();
  write_record(match_stem, index);
  close_file(match_stem);
  set_up_screen();
}

// ---- Start, Cancel, Back and the booker ------------------------------------------------

void frmBooking::cmddoshow_Click() {
  if (forms::msg_box("Are you sure you wish to start this show?", forms::Buttons::yes_no, forms::Icon::none,
                     "Sure?") != forms::Answer::yes) {
    return;
  }
  // The show screen opens here on the card in "match.dat" (not as an event)
  // once it is part of the game.
  leave();
}

void frmBooking::cmdcancel_Click() {
  if (forms::msg_box("Are You Sure You Wish To Cancel The Show?", forms::Buttons::yes_no, forms::Icon::critical,
                     "Cancel?") != forms::Answer::yes) {
    return;
  }
  bool show_cancelled = true;
  forms::instance<frmMainScreen>().post_booking(show_cancelled);
  leave();
}

void frmBooking::cmdback_Click() {
  if (forms::msg_box("Are you sure you wish to go back? It will erase any booking you have done so far.",
                     forms::Buttons::yes_no, forms::Icon::critical, "Confirm") != forms::Answer::yes) {
    return;
  }
  leave();
}

void frmBooking::cmdauto_Click() { forms::load<frmAutoBook>(); }

// ---- Side screens ---------------------------------------------------------------------
// Each screen returns to this card; they open from here once they are part of the game.

void frmBooking::cmddebut_Click() { opened_from = 1; }
void frmBooking::cmdfeuds_Click() { opened_from = 1; }
void frmBooking::cmdmanagers_Click() { opened_from = 1; }
void frmBooking::cmdroster_Click() { opened_from = 1; }
void frmBooking::cmdstables_Click() { opened_from = 1; }
void frmBooking::cmdstats_Click() { opened_from = 1; }
void frmBooking::cmdteams_Click() { opened_from = 1; }
void frmBooking::cmdtitles_Click() { opened_from = 1; }
void frmBooking::cmdturns_Click() { opened_from = 1; }
void frmBooking::cmdnotepad_Click() {
  notepad_opened_from = 1;
  forms::load<frmNotepad>();
}

// ---- The card's own work --------------------------------------------------------------

// Someone on the player's card from Main Event to Opener can work today.
bool frmBooking::any_worker_for_the_booker() {
  if (!open_file(wres_stem)) return false;
  const bool found = find_record<WrestlerRecord>(wres_stem, [](const WrestlerRecord& w) {
    if (!works_for_player() || trim(w.status) != "Nor") return false;
    const int16_t position = slot_position(player_fed_id);
    return position >= card_position::main_event && position < card_position::jobber;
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
    min_matches = 3, min_segments = 7, first_unavailable = 9;
  } else if (letter == "L") {
    min_matches = 3, min_segments = 6, first_unavailable = 7;
  } else if (letter == "G") {
    min_matches = 2, min_segments = 5, first_unavailable = 6;
  }
  for (int row = first_unavailable; row <= 11; ++row) {
    lblsegnum[row].set_caption("-");
    lbldescnum[row].set_caption("Not Available In This TV Time Slot");
    cmdbook[row].set_enabled(false);
    lblsegnum[row].set_back_color(unavailable_grey);
    lbldescnum[row].set_back_color(unavailable_grey);
  }
}

void frmBooking::leave() {
  cards::set_main_enabled(true);
  unload();
}

// ---- Routines both cards share ------------------------------------------------------

namespace cards {

bool blank_card(int slots) {
  match_rec = SegmentRecord::blank();
  const std::vector<SegmentRecord> records(static_cast<std::size_t>(slots), match_rec);
  return rewrite_file(match_stem, records);
}

void set_main_enabled(bool enabled) {
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().set_enabled(enabled);
}

bool show_card_logo(forms::Image& logo) {
  const std::string name = trim(promo_rec.logo);
  const std::string path = name == none_text ? std::string() : picture_path("logos", name);
  logo.set_visible(!path.empty());
  if (path.empty()) return false;
  logo.set_picture(path);
  return true;
}

void fill_split_list(forms::ComboBox& list) {
  list.clear();
  list.add_item("All");
  for (const std::string& split : promo_rec.split_name) {
    if (trim(split) != none_text && !trim(split).empty()) list.add_item(trim(split));
  }
  list.set_text("All");
  list.set_enabled(list.list_count() > 1);
}

std::string title_tool_tip() {
  const std::string title = trim(match_rec.title_name);
  if (title == none_text || title.empty()) return "";
  return title + (match_rec.segment_type == segment_kind::match ? " Title Match!" : " Title Segment!");
}

}  // namespace cards
