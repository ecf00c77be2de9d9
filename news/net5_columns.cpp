/*
 * Small helpers the columns share: a worker's highest skill, a promotion's initials by id, and a
 * writer's unavailable text.
 */
#include "news/net5_columns.h"

#include <algorithm>

#include "core/lookups.h"

namespace net5 {

int16_t best_skill(const core::WrestlerRecord& w) { return std::max({w.brawl, w.tech, w.speed, w.charisma}); }

std::string fed_initials(int16_t id) { return core::fed_initials_of(id); }

std::string unavailable_column(const std::string& first_name) {
  return "Sorry, but " + first_name + "'s column is temporarily unavailable.";
}

}  // namespace net5
