// A new name for the staff member shown on the staff screen. Staff are known
// by their id everywhere else, so only "staff.dat" changes; no two staff
// members, of any promotion, may share a name.
#pragma once

#include <string>

#include "forms/forms.h"

class frmStaffNameChange : public forms::Form {
 public:
  frmStaffNameChange();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblprev{this, "lblprev"};
  forms::Label txtprev{this, "txtprev"};
  forms::Label lblnew{this, "lblnew"};
  forms::TextBox txtnew{this, "txtnew"};
  forms::CommandButton cmdok{this, "cmdok"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdok_Click();
  void cmdback_Click();

  void show_current_staff_name();
  bool staff_name_unique(const std::string& name);
};
