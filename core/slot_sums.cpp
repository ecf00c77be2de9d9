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

constexpr std::size_t name_width = 16;
constexpr std::size_t sum_record = name_width + 8 + 8 + 8;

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
  store64(out + name_width + 8, record.sum.sum);
  store64(out + name_width + 16, content_sum(std::span<const uint8_t>(out, name_width + 16)));
}

// The records of a checksum file; false when it is not whole.
bool decode(std::span<const uint8_t> bytes, std::vector<SumRecord>& records) {
  records.clear();
  if (bytes.size() < sum_record || bytes.size() % sum_record != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += sum_record) {
    const uint8_t* record = bytes.data() + at;
    if (load64(record + name_width + 16) != content_sum(std::span<const uint8_t>(record, name_width + 16))) return false;
    std::string name(reinterpret_cast<const char*>(record), name_width);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const auto length = static_cast<long long>(load64(record + name_width));
    if (name.empty() || length < FileSum::absent) return false;
    records.push_back({std::move(name), {length, load64(record + name_width + 8)}});
  }
  const SumRecord& head = records.front();
  return head.name == slot_sums_file && head.sum.length == static_cast<long long>(records.size() - 1);
}

FileSum sum_of(std::span<const uint8_t> bytes) { return {static_cast<long long>(bytes.size()), content_sum(bytes)}; }

// A file as the slot now holds it, held changes included; false when it is
// there and cannot be read.
bool current_sum(const std::string& path, FileSum& sum) {
  sum = FileSum{};
  if (const std::vector<uint8_t>* bytes = current_bytes(path)) {
    sum = sum_of(*bytes);
    return true;
  }
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace slot_sums_parts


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
  const uint64_t start = 0x6A09E667F3BCC909ull ^ (static_cast<uint64_t>(bytes.size()) * odd);
  uint64_t lane[4] = {start, start + 1, start + 2, start + 3};
  std::size_t at = 0;
  for (; at + 32 <= bytes.size(); at += 32) {
    for (int k = 0; k < 4; ++k) lane[k] = mix(lane[k], slot_sums_parts::load64(bytes.data() + at + 8 * k));
  }
  for (int k = 0; at + 8 <= bytes.size(); at += 8, ++k) lane[k] = mix(lane[k], slot_sums_parts::load64(bytes.data() + at));
  uint64_t last = 0;
  for (std::size_t k = 0; at + k < bytes.size(); ++k) last |= static_cast<uint64_t>(bytes[at + k]) << (8 * k);
  uint64_t hash = mix(lane[0], last);
  for (int k = 1; k < 4; ++k) hash = mix(hash, lane[k]);
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  return hash ^ (hash >> 33);
}

int read_slot_sums(const std::string& folder, SlotSums& sums) {
  sums.clear();
  const std::string path = resolve_path(folder + std::string(slot_sums_file));
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return 0;
  std::vector<uint8_t> bytes;
  std::vector<slot_sums_parts::SumRecord> records;
  if (!S_ISREG(st.st_mode) || !read_file_bytes(path, bytes) || !slot_sums_parts::decode(bytes, records)) return -1;
  for (std::size_t i = 1; i < records.size(); ++i) sums[records[i].name] = records[i].sum;
  return 1;
}

std::string sum_damage(std::string_view name, const FileSum& kept, bool there, std::span<const uint8_t> bytes) {
  if (kept.length == FileSum::absent) return "";
  if (!there) return "the file " + slot_sums_parts::quoted(name) + " is missing.";
  const std::string not_as_saved = "the file " + slot_sums_parts::quoted(name) + " is not as the game saved it";
  if (static_cast<long long>(bytes.size()) != kept.length)
    return not_as_saved + " (" + std::to_string(bytes.size()) + " bytes where the game left " +
           std::to_string(kept.length) + ").";
  if (content_sum(bytes) != kept.sum) return not_as_saved + " (its contents have changed).";
  return "";
}

bool hold_slot_sums(const std::string& slot, std::string& unread) {
  const std::string path = slot + "/" + std::string(slot_sums_file);
  const auto& names = summed_slot_files();
  // The records as kept: rewritten record by record while they are whole
  // and in this order, else whole.
  std::vector<slot_sums_parts::SumRecord> kept;
  const std::vector<uint8_t>* stored = current_bytes(path);
  bool whole = stored == nullptr || !slot_sums_parts::decode(*stored, kept) || kept.size() != names.size() + 1;
  for (std::size_t i = 0; !whole && i < names.size(); ++i) whole = kept[i + 1].name != names[i];

  std::map<std::string, const FileImage*> held;
  const auto images = held_images();
  for (const auto& image : images) held[image->path] = image.get();
  std::vector<uint8_t> bytes((names.size() + 1) * slot_sums_parts::sum_record);
  slot_sums_parts::encode({std::string(slot_sums_file), {static_cast<long long>(names.size()), 0}}, bytes.data());
  std::vector<bool> changed(names.size(), whole);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string file = slot + "/" + std::string(names[i]);
    FileSum now;
    if (const auto it = held.find(file); it != held.end()) {
      now = it->second->removed ? FileSum{} : slot_sums_parts::sum_of(it->second->bytes);
    } else if (!whole) {
      now = kept[i + 1].sum;
    } else if (!slot_sums_parts::current_sum(file, now)) {
      unread = file;
      return false;
    }
    changed[i] = whole || now != kept[i + 1].sum;
    slot_sums_parts::encode({std::string(names[i]), now}, bytes.data() + (i + 1) * slot_sums_parts::sum_record);
  }

  if (whole) {
    const std::string twin = twin_path(path);
    if (!write_twin(twin, bytes) || !move_twin_over(twin, path)) remove_file(path);
    return true;
  }
  const auto image = open_image(path);
  bool written = image != nullptr;
  for (std::size_t i = 0; written && i < names.size(); ++i) {
    if (!changed[i]) continue;
    const std::size_t at = (i + 1) * slot_sums_parts::sum_record;
    written = write_image(*image, at, std::span<const uint8_t>(bytes).subspan(at, slot_sums_parts::sum_record));
  }
  close_image(image);
  if (!written) remove_file(path);
  return true;
}

void drop_slot_sums_for(const std::string& changed_path) {
  const std::size_t slash = changed_path.rfind('/');
  const std::string_view name = slash == std::string::npos ? std::string_view(changed_path)
                                                           : std::string_view(changed_path).substr(slash + 1);
  const auto& names = summed_slot_files();
  if (std::find(names.begin(), names.end(), name) == names.end()) return;
  const std::string sums = changed_path.substr(0, slash == std::string::npos ? 0 : slash + 1) + std::string(slot_sums_file);
  struct stat st {};
  if (::lstat(sums.c_str(), &st) == 0) remove_file(sums);
}

}  // namespace core
