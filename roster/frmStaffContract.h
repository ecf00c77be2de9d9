// A staff member's contract with the player, for the one shown on the staff
// screen: he says whether he will talk, judges a new offer of kind, length
// and monthly wage at once, or is terminated at a cost that grows with the
// difficulty. What he signs or the termination is written through the staff
// screen's open staff file.
#pragma once

#include <cstdint>

#include "roster/contract_offer.h"

class frmStaffContract : public ContractOfferForm {
 public:
  frmStaffContract();
  void Form_Load() override;

  // Set when the dialog loads: the staff member is willing to negotiate.
  bool negotiate = false;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::Label lbltype{this, "lbltype"};
  forms::Label lbllength{this, "lbllength"};
  forms::Label txtlength{this, "txtlength"};
  forms::Label lblwage{this, "lblwage"};
  forms::Label txtwage{this, "txtwage"};
  forms::CommandButton cmdoffer{this, "cmdoffer"};
  forms::CommandButton cmdterminate{this, "cmdterminate"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdoffer_Click();
  void cmdterminate_Click();
  void cmdback_Click();

  void sign_staff_contract(bool written, int months, int wage);
  // The posts, money and camp that a termination costing `cost` changes
  // before the staff member's own clear-up; false after a reported failure.
  bool release_staff_posts(long long cost);
};
