// The cast of every angle type: which roles the cast step asks for, from
// which list each role is picked, and what Done checks before it stores the
// cast. Both are tables kept beside the angle catalogue (one entry per
// catalogue type, found by angle_index); the cast step reads them and holds
// no rule of its own per type. No forms here.
//
// Roles are stored by their kind: the worker roles in row order into
// participants 1, 2, ...; a title role into title_name, a stable role into
// stable_name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angle_catalogue.h"

// The lists a role is picked from.
enum class CastList : uint8_t {
  // Workers of the player who may appear today, and the narrower lists.
  available, retiring, unavailable, men, debuts, women, face_turners, women_heel_turners, men_heel_turners,
  manager_face_turners, manager_heel_turners, heel_turners, heels, men_heels, women_heels, tweener_turners,
  faces, men_faces, women_faces, manager_debuts, managers, heel_managers, authorities, authority_heel_turners,
  // The player's titles and stables.
  singles_titles, tag_titles, active_titles, suspended_titles, stables,
};

enum class RoleKind : uint8_t { worker, title, stable };
RoleKind role_kind(CastList list);
// The list's own name: "fill_debuts".
std::string_view cast_list_name(CastList list);

struct CastRole {
  std::string_view caption;
  CastList list = CastList::available;
};

// One test Done makes. Rows are the role rows from 0.
struct CastCheck {
  enum class Kind : uint8_t {
    distinct,          // rows 0 to n-1 name different workers
    same_worker,       // none of `pairs` names one worker twice
    stable_size,       // the stable of row a has at least n members
    in_stable,         // the worker of row b is a member of the stable of row a
    not_in_stable,     // ... is not
    active_feud,       // rows a, b (and c, d for a tag feud) feud
    manages,           // the worker of row b manages the worker of row a
    title_not_vacant,  // the title of row a has a holder
    title_holder,      // the worker of row b holds the title of row a
    title_eligible,    // the worker of row b may hold the title of row a
  };
  Kind kind;
  int8_t a = -1, b = -1, c = -1, d = -1;
  int16_t n = 0;
  std::vector<std::pair<int8_t, int8_t>> pairs = {};
  // Runs even after an earlier test of the entry has failed.
  bool always = false;
};

// The roles of the angle (category, type) in row order: the category's
// shared roles, then the type's own. A pair that is no catalogue type gets
// the shared roles only.
std::vector<CastRole> cast_roles(int16_t category, int16_t type);
// The tests of Done for the angle, in order; none for a pair that is no type.
const std::vector<CastCheck>& cast_checks(int16_t category, int16_t type);

// How many lines of the role table and of the test table name the pair, so
// that every catalogue type can be held to exactly one line of roles and no
// line to a pair that is no type.
int role_lines_naming(int16_t category, int16_t type);
int check_lines_naming(int16_t category, int16_t type);
