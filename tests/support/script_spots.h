// Reading a flow's script in the tests: its spots, each spot's code, and how
// often each code comes. Header only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "narration/flows/singles_scripts.h"

// The spots of a script, without its quoted pieces.
inline std::vector<std::string> spots(const std::string& script) {
  std::vector<std::string> found;
  for (const std::string& item : narration::flows::items_of(script))
    if (item.front() != '"') found.push_back(item);
  return found;
}

inline std::string code(const std::string& spot) { return spot.substr(0, spot.find(' ')); }

inline std::map<std::string, int> kinds(const std::string& script) {
  std::map<std::string, int> counted;
  for (const std::string& spot : spots(script)) ++counted[code(spot)];
  return counted;
}
