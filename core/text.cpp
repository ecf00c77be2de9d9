#include "core/text.h"

#include <algorithm>

namespace core {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Spaces, tabs, CR, LF and zero bytes. Every field read passes through
// here: a plain test, not a set search.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

}  // namespace

std::string_view trimmed(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string trim(std::string_view text) { return std::string{trimmed(text)}; }

bool trims_to(std::string_view text, std::string_view wanted) {
  // What trim keeps starts at the first character that is not blank: the
  // wanted text must be there, with nothing but blanks after it.
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  if (text.size() - first < wanted.size() || text.compare(first, wanted.size(), wanted) != 0) return false;
  for (std::size_t k = first + wanted.size(); k < text.size(); ++k)
    if (!blank(text[k])) return false;
  // Trimmed text never starts or ends with a blank.
  return wanted.empty() || (!blank(wanted.front()) && !blank(wanted.back()));
}

std::string to_upper(std::string_view text) {
  std::string out{text};
  std::transform(out.begin(), out.end(), out.begin(), upper);
  return out;
}

std::string to_lower(std::string_view text) {
  std::string out{text};
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace core
