// The television guide of news site one: every show on file that airs on one
// weekday, in the four time slots of a broadcast day, each with its
// promotion, network and last rating. It opens on the game date's weekday;
// "<" and ">" step the day. The site stays on screen behind it, out of use.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmTVGuide : public forms::Form {
 public:
  frmTVGuide();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgtitle{this, "imgtitle"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::Label lblday{this, "lblday"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::Label lble{this, "lble"};
  forms::ListBox lste{this, "lste"};
  forms::Label lblp{this, "lblp"};
  forms::ListBox lstp{this, "lstp"};
  forms::Label lbll{this, "lbll"};
  forms::ListBox lstl{this, "lstl"};
  forms::Label lblg{this, "lblg"};
  forms::ListBox lstg{this, "lstg"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdprev_Click();
  void cmdnext_Click();
  void cmdback_Click();

  void fill_guide();
  std::string guide_line();
  std::string guide_fed_initials(int16_t id);
  std::string guide_net_name(int16_t id);
  // Moves lblday by `step` days (1 or -1) and fills the lists again; a
  // caption that is no day name stays as it is.
  void step_day(int step);
};
