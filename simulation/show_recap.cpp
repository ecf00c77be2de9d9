/*
 * Builds the player's recap sheet for today's show from the segment records of the card: each
 * non-empty segment becomes one line of text with its rating, naming workers by full or short
 * name, teams by the team file and groups by a stable that holds them all. build_recap takes the
 * title from the player's event of this month (or a weekly one) or from the TV show on today's
 * weekday, then keeps the worker file open while the lines are built. history_entry packs a recap
 * into fixed-width text fields, and store_in_history appends that entry to the history file
 * through the shared history_rec.
 */
#include "simulation/show_recap.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/stables.h"
#include "core/text.h"
#include "simulation/show_day.h"

using namespace core;

namespace recap {

namespace {

constexpr const char* error_text = "<Error>";

std::string name(int16_t id) { return wres_id_to_name_open(id); }
std::string short_name(int16_t id) { return wres_id_to_short_open(id); }

// The first team of the pair in either order, active or not; else their short
// names.
std::string pair_name(int16_t a, int16_t b) {
  std::vector<TeamRecord> teams;
  read_all_records(team_stem, teams);
  for (const TeamRecord& t : teams) {
    if ((t.wres1 == a && t.wres2 == b) || (t.wres1 == b && t.wres2 == a)) {
      const std::string team = trim(t.name);
      if (team != none_text) return team;
      // Only the first team of that pair counts: if its name is none_text, the search stops and
      // the pair falls back to short names rather than trying later teams.
      break;
    }
  }
  return short_name(a) + " \\ " + short_name(b);
}

// The first stable of any promotion holding every one of the workers; "" for none.
std::string common_stable(std::initializer_list<int16_t> ids) {
  std::vector<StableRecord> stables;
  read_all_records(stb_stem, stables);
  for (const StableRecord& s : stables) {
    // The membership test takes only an id, so each stable is copied into the shared stb_rec
    // before it is tested; afterwards stb_rec still holds the last stable tried.
    stb_rec = s;
    if (std::all_of(ids.begin(), ids.end(), [](int16_t id) { return stb_member_exists(id); })) return trim(s.name);
  }
  return "";
}

std::string trio_name(int16_t a, int16_t b, int16_t c) {
  const std::string stable = common_stable({a, b, c});
  // With no common stable the trio shows as short names joined by backslashes, as "A\B\C".
  return stable.empty() ? short_name(a) + "\\" + short_name(b) + "\\" + short_name(c) : stable;
}

std::string quad_name(int16_t a, int16_t b, int16_t c, int16_t d) {
  const std::string stable = common_stable({a, b, c, d});
  // Without a common stable, only the first worker is named, as "Team A".
  return stable.empty() ? "Team " + short_name(a) : stable;
}

std::string quint_name(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e) {
  const std::string stable = common_stable({a, b, c, d, e});
  return stable.empty() ? "Team " + short_name(a) : stable;
}

// The segment's style picks the layout. p and l are 1-based, so p(1) is participants[0], and a
// winner_id of 0 means nobody won.
std::string match_line(const SegmentRecord& s) {
  const auto p = [&s](int n) { return s.participants[static_cast<std::size_t>(n - 1)]; };
  const int16_t w = s.winner_id;
  const auto l = [&s](int n) { return s.loser_ids[static_cast<std::size_t>(n - 1)]; };
  const auto wins = [w](std::initializer_list<int16_t> side) {
    return std::find(side.begin(), side.end(), w) != side.end();
  };
  // The others of a multi-way match after the winner and the first loser.
  const auto the_rest = [&](int last, bool full_names) {
    // Every participant up to `last` except the winner and the first loser is added with a leading
    // comma: with participants A, B, C, winner B and first loser A, case 3 reads "B beat A, C".
    std::string rest;
    for (int n = 1; n <= last; ++n) {
      if (p(n) != w && p(n) != l(1)) rest += ", " + (full_names ? name(p(n)) : short_name(p(n)));
    }
    return rest;
  };
  // Two sides with a draw when nobody won.
  const auto two_sides = [&](const std::string& first, std::initializer_list<int16_t> first_side,
                             const std::string& second, std::initializer_list<int16_t> second_side) {
    std::string text = error_text;
    if (wins(first_side)) text = first + " beat " + second;
    if (wins(second_side)) text = second + " beat " + first;
    // The draw check comes last, so it wins whenever winner_id is 0. A winner found on neither
    // side leaves the error text.
    if (w == 0) text = first + " drew " + second;
    return text;
  };
  // The winning pair of a multi-team tag match.
  const auto winning_pair = [&](int pairs) {
    std::string text = error_text;
    // Pairs are consecutive participants (1,2), (3,4) and so on. If the winner appears in several
    // pairs, the last one checked names the match.
    for (int k = 0; k < pairs; ++k) {
      if (wins({p(2 * k + 1), p(2 * k + 2)})) text = pair_name(p(2 * k + 1), p(2 * k + 2));
    }
    return text;
  };

  switch (s.style) {
    case 1: return two_sides(name(p(1)), {p(1)}, name(p(2)), {p(2)});
    case 2: return two_sides(pair_name(p(1), p(2)), {p(1), p(2)}, pair_name(p(3), p(4)), {p(3), p(4)});
    case 3: return name(w) + " beat " + name(l(1)) + the_rest(3, true);
    case 4: return winning_pair(3) + " won a triangle tag match";
    case 5:
      if (s.match_type == 1) {
        // Match type 1 of style 5 names all three losers by short name in loser order, not the
        // remaining participants.
        return short_name(w) + " beat " + short_name(l(1)) + ", " + short_name(l(2)) + ", " + short_name(l(3));
      }
      return short_name(w) + " beat " + name(l(1)) + the_rest(4, true);
    case 6: return winning_pair(4) + " won a four-way tag match";
    case 7:
      return two_sides(trio_name(p(1), p(2), p(3)), {p(1), p(2), p(3)}, trio_name(p(4), p(5), p(6)),
                       {p(4), p(5), p(6)});
    case 8:
      return two_sides(quad_name(p(1), p(2), p(3), p(4)), {p(1), p(2), p(3), p(4)},
                       quad_name(p(5), p(6), p(7), p(8)), {p(5), p(6), p(7), p(8)});
    case 9:
      if (s.match_type == 1) return name(w) + " won a Grand Melee";
      if (s.match_type == 2) return name(w) + " won a 20 Man Battle Royal";
      if (s.match_type == 3) return name(w) + " won a 10 Man Battle Royal";
      return error_text;
    case 10: {
      std::string text = error_text;
      // Type 1 is one worker against a pair, and type 2 is a pair against a trio. Any other
      // match_type, or a winner on neither side, gives the error text.
      if (s.match_type == 1) {
        if (w == p(1)) text = name(p(1)) + " beat " + pair_name(p(2), p(3));
        if (wins({p(2), p(3)})) text = pair_name(p(2), p(3)) + " beat " + name(p(1));
      } else if (s.match_type == 2) {
        if (wins({p(1), p(2)})) text = pair_name(p(1), p(2)) + " beat " + trio_name(p(3), p(4), p(5));
        if (wins({p(3), p(4), p(5)})) text = trio_name(p(3), p(4), p(5)) + " beat " + pair_name(p(1), p(2));
      }
      return text;
    }
    case 11:
      return two_sides(quint_name(p(1), p(2), p(3), p(4), p(5)), {p(1), p(2), p(3), p(4), p(5)},
                       quint_name(p(6), p(7), p(8), p(9), p(10)), {p(6), p(7), p(8), p(9), p(10)});
    default: return error_text;
  }
}

std::string interview_line(const SegmentRecord& s) {
  const auto p = [&s](int n) { return s.participants[static_cast<std::size_t>(n - 1)]; };
  switch (s.style) {
    case 1: return "Interview with " + name(p(1));
    case 2: return "Interview with " + pair_name(p(1), p(2));
    case 3: return "Interview with " + name(p(1)) + " and " + name(p(2));
    case 4: return "Interview with " + name(p(1)) + " and " + pair_name(p(2), p(3));
    case 5: return "Interview with " + trim(s.stable_name);
    default: return error_text;
  }
}

std::string angle_line(const SegmentRecord& s) {
  static constexpr std::array<const char*, 13> categories{
      "Debut angle ",  "Authority angle ", "Video ",        "Turn angle ",   "Romance angle ",
      "Manager angle ", "Stable angle ",   "1 vs 1 angle ", "2 vs 2 angle ", "Ambush angle ",
      "Diva angle ",   "Angle ",           "Host angle "};
  // Style picks the category text at index style - 1, so only 1 to 13 are valid.
  if (s.style < 1 || s.style > 13) return error_text;
  std::string text = categories[static_cast<std::size_t>(s.style - 1)];
  const std::string stable = trim(s.stable_name);
  // Stable angles of match type 10 or 17 name the stable alone, with no workers.
  if (s.style == 7 && (s.match_type == 10 || s.match_type == 17)) return text + "involving " + stable;
  text += "involving " + short_name(s.participants[0]);
  // The first participant is always named. Slots two to six are added only when they are nonzero.
  for (std::size_t n = 1; n < 6; ++n) {
    if (s.participants[n] != 0) text += ", " + short_name(s.participants[n]);
  }
  if (stable != none_text) text += ", " + stable;
  return text;
}

std::string recap_title(bool event_card) {
  // The loops never break, so the last matching record sets the title. With no match it stays
  // untitled.
  std::string title = untitled;
  const int16_t fed = player_fed_id;
  if (event_card) {
    const int16_t month = month_number(trim(format_date(game_date, "mmmm")));
    std::vector<EventRecord> events;
    read_all_records(event_stem, events);
    for (const EventRecord& e : events) {
      // An event stored with weekly_event_month matches in any month, as does one whose month
      // equals the current month number.
      if (e.fed_id == fed && (e.month == month || e.month == weekly_event_month)) {
        title = "Recap Sheet For " + trim(e.name);
      }
    }
  } else {
    const std::string day = trim(format_date(game_date, "dddd"));
    std::vector<TvShowRecord> shows;
    read_all_records(tv_stem, shows);
    for (const TvShowRecord& t : shows) {
      if (t.fed_id == fed && trim(t.day) == day) title = "Recap Sheet For " + trim(t.name);
    }
  }
  return title;
}

}  // namespace

std::string segment_line(const SegmentRecord& segment) {
  switch (segment.segment_type) {
    case segment_kind::match: return match_line(segment);
    case segment_kind::interview: return interview_line(segment);
    case segment_kind::angle: return angle_line(segment);
    default: return error_text;
  }
}

std::string percent(int rating) { return std::to_string(rating) + "%"; }

ShowRecap build_recap(bool event_card) {
  ShowRecap recap;
  recap.title = recap_title(event_card);
  recap.show_rating = show_rating;
  std::vector<SegmentRecord> card;
  read_all_records(match_stem, card);
  // If the worker file cannot be opened, the recap keeps its title and rating but has no lines.
  if (!open_file(wres_stem)) return recap;
  for (const SegmentRecord& segment : card) {
    if (segment.segment_type == segment_kind::empty) continue;
    // The size is checked before each push, so a recap never holds more than max_lines lines.
    if (static_cast<int>(recap.lines.size()) == max_lines) break;
    recap.lines.push_back({segment_line(segment), segment.rating});
  }
  close_file(wres_stem);
  return recap;
}

HistoryRecord history_entry(const ShowRecap& recap) {
  // Text is trimmed and cut or padded by fixed_text to 50, 6, 98 and 4 characters. Recap lines
  // beyond the entry's slots are dropped, and unused slots stay as blank() left them.
  HistoryRecord entry = HistoryRecord::blank();
  entry.title = fixed_text(trim(recap.title), 50);
  entry.show_date = game_date;
  entry.show_rating = recap.show_rating;
  entry.fed_initials = fixed_text(trim(fed_id_to_initials(player_fed_id)), 6);
  for (std::size_t i = 0; i < recap.lines.size() && i < entry.segment_lines.size(); ++i) {
    entry.segment_lines[i] = fixed_text(trim(recap.lines[i].text), 98);
    // A segment rating of 72 is stored as the text "72%".
    entry.segment_ratings[i] = fixed_text(percent(recap.lines[i].rating), 4);
  }
  return entry;
}

bool store_in_history(const ShowRecap& recap) {
  const HistoryRecord entry = history_entry(recap);
  // Returns false when the history file will not open. Otherwise the result is whatever
  // append_record returns, and the file is closed either way. history_rec is overwritten with the
  // entry.
  if (!open_file(history_stem)) return false;
  history_rec = entry;
  const bool written = append_record(history_stem);
  close_file(history_stem);
  return written;
}

}  // namespace recap
