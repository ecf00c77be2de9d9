// libFuzzer target: whole damaged files in a save slot, put before the load
// (the journal of a day cut short played or refused, then the slot check)
// and the version checks of the database files.
//
// The slot starts whole (two records in every file, version "4" where the
// record has one). The input then damages it, piece by piece: a piece is one
// byte naming the file and what happens to it, two bytes of a number, and
// for some the bytes written: one to four bytes written over the file at an
// offset, the file cut or grown to a length, new contents of that length,
// the file removed, or a folder in its place.
// Beside the record files the slot holds the incident queue and the notepad
// (any bytes); beside the slot lie a day's journal and the mark of a world
// being made, which the input may put there, damaged or not.
// Whatever the damage, nothing may crash, and:
//  - a journal that does not read back whole is refused, naming it, and the
//    slot and the journal are left as they were; the mark lists the slot as
//    empty;
//  - a slot with a file missing, a file that is not whole records, an empty
//    file that must hold records, or a record without version "4" is refused,
//    with a message naming a file of the slot;
//  - a slot that is passed loads: every version check passes and every file
//    opens in the record engine with all its records readable, no error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/slot_check.h"
#include "core/version_checks.h"
#include "fuzz/fuzz_options.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

enum class Need { required, required_not_empty, optional };

template <class Rec>
concept MarkedRecord = requires(Rec rec) { rec.version; };

struct SlotFile {
  const char* name;
  std::size_t length;
  Need need;
  bool marked;                           // every record starts with its version
  bool (*read_all)(int32_t& count);      // through the record engine
  std::vector<uint8_t> whole;            // its contents in the whole slot
};

int errors_seen = 0;
// The slot folder, "/tmp/.../s1/", made when the fuzzer starts.
std::string slot;

// Opens the file in the slot, reads every record and closes it again.
template <class Rec>
bool read_all(Stem<Rec> s, int32_t& count) {
  if (!open_file(s)) return false;
  bool read = true;
  for (int32_t p = 1; p <= s.count; ++p) read = read_record(s, p) && read;
  count = s.count;
  close_file(s);
  return read;
}

template <class Rec>
SlotFile slot_file(const char* name, Need need, Stem<Rec>, bool (*reader)(int32_t&)) {
  Rec rec{};
  if constexpr (MarkedRecord<Rec>) rec.version = "4";
  std::vector<uint8_t> whole = encode_record(rec);
  const std::vector<uint8_t> again = whole;
  whole.insert(whole.end(), again.begin(), again.end());
  return SlotFile{name, static_cast<std::size_t>(Rec::length), need, MarkedRecord<Rec>, reader, whole};
}

#define SLOT_FILE(name, need, stem) \
  slot_file(name, need, stem##_stem, [](int32_t& count) { return read_all(stem##_stem, count); })

std::vector<SlotFile>& slot_files() {
  static std::vector<SlotFile> files = {
      SLOT_FILE("gameinfo.dat", Need::required_not_empty, gameinfo),
      SLOT_FILE("feudinfo.dat", Need::required_not_empty, feud),
      SLOT_FILE("wrestler.dat", Need::required_not_empty, wres),
      SLOT_FILE("promos.dat", Need::required_not_empty, promo),
      SLOT_FILE("staff.dat", Need::required_not_empty, staff),
      SLOT_FILE("teams.dat", Need::required, team),
      SLOT_FILE("stables.dat", Need::required, stb),
      SLOT_FILE("belt.dat", Need::required, belt),
      SLOT_FILE("network.dat", Need::required, net),
      SLOT_FILE("sponsor.dat", Need::required, spo),
      SLOT_FILE("event.dat", Need::required, event),
      SLOT_FILE("tv.dat", Need::required, tv),
      SLOT_FILE("alter.dat", Need::required, alter),
      SLOT_FILE("relate.dat", Need::required, relate),
      SLOT_FILE("news.dat", Need::optional, news),
      SLOT_FILE("history.dat", Need::optional, history),
      SLOT_FILE("match.dat", Need::optional, match),
      SLOT_FILE("incident.tmp", Need::optional, incident),
      // The notepad: any bytes, read as they are.
      SlotFile{"notes.dat", 1, Need::optional, false,
               [](int32_t& count) {
                 std::vector<uint8_t> bytes;
                 const std::string path = slot + "notes.dat";
                 if (!fs::exists(path)) return count = 0, true;
                 const bool read = read_file_bytes(path, bytes);
                 count = static_cast<int32_t>(bytes.size());
                 return read;
               },
               {'a', ' ', 'n', 'o', 't', 'e'}},
      // Beside the slot, as "../s1.journal" and "../s1.making".
      SlotFile{"../s1.journal", 1, Need::optional, false, nullptr, {}},
      SlotFile{"../s1.making", 1, Need::optional, false, nullptr, {}},
  };
  return files;
}

bool beside_the_slot(const SlotFile& file) { return file.read_all == nullptr; }

void fail(const char* what, const std::string& detail = "") {
  std::fprintf(stderr, "slot fuzzer: %s %s\n", what, detail.c_str());
  std::abort();
}

void write_whole_file(const std::string& path, const uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) fail("cannot write", path);
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) fail("cannot write", path);
  ::close(fd);
}

// Puts the file back as it is in the whole slot.
void restore(const SlotFile& file) {
  const std::string path = slot + file.name;
  std::error_code ec;
  if (fs::is_directory(path, ec)) fs::remove_all(path, ec);
  if (beside_the_slot(file)) {
    ::unlink(path.c_str());
    return;
  }
  write_whole_file(path, file.whole.data(), file.whole.size());
}

// Every file of the slot and beside it, as it is on disk.
std::vector<std::pair<std::string, std::vector<uint8_t>>> snapshot() {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const SlotFile& file : slot_files()) {
    std::vector<uint8_t> bytes;
    const std::string path = slot + file.name;
    std::error_code ec;
    const bool there = fs::is_regular_file(path, ec) && read_file_bytes(path, bytes);
    files.emplace_back(there ? "file" : fs::exists(path, ec) ? "other" : "none", bytes);
  }
  return files;
}

// What the slot check must say of the slot as it is on disk: is it damaged?
bool damaged_on_disk() {
  for (const SlotFile& file : slot_files()) {
    if (beside_the_slot(file)) continue;
    const std::string path = slot + file.name;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      if (file.need == Need::optional) continue;
      return true;
    }
    if (!S_ISREG(st.st_mode)) return true;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size % file.length != 0) return true;
    if (size == 0 && file.need == Need::required_not_empty) return true;
    if (!file.marked) continue;
    std::vector<uint8_t> bytes(size);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, bytes.data(), size) != static_cast<ssize_t>(size)) fail("cannot read", path);
    ::close(fd);
    for (std::size_t at = 0; at < size; at += file.length)
      if (bytes[at] != '4') return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::answer_options(*argc, *argv,
                       "usage: slot_fuzzer [libFuzzer options] [corpus folder...]\n"
                       "  puts damaged files in a save slot before its load checks, until stopped or out of time;\n"
                       "  libFuzzer's options: -help=1\n");
  char folder[] = "/tmp/tarnvale-slot-fuzz-XXXXXX";
  if (::mkdtemp(folder) == nullptr) fail("no working folder");
  slot = std::string(folder) + "/s1/";
  fs::create_directory(slot);
  data_folder = slot;
  set_error_reporter([](const std::string&) { ++errors_seen; });
  for (const SlotFile& file : slot_files()) restore(file);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<SlotFile>& files = slot_files();
  enum class Kind { file, missing, folder };
  struct Damage {
    bool touched = false;
    Kind kind = Kind::file;
    std::vector<uint8_t> bytes;
  };
  std::vector<Damage> damage_of(files.size());
  std::size_t at = 0;
  auto take16 = [&] {
    std::size_t value = at < size ? data[at++] : 0;
    if (at < size) value |= static_cast<std::size_t>(data[at++]) << 8;
    return value;
  };
  while (at < size) {
    const uint8_t what = data[at++];
    Damage& d = damage_of[what % files.size()];
    if (!d.touched) d = Damage{true, Kind::file, files[what % files.size()].whole};
    const std::size_t number = take16();
    switch (what / 32 % 8) {
      case 0: case 1: case 2: case 3: {  // bytes written over the file at an offset
        const std::size_t offset = number % (d.bytes.size() + 1);
        const std::size_t length = std::min<std::size_t>(size - at, what / 32 % 4 + 1);
        if (d.bytes.size() < offset + length) d.bytes.resize(offset + length, 0);
        std::copy(data + at, data + at + length, d.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        at += length;
        d.kind = Kind::file;
        break;
      }
      case 4: d.bytes.resize(number % (d.bytes.size() * 2 + 2), 0); d.kind = Kind::file; break;  // cut or grown
      case 5: {  // new contents
        const std::size_t length = std::min(number, size - at);
        d.bytes.assign(data + at, data + at + length);
        at += length;
        d.kind = Kind::file;
        break;
      }
      case 6: d.kind = Kind::missing; break;
      default: d.kind = Kind::folder; break;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Damage& d = damage_of[i];
    if (!d.touched) continue;
    const std::string path = slot + files[i].name;
    ::unlink(path.c_str());
    if (d.kind == Kind::file) write_whole_file(path, d.bytes.data(), d.bytes.size());
    if (d.kind == Kind::folder) fs::create_directory(path);
  }

  // The load: a slot whose world was not made lists as empty; a day cut
  // short is put right first, or the load refused with both kept.
  if (world_half_made(slot) != fs::exists(slot + "../s1.making")) fail("the world's mark is not seen as it is");
  if (day_unfinished(slot)) {
    const auto before = snapshot();
    const int errors_at_start = errors_seen;
    if (!roll_back_day(slot)) {
      if (errors_seen != errors_at_start + 1) fail("a refused journal was not reported once");
      if (snapshot() != before) fail("a refused journal changed the slot");
      for (std::size_t i = 0; i < files.size(); ++i) {
        if (damage_of[i].touched || !fs::is_regular_file(slot + files[i].name)) restore(files[i]);
      }
      return 0;
    }
    for (std::size_t i = 0; i < files.size(); ++i) damage_of[i].touched = true;  // played onto the slot
  }

  const bool damaged = damaged_on_disk();
  const std::string damage = slot_damage(slot);
  if (damaged != !damage.empty()) fail(damaged ? "a damaged slot passed the check" : "a whole slot was refused:", damage);
  if (!damage.empty()) {
    bool named = false;
    for (const SlotFile& file : files)
      if (!beside_the_slot(file)) named = named || damage.find(std::string("\"") + file.name + "\"") != std::string::npos;
    if (!named) fail("the message names no file:", damage);
  }

  // The version checks look at the first record of each database file; on a
  // slot that passed, every one holds.
  const int errors_before = errors_seen;
  const std::array<bool (*)(), 10> checks = {check_belt_version, check_event_version, check_net_version,
                                             check_promo_version, check_spo_version, check_stb_version,
                                             check_staff_version, check_team_version, check_tv_version,
                                             check_wres_version};
  for (auto* check : checks) {
    if (!check() && damage.empty()) fail("a version check failed on a slot that passed");
  }
  if (damage.empty()) {
    for (const SlotFile& file : files) {
      if (beside_the_slot(file)) continue;
      int32_t count = -1;
      if (!file.read_all(count)) fail("a file of a slot that passed cannot be read:", file.name);
      std::error_code ec;
      const auto bytes = fs::exists(slot + file.name, ec) ? fs::file_size(slot + file.name, ec) : 0;
      if (static_cast<std::size_t>(count) != bytes / file.length) fail("the record count is wrong in", file.name);
    }
    if (errors_seen != errors_before) fail("a slot that passed reported a file error");
  }

  // The version checks create a missing file: every touched file (and any
  // file they made) goes back to the whole slot for the next input.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (damage_of[i].touched || beside_the_slot(files[i]) || !fs::is_regular_file(slot + files[i].name))
      restore(files[i]);
  }
  return 0;
}
