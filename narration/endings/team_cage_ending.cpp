// How Cage Siege ends: the winner's finisher makes the loser submit or
// leaves him out cold, three of them in a row do, or a weapon from under the
// ring does.
#include "core/globals.h"
#include "narration/endings/ending_text.h"
#include "narration/endings/endings.h"
#include "narration/finishes/finish_text.h"
#include "narration/finishes/finishes.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// Worker 1 is the winner, worker 2 the loser.
constexpr Set<3> cage_submissions{
    "There's the submission, this match is over! ",
    "The tap out! Cage Siege has ended by submission! ",
    "Submission! And that ends the Cage Siege match! ",
};

// Shared as the first two stoppages of both sets below; {f2} is the loser, because every set here
// is filled with the winner, then the loser.
constexpr const char* knocked_cold =
    "It looks like {f2} has been knocked out cold, and the referee is stopping the match as a result! ";
constexpr const char* unconscious =
    "{f2} is unconscious as a result! The referee calls for the bell, he has seen enough and is ending Cage Siege! ";

// Told after a single finisher; it differs from the set after three only in its third sentence.
constexpr Set<3> stoppages_after_one{
    knocked_cold,
    unconscious,
    "That move looks like it has left {f2} unable to continue, and the referee stops the bout as a result. Cage "
    "Siege is over! ",
};
constexpr Set<3> stoppages_after_three{
    knocked_cold,
    unconscious,
    "That series of moves looks like it has left {f2} unable to continue, and the referee stops the bout as a "
    "result. Cage Siege is over! ",
};

// Opening of the third weapon scene; the winner's own finisher is told between it and the attack
// below.
constexpr std::string_view screwdriver =
    "{f1} has reached under the ring and pulled out a screwdriver, which must be part of the ring crew's gear. ";
constexpr std::string_view screwdriver_attack =
    "{f2} is down, and {f1} takes the opportunity to rip into {2:his |her }forehead with the screwdriver! Blood "
    "spills out, and {f2} collapses as the pain gets too great! The referee calls for the bell, the match is over! ";

// The first two weapon scenes, picked by draws 1 and 2 of the three in end_team_cage.
constexpr Set<2> beatings{
    "{f1} has gotten a chair from under the ring! {f2} walks over...and gets smashed across the head with it! "
    "Another shot...and another! {f2} collapses to the ground, and the referee calls for the bell. {f2} has been "
    "rendered unconscious, and that has ended the match! ",
    "{f1} has pulled a sledgehammer from under the ring! {f2} walks over...and gets it driven right into the face! "
    "{f2} falls to the ground unconscious, blood splattering the canvas! The referee calls for the bell without "
    "hesitation. {f2} is out cold, and the match is over! ",
};

}  // namespace

std::string end_team_cage(int16_t winner, int16_t loser) {
  // Each case tells the finisher or the weapon first and the stoppage sentence after it; any
  // finish other than 1 to 4 adds nothing.
  switch (core::match_rec.finish) {
    case 1: {  // clean submission
      std::string text = line_finisher(winner, loser);
      return text + fill(drawn(cage_submissions), {winner, loser});
    }
    case 2: {  // finisher knockout
      std::string text = line_finisher(winner, loser);
      return text + fill(drawn(stoppages_after_one), {winner, loser});
    }
    case 3: {  // three finishers in a row
      // line_triple_finisher tells the first hit and the two that follow, which is why the
      // three-move stoppage set goes with it.
      std::string text = line_triple_finisher(winner, loser);
      return text + fill(drawn(stoppages_after_three), {winner, loser});
    }
    case 4: {  // a weapon
      // A draw of 3 gives the screwdriver scene; the other two index the beatings, e.g. a draw of
      // 2 picks beatings[1], the sledgehammer.
      const int scene = core::random_number(3);
      if (scene == 3) {
        std::string text = fill(screwdriver, {winner, loser});
        // The finisher sits between the weapon's reveal and the attack, so the loser is down when
        // the screwdriver is used.
        text += line_finisher(winner, loser);
        return text + fill(screwdriver_attack, {winner, loser});
      }
      return fill(beatings[static_cast<std::size_t>(scene - 1)].text(), {winner, loser});
    }
    default:
      return {};
  }
}

}  // namespace narration
