#include "business/frmCampTrainer.h"

#include <string>

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmCamp.h"
#include "core/globals.h"
#include "core/text.h"

using namespace core;

frmCampTrainer::frmCampTrainer()
    : StaffPicker("frmCampTrainer", {.caption = "Tarnvale : Head Trainer",
                                     .title = "Head Trainer",
                                     .current = "Current Trainer",
                                     .select = "Select Trainer"}) {}

void frmCampTrainer::Form_Load() {
  forms::instance<frmCamp>().set_enabled(false);
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  fill_picker(promo_rec.camp_trainer, [](const StaffRecord& s) { return s.role == staff_role::trainer; });
  show();
}

// The trainer is stored by the id his entry carries. Appointing one to a camp
// without a head trainer, or taking him away, puts the next graduation a year
// from today; one trainer taking over from another keeps it.
void frmCampTrainer::cmdselect_Click() {
  if (picked() < 0) return;
  const auto id = static_cast<int16_t>(picked());
  if (!fed_office::store_player_promotion([id](PromotionRecord& fed) {
        const bool had_none = fed.camp_trainer == 0;
        fed.camp_trainer = id;
        if (id == 0 || had_none) fed.camp_graduation = camp_territory::graduation_a_year_on();
      })) {
    return;
  }
  frmCamp& camp = forms::instance<frmCamp>();
  camp.txttrainhead.set_caption(picked_name());
  if (id == 0) {
    camp.txtstatus.set_caption("Open But Inactive");
    camp.txtnext.set_caption("-");
  } else if (camp_territory::camp_running(promo_rec)) {
    camp.txtstatus.set_caption("Open");
    camp.txtnext.set_caption(camp_territory::graduation_month(promo_rec.camp_graduation, game_date));
  }
  cmdback_Click();
}

void frmCampTrainer::cmdback_Click() {
  if (forms::is_loaded<frmCamp>()) forms::instance<frmCamp>().set_enabled(true);
  unload();
}
