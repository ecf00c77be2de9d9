#include "core/day_transaction.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/record_file.h"
#include "core/slot_sums.h"

namespace core {
namespace {

// The slot folder's real path without its closing slash.
std::string slot_path(const std::string& folder) {
  std::string real = resolve_path(folder);
  while (real.size() > 1 && real.back() == '/') real.pop_back();
  return real;
}

std::string making_mark(const std::string& folder) { return slot_path(folder) + ".making"; }

// The slot whose day this program began and has not yet ended or put right.
std::string day_running;
// The slot whose last day was committed but is not all on its files yet:
// memory holds that day's end (held writes) until the journal is played.
std::string committed_in_memory;
// How many file errors had been reported when that day began.
int errors_when_day_began = 0;
// The last change of the slot failed after its commit: it stands.
bool failed_change_committed = false;

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// ---- The journal -------------------------------------------------------------------

// A journal says which files it makes: played again, it flushes their
// folder even when the first attempt made them already. A journal of the
// first form ("TVJ1") does not say, so each of its files may be made.
constexpr char journal_start[4] = {'T', 'V', 'J', '2'};
constexpr char first_journal_start[4] = {'T', 'V', 'J', '1'};
constexpr char journal_end[4] = {'T', 'V', 'J', 'E'};
constexpr uint8_t change_entry = 1;
constexpr uint8_t removal_entry = 2;
constexpr uint8_t making_entry = 3;  // a change of a file the slot did not hold
constexpr std::size_t trailer_size = 4 + 8 + 8;
constexpr std::size_t journal_gap_joined = 512;

uint64_t checksum(std::span<const uint8_t> bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

void put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

// One file's part of a journal.
struct Entry {
  std::string name;
  bool removal = false;
  bool making = false;
  uint64_t size = 0;
  std::vector<std::pair<uint64_t, std::span<const uint8_t>>> ranges;
};

// The journal of what is held for the slot at `slot`.
std::vector<uint8_t> journal_of_held(const std::string& slot) {
  std::vector<uint8_t> out(journal_start, journal_start + 4);
  for (const auto& image : held_images()) {
    const std::string name = image->path.substr(slot.size() + 1);
    out.push_back(image->removed ? removal_entry : exists(image->path) ? change_entry : making_entry);
    put(out, name.size(), 2);
    out.insert(out.end(), name.begin(), name.end());
    if (image->removed) continue;
    const std::size_t size = image->bytes.size();
    put(out, size, 8);
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    if (image->whole) ranges.emplace_back(0, size);
    for (auto [at, length] : image->whole ? decltype(image->changed){} : image->changed) {
      if (at >= size) continue;
      const std::size_t end = at + std::min(length, size - at);
      // Changes a few bytes apart are written as one: the bytes between
      // are the file's own, and one write costs more than copying them.
      if (!ranges.empty() && ranges.back().first + ranges.back().second + journal_gap_joined >= at) {
        ranges.back().second = end - ranges.back().first;
        continue;
      }
      ranges.emplace_back(at, end - at);
    }
    put(out, ranges.size(), 4);
    for (auto [at, length] : ranges) {
      put(out, at, 8);
      put(out, length, 8);
      out.insert(out.end(), image->bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 image->bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
  }
  const std::size_t body = out.size();
  out.insert(out.end(), journal_end, journal_end + 4);
  put(out, body, 8);
  put(out, checksum(std::span<const uint8_t>(out).first(body)), 8);
  return out;
}

// Reads a journal back; false when it is not whole (cut short, changed, or
// naming anything but a plain file of the slot). Its checksum is left
// unchecked only for a journal made in memory just now.
bool read_journal(std::span<const uint8_t> bytes, std::vector<Entry>& entries, bool check_sum = true) {
  entries.clear();
  if (bytes.size() < 4 + trailer_size) return false;
  const bool first_form = std::equal(first_journal_start, first_journal_start + 4, bytes.begin());
  if (!first_form && !std::equal(journal_start, journal_start + 4, bytes.begin())) return false;
  const std::size_t body = bytes.size() - trailer_size;
  std::size_t at = body;
  const auto take = [&](int n, uint64_t& value) {
    if (at + static_cast<std::size_t>(n) > bytes.size()) return false;
    value = 0;
    for (int k = 0; k < n; ++k) value |= static_cast<uint64_t>(bytes[at + static_cast<std::size_t>(k)]) << (8 * k);
    at += static_cast<std::size_t>(n);
    return true;
  };
  uint64_t stored_body = 0, stored_sum = 0;
  if (!std::equal(journal_end, journal_end + 4, bytes.begin() + static_cast<std::ptrdiff_t>(body))) return false;
  at = body + 4;
  if (!take(8, stored_body) || !take(8, stored_sum) || stored_body != body) return false;
  if (check_sum && checksum(bytes.first(body)) != stored_sum) return false;
  at = 4;
  const auto within_body = [&](uint64_t n) { return n <= body && at <= body - n; };
  while (at < body) {
    Entry entry;
    uint64_t kind = 0, name_size = 0;
    if (!within_body(3) || !take(1, kind) || !take(2, name_size) || !within_body(name_size)) return false;
    entry.name.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + name_size));
    at += name_size;
    if (entry.name.empty() || entry.name == "." || entry.name == ".." ||
        entry.name.find_first_of(std::string("/\0", 2)) != std::string::npos)
      return false;
    if (kind == removal_entry) {
      entry.removal = true;
    } else if (kind == change_entry || kind == making_entry) {
      entry.making = kind == making_entry || first_form;
      uint64_t count = 0;
      if (!within_body(12) || !take(8, entry.size) || !take(4, count)) return false;
      for (uint64_t k = 0; k < count; ++k) {
        uint64_t from = 0, length = 0;
        if (!within_body(16) || !take(8, from) || !take(8, length) || !within_body(length)) return false;
        if (from > entry.size || length > entry.size - from) return false;
        entry.ranges.emplace_back(from, bytes.subspan(at, length));
        at += length;
      }
    } else {
      return false;
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

// Plays the journal's entries onto the slot's files; false with `failed`
// naming the file that could not be written. Each file is flushed once it
// holds its new bytes and length, before it is closed, and the slot folder
// when the journal makes or removes a file: only the files the change wrote,
// never another program's unsaved data. The folder is flushed even when the
// names are already as the journal leaves them: a journal played again (by
// the load after a stop, or the roll back after a failed write) finds them
// changed by its first attempt, which may not have flushed them, and the
// journal goes once this returns. The files are all written before the
// first is flushed, so the disk takes them in one go. Everything played is
// then on the disk, so the caller may remove the journal (or the mark of a
// world half-made).
bool play_journal(const std::string& slot, const std::vector<Entry>& entries, std::string& failed) {
  bool names_changed = false;
  for (const Entry& entry : entries) names_changed = names_changed || entry.removal || entry.making;
  std::vector<std::pair<int, std::string>> played;  // open until flushed
  const auto close_played = [&](bool written) {
    for (const auto& [fd, path] : played) {
      if (written && !disk::fdatasync(fd)) {
        failed = path;
        written = false;
      }
      if (::close(fd) != 0 && written) {
        failed = path;
        written = false;
      }
    }
    played.clear();
    return written;
  };
  for (const Entry& entry : entries) {
    const std::string path = slot + "/" + entry.name;
    failed = path;
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0;
    if (entry.removal) {
      if (!there) continue;
      if (S_ISDIR(st.st_mode) || !disk::unlink(path)) return close_played(false);
      names_changed = true;
      continue;
    }
    names_changed = names_changed || !there;
    const int fd = disk::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return close_played(false);
    played.emplace_back(fd, path);
    bool written = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    for (const auto& [at, bytes] : entry.ranges) written = written && disk::write_at(fd, bytes, at);
    written = written && disk::truncate(fd, static_cast<long long>(entry.size)) && disk::stamp_as_ours(fd);
    if (!written) return close_played(false);
  }
  if (!close_played(true)) return false;
  failed = slot;
  return !names_changed || flush_folder_of(slot + "/.");
}

// The committed journal of the slot, read and checked: 1 whole, 0 none,
// -1 damaged (reported).
int committed_journal(const std::string& folder, std::vector<uint8_t>& bytes, std::vector<Entry>& entries,
                      bool report) {
  const std::string journal = day_journal(folder);
  if (!exists(journal)) return 0;
  if (read_file_bytes(journal, bytes) && read_journal(bytes, entries)) return 1;
  if (report)
    report_file_error("read: it is damaged, so the last day of the game beside it cannot be finished, and both are "
                      "left as they are",
                      journal);
  return -1;
}

// Every file of the slot, and the slot folder, flushed to the disk.
bool flush_slot_files(const std::string& slot, std::string& failed) {
  for (const std::string& name : list_files(slot + "/", "*")) {
    failed = slot + "/" + name;
    if (!flush_file(failed)) return false;
  }
  failed = slot;
  return flush_folder_of(slot + "/.");
}

bool remove_if_there(const std::string& path) { return !exists(path) || disk::unlink(path); }

// Memory held for another slot (the end of its committed day) is let go:
// that slot's next load completes its journal from the disk.
void let_go_of_other_slots(const std::string& slot) {
  if (held_folder().empty() || held_folder() == slot) return;
  close_all_files();
  drop_held_writes();
  committed_in_memory.clear();
  forget_file_images();
}

}  // namespace

std::string day_journal(const std::string& folder) { return slot_path(folder) + ".journal"; }
std::string day_mark(const std::string& folder) { return day_journal(folder) + ".new"; }

bool day_unfinished(const std::string& folder) { return exists(day_mark(folder)) || exists(day_journal(folder)); }

bool day_committed(const std::string& folder) { return exists(day_journal(folder)); }

bool read_file_as_loaded(const std::string& folder, const std::string& name, std::vector<uint8_t>& bytes) {
  const std::string path = slot_path(folder) + "/" + name;
  bool found = read_file_bytes(path, bytes);
  std::vector<uint8_t> journal;
  std::vector<Entry> entries;
  if (committed_journal(folder, journal, entries, false) != 1) return found;
  for (const Entry& entry : entries) {
    if (entry.name != name) continue;
    if (entry.removal) {
      bytes.clear();
      found = false;
      continue;
    }
    if (!found) bytes.clear();
    found = true;
    for (const auto& [at, part] : entry.ranges) {
      if (bytes.size() < at + part.size()) bytes.resize(at + part.size(), 0);
      std::copy(part.begin(), part.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    bytes.resize(entry.size, 0);
  }
  return found;
}

bool begin_day(const std::string& folder) {
  const std::string slot = slot_path(folder);
  if (day_running == slot && held_folder() == slot) return true;
  // A day of another slot left open by a stop is dropped, as a new start
  // of the program would find it.
  if (!day_running.empty() && day_running != slot) forget_running_day();
  let_go_of_other_slots(slot);
  if ((day_running == slot || day_unfinished(folder)) && !roll_back_day(folder)) return false;
  // The mark of a day begun; it takes the journal at the day's end.
  TransactionWriting writing;
  const int fd = disk::open(day_mark(folder), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    report_file_error("written", day_mark(folder));
    return false;
  }
  ::close(fd);
  hold_writes(slot);
  day_running = slot;
  errors_when_day_began = file_errors_reported();
  return true;
}

int file_errors_at_day_start() { return day_running.empty() ? file_errors_reported() : errors_when_day_began; }

bool end_day(const std::string& folder) {
  const std::string slot = slot_path(folder);
  const std::string mark = day_mark(folder);
  const std::string journal = day_journal(folder);
  if (day_running != slot || held_folder() != slot) {
    report_file_error("written", slot);
    return false;
  }
  TransactionWriting writing;
  if (held_images().empty() || !held_writes_change_disk()) {
    // Nothing changed (or only to what the disk has): no journal, no
    // flush, only the mark goes.
    held_writes_unneeded();
    day_running.clear();
    return remove_if_there(mark) || (report_file_error("removed", mark), false);
  }
  // The checksums of the files the day leaves are committed with them.
  if (std::string unread; !hold_slot_sums(slot, unread)) {
    report_file_error("read", unread);
    return false;
  }
  const std::vector<uint8_t> bytes = journal_of_held(slot);
  // 1. The journal, whole on the disk.
  const int fd = disk::open(mark, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  bool written = fd >= 0 && disk::write_at(fd, bytes, 0) && disk::fdatasync(fd);
  if (fd >= 0 && ::close(fd) != 0) written = false;
  if (!written) {
    report_file_error("written", mark);
    return false;
  }
  // 2. The commit.
  if (!disk::rename(mark, journal)) {
    report_file_error("written", journal);
    return false;
  }
  if (!flush_folder_of(journal)) {
    // Not sure to be on the disk: taken back, the day fails whole. Should
    // even that fail, the day goes on to its end.
    report_file_error("written", journal);
    if (disk::unlink(journal)) return false;
  }
  // 3. Written out. From the commit on the day is done: should its files
  // not all be written, memory keeps its end (it holds the day's writes)
  // and the next change of the slot plays the journal first.
  day_running.clear();
  std::vector<Entry> entries;
  std::string failed;
  if (!read_journal(bytes, entries, false) || !play_journal(slot, entries, failed)) {
    report_file_error("written", failed);
    committed_in_memory = slot;
    return false;
  }
  held_writes_done();
  slot_sums_written();
  // Played again, the journal gives the same files: its removal needs no flush.
  remove_if_there(journal);
  return true;
}

bool change_slot(const std::string& folder, const std::function<bool()>& change) {
  const ChangeOfSlotRunning running;
  failed_change_committed = false;
  if (day_running == slot_path(folder) && held_folder() == day_running) return change();
  if (!begin_day(folder)) return false;
  const int errors_before = file_errors_reported();
  const bool changed = change() && file_errors_reported() == errors_before;
  if (changed && end_day(folder)) return true;
  // Once committed the change is done, even when its files could not all be
  // written: the roll back plays its journal again now, and should that fail
  // too, memory holds the change until the next change of the slot (or its
  // next load) has played it.
  const bool stands = changed && (committed_day_in_memory(folder) || day_committed(folder));
  roll_back_day(folder);
  failed_change_committed = stands;
  return stands;
}

bool failed_change_stands() { return failed_change_committed; }

bool roll_back_day(const std::string& folder) {
  const std::string slot = slot_path(folder);
  TransactionWriting writing;
  close_all_files();
  if (day_running == slot) day_running.clear();
  // Memory already holds a committed day's end: kept until its journal is
  // on the files.
  const bool day_end_held = committed_in_memory == slot && held_folder() == slot;
  if (!day_end_held && held_folder() == slot) drop_held_writes();
  std::vector<uint8_t> bytes;
  std::vector<Entry> entries;
  const int journal = committed_journal(folder, bytes, entries, true);
  if (journal < 0) return false;
  if (journal > 0) {
    // Its commit first: a day stopped before its commit was flushed leaves
    // a journal whose name the disk may not keep, and the files it plays
    // must never reach the disk without it.
    if (!flush_folder_of(day_journal(folder))) {
      report_file_error("written", day_journal(folder));
      return false;
    }
    std::string failed;
    const bool played = play_journal(slot, entries, failed);
    if (!played) {
      report_file_error("written", failed);
      return false;
    }
    // As at the end of a day: played again, the journal gives the same
    // files, so one that cannot be removed leaves the slot whole; it is
    // played again by the next change or load.
    remove_if_there(day_journal(folder));
  }
  if (held_folder() == slot) drop_held_writes();
  if (committed_in_memory == slot) committed_in_memory.clear();
  forget_file_images();
  if (!remove_if_there(day_mark(folder))) {
    report_file_error("removed", day_mark(folder));
    return false;
  }
  return true;
}

bool committed_day_in_memory(const std::string& folder) {
  return !committed_in_memory.empty() && committed_in_memory == slot_path(folder);
}

void forget_running_day() {
  close_all_files();
  drop_held_writes();
  day_running.clear();
  committed_in_memory.clear();
  forget_file_images();
}

bool begin_new_world(const std::string& folder) {
  const std::string slot = slot_path(folder);
  TransactionWriting writing;
  let_go_of_other_slots(slot);
  if (held_folder() == slot) drop_held_writes();
  if (day_running == slot) day_running.clear();
  if (committed_in_memory == slot) committed_in_memory.clear();
  const std::string mark = making_mark(folder);
  const int fd = disk::open(mark, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0 || ::close(fd) != 0 || !flush_folder_of(mark)) {
    report_file_error("written", mark);
    return false;
  }
  // The earlier game goes, its unfinished day with it; the mark keeps the
  // slot empty from here on. A journal of that day is gone for good before
  // anything of the new world is written: were its removal lost while the
  // mark's later removal stood, the next load would play the old game's day
  // onto the new world.
  const bool old_day = day_unfinished(folder);
  if (!remove_if_there(day_journal(folder)) || !remove_if_there(day_mark(folder)) ||
      (old_day && !flush_folder_of(day_journal(folder)))) {
    report_file_error("removed", day_journal(folder));
    return false;
  }
  for (const std::string& name : list_files(folder, "*")) {
    if (!remove_file(slot + "/" + name)) {
      report_file_error("removed", slot + "/" + name);
      return false;
    }
  }
  hold_writes(slot);
  return true;
}

bool end_new_world(const std::string& folder) {
  const std::string slot = slot_path(folder);
  TransactionWriting writing;
  close_all_files();
  // The world is written out in one go; the mark keeps the slot empty
  // until it is whole, so it needs no journal.
  std::vector<Entry> entries;
  std::string failed = slot;
  if (held_folder() == slot && !hold_slot_sums(slot, failed)) {
    report_file_error("read", failed);
    return false;
  }
  const std::vector<uint8_t> bytes = held_folder() == slot ? journal_of_held(slot) : std::vector<uint8_t>{};
  const bool written = held_folder() == slot ? read_journal(bytes, entries, false) && play_journal(slot, entries, failed)
                                             : flush_slot_files(slot, failed);
  if (!written) {
    report_file_error("written", failed);
    return false;
  }
  if (held_folder() == slot) {
    held_writes_done();
    slot_sums_written();
  }
  const std::string mark = making_mark(folder);
  if (!disk::unlink(mark)) {
    report_file_error("removed", mark);
    return false;
  }
  // With its mark gone the world is made: a removal that could not be
  // flushed is reported, and the world kept.
  if (!flush_folder_of(mark)) report_file_error("removed", mark);
  return true;
}

void abandon_new_world(const std::string& folder) {
  const std::string slot = slot_path(folder);
  TransactionWriting writing;
  close_all_files();
  if (held_folder() == slot) drop_held_writes();
  forget_file_images();
  // Only a half-made world goes; its mark keeps the slot empty meanwhile.
  if (world_half_made(folder)) remove_if_there(slot + "/gameinfo.dat");
}

bool world_half_made(const std::string& folder) { return exists(making_mark(folder)); }

}  // namespace core
