/*
 * Runs the dialog that raises the player's production level by 1, 5 or 10 points for a price, or
 * lowers it by 5 points at no charge. Form_Load rereads the promotion, shows the level and calls
 * show_production_costs, which fills prices_ from the price table and labels the raise buttons.
 * Each raise button passes its point count and the matching entry of prices_ to raise. Every
 * change goes through fed_office::store_player_promotion and is copied onto the open office form.
 * That form's input is turned off while this dialog is up and turned back on by cmdback_Click.
 */
#include "business/frmFedProd.h"

#include <algorithm>

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "games/skinning.h"

using namespace core;

namespace {

// One row per ten levels (0 to 10, 11 to 20, ..., 91 to 100).
constexpr std::array<std::array<int32_t, 3>, 10> prod_price_table{{
    {140, 525, 1'000},
    {1'000, 4'000, 7'500},
    {1'500, 7'000, 12'500},
    {2'800, 13'000, 25'000},
    {8'000, 40'000, 75'000},
    {15'000, 60'000, 100'000},
    {28'000, 130'000, 250'000},
    {70'000, 280'000, 500'000},
    {90'000, 400'000, 750'000},
    {110'000, 520'000, 1'000'000},
}};

// Points added by the three raise buttons, matched by index to the three prices in a table row.
constexpr std::array<int16_t, 3> prod_points{1, 5, 10};

}  // namespace

frmFedProd::frmFedProd() : Form("frmFedProd") {
  set_caption("Tarnvale : Production Values");
  set_size(5760, 4560);
  //  control              left   top  width  height
  imgback.place(0, 0, 5760, 4560);
  lbltitle.place(240, 180, 5280, 420);
  lblcurrent.place(240, 840, 2520, 300);
  txtcurrent.place(2880, 840, 2640, 300);
  cmdone.place(240, 1320, 5280, 420);
  cmdfive.place(240, 1800, 5280, 420);
  cmdten.place(240, 2280, 5280, 420);
  cmdlower.place(240, 2760, 5280, 420);
  cmdback.place(240, 3600, 5280, 480);

  lbltitle.set_caption("Production Values");
  lbltitle.set_tool_tip(
      "Production values cover everything from the pyrotechnics and the lighting to the TV graphics.");
  set_title_style(lbltitle);
  lblcurrent.set_caption("Current Level");
  lblcurrent.set_tool_tip("Your current level.");
  set_heading_style(lblcurrent);
  txtcurrent.set_fore_color(light_text);
  cmdone.set_tool_tip("Click to raise the value by 1%");
  cmdfive.set_tool_tip("Click to raise the value by 5%.");
  cmdlower.set_caption("Lower by 5%");
  cmdlower.set_tool_tip("Click to lower the value by 5%");
  cmdback.set_caption("Back");

  // Each lambda reads prices_ when clicked, so the price charged is the one set by the last
  // show_production_costs call.
  cmdone.on_click([this] { raise(prod_points[0], prices_[0]); });
  cmdfive.on_click([this] { raise(prod_points[1], prices_[1]); });
  cmdten.on_click([this] { raise(prod_points[2], prices_[2]); });
  cmdlower.on_click([this] { cmdlower_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFedProd::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The office form stays locked until cmdback_Click turns it back on. A failed read of the
  // promotion closes the dialog at once through that same path.
  forms::instance<frmFed>().set_enabled(false);
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  txtcurrent.set_caption(std::to_string(promo_rec.production) + "%");
  show_production_costs(promo_rec.production);
  show();
}

std::array<int32_t, 3> frmFedProd::raise_prices(int16_t level) {
  // Levels 0 to 10 share row 0. Above that the row is (level - 1) / 10, capped at 9, so levels 11
  // and 20 give row 1, level 21 gives row 2 and level 100 gives row 9.
  const int row = level <= 10 ? 0 : std::min(9, (level - 1) / 10);
  return prod_price_table[static_cast<std::size_t>(row)];
}

void frmFedProd::show_production_costs(int16_t level) {
  prices_ = raise_prices(level);
  forms::CommandButton* buttons[] = {&cmdone, &cmdfive, &cmdten};
  for (std::size_t i = 0; i < 3; ++i) {
    buttons[i]->set_caption("Raise by " + std::to_string(prod_points[i]) + "% : Cost $" +
                            fed_office::price_text(prices_[i]));
  }
  // A button is turned off when its step would leave 0 to 100. At level 92 a 10-point raise would
  // reach 102, and at level 3 lowering by 5 would reach -2.
  if (level < 5) cmdlower.set_enabled(false);
  if (level > 90) cmdten.set_enabled(false);
  if (level > 95) cmdfive.set_enabled(false);
  if (level > 99) cmdone.set_enabled(false);
}

void frmFedProd::raise(int16_t points, int32_t price) {
  // The promotion is read again so the money check uses the stored balance, not what the form
  // showed.
  if (!fed_office::read_player_promotion()) return;
  if (promo_rec.money < price) {
    forms::msg_box("You cannot afford this!", forms::Buttons::ok, forms::Icon::none, "Finance Report");
    return;
  }
  if (forms::msg_box("Pay $" + std::to_string(price) + " for a " + std::to_string(points) + "% increase?",
                     forms::Buttons::yes_no, forms::Icon::none, "Pay?") != forms::Answer::yes) {
    return;
  }
  // On a failed store nothing on screen changes and the dialog stays open. On success the office
  // form is updated and the dialog closes.
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        fed.money -= price;
        fed.production = static_cast<int16_t>(fed.production + points);
      })) {
    return;
  }
  show_money_and_production();
  cmdback_Click();
}

void frmFedProd::cmdlower_Click() {
  // Lowering costs nothing and keeps the dialog open, so the level caption and the raise prices
  // are redrawn for the new level.
  if (forms::msg_box("Reduce by 5%?", forms::Buttons::yes_no, forms::Icon::none, "Pay?") != forms::Answer::yes) return;
  if (!fed_office::store_player_promotion(
          [](PromotionRecord& fed) { fed.production = static_cast<int16_t>(fed.production - 5); })) {
    return;
  }
  txtcurrent.set_caption(std::to_string(promo_rec.production) + "%");
  show_money_and_production();
  show_production_costs(promo_rec.production);
}

void frmFedProd::show_money_and_production() {
  // The office form may already be closed, and then there is nothing to update.
  if (!forms::is_loaded<frmFed>()) return;
  frmFed& office = forms::instance<frmFed>();
  office.txtmoney.set_caption("$" + std::to_string(promo_rec.money));
  office.txtprod.set_caption(std::to_string(promo_rec.production) + "%");
}

void frmFedProd::cmdback_Click() {
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(true);
  unload();
}
