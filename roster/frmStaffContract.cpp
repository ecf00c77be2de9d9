#include "roster/frmStaffContract.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/departures.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "roster/contract_offer.h"
#include "roster/frmStaff.h"
#include "roster/staff_terms.h"

using namespace core;

namespace {

void set_staff_screen_enabled(bool enabled) {
  if (forms::is_loaded<frmStaff>()) forms::instance<frmStaff>().set_enabled(enabled);
}

void staff_contract_box(const std::string& text, const char* title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, title);
}

// The size of the player's promotion, or nothing when "promos.dat" does not
// hold it.
std::optional<int16_t> staff_contract_promotion_size() {
  std::optional<int16_t> size;
  if (!open_file(promo_stem)) return size;
  if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
    size = promo_rec.size;
  }
  close_file(promo_stem);
  return size;
}

int32_t staff_contract_clamped(long long value) {
  return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A staff member without an id is never looked for in a post.
bool holds_post(int16_t member, int16_t post) { return member != 0 && member == post; }

}  // namespace

frmStaffContract::frmStaffContract() : StaffContractForm("frmStaffContract", OfferDialog::own_staff) {
  //  control              left   top  width  height
  cmdoffer.place(240, buttons_top, 2280, 480);
  cmdterminate.place(2640, buttons_top, 2400, 480);
  cmdback.place(5160, buttons_top, 2280, 480);

  for (forms::Label* label : {&lbllength, &txtlength}) {
    label->set_tool_tip("How long they have remaining on their contract.");
  }
  for (forms::Label* label : {&lblwage, &txtwage}) label->set_tool_tip("Their current wage.");
  lblnewlength.set_tool_tip("The length of contract.");
  cmbnewlength.set_tool_tip("The length of contract.");
  cmdterminate.set_caption("Terminate Contract");
  cmdterminate.set_tool_tip("Terminate this staff members contract.");

  cmdoffer.on_click([this] { cmdoffer_Click(); });
  cmdterminate.on_click([this] { cmdterminate_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
}

void frmStaffContract::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  const StaffRecord& s = staff_rec;
  negotiate = true;
  if (const auto phrase = staff_terms::unwilling_phrase(s)) {
    staff_contract_box(trim(s.name) + *phrase, "Contract Negotiations");
    negotiate = false;
  }
  set_staff_screen_enabled(false);
  if (!negotiate) {
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&cmdoffer, &hsnewwage, &cmbnewlength, &cmbnewtype}) {
      control->set_enabled(false);
    }
  }

  lblwho.set_caption(trim(s.name));
  txtlength.set_caption(s.contract_months <= 1 ? "1 month"
                                               : contract_offer::number_text(s.contract_months) + " months");
  cmbnewlength.set_text("1 Year");
  const char* kind = s.contract == "Wri" ? "Written" : "Verbal";
  txttype.set_caption(kind);
  cmbnewtype.set_text(kind);
  // A stored wage beyond the slider's range (the editor's, a rival's) starts
  // the slider at its end; the current wage is shown as stored.
  hsnewwage.set_value(s.wage);
  hsnewwage_Change();
  txtwage.set_caption(contract_offer::wage_amount_text(s.wage, true));
  show();
}

// ---- The offer -----------------------------------------------------------------------

void frmStaffContract::cmdoffer_Click() {
  const std::optional<int16_t> size = staff_contract_promotion_size();
  if (!size) return;
  const staff_terms::StaffOffer offer{trim(cmbnewtype.text()) == "Written", contract_length_months(),
                                      hsnewwage.value()};
  const std::vector<std::string> refusals = staff_terms::offer_refusals(offer, staff_rec, *size);
  for (const std::string& refusal : refusals) staff_contract_box(refusal, "Rejected!");
  if (refusals.empty()) sign_staff_contract(offer.written, offer.months, offer.wage);
}

void frmStaffContract::sign_staff_contract(bool written, int months, int wage) {
  const StaffRecord before = staff_rec;
  staff_rec.contract_months = static_cast<int16_t>(months);
  staff_rec.wage = wage;
  staff_rec.contract = written ? "Wri" : "Non";
  if (!store_record(data_folder, staff_stem, staff_pos, before, staff_pos)) return;
  staff_contract_box(trim(staff_rec.name) + " signs the contract!", "Accepted!");
  if (forms::is_loaded<frmStaff>()) forms::instance<frmStaff>().fill_roster();
  cmdback_Click();
}

// ---- Termination -----------------------------------------------------------------------

void frmStaffContract::cmdterminate_Click() {
  const staff_terms::Termination t = staff_terms::termination(difficulty, staff_rec);
  if (!questions::ask(*t.question, {contract_offer::number_text(t.cost)})) return;
  // The seats, the posts, the money paid and his record are one change of
  // the save slot: he is never paid off and still employed.
  const StaffRecord before = staff_rec;
  const bool kept_open = staff_file != 0;
  const bool terminated = change_slot_or_put_back(data_folder, [&] {
    if (kept_open && !open_again_if_closed(staff_stem)) return false;
    if (!release_staff_posts(t.cost)) return false;
    staff_rec.player_opinion = static_cast<int16_t>(std::max(0, staff_rec.player_opinion - 30));
    return staff_fired_clear_up() && write_record(staff_stem, staff_pos);
  }, [&] { staff_rec = before; });
  // The staff screen keeps the file open; a failure closed it.
  if (kept_open) open_again_if_closed(staff_stem);
  if (!terminated) return;
  if (forms::is_loaded<frmStaff>()) forms::instance<frmStaff>().fill_roster();
  cmdback_Click();
}

// A paid termination frees every announcer and colour seat he holds and, in
// the player's promotion, the development booker's post and the camp (whose
// graduation moves a year on) and pays the cost; a free one frees his seats
// on the player's shows, the colour seat included, as a staff member who has
// left comments on no show of the player's. The clear-up afterwards frees
// whatever is left (in a free termination, his posts in the promotion), so
// each file is written once.
bool frmStaffContract::release_staff_posts(long long cost) {
  const int16_t member = staff_rec.id;
  const bool paid = cost > 0;
  const bool seats_freed = update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& show) {
    const bool freed_here = paid || show.fed_id == player_fed_id;
    bool changed = false;
    if (freed_here && holds_post(member, show.announcer)) {
      show.announcer = 0;
      changed = true;
    }
    if (freed_here && show.colour_is_wrestler == 0 && holds_post(member, show.colour)) {
      show.colour = 0;
      changed = true;
    }
    return changed;
  });
  if (!seats_freed || !paid) return seats_freed;

  bool found = false;
  return update_records<PromotionRecord>(promo_stem, [&](PromotionRecord& promotion) {
    if (found || promotion.id != player_fed_id) return false;
    found = true;
    if (holds_post(member, promotion.dev_booker)) promotion.dev_booker = 0;
    if (holds_post(member, promotion.camp_trainer)) {
      promotion.camp_graduation = fixed_text(format_date(game_date + 365, "mmmm yy"), 12);
      promotion.camp_trainer = 0;
    }
    promotion.money = staff_contract_clamped(promotion.money - cost);
    promotion.finance[0].staff_costs = staff_contract_clamped(promotion.finance[0].staff_costs + cost);
    return true;
  });
}

void frmStaffContract::cmdback_Click() {
  set_staff_screen_enabled(true);
  unload();
}
