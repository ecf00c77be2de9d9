/*
 * Asks for the training camp's name and stores it in the player's promotion record, both when a
 * camp opens and when it is renamed. It then updates the camp screen's captions and buttons and
 * returns to that screen. Form_Load hides the camp screen and reads the player's promotion, going
 * straight back if that read fails. On Done the edit runs inside
 * fed_office::store_player_promotion, and the camp screen is touched only when that store
 * succeeds.
 */
#include "business/frmTrainName.h"

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmCamp.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/text.h"

using namespace core;

namespace {

// Charged only when a camp opens with camp_facilities at 0, by adding -100,000 to the promotion's
// money.
constexpr int32_t new_facilities_cost = 100'000;
// Bounds both the text box and the stored name, which goes through fixed_text at this width.
constexpr int camp_name_width = 25;

}  // namespace

frmTrainName::frmTrainName()
    : NameDialog("frmTrainName", {.caption = "Tarnvale : Training Camp",
                                  .title = "Camp Name",
                                  .name_tip = "The name of the training camp.",
                                  .name_width = camp_name_width}) {}

void frmTrainName::Form_Load() {
  forms::instance<frmCamp>().hide();
  // Without the player's promotion there is nothing to name, so the screen leaves at once;
  // cmdback_Click shows again the camp screen hidden just above.
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  // The stored name is trimmed into the text box by show_name.
  show_name(promo_rec.camp_name);
  show();
}

// A camp that opens gets Poor facilities for $100,000 unless an earlier
// camp's were kept, which serve again for nothing; it opens without a head
// trainer.
void frmTrainName::cmdok_Click() {
  const std::string name = valid_name();
  // valid_name has already told the player why when it returns an empty string.
  if (name.empty()) return;
  const bool opening = !rename;
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        if (opening) {
          if (fed.camp_facilities == 0) {
            fed.camp_facilities = 1;
            camp_territory::add_money(fed, -new_facilities_cost);
          }
          fed.camp_trainer = 0;
        }
        fed.camp_name = fixed_text(name, camp_name_width);
      })) {
    // A failed store leaves the camp screen as it was and keeps this dialog open.
    return;
  }
  frmCamp& camp = forms::instance<frmCamp>();
  camp.lbltitle.set_caption(name);
  // Once the camp has a name it can get a head trainer, be renamed or be closed.
  for (forms::CommandButton* button : {&camp.cmdtrainhead, &camp.cmdtrainrename, &camp.cmdtrainclose})
    button->set_visible(true);
  // A rename leaves the head trainer and facility level on the camp screen as they were.
  if (opening) {
    camp.txttrainhead.set_caption("-");
    camp.txttrainlevel.set_caption(camp_territory::facility_text(promo_rec.camp_facilities));
    camp.cmdtrain1.set_caption("Improve");
    camp.cmdtrain1.set_tool_tip("Click here to improve the facilites of the camp.");
  }
  // Status and next graduation are refreshed on both paths; an inactive camp shows "-" for the
  // month.
  const bool running = camp_territory::camp_running(promo_rec);
  camp.txtstatus.set_caption(running ? "Open" : "Open But Inactive");
  camp.txtnext.set_caption(running ? camp_territory::graduation_month(promo_rec.camp_graduation, game_date) : "-");
  cmdback_Click();
}

void frmTrainName::cmdback_Click() {
  // The camp screen may have been unloaded meanwhile, and only a loaded one is shown again.
  if (forms::is_loaded<frmCamp>()) forms::instance<frmCamp>().show();
  unload();
}
