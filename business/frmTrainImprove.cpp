#include "business/frmTrainImprove.h"

#include <array>
#include <string>

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmCamp.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

// Dollars from the current level (row: Poor, Average, Good) to a higher one
// (column: Average, Good, Superb).
constexpr std::array<std::array<int32_t, 3>, 3> upgrade_prices{{
    {1'000'000, 2'000'000, 5'000'000},
    {0, 1'500'000, 5'000'000},
    {0, 0, 4'000'000},
}};

}  // namespace

frmTrainImprove::frmTrainImprove() : Form("frmTrainImprove") {
  set_caption("Tarnvale : Improve Camp");
  set_size(5040, 4200);
  //  control              left   top  width  height
  imgback.place(0, 0, 5040, 4200);
  lblname.place(240, 180, 4560, 420);
  cmd1.place(240, 840, 4560, 420);
  cmd2.place(240, 1380, 4560, 420);
  cmd3.place(240, 1920, 4560, 420);
  cmd4.place(240, 2460, 4560, 420);
  cmdback.place(240, 3360, 4560, 480);

  lblname.set_caption("Camp Facilities");
  set_title_style(lblname);
  const char* placeholder[] = {"Command1", "Command2", "Command3", "Command4"};
  forms::CommandButton* levels[] = {&cmd1, &cmd2, &cmd3, &cmd4};
  for (int i = 0; i < 4; ++i) {
    levels[i]->set_caption(placeholder[i]);
    levels[i]->set_tool_tip("Click to select.");
  }
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back without making any changes.");

  cmd1.on_click([this] { upgrade(4); });
  cmd2.on_click([this] { upgrade(3); });
  cmd3.on_click([this] { upgrade(2); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

int32_t frmTrainImprove::upgrade_price(int16_t from, int16_t to) {
  if (from < 1 || from > 3 || to <= from || to > 4) return 0;
  return upgrade_prices[static_cast<std::size_t>(from - 1)][static_cast<std::size_t>(to - 2)];
}

// A button a level, Superb at the top: the current level and those below it
// are off, the higher ones carry their price. Poor is never bought here.
void frmTrainImprove::Form_Load() {
  forms::instance<frmCamp>().hide();
  skin_form(imgback);
  skin_buttons(*this);
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  const int16_t current = promo_rec.camp_facilities;
  forms::CommandButton* levels[] = {&cmd4, &cmd3, &cmd2, &cmd1};  // Poor to Superb
  for (int16_t level = 1; level <= 4; ++level) {
    forms::CommandButton& button = *levels[level - 1];
    std::string caption = camp_territory::facility_text(level);
    if (level == current) {
      caption += " (Current)";
    } else if (level > current) {
      caption += " ($" + fed_office::price_text(upgrade_price(current, level)) + ")";
    }
    button.set_caption(caption);
    button.set_enabled(level > current && level > 1);
  }
  show();
}

// The next class is a year away from the day the camp is rebuilt: the new
// month is stored with the new level.
void frmTrainImprove::upgrade(int16_t level) {
  if (forms::msg_box("Are you sure?", forms::Buttons::yes_no, forms::Icon::none, "Confirm") != forms::Answer::yes) {
    return;
  }
  if (!fed_office::store_player_promotion([level](PromotionRecord& fed) {
        camp_territory::add_money(fed, -upgrade_price(fed.camp_facilities, level));
        fed.camp_facilities = level;
        fed.camp_graduation = camp_territory::graduation_a_year_on();
      })) {
    return;
  }
  frmCamp& camp = forms::instance<frmCamp>();
  camp.txttrainlevel.set_caption(camp_territory::facility_text(level));
  if (promo_rec.camp_trainer != 0) {
    camp.txtnext.set_caption(camp_territory::graduation_month(promo_rec.camp_graduation, game_date));
  }
  cmdback_Click();
}

// Leaving without an upgrade changes nothing.
void frmTrainImprove::cmdback_Click() {
  if (forms::is_loaded<frmCamp>()) forms::instance<frmCamp>().show();
  unload();
}
