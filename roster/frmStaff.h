// The staff screen: the player's staff (never the owner) by role, with the
// profile of the one selected, and the ways to his contract, his name and his
// picture.
//
// "staff.dat" stays open from the load to Back, with the staff member shown
// in staff_rec at staff_pos; the dialogs opened from here write him back
// through it.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmStaff : public forms::Form {
 public:
  frmStaff();
  void Form_Load() override;

  // Rebuilds the list for the chosen role and shows its first member.
  void fill_roster();
  // The picture of the staff member in staff_rec in imgpic with the narrow
  // name lines, or no picture with the wide ones (the picture picker shows
  // its choice through it).
  void show_staff_picture();

  forms::Image imgback{this, "imgback"};
  forms::ComboBox cmbselection{this, "cmbselection"};
  forms::ListBox lstroster{this, "lstroster"};
  forms::Label lblname{this, "lblname"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Image imgpic{this, "imgpic"};
  forms::Label lblposition{this, "lblposition"};
  forms::Label txtposition{this, "txtposition"};
  forms::Label lblcontract{this, "lblcontract"};
  forms::Label txtcontract{this, "txtcontract"};
  forms::Label lbltalent{this, "lbltalent"};
  forms::Label txttalent{this, "txttalent"};
  forms::Label lblmorale{this, "lblmorale"};
  forms::Label txtmorale{this, "txtmorale"};
  forms::Label lblbooker{this, "lblbooker"};
  forms::Label txtbooker{this, "txtbooker"};
  forms::Label lblcontrol{this, "lblcontrol"};
  forms::CommandButton cmdcontract{this, "cmdcontract"};
  forms::CommandButton cmdname{this, "cmdname"};
  forms::CommandButton cmdpicture{this, "cmdpicture"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmbselection_Click();
  void lstroster_Click();
  void cmdcontract_Click();
  void cmdname_Click();
  void cmdpicture_Click();
  void imgpic_Click();
  void cmdback_Click();

  void select_first_staff();
  void show_staff_profile();
  static std::string staff_role_text(int16_t role);
  bool filter_admits(int16_t role) const;
  // The record number of the last staff member whose trimmed name is `name`;
  // 0 when there is none.
  int32_t staff_named(const std::string& name) const;
  void set_name_width(int width);

  bool list_empty_ = true;
};
