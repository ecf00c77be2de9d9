// The finance report and the dialogs it opens share these: the way money is
// written on them, the month's totals, the bank's loan terms, and the two
// things the dialogs do to the report underneath (hold it while they are
// open, and rewrite its money line after a change of money).
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

namespace finance_office {

// "$" and the whole number of dollars, a minus sign before a debt.
std::string money_text(int64_t dollars);

// A month's income, expenditure and their difference, summed in 64 bits.
struct MonthTotals {
  int64_t income = 0;
  int64_t expenditure = 0;
  int64_t total = 0;
};
MonthTotals month_totals(const core::MonthFinance& month);

// The loan on offer at slider value v (1 to 50): v x 100,000 dollars, paid
// back over 12 months up to 1,000,000, 24 up to 2,500,000, else 36.
int32_t loan_amount_for(int v);
int16_t loan_months(int v);
// "1 Year", "2 Years" or "3 Years" of the same table.
std::string loan_length(int v);
// What repaying the whole of a running loan costs now: what is still owed
// and the bank's interest on it at the difficulty level.
int64_t loan_payoff(const core::PromotionRecord& fed, int16_t difficulty);

// "Are you sure?" under that title: true when answered Yes.
bool sure(const std::string& title);

// The report takes input again (once a dialog closes), or not (while one is
// open); nothing when it is not loaded.
void set_report_enabled(bool enabled);
// A dialog of the report opens: the report holds, the skin goes on the
// dialog, and the player's promotion is read into promo_rec. False when the
// promotion is missing: the dialog then closes.
bool open_over_report(forms::Form& dialog, forms::Image& background);
// A dialog closes: the report takes input again and the dialog goes.
void close_over_report(forms::Form& dialog);

// A slider from `lowest` to `highest`, a step of one whichever way it moves.
void set_slider(forms::HScrollBar& slider, int lowest, int highest);
// The report's money line shows `money`; nothing when it is not loaded.
void show_report_money(int64_t money);

}  // namespace finance_office
