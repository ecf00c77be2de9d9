/*
 * Runs the dialog that sets the product's risk level with a 0 to 100 slider. Form_Load locks the
 * office form and starts the slider at the risk held in promo_rec. The change button is live only
 * while the slider differs from that starting value. A successful store updates the office's risk
 * label and closes the dialog through cmdback_Click, which unlocks the office.
 */
#include "business/frmFedValue.h"

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "games/skinning.h"

using namespace core;

frmFedValue::frmFedValue() : Form("frmFedValue") {
  set_caption("Tarnvale : Change Risk Level");
  set_size(5400, 3120);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 3120);
  lbltitle.place(240, 180, 4920, 420);
  lblcurrent.place(240, 840, 2400, 300);
  txtvalue.place(2760, 840, 2400, 300);
  hsvalue.place(240, 1320, 4920, 300);
  cmdchange.place(240, 2160, 2340, 480);
  cmdback.place(2820, 2160, 2340, 480);

  lbltitle.set_caption("Change Risk Level");
  set_title_style(lbltitle);
  lblcurrent.set_caption("Current Value");
  set_heading_style(lblcurrent);
  txtvalue.set_fore_color(light_text);
  hsvalue.set_min(0);
  hsvalue.set_max(100);
  hsvalue.set_small_change(1);
  hsvalue.set_large_change(1);
  cmdchange.set_caption("Make Change");
  cmdchange.set_default(true);
  cmdchange.set_tool_tip("Change the risk value to the one shown above.");
  cmdback.set_caption("Back");

  hsvalue.on_change([this] { hsvalue_Change(); });
  cmdchange.on_click([this] { cmdchange_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFedValue::Form_Load() {
  forms::instance<frmFed>().set_enabled(false);
  skin_buttons(*this);
  skin_form(imgback);
  // Taken from promo_rec as it stands, without rereading the file. This is the value the change
  // button compares against.
  current_level_ = promo_rec.risk;
  hsvalue.set_value(current_level_);
  hsvalue_Change();
  show();
}

void frmFedValue::hsvalue_Change() {
  txtvalue.set_caption(fed_office::blank_led(hsvalue.value()));
  cmdchange.set_enabled(hsvalue.value() != current_level_);
}

void frmFedValue::cmdchange_Click() {
  const auto value = static_cast<int16_t>(hsvalue.value());
  // A failed store leaves the dialog open and the office label unchanged.
  if (!fed_office::store_player_promotion([value](PromotionRecord& fed) { fed.risk = value; })) return;
  forms::instance<frmFed>().txtrisk.set_caption(std::to_string(value) + "%");
  cmdback_Click();
}

void frmFedValue::cmdback_Click() {
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(true);
  unload();
}
