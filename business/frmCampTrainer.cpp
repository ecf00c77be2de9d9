#include "business/frmCampTrainer.h"

#include <string>

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmCamp.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

frmCampTrainer::frmCampTrainer() : Form("frmCampTrainer") {
  set_caption("Tarnvale : Head Trainer");
  set_size(4800, 6000);
  //  control              left   top  width  height
  imgback.place(0, 0, 4800, 6000);
  lbltitle.place(240, 180, 4320, 420);
  lblcurrent.place(240, 780, 1800, 300);
  txtcurrent.place(2100, 780, 2460, 300);
  lstwres.place(240, 1260, 4320, 3660);
  cmdselect.place(240, 5160, 2100, 480);
  cmdback.place(2460, 5160, 2100, 480);

  lbltitle.set_caption("Head Trainer");
  lbltitle.set_font_size(14);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(gold_text);
  lblcurrent.set_caption("Current Trainer");
  lblcurrent.set_tool_tip("The current holder of this position.");
  lblcurrent.set_font_bold(true);
  lblcurrent.set_fore_color(gold_text);
  txtcurrent.set_fore_color(light_text);
  lstwres.set_tool_tip("A list of eligible people.");
  cmdselect.set_caption("Select Trainer");
  cmdselect.set_tool_tip("Select the highlighted person.");
  cmdback.set_caption("Back");

  lstwres.on_click([this] { lstwres_Click(); });
  cmdselect.on_click([this] { cmdselect_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// A head trainer no staff record names any more shows, and counts, as none.
void frmCampTrainer::Form_Load() {
  forms::instance<frmCamp>().set_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  if (!fed_office::read_player_promotion()) {
    cmdback_Click();
    return;
  }
  const std::string current = camp_territory::staff_name(promo_rec.camp_trainer);
  txtcurrent.set_caption(current);
  current_ = current == none_text ? int16_t{0} : promo_rec.camp_trainer;
  camp_territory::fill_staff_picker(
      lstwres, [](const StaffRecord& s) { return s.role == staff_role::trainer; }, current_);
  show();
}

void frmCampTrainer::lstwres_Click() {
  cmdselect.set_enabled(camp_territory::picked_staff(lstwres) != current_);
}

// The trainer is stored by the id his entry carries. Appointing one to a camp
// without a head trainer, or taking him away, puts the next graduation a year
// from today; one trainer taking over from another keeps it.
void frmCampTrainer::cmdselect_Click() {
  const int picked = camp_territory::picked_staff(lstwres);
  if (picked < 0) return;
  const auto id = static_cast<int16_t>(picked);
  const std::string name = trim(lstwres.text());
  if (!fed_office::store_player_promotion([id](PromotionRecord& fed) {
        const bool had_none = fed.camp_trainer == 0;
        fed.camp_trainer = id;
        if (id == 0 || had_none) fed.camp_graduation = camp_territory::graduation_a_year_on();
      })) {
    return;
  }
  frmCamp& camp = forms::instance<frmCamp>();
  camp.txttrainhead.set_caption(name);
  if (id == 0) {
    camp.txtstatus.set_caption("Open But Inactive");
    camp.txtnext.set_caption("-");
  } else if (camp_territory::camp_running(promo_rec)) {
    camp.txtstatus.set_caption("Open");
    camp.txtnext.set_caption(trim(promo_rec.camp_graduation));
  }
  cmdback_Click();
}

void frmCampTrainer::cmdback_Click() {
  if (forms::is_loaded<frmCamp>()) forms::instance<frmCamp>().set_enabled(true);
  unload();
}
