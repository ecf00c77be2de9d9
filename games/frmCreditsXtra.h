// The supporting cast: the message-board regulars and web sites who helped
// the game along, and the ring workers who have played it.
#pragma once

#include <string>

#include "forms/forms.h"

class frmCreditsXtra : public forms::Form {
 public:
  frmCreditsXtra();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::TextBox lblothers{this, "lblothers"};
  forms::Label lbltitle2{this, "lbltitle2"};
  forms::Label lblmark{this, "lblmark"};
  forms::TextBox lblworkers{this, "lblworkers"};
  forms::Label lblnote{this, "lblnote"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void add_others_line(const std::string& name);
  void add_workers_line(const std::string& name);
};
