// The dialog that gives a row of the events calendar an event, or changes
// the name and size of the one it holds. The board must accept the size and
// the name must be new; a new monthly event is held on the last Sunday of
// its month (today in the current month), a new weekly one on Sundays.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmAddEvent : public forms::Form {
 public:
  frmAddEvent();
  void Form_Load() override;

  // Set by the calendar before it loads the dialog: the row already holds an
  // event (alter it), and the row's month (1 in the weekly model).
  static inline bool alter = false;
  static inline int16_t which_month = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lblsize{this, "lblsize"};
  forms::ComboBox cmbsize{this, "cmbsize"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmddone_Click();
  void cmdback_Click();

  void load_event();
  bool board_event_approval();
  bool name_is_filled();
  // The name is held by no event but the one being altered.
  bool name_is_new(const std::string& name);
  bool save_event(const std::string& name);
};
