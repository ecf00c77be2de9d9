/*
 * Lays out the ticket price dialog as three stacked blocks (house, TV and large shows), each with
 * a heading, a dollar label and a slider. Form_Load reads the stored prices into stored_prices_,
 * sets each slider and runs its change handler. Each slider move goes through price_moved, which
 * updates that block's dollar caption and turns Make The Change on only while some slider differs
 * from what was found. Make The Change asks for confirmation, writes all three prices into the
 * player's promotion record, then closes the dialog as Back does.
 */
#include "business/frmTicket.h"

#include <algorithm>
#include <initializer_list>

#include "business/fed_office.h"
#include "business/finance_office.h"
#include "core/globals.h"
#include "games/skinning.h"

using namespace core;

namespace frmTicket_screen {

// The slider range in whole dollars; Form_Load clamps stored prices into it.
constexpr int lowest_price = 0;
constexpr int highest_price = 100;

// The three blocks, one under the other.
constexpr int block_top = 840;
// Block b starts at 840 + b * 1200, so the large-show block starts at 3240. Its label and price
// sit 360 below that and its slider 720 below.
constexpr int block_step = 1200;

}  // namespace frmTicket_screen

frmTicket::frmTicket() : Form("frmTicket") {
  using namespace frmTicket_screen;
  set_caption("Tarnvale : Ticket Prices");
  set_size(5400, 5400);
  //  control              left   top  width  height
  imgback.place(0, 0, 5400, 5400);
  lbltitle.place(240, 180, 4920, 480);
  struct Block {
    forms::Label* heading;
    forms::Label* label;
    forms::Label* price;
    forms::HScrollBar* slider;
    const char* caption;
  };
  const Block blocks[] = {{&lblhouse, &lblticketh, &txtticketh, &hsticketh, "House Shows"},
                          {&lbltv, &lbltickett, &txttickett, &hstickett, "TV Shows"},
                          {&lbllarge, &lblticketl, &txtticketl, &hsticketl, "Large Shows"}};
  for (int b = 0; b < 3; ++b) {
    const Block& block = blocks[b];
    const int top = block_top + b * block_step;
    block.heading->place(240, top, 4920, 300);
    block.label->place(480, top + 360, 1200, 300);
    block.price->place(1800, top + 360, 1800, 300);
    block.slider->place(480, top + 720, 4680, 300);

    block.heading->set_caption(block.caption);
    block.heading->set_font_size(11);
    set_heading_style(*block.heading);
    block.label->set_caption("Price");
    block.label->set_tool_tip("Move the slider to change the price.");
    set_heading_style(*block.label);
    block.price->set_fore_color(light_text);
    finance_office::set_slider(*block.slider, lowest_price, highest_price);
  }
  cmddoit.place(240, 4500, 2340, 480);
  cmdback.place(2820, 4500, 2340, 480);

  lbltitle.set_caption("Ticket Prices");
  lbltitle.set_tool_tip("The current price.");
  set_title_style(lbltitle);
  cmddoit.set_caption("Make The Change");
  cmddoit.set_default(true);
  cmddoit.set_tool_tip("Make the change.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without making any changes.");

  hsticketh.on_change([this] { hsticketh_Change(); });
  hstickett.on_change([this] { hstickett_Change(); });
  hsticketl.on_change([this] { hsticketl_Change(); });
  cmddoit.on_click([this] { cmddoit_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// A price stored outside what a slider can show is shown, and kept unless
// changed, as the nearest price the slider has.
void frmTicket::Form_Load() {
  using namespace frmTicket_screen;
  // When the report cannot be opened over, the dialog is never filled or shown.
  if (!finance_office::open_over_report(*this, imgback)) return;
  cmddoit.set_enabled(false);
  for (std::size_t k = 0; k < 3; ++k) {
    const int16_t stored = k == 0 ? promo_rec.price_house : k == 1 ? promo_rec.price_tv : promo_rec.price_large;
    // For example, a stored 150 becomes 100 and a stored -5 becomes 0. The clamped value is what
    // later comparisons use, so it counts as unchanged.
    stored_prices_[k] = std::clamp<int>(stored, lowest_price, highest_price);
  }
  // stored_prices_ is filled before any handler runs, because price_moved compares every slider
  // against it to decide whether the button is enabled.
  hsticketh.set_value(stored_prices_[0]);
  hsticketh_Change();
  hstickett.set_value(stored_prices_[1]);
  hstickett_Change();
  hsticketl.set_value(stored_prices_[2]);
  hsticketl_Change();
  show();
}

void frmTicket::hsticketh_Change() { price_moved(hsticketh, txtticketh); }
void frmTicket::hstickett_Change() { price_moved(hstickett, txttickett); }
void frmTicket::hsticketl_Change() { price_moved(hsticketl, txtticketl); }

void frmTicket::price_moved(const forms::HScrollBar& slider, forms::Label& price) {
  price.set_caption("$" + std::to_string(slider.value()));
  // Moving a slider back to its found price turns the button off again, unless another slider
  // still differs.
  cmddoit.set_enabled(hsticketh.value() != stored_prices_[0] || hstickett.value() != stored_prices_[1] ||
                      hsticketl.value() != stored_prices_[2]);
}

void frmTicket::cmddoit_Click() {
  if (!finance_office::sure("Change prices?")) return;
  // Slider values lie in 0..100, so the narrowing to the record's int16_t fields keeps them whole.
  const auto house = static_cast<int16_t>(hsticketh.value());
  const auto tv = static_cast<int16_t>(hstickett.value());
  const auto large = static_cast<int16_t>(hsticketl.value());
  // A failed write has been reported; the dialog stays for another try.
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        fed.price_house = house;
        fed.price_tv = tv;
        fed.price_large = large;
      })) {
    return;
  }
  // Closing follows only a successful store.
  cmdback_Click();
}

void frmTicket::cmdback_Click() {
  finance_office::close_over_report(*this);
}
