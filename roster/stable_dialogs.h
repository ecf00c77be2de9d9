// The stables screen's three small dialogs: naming a new stable, picking a
// stable's leader among its members, and adding one of the promotion's
// workers to a stable. Each works on the stables screen's current stable,
// keeps that screen out of use while it is open, and refreshes it after a
// change.
#pragma once

#include "forms/forms.h"

class frmAddStable : public forms::Form {
 public:
  frmAddStable();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblinput{this, "lblinput"};
  forms::TextBox txtname{this, "txtname"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmddone_Click();
  void cmdback_Click();
};

class frmAddLeader : public forms::Form {
 public:
  frmAddLeader();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::ComboBox cmbleader{this, "cmbleader"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmddone_Click();
  void cmdback_Click();
};

class frmAddStableWres : public forms::Form {
 public:
  frmAddStableWres();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdadd_Click();
  void cmdback_Click();
};
