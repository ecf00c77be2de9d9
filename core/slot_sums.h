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
// record names "checksum.dat" itself, gives the number of records after it
// as its length and the format of the checksums (SumFormat) as its checksum;
// one record follows for each file of the saved game, in a fixed order, so a
// commit rewrites only the records of the files it changed. A slot whose
// checksums are of the first format loads checked by them; its next commit
// sums every file again in the current one.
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

// The checksum of a run of bytes.
uint64_t content_sum(std::span<const uint8_t> bytes);

// The checksum of a file: its length and the checksums of its blocks of
// sum_block bytes (the last one may be shorter), so a commit that changes a
// few blocks of a large file (a mail added to the inbox) sums only those and
// keeps the sums of the rest from its last commit.
inline constexpr std::size_t sum_block = 16384;
uint64_t file_sum(std::span<const uint8_t> bytes);

// How the checksums of a checksum file were made: each file summed whole by
// content_sum (the first checksum files), or by file_sum.
enum class SumFormat : int { whole_files = 0, blocks = 1 };

struct FileSum {
  static constexpr long long absent = -1;
  long long length = absent;
  uint64_t sum = 0;
  SumFormat format = SumFormat::blocks;
  bool operator==(const FileSum&) const = default;
};
using SlotSums = std::map<std::string, FileSum, std::less<>>;

// The checksums kept in the slot folder `folder` ("s1/"): 1 when they were
// read, 0 when the slot has none (saved before checksums were kept, or the
// file removed since), -1 when the checksum file cannot be read or is
// damaged.
int read_slot_sums(const std::string& folder, SlotSums& sums);
// The checksums held in the bytes of a checksum file; false when they are
// not whole.
bool decode_slot_sums(std::span<const uint8_t> bytes, SlotSums& sums);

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

// The commit whose checksums hold_slot_sums made is on the disk: the sums of
// the blocks of the files it wrote are kept for the next commit.
void slot_sums_written();

}  // namespace core
