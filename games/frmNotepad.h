// The player's notepad: free text kept in "notes.dat" of the save slot, shown
// bold or plain. Nine screens open it, each handing itself over and its code
// in notepad_opened_from; the opener takes no input until Back, which stores.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmNotepad : public forms::Form {
 public:
  frmNotepad();
  void Form_Load() override;

  // Opens the notepad over `opener`; `from` is the opener's code in
  // notepad_opened_from (0 the main screen, 1 the TV card, 2 the event card,
  // 3 the roster, 4 a rival worker's profile, 5 the finances, 6 the feuds,
  // 7 the booking sheet, 8 the show).
  static void open(forms::Form& opener, int16_t from);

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
  void set_opener_enabled(bool enabled);

  // The screen the notepad was opened over.
  forms::FormRef opener_;
  // The screen that is opening the notepad, until the notepad's load takes it.
  static inline forms::FormRef opening_over_;

  // The notes as read from the file, and as the text box showed them then.
  std::string notes_read_;
  std::string notes_shown_;
};
