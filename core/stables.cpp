#include "core/stables.h"

#include <algorithm>

#include "core/globals.h"

namespace core {
namespace {

// Replaces the first slot equal to `from` by `to`; false when there is none.
bool replace_first(int16_t from, int16_t to) {
  auto& members = stb_rec.members;
  const auto slot = std::find(members.begin(), members.end(), from);
  if (slot == members.end()) return false;
  *slot = to;
  return true;
}

}  // namespace

bool add_to_stb(int16_t wrestler_id) { return replace_first(0, wrestler_id); }

bool remove_from_stb(int16_t wrestler_id) { return replace_first(wrestler_id, 0); }

bool stb_member_exists(int16_t wrestler_id) {
  const auto& members = stb_rec.members;
  return std::find(members.begin(), members.end(), wrestler_id) != members.end();
}

}  // namespace core
