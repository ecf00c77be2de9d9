/*
 * Implements the shared text helpers: case changes and a case-blind comparison that touch ASCII
 * letters only, and the mapping between the game's one-byte-per-character code page and UTF-8.
 * Bytes 0x80 to 0x9F take their character from a 32-entry table and every other byte is its own
 * code point; stored_byte reverses that through the same table. The two UTF-8 routines run a whole
 * string through these in either direction, with a private decoder and encoder doing the byte
 * work.
 */
#include "core/text.h"

#include <algorithm>

namespace core {
namespace {

// Only ASCII letters change; bytes above 0x7F pass through unchanged, so letters of the code page
// keep their case in to_upper, to_lower and iequals.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The characters of bytes 0x80 to 0x9F; the rest of the bytes stand for the
// code point of their own number.
constexpr char32_t high_controls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// For example, 0xE9 gives 0xC3 (0xC0 | 3) followed by 0xA9 (0x80 | 0x29).
void put_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {  // every character of the code page lies in the first plane
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The code point starting at utf8[at], moving `at` past it; -1 for a byte
// that starts no well-formed character (it is passed over alone).
long next_code_point(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  // The lead byte is consumed before any check, so a bad lead is skipped alone and the caller's
  // loop always moves forward.
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0, least = 0;
  // C0 and C1 are left out because they could only start overlong two-byte forms; F5 and above
  // would pass 0x10FFFF; 80 to BF cannot lead. All of these return -1.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code = lead & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  for (int k = 0; k < extra; ++k) {
    // On a missing or wrong continuation byte, `at` rests on that byte, so the caller decodes it
    // next instead of losing it.
    if (at >= utf8.size() || (byte(at) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (byte(at++) & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 decodes to 0, below the least of 0x800), values past 0x10FFFF
  // and UTF-16 surrogates.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  return static_cast<long>(code);
}

}  // namespace

std::string trim(std::string_view text) { return std::string{trimmed(text)}; }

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

char32_t stored_char(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? high_controls[byte - 0x80] : char32_t{byte};
}

int stored_byte(char32_t code) {
  // Code points 0x80 to 0x9F are not taken as their own byte; they get a byte only through the
  // table.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (int k = 0; k < 32; ++k)
    if (high_controls[k] == code) return 0x80 + k;
  return -1;
}

bool stored_from_utf8(std::string_view utf8, std::string& stored) {
  stored.clear();
  bool whole = true;
  // Decoding continues after a failure, so `stored` always holds one byte per character read, with
  // '?' for each bad sequence or unmapped character.
  for (std::size_t at = 0; at < utf8.size();) {
    const long code = next_code_point(utf8, at);
    const int byte = code < 0 ? -1 : stored_byte(static_cast<char32_t>(code));
    whole = whole && byte >= 0;
    stored += byte >= 0 ? static_cast<char>(byte) : '?';
  }
  return whole;
}

std::string utf8_from_stored(std::string_view stored) {
  std::string out;
  // One byte per stored character is only a lower bound, since a character can take up to three
  // UTF-8 bytes.
  out.reserve(stored.size());
  for (char c : stored) put_utf8(out, stored_char(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace core
