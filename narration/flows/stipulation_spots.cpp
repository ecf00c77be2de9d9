// The spots of the hardcore-style matches, the same in every commentary voice:
// a worker put onto, into or through a table (or a table spot that fails),
// thrown into the cage, into the barbed wire or toward the fire.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/pronouns.h"
#include "core/random.h"
#include "core/teams.h"
#include "narration/endings/ending_text.h"
#include "narration/finishes/finish_text.h"
#include "narration/flows/spots.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// Worker 1 is the attacker, worker 2 the defender. The later a sentence
// stands in its set, the bigger the spot, and the more skill it takes.
constexpr Set<13> brawler_table_shots{
    "Whip into an upright table by {s1}. ",
    "{s1} rams {s2} into a table. ",
    "{f1} drives a table into {s2}. ",
    "{s1} slams {f2} onto the table. ",
    "{f1} scoop slams {s2} onto and through a table. ",
    "{f1} hits a double axehandle off the table onto {s2}. ",
    "{s2} gets thrown over the table. ",
    "Face jam onto the table. ",
    "Ouch! {s2} just got flapjacked off the ropes through a table. ",
    "{f1} climbs onto the table with {s2}...and hits a piledriver through it! ",
    "Powerbomb through a table on {s2}. ",
    "{f1} sets up a table upright in the corner....and then spears {s2} through it! ",
    "{s1} and {s2} brawl outside, and climb into the announcers desk...and {s1} destroys both the table and {s2} "
    "with a piledriver! ",
};

constexpr Set<12> speed_table_shots{
    "Running table shot by {s1}, sending it into {s2}. ",
    "Face slam on the table by {s1}. ",
    "{f1} hits a dropkick off the table. ",
    "{s1} throws a ladder onto {f2}. ",
    "{f1} hits a table shot to the ribs. ",
    "{f1} puts {s2} through a table with a top rope legdrop. ",
    "{s2} gets splashed through a table by {f1}. ",
    "Table shot! ",
    "Springboard kick drives a table into {s2}. ",
    "Nasty looking superplex by {f1} on {s2} through a table. ",
    "Elbow drop from the top rope sends {s2} through the table! ",
    "{f1} dives off the top rope, moonsaulting {f2} through it. ",
};

constexpr Set<12> technical_table_shots{
    "Face jam onto the table by {s1}. ",
    "Slam into the table by {s1}. ",
    "{f1} uses the table as a battering ram. ",
    "{s1} uses a table as a ram on {f2}. ",
    "Slam into the table by {f1}. ",
    "{f1} slams {s2} through a table. ",
    "{s2} gets suplexed through a table. ",
    "Back suplex through a table. ",
    "Whip into an upright table, {s2} goes through it! ",
    "{f1} belly to belly suplexes {s2} through an upright table in the corner! ",
    "Gutwrench powerbomb through a table on {s2}. ",
    "Superplex through a table by {f1} on {s2}. ",
};

// How far into the set the attacker's skill reaches: the first three below
// 40, six below 65, nine up to 90, the whole set from 91; nothing below 0.
int table_shot_reach(int16_t skill, int set_size) {
  if (skill < 0) return 0;
  if (skill < 40) return 3;
  if (skill < 65) return 6;
  if (skill < 91) return 9;
  return set_size;
}

// Worker 1 tries, worker 2 escapes; the pronoun is left out for a worker who
// is neither a man nor a woman.
constexpr Set<4> table_escapes{
    "{f1} goes to suplex {s2} through a table, but {2:he |she |}slips out the backdoor. ",
    "{f1} goes to slam {s2} through a table, but {2:he |she |}manages to escape. ",
    "{f1} pulls {s2} onto the table for a piledriver, but {2:he |she |}uses a backdrop to survive. ",
    "{f1} pulls {s2} onto the table for a powerbomb, but {2:he |she |}uses a backdrop to get out of the "
    "predicament. ",
};

// Worker 1 throws, worker 2 is thrown.
constexpr Set<3> cage_walls{
    "{f1} throws {s2} into the cage. ",
    "{f1} launches {s2} into the cage wall. ",
    "{f1} drives {s2} into the cage side. ",
};

constexpr Set<3> barbed_wire_throws{
    "{f1} throws {s2} into the barbed wire! ",
    "{f1} launches {s2} into the barbed wire! ",
    "{f1} throws {s2} back-first into the barbed wire. ",
};

constexpr Set<3> fire_throws{
    "{f1} throws {s2} toward the fire! ",
    "{f1} holds {s2} near the flames. ",
    "{f1} throws {s2} toward the flames, but {f2} is able to put the brakes on in time. ",
};

}  // namespace

std::string line_table_shot(int16_t attacker, int16_t victim) {
  const std::string letter = core::wres_style(attacker);
  if (!core::find_wres(attacker)) return {};
  const auto& w = core::wres_rec;
  std::span<const Sentence> set;
  int16_t skill = 0;
  if (letter == "B") {
    set = brawler_table_shots;
    skill = w.brawl;
  } else if (letter == "S") {
    set = speed_table_shots;
    skill = w.speed;
  } else if (letter == "T") {
    set = technical_table_shots;
    skill = w.tech;
  } else {
    return {};
  }
  const int reach = table_shot_reach(skill, static_cast<int>(set.size()));
  if (reach == 0) return {};
  const auto r = static_cast<std::size_t>(core::random_number(reach));
  return fill(set[r - 1].text(), {attacker, victim});
}

std::string line_table_escape(int16_t attacker, int16_t victim) {
  return fill(drawn(table_escapes), {attacker, victim});
}

std::string line_cage_wall(int16_t thrower, int16_t victim) { return fill(drawn(cage_walls), {thrower, victim}); }

std::string line_barbed_wire(int16_t thrower, int16_t victim) {
  return fill(drawn(barbed_wire_throws), {thrower, victim});
}

std::string line_fire(int16_t thrower, int16_t victim) { return fill(drawn(fire_throws), {thrower, victim}); }

}  // namespace narration
