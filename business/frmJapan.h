// The twelve Japanese touring promotions: for the one chosen, its name and
// logo, when it announces its rosters, every worker affiliated with it and
// its tour days over the coming year. Read-only; "wrestler.dat" stays open
// from the load to Back, and the main screen is disabled meanwhile.
#pragma once

#include "forms/forms.h"

class frmJapan : public forms::Form {
 public:
  frmJapan();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcompetition{this, "lblcompetition"};
  forms::ListBox lstfeds{this, "lstfeds"};
  forms::Label lblname{this, "lblname"};
  forms::Label txtname{this, "txtname"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lblannounce{this, "lblannounce"};
  forms::Label txtannouncement{this, "txtannouncement"};
  forms::Label lblroster{this, "lblroster"};
  forms::ListBox lstroster{this, "lstroster"};
  forms::Label lblexp1{this, "lblexp1"};
  forms::Label lbltour{this, "lbltour"};
  forms::ListBox lsttour{this, "lsttour"};
  forms::Label lblexp2{this, "lblexp2"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstfeds_Click();
  void cmdback_Click();

  void fill_japan_list();
  void show_japan_fed();
};
