// The two staff contract dialogs (an own staff member's renegotiation and
// hiring from the staff market) show the same window: who is negotiated
// with, his terms on the left (kind, length, wage), the offer on the right,
// and the buttons along the bottom, which each dialog places and binds.
#pragma once

#include <string>

#include "roster/contract_offer.h"

class StaffContractForm : public ContractOfferForm {
 public:
  StaffContractForm(std::string name, OfferDialog dialog);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::Label lbltype{this, "lbltype"};
  forms::Label lbllength{this, "lbllength"};
  forms::Label txtlength{this, "txtlength"};
  forms::Label lblwage{this, "lblwage"};
  forms::Label txtwage{this, "txtwage"};
  forms::CommandButton cmdoffer{this, "cmdoffer"};
  forms::CommandButton cmdback{this, "cmdback"};

 protected:
  static constexpr int form_width = 7680;
  static constexpr int form_height = 4380;
  static constexpr int buttons_top = 3600;
};
