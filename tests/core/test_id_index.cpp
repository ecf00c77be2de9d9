// Look-ups by id through the index kept with a file's image: they find what a
// walk from record 1 finds, whatever changed the file since the last look-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/file_images.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "data_folder_fixture.h"

namespace test_id_index {
namespace fs = std::filesystem;
using namespace core;

namespace {

// A record with its id after a one-byte version, as the workers and the
// staff keep it: 6 bytes in all.
struct KeyedRecord {
  static constexpr int32_t length = 6;
  static constexpr std::size_t id_offset = 1;
  std::string version = "1";
  int16_t id = 0;
  std::string name = "   ";
  void read(RecordReader& r) {
    version = r.text(1);
    id = r.i16();
    name = r.text(3);
  }
  void write(RecordWriter& w) const {
    w.text(version, 1);
    w.i16(id);
    w.text(name, 3);
  }
};

KeyedRecord keyed_rec;
int16_t keyed_file = 0;
int32_t keyed_len = 0;
int32_t keyed_pos = 0;
int32_t keyed_count = 0;
const Stem<KeyedRecord> keyed{keyed_rec, keyed_file, keyed_len, keyed_pos, keyed_count, "keyed.dat"};

KeyedRecord keyed_record(int16_t id, const std::string& name = "abc") {
  KeyedRecord r;
  r.id = id;
  r.name = name;
  return r;
}

// What a walk from record 1 to the count finds: the numbers of the records
// holding the id, read one by one.
std::vector<int32_t> walked(int16_t id) {
  std::vector<int32_t> found;
  std::vector<uint8_t> bytes;
  for (int32_t p = 1; p <= keyed_count; ++p) {
    raw_read(keyed_file, p, bytes);
    if (decode_record<KeyedRecord>(bytes).id == id) found.push_back(p);
  }
  return found;
}

class IdIndexTest : public common_routines_test::DataFolderTest {
 protected:
  void store(const std::vector<int16_t>& ids) {
    std::vector<KeyedRecord> records;
    for (int16_t id : ids) records.push_back(keyed_record(id));
    write_file("keyed.dat", records);
  }

  // Every id of `ids` looked up through the index and by the walk, on the
  // file open under keyed_file with the count keyed_count.
  void expect_as_walked(const std::vector<int16_t>& ids, const std::string& after) {
    for (int16_t id : ids) {
      const std::vector<int32_t> walk = walked(id);
      EXPECT_EQ(records_with_id(keyed, id), walk) << after << ", id " << id;
      EXPECT_EQ(first_record_with_id(keyed, id), walk.empty() ? 0 : walk.front()) << after << ", id " << id;
    }
  }

  // The file's bytes changed by another program, within the same moment.
  void write_behind_the_games_back(const std::vector<int16_t>& ids) {
    std::ofstream out(file("keyed.dat"), std::ios::binary | std::ios::trunc);
    for (int16_t id : ids) {
      const auto bytes = encode_record(keyed_record(id, "ext"));
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
};

TEST_F(IdIndexTest, TheFirstRecordWithTheIdIsFoundAndAMissIsAMiss) {
  store({5, 7, 5, 9});
  ASSERT_TRUE(open_file(keyed));
  EXPECT_EQ(first_record_with_id(keyed, 5), 1);
  EXPECT_EQ(records_with_id(keyed, 5), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(first_record_with_id(keyed, 9), 4);
  EXPECT_EQ(first_record_with_id(keyed, 8), 0);
  EXPECT_TRUE(records_with_id(keyed, 8).empty());
  EXPECT_EQ(first_record_with_id(keyed, 0), 0) << "no record holds id 0";

  ASSERT_TRUE(find_record_by_id(keyed, 7));
  EXPECT_EQ(keyed_rec.id, 7);
  EXPECT_EQ(keyed_pos, 2);
  // A miss answers false; the buffer is left as the walk leaves it, on the
  // last record, which is not the id asked for.
  EXPECT_FALSE(find_record_by_id(keyed, 8));
  EXPECT_EQ(keyed_pos, 5);
  EXPECT_EQ(keyed_rec.id, 9);

  // Only records 1 to the count are looked at.
  keyed_count = 3;
  EXPECT_EQ(first_record_with_id(keyed, 9), 0);
  EXPECT_FALSE(find_record_by_id(keyed, 9));
  EXPECT_EQ(keyed_rec.id, 5);
  // Records counted past the end of the file read as zeros: id 0.
  keyed_count = 6;
  EXPECT_EQ(records_with_id(keyed, 0), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(records_with_id(keyed, 9), (std::vector<int32_t>{4}));
  close_file(keyed);

  // A file not open finds nothing.
  EXPECT_EQ(first_record_with_id(keyed, 5), 0);
  EXPECT_FALSE(find_record_by_id(keyed, 5));
}

TEST_F(IdIndexTest, LookUpsSeeEveryChangeOfTheFile) {
  struct Case {
    std::string change;
    std::function<void()> make;
  };
  const std::vector<Case> cases = {
      {"a record given a new id",
       [] {
         keyed_rec = keyed_record(8);
         write_record(keyed, 2);
       }},
      {"a record rewritten keeping its id",
       [] {
         keyed_rec = keyed_record(5, "xyz");
         write_record(keyed, 1);
       }},
      {"a new id appended", [] {
         keyed_rec = keyed_record(11);
         append_record(keyed);
       }},
      {"an id appended twice",
       [] {
         keyed_rec = keyed_record(9);
         append_record(keyed);
       }},
      {"a record written past the end, leaving a gap",
       [] {
         keyed_rec = keyed_record(3);
         write_record(keyed, keyed_count + 3);
       }},
      {"a write through another number of the same file",
       [] {
         const int16_t other = raw_open(data_path("keyed.dat"), KeyedRecord::length);
         raw_write(other, 1, encode_record(keyed_record(12)));
         raw_close(other);
       }},
      {"the first record compacted away",
       [] {
         close_file(keyed);
         delete_record(keyed, 1);
         open_file(keyed);
       }},
      {"records compacted away while the file is open elsewhere",
       [] { compact_file<KeyedRecord>(keyed, [](int32_t, const KeyedRecord& r) { return r.id == 5 || r.id == 0; }); }},
      {"the whole file rewritten",
       [] { rewrite_file(keyed, std::vector<KeyedRecord>{keyed_record(4), keyed_record(2), keyed_record(4)}); }},
      {"a short last record added by another program",
       [this] { std::ofstream(file("keyed.dat"), std::ios::binary | std::ios::app) << std::string("2\x0e", 2); }},
      {"the file rewritten by another program", [this] { write_behind_the_games_back({6, 6, 1}); }},
      {"the file emptied by another program", [this] { write_behind_the_games_back({}); }},
  };
  store({5, 7, 5, 9});
  ASSERT_TRUE(open_file(keyed));
  const std::vector<int16_t> ids{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
  expect_as_walked(ids, "the file as stored");
  for (const Case& c : cases) {
    c.make();
    // The caller's count follows what he wrote; another program's change
    // is counted when the file is opened again.
    const int32_t counted = keyed_count;
    keyed_count = raw_count(keyed_file);
    expect_as_walked(ids, c.change);
    keyed_count = counted > keyed_count ? counted : keyed_count;
    expect_as_walked(ids, c.change + ", counted past the end");
    keyed_count = raw_count(keyed_file);
  }
  EXPECT_EQ(first_record_with_id(keyed, 6), 0) << "an empty file holds nobody";
  close_file(keyed);
}

TEST_F(IdIndexTest, AnyRunOfWritesAndCompactionsFindsWhatTheWalkFinds) {
  std::mt19937 draw(48);
  auto roll = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  store({1, 2, 3});
  ASSERT_TRUE(open_file(keyed));
  const std::vector<int16_t> ids{0, 1, 2, 3, 4, 5, 6, 7};
  for (int step = 0; step < 250; ++step) {
    const auto id = static_cast<int16_t>(roll(8));
    switch (roll(5)) {
      case 0:
      case 1:  // overwrite a record, or write just past the end
        keyed_rec = keyed_record(id);
        write_record(keyed, 1 + roll(keyed_count + 2));
        break;
      case 2:
        keyed_rec = keyed_record(id);
        append_record(keyed);
        break;
      case 3:
        if (keyed_count > 0) {
          close_file(keyed);
          const int16_t gone = static_cast<int16_t>(roll(8));
          compact_file<KeyedRecord>(keyed, [&](int32_t, const KeyedRecord& r) { return r.id == gone; });
          open_file(keyed);
        }
        break;
      case 4: {
        std::vector<KeyedRecord> records;
        for (int k = roll(5); k > 0; --k) records.push_back(keyed_record(static_cast<int16_t>(roll(8))));
        rewrite_file(keyed, records);
        break;
      }
    }
    expect_as_walked(ids, "step " + std::to_string(step));
    if (HasFailure()) break;
  }
  close_file(keyed);
}

TEST_F(IdIndexTest, TheIndexIsKeptWithTheImageBetweenOpens) {
  store({5, 7, 5, 9});
  ASSERT_TRUE(open_file(keyed));
  ASSERT_EQ(first_record_with_id(keyed, 9), 4);
  close_file(keyed);
  // Still the same image at the next open, with its index up to date.
  ASSERT_TRUE(open_file(keyed));
  const std::string path = raw_path(keyed_file);
  keyed_rec = keyed_record(7);
  write_record(keyed, 4);
  EXPECT_EQ(records_with_id(keyed, 7), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(first_record_with_id(keyed, 9), 0);
  close_file(keyed);
  const auto image = open_image(path);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->id_indexes.size(), 1u);
  EXPECT_EQ(image->id_indexes.front().version, image->version) << "followed the write, not made afresh";
  close_image(image);
}

TEST_F(IdIndexTest, AWalkOverSomeIdsReadsTheirRecordsOnceInFileOrder) {
  store({5, 7, 5, 9, 2});
  ASSERT_TRUE(open_file(keyed));
  std::vector<int32_t> visited;
  const std::vector<int16_t> wanted{9, 5, 0, 8};
  const std::vector<int16_t> again{5};
  walk_records_with_ids(keyed, {wanted, again}, [&](int32_t p) {
    EXPECT_EQ(keyed_pos, p);
    EXPECT_EQ(keyed_rec.id, p == 4 ? 9 : 5);
    visited.push_back(p);
  });
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 3, 4}));
  // The buffer ends where a walk over every record ends: on the last one.
  EXPECT_EQ(keyed_pos, 5);
  EXPECT_EQ(keyed_rec.id, 2);

  // A visit to the last record leaves the buffer as the visit left it.
  const std::vector<int16_t> last{2};
  walk_records_with_ids(keyed, {last}, [&](int32_t p) {
    keyed_rec.name = "new";
    write_record(keyed, p);
    keyed_rec.name = "mem";
  });
  EXPECT_EQ(keyed_pos, 5);
  EXPECT_EQ(keyed_rec.name, "mem");
  close_file(keyed);
}

// The two-byte field at `offset` of an encoded record.
int16_t id_at_offset(const std::vector<uint8_t>& bytes, std::size_t offset) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

// The index reads each id where the record keeps it.
TEST(IdOffsets, WorkersAndStaffKeepTheirIdWhereTheIndexReadsIt) {
  WrestlerRecord worker;
  worker.id = 0x1234;
  EXPECT_EQ(id_at_offset(encode_record(worker), WrestlerRecord::id_offset), 0x1234);
  StaffRecord staff;
  staff.id = -2;
  EXPECT_EQ(id_at_offset(encode_record(staff), StaffRecord::id_offset), -2);
}

// The other fields looked up through an index: promotions and networks by
// id, TV shows by promotion and network, events by promotion, staff by
// employer.
TEST(IdOffsets, IndexedFieldsAreWhereTheIndexReadsThem) {
  auto at = id_at_offset;
  PromotionRecord promotion;
  promotion.id = 0x2345;
  EXPECT_EQ(at(encode_record(promotion), PromotionRecord::id_offset), 0x2345);
  NetworkRecord network;
  network.id = -7;
  EXPECT_EQ(at(encode_record(network), NetworkRecord::id_offset), -7);
  TvShowRecord show;
  show.fed_id = 0x1357;
  show.net_id = 0x0246;
  EXPECT_EQ(at(encode_record(show), TvShowRecord::fed_id_offset), 0x1357);
  EXPECT_EQ(at(encode_record(show), TvShowRecord::net_id_offset), 0x0246);
  EventRecord event;
  event.fed_id = 0x1111;
  EXPECT_EQ(at(encode_record(event), EventRecord::fed_id_offset), 0x1111);
  StaffRecord staff;
  staff.employer = 0x3210;
  EXPECT_EQ(at(encode_record(staff), StaffRecord::employer_offset), 0x3210);
}

// The worker look-ups go through the index: a worker whose id changed, or
// who was appended, is found at once on the file the caller keeps open.
TEST_F(IdIndexTest, WorkerLookUpsFollowTheWorkerFile) {
  auto worker = [](int16_t id, const std::string& name) {
    WrestlerRecord w;
    w.id = id;
    w.name = fixed_text(name, 25);
    w.short_name = fixed_text(name, 10);
    return w;
  };
  write_file("wrestler.dat", std::vector<WrestlerRecord>{worker(1, "Ansel"), worker(2, "Brock")});
  ASSERT_TRUE(open_file(wres_stem));
  EXPECT_EQ(wres_id_to_name_open(2), "Brock");
  EXPECT_EQ(wres_pos, 3) << "one past the worker found";
  wres_rec = worker(3, "Brock");
  write_record(wres_stem, 2);
  EXPECT_EQ(wres_id_to_name_open(2), "Error");
  EXPECT_EQ(wres_id_to_short_open(3), "Brock");
  wres_rec = worker(4, "Corin");
  append_record(wres_stem);
  EXPECT_EQ(wres_id_to_name_open(4), "Corin");
  EXPECT_EQ(wres_id_to_name_open(5), "Error") << "not the last worker";
  EXPECT_EQ(wres_pos, 4);
  close_file(wres_stem);
}

}  // namespace
}  // namespace test_id_index
