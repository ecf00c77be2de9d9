// The writers' ideas for event names, listed alphabetically for the player to
// read; opened from the events calendar.
#pragma once

#include "forms/forms.h"

class frmEventNames : public forms::Form {
 public:
  frmEventNames();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::ListBox lstidea{this, "lstidea"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void fill_idea_list();
};
