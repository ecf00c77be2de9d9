#include "news/net5_columns.h"

#include <algorithm>

#include "core/code_tables.h"
#include "core/text.h"

namespace net5 {

int16_t best_skill(const core::WrestlerRecord& w) { return std::max({w.brawl, w.tech, w.speed, w.charisma}); }

std::string fed_initials(int16_t id) {
  const std::string initials = core::fed_id_to_initials(id);
  // An unknown id reads "None", four letters; a promotion's own initials
  // come back as the whole six-character field, so they never equal it.
  if (initials == "None") return {};
  return core::trim(initials);
}

std::string unavailable_column(const std::string& first_name) {
  return "Sorry, but " + first_name + "'s column is temporarily unavailable.";
}

}  // namespace net5
