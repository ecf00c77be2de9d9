// One running feud's statistics: who is on each side, the battles each side
// has won by kind, its heat and the day it started. It only reads.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmFeudStat : public forms::Form {
 public:
  frmFeudStat();
  void Form_Load() override;

  // The slot shown (1 to 8), set by the feuds screen before it loads the view.
  static inline int16_t whichfeud = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lblteam1{this, "lblteam1"};
  forms::Label lblteam2{this, "lblteam2"};
  forms::Label lbloneup1{this, "lbloneup1"};
  forms::Label txtwon1{this, "txtwon1"};
  forms::Label lblclean1{this, "lblclean1"};
  forms::Label txtclean1{this, "txtclean1"};
  forms::Label lbldirty1{this, "lbldirty1"};
  forms::Label txtdirty1{this, "txtdirty1"};
  forms::Label lblint1{this, "lblint1"};
  forms::Label txtinter1{this, "txtinter1"};
  forms::Label lblsneak1{this, "lblsneak1"};
  forms::Label txtsneak1{this, "txtsneak1"};
  forms::Label lbloneup2{this, "lbloneup2"};
  forms::Label txtwon2{this, "txtwon2"};
  forms::Label lblclean2{this, "lblclean2"};
  forms::Label txtclean2{this, "txtclean2"};
  forms::Label lbldirty2{this, "lbldirty2"};
  forms::Label txtdirty2{this, "txtdirty2"};
  forms::Label lblinter2{this, "lblinter2"};
  forms::Label txtinter2{this, "txtinter2"};
  forms::Label lblsneak2{this, "lblsneak2"};
  forms::Label txtsneak2{this, "txtsneak2"};
  forms::Label lblheat{this, "lblheat"};
  forms::Label txtheat{this, "txtheat"};
  forms::Label lblstart{this, "lblstart"};
  forms::Label txtstart{this, "txtstart"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  // The text of side 1 or 2 of the feud in feud_rec; "wrestler.dat" open.
  std::string side_text(int side);
};
