// The beat-downs after the bell by run-ins and post-match attackers, the
// brawls and quarrels of tag teams, and the guest referee's scenes with the
// loser.
#include <array>
#include <string>

#include "core/globals.h"
#include "core/random.h"
#include "core/teams.h"
#include "narration/aftermath/post_match.h"
#include "narration/commentary/sentence.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using finish_text::fill;
using post_match::drawn;

// Workers 1 and 2 attack; the pairs 3-4 and 5-6 are the two teams of the
// match. "[F]" is the attackers' double-team move.
constexpr std::array<Sentence, 2> pair_run_ins{
    "{t12} just hit the ring with chairs! Stereo chair shots put down {t34}! {s5} tries to attack, but gets beaten to "
    "the floor with punches and kicks. {f6} has a brief offensive flurry, but gets nailed with a boot to the "
    "gut...and hit with the [F]! {t12} have laid everyone out! ",
    "{t34} are making their way back down the aisle...but get jumped by {t12}! {f4} gets dropped throat-first onto "
    "the guard rail, and then {s3} is double suplexed on the entrance ramp! {t12} storm the ring...and attack {t56} "
    "as well! {s5} gets wiped out with the [F]! {f6} doesn't fair any better, and gets beaten to the floor with "
    "punches and kicks. {t12} have destroyed both teams! ",
};
// Worker 1 alone, then by the kind of his first finisher ("[F]"): impact,
// submission, top rope, ground, top rope standing, corner.
constexpr Sentence lone_run_in =
    "{f1} just hit the ringside area! {1:He |She }pummels {f5} with punches, then drags {5:him |her }over and onto the "
    "announcer's table...and hits a piledriver through it! {1:He |She }grabs a chair from nearby, and turns to see "
    "{s3} walking over...and blasts {3:him |her }with a shot to the face! {f1} slides into the ring, where {f4} and "
    "{f6} are fighting. ";
// The row is picked by finish_text::kind_row of the lone attacker's first finisher, so the six
// rows must stay in the order that function returns. Every ending names workers 4 and 6, the two
// left fighting in the ring by the opening.
constexpr std::array<Sentence, 6> lone_run_in_endings{
    "{s6} turns...and gets spiked with a [F]! {s4} walks over...and also tastes a [F]! {f1} has destroyed everyone! ",
    "{s4} gets floored...and quickly trapped in a [F]! {f1} eventually lets go, but immediately slaps the same hold on "
    "{f6} as well! {f1} has destroyed everyone! ",
    "{s4} gets slammed by {s6}...which is the perfect set-up for a [F]! {f1} gets up...and then floors {f6} as well! "
    "{1:He |She }goes back up to the top, and then leaps off with a [F]! {f1} has cleaned house! ",
    "{s4} gets floored...and quickly blasted with a [F]! {f1} gets up...and promptly floors {f6} as well! [F]! {f1} "
    "has floored everyone! ",
    "{s6} turns...and {f1} comes off top, hitting a [F]! {s4} walks over and gets stunned too. {f1} goes up top "
    "again, and leaps off, hitting the [F] on {f4}. {f1} has cleaned house! ",
    "{s6} gets shoved into the corner, and {f1} sets up and hits the [F]! {s4} walks over and gets whipped into the "
    "opposite corner. {f1} sets up again, and hits another [F]. {f1} has cleaned house! ",
};

// Worker 1 with a chair, workers 2 and 3 his victims.
constexpr std::array<Sentence, 2> chair_rampages{
    "{f1} has grabbed a chair. {s2} walks over...and gets floored with a hard shot. {s3} also takes a hard shot. {s1} "
    "has laid everybody out! ",
    "{f1} has a chair. {s2} turns and takes a brutal shot to the head. {s3} is next to take a hard shot. {s1} has "
    "demolished everyone! ",
};

// Workers 1 and 2 beat down worker 3.
constexpr std::array<Sentence, 3> two_on_ones{
    "{s1} and {s2} put the boots to {f3}, stomping away on {3:him. |her. |}",
    "{s1} and {s2} beat away on {f3}, leaving {3:him |her |}spread-eagled on the canvas. ",
    "{s1} and {s2} tie {f3} up in the ropes, then start punching away at {3:him |her |}until referees run down and "
    "break it up. ",
};

// Workers 1, 2 and 3 beat down the pair 4-5.
constexpr std::array<Sentence, 2> three_on_twos{
    "{t45} are left down and out in the ring thanks to the attack of {s1}, {s2} and {s3}. ",
    "{t45} are beaten down three-on-two by the combined forces of {s1}, {s2} and {s3}. ",
};

// The pair 1-2 keeps after the pair 3-4.
constexpr std::array<Sentence, 2> continued_assaults{
    "{t12} don't look like they've finished! They continue to beat down on {t34} until a host of referees and "
    "officials run out to pull them off! ",
    "{t12} aren't satisfied! They decide to continue the assault on {t34}, stomping them into the mat until referees "
    "pull them away! ",
};
// Unlike continued_assaults, neither pair is the attacker here: slots 1-2 and 3-4 are the two
// brawling teams.
constexpr std::array<Sentence, 2> continued_brawls{
    "{t12} and {t34} don't look like they've finished! They continue to brawl in and around the ring, not stopping "
    "until a host of referees run down the aisle to break them up. ",
    "{t12} and {t34} aren't satisfied! They start brawling again, turning the ringside area into a battlefield until "
    "officials run down and physically pull them apart. ",
};

// Worker 1 is the loser's partner, worker 2 the loser.
constexpr std::array<Sentence, 3> arguments{
    "{s1} and {s2} remain in the ring. {f2} does not look happy at losing. {f1} goes to leave, but gets pulled back "
    "in by {s2}. Tensions seem to be rising between these two. ",
    "{s1} and {s2} remain in the ring, arguing. {f2} looks really angry. {f1} pushes {s2} away and walks off, looking "
    "furious. ",
    "{s1} and {s2} remain in the ring. They are arguing about that defeat. {f1} walks off without saying anything, "
    "much to the disgust of {s2}. ",
};

// Worker 1 attacks worker 2 after a match with a guest referee: the first
// and third scenes put worker 1's finisher between their sentences.
struct GuestRefScenes {
  // Opens the first scene; the finisher line and left_hurt follow it.
  Sentence floored_opening;
  // The whole second scene, used on its own with no finisher line.
  Sentence chair_scene;
};
// The guest referee attacks the loser: the referee fills slot 1.
constexpr GuestRefScenes referee_attacks{
    "{f1} nails an unsuspecting {s2} with a forearm to the face. ",
    "{f1} has grabbed a chair from outside, and slides back into the ring. {f2} turns around, and gets floored with "
    "a brutal chair shot! {f1} has knocked {f2} out with a chair! ",
};
// The loser attacks the guest referee: slot 2 must be the referee, since the chair scene speaks of
// his shirt.
constexpr GuestRefScenes attacks_on_referee{
    "{f1} nails an unsuspecting {s2} with a clothesline from behind. ",
    "{f1} has grabbed a chair from outside, and slides back into the ring. {f2} turns around, and gets floored and "
    "bust open with a brutal chair shot! {f1} has floored {f2} with a chair  and left {2:his |her }referee's shirt "
    "stained with blood. ",
};
// Closes the first scene after the finisher line.
constexpr Sentence left_hurt = "{f1} leaves {s2} down on the canvas, hurt. ";
// The third scene's opening and closing (left_on_mat) are the same for both directions of attack;
// only the first two scenes differ by struct.
constexpr Sentence attacks = "{f1} attacks {s2}. ";
constexpr Sentence left_on_mat = "{f1} leaves {s2} on the mat. ";

// Draws 1 to 3: a 1 gives the struct's opening, finisher_ko of attacker on victim, and left_hurt;
// a 2 gives the chair scene alone; a 3 gives the shared plain attack, finisher_ko, and
// left_on_mat. The struct passed in decides only the wording of the first two scenes.
std::string guest_ref_scene(const GuestRefScenes& scenes, int16_t attacker, int16_t victim) {
  switch (core::random_number(3)) {
    case 1:
      return fill(scenes.floored_opening.text(), {attacker, victim}) + finisher_ko(attacker, victim) +
             fill(left_hurt.text(), {attacker, victim});
    case 2: return fill(scenes.chair_scene.text(), {attacker, victim});
    default:
      return fill(attacks.text(), {attacker, victim}) + finisher_ko(attacker, victim) +
             fill(left_on_mat.text(), {attacker, victim});
  }
}

}  // namespace

std::string aftermath_run_in_on_both_teams(int16_t attacker1, int16_t attacker2, int16_t p1, int16_t p2, int16_t p3,
                                           int16_t p4) {
  // A nonzero second attacker selects the pair scenes, whose "[F]" is the pair's finisher from
  // core::team_finisher.
  if (attacker2 != 0) {
    const Sentence& scene = drawn(pair_run_ins);
    return fill(scene.text(), {attacker1, attacker2, p1, p2, p3, p4}, core::team_finisher(attacker1, attacker2));
  }
  // The lone opening is filled with the same six slots; slot 2, which is 0 here, is never named in
  // it.
  std::string text = fill(lone_run_in.text(), {attacker1, attacker2, p1, p2, p3, p4});
  // The ending follows the kind of his first finisher; flags of no known
  // kind end the scene here.
  const auto move = finish_text::finisher_of(attacker1, 1);
  // When the move's flags differ from wres_rec.finisher1_type, only the opening is returned,
  // leaving workers 4 and 6 fighting with no ending.
  if (core::finisher_flags(move.kind) != core::wres_rec.finisher1_type) return text;
  // kind_row must give 0 to 5 for the six endings; its "[F]" is filled with the move's own name.
  const auto& ending = lone_run_in_endings[static_cast<std::size_t>(finish_text::kind_row(move.kind))];
  return text + fill(ending.text(), {attacker1, attacker2, p1, p2, p3, p4}, move.name);
}

std::string aftermath_chair_rampage(int16_t run_in, int16_t first_victim, int16_t second_victim) {
  // The run-in fills slot 1, the two victims slots 2 and 3 in the order they are hit.
  return fill(drawn(chair_rampages).text(), {run_in, first_victim, second_victim});
}

std::string aftermath_two_on_one(int16_t attacker1, int16_t attacker2, int16_t victim) {
  // The two attackers fill slots 1 and 2, and the victim fills slot 3, whose pronoun choice has a
  // third, empty option.
  return fill(drawn(two_on_ones).text(), {attacker1, attacker2, victim});
}

std::string aftermath_three_on_two(int16_t attacker1, int16_t attacker2, int16_t attacker3, int16_t victim1,
                                   int16_t victim2) {
  // The three attackers fill slots 1 to 3, the beaten pair slots 4 and 5.
  return fill(drawn(three_on_twos).text(), {attacker1, attacker2, attacker3, victim1, victim2});
}

std::string aftermath_pair_continues_assault(int16_t attacker1, int16_t attacker2, int16_t victim1, int16_t victim2) {
  // The attacking pair fills slots 1-2 and the pair still being beaten slots 3-4.
  return fill(drawn(continued_assaults).text(), {attacker1, attacker2, victim1, victim2});
}

std::string aftermath_continued_brawling(int16_t p1, int16_t p2, int16_t p3, int16_t p4) {
  // Either pair may be given first; both scenes treat the two teams alike.
  return fill(drawn(continued_brawls).text(), {p1, p2, p3, p4});
}

std::string aftermath_losers_argue(int16_t partner, int16_t loser) {
  // The partner fills slot 1 and the loser slot 2, the worker each scene shows as unhappy or
  // angry.
  return fill(drawn(arguments).text(), {partner, loser});
}

std::string aftermath_guest_ref_beat_down(int16_t referee, int16_t loser) {
  // The referee is the attacker, in slot 1.
  return guest_ref_scene(referee_attacks, referee, loser);
}

std::string aftermath_guest_ref_attacked(int16_t loser, int16_t referee) {
  // The arguments are already in attacker-first order: the loser attacks, the referee is the
  // victim.
  return guest_ref_scene(attacks_on_referee, loser, referee);
}

}  // namespace narration
