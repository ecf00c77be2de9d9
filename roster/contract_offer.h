// The contract offer that every contract dialog puts together: the kind, the
// length, the wage with its unit and amount, and the creative-control clause,
// beside the terms the other party holds now. The five dialogs (an own
// worker's renegotiation, signing a worker from the market, the bidding war,
// an own staff member's renegotiation and hiring staff) share these controls
// and differ only as the table of dialogs says; each derives its form from
// ContractOfferForm and lays the controls out in its own control table.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "forms/forms.h"

enum class OfferDialog { own_worker, market_worker, bid, own_staff, staff_hire };

// How one contract dialog uses the shared controls.
struct OfferDialogTerms {
  const char* caption;               // window caption
  std::vector<const char*> kinds;    // items of cmbnewtype; none when the dialog has no kind list
  bool kind_handler;                 // cmbnewtype_Click applies the kind rules
  int wage_max;                      // hsnewwage runs from 0 to this
  bool blank_kept;                   // txtnewwage keeps the blank before the number
  const char* creative;              // caption of chkcreative, nullptr when the dialog has none
  const char* offer_button;          // caption of the dialog's offer button
  const char* offer_heading;         // caption of lbloffer
  const char* current_heading;       // caption of lblcurrent
  bool extras;                       // lblextras and txtextras are shown
};

const OfferDialogTerms& offer_terms(OfferDialog dialog);

namespace contract_offer {

// The six lengths of cmbnewlength, in order, and the months of one of them
// (0 for a text that is none of them, as with nothing selected).
inline constexpr const char* length_items[] = {"6 Months", "1 Year", "2 Years", "3 Years", "4 Years", "5 Years"};
int length_months(const std::string& text);

// A number as the game's plain number text puts it: one blank before a
// number that is not negative (" 150", "-3").
std::string number_text(long long value);

// The offered wage as an amount: "$0" for 0, else "$", the number and ",000",
// with the number's blank kept ("$ 150,000") or trimmed ("$150,000").
std::string wage_amount_text(int value, bool blank_kept);

// The current contract of a worker as the worker dialogs show it; empty for a
// kind the dialog does not describe.
std::string worker_contract_text(OfferDialog dialog, const core::WrestlerRecord& w);

// The extras of a worker's present contract, and whether the creative box
// starts ticked (the own-worker and market dialogs; the bidding war names
// only the clause and starts cleared).
struct WorkerExtras {
  std::string text;
  bool creative;
};
WorkerExtras worker_extras(OfferDialog dialog, const core::WrestlerRecord& w);

}  // namespace contract_offer

class ContractOfferForm : public forms::Form {
 public:
  ContractOfferForm(std::string name, OfferDialog dialog);

  // The months of the length shown in cmbnewlength.
  int contract_length_months() const;
  // The kind rules: "Written" shows the length list from "1 Year", enables the
  // creative box and names the wage "Per Month"; any other kind hides the
  // list and disables the box (its selection and tick are kept) and names the
  // wage "Per Appearance". Only dialogs with a kind handler run them.
  void cmbnewtype_Click();
  // Rewrites txtnewwage from hsnewwage.
  void hsnewwage_Change();
  // txttype, txtextras and the creative tick from a worker's record.
  void show_worker_terms(const core::WrestlerRecord& w);

  OfferDialog dialog() const { return dialog_; }

  // The negotiation heading over a dialog: "Contract Negotiations with..." in
  // `title` and the other party's name, large and gold, in `who`.
  static void style_negotiation_heading(forms::Label& title, forms::Label& who);

  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txttype{this, "txttype"};
  forms::Label lblextras{this, "lblextras"};
  forms::Label txtextras{this, "txtextras"};
  forms::Label lbloffer{this, "lbloffer"};
  forms::Label lblnewtype{this, "lblnewtype"};
  forms::ComboBox cmbnewtype{this, "cmbnewtype"};
  forms::Label lblnewlength{this, "lblnewlength"};
  forms::ComboBox cmbnewlength{this, "cmbnewlength"};
  forms::Label lblnewwage{this, "lblnewwage"};
  forms::HScrollBar hsnewwage{this, "hsnewwage"};
  forms::Label txtnewwage{this, "txtnewwage"};
  forms::CheckBox chkcreative{this, "chkcreative"};

 protected:
  // Run after txtnewwage is rewritten (the bidding war clears its last
  // answer there).
  virtual void wage_changed() {}

 private:
  OfferDialog dialog_;
};
