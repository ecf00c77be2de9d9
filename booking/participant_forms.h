// The participant dialogs of the match layouts, by the names the sheet's
// dispatcher opens. Each is the frame of participant_dialog.h with its sides
// and arrangement; only the singles dialogs check more than that.
//
//   dialog           layout                          lists   participants written
//   frmBook1vs1      1 vs 1                           2      1-2 (clears 1-4)
//   frmBook1vs1Ref   1 vs 1, Guest Referee            2+ref  1-2, referee_id (clears 1-4)
//   frmBook2vs2      2 vs 2                           4      1-2 and 3-4
//   frmBook2vs2Ref   2 vs 2, Guest Referee            4+ref  1-4, referee_id
//   frmBook3x1       1 vs 1 vs 1                      3      1-3, top to bottom
//   frmBook3x2       2 vs 2 vs 2                      6      pairs 1-2, 3-4, 5-6
//   frmBook4x1       1 vs 1 vs 1 vs 1                 4      1-4, top to bottom
//   frmBook4x2       2 vs 2 vs 2 vs 2                 8      pairs 1-2 .. 7-8
//   frmBook3vs3      3 vs 3                           6      1-3 and 4-6
//   frmBook4vs4      4 vs 4 (Tag, Survivor, Cage Siege) 8     1-4 and 5-8
//   frmBook5vs5      5 vs 5 (Tag, Cage Siege, Survivor) 10    1-5 and 6-10
//   frmBook1vs2      Handicap 1 vs 2                  3      1, then the pair 2-3
//   frmBook2vs3      Handicap 2 vs 3                  5      the pair 1-2, then the trio 3-5
// The battle royal's entrants are picked in frmBookSpecial.
#pragma once

#include "booking/participant_dialog.h"

class frmBook1vs1 : public ParticipantDialog {
 public:
  frmBook1vs1();

 protected:
  std::string_view duplicate_message() const override { return cannot_fight_themselves; }
  // Bra and Panties asks two women, Buck Naked two women who agree to it.
  bool check_refusals() override;
};

class frmBook1vs1Ref : public ParticipantDialog {
 public:
  frmBook1vs1Ref();

 protected:
  std::string_view duplicate_message() const override { return cannot_fight_themselves; }
  // The two workers must differ, and the referee from both; each rule has its
  // own message and both are told.
  bool all_different() override;
};

class frmBook2vs2 : public ParticipantDialog {
 public:
  frmBook2vs2();
};

class frmBook2vs2Ref : public ParticipantDialog {
 public:
  frmBook2vs2Ref();
};

class frmBook3x1 : public ParticipantDialog {
 public:
  frmBook3x1();
};

class frmBook3x2 : public ParticipantDialog {
 public:
  frmBook3x2();
};

class frmBook4x1 : public ParticipantDialog {
 public:
  frmBook4x1();
};

class frmBook4x2 : public ParticipantDialog {
 public:
  frmBook4x2();
};

class frmBook3vs3 : public ParticipantDialog {
 public:
  frmBook3vs3();
};

class frmBook4vs4 : public ParticipantDialog {
 public:
  frmBook4vs4();
};

class frmBook5vs5 : public ParticipantDialog {
 public:
  frmBook5vs5();
};

class frmBook1vs2 : public ParticipantDialog {
 public:
  frmBook1vs2();
};

class frmBook2vs3 : public ParticipantDialog {
 public:
  frmBook2vs3();
};
