/*
 * Defines the roles each angle type is cast with and the checks a finished cast must pass.
 * cast_roles starts from a category's shared opening roles and appends the roles of the layout
 * line that names the type, so every role index used in the checks counts the shared roles too.
 * cast_checks reads a per-catalogue table built once on first use. That table takes a check line
 * when one names the type, and otherwise a single distinct check over the type's worker roles.
 * role_kind and cast_list_name classify and name CastList values, and the two counting functions
 * report how many table lines name a type.
 */
#include "booking/angle_cast.h"

#include <algorithm>
#include <array>
#include <initializer_list>

using namespace core;

namespace {

using enum CastList;

// ---- The roles -----------------------------------------------------------------------
// A role without a list name is picked from the available workers.

struct LayoutLine {
  // Types are keyed by category and number together, so the same type number means a different
  // angle in each category.
  int16_t category;
  // All type numbers listed here share one role list. A type should be named by only one line of
  // its category, because line_of stops at the first match.
  std::vector<int16_t> types;
  // Appended after any shared roles of the category, in the order that role indexes in check_lines
  // refer to them.
  std::vector<CastRole> roles;
};

// The roles every type of a category begins with.
const std::vector<std::pair<int16_t, std::vector<CastRole>>> shared_roles{
    {2, {{"Authority", authorities}}},
    {7, {{"Stable", stables}}},
    {10, {{"Attacker"}, {"Attacker"}}},
    {13, {{"Host"}, {"Guest"}}},
};

// Example: 7/2 gives the shared Stable followed by Victim and Victim, so its checks call the
// stable role 0 and the victims 1 and 2. An empty role list, as for 2/18, leaves the type with
// only its shared roles.
const std::vector<LayoutLine> layout_lines{
    // 1: Debut
    {1, {1}, {{"Debut", debuts}, {"Victim"}}},
    {1, {2}, {{"Debut", debuts}, {"Challenger"}}},
    {1, {3, 4}, {{"Debut", debuts}, {"Authority", authorities}}},
    {1, {5}, {{"Debut", debuts}, {"Saves"}, {"From"}}},
    {1, {6}, {{"Debut", debuts}, {"Ally"}}},
    {1, {7}, {{"Debut", debuts}, {"Manager", managers}}},
    {1, {8}, {{"Debut", debuts}, {"Stable", stables}}},
    {1, {9}, {{"Debut", debuts}, {"Debut", debuts}, {"Victim"}, {"Victim"}}},
    {1, {10}, {{"Debut", debuts}, {"Debut", debuts}, {"Challenger"}, {"Challenger"}}},
    {1, {11, 12}, {{"Debut", debuts}, {"Debut", debuts}, {"Authority", authorities}}},
    {1, {13}, {{"Debut", debuts}, {"Debut", debuts}, {"Saves"}, {"Saves"}, {"From"}, {"From"}}},
    {1, {14}, {{"Debut", debuts}, {"Debut", debuts}, {"Ally"}}},
    {1, {15}, {{"Debut", debuts}, {"Debut", debuts}, {"Manager", managers}}},
    {1, {16}, {{"Debut", debuts}, {"Debut", debuts}, {"Stable", stables}}},
    {1, {17}, {{"Debut", manager_debuts}, {"Client"}}},
    {1, {18}, {{"Debut", manager_debuts}, {"Client"}, {"Client"}}},
    {1, {19}, {{"Stable", stables}, {"Victim"}}},
    {1, {20, 21}, {{"Stable", stables}, {"Authority", authorities}}},
    {1, {22}, {{"Stable", stables}, {"Manager", managers}}},
    {1, {23}, {{"Debut", authorities}}},
    {1, {24}, {{"Debut", debuts}}},
    {1, {25}, {{"Debut", debuts}, {"Authority", authorities}, {"Opponent"}}},
    {1, {26}, {{"Debut", debuts}, {"Debut", debuts}, {"Authority", authorities}, {"Opponent"}, {"Opponent"}}},
    {1, {27}, {{"Debut", debuts}, {"Victim"}, {"Belt", singles_titles}}},
    {1, {28}, {{"Debut", debuts}, {"Debut", debuts}, {"Victim"}, {"Victim"}, {"Belt", tag_titles}}},
    {1, {29}, {{"Debut", debuts}, {"Victim"}, {"Attacker"}, {"Attacker"}}},
    {1, {30}, {{"Debut", debuts}, {"Debut", debuts}, {"Victim"}, {"Attacker"}, {"Attacker"}, {"Attacker"}}},
    {1, {31}, {{"Debut", debuts}, {"Interupts"}}},
    // 2: Authority, after the shared "Authority"
    {2, {1, 20, 26, 27, 31, 42, 50}, {{"Worker"}, {"Worker"}}},
    {2, {2, 21, 51}, {{"Team #1"}, {"Team #1"}, {"Team #2"}, {"Team #2"}}},
    {2, {3, 48, 54}, {{"Worker"}, {"Team #1"}, {"Team #1"}}},
    {2, {4, 49, 55}, {{"Team #1"}, {"Team #1"}, {"Team #2"}, {"Team #2"}, {"Team #2"}}},
    {2, {5}, {{"Suspendee"}, {"Worker"}}},
    {2, {6}, {{"Fired"}, {"Worker"}}},
    {2, {7}, {{"Suspendee"}, {"Suspendee"}, {"Team #2"}, {"Team #2"}}},
    {2, {8}, {{"Fired"}, {"Fired"}, {"Team #2"}, {"Team #2"}}},
    {2, {9}, {{"Suspendee"}, {"Team #1"}, {"Team #1"}}},
    {2, {10}, {{"Fired"}, {"Team #1"}, {"Team #1"}}},
    {2, {11}, {{"Title", singles_titles}}},
    {2, {12}, {{"Title", tag_titles}}},
    {2, {13}, {{"Title", singles_titles}, {"To"}}},
    {2, {14}, {{"Title", tag_titles}, {"To"}, {"To"}}},
    {2, {15, 16, 17, 59}, {{"Attacker"}}},
    {2, {18, 56}, {}},
    {2, {19}, {{"'Fired'"}}},
    {2, {22, 46, 52}, {{"Worker"}, {"Worker"}, {"Worker"}}},
    {2, {23, 47, 53}, {{"Worker"}, {"Worker"}, {"Worker"}, {"Worker"}}},
    {2, {24, 25, 28, 29, 30, 32, 33, 34, 35, 41}, {{"Worker"}}},
    {2, {36}, {{"Authority", authorities}}},
    {2, {37, 39}, {{"Losing Authority", authorities}, {"Worker"}}},
    {2, {38, 40}, {{"Authority", authorities}, {"Worker"}}},
    {2, {43}, {{"Fired Authority", authorities}}},
    {2, {44}, {{"Deadlined", authorities}}},
    {2, {45}, {{"New Authority", authorities}}},
    {2, {57}, {{"Title", suspended_titles}}},
    {2, {58}, {{"Title", active_titles}}},
    {2, {60}, {{"Referee"}}},
    // 3: Video
    {3, {1}, {{"Debut", debuts}}},
    {3, {2}, {{"Debut", debuts}, {"Debut", debuts}}},
    {3, {3}, {{"Worker"}}},
    {3, {4, 6, 10}, {{"Worker"}, {"Worker"}}},
    {3, {5}, {{"Stable", stables}, {"Featuring"}}},
    {3, {7, 11}, {{"Team #1"}, {"Team #1"}, {"Team #2"}, {"Team #2"}}},
    {3, {8}, {{"Worker"}, {"Worker"}, {"Worker"}}},
    {3, {9}, {{"Worker"}, {"Worker"}, {"Worker"}, {"Worker"}}},
    {3, {12}, {{"Worker", women}}},
    // 4: Turn
    {4, {1}, {{"Turn", face_turners}, {"Attacker"}, {"Victim"}}},
    {4, {2}, {{"Turn", face_turners}, {"Challenger"}}},
    {4, {3}, {{"Turn", face_turners}, {"Turn", face_turners}, {"Attacker"}, {"Attacker"}, {"Victim"}, {"Victim"}}},
    {4, {4}, {{"Turn", face_turners}, {"Turn", face_turners}, {"Challenger"}, {"Challenger"}}},
    {4, {5}, {{"Turn", heel_turners}, {"Partner"}}},
    {4, {6}, {{"Turn", heel_turners}, {"Manager", managers}}},
    {4, {7}, {{"Turn", heel_turners}, {"Stable", stables}}},
    {4, {8}, {{"Turn", heel_turners}, {"Turn", heel_turners}, {"Victim"}}},
    {4, {9}, {{"Turn", heel_turners}, {"Turn", heel_turners}, {"Victim"}, {"Victim"}}},
    {4, {10}, {{"Turn", heel_turners}, {"Turn", heel_turners}, {"Manager", managers}}},
    {4, {11}, {{"Turn", heel_turners}, {"Turn", heel_turners}, {"Stable", stables}}},
    {4, {12}, {{"Turn", heel_turners}, {"Heel", heels}}},
    {4, {13}, {{"Turn", heel_turners}, {"Friend", faces}}},
    {4, {14}, {{"Stable", stables}, {"Victim", face_turners}}},
    {4, {15}, {{"Stable", stables}, {"Victim", face_turners}, {"Victim", face_turners}}},
    {4, {16}, {{"Turn", heel_turners}, {"Attacker"}, {"Victim"}}},
    {4, {17}, {{"Turn", heel_turners}, {"Turn", heel_turners}, {"Attacker"}, {"Attacker"}, {"Victim"}, {"Victim"}}},
    {4, {18}, {{"Turn", heel_turners}, {"On", faces}}},
    {4, {19}, {{"Turn", heel_turners}, {"Aligned", heels}}},
    {4, {20}, {{"Turn", authority_heel_turners}, {"Aligned", heels}}},
    {4, {21}, {{"Turn", authority_heel_turners}, {"Stable", stables}}},
    {4, {22, 23}, {{"Tweener", tweener_turners}, {"Face", faces}, {"Heel", heels}}},
    {4, {24}, {{"Turn", heel_turners}, {"Partner", faces}, {"Stable", stables}}},
    {4, {25}, {{"Bride", women_heel_turners}, {"Groom", men_faces}, {"Interupt", heels}}},
    {4, {26}, {{"Manager", manager_heel_turners}, {"Aligns", heels}}},
    {4, {27}, {{"Manager", manager_face_turners}, {"Client", heels}}},
    {4, {28}, {{"Turn", men_heel_turners}, {"Dumped", women_faces}}},
    {4, {29}, {{"Turn", women_heel_turners}, {"Dumped", men_faces}, {"For", men_heels}}},
    {4, {30}, {{"Turn", heel_turners}, {"On", faces}, {"Attacker", heels}, {"Attacker", heels}}},
    {4, {31}, {{"Turn", face_turners}, {"Partner", faces}, {"Opponent"}, {"Opponent"}}},
    {4, {32}, {{"Manager", manager_face_turners}, {"Worker", faces}}},
    {4, {33}, {{"Manager", manager_heel_turners}, {"Worker", heels}}},
    // 5: Romance
    {5, {1, 8}, {{"Saver", men_faces}, {"Girl", women_faces}, {"Attacker", men_heels}}},
    {5, {2, 9}, {{"Saver", men_faces}, {"Girl", women_faces}, {"Attacker", heels}, {"Attacker", heels}}},
    {5, {3, 10}, {{"Saver", men_faces}, {"Girl", women_faces}, {"Stable", stables}}},
    {5, {4, 5, 13, 14}, {{"Guy", men_faces}, {"Girl", women_faces}}},
    {5, {6, 7}, {{"Guy", men}, {"Girl", women}}},
    {5, {11}, {{"Groom", men}, {"Bride", women}}},
    {5, {12}, {{"Groom", men}, {"Bride", women}, {"Interupt"}}},
    {5, {15, 17}, {{"Guy", men_heels}, {"Girl", women_heels}, {"Victim", men_faces}}},
    {5, {16, 18}, {{"Guy", men_heels}, {"Girl", women_heels}}},
    // 6: Manager
    {6, {1, 2, 6}, {{"Manager", managers}, {"Client"}}},
    {6, {3}, {{"Manager", heel_managers}, {"Victim", faces}, {"Attacker", heels}}},
    {6, {4, 8}, {{"Manager", managers}, {"Attacker"}}},
    {6, {5}, {{"Manager", managers}, {"Attacker", heels}, {"Victim", faces}}},
    {6, {7}, {{"Manager", managers}, {"Client"}, {"Client"}}},
    {6, {9, 10}, {{"Manager", managers}, {"Worker"}, {"Client"}}},
    {6, {11, 13}, {{"Manager #1", managers}, {"Manager #2", managers}, {"Worker #1"}, {"Worker #2"}}},
    {6, {12},
     {{"Manager #1", managers}, {"Manager #2", managers}, {"Team #1"}, {"Team #1"}, {"Team #2"}, {"Team #2"}}},
    {6, {14}, {{"Manager", heel_managers}, {"Victim", faces}, {"Attacker", heels}, {"Attacker", heels}}},
    {6, {15},
     {{"Manager", heel_managers}, {"Victim", faces}, {"Victim", faces}, {"Attacker", heels}, {"Attacker", heels}}},
    // 7: Stable, after the shared "Stable"
    {7, {1, 3, 13, 15, 20, 24}, {{"Victim"}}},
    {7, {2, 4, 14, 18, 22, 26}, {{"Victim"}, {"Victim"}}},
    {7, {5}, {{"Victim", authorities}}},
    {7, {6, 25}, {{"Joining"}}},
    {7, {7, 27}, {{"Joining"}, {"Joining"}}},
    {7, {11}, {{"Victim", women}}},
    {7, {12}, {{"Victim", men}}},
    {7, {16}, {{"Bride", women}, {"Save", faces}}},
    {7, {17}, {}},
    {7, {19}, {{"Enemy"}, {"Member"}}},
    {7, {21}, {{"Offered"}}},
    {7, {23}, {{"Offered"}, {"Offered"}}},
    // 8: 1 vs 1
    {8, {1, 2, 4, 6, 8, 10, 13, 19, 20, 21, 23, 25, 26, 27, 28, 29, 35}, {{"Attacker"}, {"Victim"}}},
    {8, {3, 5, 7, 9, 36}, {{"Attacker"}, {"Target"}}},
    {8, {11, 14, 15, 16, 18, 33, 34}, {{"Challenger"}, {"Challengee"}}},
    {8, {12, 22}, {{"Worker #1"}, {"Worker #2"}}},
    {8, {17, 24}, {{"In Ring"}, {"Backstage"}}},
    {8, {30, 31, 37, 38}, {{"Attacker"}, {"Victim"}, {"Title", singles_titles}}},
    {8, {32}, {{"Challenger"}, {"Challengee", retiring}}},
    // 9: 2 vs 2
    {9, {1, 2, 4, 6, 8, 12, 16, 17, 18, 19}, {{"Attacker"}, {"Attacker"}, {"Victim"}, {"Victim"}}},
    {9, {3, 5, 7, 9}, {{"Attacker"}, {"Attacker"}, {"Target"}, {"Target"}}},
    {9, {10, 13, 14, 15, 26, 27}, {{"Challenger"}, {"Challenger"}, {"Challengee"}, {"Challengee"}}},
    {9, {11}, {{"Team #1"}, {"Team #1"}, {"Team #2"}, {"Team #2"}}},
    {9, {20, 21}, {{"Attacker"}, {"Attacker"}, {"Victim"}, {"Victim"}, {"Title", tag_titles}}},
    {9, {22}, {{"Challenger"}, {"Challengee"}, {"Challengee"}, {"Mystery Partner"}}},
    {9, {23, 24, 25}, {{"Run In"}, {"Victim"}, {"Attacker"}, {"Attacker"}}},
    // 10: Ambush, after the shared "Attacker"; "Attacker"
    {10, {1, 4}, {{"Victim"}}},
    {10, {2, 5, 6}, {{"Attacker"}, {"Victim"}}},
    {10, {3, 7}, {{"Attacker"}, {"Victim"}, {"Victim"}}},
    {10, {8}, {{"Victim"}, {"Distraction"}}},
    // 11: Diva
    {11, {1, 3}, {{"Attacker", women}, {"Victim", women}}},
    {11, {2}, {{"Winner", women}, {"Loser", women}}},
    {11, {4}, {{"Diva", women}, {"Victim", men}, {"Attacker", men}}},
    {11, {5}, {{"Diva", women}, {"Heel", heels}, {"Face", faces}}},
    {11, {6}, {{"Diva", women}, {"Kidnapper", men}}},
    {11, {7, 8}, {{"Diva", women}, {"Victim"}, {"Attacker"}}},
    {11, {9}, {{"Diva", women}, {"Flirt", women}, {"Man", men}}},
    {11, {10, 12}, {{"Diva", women}, {"Man", men}}},
    {11, {11}, {{"Diva", women}, {"Trainee", women}, {"Trainer", men}}},
    {11, {13}, {{"Diva #1", women}, {"Diva #2", women}}},
    // 12: Other
    {12, {1}, {{"Worker"}, {"Thanks"}}},
    {12, {2, 3, 9, 10, 11, 12, 16, 17, 18, 25}, {{"Worker"}}},
    {12, {4, 14}, {{"Worker"}, {"Partner"}}},
    {12, {5, 6}, {{"Stalkee"}}},
    {12, {7, 8}, {{"Stalkee"}, {"Stalker"}}},
    {12, {13}, {{"Worker"}, {"Visits"}}},
    {12, {15}, {{"Face", faces}}},
    {12, {19}, {{"Worker"}, {"Worker"}}},
    {12, {20}, {{"Worker"}, {"New Partner"}, {"Unavailable", unavailable}, {"Title", tag_titles}}},
    {12, {21, 22}, {{"Retiring", retiring}, {"Worker"}}},
    {12, {23, 24}, {{"Worker"}, {"Asks"}}},
    // 13: Host, after the shared "Host"; "Guest"
    {13, {1, 3, 5, 6, 7, 8}, {}},
    {13, {2, 4}, {{"Guest"}}},
    {13, {9, 10}, {{"Run In"}}},
};

// ---- The tests of Done -----------------------------------------------------------------
// A type without a line here has worker roles only, and they must all be
// different workers.

CastCheck distinct(int16_t n) { return {CastCheck::Kind::distinct, -1, -1, -1, -1, n}; }
// Each pair holds two role indexes, as in 2/13, where {0, 2} pairs the shared Authority with the
// To role. The always flag defaults to false.
CastCheck same_worker(std::vector<std::pair<int8_t, int8_t>> pairs, bool always = false) {
  return {CastCheck::Kind::same_worker, -1, -1, -1, -1, 0, std::move(pairs), always};
}
// These helpers fill the CastCheck aggregate by position. distinct, same_worker, stable_size and
// feud pad the slots they do not use with -1, while the shorter helpers leave the trailing members
// at their defaults. Every argument is a role index in cast_roles order, so stable_size(1, 3) for
// 1/8 refers to role 1, the Stable after the Debut.
CastCheck stable_size(int8_t stable, int16_t n) { return {CastCheck::Kind::stable_size, stable, -1, -1, -1, n}; }
CastCheck in_stable(int8_t stable, int8_t worker) { return {CastCheck::Kind::in_stable, stable, worker}; }
CastCheck not_in_stable(int8_t stable, int8_t worker) { return {CastCheck::Kind::not_in_stable, stable, worker}; }
// Takes two or four role indexes and leaves the unused ones at -1. Compare feud(0, 1) for 3/10,
// which has two workers, with feud(0, 1, 2, 3) for 3/11, which has two teams.
CastCheck feud(int8_t a, int8_t b, int8_t c = -1, int8_t d = -1) { return {CastCheck::Kind::active_feud, a, b, c, d}; }
CastCheck manages(int8_t client, int8_t manager) { return {CastCheck::Kind::manages, client, manager}; }
CastCheck not_vacant(int8_t title) { return {CastCheck::Kind::title_not_vacant, title}; }
CastCheck holder(int8_t title, int8_t worker) { return {CastCheck::Kind::title_holder, title, worker}; }
CastCheck eligible(int8_t title, int8_t worker) { return {CastCheck::Kind::title_eligible, title, worker}; }

// When a line names a type, its checks replace the default distinct check entirely, even when the
// list is empty, as for 2/57 and 2/58.
struct CheckLine {
  int16_t category;
  std::vector<int16_t> types;
  std::vector<CastCheck> checks;
};

// Example, 12/20: the roles are Worker 0, New Partner 1, Unavailable 2 and Title 3. distinct(3)
// covers the three worker roles, eligible(3, 1) pairs the title with the new partner, and
// holder(3, 0) and holder(3, 2) pair it with the other two workers.
const std::vector<CheckLine> check_lines{
    {1, {8}, {stable_size(1, 3)}},
    {1, {16}, {distinct(2), stable_size(2, 3)}},
    {1, {19, 20, 21, 22}, {stable_size(0, 3)}},
    {1, {27}, {distinct(2)}},
    {1, {28}, {distinct(4)}},
    // The two debuts, the victim and the first attacker must differ; the
    // other two attackers are not compared with anyone.
    {1, {30}, {distinct(4)}},
    {2, {11, 12}, {not_vacant(1)}},
    {2, {13}, {same_worker({{0, 2}}), eligible(1, 2)}},
    {2, {14}, {same_worker({{3, 0}, {2, 0}, {3, 2}}), eligible(1, 2), eligible(1, 3)}},
    {2, {57, 58}, {}},
    {3, {5}, {stable_size(0, 3), in_stable(0, 1)}},
    {3, {10}, {distinct(2), feud(0, 1)}},
    {3, {11}, {distinct(4), feud(0, 1, 2, 3)}},
    {4, {7, 21}, {stable_size(1, 2), not_in_stable(1, 0)}},
    // The two worker rows are not compared with each other.
    {4, {11, 24}, {stable_size(2, 2), not_in_stable(2, 0), not_in_stable(2, 1)}},
    {4, {14}, {stable_size(0, 3), in_stable(0, 1)}},
    {4, {15}, {stable_size(0, 5), in_stable(0, 1), in_stable(0, 2), same_worker({{1, 2}}, true)}},
    {4, {27}, {distinct(2), manages(1, 0)}},
    {5, {3, 10}, {distinct(2), stable_size(2, 3), not_in_stable(2, 0), not_in_stable(2, 1)}},
    {6, {11, 13}, {distinct(4), manages(2, 0), manages(3, 1)}},
    {6, {12}, {distinct(6), manages(2, 0), manages(3, 0), manages(4, 1), manages(5, 1)}},
    {7, {1, 3, 5, 6, 11, 12, 13, 15, 20, 21, 24, 25}, {stable_size(0, 3), not_in_stable(0, 1)}},
    {7, {2, 4, 7, 14, 16, 18, 22, 23, 26, 27},
     {stable_size(0, 3), not_in_stable(0, 1), not_in_stable(0, 2), same_worker({{1, 2}}, true)}},
    {7, {17}, {stable_size(0, 3)}},
    {7, {19}, {stable_size(0, 3), not_in_stable(0, 1), in_stable(0, 2), same_worker({{1, 2}}, true)}},
    {8, {30, 31}, {distinct(2)}},
    {8, {37}, {distinct(2), holder(2, 1)}},
    {8, {38}, {distinct(2), holder(2, 0)}},
    {9, {20, 21}, {distinct(4)}},
    {12, {20}, {distinct(3), eligible(3, 1), holder(3, 0), holder(3, 2)}},
};

// Counts every occurrence across all lines of the category, including a type repeated within one
// line. A result of 0 means line_of finds nothing. A result above 1 means line_of only ever
// returns the first of those lines.
template <class Line>
int lines_naming(const std::vector<Line>& lines, int16_t category, int16_t type) {
  int count = 0;
  for (const Line& line : lines) {
    if (line.category == category) count += static_cast<int>(std::count(line.types.begin(), line.types.end(), type));
  }
  return count;
}

// Linear scan in table order that returns the first line naming the type, or nullptr. The pointer
// refers into a namespace-level table, so it stays valid for the life of the program.
template <class Line>
const Line* line_of(const std::vector<Line>& lines, int16_t category, int16_t type) {
  for (const Line& line : lines) {
    if (line.category != category) continue;
    for (int16_t t : line.types) {
      if (t == type) return &line;
    }
  }
  return nullptr;
}

// The checks of every catalogue type, by angle_index.
const std::vector<std::vector<CastCheck>>& all_checks() {
  // Built on the first call, through a function-local static whose initialisation C++ runs once
  // even under concurrent calls. It has one entry per catalogue entry in catalogue order, and
  // cast_checks looks entries up by angle_index.
  static const std::vector<std::vector<CastCheck>> checks = [] {
    std::vector<std::vector<CastCheck>> out;
    for (const AngleType& type : angle_catalogue()) {
      // An explicit check line wins even when its check list is empty.
      if (const CheckLine* line = line_of(check_lines, type.category, type.number)) {
        out.push_back(line->checks);
        continue;
      }
      // Counts worker-kind roles, shared ones included, and skips stable and title roles. Example:
      // 2/1 is Authority, Worker, Worker. Authorities is a worker list, so the count is 3 and the
      // default becomes distinct(3). 10/2 has two shared Attackers plus Attacker and Victim, so it
      // gets distinct(4).
      int16_t workers = 0;
      for (const CastRole& role : cast_roles(type.category, type.number)) {
        if (role_kind(role.list) == RoleKind::worker) ++workers;
      }
      // With zero or one worker role there is nothing to compare, so the type gets no checks at
      // all.
      out.push_back(workers > 1 ? std::vector<CastCheck>{distinct(workers)} : std::vector<CastCheck>{});
    }
    return out;
  }();
  return checks;
}

// Indexed by the numeric CastList value, so the names must follow the enum's declaration order.
// role_kind's comparisons depend on that same order.
constexpr std::array<std::string_view, 29> list_names{
    "fill_available", "fill_retiring", "fill_unavailable", "fill_men", "fill_debuts", "fill_women",
    "fill_face_turners", "fill_women_heel_turners", "fill_men_heel_turners", "fill_manager_face_turners",
    "fill_manager_heel_turners", "fill_heel_turners", "fill_heels", "fill_men_heels", "fill_women_heels",
    "fill_tweener_turners", "fill_faces", "fill_men_faces", "fill_women_faces", "fill_manager_debuts",
    "fill_managers", "fill_heel_managers", "fill_authorities", "fill_authority_heel_turners",
    "fill_singles_titles", "fill_tag_titles", "fill_active_titles", "fill_suspended_titles", "fill_stables",
};

}  // namespace

// Stables is tested first because, in this order, it comes after singles_titles, and the >= test
// alone would class it as a title. The four lists from singles_titles up to stables are titles.
// Every list below singles_titles, including authorities and managers, is a worker list.
RoleKind role_kind(CastList list) {
  if (list == stables) return RoleKind::stable;
  if (list >= singles_titles) return RoleKind::title;
  return RoleKind::worker;
}

// at throws std::out_of_range for a value outside the 29 names instead of reading past the array.
std::string_view cast_list_name(CastList list) { return list_names.at(static_cast<std::size_t>(list)); }

// Shared roles are copied first so that check indexes count them. For example, 10/3 yields
// Attacker, Attacker, Attacker, Victim, Victim.
std::vector<CastRole> cast_roles(int16_t category, int16_t type) {
  std::vector<CastRole> roles;
  // Each category appears at most once in shared_roles, so the assignment happens at most once.
  // Categories without shared roles start from an empty list.
  for (const auto& [shared_category, shared] : shared_roles) {
    if (shared_category == category) roles = shared;
  }
  // A type missing from the catalogue still returns its category's shared roles. The result is
  // therefore non-empty in categories 2, 7, 10 and 13 and empty elsewhere. A catalogue type with
  // no layout line gets the shared roles alone.
  if (angle_type(category, type) == nullptr) return roles;
  if (const LayoutLine* line = line_of(layout_lines, category, type)) {
    roles.insert(roles.end(), line->roles.begin(), line->roles.end());
  }
  return roles;
}

// The returned reference stays valid for the life of the program. For an unknown type it is the
// static empty vector, otherwise an entry of the static table.
const std::vector<CastCheck>& cast_checks(int16_t category, int16_t type) {
  static const std::vector<CastCheck> none;
  const AngleType* angle = angle_type(category, type);
  if (angle == nullptr) return none;
  // at throws std::out_of_range if angle_index lies beyond the table that was built from the
  // catalogue.
  return all_checks().at(angle_index(*angle));
}

// Both functions expose lines_naming for the two tables. A result of exactly 1 means one line
// names the type, so line_of's answer for it is unambiguous.
int role_lines_naming(int16_t category, int16_t type) { return lines_naming(layout_lines, category, type); }
int check_lines_naming(int16_t category, int16_t type) { return lines_naming(check_lines, category, type); }
