// A network's offer of a new weekly show, won by the promo tapes: the length
// of the deal by the promotion's size, the time slot by the audience the
// promotion is expected to draw, a free weekday and a name. Accept puts the
// show on the schedule, Reject turns the offer down, Back leaves it waiting.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmTvOffer : public forms::Form {
 public:
  frmTvOffer();
  // Opened by the television office while gameinfo.dat names the network
  // whose offer waits; the office's "tv.dat" is open.
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblfrom{this, "lblfrom"};
  forms::Label txtfrom{this, "txtfrom"};
  forms::Label lblcontract{this, "lblcontract"};
  forms::Label txtcontract{this, "txtcontract"};
  forms::Label lbltime{this, "lbltime"};
  forms::Label txttime{this, "txttime"};
  forms::Label lblday{this, "lblday"};
  forms::ComboBox cmbdays{this, "cmbdays"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::CommandButton cmdaccept{this, "cmdaccept"};
  forms::CommandButton cmdreject{this, "cmdreject"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdaccept_Click();
  void cmdreject_Click();
  void cmdback_Click();

  void make_offer();
  bool fill_possible_days();
  bool unique_show_name(const std::string& name);

  int16_t offer_weeks = 0;
  std::string offer_slot;
  // The offering network and the player's promotion, as read on opening.
  core::NetworkRecord net;
  core::PromotionRecord fed;
};
