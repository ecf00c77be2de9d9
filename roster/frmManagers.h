// The player's available managers and, for the one selected, his clients,
// looked at from a booking card.
#pragma once

#include "forms/forms.h"

class frmManagers : public forms::Form {
 public:
  frmManagers();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblmanagers{this, "lblmanagers"};
  forms::ListBox lstmanagers{this, "lstmanagers"};
  forms::Label lblclients{this, "lblclients"};
  forms::ListBox lstclients{this, "lstclients"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void fill_managers();
  void fill_clients();
  void lstmanagers_Click();
};
