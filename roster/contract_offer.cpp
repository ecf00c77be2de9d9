/*
 * Builds the shared contract-offer form from one row of a table of five dialog terms, chosen by
 * the OfferDialog value, and provides the text helpers its dialogs show. The constructor sets
 * captions, list items and the wage range from that row, and parks the controls a dialog lacks.
 * After that, moving hsnewwage rewrites txtnewwage and then calls the dialog's wage_changed hook.
 * In the one dialog whose row sets kind_handler, choosing a kind reshapes the length and wage
 * controls. Worker dialogs fill in the current terms through show_worker_terms.
 */
#include "roster/contract_offer.h"

#include <array>

#include "core/japan.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

// Parallel to length_items: entry i gives the months of the i-th text, so both arrays must keep
// the same order.
constexpr std::array<int, 6> offer_length_months = {6, 12, 24, 36, 48, 60};

// The table of the five dialogs.
const std::array<OfferDialogTerms, 5> offer_dialogs = {{
    {"Tarnvale : Negotiations", {"Written", "Open"}, true, 300, true, "Offer Creative Control Clause",
     "Make New Contract Offer", "Your New Contract Offer", "Current Contract Status", true},
    {"Tarnvale : Contract Negotiations", {"Written", "Open"}, true, 300, false, "Offer Creative Control",
     "Make Contract Offer", "Your Contract Offer", "Current Contract Status", true},
    {"Tarnvale : Bidding War", {}, false, 300, false, "Offer Creative Control", "Make A New Bid",
     "Your Contract Offer", "Current Contract Status", true},
    {"Tarnvale : Staff Contract", {"Written", "Verbal"}, false, 100, true, nullptr, "Make Offer", "Your Offer",
     "Current Contract Status", false},
    {"Tarnvale : Staff Contract", {"Written", "Verbal"}, false, 100, false, nullptr, "Offer Contract", "Your Offer",
     "Their Demands...", false},
}};

// "$" and a trimmed wage followed by `unit`, or "$0" and the unit's end for 0.
std::string offer_wage_with_unit(int wage, const std::string& unit) {
  // Wages are in thousands: 150 gives "$150,000 per month", and 0 gives "$0 per month".
  return wage == 0 ? "$0 per " + unit : "$" + std::to_string(wage) + ",000 per " + unit;
}

}  // namespace

const OfferDialogTerms& offer_terms(OfferDialog dialog) { return offer_dialogs[static_cast<std::size_t>(dialog)]; }

namespace contract_offer {

int length_months(const std::string& text) {
  // Exact match only: "2 Years" gives 24, while " 2 Years" or an empty selection gives 0.
  for (std::size_t i = 0; i < offer_length_months.size(); ++i) {
    if (text == length_items[i]) return offer_length_months[i];
  }
  return 0;
}

std::string number_text(long long value) { return (value >= 0 ? " " : "") + std::to_string(value); }

std::string wage_amount_text(int value, bool blank_kept) {
  if (value == 0) return "$0";
  // 150 gives "$ 150,000" with the blank kept and "$150,000" without; a negative number never
  // carries the blank.
  return "$" + (blank_kept ? number_text(value) : std::to_string(value)) + ",000";
}

std::string worker_contract_text(OfferDialog dialog, const WrestlerRecord& w) {
  const std::string contract = w.contract;
  switch (dialog) {
    case OfferDialog::own_worker:
      // The code is compared without trimming, so only an exact "Wri" matches; a 12-month written
      // contract at 150 reads "Written, for 12 months, at $150,000 per month".
      if (contract == "Wri") {
        return "Written, for " + std::to_string(w.contract_months) + " months, at " +
               offer_wage_with_unit(w.wage, "month");
      }
      if (contract == "Opn") return "Open, for " + offer_wage_with_unit(w.wage, "appearance");
      return "";
    case OfferDialog::market_worker:
      if (contract == "Opn") return "Open contract, for " + offer_wage_with_unit(w.wage, "appearance");
      if (contract == "Non") return "Currently Unemployed";
      return "";
    // The bidding war describes every worker as on a written monthly contract, whatever the record
    // holds.
    case OfferDialog::bid:
      return "Written contract, for " + offer_wage_with_unit(w.wage, "month");
    default:
      return "";
  }
}

WorkerExtras worker_extras(OfferDialog dialog, const WrestlerRecord& w) {
  // A creative_control of -1 marks the clause; any other value counts as none.
  const bool creative = w.creative_control == -1;
  if (dialog == OfferDialog::bid) return {creative ? "Creative Control" : "None", false};
  const std::string code = trim(w.japan);
  if (creative) {
    std::string text = "Creative control";
    if (!code.empty()) text += ", tour commitment to " + japan_fed_name(code);
    return {text, true};
  }
  return {code.empty() ? "None" : "Tour commitment to " + japan_fed_name(code), false};
}

}  // namespace contract_offer

ContractOfferForm::ContractOfferForm(std::string name, OfferDialog dialog)
    : Form(std::move(name)), dialog_(dialog) {
  const OfferDialogTerms& terms = offer_terms(dialog);
  set_caption(terms.caption);

  lblcurrent.set_caption(terms.current_heading);
  if (dialog != OfferDialog::staff_hire) lblcurrent.set_tool_tip("Their current contract status.");
  lbloffer.set_caption(terms.offer_heading);
  lblnewtype.set_caption("Type");
  lblnewlength.set_caption("Length");
  lblnewwage.set_caption("Wage");
  for (forms::Label* heading : {&lblcurrent, &lbloffer}) {
    set_heading_style(*heading);
  }
  for (forms::Label* label : {&lblnewtype, &lblnewlength, &lblnewwage, &lblextras}) {
    set_heading_style(*label);
  }
  for (forms::Label* value : {&txttype, &txtextras, &txtnewwage}) value->set_fore_color(light_text);

  cmbnewtype.set_editable(false);
  cmbnewlength.set_editable(false);
  for (const char* kind : terms.kinds) cmbnewtype.add_item(kind);
  for (const char* length : contract_offer::length_items) cmbnewlength.add_item(length);

  // The bar steps one thousand at a time up to the row's maximum: 300 gives $300,000, and the
  // staff dialogs' 100 gives $100,000.
  hsnewwage.set_min(0);
  hsnewwage.set_max(terms.wage_max);
  hsnewwage.set_small_change(1);
  hsnewwage.set_large_change(1);
  txtnewwage.set_caption(contract_offer::wage_amount_text(0, terms.blank_kept));

  // The controls a dialog does not have stay hidden and empty in one pixel
  // at the corner, and its control table leaves them out.
  std::vector<forms::Control*> absent;
  // The bidding war's row has no kinds, so its type label and list are parked; the two staff rows
  // park the extras and the creative box.
  if (terms.kinds.empty()) {
    lblnewtype.set_caption("");
    absent.insert(absent.end(), {&lblnewtype, &cmbnewtype});
  }
  if (terms.extras) {
    lblextras.set_caption("Extras");
  } else {
    absent.insert(absent.end(), {&lblextras, &txtextras});
  }
  if (terms.creative != nullptr) {
    chkcreative.set_caption(terms.creative);
    chkcreative.set_fore_color(light_text);
  } else {
    absent.push_back(&chkcreative);
  }
  for (forms::Control* control : absent) {
    control->place(0, 0, 15, 15);
    control->set_visible(false);
    control->set_enabled(false);
  }

  // Only the own-worker row sets kind_handler, so no other dialog reacts to a kind choice.
  if (terms.kind_handler) cmbnewtype.on_click([this] { cmbnewtype_Click(); });
  hsnewwage.on_change([this] { hsnewwage_Change(); });
}

int ContractOfferForm::contract_length_months() const { return contract_offer::length_months(cmbnewlength.text()); }

void ContractOfferForm::cmbnewtype_Click() {
  const bool written = cmbnewtype.text() == "Written";
  lblnewlength.set_visible(written);
  cmbnewlength.set_visible(written);
  // Switching to Written always resets the length to "1 Year", overwriting any earlier choice.
  if (written) cmbnewlength.set_text("1 Year");
  chkcreative.set_enabled(written);
  lblnewwage.set_caption(written ? "Per Month" : "Per Appearance");
}

void ContractOfferForm::hsnewwage_Change() {
  txtnewwage.set_caption(contract_offer::wage_amount_text(hsnewwage.value(), offer_terms(dialog_).blank_kept));
  // The hook runs after the caption is set, so a dialog overriding it sees the new wage text.
  wage_changed();
}

void ContractOfferForm::show_worker_terms(const WrestlerRecord& w) {
  txttype.set_caption(contract_offer::worker_contract_text(dialog_, w));
  const contract_offer::WorkerExtras extras = contract_offer::worker_extras(dialog_, w);
  txtextras.set_caption(extras.text);
  chkcreative.set_value(extras.creative ? 1 : 0);
}

void ContractOfferForm::style_negotiation_heading(forms::Label& title, forms::Label& who) {
  title.set_caption("Contract Negotiations with...");
  title.set_tool_tip("Who you are negotiating with.");
  title.set_alignment(forms::Align::center);
  title.set_fore_color(light_text);
  who.set_caption("who?");
  set_title_style(who);
}
