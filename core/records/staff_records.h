// Staff members ("staff.dat"), alter egos ("alter.dat") and relationships
// between workers ("relate.dat").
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

struct StaffRecord {
  static constexpr int32_t length = 79;
  // Where the id is stored, after the one-byte version: look-ups by id read
  // it from there through the file's id index.
  static constexpr std::size_t id_offset = 1;
  // Where the employer is stored: a promotion's staff are found through the
  // file's index on that field.
  static constexpr std::size_t employer_offset = 54;

  std::string version = blank_text(1);
  int16_t id = 0;
  std::string name = blank_text(25);
  int16_t gender = 0;  // flag: -1 male, 0 female
  int16_t birth_month = 0;
  int16_t age = 0;
  std::string picture = blank_text(20);
  int16_t employer = 0;
  int16_t contract_months = 0;
  std::string contract = blank_text(3);  // "Wri" written, "Non" verbal (with an employer) or none
  int32_t wage = 0;  // thousands of dollars a month; an owner's preference code for an owner
  int16_t role = 0;
  int16_t talent = 0;
  int16_t morale = 0;
  int16_t backstage = 0;
  int16_t player_opinion = 0;
  int16_t unsackable = 0;  // flag
  int16_t booker = 0;      // flag

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes. The id is the caller's;
  // contract_months, morale and player_opinion stay 0 until a new game sets them.
  static StaffRecord new_record();

  bool operator==(const StaffRecord&) const = default;
};

// A staff member as "staff.dat" stores him, read in place.
class StaffView : public RecordView {
 public:
  using RecordView::RecordView;

  int16_t id() const { return i16(StaffRecord::id_offset); }
  std::string_view name() const { return text(3, 25); }
  int16_t employer() const { return i16(StaffRecord::employer_offset); }
  int16_t role() const { return i16(65); }
  int16_t talent() const { return i16(67); }
  int16_t morale() const { return i16(morale_offset); }
  int16_t booker() const { return i16(77); }

  // Where the fields a day step changes in place are stored (RecordPatch).
  static constexpr std::size_t morale_offset = 69;
};

namespace staff_role {
inline constexpr int16_t owner = 1;
inline constexpr int16_t announcer = 2;
inline constexpr int16_t referee = 3;
inline constexpr int16_t production = 4;
inline constexpr int16_t medical = 5;
inline constexpr int16_t writer = 6;
inline constexpr int16_t road_agent = 7;
inline constexpr int16_t trainer = 8;
}  // namespace staff_role

inline constexpr std::array<CodeText, 8> staff_roles{{
    {1, "Owner"},
    {2, "Announcer"},
    {3, "Referee"},
    {4, "Production"},
    {5, "Medical"},
    {6, "Writer"},
    {7, "Road Agent"},
    {8, "Trainer"},
}};

// An owner's booking preference, held in the owner's `wage`.
inline constexpr std::array<CodeText, 8> owner_preferences{{
    {0, "Normal"},
    {1, "Prefers Brawling"},
    {2, "Prefers High Flying"},
    {3, "Prefers Technical Skill"},
    {4, "Prefers Characters"},
    {5, "Prefers Glamour"},
    {6, "Prefers Veterans"},
    {7, "Prefers Mixed Martial Arts"},
}};

// Owners made by the hidden event; nobody else may carry these names.
inline constexpr std::array<std::string_view, 2> reserved_owner_names{"The Zaruv", "Gorvy"};

struct AlterEgoRecord {
  static constexpr int32_t length = 251;

  std::string version = blank_text(1);
  std::string primary_name = blank_text(25);
  std::array<std::string, 9> alter_ego = blank_texts<9>(25);

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes: version "4", everything else blank.
  static AlterEgoRecord new_record();
  // The entry a renaming adds when no entry matches: one name as key, the
  // other in the first slot, the other slots blank.
  static AlterEgoRecord new_entry(std::string_view primary, std::string_view other);

  // The key or one of the slots holds `name`, both trimmed, letter case
  // ignored. A blank name matches nothing.
  bool matches(std::string_view name) const;

  bool operator==(const AlterEgoRecord&) const = default;
};

struct RelationshipRecord {
  static constexpr int32_t length = 37;

  std::string version = blank_text(1);
  std::string name = blank_text(30);  // the entry's key
  int16_t wres1 = 0;
  int16_t wres2 = 0;
  int16_t kind = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // What the editor's New button writes: version "4", blank key, zeros.
  static RelationshipRecord new_record();

  // The entry links these two workers, in either order.
  bool joins(int16_t a, int16_t b) const;

  bool operator==(const RelationshipRecord&) const = default;
};

namespace relationship_kind {
inline constexpr int16_t blood_relative = 0;
inline constexpr int16_t love = 1;
inline constexpr int16_t hate = 2;
inline constexpr int16_t loyalty = 3;
inline constexpr int16_t dislike = 4;
inline constexpr int16_t friendship = 5;
}  // namespace relationship_kind

inline constexpr std::array<CodeText, 6> relationship_kinds{{
    {0, "Blood Relative"},
    {1, "Love"},
    {2, "Hate"},
    {3, "Loyalty"},
    {4, "Dislike"},
    {5, "Friendship"},
}};

// Key of a relationship the game makes: the first id's digits, the second
// id's digits and the game day written "ddmmyy", with nothing between them.
std::string relationship_key(int16_t wres1, int16_t wres2, std::string_view day_ddmmyy);

}  // namespace core
