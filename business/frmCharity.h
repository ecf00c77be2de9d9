// A donation to charity: 1,000 to 1,000,000 dollars of the promotion's money
// for a point of the game's goodwill for every 1,000, up to 100.
#pragma once

#include <string>

#include "forms/forms.h"

class frmCharity : public forms::Form {
 public:
  frmCharity();
  void Form_Load() override;

  // The amount text of slider value v (thousands of dollars).
  static std::string amount_text(int v);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblamount{this, "lblamount"};
  forms::Label txtamount{this, "txtamount"};
  forms::HScrollBar hsamount{this, "hsamount"};
  forms::CommandButton cmddonate{this, "cmddonate"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsamount_Change();
  void cmddonate_Click();
  void cmdback_Click();

  // The donation of v thousand dollars made: the goodwill raised in the
  // loaded game-info record and the money paid, as one change of the slot.
  bool donate(int v);
};
