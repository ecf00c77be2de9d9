// The end of the game: the player's fall told as a news story, over a window
// that replaces everything else. Its one button ends the program.
#pragma once

#include "forms/forms.h"

class frmTheEnd : public forms::Form {
 public:
  frmTheEnd();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblitle{this, "lblitle"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblmessage{this, "lblmessage"};
  forms::CommandButton cmdend{this, "cmdend"};

 private:
  void cmdend_Click();
};
