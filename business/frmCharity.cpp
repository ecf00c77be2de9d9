/*
 * Lets the player give money to charity in thousand-dollar steps chosen on a slider, raising the
 * game's goodwill. Form_Load opens the dialog over the finance report, sets the slider to 10 and
 * shows its text. Donate rereads the promotion, checks the money and asks for confirmation; donate
 * then writes the goodwill to the game-info file and takes the money from the promotion as one
 * slot change. On success the report's money is refreshed and the dialog closes.
 */
#include "business/frmCharity.h"

#include <algorithm>

#include "business/fed_office.h"
#include "business/finance_office.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "games/skinning.h"

using namespace core;

namespace frmCharity_screen {

// Slider units are thousands of dollars: 1 to 1000 means $1,000 to $1,000,000, and each unit is
// worth dollars_a_step.
constexpr int smallest_gift = 1;
constexpr int largest_gift = 1000;
constexpr int first_gift = 10;
constexpr int dollars_a_step = 1000;
constexpr int16_t most_goodwill = 100;

}  // namespace frmCharity_screen

frmCharity::frmCharity() : Form("frmCharity") {
  using namespace frmCharity_screen;
  set_caption("Tarnvale : Charity Donation");
  set_size(5400, 3240);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 3240);
  lbltitle.place(240, 180, 4920, 480);
  lblamount.place(240, 900, 1800, 300);
  txtamount.place(2160, 900, 3000, 300);
  hsamount.place(240, 1380, 4920, 300);
  cmddonate.place(240, 2280, 2340, 480);
  cmdback.place(2820, 2280, 2340, 480);

  lbltitle.set_caption("Charity Donation");
  set_title_style(lbltitle);
  lblamount.set_caption("Amount");
  lblamount.set_tool_tip("The amount you want to donate.");
  set_heading_style(lblamount);
  txtamount.set_fore_color(light_text);
  finance_office::set_slider(hsamount, smallest_gift, largest_gift);
  cmddonate.set_caption("Donate");
  cmddonate.set_tool_tip("Make the donation.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without making a donation.");

  hsamount.on_change([this] { hsamount_Change(); });
  cmddonate.on_click([this] { cmddonate_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmCharity::Form_Load() {
  using namespace frmCharity_screen;
  if (!finance_office::open_over_report(*this, imgback)) return;
  hsamount.set_value(first_gift);
  hsamount_Change();
  show();
}

std::string frmCharity::amount_text(int v) {
  using namespace frmCharity_screen;
  // The general rule would give "$1000,000" for the top value, so that one case is spelled out;
  // for example 250 gives "$250,000".
  if (v == largest_gift) return "$1,000,000";
  return "$" + std::to_string(v) + ",000";
}

void frmCharity::hsamount_Change() { txtamount.set_caption(amount_text(hsamount.value())); }

void frmCharity::cmddonate_Click() {
  using namespace frmCharity_screen;
  const int v = hsamount.value();
  if (!fed_office::read_player_promotion()) return;
  // The check is in dollars: a slider value of 250 needs at least 250 * 1000 = 250,000 in
  // promo_rec.money.
  if (promo_rec.money < v * dollars_a_step) {
    forms::msg_box("You cannot afford this donation!", forms::Buttons::ok, forms::Icon::none, "Money Problems!");
    return;
  }
  if (!finance_office::sure("Donate money?")) return;
  // A donation undone by a failed write has been reported, and the dialog stays.
  if (!donate(v)) return;
  finance_office::show_report_money(promo_rec.money);
  cmdback_Click();
}

// The day advance writes the loaded game-info record back each day, so the
// goodwill goes into that record, read afresh, and from it to the file.
bool frmCharity::donate(int v) {
  using namespace frmCharity_screen;
  // Memory goes back with a donation undone, and keeps one that stands.
  const GameInfoRecord info_before = gameinfo_rec;
  // Both records are copied before the change so put_back can restore the state the screen had
  // before Donate.
  const PromotionRecord fed_before = promo_rec;
  const auto put_back = [&] {
    gameinfo_rec = info_before;
    promo_rec = fed_before;
  };
  return change_slot_or_put_back(data_folder, [&] {
    if (!open_file(gameinfo_stem)) return false;
    bool written = read_record(gameinfo_stem, 1);
    if (written) {
      // Goodwill is capped at 100: with 95 and v = 10 the sum 105 is stored as 100, while the
      // money taken is still v * 1000.
      gameinfo_rec.goodwill = static_cast<int16_t>(std::min<int>(gameinfo_rec.goodwill + v, most_goodwill));
      written = write_record(gameinfo_stem, 1);
    }
    // The game-info file is closed whether the read or write worked, before the promotion is
    // touched.
    close_file(gameinfo_stem);
    // The promotion is written only after the goodwill write succeeded; a false from either step
    // makes put_back run.
    return written && fed_office::store_player_promotion(
                          [v](PromotionRecord& fed) { fed.money -= v * dollars_a_step; });
  }, put_back);
}

void frmCharity::cmdback_Click() {
  finance_office::close_over_report(*this);
}
