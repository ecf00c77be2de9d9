// The gimmick encyclopedia: for every gimmick of the catalogue, in catalogue
// order, a short description of the character and an example line naming a
// worker known for it. The staff meeting's writers read it to the player.
// Entries are found by the gimmick's name, exactly as the catalogue gives it.
#pragma once

#include <span>
#include <string_view>

namespace core {

struct GimmickEntry {
  std::string_view name;         // as gimmick_name gives it
  std::string_view description;  // one or two sentences, opening "This"
  std::string_view example;      // "Eg: " and a worker, or question marks
};

// Every entry, gimmick 0 first.
std::span<const GimmickEntry> gimmick_entries();

// The entry whose name equals `name` exactly (letter case included), or
// nullptr when none does.
const GimmickEntry* find_gimmick_entry(std::string_view name);

}  // namespace core
