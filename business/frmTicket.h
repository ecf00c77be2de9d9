// The ticket prices of the player's promotion, one for its house shows, one
// for its TV shows and one for its large shows, each 0 to 100 dollars on a
// slider; Make The Change stores all three.
#pragma once

#include <array>
#include <cstdint>

#include "forms/forms.h"

class frmTicket : public forms::Form {
 public:
  frmTicket();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblhouse{this, "lblhouse"};
  forms::Label lblticketh{this, "lblticketh"};
  forms::Label txtticketh{this, "txtticketh"};
  forms::HScrollBar hsticketh{this, "hsticketh"};
  forms::Label lbltv{this, "lbltv"};
  forms::Label lbltickett{this, "lbltickett"};
  forms::Label txttickett{this, "txttickett"};
  forms::HScrollBar hstickett{this, "hstickett"};
  forms::Label lbllarge{this, "lbllarge"};
  forms::Label lblticketl{this, "lblticketl"};
  forms::Label txtticketl{this, "txtticketl"};
  forms::HScrollBar hsticketl{this, "hsticketl"};
  forms::CommandButton cmddoit{this, "cmddoit"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void hsticketh_Change();
  void hstickett_Change();
  void hsticketl_Change();
  void cmddoit_Click();
  void cmdback_Click();

  // One slider moved: its price shown, and whether there is a change to make.
  void price_moved(const forms::HScrollBar& slider, forms::Label& price);

  // The house, TV and large-show prices as the dialog found them.
  std::array<int, 3> stored_prices_{};
};
