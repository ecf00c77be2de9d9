// A run-in attacks the winner, and the referee throws the loser out for it.
#include <array>

#include "core/random.h"
#include "narration/finishes/interference.h"
#include "narration/finishes/interference_text.h"

namespace narration {

namespace {

using namespace interference_text;

// Worker 1 is the run-in, 2 the winner, 3 the loser, 4 the second run-in, 5
// the winner's partner; "[F]" is the winner's first finisher.
constexpr Part signals{"{f2} signals for the [F]! ", Passage::none, 0, 0, 2};
constexpr Part out_of_the_crowd{"{f1} comes out of the crowd! "};
constexpr Part into_the_ring_from_the_crowd{"{f1} comes out of the crowd and into the ring! "};
constexpr Part leg_grab{
    "{1:He |She }grabs the leg of {f2} and drags {2:him |her }out of the ring. The referee has no option but to call "
    "for the DQ! "};
constexpr Part floored{"{s2} turns...and gets floored with a chair to the head! "};
constexpr Part bell{"The referee has no choice but to call for the bell! Disqualification! "};
// The winner's finish on the loser, cut short by the run-in.
constexpr Part quickly_in{"{f1} quickly comes running down the aisle and into the ring! ", Passage::knock_out, 2, 3};
// The close of the later alternatives: the run-in's finisher on the winner.
constexpr Part turns_around{"{f2} turns around... "};
constexpr Part dq_for_the_finisher{"The referee calls for the DQ because of the interference of {s1}! ",
                                   Passage::finisher, 1, 2};

// Alternatives 1 to 7 for anyone, 8 and 9 for a manager; 5 to 7 are one.
constexpr std::array<Scene, 9> run_ins{{
    {{{{"{f1} slides into the ring out of nowhere! {s2} takes a stiff punch to the face and falls to the canvas. "
        "The referee calls for the DQ as {f1} continues to attack {s2}. ",
        Passage::knock_out, 2, 3}}}},
    {{{{"{f1} runs down the aisle and into the ring, carrying a chair! "}, floored, bell}}},
    {{{signals, out_of_the_crowd, leg_grab, {"Meanwhile, {f2} gets sent crashing into the ring post! "}}}},
    {{{signals, into_the_ring_from_the_crowd, turns_around, dq_for_the_finisher}}},
    {{{quickly_in, turns_around, dq_for_the_finisher}}},
    {{{quickly_in, turns_around, dq_for_the_finisher}}},
    {{{quickly_in, turns_around, dq_for_the_finisher}}},
    {{{signals, {"{f1} is at ringside though! "}, leg_grab, {"{f2} floors {f1} with a right hand as payback! "}}}},
    {{{{"{s2} bounces off the ropes in preparation for a big move......only for {f1} at ringside to trip "
        "{2:him |her }up! The referee immediately calls for the disqualification! "}}}},
}};

constexpr Part partner_jumped{"{f5} goes to make the intercept, but is jumped at ringside by {f4}! "};
constexpr std::array<Scene, 7> pair_run_ins{{
    {{{{"{t14} slide into the ring out of nowhere! ", Passage::knock_out, 2, 3},
       {"They lay into {s2}! The referee calls for the DQ as {t14} brawl with {t25}! "}}}},
    {{{{"{t14} run down the aisle and into the ring, carrying chairs! "},
       floored,
       {"{f5} comes in to make the save, but also gets dropped with a chair shot! "},
       bell}}},
    {{{signals,
       out_of_the_crowd,
       leg_grab,
       {"While {s2} is being assaulted, {f5} also gets attacked, this time by {f4} who came out of nowhere! "},
       {"{t25} are being beaten up by {t14}! "}}}},
    {{{signals,
       into_the_ring_from_the_crowd,
       {"{f5} goes to make the save, but is attacked at ringside by {f4}! "},
       turns_around,
       dq_for_the_finisher}}},
    {{{quickly_in, partner_jumped, turns_around, dq_for_the_finisher}}},
    {{{quickly_in, partner_jumped, turns_around, dq_for_the_finisher}}},
    {{{quickly_in, partner_jumped, turns_around, dq_for_the_finisher}}},
}};

}  // namespace

// A manager draws 8 or 9, anyone else 1 to 7.
std::string finish_dq_interference(int16_t interferer, int16_t winner, int16_t loser) {
  const int k = manages_on_players_card(interferer) ? core::random_number(2) + 7 : core::random_number(7);
  return tell(scene_at(run_ins, k), {interferer, winner, loser});
}

std::string finish_pair_dq_interference(int16_t interferer1, int16_t interferer2, int16_t winner, int16_t partner,
                                        int16_t loser) {
  return tell(scene_at(pair_run_ins, core::random_number(7)), {interferer1, winner, loser, interferer2, partner});
}

}  // namespace narration
