// Moving one of the player's events to another day: every day of the event's
// month in its next occurrence, or the seven weekdays of the weekly event.
// Opened from a row's date button of the events calendar, whose date label
// it writes itself after a change.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmEventDate : public forms::Form {
 public:
  frmEventDate();
  void Form_Load() override;

  // Set by the calendar before it loads the dialog: the row's month (1 in the
  // weekly model) and whether the calendar runs the weekly model.
  static inline int16_t monther = 0;
  static inline bool weekly = false;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::Label lblnewdate{this, "lblnewdate"};
  // Each item carries the day number it stands for as its item data.
  forms::ComboBox cmbdate{this, "cmbdate"};
  forms::CommandButton cmdchange{this, "cmdchange"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdchange_Click();
  void cmdback_Click();

  // Finds the event (kept in event_rec at event_pos, "event.dat" left open)
  // and lists its choices; false when the player holds no such event.
  bool fill_date_list();
};
