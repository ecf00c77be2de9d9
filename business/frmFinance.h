// The finance report: the promotion's money and a statement of income and
// expenditure for the month so far and the two months before it, read once
// when the report opens. Its buttons open the wage bill, the bank loan, the
// merchandise top sellers, the ticket prices, the charity donation and the
// notepad; the report itself writes nothing.
#pragma once

#include <array>

#include "core/records.h"
#include "forms/forms.h"

class frmFinance : public forms::Form {
 public:
  frmFinance();
  void Form_Load() override;

  // The number of the player's workers, anyone with the promotion in one of
  // his employer slots; the top sellers need ten.
  static int player_worker_count();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblmoney{this, "lblmoney"};

  // The column headings.
  forms::Label lbllastmonth2{this, "lbllastmonth2"};
  forms::Label lbllastmonth{this, "lbllastmonth"};
  forms::Label lblthismonth{this, "lblthismonth"};

  // Income: the row labels, then the three columns, two months ago first.
  forms::Label lbllastincome{this, "lbllastincome"};
  forms::Label lbllastticket{this, "lbllastticket"};
  forms::Label txtlastticket2{this, "txtlastticket2"};
  forms::Label txtlastticket{this, "txtlastticket"};
  forms::Label txtticket{this, "txtticket"};
  forms::Label lbllastppv{this, "lbllastppv"};
  forms::Label txtlastppv2{this, "txtlastppv2"};
  forms::Label txtlastppv{this, "txtlastppv"};
  forms::Label txtppv{this, "txtppv"};
  forms::Label lbllastsponsor{this, "lbllastsponsor"};
  forms::Label txtlastsponsor2{this, "txtlastsponsor2"};
  forms::Label txtlastsponsor{this, "txtlastsponsor"};
  forms::Label txtsponsor{this, "txtsponsor"};
  forms::Label lbllastmerchin{this, "lbllastmerchin"};
  forms::Label txtlastmerchin2{this, "txtlastmerchin2"};
  forms::Label txtlastmerchin{this, "txtlastmerchin"};
  forms::Label txtmerchin{this, "txtmerchin"};
  forms::Label lbllasttotalincome{this, "lbllasttotalincome"};
  forms::Label txtlasttotalin2{this, "txtlasttotalin2"};
  forms::Label txtlasttotalin{this, "txtlasttotalin"};
  forms::Label txttotalin{this, "txttotalin"};

  // Expenditure.
  forms::Label lbllastout{this, "lbllastout"};
  forms::Label lbllastwres{this, "lbllastwres"};
  forms::Label txtlastwres2{this, "txtlastwres2"};
  forms::Label txtlastwres{this, "txtlastwres"};
  forms::Label txtwres{this, "txtwres"};
  forms::Label lbllaststaff{this, "lbllaststaff"};
  forms::Label txtlaststaff2{this, "txtlaststaff2"};
  forms::Label txtlaststaff{this, "txtlaststaff"};
  forms::Label txtstaff{this, "txtstaff"};
  forms::Label lbllastprod{this, "lbllastprod"};
  forms::Label txtlastprod2{this, "txtlastprod2"};
  forms::Label txtlastprod{this, "txtlastprod"};
  forms::Label txtprod{this, "txtprod"};
  forms::Label lbllastmerchout{this, "lbllastmerchout"};
  forms::Label txtlastmerchout2{this, "txtlastmerchout2"};
  forms::Label txtlastmerchout{this, "txtlastmerchout"};
  forms::Label txtmerchout{this, "txtmerchout"};
  forms::Label lbllastad{this, "lbllastad"};
  forms::Label txtlastad2{this, "txtlastad2"};
  forms::Label txtlastad{this, "txtlastad"};
  forms::Label txtad{this, "txtad"};
  forms::Label lbllasttotalout{this, "lbllasttotalout"};
  forms::Label txtlasttotalout2{this, "txtlasttotalout2"};
  forms::Label txtlasttotalout{this, "txtlasttotalout"};
  forms::Label txttotalout{this, "txttotalout"};
  forms::Label lbllasttotal{this, "lbllasttotal"};
  forms::Label txtlasttotal2{this, "txtlasttotal2"};
  forms::Label txtlasttotal{this, "txtlasttotal"};
  forms::Label txttotal{this, "txttotal"};

  forms::Label lblcontrols{this, "lblcontrols"};
  forms::CommandButton cmdwages{this, "cmdwages"};
  forms::CommandButton cmdloan{this, "cmdloan"};
  forms::CommandButton cmdmerch{this, "cmdmerch"};
  forms::CommandButton cmdtickets{this, "cmdtickets"};
  forms::CommandButton cmdcharity{this, "cmdcharity"};
  forms::CommandButton cmdback{this, "cmdback"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};

 private:
  // One line of the statement: its label and its three figures, two
  // months ago, one month ago and this month so far.
  struct Line {
    forms::Label* label;
    std::array<forms::Label*, 3> values;
  };
  std::array<Line, 12> lines();

  void cmdwages_Click();
  void cmdloan_Click();
  void cmdmerch_Click();
  void cmdtickets_Click();
  void cmdcharity_Click();
  void cmdback_Click();
  void cmdnotepad_Click();

  // The figures of one month into column `column` (0 two months ago).
  void fill_column(int column, const core::MonthFinance& month);
};
