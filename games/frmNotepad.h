// The player's notepad: free text kept in "notes.dat" of the save slot, shown
// bold or plain. Nine screens open it, naming themselves in
// notepad_opened_from; the opener takes no input until Back, which stores.
#pragma once

#include <string>

#include "forms/forms.h"

class frmNotepad : public forms::Form {
 public:
  frmNotepad();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::TextBox txtnote{this, "txtnote"};
  forms::CommandButton cmdbold{this, "cmdbold"};
  forms::CommandButton cmdclear{this, "cmdclear"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdbold_Click();
  void cmdclear_Click();
  void cmdback_Click();

  // The notes as read from the file, and as the text box showed them then.
  std::string notes_read_;
  std::string notes_shown_;
};
