// The monthly worker pass of the day advance, run on the 1st: workers outside
// the player's promotion drift in popularity and free agents ask for less;
// one worker a month may be hurt working elsewhere and the injured,
// rehabbing and suspended come back; written contracts count down, every
// promotion pays the month's wages, the player is warned before his people
// leave, a worker whose bidding war he won arrives, and the computer
// promotions renew or let go of their people a month before the end.
//
// The steps themselves (monthly_wrestler_evolution, monthly_outside_injuries,
// monthly_status_returns, monthly_contracts, monthly_cpu_contracts) are
// declared with the other day steps; below are the tables behind them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/records.h"

// ---- Popularity drift ------------------------------------------------------------

// How far a computer promotion of one size level carries its workers'
// popularity: a worker drifts only while his over is below the ceiling; he
// rises when any skill (charisma, brawl, tech, speed) is above `rise` and
// falls when every one is below `fall`.
struct DriftLimits {
  int16_t ceiling = 0;
  int16_t rise = 0;
  int16_t fall = 0;
};
// The limits of size 1 (Global) to 6 (Backyard); none (all 0) otherwise.
DriftLimits drift_limits(int16_t size);

// A free agent's asking wage after a month without work.
int16_t free_agent_wage(int16_t wage);

// ---- Contracts -----------------------------------------------------------------

// The least wage (thousands) an open-contract worker of that popularity
// accepts without raising his demands; 0 for an over outside 1 to 100.
int16_t open_wage_floor(int16_t over);

// What a computer promotion of one size level offers at a renewal.
struct RenewalTerms {
  int16_t limit = 0;         // no renewal for an over (talent for staff) above this; 0: no limit
  int16_t worker_draw = 0;   // a draw of 2 from 1 to this refuses a worker's renewal
  int16_t staff_draw = 0;    // the same for a staff member
  int16_t months = 0;        // the new term
  int16_t worker_rise = 0;   // added to a worker's wage
  int16_t staff_rise = 0;    // added to a staff member's wage
};
// The terms of size 1 (Global) to 6 (Backyard); none (months 0) otherwise.
RenewalTerms renewal_terms(int16_t size);

// A worker's wage never rises past this at a renewal.
inline constexpr int16_t renewal_wage_cap = 300;

// ---- Shared by the monthly passes ------------------------------------------------

// The promotions of "promos.dat", read once for a pass and found by id, the
// way a walk from record 1 finds them. Changes are made to the copies and
// written back together, one write per changed promotion.
class PromotionBook {
 public:
  // Reads every promotion; false, with the failure reported, when the file
  // could not be read (the book is then empty).
  bool load();
  // The first promotion with the id, or nullptr (id 0 is nobody).
  core::PromotionRecord* find(int16_t id);
  // Every promotion with one of the ids (0 is nobody), in record order, each once.
  std::vector<std::size_t> holding(const std::array<int16_t, 3>& ids) const;
  core::PromotionRecord& at(std::size_t k) { return records_[k]; }
  void changed(std::size_t k) { changed_[k] = true; }
  void changed(const core::PromotionRecord* p) { changed_[static_cast<std::size_t>(p - records_.data())] = true; }
  // Writes every changed promotion back to its record.
  void write_changes();

 private:
  std::vector<core::PromotionRecord> records_;
  std::vector<bool> changed_;
  std::multimap<int16_t, std::size_t> by_id_;
};
