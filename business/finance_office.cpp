/*
 * Implements what the finance report and its dialogs share: money text, month totals, loan terms
 * and payoff, a yes/no prompt, and holding the report while a dialog is open. A dialog calls
 * open_over_report first and close_over_report when it leaves; open_over_report closes the dialog
 * itself when the promotion can't be read, so the report is never left disabled.
 */
#include "business/finance_office.h"

#include "business/frmFinance.h"
#include "business/fed_office.h"
#include "forms/forms.h"
#include "games/skinning.h"
#include "simulation/month_money.h"

using namespace core;

namespace finance_office {

std::string money_text(int64_t dollars) { return "$" + std::to_string(dollars); }

MonthTotals month_totals(const MonthFinance& month) {
  MonthTotals totals;
  // Each field is widened before adding, so the sums can't overflow 32 bits.
  totals.income = int64_t{month.ticket_sales} + month.ppv_revenue + month.sponsor_money + month.merch_sales;
  totals.expenditure = int64_t{month.worker_costs} + month.staff_costs + month.production_costs +
                       month.merch_costs + month.advertising_costs;
  totals.total = totals.income - totals.expenditure;
  return totals;
}

int32_t loan_amount_for(int v) { return v * 100000; }

int16_t loan_months(int v) {
  // Slider 10 (1,000,000) gets 12 months, 11 gets 24 and 26 gets 36.
  if (v <= 10) return 12;
  if (v <= 25) return 24;
  return 36;
}

std::string loan_length(int v) {
  switch (loan_months(v)) {
    case 12: return "1 Year";
    case 24: return "2 Years";
    default: return "3 Years";
  }
}

int64_t loan_payoff(const PromotionRecord& fed, int16_t difficulty) {
  // The interest is charged only on the part not yet repaid.
  const int64_t owed = int64_t{fed.loan_amount} - fed.loan_repaid;
  return owed + loan_interest(owed, difficulty);
}

bool sure(const std::string& title) {
  return forms::msg_box("Are you sure?", forms::Buttons::yes_no, forms::Icon::none, title) == forms::Answer::yes;
}

void set_report_enabled(bool enabled) {
  if (forms::is_loaded<frmFinance>()) forms::instance<frmFinance>().set_enabled(enabled);
}

bool open_over_report(forms::Form& dialog, forms::Image& background) {
  set_report_enabled(false);
  skin_form(background);
  skin_buttons(dialog);
  // On failure the report is freed again before the dialog goes.
  if (fed_office::read_player_promotion()) return true;
  close_over_report(dialog);
  return false;
}

void close_over_report(forms::Form& dialog) {
  set_report_enabled(true);
  dialog.unload();
}

void set_slider(forms::HScrollBar& slider, int lowest, int highest) {
  slider.set_min(lowest);
  slider.set_max(highest);
  // Both steps are 1, so a click on the track moves the same as an arrow.
  slider.set_small_change(1);
  slider.set_large_change(1);
}

void show_report_money(int64_t money) {
  if (forms::is_loaded<frmFinance>()) {
    forms::instance<frmFinance>().lblmoney.set_caption("Current finance: " + money_text(money));
  }
}

}  // namespace finance_office
