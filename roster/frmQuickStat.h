// The main numbers of each of the player's workers available to appear,
// looked at from a booking card.
#pragma once

#include "forms/forms.h"

// Dialog with a sorted list of eligible workers on the left and, on the right, the selected
// worker's name, a summary line and ten rows, each an lbl heading beside its txt value. Every
// label is created here; the constructor places them and loading fills them.
class frmQuickStat : public forms::Form {
 public:
  frmQuickStat();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  // Holds names as stored, untrimmed.
  forms::ListBox lstwrestlers{this, "lstwrestlers"};
  forms::Label lblname{this, "lblname"};
  // One summary line built by roster_panel::quick_stats_line for the selected worker, or "N\A".
  forms::Label lblstats{this, "lblstats"};
  forms::Label lblbrawl{this, "lblbrawl"};
  forms::Label txtbrawl{this, "txtbrawl"};
  forms::Label lbltech{this, "lbltech"};
  forms::Label txttech{this, "txttech"};
  forms::Label lblspeed{this, "lblspeed"};
  forms::Label txtspeed{this, "txtspeed"};
  forms::Label lblcharisma{this, "lblcharisma"};
  forms::Label txtcharisma{this, "txtcharisma"};
  forms::Label lblover{this, "lblover"};
  forms::Label txtover{this, "txtover"};
  forms::Label lblmorale{this, "lblmorale"};
  forms::Label txtmorale{this, "txtmorale"};
  forms::Label lblcondition{this, "lblcondition"};
  forms::Label txtcondition{this, "txtcondition"};
  forms::Label lbldispo{this, "lbldispo"};
  forms::Label txtdispo{this, "txtdispo"};
  forms::Label lblgimmick{this, "lblgimmick"};
  forms::Label txtgimmick{this, "txtgimmick"};
  forms::Label lblcontract{this, "lblcontract"};
  // The only value label not reset to "?" when no worker is found.
  forms::Label txtcontract{this, "txtcontract"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstwrestlers_Click();
  void cmdback_Click();
  void quick_stats_fill_list();
  void quick_stats_show();
};
