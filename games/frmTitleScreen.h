// The title screen: the first screen of the program. Its load checks that the
// game can run at all, creates the save-slot folders and sets the globals
// every later screen relies on.
#pragma once

#include "forms/forms.h"
#include "games/start_up.h"

class frmTitleScreen : public forms::Form {
 public:
  frmTitleScreen();
  void Form_Load() override;

  forms::Image imgTitle{this, "imgTitle"};

 private:
  void imgtitle_Click();
};
