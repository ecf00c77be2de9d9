// The attacks after the bell: revenge, beat-downs, one worker fighting off
// two, three on one, pair on pair, and a partner turning on his partner.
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

// Worker 1 attacks worker 2. The punches and the chair are the revenge's and
// the beat-down's alike.
constexpr Sentence punches_opening =
    "{f1} gives a murderous look toward {f2}...and attacks! {s2} gets dropped, and is battered with punches. ";
// Used only by the revenge attack, where it follows punches_opening; the pronoun choice reads
// worker 2, the worker being thrown.
constexpr Sentence thrown_out =
    "{s1} picks {2:him up...and launches him |her up...and launches her }over the top rope to the floor. A small "
    "measure of revenge has been taken. ";
// Shared by the revenge attack and the beat-down as their second scene, filled with the attacker
// in slot 1 and the victim in slot 2.
constexpr Sentence chair_shot =
    "{f1} fetches a chair from outside and climbs back into the ring. {s2} turns around...right into a chair shot to "
    "the head! {2:He |She }is left down and out on the canvas. ";
// Chosen over remains_in_ring only when the victim is the match record's winner_id, so a losing
// victim is never described as celebrating.
constexpr Sentence still_celebrating = "{f2} is still in the ring celebrating. ";
constexpr Sentence remains_in_ring = "{f2} remains in the ring. ";
// Filled with the attacker alone, so it may use slot 1 only.
constexpr Sentence referee_pushed = "{f1} pushes the referee away. ";

// Closes the beat-down's first scene after punches_opening; the revenge attack ends that same
// opening with thrown_out instead.
constexpr Sentence left_down_and_out = "{s1} leaves the ring, having left {s2} down and out. ";
// The beat-down's third scene: the victim is already walking away when the attacker comes after
// him.
constexpr Sentence aisle_ambush =
    "{f2} walks back down the aisle. Wait... {f1} comes running, drops {s2} with a clothesline and stomps away! "
    "{2:He |She }is left lying in the aisle. ";

// Worker 1 fights off workers 2 and 3.
constexpr std::array<Sentence, 3> fought_off{
    "{f1} fights back, and soon sends both {f2} and {f3} into retreat! ",
    "{f2} and {f3} try to beat down {f1}, but are run out of the ring by a furious {f1}! They leave before they take "
    "any more punishment. ",
    "{f1} goes on the rampage, landing stiff shots on both {f2} and {f3}, who leave the ring for their own safety. ",
};

// Worker 1 is the victim, worker 2 his turncoat partner, workers 3 and 4 the
// winning pair; "[F]" is the pair's own finisher.
constexpr std::array<Sentence, 3> three_on_one_scenes{
    "{t34} hold {f1} up, allowing {s2} to trash talk right into {1:his|her} face! {s1} tries to fight back, but is "
    "beaten down in a three-on-one attack. {t34} leave the ring as {f2} stands over the fallen {f1}. ",
    "{f2} backs {s1} into a corner and lays in the punches and kicks. Meanwhile, {t34} bring a table into the ring "
    "and set it up. {s2} directs traffic from the second rope. {s4} suplexes {f1} up onto the shoulders of {s2}, who "
    "hits a super bomb through the table on {f1}, who may well be unconscious! ",
    "{f2} slaps {s1} around, then signals for {t34} to finish the job. They destroy {f1} with the [F]! The assault "
    "leaves {f1} down and out. ",
};

// The pair of workers 1 and 2 attacks the pair of workers 3 and 4.
constexpr std::array<Sentence, 3> team_beat_downs{
    "{t12} rush forward to attack! {t34} get caught by surprise and brutally beaten down to the canvas. ",
    "{t12} nod at each other, then attack {t34}! The surprise works, and they soon leave {t34} down and out. ",
    "{t12} signal to each other, then attack {t34}! After a swift brawl, {s3} and {s4} are left down in the ring. ",
};
// The first two against a pair, the last two against worker 3 alone.
constexpr std::array<Sentence, 4> team_revenges{
    "{t12} are not finished by any means! They rush forward and attack {t34}, sending them to the outside. Threats "
    "are exchanged as the chaos comes to an end. ",
    "{t12} are not done yet, and attack {t34}! After an exchange of blows, {s3} and {s4} are laid out in the ring. ",
    "{t12} are not finished, and rush forward to attack {f3}, beating {3:him|her} brutally down to the canvas! ",
    "{t12} have more on their mind, and attack {f3}! After a flurry of blows, {s3} is left down and out in the "
    "ring. ",
};

// Worker 1 turns on worker 2.
constexpr std::array<Sentence, 3> partner_turns{
    "{f1} looks unhappy at that defeat. {f2} walks over to say something...straight into a kick to the gut! "
    "Piledriver! {s2} got planted. {s1} leaves the ring. ",
    "{f1} looks angry. {f2} seems to have injured {2:his|her} knee, and is holding on to the ropes. {s1} walks over, "
    "then brutally kicks the leg of {s2} out from under...er...{2:his|her} leg. Looks like this partnership is "
    "over! ",
    "{f2} looks furious at the defeat. Meanwhile, {f1} has fetched a chair from outside. {1:He|She} slides in and "
    "belts {s2} with it! What a shot! ",
};

}  // namespace

// Draws 1 to 6: a 1 gives punches and the throw to the floor, a 2 the chair shot, and each of 3 to
// 6 falls to the default, so a draw of 4 gives the finisher scene. This makes the finisher four
// times as likely as either other scene.
std::string aftermath_revenge_attack(int16_t attacker, int16_t victim) {
  switch (core::random_number(6)) {
    case 1: return fill(punches_opening.text(), {attacker, victim}) + fill(thrown_out.text(), {attacker, victim});
    case 2: return fill(chair_shot.text(), {attacker, victim});
    default: {
      // Example: if the victim is the winner_id of the segment being run, the scene opens with him
      // still celebrating; any other victim just remains in the ring.
      const Sentence& standing = victim == core::match_rec.winner_id ? still_celebrating : remains_in_ring;
      // The finisher line comes last, attacker on victim, after the referee has been pushed away.
      return fill(standing.text(), {attacker, victim}) + fill(referee_pushed.text(), {attacker}) +
             line_finisher(attacker, victim);
    }
  }
}

std::string aftermath_beat_down(int16_t attacker, int16_t victim) {
  // One draw of 1 to 3, each scene equally likely, with no check on who won.
  switch (core::random_number(3)) {
    case 1:
      return fill(punches_opening.text(), {attacker, victim}) + fill(left_down_and_out.text(), {attacker, victim});
    case 2: return fill(chair_shot.text(), {attacker, victim});
    default: return fill(aisle_ambush.text(), {attacker, victim});
  }
}

std::string aftermath_fights_both_off(int16_t hero, int16_t foe, int16_t interferer) {
  // The hero fills slot 1, and the foe and interferer slots 2 and 3, the pair that every scene
  // sends away.
  return fill(drawn(fought_off).text(), {hero, foe, interferer});
}

std::string aftermath_three_on_one(int16_t victim, int16_t turncoat, int16_t w1, int16_t w2) {
  // The pair's finisher name becomes the "[F]" of the third scene.
  const std::string finisher = core::team_finisher_or_none(w1, w2);
  // When the pair has no registered finisher ("None"), the draw covers only the first two scenes,
  // so the scene naming "[F]" is never filled with "None". Example: finisher "None" gives
  // random_number(2), so index 0 or 1.
  const int scene = core::random_number(finisher == "None" ? 2 : 3);
  // The draw is 1-based, so one is taken off for the array index.
  return fill(three_on_one_scenes[static_cast<std::size_t>(scene - 1)].text(), {victim, turncoat, w1, w2}, finisher);
}

std::string aftermath_team_beat_down(int16_t a, int16_t b, int16_t c, int16_t d) {
  // Pair a-b always attacks; c-d fill slots 3 and 4 as the victims.
  return fill(drawn(team_beat_downs).text(), {a, b, c, d});
}

std::string aftermath_team_revenge_attack(int16_t a, int16_t b, int16_t c, int16_t d) {
  // A draw of 1 or 2 is moved up by two when d is 0, so a lone victim gets scene 3 or 4, which
  // name only worker 3. Example: d = 0 and a draw of 2 give scene 4, index 3; with d nonzero the
  // same draw gives scene 2, which names {t34}.
  const int scene = core::random_number(2) + (d == 0 ? 2 : 0);
  return fill(team_revenges[static_cast<std::size_t>(scene - 1)].text(), {a, b, c, d});
}

std::string aftermath_partner_turn(int16_t turner, int16_t partner) {
  // The turner fills slot 1 and the partner he attacks slot 2.
  return fill(drawn(partner_turns).text(), {turner, partner});
}

}  // namespace narration
