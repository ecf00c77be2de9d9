// libFuzzer target over the record decoders. Any bytes, read as any record
// type, must give a record that survives its own encoding:
//  - reading takes as many bytes as writing gives back, never more than the
//    record's length, so every field is read and written in the same place;
//  - the encoding is the bytes that were read (a short input as if padded
//    with zeros), so no field is changed on its way through;
//  - decoding the encoding gives the same record again.
// The first byte picks the record type, the rest are the stored bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <typeinfo>
#include <vector>

#include "core/record_codec.h"
#include "core/records.h"

namespace {

template <class Rec>
void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s: %s\n", typeid(Rec).name(), what);
  std::abort();
}

template <class Rec>
void round_trip(std::span<const uint8_t> input) {
  const auto length = static_cast<std::size_t>(Rec::length);
  Rec first{};
  core::RecordReader reader(input.data(), input.size());
  first.read(reader);
  std::vector<uint8_t> written;
  core::RecordWriter writer(written);
  first.write(writer);

  require<Rec>(reader.offset() <= length, "reading goes past the record's length");
  require<Rec>(written.size() == reader.offset(), "writing gives a different number of bytes than reading takes");
  for (std::size_t i = 0; i < written.size(); ++i) {
    const uint8_t stored = i < input.size() ? input[i] : 0;
    require<Rec>(written[i] == stored, "a field is written back changed");
  }

  const std::vector<uint8_t> encoded = core::encode_record(first);
  require<Rec>(encoded.size() == length, "the encoding is not the record's length");
  const Rec second = core::decode_stored_record<Rec>(encoded);
  // A date that is not a number is never equal to itself; the bytes still are.
  if (first == first) require<Rec>(second == first, "decoding the encoding gives another record");
  require<Rec>(core::encode_record(second) == encoded, "encoding the decoded record again gives other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  switch (data[0] % 18) {
    case 0: round_trip<core::WrestlerRecord>(bytes); break;
    case 1: round_trip<core::StaffRecord>(bytes); break;
    case 2: round_trip<core::AlterEgoRecord>(bytes); break;
    case 3: round_trip<core::RelationshipRecord>(bytes); break;
    case 4: round_trip<core::PromotionRecord>(bytes); break;
    case 5: round_trip<core::BeltRecord>(bytes); break;
    case 6: round_trip<core::TvShowRecord>(bytes); break;
    case 7: round_trip<core::NetworkRecord>(bytes); break;
    case 8: round_trip<core::EventRecord>(bytes); break;
    case 9: round_trip<core::StableRecord>(bytes); break;
    case 10: round_trip<core::TeamRecord>(bytes); break;
    case 11: round_trip<core::SponsorRecord>(bytes); break;
    case 12: round_trip<core::GameInfoRecord>(bytes); break;
    case 13: round_trip<core::FeudRecord>(bytes); break;
    case 14: round_trip<core::MailRecord>(bytes); break;
    case 15: round_trip<core::HistoryRecord>(bytes); break;
    case 16: round_trip<core::SegmentRecord>(bytes); break;
    default: round_trip<core::IncidentRecord>(bytes); break;
  }
  return 0;
}
