/*
 * Handles the market's signing dialog for a worker without a written contract. Helpers derive
 * promotion size and standing from "promos.dat", and each read_promotion call overwrites
 * promo_rec. Form_Load asks worker_signing whether he will talk (disabling every offer control if
 * not), presets the offer from his record and disables the market screen. An offer first passes
 * the development deal check, then offer_refusal, which compares it with his asking wage, his
 * expected position and the standings of the player and of his current employers. Acceptance
 * rewrites wres_rec, clears him from the promotions he leaves and stores his record and the
 * reactions as one slot change. Both Back and a signing close "wrestler.dat" and re-enable the
 * market.
 */
#include "market/frmOtherContract.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "market/frmOtherWres.h"
#include "market/signing_reactions.h"
#include "market/worker_signing.h"

using namespace core;

namespace frm_other_contract {

// The size of the promotion with that id, 0 when none has it.
int16_t fed_size(int16_t id) { return market::read_promotion(id) ? promo_rec.size : 0; }

// (6 - size) x 100 + public image of the promotion with that id, 100 when
// none has it.
int fed_standing(int16_t id) { return market::read_promotion(id) ? (6 - promo_rec.size) * 100 + promo_rec.image : 100; }


// The standing of the promotion in each employer slot that is not empty.
std::array<int, 3> slot_standings(const WrestlerRecord& w) {
  // Empty slots (id 0) keep standing 0. For example, employers {12, 0, 0}, where promotion 12 has
  // size 2 and image 50, give {450, 0, 0}, because (6 - 2) x 100 + 50 = 450.
  std::array<int, 3> standing{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (w.employer[k] != 0) standing[k] = fed_standing(w.employer[k]);
  }
  return standing;
}

void answer_box(const std::string& text, const char* title) {
  // Shows an OK-only box with no icon, used for the worker's answers.
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, title);
}

}  // namespace frm_other_contract

namespace market {

bool read_promotion(int16_t id) {
  if (!open_file(promo_stem)) return false;
  const bool found =
      find_record<PromotionRecord>(promo_stem, [id](const PromotionRecord& p) { return p.id == id; });
  // The file is closed whether or not the id was found. promo_rec keeps whatever record was read
  // last.
  close_file(promo_stem);
  return found;
}

// When the player's promotion is not on file, the territory name is never compared and the answer
// is false.
bool player_has_dev_territory() { return read_promotion(player_fed_id) && trim(promo_rec.dev_name) != none_text; }

bool development_deal_allowed(const std::string& position) {
  // Any position other than "Development Deal" passes without the promotions file being read at
  // all.
  if (position != "Development Deal" || player_has_dev_territory()) return true;
  forms::msg_box("You do not have a development territory set up!", forms::Buttons::ok, forms::Icon::exclamation,
                 "Error!");
  return false;
}

void restore_dialog_worker(const WrestlerRecord& before, int32_t at) {
  wres_rec = before;
  wres_pos = at;
  // The market's file is opened again only when raw_path(wres_file) is empty.
  if (raw_path(wres_file).empty()) open_file(wres_stem);
}

}  // namespace market

frmOtherContract::frmOtherContract() : ContractOfferForm("frmOtherContract", OfferDialog::market_worker) {
  using namespace market::offer_columns;
  // The height fits the Offer and Back buttons, which run from 4680 to 5160, with 360 to spare.
  set_size(dialog_width, 5520);
  //  control              left   top  width  height
  imgback.place(0, 0, dialog_width, 5520);
  lbltitle.place(left_column, 180, 7680, 360);
  lblwho.place(left_column, 540, 7680, 420);
  lblcurrent.place(left_column, 1200, column_width, 300);
  txttype.place(left_column, offer_row(0), column_width, 600);
  lblextras.place(left_column, offer_row(2), column_width, 300);
  txtextras.place(left_column, offer_row(3), column_width, 600);
  lbloffer.place(right_column, 1200, column_width, 300);
  lblnewposition.place(right_column, offer_row(0), label_width, 300);
  // Each list sits 45 above its label's row so the two line up. offer_row(n) is 1620 + 420n; for
  // example, row 3 is at 2880.
  cmbnewposition.place(list_left, offer_row(0) - 45, list_width, 330);
  lblnewdispo.place(right_column, offer_row(1), label_width, 300);
  cmbnewdispo.place(list_left, offer_row(1) - 45, list_width, 330);
  lblnewtype.place(right_column, offer_row(2), label_width, 300);
  cmbnewtype.place(list_left, offer_row(2) - 45, list_width, 330);
  lblnewlength.place(right_column, offer_row(3), label_width, 300);
  cmbnewlength.place(list_left, offer_row(3) - 45, list_width, 330);
  chkcreative.place(right_column, offer_row(4), column_width, 300);
  lblnewwage.place(right_column, offer_row(5), label_width + 600, 300);
  // The wage text starts 600 further right because its label is 600 wider than the others.
  txtnewwage.place(list_left + 600, offer_row(5), list_width - 600, 300);
  hsnewwage.place(right_column, offer_row(6), column_width, 300);
  cmdoffer.place(right_column, 4680, 2340, 480);
  // Back fills the rest of the column: 3720 - 2460 = 1260 wide, after the 2340-wide Offer button
  // and a 120 gap.
  cmdback.place(right_column + 2460, 4680, column_width - 2460, 480);

  style_negotiation_heading(lbltitle, lblwho);
  txtnewwage.set_alignment(forms::Align::right);
  lbloffer.set_tool_tip("What you offer them.");
  struct Choice {
    forms::Label* label;
    forms::ComboBox* list;
    const char* caption;
    const char* tool_tip;
  };
  for (const Choice& c : std::initializer_list<Choice>{
           {&lblnewposition, &cmbnewposition, "Position", "The position you are willing to offer them."},
           {&lblnewdispo, &cmbnewdispo, "Disposition", "The disposition they will enter under."},
           {&lblnewtype, &cmbnewtype, "Type", "The type of contract."},
           {&lblnewlength, &cmbnewlength, "Length", "The length of contract."},
       }) {
    c.label->set_caption(c.caption);
    set_heading_style(*c.label);
    c.label->set_tool_tip(c.tool_tip);
    c.list->set_tool_tip(c.tool_tip);
    // With editing off, only the listed items can be chosen, and current_offer depends on those
    // exact texts.
    c.list->set_editable(false);
  }
  for (const char* position : worker_signing::position_items) cmbnewposition.add_item(position);
  for (const char* dispo : {"Face", "Tweener", "Heel"}) cmbnewdispo.add_item(dispo);
  for (forms::Control* wage : std::initializer_list<forms::Control*>{&lblnewwage, &hsnewwage, &txtnewwage}) {
    wage->set_tool_tip("The wage you will offer.");
  }

  cmdoffer.set_caption(offer_terms(OfferDialog::market_worker).offer_button);
  cmdoffer.set_tool_tip("Make your offer.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without making an offer.");

  cmdoffer.on_click([this] { cmdoffer_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherContract::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The player's size is read first because the unwilling test, the expected position and the
  // asking wage all depend on it.
  player_size_ = frm_other_contract::fed_size(player_fed_id);
  const WrestlerRecord& w = wres_rec;
  const std::optional<std::string> unwilling = worker_signing::unwilling_text(w, player_size_);
  // An unwilling worker still gets the dialog, but every offer control is disabled below, so only
  // Back remains.
  if (unwilling) frm_other_contract::answer_box(*unwilling, "Refusal!");
  // The market is disabled in every case. Only Back or a stored signing enables it again.
  set_market_enabled(false);
  if (unwilling) {
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &cmdoffer, &hsnewwage, &cmbnewtype, &cmbnewlength, &cmbnewdispo, &cmbnewposition, &chkcreative}) {
      control->set_enabled(false);
    }
  }
  lblwho.set_caption(trim(w.name));
  // The preset disposition is taken from the worker's first disposition slot.
  cmbnewdispo.set_text(worker_signing::dispo_name(trim(w.disposition[0])));
  expected_position = worker_signing::expected_position(w, player_size_);
  cmbnewposition.set_text(worker_signing::position_name(expected_position));
  cmbnewlength.set_text("1 Year");
  cmbnewtype.set_text("Open");
  // The asking wage is kept, because offer_refusal judges later offers against it.
  asking_wage = worker_signing::asking_wage(w, player_size_);
  hsnewwage.set_value(asking_wage);
  hsnewwage_Change();
  show_worker_terms(w);
  show();
}

void frmOtherContract::set_market_enabled(bool enabled) {
  // Nothing happens when the market screen is not loaded.
  if (forms::is_loaded<frmOtherWres>()) forms::instance<frmOtherWres>().set_enabled(enabled);
}

void frmOtherContract::cmdback_Click() {
  set_market_enabled(true);
  // Closing here keeps the rule that the dialog closes "wrestler.dat" when it ends.
  close_file(wres_stem);
  unload();
}

// ---- The offer -----------------------------------------------------------------------

worker_signing::SigningOffer frmOtherContract::current_offer() const {
  // The contract is written only when the type text is exactly "Written", and creative control is
  // given only when the checkbox value is 1.
  return {trim(cmbnewtype.text()) == "Written", cmbnewlength.text(), hsnewwage.value(),
          worker_signing::position_number(cmbnewposition.text()), chkcreative.value() == 1};
}

bool frmOtherContract::check_pos() { return market::development_deal_allowed(cmbnewposition.text()); }

void frmOtherContract::cmdoffer_Click() {
  // The development deal check runs before the worker judges anything. Failing it leaves the
  // dialog open with the controls unchanged.
  if (!check_pos()) return;
  const worker_signing::SigningOffer offer = current_offer();
  worker_signing::SigningPromotions feds;
  feds.player_size = player_size_;
  feds.player_standing = frm_other_contract::fed_standing(player_fed_id);
  // His current employers' standings are compared with the player's.
  feds.slot_standing = frm_other_contract::slot_standings(wres_rec);
  const std::optional<std::string> refusal =
      worker_signing::offer_refusal(wres_rec, offer, asking_wage, expected_position, feds);
  if (refusal) {
    frm_other_contract::answer_box(*refusal, "Rejection!");
    return;
  }
  accept_signing();
}

// The worker becomes the player's. Everything the signing changes (his
// record, the stables of the promotions he leaves, his friends' and
// enemies' morale and mail) is stored as one change of the slot before the
// player hears of it.
void frmOtherContract::accept_signing() {
  // The untouched copy is used for the dropped employers, for the old standings and for putting
  // him back if storing fails.
  const WrestlerRecord before = wres_rec;
  const int16_t signed_id = wres_rec.id;
  const std::string name = trim(wres_rec.name);
  const worker_signing::SigningOffer offer = current_offer();
  WrestlerRecord& w = wres_rec;
  w.debuted = 0;
  w.turn_prepared = 0;
  worker_signing::sign_worker(w, offer, worker_signing::dispo_code(cmbnewdispo.text()), player_fed_id,
                              contract_length_months(), frm_other_contract::slot_standings(before));
  // Two random draws, bounded by 5 and 300, feed the gimmick freshness formula together with his
  // gender.
  const int first = random_number(5);
  const int second = random_number(300);
  w.gimmick_freshness = worker_signing::gimmick_freshness(first, second, w.gender);
  // The promotions he no longer works for let him go.
  std::vector<int16_t> dropped;
  // A former employer he no longer works for after sign_worker is added once, even if it filled
  // two of his slots.
  for (int16_t fed : before.employer) {
    if (fed != 0 && !works_for_fed(fed) && std::find(dropped.begin(), dropped.end(), fed) == dropped.end())
      dropped.push_back(fed);
  }
  // His record position is captured for both the write and the put-back lambda.
  const int32_t at = wres_pos;
  const bool stored = change_slot_or_put_back(data_folder, [&] {
    for (int16_t fed : dropped) {
      // The clear-ups run before his record is written. The first one that fails stops the rest,
      // and the whole change is put back.
      if (!fired_clear_up(fed)) return false;
    }
    return write_record(wres_stem, at) && market::store_signing_reactions(signed_id, name);
  }, [&] { market::restore_dialog_worker(before, at); });
  // On failure the dialog stays open with the worker restored as before.
  if (!stored) return;
  frm_other_contract::answer_box(name + (offer.written ? " signs the contract!" : " agrees to the contract!"), "Accepted!");
  // The file is closed before the market search runs, so the rebuilt list no longer has him.
  close_file(wres_stem);
  if (forms::is_loaded<frmOtherWres>()) forms::instance<frmOtherWres>().cmdsearch_Click();
  set_market_enabled(true);
  unload();
}
