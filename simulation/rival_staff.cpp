#include "simulation/rival_staff.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"

using namespace core;

namespace rival_staff {

// Rows Announcer to Trainer, columns Global to Backyard.
constexpr std::array<std::array<int16_t, 6>, 7> ideal_by_role{{
    {5, 4, 3, 2, 1, 0},
    {4, 3, 2, 1, 1, 1},
    {4, 4, 3, 1, 0, 0},
    {2, 2, 1, 1, 0, 0},
    {3, 2, 1, 1, 0, 0},
    {4, 3, 2, 1, 0, 0},
    {2, 1, 1, 1, 0, 0},
}};

constexpr std::array<TalentBounds, 6> talent_by_size{{{70, 100}, {40, 100}, {30, 80}, {15, 60}, {0, 40}, {0, 20}}};

// What a hire adds to the staff member's wage, Global to Backyard.
constexpr std::array<int32_t, 6> wage_rise_by_size{5, 3, 2, 1, 0, 0};
constexpr int32_t top_wage = 100;

bool known_size(int16_t size) { return size >= promotion_size::global && size <= promotion_size::backyard; }
std::size_t size_index(int16_t size) { return static_cast<std::size_t>(size - 1); }

// The step's working state: the staff file held for the day, and the staff
// fired by the promotion in hand.
struct StaffDay {
  HeldRecords<StaffRecord> staff{staff_stem, {}};
  std::vector<int16_t> fired;
  bool failed = false;  // a write failed: the step stops, and so does the day
};

std::string news_sender(const PromotionRecord& fed) { return trim(fed.initials) + " News"; }

// Months of a new staff contract by size level.
int16_t new_contract_months(int16_t size) {
  switch (size) {
    case promotion_size::global: return static_cast<int16_t>(random_number(10) + 12);
    case promotion_size::national:
    case promotion_size::cult: return static_cast<int16_t>(random_number(8) + 6);
    default: return static_cast<int16_t>(random_number(4) + 4);
  }
}

// cpu_sign_staff: every staff member is drawn for the sample, one draw each
// in file order; the most talented free one of the role within the size
// level's bounds is hired (the earlier on a tie). False when the sample held
// nobody suitable, or the record could not be written (day.failed).
bool sign_staff(StaffDay& day, const PromotionRecord& fed, int16_t role) {
  const TalentBounds bounds = staff_talent_bounds(fed.size);
  std::size_t chosen = day.staff.size();
  int16_t best = 0;
  for (std::size_t k = 0; k < day.staff.size(); ++k) {
    const bool sampled = random_number(5) == 1;
    const StaffRecord& s = day.staff[k];
    if (!sampled || s.role != role || s.employer != 0) continue;
    if (s.talent > bounds.above && s.talent <= bounds.at_most && s.talent > best) {
      chosen = k;
      best = s.talent;
    }
  }
  if (chosen == day.staff.size()) return false;

  StaffRecord& s = day.staff[chosen];
  s.employer = fed.id;
  s.contract_months = new_contract_months(fed.size);
  s.contract = fixed_text(fed.size == promotion_size::global ? "Wri" : "Non", 3);
  s.morale = static_cast<int16_t>(std::min(100, s.morale + 20));
  if (known_size(fed.size)) s.wage += wage_rise_by_size[size_index(fed.size)];
  if (s.wage > top_wage) s.wage = top_wage;
  if (mail_option_sends(gameinfo_rec.mail_staff_hire, fed.size, player_fed_size)) {
    add_mail(news_sender(fed), trim(fed.initials) + " have signed staff member " + trim(s.name) + "!",
             trim(fed.logo));
  }
  if (!day.staff.store(chosen)) day.failed = true;
  return !day.failed;
}

// cpu_fire_staff: the least talented of the role goes, the later record on a
// tie; an unsackable one counts as talent 101, so he goes only when all are.
// False when the promotion has nobody of the role, or on a failed write
// (day.failed).
bool fire_staff(StaffDay& day, const PromotionRecord& fed, int16_t role) {
  constexpr int unsackable_value = 101;
  std::size_t chosen = day.staff.size();
  int lowest = 0;
  for (std::size_t k = 0; k < day.staff.size(); ++k) {
    const StaffRecord& s = day.staff[k];
    if (s.role != role || s.employer != fed.id) continue;
    const int value = s.unsackable != 0 ? unsackable_value : s.talent;
    if (chosen == day.staff.size() || value <= lowest) {
      chosen = k;
      lowest = value;
    }
  }
  if (chosen == day.staff.size()) return false;

  StaffRecord& s = day.staff[chosen];
  s.employer = 0;
  s.contract = fixed_text("Non", 3);
  s.contract_months = 0;
  s.unsackable = flag_false;
  s.morale = static_cast<int16_t>(std::max(0, s.morale - 20));
  if (mail_option_sends(gameinfo_rec.mail_staff_leave, fed.size, player_fed_size)) {
    add_mail(news_sender(fed), trim(fed.initials) + " have fired staff member " + trim(s.name) + "!",
             trim(fed.logo));
  }
  day.fired.push_back(s.id);
  if (!day.staff.store(chosen)) day.failed = true;
  return !day.failed;
}

bool was_fired(const std::vector<int16_t>& fired, int16_t id) {
  return id != 0 && std::find(fired.begin(), fired.end(), id) != fired.end();
}

// A fired staff member no longer sits in the promotion's seats: its event
// announce team, its training camp and its development territory.
bool clear_promotion_seats(PromotionRecord& fed, const std::vector<int16_t>& fired) {
  bool changed = false;
  const auto clear = [&](int16_t& seat) {
    if (!was_fired(fired, seat)) return;
    seat = 0;
    changed = true;
  };
  clear(fed.event_announcer);
  if (fed.event_colour_is_wrestler == 0) clear(fed.event_colour);
  clear(fed.camp_trainer);
  clear(fed.dev_booker);
  return changed;
}

// Nor does he call that promotion's TV shows. One pass over "tv.dat" for
// every promotion's firings of the day.
bool clear_tv_seats(const std::map<int16_t, std::vector<int16_t>>& fired_by_fed) {
  if (fired_by_fed.empty()) return true;
  return update_records<TvShowRecord>(tv_stem, [&](TvShowRecord& show) {
    const auto it = fired_by_fed.find(show.fed_id);
    if (it == fired_by_fed.end()) return false;
    bool changed = false;
    if (was_fired(it->second, show.announcer)) {
      show.announcer = 0;
      changed = true;
    }
    if (show.colour_is_wrestler == 0 && was_fired(it->second, show.colour)) {
      show.colour = 0;
      changed = true;
    }
    return changed;
  });
}

int16_t ideal_count(int16_t role, int16_t size) {
  if (role < staff_role::announcer || role > staff_role::trainer || !known_size(size)) return 0;
  return ideal_by_role[static_cast<std::size_t>(role - staff_role::announcer)][size_index(size)];
}

TalentBounds talent_bounds(int16_t size) {
  return known_size(size) ? talent_by_size[size_index(size)] : TalentBounds{};
}

bool hire_and_fire() {
  HeldRecords<PromotionRecord> promotions{promo_stem, {}};
  StaffDay day;
  if (!promotions.load() || !day.staff.load()) return true;

  // Staff per promotion and role, counted once and kept as the hirings and
  // firings change them.
  std::map<int16_t, std::array<int16_t, staff_role::trainer + 1>> counts;
  for (const StaffRecord& s : day.staff.all) {
    if (s.employer == 0 || s.role < staff_role::announcer || s.role > staff_role::trainer) continue;
    ++counts[s.employer][static_cast<std::size_t>(s.role)];
  }

  std::map<int16_t, std::vector<int16_t>> fired_by_fed;
  for (std::size_t k = 0; k < promotions.size(); ++k) {
    PromotionRecord& fed = promotions[k];
    if (fed.id == player_fed_id) continue;
    if (gameinfo_rec.show_progress == flag_true)
      day_progress(8, "Processing " + trim(fed.initials) + " staff");
    day.fired.clear();
    auto& held = counts[fed.id];
    for (int16_t role = staff_role::announcer; role <= staff_role::trainer; ++role) {
      int16_t& count = held[static_cast<std::size_t>(role)];
      const int16_t ideal = ideal_staff_count(role, fed.size);
      while (count < ideal && sign_staff(day, fed, role)) ++count;
      for (; count > ideal; --count) {
        if (!fire_staff(day, fed, role)) break;
      }
      if (day.failed) return true;
    }
    if (day.fired.empty()) continue;
    auto& fired = fired_by_fed[fed.id];
    fired.insert(fired.end(), day.fired.begin(), day.fired.end());
    if (clear_promotion_seats(fed, day.fired) && !promotions.store(k)) return true;
  }
  clear_tv_seats(fired_by_fed);
  return true;
}

}  // namespace rival_staff

int16_t ideal_staff_count(int16_t role, int16_t size) { return rival_staff::ideal_count(role, size); }
TalentBounds staff_talent_bounds(int16_t size) { return rival_staff::talent_bounds(size); }
bool daily_cpu_staff_hiring() { return rival_staff::hire_and_fire(); }
