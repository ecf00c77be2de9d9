#include "core/day_transaction.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/record_file.h"

namespace fs = std::filesystem;

namespace core {
namespace {

// The slot folder's real path without its closing slash.
std::string slot_path(const std::string& folder) {
  std::string real = resolve_path(folder);
  while (real.size() > 1 && real.back() == '/') real.pop_back();
  return real;
}

// The copy of the day's start, and the names it has while being made and
// while being dropped.
std::string kept(const std::string& folder) { return slot_path(folder) + ".daystart"; }
std::string being_made(const std::string& folder) { return kept(folder) + ".new"; }
std::string being_dropped(const std::string& folder) { return kept(folder) + ".old"; }
std::string making_mark(const std::string& folder) { return slot_path(folder) + ".making"; }

// The slot (as an absolute path) whose day this program began and has not
// yet ended or put back: its copy is the start of a day still running, not
// one a crash left behind.
std::string day_running;
// How many file errors had been reported when that day began.
int errors_when_day_began = 0;

std::string absolute_slot(const std::string& folder) {
  std::error_code ec;
  const fs::path path = fs::absolute(slot_path(folder), ec);
  return ec ? slot_path(folder) : path.string();
}

std::vector<std::string> files_in(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  return names;
}

void remove_folder(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

// Renames the copy out of the way in one step, then removes it.
bool drop_copy(const std::string& folder) {
  remove_folder(being_dropped(folder));
  std::error_code ec;
  fs::rename(kept(folder), being_dropped(folder), ec);
  if (ec || !flush_folder_of(kept(folder))) {
    report_file_error("removed", kept(folder));
    return false;
  }
  remove_folder(being_dropped(folder));
  return true;
}

}  // namespace

bool day_unfinished(const std::string& folder) {
  std::error_code ec;
  return fs::is_directory(kept(folder), ec);
}

bool read_day_start_file(const std::string& folder, const std::string& name, std::vector<uint8_t>& bytes) {
  std::error_code ec;
  const std::string path = kept(folder) + "/" + name;
  return day_unfinished(folder) && fs::is_regular_file(path, ec) && read_file_bytes(path, bytes);
}

bool begin_day(const std::string& folder) {
  if (day_unfinished(folder) && day_running == absolute_slot(folder)) return true;
  if (day_unfinished(folder) && !roll_back_day(folder)) return false;
  remove_folder(being_made(folder));
  remove_folder(being_dropped(folder));
  const std::string slot = slot_path(folder);
  const std::string copy = being_made(folder);
  std::error_code ec;
  if (!fs::create_directory(copy, ec)) {
    report_file_error("created", copy);
    return false;
  }
  std::vector<uint8_t> bytes;
  for (const std::string& name : files_in(slot)) {
    if (!read_file_bytes(slot + "/" + name, bytes)) {
      report_file_error("read", slot + "/" + name);
      remove_folder(copy);
      return false;
    }
    if (!write_new_file(copy + "/" + name, bytes)) {
      report_file_error("written", copy + "/" + name);
      remove_folder(copy);
      return false;
    }
  }
  // Whole on the disk before it takes the name that marks a day begun.
  bool kept_whole = flush_folder_of(copy + "/x");
  if (kept_whole) {
    fs::rename(copy, kept(folder), ec);
    kept_whole = !ec && flush_folder_of(kept(folder));
  }
  if (!kept_whole) {
    report_file_error("written", kept(folder));
    remove_folder(copy);
    remove_folder(kept(folder));
    return false;
  }
  day_running = absolute_slot(folder);
  errors_when_day_began = file_errors_reported();
  return true;
}

int file_errors_at_day_start() { return day_running.empty() ? file_errors_reported() : errors_when_day_began; }

// Every file of the slot and the slot folder itself on the disk.
bool flush_slot(const std::string& folder) {
  const std::string slot = slot_path(folder);
  for (const std::string& name : files_in(slot)) {
    if (!flush_file(slot + "/" + name)) {
      report_file_error("written", slot + "/" + name);
      return false;
    }
  }
  if (!flush_folder_of(slot + "/x")) {
    report_file_error("written", slot);
    return false;
  }
  return true;
}

bool end_day(const std::string& folder) {
  if (!flush_slot(folder) || !drop_copy(folder)) return false;
  day_running.clear();
  return true;
}

bool change_slot(const std::string& folder, const std::function<bool()>& change) {
  if (day_unfinished(folder) && day_running == absolute_slot(folder)) return change();
  if (!begin_day(folder)) return false;
  const int errors_before = file_errors_reported();
  const bool changed = change() && file_errors_reported() == errors_before;
  if (changed && end_day(folder)) return true;
  roll_back_day(folder);
  return false;
}

bool begin_new_world(const std::string& folder) {
  day_running.clear();
  const std::string mark = making_mark(folder);
  if (!write_new_file(mark, {}) || !flush_folder_of(mark)) {
    report_file_error("written", mark);
    return false;
  }
  remove_folder(kept(folder));
  remove_folder(being_made(folder));
  remove_folder(being_dropped(folder));
  return true;
}

bool end_new_world(const std::string& folder) {
  if (!flush_slot(folder)) return false;
  const std::string mark = making_mark(folder);
  std::error_code ec;
  fs::remove(mark, ec);
  if (ec || !flush_folder_of(mark)) {
    report_file_error("removed", mark);
    return false;
  }
  return true;
}

bool world_half_made(const std::string& folder) {
  std::error_code ec;
  return fs::exists(making_mark(folder), ec);
}

bool roll_back_day(const std::string& folder) {
  // Should the roll-back itself fail, the next begin or load starts it over.
  day_running.clear();
  close_all_files();
  const std::string slot = slot_path(folder);
  const std::string copy = kept(folder);
  const std::vector<std::string> kept_names = files_in(copy);
  const std::set<std::string> before(kept_names.begin(), kept_names.end());
  std::vector<uint8_t> bytes;
  for (const std::string& name : kept_names) {
    const std::string path = slot + "/" + name;
    const std::string twin = path + ".undo";
    if (!read_file_bytes(copy + "/" + name, bytes) || !write_twin(twin, bytes) || !move_twin_over(twin, path)) {
      remove_stale_twin(twin);
      report_file_error("restored", path);
      return false;
    }
  }
  for (const std::string& name : files_in(slot)) {
    if (before.count(name) != 0) continue;
    std::error_code ec;
    fs::remove(slot + "/" + name, ec);
    if (ec) {
      report_file_error("removed", slot + "/" + name);
      return false;
    }
  }
  if (!flush_folder_of(slot + "/x")) {
    report_file_error("written", slot);
    return false;
  }
  forget_file_images();
  return drop_copy(folder);
}

}  // namespace core
