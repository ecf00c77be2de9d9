// The first step of a segment: its kind, Match, Interview or Angle.
// A step dialog of the booking sheet: the sheet takes no input while it is open.
#pragma once

#include "booking/sheet_step.h"
#include "forms/forms.h"

class frmBookStyle : public SheetStep {
 public:
  frmBookStyle();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblstyle{this, "lblstyle"};
  forms::ComboBox cmbstyle{this, "cmbstyle"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmddone_Click();
  void cmdback_Click();
};
