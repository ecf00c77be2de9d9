// The record engine: counting, reading, writing, appending and compacting
// files of fixed-length records through a stem's working buffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/file_images.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/record_view.h"
#include "data_folder_fixture.h"


namespace test_record_file {
namespace fs = std::filesystem;
using namespace core;

namespace {

// A small record: a 6-character name and a 2-byte number, 8 bytes in all.
struct TinyRecord {
  // Must equal the bytes read and write handle: 6 for the name plus 2 for the number.
  static constexpr int32_t length = 8;
  std::string name;
  int16_t number = 0;
  // Fields are read in the same order write stores them.
  void read(RecordReader& r) {
    r.text(name, 6);
    number = r.i16();
  }
  void write(RecordWriter& w) const {
    w.text(name, 6);
    w.i16(number);
  }
};

// Globals that the stem binds by reference: the buffer, the file number (0 when not open), the
// record length, the current position and the record count.
TinyRecord tiny_rec;
int16_t tiny_file = 0;
int32_t tiny_len = 0;
int32_t tiny_pos = 0;
int32_t tiny_count = 0;
const Stem<TinyRecord> tiny{tiny_rec, tiny_file, tiny_len, tiny_pos, tiny_count, "tiny.dat"};

class RecordFileTest : public common_routines_test::DataFolderTest {
 protected:
  // Creates a file of a raw size, so a test can give it a part record.
  void write_bytes(const std::string& name, std::size_t size, char fill = 'x') {
    std::ofstream(file(name), std::ios::binary) << std::string(size, fill);
  }

  // Write records named "a", "b", ... numbered 1, 2, ...
  void write_records(int n) {
    open_file(tiny);
    for (int i = 1; i <= n; ++i) {
      tiny_rec.name = std::string(1, static_cast<char>('a' + i - 1));
      tiny_rec.number = static_cast<int16_t>(i);
      append_record(tiny);
    }
    close_file(tiny);
  }

  // Reads every record 1 to count through the stem, leaving tiny_pos one past the last record and
  // the file closed.
  std::vector<int16_t> numbers_in_file() {
    std::vector<int16_t> numbers;
    open_file(tiny);
    for (tiny_pos = 1; tiny_pos <= tiny_count; ++tiny_pos) {
      read_record(tiny, tiny_pos);
      numbers.push_back(tiny_rec.number);
    }
    close_file(tiny);
    return numbers;
  }

};

// Text is cut or space-padded to exactly width bytes, and reading at that width returns the
// padding as well.
TEST(RecordCodec, FixedTextIsCutOrPaddedAndTrimsBack) {
  struct Case {
    std::string value;
    std::size_t width;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"Maelis", 10, "Maelis    "},
      {"A name far too long", 6, "A name"},
      {"", 3, "   "},
      {"Exact", 5, "Exact"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    RecordWriter w(bytes);
    w.text(c.value, c.width);
    ASSERT_EQ(bytes.size(), c.width);
    RecordReader r(bytes);
    EXPECT_EQ(r.text(c.width), c.stored);
  }
}

// -2 is stored as FE FF and 0x01020304 puts its low byte 04 first. flag_true takes two bytes of FF
// that read back as -1, and a date takes 8 bytes.
TEST(RecordCodec, IntegersFlagsAndDatesAreLittleEndian) {
  std::vector<uint8_t> bytes;
  RecordWriter w(bytes);
  w.i16(-2);
  w.i32(0x01020304);
  w.flag(flag_true);
  w.date(29221.0);
  ASSERT_EQ(bytes.size(), 2u + 4u + 2u + 8u);
  EXPECT_EQ(bytes[0], 0xFE);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(bytes[2], 0x04);
  EXPECT_EQ(bytes[5], 0x01);
  EXPECT_EQ(bytes[6], 0xFF);
  EXPECT_EQ(bytes[7], 0xFF);
  RecordReader r(bytes);
  EXPECT_EQ(r.i16(), -2);
  EXPECT_EQ(r.i32(), 0x01020304);
  EXPECT_EQ(r.flag(), -1);
  EXPECT_EQ(r.date(), 29221.0);
}

// Bytes missing past the end read as zeros, for text and for numbers.
TEST(RecordCodec, ReadingPastTheBytesGivesZeros) {
  const std::vector<uint8_t> bytes = {'A', 'B'};
  RecordReader r(bytes);
  EXPECT_EQ(r.text(4), std::string("AB\0\0", 4));
  EXPECT_EQ(r.i16(), 0);
}

TEST_F(RecordFileTest, CountRoundsToTheNearestWholeRecordHalfToEven) {
  struct Case {
    std::size_t bytes;
    int32_t count;
  };
  // Records of 8 bytes: 0, 1.5, 2.5, 2.4, 3 and 3.5 records.
  for (const Case& c : std::vector<Case>{{0, 0}, {12, 2}, {20, 2}, {19, 2}, {24, 3}, {28, 4}}) {
    write_bytes("tiny.dat", c.bytes);
    ASSERT_TRUE(open_file(tiny));
    EXPECT_EQ(tiny_count, c.count) << c.bytes << " bytes";
    EXPECT_EQ(tiny_len, 8);
    close_file(tiny);
  }
}

// A missing file is created empty and still gets a nonzero file number.
TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmpty) {
  ASSERT_FALSE(fs::exists(file("tiny.dat")));
  ASSERT_TRUE(open_file(tiny));
  EXPECT_EQ(tiny_count, 0);
  EXPECT_NE(tiny_file, 0);
  close_file(tiny);
  EXPECT_TRUE(fs::exists(file("tiny.dat")));
  EXPECT_EQ(fs::file_size(file("tiny.dat")), 0u);
}

TEST_F(RecordFileTest, AppendingToAMissingFileMakesRecordOne) {
  write_records(1);
  EXPECT_EQ(fs::file_size(file("tiny.dat")), 8u);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1}));
}

// read_record sets tiny_pos, so writing back at tiny_pos replaces record 2 in place.
TEST_F(RecordFileTest, AppendsFollowOneAnotherAndWriteReplacesInPlace) {
  write_records(3);
  open_file(tiny);
  read_record(tiny, 2);
  EXPECT_EQ(tiny_pos, 2);
  tiny_rec.number = 20;
  write_record(tiny, tiny_pos);
  close_file(tiny);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 20, 3}));
}

// 10 bytes round to a count of 1, yet record 2 can still be read: its two stray bytes come first,
// then zeros.
TEST_F(RecordFileTest, AShortLastRecordReadsAsIfPaddedWithZeros) {
  write_records(1);
  std::ofstream(file("tiny.dat"), std::ios::binary | std::ios::app) << "zz";  // 1.25 records
  open_file(tiny);
  ASSERT_EQ(tiny_count, 1);
  read_record(tiny, 2);  // beyond the count: only the two stray bytes exist
  EXPECT_EQ(tiny_rec.name, std::string("zz\0\0\0\0", 6));
  EXPECT_EQ(tiny_rec.number, 0);
  close_file(tiny);
}

TEST_F(RecordFileTest, ReadingEveryRecordLeavesThemAsReadOneByOneAndTheBufferOnTheLast) {
  write_records(3);
  // 24 + 5 = 29 bytes, or 3.625 records, which rounds to a count of 4.
  std::ofstream(file("tiny.dat"), std::ios::binary | std::ios::app) << "zzzzz";  // 3.6 records: 4
  std::vector<TinyRecord> one_by_one;
  open_file(tiny);
  for (int32_t p = 1; p <= tiny_count; ++p) {
    read_record(tiny, p);
    one_by_one.push_back(tiny_rec);
  }
  close_file(tiny);
  ASSERT_EQ(one_by_one.size(), 4u);

  // A vector that held other records, longer and with other names.
  std::vector<TinyRecord> all(6, TinyRecord{"a much longer name", 99});
  tiny_rec = TinyRecord{"stale", 7};
  tiny_pos = 0;
  // read_all_records opens and closes the file itself and resizes the vector to the count, here 6
  // down to 4. It leaves the buffer and tiny_pos on the last record, as a loop of read_record
  // would.
  ASSERT_TRUE(read_all_records(tiny, all));
  ASSERT_EQ(all.size(), one_by_one.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_EQ(all[k].name, one_by_one[k].name) << k;
    EXPECT_EQ(all[k].number, one_by_one[k].number) << k;
  }
  EXPECT_EQ(all[3].name, std::string("zzzzz\0", 6));
  EXPECT_EQ(tiny_rec.name, all[3].name);
  EXPECT_EQ(tiny_pos, 4);
  EXPECT_EQ(open_file_count(), 0);
}

TEST_F(RecordFileTest, AScanSeesEveryRecordWhereItIsStoredAndWhatItsVisitsWrote) {
  write_records(4);
  ASSERT_TRUE(open_file(tiny));
  std::vector<std::pair<int32_t, int16_t>> seen;
  // view.i16(6) reads the number at byte offset 6, after the 6-byte name. Each record is read only
  // when the scan reaches it, so record 3 shows the 30 written during record 2's visit.
  const bool scanned = scan_records<RecordView>(tiny, [&](int32_t p, const RecordView& view) {
    seen.emplace_back(p, view.i16(6));
    // The visit of record 2 changes record 3 before the scan reaches it.
    if (p == 2) {
      tiny_rec = TinyRecord{"c", 30};
      write_record(tiny, 3);
    }
  });
  EXPECT_TRUE(scanned);
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int16_t>>{{1, 1}, {2, 2}, {3, 30}, {4, 4}}));
  EXPECT_EQ(tiny_rec.number, 4) << "the buffer ends on the last record";
  EXPECT_EQ(tiny_pos, 4);
  close_file(tiny);
}

TEST_F(RecordFileTest, SearchStopsAtTheLastRecord) {
  write_records(3);
  open_file(tiny);
  EXPECT_TRUE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 2; }));
  EXPECT_EQ(tiny_pos, 2);
  EXPECT_EQ(tiny_rec.number, 2);
  EXPECT_FALSE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 9; }));
  // With no match, tiny_pos ends at count + 1.
  EXPECT_EQ(tiny_pos, 4);  // one past the last record: nothing matched
  close_file(tiny);
}

TEST_F(RecordFileTest, CompactionKeepsOrderAndRenumbers) {
  write_records(5);
  // The predicate marks records to drop: the even numbers go, the survivors keep their order and
  // are renumbered, and the count is updated.
  ASSERT_TRUE(compact_file<TinyRecord>(tiny, [](int32_t, const TinyRecord& r) { return r.number % 2 == 0; }));
  EXPECT_EQ(tiny_count, 3);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 3, 5}));
  EXPECT_FALSE(fs::exists(file("tiny.tmp")));
}

TEST_F(RecordFileTest, CompactionOverAStaleLargerTwinLeavesNoStaleRecord) {
  write_records(2);
  // A stale twin larger than the result must not leave its extra bytes behind: the result is
  // exactly one record long.
  write_bytes("tiny.tmp", 8 * 10, 'q');  // left behind by an interrupted run
  ASSERT_TRUE(delete_record(tiny, 1));
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{2}));
  EXPECT_EQ(fs::file_size(file("tiny.dat")), 8u);
}

TEST_F(RecordFileTest, DeletingTheOnlyRecordLeavesAnEmptyFile) {
  write_records(1);
  ASSERT_TRUE(delete_record(tiny, 1));
  EXPECT_EQ(tiny_count, 0);
  EXPECT_EQ(fs::file_size(file("tiny.dat")), 0u);
  open_file(tiny);
  EXPECT_EQ(tiny_count, 0);
  close_file(tiny);
}

TEST_F(RecordFileTest, AnInterruptedCompactionLeavesTheOriginalWhole) {
  write_records(4);
  const std::string path = data_path("tiny.dat");
  int32_t kept = 0;
  // The twin is written, then the run stops before the rename.
  ASSERT_TRUE(copy_kept_records(path, 8, [](int32_t pos, const std::vector<uint8_t>&) { return pos != 1; }, kept));
  EXPECT_EQ(kept, 3);
  EXPECT_TRUE(fs::exists(file("tiny.tmp")));
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3, 4}));
  // The next compaction starts afresh over the stale twin.
  ASSERT_TRUE(delete_record(tiny, 4));
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_FALSE(fs::exists(file("tiny.tmp")));
}

TEST_F(RecordFileTest, RewritingAWholeFileReplacesItInOneStep) {
  write_records(5);
  std::vector<TinyRecord> records(2);
  records[0].number = 7;
  records[1].number = 8;
  ASSERT_TRUE(rewrite_file(tiny, records));
  EXPECT_EQ(tiny_count, 2);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{7, 8}));
  // A .dat name gets the .tmp twin, and any other name gets ".new" appended. new_file_twin_path
  // prefixes "new" to the file name and keeps the folder.
  EXPECT_EQ(twin_path("s1/incident.tmp"), "s1/incident.tmp.new");
  EXPECT_EQ(twin_path("s1/promos.dat"), "s1/promos.tmp");
  EXPECT_EQ(new_file_twin_path("data/promos.dat"), "data/newpromos.dat");
  EXPECT_EQ(new_file_twin_path("promos.dat"), "newpromos.dat");
}

TEST_F(RecordFileTest, TheEngineCountsTheRecordsItReadsAndWrites) {
  const RecordTraffic start = record_traffic();
  const auto since_start = [&start] {
    const RecordTraffic now = record_traffic();
    return std::pair<uint64_t, uint64_t>{now.reads - start.reads, now.writes - start.writes};
  };
  write_records(3);
  EXPECT_EQ(since_start(), (std::pair<uint64_t, uint64_t>{0, 3}));
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(since_start(), (std::pair<uint64_t, uint64_t>{3, 3}));
  // A compaction writes every record it keeps, a rewrite every record given.
  ASSERT_TRUE(delete_record(tiny, 2));
  // Deleting one of three records writes the two kept; the rewrite then writes its four records.
  // Neither adds to the read count.
  EXPECT_EQ(since_start(), (std::pair<uint64_t, uint64_t>{3, 5}));
  ASSERT_TRUE(rewrite_file(tiny, std::vector<TinyRecord>(4)));
  EXPECT_EQ(since_start(), (std::pair<uint64_t, uint64_t>{3, 9}));
}

TEST_F(RecordFileTest, AFailedOpenIsReportedAndNothingIsWritten) {
  // The folder does not exist, so the open fails: the number and count stay 0, one error names the
  // file, and compaction refuses without creating the folder.
  data_folder = folder_.string() + "/no-such-folder/";
  EXPECT_FALSE(open_file(tiny));
  EXPECT_EQ(tiny_file, 0);
  EXPECT_EQ(tiny_count, 0);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("tiny.dat"), std::string::npos);
  EXPECT_FALSE(compact_file<TinyRecord>(tiny, [](int32_t, const TinyRecord&) { return true; }));
  EXPECT_FALSE(fs::exists(folder_ / "no-such-folder"));
}

// A failed change of the slot closes every file under the screens that
// hold them: a write through such a number, or through a stem never opened,
// is refused and reported by the file's name, and the number is not given to
// another file until its holder lets it go.
TEST_F(RecordFileTest, AWriteToAFileClosedUnderItsHolderIsReportedAndNeverReachesAnotherFile) {
  write_records(2);
  ASSERT_TRUE(open_file(tiny));
  const int16_t held = tiny_file;
  // close_all_files closes the file but tiny_file still holds the old number, and that number
  // stays reserved.
  close_all_files();
  int16_t other_file = 0;
  int32_t other_len = 0, other_pos = 0, other_count = 0;
  TinyRecord other_rec;
  const Stem<TinyRecord> other_stem{other_rec, other_file, other_len, other_pos, other_count, "other.dat"};
  ASSERT_TRUE(open_file(other_stem));
  EXPECT_NE(other_file, held) << "a number closed under its holder is not given to another file";
  tiny_rec = {"zz", 99};
  // A write through the reserved number is refused and reported under tiny.dat, and the other file
  // receives nothing.
  EXPECT_FALSE(write_record(tiny, 1));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("tiny.dat"), std::string::npos) << errors_[0];
  EXPECT_EQ(raw_count(other_file), 0) << "nothing reached the other file";
  close_file(other_stem);

  // open_again_if_closed gives the stem a fresh number, through which writes succeed again.
  EXPECT_TRUE(open_again_if_closed(tiny));
  EXPECT_NE(tiny_file, held);
  EXPECT_TRUE(write_record(tiny, 1));
  close_file(tiny);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{99, 2}));

  // A stem whose number is 0 was never opened, so its write is refused and reported too.
  tiny_file = 0;
  EXPECT_FALSE(write_record(tiny, 1));
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[1].find("tiny.dat"), std::string::npos) << errors_[1];
  errors_.clear();

  // Let go by its holder, the number is free again.
  raw_close(held);
  ASSERT_TRUE(open_file(tiny));
  EXPECT_EQ(tiny_file, held);
  close_file(tiny);
}

TEST_F(RecordFileTest, FilesAreFoundWhateverTheLetterCaseOnDisk) {
  write_records(2);
  // The lookup ignores letter case, and a compaction keeps the name as it is on disk.
  fs::rename(file("tiny.dat"), file("TINY.DAT"));
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2}));
  ASSERT_TRUE(delete_record(tiny, 1));
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{2}));
  EXPECT_TRUE(fs::exists(file("TINY.DAT")));
  EXPECT_FALSE(fs::exists(file("tiny.dat")));
}

// ---- Files held in memory ----------------------------------------------------------

// Records "a", "b", ... numbered from `first`, written straight to the disk
// as another program would, in place (same file, same length).
void write_behind_the_games_back(const fs::path& path, int n, int16_t first) {
  // Truncates the file and writes the encoded records straight to disk, bypassing the stem and any
  // copy held in memory.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < n; ++i) {
    TinyRecord r;
    r.name = std::string(1, static_cast<char>('a' + i));
    r.number = static_cast<int16_t>(first + i);
    const auto bytes = encode_record(r);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

TEST_F(RecordFileTest, AFileChangedByAnotherProgramIsReadAfreshAtTheNextOpen) {
  struct Case {
    std::string how;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"rewritten in place at once, same length", [&] { write_behind_the_games_back(file("tiny.dat"), 3, 40); }},
      {"replaced by another file",
       [&] {
         write_behind_the_games_back(file("other.dat"), 3, 40);
         fs::rename(file("other.dat"), file("tiny.dat"));
       }},
      {"deleted", [&] { fs::remove(file("tiny.dat")); }},
      {"cut short", [&] { write_behind_the_games_back(file("tiny.dat"), 2, 40); }},
  };
  for (const Case& c : cases) {
    write_records(3);  // the game's own writes, just now
    EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3})) << c.how;
    c.change();
    // A deleted file is recreated empty on open; a file cut short holds two records.
    auto expected = c.how == "deleted" ? std::vector<int16_t>{} : std::vector<int16_t>{40, 41, 42};
    if (c.how == "cut short") expected.pop_back();
    EXPECT_EQ(numbers_in_file(), expected) << c.how;
    fs::remove(file("tiny.dat"));
  }
}

TEST_F(RecordFileTest, AFileKeptOpenSeesAnotherProgramsChangeWhenAWalkStartsOver) {
  write_records(3);
  ASSERT_TRUE(open_file(tiny));
  ASSERT_TRUE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 2; }));
  tiny_rec.number = 20;
  write_record(tiny, tiny_pos);  // the game's own write...
  // The external rewrite restores number 2. A new search reads the disk afresh, so it finds 2 and
  // no longer finds 20.
  write_behind_the_games_back(file("tiny.dat"), 3, 1);  // ...undone by another program within the same moment
  EXPECT_TRUE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 2; }));
  EXPECT_FALSE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 20; }));
  close_file(tiny);
}

TEST_F(RecordFileTest, AFileKeptOpenThatAnotherProgramCutShortReadsNothingPastItsNewEnd) {
  write_records(3);
  ASSERT_TRUE(open_file(tiny));
  ASSERT_EQ(tiny_count, 3);
  ASSERT_TRUE(read_record(tiny, 3));
  write_behind_the_games_back(file("tiny.dat"), 1, 40);
  // The stem's count follows the file's new length, so record 3 is no longer found.
  EXPECT_FALSE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 3; }));
  EXPECT_TRUE(find_record<TinyRecord>(tiny, [](const TinyRecord& r) { return r.number == 40; }));
  ASSERT_TRUE(read_record(tiny, 3));
  EXPECT_EQ(tiny_rec.number, 0) << "record 3 is gone: it reads as zeros";
  close_file(tiny);
  EXPECT_EQ(numbers_in_file(), std::vector<int16_t>{40});
}

// While a slot's writes are held the game reads each file once; a file
// changed on the disk between two changes of the slot is read afresh by the
// next one, never taken from the one before.
TEST_F(RecordFileTest, AHeldSlotReadsEachFileOnceAndTheNextHoldLooksAgain) {
  // Between hold_writes and drop_held_writes, each file is read once and then served from memory,
  // so external changes appear only after the hold ends. A new hold reads the disk again.
  const std::string folder = folder_.string();
  write_records(3);
  hold_writes(folder);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3}));
  write_behind_the_games_back(file("tiny.dat"), 3, 40);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3})) << "read again inside the hold";
  drop_held_writes();
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{40, 41, 42})) << "after the hold";
  hold_writes(folder);
  write_behind_the_games_back(file("tiny.dat"), 2, 7);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{7, 8})) << "in the next hold";
  drop_held_writes();
}

TEST_F(RecordFileTest, AHeldSlotFindsItsFilesWhateverTheLetterCaseAndTheNextHoldSeesThemRenamed) {
  const std::string folder = folder_.string();
  write_records(2);
  fs::rename(file("tiny.dat"), file("TINY.DAT"));
  hold_writes(folder);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2}));
  drop_held_writes();
  // Writing Tiny.Dat and removing TINY.DAT renames the file on a case-sensitive disk. The next
  // hold finds it under its new letter case.
  write_behind_the_games_back(file("Tiny.Dat"), 3, 40);
  fs::remove(file("TINY.DAT"));
  hold_writes(folder);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{40, 41, 42}));
  drop_held_writes();
}

TEST_F(RecordFileTest, EveryWriteReachesTheDiskAndEveryOpenNumberAtOnce) {
  write_records(2);
  ASSERT_TRUE(open_file(tiny));
  const int16_t first = tiny_file;
  // A second, raw number on the same file shows that writes through the stem reach the disk at
  // once and are visible through every open number.
  const int16_t second = raw_open(data_path("tiny.dat"), TinyRecord::length);
  ASSERT_NE(second, 0);
  tiny_rec.name = "c";
  tiny_rec.number = 3;
  append_record(tiny);
  tiny_rec.number = 9;
  tiny_file = first;
  write_record(tiny, 1);
  // On disk while both numbers are still open...
  EXPECT_EQ(read_file<TinyRecord>("tiny.dat").size(), 3u);
  EXPECT_EQ(read_file<TinyRecord>("tiny.dat").front().number, 9);
  // ...and through the other number.
  EXPECT_EQ(raw_count(second), 3);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(raw_read(second, 1, bytes));
  EXPECT_EQ(decode_record<TinyRecord>(bytes).number, 9);
  raw_close(second);
  close_file(tiny);
}

// How the file named `name` is open in this process: O_RDONLY, O_RDWR or
// O_WRONLY of its descriptors, or -1 when it is not open.
int open_mode_of(const std::string& name) {
  namespace fs = std::filesystem;
  int mode = -1;
  // Scans this process's descriptors for one whose target has this name. fdinfo gives the flags in
  // octal, and the low two bits are the access mode. If several descriptors match, the last one
  // found wins.
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(entry.path(), ec);
    if (ec || target.filename() != name) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string key;
    int flags = 0;
    while (info >> key) {
      if (key == "flags:") {
        info >> std::oct >> flags;
        mode = flags & 3;
      }
    }
  }
  return mode;
}

TEST_F(RecordFileTest, AFileOnlyReadIsOpenedForReadingUntilItsFirstChange) {
  write_records(2);
  // Without a copy in memory, the open reads from disk, so the file is opened read-only until the
  // first write reopens it read-write.
  forget_file_images();  // read from the disk at the open
  ASSERT_TRUE(open_file(tiny));
  read_record(tiny, 1);
  EXPECT_EQ(open_mode_of("tiny.dat"), 0);  // O_RDONLY
  tiny_rec.number = 7;
  ASSERT_TRUE(write_record(tiny, 2));
  EXPECT_EQ(open_mode_of("tiny.dat"), 2);  // O_RDWR
  close_file(tiny);
  EXPECT_EQ(read_file<TinyRecord>("tiny.dat").back().number, 7);
  EXPECT_EQ(open_mode_of("tiny.dat"), -1);
}

TEST_F(RecordFileTest, WritingPastTheEndFillsTheGapWithZeros) {
  write_records(1);
  ASSERT_TRUE(open_file(tiny));
  tiny_rec.name = "d";
  tiny_rec.number = 4;
  // Writing at position 4 of a one-record file grows it to 32 bytes, with zeroed records 2 and 3
  // filling the gap.
  write_record(tiny, 4);
  EXPECT_EQ(tiny_count, 4);
  close_file(tiny);
  EXPECT_EQ(fs::file_size(file("tiny.dat")), 32u);
  const auto records = read_file<TinyRecord>("tiny.dat");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].name, std::string(6, '\0'));
  EXPECT_EQ(records[3].number, 4);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 0, 0, 4}));
}

TEST_F(RecordFileTest, ReplacingAFileWithWhatItHoldsLeavesItAlone) {
  write_records(3);
  const auto inode = [&] {
    struct stat st {};
    ::stat(file("tiny.dat").c_str(), &st);
    return st.st_ino;
  };
  const auto before = inode();
  // A compaction that drops nothing, and a rewrite with identical records, keep the same inode and
  // still remove the stale twin.
  write_bytes("tiny.tmp", 8 * 10, 'q');  // left behind by an interrupted run
  // Nothing to remove, and the same records once more: the file stays as it was.
  ASSERT_TRUE(compact_file<TinyRecord>(tiny, [](int32_t, const TinyRecord&) { return false; }));
  EXPECT_EQ(tiny_count, 3);
  std::vector<TinyRecord> same = read_file<TinyRecord>("tiny.dat");
  ASSERT_TRUE(rewrite_file(tiny, same));
  EXPECT_EQ(inode(), before);
  EXPECT_FALSE(fs::exists(file("tiny.tmp")));
  // A short last record is not what a compaction keeps: the file is rewritten.
  std::ofstream(file("tiny.dat"), std::ios::binary | std::ios::app) << "zz";
  ASSERT_TRUE(compact_file<TinyRecord>(tiny, [](int32_t, const TinyRecord&) { return false; }));
  EXPECT_EQ(fs::file_size(file("tiny.dat")), 24u);
  EXPECT_NE(inode(), before);
  EXPECT_EQ(numbers_in_file(), (std::vector<int16_t>{1, 2, 3}));
}

TEST_F(RecordFileTest, ResetGlobalsClearsBuffersAndCompanions) {
  wres_pos = 12;
  wres_count = 40;
  wres_len = 0;
  data_folder = "s3/";
  // reset_globals zeroes positions and counts, restores each stem's fixed record length and file
  // name, and clears data_folder.
  reset_globals();
  EXPECT_EQ(wres_pos, 0);
  EXPECT_EQ(wres_count, 0);
  EXPECT_EQ(wres_len, 307);
  EXPECT_EQ(gameinfo_len, 564);
  EXPECT_EQ(incident_len, 4);
  EXPECT_EQ(old_wres_len, 259);
  EXPECT_EQ(data_folder, "");
  EXPECT_EQ(std::string(news_stem.file_name), "news.dat");
  EXPECT_EQ(std::string(feud_stem.file_name), "feudinfo.dat");
}

}  // namespace
}  // namespace test_record_file
