// The staff market: the staff members the player's promotion could hire (the
// unemployed ones and, when the criteria ask for them, those of other
// promotions), narrowed by the search criteria, with the profile and picture
// of the one selected and the way into contract negotiations. The player's
// own staff and the owners are never listed.
//
// While a staff member is shown, staff_rec holds his record; the picture
// viewer and the hiring dialog take him from there. The hiring dialog gets
// "staff.dat" open with him at staff_pos, and closes it.
#pragma once

#include "forms/forms.h"
#include "market/staff_search.h"
#include "market/worker_panel.h"

class frmOtherStaff : public market::ProfileForm, public market::StaffCriteria {
 public:
  frmOtherStaff();
  void Form_Load() override;

  // Rebuilds the list with the criteria and shows its first name.
  void cmdsearch_Click();

  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwres{this, "lblwres"};
  forms::ListBox lststaff{this, "lststaff"};
  forms::Label lblposition{this, "lblposition"};
  forms::Label txtposition{this, "txtposition"};
  forms::Label lblcontract{this, "lblcontract"};
  forms::Label txtcontract{this, "txtcontract"};
  forms::Label lbltalent{this, "lbltalent"};
  forms::Label txttalent{this, "txttalent"};
  forms::Label lblbooker{this, "lblbooker"};
  forms::Label txtbooker{this, "txtbooker"};
  forms::Label lblcontrol{this, "lblcontrol"};
  forms::CommandButton cmdcontract{this, "cmdcontract"};
  forms::CommandButton cmdcriteria{this, "cmdcriteria"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lststaff_Click();
  void cmdcriteria_Click();
  void cmdcontract_Click();
  void imgpic_Click();
  void cmdback_Click();

  // The staff member of the selected name into staff_rec and staff_pos;
  // "staff.dat" is closed again unless `keep_open`. False, with the file
  // closed and the buffer as it was, when no record has the name.
  bool find_selected_staff(bool keep_open = false);
  void show_staff_details();
};
