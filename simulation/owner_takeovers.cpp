#include "simulation/owner_takeovers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/stables.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/held_records.h"

using namespace core;

namespace owner_takeovers {

// One band of the chance table: from this talent up to the next band's start.
struct Band {
  int from;
  int16_t chance;  // 1 in chance; 0 for never
};

constexpr int lowest = INT_MIN;

// Global to Backyard.
const std::array<std::vector<Band>, 6> chance_bands{{
    {{lowest, 0}, {71, 5}},
    {{lowest, 0}, {41, 10}, {86, 5}},
    {{lowest, 0}, {41, 7}, {76, 10}},
    {{lowest, 0}, {16, 5}, {41, 9}, {76, 0}},
    {{lowest, 8}, {41, 25}, {76, 0}},
    {{lowest, 3}, {16, 75}, {56, 0}},
}};

constexpr std::array<int16_t, 6> wage_cap_by_size{250, 150, 100, 60, 20, 8};

// "Prefers Brawling" to "Prefers Mixed Martial Arts".
constexpr std::array<int16_t, 7> risk_by_preference{70, 30, 10, 40, 85, 20, 60};
constexpr int32_t prefers_mma = 7;

bool known_size(int16_t size) { return size >= promotion_size::global && size <= promotion_size::backyard; }
std::size_t size_index(int16_t size) { return static_cast<std::size_t>(size - 1); }

bool on_shortlist(int16_t worker) {
  const auto& list = gameinfo_rec.shortlist;
  return worker != 0 && std::find(list.begin(), list.end(), worker) != list.end();
}

// The new management lets go of every worker of the promotion it does not
// want: anyone below Midcard or on a development deal, anyone paid above the
// cap, and, for an owner who prefers mixed martial arts, anyone who is not a
// shooter. Unsackable workers stay. One walk of "wrestler.dat", then one of
// "stables.dat" for everyone released. False after a reported failure.
bool clear_roster(const PromotionRecord& fed, int32_t preference) {
  const int16_t id = fed.id;
  const int16_t cap = takeover_wage_cap(fed.size);
  const std::string initials = trim(fed.initials);
  std::vector<int16_t> released;
  if (!open_file(wres_stem)) return false;
  bool written = true;
  for (int32_t p = 1; p <= wres_count && written; ++p) {
    if (!read_record(wres_stem, p)) break;
    WrestlerRecord& w = wres_rec;
    if (!works_for_fed(id) || w.unsackable != 0) continue;
    const int16_t position = slot_position(id);
    const bool low_card = position > card_position::midcard && position < card_position::non_wrestler;
    if (!low_card && w.wage <= cap && !(preference == prefers_mma && w.shooter == 0)) continue;

    const std::string name = trim(w.name);
    if (mail_option_sends(gameinfo_rec.mail_wres_leave, fed.size, player_fed_size) || on_shortlist(w.id)) {
      const std::string text = w.wage <= cap || w.over >= 90
                                   ? name + " has left " + initials + " as part of the new management team's shake-up!"
                                   : "Due to new management's cost-cutting measures, " + name + " has left " +
                                         initials + "!";
      add_mail(initials + " News", text, trim(fed.logo));
    }
    const WrestlerRecord before = w;
    for (std::size_t k = 0; k < 3; ++k) {
      if (w.employer[k] != id) continue;
      w.employer[k] = 0;
      w.manager[k] = 0;
    }
    w.contract_months = 0;
    if (w.employer[0] == 0 && w.employer[1] == 0 && w.employer[2] == 0) w.contract = fixed_text("Non", 3);
    w.unsackable = flag_false;
    w.morale = static_cast<int16_t>(std::max(0, w.morale - 20));
    written = write_record(wres_stem, p) && release_given_up(before, w);
    released.push_back(w.id);
  }
  close_file(wres_stem);
  if (!written) return false;
  if (released.empty()) return true;

  // Out of every stable he was in, whichever promotion it belongs to.
  return update_records<StableRecord>(stb_stem, [&](StableRecord& stable) {
    stb_rec = stable;
    bool changed = false;
    for (int16_t worker : released) {
      if (worker != 0 && remove_from_stb(worker)) changed = true;
    }
    stable = stb_rec;
    return changed;
  });
}

// owner_takeover: each free owner in file order has his chance, drawn only
// when his talent gives him one, until one takes the promotion over. The
// new owner stays in staff_rec. False when nobody did, or after a reported
// failure (`failed`).
bool owner_takeover(HeldRecords<StaffRecord>& staff, const PromotionRecord& fed, bool& failed) {
  std::size_t chosen = staff.size();
  for (std::size_t k = 0; k < staff.size(); ++k) {
    const StaffRecord& s = staff[k];
    if (s.role != staff_role::owner || s.employer != 0) continue;
    const int16_t chance = takeover_chance(fed.size, s.talent);
    if (chance > 0 && random_number(chance) == 1) {
      chosen = k;
      break;
    }
  }
  if (chosen == staff.size()) return false;

  StaffRecord& owner = staff[chosen];
  owner.employer = fed.id;
  owner.contract_months = -1;
  if (!staff.store(chosen)) {
    failed = true;
    return false;
  }
  const std::string owner_name = trim(owner.name);
  if (mail_option_sends(gameinfo_rec.mail_owners, fed.size, player_fed_size)) {
    add_mail("News Desk", owner_name + " has taken over control of " + trim(fed.initials) + "!", trim(fed.logo));
  }
  if (fed.id == player_fed_id) {
    add_mail(owner_name,
             "Hello " + trim(player_name) +
                 ", i'm your new boss. I wanted you to know that you have my full support.",
             trim(owner.picture));
  } else if (!clear_roster(fed, owner.wage)) {
    failed = true;
  }
  staff_rec = owner;
  return true;
}

int16_t chance_of(int16_t size, int16_t talent) {
  if (!known_size(size)) return 0;
  int16_t chance = 0;
  for (const Band& band : chance_bands[size_index(size)]) {
    if (talent >= band.from) chance = band.chance;
  }
  return chance;
}

int16_t wage_cap(int16_t size) {
  return known_size(size) ? wage_cap_by_size[size_index(size)] : 0;
}

int16_t risk_of(int32_t preference) {
  if (preference < 1 || preference > prefers_mma) return -1;
  return risk_by_preference[static_cast<std::size_t>(preference - 1)];
}

bool takeovers() {
  HeldRecords<PromotionRecord> promotions{promo_stem, {}};
  HeldRecords<StaffRecord> staff{staff_stem, {}};
  if (!promotions.load() || !staff.load()) return true;

  std::set<int16_t> owned;
  for (const StaffRecord& s : staff.all) {
    if (s.role == staff_role::owner && s.employer != 0) owned.insert(s.employer);
  }

  for (std::size_t k = 0; k < promotions.size(); ++k) {
    PromotionRecord& fed = promotions[k];
    if (owned.count(fed.id) != 0) continue;
    const bool players = fed.id == player_fed_id;
    // A promotion the player founded himself is his own.
    if (players && gameinfo_rec.breakaway_done != 0) continue;
    if (random_number(14) != 1) continue;
    bool failed = false;
    const bool taken = owner_takeover(staff, fed, failed);
    if (failed) return true;
    if (!taken) continue;
    owned.insert(fed.id);
    if (players) continue;
    const int16_t risk = takeover_risk(staff_rec.wage);
    if (risk < 0 || risk == fed.risk) continue;
    fed.risk = risk;
    if (!promotions.store(k)) return true;
  }
  return true;
}

}  // namespace owner_takeovers

int16_t takeover_chance(int16_t size, int16_t talent) { return owner_takeovers::chance_of(size, talent); }
int16_t takeover_wage_cap(int16_t size) { return owner_takeovers::wage_cap(size); }
int16_t takeover_risk(int32_t preference) { return owner_takeovers::risk_of(preference); }
bool daily_owner_takeovers() { return owner_takeovers::takeovers(); }
