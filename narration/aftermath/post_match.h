// The scenes after the bell of a singles or tag match: brawls that go on,
// handshakes, a worker leaving, celebrations, beat-downs, revenge, a partner
// turning, and the beat-downs by run-ins, post-match attackers and a guest
// referee.
//
// Every routine takes worker ids in the order given and only reads them; it
// draws its scene, fills in the names and returns the text (whole sentences,
// each ending in a blank) for the caller to append. A few read the segment
// being run (match_rec) where a scene depends on the booking. None of them
// writes a record, turns or injures anyone, or keeps anything between calls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/random.h"

namespace narration {

// ---- Brawls, handshakes, leaving, celebrations --------------------------------

// The two fight on after the bell and brawl out of view.
std::string aftermath_brawl_to_back(int16_t first, int16_t second);
// The same for the pairs first-second and third-fourth, named as teams.
std::string aftermath_teams_brawl_to_back(int16_t a, int16_t b, int16_t c, int16_t d);
// A stand-off among three workers that turns into a brawl, or is stopped.
std::string aftermath_three_way_brawl(int16_t first, int16_t second, int16_t third);
// The same among three pairs, named as teams.
std::string aftermath_three_team_brawl(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f);

// By the segment's aftermath code: a handshake between the first two
// participants (accepted, or refused by the first or the second), or the
// first worker offering one and the second answering with a cheap shot and
// his finisher. Any other code tells nothing.
std::string aftermath_handshake(int16_t first, int16_t second);
// The winner thanks the worker who interfered for him.
std::string aftermath_thank_helper(int16_t winner, int16_t ally);
// The loser leaves; after an interference finish the winner and the
// interferer may be left watching him go.
std::string aftermath_loser_leaves(int16_t loser, int16_t winner, int16_t interferer);
// The winner leaves before any payback; after a botched interference the
// interferer is named with the loser.
std::string aftermath_winner_leaves(int16_t winner, int16_t loser, int16_t interferer);
std::string aftermath_victory_celebration(int16_t winner);
std::string aftermath_team_celebration(int16_t w1, int16_t w2);

// ---- Attacks after the bell ---------------------------------------------------

// Punches and a throw to the floor, a chair shot, or (four times in six) a
// finisher on a victim who is still celebrating (the booked winner) or just
// standing in the ring.
std::string aftermath_revenge_attack(int16_t attacker, int16_t victim);
// The winner beats down the loser: punches, a chair, or a chase up the aisle.
std::string aftermath_beat_down(int16_t attacker, int16_t victim);
// The hero sends both the foe and the interferer packing.
std::string aftermath_fights_both_off(int16_t hero, int16_t foe, int16_t interferer);
// The victim's own partner and the winning pair beat him down together; the
// pair's registered finisher gives a third scene.
std::string aftermath_three_on_one(int16_t victim, int16_t turncoat, int16_t w1, int16_t w2);
// The pair a-b beats down the pair c-d.
std::string aftermath_team_beat_down(int16_t a, int16_t b, int16_t c, int16_t d);
// The pair a-b attacks the pair c-d, or the single worker c when d is 0.
std::string aftermath_team_revenge_attack(int16_t a, int16_t b, int16_t c, int16_t d);
// After the loss the turner attacks his own partner. Only the text: the turn
// itself is the show effects' business.
std::string aftermath_partner_turn(int16_t turner, int16_t partner);

// ---- Run-ins, post-match attackers and the guest referee ----------------------

// The attackers (second one 0 for a lone attacker) lay out both teams; a
// lone attacker's scene ends by the kind of his first finisher.
std::string aftermath_run_in_on_both_teams(int16_t attacker1, int16_t attacker2, int16_t p1, int16_t p2, int16_t p3,
                                           int16_t p4);
// The run-in lays out both workers with a chair.
std::string aftermath_chair_rampage(int16_t run_in, int16_t first_victim, int16_t second_victim);
std::string aftermath_two_on_one(int16_t attacker1, int16_t attacker2, int16_t victim);
std::string aftermath_three_on_two(int16_t attacker1, int16_t attacker2, int16_t attacker3, int16_t victim1,
                                   int16_t victim2);
std::string aftermath_pair_continues_assault(int16_t attacker1, int16_t attacker2, int16_t victim1, int16_t victim2);
// The pairs p1-p2 and p3-p4 brawl on until they are pulled apart.
std::string aftermath_continued_brawling(int16_t p1, int16_t p2, int16_t p3, int16_t p4);
// The losing pair falls out: the loser's partner first, then the loser.
std::string aftermath_losers_argue(int16_t partner, int16_t loser);
// The guest referee lays out the loser, or the loser the guest referee.
std::string aftermath_guest_ref_beat_down(int16_t referee, int16_t loser);
std::string aftermath_guest_ref_attacked(int16_t loser, int16_t referee);

namespace post_match {

// The scene that one draw of 1 to N picks.
template <class Scene, std::size_t N>
const Scene& drawn(const std::array<Scene, N>& scenes) {
  return scenes[static_cast<std::size_t>(core::random_number(static_cast<int>(N)) - 1)];
}

}  // namespace post_match

}  // namespace narration
