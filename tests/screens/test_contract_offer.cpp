// The contract offer controls of the five contract dialogs: each dialog's
// captions, kinds and wage range, the wage amount, the kind rules and the
// lengths, and the current terms of a worker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/japan.h"
#include "core/text.h"
#include "roster/contract_offer.h"
#include "tests/support/save_slot_fixture.h"

namespace test_contract_offer {
using namespace core;

namespace {

// Each row gives one dialog's expected set-up; at_1 and at_150 are the wage texts shown with the
// bar at 1 and at 150.
struct Member {
  OfferDialog dialog;
  const char* caption;
  std::vector<std::string> kinds;
  bool kind_handler;
  int wage_max;
  const char* at_1;
  const char* at_150;
  const char* creative;  // "" when none
  const char* offer_button;
  const char* offer_heading;
  const char* current_heading;
};

// The two own dialogs show a blank after the dollar sign and the others do not; staff dialogs end
// the bar at 100, so 150 shows as $100,000.
const std::vector<Member> members = {
    {OfferDialog::own_worker, "Tarnvale : Negotiations", {"Written", "Open"}, true, 300, "$ 1,000", "$ 150,000",
     "Offer Creative Control Clause", "Make New Contract Offer", "Your New Contract Offer", "Current Contract Status"},
    {OfferDialog::market_worker, "Tarnvale : Contract Negotiations", {"Written", "Open"}, true, 300, "$1,000",
     "$150,000", "Offer Creative Control", "Make Contract Offer", "Your Contract Offer", "Current Contract Status"},
    {OfferDialog::bid, "Tarnvale : Bidding War", {}, false, 300, "$1,000", "$150,000", "Offer Creative Control",
     "Make A New Bid", "Your Contract Offer", "Current Contract Status"},
    {OfferDialog::own_staff, "Tarnvale : Staff Contract", {"Written", "Verbal"}, false, 100, "$ 1,000", "$ 100,000",
     "", "Make Offer", "Your Offer", "Current Contract Status"},
    {OfferDialog::staff_hire, "Tarnvale : Staff Contract", {"Written", "Verbal"}, false, 100, "$1,000", "$100,000", "",
     "Offer Contract", "Your Offer", "Their Demands..."},
};

// Returns every entry of a combo box in list order.
std::vector<std::string> items(const forms::ComboBox& box) {
  std::vector<std::string> all;
  for (int i = 0; i < box.list_count(); ++i) all.push_back(box.list(i));
  return all;
}

TEST(ContractOffer, EachDialogSetsUpTheSharedControlsItsOwnWay) {
  for (const Member& m : members) {
    SCOPED_TRACE(m.caption + std::string(" ") + m.offer_button);
    // Every row builds its form under the same name and differs only by dialog; offer_terms
    // returns that dialog's fixed terms.
    ContractOfferForm form("frmOfferUnderTest", m.dialog);
    const OfferDialogTerms& terms = offer_terms(m.dialog);
    EXPECT_EQ(form.caption(), m.caption);
    EXPECT_EQ(items(form.cmbnewtype), m.kinds);
    // The kind box shows only when the dialog has kinds, so it is hidden in the bidding dialog.
    EXPECT_EQ(form.cmbnewtype.visible(), !m.kinds.empty());
    EXPECT_EQ(terms.kind_handler, m.kind_handler);
    EXPECT_EQ(form.hsnewwage.min(), 0);
    EXPECT_EQ(form.hsnewwage.max(), m.wage_max);
    EXPECT_EQ(form.hsnewwage.small_change(), 1);
    // An empty creative text means the check box is hidden, and only then is its caption left
    // unchecked.
    EXPECT_EQ(form.chkcreative.visible(), *m.creative != '\0');
    if (*m.creative) {
      EXPECT_EQ(form.chkcreative.caption(), m.creative);
    }
    // The offer button's caption is checked through the dialog's terms, not through the form.
    EXPECT_EQ(terms.offer_button, std::string(m.offer_button));
    EXPECT_EQ(form.lbloffer.caption(), m.offer_heading);
    EXPECT_EQ(form.lblcurrent.caption(), m.current_heading);
    EXPECT_EQ(form.lblnewwage.caption(), "Wage");
    EXPECT_EQ(items(form.cmbnewlength),
              (std::vector<std::string>{"6 Months", "1 Year", "2 Years", "3 Years", "4 Years", "5 Years"}));

    // The amount, with the blank kept or trimmed; the bar stops at its end.
    EXPECT_EQ(form.txtnewwage.caption(), "$0");
    // The bar's value counts thousands: 1 shows 1,000 dollars.
    form.hsnewwage.set_value(1);
    EXPECT_EQ(form.txtnewwage.caption(), m.at_1);
    form.hsnewwage.set_value(150);
    EXPECT_EQ(form.txtnewwage.caption(), m.at_150);
    form.hsnewwage.set_value(0);
    EXPECT_EQ(form.txtnewwage.caption(), "$0");
  }
}

TEST(ContractOffer, WrittenAndOpenFollowTheKindRulesInTheWorkerDialogs) {
  for (OfferDialog dialog : {OfferDialog::own_worker, OfferDialog::market_worker}) {
    ContractOfferForm form("frmOfferUnderTest", dialog);
    // Choosing Written sets the length to "1 Year", shows it, enables creative control and words
    // the wage per month.
    form.cmbnewtype.set_text("Written");
    EXPECT_EQ(form.cmbnewlength.text(), "1 Year");
    EXPECT_TRUE(form.cmbnewlength.visible());
    EXPECT_TRUE(form.chkcreative.enabled());
    EXPECT_EQ(form.lblnewwage.caption(), "Per Month");

    form.cmbnewlength.set_text("4 Years");
    form.chkcreative.set_value(1);
    // Open hides the length and disables creative control but keeps the length chosen and the
    // tick, and words the wage per appearance.
    form.cmbnewtype.set_text("Open");
    EXPECT_FALSE(form.cmbnewlength.visible());
    EXPECT_FALSE(form.lblnewlength.visible());
    EXPECT_EQ(form.cmbnewlength.text(), "4 Years");  // hidden, not cleared
    EXPECT_FALSE(form.chkcreative.enabled());
    EXPECT_EQ(form.chkcreative.value(), 1);  // the tick stays
    EXPECT_EQ(form.lblnewwage.caption(), "Per Appearance");

    // Every choice of "Written" starts the length again.
    form.cmbnewtype.set_text("Written");
    EXPECT_EQ(form.cmbnewlength.text(), "1 Year");
    EXPECT_TRUE(form.cmbnewlength.visible());
    EXPECT_TRUE(form.chkcreative.enabled());
  }
}

// In a staff dialog a change of kind leaves the length shown and selected, and the wage label
// stays "Wage".
TEST(ContractOffer, AStaffDialogsKindLeavesTheLengthListAsItIs) {
  ContractOfferForm form("frmOfferUnderTest", OfferDialog::own_staff);
  form.cmbnewlength.set_text("3 Years");
  form.cmbnewtype.set_text("Verbal");
  EXPECT_TRUE(form.cmbnewlength.visible());
  EXPECT_EQ(form.cmbnewlength.text(), "3 Years");
  EXPECT_EQ(form.lblnewwage.caption(), "Wage");
}

TEST(ContractOffer, LengthsConvertToMonthsAndNoSelectionToNone) {
  ContractOfferForm form("frmOfferUnderTest", OfferDialog::own_staff);
  // A new form has no length selected, which counts as 0 months.
  EXPECT_EQ(form.contract_length_months(), 0);
  const std::pair<const char*, int> lengths[] = {{"6 Months", 6}, {"1 Year", 12},  {"2 Years", 24},
                                                 {"3 Years", 36}, {"4 Years", 48}, {"5 Years", 60}};
  for (const auto& [text, months] : lengths) {
    form.cmbnewlength.set_text(text);
    EXPECT_EQ(form.contract_length_months(), months) << text;
  }
  // A text that is not in the list and an empty text both give 0 months.
  EXPECT_EQ(contract_offer::length_months("7 Years"), 0);
  EXPECT_EQ(contract_offer::length_months(""), 0);
}

TEST(ContractOffer, AWorkersCurrentTermsAndExtras) {
  WrestlerRecord w = basic_worker(1, "Terms Man", 4);
  // "Wri" with 14 months and a wage of 25 reads as written, for 14 months, at $25,000 per month.
  w.contract = "Wri";
  w.contract_months = 14;
  w.wage = 25;
  // A blank tour code and creative control 0 give "None" as extras and an unticked box.
  w.japan = "  ";
  w.creative_control = 0;
  ContractOfferForm own("frmOfferUnderTest", OfferDialog::own_worker);
  own.show_worker_terms(w);
  EXPECT_EQ(own.txttype.caption(), "Written, for 14 months, at $25,000 per month");
  EXPECT_EQ(own.txtextras.caption(), "None");
  EXPECT_EQ(own.chkcreative.value(), 0);

  w.wage = 0;
  EXPECT_EQ(contract_offer::worker_contract_text(OfferDialog::own_worker, w), "Written, for 14 months, at $0 per month");
  // The bid dialog words the same terms as a written contract for a sum, without the months.
  EXPECT_EQ(contract_offer::worker_contract_text(OfferDialog::bid, w), "Written contract, for $0 per month");
  w.contract = "Opn";
  w.wage = 8;
  EXPECT_EQ(contract_offer::worker_contract_text(OfferDialog::own_worker, w), "Open, for $8,000 per appearance");
  EXPECT_EQ(contract_offer::worker_contract_text(OfferDialog::market_worker, w),
            "Open contract, for $8,000 per appearance");
  w.contract = "Non";
  // With "Non" the market dialog reports the worker as unemployed, while the own dialog shows
  // nothing.
  EXPECT_EQ(contract_offer::worker_contract_text(OfferDialog::market_worker, w), "Currently Unemployed");
  EXPECT_EQ(contract_offer::worker_contract_text(OfferDialog::own_worker, w), "");

  // The tour's name comes from japan_fed_name and must not be empty, so the expected texts need
  // not spell it.
  const std::string tour = japan_fed_name("AJ");
  ASSERT_FALSE(tour.empty());
  w.japan = "AJ";
  // Creative control -1 lists creative control in the extras and ticks the box.
  w.creative_control = -1;
  own.show_worker_terms(w);
  EXPECT_EQ(own.txtextras.caption(), "Creative control, tour commitment to " + tour);
  EXPECT_EQ(own.chkcreative.value(), 1);
  const contract_offer::WorkerExtras bid = contract_offer::worker_extras(OfferDialog::bid, w);
  EXPECT_EQ(bid.text, "Creative Control");
  // In the bid dialog the extras text names creative control while its creative flag stays false.
  EXPECT_FALSE(bid.creative);
  w.creative_control = 0;
  EXPECT_EQ(contract_offer::worker_extras(OfferDialog::market_worker, w).text, "Tour commitment to " + tour);
  // With creative control off, the bidding dialog shows "None" even though a tour code is set.
  EXPECT_EQ(contract_offer::worker_extras(OfferDialog::bid, w).text, "None");
}

}  // namespace
}  // namespace test_contract_offer
