// A sentence of the commentary as data: fixed text with slots that the
// builder fills in while it writes the sentence out.
//
// Slots, numbered by the worker ids the sentence is given (1 = the first id):
//   {s1}              the worker's short name
//   {f2}              the worker's full name
//   {t12}             the team name of workers 1 and 2 (their tag team, else
//                     both short names joined by " \ ")
//   {n34}             the name of a side of one or two: worker 3's full name
//                     when worker 4 is nobody (id 0), else {t34}
//   {2:his |her }     a pronoun of worker 2: the first form for a man (gender
//                     -1), the second for anyone else
//   {2:his |her |}    three forms: man (-1), woman (0), any other value
// Everything outside the braces is fixed text, blanks included, so
//   "{s1} holds {f3} in place. "
// is the first worker's short name, " holds ", the third's full name and
// " in place. ".
//
// A sentence written in a table is checked when the game is compiled: a slot
// the builder does not know stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace narration {

// One piece of a sentence: fixed text or a slot.
struct Piece {
  enum class Kind { text, short_name, full_name, pronoun, team, side };
  Kind kind = Kind::text;
  std::string_view text;  // the fixed text
  int worker = 0;         // 1 for the first id; the first of a team
  int partner = 0;        // the second of a team
  std::array<std::string_view, 3> forms{};  // a pronoun: man, woman, other
  int form_count = 0;
};

namespace detail {

// Never defined: reaching it while a sentence is checked at compile time
// stops the build with the sentence that holds the bad slot.
void sentence_holds_a_malformed_slot();

constexpr int worker_digit(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

// The slot between the braces, or a piece whose worker is 0 when it is not one.
constexpr Piece parse_slot(std::string_view inside) {
  Piece p;
  if (inside.size() == 2 && (inside[0] == 's' || inside[0] == 'f')) {
    p.kind = inside[0] == 's' ? Piece::Kind::short_name : Piece::Kind::full_name;
    p.worker = worker_digit(inside[1]);
    return p;
  }
  if (inside.size() == 3 && (inside[0] == 't' || inside[0] == 'n')) {
    p.kind = inside[0] == 't' ? Piece::Kind::team : Piece::Kind::side;
    p.worker = worker_digit(inside[1]);
    p.partner = worker_digit(inside[2]);
    if (p.partner == 0) p.worker = 0;
    return p;
  }
  if (inside.size() >= 2 && inside[1] == ':') {
    p.kind = Piece::Kind::pronoun;
    p.worker = worker_digit(inside[0]);
    std::string_view rest = inside.substr(2);
    for (;;) {
      if (p.form_count == 3) {  // a fourth form
        p.worker = 0;
        break;
      }
      const auto bar = rest.find('|');
      p.forms[static_cast<std::size_t>(p.form_count++)] = rest.substr(0, bar);
      if (bar == std::string_view::npos) break;
      rest = rest.substr(bar + 1);
    }
    if (p.form_count < 2) p.worker = 0;
    return p;
  }
  return p;
}

}  // namespace detail

// Splits the next piece off the front of `rest`, which is not empty; false
// when the text there is malformed (a brace out of place, an unknown slot).
constexpr bool split_piece(std::string_view& rest, Piece& piece) {
  if (rest.front() == '{') {
    const auto close = rest.find('}');
    if (close == std::string_view::npos) return false;
    const std::string_view inside = rest.substr(1, close - 1);
    if (inside.find('{') != std::string_view::npos) return false;
    piece = detail::parse_slot(inside);
    rest.remove_prefix(close + 1);
    return piece.worker != 0;
  }
  const auto brace = rest.find_first_of("{}");
  if (brace != std::string_view::npos && rest[brace] == '}') return false;
  piece = Piece{};
  piece.text = rest.substr(0, brace);
  rest.remove_prefix(piece.text.size());
  return true;
}

// True when every piece of the text is fixed text or a known slot.
constexpr bool well_formed(std::string_view text) {
  Piece piece;
  while (!text.empty()) {
    if (!split_piece(text, piece)) return false;
  }
  return true;
}

// The highest worker number a well-formed text's slots name (0 when it names
// nobody).
constexpr int highest_worker(std::string_view text) {
  int highest = 0;
  Piece piece;
  while (!text.empty() && split_piece(text, piece)) {
    highest = std::max({highest, piece.worker, piece.partner});
  }
  return highest;
}

// One sentence of a table: its text, or "the same as sentence k" of its set
// (resolved by the set that holds it).
class Sentence {
 public:
  // Implicit, so that a table lists bare strings.
  consteval Sentence(const char* text) : text_(text) {
    if (!well_formed(text_)) detail::sentence_holds_a_malformed_slot();
  }
  // The sentence numbered k of the same set, word for word.
  static consteval Sentence same_as(int k) { return Sentence(k); }

  constexpr std::string_view text() const { return text_; }
  constexpr int repeats() const { return repeats_; }

 private:
  consteval explicit Sentence(int k) : repeats_(k) {
    if (k < 1) detail::sentence_holds_a_malformed_slot();
  }
  std::string_view text_;
  int repeats_ = 0;
};

// Writes the sentence out for the given worker ids, piece by piece. Each name
// is looked up in the open "wrestler.dat" when its piece is reached, so the
// look-ups come in the order of the pieces and the worker buffer ends on the
// worker named last. A pronoun reads the worker in the buffer when the last
// name looked up was his; otherwise it loads him first. An id no worker has
// reads "Error" and takes the last form of a pronoun.
std::string build_sentence(std::string_view text, std::span<const int16_t> ids);

}  // namespace narration
