// The records of the previous data version (3.0): the same ten kinds of
// record as today in shorter layouts without a data version, and how each
// becomes a record of today's layout. Only the data converter reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/record_codec.h"
#include "core/records/belt_record.h"
#include "core/records/event_record.h"
#include "core/records/promotion_record.h"
#include "core/records/record_common.h"
#include "core/records/sponsor_record.h"
#include "core/records/stable_team_records.h"
#include "core/records/staff_records.h"
#include "core/records/tv_records.h"
#include "core/records/wrestler_record.h"

namespace core {

// A worker held one employer slot.
struct OldWrestlerRecord {
  static constexpr int32_t length = 259;

  int16_t id = 0;
  std::string name = blank_text(25);
  std::string short_name = blank_text(10);
  int16_t gender = 0;
  int16_t birth_month = 0;
  int16_t age = 0;
  std::string weight = blank_text(1);
  int16_t employer = 0;
  std::string contract = blank_text(3);  // "Non" with an employer: an open contract
  int16_t contract_months = 0;
  int16_t creative_control = 0;
  int32_t wage = 0;
  int16_t position = 0;
  std::string status = blank_text(3);
  int16_t out_months = 0;
  std::string injury = blank_text(15);
  int16_t brawl = 0;
  int16_t tech = 0;
  int16_t speed = 0;
  int16_t stiff = 0;
  int16_t sell = 0;
  int16_t over = 0;
  int16_t charisma = 0;
  int16_t high_spots = 0;
  int16_t attitude = 0;
  int16_t gimmick = 0;
  double gimmick_date = 0;
  int16_t gimmick_freshness = 0;
  int16_t proposed_gimmick = 0;
  int16_t proposed_gimmick_score = 0;
  int16_t speaks = 0;
  std::string disposition = blank_text(1);
  std::string finisher1 = blank_text(25);
  std::array<int16_t, 3> finisher1_type{};
  std::string finisher2 = blank_text(25);
  std::array<int16_t, 3> finisher2_type{};
  std::string unused_text = blank_text(25);  // not carried over
  int16_t manager = 0;
  std::string split = blank_text(10);
  int16_t condition = 0;
  int16_t morale = 0;
  int16_t behaviour = 0;
  int16_t player_opinion = 0;
  int16_t unsackable = 0;
  int16_t turn_prepared = 0;
  double last_turn_date = 0;
  int16_t trainer = 0;
  int16_t superstar_look = 0;
  int16_t american = 0;  // flag: -1 American
  int16_t menacing = 0;
  int16_t fonz_factor = 0;
  int16_t announcer = 0;
  int16_t booker = 0;
  int16_t dev_over_cap = 0;
  int16_t over_floor = 0;
  int16_t debuted = 0;
  int16_t retiring = 0;
  int16_t diva = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldWrestlerRecord&) const = default;
};

// Today's staff record without version and picture.
struct OldStaffRecord {
  static constexpr int32_t length = 58;

  int16_t id = 0;
  std::string name = blank_text(25);
  int16_t gender = 0;
  int16_t birth_month = 0;
  int16_t age = 0;
  int16_t employer = 0;
  int16_t contract_months = 0;
  std::string contract = blank_text(3);
  int32_t wage = 0;
  int16_t role = 0;
  int16_t talent = 0;
  int16_t morale = 0;
  int16_t backstage = 0;
  int16_t player_opinion = 0;
  int16_t unsackable = 0;
  int16_t booker = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldStaffRecord&) const = default;
};

// One ticket price and two months of finance counters.
struct OldPromotionRecord {
  static constexpr int32_t length = 309;

  int16_t id = 0;
  int16_t unused_a = 0;  // not carried over
  std::string name = blank_text(40);
  std::string initials = blank_text(6);
  int16_t size = 0;
  int32_t money = 0;
  int16_t price = 0;
  int16_t image = 0;
  int16_t reserved_a = 0;
  int16_t unused_b = 0;  // not carried over
  int16_t production = 0;
  int16_t risk = 0;
  int16_t advertising = 0;
  int16_t merchandising = 0;
  std::string unused_text = blank_text(9);  // not carried over
  std::array<int16_t, 5> status_history{};
  std::array<int32_t, 5> money_history{};
  int32_t loan_amount = 0;
  int16_t loan_term = 0;
  int32_t loan_repaid = 0;
  int16_t loan_missed = 0;
  std::array<MonthFinance, 2> finance{};  // this month, last month
  std::array<std::string, 4> split_name = blank_texts<4>(10);
  int16_t sponsor_main = 0;
  std::array<int16_t, 3> sponsor_minor{};
  std::string camp_name = blank_text(25);
  int16_t camp_facilities = 0;
  int16_t camp_trainer = 0;
  std::string dev_name = blank_text(35);
  int16_t dev_booker = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldPromotionRecord&) const = default;
};

// Five reigns instead of ten.
struct OldBeltRecord {
  static constexpr int32_t length = 251;

  std::string name = blank_text(30);
  int16_t singles = 0;
  int16_t fed_id = 0;
  int16_t holder1 = 0;
  int16_t holder2 = 0;
  int16_t lightweight = 0;
  int16_t womens = 0;
  int16_t image = 0;
  int16_t suspended = 0;
  std::array<BeltHistoryEntry, 5> history{};

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldBeltRecord&) const = default;
};

// Today's TV show record without version.
struct OldTvShowRecord {
  static constexpr int32_t length = 50;

  std::string name = blank_text(20);
  int16_t fed_id = 0;
  std::string day = blank_text(9);
  std::string slot = blank_text(1);
  int16_t net_id = 0;
  int16_t weeks_left = 0;
  int16_t announcer = 0;
  int16_t colour = 0;
  int16_t colour_is_wrestler = 0;
  int16_t best_rating = 0;
  int16_t worst_rating = 0;
  int16_t last_rating = 0;
  int16_t strikes = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldTvShowRecord&) const = default;
};

// Today's network record without version.
struct OldNetworkRecord {
  static constexpr int32_t length = 42;

  int16_t id = 0;
  std::string name = blank_text(20);
  std::array<int16_t, 4> audience{};
  std::array<int16_t, 4> max_risk{};
  int16_t production = 0;
  int16_t generic = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldNetworkRecord&) const = default;
};

// Today's event record without version and date.
struct OldEventRecord {
  static constexpr int32_t length = 38;

  std::string name = blank_text(32);
  int16_t fed_id = 0;
  int16_t month = 0;
  int16_t type = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldEventRecord&) const = default;
};

// A stable without its members.
struct OldStableRecord {
  static constexpr int32_t length = 29;

  std::string name = blank_text(25);
  int16_t fed_id = 0;
  int16_t leader = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldStableRecord&) const = default;
};

// Today's tag team record without version and active flag.
struct OldTeamRecord {
  static constexpr int32_t length = 56;

  std::string name = blank_text(25);
  int16_t wres1 = 0;
  int16_t wres2 = 0;
  std::string finisher = blank_text(25);
  int16_t experience = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldTeamRecord&) const = default;
};

// Today's sponsor record without version.
struct OldSponsorRecord {
  static constexpr int32_t length = 72;

  int16_t id = 0;
  std::string name = blank_text(20);
  std::string slogan = blank_text(40);
  int16_t fed_id = 0;
  int16_t months_left = 0;
  int16_t morality = 0;
  int32_t pay = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;
  bool operator==(const OldSponsorRecord&) const = default;
};

// Today's record made from a record of the previous version: data version
// "4", every field carried over as it was (texts padding included), and the
// fields the old layout lacked given their starting values.
//
// A worker's contract follows from his employer and old contract: no
// employer gives "Non", an employer with the old "Non" an open contract
// "Opn", anything else "Wri". His old American flag gives nationality 1
// (American) when set and 0 (Other) otherwise; his 4-byte wage converts as
// it is, held within -32,768 to 32,767 thousand. Employer slots 2 and 3
// start empty.
WrestlerRecord converted_record(const OldWrestlerRecord& old);
StaffRecord converted_record(const OldStaffRecord& old);
// The one ticket price becomes all three; the two months of counters are
// this month and last month, the month before starts at zero.
PromotionRecord converted_record(const OldPromotionRecord& old);
// The five reigns are the first five of ten; the rest are empty ("None",
// both dates 1 January 1980).
BeltRecord converted_record(const OldBeltRecord& old);
TvShowRecord converted_record(const OldTvShowRecord& old);
NetworkRecord converted_record(const OldNetworkRecord& old);
// No date yet (1 January 1980).
EventRecord converted_record(const OldEventRecord& old);
// No members yet: the editor adds them.
StableRecord converted_record(const OldStableRecord& old);
// Every team is active.
TeamRecord converted_record(const OldTeamRecord& old);
SponsorRecord converted_record(const OldSponsorRecord& old);

}  // namespace core
