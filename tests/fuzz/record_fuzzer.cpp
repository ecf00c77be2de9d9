// libFuzzer target: decoding any bytes as any record type and encoding the
// result back must never fail and must give the record's full length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/record_codec.h"
#include "core/records.h"

namespace {

// Decodes the bytes as one `Rec` and encodes that record again. Any encoding whose size is not
// exactly `Rec::length` aborts, which libFuzzer reports as a crash. The check applies to inputs of
// every size, including an empty vector.
template <class Rec>
void round_trip(const std::vector<uint8_t>& bytes) {
  const Rec rec = core::decode_record<Rec>(bytes);
  if (core::encode_record(rec).size() != static_cast<std::size_t>(Rec::length)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // An empty input has no selector byte, so it tests nothing.
  if (size == 0) return 0;
  // The first byte only picks the record type; the rest are the record's bytes, so an input of one
  // byte decodes an empty vector.
  const std::vector<uint8_t> bytes(data + 1, data + size);
  // The remainder picks the type; for example, a first byte of 200 gives 200 % 18 = 2, an
  // AlterEgoRecord. Remainder 17 falls to the default case.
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
