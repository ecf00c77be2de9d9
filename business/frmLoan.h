// The bank loan of the player's promotion: without a loan, one of 100,000 to
// 5,000,000 dollars with its pay-back length and monthly repayment, which the
// bank grants when the promotion already holds a quarter of it; with one,
// that loan and its repayment in one go, interest by difficulty. The monthly
// repayments are charged on the 1st of each month.
#pragma once

#include "forms/forms.h"

class frmLoan : public forms::Form {
 public:
  frmLoan();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblstatus{this, "lblstatus"};
  forms::Label txtstatus{this, "txtstatus"};
  forms::Label lblamount{this, "lblamount"};
  forms::Label txtamount{this, "txtamount"};
  forms::HScrollBar hsamount{this, "hsamount"};
  forms::Label lbldividor{this, "lbldividor"};
  forms::Label lblfor{this, "lblfor"};
  forms::Label txtfor{this, "txtfor"};
  forms::Label lblcost{this, "lblcost"};
  forms::Label txtcost{this, "txtcost"};
  forms::Label lblpaid{this, "lblpaid"};
  forms::Label txtpaid{this, "txtpaid"};
  forms::CommandButton cmddoit{this, "cmddoit"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsamount_Change();
  void cmddoit_Click();
  void cmdback_Click();

  // The length and monthly repayment of the loan on offer.
  void loan_repayment();
  // The length, monthly repayment and amount paid back of the running loan.
  void current_loan();
  void apply_for_loan();
  void repay_loan();
};
