// The worker market's search criteria: nine sliders, a box for written
// contracts and fourteen lists, opened on the market's current criteria.
// Back stores every setting into the market and makes it search again; Reset
// puts the controls back to the market's defaults without storing them.
#pragma once

#include "forms/forms.h"
#include "market/market_search.h"

class frmCriteria : public forms::Form {
 public:
  frmCriteria();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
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
  forms::Label lblwage{this, "lblwage"};
  forms::HScrollBar hswage{this, "hswage"};
  forms::Label txtwage{this, "txtwage"};
  forms::CheckBox chkcon{this, "chkcon"};
  forms::ComboBox cmbpositions{this, "cmbpositions"};
  forms::ComboBox cmbgender{this, "cmbgender"};
  forms::ComboBox cmbspeaks{this, "cmbspeaks"};
  forms::ComboBox cmbhigh{this, "cmbhigh"};
  forms::ComboBox cmbusa{this, "cmbusa"};
  forms::ComboBox cmbfonz{this, "cmbfonz"};
  forms::ComboBox cmbsuperstar{this, "cmbsuperstar"};
  forms::ComboBox cmbdiva{this, "cmbdiva"};
  forms::ComboBox cmbmenace{this, "cmbmenace"};
  forms::ComboBox cmbannounce{this, "cmbannounce"};
  forms::ComboBox cmbbooker{this, "cmbbooker"};
  forms::ComboBox cmbtrainer{this, "cmbtrainer"};
  forms::ComboBox cmbweight{this, "cmbweight"};
  forms::ComboBox cmbshoot{this, "cmbshoot"};
  forms::CommandButton cmdreset{this, "cmdreset"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsbrawl_Change();
  void hstech_Change();
  void hsspeed_Change();
  void hscharisma_Change();
  void hsover_Change();
  void hsmaxover_Change();
  void hsminage_Change();
  void hsmaxage_Change();
  void hswage_Change();
  void cmdreset_Click();
  void cmdback_Click();

  // Every control set from the criteria given; a list whose code has no
  // item is left as it is.
  void show_criteria(const market::SearchCriteria& values);
};
