// The checksums of a save slot's files. Every commit of the slot's
// transaction (core/day_transaction.h) records, in "checksum.dat" beside
// gameinfo.dat, the length and a checksum of every file of the saved game it
// leaves. The checksums are one more change of that same commit, so they
// always describe the files beside them, and a load checks them
// (core/slot_check.h): a file cut short, grown or changed since the game
// last wrote it is refused by name. A slot saved before the game kept
// checksums has none and loads as before; its first commit sums all of its
// files. A commit sums only the files it changed and keeps the stored sums
// of the rest.
//
// The file is records of 40 bytes, little-endian: a file name of 16 bytes
// padded with spaces, the file's length (8 bytes; -1 when the file is not
// there), its checksum
// (8 bytes) and a check of the record's first 32 bytes (8 bytes). The first
// record names "checksum.dat" itself and gives the number of records after
// it as its length; one record follows for each file of the saved game, in a
// fixed order, so a commit rewrites only the records of the files it changed.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

inline constexpr std::string_view slot_sums_file = "checksum.dat";

// The files of a saved game that the checksums cover, in their order.
const std::vector<std::string_view>& summed_slot_files();

// The checksum of a file's bytes.
uint64_t content_sum(std::span<const uint8_t> bytes);

struct FileSum {
  static constexpr long long absent = -1;
  long long length = absent;
  uint64_t sum = 0;
  bool operator==(const FileSum&) const = default;
};
using SlotSums = std::map<std::string, FileSum, std::less<>>;

// The checksums kept in the slot folder `folder` ("s1/"): 1 when they were
// read, 0 when the slot has none (saved before checksums were kept), -1 when
// the checksum file itself is damaged.
int read_slot_sums(const std::string& folder, SlotSums& sums);

// What is wrong with a file of the slot given its checksum ("" when it
// matches). `bytes` are the file's bytes, `there` whether it exists.
std::string sum_damage(std::string_view name, const FileSum& kept, bool there, std::span<const uint8_t> bytes);

// Brings the checksums of the slot at `slot` (a real path without its closing
// slash, whose writes are held: core/file_images.h) in step with the changes
// held for it. The transaction calls it as the last change before it writes
// them out. The first commit of a slot without checksums reads the files it
// did not change to sum them: false, with `unread` naming the file, when one
// cannot be read (the commit must not go on). Should the checksum file
// itself be unreadable, it is removed with the same commit: the slot then
// loads as one saved before checksums.
bool hold_slot_sums(const std::string& slot, std::string& unread);

// A file of the slot folder `folder` is changed outside the slot's
// transaction (only a fault of the game does that): its checksum could no
// longer match, so the slot's checksums are dropped, and the slot loads as
// one saved before them until its next commit sums it again.
void drop_slot_sums_for(const std::string& changed_path);

}  // namespace core
