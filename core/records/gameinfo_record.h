// The single record of "gameinfo.dat": who plays, the options and the state
// of the industry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/records/record_common.h"

namespace core {

// One job of the player's career.
struct JobEntry {
  static constexpr int32_t length = 56;

  std::string fed_name = blank_text(40);  // "None" marks an unused entry
  double start_date = 0;
  int16_t start_image = 0;
  int16_t start_size = 0;
  int16_t end_image = 0;  // 0 while the job lasts
  int16_t end_size = 0;   // 0 while the job lasts

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  bool operator==(const JobEntry&) const = default;
};

struct GameInfoRecord {
  static constexpr int32_t length = 564;

  std::string player_name = blank_text(25);
  int16_t goodwill = 0;
  double start_date = 0;
  std::array<int16_t, 15> shortlist{};
  int16_t breakaway_done = 0;  // flag
  std::array<JobEntry, 5> jobs{};  // current job first, then newest first
  std::string save_name = blank_text(30);
  int16_t graphics_set = 0;
  int16_t promo_tape_network = 0;
  int16_t tv_offer_network = 0;
  int16_t player_fed_id = 0;
  int16_t difficulty = 0;
  double current_date = 0;
  int16_t mail_owners = 0;
  int16_t show_progress = 0;  // flag
  int16_t mail_wres_hire = 0;
  int16_t mail_wres_leave = 0;
  int16_t mail_staff_hire = 0;
  int16_t mail_staff_leave = 0;
  int16_t mail_tv = 0;
  int16_t mail_retirement = 0;
  int16_t mail_bankruptcy = 0;
  int16_t mail_sponsor = 0;
  int16_t end_code = 0;
  int16_t mail_big_events = 0;
  int16_t mail_tv_shows = 0;
  int16_t mail_staff_retire = 0;
  int16_t mail_dev = 0;
  int16_t commentary_voice = 0;  // 0 to 3: voice 1 to 4
  int16_t industry_state = 0;
  int16_t industry_rising = 0;  // flag
  int16_t notepad_bold = 0;     // flag
  std::string version_text = blank_text(11);
  std::string skin_back = blank_text(30);
  std::string skin_button = blank_text(30);
  std::string skin_button_down = blank_text(30);
  std::string skin_button_off = blank_text(30);

  void read(RecordReader& r);
  void write(RecordWriter& w) const;

  // The fixed values of a new game's record: goodwill 80, the twelve mail
  // options 1 and the development option 0, "Version 4.0", the default skins,
  // an empty shortlist, job entries 2 to 5 "None" on day 0. The player, save
  // name, promotion, difficulty, dates, entry 1 of the jobs and the three
  // random values are filled by new_game_info and the new-game world.
  static GameInfoRecord new_record();

  bool operator==(const GameInfoRecord&) const = default;
};

inline constexpr std::string_view gameinfo_version_text = "Version 4.0";

inline constexpr std::string_view default_skin_back = "ZVD_Back.jpg";
inline constexpr std::string_view default_skin_button = "ZVD_Button.jpg";
inline constexpr std::string_view default_skin_button_down = "ZVD_Buttondown.jpg";
inline constexpr std::string_view default_skin_button_off = "ZVD_Buttonoff.jpg";

namespace mail_option {
inline constexpr int16_t always = 0;
inline constexpr int16_t rivals_or_above = 1;
inline constexpr int16_t never = 2;
}  // namespace mail_option

inline constexpr std::array<CodeText, 3> mail_option_texts{{
    {0, "Always"},
    {1, "Only for direct rivals or above"},
    {2, "Never"},
}};

namespace end_code {
inline constexpr int16_t none = 0;
inline constexpr int16_t fired_over_loan = 1;
inline constexpr int16_t bankrupt = 2;
inline constexpr int16_t fired_over_slump = 3;
inline constexpr int16_t hidden_event = 100;
}  // namespace end_code

namespace difficulty_level {
inline constexpr int16_t easy = 1;
inline constexpr int16_t medium = 2;
inline constexpr int16_t hard = 3;
inline constexpr int16_t rock_hard = 4;
}  // namespace difficulty_level

inline constexpr std::array<CodeText, 4> difficulty_levels{{
    {1, "Easy"},
    {2, "Medium"},
    {3, "Hard"},
    {4, "Rock Hard"},
}};

// Caption of a loading-picture set: "Graphics Set Default" for 0, else
// "Graphics Set " and the number.
std::string graphics_set_text(int16_t graphics_set);

// A new game's record. The three draws are the results, in this order, of
// random_number(4), random_number(20) and random_number(2): the commentary
// voice, the industry state (51 to 70) and its direction (always rising on Easy).
GameInfoRecord new_game_info(std::string_view player_name, int16_t player_fed_id, int16_t difficulty,
                             double game_date, int voice_draw, int state_draw, int rising_draw);

// Whether a message of a filtered kind is sent: option 0 always, option 1
// when the promotion it is about is the player's size or bigger (size level
// number no greater), anything else never.
bool mail_option_sends(int16_t option, int16_t about_size, int16_t player_size);

// The player moves to another promotion: the current job gets the old
// promotion's image and size as its end values, the jobs move one place
// older (the fifth is lost), and entry 1 starts today at the new promotion;
// `player_fed_id` takes the new id and `promo_tape_network` becomes 0.
void record_job_change(GameInfoRecord& rec, int16_t old_image, int16_t old_size, std::string_view new_fed_name,
                       int16_t new_fed_id, int16_t new_image, int16_t new_size, double game_date);

enum class ShortlistAdd { added, already_listed, full };

// Adds a worker to the first empty shortlist entry; an id is never listed twice.
ShortlistAdd add_to_shortlist(GameInfoRecord& rec, int16_t wres_id);

}  // namespace core
