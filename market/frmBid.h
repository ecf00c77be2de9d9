// The bidding war for a worker under written contract with a rival: the
// player bids a card position, a length, a monthly wage and creative control
// for a contract that starts when the present one ends. The worker answers
// first; a bid he takes goes to the rival, which matches it (raising his wage
// at once) up to what it will pay for him, and drops out above that. A won
// bid waits in the worker's record as his pending move, which the month's
// contract step carries out. Every answer shows in the counter-offer area.
//
// The market leaves the worker in wres_rec with "wrestler.dat" open and
// wres_pos at his record; the dialog closes the file when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "roster/contract_offer.h"

class frmBid : public ContractOfferForm {
 public:
  frmBid();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcontrols{this, "lblcontrols"};
  forms::Label lblnewposition{this, "lblnewposition"};
  forms::ComboBox cmbnewposition{this, "cmbnewposition"};
  forms::Label lblcounter{this, "lblcounter"};
  forms::Label txtcounter{this, "txtcounter"};
  forms::CommandButton cmdbid{this, "cmdbid"};
  forms::CommandButton cmdback{this, "cmdback"};

  // Size of the player's promotion, read at set-up.
  int16_t player_fed_size = 0;

 protected:
  void wage_changed() override { hide_counter(); }

 private:
  void cmdbid_Click();
  void cmdback_Click();

  // Reads both promotions and shows the worker's terms; false, after telling
  // the player why, when either promotion cannot be found.
  bool set_up_bid();
  void hide_counter();
  void show_answer(const std::string& who, const std::string& text);
  // Changes the worker and stores him at his record as one change of the
  // slot; when that fails the worker is put back as he was. True when stored.
  bool store_worker(const std::function<void()>& change);
  void set_market_enabled(bool enabled);

  // The rival, read at set-up.
  int16_t rival_size_ = 0;
  int32_t rival_money_ = 0;
  std::string rival_initials_;
};
