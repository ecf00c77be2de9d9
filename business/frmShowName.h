// A new name for the show selected in the television office.
#pragma once

#include <string>

#include "forms/forms.h"

class frmShowName : public forms::Form {
 public:
  frmShowName();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  // A label, not a text box: the current name is shown read-only.
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::Label lblnew{this, "lblnew"};
  forms::TextBox txtnew{this, "txtnew"};
  forms::CommandButton cmdchange{this, "cmdchange"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdchange_Click();
  void cmdback_Click();

  // Moves tv_rec through every record of "tv.dat", so a caller must read its own record back
  // afterwards.
  bool show_name_is_new(const std::string& name);
};
