// The development territory's booker: one of the player's staff who can
// book, or nobody. Opened from the territory screen, which it hides meanwhile.
#pragma once

#include "business/staff_picker.h"

class frmFedBooker : public StaffPicker {
 public:
  frmFedBooker();
  void Form_Load() override;

 private:
  void cmdselect_Click() override;
  void cmdback_Click() override;
};
