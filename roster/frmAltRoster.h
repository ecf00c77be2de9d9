// The quick roster: the player's workers side by side by disposition,
// narrowed by a view, a roster split and who is available today, with the
// two tools that deal and clear the roster split.
#pragma once

#include <string>

#include "forms/forms.h"

class frmAltRoster : public forms::Form {
 public:
  frmAltRoster();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblview{this, "lblview"};
  forms::ComboBox cmbview{this, "cmbview"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::CheckBox chktour{this, "chktour"};
  forms::Label lblface{this, "lblface"};
  forms::ListBox lstface{this, "lstface"};
  forms::Label lbltweener{this, "lbltweener"};
  forms::ListBox lsttweener{this, "lsttweener"};
  forms::Label lblheel{this, "lblheel"};
  forms::ListBox lstheel{this, "lstheel"};
  forms::CommandButton cmdsplit{this, "cmdsplit"};
  forms::CommandButton cmdnosplit{this, "cmdnosplit"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmbview_Click();
  void cmbsplit_Click();
  void chktour_Click();
  void cmdsplit_Click();
  void cmdnosplit_Click();
  void cmdback_Click();

  void quick_roster_fill_lists();
  std::string quick_roster_line() const;
  bool quick_roster_split_match() const;
  bool quick_roster_available() const;
};
