// A new title for the player's promotion: name, singles or tag, restrictions
// and the level its prestige starts from.
#pragma once

#include "forms/forms.h"

class frmAddBelt : public forms::Form {
 public:
  frmAddBelt();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::CheckBox chksingles{this, "chksingles"};
  forms::CheckBox chkwoman{this, "chkwoman"};
  forms::CheckBox chklight{this, "chklight"};
  forms::ComboBox cmblevel{this, "cmblevel"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdadd_Click();
  void cmdback_Click();
};

// The image a new title starts with, by its level ("Main Event Title" ...)
// and the size of the promotion (1 Global to 6 Backyard); 0 for a level or
// size outside the table.
int belt_starting_image(const std::string& level, int size);
