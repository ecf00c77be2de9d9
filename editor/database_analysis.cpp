/*
 * Counts what the database holds and reports how many random workers and staff a new game would
 * still need to generate. count_database sizes the promotion and worker files by their length, and
 * reads the whole staff file only to sort its members by role. analysis_report then walks a fixed
 * table of targets, one line per kind of person, and compares each count with its target.
 */
#include "editor/database_analysis.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/globals.h"
#include "core/files.h"
#include "core/record_file.h"

using namespace core;

namespace database_analysis_file {

// One line of the report: what a new game wants of a kind of person per
// promotion, up to a cap.
struct AnalysisLine {
  // Picks the count to compare: 0 takes counts.workers, and a staff role r takes staff_by_role[r -
  // 1].
  int16_t role;  // 0 for the workers
  int32_t per_promotion;
  int32_t cap;
  std::string_view met;
  std::string_view shortfall;
};

// The owners want a fixed 25 whatever the number of promotions.
constexpr int32_t owners_wanted = 25;

// The report follows this table's order. Every text starts with a space, and a shortfall text
// follows the missing number.
constexpr std::array<AnalysisLine, 9> analysis_lines{{
    {0, 50, 750, " No random wrestler need be generated.", " random wrestlers will need to be generated."},
    {staff_role::owner, 0, owners_wanted, " No random owners need be generated.",
     " random owners will need to be generated."},
    {staff_role::announcer, 3, 80, " No random announcers need be generated.",
     " random announcers will need to be generated."},
    {staff_role::referee, 3, 80, " No random referees need be generated.",
     " random referees will need to be generated."},
    {staff_role::production, 3, 70, " No random production workers need be generated.",
     " random production workers will need to be generated."},
    {staff_role::medical, 2, 60, " No random medics need be generated.", " random medics will need to be generated."},
    {staff_role::writer, 3, 80, " No random writers need be generated.", " random writers will need to be generated."},
    {staff_role::road_agent, 3, 100, " No random road agents need be generated.",
     " random road agents will need to be generated."},
    {staff_role::trainer, 2, 60, " No random trainers need be generated.",
     " random trainers will need to be generated."},
}};

// The target for a line. For workers with 20 promotions, 50 * 20 = 1000 is cut to the cap of 750;
// for announcers with 4 promotions, 3 * 4 = 12 stays. The product is taken in 64 bits, so a large
// promotion count cannot overflow it.
int64_t wanted(const AnalysisLine& line, int32_t promotions) {
  if (line.per_promotion == 0) return line.cap;
  return std::min<int64_t>(static_cast<int64_t>(line.per_promotion) * promotions, line.cap);
}

int32_t records_in(std::string_view file_name, int32_t length) {
  return record_count_for(file_length(data_path(file_name)), length);
}

}  // namespace database_analysis_file

DatabaseCounts count_database() {
  using database_analysis_file::records_in;
  DatabaseCounts counts;
  counts.promotions = records_in(promo_stem.file_name, PromotionRecord::length);
  counts.workers = records_in(wres_stem.file_name, WrestlerRecord::length);
  std::vector<StaffRecord> staff;
  // The staff file is read in full because roles are needed, not just the record count. A missing
  // or unreadable file leaves every role at 0, and roles outside owner to trainer are not counted.
  if (file_exists(data_path(staff_stem.file_name)) && read_all_records(staff_stem, staff)) {
    for (const StaffRecord& member : staff)
      if (member.role >= staff_role::owner && member.role <= staff_role::trainer)
        ++counts.staff_by_role[static_cast<std::size_t>(member.role - 1)];
  }
  return counts;
}

std::string analysis_report(const DatabaseCounts& counts) {
  using namespace database_analysis_file;
  std::string text = "There are currently " + std::to_string(counts.promotions) + " promotions in the database.\n";
  text += "In order for new games to run well...\n\n";
  for (const AnalysisLine& line : analysis_lines) {
    const int64_t have =
        line.role == 0 ? counts.workers : counts.staff_by_role[static_cast<std::size_t>(line.role - 1)];
    const int64_t want = wanted(line, counts.promotions);
    // With 300 workers against a target of 500, the line reads 200 random wrestlers will need to
    // be generated.
    if (have < want)
      text += " " + std::to_string(want - have) + std::string(line.shortfall);
    else
      text += line.met;
    text += "\n";
  }
  return text;
}
