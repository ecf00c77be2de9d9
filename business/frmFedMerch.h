// The level dialog of the business office: the merchandising or the
// advertising level (frmFed::merch says which), 0 to 100, with its monthly
// cost. The month-end steps charge the cost, not this dialog.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmFedMerch : public forms::Form {
 public:
  frmFedMerch();
  void Form_Load() override;

  // Monthly costs of a level in thousands of dollars.
  static int16_t merch_cost(int16_t level) { return static_cast<int16_t>(level * 20); }
  static int16_t adv_cost(int16_t level) { return static_cast<int16_t>(level * 10); }

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::Label lblcost{this, "lblcost"};
  forms::Label txtcost{this, "txtcost"};
  forms::HScrollBar hscurrent{this, "hscurrent"};
  forms::CommandButton cmdchange{this, "cmdchange"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hscurrent_Change();
  void cmdchange_Click();
  void cmdback_Click();

  int16_t cost_of(int16_t level) const;
  std::string cost_text(int16_t level) const;

  bool merch_ = false;
  int16_t current_level_ = 0;
};
