// The staff booker's screen: the player picks who books his TV show and ten
// workers for him (the booking itself is in booking/staff_booking.h).
#pragma once

#include <string>
#include <vector>

#include "booking/staff_booking.h"
#include "forms/forms.h"

class frmAutoBook : public forms::Form {
 public:
  frmAutoBook();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblplease{this, "lblplease"};
  forms::ListBox lstbookers{this, "lstbookers"};
  forms::Label lblroster{this, "lblroster"};
  forms::ListBox lstroster{this, "lstroster"};
  forms::CommandButton cmdadd{this, "cmdadd"};
  forms::CommandButton cmdremove{this, "cmdremove"};
  forms::Label lblcrew{this, "lblcrew"};
  forms::ListBox lstcrew{this, "lstcrew"};
  forms::Label lblexp{this, "lblexp"};
  forms::CommandButton cmdbook{this, "cmdbook"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdadd_Click();
  void cmdremove_Click();
  void cmdback_Click();
  void cmdbook_Click();

  void fill_lists();
  void update_buttons();
  // The roster split chosen on the TV card, "All" without one.
  std::string chosen_split() const;
  std::vector<std::string> crew() const;
};
