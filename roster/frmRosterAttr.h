// One worker's nine attribute flags (high spots, shooting, natural cool, looks,
// menace, announcing, booking, training) as ticked boxes, for the worker the
// opener left in wres_rec. The boxes only show: a click puts the stored value
// back at once, and nothing is written.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmRosterAttr : public forms::Form {
 public:
  frmRosterAttr();
  void Form_Load() override;

  // Set by the opener just before it loads the screen: 0 the roster
  // (frmRoster), 1 the worker market (frmOtherWres), 2 the rival worker
  // profile (frmOtherBio). Any other code disables and enables nothing.
  static inline int16_t whichscreen = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::CheckBox chkhigh{this, "chkhigh"};
  forms::CheckBox chkshooter{this, "chkshooter"};
  forms::CheckBox chkfonz{this, "chkfonz"};
  forms::CheckBox chklook{this, "chklook"};
  forms::CheckBox chklooks{this, "chklooks"};
  forms::CheckBox chkMenacing{this, "chkMenacing"};
  forms::CheckBox chkannounce{this, "chkannounce"};
  forms::CheckBox chkbooker{this, "chkbooker"};
  forms::CheckBox chktrainer{this, "chktrainer"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void chkannounce_Click();
  void chkbooker_Click();
  void chkfonz_Click();
  void chkhigh_Click();
  void chklook_Click();
  void chklooks_Click();
  void chkMenacing_Click();
  void chkshooter_Click();
  void chktrainer_Click();
  void cmdback_Click();

  void show_attributes();
};
