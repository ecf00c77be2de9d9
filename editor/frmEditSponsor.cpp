/*
 * Lays out and runs the sponsor editor form. frame holds the list and navigation buttons, and the
 * RecordEditor hooks here move a sponsor between its record and the slogan box and two sliders.
 * Morality runs 0 to 100, and pay runs 0 to 1000, counted in thousands of dollars. Below the
 * fields, a three-by-five grid counts every sponsor on the file by morality row and pay column.
 * The grid is rebuilt when a record or the empty state is shown and when the list is filled. A new
 * sponsor gets the smallest id that no stored sponsor holds.
 */
#include "editor/frmEditSponsor.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;
using record_editor::number_text;

namespace frmEditSponsor_screen {

constexpr int form_width = 11760;
constexpr int form_height = 7680;
// The same width caps typing in the slogan box and sizes the stored slogan in take_fields.
constexpr int slogan_width = 40;


// The analysis grid: a column of row heads, then five pay columns.
constexpr int cell_left(int column) { return 2160 + (column - 1) * 1920; }
// Columns step 1920 apart, so column 1 starts at 2160 and column 5 at 9840, each 1560 wide with
// 360 between them.
constexpr int cell_width = 1560;
// Rows step 390 apart and cells are 300 high: row 0 starts at 6300, row 2 at 7080.
constexpr int row_top(int row) { return 6300 + row * 390; }

}  // namespace frmEditSponsor_screen

namespace sponsor_analysis {

// The bounds are strict: a pay of 800 falls in column 2 and 200 in column 5. A pay of 0 or below
// also falls in column 5.
int pay_column(int32_t pay) {
  if (pay > 1000) return 0;
  if (pay > 800) return 1;
  if (pay > 600) return 2;
  if (pay > 400) return 3;
  if (pay > 200) return 4;
  return 5;
}

// A morality of 70 falls in row 1 and 30 in row 2. Any morality below 0 also counts as low.
int morality_row(int16_t morality) {
  if (morality > 100) return -1;
  if (morality > 70) return 0;
  if (morality > 30) return 1;
  return 2;
}

}  // namespace sponsor_analysis

frmEditSponsor::frmEditSponsor() : Form("frmEditSponsor") {
  using namespace frmEditSponsor_screen;
  set_caption("Tarnvale : Edit Sponsors");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lstsponsors.place(360, 360, 3960, 3540);
  txtrecnum.place(360, 3960, 3960, 300);
  lblname.place(4680, 360, 3000, 270);
  txtname.place(4680, 660, 3960, 330);
  txtuid.place(8760, 690, 1200, 270);
  lblslogan.place(4680, 1140, 3000, 270);
  txtslogan.place(4680, 1440, 6720, 330);
  lblmorals.place(4680, 1980, 3000, 270);
  HSMorality.place(4680, 2280, 5280, 270);
  txtmorality.place(10200, 2280, 1200, 270);
  lblpay.place(4680, 2760, 3000, 270);
  HSPay.place(4680, 3060, 5280, 270);
  txtpay.place(10200, 3060, 1200, 270);
  frame.place_buttons(360, 4500, 1320, 420, 1440);
  lblbar.place(360, 5130, 11040, 30);
  lblanalysis.place(360, 5250, 11040, 330);
  // The heading spans 2160 to 11400, which is the right edge of column 5 (9840 + 1560).
  lblmoney.place(cell_left(1), 5580, 9240, 270);
  lblbracket1.place(cell_left(1), 5850, cell_width, 420);
  lblbracket2.place(cell_left(2), 5850, cell_width, 420);
  lblbracket3.place(cell_left(3), 5850, cell_width, 420);
  lblbracket4.place(cell_left(4), 5850, cell_width, 420);
  lblbracket5.place(cell_left(5), 5850, cell_width, 420);
  lblborder.place(360, 6270, 11040, 15);
  // A thin vertical rule at 2040, just left of the first pay column. It runs from the bracket
  // heads at 5850 down to 7410, past the low row's bottom at 7380.
  Label1.place(2040, 5850, 15, 1560);
  lblhigh.place(360, row_top(0), 1620, 300);
  lblnormal.place(360, row_top(1), 1620, 300);
  lbllow.place(360, row_top(2), 1620, 300);
  for (int row = 0; row < 3; ++row) {
    for (int column = 1; column <= 5; ++column) {
      forms::Label& cell = analysis_cell(row, column);
      cell.place(cell_left(column), row_top(row), cell_width, 300);
      cell.set_alignment(forms::Align::center);
      record_editor::field_label(cell, "???");
    }
  }

  lstsponsors.set_tool_tip("A list of sponsors currently in the database.");
  txtrecnum.set_tool_tip("The record number.");
  txtrecnum.set_fore_color(light_text);
  record_editor::field_label(lblname, "Sponsor Name", "The sponsor name.");
  txtname.set_tool_tip("The sponsor name.");
  txtuid.set_fore_color(light_text);
  record_editor::field_label(lblslogan, "Slogan", "The sponsor slogan.");
  txtslogan.set_tool_tip("The sponsor slogan.");
  txtslogan.set_max_length(slogan_width);
  record_editor::field_label(lblmorals, "Morality",
              "The higher the morality level, the less tolerant the sponsor is to risky material.");
  HSMorality.set_min(0);
  HSMorality.set_max(100);
  HSMorality.set_small_change(1);
  // Both changes are 1, so each click or page step moves the slider by a single unit.
  HSMorality.set_large_change(1);
  HSMorality.on_change([this] { HSMorality_Change(); });
  txtmorality.set_fore_color(light_text);
  record_editor::field_label(lblpay, "Payment", "How much the sponsor will pay, per show.");
  HSPay.set_min(0);
  HSPay.set_max(1000);
  HSPay.set_small_change(1);
  HSPay.set_large_change(1);
  HSPay.on_change([this] { HSPay_Change(); });
  txtpay.set_fore_color(light_text);

  lblbar.set_back_color(gold_text);
  lblborder.set_back_color(gold_text);
  Label1.set_back_color(gold_text);
  lblanalysis.set_caption("Analysis Of Sponsors");
  set_heading_style(lblanalysis);
  lblanalysis.set_alignment(forms::Align::center);
  record_editor::field_label(lblmoney, "Payment");
  lblmoney.set_alignment(forms::Align::center);
  record_editor::field_label(lblbracket1, "$1,000,000 - $800,000");
  record_editor::field_label(lblbracket2, "$800,000 - $600,000");
  record_editor::field_label(lblbracket3, "$600,000 - $400,000");
  record_editor::field_label(lblbracket4, "$400,000 - $200,000");
  record_editor::field_label(lblbracket5, "$200,000 - $0");
  for (forms::Label* head : {&lblbracket1, &lblbracket2, &lblbracket3, &lblbracket4, &lblbracket5})
    head->set_alignment(forms::Align::center);
  record_editor::field_label(lblhigh, "High Morality", "100% to 70%");
  record_editor::field_label(lblnormal, "Normal Morality", "70% to 30%");
  record_editor::field_label(lbllow, "Low Morality", "30% to 0%");
}

void frmEditSponsor::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

void frmEditSponsor::HSMorality_Change() { txtmorality.set_caption(number_text(HSMorality.value()) + "%"); }

void frmEditSponsor::HSPay_Change() {
  // The slider counts thousands, so 250 shows "$250000". The value 0 is handled apart because
  // appending "000" would show "$0000".
  txtpay.set_caption(HSPay.value() == 0 ? "$0" : "$" + std::to_string(HSPay.value()) + "000");
}

// ---- The record ------------------------------------------------------------------

// A value outside a slider's range shows at the nearest end, and the next
// store writes that.
void frmEditSponsor::show_fields(const SponsorRecord& rec) {
  txtslogan.set_text(trim(rec.slogan));
  HSMorality.set_value(rec.morality);
  // The caption is refreshed right after set_value, so it matches the slider whether or not
  // setting the value raises on_change.
  HSMorality_Change();
  HSPay.set_value(rec.pay);
  HSPay_Change();
  txtuid.set_caption(number_text(rec.id));
  // Each shown record recounts the whole file, so the grid reflects what is stored, not unsaved
  // edits on screen.
  show_sponsor_analysis();
}

void frmEditSponsor::show_empty() {
  txtslogan.set_text(std::string(record_editor::no_record_text));
  HSMorality.set_value(0);
  txtmorality.set_caption("0%");
  HSPay.set_value(0);
  txtpay.set_caption("$0");
  txtuid.set_caption("-");
  show_sponsor_analysis();
}

void frmEditSponsor::take_fields(SponsorRecord& rec) {
  rec.slogan = fixed_text(trim(txtslogan.text()), frmEditSponsor_screen::slogan_width);
  rec.fed_id = 0;
  rec.months_left = 0;
  // The slider's range of 0 to 100 fits an int16_t without loss.
  rec.morality = static_cast<int16_t>(HSMorality.value());
  rec.pay = HSPay.value();
}

bool frmEditSponsor::check_record() {
  return frame.name_check("Sponsor name already exists!", "Blank names are not allowed!");
}

SponsorRecord frmEditSponsor::new_record() {
  // new_sponsor_id must run first: it sets new_unique_id, which the new record then takes as its
  // id.
  new_sponsor_id();
  SponsorRecord rec = SponsorRecord::new_record();
  rec.id = new_unique_id;
  return rec;
}

// ---- The file --------------------------------------------------------------------

// Counts the sponsors of the file as stored, by pay column and morality row.
void frmEditSponsor::show_sponsor_analysis() {
  std::array<std::array<int, 5>, 3> counts{};
  for (int32_t p = 1; p <= spo_count; ++p) {
    const SponsorRecord rec = frame.record_at(p);
    const int column = sponsor_analysis::pay_column(rec.pay);
    const int row = sponsor_analysis::morality_row(rec.morality);
    // Pays above 1000 and moralities above 100 are left out. Otherwise, pay 350 with morality 50
    // gives row 1, column 4, and counts into counts[1][3].
    if (column > 0 && row >= 0) ++counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 1; column <= 5; ++column) {
      analysis_cell(row, column)
          .set_caption(number_text(counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)]));
    }
  }
}

forms::Label& frmEditSponsor::analysis_cell(int row, int column) {
  // The table is built on each call. Row must be 0 to 2 and column 1 to 5, because the indexing is
  // unchecked.
  const std::array<std::array<forms::Label*, 5>, 3> cells = {{
      {&lblhigh1, &lblhigh2, &lblhigh3, &lblhigh4, &lblhigh5},
      {&lblnormal1, &lblnormal2, &lblnormal3, &lblnormal4, &lblnormal5},
      {&lbllow1, &lbllow2, &lbllow3, &lbllow4, &lbllow5},
  }};
  return *cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
}

// The smallest sponsor id from 1 up that no sponsor of the file holds.
void frmEditSponsor::new_sponsor_id() {
  // With ids 1, 2 and 4 on file, the result is 3. Each candidate scans every sponsor record, and
  // the search stops below INT16_MAX.
  for (int16_t candidate = 1; candidate < INT16_MAX; ++candidate) {
    bool used = false;
    for (int32_t p = 1; p <= spo_count && !used; ++p) used = frame.record_at(p).id == candidate;
    if (!used) {
      new_unique_id = candidate;
      return;
    }
  }
}
