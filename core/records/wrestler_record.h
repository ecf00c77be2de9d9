// One worker of "wrestler.dat": a wrestler, manager or non-wrestling performer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/record_view.h"
#include "core/records/record_common.h"

namespace core {

struct WrestlerRecord {
  static constexpr int32_t length = 307;
  // Where the id is stored, after the one-byte version: look-ups by id read
  // it from there through the file's id index.
  static constexpr std::size_t id_offset = 1;

  std::string version = blank_text(1);
  int16_t id = 0;
  std::string name = blank_text(25);
  std::string short_name = blank_text(10);
  int16_t gender = 0;  // flag: -1 male, 0 female
  int16_t birth_month = 0;
  int16_t age = 0;
  std::string weight = blank_text(1);  // "H" heavyweight, "L" lightweight
  std::string picture = blank_text(20);
  std::array<int16_t, 3> employer{};  // promotion ids of the employer slots, 0 empty
  std::string contract = blank_text(3);  // "Wri", "Opn", "Non"
  int16_t contract_months = 0;
  std::string japan = blank_text(2);
  int16_t creative_control = 0;  // flag
  int16_t wage = 0;              // thousands of dollars
  std::array<int16_t, 3> position{};
  std::array<std::string, 3> disposition = blank_texts<3>(1);  // "F", "H", "T"
  std::array<std::string, 3> split = blank_texts<3>(10);
  std::array<int16_t, 3> manager{};
  std::string status = blank_text(3);  // "Nor", "Inj", "Reh", "Sus", "Hom"
  int16_t out_months = 0;
  std::string injury = blank_text(15);
  int16_t brawl = 0;
  int16_t tech = 0;
  int16_t speed = 0;
  int16_t stiff = 0;
  int16_t sell = 0;
  int16_t over = 0;
  int16_t charisma = 0;
  int16_t high_spots = 0;  // flag
  int16_t attitude = 0;
  int16_t shooter = 0;  // flag
  std::array<int16_t, 3> gimmick{};
  double gimmick_date = 0;
  int16_t gimmick_freshness = 0;
  int16_t proposed_gimmick = 0;  // no_proposed_gimmick when nothing is proposed
  int16_t proposed_gimmick_score = 0;
  int16_t speaks = 0;  // flag
  std::string finisher1 = blank_text(25);
  std::array<int16_t, 3> finisher1_type{};  // flags a, b, c
  std::string finisher2 = blank_text(25);
  std::array<int16_t, 3> finisher2_type{};  // flags a, b, c
  int16_t condition = 0;
  int16_t morale = 0;
  int16_t behaviour = 0;
  int16_t player_opinion = 0;
  int16_t unsackable = 0;     // flag
  int16_t turn_prepared = 0;  // flag
  double last_turn_date = 0;
  int16_t trainer = 0;         // flag
  int16_t superstar_look = 0;  // flag
  int16_t nationality = 0;
  int16_t menacing = 0;     // flag
  int16_t fonz_factor = 0;  // flag
  int16_t announcer = 0;    // flag
  int16_t booker = 0;       // flag
  int16_t dev_over_cap = 0;
  int16_t over_floor = 0;
  int16_t debuted = 0;         // flag
  int16_t retiring = 0;        // flag
  int16_t diva = 0;            // flag
  int16_t in_development = 0;  // flag
  int16_t move_fed = 0;
  int16_t move_wage = 0;
  int16_t move_creative = 0;  // flag
  int16_t move_months = 0;
  int16_t move_position = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes. The id (next free id) is the
  // caller's; game-state fields the editor leaves alone stay zero or blank
  // (contract_months, out_months, injury, gimmick_date, gimmick_freshness,
  // proposed_gimmick, proposed_gimmick_score, condition, morale,
  // player_opinion, turn_prepared, last_turn_date, dev_over_cap, over_floor,
  // debuted, retiring, in_development, move_creative, move_months,
  // move_position): a new game sets them before play.
  static WrestlerRecord new_record();

  bool operator==(const WrestlerRecord&) const = default;
};

// A worker as "wrestler.dat" stores him, read in place: the fields the
// scans over every worker look at, without decoding the record.
class WorkerView : public RecordView {
 public:
  using RecordView::RecordView;

  int16_t id() const { return i16(WrestlerRecord::id_offset); }
  std::string_view name() const { return text(3, 25); }
  int16_t gender() const { return i16(38); }
  int16_t age() const { return i16(42); }
  int16_t employer(std::size_t k) const { return i16_at(employer_offset, k); }
  std::string_view contract() const { return trimmed_text(71, 3); }
  int16_t contract_months() const { return i16(74); }
  std::string_view japan() const { return trimmed_text(76, 2); }
  int16_t wage() const { return i16(80); }
  int16_t position(std::size_t k) const { return i16_at(position_offset, k); }
  std::string_view disposition(std::size_t k) const { return trimmed_text(disposition_offset + k, 1); }
  std::string_view split(std::size_t k) const { return trimmed_text(split_offset + 10 * k, 10); }
  int16_t manager(std::size_t k) const { return i16_at(manager_offset, k); }
  std::string_view status() const { return trimmed_text(127, 3); }
  int16_t brawl() const { return i16(147); }
  int16_t tech() const { return i16(149); }
  int16_t speed() const { return i16(151); }
  int16_t over() const { return i16(157); }
  int16_t charisma() const { return i16(159); }
  int16_t shooter() const { return i16(165); }
  int16_t proposed_gimmick() const { return i16(proposed_gimmick_offset); }
  int16_t proposed_gimmick_score() const { return i16(proposed_gimmick_score_offset); }
  int16_t condition() const { return i16(condition_offset); }
  int16_t morale() const { return i16(morale_offset); }
  int16_t behaviour() const { return i16(255); }
  int16_t unsackable() const { return i16(259); }
  int16_t nationality() const { return i16(275); }
  int16_t booker() const { return i16(283); }
  int16_t retiring() const { return i16(291); }
  int16_t diva() const { return i16(293); }
  int16_t move_fed() const { return i16(297); }

  // An employer slot holds promotion x (0: an empty slot).
  bool works_for(int16_t x) const { return employer(0) == x || employer(1) == x || employer(2) == x; }
  // The card position in the first slot holding promotion x, 0 when none
  // does (as slot_position reads the worker buffer).
  int16_t position_at(int16_t x) const {
    for (std::size_t k = 0; k < 3; ++k)
      if (employer(k) == x) return position(k);
    return 0;
  }
  // The slot holding promotion x tried from the last one down (as
  // slot_split and slot_disposition read the worker buffer), -1 when none.
  int last_slot_of(int16_t x) const {
    for (int k = 2; k >= 0; --k)
      if (employer(static_cast<std::size_t>(k)) == x) return k;
    return -1;
  }

  // Where the fields a day step changes in place are stored (RecordPatch).
  static constexpr std::size_t proposed_gimmick_offset = 183;
  static constexpr std::size_t proposed_gimmick_score_offset = 185;
  static constexpr std::size_t condition_offset = 251;
  static constexpr std::size_t morale_offset = 253;

 private:
  static constexpr std::size_t employer_offset = 65;
  static constexpr std::size_t position_offset = 82;
  static constexpr std::size_t disposition_offset = 88;
  static constexpr std::size_t split_offset = 91;
  static constexpr std::size_t manager_offset = 121;
};

// Card positions (`position`, `move_position`).
namespace card_position {
inline constexpr int16_t none = 0;
inline constexpr int16_t main_event = 1;
inline constexpr int16_t upper_midcard = 2;
inline constexpr int16_t midcard = 3;
inline constexpr int16_t lower_midcard = 4;
inline constexpr int16_t opener = 5;
inline constexpr int16_t jobber = 6;
inline constexpr int16_t development_deal = 7;
inline constexpr int16_t non_wrestler = 25;
inline constexpr int16_t manager = 50;
inline constexpr int16_t training_camp = 75;
// 81 to 86: sent to the development territory; less 80 is the position he returns to.
inline constexpr int16_t territory_first = 81;
inline constexpr int16_t territory_last = 86;
inline constexpr int16_t territory_offset = 80;

// The worker is in the development territory: on a Development Deal, or sent
// down to it (80 and more).
inline constexpr bool in_development(int16_t position) {
  return position == development_deal || position >= territory_offset;
}
}  // namespace card_position

inline constexpr std::array<CodeText, 9> card_positions{{
    {1, "Main Event"},
    {2, "Upper Midcard"},
    {3, "Midcard"},
    {4, "Lower Midcard"},
    {5, "Opener"},
    {6, "Jobber"},
    {7, "Development Deal"},
    {25, "Non-wrestler"},
    {50, "Manager"},
}};

inline constexpr std::array<CodeText, 8> nationalities{{
    {0, "Other"},
    {1, "American"},
    {2, "Australian"},
    {3, "British"},
    {4, "Canadian"},
    {5, "European"},
    {6, "Japanese"},
    {7, "Mexican"},
}};

// Kinds of finishing move, stored as three flags a, b, c.
enum class FinisherKind { impact, submission, top_rope, ground, top_rope_standing, corner };

struct FinisherKindFlags {
  FinisherKind kind;
  std::string_view text;
  std::array<int16_t, 3> flags;
};

inline constexpr std::array<FinisherKindFlags, 6> finisher_kinds{{
    {FinisherKind::impact, "Impact", {0, 0, 0}},
    {FinisherKind::submission, "Submission", {-1, 0, 0}},
    {FinisherKind::top_rope, "Top Rope", {0, -1, 0}},
    {FinisherKind::ground, "Ground", {0, 0, -1}},
    {FinisherKind::top_rope_standing, "Top Rope Standing", {-1, -1, 0}},
    {FinisherKind::corner, "Corner", {0, -1, -1}},
}};

// A combination of flags outside the table reads as Impact.
FinisherKind finisher_kind(const std::array<int16_t, 3>& flags);
std::array<int16_t, 3> finisher_flags(FinisherKind kind);

// `proposed_gimmick` when nothing is proposed (65535 stored, -1 read signed).
inline constexpr int16_t no_proposed_gimmick = -1;

// The over floor ladder: the floor that an `over` value demands, never
// lowering the current floor (exactly 100 -> 80, 91+ -> 70, 81+ -> 60, 71+ -> 50,
// 61+ -> 40, 51+ -> 30).
int16_t raised_over_floor(int16_t over, int16_t current_floor);

// A changed `over`: clamped to 0..100, then raised to the floor.
int16_t bounded_over(int32_t over, int16_t over_floor);

// The editor's way of emptying employer slot `slot_index` (0 to 2): employer,
// position, gimmick and manager 0, disposition "F", split "None".
void clear_employer_slot(WrestlerRecord& rec, std::size_t slot_index);

// The pending signing after a won bidding war takes effect at a month start
// once the written contract has run out ("Wri" with 0 months left): slot 1
// becomes the new promotion on the agreed terms. Returns whether it did.
bool take_pending_move(WrestlerRecord& rec);

}  // namespace core
