// A new name for the title shown on the titles screen.
#pragma once

#include "forms/forms.h"

class frmRenameBelt : public forms::Form {
 public:
  frmRenameBelt();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdadd_Click();
  void cmdback_Click();
};
