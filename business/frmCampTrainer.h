// The training camp's head trainer: one of the player's trainers, or nobody.
// Opened from the camp screen, which it disables meanwhile.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmCampTrainer : public forms::Form {
 public:
  frmCampTrainer();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdselect{this, "cmdselect"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstwres_Click();
  void cmdselect_Click();
  void cmdback_Click();

  // The head trainer as the dialog shows him: 0 when there is none.
  int16_t current_ = 0;
};
