/*
 * Pages through the saved show history one record at a time. Form_Load opens the history file and
 * starts at history_count. Every move sets history_pos and calls showcurrentrecord, which reads
 * that record into history_rec and fills the header and up to eleven segment rows. First,
 * previous, next and last moves go through browsed_position, while best and worst scan every
 * record for the extreme rating. The main screen is disabled while this form is open; Close closes
 * the file and enables the main screen again.
 */
#include "mainscreen/frmHistory.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/dates.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {


// Row k sits at 1800 + k * 360, so the eleventh row (k = 10) spans 5400 to 5700, just above the
// buttons at 5940.
constexpr int row_top = 1800;
constexpr int row_height = 360;

}  // namespace

frmHistory::frmHistory() : Form("frmHistory") {
  set_caption("Tarnvale : History");
  set_size(12000, 6840);
  //  control              left   top  width  height
  imgback.place(0, 0, 12000, 6840);
  lbltitle.place(240, 180, 11520, 420);
  lblnum.place(240, 780, 840, 285);
  txtnum.place(1080, 780, 1320, 285);
  lbldate.place(2520, 780, 600, 285);
  txtdate.place(3120, 780, 2400, 285);
  lblfed.place(5640, 780, 1140, 285);
  txtfed.place(6840, 780, 960, 285);
  lbloverall.place(7920, 780, 1560, 285);
  txtoverall.place(9480, 780, 900, 285);
  lblbar.place(240, 1170, 11520, 15);
  lblsegment.place(240, 1440, 960, 285);
  lbldescription.place(1320, 1440, 9240, 285);
  lblratings.place(10680, 1440, 1080, 285);
  // The label arrays are indexed 0 to 10, while showcurrentrecord and set_row_visible count rows 1
  // to 11.
  for (int k = 0; k < 11; ++k) {
    const int top = row_top + k * row_height;
    lblsegnum[k].place(240, top, 960, 300);
    lbldescnum[k].place(1320, top, 9240, 300);
    lblrating[k].place(10680, top, 1080, 300);
  }
  cmdfirst.place(240, 5940, 1560, 480);
  cmdprevious.place(1900, 5940, 1560, 480);
  cmdnext.place(3560, 5940, 1560, 480);
  cmdlast.place(5220, 5940, 1560, 480);
  cmdbest.place(6880, 5940, 1560, 480);
  cmdworst.place(8540, 5940, 1560, 480);
  cmdclose.place(10200, 5940, 1560, 480);

  lbltitle.set_caption("Recap Sheet for ???");
  set_title_style(lbltitle);
  // A rule drawn as a thin bar, whatever the font.
  lblbar.set_back_color(gold_text);
  lblnum.set_caption("Record");
  lbldate.set_caption("Held");
  lblfed.set_caption("Promotion");
  lbloverall.set_caption("Overall Rating");
  lblsegment.set_caption("Segment");
  lbldescription.set_caption("Match Description");
  lblratings.set_caption("Rating");
  for (forms::Label* heading : {&lblnum, &lbldate, &lblfed, &lbloverall, &lblsegment, &lbldescription, &lblratings}) {
    set_heading_style(*heading);
  }
  lblsegment.set_alignment(forms::Align::center);
  lblratings.set_alignment(forms::Align::center);
  txtnum.set_caption("??? of ????");
  txtoverall.set_caption("???%");
  for (forms::Label* value : {&txtnum, &txtdate, &txtfed, &txtoverall}) value->set_fore_color(light_text);
  for (int k = 0; k < 11; ++k) {
    lblsegnum[k].set_caption(std::to_string(k + 1));
    lblsegnum[k].set_alignment(forms::Align::center);
    lblrating[k].set_caption("???%");
    lblrating[k].set_alignment(forms::Align::center);
    for (forms::Label* cell : {&lblsegnum[k], &lbldescnum[k], &lblrating[k]}) cell->set_fore_color(light_text);
  }

  cmdfirst.set_caption("First Show");
  cmdprevious.set_caption("Previous Show");
  cmdnext.set_caption("Next Show");
  cmdlast.set_caption("Last Show");
  cmdbest.set_caption("Best Show");
  cmdworst.set_caption("Worst Show");
  cmdclose.set_caption("Close");
  cmdclose.set_tool_tip("Close this window.");

  cmdfirst.on_click([this] { cmdfirst_Click(); });
  cmdprevious.on_click([this] { cmdprevious_Click(); });
  cmdnext.on_click([this] { cmdnext_Click(); });
  cmdlast.on_click([this] { cmdlast_Click(); });
  cmdbest.on_click([this] { cmdbest_Click(); });
  cmdworst.on_click([this] { cmdworst_Click(); });
  cmdclose.on_click([this] { cmdclose_Click(); });
  set_way_out(cmdclose);
}

void frmHistory::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  history_len = HistoryRecord::length;
  open_file(history_stem);
  // Browsing opens on the last record.
  history_pos = history_count;
  showcurrentrecord();
  show();
  // The main screen is disabled only after the form is shown; cmdclose_Click enables it again.
  set_main_enabled(false);
}

void frmHistory::showcurrentrecord() {
  // Everything is reset to enabled and visible first, because the previous record may have
  // disabled buttons or hidden rows.
  for (forms::CommandButton* b : {&cmdnext, &cmdprevious, &cmdlast, &cmdfirst}) b->set_enabled(true);
  for (int row = 1; row <= 11; ++row) set_row_visible(row, true);

  // The main screen offers the history only when it holds a show; should the
  // file be empty after all, there is nothing to page through or rank.
  if (history_count == 0 || !read_record(history_stem, history_pos)) {
    for (int row = 1; row <= 11; ++row) set_row_visible(row, false);
    for (forms::CommandButton* b : {&cmdnext, &cmdprevious, &cmdlast, &cmdfirst, &cmdbest, &cmdworst}) {
      b->set_enabled(false);
    }
    return;
  }

  // The caption reads, for example, "3 of 10".
  txtnum.set_caption(std::to_string(history_pos) + " of " + std::to_string(history_count));
  lbltitle.set_caption(trim(history_rec.title));
  txtoverall.set_caption(std::to_string(history_rec.show_rating) + "%");
  txtdate.set_caption(format_date(history_rec.show_date, "dd mmmm yyyy"));
  txtfed.set_caption(trim(history_rec.fed_initials));
  for (int row = 1; row <= 11; ++row) {
    const std::string line = trim(history_rec.segment_lines[row - 1]);
    // Rows whose line equals none_text are hidden. Shown rows get both a description and their
    // rating.
    if (line != none_text) {
      lbldescnum[row - 1].set_caption(line);
      lblrating[row - 1].set_caption(trim(history_rec.segment_ratings[row - 1]));
    } else {
      set_row_visible(row, false);
    }
  }
  // With a single record, both of these checks apply and all four paging buttons end up disabled.
  if (history_pos == history_count) {
    cmdnext.set_enabled(false);
    cmdlast.set_enabled(false);
  }
  if (history_pos == 1) {
    cmdprevious.set_enabled(false);
    cmdfirst.set_enabled(false);
  }
}

// ---- Browsing -------------------------------------------------------------------

void frmHistory::cmdfirst_Click() { browse(Browse::first); }
void frmHistory::cmdprevious_Click() { browse(Browse::previous); }
void frmHistory::cmdnext_Click() { browse(Browse::next); }
void frmHistory::cmdlast_Click() { browse(Browse::last); }

void frmHistory::cmdbest_Click() { show_rated(true); }
void frmHistory::cmdworst_Click() { show_rated(false); }

void frmHistory::cmdclose_Click() {
  close_file(history_stem);
  set_main_enabled(true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

void frmHistory::browse(Browse step) {
  // When browsed_position gives no target, the position and the display stay unchanged.
  const std::optional<int32_t> target = browsed_position(history_pos, history_count, step);
  if (!target) return;
  history_pos = *target;
  showcurrentrecord();
}

// The best (or worst) rated show; only a strictly better rating replaces the
// choice, so ties go to the earliest show and record 1 stands when nothing
// beats the starting value.
void frmHistory::show_rated(bool best) {
  // For example, ratings 40, 70, 70 make best choose record 2, since the second 70 is not strictly
  // greater. If every rating is 100, worst stays at record 1.
  int16_t extreme = best ? 0 : 100;
  int32_t chosen = 1;
  for (int32_t p = 1; p <= history_count; ++p) {
    // A failed read ends the scan early, and the best record found so far is used.
    if (!read_record(history_stem, p)) break;
    const int16_t rating = history_rec.show_rating;
    if (best ? rating > extreme : rating < extreme) {
      extreme = rating;
      chosen = p;
    }
  }
  history_pos = chosen;
  // The scan left history_rec holding the last record read, so showcurrentrecord reads the chosen
  // one again.
  showcurrentrecord();
}

// The row is 1-based and maps to index row - 1 in the three label arrays.
void frmHistory::set_row_visible(int row, bool visible) {
  lblsegnum[row - 1].set_visible(visible);
  lbldescnum[row - 1].set_visible(visible);
  lblrating[row - 1].set_visible(visible);
}
