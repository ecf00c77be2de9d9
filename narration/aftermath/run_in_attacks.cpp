// One or two workers run in after the bell to attack one worker, and either
// lay the target out or are beaten off.
#include <array>

#include "core/random.h"
#include "narration/aftermath/run_ins.h"

namespace narration {

namespace {

using run_in_text::Scene;

// One worker on one: worker 1 the attacker, worker 2 the target. Both sides
// open alike; the drawn value 1 to 6 picks the scene (4 to 6 the same one).
constexpr std::array<int, 6> lone_scene_of{0, 1, 2, 3, 3, 3};

// Indexed by scene number 0 to 3 and shared by the attack and the failure, so the same run-in can
// end either way; a draw of 5 gives scene 3, the opening without a chair.
constexpr std::array<std::string_view, 4> lone_openings{
    "{f1} comes running down the aisle with a chair and into the ring! ",
    "{f1} comes running down the aisle with a chair! ",
    "{f1} comes running down the aisle with a chair, and gets into the ring! ",
    "{f1} comes running down the aisle, and gets into the ring! ",
};

// Each Scene is head, hitter, victim, tail; only the last has a hitter, so worker 1 lands his
// first finisher on worker 2 between an empty head and the tail.
constexpr std::array<Scene, 4> lone_attacks{{
    {"{s2} turns around and is dropped by a vicious chair shot! {f1} has left {s2} down and bloodied. "},
    {"{f2} is just leaving the ring when {s1} scores with a brutal chair shot. {f2} falls to the floor holding "
     "{2:his|her} head. "},
    {"{s1} cracks {s2} across the back with the chair, and {f2} goes down to the canvas, hurt. "},
    {"", 1, 2, "{f2} has been left down on the canvas. "},
}};

// Here the hitter is worker 2, so in scenes 0, 1 and 3 the target hits his finisher on the
// attacker; scene 2 has no move and is told by its head alone.
constexpr std::array<Scene, 4> lone_failures{{
    {"{s2} turns and narrowly avoids a vicious chair shot! ", 2, 1, "{f2} has left {s1} down on the canvas. "},
    {"{f2} is about to leave the ring, and only just ducks in time as {s1} swings a brutal chair shot! {f2} knocks "
     "the chair away. ",
     2, 1, "{f1} tried an ambush, but it has backfired. "},
    {"{s1} swings the chair and misses {s2}! {f2} grabs the chair and knocks {f1} to the canvas with it. {s1} gets a "
     "taste of {1:his|her} own medicine! "},
    {"{f2} is ready for it, and strikes first! ", 2, 1,
     "{f1} has been left down on the canvas. The attempted ambush has backfired. "},
}};

// Both public one-on-one routines come through here and differ only in the table of endings; ids
// go in as {attacker, target}, so {f1} is always the attacker.
std::string lone_run_in(const std::array<Scene, 4>& scenes, int16_t attacker, int16_t target) {
  // Six draws over four scenes: draws 4, 5 and 6 all give scene 3, so it comes up half the time
  // and each of the others a sixth of the time.
  const auto k = static_cast<std::size_t>(lone_scene_of[static_cast<std::size_t>(core::random_number(6) - 1)]);
  std::string text = run_in_text::fill(lone_openings[k], {attacker, target});
  // The opening is filled before the scene, so its names and moves are looked up first.
  return text + run_in_text::tell(scenes[k], {attacker, target});
}

// Two on one: workers 1 and 2 the attackers, worker 3 the target.
constexpr std::string_view pair_opening = "{t12} come running down the aisle and into the ring! ";

// The first beating ends with the pair's double-team move, read when its mark is reached.
constexpr std::array<std::string_view, 2> pair_beatings{
    "{s3} turns and gets attacked. They set {3:him|her} up...and hit the [T12]! {t12} have left {s3} down and hurt. ",
    "{s3} turns and gets attacked. {3:He|She} gets dropped to the canvas and beaten like a dog. {t12} have left {s3} "
    "down and hurt. ",
};

// The pair's finishing move, chosen by the kind of the first attacker's own
// finisher; rows by kind: impact, submission, top rope, ground, top rope
// standing, corner.
constexpr std::array<std::string_view, 6> pair_finishers{
    "{s3} turns around, straight into the [F2]! {f1} stands over the fallen {f3} while {f2} poses for the crowd. ",
    "{s3} gets floored by {f2}, and then - the [F1]! It's locked on tight, and {s2} just laughs. ",
    "{s3} gets slammed down by {f1}, while {f2} climbs to the top rope...[F2]! ",
    "{s3} gets floored by {f2}, and then it's the [F1], courtesy of {f1}! ",
    "{f2} stuns {s3} as {f1} climbs to the top rope and leaps off, hitting the [F1]! ",
    "{f2} puts {s3} in the corner, where {f1} is waiting - [F1]! ",
};

constexpr std::array<std::string_view, 2> pair_failures{
    "{s3} is ready for them though, and is armed with a chair! They try to get into the ring, but {f3} keeps them at "
    "bay with well timed swings. Before long they give up, and both walk back to the locker room, swearing revenge. ",
    "{s3} turns and gets attacked. {3:He|She} fights back, and somehow manages to fend off {t12} on {3:his|her} own! "
    "They soon head back to the locker room, looking furious. ",
};

}  // namespace

std::string aftermath_run_in(int16_t attacker, int16_t target) { return lone_run_in(lone_attacks, attacker, target); }

std::string aftermath_failed_run_in(int16_t attacker, int16_t target) {
  return lone_run_in(lone_failures, attacker, target);
}

std::string aftermath_pair_run_in(int16_t attacker1, int16_t attacker2, int16_t target) {
  // Draws 1 and 2, half the time, pick a plain beating; 3 and 4 take the finisher route.
  const int k = core::random_number(4);
  std::string text = run_in_text::fill(pair_opening, {attacker1, attacker2, target});
  if (k <= 2)
    return text + run_in_text::fill(pair_beatings[static_cast<std::size_t>(k - 1)], {attacker1, attacker2, target});
  // When attacker1's first finisher has none of the six kinds, no move is told and the text goes
  // straight from the opening to the closing line.
  if (const auto kind = run_in_text::first_finisher_kind(attacker1)) {
    text += run_in_text::fill(pair_finishers[static_cast<std::size_t>(*kind)], {attacker1, attacker2, target});
  }
  // Only the finisher route reaches this line, since each beating already says how the target was
  // left.
  return text + run_in_text::fill("{f3} has been left down on the canvas. ", {attacker1, attacker2, target});
}

std::string aftermath_failed_pair_run_in(int16_t attacker1, int16_t attacker2, int16_t target) {
  // Each failure comes up for one value of a draw of 2, with the shared pair opening told before
  // it.
  const int k = core::random_number(2);
  std::string text = run_in_text::fill(pair_opening, {attacker1, attacker2, target});
  return text + run_in_text::fill(pair_failures[static_cast<std::size_t>(k - 1)], {attacker1, attacker2, target});
}

}  // namespace narration
