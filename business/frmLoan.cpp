/*
 * Shows and changes the player's bank loan. Form_Load opens over the finance report and picks a
 * mode from loan_term. With a running loan the slider is locked at that loan's step and the button
 * repays it; otherwise the slider picks a step from 1 to 50 and the button applies for that loan.
 * finance_office turns steps into amounts, lengths and repayments. Both actions read the promotion
 * again, check it, store the change through fed_office, update the report's money and close the
 * dialog. The button's caption decides which action runs.
 */
#include "business/frmLoan.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "business/fed_office.h"
#include "business/finance_office.h"
#include "core/globals.h"
#include "games/skinning.h"
#include "simulation/month_money.h"

using namespace core;

namespace frmLoan_screen {

constexpr const char* apply_caption = "Apply For Loan";
constexpr const char* repay_caption = "Repay Entire Loan";
constexpr int smallest_step = 1;
constexpr int largest_step = 50;
// Converts a stored loan amount back into a slider step, so a loan of 500,000 sets the slider to
// 5.
constexpr int step_dollars = 100000;

// Two columns: the row labels, and their values.
constexpr int loan_label_left = 240;
constexpr int loan_label_width = 2640;
constexpr int value_left = 3000;

// Adds in 64 bits and clamps to the int32 range, so 2,147,000,000 + 1,000,000 gives 2,147,483,647
// instead of wrapping.
int32_t money_plus(int32_t money, int64_t change) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{money} + change, INT32_MIN, INT32_MAX));
}

}  // namespace frmLoan_screen

frmLoan::frmLoan() : Form("frmLoan") {
  using namespace frmLoan_screen;
  set_caption("Tarnvale : Loans");
  set_size(6240, 4320);
  //  control              left   top  width  height
  imgback.place(0, 0, 6240, 4320);
  lbltitle.place(240, 180, 5760, 480);
  lblstatus.place(loan_label_left, 840, loan_label_width, 300);
  txtstatus.place(value_left, 840, 3000, 300);
  lblamount.place(loan_label_left, 1260, loan_label_width, 300);
  txtamount.place(value_left, 1260, 1200, 300);
  hsamount.place(4260, 1260, 1740, 300);
  lbldividor.place(240, 1740, 5760, 30);
  lblfor.place(loan_label_left, 1920, loan_label_width, 300);
  txtfor.place(value_left, 1920, 3000, 300);
  lblcost.place(loan_label_left, 2340, loan_label_width, 300);
  txtcost.place(value_left, 2340, 3000, 300);
  lblpaid.place(loan_label_left, 2760, loan_label_width, 300);
  txtpaid.place(value_left, 2760, 3000, 300);
  cmddoit.place(240, 3480, 2760, 480);
  cmdback.place(3240, 3480, 2760, 480);

  lbltitle.set_caption("Loan Details");
  set_title_style(lbltitle);
  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblstatus, "Status", "The status of your loan."},
           {&lblamount, "Amount", "The amount you wish to borrow \\ have borrowed."},
           {&lblfor, "Pay Back Length", "Number of months you have to pay back your loan."},
           {&lblcost, "Repayment Per Month", "How much you have to pay per month to repay the debt."},
           {&lblpaid, "Total Paid Back So Far", "How much you have paid back so far."},
       }) {
    c.label->set_caption(c.caption);
    c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  for (forms::Label* value : {&txtstatus, &txtamount, &txtfor, &txtcost, &txtpaid}) value->set_fore_color(light_text);
  lbldividor.set_back_color(gold_text);
  // The slider runs from step 1 to step 50.
  finance_office::set_slider(hsamount, smallest_step, largest_step);
  cmddoit.set_caption(apply_caption);
  cmddoit.set_tool_tip("Apply for this loan\\Repay all your existing debt off.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back without doing anything.");

  hsamount.on_change([this] { hsamount_Change(); });
  cmddoit.on_click([this] { cmddoit_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmLoan::Form_Load() {
  using namespace frmLoan_screen;
  // If the dialog cannot open over the report, nothing is shown.
  if (!finance_office::open_over_report(*this, imgback)) return;
  const PromotionRecord fed = promo_rec;
  if (fed.loan_term != 0) {
    cmddoit.set_caption(repay_caption);
    cmddoit.set_enabled(true);
    hsamount.set_enabled(false);
    // Integer division drops any part of the amount below a whole step.
    hsamount.set_value(fed.loan_amount / step_dollars);
    // Fills the amount from the locked slider; current_loan then overwrites the length and
    // repayment with the running loan's own figures, so it must come after.
    hsamount_Change();
    txtstatus.set_caption("Currently Repaying A Loan");
    lblfor.set_caption("Paying Back Over");
    current_loan();
  } else {
    cmddoit.set_caption(apply_caption);
    cmddoit.set_enabled(true);
    hsamount.set_enabled(true);
    // A new loan starts at the smallest step.
    hsamount.set_value(smallest_step);
    hsamount_Change();
    txtstatus.set_caption("No Outstanding Loans");
    txtpaid.set_caption("-");
    lblfor.set_caption("Pay Back Length");
    loan_repayment();
  }
  show();
}

void frmLoan::hsamount_Change() {
  txtamount.set_caption(finance_office::money_text(finance_office::loan_amount_for(hsamount.value())));
  loan_repayment();
}

void frmLoan::loan_repayment() {
  const int v = hsamount.value();
  txtfor.set_caption(finance_office::loan_length(v));
  // The :: prefix reaches the free function, because the member of the same name would hide it.
  txtcost.set_caption(finance_office::money_text(
      ::loan_repayment(finance_office::loan_amount_for(v), finance_office::loan_months(v), difficulty)));
}

// What the bank charges each month, as the monthly repayment does.
void frmLoan::current_loan() {
  txtfor.set_caption(std::to_string(promo_rec.loan_term) + " months");
  txtcost.set_caption(
      finance_office::money_text(::loan_repayment(promo_rec.loan_amount, promo_rec.loan_term, difficulty)));
  txtpaid.set_caption(finance_office::money_text(promo_rec.loan_repaid));
}

void frmLoan::cmddoit_Click() {
  using namespace frmLoan_screen;
  // The captions compared here are the ones Form_Load sets, so the two must stay identical.
  if (cmddoit.caption() == apply_caption) {
    apply_for_loan();
  } else {
    repay_loan();
  }
}

// The bank lends when a quarter of the loan is in hand. A write that fails
// has been reported, and the dialog stays for another try.
void frmLoan::apply_for_loan() {
  using namespace frmLoan_screen;
  if (!finance_office::sure("Sure?")) return;
  const int v = hsamount.value();
  const int32_t amount = finance_office::loan_amount_for(v);
  // Reads the record again, so the check and the stored change use the current money.
  if (!fed_office::read_player_promotion()) return;
  // Money of 300,000 allows up to 1,200,000, and 1,300,000 is refused; with money at zero or
  // below, any loan is refused. The 64-bit product cannot overflow.
  if (int64_t{amount} > 4 * int64_t{promo_rec.money}) {
    forms::msg_box("The bank have rejected your loan application!", forms::Buttons::ok, forms::Icon::none,
                   "Rejected!");
    return;
  }
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        // The term comes from the same slider step as the amount, and the amount is added to the
        // promotion's money.
        fed.loan_amount = amount;
        fed.loan_repaid = 0;
        fed.loan_term = finance_office::loan_months(v);
        fed.loan_missed = 0;
        fed.money = money_plus(fed.money, amount);
      })) {
    return;
  }
  forms::msg_box("The bank have accepted your loan application!", forms::Buttons::ok, forms::Icon::none,
                 "Accepted!");
  finance_office::show_report_money(promo_rec.money);
  // After a successful loan the dialog closes.
  cmdback_Click();
}

void frmLoan::repay_loan() {
  using namespace frmLoan_screen;
  if (!finance_office::sure("Repay?")) return;
  if (!fed_office::read_player_promotion()) return;
  // What it costs to clear the loan, worked out by finance_office from the record and the
  // difficulty.
  const int64_t due = finance_office::loan_payoff(promo_rec, difficulty);
  // Money equal to the amount due is enough.
  if (promo_rec.money < due) {
    forms::msg_box("You cannot afford to repay it!", forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    return;
  }
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        fed.money = money_plus(fed.money, -due);
        // Every loan field goes back to zero, so the next Form_Load sees loan_term 0 and offers a
        // new loan.
        fed.loan_amount = 0;
        fed.loan_term = 0;
        fed.loan_repaid = 0;
        fed.loan_missed = 0;
      })) {
    return;
  }
  forms::msg_box("The loan has been repayed", forms::Buttons::ok, forms::Icon::none, "Done!");
  finance_office::show_report_money(promo_rec.money);
  cmdback_Click();
}

void frmLoan::cmdback_Click() {
  // Closes the dialog through finance_office, the same way for a successful action and for Back.
  finance_office::close_over_report(*this);
}
