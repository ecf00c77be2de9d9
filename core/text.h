// Small text helpers shared by the whole game.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Drops leading and trailing spaces, tabs, CR, LF and zero bytes (fixed text
// read from a short record ends in zero bytes).
std::string trim(std::string_view text);
// The same without a copy: the part of `text` that trim keeps.
std::string_view trimmed(std::string_view text);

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
