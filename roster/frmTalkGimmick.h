// The gimmick encyclopedia: every gimmick of the catalogue in one sorted
// list; the one picked is shown with what the character is about and a
// worker known for it. Opened from the staff meeting's writers, which it
// disables until Back. Reads and writes nothing.
#pragma once

#include "forms/forms.h"

class frmTalkGimmick : public forms::Form {
 public:
  frmTalkGimmick();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::ListBox lstgimmick{this, "lstgimmick"};
  forms::Label lblname{this, "lblname"};
  forms::Label lbldesc{this, "lbldesc"};
  forms::Label lblex{this, "lblex"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstgimmick_Click();
  void cmdback_Click();

  void fill_gimmick_list();
};
