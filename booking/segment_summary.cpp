/*
 * Builds the one-line text of the booked segment in the shared match_rec, and the side names that
 * this text and the booking sheet both use. segment_summary opens the worker file and hands off by
 * segment_type to match_text, interview_text or angle_text. Match texts find the winning side by
 * comparing winner_id with the participant slots. Pairs are named from the teams file, and groups
 * of three to five from the stables file. Each of those lookups opens and closes its own file and
 * reads the name from the shared record buffer (team_rec or stb_rec).
 */
#include "booking/segment_summary.h"

#include <array>
#include <initializer_list>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/stables.h"
#include "core/text.h"

using namespace core;

namespace {

// Name of the first stable holding every one of the workers, or "" when none does.
std::string common_stable(std::initializer_list<int16_t> ids) {
  // If the stables file cannot be opened, the result is empty, so callers fall back to names built
  // from short names.
  if (!open_file(stb_stem)) return {};
  // The predicate never reads its record argument; the membership test goes through
  // stb_member_exists for each id. The name is taken from the shared stb_rec only when find_record
  // reports a hit.
  const bool found = find_record<StableRecord>(stb_stem, [&](const StableRecord&) {
    for (int16_t id : ids) {
      if (!stb_member_exists(id)) return false;
    }
    return true;
  });
  // The file is closed before stb_rec is read; the buffer still holds the last record found.
  close_file(stb_stem);
  return found ? trim(stb_rec.name) : std::string();
}

bool is_one_of(int16_t id, std::initializer_list<int16_t> ids) {
  // A zero id, which is how a draw is stored in winner_id, never matches, even when one of the
  // slots is also 0.
  if (id == 0) return false;
  for (int16_t other : ids) {
    if (other == id) return true;
  }
  return false;
}

// Participant n, counted from 1.
int16_t p(int n) { return match_rec.participants[static_cast<std::size_t>(n - 1)]; }
// Counted from 1 like p, so loser(1) is the first entry of loser_ids.
int16_t loser(int n) { return match_rec.loser_ids[static_cast<std::size_t>(n - 1)]; }

std::string singles_text() {
  // Winner 0 is a draw. A nonzero winner that is neither participant falls through to "<Error>".
  // For example, winner = p(2) gives "B over A".
  const int16_t w = match_rec.winner_id;
  if (w != 0 && w == p(1)) return wres_full_name(p(1)) + " over " + wres_full_name(p(2));
  if (w != 0 && w == p(2)) return wres_full_name(p(2)) + " over " + wres_full_name(p(1));
  if (w == 0) return wres_full_name(p(1)) + " draw " + wres_full_name(p(2));
  return "<Error>";
}

// Two sides named by `side_a` and `side_b`: the winning side over the other,
// or a draw.
template <class NameA, class NameB>
std::string two_sides(bool a_won, bool b_won, NameA side_a, NameB side_b, bool draw_allowed) {
  // The a side is tested first. A draw is written only when the caller allows it and winner_id is
  // 0. The handicap layouts pass false, so a drawn handicap match reads "<Error>".
  if (a_won) return side_a() + " over " + side_b();
  if (b_won) return side_b() + " over " + side_a();
  if (draw_allowed && match_rec.winner_id == 0) return side_a() + " draw " + side_b();
  return "<Error>";
}

// The winner over the first loser, then every other participant in slot order.
std::string winner_over_the_rest(const std::string& winner_text, int count) {
  // For example, with count 3, slots {A, B, C}, winner A and first loser B, the text is "A over B,
  // C". Any slot that is neither the winner nor loser(1) is listed in slot order.
  const int16_t w = match_rec.winner_id;
  const int16_t l1 = loser(1);
  std::string text = winner_text + " over " + wres_full_name(l1);
  for (int n = 1; n <= count; ++n) {
    if (p(n) != w && p(n) != l1) text += ", " + wres_full_name(p(n));
  }
  return text;
}

// The pair holding the winner, then the closing phrase.
std::string winning_pair(int pairs, const std::string& closing) {
  // If no pair holds the winner, the text stays "<Error>" and the closing phrase is still
  // appended. If several pairs matched, the last one would be kept.
  std::string text = "<Error>";
  for (int k = 0; k < pairs; ++k) {
    const int16_t a = p(2 * k + 1), b = p(2 * k + 2);
    if (is_one_of(match_rec.winner_id, {a, b})) text = pair_name(a, b);
  }
  return text + closing;
}

std::string match_text() {
  const int16_t w = match_rec.winner_id;
  // style is the match layout code, and it selects the wording. match_type refines it for the
  // four-way, battle royal and handicap layouts.
  switch (match_rec.style) {
    case 1:
      return singles_text();
    case 2:
      return two_sides(
          is_one_of(w, {p(1), p(2)}), is_one_of(w, {p(3), p(4)}), [] { return pair_name(p(1), p(2)); },
          [] { return pair_name(p(3), p(4)); }, true);
    case 3:
      return winner_over_the_rest(wres_full_name(w), 3);
    case 4:
      return winning_pair(3, " win a triangle tag match");
    case 5:
      // For type 1, the three losers are listed in their order in loser_ids, with short names.
      // Other types list the remaining slots in slot order.
      if (match_rec.match_type == 1) {
        return wres_short_name(w) + " over " + wres_short_name(loser(1)) + ", " + wres_short_name(loser(2)) + ", " +
               wres_short_name(loser(3));
      }
      return winner_over_the_rest(wres_short_name(w), 4);
    case 6:
      return winning_pair(4, " win a four-way tag match");
    case 7:
      return two_sides(
          is_one_of(w, {p(1), p(2), p(3)}), is_one_of(w, {p(4), p(5), p(6)}),
          [] { return trio_name(p(1), p(2), p(3)); }, [] { return trio_name(p(4), p(5), p(6)); }, true);
    case 8:
      return two_sides(
          is_one_of(w, {p(1), p(2), p(3), p(4)}), is_one_of(w, {p(5), p(6), p(7), p(8)}),
          [] { return four_name(p(1), p(2), p(3), p(4)); }, [] { return four_name(p(5), p(6), p(7), p(8)); }, true);
    case 9:
      switch (match_rec.match_type) {
        case 1:
          return wres_full_name(w) + " wins a Grand Melee";
        case 2:
          return wres_full_name(w) + " wins a 20 Man Battle Royal";
        case 3:
          return wres_full_name(w) + " wins a 10 Man Battle Royal";
        default:
          return "<Error>";
      }
    case 10:
      // Type 1 is one worker against the pair in slots 2–3, and type 2 is the pair in slots 1–2
      // against the trio in slots 3–5. Neither allows a draw.
      if (match_rec.match_type == 1) {
        return two_sides(
            is_one_of(w, {p(1)}), is_one_of(w, {p(2), p(3)}), [] { return wres_full_name(p(1)); },
            [] { return pair_name(p(2), p(3)); }, false);
      }
      if (match_rec.match_type == 2) {
        return two_sides(
            is_one_of(w, {p(1), p(2)}), is_one_of(w, {p(3), p(4), p(5)}), [] { return pair_name(p(1), p(2)); },
            [] { return trio_name(p(3), p(4), p(5)); }, false);
      }
      return "<Error>";
    case 11:
      return two_sides(
          is_one_of(w, {p(1), p(2), p(3), p(4), p(5)}), is_one_of(w, {p(6), p(7), p(8), p(9), p(10)}),
          [] { return five_name(p(1), p(2), p(3), p(4), p(5)); },
          [] { return five_name(p(6), p(7), p(8), p(9), p(10)); }, true);
    default:
      return "<Error>";
  }
}

// The style code picks who is named. Style 5 names the stable in stable_name instead of a worker.
std::string interview_text() {
  switch (match_rec.style) {
    case 1:
      return "Interview with " + wres_full_name(p(1));
    case 2:
      return "Interview with " + pair_name(p(1), p(2));
    case 3:
      return "Interview with " + wres_full_name(p(1)) + " and " + wres_full_name(p(2));
    case 4:
      return "Interview with " + wres_full_name(p(1)) + " and " + pair_name(p(2), p(3));
    case 5:
      return "Interview with " + trim(match_rec.stable_name);
    default:
      return "<Error>";
  }
}

// Indexed by style − 1, so style 1 through 13 each has a prefix.
constexpr std::array<const char*, 13> angle_prefixes{
    "Debut angle ",   "Authority angle ", "Video ",          "Turn angle ",   "Romance angle ",
    "Manager angle ", "Stable angle ",    "1 vs 1 angle ",   "2 vs 2 angle ", "Ambush angle ",
    "Diva angle ",    "Angle ",           "Host angle ",
};

constexpr int16_t stable_category = 7;
constexpr int16_t stable_hanging_out = 17;

std::string angle_text() {
  // This range check guards the array index above.
  if (match_rec.style < 1 || match_rec.style > 13) return "<Error>";
  std::string text = angle_prefixes[static_cast<std::size_t>(match_rec.style - 1)];
  const std::string stable = trim(match_rec.stable_name);
  // Stable category with the "hanging out" type: only the stable is named, and the worker slots
  // are ignored.
  if (match_rec.style == stable_category && match_rec.match_type == stable_hanging_out) {
    return text + "involving " + stable;
  }
  // Slot 1 is always named. Slots 2–6 are named only when nonzero, and the stable is added unless
  // it is the none text.
  text += "involving " + wres_short_name(p(1));
  for (int n = 2; n <= 6; ++n) {
    if (p(n) != 0) text += ", " + wres_short_name(p(n));
  }
  if (stable != none_text) text += ", " + stable;
  return text;
}

}  // namespace

// Both name lookups read the worker file that the caller must already have open.
std::string wres_short_name(int16_t id) { return wres_id_to_short_open(id); }

std::string wres_full_name(int16_t id) { return wres_id_to_name_open(id); }

std::string trio_name(int16_t a, int16_t b, int16_t c) {
  const std::string stable = common_stable({a, b, c});
  if (!stable.empty()) return stable;
  // With no common stable the parts are joined by a single backslash, for example "A\B\C".
  return wres_short_name(a) + "\\" + wres_short_name(b) + "\\" + wres_short_name(c);
}

std::string four_name(int16_t a, int16_t b, int16_t c, int16_t d) {
  const std::string stable = common_stable({a, b, c, d});
  // With no common stable only the first worker is named, for example "Team A".
  return stable.empty() ? "Team " + wres_short_name(a) : stable;
}

std::string five_name(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e) {
  const std::string stable = common_stable({a, b, c, d, e});
  return stable.empty() ? "Team " + wres_short_name(a) : stable;
}

std::string pair_name(int16_t a, int16_t b) {
  // The none text marks "no team found". This covers the teams file failing to open and no team
  // joining the two.
  std::string text(none_text);
  if (open_file(team_stem)) {
    if (find_record<TeamRecord>(team_stem, [a, b](const TeamRecord& t) { return t.joins(a, b); })) {
      text = trim(team_rec.name);
    }
    close_file(team_stem);
  }
  if (text == none_text) return wres_short_name(a) + " \\ " + wres_short_name(b);
  return text;
}

std::string segment_summary() {
  // The worker file is closed at the end only if this call's open succeeded.
  const bool opened = open_file(wres_stem);
  std::string text = "<Error>";
  switch (match_rec.segment_type) {
    case segment_kind::match:
      text = match_text();
      break;
    case segment_kind::interview:
      text = interview_text();
      break;
    case segment_kind::angle:
      text = angle_text();
      break;
    default:
      break;
  }
  if (opened) close_file(wres_stem);
  return text;
}
