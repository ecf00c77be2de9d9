/*
 * Decides whether a database file still has the previous version's layout, converts it, and cuts
 * files down, writing every result through write_whole_file and a twin path. data_file_current and
 * convert_data_file switch on OldDataFile to choose the old and current record types and their
 * stems, then hand them to the templates in data_tools_file. A conversion reads, converts and
 * encodes every record in memory before anything is written, so a read that fails part-way leaves
 * the file on disk untouched.
 */
#include "core/data_tools.h"

#include <string>
#include <vector>

#include "core/files.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/version_checks.h"

namespace core {
namespace data_tools_file {

// The file's length is a whole number of previous-version records and not of
// today's records.
template <class Old, class Rec>
bool looks_old_by_length(Stem<Rec> current) {
  const long long bytes = file_length(data_path(current.file_name));
  // Example with old records of 100 bytes and new ones of 120: a 300-byte file counts as old,
  // while a 600-byte file (divisible by both) and an empty file do not.
  return bytes > 0 && bytes % Old::length == 0 && bytes % Rec::length != 0;
}

template <class Old, class Rec>
bool current_file(bool (*check)(), Stem<Rec> current) {
  // The version check runs first, every time, so anything it does to the file happens before the
  // length is measured.
  const bool version_passes = check();
  return version_passes && !looks_old_by_length<Old, Rec>(current);
}

template <class Old, class Rec>
bool convert_file(Stem<Old> old, Stem<Rec> current) {
  if (!open_file(old)) return false;
  const std::string path = raw_path(old.file);
  std::vector<std::vector<uint8_t>> converted;
  converted.reserve(static_cast<std::size_t>(old.count));
  for (int32_t p = 1; p <= old.count; ++p) {
    // A failed read closes the old file and reports it; nothing has been written yet, so the file
    // is unchanged.
    if (!read_record(old, p)) {
      close_file(old);
      report_file_error("read", path);
      return false;
    }
    // Each record passes through current.rec, with current.pos set to the same position, before it
    // is encoded.
    current.rec = converted_record(old.rec);
    current.pos = p;
    converted.push_back(encode_record(current.rec));
  }
  close_file(old);
  // The record length is set before the write, but the count only after a successful one, so a
  // failed write leaves the old count.
  current.len = Rec::length;
  // The converted bytes go to the old file's own path, through its twin.
  if (!write_whole_file(path, Rec::length, converted, new_file_twin_path(path))) return false;
  current.count = static_cast<int32_t>(converted.size());
  return true;
}

}  // namespace data_tools_file

bool data_file_current(OldDataFile file) {
  using data_tools_file::current_file;
  switch (file) {
    case OldDataFile::belt: return current_file<OldBeltRecord>(check_belt_version, belt_stem);
    case OldDataFile::event: return current_file<OldEventRecord>(check_event_version, event_stem);
    case OldDataFile::network: return current_file<OldNetworkRecord>(check_net_version, net_stem);
    case OldDataFile::promos: return current_file<OldPromotionRecord>(check_promo_version, promo_stem);
    case OldDataFile::sponsor: return current_file<OldSponsorRecord>(check_spo_version, spo_stem);
    case OldDataFile::stables: return current_file<OldStableRecord>(check_stb_version, stb_stem);
    case OldDataFile::staff: return current_file<OldStaffRecord>(check_staff_version, staff_stem);
    case OldDataFile::teams: return current_file<OldTeamRecord>(check_team_version, team_stem);
    case OldDataFile::tv: return current_file<OldTvShowRecord>(check_tv_version, tv_stem);
    case OldDataFile::wrestler: return current_file<OldWrestlerRecord>(check_wres_version, wres_stem);
  }
  // Reached only for a value outside the enum: it counts as current here, while convert_data_file
  // returns false for it.
  return true;
}

bool convert_data_file(OldDataFile file) {
  using data_tools_file::convert_file;
  switch (file) {
    case OldDataFile::belt: return convert_file(old_belt_stem, belt_stem);
    case OldDataFile::event: return convert_file(old_event_stem, event_stem);
    case OldDataFile::network: return convert_file(old_net_stem, net_stem);
    case OldDataFile::promos: return convert_file(old_promo_stem, promo_stem);
    case OldDataFile::sponsor: return convert_file(old_spo_stem, spo_stem);
    case OldDataFile::stables: return convert_file(old_stb_stem, stb_stem);
    case OldDataFile::staff: return convert_file(old_staff_stem, staff_stem);
    case OldDataFile::teams: return convert_file(old_team_stem, team_stem);
    case OldDataFile::tv: return convert_file(old_tv_stem, tv_stem);
    case OldDataFile::wrestler: return convert_file(old_wres_stem, wres_stem);
  }
  return false;
}

bool clear_data_file(std::string_view file_name, int32_t record_length, bool keep_first) {
  const std::string path = resolve_path(data_path(file_name));
  // A missing file counts as already cleared and is not created.
  if (!file_exists(path)) return true;
  std::vector<std::vector<uint8_t>> kept;
  if (keep_first) {
    const int16_t file = raw_open(path, record_length);
    if (file == 0) return false;
    std::vector<uint8_t> first;
    const bool has_first = raw_count(file) >= 1;
    // A file with no records reads as a success and keeps nothing, so it is rewritten empty.
    const bool read = !has_first || raw_read(file, 1, first);
    raw_close(file);
    if (!read) {
      report_file_error("read", path);
      return false;
    }
    if (has_first) kept.push_back(std::move(first));
  }
  return write_whole_file(path, record_length, kept, new_file_twin_path(path));
}

}  // namespace core
