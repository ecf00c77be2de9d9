// How the computer promotions judge workers: card positions, the best
// in-ring skill, who they may sign and how much they want him, whom they let
// go first, and the promotions and roster sizes they compare, each read once
// for a whole step of the day. No files are written here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records.h"

namespace core {

// ---- Workers -----------------------------------------------------------------

// The largest of brawling, technique and speed.
int16_t best_skill(const WrestlerRecord& w);
int16_t best_skill(const WorkerView& w);
// The same for the worker in wres_rec.
int16_t best_skill();

// Standing of a promotion: (6 - size) x 100 + public image.
int16_t status_value(int16_t size, int16_t image);

// The card position a computer promotion of that size level gives a worker
// of that popularity: the best whose threshold he is strictly above, else
// the size's lowest; 0 for a size outside 1-6.
int16_t ranked_card_position(int16_t size, int16_t over);
// The position the promotion in promo_rec gives the worker in wres_rec: a
// non-wrestler stays 25, a manager with every in-ring skill below 50 stays
// 50, anyone else is ranked by popularity; 0 for a size outside 1-6.
int16_t cpu_card_position();
// The same for any worker and promotion.
int16_t cpu_card_position(const WrestlerRecord& w, const PromotionRecord& fed);
// The same for a worker as stored, whose card positions are `positions`.
int16_t cpu_card_position(const WorkerView& w, const std::array<int16_t, 3>& positions, const PromotionRecord& fed);

// The worker holds the promotion in one of his employer slots.
bool works_for(const WrestlerRecord& w, int16_t fed_id);

// ---- The promotions of "promos.dat", read once ---------------------------------

class FedDirectory {
 public:
  // Reads "promos.dat"; false, with the failure reported, when it could not.
  bool load();
  // Stands in for the file (tests).
  void use(std::vector<PromotionRecord> promotions);

  const std::vector<PromotionRecord>& promotions() const { return promotions_; }
  // Size level of the promotion, 100 for id 0 or an id no promotion has.
  int16_t fed_size_open(int16_t id) const;
  // Its status value, 0 for id 0 or a missing id.
  int16_t fed_status_open(int16_t id) const;
  // Its trimmed initials, "" for a missing id.
  std::string fed_initials_open(int16_t id) const;

 private:
  const PromotionRecord* find(int16_t id) const;
  std::vector<PromotionRecord> promotions_;
  std::unordered_map<int16_t, std::size_t> by_id_;  // the first record with the id
};

// The number of workers of each promotion (a worker holding it in two slots
// counts once), kept up to date as workers change.
class RosterCounts {
 public:
  void count(const std::vector<WrestlerRecord>& workers);
  // One more worker, employed in these three slots.
  void count_one(const std::array<int16_t, 3>& employer) { add(employer, 1); }
  // A worker record changes from `before` to `after`.
  void change(const WrestlerRecord& before, const WrestlerRecord& after);
  int fed_roster_count(int16_t id) const;

 private:
  void add(const std::array<int16_t, 3>& employer, int delta);
  std::unordered_map<int16_t, int> counts_;
};

// ---- Signings --------------------------------------------------------------------

// What a promotion of one size level pays and how popular a worker it signs:
// wage at most `highest_wage`, popularity above `over_above` and at most
// `over_at_most`.
struct SigningLimits {
  int16_t highest_wage;
  int16_t over_above;
  int16_t over_at_most;
};
std::optional<SigningLimits> signing_limits(int16_t size);
// The worker is within the limits of a promotion of that size level and 18
// or older.
bool within_signing_limits(int16_t size, const WrestlerRecord& w);
// The same on the fields it reads.
bool within_signing_limits(int16_t size, int16_t wage, int16_t over, int16_t age);

// How much an owner of that preference (0 Normal ... 7 Mixed Martial Arts)
// wants the worker, with the bonus of a promotion based in his own country
// (`base` 2 Canada, 3 Mexico).
int preference_score(const WrestlerRecord& w, int16_t preference);
int home_bonus(const WrestlerRecord& w, int16_t base);
// The same of a worker as stored, read in place.
int preference_score(const WorkerView& w, int16_t preference);
int home_bonus(const WorkerView& w, int16_t base);

// Whether the promotion in promo_rec (size level `size`, status value
// `status`) may sign the worker in wres_rec.
bool cpu_can_sign(const FedDirectory& feds, int16_t size, int16_t status);

// The slot (0-2) of the weakest of the worker's employers: the lowest status
// value, an earlier slot on a tie.
std::size_t weakest_slot(const FedDirectory& feds, const WrestlerRecord& w);

// An empty gimmick of slot k takes the gimmick of the other slots, the last
// one that has one.
void fill_gimmick(WrestlerRecord& w, std::size_t k);

// ---- Releases ----------------------------------------------------------------------

// How much promotion `fed_id` wants to keep the worker: the lowest goes first.
int keep_value(const WrestlerRecord& w, int16_t fed_id);

// The highest wage a promotion of that size and money keeps on a contract
// that is not written; nothing for a Global promotion or one with
// 40,000,000 or more, which make no wage releases.
std::optional<int> release_wage_ceiling(int16_t size, int32_t money);

// The worker's id is one of the player's shortlist in gameinfo_rec.
bool on_shortlist(int16_t id);

}  // namespace core
