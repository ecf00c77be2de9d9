// Every television network with the audience and the maximum promotion risk
// of each of its four time slots and the production values it asks for.
// Read-only; "network.dat" stays open from the load to Back.
#pragma once

#include "forms/forms.h"

class frmViewNetworks : public forms::Form {
 public:
  frmViewNetworks();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstnet{this, "lstnet"};
  forms::Label txtname{this, "txtname"};
  forms::Label lble{this, "lble"};
  forms::Label lblp{this, "lblp"};
  forms::Label lbll{this, "lbll"};
  forms::Label lblg{this, "lblg"};
  forms::Label lbleaud{this, "lbleaud"};
  forms::Label lblpaud{this, "lblpaud"};
  forms::Label lbllaud{this, "lbllaud"};
  forms::Label lblgaud{this, "lblgaud"};
  forms::Label txteaud{this, "txteaud"};
  forms::Label txtpaud{this, "txtpaud"};
  forms::Label txtlaud{this, "txtlaud"};
  forms::Label txtgaud{this, "txtgaud"};
  forms::Label lblerisk{this, "lblerisk"};
  forms::Label lblprisk{this, "lblprisk"};
  forms::Label lbllrisk{this, "lbllrisk"};
  forms::Label lblgrisk{this, "lblgrisk"};
  forms::Label txterisk{this, "txterisk"};
  forms::Label txtprisk{this, "txtprisk"};
  forms::Label txtlrisk{this, "txtlrisk"};
  forms::Label txtgrisk{this, "txtgrisk"};
  forms::Label lblprod{this, "lblprod"};
  forms::Label txtprod{this, "txtprod"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lstnet_Click();
  void cmdback_Click();

  void list_networks();
  bool find_network();
  void show_network(bool found);
};
