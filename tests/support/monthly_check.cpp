/*
 * Reads a slot folder's data files straight from the disk, decodes them and gathers one sentence
 * for each broken rule, writing nothing back. monthly_check makes a Checker whose run first loads
 * the records and builds the sets of known ids; every check after that resolves references against
 * those sets, so the id sets must be filled before any check runs. fault formats each sentence,
 * while in_range and refers add one only when a value leaves its range or names an id missing from
 * a set. Faults come back in the order the checks run.
 */
#include "tests/support/monthly_check.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>

#include "core/day_transaction.h"
#include "core/record_codec.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/slot_check.h"
#include "core/text.h"

using namespace core;

namespace idle {

namespace {

// The records of one file of the slot, read straight from the disk.
template <class Rec>
std::vector<Rec> records_of(const std::string& folder, const std::string& name) {
  // A file that cannot be opened gives no bytes, so it yields no records instead of an error.
  std::ifstream in(folder + name, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const int32_t count = record_count_for(static_cast<long long>(bytes.size()), Rec::length);
  std::vector<Rec> records;
  for (int32_t p = 0; p < count; ++p) {
    const std::size_t at = static_cast<std::size_t>(p) * Rec::length;
    // The last record may be shorter than Rec::length, and an offset past the end gives an empty
    // span; e.g. with length 100 and 250 bytes, a record at offset 200 is decoded from 50 bytes.
    const std::size_t stored = std::min<std::size_t>(Rec::length, bytes.size() - std::min(at, bytes.size()));
    records.push_back(decode_stored_record<Rec>(std::span<const uint8_t>(bytes).subspan(at, stored)));
  }
  return records;
}

// Holds the loaded records and id sets that every check shares; run is meant to be called once,
// since faults_ is never cleared.
class Checker {
 public:
  explicit Checker(std::string folder) : folder_(std::move(folder)) {}

  std::vector<std::string> run();

 private:
  // "wrestler.dat: record 12 (Dax Ironside, id 34): <what>"
  void fault(const std::string& file, std::size_t index, const std::string& who, const std::string& what) {
    faults_.push_back(file + ": record " + std::to_string(index + 1) + " (" + who + "): " + what);
  }
  // Both bounds are inclusive and values are widened to int64_t so 16- and 32-bit fields share one
  // check; e.g. morale 101 against 0 to 100 gives "morale is 101, outside 0 to 100".
  void in_range(const std::string& file, std::size_t index, const std::string& who, const char* field,
                int64_t value, int64_t low, int64_t high) {
    if (value < low || value > high) {
      fault(file, index, who, std::string(field) + " is " + std::to_string(value) + ", outside " +
                                  std::to_string(low) + " to " + std::to_string(high));
    }
  }
  // An id of 0 means no reference and always passes; any other id must be in `ids`.
  void refers(const std::string& file, std::size_t index, const std::string& who, const std::string& field,
              int16_t id, const std::set<int16_t>& ids, const char* kind) {
    if (id != 0 && ids.count(id) == 0) {
      fault(file, index, who, field + " is " + std::to_string(id) + ", and no " + kind + " has that id");
    }
  }
  // Returns the distinct non-zero ids; a 0 id or a repeat of an earlier id is a fault, and names
  // are compared after trimming only when names_too is set. The first record holding an id or name
  // keeps it and later ones are reported.
  template <class Rec, class IdOf, class NameOf>
  std::set<int16_t> unique_ids(const std::string& file, const std::vector<Rec>& records, IdOf id_of, NameOf name_of,
                               bool names_too);

  void check_workers();
  void check_staff();
  void check_promotions();
  void check_sponsors();
  void check_groups();
  void check_titles_and_feuds();
  void check_television_and_events();

  std::string folder_;
  std::vector<std::string> faults_;
  GameInfoRecord info_;
  std::vector<WrestlerRecord> workers_;
  std::vector<StaffRecord> staff_;
  std::vector<PromotionRecord> promotions_;
  std::vector<SponsorRecord> sponsors_;
  std::vector<NetworkRecord> networks_;
  std::set<int16_t> worker_ids_, staff_ids_, promotion_ids_, sponsor_ids_, network_ids_;
};

std::string worker_label(const WrestlerRecord& w) { return trim(w.name) + ", id " + std::to_string(w.id); }
std::string staff_label(const StaffRecord& s) { return trim(s.name) + ", id " + std::to_string(s.id); }
std::string promotion_label(const PromotionRecord& p) { return trim(p.initials) + ", id " + std::to_string(p.id); }
std::string numbered(const char* field, std::size_t k) { return std::string(field) + " " + std::to_string(k + 1); }

template <class Rec, class IdOf, class NameOf>
std::set<int16_t> Checker::unique_ids(const std::string& file, const std::vector<Rec>& records, IdOf id_of,
                                      NameOf name_of, bool names_too) {
  std::set<int16_t> ids;
  std::set<std::string> names;
  for (std::size_t k = 0; k < records.size(); ++k) {
    const int16_t id = id_of(records[k]);
    const std::string name = trim(name_of(records[k]));
    const std::string who = name + ", id " + std::to_string(id);
    // A 0 id is never put in the set, which matches refers treating 0 as no reference.
    if (id == 0) fault(file, k, who, "id is 0");
    else if (!ids.insert(id).second) fault(file, k, who, "id " + std::to_string(id) + " is used by an earlier record");
    if (names_too && !names.insert(name).second) fault(file, k, who, "name '" + name + "' is used by an earlier record");
  }
  return ids;
}

std::vector<std::string> Checker::run() {
  // An empty string from slot_damage means the slot check passed.
  if (const std::string damage = slot_damage(folder_); !damage.empty()) faults_.push_back(damage);
  if (day_unfinished(folder_)) faults_.push_back(folder_ + ": the mark of an unfinished day is left behind");
  const auto infos = records_of<GameInfoRecord>(folder_, "gameinfo.dat");
  // Only the first game-info record is used; with none, info_ keeps its default-constructed value
  // for the checks that read it.
  if (!infos.empty()) info_ = infos.front();

  workers_ = records_of<WrestlerRecord>(folder_, "wrestler.dat");
  staff_ = records_of<StaffRecord>(folder_, "staff.dat");
  promotions_ = records_of<PromotionRecord>(folder_, "promos.dat");
  sponsors_ = records_of<SponsorRecord>(folder_, "sponsor.dat");
  networks_ = records_of<NetworkRecord>(folder_, "network.dat");
  // Generic lambdas, so one pair serves every record type passed to unique_ids.
  const auto name = [](const auto& r) { return r.name; };
  const auto id = [](const auto& r) { return r.id; };
  // Worker and staff names must be unique as well; promotions, sponsors and networks are checked
  // by id only.
  worker_ids_ = unique_ids("wrestler.dat", workers_, id, name, true);
  staff_ids_ = unique_ids("staff.dat", staff_, id, name, true);
  promotion_ids_ = unique_ids("promos.dat", promotions_, id, name, false);
  sponsor_ids_ = unique_ids("sponsor.dat", sponsors_, id, name, false);
  network_ids_ = unique_ids("network.dat", networks_, id, name, false);

  // These need every id set filled above, since each checks references against them, e.g.
  // check_promotions looks up worker_ids_ for a wrestler in the colour seat.
  check_workers();
  check_staff();
  check_promotions();
  check_sponsors();
  check_groups();
  check_titles_and_feuds();
  check_television_and_events();
  in_range("gameinfo.dat", 0, "the game", "industry_state", info_.industry_state, 0, 100);
  // Empty shortlist slots hold 0 and pass.
  for (std::size_t k = 0; k < info_.shortlist.size(); ++k)
    refers("gameinfo.dat", 0, "the game", numbered("shortlist", k), info_.shortlist[k], worker_ids_, "worker");
  return faults_;
}

void Checker::check_workers() {
  static const std::set<std::string> contracts{"Wri", "Opn", "Non"};
  static const std::set<std::string> statuses{"Nor", "Inj", "Reh", "Sus", "Hom"};
  // Valid positions are the range none to development_deal, three single codes, and the territory
  // range.
  const auto valid_position = [](int16_t p) {
    return (p >= card_position::none && p <= card_position::development_deal) || p == card_position::non_wrestler ||
           p == card_position::manager || p == card_position::training_camp ||
           (p >= card_position::territory_first && p <= card_position::territory_last);
  };
  const std::string file = "wrestler.dat";
  // Filled in a pass over all workers before any is checked, so a manager stored later in the file
  // is still found.
  std::set<std::pair<int16_t, int16_t>> managing;  // (manager, promotion)
  for (const WrestlerRecord& w : workers_)
    for (std::size_t s = 0; s < w.employer.size(); ++s)
      if (w.employer[s] != 0 && w.position[s] == card_position::manager) managing.emplace(w.id, w.employer[s]);
  for (std::size_t k = 0; k < workers_.size(); ++k) {
    const WrestlerRecord& w = workers_[k];
    const std::string who = worker_label(w);
    const std::pair<const char*, int16_t> values[] = {
        {"over", w.over},         {"brawl", w.brawl},       {"tech", w.tech},
        {"speed", w.speed},       {"stiff", w.stiff},       {"sell", w.sell},
        {"charisma", w.charisma}, {"morale", w.morale},     {"condition", w.condition},
        {"behaviour", w.behaviour}, {"attitude", w.attitude}, {"player_opinion", w.player_opinion},
    };
    for (const auto& [field, value] : values) in_range(file, k, who, field, value, 0, 100);
    // These are carried as int16_t, so the upper bound cannot be exceeded; only negative months
    // are reported.
    for (const auto& [field, value] : {std::pair<const char*, int16_t>{"contract_months", w.contract_months},
                                       {"out_months", w.out_months}, {"move_months", w.move_months}}) {
      in_range(file, k, who, field, value, 0, 32767);
    }
    const std::string contract = trim(w.contract);
    if (contracts.count(contract) == 0) fault(file, k, who, "contract is '" + contract + "', not Wri, Opn or Non");
    if (statuses.count(trim(w.status)) == 0) fault(file, k, who, "status is '" + trim(w.status) + "', not a status code");
    for (std::size_t s = 0; s < w.employer.size(); ++s) {
      refers(file, k, who, numbered("employer", s), w.employer[s], promotion_ids_, "promotion");
      refers(file, k, who, numbered("manager", s), w.manager[s], worker_ids_, "worker");
      // The manager in slot s must be a worker holding the manager position at the same promotion
      // as employer slot s; e.g. manager 34 with employer 7 needs worker 34 to have a slot of
      // promotion 7 with position manager.
      if (w.manager[s] != 0 && managing.count({w.manager[s], w.employer[s]}) == 0)
        fault(file, k, who,
              numbered("manager", s) + " is " + std::to_string(w.manager[s]) + ", who manages nobody at promotion " +
                  std::to_string(w.employer[s]));
      if (!valid_position(w.position[s]))
        fault(file, k, who, numbered("position", s) + " is " + std::to_string(w.position[s]) + ", not a card position");
      // Reported once for each non-zero employer slot of a worker on "Non".
      if (contract == "Non" && w.employer[s] != 0)
        fault(file, k, who, numbered("employer", s) + " is " + std::to_string(w.employer[s]) + " without a contract");
    }
    if (!valid_position(w.move_position))
      fault(file, k, who, "move_position is " + std::to_string(w.move_position) + ", not a card position");
    // A pending move is read against the player's promotion from the game-info record.
    if (w.move_fed != 0 && w.move_fed != info_.player_fed_id)
      fault(file, k, who, "move_fed is " + std::to_string(w.move_fed) + ", not the player's promotion");
  }
}

void Checker::check_staff() {
  const std::string file = "staff.dat";
  for (std::size_t k = 0; k < staff_.size(); ++k) {
    const StaffRecord& s = staff_[k];
    const std::string who = staff_label(s);
    for (const auto& [field, value] : {std::pair<const char*, int16_t>{"talent", s.talent}, {"morale", s.morale},
                                       {"backstage", s.backstage}, {"player_opinion", s.player_opinion}}) {
      in_range(file, k, who, field, value, 0, 100);
    }
    // Owners and unsackable staff may hold -1 months; everyone else starts at 0.
    const bool may_be_endless = s.role == staff_role::owner || s.unsackable != 0;
    in_range(file, k, who, "contract_months", s.contract_months, may_be_endless ? -1 : 0, 32767);
    const std::string contract = trim(s.contract);
    if (contract != "Wri" && contract != "Non") fault(file, k, who, "contract is '" + contract + "', not Wri or Non");
    refers(file, k, who, "employer", s.employer, promotion_ids_, "promotion");
  }
}

void Checker::check_promotions() {
  const std::string file = "promos.dat";
  // One fault for the whole file, reported before the records are checked.
  if (promotions_.size() > 30)
    faults_.push_back(file + ": " + std::to_string(promotions_.size()) + " promotions, more than 30");
  for (std::size_t k = 0; k < promotions_.size(); ++k) {
    const PromotionRecord& p = promotions_[k];
    const std::string who = promotion_label(p);
    for (const auto& [field, value] :
         {std::pair<const char*, int16_t>{"image", p.image}, {"risk", p.risk}, {"production", p.production},
          {"advertising", p.advertising}, {"merchandising", p.merchandising}}) {
      in_range(file, k, who, field, value, 0, 100);
    }
    in_range(file, k, who, "size", p.size, 1, 6);
    in_range(file, k, who, "money", p.money, -money_limit, money_limit);
    if (trim(p.name) == closed_marker) fault(file, k, who, "name is still '" + std::string(closed_marker) + "'");
    refers(file, k, who, "camp_trainer", p.camp_trainer, staff_ids_, "staff member");
    refers(file, k, who, "dev_booker", p.dev_booker, staff_ids_, "staff member");
    refers(file, k, who, "event_announcer", p.event_announcer, staff_ids_, "staff member");
    // The flag decides whether the colour seat is looked up among workers or staff.
    if (p.event_colour_is_wrestler != 0) refers(file, k, who, "event_colour", p.event_colour, worker_ids_, "worker");
    else refers(file, k, who, "event_colour", p.event_colour, staff_ids_, "staff member");
  }
}

// A sponsor names the promotion it sponsors, and the promotion names it in
// one of its sponsor slots: each side must find the other.
void Checker::check_sponsors() {
  // emplace keeps the first promotion of a repeated id, which unique_ids has already reported; the
  // pointers stay valid because promotions_ is not changed here.
  std::map<int16_t, const PromotionRecord*> by_id;
  for (const PromotionRecord& p : promotions_) by_id.emplace(p.id, &p);
  const auto slots_of = [](const PromotionRecord& p) {
    return std::array<int16_t, 4>{p.sponsor_main, p.sponsor_minor[0], p.sponsor_minor[1], p.sponsor_minor[2]};
  };
  for (std::size_t k = 0; k < sponsors_.size(); ++k) {
    const SponsorRecord& s = sponsors_[k];
    // A sponsor with fed_id 0 sponsors nobody and is skipped whole, including its months_left
    // check.
    if (s.fed_id == 0) continue;
    const std::string who = trim(s.name) + ", id " + std::to_string(s.id);
    const auto it = by_id.find(s.fed_id);
    if (it == by_id.end()) {
      fault("sponsor.dat", k, who, "fed_id is " + std::to_string(s.fed_id) + ", and no promotion has that id");
      // Without the promotion there are no slots to search, so the slot and months checks are
      // skipped for this sponsor.
      continue;
    }
    const auto slots = slots_of(*it->second);
    if (std::find(slots.begin(), slots.end(), s.id) == slots.end())
      fault("sponsor.dat", k, who, "fed_id is " + std::to_string(s.fed_id) + ", but that promotion's sponsor slots do not name it");
    in_range("sponsor.dat", k, who, "months_left", s.months_left, 0, 32767);
  }
  // The other direction: each filled slot of a promotion must name an existing sponsor that names
  // this promotion back.
  std::map<int16_t, const SponsorRecord*> sponsor_by_id;
  for (const SponsorRecord& s : sponsors_) sponsor_by_id.emplace(s.id, &s);
  for (std::size_t k = 0; k < promotions_.size(); ++k) {
    const PromotionRecord& p = promotions_[k];
    const auto slots = slots_of(p);
    for (std::size_t n = 0; n < slots.size(); ++n) {
      if (slots[n] == 0) continue;
      // Slot 0 is sponsor_main and slots 1 to 3 print as sponsor_minor 1 to 3.
      const std::string field = n == 0 ? std::string("sponsor_main") : numbered("sponsor_minor", n - 1);
      const auto it = sponsor_by_id.find(slots[n]);
      if (it == sponsor_by_id.end())
        fault("promos.dat", k, promotion_label(p), field + " is " + std::to_string(slots[n]) + ", and no sponsor has that id");
      else if (it->second->fed_id != p.id)
        fault("promos.dat", k, promotion_label(p),
              field + " is " + std::to_string(slots[n]) + ", but that sponsor's fed_id is " + std::to_string(it->second->fed_id));
    }
  }
}

void Checker::check_groups() {
  // Stables, teams and relationships are read here only for their references and not kept.
  const auto stables = records_of<StableRecord>(folder_, "stables.dat");
  for (std::size_t k = 0; k < stables.size(); ++k) {
    const StableRecord& s = stables[k];
    const std::string who = trim(s.name);
    refers("stables.dat", k, who, "leader", s.leader, worker_ids_, "worker");
    for (std::size_t m = 0; m < s.members.size(); ++m)
      refers("stables.dat", k, who, numbered("member", m), s.members[m], worker_ids_, "worker");
  }
  const auto teams = records_of<TeamRecord>(folder_, "teams.dat");
  for (std::size_t k = 0; k < teams.size(); ++k) {
    const TeamRecord& t = teams[k];
    refers("teams.dat", k, trim(t.name), "wres1", t.wres1, worker_ids_, "worker");
    refers("teams.dat", k, trim(t.name), "wres2", t.wres2, worker_ids_, "worker");
    in_range("teams.dat", k, trim(t.name), "experience", t.experience, 0, 100);
  }
  const auto relationships = records_of<RelationshipRecord>(folder_, "relate.dat");
  for (std::size_t k = 0; k < relationships.size(); ++k) {
    const RelationshipRecord& r = relationships[k];
    refers("relate.dat", k, trim(r.name), "wres1", r.wres1, worker_ids_, "worker");
    refers("relate.dat", k, trim(r.name), "wres2", r.wres2, worker_ids_, "worker");
  }
}

void Checker::check_titles_and_feuds() {
  const auto belts = records_of<BeltRecord>(folder_, "belt.dat");
  for (std::size_t k = 0; k < belts.size(); ++k) {
    const BeltRecord& b = belts[k];
    refers("belt.dat", k, trim(b.name), "holder1", b.holder1, worker_ids_, "worker");
    refers("belt.dat", k, trim(b.name), "holder2", b.holder2, worker_ids_, "worker");
    in_range("belt.dat", k, trim(b.name), "image", b.image, 0, 100);
  }
  const auto feuds = records_of<FeudRecord>(folder_, "feudinfo.dat");
  for (std::size_t k = 0; k < feuds.size(); ++k) {
    const FeudRecord& f = feuds[k];
    // Feuds are labelled by their slot number, as no name is read from them.
    const std::string who = "feud slot " + std::to_string(k + 1);
    const int16_t sides[] = {f.wres1, f.wres2, f.wres3, f.wres4};
    for (std::size_t n = 0; n < 4; ++n)
      refers("feudinfo.dat", k, who, "wres" + std::to_string(n + 1), sides[n], worker_ids_, "worker");
  }
}

void Checker::check_television_and_events() {
  const auto shows = records_of<TvShowRecord>(folder_, "tv.dat");
  std::map<int16_t, int> shows_of;
  for (std::size_t k = 0; k < shows.size(); ++k) {
    const TvShowRecord& t = shows[k];
    const std::string who = trim(t.name);
    // Unlike refers, a fed_id of 0 is a fault here: each TV show must belong to an existing
    // promotion.
    if (t.fed_id == 0 || promotion_ids_.count(t.fed_id) == 0)
      fault("tv.dat", k, who, "fed_id is " + std::to_string(t.fed_id) + ", and no promotion has that id");
    refers("tv.dat", k, who, "net_id", t.net_id, network_ids_, "network");
    refers("tv.dat", k, who, "announcer", t.announcer, staff_ids_, "staff member");
    if (t.colour_is_wrestler != 0) refers("tv.dat", k, who, "colour", t.colour, worker_ids_, "worker");
    else refers("tv.dat", k, who, "colour", t.colour, staff_ids_, "staff member");
    if (who == closed_marker) fault("tv.dat", k, who, "name is still '" + std::string(closed_marker) + "'");
    // Shows are counted per promotion, the player's skipped, and the fault fires only at exactly
    // the fourth; e.g. five shows of promotion 7 give one fault, at the fourth.
    if (t.fed_id != info_.player_fed_id && ++shows_of[t.fed_id] == 4)
      fault("tv.dat", k, who, "the fourth TV show of promotion " + std::to_string(t.fed_id));
  }
  const auto events = records_of<EventRecord>(folder_, "event.dat");
  std::set<std::pair<int16_t, int16_t>> held;  // promotion and month
  for (std::size_t k = 0; k < events.size(); ++k) {
    const EventRecord& e = events[k];
    const std::string who = trim(e.name);
    refers("event.dat", k, who, "fed_id", e.fed_id, promotion_ids_, "promotion");
    // Events with no promotion or a blank name are passed over for the duplicate check; their
    // fed_id was already checked just above.
    if (e.fed_id == 0 || trim(e.name).empty()) continue;
    // The key is promotion and month; weekly events all carry weekly_event_month, so a second one
    // collides the same way and gets its own wording.
    if (!held.insert({e.fed_id, e.month}).second) {
      fault("event.dat", k, who,
            e.month == weekly_event_month
                ? "a second weekly event of promotion " + std::to_string(e.fed_id)
                : "month " + std::to_string(e.month) + " already holds an event of promotion " + std::to_string(e.fed_id));
    }
  }
}

}  // namespace

// A new Checker for each call, so faults never carry from one call to the next.
std::vector<std::string> monthly_check(const std::string& folder) { return Checker(folder).run(); }

}  // namespace idle
