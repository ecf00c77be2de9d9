// The worker's skills over the worker editor: nine skill bars and nine ability
// flags of the worker in wres_rec. The bars change the buffer as they move,
// the flags on Back; the worker editor's next store writes them.
#pragma once

#include <array>
#include <cstdint>

#include "core/globals.h"
#include "forms/forms.h"

// A form with no record of its own: it reads and writes the global wres_rec, which the worker
// editor later stores, and its public controls are listed in the same order as the skills() and
// flags() tables.
class frmEditWorker : public forms::Form {
 public:
  frmEditWorker();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};

  forms::Label lblbrawl{this, "lblbrawl"};
  forms::HScrollBar hsbrawl{this, "hsbrawl"};
  forms::Label txtbrawl{this, "txtbrawl"};
  forms::Label lblspeed{this, "lblspeed"};
  forms::HScrollBar hsspeed{this, "hsspeed"};
  forms::Label txtspeed{this, "txtspeed"};
  forms::Label lbltech{this, "lbltech"};
  forms::HScrollBar hstech{this, "hstech"};
  forms::Label txttech{this, "txttech"};
  forms::Label lblstiff{this, "lblstiff"};
  forms::HScrollBar hsstiff{this, "hsstiff"};
  forms::Label txtstiff{this, "txtstiff"};
  forms::Label lblsell{this, "lblsell"};
  forms::HScrollBar hssell{this, "hssell"};
  forms::Label txtsell{this, "txtsell"};
  forms::Label lblover{this, "lblover"};
  forms::HScrollBar hsover{this, "hsover"};
  forms::Label txtover{this, "txtover"};
  forms::Label lblcharisma{this, "lblcharisma"};
  forms::HScrollBar hscharisma{this, "hscharisma"};
  forms::Label txtcharisma{this, "txtcharisma"};
  forms::Label lblattitude{this, "lblattitude"};
  forms::HScrollBar hsattitude{this, "hsattitude"};
  forms::Label txtattitude{this, "txtattitude"};
  forms::Label lblbehaviour{this, "lblbehaviour"};
  forms::HScrollBar hsbehaviour{this, "hsbehaviour"};
  forms::Label txtbehaviour{this, "txtbehaviour"};

  forms::CheckBox chkhigh{this, "chkhigh"};
  forms::CheckBox chkshooter{this, "chkshooter"};
  forms::CheckBox chkMenacing{this, "chkMenacing"};
  forms::CheckBox chktrainer{this, "chktrainer"};
  forms::CheckBox chklook{this, "chklook"};
  forms::CheckBox chklooks{this, "chklooks"};
  forms::CheckBox chkannounce{this, "chkannounce"};
  forms::CheckBox chkbooker{this, "chkbooker"};
  forms::CheckBox chkfonz{this, "chkfonz"};

  forms::CommandButton cmdback{this, "cmdback"};

  // Writes the flags into wres_rec, re-enables the worker editor when loaded, and unloads this
  // form.
  void cmdback_Click();

 private:
  // One skill row: its caption, the 0 to 100 bar, the number label, and the WrestlerRecord field
  // the bar edits, reached as wres_rec.*field.
  struct Skill {
    forms::Label& caption;
    forms::HScrollBar& bar;
    forms::Label& value;
    int16_t core::WrestlerRecord::*field;
  };
  // One ability box and the field that holds flag_true when it is ticked and 0 otherwise.
  struct Flag {
    forms::CheckBox& box;
    int16_t core::WrestlerRecord::*field;
  };
  // Both return nine entries in display order; the caption tables in the source are indexed the
  // same way.
  std::array<Skill, 9> skills();
  std::array<Flag, 9> flags();
  void skill_Change(const Skill& skill);
};
