// The risk dialog of the business office: the product's risk level, 0 to
// 100, set with a slider, free and on any day.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmFedValue : public forms::Form {
 public:
  frmFedValue();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtvalue{this, "txtvalue"};
  forms::HScrollBar hsvalue{this, "hsvalue"};
  forms::CommandButton cmdchange{this, "cmdchange"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsvalue_Change();
  void cmdchange_Click();
  void cmdback_Click();

  // The risk level when the dialog opened.
  int16_t current_level_ = 0;
};
