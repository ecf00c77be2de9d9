/*
 * Runs a monthly step on birthdays and retirements, plus a mail listing the player's birthdays.
 * The month is the one before the game date. Promotions are read once for sizes and initials.
 * Staff go first: a birthday ages them and shifts talent, and a retirement draw replaces the
 * record at once with a new staff member. Workers follow. A birthday ages them, moves skills, may
 * take them out of the ring, or marks them retiring with a mail. A marked worker retires in a
 * later month that is not his birth month: his links are cut and his record becomes a new free
 * agent at the same position. Both passes keep a Registry of names and ids so new people get
 * unused ones.
 */
#include "simulation/birthdays.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/departures.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/text.h"
#include "core/worker_generation.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"
#include "simulation/relationships.h"
#include "simulation/second_careers.h"
#include "simulation/show_day.h"

namespace birthdays {
using namespace core;

// The only name compared in birthday; a worker bearing it is never marked retiring.
constexpr std::string_view retired_name = "Haldo Wemm";  // the veteran who never retires
// Paired draws tried before free_name falls back to numbering.
constexpr int name_tries = 1000;

// ---- Small helpers ---------------------------------------------------------------------

int16_t clamp_skill(int value) { return static_cast<int16_t>(std::clamp(value, 0, 100)); }

// A draw on the retirement table.
bool retires(int16_t age, bool worker) {
  // Odds of 0 never retire, 1 always retires, and any other value retires when random_number(odds)
  // gives 1. A worker of 40 has odds of 40.
  const int odds = retirement_odds(age, worker);
  if (odds == 0) return false;
  if (odds == 1) return true;
  return random_number(odds) == 1;
}

// Walks a file once and writes back only the records `change` changed.
template <class Rec>
bool change_records(Stem<Rec> s, const std::function<bool(Rec&)>& change) {
  // The walk stops at the first failed read or write. Only a failed open or write returns false; a
  // failed read ends the walk early and still returns true.
  if (!open_file(s)) return false;
  bool written = true;
  for (int32_t p = 1; p <= s.count && written; ++p) {
    if (!read_record(s, p)) break;
    if (change(s.rec)) written = write_record(s, p);
  }
  close_file(s);
  return written;
}

// A retiree leaves every announcing seat: the announcer and colour seats of
// the TV shows and every promotion's event team (a staff member also his
// head trainer's and development booker's posts).
void leave_seats(int16_t id, bool worker) {
  if (id == 0) return;
  // A seat matches only when its id is the retiree's and its worker flag matches the kind being
  // retired.
  const auto is_him = [&](int16_t seat, int16_t seat_is_worker) { return seat == id && (seat_is_worker != 0) == worker; };
  change_records<TvShowRecord>(tv_stem, [&](TvShowRecord& show) {
    bool changed = false;
    // The TV announcer seat and the promotion posts below are only ever freed for staff, because
    // they are compared with flag_false.
    if (is_him(show.announcer, flag_false)) {
      show.announcer = 0;
      changed = true;
    }
    if (is_him(show.colour, show.colour_is_wrestler)) {
      show.colour = 0;
      show.colour_is_wrestler = flag_false;
      changed = true;
    }
    return changed;
  });
  change_records<PromotionRecord>(promo_stem, [&](PromotionRecord& p) {
    bool changed = false;
    for (int16_t* post : {&p.event_announcer, &p.camp_trainer, &p.dev_booker}) {
      if (is_him(*post, flag_false)) {
        *post = 0;
        changed = true;
      }
    }
    if (is_him(p.event_colour, p.event_colour_is_wrestler)) {
      p.event_colour = 0;
      p.event_colour_is_wrestler = flag_false;
      changed = true;
    }
    return changed;
  });
}

bool write_game_info() {
  if (!open_file(gameinfo_stem)) return false;
  // gameinfo_rec is stored as record 1, the only record the file is written with here.
  const bool written = write_record(gameinfo_stem, 1);
  close_file(gameinfo_stem);
  return written;
}

bool shortlisted(int16_t id) {
  const auto& list = gameinfo_rec.shortlist;
  // Id 0 marks an empty shortlist entry and never counts.
  return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

// Names and ids of one file as the pass changes it.
struct Registry {
  // A multiset, so two people with the same name are both counted; replace removes a single copy.
  std::multiset<std::string> names;
  std::set<int16_t> ids;

  void add(const std::string& name, int16_t id) {
    names.insert(trim(name));
    ids.insert(id);
  }
  void replace(const std::string& old_name, const std::string& new_name, int16_t new_id) {
    if (const auto it = names.find(trim(old_name)); it != names.end()) names.erase(it);
    add(new_name, new_id);
  }
  bool taken(const std::string& name) const { return names.count(trim(name)) != 0; }
  // The highest id plus 1; past the field's range the lowest free one.
  int16_t next_id() const {
    // Negative ids are raised to 0. For ids {1, 2, 7} the result is 8. When INT16_MAX is present,
    // the lowest free id is searched: {1, 2, 32767} gives 3, and if every id is taken the search
    // ends at INT16_MAX.
    const int16_t highest = ids.empty() ? int16_t{0} : std::max<int16_t>(*ids.rbegin(), 0);
    if (highest < INT16_MAX) return static_cast<int16_t>(highest + 1);
    int16_t free = 1;
    while (ids.count(free) != 0 && free < INT16_MAX) ++free;
    return free;
  }
  // Draws first name and surname together until nobody bears the pair; after
  // many tries a number tells the last pair apart.
  std::string free_name(const std::function<std::string()>& first_name, std::string& surname) const {
    std::string candidate;
    for (int tries = 0; tries < name_tries; ++tries) {
      const std::string first = first_name();
      surname = random_surname();
      candidate = first + " " + surname;
      if (!taken(candidate)) return candidate;
    }
    for (int n = 2;; ++n) {
      const std::string numbered = trim(fixed_text(candidate, 25 - 3)) + " " + std::to_string(n);
      if (!taken(numbered)) return numbered;
    }
  }
};

// The size level and initials of every promotion, read once for the step.
struct Promotion {
  int16_t size = 0;
  std::string initials;
};
using Promotions = std::map<int16_t, Promotion>;

Promotions read_promotions() {
  Promotions promotions;
  std::vector<PromotionRecord> all;
  // A failed read yields an empty map, so every size is 0 and every set of initials is empty.
  if (!read_all_records(promo_stem, all)) return promotions;
  // emplace keeps the first record of a repeated id.
  for (const PromotionRecord& p : all) promotions.emplace(p.id, Promotion{p.size, trim(p.initials)});
  return promotions;
}

int16_t size_of(const Promotions& promotions, int16_t id) {
  const auto it = promotions.find(id);
  // Id 0 and unknown ids give size 0, which the mail options receive as the promotion size.
  return id == 0 || it == promotions.end() ? int16_t{0} : it->second.size;
}

std::string initials_of(const Promotions& promotions, int16_t id) {
  const auto it = promotions.find(id);
  return it == promotions.end() ? std::string() : it->second.initials;
}

// ---- Staff ---------------------------------------------------------------------------

// The staff member in staff_rec retires: the news, his posts freed, and his
// record made a new staff member of the same role.
void retire_staff(const Promotions& promotions, Registry& staff) {
  // Copied before staff_rec is overwritten; the mail, the freed seats and the new record's role
  // all come from this copy.
  const StaffRecord old = staff_rec;
  const std::string name = trim(old.name);
  if (mail_option_sends(gameinfo_rec.mail_staff_retire, size_of(promotions, old.employer), player_fed_size)) {
    const std::string text = old.employer == 0 ? "Staff member " + name + " has retired!"
                                               : "Staff member " + name + " has retired from " +
                                                     initials_of(promotions, old.employer) + "!";
    add_mail("Retirement!", text, trim(old.picture));
  }
  leave_seats(old.id, false);

  StaffRecord& s = staff_rec;
  s = StaffRecord{};
  std::string surname;
  const std::string new_name = staff.free_name(random_staff_first_name, surname);
  s.name = fixed_text(new_name, 25);
  s.id = staff.next_id();
  s.picture = fixed_text("Unknown.jpg", 20);
  random_staff_attributes(old.role);
  s.gender = to_flag(name_is_female == flag_false);
  s.birth_month = static_cast<int16_t>(random_number(12));
  s.employer = 0;
  // An owner gets -1 contract months; every other role gets 0.
  s.contract_months = old.role == staff_role::owner ? int16_t{-1} : int16_t{0};
  s.contract = "Non";
  // An announcer becomes a booker on a 1 in 5 draw, any other role on 1 in 35.
  s.booker = to_flag(old.role == staff_role::announcer ? random_number(5) == 1 : random_number(35) == 1);
  s.unsackable = flag_false;
  s.morale = static_cast<int16_t>(60 + random_number(40));
  s.player_opinion = static_cast<int16_t>(70 + random_number(30));
  // Updating the registry keeps a later retiree in this pass from drawing the same name or id.
  staff.replace(old.name, s.name, s.id);
}

void staff_pass(int16_t month, const Promotions& promotions) {
  std::vector<StaffRecord> all;
  // The whole file is read first so the registry knows every name before any record changes.
  if (!read_all_records(staff_stem, all)) return;
  Registry staff;
  for (const StaffRecord& s : all) staff.add(s.name, s.id);
  if (!open_file(staff_stem)) return;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].birth_month != month) continue;
    const auto p = static_cast<int32_t>(k + 1);
    staff_rec = all[k];
    StaffRecord& s = staff_rec;
    s.age = static_cast<int16_t>(s.age + 1);
    // Over 45 talent falls, from 31 to 39 it rises, and otherwise it stays put.
    if (s.age > 45) s.talent = static_cast<int16_t>(std::max(0, s.talent - random_number(5)));
    else if (s.age >= 31 && s.age <= 39) s.talent = static_cast<int16_t>(std::min(100, s.talent + random_number(4)));
    // The aged record is written before the retirement draw, so a failed draw still keeps the
    // birthday. A retiree's replacement then overwrites the same position.
    if (!write_record(staff_stem, p)) break;
    if (!retires(s.age, false)) continue;
    retire_staff(promotions, staff);
    if (!write_record(staff_stem, p)) break;
  }
  close_file(staff_stem);
}

// ---- Workers ---------------------------------------------------------------------------

struct WorkerPass {
  // The in-memory copy of every worker, indexed from 0, kept equal to the file by store.
  std::vector<WrestlerRecord> all;
  Registry registry;
  // Built once before any change; a record appears once per manager even if it names him in
  // several slots.
  std::map<int16_t, std::vector<std::size_t>> managed_by;  // manager id -> records naming him
  const Promotions& promotions;

  explicit WorkerPass(const Promotions& p) : promotions(p) {}

  // Writes wres_rec as record k (from 0) and keeps the copy in step.
  bool store(std::size_t k) {
    all[k] = wres_rec;
    return write_record(wres_stem, static_cast<int32_t>(k + 1));
  }

  // The mail tests of announcements and retirements.
  bool news_about(const WrestlerRecord& w) const {
    // Mail is sent if any employer slot's size passes the retirement mail option, or if the worker
    // is shortlisted.
    for (int16_t employer : w.employer)
      if (mail_option_sends(gameinfo_rec.mail_retirement, size_of(promotions, employer), player_fed_size)) return true;
    return shortlisted(w.id);
  }

  bool birthday(std::size_t k);
  bool retire(std::size_t k);
  void stop_managing(int16_t id, std::size_t self);
  void new_worker(const WrestlerRecord& old);
};

// A wrestler of this age leaves the ring: every card position becomes
// non-wrestler, except that of a manager, who goes on managing.
void leave_ring(WrestlerRecord& w) {
  for (int16_t& position : w.position)
    if (position != card_position::manager) position = card_position::non_wrestler;
}

bool WorkerPass::birthday(std::size_t k) {
  WrestlerRecord& w = wres_rec;
  w.age = static_cast<int16_t>(w.age + 1);
  const int steady = random_number(5);
  // Unless the draw is 3, a worker from 18 to 34 gets one random rise and one random fall per
  // skill, each clamped to 0..100. Over 34, every skill loses 2 plus a draw.
  if (steady != 3 && w.age >= 18 && w.age <= 34) {
    for (int16_t* skill : {&w.brawl, &w.tech, &w.speed}) {
      *skill = clamp_skill(*skill + random_number(5));
      *skill = clamp_skill(*skill - random_number(5));
    }
  }
  if (w.age > 34)
    for (int16_t* skill : {&w.brawl, &w.tech, &w.speed}) *skill = clamp_skill(*skill - 2 - random_number(5));
  // Stored before the retirement draw, so the aging is kept whatever follows.
  if (!store(k)) return false;

  const bool retiring = retires(w.age, true) && trim(w.name) != retired_name;
  const std::string name = trim(w.name);
  if (!retiring) {
    // A worker whose first position is already non-wrestler has nothing more to change.
    if (w.position[0] == card_position::non_wrestler) return true;
    const auto before = w.position;
    if (w.age > 49) leave_ring(w);
    // The draw is taken every year, but it only counts from 41 to 49, where 5 of 25 takes the
    // worker out of the ring. Over 49 always does.
    const int draw = random_number(25);
    if (w.age >= 41 && w.age <= 49 && draw == 5) leave_ring(w);
    if (w.position == before) return true;
    // The news goes out only when the first position became non-wrestler and the worker works for
    // the player or is shortlisted.
    if (w.position[0] == card_position::non_wrestler && (works_for_player() || shortlisted(w.id)))
      add_mail("News Desk", name + " has decided to become a 'non wrestler'!", none_text);
    return store(k);
  }

  if (news_about(w)) {
    const std::string pronoun = w.gender == flag_true ? "he" : "she";
    if (trim(w.contract) == "Wri") {
      add_mail("Retirement!",
               name + " has announced " + pronoun + " will retire from " + initials_of(promotions, w.employer[0]) +
                   " in one month.",
               trim(w.picture));
    } else {
      add_mail("Retiring!", name + " has announced " + pronoun + " will retire in one month.", trim(w.picture));
    }
  }
  // Only marked here; worker_pass retires him in a later month that is not his birth month.
  w.retiring = flag_true;
  return store(k);
}

// Other workers stop naming the retiree as their manager.
void WorkerPass::stop_managing(int16_t id, std::size_t self) {
  const auto it = managed_by.find(id);
  if (it == managed_by.end()) return;
  // store writes through wres_rec, so the record being retired is held and put back at the end.
  const WrestlerRecord held = wres_rec;
  for (std::size_t k : it->second) {
    if (k == self) continue;
    wres_rec = all[k];
    bool changed = false;
    for (int16_t& manager : wres_rec.manager) {
      if (manager != id) continue;
      manager = 0;
      changed = true;
    }
    if (changed) store(k);
  }
  // Erased so the retiree's managed workers are not cleared twice.
  managed_by.erase(it);
  wres_rec = held;
}

// The worker in wres_rec retires now: the news, every link to him cut, his
// second career, and his record made a young free agent.
bool WorkerPass::retire(std::size_t k) {
  const WrestlerRecord old = wres_rec;
  const int16_t id = old.id;
  const std::string name = trim(old.name);
  if (news_about(old)) {
    const std::string text = trim(old.contract) == "Wri"
                                 ? name + " has retired from " + initials_of(promotions, old.employer[0]) + "!"
                                 : name + " has retired!";
    add_mail("Retirement!", text, trim(old.picture));
  }
  // Any failed clean-up returns false, which stops the worker pass.
  if (!delete_wres_teams(id) || !delete_wres_relations(id)) return false;
  if (shortlisted(id)) {
    for (int16_t& entry : gameinfo_rec.shortlist)
      if (entry == id) entry = 0;
    if (!write_game_info()) return false;
  }
  retired_wres_to_staff();
  // Put back to the retiree before the employer clean-ups, which read wres_rec.
  wres_rec = old;
  for (int16_t employer : old.employer)
    if (employer != 0 && !fired_clear_up(employer, all)) return false;
  // What no employer's clean-up reaches: his other titles and feuds, the
  // announcing seats, the workers he manages and the stables he leads.
  stolen_clear_up();
  leave_seats(id, true);
  stop_managing(id, k);
  change_records<StableRecord>(stb_stem, [id](StableRecord& stable) {
    bool changed = false;
    if (stable.leader == id) {
      stable.leader = 0;
      changed = true;
    }
    for (int16_t& member : stable.members) {
      if (member != id) continue;
      member = 0;
      changed = true;
    }
    return changed;
  });

  // The replacement takes the retiree's position in the file.
  new_worker(old);
  return store(k);
}

// wres_rec becomes a newly generated young free agent.
void WorkerPass::new_worker(const WrestlerRecord& old) {
  WrestlerRecord& w = wres_rec;
  w = WrestlerRecord{};
  std::string surname;
  const std::string name = registry.free_name(random_wrestler_first_name, surname);
  w.name = fixed_text(name, 25);
  w.short_name = fixed_text(surname, 10);
  w.id = registry.next_id();
  w.picture = fixed_text("Unknown.jpg", 20);
  w.gender = to_flag(name_is_female == flag_false);
  random_wrestler_attributes(true);
  // Only a worker whose gender flag is false can be drawn as a diva, on the draw being under 5.
  w.diva = w.gender == flag_false ? to_flag(random_number(10) < 5) : flag_false;
  w.birth_month = static_cast<int16_t>(random_number(12));
  w.contract = "Non";
  w.status = "Nor";
  w.employer = {0, 0, 0};
  w.contract_months = 0;
  w.speaks = flag_true;
  w.disposition.fill(random_number(2) == 1 ? "F" : "H");
  w.trainer = to_flag(random_number(35) == 1);
  w.superstar_look = to_flag(random_number(20) == 1);
  w.booker = to_flag(random_number(70) == 1);
  w.announcer = to_flag(random_number(70) == 1);
  w.unsackable = flag_false;
  w.condition = static_cast<int16_t>(75 + random_number(14));
  w.morale = static_cast<int16_t>(75 + random_number(14));
  w.japan = blank_text(2);
  w.version = fixed_text(data_version, 1);
  w.gimmick = {0, 0, 0};
  w.manager = {0, 0, 0};
  w.out_months = 0;
  w.turn_prepared = flag_false;
  w.player_opinion = static_cast<int16_t>(70 + random_number(30));
  w.last_turn_date = 0;
  // The cap never exceeds 100, and the floor below never drops under 0.
  w.dev_over_cap = static_cast<int16_t>(std::min(100, w.over + random_number(30)));
  w.retiring = flag_false;
  w.debuted = flag_true;
  w.split.fill(fixed_text(none_text, 10));
  w.creative_control = flag_false;
  w.over_floor = static_cast<int16_t>(std::max(0, w.over - random_number(30)));
  // Keeps the registry current for the next replacement in the pass.
  registry.replace(old.name, w.name, w.id);
}

void worker_pass(int16_t month, const Promotions& promotions) {
  WorkerPass pass(promotions);
  if (!read_all_records(wres_stem, pass.all)) return;
  for (std::size_t k = 0; k < pass.all.size(); ++k) {
    const WrestlerRecord& w = pass.all[k];
    // Every name and id is registered before any record changes, so new names avoid all existing
    // ones.
    pass.registry.add(w.name, w.id);
    std::set<int16_t> named;
    for (int16_t manager : w.manager)
      if (manager != 0 && named.insert(manager).second) pass.managed_by[manager].push_back(k);
  }
  if (!open_file(wres_stem)) return;
  for (std::size_t k = 0; k < pass.all.size(); ++k) {
    wres_rec = pass.all[k];
    bool stored = true;
    // A birthday takes precedence: a retiring worker whose birth month comes up waits for another
    // month.
    if (wres_rec.birth_month == month)
      stored = pass.birthday(k);
    else if (wres_rec.retiring != 0)
      stored = pass.retire(k);
    // Any failure ends the walk, but the file is still closed.
    if (!stored) break;
  }
  close_file(wres_stem);
}

}  // namespace birthdays

int16_t birthday_month() {
  // The game date's month minus one: March gives 2, and January gives 0, which becomes 12.
  const int16_t month = static_cast<int16_t>(month_to_number(core::format_date(core::game_date, "mmmm")) - 1);
  return month == 0 ? int16_t{12} : month;
}

int retirement_odds(int16_t age, bool worker) {
  struct Band {
    int16_t from_age;
    int worker;
    int staff;
  };
  // Each row holds an age and the odds from that age for workers and for staff.
  static constexpr std::array<Band, 8> bands{{
      {0, 0, 0}, {35, 40, 0}, {45, 15, 0}, {50, 15, 10}, {51, 3, 10}, {60, 3, 3}, {66, 1, 2}, {74, 1, 1},
  }};
  int odds = 0;
  // The last band at or below the age decides. A worker of 47 has odds of 15, while staff of 47
  // get 0 and never retire. Staff of 70 get 2, and anyone over 74 gets 1.
  for (const Band& band : bands)
    if (age >= band.from_age) odds = worker ? band.worker : band.staff;
  return odds;
}

bool monthly_birthdays_retirements() {
  const int16_t month = birthday_month();
  // Read once so both passes share the same sizes and initials.
  const birthdays::Promotions promotions = birthdays::read_promotions();
  birthdays::staff_pass(month, promotions);
  birthdays::worker_pass(month, promotions);
  return true;
}

bool monthly_birthday_list() {
  using namespace core;
  const int16_t month = birthday_month();
  std::string list;
  // A failed open sends no mail but still reports success.
  if (!open_file(wres_stem)) return true;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    // Only the player's workers born in the step's month are listed, in file order, as "Name
    // (age)".
    if (wres_rec.birth_month != month || !works_for_player()) continue;
    if (!list.empty()) list += ", ";
    list += trim(wres_rec.name) + " (" + std::to_string(wres_rec.age) + ")";
  }
  close_file(wres_stem);
  if (!list.empty()) add_mail("Maelis", "The following birthdays occured this month: " + list, "Maelis");
  return true;
}
