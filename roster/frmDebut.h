// The workers of the player's promotion who are still waiting to make their
// debut for it, by name, opened from the TV card or the event card while a
// show is booked. It changes nothing.
#pragma once

#include "forms/forms.h"

class frmDebut : public forms::Form {
 public:
  frmDebut();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblinfo{this, "lblinfo"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void fill_debut_list();
};
