/*
 * Runs the bidding-war dialog for the worker the market left in wres_rec. Form_Load disables the
 * market window, and set_up_bid reads both promotions into the members that every later bid uses:
 * player_fed_size, rival_size_, rival_money_ and rival_initials_. Each click on the bid button
 * builds a Bid from the controls and asks bidding_war first for a refusal, then for the rival's
 * limit. It then stores either a raised wage or a pending move through store_worker. Changing
 * position, length, creative control or wage hides the last answer. cmdback_Click closes the
 * worker file and enables the market again.
 */
#include "market/frmBid.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "market/bidding_war.h"
#include "market/frmOtherContract.h"
#include "market/frmOtherWres.h"
#include "market/worker_signing.h"

using namespace core;

namespace frm_bid {

// The bid's rows end with its two buttons, one above the other.
constexpr int button_top = market::offer_columns::offer_row(6) - 60;
// The back button ends 1080 below button_top, leaving 240 under it.
constexpr int form_height = button_top + 1320;

}  // namespace frm_bid

frmBid::frmBid() : ContractOfferForm("frmBid", OfferDialog::bid) {
  using namespace market::offer_columns;
  using frm_bid::button_top;
  using frm_bid::form_height;
  set_size(dialog_width, form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, dialog_width, form_height);
  lbltitle.place(left_column, 300, 7680, 480);
  lblcurrent.place(left_column, 1200, column_width, 300);
  txttype.place(left_column, offer_row(0), column_width, 600);
  lblextras.place(left_column, offer_row(2), column_width, 300);
  txtextras.place(left_column, offer_row(3), column_width, 300);
  lblcounter.place(left_column, offer_row(4) + 120, column_width, 300);
  txtcounter.place(left_column, offer_row(5) + 120, column_width, 900);
  lbloffer.place(right_column, 1200, column_width, 300);
  lblnewposition.place(right_column, offer_row(0), label_width, 300);
  cmbnewposition.place(list_left, offer_row(0) - 45, list_width, 330);
  lblnewlength.place(right_column, offer_row(1), label_width, 300);
  cmbnewlength.place(list_left, offer_row(1) - 45, list_width, 330);
  chkcreative.place(right_column, offer_row(2), column_width, 300);
  lblnewwage.place(right_column, offer_row(3), label_width, 300);
  txtnewwage.place(list_left, offer_row(3), list_width, 300);
  hsnewwage.place(right_column, offer_row(4), column_width, 300);
  lblcontrols.place(right_column, offer_row(5) + 120, column_width, 300);
  cmdbid.place(right_column, button_top, column_width, 480);
  cmdback.place(right_column, button_top + 600, column_width, 480);

  lbltitle.set_caption("Bidding War For X");
  set_title_style(lbltitle);
  lbloffer.set_tool_tip("What you offer them.");
  for (forms::Label* heading : {&lblcontrols, &lblcounter, &lblnewposition}) {
    set_heading_style(*heading);
  }
  lblcontrols.set_caption("Bidding War Controls");
  lblcounter.set_caption("Counter Offer");
  lblcounter.set_tool_tip("Their current employer's counter offer");
  txtcounter.set_fore_color(light_text);
  txtnewwage.set_alignment(forms::Align::right);
  lblnewposition.set_caption("Position");
  for (forms::Control* position : std::initializer_list<forms::Control*>{&lblnewposition, &cmbnewposition}) {
    position->set_tool_tip("The position you are willing to offer them.");
  }
  for (forms::Control* length : std::initializer_list<forms::Control*>{&lblnewlength, &cmbnewlength}) {
    length->set_tool_tip("The length of contract.");
  }
  for (forms::Control* wage : std::initializer_list<forms::Control*>{&lblnewwage, &hsnewwage, &txtnewwage}) {
    wage->set_tool_tip("The wage you will offer.");
  }
  cmbnewposition.set_editable(false);
  for (const char* position : worker_signing::position_items) cmbnewposition.add_item(position);

  cmdbid.set_caption(offer_terms(OfferDialog::bid).offer_button);
  cmdback.set_caption("Drop Out Of Bidding War");

  // Any change of terms hides the last answer so it is not read as the reply to the new bid;
  // wage_changed does the same for the wage.
  cmbnewposition.on_click([this] { hide_counter(); });
  cmbnewlength.on_click([this] { hide_counter(); });
  chkcreative.on_click([this] { hide_counter(); });
  cmdbid.on_click([this] { cmdbid_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// The market is disabled before set-up; if set-up fails, cmdback_Click closes the worker file,
// enables the market again and unloads without the dialog being shown.
void frmBid::Form_Load() {
  set_market_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  if (!set_up_bid()) {
    cmdback_Click();
    return;
  }
  show();
}

void frmBid::set_market_enabled(bool enabled) {
  if (forms::is_loaded<frmOtherWres>()) forms::instance<frmOtherWres>().set_enabled(enabled);
}

void frmBid::cmdback_Click() {
  close_file(wres_stem);
  set_market_enabled(true);
  unload();
}

bool frmBid::set_up_bid() {
  WrestlerRecord& w = wres_rec;
  const std::string name = trim(w.name);
  if (!market::read_promotion(player_fed_id)) {
    forms::msg_box("Your promotion could not be found among the promotions, so no bid can be made for " + name + ".",
                   forms::Buttons::ok, forms::Icon::exclamation, "Bidding War");
    return false;
  }
  // Copied now because read_promotion fills the shared promo_rec, and the rival's read below
  // overwrites it.
  player_fed_size = promo_rec.size;
  // A written contract that names no promotion of the game leaves nobody
  // to bid against.
  if (w.employer[0] == 0 || !market::read_promotion(w.employer[0])) {
    forms::msg_box(name + "'s contract is held by no promotion that could be found, so there is nobody to bid "
                          "against.",
                   forms::Buttons::ok, forms::Icon::exclamation, "Bidding War");
    return false;
  }
  rival_size_ = promo_rec.size;
  rival_money_ = promo_rec.money;
  rival_initials_ = trim(promo_rec.initials);
  lbltitle.set_caption("Bidding War For " + name + " of " + rival_initials_);
  show_worker_terms(w);
  // A non-wrestler offered any other position is refused outright, so he and a manager start at
  // their own kind instead of Main Event.
  const char* position = "Main Event";
  if (w.position[0] == card_position::non_wrestler) position = "Non-wrestler";
  if (w.position[0] == card_position::manager) position = "Manager";
  cmbnewposition.set_text(position);
  cmbnewlength.set_text("1 Year");
  // A wage above the bar's end is lowered to it; the file learns of it only
  // with the next bid that is stored.
  if (w.wage > 300) w.wage = 300;
  // The bar's change handler is called directly after setting its value, so whatever it updates
  // starts from this wage.
  hsnewwage.set_value(w.wage);
  hsnewwage_Change();
  chkcreative.set_value(0);
  hide_counter();
  return true;
}

void frmBid::hide_counter() {
  lblcounter.set_visible(false);
  txtcounter.set_visible(false);
}

void frmBid::show_answer(const std::string& who, const std::string& text) {
  lblcounter.set_caption(who);
  txtcounter.set_caption(text);
  lblcounter.set_visible(true);
  txtcounter.set_visible(true);
}

// ---- A bid -------------------------------------------------------------------------------

void frmBid::cmdbid_Click() {
  // Creative control counts as offered only when the box's value is 1.
  const bidding_war::Bid bid{hsnewwage.value(), cmbnewposition.text(), cmbnewlength.text(), chkcreative.value() == 1};
  // A development deal needs a territory to send him to, as in a signing;
  // the bid is turned down in the answer, like any other.
  std::optional<std::string> refusal;
  if (bid.position == "Development Deal" && !market::player_has_dev_territory())
    refusal = "You do not have a development territory set up!";
  // Asked only when the territory check passed, so the territory message takes precedence.
  if (!refusal) refusal = bidding_war::bid_refusal(wres_rec, bid, rival_size_, player_fed_size);
  if (refusal) {
    show_answer(trim(wres_rec.name), *refusal);
    return;
  }
  // A bid equal to the limit is matched: with a limit of 200, a bid of 200 keeps him with the
  // rival and 201 wins him.
  if (bid.wage <= bidding_war::rival_limit(wres_rec, rival_size_, rival_money_)) {
    // The rival matches: his wage rises at once and stays, whatever comes next.
    if (!store_worker([&] { wres_rec.wage = static_cast<int16_t>(bid.wage); })) return;
    // The terms text is rebuilt so the raised wage shows on the current side.
    txttype.set_caption(contract_offer::worker_contract_text(OfferDialog::bid, wres_rec));
    show_answer(rival_initials_ + " Counter Offer", rival_initials_ + " have matched your bid.");
    return;
  }
  const int months = contract_length_months();
  // On a failed store the dialog stays open with the bid button enabled, so the player can bid
  // again.
  if (!store_worker([&] { bidding_war::store_pending_move(wres_rec, bid, player_fed_id, months); })) return;
  // After a won bid no further bid can be made here, and the way out becomes Exit.
  cmdbid.set_enabled(false);
  cmdback.set_caption("Exit");
  show_answer(rival_initials_ + " Drop Out",
              wres_rec.gender == flag_true ? "Deal accepted. He will join you when his current contract expires."
                                           : "Deal accepted. She will join you when her current contract expires.");
  // The market's offer button is turned off too, when the market window is loaded.
  if (forms::is_loaded<frmOtherWres>()) forms::instance<frmOtherWres>().cmdoffer.set_enabled(false);
}

// The record and its position are copied before the change so a failed write can restore him. The
// put-back lambda captures before by reference, which lives until change_slot_or_put_back returns.
bool frmBid::store_worker(const std::function<void()>& change) {
  const WrestlerRecord before = wres_rec;
  const int32_t at = wres_pos;
  change();
  const bool stored = change_slot_or_put_back(data_folder, [at] { return write_record(wres_stem, at); },
                                              [&] { market::restore_dialog_worker(before, at); });
  // A failure closed the dialog's file, whichever way it went.
  if (raw_path(wres_file).empty()) open_file(wres_stem);
  return stored;
}
