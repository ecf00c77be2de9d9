// The window that names the training camp or the development territory,
// when it opens or later: the name typed is stored trimmed, and an empty
// name or "None" (which stands for no camp or territory) is refused.
#pragma once

#include <string>

#include "forms/forms.h"

class NameDialog : public forms::Form {
 public:
  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::CommandButton cmdok{this, "cmdok"};
  forms::CommandButton cmdback{this, "cmdback"};

 protected:
  struct Texts {
    const char* caption;  // the window's
    const char* title;
    const char* name_tip;
    int name_width;  // of the field the name is stored in
  };
  NameDialog(std::string name, const Texts& texts);

  virtual void cmdok_Click() = 0;
  virtual void cmdback_Click() = 0;

  // Skins the window and puts the current name in the text box.
  void show_name(const std::string& stored);
  // The trimmed name typed; empty, with the refusal shown, when it is empty
  // or "None".
  std::string valid_name() const;
};
