// The slot's transaction under failing disks: a fault at any disk call of a
// change of the slot, an error or a stop of the program, leaves a slot that
// loads at the start or at the end of the change, every file whole, and
// nothing outside the slot touched. A change costs what it changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <fstream>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "core/day_transaction.h"
#include "core/file_images.h"
#include "core/files.h"
#include "core/game_state.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/slot_sums.h"
#include "core/text.h"
#include "tests/core/data_folder_fixture.h"
#include "tests/support/crash_states.h"
#include "tests/support/disk_faults.h"

namespace test_slot_faults {
using namespace core;
using common_routines_test::DataFolderTest;
namespace fs = std::filesystem;

namespace {

class SlotFaultTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    game_ = folder_;
    slot_ = game_ / "s1";
    fs::create_directories(slot_);
    fs::create_directories(game_ / "data");
    std::ofstream(game_ / "data" / "promos.dat") << "the database";
    data_folder = slot_.string() + "/";
    std::vector<WrestlerRecord> workers;
    for (int16_t id = 1; id <= 2000; ++id) workers.push_back(worker(id, "Worker " + std::to_string(id)));
    write_file("s1/wrestler.dat", workers);
    write_file("s1/incident.tmp", std::vector<IncidentRecord>(incident_slots, IncidentRecord::blank()));
    std::ofstream(slot_ / "notes.dat") << "a note";
    start_ = disk_faults::files_of(slot_);
    outside_ = disk_faults::names_in(game_);
  }

  // Puts the slot back as it was before the change.
  void reset() {
    forget_running_day();
    for (const auto& [name, bytes] : disk_faults::files_of(slot_))
      if (start_.count(name) == 0) fs::remove(slot_ / name);
    for (const auto& [name, bytes] : start_) std::ofstream(slot_ / name, std::ios::binary) << bytes;
    for (const char* name : {"s1.journal", "s1.journal.new"}) fs::remove(game_ / name);
    errors_.clear();
  }

  // A change like a short day's: one record of a large file, a mail (a file
  // made), the incident list rewritten whole, the notepad removed.
  static bool change() {
    return change_slot(data_folder, [] {
      if (!open_file(wres_stem) || !read_record(wres_stem, 1500)) return false;
      wres_rec.morale = 77;
      const bool written = write_record(wres_stem, 1500);
      close_file(wres_stem);
      add_mail("Owner", "A word.", "None");
      IncidentRecord incident = IncidentRecord::blank();
      incident.kind = 3;
      incident.subject_id = 1500;
      return written && write_incident_list({incident}) && delete_file(data_path("notes.dat"));
    });
  }

  // What the slot loads as after the program's next start.
  std::map<std::string, std::string> as_loaded() {
    if (day_unfinished(data_folder)) {
      EXPECT_TRUE(roll_back_day(data_folder)) << "the slot could not be put right";
    }
    EXPECT_FALSE(day_unfinished(data_folder));
    return disk_faults::files_of(slot_);
  }

  // What the slot loads as after the program's next start, every file as
  // its checksum says.
  std::map<std::string, std::string> checked_load() {
    const auto loaded = as_loaded();
    SlotSums sums;
    if (read_slot_sums(data_folder, sums) > 0) {
      for (const auto& [name, kept] : sums) {
        const auto file = loaded.find(name);
        const std::string bytes = file == loaded.end() ? "" : file->second;
        EXPECT_EQ(sum_damage(name, kept, file != loaded.end(),
                             std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
                  "");
      }
    }
    return loaded;
  }

  // The game folder and the slot folder, as the crash-state model follows them.
  std::vector<fs::path> folders() const { return {fs::canonical(game_), fs::canonical(slot_)}; }

  // A new world of one worker made over whatever the slot holds.
  static bool make_world() {
    if (!begin_new_world(data_folder)) return false;
    WrestlerRecord w;
    w.id = 1;
    return rewrite_file(wres_stem, std::vector<WrestlerRecord>{w}) && end_new_world(data_folder);
  }

  // The slot as a change stopped right after its commit leaves it: the
  // journal committed, not yet played.
  void leave_committed_journal(const std::function<bool()>& made = [] { return change(); }) {
    for (long at = 1; !day_committed(data_folder); ++at) {
      ASSERT_LT(at, 100);
      reset();
      inject_disk_fault({.at = at, .stop = true});
      made();
      clear_disk_fault();
      forget_running_day();
    }
  }

  fs::path game_, slot_;
  std::map<std::string, std::string> start_;
  std::map<std::string, bool> outside_;
};

TEST_F(SlotFaultTest, AChangeKeepsWholeAtEveryFailingOrStoppedDiskCall) {
  reset();
  ASSERT_TRUE(change());
  const auto end = disk_faults::files_of(slot_);
  ASSERT_NE(end, start_);
  EXPECT_EQ(end.count("notes.dat"), 0u);
  disk_faults::walk([this] { reset(); }, [] { change(); },
                    [&] {
                      const auto loaded = as_loaded();
                      EXPECT_TRUE(loaded == start_ || loaded == end) << "the slot is half changed";
                      EXPECT_EQ(disk_faults::names_in(game_), outside_);
                      EXPECT_EQ(disk_faults::files_of(game_ / "data").at("promos.dat"), "the database");
                    });
}

// A failed change is dropped from memory: putting the slot back needs no
// disk at all, so it holds on a disk that refuses every write.
TEST_F(SlotFaultTest, AFailedChangeIsPutBackWithoutTheDisk) {
  reset();
  inject_disk_fault({.at = 1, .stop = true});
  EXPECT_FALSE(change_slot(data_folder, [] {
    add_mail("Owner", "A word.", "None");
    return false;
  }));
  clear_disk_fault();
  forget_running_day();
  EXPECT_EQ(disk_faults::files_of(slot_), start_);
  EXPECT_FALSE(day_unfinished(data_folder));
}

// A change of one record of a large file writes that record and little
// more: the journal holds the changed part and the file's new checksum, and
// the day flushes four times: the journal, its commit, and each of the two
// files it wrote. (The slot's first change sums every file once.)
TEST_F(SlotFaultTest, AChangeCostsWhatItChangedNotTheSlotsSize) {
  reset();
  const auto set_morale = [](int16_t morale) {
    return change_slot(data_folder, [morale] {
      if (!open_file(wres_stem) || !read_record(wres_stem, 1500)) return false;
      wres_rec.morale = morale;
      const bool written = write_record(wres_stem, 1500);
      close_file(wres_stem);
      return written;
    });
  };
  ASSERT_TRUE(set_morale(76));
  const DiskCounts before = disk_counts();
  ASSERT_TRUE(set_morale(77));
  const DiskCounts after = disk_counts();
  EXPECT_EQ(after.flushes - before.flushes, 4);
  // The record and its file's checksum record twice (journal and file), and
  // the journal's frame.
  const long long changed = WrestlerRecord::length + 40;
  EXPECT_LT(after.bytes_written - before.bytes_written, 2 * changed + 200);
  EXPECT_GT(after.bytes_written - before.bytes_written, 2 * changed - 1);
  EXPECT_EQ(read_file<WrestlerRecord>("s1/wrestler.dat").at(1499).morale, 77);
}

// A change whose writes leave every byte as the disk has it commits
// nothing: no journal, no flush, not a byte written. That holds for a record
// written back as it stands and for one changed and then changed back.
TEST_F(SlotFaultTest, AChangeThatChangesNoByteCommitsNothing) {
  reset();
  ASSERT_TRUE(change());  // the slot keeps checksums from here on
  const auto set_morale = [](std::vector<int16_t> values) {
    return change_slot(data_folder, [values] {
      if (!open_file(wres_stem) || !read_record(wres_stem, 1500)) return false;
      bool written = true;
      for (int16_t value : values) {
        if (value >= 0) wres_rec.morale = value;
        written = written && write_record(wres_stem, 1500);
      }
      close_file(wres_stem);
      return written;
    });
  };
  const int16_t morale = read_file<WrestlerRecord>("s1/wrestler.dat").at(1499).morale;
  const auto end = disk_faults::files_of(slot_);
  for (const std::vector<int16_t>& writes : {std::vector<int16_t>{-1}, {static_cast<int16_t>(morale + 1), morale}}) {
    const DiskCounts before = disk_counts();
    EXPECT_TRUE(set_morale(writes));
    const DiskCounts after = disk_counts();
    EXPECT_EQ(after.flushes, before.flushes);
    EXPECT_EQ(after.bytes_written, before.bytes_written);
    EXPECT_FALSE(day_unfinished(data_folder));
    EXPECT_EQ(disk_faults::files_of(slot_), end);
  }
  // A real change after them is written as ever.
  ASSERT_TRUE(set_morale({static_cast<int16_t>(morale + 1)}));
  forget_running_day();
  EXPECT_EQ(read_file<WrestlerRecord>("s1/wrestler.dat").at(1499).morale, morale + 1);
  EXPECT_TRUE(errors_.empty());
}

// A commit flushes each file it wrote once its last write and its length
// are there, and the slot folder once files were made or removed, all
// before the journal goes: only then is the change on the disk without it.
TEST_F(SlotFaultTest, ACommitFlushesEachFileItWroteBeforeTheJournalGoes) {
  reset();
  crash_states::Recording recording;
  ASSERT_TRUE(change());
  const auto& calls = recording.calls;
  const std::string slot = fs::canonical(slot_).string();
  const std::string journal = fs::canonical(game_).string() + "/s1.journal";
  const auto gone = std::find_if(calls.begin(), calls.end(), [&](const DiskCall& c) {
    return c.kind == DiskCall::Kind::unlink && c.path == journal;
  });
  ASSERT_NE(gone, calls.end()) << "the journal was not removed";
  const auto commit = std::find_if(calls.begin(), calls.end(), [&](const DiskCall& c) {
    return c.kind == DiskCall::Kind::rename && c.to == journal;
  });
  ASSERT_LT(commit, gone);
  std::map<int, std::string> open;
  std::map<std::string, bool> unflushed;  // the slot's files written since their last flush
  bool names_unflushed = false;
  for (auto call = commit; call != gone; ++call) {
    const bool in_slot = fs::path(call->path).parent_path().string() == slot;
    switch (call->kind) {
      case DiskCall::Kind::open:
        open[call->fd] = call->path;
        if (in_slot && (call->flags & O_CREAT) != 0) names_unflushed = true;  // made, or perhaps made
        break;
      case DiskCall::Kind::write:
      case DiskCall::Kind::truncate:
        if (fs::path(open[call->fd]).parent_path().string() == slot) unflushed[open[call->fd]] = true;
        break;
      case DiskCall::Kind::flush:
        if (open[call->fd] == slot) names_unflushed = false;
        unflushed[open[call->fd]] = false;
        break;
      case DiskCall::Kind::unlink:
      case DiskCall::Kind::rename:
        if (in_slot) names_unflushed = true;
        break;
      default:
        break;
    }
  }
  std::set<std::string> written;
  for (const auto& [path, waiting] : unflushed) {
    if (path.rfind(slot + "/", 0) == 0) written.insert(fs::path(path).filename().string());
    EXPECT_FALSE(waiting) << path << " was not flushed before the journal went";
  }
  EXPECT_EQ(written, (std::set<std::string>{"checksum.dat", "incident.tmp", "news.dat", "wrestler.dat"}));
  EXPECT_FALSE(names_unflushed) << "the slot folder was not flushed before the journal went";
}

// Every state a power cut could leave during a change (after any disk call,
// with any of the bytes and names not yet flushed lost or kept) loads as the
// slot before the change or after it, every file whole and as its checksum
// says: for a slot without checksums (its first change sums it) and for one
// with them.
TEST_F(SlotFaultTest, EveryStateAPowerCutLeavesLoadsAsBeforeOrAfter) {
  reset();
  const std::vector<fs::path> folders = {fs::canonical(game_), fs::canonical(slot_)};
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("change " + std::to_string(run));
    forget_running_day();
    const crash_states::Disk start = crash_states::read_disk(folders);
    const auto before = disk_faults::files_of(slot_);
    std::vector<DiskCall> calls;
    {
      crash_states::Recording recording;
      ASSERT_TRUE(run == 1 ? change() : change_slot(data_folder, [] {
        add_mail("Owner", "Another word.", "None");
        return write_incident_list({});
      }));
      calls = recording.calls;
    }
    forget_running_day();
    const auto after = disk_faults::files_of(slot_);
    const crash_states::Disk end = crash_states::read_disk(folders);
    std::map<bool, int> loads;  // by whether the change was found made
    crash_states::for_each_state(start, calls, [&](std::size_t made, const crash_states::Disk& disk) {
      SCOPED_TRACE("a power cut after disk call " + std::to_string(made) + " of " + std::to_string(calls.size()));
      forget_running_day();
      crash_states::write_disk(disk);
      const auto loaded = checked_load();
      EXPECT_TRUE(loaded == before || loaded == after) << "the slot is half changed";
      ++loads[loaded == after];
    });
    EXPECT_GT(loads[false], 0);
    EXPECT_GT(loads[true], 0);
    forget_running_day();
    crash_states::write_disk(end);
    if (HasFailure()) return;
  }
  EXPECT_TRUE(errors_.empty());
}

// A journal played again, by the load after a kill or by the roll back after
// a failed write, flushes the slot folder when it makes or removes a file,
// though the first attempt already made or removed it: a power cut after
// the journal's removal then cannot bring back a removed file, nor lose a
// made one, with no journal left to put it right. And it makes its commit
// sure before it plays: a first attempt stopped before the commit's flush
// leaves a journal the disk may yet lose while the files it plays stay.
TEST_F(SlotFaultTest, AJournalPlayedAgainFlushesTheFolderItsFilesCameOrWentFrom) {
  const std::string slot = fs::canonical(slot_).string();
  const auto removes_queue = [] { return delete_file(data_path("incident.tmp")); };
  const auto makes_inbox = [] { return add_mail("Owner", "A word.", "None"), true; };
  // The first call after the commit that matches.
  const auto folder_flush = [&](const DiskCall& call, const DiskCall& before) {
    return call.kind == DiskCall::Kind::flush && before.kind == DiskCall::Kind::open && before.path == slot;
  };
  const auto commit_flush = [&](const DiskCall& call, const DiskCall&) {
    return call.kind == DiskCall::Kind::open && call.path == fs::canonical(game_).string();
  };
  const auto inbox_write = [&](const DiskCall& call, const DiskCall&) {
    return call.kind == DiskCall::Kind::write;  // (after news.dat's open, below)
  };
  const struct {
    const char* what;
    std::function<bool()> change;
    std::function<bool(const DiskCall&, const DiskCall&)> fails;
    std::string after_open;  // the call that fails comes after this file's open
    bool stop;
  } cases[] = {
      {"a file removed, the program stopped at the folder's flush", removes_queue, folder_flush, "", true},
      {"a file made, the program stopped at the folder's flush", makes_inbox, folder_flush, "", true},
      {"a file removed, then EIO on the write of a file made",
       [&] { return removes_queue() && makes_inbox(); }, inbox_write, slot + "/news.dat", false},
      // The commit not yet flushed: the load makes it sure before it plays.
      {"a file made, the program stopped at the commit's flush", makes_inbox, commit_flush, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    const auto before = disk_faults::files_of(slot_);
    const crash_states::Disk start = crash_states::read_disk(folders());
    long fail_at = 0;
    {
      crash_states::Recording recording;
      ASSERT_TRUE(change_slot(data_folder, c.change));
      const auto& calls = recording.calls;
      const auto commit = std::find_if(calls.begin(), calls.end(), [](const DiskCall& call) {
        return call.kind == DiskCall::Kind::rename && call.to.ends_with("/s1.journal");
      });
      ASSERT_NE(commit, calls.end());
      bool opened = c.after_open.empty();
      for (auto call = commit + 1; call != calls.end() && fail_at == 0; ++call) {
        if (call->kind == DiskCall::Kind::open && call->path == c.after_open) opened = true;
        if (opened && c.fails(*call, *(call - 1))) fail_at = recording.operations[call - calls.begin()];
      }
    }
    ASSERT_GT(fail_at, 0) << "no such call";
    forget_running_day();
    const auto after = disk_faults::files_of(slot_);
    ASSERT_NE(after, before);

    reset();
    std::vector<DiskCall> calls;
    {
      crash_states::Recording recording;
      inject_disk_fault({.at = fail_at, .error = EIO, .stop = c.stop});
      change_slot(data_folder, c.change);
      clear_disk_fault();
      forget_running_day();
      if (c.stop) {
        ASSERT_TRUE(day_committed(data_folder));
        EXPECT_TRUE(roll_back_day(data_folder));  // the next load
      }
      calls = recording.calls;
    }
    EXPECT_FALSE(day_unfinished(data_folder));
    EXPECT_EQ(disk_faults::files_of(slot_), after);
    bool half = false;  // told once a case
    crash_states::for_each_state(start, calls, [&](std::size_t made, const crash_states::Disk& disk) {
      SCOPED_TRACE("a power cut after disk call " + std::to_string(made) + " of " + std::to_string(calls.size()));
      if (half) return;
      forget_running_day();
      crash_states::write_disk(disk);
      const auto loaded = checked_load();
      half = loaded != before && loaded != after;
      EXPECT_FALSE(half) << "the slot is half changed";
    });
    errors_.clear();
  }
}

// A journal left by the game before journals said which files they make is
// still played, and its folder flushed as though each of its files were
// made: the names of the slot are sure before the journal goes.
TEST_F(SlotFaultTest, AJournalOfTheFirstFormIsPlayedWithItsFolderFlushed) {
  // A change that makes a file and removes none.
  const auto mail = [] { return change_slot(data_folder, [] { return add_mail("Owner", "A word.", "None"), true; }); };
  reset();
  ASSERT_TRUE(mail());
  forget_running_day();
  const auto after = disk_faults::files_of(slot_);
  leave_committed_journal(mail);
  errors_.clear();  // the stops' own
  const std::string journal = day_journal(data_folder);
  std::ifstream in(journal, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  ASSERT_EQ(bytes.substr(0, 4), "TVJ2");
  // The first form: its own start and no file marked as made, summed again.
  bytes[3] = '1';
  const std::size_t body = bytes.size() - 20;
  for (std::size_t at = 4; at < body;) {
    const std::size_t name_size = static_cast<uint8_t>(bytes[at + 1]) | static_cast<uint8_t>(bytes[at + 2]) << 8;
    const bool removal = bytes[at] == 2;
    if (bytes[at] == 3) bytes[at] = 1;
    at += 3 + name_size;
    if (removal) continue;
    uint64_t ranges = 0;
    for (int k = 0; k < 4; ++k) ranges |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + 8 + k])) << (8 * k);
    at += 12;
    for (uint64_t r = 0; r < ranges; ++r) {
      uint64_t length = 0;
      for (int k = 0; k < 8; ++k) length |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + 8 + k])) << (8 * k);
      at += 16 + length;
    }
  }
  uint64_t sum = 14695981039346656037ull;
  for (std::size_t at = 0; at < body; ++at) sum = (sum ^ static_cast<uint8_t>(bytes[at])) * 1099511628211ull;
  for (int k = 0; k < 8; ++k) bytes[body + 12 + k] = static_cast<char>(sum >> (8 * k));
  std::ofstream(journal, std::ios::binary | std::ios::trunc) << bytes;
  // Played with the names already changed, as a load after a stop finds them.
  for (const auto& [name, file] : after) std::ofstream(slot_ / name, std::ios::binary) << file;
  ASSERT_EQ(disk_faults::files_of(slot_), after);
  std::vector<DiskCall> calls;
  {
    crash_states::Recording recording;
    ASSERT_TRUE(roll_back_day(data_folder));
    calls = recording.calls;
  }
  EXPECT_EQ(disk_faults::files_of(slot_), after);
  const std::string slot = fs::canonical(slot_).string();
  EXPECT_NE(std::find_if(calls.begin(), calls.end(), [&](const DiskCall& call) {
              return call.kind == DiskCall::Kind::open && call.path == slot;
            }),
            calls.end())
      << "the slot folder was not flushed";
  EXPECT_TRUE(errors_.empty());
}

// Every state a power cut could leave of a change stopped or failed at any
// disk call and then played again, by the next load or by the roll back,
// loads as the slot before the change or after it, every file as its
// checksum says. The change makes a file and removes one.
TEST_F(SlotFaultTest, EveryStateAPowerCutLeavesOfAChangePlayedAgainLoadsAsBeforeOrAfter) {
  reset();
  ASSERT_TRUE(change());  // the slot keeps checksums from here on, and no notes
  forget_running_day();
  start_ = disk_faults::files_of(slot_);
  const auto next_change = [] {
    return change_slot(data_folder, [] {
      add_mail("Owner", "Another word.", "None");
      return write_notes("A new note.") && delete_file(data_path("incident.tmp"));
    });
  };
  reset();
  ASSERT_TRUE(next_change());
  forget_running_day();
  const auto after = disk_faults::files_of(slot_);
  ASSERT_EQ(after.count("incident.tmp"), 0u);
  ASSERT_EQ(after.count("notes.dat"), 1u);
  crash_states::for_each_state_played_again(
      folders(), [this] { reset(); }, [&] { next_change(); },
      [] {
        if (day_unfinished(data_folder)) roll_back_day(data_folder);
      },
      [&] {
        const auto loaded = checked_load();
        EXPECT_TRUE(loaded == start_ || loaded == after) << "the slot is half changed";
      });
  errors_.clear();
}

// A new world made over a slot whose last day was committed and not yet
// played removes that day's journal for good before the world is made:
// were it left, the next load would play the old game's day onto the new
// world. Every state a power cut leaves of it, or of it stopped or failed
// at any disk call and then loaded, lists as empty (the world half-made),
// loads as the old game with its day played, or as the whole new world.
TEST_F(SlotFaultTest, ANewWorldOverACommittedJournalTakesNoneOfItsDay) {
  reset();
  ASSERT_TRUE(change());
  forget_running_day();
  const auto old_game = disk_faults::files_of(slot_);
  leave_committed_journal();
  const crash_states::Disk start = crash_states::read_disk(folders());
  const auto set_up = [&] {
    forget_running_day();
    crash_states::write_disk(start);
    errors_.clear();
  };
  set_up();
  ASSERT_TRUE(make_world());
  forget_running_day();
  const auto new_world = disk_faults::files_of(slot_);
  ASSERT_FALSE(day_unfinished(data_folder));
  const auto check = [&] {
    if (world_half_made(data_folder)) return;  // the slot lists as empty
    const auto loaded = checked_load();
    EXPECT_TRUE(loaded == old_game || loaded == new_world) << "the new world took some of the old game";
  };
  // Made whole, and cut at any moment.
  set_up();
  std::vector<DiskCall> calls;
  {
    crash_states::Recording recording;
    ASSERT_TRUE(make_world());
    calls = recording.calls;
  }
  crash_states::for_each_state(start, calls, [&](std::size_t made, const crash_states::Disk& disk) {
    SCOPED_TRACE("a power cut after disk call " + std::to_string(made) + " of " + std::to_string(calls.size()));
    forget_running_day();
    crash_states::write_disk(disk);
    check();
  });
  if (HasFailure()) return;
  // Stopped or failed at any disk call, then loaded.
  crash_states::for_each_state_played_again(
      folders(), set_up, [] { make_world(); },
      [] {
        if (!world_half_made(data_folder) && day_unfinished(data_folder)) roll_back_day(data_folder);
      },
      check);
  set_up();
  errors_.clear();
}

// The checksums a commit records match the files it leaves, however it
// reached them: the blocks a change left alone keep their sums from the
// last commit, the rest are summed again, and a file changed behind the
// game's back is summed whole.
TEST_F(SlotFaultTest, ChecksumsKeptInBlocksMatchTheFilesLeft) {
  reset();
  const auto expect_sums_match = [&] {
    SlotSums sums;
    ASSERT_EQ(read_slot_sums(data_folder, sums), 1);
    const auto files = disk_faults::files_of(slot_);
    for (const auto& [name, kept] : sums) {
      SCOPED_TRACE(name);
      const auto file = files.find(name);
      if (file == files.end()) {
        EXPECT_EQ(kept.length, FileSum::absent);
        continue;
      }
      const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->second.data()), file->second.size());
      EXPECT_EQ(kept, (FileSum{static_cast<long long>(bytes.size()), file_sum(bytes), SumFormat::blocks}));
    }
  };
  const auto mails = [](int count) {
    return change_slot(data_folder, [count] {
      for (int k = 0; k < count; ++k) add_mail("Owner", "Word " + std::to_string(k), "None");
      return true;
    });
  };
  const std::function<bool()> changes[] = {
      [] { return change(); },
      [&] { return mails(1); },
      [&] { return mails(80); },  // across several blocks
      [] {
        return change_slot(data_folder, [] {
          if (!open_file(wres_stem) || !read_record(wres_stem, 700)) return false;
          wres_rec.morale = 5;
          const bool written = write_record(wres_stem, 700);
          close_file(wres_stem);
          return written;
        });
      },
      [&] {
        // Another program adds to the inbox; the game's next mail follows it.
        std::ofstream(slot_ / "news.dat", std::ios::binary | std::ios::app) << std::string(MailRecord::length, 'x');
        return mails(1);
      },
      [&] {
        return change_slot(data_folder, [] {
          return delete_file(data_path("news.dat")) && (add_mail("Owner", "A fresh inbox.", "None"), true);
        });
      },
  };
  for (std::size_t k = 0; k < std::size(changes); ++k) {
    SCOPED_TRACE("change " + std::to_string(k + 1));
    ASSERT_TRUE(changes[k]());
    expect_sums_match();
  }
  EXPECT_TRUE(errors_.empty());
}

// A slot whose checksums were made by content_sum over each whole file
// (before they were kept in blocks) is checked by them as it is, and its
// next commit sums it again in blocks.
TEST_F(SlotFaultTest, ChecksumsOfTheFirstFormatStillCheckTheSlot) {
  reset();
  const auto files = disk_faults::files_of(slot_);
  std::string sums;
  const auto add = [&](const std::string& name, long long length, uint64_t sum) {
    uint8_t record[40];
    for (std::size_t i = 0; i < 16; ++i) record[i] = i < name.size() ? static_cast<uint8_t>(name[i]) : ' ';
    for (int b = 0; b < 8; ++b) {
      record[16 + b] = static_cast<uint8_t>(static_cast<uint64_t>(length) >> (8 * b));
      record[24 + b] = static_cast<uint8_t>(sum >> (8 * b));
    }
    const uint64_t check = content_sum(std::span<const uint8_t>(record, 32));
    for (int b = 0; b < 8; ++b) record[32 + b] = static_cast<uint8_t>(check >> (8 * b));
    sums.append(reinterpret_cast<const char*>(record), 40);
  };
  add("checksum.dat", static_cast<long long>(summed_slot_files().size()), 0);
  for (std::string_view name : summed_slot_files()) {
    const auto file = files.find(std::string(name));
    if (file == files.end()) {
      add(std::string(name), FileSum::absent, 0);
      continue;
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->second.data()), file->second.size());
    add(std::string(name), static_cast<long long>(bytes.size()), content_sum(bytes));
  }
  std::ofstream(slot_ / "checksum.dat", std::ios::binary) << sums;
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "after a change" : "as saved");
    SlotSums kept;
    ASSERT_EQ(read_slot_sums(data_folder, kept), 1);
    const auto now = disk_faults::files_of(slot_);
    for (const auto& [name, sum] : kept) {
      EXPECT_EQ(sum.format, changed ? SumFormat::blocks : SumFormat::whole_files);
      const auto file = now.find(name);
      const std::string bytes = file == now.end() ? "" : file->second;
      EXPECT_EQ(sum_damage(name, sum, file != now.end(),
                           std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
                "");
    }
    // A changed byte is still found.
    if (!changed) {
      std::string worker = now.at("wrestler.dat");
      worker[100] ^= 1;
      EXPECT_NE(sum_damage("wrestler.dat", kept.at("wrestler.dat"), true,
                           std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(worker.data()), worker.size())),
                "");
      ASSERT_TRUE(change());
    }
  }
}

// A journal left by a day cut short after its commit is checked whole before
// it is played; a damaged one is refused, naming it, and both are kept.
TEST_F(SlotFaultTest, ADamagedJournalIsRefusedAndKept) {
  reset();
  const std::string journal = day_journal(data_folder);
  // The journal of a day stopped right after its commit.
  for (long at = 1; !day_committed(data_folder); ++at) {
    ASSERT_LT(at, 100);
    reset();
    inject_disk_fault({.at = at, .stop = true});
    change();
    clear_disk_fault();
    forget_running_day();
  }
  std::ifstream in(journal, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const struct {
    const char* what;
    std::string bytes;
  } damages[] = {
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"empty", ""},
      {"a bit flipped", std::string(whole).replace(whole.size() / 3, 1, 1, static_cast<char>(whole[whole.size() / 3] ^ 4))},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << damage.bytes;
    errors_.clear();
    EXPECT_FALSE(roll_back_day(data_folder));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("s1.journal"), std::string::npos) << errors_[0];
    EXPECT_EQ(disk_faults::files_of(slot_), start_);
    EXPECT_TRUE(fs::exists(journal));
  }
  std::ofstream(journal, std::ios::binary | std::ios::trunc) << whole;
  EXPECT_TRUE(roll_back_day(data_folder));
  EXPECT_EQ(disk_faults::files_of(slot_).count("notes.dat"), 0u);
}

// Once the world's mark is gone the world is made: a failed flush of the
// folder after the mark's removal (the world's last disk call) is reported,
// the world is kept, and giving the slot up then deletes nothing.
TEST_F(SlotFaultTest, AWorldWhoseMarkIsGoneIsKeptWhenItsLastFlushFails) {
  const auto make_world = [] {
    if (!begin_new_world(data_folder)) return false;
    WrestlerRecord w;
    w.id = 1;
    return rewrite_file(wres_stem, std::vector<WrestlerRecord>{w}) && end_new_world(data_folder);
  };
  const long calls = disk_faults::calls_of([this] { reset(); }, [&] { make_world(); });
  reset();
  inject_disk_fault({.at = calls, .error = EIO, .stop = false});
  EXPECT_TRUE(make_world());
  clear_disk_fault();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_FALSE(world_half_made(data_folder));
  abandon_new_world(data_folder);
  EXPECT_TRUE(fs::exists(slot_ / "wrestler.dat"));
  errors_.clear();

  // The mark still there: the half-made world is given up.
  reset();
  ASSERT_TRUE(begin_new_world(data_folder));
  ASSERT_TRUE(rewrite_file(wres_stem, std::vector<WrestlerRecord>{WrestlerRecord{}}));
  abandon_new_world(data_folder);
  EXPECT_TRUE(world_half_made(data_folder));
  EXPECT_FALSE(fs::exists(slot_ / "wrestler.dat"));
  fs::remove(game_ / "s1.making");
}

// While screen code runs, a write to a slot's file outside the slot's
// transaction is refused and reported to the watcher; inside a change of
// the slot it goes through, and test or tool code outside screens is free.
TEST_F(SlotFaultTest, ScreenCodeWritesToTheSlotOnlyThroughItsTransaction) {
  reset();
  std::vector<std::string> refused;
  set_slot_write_watcher([&](const std::string& path) { refused.push_back(path); });
  const auto write_worker = [] {
    if (!open_file(wres_stem) || !read_record(wres_stem, 3)) return false;
    wres_rec.morale = 12;
    const bool written = write_record(wres_stem, 3);
    close_file(wres_stem);
    return written;
  };
  {
    const WatchedScreenCode screen;
    EXPECT_FALSE(write_worker());
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("s1/wrestler.dat"), std::string::npos) << refused[0];
    EXPECT_EQ(read_file<WrestlerRecord>("s1/wrestler.dat").at(2).morale, 0);
    // A missing file of the slot is only looked at: nothing is made.
    EXPECT_TRUE(open_file(feud_stem));
    close_file(feud_stem);
    EXPECT_FALSE(fs::exists(slot_ / "feudinfo.dat"));
    EXPECT_TRUE(change_slot(data_folder, write_worker));
    EXPECT_EQ(refused.size(), 1u);
    EXPECT_EQ(read_file<WrestlerRecord>("s1/wrestler.dat").at(2).morale, 12);
  }
  EXPECT_TRUE(write_worker());
  EXPECT_EQ(refused.size(), 1u);
  set_slot_write_watcher({});
  errors_.clear();
}

// Only plain files are opened: a folder or a pipe in a file's place is a
// file that cannot be opened, never a wait.
TEST_F(SlotFaultTest, AFolderOrAPipeInAFilesPlaceFailsAtOnce) {
  reset();
  fs::remove(slot_ / "incident.tmp");
  fs::create_directories(slot_ / "incident.tmp");
  EXPECT_EQ(raw_open(data_path("incident.tmp"), IncidentRecord::length), 0);
  fs::remove(slot_ / "incident.tmp");
  ASSERT_EQ(::mkfifo((slot_ / "incident.tmp").c_str(), 0600), 0);
  EXPECT_EQ(raw_open(data_path("incident.tmp"), IncidentRecord::length), 0);
  fs::remove(slot_ / "incident.tmp");
  EXPECT_EQ(errors_.size(), 2u);
}

}  // namespace
}  // namespace test_slot_faults
