#include "business/frmFedName.h"

#include <vector>

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;

namespace frmFedName_screen {

constexpr int name_length = 40;
constexpr int initials_length = 6;

// The text as it is stored: trimmed and cut to its field, without the
// blanks that pad it.
std::string stored_text(const std::string& typed, int length) { return trim(fixed_text(trim(typed), length)); }

}  // namespace frmFedName_screen

frmFedName::frmFedName() : Form("frmFedName") {
  set_caption("Tarnvale : Change Name");
  set_size(6480, 3480);
  //  control              left   top  width  height
  imgback.place(0, 0, 6480, 3480);
  lbltitle.place(240, 180, 6000, 480);
  lblfull.place(240, 900, 1440, 300);
  txtfull.place(1800, 840, 4440, 360);
  lblinitials.place(240, 1440, 1440, 300);
  txtinitials.place(1800, 1380, 1440, 360);
  cmddone.place(240, 2520, 2880, 480);
  cmdback.place(3360, 2520, 2880, 480);

  lbltitle.set_caption("Change Company Name");
  set_title_style(lbltitle);
  lblfull.set_caption("Full Name");
  lblinitials.set_caption("Initials");
  for (forms::Label* label : {&lblfull, &lblinitials}) {
    set_heading_style(*label);
  }
  txtfull.set_max_length(frmFedName_screen::name_length);
  txtinitials.set_max_length(frmFedName_screen::initials_length);
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmdback.set_caption("Back");

  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFedName::Form_Load() {
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  show_names();
  show();
}

// The promotion as the business office holds it, read afresh when it can be.
void frmFedName::show_names() {
  const PromotionRecord held = promo_rec;
  if (!fed_office::read_player_promotion()) promo_rec = held;
  txtfull.set_text(trim(promo_rec.name));
  txtinitials.set_text(trim(promo_rec.initials));
}

// Another promotion's name or initials would send every search by name to
// whichever record comes first, and the closing mark as a name would close
// the player's own promotion at the end of the day.
std::string frmFedName::refusal(const std::string& name, const std::string& initials,
                                const std::vector<PromotionRecord>& feds) {
  if (name.empty() || initials.empty()) return "Your company needs both a name and initials!";
  if (name == closed_marker) return "Your company cannot be called that!";
  for (const PromotionRecord& fed : feds) {
    if (fed.id == player_fed_id) continue;
    if (trim(fed.name) == name) return "Another promotion is already called that!";
    if (trim(fed.initials) == initials) return "Another promotion already uses those initials!";
  }
  return "";
}

void frmFedName::cmddone_Click() {
  using namespace frmFedName_screen;
  const std::string name = stored_text(txtfull.text(), name_length);
  const std::string initials = stored_text(txtinitials.text(), initials_length);
  // Promotions that cannot be read cannot be told apart: the failure has
  // been reported, and nothing is stored.
  std::vector<PromotionRecord> feds;
  if (!read_all_records(promo_stem, feds)) return;
  const std::string refused = refusal(name, initials, feds);
  if (!refused.empty()) {
    forms::msg_box(refused, forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    return;
  }
  // A failed write has been reported; the dialog stays for another try.
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        fed.name = fixed_text(name, name_length);
        fed.initials = fixed_text(initials, initials_length);
      })) {
    return;
  }
  if (forms::is_loaded<frmFed>()) {
    frmFed& office = forms::instance<frmFed>();
    office.set_caption("Tarnvale : " + initials + " Business");
    office.lbltitle.set_caption(name + " Business");
  }
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().cmdfed.set_caption(initials);
  cmdback_Click();
}

void frmFedName::cmdback_Click() {
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().set_enabled(true);
  unload();
}
