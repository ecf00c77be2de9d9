/*
 * Edits one monthly level of the player's promotion: merchandising or advertising, as the business
 * office's merch flag says at load. Form_Load disables the office, reads the promotion and sets
 * the 0 to 100 scroll bar to the stored level. Moving the bar previews the level and its cost, and
 * Make Change is enabled only when the value differs from the stored one. Make Change stores the
 * level and updates the office's caption directly; Back re-enables the office and unloads.
 */
#include "business/frmFedMerch.h"

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "games/skinning.h"

using namespace core;

frmFedMerch::frmFedMerch() : Form("frmFedMerch") {
  set_size(5400, 3480);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 3480);
  lbltitle.place(240, 180, 4920, 420);
  lblcurrent.place(240, 840, 2400, 300);
  txtcurrent.place(2760, 840, 2400, 300);
  lblcost.place(240, 1200, 2400, 300);
  txtcost.place(2760, 1200, 2400, 300);
  hscurrent.place(240, 1680, 4920, 300);
  cmdchange.place(240, 2520, 2340, 480);
  cmdback.place(2820, 2520, 2340, 480);

  lbltitle.set_tool_tip("Click a button below to set the level you wish to use.");
  set_title_style(lbltitle);
  lblcurrent.set_caption("Current Level");
  lblcurrent.set_tool_tip("Your current level.");
  lblcost.set_caption("Cost p.m.");
  for (forms::Label* label : {&lblcurrent, &lblcost}) {
    set_heading_style(*label);
  }
  txtcurrent.set_fore_color(light_text);
  txtcost.set_fore_color(light_text);
  hscurrent.set_min(0);
  hscurrent.set_max(100);
  hscurrent.set_small_change(1);
  // Both changes are 1, so each click or page step moves the level by one.
  hscurrent.set_large_change(1);
  cmdchange.set_caption("Make Change");
  cmdchange.set_default(true);
  cmdback.set_caption("Back");

  hscurrent.on_change([this] { hscurrent_Change(); });
  cmdchange.on_click([this] { cmdchange_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFedMerch::Form_Load() {
  frmFed& office = forms::instance<frmFed>();
  office.set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  // Copied once, so a later change to the office's flag cannot alter what this dialog edits while
  // it is open.
  merch_ = office.merch;
  // A failed read closes the dialog at once and re-enables the office.
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  if (merch_) {
    set_caption("Tarnvale : Merchandising");
    lbltitle.set_caption("Merchandising");
    current_level_ = promo_rec.merchandising;
  } else {
    set_caption("Tarnvale : Advertising");
    lbltitle.set_caption("Advertising");
    current_level_ = promo_rec.advertising;
  }
  hscurrent.set_value(current_level_);
  txtcurrent.set_caption(fed_office::blank_led(current_level_));
  txtcost.set_caption(cost_text(current_level_));
  cmdchange.set_enabled(false);
  show();
}

int16_t frmFedMerch::cost_of(int16_t level) const { return merch_ ? merch_cost(level) : adv_cost(level); }

std::string frmFedMerch::cost_text(int16_t level) const {
  // Levels below 1 show "$0"; otherwise the cost in thousands gets "000" appended, so
  // merchandising level 50 costs 1000, shown as "$1000000".
  if (level < 1) return "$0";
  return "$" + std::to_string(cost_of(level)) + "000";
}

void frmFedMerch::hscurrent_Change() {
  const auto value = static_cast<int16_t>(hscurrent.value());
  txtcurrent.set_caption(fed_office::blank_led(value));
  cmdchange.set_enabled(value != current_level_);
  txtcost.set_caption(cost_text(value));
}

void frmFedMerch::cmdchange_Click() {
  const auto value = static_cast<int16_t>(hscurrent.value());
  const bool merch = merch_;
  if (!fed_office::store_player_promotion([value, merch](PromotionRecord& fed) {
        (merch ? fed.merchandising : fed.advertising) = value;
      })) {
    return;
  }
  frmFed& office = forms::instance<frmFed>();
  (merch ? office.txtmerch : office.txtadv).set_caption(frmFed::level_text(std::to_string(value), cost_of(value)));
  cmdback_Click();
}

void frmFedMerch::cmdback_Click() {
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(true);
  unload();
}
