// The player's titles and their holders, looked at from a booking card.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmAltBelts : public forms::Form {
 public:
  frmAltBelts();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstbelts{this, "lstbelts"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::Label lblpartner{this, "lblpartner"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstbelts_Click();
  void cmdback_Click();
  void fill_alt_belt_list();
  void show_alt_belt();
  std::string alt_holder_name(int16_t id);
};
