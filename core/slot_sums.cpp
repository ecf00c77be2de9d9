/*
 * Computes, stores and checks the checksums of a save slot's files. content_sum hashes a run of
 * bytes. file_sum splits a file into blocks of sum_block bytes, hashes each block, then hashes the
 * file length together with the block sums, so one changed block can be summed again on its own.
 * During a commit, hold_slot_sums sums each held file through held_sum, reusing block sums
 * remembered from the last commit, keeps the stored records of untouched files, and rewrites
 * either the whole checksum file or only its changed 40-byte records. Block sums gathered in that
 * call wait in blocks_committed until slot_sums_written, called once the commit is on the disk,
 * moves them into disk_blocks for the next commit.
 */
#include "core/slot_sums.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "core/file_images.h"
#include "core/files.h"
#include "core/record_file.h"

namespace core {
namespace slot_sums_parts {

// Width of the space-padded name field; encode cuts longer names to this width.
constexpr std::size_t name_width = 16;
// Each record holds a name, a length, a sum and a check of its first 32 bytes, 40 bytes in all.
constexpr std::size_t sum_record = name_width + 8 + 8 + 8;

// Reads eight bytes as little-endian whatever the host's byte order, matching store64;
// little-endian hosts copy the bytes directly.
uint64_t load64(const uint8_t* at) {
  uint64_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, at, 8);
  } else {
    for (int k = 0; k < 8; ++k) value |= static_cast<uint64_t>(at[k]) << (8 * k);
  }
  return value;
}

void store64(uint8_t* at, uint64_t value) {
  for (int k = 0; k < 8; ++k) at[k] = static_cast<uint8_t>(value >> (8 * k));
}

struct SumRecord {
  std::string name;
  FileSum sum;
};

void encode(const SumRecord& record, uint8_t* out) {
  for (std::size_t i = 0; i < name_width; ++i) out[i] = i < record.name.size() ? static_cast<uint8_t>(record.name[i]) : ' ';
  store64(out + name_width, static_cast<uint64_t>(record.sum.length));
  // The head record carries the SumFormat number in its sum field; every other record carries the
  // file's checksum.
  store64(out + name_width + 8, record.name == slot_sums_file ? static_cast<uint64_t>(record.sum.format) : record.sum.sum);
  // The check covers the 32 bytes before it (name, length and sum), and decode recomputes it for
  // every record.
  store64(out + name_width + 16, content_sum(std::span<const uint8_t>(out, name_width + 16)));
}

// The records of a checksum file; false when it is not whole.
bool decode(std::span<const uint8_t> bytes, std::vector<SumRecord>& records) {
  records.clear();
  // The size must be a non-zero multiple of 40; for example, 800 bytes hold the head and 19 file
  // records.
  if (bytes.size() < sum_record || bytes.size() % sum_record != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += sum_record) {
    const uint8_t* record = bytes.data() + at;
    if (load64(record + name_width + 16) != content_sum(std::span<const uint8_t>(record, name_width + 16))) return false;
    std::string name(reinterpret_cast<const char*>(record), name_width);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const auto length = static_cast<long long>(load64(record + name_width));
    // A length below FileSum::absent (-1), or a name made only of spaces, makes the whole file
    // unreadable.
    if (name.empty() || length < FileSum::absent) return false;
    records.push_back({std::move(name), {length, load64(record + name_width + 8)}});
  }
  SumRecord& head = records.front();
  // The head must name the checksum file and count the records after it: 20 records give a head
  // length of 19.
  if (head.name != slot_sums_file || head.sum.length != static_cast<long long>(records.size() - 1)) return false;
  if (head.sum.sum != static_cast<uint64_t>(SumFormat::whole_files) && head.sum.sum != static_cast<uint64_t>(SumFormat::blocks))
    return false;
  // The head's sum field held the format number, which is copied into every record so that
  // sum_damage knows how each sum was made.
  head.sum.format = static_cast<SumFormat>(head.sum.sum);
  for (SumRecord& record : records) record.sum.format = head.sum.format;
  return true;
}

FileSum sum_of(std::span<const uint8_t> bytes) { return {static_cast<long long>(bytes.size()), file_sum(bytes)}; }

// Rounds up: 0 bytes give no blocks, 16384 bytes give one, and 16385 bytes give two.
std::size_t blocks_in(std::size_t size) { return (size + sum_block - 1) / sum_block; }

uint64_t block_sum(std::span<const uint8_t> bytes, std::size_t block) {
  const std::size_t at = block * sum_block;
  // The last block may be short: for 20000 bytes, block 1 starts at 16384 and covers 3616 bytes.
  return content_sum(bytes.subspan(at, std::min(sum_block, bytes.size() - at)));
}

uint64_t joined_sum(std::size_t size, const std::vector<uint64_t>& blocks) {
  // Hashes the file size followed by each block sum as little-endian words, so an empty file still
  // gets a sum made from its size of 0.
  std::vector<uint8_t> raw(8 * (blocks.size() + 1));
  store64(raw.data(), static_cast<uint64_t>(size));
  for (std::size_t b = 0; b < blocks.size(); ++b) store64(raw.data() + 8 * (b + 1), blocks[b]);
  return content_sum(raw);
}

// The sums of the blocks of files as the disk holds them after the last
// commit, by path, with the identity the file had then: a commit that finds
// a held file's disk identity unchanged sums only the blocks it changed.
struct DiskBlocks {
  FileImage::Identity identity;
  std::vector<uint64_t> blocks;
};
std::map<std::string, DiskBlocks>& disk_blocks() {
  // The map is keyed by path, created on first use and never destroyed.
  static auto* known = new std::map<std::string, DiskBlocks>;
  return *known;
}
// The block sums of the files of the commit being made, kept once it is written.
std::vector<std::pair<std::shared_ptr<FileImage>, std::vector<uint64_t>>>& blocks_committed() {
  // held_sum fills this list during hold_slot_sums; it is emptied by slot_sums_written or by the
  // next hold_slot_sums.
  static auto* committed = new std::vector<std::pair<std::shared_ptr<FileImage>, std::vector<uint64_t>>>;
  return *committed;
}

// The sum of a held image's bytes, from the sums of the blocks its disk
// copy had at the last commit where they are the same.
FileSum held_sum(const std::shared_ptr<FileImage>& image) {
  const std::vector<uint8_t>& bytes = image->bytes;
  const std::size_t count = blocks_in(bytes.size());
  const auto known = disk_blocks().find(image->path);
  // Stored block sums are reused only when the image is not marked whole, its path has an entry,
  // and its disk identity has a known size and equals the identity stored then. Otherwise every
  // block is summed again.
  const bool base = !image->whole && known != disk_blocks().end() && image->identity.size >= 0 &&
                    known->second.identity == image->identity;
  std::vector<bool> again(count, !base);
  if (base) {
    const auto disk_size = static_cast<std::size_t>(image->identity.size);
    // Blocks past the full blocks shared by the old disk size and the new length are summed again:
    // with a disk size of 40000 and 50000 bytes now, blocks 0 and 1 may be reused while blocks 2
    // and 3 are summed.
    const std::size_t whole_blocks = std::min(disk_size, bytes.size()) / sum_block;
    for (std::size_t b = std::min(whole_blocks, known->second.blocks.size()); b < count; ++b) again[b] = true;
    // Each changed range marks every block it overlaps: a range at 20000 with length 100 marks
    // only block 1, which spans 16384 to 32767. Empty ranges mark nothing.
    for (auto [at, length] : image->changed) {
      if (length == 0) continue;
      for (std::size_t b = at / sum_block; b < count && b * sum_block < at + length; ++b) again[b] = true;
    }
  }
  std::vector<uint64_t> blocks(count);
  for (std::size_t b = 0; b < count; ++b) blocks[b] = again[b] ? block_sum(bytes, b) : known->second.blocks[b];
  const uint64_t sum = joined_sum(bytes.size(), blocks);
  // These block sums wait here until slot_sums_written makes them the base for the next commit.
  blocks_committed().emplace_back(image, std::move(blocks));
  return {static_cast<long long>(bytes.size()), sum};
}

// A file as the slot now holds it, held changes included; false when it is
// there and cannot be read.
bool current_sum(const std::string& path, FileSum& sum) {
  // Starts as an absent file (length -1), which is the value recorded when lstat reports that the
  // file does not exist.
  sum = FileSum{};
  if (const std::vector<uint8_t>* bytes = current_bytes(path)) {
    sum = sum_of(*bytes);
    return true;
  }
  struct stat st {};
  // The result is false for an existing file that current_bytes gives no bytes for, and for any
  // lstat failure other than ENOENT.
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace slot_sums_parts


// This order fixes each file's record position in the checksum file; a stored file whose names are
// not in this order is rewritten whole by hold_slot_sums.
const std::vector<std::string_view>& summed_slot_files() {
  static const std::vector<std::string_view> names = {
      "gameinfo.dat", "feudinfo.dat", "wrestler.dat", "promos.dat",  "staff.dat",   "teams.dat",   "stables.dat",
      "belt.dat",     "network.dat",  "sponsor.dat",  "event.dat",   "tv.dat",      "alter.dat",   "relate.dat",
      "news.dat",     "history.dat",  "match.dat",    "incident.tmp", "notes.dat",
  };
  return names;
}

// Four running values, each taking every fourth stretch of eight bytes in a
// one-to-one mix, and then mixed one into the next: a change of any one
// stretch of eight bytes always changes the sum. Four at a time keeps the
// processor's multipliers busy (about 1 ms for 4 MiB).
uint64_t content_sum(std::span<const uint8_t> bytes) {
  constexpr uint64_t odd = 0x9E3779B97F4A7C15ull;
  const auto mix = [](uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * odd;
    return hash ^ (hash >> 31);
  };
  // The seed depends on the length, so inputs that differ only by trailing zero bytes, which pack
  // into the same last word, start from different seeds.
  const uint64_t start = 0x6A09E667F3BCC909ull ^ (static_cast<uint64_t>(bytes.size()) * odd);
  uint64_t lane[4] = {start, start + 1, start + 2, start + 3};
  std::size_t at = 0;
  // Each whole 32-byte stride feeds one word to each of the four lanes.
  for (; at + 32 <= bytes.size(); at += 32) {
    for (int k = 0; k < 4; ++k) lane[k] = mix(lane[k], slot_sums_parts::load64(bytes.data() + at + 8 * k));
  }
  // At most three 8-byte words remain, and they go to lanes 0, 1 and 2 in turn. With 45 bytes, the
  // word at offset 32 goes to lane 0 and bytes 40 to 44 remain.
  for (int k = 0; at + 8 <= bytes.size(); at += 8, ++k) lane[k] = mix(lane[k], slot_sums_parts::load64(bytes.data() + at));
  uint64_t last = 0;
  // The last 0 to 7 bytes are packed little-endian into one word, which is mixed into lane 0
  // before the lanes are folded together.
  for (std::size_t k = 0; at + k < bytes.size(); ++k) last |= static_cast<uint64_t>(bytes[at + k]) << (8 * k);
  uint64_t hash = mix(lane[0], last);
  for (int k = 1; k < 4; ++k) hash = mix(hash, lane[k]);
  // A final shift, multiply and shift spreads the high bits into the low ones.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  return hash ^ (hash >> 33);
}

uint64_t file_sum(std::span<const uint8_t> bytes) {
  std::vector<uint64_t> blocks(slot_sums_parts::blocks_in(bytes.size()));
  for (std::size_t b = 0; b < blocks.size(); ++b) blocks[b] = slot_sums_parts::block_sum(bytes, b);
  return slot_sums_parts::joined_sum(bytes.size(), blocks);
}

int read_slot_sums(const std::string& folder, SlotSums& sums) {
  sums.clear();
  const std::string path = resolve_path(folder + std::string(slot_sums_file));
  struct stat st {};
  // lstat does not follow links, so a link in place of the file fails the regular-file test and
  // gives -1; any other lstat failure also leaves st zeroed and gives -1, while a missing file
  // gives 0.
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return 0;
  std::vector<uint8_t> bytes;
  if (!S_ISREG(st.st_mode) || !read_file_bytes(path, bytes) || !decode_slot_sums(bytes, sums)) return -1;
  return 1;
}

bool decode_slot_sums(std::span<const uint8_t> bytes, SlotSums& sums) {
  sums.clear();
  std::vector<slot_sums_parts::SumRecord> records;
  if (!slot_sums_parts::decode(bytes, records)) return false;
  // The head record is skipped, and a name that appears again later overwrites the earlier entry.
  for (std::size_t i = 1; i < records.size(); ++i) sums[records[i].name] = records[i].sum;
  return true;
}

std::string sum_damage(std::string_view name, const FileSum& kept, bool there, std::span<const uint8_t> bytes) {
  // A file recorded as absent is fine only while it is still missing.
  if (kept.length == FileSum::absent)
    return there ? "the file " + slot_sums_parts::quoted(name) + " is there, but the game had removed it." : "";
  if (!there) return "the file " + slot_sums_parts::quoted(name) + " is missing.";
  const std::string not_as_saved = "the file " + slot_sums_parts::quoted(name) + " is not as the game saved it";
  if (static_cast<long long>(bytes.size()) != kept.length)
    return not_as_saved + " (" + std::to_string(bytes.size()) + " bytes where the game left " +
           std::to_string(kept.length) + ").";
  // The format decides the hash: whole_files sums use content_sum over all the bytes, and blocks
  // sums use file_sum.
  const uint64_t sum = kept.format == SumFormat::whole_files ? content_sum(bytes) : file_sum(bytes);
  if (sum != kept.sum) return not_as_saved + " (its contents have changed).";
  return "";
}

bool hold_slot_sums(const std::string& slot, std::string& unread) {
  const std::string path = slot + "/" + std::string(slot_sums_file);
  const auto& names = summed_slot_files();
  // The records as kept: rewritten record by record while they are whole
  // and in this order, else whole.
  std::vector<slot_sums_parts::SumRecord> kept;
  const std::vector<uint8_t>* stored = current_bytes(path);
  // Everything is rewritten when there is no checksum file, when it does not decode, when its
  // record count is not 20, or when its format is not blocks.
  bool whole = stored == nullptr || !slot_sums_parts::decode(*stored, kept) || kept.size() != names.size() + 1 ||
               kept.front().sum.format != SumFormat::blocks;
  // A name out of order also forces a full rewrite, because records are updated by position.
  for (std::size_t i = 0; !whole && i < names.size(); ++i) whole = kept[i + 1].name != names[i];

  std::map<std::string, std::shared_ptr<FileImage>> held;
  for (const auto& image : held_images()) held[image->path] = image;
  // Drops block sums from an earlier call that never reached slot_sums_written, so only this
  // commit's sums are kept.
  slot_sums_parts::blocks_committed().clear();
  std::vector<uint8_t> bytes((names.size() + 1) * slot_sums_parts::sum_record);
  // The head states 19 records after it and the blocks format.
  slot_sums_parts::encode({std::string(slot_sums_file), {static_cast<long long>(names.size()), 0, SumFormat::blocks}},
                          bytes.data());
  std::vector<bool> changed(names.size(), whole);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string file = slot + "/" + std::string(names[i]);
    FileSum now;
    if (const auto it = held.find(file); it != held.end()) {
      // A held file marked removed is recorded as absent; any other held file is summed from its
      // held bytes.
      now = it->second->removed ? FileSum{} : slot_sums_parts::held_sum(it->second);
    } else if (!whole) {
      // When the stored file is kept, an untouched file keeps its stored record.
      now = kept[i + 1].sum;
    } else if (!slot_sums_parts::current_sum(file, now)) {
      // A file that is there but cannot be read stops the function before anything is written, and
      // the caller must not go on with the commit.
      unread = file;
      return false;
    }
    // In a full rewrite, every record counts as changed.
    changed[i] = whole || now != kept[i + 1].sum;
    slot_sums_parts::encode({std::string(names[i]), now}, bytes.data() + (i + 1) * slot_sums_parts::sum_record);
  }

  if (whole) {
    const std::string twin = twin_path(path);
    // A full rewrite goes through a twin file that is moved over the old one. If either step
    // fails, the checksum file is removed so the slot loads as one without checksums, and the
    // function still returns true.
    if (!write_twin(twin, bytes) || !move_twin_over(twin, path)) remove_file(path);
    return true;
  }
  const auto image = open_image(path);
  bool written = image != nullptr;
  // Only changed 40-byte records are written in place. The head stays as stored, because a kept
  // file already has the same count and format.
  for (std::size_t i = 0; written && i < names.size(); ++i) {
    if (!changed[i]) continue;
    const std::size_t at = (i + 1) * slot_sums_parts::sum_record;
    written = write_image(*image, at, std::span<const uint8_t>(bytes).subspan(at, slot_sums_parts::sum_record));
  }
  close_image(image);
  // A failed write removes the checksum file instead of leaving it partly updated.
  if (!written) remove_file(path);
  return true;
}

void drop_slot_sums_for(const std::string& changed_path) {
  const std::size_t slash = changed_path.rfind('/');
  // Only the part after the last slash is matched against the summed files; any other name, the
  // checksum file's included, leaves the sums alone.
  const std::string_view name = slash == std::string::npos ? std::string_view(changed_path)
                                                           : std::string_view(changed_path).substr(slash + 1);
  const auto& names = summed_slot_files();
  if (std::find(names.begin(), names.end(), name) == names.end()) return;
  const std::string sums = changed_path.substr(0, slash == std::string::npos ? 0 : slash + 1) + std::string(slot_sums_file);
  struct stat st {};
  // The checksum file beside the changed file is removed when anything exists at that path.
  if (::lstat(sums.c_str(), &st) == 0) remove_file(sums);
}

void slot_sums_written() {
  for (auto& [image, blocks] : slot_sums_parts::blocks_committed()) {
    // Block sums are kept only for an image that is no longer held and whose disk size matches its
    // byte count. Otherwise the entry is erased, so the next commit sums that file from scratch.
    if (image->identity.size == static_cast<long long>(image->bytes.size()) && !image->held)
      slot_sums_parts::disk_blocks()[image->path] = {image->identity, std::move(blocks)};
    else
      slot_sums_parts::disk_blocks().erase(image->path);
  }
  slot_sums_parts::blocks_committed().clear();
}

}  // namespace core
