// News site five, the columnists' site: six writers, each with a column the
// page writes from the slot's files when the player clicks the writer's name.
// The topics are drawn once a visit (ColumnTopics), so a second click on the
// same writer writes the same subject again from the current data. Nothing
// is stored.
//
// Each column is a plain function giving the column's title and text; the
// page only shows them. The columns read "wrestler.dat" and the other files
// themselves and close them again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

namespace net5 {

// The six columnists in the order of their names on the page, and their
// first names, which the columns use to sign and to address them.
inline const std::array<std::string, 6> columnist_names = {"Dorran Quayle",  "Fenwold Ashby", "Corvin Tallis",
                                                           "Halvard Pike",   "Sten Morrow",   "Iselle Vantry"};
inline const std::array<std::string, 6> columnist_first_names = {"Dorran", "Fenwold", "Corvin",
                                                                 "Halvard", "Sten",   "Iselle"};

// What the page draws when it opens and keeps for the whole visit.
struct ColumnTopics {
  int16_t indi_topic = 1;        // 1 to 5
  int16_t women_topic = 1;       // 1 to 3
  int16_t star_topic = 1;        // 1 to 3
  int16_t question1_topic = 1;   // 1 to 4
  int16_t question2_topic = 1;   // 1 to 4
  int16_t top_five_topic = 1;    // 1 to 11
  int16_t soundtrack_topic = 1;  // 1 to 10
  int16_t analysis_fed = 0;      // a promotion's id, 0 when "promos.dat" has none
};

struct Column {
  std::string title;
  std::string story;
};

// ---- Shared by the columns ---------------------------------------------------

// The highest of the worker's brawling, technical, speed and charisma.
int16_t best_skill(const core::WrestlerRecord& w);

// The trimmed initials of the promotion with that id, read from
// "promos.dat"; empty text when no promotion has it.
std::string fed_initials(int16_t id);

// The text a selection column shows when nobody fits its subject:
// "Sorry, but <first name>'s column is temporarily unavailable."
std::string unavailable_column(const std::string& first_name);

// ---- The six columns, by writer ------------------------------------------------

Column analysis_column(const ColumnTopics& topics);   // writer 0, a profile of one promotion
Column postbag_column(const ColumnTopics& topics);    // writer 1, two readers' questions
Column indi_column(const ColumnTopics& topics);       // writer 2, the independent round-up
Column top_five_column(const ColumnTopics& topics);   // writer 3, a top five
Column star_column(const ColumnTopics& topics);       // writer 4, the next big star
Column women_column(const ColumnTopics& topics);      // writer 5, women's wrestling

}  // namespace net5
