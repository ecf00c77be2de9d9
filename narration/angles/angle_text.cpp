/*
 * Fills angle templates: fill copies the text and swaps each <...> piece for what piece_text makes
 * of it. piece_text tries the fixed pieces first, then splits "kind who" at the first blank, where
 * who is a cast digit, a "j+k" pair, an "a on v" pair or "leader"; cast digits become match_rec
 * participants through cast_at. A piece that fails to parse throws std::logic_error through
 * template_fault. next_big_show opens the event file, searches the promotion's events up to 60
 * days ahead and closes the file again.
 */
#include "narration/angles/angle_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/pronouns.h"
#include "core/teams.h"
#include "core/text.h"
#include "narration/finishes/finishes.h"

namespace narration::angles {

namespace {

[[noreturn]] void template_fault(std::string_view piece) {
  throw std::logic_error("Unknown piece <" + std::string(piece) + "> in an angle's text");
}

// Cast place k (1 to 6) from a one-digit text.
int16_t cast_at(std::string_view digit, std::string_view piece) {
  int k = 0;
  const auto [end, error] = std::from_chars(digit.data(), digit.data() + digit.size(), k);
  // Only one digit from 1 to 6 passes: "3" gives participants[2], while "0", "7", "12" or "x"
  // throw.
  if (error != std::errc{} || end != digit.data() + digit.size() || k < 1 || k > 6) template_fault(piece);
  return core::match_rec.participants[static_cast<std::size_t>(k - 1)];
}

std::string stable_name() { return core::trim(core::match_rec.stable_name); }

// One worker's piece by its kind ("name", "short", "he", ...).
std::string worker_piece(std::string_view kind, int16_t id, std::string_view piece) {
  // An empty cast place returns before the kind is checked, so even an unknown kind comes out
  // empty for it.
  if (id == 0) return {};
  if (kind == "name") return core::wres_id_to_name_open(id);
  if (kind == "short") return core::wres_id_to_short_open(id);
  if (kind == "he") return core::he_she(id);
  if (kind == "He") return core::he_she_cap(id);
  if (kind == "his") return core::his_her(id);
  if (kind == "him") return core::him_her(id);
  template_fault(piece);
}

std::string piece_text(std::string_view piece) {
  if (piece == "title") return core::trim(core::match_rec.title_name);
  if (piece == "stable") return stable_name();
  if (piece == "next event") return core::trim(next_big_show());
  if (piece == "count") return " " + std::to_string(core::stable_member_count(stable_name()));
  const auto blank = piece.find(' ');
  if (blank == std::string_view::npos) template_fault(piece);
  const std::string_view kind = piece.substr(0, blank), who = piece.substr(blank + 1);
  if (kind == "team") {
    const auto plus = who.find('+');
    if (plus == std::string_view::npos) template_fault(piece);
    const int16_t a = cast_at(who.substr(0, plus), piece), b = cast_at(who.substr(plus + 1), piece);
    return a == 0 || b == 0 ? std::string{} : core::team_name(a, b);
  }
  if (kind == "finisher") {
    const auto on = who.find(" on ");
    if (on == std::string_view::npos) template_fault(piece);
    // For "finisher 4 on 1", who is "4 on 1": the attacker is "4", and on + 4 skips " on " to
    // reach the victim "1".
    const int16_t attacker = cast_at(who.substr(0, on), piece), victim = cast_at(who.substr(on + 4), piece);
    return attacker == 0 || victim == 0 ? std::string{} : finisher_ko(attacker, victim);
  }
  if (who == "leader") {
    // The stable's leader, looked up afresh each time; never cast 1.
    return worker_piece(kind, core::stable_top_member(core::match_rec.participants[0]), piece);
  }
  return worker_piece(kind, cast_at(who, piece), piece);
}

}  // namespace

std::string fill(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto open = text.find('<', at);
    if (open == std::string_view::npos) {
      out += text.substr(at);
      break;
    }
    const auto close = text.find('>', open);
    // Filled text is not scanned again, so a name holding '<' is written as it stands.
    if (close == std::string_view::npos) template_fault(text.substr(open));
    out += text.substr(at, open - at);
    out += piece_text(text.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return out;
}

}  // namespace narration::angles

namespace narration {

std::string next_big_show() {
  std::string result = "the next big show";
  // When the event file cannot be opened, the default comes back and nothing is closed.
  if (!core::open_file(core::event_stem)) return result;
  const int16_t promotion = core::promo_rec.id;
  bool found = false;
  // Days start at 1, so an event today is not found; the first day with a match ends the search,
  // and a weekly event of the promotion matches on day 1.
  for (int ahead = 1; ahead <= 60 && !found; ++ahead) {
    const core::Date day = core::game_date + ahead;
    found = core::find_record<core::EventRecord>(core::event_stem, [&](const core::EventRecord& e) {
      if (e.fed_id != promotion) return false;
      // A weekly event is on every week, so it matches any day.
      return e.month == core::weekly_event_month || core::held_on_day_of(e.date, day);
    });
  }
  if (found) {
    const std::string name = core::trim(core::event_rec.name);
    // The name is read from core::event_rec after the search; a weekly event gets "next week's "
    // before it.
    result = core::event_rec.month == core::weekly_event_month ? "next week's " + name : name;
  }
  core::close_file(core::event_stem);
  return result;
}

}  // namespace narration
