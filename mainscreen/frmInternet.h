// The internet portal: one banner for each of the five news sites. Two of
// them are down while the game holds too few workers for them to report on.
// It sits over the main screen, which stays visible but out of use until Back.
#pragma once

#include "forms/forms.h"

class frmInternet : public forms::Form {
 public:
  frmInternet();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Image imgnet1{this, "imgnet1"};
  forms::Image imgnet2{this, "imgnet2"};
  forms::Image imgnet3{this, "imgnet3"};
  forms::Image imgnet4{this, "imgnet4"};
  forms::Image imgnet5{this, "imgnet5"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void imgnet1_Click();
  void imgnet2_Click();
  void imgnet3_Click();
  void imgnet4_Click();
  void imgnet5_Click();
  void cmdback_Click();

  void open_site(int site);
};
