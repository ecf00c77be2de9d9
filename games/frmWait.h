// The please-wait window shown while long work runs on the game's single
// thread (the day advance, a new game's world): a loading picture of the
// chosen graphics set and, when the player asked for it, a progress line.
#pragma once

#include "forms/forms.h"

class frmWait : public forms::Form {
 public:
  frmWait();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblprogress{this, "lblprogress"};

 private:
  void show_loading_picture(int graphics_set);
};
