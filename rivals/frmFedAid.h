// A money gift to the rival selected in the rival promotions office: from
// $100,000 to $1,000,000, which raises the player's goodwill one point for
// every $10,000. The gift changes the save slot as one whole.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmFedAid : public forms::Form {
 public:
  frmFedAid();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblamount{this, "lblamount"};
  forms::HScrollBar hsamount{this, "hsamount"};
  forms::Label txtamount{this, "txtamount"};
  forms::CommandButton cmddonate{this, "cmddonate"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsamount_Change();
  void cmddonate_Click();
  void cmdback_Click();

  void read_rival_back();

  int32_t rival_pos = 0;
};
