// The workers of the player's promotion preparing to turn, looked at from a
// booking card.
#pragma once

#include "forms/forms.h"

class frmTurn : public forms::Form {
 public:
  frmTurn();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblinfo{this, "lblinfo"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void fill_turn_list();
};
