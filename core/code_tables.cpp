/*
 * Turns the worker record's codes into the texts screens show and back through small fixed tables,
 * and answers the worker editor's look-ups by scanning record files. Each table look-up is a
 * linear scan that compares exactly and returns a fixed default on a miss. Promotion look-ups open
 * and close promos.dat through find_promotion_where, leaving promo_rec and promo_pos behind.
 * Worker look-ups decode the already-open worker file into a record of their own, so wres_rec is
 * never overwritten. The stable and team lists walk their files from record 1 and turn an empty
 * result into the single line none_text.
 */
#include "core/code_tables.h"

#include <functional>
#include <span>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/stables.h"
#include "core/text.h"

namespace core {
namespace {

// One row of a two-way table: code_of matches `from` and returns `to`, and text_of does the
// reverse; the first matching row wins, so a duplicate in either column shadows the later rows.
struct TextPair {
  std::string_view from;
  std::string_view to;
};

constexpr std::array<TextPair, 3> disposition_codes{{{"Face", "F"}, {"Heel", "H"}, {"Tweener", "T"}}};
constexpr std::array<TextPair, 3> contract_codes{{{"Written", "Wri"}, {"Open", "Opn"}, {"None", "Non"}}};

// Matching is exact and case-sensitive: "Heel" gives "H", but "heel" gives the default, "U" for
// dispositions.
std::string code_of(std::span<const TextPair> table, std::string_view text, std::string_view otherwise) {
  for (const auto& row : table)
    if (row.from == text) return std::string(row.to);
  return std::string(otherwise);
}

std::string text_of(std::span<const TextPair> table, std::string_view code, std::string_view otherwise) {
  for (const auto& row : table)
    if (row.to == code) return std::string(row.from);
  return std::string(otherwise);
}

// Used for the tables keyed by a number (nationalities, card_positions); the first row with that
// code wins.
template <std::size_t N>
std::string text_for_code(const std::array<CodeText, N>& table, int16_t code, std::string_view otherwise) {
  for (const auto& row : table)
    if (row.code == code) return std::string(row.text);
  return std::string(otherwise);
}

// The flags of a finishing-move kind named by its text; false when no kind has it.
bool finisher_flags_of(std::string_view text, std::array<int16_t, 3>& flags) {
  for (const auto& row : finisher_kinds) {
    if (row.text == text) {
      flags = row.flags;
      return true;
    }
  }
  return false;
}

// The three flags are first reduced to a FinisherKind, and the first row of that kind gives the
// text; a kind with no row reads "Impact".
std::string finisher_text_of(const std::array<int16_t, 3>& flags) {
  const FinisherKind kind = finisher_kind(flags);
  for (const auto& row : finisher_kinds)
    if (row.kind == kind) return std::string(row.text);
  return "Impact";
}

// Finds a promotion in "promos.dat", opened and closed here. promo_rec ends on
// the match, or on the last record when nothing matched, and promo_pos on its number.
bool find_promotion_where(const std::function<bool(const PromotionRecord&)>& matches) {
  if (!open_file(promo_stem)) return false;
  const bool found = find_record(promo_stem, matches);
  // On a miss promo_pos is set to the count so that it numbers the last record, the one promo_rec
  // is left on; an empty file leaves promo_pos as it was.
  if (!found && promo_count > 0) promo_pos = promo_count;
  close_file(promo_stem);
  return found;
}

// Reads the open worker file into a record of its own, skipping the worker
// being edited (record wres_pos); true at the first other worker that matches.
bool find_other_worker(const std::function<bool(const WrestlerRecord&)>& matches, WrestlerRecord& found) {
  std::vector<uint8_t> bytes;
  // Records are read by position from 1, and the worker being edited is skipped so that he never
  // matches himself; a failed read ends the search as a miss.
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (p == wres_pos) continue;
    if (!raw_read(wres_file, p, bytes)) return false;
    found = decode_record<WrestlerRecord>(bytes);
    if (matches(found)) return true;
  }
  return false;
}

std::vector<std::string> or_none(std::vector<std::string> lines) {
  // An empty list becomes the one line none_text, so a screen always has a first line to show.
  if (lines.empty()) lines.emplace_back(none_text);
  return lines;
}

}  // namespace

// ---- Codes and texts -------------------------------------------------------

std::string nat_string(int16_t nationality) { return text_for_code(nationalities, nationality, "Other"); }

std::string disposition_code(std::string_view text) { return code_of(disposition_codes, text, "U"); }

std::string disposition_text(std::string_view code) { return text_of(disposition_codes, code, "Unknown"); }

std::string contract_code(std::string_view text) { return code_of(contract_codes, text, "N\\A"); }

std::string contract_text(std::string_view code) { return text_of(contract_codes, code, "Unknown"); }

int16_t position_code(std::string_view text) {
  for (const auto& row : card_positions)
    if (row.text == text) return row.code;
  return 0;
}

std::string position_text(int16_t position) { return text_for_code(card_positions, position, none_text); }

// The two finishers are looked up independently: a text that matches nothing leaves only its own
// finisher's flags unchanged.
void finisher_type_code(std::string_view first_text, std::string_view second_text) {
  finisher_flags_of(first_text, wres_rec.finisher1_type);
  finisher_flags_of(second_text, wres_rec.finisher2_type);
}

std::array<std::string, 2> finisher_type_text() {
  return {finisher_text_of(wres_rec.finisher1_type), finisher_text_of(wres_rec.finisher2_type)};
}

// ---- Promotion initials and ids ------------------------------------------------

int16_t fed_initials_to_id(std::string_view initials) {
  const bool found = find_promotion_where([&](const PromotionRecord& p) { return p.initials == initials; });
  // 0 stands for "no match", so a caller cannot tell a miss from a promotion whose id is 0.
  return found ? promo_rec.id : int16_t{0};
}

std::string fed_id_to_initials(int16_t id) {
  const bool found = find_promotion_where([id](const PromotionRecord& p) { return p.id == id; });
  return found ? promo_rec.initials : std::string(none_text);
}

// ---- The worker editor ----------------------------------------------------------

int16_t other_wres_name_to_id(std::string_view name) {
  // Both names are trimmed before comparing, so "  Ace " finds a stored "Ace   ".
  const std::string wanted = trim(name);
  WrestlerRecord other;
  const bool found = find_other_worker([&](const WrestlerRecord& w) { return trim(w.name) == wanted; }, other);
  return found ? other.id : int16_t{0};
}

std::string wres_id_or_none(int16_t id) {
  WrestlerRecord other;
  const bool found = find_other_worker([id](const WrestlerRecord& w) { return w.id == id; }, other);
  return found ? trim(other.name) : std::string(none_text);
}

std::vector<std::string> list_wrestler_stables() {
  std::vector<std::string> lines;
  // A stable file that cannot be opened gives the "None" list, with no error raised here.
  if (!open_file(stb_stem)) return or_none(lines);
  for (int32_t p = 1; p <= stb_count; ++p) {
    // A failed read stops the scan but keeps the names already found.
    if (!read_record(stb_stem, p)) break;
    if (stb_member_exists(wres_rec.id)) lines.push_back(trim(stb_rec.name));
  }
  // stb_pos is left at the count whether the scan ran to the end or stopped early.
  stb_pos = stb_count;
  close_file(stb_stem);
  return or_none(lines);
}

std::vector<std::string> list_wrestler_teams() {
  std::vector<std::string> lines;
  if (!open_file(team_stem)) return or_none(lines);
  const int16_t worker = wres_rec.id;
  auto add_line = [&](int16_t partner) {
    // A partner id that matches no other worker shows as "(with None)".
    lines.push_back(trim(team_rec.name) + " (with " + wres_id_or_none(partner) + ")");
  };
  // team_pos is the loop variable itself: after a full scan it is team_count + 1, and after a
  // failed read it is the position that failed.
  for (team_pos = 1; team_pos <= team_count; ++team_pos) {
    if (!read_record(team_stem, team_pos)) break;
    if (team_rec.wres1 == worker) add_line(team_rec.wres2);
    // A team that lists the worker in both slots gives him two lines.
    if (team_rec.wres2 == worker) add_line(team_rec.wres1);
  }
  close_file(team_stem);
  return or_none(lines);
}

}  // namespace core
