// The roster's search criteria: eight sliders and four lists that narrow the
// roster's list. It starts from the roster's current criteria; Back hands the
// choices to the roster, which rebuilds its list.
#pragma once

#include "forms/forms.h"

// Reached only through frmRoster. It never keeps criteria of its own, and the controls hold the
// choices between load and Back.
class frmRosterCriteria : public forms::Form {
 public:
  frmRosterCriteria();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  // Each criterion is a triple: its heading, its bar, and a label showing the bar's number. The
  // three are placed on one row.
  forms::Label lblbrawl{this, "lblbrawl"};
  forms::HScrollBar hsbrawl{this, "hsbrawl"};
  forms::Label txtbrawl{this, "txtbrawl"};
  forms::Label lbltech{this, "lbltech"};
  forms::HScrollBar hstech{this, "hstech"};
  forms::Label txttech{this, "txttech"};
  forms::Label lblspeed{this, "lblspeed"};
  forms::HScrollBar hsspeed{this, "hsspeed"};
  forms::Label txtspeed{this, "txtspeed"};
  forms::Label lblcharisma{this, "lblcharisma"};
  forms::HScrollBar hscharisma{this, "hscharisma"};
  forms::Label txtcharisma{this, "txtcharisma"};
  forms::Label lblover{this, "lblover"};
  forms::HScrollBar hsover{this, "hsover"};
  forms::Label txtover{this, "txtover"};
  forms::Label lblmaxover{this, "lblmaxover"};
  forms::HScrollBar hsmaxover{this, "hsmaxover"};
  forms::Label txtmaxover{this, "txtmaxover"};
  forms::Label lblminage{this, "lblminage"};
  forms::HScrollBar hsminage{this, "hsminage"};
  forms::Label txtminage{this, "txtminage"};
  forms::Label lblmaxage{this, "lblmaxage"};
  forms::HScrollBar hsmaxage{this, "hsmaxage"};
  forms::Label txtmaxage{this, "txtmaxage"};
  // Each list is a pair of heading and box. Contract, positions and gender map text to codes,
  // while the split is stored by its name.
  forms::Label lblcontract{this, "lblcontract"};
  forms::ComboBox cmbcontract{this, "cmbcontract"};
  forms::Label lblpositions{this, "lblpositions"};
  forms::ComboBox cmbpositions{this, "cmbpositions"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::Label lblgender{this, "lblgender"};
  forms::ComboBox cmbgender{this, "cmbgender"};
  // Reset only moves the controls, and Back is the one place that writes to the roster.
  forms::CommandButton cmdreset{this, "cmdreset"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  // Each handler keeps its number label in step with its bar's value.
  void hsbrawl_Change();
  void hstech_Change();
  void hsspeed_Change();
  void hscharisma_Change();
  void hsover_Change();
  void hsmaxover_Change();
  void hsminage_Change();
  void hsmaxage_Change();
  void cmdreset_Click();
  void cmdback_Click();
};
