#include "core/record_file.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <unistd.h>

#include "core/errors.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"

namespace core {
namespace {

struct OpenFile {
  std::FILE* handle = nullptr;
  std::string path;
  int32_t length = 0;
};

std::map<int16_t, OpenFile>& open_files() {
  static std::map<int16_t, OpenFile> files;
  return files;
}

OpenFile* find_open(int16_t file) {
  auto it = open_files().find(file);
  return it == open_files().end() ? nullptr : &it->second;
}

// The lowest file number not in use, from 1.
int16_t free_file_number() {
  int16_t n = 1;
  while (open_files().count(n) != 0) ++n;
  return n;
}

long long length_of(std::FILE* handle) {
  if (std::fseek(handle, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(handle);
  return size < 0 ? 0 : size;
}

// Flush a file to the disk before it replaces another one.
bool flush_to_disk(std::FILE* handle) {
  return std::fflush(handle) == 0 && ::fsync(::fileno(handle)) == 0;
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

std::string data_path(std::string_view file_name) { return trim(data_folder) + std::string(file_name); }

int16_t raw_open(const std::string& path, int32_t length) {
  const std::string real = resolve_path(path);
  std::FILE* handle = std::fopen(real.c_str(), "r+b");
  if (handle == nullptr) handle = std::fopen(real.c_str(), "w+b");
  if (handle == nullptr) {
    report_file_error("opened", path);
    return 0;
  }
  const int16_t number = free_file_number();
  open_files()[number] = OpenFile{handle, real, length};
  return number;
}

int32_t raw_count(int16_t file) {
  OpenFile* f = find_open(file);
  if (f == nullptr) return 0;
  return record_count_for(length_of(f->handle), f->length);
}

bool raw_read(int16_t file, int32_t p, std::vector<uint8_t>& bytes) {
  OpenFile* f = find_open(file);
  if (f == nullptr || p < 1) return false;
  bytes.assign(static_cast<std::size_t>(f->length), 0);
  const long long offset = static_cast<long long>(p - 1) * f->length;
  if (offset >= length_of(f->handle)) return true;  // past the end: zeros
  if (std::fseek(f->handle, static_cast<long>(offset), SEEK_SET) != 0) return false;
  // A short last record keeps the zeros it did not fill.
  (void)std::fread(bytes.data(), 1, bytes.size(), f->handle);
  return true;
}

bool raw_write(int16_t file, int32_t p, const std::vector<uint8_t>& bytes) {
  OpenFile* f = find_open(file);
  if (f == nullptr || p < 1) return false;
  std::vector<uint8_t> record = bytes;
  record.resize(static_cast<std::size_t>(f->length), 0);
  const long long offset = static_cast<long long>(p - 1) * f->length;
  const long long size = length_of(f->handle);
  if (offset > size) {
    // Writing past the end: the gap is filled with zeros, as a record file expects.
    const std::vector<uint8_t> gap(static_cast<std::size_t>(offset - size), 0);
    if (std::fwrite(gap.data(), 1, gap.size(), f->handle) != gap.size()) {
      report_file_error("written", f->path);
      return false;
    }
  }
  if (std::fseek(f->handle, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fwrite(record.data(), 1, record.size(), f->handle) != record.size() || std::fflush(f->handle) != 0) {
    report_file_error("written", f->path);
    return false;
  }
  return true;
}

void raw_close(int16_t file) {
  OpenFile* f = find_open(file);
  if (f == nullptr) return;
  std::fclose(f->handle);
  open_files().erase(file);
}

std::string raw_path(int16_t file) {
  OpenFile* f = find_open(file);
  return f == nullptr ? std::string() : f->path;
}

int32_t raw_length(int16_t file) {
  OpenFile* f = find_open(file);
  return f == nullptr ? 0 : f->length;
}

int open_file_count() { return static_cast<int>(open_files().size()); }

void close_all_files() {
  for (auto& [number, f] : open_files()) std::fclose(f.handle);
  open_files().clear();
}

bool copy_kept_records(const std::string& path, int32_t length,
                       const std::function<bool(int32_t pos, const std::vector<uint8_t>& bytes)>& keep,
                       int32_t& kept) {
  kept = 0;
  const std::string real = resolve_path(path);
  const std::string twin = twin_path(real);
  std::error_code ec;
  std::filesystem::remove(twin, ec);  // a twin left by an earlier run

  const int16_t source = raw_open(real, length);
  if (source == 0) return false;
  std::FILE* out = std::fopen(twin.c_str(), "wb");
  if (out == nullptr) {
    raw_close(source);
    report_file_error("written", twin);
    return false;
  }
  bool ok = true;
  const int32_t count = raw_count(source);
  std::vector<uint8_t> bytes;
  for (int32_t p = 1; p <= count && ok; ++p) {
    ok = raw_read(source, p, bytes);
    if (ok && keep(p, bytes)) {
      ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      ++kept;
    }
  }
  ok = ok && flush_to_disk(out);
  std::fclose(out);
  raw_close(source);
  if (!ok) {
    std::filesystem::remove(twin, ec);
    report_file_error("written", twin);
  }
  return ok;
}

bool replace_with_twin(const std::string& path) {
  const std::string real = resolve_path(path);
  std::error_code ec;
  std::filesystem::rename(twin_path(real), real, ec);  // replaces the data file in one step
  if (ec) {
    report_file_error("replaced", real);
    return false;
  }
  return true;
}

bool write_whole_file(const std::string& path, int32_t length, const std::vector<std::vector<uint8_t>>& records) {
  const std::string real = resolve_path(path);
  const std::string twin = twin_path(real);
  std::FILE* out = std::fopen(twin.c_str(), "wb");  // truncates a stale twin
  if (out == nullptr) {
    report_file_error("written", twin);
    return false;
  }
  bool ok = true;
  for (const auto& bytes : records) {
    std::vector<uint8_t> record = bytes;
    record.resize(static_cast<std::size_t>(length), 0);
    ok = ok && std::fwrite(record.data(), 1, record.size(), out) == record.size();
  }
  ok = ok && flush_to_disk(out);
  std::fclose(out);
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(twin, ec);
    report_file_error("written", twin);
    return false;
  }
  return replace_with_twin(real);
}

}  // namespace core
