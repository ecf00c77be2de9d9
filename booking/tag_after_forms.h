// The steps of a tag match after its finish: what happens after the bell
// (the aftermath, with up to two workers who attack) and what the match is
// for (its purpose, the last step). They are the code steps of
// finish_forms.h, naming pairs by their tag team name (or the two short
// names joined by " \ ") and single workers by their full names.
//
//   dialog               step   writes                                  ends the match
//   frmBook2vs2After     8      aftermath, attacker1, attacker2         no
//   frmBook2vs2Purpose   9      purpose                                 yes
#pragma once

#include <cstdint>

#include "booking/finish_forms.h"

// ---- The aftermath of a tag match ---------------------------------------------------------

class frmBook2vs2After : public CodeStep {
 public:
  frmBook2vs2After();
  forms::ComboBox& cmbafter() { return main_list(); }
  forms::ComboBox& lstrun1() { return box(1); }
  forms::ComboBox& lstrun2() { return box(2); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  void fill_aftermaths();
  void fill_run_ins();
};

// ---- The purpose of a tag match -----------------------------------------------------------

class frmBook2vs2Purpose : public PurposeStep {
 public:
  frmBook2vs2Purpose();

  // X has a turn prepared. "wrestler.dat" must be open.
  static bool turner(int16_t x);
  // X may be offered a turn against Y (0: nobody), as in a singles match.
  static bool turner2(int16_t x, int16_t y) { return frmBookPurpose::turner(x, y); }

 protected:
  void fill_purposes() override;
  Verdict check_refusal() override;
};
