// The title screen: the first screen of the program. Its load checks that the
// game can run at all, creates the save-slot folders and sets the globals
// every later screen relies on.
#pragma once

#include "forms/forms.h"

// The globals the title screen sets for every later screen: the number of
// gimmicks, and the names of the days (Monday first) and months (January
// first) in day_names and month_names.
void set_start_up_globals();

class frmTitleScreen : public forms::Form {
 public:
  frmTitleScreen();
  void Form_Load() override;

  forms::Image imgTitle{this, "imgTitle"};

 private:
  void imgtitle_Click();
};
