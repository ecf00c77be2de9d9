// The layout of a match: how many workers on how many sides.
// A step dialog of the booking sheet: the sheet takes no input while it is open.
#pragma once

#include "booking/sheet_step.h"
#include "forms/forms.h"

class frmBookType : public SheetStep {
 public:
  frmBookType();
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

  void create_style_list();
};
