/*
 * Turns a retiring worker into a staff member. draw_career picks a role, and the talent that goes
 * with it, from the worker's own fields. read_staff_book gathers the staff names and ids in one
 * pass over the staff file. The free functions use those sets to refuse a name already on the
 * staff and to find the lowest free id before appending the new record. Data moves through shared
 * globals: the worker arrives in wres_rec, the id comes back in new_unique_id, and the finished
 * record is written from staff_rec.
 */
#include "simulation/second_careers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "simulation/day_advance.h"

namespace second_careers {
using namespace core;

// A drawn career. A role of 0 means nothing was drawn, and retired_wres_to_staff stops on it. The
// talent is copied from the worker field that matches the role.
struct Career {
  int16_t role = 0;
  int16_t talent = 0;
};

// The careers in the order they are tried; the first one drawn wins, and a
// booker's two careers share one draw.
Career draw_career(const WrestlerRecord& w) {
  // Only a worker above 90 over gets this try. When it succeeds, his over becomes the owner's
  // talent.
  if (w.over > 90 && random_number(5) == 1) return {staff_role::owner, w.over};
  if (w.booker != 0) {
    // One draw serves both booker careers. Values of 9 and below give a road agent, values from 22
    // to 24 give an owner, and any other value falls through to the trainer and announcer tries.
    const int draw = random_number(30);
    if (draw <= 9) return {staff_role::road_agent, w.attitude};
    if (draw >= 22 && draw <= 24) return {staff_role::owner, w.behaviour};
  }
  // These tries run only when the earlier ones returned nothing. A trainer's talent comes from
  // sell and an announcer's from charisma.
  if (w.trainer != 0 && random_number(20) == 2) return {staff_role::trainer, w.sell};
  if (w.announcer != 0 && random_number(15) == 1) return {staff_role::announcer, w.charisma};
  return {};
}

// Any role without a headline gives an empty text.
std::string career_news(int16_t role, const std::string& name) {
  switch (role) {
    case staff_role::owner: return name + " has announced that he is looking to run his own promotion in the near future!";
    case staff_role::announcer: return name + " has become an announcer!";
    case staff_role::road_agent: return name + " has become a road agent!";
    case staff_role::trainer: return name + " has become a trainer!";
    default: return {};
  }
}

// The staff members' trimmed names and ids, in one walk of "staff.dat".
bool read_staff_book(std::set<std::string>* names, std::set<int32_t>* ids) {
  // False only when the file cannot be opened. A record that cannot be read ends the walk early,
  // but the call still returns true with what was gathered so far.
  const int16_t file = raw_open(data_path(staff_stem.file_name), StaffRecord::length);
  if (file == 0) return false;
  const int32_t count = raw_count(file);
  for (int32_t p = 1; p <= count; ++p) {
    const auto bytes = raw_record(file, p);
    if (!bytes) break;
    const StaffRecord s = decode_stored_record<StaffRecord>(*bytes);
    // Either set may be null, so a caller collects only what it needs.
    if (names != nullptr) names->insert(trim(s.name));
    if (ids != nullptr) ids->insert(s.id);
  }
  raw_close(file);
  return true;
}

}  // namespace second_careers

int32_t second_career_wage(int16_t worker_wage) {
  // Rounded to nearest, then clamped. A wage of 55 gives 22, a wage of 10 gives 4 which is raised
  // to 10, and a wage of 300 gives 120 which is cut to 100.
  const double wage = std::nearbyint(static_cast<double>(worker_wage) * 0.4);
  return static_cast<int32_t>(std::clamp(wage, 10.0, 100.0));
}

void unique_staff_id() {
  using namespace core;
  // Reset first, so an unreadable staff file leaves 0, which retired_wres_to_staff treats as no id
  // available.
  new_unique_id = 0;
  std::set<int32_t> used;
  if (!second_careers::read_staff_book(nullptr, &used)) return;
  int32_t candidate = 1;
  while (used.count(candidate) != 0) ++candidate;
  // A candidate that does not fit in 16 bits leaves new_unique_id at 0.
  if (candidate <= INT16_MAX) new_unique_id = static_cast<int16_t>(candidate);
}

void retired_wres_to_staff() {
  using namespace core;
  // Copied once, so every field used below comes from the same snapshot of the worker.
  const WrestlerRecord w = wres_rec;
  const second_careers::Career career = second_careers::draw_career(w);
  if (career.role == 0) return;
  const std::string name = trim(w.name);
  std::set<std::string> names;
  // Stops on a staff member who already has the trimmed name, or on an unreadable staff file. In
  // either case no id is spent and no mail is sent.
  if (!second_careers::read_staff_book(&names, nullptr) || names.count(name) != 0) return;

  unique_staff_id();
  if (new_unique_id == 0) return;
  StaffRecord s;
  s.version = w.version;
  s.id = new_unique_id;
  s.name = fixed_text(name, 25);
  s.gender = w.gender;
  s.birth_month = w.birth_month;
  s.age = w.age;
  s.picture = fixed_text(trim(w.picture), 20);
  // An unsackable worker stays with his promotion, unless he wants one of
  // his own.
  if (w.unsackable != 0 && career.role != staff_role::owner && w.employer[0] != 0) {
    s.employer = w.employer[0];
    s.contract_months = 6;
    s.contract = "Wri";
  } else {
    s.employer = 0;
    s.contract_months = 0;
    s.contract = "Non";
  }
  s.unsackable = flag_false;
  // The news mail depends on the retirement mail option, judged on the size of the worker's first
  // employer against the player's size.
  if (mail_option_sends(gameinfo_rec.mail_retirement, find_fed_size(w.employer[0]), player_fed_size))
    add_mail("News Desk", second_careers::career_news(career.role, name), trim(w.picture));
  s.wage = second_career_wage(w.wage);
  s.role = career.role;
  s.talent = career.talent;
  if (career.role == staff_role::owner) {
    // An owner's wage is replaced by a small draw. A talent above 80 loses 20, so an over of 95
    // becomes 75.
    s.wage = random_number(8) - 1;
    if (s.talent > 80) s.talent = static_cast<int16_t>(s.talent - 20);
  }
  s.backstage = w.behaviour;
  s.player_opinion = w.player_opinion;
  s.morale = w.morale;
  s.booker = w.booker;

  if (!open_file(staff_stem)) return;
  // The finished record is copied into the shared staff_rec buffer and appended at the end of the
  // staff file.
  staff_rec = s;
  append_record(staff_stem);
  close_file(staff_stem);
}
