// A staff member's contract with the player, for the one shown on the staff
// screen: he says whether he will talk, judges a new offer of kind, length
// and monthly wage at once, or is terminated at a cost that grows with the
// difficulty. What he signs or the termination is written through the staff
// screen's open staff file.
#pragma once

#include <cstdint>

#include "roster/staff_contract_form.h"

class frmStaffContract : public StaffContractForm {
 public:
  frmStaffContract();
  void Form_Load() override;

  // Set when the dialog loads: the staff member is willing to negotiate.
  bool negotiate = false;

  forms::CommandButton cmdterminate{this, "cmdterminate"};

 private:
  void cmdoffer_Click();
  void cmdterminate_Click();
  void cmdback_Click();

  void sign_staff_contract(bool written, int months, int wage);
  // The posts, money and camp that a termination costing `cost` changes
  // before the staff member's own clear-up; false after a reported failure.
  bool release_staff_posts(long long cost);
};
