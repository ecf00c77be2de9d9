#include "business/frmFedBooker.h"

#include "business/fed_office.h"
#include "business/frmDev.h"
#include "core/globals.h"
#include "core/record_codec.h"

using namespace core;

frmFedBooker::frmFedBooker()
    : StaffPicker("frmFedBooker", {.caption = "Tarnvale : Development Booker",
                                   .title = "Select Booker",
                                   .current = "Current Booker",
                                   .select = "Select Booker"}) {}

// Any of the player's staff with the booker flag may book the territory,
// whatever his role.
void frmFedBooker::Form_Load() {
  forms::instance<frmDev>().hide();
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  fill_picker(promo_rec.dev_booker, [](const StaffRecord& s) { return s.booker != flag_false; });
  show();
}

// The booker is stored by the id his entry carries, so only a listed booker
// can be.
void frmFedBooker::cmdselect_Click() {
  if (picked() < 0) return;
  const auto id = static_cast<int16_t>(picked());
  if (!fed_office::store_player_promotion([id](PromotionRecord& fed) { fed.dev_booker = id; })) return;
  frmDev& territory = forms::instance<frmDev>();
  territory.txttrainhead.set_caption(picked_name());
  territory.txtstatus.set_caption(id != 0 ? "Open" : "Open But No Booker");
  cmdback_Click();
}

void frmFedBooker::cmdback_Click() {
  if (forms::is_loaded<frmDev>()) forms::instance<frmDev>().show();
  unload();
}
