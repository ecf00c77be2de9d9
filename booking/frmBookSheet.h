// The booking sheet ("Booking Wizard"): leads one slot of the TV or event card
// through the steps of its segment. Each step is a small dialog that writes
// its choice into match_rec and reports to the sheet (sheet_step.h), which
// moves `section` on and redraws itself; Back undoes the last step, Complete
// applies the workers' reactions and stores the segment at match_pos in
// "match.dat", Exit leaves the slot as it was.
//
// A card opens the sheet by setting ppv_card and match_pos and loading it.
#pragma once

#include <cstdint>

#include "booking/sheet_step.h"
#include "forms/forms.h"

class frmBookSheet : public forms::Form, private StepHost {
 public:
  frmBookSheet();
  void Form_Load() override;

  // Redraws every row from match_rec, section and finished.
  void set_up_screen();
  // True when the worker in wres_rec belongs to the roster split chosen in
  // cmbsplit ("All" passes everyone). Every worker list of a step dialog
  // passes its candidates through it.
  bool correct_roster() const;

  // The row of the current step (0 = the segment's kind); a step dialog's
  // Done adds 1, a Back takes 1 off.
  int16_t section = 0;
  // The last step of the segment's branch is done: Complete may be pressed.
  bool finished = false;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lblstep{this, "lblstep"};
  forms::Label lbldesc{this, "lbldesc"};
  forms::Label lblbook{this, "lblbook"};
  forms::Label lblback{this, "lblback"};
  forms::ControlArray<forms::Label> txtstep{this, "txtstep", 10};
  forms::ControlArray<forms::Label> txtdesc{this, "txtdesc", 10};
  forms::ControlArray<forms::CommandButton> cmdbook{this, "cmdbook", 10};
  forms::ControlArray<forms::CommandButton> cmdback{this, "cmdback", 10};
  forms::Label lblbar2{this, "lblbar2"};
  forms::CommandButton cmdcomplete{this, "cmdcomplete"};
  forms::CommandButton cmdnotepad{this, "cmdnotepad"};
  forms::CommandButton cmdexit{this, "cmdexit"};

 private:
  void cmdbook_Click(int index);
  void cmdback_Click(int index);
  void cmdcomplete_Click();
  void cmdexit_Click();
  void cmdnotepad_Click();

  void fill_split_choice();
  void undo_match_step();
  void undo_interview_step();
  void undo_angle_step();
  void show_card();

  // What the step dialogs report.
  void step_opened() override;
  void step_booked(bool ends_segment) override;
  void step_left() override;
  bool in_chosen_split() const override;
};
