// The players' guide: twelve chapters of plain text from "guide/", the
// introduction first and one button for each of the other eleven.
#pragma once

#include "forms/forms.h"

class frmGuide : public forms::Form {
 public:
  frmGuide();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsection{this, "lblsection"};
  forms::Label lblchapter{this, "lblchapter"};
  forms::ControlArray<forms::CommandButton> cmdsection{this, "cmdsection", 11};
  forms::TextBox txtarea{this, "txtarea"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdsection_Click(int index);
  void cmdback_Click();
  void show_chapter(int chapter);
};
