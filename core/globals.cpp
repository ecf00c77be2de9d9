/*
 * Returns every shared game value to its starting state: the player and show settings, the skin
 * names, and the day and month names. It then closes any open record files and drops the running
 * day. Last, for each record file, it resets the buffer record, handle, record length, position
 * and count.
 */
#include "core/globals.h"

#include "core/day_transaction.h"

namespace core {

void reset_globals() {
  data_folder.clear();
  player_name.clear();
  player_fed_id = 0;
  difficulty = 0;
  game_date = 0;
  new_unique_id = 0;
  name_is_female = 0;
  game_over_code = 0;
  opened_from = 0;
  notepad_opened_from = 0;
  name_ideas_for_teams = 0;
  ppv_card = 0;
  show_rating = 0;
  show_segment_count = 0;
  show_announcer = 0;
  show_colour = 0;
  show_colour_is_wrestler = 0;
  gimmick_count = 0;
  graphical_buttons = 0;
  skin_back.clear();
  skin_button.clear();
  skin_button_down.clear();
  skin_button_off.clear();
  day_names = {};
  month_names = {};

  // Closing comes before the handles are zeroed below, so no open file loses its handle while
  // still open.
  close_all_files();
  forget_running_day();
// Expanded once for each record file that TARNVALE_RECORD_FILES lists, so a newly listed file is
// reset with no change here; its length returns to its record type's length.
#define TARNVALE_RESET_RECORD_FILE(stem, Type, file_name) \
  stem##_rec = Type{};                                     \
  stem##_file = 0;                                         \
  stem##_len = Type::length;                               \
  stem##_pos = 0;                                          \
  stem##_count = 0;
  TARNVALE_RECORD_FILES(TARNVALE_RESET_RECORD_FILE)
#undef TARNVALE_RESET_RECORD_FILE
}

}  // namespace core
