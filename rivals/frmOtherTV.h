// The weekly television schedule of the promotion selected in the rival
// promotions office: one row a weekday with the show and its network; a
// click on a show gives its ratings and time slot. Read-only; "tv.dat"
// stays open under tv_file from the load to Back. It reads the rival's id
// and initials from promo_rec and leaves the office's promo_rec, promo_pos
// and open "promos.dat" as they were.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmOtherTV : public forms::Form {
 public:
  frmOtherTV();
  void Form_Load() override;

  // Fills the schedule from the open "tv.dat"; the details are hidden.
  void set_up_screen();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblday{this, "lblday"};
  forms::Label lblshow{this, "lblshow"};
  forms::Label lblnetwork{this, "lblnetwork"};
  forms::Label lblmon{this, "lblmon"};
  forms::Label lbltue{this, "lbltue"};
  forms::Label lblwed{this, "lblwed"};
  forms::Label lblthu{this, "lblthu"};
  forms::Label lblfri{this, "lblfri"};
  forms::Label lblsat{this, "lblsat"};
  forms::Label lblsun{this, "lblsun"};
  forms::ControlArray<forms::CommandButton> cmdshow{this, "cmdshow", 7};
  forms::ControlArray<forms::Label> txtnetwork{this, "txtnetwork", 7};
  forms::Label lbldividor{this, "lbldividor"};
  forms::Label lbldetails{this, "lbldetails"};
  forms::Label lblshowname{this, "lblshowname"};
  forms::Label lblhighest{this, "lblhighest"};
  forms::Label txthighest{this, "txthighest"};
  forms::Label lbllowest{this, "lbllowest"};
  forms::Label txtlowest{this, "txtlowest"};
  forms::Label lbllast{this, "lbllast"};
  forms::Label txtlast{this, "txtlast"};
  forms::Label lbltime{this, "lbltime"};
  forms::Label txttime{this, "txttime"};
  forms::CommandButton cmdback{this, "cmdback"};

  // Row 0 (Monday) to 6 (Sunday) of a trimmed weekday name; any other text
  // goes to Monday's row.
  static int weekday_row(const std::string& day);
  // The trimmed name of the network with that id, "None" when no network
  // on file has it.
  static std::string network_name(int16_t id);

 private:
  void cmdshow_Click(int index);
  void cmdback_Click();
};
