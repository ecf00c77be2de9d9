// The staff market's search criteria: talent bounds, a wage cap, whether
// staff of other promotions are listed, and the role wanted, opened on the
// market's current criteria. Back stores what the controls show into the
// market and makes it search again; Reset puts the controls back to the
// market's defaults without storing them.
#pragma once

#include "forms/forms.h"
#include "market/staff_search.h"

class frmStaffCriteria : public forms::Form {
 public:
  frmStaffCriteria();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lbltalent{this, "lbltalent"};
  forms::HScrollBar hstalent{this, "hstalent"};
  forms::Label txttalent{this, "txttalent"};
  forms::Label lblmaxtalent{this, "lblmaxtalent"};
  forms::HScrollBar hsmaxtalent{this, "hsmaxtalent"};
  forms::Label txtmaxtalent{this, "txtmaxtalent"};
  forms::Label lblwage{this, "lblwage"};
  forms::HScrollBar hswage{this, "hswage"};
  forms::Label txtwage{this, "txtwage"};
  forms::CheckBox chkcon{this, "chkcon"};
  forms::Label lblpositions{this, "lblpositions"};
  forms::ComboBox cmbpositions{this, "cmbpositions"};
  forms::CommandButton cmdreset{this, "cmdreset"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hstalent_Change();
  void hsmaxtalent_Change();
  void hswage_Change();
  void cmdreset_Click();
  void cmdback_Click();

  void show_criteria(const market::StaffCriteria& values);
};
