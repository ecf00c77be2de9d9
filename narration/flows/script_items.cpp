/*
 * Splits a script at the commas outside double quotes into trimmed items, dropping empty ones and
 * keeping quotes, and joins items back with ", ".
 */
#include "narration/flows/script_items.h"

namespace narration::flows {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::string> items_of(std::string_view script) {
  std::vector<std::string> items;
  std::size_t start = 0;
  bool quoted = false;
  // Running to at == size closes the last item.
  for (std::size_t at = 0; at <= script.size(); ++at) {
    // Toggling on every quote keeps commas inside a quoted piece, so "A, B" stays one item.
    if (at < script.size() && script[at] == '"') quoted = !quoted;
    if (at == script.size() || (script[at] == ',' && !quoted)) {
      const std::string_view item = trimmed(script.substr(start, at - start));
      if (!item.empty()) items.emplace_back(item);
      start = at + 1;
    }
  }
  return items;
}

std::string script_of(const std::vector<std::string>& items) {
  std::string script;
  for (const std::string& item : items) script += (script.empty() ? "" : ", ") + item;
  return script;
}

}  // namespace narration::flows
