/*
 * Negotiates the hire of the staff member the market left in staff_rec, with "staff.dat" open at
 * staff_pos. Form_Load asks staff_hiring whether he refuses to talk, disables the market form,
 * works out his wage, length and kind demands, and pre-fills the offer controls with them. Each
 * offer is judged at once against those demands, the player promotion's size and his talent. On
 * acceptance hire_staff signs him and writes him back as one slot change that puts the buffer back
 * on failure. A successful hire and the Back button both close the staff file, re-enable the
 * market and unload the dialog.
 */
#include "market/frmOtherStaffContract.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "market/frmOtherStaff.h"
#include "market/staff_hiring.h"

using namespace core;

namespace frmOtherStaffContract_screen {

void set_market_enabled(bool enabled) {
  // The market form is touched only while it is loaded.
  if (forms::is_loaded<frmOtherStaff>()) forms::instance<frmOtherStaff>().set_enabled(enabled);
}

void hiring_box(const std::string& text, const char* title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, title);
}

}  // namespace frmOtherStaffContract_screen

using namespace frmOtherStaffContract_screen;

frmOtherStaffContract::frmOtherStaffContract()
    : StaffContractForm("frmOtherStaffContract", OfferDialog::staff_hire) {
  //  control              left   top  width  height
  cmdoffer.place(240, buttons_top, 3480, 480);
  cmdback.place(3960, buttons_top, 3480, 480);

  lblcurrent.set_tool_tip("Their current contract status.");
  for (forms::Label* label : {&lbllength, &txtlength}) label->set_tool_tip("The length of contract they want.");
  for (forms::Label* label : {&lblwage, &txtwage}) label->set_tool_tip("The wage they want.");
  lblnewlength.set_tool_tip("The length of contract you will offer.");
  cmbnewlength.set_tool_tip("The length of contract you will offer.");

  cmdoffer.on_click([this] { cmdoffer_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
}

void frmOtherStaffContract::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  const StaffRecord& s = staff_rec;
  // Reset on every load, so a refusal on an earlier visit does not carry over.
  negotiate = true;
  if (const auto phrase = staff_hiring::unwilling_phrase(s)) {
    hiring_box(trim(s.name) + *phrase, "Contract Negotiations");
    negotiate = false;
  }
  // The market is disabled even when he refuses, so Back is always the way to re-enable it.
  set_market_enabled(false);
  if (!negotiate) {
    // When he refuses, every offer control is disabled and only Back is left; his demands are
    // still shown below.
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&cmdoffer, &hsnewwage, &cmbnewlength, &cmbnewtype}) {
      control->set_enabled(false);
    }
  }
  lblwho.set_caption(trim(s.name));

  // His demand is capped at 100: a computed demand of 130 becomes 100, and the slider and wage
  // text use the capped value.
  wanted_wage_ = std::min<int32_t>(staff_hiring::staff_wage_demand(s), 100);
  wanted_length_ = staff_hiring::staff_length_demand(s.age);
  const std::string kind = staff_hiring::wanted_kind(find_fed_size(player_fed_id));
  txttype.set_caption(kind);
  cmbnewtype.set_text(kind);
  txtwage.set_caption(contract_offer::wage_amount_text(wanted_wage_, false));
  hsnewwage.set_value(wanted_wage_);
  // The change handler is called directly after setting the value, so whatever it updates reflects
  // the starting wage.
  hsnewwage_Change();
  const std::string length = staff_hiring::length_text(wanted_length_);
  txtlength.set_caption(length);
  cmbnewlength.set_text(length);
  show();
}

// ---- The offer -----------------------------------------------------------------------

void frmOtherStaffContract::cmdoffer_Click() {
  // The player's promotion is read afresh; without it there is nobody to sign for.
  const int16_t size = find_fed_size(player_fed_id);
  // A size of 0 means the player's promotion was not found; the dialog stays open and nothing is
  // said.
  if (size == 0) return;
  const staff_hiring::HireOffer offer{trim(cmbnewtype.text()), contract_length_months(), hsnewwage.value()};
  const staff_hiring::HireDemand demand{trim(txttype.caption()), wanted_length_, wanted_wage_};
  // A refusal leaves the dialog open, so another offer can be made against the same demands.
  if (const auto refusal = staff_hiring::offer_refusal(offer, demand, staff_rec.talent, size)) {
    hiring_box(*refusal, "Rejection!");
    return;
  }
  hire_staff(offer);
}

// He leaves the posts of a promotion he worked for and joins the player's,
// as one change of the save slot.
void frmOtherStaffContract::hire_staff(const staff_hiring::HireOffer& offer) {
  // Copies of the record and position are taken before signing; the put-back restores them, and
  // the write uses the saved position.
  const StaffRecord before = staff_rec;
  const int32_t at = staff_pos;
  staff_hiring::sign_offer(staff_rec, offer, player_fed_id);
  const bool stored = change_slot_or_put_back(data_folder, [&] {
    // Posts are left only when he worked for a promotion other than the player's; if that fails,
    // the record is not written and the change fails.
    if (before.employer != player_fed_id && !staff_hiring::leave_posts(before.employer, before.id)) return false;
    return write_record(staff_stem, at);
  }, [&] {
    staff_rec = before;
    staff_pos = at;
  });
  if (!stored) {
    // The slot went back as it was: so did he, and the file the market
    // handed over is open again for another offer.
    if (raw_path(staff_file).empty()) open_file(staff_stem);
    return;
  }
  // Signed, though a write after the change was kept may have been reported.
  hiring_box(trim(staff_rec.name) + " signs the contract!", "Accepted!");
  close_file(staff_stem);
  // The market list is rebuilt so that the new hire, now the player's staff, drops out of it.
  if (forms::is_loaded<frmOtherStaff>()) forms::instance<frmOtherStaff>().cmdsearch_Click();
  set_market_enabled(true);
  unload();
}

void frmOtherStaffContract::cmdback_Click() {
  // Closes the file the market left open for this dialog.
  close_file(staff_stem);
  set_market_enabled(true);
  unload();
}
