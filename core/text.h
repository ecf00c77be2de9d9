// Small text helpers shared by the whole game.
#pragma once

#include <string>
#include <string_view>

namespace core {

// What trim drops: spaces, tabs, CR, LF and zero bytes. Every field read
// passes through here: a plain test, not a set search.
inline bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

// Drops leading and trailing spaces, tabs, CR, LF and zero bytes (fixed text
// read from a short record ends in zero bytes).
std::string trim(std::string_view text);
// The same without a copy: the part of `text` that trim keeps.
inline std::string_view trimmed(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}
// trim(text) == wanted, without trimming all of it: what trim keeps starts
// at the first character that is not blank, and the wanted text must be
// there with nothing but blanks after it.
inline bool trims_to(std::string_view text, std::string_view wanted) {
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  if (text.size() - first < wanted.size()) return false;
  for (std::size_t k = 0; k < wanted.size(); ++k)
    if (text[first + k] != wanted[k]) return false;
  for (std::size_t k = first + wanted.size(); k < text.size(); ++k)
    if (!blank(text[k])) return false;
  // Trimmed text never starts or ends with a blank.
  return wanted.empty() || (!blank(wanted.front()) && !blank(wanted.back()));
}

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// Equal without regard to letter case.
bool iequals(std::string_view a, std::string_view b);

// ---- The game's character set ----------------------------------------------
// Every text the game keeps (the fixed text of the records, the notepad) holds
// one byte per character in the Windows-1252 code page: ASCII, the letters of
// the Western European languages, the euro sign and the typographic quotes and
// dashes. Every byte stands for exactly one character and that character for
// the byte again (the five bytes the code page leaves free stand for the
// control characters of the same number), so a text shown on a screen and
// read back from it gives back the same bytes. The case helpers above change
// ASCII letters only.

// The character (a Unicode code point) that the byte stands for.
char32_t stored_char(unsigned char byte);
// The byte that holds the character, -1 when the code page has none for it.
int stored_byte(char32_t code);
// A text written in UTF-8 (a source file of the shipped database, a test's
// literal) as the game keeps it. False when it is not valid UTF-8 or holds a
// character the code page has no byte for; `stored` then has '?' in its place.
bool stored_from_utf8(std::string_view utf8, std::string& stored);
// A kept text written out in UTF-8.
std::string utf8_from_stored(std::string_view stored);

}  // namespace core
