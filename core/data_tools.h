// The data editor's whole-file tools over the database files of data_folder:
// rewriting a file of the previous data version in today's layout, and
// cutting a file down to the least it may hold. Each writes the new file
// completely as "new" + the file's name beside it and then renames it over
// the file in one step: a failure is reported to the player and leaves the
// file exactly as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// The ten database files that have a previous-version layout, in the order
// the converter looks at them and converts them all.
enum class OldDataFile { belt, event, network, promos, sponsor, stables, staff, teams, tv, wrestler };
inline constexpr std::array<OldDataFile, 10> old_data_files{
    OldDataFile::belt,    OldDataFile::event, OldDataFile::network, OldDataFile::promos, OldDataFile::sponsor,
    OldDataFile::stables, OldDataFile::staff, OldDataFile::teams,   OldDataFile::tv,     OldDataFile::wrestler};

// The file needs no converting: its version check passes (it is empty, or
// record 1 carries version "4"; a missing file is created empty) and its
// length is not a whole number of previous-version records unless it is one
// of today's records too. The length rule catches an old file whose first
// byte happens to be "4" (an id with 52 as its low byte, a name starting
// with "4"), which the version check alone takes for a current one. Record 1
// is left in the file's working buffer.
bool data_file_current(OldDataFile file);

// Rewrites the file record by record in today's layout, in the same order,
// through "new" + its name (a leftover of that name is truncated first). A
// short last record reads as if padded with zeros. Each old record passes
// through old_<stem>_rec and each new one through <stem>_rec. False after a
// reported failure, the file unchanged.
bool convert_data_file(OldDataFile file);

// Cuts a database file of data_folder to its first record (keep_first) or
// to nothing, the kept record copied byte for byte. A file without any
// record stays empty; a missing file counts as cleared already and is not
// created. False after a reported failure, the file unchanged.
bool clear_data_file(std::string_view file_name, int32_t record_length, bool keep_first);

}  // namespace core
