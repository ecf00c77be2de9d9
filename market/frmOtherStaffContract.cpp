#include "market/frmOtherStaffContract.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "market/frmOtherStaff.h"
#include "market/staff_hiring.h"

using namespace core;

namespace frmOtherStaffContract_screen {

void set_market_enabled(bool enabled) {
  if (forms::is_loaded<frmOtherStaff>()) forms::instance<frmOtherStaff>().set_enabled(enabled);
}

void hiring_box(const std::string& text, const char* title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, title);
}

}  // namespace frmOtherStaffContract_screen

using namespace frmOtherStaffContract_screen;

frmOtherStaffContract::frmOtherStaffContract()
    : ContractOfferForm("frmOtherStaffContract", OfferDialog::staff_hire) {
  constexpr int form_width = 7680;
  constexpr int form_height = 4380;
  set_size(form_width, form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lbltitle.place(240, 180, 7200, 360);
  lblwho.place(240, 540, 7200, 420);
  lblcurrent.place(240, 1200, 3480, 300);
  lbltype.place(240, 1620, 1200, 300);
  txttype.place(1500, 1620, 2220, 300);
  lbllength.place(240, 2040, 1200, 300);
  txtlength.place(1500, 2040, 2220, 300);
  lblwage.place(240, 2460, 1200, 300);
  txtwage.place(1500, 2460, 2220, 300);
  lbloffer.place(3960, 1200, 3480, 300);
  lblnewtype.place(3960, 1620, 1200, 300);
  cmbnewtype.place(5220, 1575, 2220, 330);
  lblnewlength.place(3960, 2040, 1200, 300);
  cmbnewlength.place(5220, 1995, 2220, 330);
  lblnewwage.place(3960, 2460, 1200, 300);
  txtnewwage.place(5220, 2460, 2220, 300);
  hsnewwage.place(3960, 2880, 3480, 300);
  cmdoffer.place(240, 3600, 3480, 480);
  cmdback.place(3960, 3600, 3480, 480);

  lbltitle.set_caption("Contract Negotiations with...");
  lbltitle.set_tool_tip("Who you are negotiating with.");
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
  lblwho.set_caption("who?");
  lblwho.set_alignment(forms::Align::center);
  lblwho.set_font_size(14);
  lblwho.set_font_bold(true);
  lblwho.set_fore_color(gold_text);
  lblcurrent.set_tool_tip("Their current contract status.");
  lbltype.set_caption("Type");
  lbllength.set_caption("Length");
  txtlength.set_caption("months");
  lblwage.set_caption("Wage");
  txtwage.set_caption("wage");
  for (forms::Label* label : {&lbllength, &txtlength}) label->set_tool_tip("The length of contract they want.");
  for (forms::Label* label : {&lblwage, &txtwage}) label->set_tool_tip("The wage they want.");
  for (forms::Label* label : {&lbltype, &lbllength, &lblwage}) {
    label->set_font_bold(true);
    label->set_fore_color(gold_text);
  }
  for (forms::Label* value : {&txtlength, &txtwage}) value->set_fore_color(light_text);
  lbloffer.set_tool_tip("What you are offering.");
  lblnewlength.set_tool_tip("The length of contract you will offer.");
  cmbnewlength.set_tool_tip("The length of contract you will offer.");
  for (forms::Control* wage : std::initializer_list<forms::Control*>{&lblnewwage, &hsnewwage, &txtnewwage}) {
    wage->set_tool_tip("The wage you will offer.");
  }

  cmdoffer.set_caption(offer_terms(OfferDialog::staff_hire).offer_button);
  cmdoffer.set_tool_tip("Make the offer.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without doing anything.");

  cmdoffer.on_click([this] { cmdoffer_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherStaffContract::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  const StaffRecord& s = staff_rec;
  negotiate = true;
  if (const auto phrase = staff_hiring::unwilling_phrase(s)) {
    hiring_box(trim(s.name) + *phrase, "Contract Negotiations");
    negotiate = false;
  }
  set_market_enabled(false);
  if (!negotiate) {
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&cmdoffer, &hsnewwage, &cmbnewlength, &cmbnewtype}) {
      control->set_enabled(false);
    }
  }
  lblwho.set_caption(trim(s.name));

  wanted_wage_ = std::min<int32_t>(staff_hiring::staff_wage_demand(s), 100);
  wanted_length_ = staff_hiring::staff_length_demand(s.age);
  const std::string kind = staff_hiring::wanted_kind(find_fed_size(player_fed_id));
  txttype.set_caption(kind);
  cmbnewtype.set_text(kind);
  txtwage.set_caption(contract_offer::wage_amount_text(wanted_wage_, false));
  hsnewwage.set_value(wanted_wage_);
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
  if (size == 0) return;
  const staff_hiring::HireOffer offer{trim(cmbnewtype.text()), contract_length_months(), hsnewwage.value()};
  const staff_hiring::HireDemand demand{trim(txttype.caption()), wanted_length_, wanted_wage_};
  if (const auto refusal = staff_hiring::offer_refusal(offer, demand, staff_rec.talent, size)) {
    hiring_box(*refusal, "Rejection!");
    return;
  }
  hire_staff(offer);
}

// He leaves the posts of a promotion he worked for and joins the player's,
// as one change of the save slot.
void frmOtherStaffContract::hire_staff(const staff_hiring::HireOffer& offer) {
  const StaffRecord before = staff_rec;
  const int32_t at = staff_pos;
  staff_hiring::sign_offer(staff_rec, offer, player_fed_id);
  const bool stored = change_slot(data_folder, [&] {
    if (before.employer != player_fed_id && !staff_hiring::leave_posts(before.employer, before.id)) return false;
    return write_record(staff_stem, at);
  });
  if (!stored) {
    // The slot went back as it was: so does he, and the file the market
    // handed over is open again for another offer.
    staff_rec = before;
    staff_pos = at;
    if (raw_path(staff_file).empty()) open_file(staff_stem);
    return;
  }
  hiring_box(trim(staff_rec.name) + " signs the contract!", "Accepted!");
  close_file(staff_stem);
  if (forms::is_loaded<frmOtherStaff>()) forms::instance<frmOtherStaff>().cmdsearch_Click();
  set_market_enabled(true);
  unload();
}

void frmOtherStaffContract::cmdback_Click() {
  close_file(staff_stem);
  set_market_enabled(true);
  unload();
}
