// One or two workers run in after the bell to attack a whole team, and either
// do the damage or find the team ready for them.
#include <array>

#include "core/random.h"
#include "narration/aftermath/run_ins.h"

namespace narration {

namespace {

// Workers 1 and 2 the attackers (worker 2 nobody when one runs in alone),
// workers 3 and 4 the team. Scenes 1 to 3 are drawn for two attackers; the
// fourth is the lone attacker's.
constexpr std::array<std::string_view, 4> team_attacks{
    "{t12} come running down the aisle and into the ring! {s3} turns and gets floored by a clothesline. {s4} walks "
    "into a vicious boot to the face. {t12} set {4:him|her} up and nail the [T12]! {s3} is grabbed, and {3:he|she} "
    "gets hit with the [T12] as well! {t12} have done a number on them. ",
    "{t12} come running down the aisle with chairs! They slide in behind {t34} and drop them with stereo chair shots! "
    "{t12} leave the ring, the damage done. ",
    "{t12} come running down into the ring and nail {f3} from behind! They grab {s4} and hit the [T12]! With "
    "{4:him|her} out of the way, they drag {f3} to the outside and put {3:him|her} straight through the announcer's "
    "table with a double slam! {t12} have destroyed {t34}. ",
    "{f1} just came out of nowhere with a chair! {f3} turns and gets planted with a big shot to the head. {f4} runs "
    "over, but also gets dropped with a vicious chair shot! {f1} has put {t34} down by {1:himself|herself}! ",
};

// The same four slots as team_attacks with the team winning; here [T34] gives the defending team's
// double-team move, not the attackers'.
constexpr std::array<std::string_view, 4> team_defences{
    "{t12} come running down the aisle and into the ring. {t34} are ready for them, and attack straight away! {t34} "
    "set {f2} up and nail the [T34]! {s1} is grabbed, and {1:he|she} gets hit with the [T34] as well! {t34} have "
    "done a number on them. ",
    "{t12} come running down the aisle with chairs! They slide in, but {t34} are ready and disarm them in no time. "
    "{t12} leave the ring, their attempt at an ambush foiled. ",
    "{t12} come running down into the ring, but they get attacked straight away, and {f1} gets thrown right back "
    "out! They grab {s2} and hit the [T34]! With {2:him|her} out of the way, they drag {f1} to the outside and put "
    "{1:him|her} straight through the announcer's table with a double slam! {t34} have destroyed {t12}, who were "
    "attempting to ambush them! ",
    "{f1} comes running down and slides into the ring! {1:He|She} tries to take on {t34} single-handedly, but is "
    "soon beaten down to the mat. They set {1:him|her} up and nail the [T34]! {f1} has been destroyed. ",
};

// Ids go in as workers 1 to 4, so an attacker2 of 0 leaves worker 2 empty; only the fourth scene
// tells of worker 1 alone and never names worker 2.
std::string team_run_in(const std::array<std::string_view, 4>& scenes, int16_t attacker1, int16_t attacker2,
                        int16_t target1, int16_t target2) {
  // A second attacker draws k 1, 2 or 3 (index 0 to 2); a lone attacker always gets k 4, index 3,
  // and nothing is drawn.
  const int k = attacker2 == 0 ? 4 : core::random_number(3);
  // Names, team names and moves are all filled in this one pass, each looked up when the text
  // reaches it.
  return run_in_text::fill(scenes[static_cast<std::size_t>(k - 1)], {attacker1, attacker2, target1, target2});
}

}  // namespace

// The attack and its failure share team_run_in and differ only in the table, so the same count of
// attackers picks the same slot in each.
std::string aftermath_run_in_on_team(int16_t attacker1, int16_t attacker2, int16_t target1, int16_t target2) {
  return team_run_in(team_attacks, attacker1, attacker2, target1, target2);
}

std::string aftermath_failed_run_in_on_team(int16_t attacker1, int16_t attacker2, int16_t target1, int16_t target2) {
  return team_run_in(team_defences, attacker1, attacker2, target1, target2);
}

}  // namespace narration
