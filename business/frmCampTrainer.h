// The training camp's head trainer: one of the player's trainers, or nobody.
// Opened from the camp screen, which it disables meanwhile.
#pragma once

#include "business/staff_picker.h"

class frmCampTrainer : public StaffPicker {
 public:
  frmCampTrainer();
  void Form_Load() override;

 private:
  void cmdselect_Click() override;
  void cmdback_Click() override;
};
