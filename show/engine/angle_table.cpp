/*
 * Turns the compact text table below into the rating rows, once, and answers which row belongs to
 * an angle type. row_of parses each RowText into an AngleRow: it splits lists on commas and
 * semicolons, expands type ranges, maps "L" to stable_leader_role and picks the feud step kind by
 * its prefix. angle_rows keeps the parsed rows in a function-local static built on the first call.
 * angle_row(type) builds, also on its first call, an index from catalogue position to row pointer
 * over those rows, and angle_row(category, type) first resolves the pair through the catalogue.
 * The pointers stay valid because the static vector of rows is never changed after it is built.
 */
#include "show/engine/angle_table.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace show {

namespace {

// The table as it reads: category, the types of the row ("1-12, 18"), the
// talkers averaged ("1, L"), the feud steps in order ("-" for none) and the
// overness ("full 1, 3; reduced 2; leader"). Numbers are cast entries, L the
// stable's leader.
struct RowText {
  // The catalogue category of every type in this row, the number an angle segment keeps in style.
  int16_t category;
  // Plain text parsed by row_of; it is not checked, so a misspelled piece is skipped or read as
  // zero rather than rejected.
  std::string_view types, talkers, feuds, overness;
};

// If two rows name the same (category, type) pair, the later row wins, because angle_row's index
// is filled in table order.
constexpr RowText row_texts[] = {
    // 1: Debut
    {1, "1, 2, 4, 27, 31", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    {1, "3, 6, 7, 17, 25", "1, 2", "-", "full 1, 2"},
    {1, "5", "1, 2, 3", "ambush 1>3, lift 1-3, heat 1-3", "full 1, 3; reduced 2"},
    {1, "8", "1, L", "-", "full 1; leader"},
    {1, "9, 10, 28, 29", "1, 2, 3, 4", "tag ambush 1+2>3+4, tag lift 1+2/3+4, heat 1-3", "full 1, 2, 3, 4"},
    {1, "11, 14, 15, 18, 26", "1, 2, 3", "-", "full 1, 2, 3"},
    {1, "12", "1, 2, 3", "ambush 1>3, ambush 2>3, lift 1-3, heat 1-3", "full 1, 2, 3"},
    {1, "13, 30", "1, 2, 3, 4, 5, 6", "tag ambush 1+2>5+6, tag lift 1+2/5+6, heat 1-5", "full 1, 2, 5, 6; reduced 3, 4"},
    {1, "16", "1, 2, L", "-", "full 1, 2; leader"},
    {1, "19, 21", "1, L", "ambush L>1, lift L-1, heat L-1", "full 1"},
    {1, "20, 22", "1, L", "-", "full 1"},
    {1, "23, 24", "1", "-", "full 1"},
    // 2: Authority
    {2, "1-12, 18, 19, 32, 33, 46-58", "1", "-", "full 1"},
    {2, "13, 24, 25, 28-30, 35, 36, 41, 45, 60", "1, 2", "-", "full 1, 2"},
    {2, "14, 20, 26, 27, 31, 42", "1, 2, 3", "-", "full 1, 2, 3"},
    {2, "15-17, 34, 59", "1, 2", "ambush 2>1, lift 2-1, heat 2-1", "full 1, 2"},
    {2, "21, 23", "1, 2, 3, 4, 5", "-", "full 1, 2, 3, 4, 5"},
    {2, "22", "1, 2, 3, 4", "-", "full 1, 2, 3, 4"},
    {2, "37", "1, 2, 3", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2, 3"},
    {2, "38, 40", "1, 2, 3", "ambush 3>1, ambush 3>2, lift 3-1, heat 3-1", "full 1, 2, 3"},
    {2, "39", "1, 2, 3", "ambush 1>2, ambush 3>2, lift 3-2, heat 3-2", "full 1, 2, 3"},
    {2, "43, 44", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    // 3: Video
    {3, "1, 3, 12", "1", "-", "reduced 1"},
    {3, "2, 4, 6", "1, 2", "-", "reduced 1, 2"},
    {3, "5", "L", "-", "leader"},
    {3, "7, 9", "1, 2, 3, 4", "-", "reduced 1, 2, 3, 4"},
    {3, "8", "1, 2, 3", "-", "reduced 1, 2, 3"},
    {3, "10", "1, 2", "heat 1-2", "reduced 1, 2"},
    {3, "11", "1, 2, 3, 4", "heat 1-3", "reduced 1, 2, 3, 4"},
    // 4: Turn
    {4, "1, 29", "1, 2, 3", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2; reduced 3"},
    {4, "2, 5, 18, 27, 28", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    {4, "3", "1, 2, 3, 4, 5, 6", "tag ambush 1+2>3+4, tag lift 1+2/3+4, heat 1-3", "full 1, 2, 3, 4; reduced 5, 6"},
    {4, "4, 9, 31", "1, 2, 3, 4", "tag ambush 1+2>3+4, tag lift 1+2/3+4, heat 1-3", "full 1, 2, 3, 4"},
    {4, "6, 12, 13, 19, 20, 26, 32, 33", "1, 2", "-", "full 1, 2"},
    {4, "7, 21", "1, L", "-", "full 1; leader"},
    {4, "8, 16, 23", "1, 2, 3", "ambush 1>3, ambush 2>3, lift 1-3, heat 1-3", "full 1, 2, 3"},
    {4, "10", "1, 2, 3", "-", "full 1, 2"},
    {4, "11", "1, 2, L", "-", "full 1, 2; leader"},
    {4, "14", "1, L", "ambush L>1, lift L-1, heat L-1", "full 1; leader"},
    {4, "15", "1, 2, L", "ambush L>1, ambush L>2, lift L-1, heat L-1", "full 1, 2; leader"},
    {4, "17", "1, 2, 3, 4, 5, 6", "tag ambush 1+2>5+6, tag ambush 3+4>5+6, tag lift 1+2/5+6, heat 1-5", "full 1, 2, 3, 4, 5, 6"},
    {4, "22, 25", "1, 2, 3", "ambush 1>2, ambush 3>2, lift 1-2, heat 1-2", "full 1, 2, 3"},
    {4, "24", "1, 2, L", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2; leader"},
    {4, "30", "1, 2, 3, 4", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2, 3, 4"},
    // 5: Romance
    {5, "1, 15, 17", "1, 2, 3", "ambush 1>3, lift 1-3, heat 1-3", "full 1, 3; reduced 2"},
    {5, "2", "1, 2, 3, 4", "ambush 1>3, ambush 1>4, lift 1-3, heat 1-3", "full 1, 3, 4; reduced 2"},
    {5, "3", "1, 2, L", "ambush 1>L, lift 1-L, heat 1-L", "full 1; reduced 2; leader"},
    {5, "4-7, 11, 13, 14, 16, 18", "1, 2", "-", "full 1, 2"},
    {5, "8", "1, 2, 3", "ambush 3>1, lift 3-1, heat 3-1", "full 1, 3; reduced 2"},
    {5, "9", "1, 2, 3, 4", "ambush 3>1, ambush 4>1, lift 3-1, heat 3-1", "full 1, 3, 4; reduced 2"},
    {5, "10", "1, 2, L", "ambush L>1, lift L-1, heat L-1", "full 1; reduced 2; leader"},
    {5, "12", "1, 2, 3", "ambush 3>1, ambush 3>2, lift 3-1, heat 3-1", "full 1, 2, 3"},
    // 6: Manager
    {6, "1, 2, 6, 9-12", "1, 2", "-", "full 1, 2"},
    {6, "3", "1, 2, 3", "ambush 1>2, ambush 3>2, lift 1-2, heat 1-2", "full 1, 2, 3"},
    {6, "4, 8", "1, 2", "ambush 2>1, lift 2-1, heat 2-1", "full 1, 2"},
    {6, "5", "1, 2, 3", "ambush 2>1, lift 2-3, heat 2-3", "full 1, 2, 3"},
    {6, "7", "1, 2, 3", "-", "full 1, 2, 3"},
    {6, "13", "1, 2", "-", "full 1, 2; reduced 3, 4"},
    {6, "14", "1, 2, 3, 4", "ambush 1>2, ambush 3>2, ambush 4>2, lift 1-2, heat 1-2", "full 1, 2, 3, 4"},
    {6, "15", "1, 2, 3, 4, 5", "ambush 1>2, ambush 1>3, ambush 4>2, ambush 5>3, lift 1-2, heat 1-2", "full 1, 2, 3, 4, 5"},
    // 7: Stable
    {7, "1, 3, 5, 11-13, 15, 20, 24", "1, L", "ambush L>1, lift L-1, heat L-1", "full 1; leader"},
    {7, "2, 4, 14, 18, 22, 26", "1, L, 2", "ambush L>1, ambush L>2, lift L-1, heat L-1", "full 1, 2; leader"},
    {7, "6, 21, 25", "1, L", "-", "full 1; leader"},
    {7, "7, 19, 23, 27", "1, L, 2", "-", "full 1, 2; leader"},
    {7, "16", "1, L, 2", "ambush 1>L, ambush 2>L, lift 2-L, heat 2-L", "full 1, 2; leader"},
    {7, "17", "L", "-", "leader"},
    // 8: 1 vs 1
    {8, "1, 2, 4, 6, 8, 10, 13, 19-21, 23, 25-31, 35, 37, 38", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    {8, "3, 5, 7, 9, 24, 36", "1, 2", "ambush 2>1, lift 2-1, heat 2-1", "full 1, 2"},
    {8, "11, 12, 14-18, 22, 32-34", "1, 2", "-", "full 1, 2"},
    // 9: 2 vs 2
    {9, "1, 2, 4, 6, 8, 12, 16-21, 23", "1, 2, 3, 4", "tag ambush 1+2>3+4, tag lift 1+2/3+4, heat 1-3", "full 1, 2, 3, 4"},
    {9, "3, 5, 7, 9, 25", "1, 2, 3, 4", "tag ambush 3+4>1+2, tag lift 3+4/1+2, heat 3-1", "full 1, 2, 3, 4"},
    {9, "10, 11, 13-15, 22, 24, 26, 27", "1, 2, 3, 4", "-", "full 1, 2, 3, 4"},
    // 10: Ambush
    {10, "1, 4", "1, 2, 3", "ambush 1>3, ambush 2>3, lift 1-3, heat 1-3", "full 1, 2, 3"},
    {10, "2, 5, 6", "1, 2, 3, 4", "ambush 1>4, ambush 2>4, ambush 3>4, lift 1-4, heat 1-4", "full 1, 2, 3, 4"},
    {10, "3, 7", "1, 2, 3, 4, 5", "ambush 1>5, ambush 2>5, ambush 3>5, ambush 1>4, ambush 2>4, ambush 3>4, lift 1-4, heat 1-4", "full 1, 2, 3, 4, 5"},
    {10, "8", "1, 2, 3, 4", "ambush 1>3, ambush 2>3, ambush 4>3, lift 4-3, heat 4-3", "full 1, 2, 3, 4"},
    // 11: Diva
    {11, "1-3", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    {11, "4", "1, 2, 3", "ambush 1>2, ambush 3>2, lift 3-2, heat 3-2", "full 1, 2, 3"},
    {11, "5", "1, 2, 3", "ambush 3>2, lift 3-2, heat 3-2", "full 1, 2, 3"},
    {11, "6", "1, 2", "ambush 2>1, lift 2-1, heat 2-1", "full 1, 2"},
    {11, "7", "1, 2, 3", "ambush 1>3, lift 1-3, heat 1-3", "full 1, 2, 3"},
    {11, "8", "1, 2, 3", "ambush 3>1, ambush 3>2, lift 3-1, heat 3-1", "full 1, 2, 3"},
    {11, "9, 11", "1, 2, 3", "-", "full 1, 2, 3"},
    {11, "10, 12, 13", "1, 2", "-", "full 1, 2"},
    // 12: Other
    {12, "1, 4, 14, 19-21, 23", "1, 2", "-", "full 1, 2"},
    {12, "2, 3, 5, 6, 9-13, 15-18, 25", "1", "-", "full 1"},
    {12, "7, 22, 24", "1, 2", "ambush 2>1, lift 2-1, heat 2-1", "full 1, 2"},
    {12, "8", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    // 13: Host
    {13, "1, 3", "1, 2", "-", "full 1, 2"},
    {13, "2, 4", "1, 2, 3", "-", "full 1, 2, 3"},
    {13, "5, 8", "1, 2", "ambush 1>2, lift 1-2, heat 1-2", "full 1, 2"},
    {13, "6, 7", "1, 2", "ambush 2>1, lift 2-1, heat 2-1", "full 1, 2"},
    {13, "9", "1, 2, 3", "ambush 3>2, lift 3-2, heat 3-2", "full 1, 2, 3"},
    {13, "10", "1, 2, 3", "ambush 2>3, lift 2-3, heat 2-3", "full 1, 2, 3"},

};

// The pieces of `text` between the separator (blanks around them dropped).
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  // The pieces are views into the table's static strings, so they stay valid for the whole program
  // run.
  std::vector<std::string_view> pieces;
  while (true) {
    // When the separator is absent, at is npos and substr(0, npos) takes the rest of the text; the
    // return two lines below then ends the loop.
    const std::size_t at = text.find(separator);
    std::string_view piece = text.substr(0, at);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // Empty pieces are dropped, so "1,,2" or a trailing separator yields only "1" and "2".
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) return pieces;
    // Skips the piece and its separator. For "full 1, 3; reduced 2" split at ";" the pieces are
    // "full 1, 3" and "reduced 2".
    text.remove_prefix(at + separator.size());
  }
}

// Reads only the leading decimal digits: "46-58" gives 46, and a text that starts with anything
// else gives 0.
int number_at(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

int8_t role_of(std::string_view text) {
  // The text must already be trimmed: "L" becomes stable_leader_role (0), "3" becomes 3, and " 3"
  // would become 0.
  return text == "L" ? stable_leader_role : static_cast<int8_t>(number_at(text));
}

// "1, 2, L" -> {1, 2, leader}
std::vector<int8_t> roles_of(std::string_view text) {
  std::vector<int8_t> roles;
  // split trims the blanks after each comma, so "1, 2, L" becomes {1, 2, stable_leader_role}.
  for (std::string_view piece : split(text, ",")) roles.push_back(role_of(piece));
  return roles;
}

// "1+2>3+4" split at the marks given -> up to four roles.
std::array<int8_t, 4> roles_between(std::string_view text, std::string_view marks) {
  // Unfilled entries stay 0, which is also stable_leader_role; for ambush, lift and heat only the
  // first two entries are read.
  std::array<int8_t, 4> roles{};
  std::size_t k = 0;
  std::size_t start = 0;
  // Running to i == text.size() flushes the last piece; reading stops after four pieces. For
  // "1+2>3+4" with marks "+>/-" the roles are {1, 2, 3, 4}, and "L>1" gives {0, 1, 0, 0}.
  for (std::size_t i = 0; i <= text.size() && k < roles.size(); ++i) {
    // Testing i == text.size() first keeps text[i] inside the view.
    if (i == text.size() || marks.find(text[i]) != std::string_view::npos) {
      roles[k++] = role_of(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return roles;
}

FeudStep step_of(std::string_view text) {
  using Kind = FeudStep::Kind;
  // The trailing blank in each prefix separates the kind from its roles. "ambush " cannot match
  // "tag ambush 1+2>3+4", so the order of this list does not decide the kind.
  constexpr std::pair<std::string_view, Kind> kinds[] = {
      {"tag ambush ", Kind::tag_ambush}, {"tag lift ", Kind::tag_lift}, {"ambush ", Kind::ambush},
      {"lift ", Kind::lift},             {"heat ", Kind::heat}};
  for (const auto& [prefix, kind] : kinds) {
    // "lift 1-2" and "heat 1-2" rely on '-' being one of the marks, and "tag lift 1+2/3+4" on '/'.
    if (text.starts_with(prefix)) return {kind, roles_between(text.substr(prefix.size()), "+>/-")};
  }
  // A step with no known prefix becomes a default FeudStep: ambush with every role 0.
  return {};
}

AngleRow row_of(const RowText& t) {
  AngleRow row;
  row.category = t.category;
  for (std::string_view piece : split(t.types, ",")) {
    // "1-12" expands to 1 through 12, and "28-30" to 28, 29 and 30; a piece without a dash adds
    // just its own number.
    const std::size_t dash = piece.find('-');
    const int first = number_at(piece);
    // A range whose end is lower than its start adds nothing.
    const int last = dash == std::string_view::npos ? first : number_at(piece.substr(dash + 1));
    for (int n = first; n <= last; ++n) row.types.push_back(static_cast<int16_t>(n));
  }
  row.talkers = roles_of(t.talkers);
  // "-" marks a row with no feud steps. Without this check, "-" would be parsed as one unknown
  // step and would add a default ambush.
  if (t.feuds != "-") {
    for (std::string_view piece : split(t.feuds, ",")) row.feud_steps.push_back(step_of(piece));
  }
  // "full 1, 3; reduced 2; leader" gives full {1, 3}, reduced {2} and leader true. A part that
  // matches none of the three forms is ignored.
  for (std::string_view part : split(t.overness, ";")) {
    if (part == "leader") {
      row.leader = true;
    } else if (part.starts_with("full ")) {
      // 5 skips "full ", and 8 on the next branch skips "reduced ".
      row.full = roles_of(part.substr(5));
    } else if (part.starts_with("reduced ")) {
      row.reduced = roles_of(part.substr(8));
    }
  }
  return row;
}

}  // namespace

const std::vector<AngleRow>& angle_rows() {
  // Built once, on the first call, by a static local initialiser; every later call returns the
  // same vector in table order.
  static const std::vector<AngleRow> rows = [] {
    std::vector<AngleRow> built;
    for (const RowText& t : row_texts) built.push_back(row_of(t));
    return built;
  }();
  return rows;
}

const AngleRow* angle_row(const core::AngleType& type) {
  // One row (or none) for each type of the catalogue, by its place there.
  static const std::vector<const AngleRow*> by_type = [] {
    // Starts with one null entry per catalogue type, so a type that no row names answers nullptr.
    std::vector<const AngleRow*> index(core::angle_catalogue().size(), nullptr);
    for (const AngleRow& row : angle_rows()) {
      for (int16_t number : row.types) {
        // Row numbers that are no type of the catalogue in the row's category are skipped
        // silently.
        if (const core::AngleType* t = core::angle_type(row.category, number)) index[core::angle_index(*t)] = &row;
      }
    }
    return index;
  }();
  // The index is built from angle_rows(), so the pointers point into that static vector.
  return by_type[core::angle_index(type)];
}

const AngleRow* angle_row(int16_t category, int16_t type) {
  const core::AngleType* t = core::angle_type(category, type);
  // An unknown pair stops here, before the index is consulted.
  return t == nullptr ? nullptr : angle_row(*t);
}

}  // namespace show
