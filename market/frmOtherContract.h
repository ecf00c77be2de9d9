// Signing a worker from the market who is not under a written contract (a
// free agent, or a worker of other promotions on an open contract): he says
// whether he will talk, the player offers a card position, a disposition, a
// written or open contract with its wage and creative control, and the
// worker judges each offer. The first offer he accepts makes him the
// player's: his record is rewritten, the promotions he leaves let him go,
// his relatives, friends and enemies on the player's roster react by mail,
// and the market's list is built again without him.
//
// The market leaves the worker in wres_rec with "wrestler.dat" open and
// wres_pos at his record; the dialog closes the file when it ends.
#pragma once

#include <cstdint>
#include <string>

#include "market/worker_signing.h"
#include "roster/contract_offer.h"

namespace market {

// The two columns of the market's contract dialogs: the worker's terms on
// the left, the offer's labels and lists on the right, a row apart.
namespace offer_columns {
inline constexpr int left_column = 240;
inline constexpr int right_column = 4200;
inline constexpr int column_width = 3720;
inline constexpr int label_width = 1380;
inline constexpr int list_left = right_column + label_width + 60;
inline constexpr int list_width = column_width - label_width - 60;
inline constexpr int dialog_width = 8160;
constexpr int offer_row(int n) { return 1620 + n * 420; }
}  // namespace offer_columns

// Reads "promos.dat" from record 1 into promo_rec up to the promotion with
// that id, and closes it again; false when none has the id (promo_rec is
// then not his).
bool read_promotion(int16_t id);

// Whether the player's promotion runs a development territory (its name is
// not "None"); false when the promotion is not on file.
bool player_has_dev_territory();

// A development deal may be offered only by a promotion with a development
// territory: true when the position is something else or the player has
// one; otherwise the player is told so and the answer is false.
bool development_deal_allowed(const std::string& position);

// After a change of the slot that failed and was put back: the worker the
// dialog holds is put back as he was, at his record, with the market's
// "wrestler.dat" open again.
void restore_dialog_worker(const core::WrestlerRecord& before, int32_t at);

}  // namespace market

class frmOtherContract : public ContractOfferForm {
 public:
  frmOtherContract();
  void Form_Load() override;

  // The development deal test of the offer: false, after telling the player,
  // when it offers a development deal without a territory.
  bool check_pos();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::Label lblnewposition{this, "lblnewposition"};
  forms::ComboBox cmbnewposition{this, "cmbnewposition"};
  forms::Label lblnewdispo{this, "lblnewdispo"};
  forms::ComboBox cmbnewdispo{this, "cmbnewdispo"};
  forms::CommandButton cmdoffer{this, "cmdoffer"};
  forms::CommandButton cmdback{this, "cmdback"};

  // Set once when the dialog opens.
  int asking_wage = 0;
  int16_t expected_position = 0;

 private:
  void cmdoffer_Click();
  void cmdback_Click();

  // The offer as the controls hold it.
  worker_signing::SigningOffer current_offer() const;
  void accept_signing();
  void set_market_enabled(bool enabled);

  int16_t player_size_ = 0;
};
