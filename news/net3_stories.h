// The stories of news site three, the rumour site: a rumour about the
// biggest promotion, a story on the state of the business, a scandal, a
// relationship story and a list of headlines at a glance, each drawn afresh
// from the open "wrestler.dat" and the slot's other files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

namespace net3_stories {

inline const std::string site_name = "Whispervane";

// "relate.dat" as the relationship story read it, once a page.
struct Relations {
  std::vector<core::RelationshipRecord> records;
  // The kind of relationship between two workers: the pair's kind, else
  // -100 when one of them is in love with someone else, else -1.
  int kind(int16_t a, int16_t b) const;
};

std::string main_rumour();
std::string industry_story();
// net3_scandals.cpp
std::string scandal_story();
// Reads "relate.dat" into `relations` first.
std::string relationship_story(Relations& relations);
// The last record of "wrestler.dat" takes no part.
std::string glance_list();

}  // namespace net3_stories
