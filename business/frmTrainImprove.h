// The training camp's facilities raised to a higher level, at the price of
// the step from the current one. Opened from the camp screen, which it hides
// meanwhile.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmTrainImprove : public forms::Form {
 public:
  frmTrainImprove();
  void Form_Load() override;

  // The dollars it costs to go from facilities `from` to `to`; 0 for a step
  // the camp cannot take.
  static int32_t upgrade_price(int16_t from, int16_t to);

  forms::Image imgback{this, "imgback"};
  forms::Label lblname{this, "lblname"};
  forms::CommandButton cmd1{this, "cmd1"};
  forms::CommandButton cmd2{this, "cmd2"};
  forms::CommandButton cmd3{this, "cmd3"};
  forms::CommandButton cmd4{this, "cmd4"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void upgrade(int16_t level);
  void cmdback_Click();
};
