// Negotiations with the network of the show selected in the television
// office: its opinion of the show, a longer deal, the end of the deal, and a
// move to another time slot. The network judges the show once, when the
// screen opens; every change it agrees to is stored at once and closes the
// screen.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "forms/forms.h"

class frmTVContract : public forms::Form {
 public:
  frmTVContract();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwith{this, "lblwith"};
  forms::Label txtwith{this, "txtwith"};
  forms::CommandButton cmdask{this, "cmdask"};
  forms::CommandButton cmdcontract{this, "cmdcontract"};
  forms::CommandButton cmdend{this, "cmdend"};
  forms::CommandButton cmdtime{this, "cmdtime"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdask_Click();
  void cmdcontract_Click();
  void cmdend_Click();
  void cmdtime_Click();
  void cmdback_Click();

  void network_verdict();
  bool too_risky() const;
  // Stores the show as changed and closes the screen; it stays open when
  // the change could not be stored.
  void store_and_close(const core::TvShowRecord& changed);

  int16_t verdict = 0;
  // The show under negotiation (record show_pos of the office's "tv.dat"),
  // its network and the player's promotion, as the screen opened on them.
  core::TvShowRecord show_rec;
  int32_t show_pos = 0;
  core::NetworkRecord net;
  core::PromotionRecord fed;
};
