// The buy-out of a rival deep in debt: a complete takeover (its workers,
// titles and stables become the player's) or corporate destruction (every
// contract with it ends). Either deal closes the rival at once, costs
// goodwill and returns to the main screen; the deal changes the save slot
// as one whole, so a failed write leaves every file as it was.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmTakeover : public forms::Form {
 public:
  frmTakeover();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::OptionButton opt1{this, "opt1"};
  forms::Label lbldesc1{this, "lbldesc1"};
  forms::Label lbl1{this, "lbl1"};
  forms::OptionButton opt2{this, "opt2"};
  forms::Label lbldesc2{this, "lbldesc2"};
  forms::Label lbl2{this, "lbl2"};
  forms::CommandButton cmddoit{this, "cmddoit"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmddoit_Click();
  void cmdback_Click();

  bool make_the_deal(int16_t rival_id, int32_t rival_pos, int32_t player_money, int32_t cost, bool complete);

  int32_t complete_takeover_cost = 0;
  int32_t destruction_cost = 0;
};
