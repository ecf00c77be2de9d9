/*
 * Implements how computer promotions judge workers. Card positions and signing limits come from
 * constant tables indexed by size level, and owner preferences and keep values are integer blends
 * of a worker's ratings. The overloads with no worker argument, together with cpu_can_sign and
 * on_shortlist, read the globals wres_rec, promo_rec and gameinfo_rec, so those must hold the
 * wanted records before the call. FedDirectory indexes the promotions once for id look-ups.
 * RosterCounts is built by count and then kept current through count_one and change.
 */
#include "core/roster_rules.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/text.h"

namespace core {
namespace roster_rules {

// The popularity a worker must be strictly above for positions 1 to 5 at
// each size level (never for `unused`), and the size's lowest position.
constexpr int unused = 1000;
// Indexed by size - 1; above[k] is the bar for position k + 1. Example: size 3 with over 45 fails
// 65 and 50, passes 40, so it gets Midcard (3).
struct CardLadder {
  std::array<int, 5> above;  // Main Event, Upper Midcard, Midcard, Lower Midcard, Opener
  int16_t lowest;
};
// On the size-6 ladder, over 30 gives Main Event, over 20 gives Upper Midcard, and over 10 passes
// no bar, so it falls to Midcard.
constexpr std::array<CardLadder, 6> card_ladders{{
    {{90, 80, 60, 40, 20}, card_position::jobber},
    {{80, 70, 55, 40, 20}, card_position::jobber},
    {{65, 50, 40, 20, 10}, card_position::jobber},
    {{55, 45, 35, 20, 10}, card_position::jobber},
    {{35, 20, 10, 5, unused}, card_position::opener},
    {{25, 10, unused, unused, unused}, card_position::midcard},
}};

// Fields are highest_wage, over_above and over_at_most, indexed by size - 1. Example: size 5 pays
// at most 30 and signs over 6 to 40.
constexpr std::array<SigningLimits, 6> limits_by_size{{
    {300, 50, 100},
    {100, 50, 100},
    {80, 40, 80},
    {60, 20, 60},
    {30, 5, 40},
    {20, 0, 20},
}};

// Wage ceilings of the wage releases, National to Backyard.
constexpr std::array<int, 5> wage_ceilings{180, 89, 67, 45, 30};

// Guards every size - 1 index into the tables above.
bool known_size(int16_t size) { return size >= 1 && size <= 6; }

bool is_set(int16_t flag) { return flag != 0; }

}  // namespace roster_rules

using namespace roster_rules;

int16_t best_skill(const WrestlerRecord& w) { return std::max({w.brawl, w.tech, w.speed}); }
int16_t best_skill(const WorkerView& w) { return std::max({w.brawl(), w.tech(), w.speed()}); }

int16_t best_skill() { return best_skill(wres_rec); }

// Example: size 2 with image 70 gives 4 * 100 + 70 = 470, so a lower size number ranks higher.
int16_t status_value(int16_t size, int16_t image) { return static_cast<int16_t>((6 - size) * 100 + image); }

int16_t ranked_card_position(int16_t size, int16_t over) {
  if (!known_size(size)) return card_position::none;
  const CardLadder& ladder = card_ladders[static_cast<std::size_t>(size - 1)];
  // The first bar he is strictly above wins, so positions are tried best first.
  for (std::size_t k = 0; k < ladder.above.size(); ++k)
    if (over > ladder.above[k]) return static_cast<int16_t>(k + 1);
  return ladder.lowest;
}

int16_t cpu_card_position() { return cpu_card_position(wres_rec, promo_rec); }

namespace {

// `now` is the worker's position in the earliest slot holding the promotion.
int16_t cpu_card_position(int16_t now, int16_t brawl, int16_t tech, int16_t speed, int16_t over,
                          const PromotionRecord& fed) {
  // A non-wrestler keeps his place; a manager keeps his only while all three in-ring skills are
  // under 50.
  if (now == card_position::non_wrestler) return now;
  if (now == card_position::manager && brawl < 50 && tech < 50 && speed < 50) return now;
  return ranked_card_position(fed.size, over);
}

}  // namespace

int16_t cpu_card_position(const WrestlerRecord& w, const PromotionRecord& fed) {
  int16_t now = 0;
  // Counting down makes the lowest matching slot the last write. With no match, now stays 0 and he
  // is ranked by popularity.
  for (std::size_t k = 3; k-- > 0;)
    if (w.employer[k] == fed.id) now = w.position[k];  // the earliest slot holding it
  return cpu_card_position(now, w.brawl, w.tech, w.speed, w.over, fed);
}

// Positions come from `positions`, not from the stored record; employers still come from the view.
int16_t cpu_card_position(const WorkerView& w, const std::array<int16_t, 3>& positions, const PromotionRecord& fed) {
  int16_t now = 0;
  for (std::size_t k = 3; k-- > 0;)
    if (w.employer(k) == fed.id) now = positions[k];
  return cpu_card_position(now, w.brawl(), w.tech(), w.speed(), w.over(), fed);
}

bool works_for(const WrestlerRecord& w, int16_t fed_id) {
  return w.employer[0] == fed_id || w.employer[1] == fed_id || w.employer[2] == fed_id;
}

// ---- FedDirectory ---------------------------------------------------------------------

bool FedDirectory::load() {
  std::vector<PromotionRecord> promotions;
  if (!read_all_records(promo_stem, promotions)) return false;
  use(std::move(promotions));
  return true;
}

void FedDirectory::use(std::vector<PromotionRecord> promotions) {
  promotions_ = std::move(promotions);
  by_id_.clear();
  // try_emplace keeps the first record of a duplicated id, so find never reaches later ones.
  for (std::size_t k = 0; k < promotions_.size(); ++k) by_id_.try_emplace(promotions_[k].id, k);
}

const PromotionRecord* FedDirectory::find(int16_t id) const {
  const auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : &promotions_[it->second];
}

int16_t FedDirectory::fed_size_open(int16_t id) const {
  // Id 0 skips the look-up. The 100 for empty or unknown ids never equals 1 or 2, so such slots
  // pass the size checks in cpu_can_sign.
  const PromotionRecord* p = id == 0 ? nullptr : find(id);
  return p ? p->size : int16_t{100};
}

int16_t FedDirectory::fed_status_open(int16_t id) const {
  const PromotionRecord* p = id == 0 ? nullptr : find(id);
  // An empty or unknown employer scores 0, the bottom of the status comparisons.
  return p ? status_value(p->size, p->image) : int16_t{0};
}

std::string FedDirectory::fed_initials_open(int16_t id) const {
  // There is no id-0 shortcut here, so id 0 finds a promotion only if one has that id.
  const PromotionRecord* p = find(id);
  return p ? trim(p->initials) : std::string();
}

// ---- RosterCounts ---------------------------------------------------------------------

void RosterCounts::count(const std::vector<WrestlerRecord>& workers) {
  // Rebuilds every count from scratch; change then adjusts it one worker at a time.
  counts_.clear();
  for (const WrestlerRecord& w : workers) add(w.employer, 1);
}

void RosterCounts::change(const WrestlerRecord& before, const WrestlerRecord& after) {
  // Arrays are compared whole. A reordering of the same employers subtracts and re-adds, for a net
  // of zero.
  if (before.employer == after.employer) return;
  add(before.employer, -1);
  add(after.employer, 1);
}

int RosterCounts::fed_roster_count(int16_t id) const {
  const auto it = counts_.find(id);
  return it == counts_.end() ? 0 : it->second;
}

void RosterCounts::add(const std::array<int16_t, 3>& e, int delta) {
  for (std::size_t k = 0; k < e.size(); ++k) {
    // Empty slots count for no promotion.
    if (e[k] == 0) continue;
    bool seen = false;
    // A promotion repeated in an earlier slot was already counted. Example: {4, 4, 9} adds 1 to
    // promotion 4 and 1 to promotion 9.
    for (std::size_t j = 0; j < k; ++j) seen = seen || e[j] == e[k];
    if (!seen) counts_[e[k]] += delta;
  }
}

// ---- Signings ---------------------------------------------------------------------------

std::optional<SigningLimits> signing_limits(int16_t size) {
  // An unknown size yields nothing, which makes within_signing_limits false.
  if (!known_size(size)) return std::nullopt;
  return limits_by_size[static_cast<std::size_t>(size - 1)];
}

bool within_signing_limits(int16_t size, const WrestlerRecord& w) {
  return within_signing_limits(size, w.wage, w.over, w.age);
}

bool within_signing_limits(int16_t size, int16_t wage, int16_t over, int16_t age) {
  const std::optional<SigningLimits> limits = signing_limits(size);
  // Example for size 3: wage up to 80, over from 41 to 80, and age at least 18.
  return limits && wage <= limits->highest_wage && over > limits->over_above && over <= limits->over_at_most &&
         age >= 18;
}

namespace {

// What an owner's preference looks at, from a record or read in place.
struct SigningLook {
  int16_t brawl, tech, speed, over, charisma, age, gender, diva, shooter, nationality;
};

SigningLook look_of(const WrestlerRecord& w) {
  return {w.brawl, w.tech, w.speed, w.over, w.charisma, w.age, w.gender, w.diva, w.shooter, w.nationality};
}

SigningLook look_of(const WorkerView& w) {
  return {w.brawl(), w.tech(), w.speed(), w.over(),  w.charisma(),
          w.age(),   w.gender(), w.diva(), w.shooter(), w.nationality()};
}

int preference_score_of(const SigningLook& w, int16_t preference) {
  const int best = std::max({w.brawl, w.tech, w.speed});
  // Normal weights popularity two thirds and the best skill one third, with integer division
  // throughout.
  const int normal = (2 * w.over + best) / 3;
  int score = 0;
  switch (preference) {
    case 1: return (3 * w.brawl + w.over) / 4;
    case 2: return (3 * w.speed + best) / 4;
    case 3: return (3 * w.tech + w.over) / 4;
    case 4: return (2 * w.charisma + 2 * w.over + best) / 5;
    case 5:
      score = normal;
      // Diva and female (gender 0) pulls can both apply in sequence, each averaging the score
      // toward a fixed value.
      if (is_set(w.diva)) score = (score + 300) / 4;
      if (w.gender == 0) score = (score + 50) / 2;
      return score;
    case 6:
      score = (2 * w.brawl + w.over) / 3;
      // Both age steps apply past 45. Example: brawl 70 and over 40 give 60; at age 50 this
      // becomes (60 + 200) / 3 = 86, then (86 + 100) / 2 = 93.
      if (w.age > 45) score = (score + 200) / 3;
      if (w.age > 35) score = (score + 100) / 2;
      return score;
    case 7:
      score = (w.tech + w.brawl) / 2;
      // A non-shooter's score is halved; a shooter's is pulled toward 200.
      return is_set(w.shooter) ? (score + 200) / 3 : score / 2;
    default: return normal;
  }
}

int home_bonus_of(const SigningLook& w, int16_t base) {
  // Nationality 4 (Canadian) with base 2 earns 40, and 7 (Mexican) with base 3 earns 50; every
  // other pair earns nothing.
  if (w.nationality == 4 && base == 2) return 40;
  if (w.nationality == 7 && base == 3) return 50;
  return 0;
}

}  // namespace

int preference_score(const WrestlerRecord& w, int16_t preference) {
  return preference_score_of(look_of(w), preference);
}
int preference_score(const WorkerView& w, int16_t preference) { return preference_score_of(look_of(w), preference); }
int home_bonus(const WrestlerRecord& w, int16_t base) { return home_bonus_of(look_of(w), base); }
int home_bonus(const WorkerView& w, int16_t base) { return home_bonus_of(look_of(w), base); }

bool cpu_can_sign(const FedDirectory& feds, int16_t size, int16_t status) {
  const WrestlerRecord& w = wres_rec;
  const std::string contract = trim(w.contract);
  const bool japanese = !trim(w.japan).empty();
  // An open contract needs the status checks below; "Non" passes straight to the Japan check.
  if (contract == "Opn") {
    if (works_for_fed(promo_rec.id)) return false;
    const bool full = w.employer[0] != 0 && w.employer[1] != 0 && w.employer[2] != 0;
    int lowest = 0, highest = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      // Example with all slots full at statuses 470, 380 and 250: a promotion of status 300 beats
      // the weakest, 250, so it may sign him.
      const int s = feds.fed_status_open(w.employer[k]);
      lowest = k == 0 ? s : std::min(lowest, s);
      highest = k == 0 ? s : std::max(highest, s);
    }
    // With all three places taken, any promotion must beat the weakest of
    // his employers; with one free, a Global or National promotion must beat
    // every employer he has (an empty place counts 0).
    if (full) {
      if (status <= lowest) return false;
    } else if (size <= 2 && status <= highest) {
      return false;
    }
  } else if (contract != "Non") {
    return false;  // a written contract, or none the game knows
  }
  // A non-blank japan field bars Global promotions outright. It bars National ones while any
  // employer is Global or National; empty slots are skipped.
  if (japanese) {
    if (size == 1) return false;
    if (size == 2) {
      for (int16_t e : w.employer) {
        if (e == 0) continue;
        const int16_t s = feds.fed_size_open(e);
        if (s == 1 || s == 2) return false;
      }
    }
  }
  return true;
}

std::size_t weakest_slot(const FedDirectory& feds, const WrestlerRecord& w) {
  std::size_t weakest = 0;
  int lowest = feds.fed_status_open(w.employer[0]);
  for (std::size_t k = 1; k < 3; ++k) {
    const int s = feds.fed_status_open(w.employer[k]);
    // Strict < keeps the earlier slot on a tie. An empty slot scores 0, so it is chosen over any
    // employer with a positive status.
    if (s < lowest) {
      lowest = s;
      weakest = k;
    }
  }
  return weakest;
}

void fill_gimmick(WrestlerRecord& w, std::size_t k) {
  if (w.gimmick[k] != 0) return;
  for (std::size_t j = 0; j < 3; ++j)
    if (j != k && w.gimmick[j] != 0) w.gimmick[k] = w.gimmick[j];
}

// ---- Releases -----------------------------------------------------------------------------

int keep_value(const WrestlerRecord& w, int16_t fed_id) {
  // 101 is returned before any scoring.
  if (is_set(w.unsackable)) return 101;
  int16_t position = 0;
  for (std::size_t k = 3; k-- > 0;)
    if (w.employer[k] == fed_id) position = w.position[k];  // the earliest slot holding it
  // Example: over 60, best skill 70 and charisma 50 give (180 + 140) / 5 = 64. A Development Deal
  // drops this to 14, and an open contract takes a further 50.
  int value = position == card_position::manager
                  ? (2 * w.charisma + 3 * w.over) / 5
                  : (3 * w.over + 2 * std::max<int>(best_skill(w), w.charisma)) / 5;
  if (position == card_position::development_deal) value -= 50;
  if (trim(w.contract) == "Opn") value -= 50;
  return value;
}

std::optional<int> release_wage_ceiling(int16_t size, int32_t money) {
  // Sizes 2 to 6 index the ceilings at size - 2. Example: size 3 with 25,000,000 passes two steps,
  // giving 89 + 40 = 129.
  if (size < 2 || size > 6 || money >= 40000000) return std::nullopt;
  int ceiling = wage_ceilings[static_cast<std::size_t>(size - 2)];
  for (int32_t step : {10000000, 20000000, 30000000})
    if (money > step) ceiling += 20;
  return ceiling;
}

bool on_shortlist(int16_t id) {
  const auto& list = gameinfo_rec.shortlist;
  // Id 0 never counts as shortlisted, even when the list holds zeros.
  return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace core
