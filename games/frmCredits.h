// The credits, set out as a theatre programme: the company who made the game
// and the parts they played.
#pragma once

#include "forms/forms.h"

class frmCredits : public forms::Form {
 public:
  frmCredits();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lbldiv1{this, "lbldiv1"};
  forms::Label lblinvite{this, "lblinvite"};
  forms::Label lblcast{this, "lblcast"};
  forms::Label lblcreator{this, "lblcreator"};
  forms::Label lblwriter{this, "lblwriter"};
  forms::Label lblkeeper{this, "lblkeeper"};
  forms::Label lbltester{this, "lbltester"};
  forms::Label lblunderstudy{this, "lblunderstudy"};
  forms::ControlArray<forms::Label> lbldiv2{this, "lbldiv2", 4};
  forms::Label cmdothers{this, "cmdothers"};
  forms::Label cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void cmdothers_Click();
};
