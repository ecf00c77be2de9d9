// The contracts of the month: wage demands, the countdown of written
// contracts, the wage bill of every promotion, the player's warnings and
// leavers, the arrival of a worker whose bidding war he won, the computer
// promotions' leavers, and their renewals a month before the end.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/month_workers.h"

using namespace core;

namespace month_contracts {

struct FloorBand {
  int16_t top;  // the band's highest over
  int16_t floor;
};
constexpr std::array<FloorBand, 10> wage_floors{{
    {10, 5}, {20, 8}, {30, 12}, {40, 18}, {50, 23}, {60, 30}, {70, 38}, {80, 45}, {90, 50}, {100, 60},
}};

constexpr std::array<RenewalTerms, 6> renewals_by_size{{
    {0, 20, 35, 24, 5, 4},   // Global
    {0, 20, 30, 24, 4, 3},   // National
    {0, 15, 20, 12, 3, 2},   // Cult
    {55, 15, 15, 12, 2, 0},  // Regional
    {40, 10, 15, 6, 0, 0},   // Small
    {20, 10, 15, 6, 0, 0},   // Backyard
}};

int16_t to_i16(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX)); }

// Money and the month's counters are 4-byte fields: a sum past their range
// stops at its edge.
void book(int32_t& field, int64_t amount) {
  field = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(field) + amount, INT32_MIN, INT32_MAX));
}

// A month's wage of `wage` thousand dollars, paid by the promotion.
void pay_wage(PromotionRecord& fed, int64_t wage, bool staff) {
  const int64_t dollars = wage * 1000;
  book(fed.money, -dollars);
  book(staff ? fed.finance[0].staff_costs : fed.finance[0].worker_costs, dollars);
}

std::string his_or_her(int16_t gender) { return gender == flag_true ? "his" : "her"; }

bool is_flag_set(int16_t flag) { return flag != 0; }

bool shortlisted(int16_t id) {
  const auto& list = gameinfo_rec.shortlist;
  return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

std::string news_sender(const PromotionRecord& fed) { return trim(fed.initials) + " News"; }

// The stables, read at the first worker who leaves one and kept for the rest
// of the pass; each stable that loses a member is written at once. The
// player's leavers are cleared up by a routine that rewrites the file, after
// which it is read again.
class StableBook {
 public:
  // Takes the worker out of every stable (of `fed` only, when given).
  void remove(int16_t worker, std::optional<int16_t> fed = std::nullopt) {
    if (worker == 0) return;
    if (!stables_ && !load()) return;
    for (std::size_t k = 0; k < stables_->size(); ++k) {
      StableRecord& stable = (*stables_)[k];
      if (fed && stable.fed_id != *fed) continue;
      stb_rec = stable;
      if (!remove_from_stb(worker)) continue;
      stable = stb_rec;
      if (!open_file(stb_stem)) return;
      write_record(stb_stem, static_cast<int32_t>(k + 1));
      close_file(stb_stem);
    }
  }
  void forget() { stables_.reset(); }

 private:
  bool load() {
    std::vector<StableRecord> all;
    if (!read_all_records(stb_stem, all)) return false;
    stables_ = std::move(all);
    return true;
  }
  std::optional<std::vector<StableRecord>> stables_;
};

// The titles of `fed` the worker holds fall vacant, each losing 1 to 15 of its image.
void vacate_fed_titles(int16_t worker, int16_t fed) {
  if (worker == 0 || !open_file(belt_stem)) return;
  for (int32_t p = 1; p <= belt_count; ++p) {
    if (!read_record(belt_stem, p)) break;
    BeltRecord& belt = belt_rec;
    if (belt.fed_id != fed || (belt.holder1 != worker && belt.holder2 != worker)) continue;
    belt.holder1 = belt.holder2 = 0;
    belt.image = static_cast<int16_t>(belt.image - random_number(15));
    record_title_change(belt, game_date, vacant_holder);
    if (belt.image < 0) belt.image = 0;
    if (!write_record(belt_stem, p)) break;
  }
  close_file(belt_stem);
}

// ---- One worker of the contract pass ---------------------------------------------------

// He asks for more when he is underpaid on an open contract.
void wage_demand(WrestlerRecord& w) {
  const bool drawn = random_number(3) == 2;
  const int16_t least = open_wage_floor(w.over);  // 0: no floor
  const bool underpaid = least > 0 && w.wage < least;
  if (!drawn || !is_flag_set(w.debuted) || trim(w.contract) != "Opn" || !underpaid) return;
  w.wage = to_i16(w.wage + static_cast<int64_t>(std::floor(w.wage * 0.11)));
  if (works_for_fed(player_fed_id))
    add_mail(trim(w.name), "I am increasing my wage demands by 10% per appearance, as i believe i am being underpaid.",
             trim(w.picture));
}

bool player_pays_monthly(const WrestlerRecord& w) {
  const std::string contract = trim(w.contract);
  if (contract == "Wri") return trim(w.status) != "Hom";
  const int16_t position = slot_position(player_fed_id);
  return contract == "Opn" && (position == card_position::development_deal || position > 50);
}

// Every promotion he works for pays his month.
void pay_worker(PromotionBook& promotions, const WrestlerRecord& w) {
  for (std::size_t k : promotions.holding(w.employer)) {
    PromotionRecord& fed = promotions.at(k);
    if (fed.id == player_fed_id && !player_pays_monthly(w)) continue;
    pay_wage(fed, w.wage, false);
    promotions.changed(k);
  }
}

void player_worker_month(WrestlerRecord& w, StableBook& stables) {
  const std::string name = trim(w.name);
  if (w.contract_months == 3 || w.contract_months == 1) {
    const std::string months = w.contract_months == 3 ? "3 months" : "1 month";
    add_mail("Human Resources", name + " has " + months + " left on " + his_or_her(w.gender) + " contract.", "None");
  }
  if (w.contract_months == 0 && trim(w.contract) == "Wri") {
    add_mail("Human Resources", name + " has now left the promotion.", "None");
    fired_clear_up(player_fed_id);
    stables.forget();
  }
}

// The worker whose bidding war the player won leaves his promotion for the
// player's: out of its stables and its titles first.
void arrive(WrestlerRecord& w, StableBook& stables) {
  const int16_t old_fed = w.employer[0];
  if (old_fed != 0) {
    stables.remove(w.id, old_fed);
    vacate_fed_titles(w.id, old_fed);
  }
  add_mail("New Signing", trim(w.name) + " has now joined us.", "None");
  take_pending_move(w);
}

// A computer promotion's worker whose written contract ran out leaves it.
void leave_cpu_fed(WrestlerRecord& w, const PromotionRecord* fed, StableBook& stables) {
  if (fed != nullptr &&
      (shortlisted(w.id) || mail_option_sends(gameinfo_rec.mail_wres_leave, fed->size, player_fed_size))) {
    const std::string initials = trim(fed->initials);
    add_mail(news_sender(*fed), trim(w.name) + " has left " + initials + ".", trim(fed->logo));
  }
  int16_t& position = w.position[0];
  if (position > card_position::territory_offset) position = static_cast<int16_t>(position - card_position::territory_offset);
  if (position == card_position::development_deal || position == card_position::training_camp)
    position = card_position_from_over(w.over);
  w.employer[0] = 0;
  if (trim(w.status) == "Hom") {
    w.status = fixed_text("Nor", 3);
    w.morale = 80;
  }
  w.contract_months = 0;
  w.proposed_gimmick = no_proposed_gimmick;
  w.contract = fixed_text("Non", 3);
  stables.remove(w.id);
  w.manager[0] = 0;
  w.turn_prepared = 0;
}

void contract_month(WrestlerRecord& w, PromotionBook& promotions, StableBook& stables) {
  wage_demand(w);
  const int16_t position = slot_position(player_fed_id);
  const bool in_development = works_for_player() && (position == card_position::development_deal || position > 50);
  w.in_development = in_development ? flag_true : 0;
  const std::string contract = trim(w.contract);
  if (contract == "Non") return;
  if (contract == "Wri") {
    if (!is_flag_set(w.unsackable)) w.contract_months = to_i16(w.contract_months - 1);
    // A contract already at 0 or below (a damaged slot, the editor) has run out.
    if (w.contract_months < 0) w.contract_months = 0;
  }
  pay_worker(promotions, w);
  // The promotion he would leave, looked up for him alone.
  const PromotionRecord* slot1_fed = promotions.find(w.employer[0]);
  bool arrived = false;
  if (works_for_player()) {
    player_worker_month(w, stables);
  } else if (w.contract_months == 0 && w.move_fed != 0 && trim(w.contract) == "Wri") {
    arrive(w, stables);
    arrived = true;
  }
  if (!arrived && w.contract_months == 0 && w.move_fed == 0 && trim(w.contract) == "Wri")
    leave_cpu_fed(w, slot1_fed, stables);
}

// ---- One staff member of the contract pass ---------------------------------------------

void staff_month(StaffRecord& s, PromotionBook& promotions) {
  s.contract_months = to_i16(s.contract_months - 1);
  // A contract already at 0 or below has run out; -1 is kept for those whose never does.
  if (s.contract_months < 0) s.contract_months = 0;
  PromotionRecord* fed = promotions.find(s.employer);
  if (fed != nullptr) {
    pay_wage(*fed, s.wage, true);
    promotions.changed(fed);
  }
  const std::string name = trim(s.name);
  if (s.employer == player_fed_id) {
    if (s.contract_months == 3 || s.contract_months == 1) {
      const std::string months = s.contract_months == 3 ? "3 months" : "1 month";
      add_mail("Human Resources",
               "Staff member " + name + " has " + months + " left on " + his_or_her(s.gender) + " contract.", "None");
    }
    if (s.contract_months == 0) {
      add_mail("Human Resources", "Staff member " + name + " is now no longer under contract with us.", "None");
      // The clean-up rewrites "promos.dat": the wages so far go first, and
      // the promotions are read again after it.
      promotions.write_changes();
      staff_fired_clear_up();
      promotions.load();
    }
    return;
  }
  if (s.contract_months != 0) return;
  if (fed != nullptr && mail_option_sends(gameinfo_rec.mail_staff_leave, fed->size, player_fed_size))
    add_mail(news_sender(*fed), name + " has left the staff of " + trim(fed->initials) + ".", trim(fed->logo));
  s.employer = 0;
  s.contract_months = 0;
}

// ---- Renewals at the computer promotions ---------------------------------------------------

// The terms a promotion of that size offers someone of that over or talent
// and morale, or none when it lets him go; draws the refusal only when it
// would keep him.
std::optional<RenewalTerms> renewal(int16_t size, int16_t value, int16_t morale, bool staff) {
  const RenewalTerms terms = renewal_terms(size);
  if (terms.months == 0) return std::nullopt;  // no promotion, no row
  if (terms.limit > 0 && value > terms.limit) return std::nullopt;
  if (morale < 41) return std::nullopt;
  if (random_number(staff ? terms.staff_draw : terms.worker_draw) == 2) return std::nullopt;
  return terms;
}

int16_t renewed_morale(int16_t morale) { return static_cast<int16_t>(std::min(100, morale + 10)); }

}  // namespace month_contracts

using namespace month_contracts;

int16_t open_wage_floor(int16_t over) {
  if (over < 1 || over > 100) return 0;
  for (const FloorBand& band : wage_floors)
    if (over <= band.top) return band.floor;
  return 0;
}

RenewalTerms renewal_terms(int16_t size) {
  if (size < 1 || size > 6) return {};
  return renewals_by_size[static_cast<std::size_t>(size - 1)];
}

bool monthly_contracts() {
  PromotionBook promotions;
  if (!promotions.load()) return true;
  StableBook stables;
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      const WrestlerRecord before = wres_rec;
      contract_month(wres_rec, promotions, stables);
      if (wres_rec == before) continue;
      // A manager whose contract ran out leaves his clients there without one.
      if (!write_record(wres_stem, p) || !release_given_up(before, wres_rec)) break;
    }
    close_file(wres_stem);
  }
  promotions.write_changes();

  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count; ++p) {
      if (!read_record(staff_stem, p)) break;
      StaffRecord& s = staff_rec;
      if (s.employer == 0 || s.role == staff_role::owner || s.contract_months == -1) continue;
      const StaffRecord before = s;
      staff_month(s, promotions);
      if (!(staff_rec == before) && !write_record(staff_stem, p)) break;
    }
    close_file(staff_stem);
  }
  promotions.write_changes();
  return true;
}

bool monthly_cpu_contracts() {
  PromotionBook promotions;
  if (!promotions.load()) return true;
  const auto size_of = [&](int16_t fed_id) {
    const PromotionRecord* fed = promotions.find(fed_id);
    return fed == nullptr ? int16_t{0} : fed->size;
  };

  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      WrestlerRecord& w = wres_rec;
      if (trim(w.contract) != "Wri" || works_for_player() || w.contract_months != 1) continue;
      // A worker bound for the player after a won bidding war is let go.
      if (w.move_fed != 0) continue;
      const auto terms = renewal(size_of(w.employer[0]), w.over, w.morale, false);
      if (!terms) continue;
      w.morale = renewed_morale(w.morale);
      w.contract_months = terms->months;
      w.wage = std::min<int16_t>(to_i16(w.wage + terms->worker_rise), renewal_wage_cap);
      if (!write_record(wres_stem, p)) break;
    }
    close_file(wres_stem);
  }

  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count; ++p) {
      if (!read_record(staff_stem, p)) break;
      StaffRecord& s = staff_rec;
      if (s.employer == 0 || s.employer == player_fed_id || s.contract_months != 1) continue;
      const auto terms = renewal(size_of(s.employer), s.talent, s.morale, true);
      if (!terms) continue;
      s.morale = renewed_morale(s.morale);
      s.contract_months = terms->months;
      s.wage = static_cast<int32_t>(
          std::clamp<int64_t>(static_cast<int64_t>(s.wage) + terms->staff_rise, INT32_MIN, INT32_MAX));
      if (!write_record(staff_stem, p)) break;
    }
    close_file(staff_stem);
  }
  return true;
}
