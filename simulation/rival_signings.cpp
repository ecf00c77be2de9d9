// The rival promotions' rosters in the day advance: every day they let
// overpaid workers go, the Japanese touring promotion of the month announces
// its roster, and each computer promotion signs or releases workers towards
// its ideal roster size; every week they re-rank their cards.
//
// Each step reads "wrestler.dat" and "promos.dat" once when it begins and
// works on those copies, writing every changed worker to the file at once.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/departures.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/roster_rules.h"
#include "core/stables.h"
#include "core/text.h"
#include "simulation/day_advance.h"
#include "simulation/day_steps.h"

using namespace core;

namespace rival_signings {

// The workers of "wrestler.dat" for one step: the file stays open, each
// worker is looked at where he is stored (view) and decoded only when the
// step needs him whole (at), once, and a changed worker is written to the
// file and the copy together, keeping the roster counts in step. Only this
// step writes the file while it runs, so what is stored is what the step
// holds.
class WorkerFile {
 public:
  ~WorkerFile() { close(); }

  bool open() {
    if (!open_file(wres_stem)) return false;
    open_ = true;
    file_ = wres_file;
    decoded_.clear();
    size_ = static_cast<std::size_t>(std::max(0, wres_count));
    const auto records = raw_records(file_);
    if (!records) {
      failed_ = true;
      return false;
    }
    employed_.clear();
    for (std::size_t k = 0; k < size_; ++k) {
      const WorkerView w(record_in(*records, WrestlerRecord::length, static_cast<int32_t>(k + 1)));
      counts.count_one({w.employer(0), w.employer(1), w.employer(2)});
      for (std::size_t s = 0; s < 3; ++s) note_employer(k, w.employer(s));
    }
    // The buffer ends on the last worker, as reading every record leaves it.
    if (wres_count >= 1 && !read_record(wres_stem, wres_count)) {
      failed_ = true;
      return false;
    }
    return true;
  }
  void close() {
    if (open_) close_file(wres_stem);
    open_ = false;
  }

  std::size_t size() const { return size_; }
  // The worker where he is stored: valid until the step writes the file.
  WorkerView view(std::size_t k) const {
    const auto records = stored_records(file_);
    return records ? WorkerView(record_in(*records, WrestlerRecord::length, static_cast<int32_t>(k + 1)))
                   : WorkerView();
  }
  // The worker decoded, once; the reference stays valid while the file is open.
  const WrestlerRecord& at(std::size_t k) {
    const auto held = decoded_.find(k);
    if (held != decoded_.end()) return held->second;
    return decoded_.emplace(k, decode_stored_record<WrestlerRecord>(view(k).bytes())).first->second;
  }
  bool failed() const { return failed_; }

  // The workers who work for promotion x, and perhaps a few who did, in file
  // order: look at each (view) to be sure.
  const std::vector<std::size_t>& employed_by(int16_t x) const {
    static const std::vector<std::size_t> nobody;
    const auto found = employed_.find(x);
    return found == employed_.end() ? nobody : found->second;
  }

  // The worker into wres_rec, wres_pos at his record.
  void load(std::size_t k) {
    wres_rec = at(k);
    wres_pos = static_cast<int32_t>(k + 1);
  }
  // wres_rec written back at wres_pos, when it changed.
  bool store() { return write(static_cast<std::size_t>(wres_pos - 1), wres_rec); }

  bool write(std::size_t k, const WrestlerRecord& after) {
    const WrestlerRecord before = at(k);
    if (after == before) return true;
    wres_rec = after;
    if (!write_record(wres_stem, static_cast<int32_t>(k + 1))) {
      failed_ = true;
      return false;
    }
    counts.change(before, after);
    decoded_.insert_or_assign(k, after);
    for (int16_t e : after.employer) note_employer(k, e);
    // A manager who left a promotion, or took another post there, leaves
    // his clients there without a manager: in the file, and in the workers
    // decoded already.
    for (int16_t fed : posts_given_up(before, after)) {
      if (!release_clients(after.id, fed)) {
        failed_ = true;
        return false;
      }
      for (auto& held : decoded_) release_clients_in(std::span(&held.second, 1), after.id, fed);
    }
    return true;
  }

  RosterCounts counts;

 private:
  // Worker k works for promotion x (0: nobody), kept in file order.
  void note_employer(std::size_t k, int16_t x) {
    if (x == 0) return;
    std::vector<std::size_t>& workers = employed_[x];
    const auto at = std::lower_bound(workers.begin(), workers.end(), k);
    if (at == workers.end() || *at != k) workers.insert(at, k);
  }

  // Only the workers a step needs whole are decoded: a few of the file.
  std::unordered_map<std::size_t, WrestlerRecord> decoded_;
  // Who has worked for each promotion since the step began.
  std::unordered_map<int16_t, std::vector<std::size_t>> employed_;
  std::size_t size_ = 0;
  int16_t file_ = 0;
  bool open_ = false;
  bool failed_ = false;
};

// "stables.dat", read at the first worker who leaves a stable in a step.
class StableFile {
 public:
  // The worker leaves every stable of the promotion.
  void leave(int16_t fed_id, int16_t worker) {
    if (fed_id == 0 || worker == 0) return;
    if (!loaded_) {
      loaded_ = true;
      read_all_records(stb_stem, stables_);
    }
    for (std::size_t k = 0; k < stables_.size(); ++k) {
      if (stables_[k].fed_id != fed_id) continue;
      stb_rec = stables_[k];
      if (!remove_from_stb(worker)) continue;
      stables_[k] = stb_rec;
      if (!open_file(stb_stem)) return;
      write_record(stb_stem, static_cast<int32_t>(k + 1));
      close_file(stb_stem);
    }
  }

 private:
  bool loaded_ = false;
  std::vector<StableRecord> stables_;
};

bool all_slots_empty(const WrestlerRecord& w) { return w.employer[0] == 0 && w.employer[1] == 0 && w.employer[2] == 0; }

std::string news_sender(const PromotionRecord& fed) { return trim(fed.initials) + " News"; }

// ---- Releases --------------------------------------------------------------------

// The worker in wres_rec leaves promotion X (in promo_rec); the caller writes
// him back.
void cpu_release_wrestler(const FedDirectory& feds, StableFile& stables, int16_t x) {
  WrestlerRecord& w = wres_rec;
  const std::string contract = trim(w.contract);
  bool tell = on_shortlist(w.id);
  for (int16_t e : w.employer)
    tell = tell || mail_option_sends(gameinfo_rec.mail_wres_leave, feds.fed_size_open(e), player_fed_size);
  if (tell && (contract == "Wri" || contract == "Opn")) {
    const std::string verb = contract == "Wri" ? " have fired " : " have released ";
    add_mail(news_sender(promo_rec), trim(promo_rec.initials) + verb + trim(w.name) + "!", trim(promo_rec.logo));
  }
  w.contract_months = 0;
  w.move_fed = 0;
  const bool development = slot_position(x) == card_position::development_deal;
  for (std::size_t k = 0; k < 3; ++k) {
    if (w.employer[k] != x) continue;
    if (development) w.position[k] = card_position::opener;
    w.employer[k] = 0;
    w.split[k] = fixed_text(none_text, 10);
  }
  w.contract = fixed_text(all_slots_empty(w) ? "Non" : "Opn", 3);
  if (x == player_fed_id) {
    w.debuted = flag_true;
    w.turn_prepared = flag_false;
  }
  stables.leave(x, w.id);
  w.unsackable = flag_false;
  w.morale = static_cast<int16_t>(std::max(0, w.morale - 20));
}

// The worker promotion X (in promo_rec) least wants to keep goes; nobody
// when it has no worker.
void cpu_release_one(WorkerFile& workers, const FedDirectory& feds, StableFile& stables, int16_t x) {
  int lowest = 102;
  std::optional<std::size_t> chosen;
  for (std::size_t k : workers.employed_by(x)) {
    if (!workers.view(k).works_for(x)) continue;
    const int value = keep_value(workers.at(k), x);
    if (value <= lowest) {
      lowest = value;
      chosen = k;
    }
  }
  if (!chosen) return;
  workers.load(*chosen);
  cpu_release_wrestler(feds, stables, x);
  workers.store();
}

// ---- Signings ---------------------------------------------------------------------

// Promotion X takes the worker's employer slot k: his card position there,
// no manager, and a debut with it unless he still works for the player.
void take_employer_slot(WrestlerRecord& w, std::size_t k, int16_t x) {
  w.employer[k] = x;
  w.position[k] = cpu_card_position();
  if (!works_for_player()) {
    w.turn_prepared = flag_false;
    w.debuted = flag_true;
  }
  w.manager[k] = 0;
}

// A worker on open contracts joins promotion X of size level `size`.
// Returns the news and whether it is sent whatever the mail option.
std::string sign_open_worker(const FedDirectory& feds, StableFile& stables, int16_t x, int16_t size, bool& always) {
  WrestlerRecord& w = wres_rec;
  const std::string name = trim(w.name);
  const std::string initials = trim(promo_rec.initials);
  const bool full = !std::any_of(w.employer.begin(), w.employer.end(), [](int16_t e) { return e == 0; });
  const bool japanese = !trim(w.japan).empty();
  const bool was_players = works_for_player();
  always = was_players;

  if (full && (japanese || size >= 3)) {
    const int16_t weakest = w.employer[weakest_slot(feds, w)];
    if (weakest == player_fed_id) stolen_clear_up();
    for (std::size_t k = 0; k < 3; ++k)
      if (w.employer[k] == weakest) take_employer_slot(w, k, x);
    stables.leave(weakest, w.id);
    return name + " has decided to work for " + initials + " rather than " + feds.fed_initials_open(weakest) + "!";
  }

  if (!japanese && size <= 2) {
    if (was_players) stolen_clear_up();
    const auto left = w.employer;
    w.contract = fixed_text("Wri", 3);
    w.contract_months = static_cast<int16_t>(size == 1 ? random_number(16) + 12 : random_number(10) + 6);
    w.employer[0] = x;
    w.position[0] = cpu_card_position();
    w.turn_prepared = flag_false;
    w.debuted = flag_true;
    fill_gimmick(w, 0);
    w.manager[0] = 0;
    for (std::size_t k = 1; k < 3; ++k) w.employer[k] = w.position[k] = w.manager[k] = 0;
    for (int16_t e : left) stables.leave(e, w.id);
    return initials + " have signed independent worker " + name + " to a written contract!";
  }

  const auto empty = std::find(w.employer.begin(), w.employer.end(), int16_t{0});
  const auto k = static_cast<std::size_t>(empty - w.employer.begin());
  take_employer_slot(w, k, x);
  fill_gimmick(w, k);
  return name + " has agreed to an open contract with " + initials + "!";
}

// A free worker joins promotion X of size level `size`; returns the news.
std::string sign_free_worker(int16_t x, int16_t size) {
  WrestlerRecord& w = wres_rec;
  w.employer[0] = x;
  w.position[0] = cpu_card_position();
  w.debuted = flag_true;
  w.turn_prepared = flag_false;
  w.manager[0] = 0;
  fill_gimmick(w, 0);

  bool written = size == 1;
  if (size == 2) {
    const bool star = w.position[0] == card_position::main_event || w.position[0] == card_position::upper_midcard;
    written = star || random_number(6) >= 5;
  }
  int months = 0;
  if (size == 1) months = random_number(16) + 12;
  else if (size == 2 || size == 3) months = random_number(10) + 6;
  else months = random_number(4) + 4;
  if (!trim(w.japan).empty()) written = false;
  w.contract = fixed_text(written ? "Wri" : "Opn", 3);
  w.contract_months = static_cast<int16_t>(written ? months : 0);
  w.morale = static_cast<int16_t>(std::min(100, w.morale + 20));
  static constexpr int raise_by_size[6] = {10, 8, 6, 4, 0, 0};
  w.wage = static_cast<int16_t>(std::min(300, w.wage + raise_by_size[size - 1]));

  const std::string name = trim(w.name);
  const std::string initials = trim(promo_rec.initials);
  return written ? initials + " have signed " + name + " to a written contract!"
                 : name + " has agreed to an open contract with " + initials + "!";
}

// Promotion X (in promo_rec) of size level `size`, whose owner prefers
// `preference`, based in `base`, signs the best worker of a sample of the
// file who is free to join it; false when it finds nobody.
bool cpu_sign_wrestler(WorkerFile& workers, const FedDirectory& feds, StableFile& stables, int16_t x, int16_t size,
                       int16_t preference, int16_t base) {
  const int16_t status = status_value(size, promo_rec.image);
  int best = 0;
  std::optional<std::size_t> chosen;
  for (std::size_t k = 0; k < workers.size(); ++k) {
    // One draw for every worker, whoever he is.
    const int draw = random_number(10);
    if (draw != 1) continue;
    const WorkerView v = workers.view(k);
    if (!within_signing_limits(size, v.wage(), v.over(), v.age())) continue;
    const int score = preference_score(v, preference) + home_bonus(v, base);
    if (score <= best) continue;
    wres_rec = workers.at(k);
    if (!cpu_can_sign(feds, size, status)) continue;
    best = score;
    chosen = k;
  }
  if (!chosen) return false;

  workers.load(*chosen);
  bool always = on_shortlist(wres_rec.id);
  std::string news;
  if (trim(wres_rec.contract) == "Opn") {
    bool was_players = false;
    news = sign_open_worker(feds, stables, x, size, was_players);
    always = always || was_players;
  } else {
    news = sign_free_worker(x, size);
  }
  if (always || mail_option_sends(gameinfo_rec.mail_wres_hire, size, player_fed_size))
    add_mail(news_sender(promo_rec), news, trim(promo_rec.logo));
  return workers.store();
}

// The owners' preferences, read from "staff.dat" when a promotion first
// needs one: the first owner of each promotion counts, and a promotion
// without one signs as "Normal".
class OwnerPreferences {
 public:
  int16_t of(int16_t fed_id) {
    if (!loaded_) {
      loaded_ = true;
      std::vector<StaffRecord> staff;
      if (read_all_records(staff_stem, staff)) {
        for (const StaffRecord& s : staff)
          if (s.role == staff_role::owner) preferences_.try_emplace(s.employer, static_cast<int16_t>(s.wage));
      }
    }
    const auto owner = preferences_.find(fed_id);
    return owner == preferences_.end() ? int16_t{0} : owner->second;
  }

 private:
  bool loaded_ = false;
  std::unordered_map<int16_t, int16_t> preferences_;
};

// ---- Japan ---------------------------------------------------------------------------

// The best free worker for the touring promotion joins its roster; false
// when there is none.
bool pick_japan_worker(WorkerFile& workers, const FedDirectory& feds, std::string_view code) {
  int best = 0;
  std::optional<std::size_t> chosen;
  for (std::size_t k = 0; k < workers.size(); ++k) {
    const WorkerView v = workers.view(k);
    if (v.contract() == "Wri" || v.age() < 18 || !v.japan().empty()) continue;
    if (v.position(0) == card_position::manager || v.position(1) == card_position::manager ||
        v.position(2) == card_position::manager)
      continue;
    const WrestlerRecord& w = workers.at(k);
    const int score = japan_pick_score(code, w);
    const bool global = std::any_of(w.employer.begin(), w.employer.end(),
                                    [&](int16_t e) { return e != 0 && feds.fed_size_open(e) == 1; });
    if (global || score <= best) continue;
    best = score;
    chosen = k;
  }
  if (!chosen) return false;
  workers.load(*chosen);
  wres_rec.japan = fixed_text(code, 2);
  return workers.store();
}

// A touring worker gives up his jobs at Global promotions.
void press_out_of_global(WorkerFile& workers, const FedDirectory& feds, StableFile& stables, std::size_t k) {
  workers.load(k);
  WrestlerRecord& w = wres_rec;
  bool left = false;
  for (std::size_t s = 0; s < 3; ++s) {
    const int16_t e = w.employer[s];
    if (e == 0 || feds.fed_size_open(e) != 1) continue;
    if (e == player_fed_id) stolen_clear_up();
    w.employer[s] = 0;
    w.manager[s] = 0;
    if (!works_for(w, e)) stables.leave(e, w.id);
    left = true;
  }
  if (!left) return;
  if (on_shortlist(w.id) || feds.fed_size_open(player_fed_id) == 1 ||
      gameinfo_rec.mail_wres_leave == mail_option::always) {
    add_mail("Japan",
             "Due to pressure from Japan, " + trim(w.name) +
                 " has decided to not work for any North American promotions at a global level!",
             trim(w.picture));
  }
  if (all_slots_empty(w)) w.contract = fixed_text("Non", 3);
  workers.store();
}

}  // namespace rival_signings

using namespace rival_signings;

bool daily_cpu_wage_releases() {
  FedDirectory feds;
  WorkerFile workers;
  if (!feds.load() || !workers.open()) return true;
  StableFile stables;
  for (const PromotionRecord& fed : feds.promotions()) {
    if (fed.id == player_fed_id) continue;
    const std::optional<int> ceiling = release_wage_ceiling(fed.size, fed.money);
    if (!ceiling) continue;
    promo_rec = fed;
    // A copy: a release may note another employer of a worker.
    const std::vector<std::size_t> employed = workers.employed_by(fed.id);
    for (std::size_t k : employed) {
      if (workers.failed()) break;
      const WorkerView w = workers.view(k);
      if (!w.works_for(fed.id) || w.wage() <= *ceiling || w.unsackable() != 0 || w.contract() == "Wri") continue;
      workers.load(k);
      cpu_release_wrestler(feds, stables, fed.id);
      workers.store();
    }
  }
  return true;
}

bool daily_japan_rosters() {
  const TouringRoster* roster = touring_roster_due(game_date);
  if (roster == nullptr) return true;
  FedDirectory feds;
  WorkerFile workers;
  if (!feds.load() || !workers.open()) return true;

  int kept = 0;
  for (std::size_t k = 0; k < workers.size() && !workers.failed(); ++k) {
    if (workers.view(k).japan() != roster->code) continue;
    const int draw = random_number(4);
    const WrestlerRecord& w = workers.at(k);
    const bool strong = w.over >= 75 || w.brawl >= 80 || w.tech >= 80 || w.speed >= 80;
    if (strong && draw != 3) {
      ++kept;
    } else {
      workers.load(k);
      wres_rec.japan = blank_text(2);
      workers.store();
    }
  }
  while (kept < roster->roster_size && !workers.failed() && pick_japan_worker(workers, feds, roster->code)) ++kept;
  add_mail("Japan", roster->announcement, roster->logo);

  if (roster->presses) {
    StableFile stables;
    for (std::size_t k = 0; k < workers.size() && !workers.failed(); ++k)
      if (workers.view(k).japan() == roster->code) press_out_of_global(workers, feds, stables, k);
  }
  return true;
}

bool daily_cpu_wrestler_hiring() {
  FedDirectory feds;
  WorkerFile workers;
  if (!feds.load() || !workers.open()) return true;
  OwnerPreferences owners;
  StableFile stables;

  for (const PromotionRecord& fed : feds.promotions()) {
    if (workers.failed()) break;
    if (fed.id == player_fed_id) continue;
    if (gameinfo_rec.show_progress == flag_true)
      day_progress(5, "Processing " + trim(fed.initials) + " wrestlers");
    promo_rec = fed;
    int count = workers.counts.fed_roster_count(fed.id);
    int ideal = wres_amount(fed.size, fed.image);
    if (count > ideal && fed.money > 10000000) ideal += 10;
    int actions = 0;
    if (count < ideal) {
      const int16_t preference = owners.of(fed.id);
      bool signed_one = false;
      do {
        signed_one = cpu_sign_wrestler(workers, feds, stables, fed.id, fed.size, preference, fed.base);
        if (signed_one) {
          ++count;
          ++actions;
        }
      } while (signed_one && count < ideal && actions < 11 && !workers.failed());
    } else if (count > ideal) {
      int calls = 0;
      do {
        cpu_release_one(workers, feds, stables, fed.id);
        ++calls;
        ++actions;
      } while (count - calls > ideal && actions < 11 && !workers.failed());
    }
  }
  return true;
}

bool weekly_cpu_card_positions() {
  FedDirectory feds;
  WorkerFile workers;
  if (!feds.load() || !workers.open()) return true;
  // Every worker's card positions as ranked, worked out where he is stored.
  std::vector<std::array<int16_t, 3>> ranked(workers.size());
  for (std::size_t k = 0; k < workers.size(); ++k) {
    const WorkerView w = workers.view(k);
    ranked[k] = {w.position(0), w.position(1), w.position(2)};
  }
  for (const PromotionRecord& fed : feds.promotions()) {
    if (fed.id == player_fed_id) continue;
    for (std::size_t k = 0; k < workers.size(); ++k) {
      const WorkerView w = workers.view(k);
      for (std::size_t s = 0; s < 3; ++s) {
        if (w.employer(s) != fed.id) continue;
        // A promotion of no known size has no card to rank him on.
        const int16_t position = cpu_card_position(w, ranked[k], fed);
        if (position != card_position::none) ranked[k][s] = position;
      }
    }
  }
  // Only the workers whose positions moved are read whole and written. A
  // manager put on the card leaves his clients there without a manager; a
  // client read after that is read so.
  for (std::size_t k = 0; k < workers.size() && !workers.failed(); ++k) {
    const WorkerView w = workers.view(k);
    if (ranked[k] == std::array<int16_t, 3>{w.position(0), w.position(1), w.position(2)}) continue;
    WrestlerRecord after = workers.at(k);
    after.position = ranked[k];
    workers.write(k, after);
  }
  return true;
}
