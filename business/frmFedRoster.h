// The development roster: the player's workers on development deals or sent
// down to the territory, for viewing only. Opened from the territory screen,
// which it hides meanwhile.
#pragma once

#include "forms/forms.h"

class frmFedRoster : public forms::Form {
 public:
  frmFedRoster();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void fill_dev_roster();
};
