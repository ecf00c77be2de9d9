/*
 * Asks for the development territory's name, both when opening a territory and when renaming one,
 * as chosen by the static rename flag that frmDev sets before loading. The territory screen is
 * hidden while this dialog is up and shown again when it leaves. On OK, the name is stored padded
 * to 35, and when opening the $500,000 admin cost is taken and the booker is cleared. The
 * territory screen's labels and buttons are then switched to the open state directly.
 */
#include "business/frmDevName.h"

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmDev.h"
#include "core/globals.h"
#include "core/record_codec.h"

using namespace core;

namespace {

constexpr int32_t territory_admin_cost = 500'000;
constexpr int territory_name_width = 35;

}  // namespace

frmDevName::frmDevName()
    : NameDialog("frmDevName", {.caption = "Tarnvale : Name Territory",
                                .title = "Territory Name",
                                .name_tip = "The name of the territory.",
                                .name_width = territory_name_width}) {}

void frmDevName::Form_Load() {
  forms::instance<frmDev>().hide();
  // If the promotion cannot be read, the dialog leaves at once, which shows the territory screen
  // again.
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  show_name(promo_rec.dev_name);
  show();
}

// A territory that opens costs its admin and starts without a booker.
void frmDevName::cmdok_Click() {
  const std::string name = valid_name();
  // An empty result from valid_name means no acceptable name, so nothing is stored and the dialog
  // stays.
  if (name.empty()) return;
  // The flag is read once before the store so the record change and the screen update below agree.
  const bool opening = !rename;
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        if (opening) {
          fed.dev_booker = 0;
          camp_territory::add_money(fed, -territory_admin_cost);
        }
        fed.dev_name = fixed_text(name, territory_name_width);
      })) {
    return;
  }
  frmDev& territory = forms::instance<frmDev>();
  territory.lbltitle.set_caption(name);
  if (opening) {
    // These are the buttons that show_territory hid when there was no territory.
    for (forms::CommandButton* button : {&territory.cmdroster, &territory.cmdtrainhead, &territory.cmdtrainrename})
      button->set_visible(true);
    territory.txttrainhead.set_caption("None");
    territory.cmdtrain1.set_caption("Close");
    territory.cmdtrain1.set_tool_tip("Click here to close your territory.");
    territory.txtstatus.set_caption("Open But No Booker");
  }
  cmdback_Click();
}

void frmDevName::cmdback_Click() {
  // The territory screen is shown again only if it is still loaded.
  if (forms::is_loaded<frmDev>()) forms::instance<frmDev>().show();
  unload();
}
