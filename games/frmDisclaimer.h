// The file check: a short disclaimer, the list of every file the game needs
// as found or missing, and the choice between plain and picture buttons.
#pragma once

#include "forms/forms.h"

class frmDisclaimer : public forms::Form {
 public:
  frmDisclaimer();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblnowwith{this, "lblnowwith"};
  forms::Label lblversion{this, "lblversion"};
  forms::Label lbldisclaimer{this, "lbldisclaimer"};
  forms::ListBox lstfiles{this, "lstfiles"};
  forms::CommandButton cmdcontinue{this, "cmdcontinue"};
  forms::CommandButton cmdcontinueb{this, "cmdcontinueb"};

 private:
  void cmdcontinue_Click();
  void cmdcontinueb_Click();
  void continue_with(bool picture_buttons);
  int check_files();
};
