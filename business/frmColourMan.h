// The colour commentator of the show selected in the television office: one
// of the player's staff announcers, or with the box ticked one of his workers
// who can announce, or nobody.
#pragma once

#include "forms/forms.h"

class frmColourMan : public forms::Form {
 public:
  frmColourMan();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::CheckBox chkwres{this, "chkwres"};
  forms::ListBox lstann{this, "lstann"};
  forms::CommandButton cmdselect{this, "cmdselect"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void chkwres_Click();
  void cmdselect_Click();
  void cmdback_Click();

  void fill_colour_list();
  void choose_staff_colour(int16_t id);
  void choose_wrestler_colour(int16_t id);
};
