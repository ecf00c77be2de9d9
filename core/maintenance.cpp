/*
 * Finds links to records that no longer exist or no longer fit, and clears them or drops whole
 * records. maintain_database loads workers, staff, promotions and networks into a Database and
 * repairs them in that order. It writes each file back after its pass and compacts the belts after
 * the staff. The TV shows, events, teams, relationships and stables are then compacted with the
 * same tests. Later passes judge links by records already repaired, so the order matters. The
 * first failed read or write stops the run with false, and files already rewritten stay as
 * written.
 */
#include "core/maintenance.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/closure.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"

namespace core {
namespace {

// Repairs every record, keeps those that pass, and replaces the file with
// them in one step.
template <class Rec>
bool compact(Stem<Rec> s, const std::function<void(Rec&)>& repair, const std::function<bool(const Rec&)>& keep) {
  std::vector<Rec> all;
  // A failed read returns before anything is written, so the file keeps all its records.
  if (!read_all_records(s, all)) return false;
  std::vector<Rec> kept;
  for (Rec& rec : all) {
    repair(rec);
    if (keep(rec)) kept.push_back(rec);
  }
  return rewrite_file(s, kept);
}

bool has_employer(const WrestlerRecord& w, int16_t fed) {
  return std::ranges::find(w.employer, fed) != w.employer.end();
}

// The database as it stands during the run. Workers, staff and promotions
// are repaired in memory and written back after their pass; the link tests
// read them as they are at that moment, so a worker's manager is judged by
// the manager's record as already repaired or not yet, in file order.
struct Database {
  std::vector<WrestlerRecord> workers;
  std::vector<StaffRecord> staff;
  std::vector<PromotionRecord> promotions;
  std::vector<NetworkRecord> networks;

  // Every test is false for an empty link (id 0).
  bool fed_exists(int16_t id) const {
    // No promotion is removed in this run, so the promotion tests give the same answers before and
    // after the promotion pass.
    return id != 0 && std::ranges::any_of(promotions, [&](const PromotionRecord& p) { return p.id == id; });
  }
  bool net_exists(int16_t id) const {
    return id != 0 && std::ranges::any_of(networks, [&](const NetworkRecord& n) { return n.id == id; });
  }
  bool fed_has_dev_territory(int16_t id) const {
    return id != 0 && std::ranges::any_of(promotions, [&](const PromotionRecord& p) {
             return p.id == id && trim(p.dev_name) != none_text;
           });
  }
  // The age test makes a worker under 18 count as missing for belts, teams and relationships.
  bool adult_wres_exists(int16_t id) const {
    return id != 0 && std::ranges::any_of(workers, [&](const WrestlerRecord& w) { return w.id == id && w.age >= 18; });
  }
  // Judged by the first worker with the id.
  bool wres_works_for_fed(int16_t id, int16_t fed) const {
    if (id == 0) return false;
    const auto w = std::ranges::find_if(workers, [&](const WrestlerRecord& r) { return r.id == id; });
    return w != workers.end() && has_employer(*w, fed);
  }
  bool wres_is_announcer_for(int16_t id, int16_t fed) const {
    return id != 0 && std::ranges::any_of(workers, [&](const WrestlerRecord& w) {
             return w.id == id && w.age >= 18 && w.announcer != 0 && has_employer(w, fed);
           });
  }
  // True when some worker with the id holds a slot whose employer is fed and whose position is
  // manager.
  bool wres_is_manager_for(int16_t id, int16_t fed) const {
    return id != 0 && std::ranges::any_of(workers, [&](const WrestlerRecord& w) {
             if (w.id != id) return false;
             for (std::size_t k = 0; k < 3; ++k)
               if (w.employer[k] == fed && w.position[k] == card_position::manager) return true;
             return false;
           });
  }
  bool staff_has(int16_t id, int16_t fed, const std::function<bool(const StaffRecord&)>& fits) const {
    return id != 0 &&
           std::ranges::any_of(staff, [&](const StaffRecord& s) { return s.id == id && s.employer == fed && fits(s); });
  }
  bool staff_is_announcer_for(int16_t id, int16_t fed) const {
    return staff_has(id, fed, [](const StaffRecord& s) { return s.role == staff_role::announcer; });
  }
  bool staff_is_trainer_for(int16_t id, int16_t fed) const {
    return staff_has(id, fed, [](const StaffRecord& s) { return s.role == staff_role::trainer; });
  }
  bool staff_is_booker_for(int16_t id, int16_t fed) const {
    return staff_has(id, fed, [](const StaffRecord& s) { return s.booker != 0; });
  }

  void repair_worker(WrestlerRecord& w) const;
};

// Steps run in order: clear a minor's contract, empty missing employers, then fix the contract
// code, so the contract reflects the surviving slots. An adult on "Non" holding one existing
// promotion and one deleted one ends with one employer and "Opn".
void Database::repair_worker(WrestlerRecord& w) const {
  if (w.age < 18) {
    // Too young to be under contract anywhere; his own gimmick stays.
    w.employer = {0, 0, 0};
    w.contract = fixed_text("Non", 3);
    w.unsackable = 0;
    w.position = {card_position::jobber, card_position::jobber, card_position::jobber};
    w.manager = {0, 0, 0};
    w.gimmick[1] = 0;
    w.gimmick[2] = 0;
  }
  // Slots are emptied in place, not shifted, so slot 1 can be empty while slot 2 still holds a
  // promotion.
  for (auto& fed : w.employer)
    if (!fed_exists(fed)) fed = 0;

  const bool any_employer = std::ranges::any_of(w.employer, [](int16_t fed) { return fed != 0; });
  if (trim(w.contract) == "Non" && any_employer) w.contract = fixed_text("Opn", 3);
  if (!any_employer) w.contract = fixed_text("Non", 3);
  if (trim(w.contract) == "Wri") {
    // A written contract binds him to one promotion only.
    w.employer[1] = 0;
    w.employer[2] = 0;
  }
  if (w.employer[0] == 0) w.unsackable = 0;

  for (std::size_t k = 0; k < 3; ++k) {
    const int16_t p = w.position[k];
    // Development and territory positions fall back to jobber when the slot's promotion has no
    // territory, and an emptied slot never has one.
    const bool in_development = p == card_position::development_deal || p >= card_position::territory_offset;
    if (in_development && !fed_has_dev_territory(w.employer[k])) w.position[k] = card_position::jobber;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    // A manager stays only if his record in db.workers has a manager slot for this slot's
    // promotion.
    if (w.manager[k] != 0 && !wres_is_manager_for(w.manager[k], w.employer[k])) w.manager[k] = 0;
  }
}

// A tag belt (singles 0) loses both holders when either is missing, under 18 or not employed by
// the belt's promotion. A singles belt checks only holder1, and only when it is held.
void vacate_unfit_holders(const Database& db, BeltRecord& b) {
  if (b.singles == 0) {
    if (!db.adult_wres_exists(b.holder1) || !db.adult_wres_exists(b.holder2) ||
        !db.wres_works_for_fed(b.holder1, b.fed_id) || !db.wres_works_for_fed(b.holder2, b.fed_id)) {
      b.holder1 = 0;
      b.holder2 = 0;
    }
  } else if (b.holder1 != 0) {
    if (!db.adult_wres_exists(b.holder1) || !db.wres_works_for_fed(b.holder1, b.fed_id)) b.holder1 = 0;
  }
}

// The colour commentator is tested as staff or as an adult worker with the announcer flag, as
// colour_is_wrestler says.
void clear_unfit_commentators(const Database& db, TvShowRecord& t) {
  if (!db.staff_is_announcer_for(t.announcer, t.fed_id)) t.announcer = 0;
  const bool colour_fits = t.colour_is_wrestler == 0 ? db.staff_is_announcer_for(t.colour, t.fed_id)
                                                     : db.wres_is_announcer_for(t.colour, t.fed_id);
  if (!colour_fits) t.colour = 0;
}

}  // namespace

bool maintain_database() {
  Database db;
  if (!read_all_records(wres_stem, db.workers) || !read_all_records(staff_stem, db.staff) ||
      !read_all_records(promo_stem, db.promotions) || !read_all_records(net_stem, db.networks)) {
    return false;
  }

  for (auto& w : db.workers) db.repair_worker(w);
  if (!rewrite_file(wres_stem, db.workers)) return false;

  for (auto& s : db.staff) {
    // Staff are repaired before promotions, so the booker and trainer checks below see the
    // employers cleared here.
    if (!db.fed_exists(s.employer)) s.employer = 0;
    if (s.employer == 0) s.contract = fixed_text("Non", 3);
  }
  if (!rewrite_file(staff_stem, db.staff)) return false;

  // Holders are vacated against the repaired workers first; belts of vanished promotions are then
  // dropped.
  if (!compact<BeltRecord>(
          belt_stem, [&](BeltRecord& b) { vacate_unfit_holders(db, b); },
          [&](const BeltRecord& b) { return db.fed_exists(b.fed_id); })) {
    return false;
  }

  for (auto& p : db.promotions) {
    if (p.dev_booker != 0 && !db.staff_is_booker_for(p.dev_booker, p.id)) p.dev_booker = 0;
    if (p.camp_trainer != 0 && !db.staff_is_trainer_for(p.camp_trainer, p.id)) p.camp_trainer = 0;
  }
  if (!rewrite_file(promo_stem, db.promotions)) return false;

  // The remaining files only drop whole records. The && chain stops at the first failed compaction
  // and leaves the later files untouched.
  const auto no_repair = [](auto&) {};
  return compact<TvShowRecord>(
             tv_stem, [&](TvShowRecord& t) { clear_unfit_commentators(db, t); },
             [&](const TvShowRecord& t) { return db.fed_exists(t.fed_id) && db.net_exists(t.net_id); }) &&
         compact<EventRecord>(event_stem, no_repair, [&](const EventRecord& e) { return db.fed_exists(e.fed_id); }) &&
         compact<TeamRecord>(
             team_stem, no_repair,
             [&](const TeamRecord& t) { return db.adult_wres_exists(t.wres1) && db.adult_wres_exists(t.wres2); }) &&
         compact<RelationshipRecord>(relate_stem, no_repair,
                                     [&](const RelationshipRecord& r) {
                                       // Teams and relationships are dropped when either worker is
                                       // missing or under 18.
                                       return db.adult_wres_exists(r.wres1) && db.adult_wres_exists(r.wres2);
                                     }) &&
         compact<StableRecord>(stb_stem, no_repair, [&](const StableRecord& s) { return db.fed_exists(s.fed_id); });
}

}  // namespace core
