/*
 * Lays out and captions the window both staff contract dialogs share: the staff member's current
 * terms in a left column starting at 240 twips, the offer in a right column starting at 3960, with
 * rows 420 twips apart from 1200 down. The Offer and Back buttons get captions and tool tips here
 * but no place; buttons_top is left for each dialog to use.
 */
#include "roster/staff_contract_form.h"

#include <initializer_list>
#include <utility>

#include "games/skinning.h"

StaffContractForm::StaffContractForm(std::string name, OfferDialog dialog)
    : ContractOfferForm(std::move(name), dialog) {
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
  // The two combo boxes start 45 twips above their row and are 330 twips high, against the 300 of
  // the labels beside them.
  cmbnewtype.place(5220, 1575, 2220, 330);
  lblnewlength.place(3960, 2040, 1200, 300);
  cmbnewlength.place(5220, 1995, 2220, 330);
  lblnewwage.place(3960, 2460, 1200, 300);
  txtnewwage.place(5220, 2460, 2220, 300);
  hsnewwage.place(3960, 2880, 3480, 300);

  style_negotiation_heading(lbltitle, lblwho);
  lbltype.set_caption("Type");
  lbllength.set_caption("Length");
  txtlength.set_caption("months");
  lblwage.set_caption("Wage");
  txtwage.set_caption("wage");
  for (forms::Label* label : {&lbltype, &lbllength, &lblwage}) {
    set_heading_style(*label);
  }
  for (forms::Label* value : {&txtlength, &txtwage}) value->set_fore_color(light_text);
  lbloffer.set_tool_tip("What you are offering.");
  for (forms::Control* wage : std::initializer_list<forms::Control*>{&lblnewwage, &hsnewwage, &txtnewwage}) {
    wage->set_tool_tip("The wage you will offer.");
  }

  // The Offer button's caption depends on the dialog kind passed in, looked up through
  // offer_terms.
  cmdoffer.set_caption(offer_terms(dialog).offer_button);
  cmdoffer.set_tool_tip("Make the offer.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without doing anything.");
  set_way_out(cmdback);
}
