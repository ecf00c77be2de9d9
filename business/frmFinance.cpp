/*
 * Builds and fills the finance report. The constructor lays out a statement of twelve lines, each
 * with three figure columns, plus a row of buttons; the layout constants and the table from
 * lines() keep positions and captions in step. Form_Load reads the player's promotion once, shows
 * its money and passes each of the three stored month blocks to fill_column. fill_column works out
 * the totals through finance_office and writes one figure per line. The buttons open other
 * screens, and the merchandise button first counts the player's workers in the worker file.
 */
#include "business/frmFinance.h"

#include <initializer_list>

#include "business/fed_office.h"
#include "business/finance_office.h"
#include "business/frmCharity.h"
#include "business/frmLoan.h"
#include "business/frmTicket.h"
#include "business/frmTopSellers.h"
#include "business/frmWages.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "games/frmNotepad.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace frmFinance_screen {

// The statement: a column of row labels and three columns of figures.
constexpr int fin_label_left = 240;
// Labels start at 240 and end at 3480, leaving a 120 gap before the first figure column at 3600.
constexpr int fin_label_width = 3240;
constexpr int column_left = 3600;
constexpr int column_width = 2040;
// A step of 2160 on a width of 2040 leaves 120 between columns, which start at 3600, 5760 and
// 7920; the last ends at 9960, inside the 10200-wide form.
constexpr int column_step = 2160;
constexpr int statement_top = 1380;
constexpr int row_step = 330;
// Row 0 sits at 1380 and row 6 at 1380 + 6 * 330 = 3360.
constexpr int row_top(int row) { return statement_top + row * row_step; }
// The rows of the statement's lines: income after its heading row, then
// expenditure after its own, then the total.
constexpr std::array<int, 12> line_rows{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};

// The buttons along the bottom.
constexpr int button_top = 6480;
constexpr int fin_button_width = 1560;
// The six bottom buttons start at 240 + b * 1632, so the sixth starts at 8400 and ends at 9960,
// inside the form.
constexpr int button_step = 1632;

}  // namespace frmFinance_screen

frmFinance::frmFinance() : Form("frmFinance") {
  using namespace frmFinance_screen;
  set_caption("Tarnvale : Finance");
  set_size(10200, 7320);
  //  control              left   top  width  height
  imgback.place(0, 0, 10200, 7320);
  lbltitle.place(240, 180, 7200, 480);
  cmdnotepad.place(8160, 240, 1800, 420);
  lblmoney.place(240, 780, 7200, 360);

  lbllastincome.place(fin_label_left, row_top(0), fin_label_width, 300);
  forms::Label* headings[] = {&lbllastmonth2, &lbllastmonth, &lblthismonth};
  // Each heading sits over its column of figures, in the same order: two months ago, one month
  // ago, this month.
  for (int c = 0; c < 3; ++c) headings[c]->place(column_left + c * column_step, row_top(0), column_width, 300);
  // Row 6 is the Expenditure heading, which is why line_rows skips it, just as it skips row 0.
  lbllastout.place(fin_label_left, row_top(6), fin_label_width, 300);
  // line_rows[k] gives the row of all[k], so both must keep twelve entries in the same order.
  const std::array<Line, 12> all = lines();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const int top = row_top(line_rows[k]);
    // Line labels are indented 240 past the section headings and narrowed by 240, so they end at
    // 3480 like the headings.
    all[k].label->place(fin_label_left + 240, top, fin_label_width - 240, 300);
    for (int c = 0; c < 3; ++c) {
      all[k].values[static_cast<std::size_t>(c)]->place(column_left + c * column_step, top, column_width, 300);
    }
  }

  lblcontrols.place(240, button_top - 420, 7200, 360);
  forms::CommandButton* bottom[] = {&cmdwages, &cmdloan, &cmdmerch, &cmdtickets, &cmdcharity, &cmdback};
  for (int b = 0; b < 6; ++b) bottom[b]->place(240 + b * button_step, button_top, fin_button_width, 480);

  lbltitle.set_caption("Your Finance");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  lblmoney.set_caption("Current Finance: $");
  lblmoney.set_tool_tip("Your current money.");
  lblmoney.set_font_size(12);
  lblmoney.set_font_bold(true);
  lblmoney.set_fore_color(light_text);
  lblcontrols.set_caption("Financial Controls");
  lblcontrols.set_font_size(11);
  set_heading_style(lblcontrols);

  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lbllastincome, "Income", "Money coming in."},
           {&lbllastmonth2, "2 Months Ago", "Last month's stats."},
           {&lbllastmonth, "1 Month Ago", "Last month's stats."},
           {&lblthismonth, "This Month (so far)", "This month's stats (so far)."},
           {&lbllastticket, "Ticket Sales",
            "Ticket sales from Tv shows, house shows (not seen in the game) and big events."},
           {&lbllastppv, "Pay-Per-View Revenue", "Money paid by PPV companies to show your product."},
           {&lbllastsponsor, "Sponsorship Money", "Total money paid by your sponsors to be on your shows."},
           {&lbllastmerchin, "Merchandise Sales", "Total merchandise sold."},
           {&lbllasttotalincome, "Total Income", ""},
           {&lbllastout, "Expenditure", "Money going out."},
           {&lbllastwres, "Worker Costs", "Costs for workers (wages, legal fees, etc)."},
           {&lbllaststaff, "Staff Costs", "Costs for staff (wages, legal fees, etc)."},
           {&lbllastprod, "Production Costs", "Costs for lighting, pyros, Tv costs, etc."},
           {&lbllastmerchout, "Merchandise Costs", "The cost of producing merchandise."},
           {&lbllastad, "Advertising Costs", "Costs for putting out adverts on TV, radio, magazines, etc."},
           {&lbllasttotalout, "Total Expenditure", ""},
           {&lbllasttotal, "Total", "Total profit\\loss."},
       }) {
    c.label->set_caption(c.caption);
    // A label with an empty tool tip gets no tool tip at all.
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    // Every row label and both section headings get the heading style; the loop below then
    // enlarges only the two section headings.
    set_heading_style(*c.label);
  }
  for (forms::Label* heading : {&lbllastincome, &lbllastout}) heading->set_font_size(11);
  for (forms::Label* heading : headings) heading->set_alignment(forms::Align::right);
  for (const Line& line : all) {
    for (forms::Label* value : line.values) {
      value->set_caption("???");
      value->set_alignment(forms::Align::right);
      value->set_fore_color(light_text);
    }
  }
  // The income, expenditure and overall total lines are bold in all three columns.
  for (forms::Label* total : {&txtlasttotalin2, &txtlasttotalin, &txttotalin, &txtlasttotalout2, &txtlasttotalout,
                              &txttotalout, &txtlasttotal2, &txtlasttotal, &txttotal}) {
    total->set_font_bold(true);
  }

  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  for (const Button& b : std::initializer_list<Button>{
           {&cmdwages, "Wages", "View Your Current Wage Breakdown"},
           {&cmdloan, "Loan Details", "Apply for a loan\\Repay a loan."},
           {&cmdmerch, "Merchandise", "View Your Current Merchandise Top Sellers"},
           {&cmdtickets, "Ticket Prices", "Set your ticket prices."},
           {&cmdcharity, "Charity", "Donate money to charity."},
           {&cmdback, "Back", ""},
           {&cmdnotepad, "Notepad", ""},
       }) {
    b.button->set_caption(b.caption);
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  cmdwages.on_click([this] { cmdwages_Click(); });
  cmdloan.on_click([this] { cmdloan_Click(); });
  cmdmerch.on_click([this] { cmdmerch_Click(); });
  cmdtickets.on_click([this] { cmdtickets_Click(); });
  cmdcharity.on_click([this] { cmdcharity_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  cmdnotepad.on_click([this] { cmdnotepad_Click(); });
  set_way_out(cmdback);
}

// The order sets both the row through line_rows and the figure through fill_column: entry 4 is the
// income total, 10 the expenditure total and 11 the overall total.
std::array<frmFinance::Line, 12> frmFinance::lines() {
  return {{
      {&lbllastticket, {&txtlastticket2, &txtlastticket, &txtticket}},
      {&lbllastppv, {&txtlastppv2, &txtlastppv, &txtppv}},
      {&lbllastsponsor, {&txtlastsponsor2, &txtlastsponsor, &txtsponsor}},
      {&lbllastmerchin, {&txtlastmerchin2, &txtlastmerchin, &txtmerchin}},
      {&lbllasttotalincome, {&txtlasttotalin2, &txtlasttotalin, &txttotalin}},
      {&lbllastwres, {&txtlastwres2, &txtlastwres, &txtwres}},
      {&lbllaststaff, {&txtlaststaff2, &txtlaststaff, &txtstaff}},
      {&lbllastprod, {&txtlastprod2, &txtlastprod, &txtprod}},
      {&lbllastmerchout, {&txtlastmerchout2, &txtlastmerchout, &txtmerchout}},
      {&lbllastad, {&txtlastad2, &txtlastad, &txtad}},
      {&lbllasttotalout, {&txtlasttotalout2, &txtlasttotalout, &txttotalout}},
      {&lbllasttotal, {&txtlasttotal2, &txtlasttotal, &txttotal}},
  }};
}

// A promotion missing from the file leaves the screen's own texts.
void frmFinance::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  if (fed_office::read_player_promotion()) {
    // Works from a copy of promo_rec as it stands right after the read.
    const PromotionRecord fed = promo_rec;
    // A promotion with merchandising at 0 cannot open the top sellers.
    if (fed.merchandising == 0) cmdmerch.set_enabled(false);
    finance_office::show_report_money(fed.money);
    // Two months ago is the third block, this month the first.
    for (int column = 0; column < 3; ++column) fill_column(column, fed.finance[static_cast<std::size_t>(2 - column)]);
  }
  show();
  // The main screen is hidden only after this form is shown; cmdback_Click brings it back before
  // unloading.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

void frmFinance::fill_column(int column, const MonthFinance& month) {
  // The three totals are worked out from the month's own figures, not read as stored values.
  const finance_office::MonthTotals totals = finance_office::month_totals(month);
  // The order must match lines(): the totals sit at indexes 4, 10 and 11, between the figures they
  // sum.
  const std::array<int64_t, 12> figures{month.ticket_sales,     month.ppv_revenue,      month.sponsor_money,
                                        month.merch_sales,      totals.income,          month.worker_costs,
                                        month.staff_costs,      month.production_costs, month.merch_costs,
                                        month.advertising_costs, totals.expenditure,    totals.total};
  const std::array<Line, 12> all = lines();
  for (std::size_t k = 0; k < all.size(); ++k) {
    all[k].values[static_cast<std::size_t>(column)]->set_caption(finance_office::money_text(figures[k]));
  }
}

// Returns 0 when the worker file cannot be opened. Otherwise it reads records 1 to wres_count,
// stops at the first read that fails, counts those for which works_for_player holds, and closes
// the file.
int frmFinance::player_worker_count() {
  int count = 0;
  if (!open_file(wres_stem)) return 0;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (works_for_player()) ++count;
  }
  close_file(wres_stem);
  return count;
}

// ---- The buttons ----------------------------------------------------------------------

void frmFinance::cmdwages_Click() { forms::load<frmWages>(); }
void frmFinance::cmdloan_Click() { forms::load<frmLoan>(); }
void frmFinance::cmdtickets_Click() { forms::load<frmTicket>(); }
void frmFinance::cmdcharity_Click() { forms::load<frmCharity>(); }

void frmFinance::cmdmerch_Click() {
  // A player with 9 workers gets the message, and the top sellers open only from 10 workers up.
  if (player_worker_count() < 10) {
    forms::msg_box("Sorry, this feature is not currently available.", forms::Buttons::ok, forms::Icon::critical,
                   "Sorry");
    return;
  }
  forms::load<frmTopSellers>();
}

void frmFinance::cmdnotepad_Click() {
  frmNotepad::open(*this, 5);
}

void frmFinance::cmdback_Click() {
  // Shows the main screen that Form_Load hid, then unloads the report.
  return_to_main_screen();
  unload();
}
