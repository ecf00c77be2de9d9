// The event calendar of the promotion selected in the rival promotions
// office: one row a month with the event's date, name and size, or one row
// "Every <weekday>" for a promotion holding a weekly event. Read-only; it
// reads the rival's id and initials from promo_rec and leaves the office's
// promo_rec, promo_pos and open "promos.dat" as they were.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmOtherEvent : public forms::Form {
 public:
  frmOtherEvent();
  void Form_Load() override;

  // Fills the calendar from "event.dat".
  void update_screen();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblmonth{this, "lblmonth"};
  forms::Label lbleventname{this, "lbleventname"};
  forms::Label lbleventsize{this, "lbleventsize"};
  forms::Label lbljanuary{this, "lbljanuary"};
  forms::Label lblfeb{this, "lblfeb"};
  forms::Label lblmarch{this, "lblmarch"};
  forms::Label lblapril{this, "lblapril"};
  forms::Label lblmay{this, "lblmay"};
  forms::Label lbljune{this, "lbljune"};
  forms::Label lbljuly{this, "lbljuly"};
  forms::Label lblaug{this, "lblaug"};
  forms::Label lblsep{this, "lblsep"};
  forms::Label lbloct{this, "lbloct"};
  forms::Label lblnov{this, "lblnov"};
  forms::Label lbldec{this, "lbldec"};
  forms::ControlArray<forms::Label> event_name{this, "event_name", 12};
  forms::ControlArray<forms::Label> event_size{this, "event_size", 12};
  forms::CommandButton cmdback{this, "cmdback"};

  // The month label of row 0 (January) to 11 (December).
  forms::Label& month_label(int row);
  // "PPV", "Large", "Medium" or "Small" for types 1 to 4, else "".
  static std::string event_size_text(int16_t type);

 private:
  void cmdback_Click();
};
