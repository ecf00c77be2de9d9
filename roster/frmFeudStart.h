// The feud start dialog: fills one empty feud slot with a singles feud (one
// worker against another) or a tag feud (a pair against a pair) chosen from
// the player's available workers. Starting runs the workers' refusals, asks
// for confirmation and stores the feud with its starting heat and today's
// date. The feuds screen stays behind it, out of use, meanwhile.
#pragma once

#include <array>
#include <cstdint>

#include "forms/forms.h"

class frmFeudStart : public forms::Form {
 public:
  frmFeudStart();
  void Form_Load() override;

  // The slot to fill (1 to 8), set by the feuds screen before it loads the
  // dialog.
  static inline int16_t feudnum = 0;

  forms::Image imgback{this, "imgback"};
  forms::CheckBox chksingles{this, "chksingles"};
  forms::ListBox lstwres1{this, "lstwres1"};
  forms::ListBox lstwres2{this, "lstwres2"};
  forms::ListBox lstwres3{this, "lstwres3"};
  forms::ListBox lstwres4{this, "lstwres4"};
  forms::Label lbldiv{this, "lbldiv"};
  forms::CommandButton cmdstart{this, "cmdstart"};
  forms::CommandButton cmdroster{this, "cmdroster"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void chksingles_Click();
  void cmdroster_Click();
  void cmdback_Click();
  void cmdstart_Click();

  void fill_feud_worker_lists();
  // False, after saying so, when one worker was chosen twice.
  bool workers_distinct();
  // True when the start may go on; a refusal may cost morale.
  bool feud_refusals();
  bool singles() const { return chksingles.value() == 1; }
  // The workers of the chosen entries (w3 and w4 0 in a singles feud).
  std::array<int16_t, 4> chosen_workers();
  // Puts back opened_from and gives the feuds screen back its input.
  void close_dialog();

  int16_t found_opened_from_ = 0;
};
