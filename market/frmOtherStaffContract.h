// Hiring a staff member from the staff market: he says whether he will talk,
// shows what he asks for (kind, length, monthly wage), and judges each offer
// at once; a signature makes him the player's staff. The market leaves him in
// staff_rec with "staff.dat" open at staff_pos; the dialog writes him back
// there and closes the file when it ends.
#pragma once

#include <cstdint>

#include "market/staff_hiring.h"
#include "roster/staff_contract_form.h"

class frmOtherStaffContract : public StaffContractForm {
 public:
  frmOtherStaffContract();
  void Form_Load() override;

  // Set when the dialog loads: the staff member is willing to negotiate.
  bool negotiate = false;

 private:
  void cmdoffer_Click();
  void cmdback_Click();

  // Writes the signature of the offer and closes the dialog.
  void hire_staff(const staff_hiring::HireOffer& offer);

  // What he asks for, fixed when the dialog loads.
  int32_t wanted_wage_ = 0;
  int wanted_length_ = 0;
};
