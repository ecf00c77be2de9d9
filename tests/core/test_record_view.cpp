// Records read where they are stored: every field a view reads is where the
// record's encoding puts it, a short record reads as padded with zeros, a
// patched record is what the changed record encodes to, and a record decoded
// into a buffer that held another is the record itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record_codec.h"
#include "core/record_view.h"
#include "core/records.h"
#include "core/text.h"

namespace test_record_view {
using namespace core;

namespace {

// A worker whose every field the views read holds a value of its own.
WrestlerRecord distinct_worker() {
  WrestlerRecord w;
  w.version = "4";
  w.id = 0x1234;
  w.name = fixed_text("Brick Tallow", 25);
  w.gender = -1;
  w.age = 31;
  // Employer ids 7, 8 and 9 pair slot by slot with positions 1, 50 and 83 and managers 41 to 43,
  // so a slot lookup can be traced by hand: employer 9 sits in slot 2, whose position is 83.
  w.employer = {7, 8, 9};
  w.contract = "Opn";
  w.contract_months = 14;
  w.japan = "NP";
  w.wage = 321;
  w.position = {1, 50, 83};
  w.disposition = {"F", "H", "T"};
  // The middle split is blank, so the view's trimmed read of that slot must be empty; the other
  // two are shorter than the 10-byte field, so trailing padding must be dropped.
  w.split = {fixed_text("Blue", 10), blank_text(10), fixed_text("Red Side", 10)};
  w.manager = {41, 42, 43};
  w.status = "Inj";
  w.brawl = 61;
  w.tech = 62;
  w.speed = 63;
  w.over = 64;
  w.charisma = 65;
  w.shooter = -1;
  w.nationality = 7;
  w.diva = -1;
  w.proposed_gimmick = 120;
  w.proposed_gimmick_score = 66;
  w.condition = 67;
  w.morale = 68;
  w.behaviour = 69;
  w.unsackable = -1;
  w.booker = -1;
  w.retiring = -1;
  w.move_fed = 5;
  return w;
}

TEST(RecordView, AWorkerViewReadsEveryFieldWhereTheRecordStoresIt) {
  const WrestlerRecord w = distinct_worker();
  const std::vector<uint8_t> bytes = encode_record(w);
  // The view is built over the encoded bytes, so each expectation checks one accessor against the
  // value the encoder placed in the buffer.
  const WorkerView v(bytes);
  EXPECT_EQ(v.id(), w.id);
  EXPECT_EQ(v.name(), w.name);
  EXPECT_EQ(v.gender(), w.gender);
  EXPECT_EQ(v.age(), w.age);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(v.employer(k), w.employer[k]) << k;
    EXPECT_EQ(v.position(k), w.position[k]) << k;
    EXPECT_EQ(v.manager(k), w.manager[k]) << k;
    // Disposition and split are stored at fixed width, so the view is compared with the trimmed
    // record field, not the padded one.
    EXPECT_EQ(v.disposition(k), trim(w.disposition[k])) << k;
    EXPECT_EQ(v.split(k), trim(w.split[k])) << k;
  }
  // Employer 8 is in slot 1 of {7, 8, 9}, so its last slot is 1; employer 4 is in no slot and
  // gives -1.
  EXPECT_EQ(v.last_slot_of(8), 1);
  EXPECT_EQ(v.last_slot_of(4), -1);
  EXPECT_EQ(v.shooter(), w.shooter);
  EXPECT_EQ(v.nationality(), w.nationality);
  EXPECT_EQ(v.diva(), w.diva);
  // Three-letter codes fill their field exactly, so the literal is the whole stored text with
  // nothing to trim.
  EXPECT_EQ(v.contract(), "Opn");
  EXPECT_EQ(v.contract_months(), w.contract_months);
  EXPECT_EQ(v.japan(), "NP");
  EXPECT_EQ(v.wage(), w.wage);
  EXPECT_EQ(v.status(), "Inj");
  EXPECT_EQ(v.brawl(), w.brawl);
  EXPECT_EQ(v.tech(), w.tech);
  EXPECT_EQ(v.speed(), w.speed);
  EXPECT_EQ(v.over(), w.over);
  EXPECT_EQ(v.charisma(), w.charisma);
  EXPECT_EQ(v.proposed_gimmick(), w.proposed_gimmick);
  EXPECT_EQ(v.proposed_gimmick_score(), w.proposed_gimmick_score);
  EXPECT_EQ(v.condition(), w.condition);
  EXPECT_EQ(v.morale(), w.morale);
  EXPECT_EQ(v.behaviour(), w.behaviour);
  EXPECT_EQ(v.unsackable(), w.unsackable);
  EXPECT_EQ(v.booker(), w.booker);
  EXPECT_EQ(v.retiring(), w.retiring);
  EXPECT_EQ(v.move_fed(), w.move_fed);
  EXPECT_TRUE(v.works_for(8));
  EXPECT_FALSE(v.works_for(10));
  // Employer 9 holds slot 2, whose position is 83; employer 10 holds no slot, and the lookup then
  // gives 0.
  EXPECT_EQ(v.position_at(9), 83);
  EXPECT_EQ(v.position_at(10), 0);
}

TEST(RecordView, AStaffViewReadsEveryFieldWhereTheRecordStoresIt) {
  StaffRecord s;
  s.id = 0x0765;
  s.name = fixed_text("Orla Venn", 25);
  s.employer = 12;
  s.role = staff_role::medical;
  s.talent = 77;
  s.morale = 88;
  s.booker = -1;
  const std::vector<uint8_t> bytes = encode_record(s);
  const StaffView v(bytes);
  EXPECT_EQ(v.id(), s.id);
  EXPECT_EQ(v.name(), s.name);
  EXPECT_EQ(v.employer(), s.employer);
  EXPECT_EQ(v.role(), s.role);
  EXPECT_EQ(v.talent(), s.talent);
  EXPECT_EQ(v.morale(), s.morale);
  EXPECT_EQ(v.booker(), s.booker);
}

TEST(RecordView, AShortRecordReadsAsPaddedWithZeros) {
  std::vector<uint8_t> bytes = encode_record(distinct_worker());
  // The status field starts at byte 127, so 128 bytes keep only its first character; manager[2] at
  // bytes 125 and 126 is still whole, while over at 157 and move_fed at 297 lie past the end.
  bytes.resize(128);  // ends within the status field
  const WorkerView v(bytes);
  EXPECT_EQ(v.manager(2), 43);
  EXPECT_EQ(v.status(), "I") << "the stored part, trimmed as the decoded field would be";
  EXPECT_EQ(v.over(), 0);
  EXPECT_EQ(v.move_fed(), 0);
  // The decoder pads the same short buffer, and its trimmed status must agree with what the view
  // read.
  const WrestlerRecord decoded = decode_stored_record<WrestlerRecord>(bytes);
  EXPECT_EQ(trim(decoded.status), v.status());
  // An empty span is the shortest record of all: every read falls past the end and comes back as
  // zero.
  EXPECT_EQ(WorkerView(std::span<const uint8_t>()).id(), 0);
}

TEST(RecordView, APatchedRecordIsWhatTheChangedRecordEncodesTo) {
  WrestlerRecord w = distinct_worker();
  const std::vector<uint8_t> stored = encode_record(w);
  // The patch is built from the stored bytes and the full record length; each set_i16 writes one
  // field at the view's offset constant.
  RecordPatch patch(stored, WrestlerRecord::length);
  patch.set_i16(WorkerView::condition_offset, -3);
  patch.set_i16(WorkerView::morale_offset, 100);
  // no_proposed_gimmick is the all-bits-set value the records tests decode from bytes 183 and 184,
  // so this also checks that a negative value is written correctly.
  patch.set_i16(WorkerView::proposed_gimmick_offset, no_proposed_gimmick);
  patch.set_i16(WorkerView::proposed_gimmick_score_offset, 0);
  w.condition = -3;
  w.morale = 100;
  w.proposed_gimmick = no_proposed_gimmick;
  w.proposed_gimmick_score = 0;
  EXPECT_EQ(patch.bytes(), encode_record(w));

  StaffRecord s;
  s.morale = 41;
  // A default staff record with only morale set checks the patch on a second record type with its
  // own offset constant.
  RecordPatch staff(encode_record(s), StaffRecord::length);
  staff.set_i16(StaffView::morale_offset, 42);
  s.morale = 42;
  EXPECT_EQ(staff.bytes(), encode_record(s));

  // A short record is written back whole, padded as it reads.
  const std::vector<uint8_t> cut(stored.begin(), stored.begin() + 100);
  // The 100-byte cut is shorter than WrestlerRecord::length, so the patch must extend it with
  // zeros to the full record.
  RecordPatch whole(cut, WrestlerRecord::length);
  EXPECT_EQ(whole.bytes(), encode_record(decode_stored_record<WrestlerRecord>(cut)));
}

TEST(RecordView, ARecordDecodedIntoABufferThatHeldAnotherIsTheRecordItself) {
  const WrestlerRecord w = distinct_worker();
  WrestlerRecord buffer = distinct_worker();
  // The buffer is filled with texts longer than their fields or empty, so any leftover from the
  // old contents would make it differ from a fresh decode.
  buffer.name = "a name far longer than the twenty-five letters of the field";
  buffer.status = "";
  buffer.split[1] = std::string(40, 'x');
  decode_into(buffer, encode_record(w));
  EXPECT_EQ(buffer, decode_stored_record<WrestlerRecord>(encode_record(w)));
  EXPECT_EQ(buffer.name, w.name);
  // A blank split decodes to the full 10 spaces of its field, not to the 40 x's left in the
  // buffer.
  EXPECT_EQ(buffer.split[1], std::string(10, ' '));
}

TEST(TrimmedText, ATextTrimsToTheWantedOneExactlyWhenTrimWouldGiveIt) {
  struct Case {
    std::string text, wanted;
  };
  // Each case only asks that trims_to agrees with comparing trim's result, so the list mixes
  // matches with near misses: an extra trailing letter, a prefix, padding on the wanted side and a
  // doubled inner space.
  const std::vector<Case> cases = {
      {"Brick Tallow             ", "Brick Tallow"},
      {"  Brick Tallow\t", "Brick Tallow"},
      {std::string("Brick\0\0", 7), "Brick"},
      {"Brick Tallowe", "Brick Tallow"},
      {"Brick", "Brick Tallow"},
      {"Brick Tallow", " Brick Tallow"},
      {"Brick Tallow", "Brick Tallow "},
      {"   ", ""},
      {"x  ", ""},
      {"", ""},
      {"Brick  Tallow", "Brick Tallow"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trims_to(c.text, c.wanted), trim(c.text) == c.wanted) << "'" << c.text << "' / '" << c.wanted << "'";
}

}  // namespace
}  // namespace test_record_view
