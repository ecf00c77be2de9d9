// The state files of a running game: feud slots ("feudinfo.dat"), the inbox
// ("news.dat"), show history ("history.dat"), the card ("match.dat") and the
// pending incidents ("incident.tmp").
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

struct FeudRecord {
  static constexpr int32_t length = 36;

  int16_t singles = 0;  // flag: singles feud, else tag feud
  int16_t wres1 = 0;    // 0 marks an empty slot
  int16_t wres2 = 0;
  int16_t wres3 = 0;
  int16_t wres4 = 0;
  int16_t clean_wins1 = 0;
  int16_t cheap_wins1 = 0;
  int16_t other_wins1 = 0;
  int16_t ambush_wins1 = 0;
  int16_t clean_wins2 = 0;
  int16_t cheap_wins2 = 0;
  int16_t other_wins2 = 0;
  int16_t ambush_wins2 = 0;
  int16_t heat = 0;
  double start_date = 0;

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // A blank slot: a singles feud with no workers, no wins, no heat, started
  // 1 January 1980.
  static FeudRecord blank();

  // The slot holds no feud, whatever its other fields hold.
  bool is_empty() const { return wres1 == 0; }

  bool operator==(const FeudRecord&) const = default;
};

inline constexpr int feud_slots = 8;
inline constexpr int major_feud_slots = 3;  // slots 1 to 3

struct MailRecord {
  static constexpr int32_t length = 410;

  std::string sender = blank_text(30);
  std::string date_text = blank_text(10);  // "dd/mm/yy"
  std::string text = blank_text(350);
  std::string picture = blank_text(20);  // "None", "Maelis", or a photo or logo file

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  bool operator==(const MailRecord&) const = default;
};

inline constexpr int segment_slots = 11;

struct HistoryRecord {
  static constexpr int32_t length = 1188;

  std::string title = blank_text(50);
  double show_date = 0;
  int16_t show_rating = 0;
  std::string fed_initials = blank_text(6);
  std::array<std::string, 11> segment_lines = blank_texts<11>(98);
  std::array<std::string, 11> segment_ratings = blank_texts<11>(4);

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // A record before the recap fills it: every line "None", every rating "0%".
  static HistoryRecord blank();

  bool operator==(const HistoryRecord&) const = default;
};

struct SegmentRecord {
  static constexpr int32_t length = 159;

  int16_t rating = 0;
  int16_t segment_type = 0;
  int16_t style = 0;
  int16_t match_type = 0;
  int16_t purpose = 0;
  int16_t winner_id = 0;
  std::array<int16_t, 9> loser_ids{};
  int16_t finish = 0;
  std::string title_name = blank_text(30);
  int16_t run_in1 = 0;
  int16_t run_in2 = 0;
  int16_t attacker1 = 0;
  int16_t attacker2 = 0;
  int16_t aftermath = 0;
  std::array<int16_t, 30> participants{};
  int16_t referee_id = 0;
  std::string stable_name = blank_text(25);

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // The blank slot a card writes when it opens: no segment, title and stable
  // "None", every number 0.
  static SegmentRecord blank();

  bool operator==(const SegmentRecord&) const = default;
};

inline constexpr int tv_card_slots = 11;
inline constexpr int event_card_slots = 9;

namespace segment_kind {
inline constexpr int16_t empty = 0;
inline constexpr int16_t match = 1;
inline constexpr int16_t interview = 2;
inline constexpr int16_t angle = 3;
}  // namespace segment_kind

inline constexpr std::array<CodeText, 3> segment_kinds{{
    {1, "Match"},
    {2, "Interview"},
    {3, "Angle"},
}};

// `style` of a match: its layout.
inline constexpr std::array<CodeText, 11> match_layouts{{
    {1, "1 vs 1"},
    {2, "2 vs 2"},
    {3, "1 vs 1 vs 1"},
    {4, "2 vs 2 vs 2"},
    {5, "1 vs 1 vs 1 vs 1"},
    {6, "2 vs 2 vs 2 vs 2"},
    {7, "3 vs 3"},
    {8, "4 vs 4"},
    {9, "Special"},
    {10, "Handicap"},
    {11, "5 vs 5"},
}};

// `style` of an interview: its type.
inline constexpr std::array<CodeText, 5> interview_types{{
    {1, "Single Worker"},
    {2, "Tag Team"},
    {3, "Single Worker With Manager"},
    {4, "Tag Team With Manager"},
    {5, "Stable"},
}};

// `purpose` of an interview.
inline constexpr std::array<CodeText, 7> interview_purposes{{
    {1, "Verbal Attack"},
    {2, "Hype Upcoming Match"},
    {3, "Turn"},
    {4, "Continue Feud"},
    {5, "Self Promotion"},
    {6, "None"},
    {7, "Stable Promotion"},
}};

struct IncidentRecord {
  static constexpr int32_t length = 4;

  int16_t kind = 0;
  int16_t subject_id = 0;  // a worker, the offering promotion (kind 6), or 1 (kind 9)

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  static IncidentRecord blank() { return {}; }

  bool operator==(const IncidentRecord&) const = default;
};

inline constexpr int incident_slots = 10;

namespace incident_kind {
inline constexpr int16_t none = 0;
inline constexpr int16_t attitude_complaints = 1;
inline constexpr int16_t public_disgrace = 2;
inline constexpr int16_t substance_admission = 3;
inline constexpr int16_t rehabilitation = 4;
inline constexpr int16_t injured_away = 5;
inline constexpr int16_t job_offer = 6;
inline constexpr int16_t found_religion = 7;
inline constexpr int16_t married_ownership = 8;
inline constexpr int16_t owner_money = 9;
}  // namespace incident_kind

// Number of pending incidents: the records before the first of kind 0.
std::size_t pending_incident_count(std::span<const IncidentRecord> incidents);

}  // namespace core
