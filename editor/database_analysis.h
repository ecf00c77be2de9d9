// The editor's database analysis: how many promotions the database holds,
// and how many random workers and staff of each role a new game begun from
// it will still have to generate.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct DatabaseCounts {
  int32_t promotions = 0;
  int32_t workers = 0;  // every worker, whatever his card position
  // Staff by role, Owner (1) to Trainer (8) in entries 0 to 7; other roles
  // are in no entry.
  std::array<int32_t, 8> staff_by_role{};
};

// Counts the database files of data_folder; a missing file counts as empty.
DatabaseCounts count_database();

// The report, one line per line break: the promotions, a line before an
// empty one, then workers, owners, announcers, referees, production workers,
// medics, writers, road agents and trainers, each either the shortfall
// against its target or that none need be generated.
std::string analysis_report(const DatabaseCounts& counts);
