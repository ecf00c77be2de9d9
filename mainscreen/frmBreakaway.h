// Founding the player's own promotion: its name, initials and starting size
// (with the public image it starts with), the money raised by difficulty,
// and up to two workers and two announcers who offer to come along as
// partners. Opened from the career screen, which takes no input meanwhile.
#pragma once

#include <string>

#include "forms/forms.h"

class frmBreakaway : public forms::Form {
 public:
  frmBreakaway();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblexplanation{this, "lblexplanation"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblinitials{this, "lblinitials"};
  forms::TextBox txtinitials{this, "txtinitials"};
  forms::Label lblsize{this, "lblsize"};
  forms::ComboBox cmbsize{this, "cmbsize"};
  forms::Label lblimage{this, "lblimage"};
  forms::Label txtimage{this, "txtimage"};
  forms::Label lblmoney{this, "lblmoney"};
  forms::Label txtmoney{this, "txtmoney"};
  forms::Label lblpartners{this, "lblpartners"};
  forms::Label lblpartnerex{this, "lblpartnerex"};
  forms::Label lblworkeroffer{this, "lblworkeroffer"};
  forms::ListBox lstworkeroffer{this, "lstworkeroffer"};
  forms::Label lblworkeraccept{this, "lblworkeraccept"};
  forms::ListBox lstworkeraccept{this, "lstworkeraccept"};
  forms::CommandButton cmdworkeradd{this, "cmdworkeradd"};
  forms::CommandButton cmdworkerremove{this, "cmdworkerremove"};
  forms::Label lblstaffoffer{this, "lblstaffoffer"};
  forms::ListBox lststaffoffer{this, "lststaffoffer"};
  forms::Label lblstaffaccept{this, "lblstaffaccept"};
  forms::ListBox lststaffaccept{this, "lststaffaccept"};
  forms::CommandButton cmdstaffadd{this, "cmdstaffadd"};
  forms::CommandButton cmdstaffremove{this, "cmdstaffremove"};
  forms::CommandButton cmddoit{this, "cmddoit"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmbsize_Click();
  void cmddoit_Click();
  void cmdback_Click();

  void set_up_breakaway();
  // The name, initials and room for one more promotion are checked before the
  // founding; false after the refusal was shown.
  bool founding_allowed(const std::string& name, const std::string& initials);
};
