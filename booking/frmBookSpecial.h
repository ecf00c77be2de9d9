// The entrants of a battle royal: the player moves workers from the roster
// list into the entrants list until the match type's number is reached (30
// for the Grand Melee, 20 and 10 for the battle royals). Done writes them
// into participants in alphabetical order of name; the entries after them
// stay 0. A double click on a roster name enters him, as Add does.
// A step dialog of the booking sheet: the sheet takes no input while it is open.
#pragma once

#include <cstdint>

#include "booking/participant_dialog.h"

class frmBookSpecial : public ParticipantStep {
 public:
  frmBookSpecial();

  // The entrants the match type asks for: 30, 20 or 10; 0 for any other type.
  static int16_t entrants_required(int16_t match_type);

  int16_t roster_count = 0;
  int16_t entered_count = 0;
  int16_t required_count = 0;

  forms::Label lblreq{this, "lblreq"};
  forms::Label txtreq{this, "txtreq"};
  forms::Label lblroster{this, "lblroster"};
  forms::Label lblenter{this, "lblenter"};
  forms::ListBox lstroster{this, "lstroster"};
  forms::ListBox lstenter{this, "lstenter"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdrem{this, "cmdrem"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstroster_DblClick();
  void cmdadd_Click();
  void cmdrem_Click();
  void cmddone_Click();
  void cmdback_Click();

  void fill_lists() override;
  void update_controls();
  // Moves the selected name of one list into the other; false when none is selected.
  bool move_selected(forms::ListBox& from, forms::ListBox& to);
};
