// Record files: files of fixed-length records addressed by record number from 1.
//
// Open files are served from memory (core/file_images.h): a file is read from
// the disk only when it changed there since the game last read or wrote it,
// which is looked at when it is opened and whenever record 1 is read (where
// every walk over a file starts); every write goes to memory and to the disk
// at once.
//
// Every data file of the game is reached through its stem: the shared working
// buffer `<stem>_rec` and its companions `<stem>_file` (file number),
// `<stem>_len` (record length), `<stem>_pos` (current record) and
// `<stem>_count` (records in the file). The operations below keep those
// companions exactly as the screens expect: open sets the length and the count,
// read and write leave the record in the buffer, a search leaves its result in
// the buffer and the position in `<stem>_pos`.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/record_codec.h"

namespace core {

// ---- Raw files by file number --------------------------------------------

// Open (creating when missing) a file of records of `length` bytes. Returns the
// new file number, or 0 after reporting the failure to the player.
int16_t raw_open(const std::string& path, int32_t length);
// Records in the file: its length over the record length, rounded to the
// nearest whole number (a half going to the even neighbour).
int32_t raw_count(int16_t file);
// Read record p (from 1); bytes past the end of the file read as zeros.
bool raw_read(int16_t file, int32_t p, std::vector<uint8_t>& bytes);
// The bytes stored for record p (from 1), without a copy: fewer than a record
// for a short last record, none past the end (a RecordReader reads the
// missing bytes as zeros). Valid until the file is next written or opened.
// Nothing when the number is not open or p is below 1.
std::optional<std::span<const uint8_t>> raw_record(int16_t file, int32_t p);
// Every record stored in an open file, as one span of bytes (record p at
// (p - 1) times the length; a short last record is cut short), without a
// copy, for a scan that reads each where it lies. The disk is looked at again
// first, as a walk from record 1 does, and every record counts as read.
// Valid until the file is next written or opened. Nothing when the number is
// not open.
std::optional<std::span<const uint8_t>> raw_records(int16_t file);
// The same as the file holds them now, for a scan under way: neither the
// disk is looked at nor anything counted.
std::optional<std::span<const uint8_t>> stored_records(int16_t file);
// Record p (from 1) of such a span: fewer bytes than a record for a short
// last one, none past the end.
inline std::span<const uint8_t> record_in(std::span<const uint8_t> records, int32_t length, int32_t p) {
  if (p < 1 || length <= 0) return {};
  const auto offset = static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(length);
  if (offset >= records.size()) return {};
  return records.subspan(offset, std::min<std::size_t>(static_cast<std::size_t>(length), records.size() - offset));
}
// The numbers of records 1 to `count` of an open file whose id, the two
// bytes at `id_offset` of the record, is `id`, in file order; records past
// the end of the file read as zeros. Answered by the id index kept with the
// file's image (core/file_images.h), not by reading the records; the disk is
// looked at again first, as a walk from record 1 does.
std::vector<int32_t> raw_records_with_id(int16_t file, int32_t count, std::size_t id_offset, int16_t id);
// The first of them, or 0 when none (or the number is not open).
int32_t raw_first_record_with_id(int16_t file, int32_t count, std::size_t id_offset, int16_t id);
// Write record p, replacing it or extending the file. A number not open (a
// failed change of the slot closed every file) writes nothing, reported.
bool raw_write(int16_t file, int32_t p, const std::vector<uint8_t>& bytes);
void raw_close(int16_t file);
// Path and record length of an open file ("" and 0 when the number is not open).
std::string raw_path(int16_t file);
int32_t raw_length(int16_t file);
// Files open at this moment (tests check that routines close what they open).
int open_file_count();
// Close every open file (tests, the end of the program, and a change of the
// slot that failed). The numbers stay taken until their holders close them,
// so a holder that goes on writing is told and never reaches another file.
void close_all_files();

// Records read and written through the engine since the program started:
// every record read, every record written one at a time, and every record of
// a file written whole (a compaction or a rewrite). The benchmarks report
// them per day.
struct RecordTraffic {
  uint64_t reads = 0;
  uint64_t writes = 0;
};
RecordTraffic record_traffic();

// Record count of a file length, as the game computes it.
int32_t record_count_for(long long bytes, int32_t length);

// The twin used to rewrite a data file: "promos.dat" -> "promos.tmp"; a file
// that is not ".dat" gets ".new" added ("incident.tmp" -> "incident.tmp.new").
std::string twin_path(const std::string& path);

// The twin a whole-file tool of the data editor writes before it replaces
// the file: "data/promos.dat" -> "data/newpromos.dat".
std::string new_file_twin_path(const std::string& path);

// The path of a data file in the current data folder.
std::string data_path(std::string_view file_name);

// ---- Stems ---------------------------------------------------------------

// One record file with its working buffer and companions.
template <class Rec>
struct Stem {
  Rec& rec;
  int16_t& file;
  int32_t& len;
  int32_t& pos;
  int32_t& count;
  const char* file_name;  // "wrestler.dat"
};

// A record file under a file number, buffer, position and count of a
// screen's own, so that the shared `<stem>_rec` and `<stem>_pos` keep what
// another screen left in them.
template <class Rec>
struct OwnRecordFile {
  explicit OwnRecordFile(const char* file_name) : stem{rec, file, len, pos, count, file_name} {}
  OwnRecordFile(const OwnRecordFile&) = delete;
  OwnRecordFile& operator=(const OwnRecordFile&) = delete;
  Rec rec{};
  int16_t file = 0;
  int32_t len = 0;
  int32_t pos = 0;
  int32_t count = 0;
  const Stem<Rec> stem;
};

// Open the stem's file in the current data folder (or in `folder` when given:
// "data/" for the database itself). Sets len, file and count.
template <class Rec>
bool open_file(Stem<Rec> s, std::string_view folder = {}) {
  s.len = Rec::length;
  const std::string path = folder.empty() ? data_path(s.file_name) : std::string(folder) + s.file_name;
  s.file = raw_open(path, s.len);
  if (s.file == 0) {
    s.count = 0;
    return false;
  }
  s.count = raw_count(s.file);
  return true;
}

// Opens the stem's file again when its number is no longer open (a failed
// change of the slot closes every record file; a screen that keeps its file
// open calls this after each change). True when the file is open.
template <class Rec>
bool open_again_if_closed(Stem<Rec> s) {
  return !raw_path(s.file).empty() || open_file(s);
}

// Read record p into the working buffer; p becomes the current record.
template <class Rec>
bool read_record(Stem<Rec> s, int32_t p) {
  const auto bytes = raw_record(s.file, p);
  if (!bytes) return false;
  decode_into(s.rec, *bytes);
  s.pos = p;
  return true;
}

// Write the working buffer as record p; writing past the end extends the file
// and the count.
template <class Rec>
bool write_record(Stem<Rec> s, int32_t p) {
  if (s.file == 0) {
    // Never opened, or closed: the record cannot reach its file.
    report_file_error("written", data_path(s.file_name));
    return false;
  }
  if (!raw_write(s.file, p, encode_record(s.rec))) return false;
  s.pos = p;
  if (p > s.count) s.count = p;
  return true;
}

// Append the working buffer after the last record.
template <class Rec>
bool append_record(Stem<Rec> s) {
  return write_record(s, s.count + 1);
}

template <class Rec>
void close_file(Stem<Rec> s) {
  raw_close(s.file);
  s.file = 0;
}

// Sequential search from record 1 for the first record that matches; stops at
// the last record. On a match the buffer holds the record and pos its number;
// on a miss the buffer holds the last record read and the result is false.
// The file must be open.
template <class Rec>
bool find_record(Stem<Rec> s, const std::function<bool(const Rec&)>& matches) {
  for (s.pos = 1; s.pos <= s.count; ++s.pos) {
    if (!read_record(s, s.pos)) return false;
    if (matches(s.rec)) return true;
  }
  return false;
}

// Look-ups by id, for records that keep their id at Rec::id_offset: the same
// records a walk from record 1 to the count finds, through the file's index.

// The first record of the stem's open file with that id, or 0 when none.
template <class Rec>
int32_t first_record_with_id(Stem<Rec> s, int16_t id) {
  return raw_first_record_with_id(s.file, s.count, Rec::id_offset, id);
}

// Every record of the stem's open file with that id, in file order.
template <class Rec>
std::vector<int32_t> records_with_id(Stem<Rec> s, int16_t id) {
  return raw_records_with_id(s.file, s.count, Rec::id_offset, id);
}

// find_record matching on the id, without reading the records on the way:
// on a match the buffer holds the record and pos its number; on a miss the
// buffer holds the last record and pos is one past it, as the walk leaves
// them (a miss is still a miss: callers act on the answer, not the buffer).
template <class Rec>
bool find_record_by_id(Stem<Rec> s, int16_t id) {
  s.pos = 1;
  if (s.count < 1 || raw_length(s.file) == 0) return false;
  if (const int32_t p = first_record_with_id(s, id); p > 0) return read_record(s, p);
  if (!read_record(s, s.count)) return false;
  s.pos = s.count + 1;
  return false;
}

// A walk over every record of the stem's open file, from record 1 to the
// count, that reads each where it is stored: `visit` gets the record's number
// and a View over its bytes (WorkerView, say), and decodes nothing; a record
// it needs whole it reads into the buffer itself. The buffer and pos end on
// the last record, as a walk reading each record into the buffer leaves
// them. False when a record could not be read.
template <class View, class Rec, class Visit>
bool scan_records(Stem<Rec> s, Visit&& visit) {
  auto records = raw_records(s.file);
  if (!records) return false;
  for (int32_t p = 1; p <= s.count; ++p) {
    visit(p, View(record_in(*records, Rec::length, p)));
    // A visit may have written a record: the bytes as they are now.
    records = stored_records(s.file);
    if (!records) return false;
  }
  return s.count < 1 || read_record(s, s.count);
}

// A walk over every record of the stem's open file that acts only on the
// records whose id is one of `ids` (0 is nobody), without reading the
// others: each of them, in file order and once, is read into the buffer
// (pos at its number) and handed to `visit`. The buffer and pos end on the
// last record, as the whole walk leaves them.
template <class Rec>
void walk_records_with_ids(Stem<Rec> s, std::initializer_list<std::span<const int16_t>> ids,
                           const std::function<void(int32_t p)>& visit) {
  std::vector<int32_t> records;
  for (std::span<const int16_t> group : ids) {
    for (int16_t id : group) {
      if (id == 0) continue;
      const std::vector<int32_t> held = records_with_id(s, id);
      records.insert(records.end(), held.begin(), held.end());
    }
  }
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  for (int32_t p : records) {
    if (!read_record(s, p)) return;
    visit(p);
  }
  // The last record, when visited, stays as its visit left the buffer.
  if (s.count >= 1 && (records.empty() || records.back() != s.count)) read_record(s, s.count);
}

// ---- Deleting records: rewriting through the twin --------------------------

// First half of a compaction: write every record the caller keeps to the twin
// (a stale twin is removed first). The data file is not touched. Each record
// passes through the working buffer with pos at its number, as the game's
// loops expect. Returns false, with the failure reported, when the twin could
// not be written; the twin is then removed.
bool copy_kept_records(const std::string& path, int32_t length,
                       const std::function<bool(int32_t pos, const std::vector<uint8_t>& bytes)>& keep,
                       int32_t& kept);

// Second half: replace the data file by its twin in one step.
bool replace_with_twin(const std::string& path);

// Both halves at once: the kept records replace the file through its twin in
// one step. When every record is kept and the file holds nothing else, the
// file is left as it is (a stale twin is still removed).
bool compact_records(const std::string& path, int32_t length,
                     const std::function<bool(int32_t pos, const std::vector<uint8_t>& bytes)>& keep,
                     int32_t& kept);

// Remove from the stem's file (in the current data folder) every record for
// which `remove` answers true. The file must be closed. On success the count
// is the number of records kept.
template <class Rec>
bool compact_file(Stem<Rec> s, const std::function<bool(int32_t pos, const Rec& rec)>& remove) {
  s.len = Rec::length;
  const std::string path = data_path(s.file_name);
  int32_t kept = 0;
  const bool compacted = compact_records(path, s.len, [&](int32_t p, const std::vector<uint8_t>& bytes) {
    s.rec = decode_record<Rec>(bytes);
    s.pos = p;
    return !remove(p, s.rec);
  }, kept);
  if (!compacted) return false;
  s.count = kept;
  return true;
}

// Remove the record at one position.
template <class Rec>
bool delete_record(Stem<Rec> s, int32_t p) {
  return compact_file<Rec>(s, [p](int32_t at, const Rec&) { return at == p; });
}

// Write a complete file of records to its twin and rename it over the file;
// a file already holding exactly those records is left as it is.
bool write_whole_file(const std::string& path, int32_t length, const std::vector<std::vector<uint8_t>>& records);
// The same through the named twin (a stale one is truncated first).
bool write_whole_file(const std::string& path, int32_t length, const std::vector<std::vector<uint8_t>>& records,
                      const std::string& twin);

// Replace a whole file by the given records (the feud slots, the incident
// list): the new file is written completely and then renamed over the old one.
template <class Rec>
bool rewrite_file(Stem<Rec> s, const std::vector<Rec>& records) {
  s.len = Rec::length;
  const std::string path = data_path(s.file_name);
  std::vector<std::vector<uint8_t>> encoded;
  encoded.reserve(records.size());
  for (const Rec& r : records) encoded.push_back(encode_record(r));
  if (!write_whole_file(path, s.len, encoded)) return false;
  s.count = static_cast<int32_t>(records.size());
  return true;
}

// ---- Reading and changing whole files --------------------------------------

// Reads records 1 to the count (or to `records`, reading missing ones as
// zeros) through the stem's working buffer into `all`; the file is closed
// again. False, with the failure reported, when it could not be read.
template <class Rec>
bool read_all_records(Stem<Rec> s, std::vector<Rec>& all, int32_t records = 0) {
  if (!open_file(s)) {
    all.clear();
    return false;
  }
  const int32_t last = records > 0 ? records : s.count;
  // Each record is decoded straight into its place, and the working buffer
  // takes the last one, as reading them one by one through it leaves it.
  all.resize(static_cast<std::size_t>(std::max(last, 0)));
  for (int32_t p = 1; p <= last; ++p) {
    const auto bytes = raw_record(s.file, p);
    if (!bytes) {
      all.resize(static_cast<std::size_t>(p - 1));
      const std::string path = raw_path(s.file);
      close_file(s);
      report_file_error("read", path);
      return false;
    }
    decode_into(all[static_cast<std::size_t>(p - 1)], *bytes);
  }
  if (last >= 1) {
    s.rec = all.back();
    s.pos = last;
  }
  close_file(s);
  return true;
}

// Lets `change` alter every record read as above, answering whether it did.
// When any record changed, the whole file is rewritten through its twin in
// one step; otherwise it is left untouched. False after a reported failure.
template <class Rec>
bool update_records(Stem<Rec> s, const std::function<bool(Rec&)>& change, int32_t records = 0) {
  std::vector<Rec> all;
  if (!read_all_records(s, all, records)) return false;
  bool changed = false;
  for (Rec& rec : all)
    if (change(rec)) changed = true;
  return !changed || rewrite_file(s, all);
}

}  // namespace core
