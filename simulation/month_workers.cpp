// The workers' month outside the contracts: popularity drift and cheaper free
// agents, an injury picked up working elsewhere, and the returns of the
// injured, the rehabbing and the suspended.
#include "simulation/month_workers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/pronouns.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "simulation/day_steps.h"

using namespace core;

namespace month_workers {

constexpr std::array<DriftLimits, 6> drift_by_size{{
    {95, 85, 65},  // Global
    {85, 85, 55},  // National
    {75, 75, 50},  // Cult
    {60, 70, 40},  // Regional
    {50, 50, 30},  // Small
    {30, 40, 20},  // Backyard
}};

// A value times a factor, rounded down.
int16_t cut(int16_t value, double factor) { return static_cast<int16_t>(std::floor(value * factor)); }

int16_t random_step_up(int16_t value) { return static_cast<int16_t>(std::min(100, value + random_number(2))); }
int16_t random_step_down(int16_t value) { return static_cast<int16_t>(std::max(0, value - random_number(2))); }

std::array<int16_t, 4> skills(const WrestlerRecord& w) { return {w.charisma, w.brawl, w.tech, w.speed}; }

// A free agent's month: over toward his best skill (at most 80), and a lower wage.
void drift_free_agent(WrestlerRecord& w) {
  const auto all = skills(w);
  const int16_t best = std::min<int16_t>(*std::max_element(all.begin(), all.end()), 80);
  if (w.over < best) w.over = random_step_up(w.over);
  if (w.over > best) w.over = random_step_down(w.over);
  w.wage = free_agent_wage(w.wage);
}

// A computer promotion's worker: up or down within what his promotion carries.
void drift_employed(WrestlerRecord& w, const DriftLimits& limits) {
  if (w.over >= limits.ceiling) return;
  const auto all = skills(w);
  if (std::any_of(all.begin(), all.end(), [&](int16_t s) { return s > limits.rise; })) w.over = random_step_up(w.over);
  if (std::all_of(all.begin(), all.end(), [&](int16_t s) { return s < limits.fall; }))
    w.over = random_step_down(w.over);
}

int16_t first_employer(const WrestlerRecord& w) {
  for (int16_t fed : w.employer)
    if (fed != 0) return fed;
  return 0;
}

// Counts his work outside the player's promotion: three for a written
// contract elsewhere or none at all, one per other promotion on an open one.
int outside_commitments(const WrestlerRecord& w) {
  const std::string contract = trim(w.contract);
  if (contract == "Wri") return w.employer[0] != player_fed_id ? 3 : 0;
  if (contract == "Non") return 3;
  if (contract != "Opn") return 0;
  return static_cast<int>(
      std::count_if(w.employer.begin(), w.employer.end(), [](int16_t fed) { return fed != 0 && fed != player_fed_id; }));
}

// A long injury may cost ring skills: a draw of 6 or 7 takes a tenth and then
// a fifth of each, a draw of 10 two fifths.
void lose_skills_after_long_injury(WrestlerRecord& w) {
  const int setback = random_number(10);
  for (int16_t* skill : {&w.brawl, &w.tech, &w.speed}) {
    if (setback == 6 || setback == 7) *skill = cut(cut(*skill, 0.9), 0.8);
    else if (setback == 10) *skill = cut(*skill, 0.6);
  }
}

bool is_out(const std::string& status) { return status == "Inj" || status == "Reh" || status == "Sus"; }

std::string return_text(const std::string& status) {
  if (status == "Inj") return " has returned from injury.";
  if (status == "Reh") return " has returned from rehab.";
  return " has returned from suspension.";
}

}  // namespace month_workers

using namespace month_workers;

DriftLimits drift_limits(int16_t size) {
  if (size < 1 || size > 6) return {};
  return drift_by_size[static_cast<std::size_t>(size - 1)];
}

int16_t free_agent_wage(int16_t wage) {
  if (wage >= 11 && wage <= 80) wage = cut(wage, 0.9);
  if (wage > 80) wage = cut(wage, 0.8);
  return wage;
}

// ---- The promotions of a pass --------------------------------------------------------

bool PromotionBook::load() {
  records_.clear();
  by_id_.clear();
  const bool read = read_all_records(promo_stem, records_);
  changed_.assign(records_.size(), false);
  for (std::size_t k = 0; k < records_.size(); ++k) by_id_.emplace(records_[k].id, k);
  return read;
}

PromotionRecord* PromotionBook::find(int16_t id) {
  if (id == 0) return nullptr;
  const auto it = by_id_.find(id);  // the first record of the id: the multimap keeps the order of insertion
  return it == by_id_.end() ? nullptr : &records_[it->second];
}

std::vector<std::size_t> PromotionBook::holding(const std::array<int16_t, 3>& ids) const {
  std::vector<std::size_t> found;
  for (int16_t id : ids) {
    if (id == 0) continue;
    const auto [first, last] = by_id_.equal_range(id);
    for (auto it = first; it != last; ++it) found.push_back(it->second);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void PromotionBook::write_changes() {
  if (std::find(changed_.begin(), changed_.end(), true) == changed_.end()) return;
  if (!open_file(promo_stem)) return;
  for (std::size_t k = 0; k < records_.size(); ++k) {
    if (!changed_[k]) continue;
    promo_rec = records_[k];
    if (!write_record(promo_stem, static_cast<int32_t>(k + 1))) break;
    changed_[k] = false;
  }
  close_file(promo_stem);
}

// ---- The steps -------------------------------------------------------------------------

bool monthly_wrestler_evolution() {
  PromotionBook promotions;
  if (!promotions.load()) return true;
  if (!open_file(wres_stem)) return true;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    WrestlerRecord& w = wres_rec;
    int draw = random_number(6);
    if (w.age > 36) draw = 2;
    if (draw != 1 || works_for_player()) continue;
    const WrestlerRecord before = w;
    if (trim(w.contract) == "Non") {
      drift_free_agent(w);
    } else if (const PromotionRecord* fed = promotions.find(first_employer(w)); fed != nullptr) {
      const DriftLimits limits = drift_limits(fed->size);
      if (limits.ceiling > 0) drift_employed(w, limits);
    }
    if (!(w == before) && !write_record(wres_stem, p)) break;
  }
  close_file(wres_stem);
  return true;
}

bool monthly_outside_injuries() {
  if (!open_file(wres_stem)) return true;
  if (wres_count < 1 || !read_record(wres_stem, random_number(wres_count))) {
    close_file(wres_stem);
    return true;
  }
  WrestlerRecord& w = wres_rec;
  if (outside_commitments(w) >= 2 && trim(w.status) == "Nor") {
    set_injury(w, random_number(12));
    if (works_for_player()) add_mail("Maelis", trim(w.name) + " has been injured working for another promotion. ", "Maelis");
    if (w.out_months > 5) lose_skills_after_long_injury(w);
    write_record(wres_stem, wres_pos);
  }
  close_file(wres_stem);
  return true;
}

bool monthly_status_returns() {
  if (!open_file(wres_stem)) return true;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    WrestlerRecord& w = wres_rec;
    const std::string status = trim(w.status);
    if (!is_out(status)) continue;
    w.out_months = static_cast<int16_t>(std::max<int>(w.out_months - 1, INT16_MIN));
    // Months that reached 0, or stood below it already, end the time out.
    if (w.out_months <= 0) {
      if (works_for_player()) add_mail("Roster News", trim(w.name) + return_text(status), "None");
      w.status = fixed_text("Nor", 3);
      w.injury = blank_text(15);
      w.out_months = 0;
    }
    if (!write_record(wres_stem, p)) break;
  }
  close_file(wres_stem);
  return true;
}
