// The game globals: the values of the running game that every screen shares,
// and one working buffer with its companions for every record file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/dates.h"
#include "core/record_file.h"
#include "core/records.h"

namespace core {

// ---- Values of the running game --------------------------------------------

// Folder prefix of every data-file path, always ending in "/": "data/" in the
// menu and the editor, the slot folder ("s3/") while a game runs, "guide/"
// while the guide is read, "gfx/" from the title picture until the menu opens.
inline std::string data_folder;
inline std::string player_name;        // 25 characters
inline int16_t player_fed_id = 0;      // the promotion the player runs
inline int16_t difficulty = 0;         // 1 Easy, 2 Medium, 3 Hard, 4 Rock Hard
inline Date game_date = 0;
inline int16_t new_unique_id = 0;      // result of the last search for an unused id
inline int16_t name_is_female = 0;     // flag: the last random first name was a woman's
inline int16_t game_over_code = 0;     // copy of the pending end of the game
// Screen a shared side screen returns to: 0 main screen, 1 TV card, 2 event
// card, 3 feud start screen, 5 main-screen quick roster.
inline int16_t opened_from = 0;
// Screen the notepad returns to: 0 main screen, 1 TV card, 2 event card,
// 3 roster, 4 rival worker profile, 5 finance, 6 feuds, 7 booking sheet, 8 show screen.
inline int16_t notepad_opened_from = 0;
inline int16_t name_ideas_for_teams = 0;  // flag: name ideas for tag teams (else stables)
inline int16_t ppv_card = 0;              // flag: the segment being booked is on the event card
inline int16_t show_rating = 0;           // running sum of segment ratings, then the show rating
inline int16_t show_segment_count = 0;
inline int16_t show_announcer = 0;
inline int16_t show_colour = 0;
inline int16_t show_colour_is_wrestler = 0;  // flag
inline int16_t gimmick_count = 0;
inline int16_t graphical_buttons = 0;  // flag: command buttons drawn from the skin pictures
inline std::string skin_back;          // 30 characters, file names in "gfx/"
inline std::string skin_button;
inline std::string skin_button_down;
inline std::string skin_button_off;
inline std::array<std::string, 7> day_names;     // 10 characters each, Monday first
inline std::array<std::string, 12> month_names;  // 10 characters each, January first

// The widths of the fixed-text globals.
inline constexpr std::size_t data_folder_width = 8;
inline constexpr std::size_t player_name_width = 25;
inline constexpr std::size_t skin_width = 30;
inline constexpr std::size_t name_table_width = 10;

// ---- Working buffers -------------------------------------------------------

// Every record file: stem, record type, file name. The last ten are the
// previous data version's files, read only by the data converter.
#define TARNVALE_RECORD_FILES(X) \
  X(match, SegmentRecord, "match.dat") \
  X(gameinfo, GameInfoRecord, "gameinfo.dat") \
  X(feud, FeudRecord, "feudinfo.dat") \
  X(wres, WrestlerRecord, "wrestler.dat") \
  X(team, TeamRecord, "teams.dat") \
  X(stb, StableRecord, "stables.dat") \
  X(staff, StaffRecord, "staff.dat") \
  X(promo, PromotionRecord, "promos.dat") \
  X(belt, BeltRecord, "belt.dat") \
  X(net, NetworkRecord, "network.dat") \
  X(spo, SponsorRecord, "sponsor.dat") \
  X(event, EventRecord, "event.dat") \
  X(tv, TvShowRecord, "tv.dat") \
  X(incident, IncidentRecord, "incident.tmp") \
  X(news, MailRecord, "news.dat") \
  X(history, HistoryRecord, "history.dat") \
  X(alter, AlterEgoRecord, "alter.dat") \
  X(relate, RelationshipRecord, "relate.dat") \
  X(old_wres, OldWrestlerRecord, "wrestler.dat") \
  X(old_team, OldTeamRecord, "teams.dat") \
  X(old_stb, OldStableRecord, "stables.dat") \
  X(old_staff, OldStaffRecord, "staff.dat") \
  X(old_promo, OldPromotionRecord, "promos.dat") \
  X(old_belt, OldBeltRecord, "belt.dat") \
  X(old_net, OldNetworkRecord, "network.dat") \
  X(old_spo, OldSponsorRecord, "sponsor.dat") \
  X(old_event, OldEventRecord, "event.dat") \
  X(old_tv, OldTvShowRecord, "tv.dat")

// Declares `<stem>_rec`, `_file`, `_len`, `_pos`, `_count` and the stem that
// ties them to their file.
#define TARNVALE_DECLARE_RECORD_FILE(stem, Type, file_name)                                         \
  inline Type stem##_rec{};                                                                          \
  inline int16_t stem##_file = 0;                                                                    \
  inline int32_t stem##_len = Type::length;                                                          \
  inline int32_t stem##_pos = 0;                                                                     \
  inline int32_t stem##_count = 0;                                                                   \
  inline const Stem<Type> stem##_stem{stem##_rec, stem##_file, stem##_len, stem##_pos, stem##_count, file_name};

TARNVALE_RECORD_FILES(TARNVALE_DECLARE_RECORD_FILE)
#undef TARNVALE_DECLARE_RECORD_FILE

// Put every global and working buffer back to its value at program start
// (tests start each case from here).
void reset_globals();

}  // namespace core
