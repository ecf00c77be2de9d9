#include "core/record_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"

namespace core {
namespace {

// A file number: one open of a record file, sharing the file's image with
// every other number open on the same file.
struct OpenFile {
  std::shared_ptr<FileImage> image;
  int32_t length = 0;
};

// The open files by number (entry n - 1 for number n; a free number has no
// image). Never destroyed, like the images: files may still be closed while
// the program's statics are torn down.
std::vector<OpenFile>& open_files() {
  static auto* files = new std::vector<OpenFile>;
  return *files;
}
int open_count = 0;

// Numbers closed under their holders by close_all_files (a failed change of
// the slot closes every file), with the file each was open on. Such a number
// is not handed out again while its holder may still use it: a write through
// it is refused and reported by the file's name instead of landing in
// another file opened since. Its holder lets it go by closing it; the oldest
// are let go when very many are held.
std::map<int16_t, std::string>& closed_under_holders() {
  static auto* numbers = new std::map<int16_t, std::string>;
  return *numbers;
}
constexpr std::size_t most_closed_numbers_held = 256;

OpenFile* find_open(int16_t file) {
  std::vector<OpenFile>& files = open_files();
  if (file < 1 || static_cast<std::size_t>(file) > files.size()) return nullptr;
  OpenFile& f = files[static_cast<std::size_t>(file - 1)];
  return f.image ? &f : nullptr;
}

RecordTraffic engine_traffic;

// The lowest file number not in use, from 1.
int16_t free_file_number() {
  int16_t n = 1;
  while (find_open(n) != nullptr || closed_under_holders().contains(n)) ++n;
  return n;
}

// The stored bytes of record p (1 up) of a file of that record length: fewer
// than a record for a short last record, none past the end.
std::span<const uint8_t> stored_record(const std::vector<uint8_t>& bytes, int32_t length, int32_t p) {
  const auto offset = static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(length);
  if (offset >= bytes.size()) return {};
  const std::size_t stored = std::min<std::size_t>(static_cast<std::size_t>(length), bytes.size() - offset);
  return std::span<const uint8_t>(bytes).subspan(offset, stored);
}

// The records of a file that `keep` keeps, each padded to the record length,
// one after another.
std::vector<uint8_t> kept_records(const std::vector<uint8_t>& file, int32_t length,
                                  const std::function<bool(int32_t pos, const std::vector<uint8_t>& bytes)>& keep,
                                  int32_t& kept) {
  kept = 0;
  std::vector<uint8_t> out;
  std::vector<uint8_t> record;
  const int32_t count = record_count_for(static_cast<long long>(file.size()), length);
  for (int32_t p = 1; p <= count; ++p) {
    const auto stored = stored_record(file, length, p);
    record.assign(stored.begin(), stored.end());
    record.resize(static_cast<std::size_t>(length), 0);
    if (!keep(p, record)) continue;
    out.insert(out.end(), record.begin(), record.end());
    ++kept;
  }
  return out;
}

// Replaces the file by `bytes` through the twin; a file already holding
// exactly these bytes is left as it is.
bool replace_contents(const std::string& real, const std::vector<uint8_t>& bytes, const std::string& twin) {
  const std::vector<uint8_t>* current = current_bytes(real);
  if (current != nullptr && *current == bytes) {
    remove_stale_twin(twin);
    return true;
  }
  if (!write_twin(twin, bytes)) {
    report_file_error("written", twin);
    return false;
  }
  if (!move_twin_over(twin, real)) {
    remove_stale_twin(twin);
    report_file_error("replaced", real);
    return false;
  }
  return true;
}

// Hands `visit` the numbers of the records 1 to count of an open file whose
// id is `id`, in file order, until it answers false.
template <class Visit>
void visit_records_with_id(int16_t file, int32_t count, std::size_t id_offset, int16_t id, const Visit& visit) {
  OpenFile* f = find_open(file);
  if (f == nullptr || count < 1 || f->length <= 0) return;
  // As a walk from record 1 would, look at the disk again first.
  refresh_image(*f->image);
  for (const auto& [stored_id, p] : entries_with_id(*f->image, f->length, id_offset, id)) {
    if (p > count || !visit(p)) return;
  }
  // Records past the end of the file read as zeros: their id is 0.
  if (id != 0) return;
  for (int32_t p = records_stored(f->image->bytes.size(), f->length) + 1; p <= count; ++p) {
    if (!visit(p)) return;
  }
}

}  // namespace

int32_t record_count_for(long long bytes, int32_t length) {
  if (length <= 0 || bytes <= 0) return 0;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(bytes) / static_cast<double>(length)));
}

std::string twin_path(const std::string& path) {
  const std::string ext = ".dat";
  if (path.size() >= ext.size() && iequals(std::string_view(path).substr(path.size() - ext.size()), ext)) {
    return path.substr(0, path.size() - ext.size()) + ".tmp";
  }
  return path + ".new";
}

std::string new_file_twin_path(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name) + "new" + path.substr(name);
}

std::string data_path(std::string_view file_name) { return trim(data_folder) + std::string(file_name); }

int16_t raw_open(const std::string& path, int32_t length) {
  std::shared_ptr<FileImage> image = open_image(resolve_path(path));
  if (!image) {
    report_file_error("opened", path);
    return 0;
  }
  const int16_t number = free_file_number();
  std::vector<OpenFile>& files = open_files();
  if (static_cast<std::size_t>(number) > files.size()) files.resize(static_cast<std::size_t>(number));
  files[static_cast<std::size_t>(number - 1)] = OpenFile{std::move(image), length};
  ++open_count;
  return number;
}

int32_t raw_count(int16_t file) {
  OpenFile* f = find_open(file);
  if (f == nullptr) return 0;
  return record_count_for(static_cast<long long>(f->image->bytes.size()), f->length);
}

std::optional<std::span<const uint8_t>> raw_records(int16_t file) {
  OpenFile* f = find_open(file);
  if (f == nullptr) return std::nullopt;
  refresh_image(*f->image);
  engine_traffic.reads += static_cast<uint64_t>(records_stored(f->image->bytes.size(), f->length));
  return std::span<const uint8_t>(f->image->bytes);
}

std::optional<std::span<const uint8_t>> stored_records(int16_t file) {
  OpenFile* f = find_open(file);
  if (f == nullptr) return std::nullopt;
  return std::span<const uint8_t>(f->image->bytes);
}

std::optional<std::span<const uint8_t>> raw_record(int16_t file, int32_t p) {
  OpenFile* f = find_open(file);
  if (f == nullptr || p < 1) return std::nullopt;
  // Every walk over a file starts at record 1: there the disk is looked at
  // again, so a file kept open sees what another program wrote to it.
  if (p == 1) refresh_image(*f->image);
  ++engine_traffic.reads;
  return stored_record(f->image->bytes, f->length, p);
}

std::vector<int32_t> raw_records_with_id(int16_t file, int32_t count, std::size_t id_offset, int16_t id) {
  std::vector<int32_t> found;
  visit_records_with_id(file, count, id_offset, id, [&](int32_t p) {
    found.push_back(p);
    return true;
  });
  return found;
}

int32_t raw_first_record_with_id(int16_t file, int32_t count, std::size_t id_offset, int16_t id) {
  int32_t first = 0;
  visit_records_with_id(file, count, id_offset, id, [&](int32_t p) {
    first = p;
    return false;
  });
  return first;
}

bool raw_read(int16_t file, int32_t p, std::vector<uint8_t>& bytes) {
  const auto stored = raw_record(file, p);
  if (!stored) return false;
  bytes.assign(stored->begin(), stored->end());
  // A short last record, or one past the end, keeps zeros where nothing is stored.
  bytes.resize(static_cast<std::size_t>(raw_length(file)), 0);
  return true;
}

bool raw_write(int16_t file, int32_t p, const std::vector<uint8_t>& bytes) {
  OpenFile* f = find_open(file);
  if (f == nullptr) {
    // Never silently: the record does not reach its file.
    const auto closed = closed_under_holders().find(file);
    report_file_error("written", closed != closed_under_holders().end() ? closed->second
                                                                         : "number " + std::to_string(file));
    return false;
  }
  if (p < 1) return false;
  ++engine_traffic.writes;
  // A record of another length is cut or padded with zeros to the file's.
  const auto length = static_cast<std::size_t>(f->length);
  std::vector<uint8_t> resized;
  if (bytes.size() != length) {
    resized.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), length)));
    resized.resize(length, 0);
  }
  const auto offset = static_cast<std::size_t>(p - 1) * length;
  if (!write_image(*f->image, offset, bytes.size() == length ? std::span<const uint8_t>(bytes) : resized)) {
    report_file_error("written", f->image->path);
    return false;
  }
  return true;
}

void raw_close(int16_t file) {
  OpenFile* f = find_open(file);
  if (f == nullptr) {
    closed_under_holders().erase(file);
    return;
  }
  const std::shared_ptr<FileImage> image = f->image;
  *f = OpenFile{};
  --open_count;
  if (!close_image(image)) report_file_error("written", image->path);
}

std::string raw_path(int16_t file) {
  OpenFile* f = find_open(file);
  return f == nullptr ? std::string() : f->image->path;
}

int32_t raw_length(int16_t file) {
  OpenFile* f = find_open(file);
  return f == nullptr ? 0 : f->length;
}

int open_file_count() { return open_count; }

void close_all_files() {
  std::map<int16_t, std::string>& closed = closed_under_holders();
  if (closed.size() > most_closed_numbers_held) closed.clear();
  for (std::size_t n = 0; n < open_files().size(); ++n) {
    OpenFile& f = open_files()[n];
    if (!f.image) continue;
    closed[static_cast<int16_t>(n + 1)] = f.image->path;
    close_image(f.image);
  }
  open_files().clear();
  open_count = 0;
  forget_file_images();
}

bool copy_kept_records(const std::string& path, int32_t length,
                       const std::function<bool(int32_t pos, const std::vector<uint8_t>& bytes)>& keep,
                       int32_t& kept) {
  kept = 0;
  const std::string real = resolve_path(path);
  const std::string twin = twin_path(real);
  remove_stale_twin(twin);
  const int16_t source = raw_open(real, length);
  if (source == 0) return false;
  const std::vector<uint8_t> out = kept_records(find_open(source)->image->bytes, length, keep, kept);
  raw_close(source);
  engine_traffic.writes += static_cast<uint64_t>(kept);
  if (!write_twin(twin, out)) {
    report_file_error("written", twin);
    return false;
  }
  return true;
}

bool compact_records(const std::string& path, int32_t length,
                     const std::function<bool(int32_t pos, const std::vector<uint8_t>& bytes)>& keep,
                     int32_t& kept) {
  kept = 0;
  const std::string real = resolve_path(path);
  const int16_t source = raw_open(real, length);
  if (source == 0) return false;
  const std::vector<uint8_t> out = kept_records(find_open(source)->image->bytes, length, keep, kept);
  raw_close(source);
  engine_traffic.writes += static_cast<uint64_t>(kept);
  return replace_contents(real, out, twin_path(real));
}

bool replace_with_twin(const std::string& path) {
  const std::string real = resolve_path(path);
  if (!move_twin_over(twin_path(real), real)) {
    report_file_error("replaced", real);
    return false;
  }
  return true;
}

bool write_whole_file(const std::string& path, int32_t length, const std::vector<std::vector<uint8_t>>& records) {
  const std::string real = resolve_path(path);
  return write_whole_file(real, length, records, twin_path(real));
}

bool write_whole_file(const std::string& path, int32_t length, const std::vector<std::vector<uint8_t>>& records,
                      const std::string& twin) {
  std::vector<uint8_t> bytes;
  bytes.reserve(records.size() * static_cast<std::size_t>(std::max(length, 0)));
  for (const auto& record : records) {
    const std::size_t at = bytes.size();
    bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.resize(at + static_cast<std::size_t>(length), 0);
  }
  engine_traffic.writes += records.size();
  return replace_contents(resolve_path(path), bytes, resolve_path(twin));
}

RecordTraffic record_traffic() { return engine_traffic; }

}  // namespace core
