/*
 * Fills a line's template with workers' names and pronouns. split_piece takes one piece at a time
 * from the text. Each piece's worker number, counted from 1, selects an id, with 0 for a number
 * out of range. Names and team names come from the core lookups. A pronoun's form follows the
 * gender in the loaded record. LastLookUp remembers which worker the buffer holds, so a pronoun
 * after that worker's name does not load the record again.
 */
#include "narration/commentary/sentence.h"

#include "core/globals.h"
#include "core/lookups.h"
#include "core/teams.h"

namespace narration {

namespace {

// The worker the builder looked up last, and whether he was on file.
struct LastLookUp {
  // This value is outside the int16_t range, so no real id can ever equal it.
  static constexpr int no_one = -1 << 20;  // no worker id is this
  int id = no_one;
  bool found = false;
};

int16_t id_of(std::span<const int16_t> ids, int worker) {
  const auto k = static_cast<std::size_t>(worker);
  // A worker number of 0 or below becomes a huge size_t and fails the bound. For example, with ids
  // {7, 9}, worker 2 gives 9 and worker 3 gives 0.
  return k >= 1 && k <= ids.size() ? ids[k - 1] : int16_t{0};
}

std::string name_of(Piece::Kind kind, int16_t id, LastLookUp& last) {
  std::string name = kind == Piece::Kind::short_name ? core::wres_id_to_short_open(id) : core::wres_id_to_name_open(id);
  last.id = id;
  // The name lookup may leave another worker in the buffer, so the worker counts as found only if
  // the buffer's id matches.
  last.found = core::wres_rec.id == id;  // a miss leaves someone else there
  return name;
}

std::string_view pronoun_of(const Piece& piece, int16_t id, LastLookUp& last) {
  if (last.id != id) {
    last.id = id;
    last.found = core::find_wres(id);
  }
  // The last form is the fallback for a missing worker or any gender other than -1 (the first
  // form) or 0 (the second form).
  const std::string_view other = piece.forms[static_cast<std::size_t>(piece.form_count - 1)];
  if (!last.found) return other;
  const int16_t gender = core::wres_rec.gender;
  if (gender == -1) return piece.forms[0];
  if (gender == 0) return piece.forms[1];
  return other;
}

}  // namespace

std::string build_sentence(std::string_view text, std::span<const int16_t> ids) {
  std::string out;
  LastLookUp last;
  Piece piece;
  while (!text.empty() && split_piece(text, piece)) {
    const int16_t id = id_of(ids, piece.worker);
    switch (piece.kind) {
      case Piece::Kind::text:
        out += piece.text;
        break;
      case Piece::Kind::short_name:
      case Piece::Kind::full_name:
        out += name_of(piece.kind, id, last);
        break;
      case Piece::Kind::pronoun:
        out += pronoun_of(piece, id, last);
        break;
      case Piece::Kind::side:
        // A side with no partner id is named as a lone worker; with a partner it falls through to
        // the team name.
        if (id_of(ids, piece.partner) == 0) {
          out += name_of(Piece::Kind::full_name, id, last);
          break;
        }
        [[fallthrough]];
      case Piece::Kind::team:
        out += core::team_name(id, id_of(ids, piece.partner));
        last.id = LastLookUp::no_one;  // whoever the team look-up left in the buffer
        break;
    }
  }
  return out;
}

}  // namespace narration
