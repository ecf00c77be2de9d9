// After the bell the interferer of the finish (worker 1) goes on beating the
// worker he attacked in it (worker 2).
#include <array>

#include "core/random.h"
#include "narration/aftermath/run_ins.h"

namespace narration {

namespace {

using run_in_text::Scene;

// In every scene the number 1 in a placeholder refers to the interferer and 2 to the victim, in
// the order the callers pass them to fill and tell. Only the third scene carries the extra fields
// and a closing text.
constexpr std::array<Scene, 3> assaults{{
    {"{f1} shoves the referee out of the way and keeps on assaulting {s2}. Right hands rain down on {f2}, pounding "
     "{2:him |her }into the canvas. Satisfied with {1:his |her }work, {f1} turns and leaves the ring, the damage "
     "done. "},
    {"{f1} has got hold of a chair! {f2} stands up and is floored by a shot to the head. Two "
     "more shots smack down across {2:his |her }back, leaving {2:him |her }motionless on the canvas. {s1} sets the "
     "chair up in the middle of the ring, then hauls {f2} off the mat. {2:He |She }gets whipped into the ropes...and "
     "then drop toe holded, sending {2:him |her }face first into the chair! {f1} has left {s2} down and bloodied in "
     "the ring after a brutal assault. "},
    {"{f1} obviously hasn't finished {1:his |her }attack yet. {f2} slowly gets back up. ", 1, 2,
     "{f1} finally heads to the back, having done more than enough damage. "},
}};

// The last assault goes on into one of three sequences by the interferer's
// finisher: off the top rope three times, three impact finishers with
// raised fingers, or, for any other move, the chair with the victim tied in
// the ropes.
constexpr std::string_view last_assault_opening = "{f1} isn't finished with {1:his |her }attack yet. {f2} stands up...";

// Chosen when the interferer's first finisher is a top-rope move.
constexpr std::string_view off_the_top =
    "and gets floored! {f1} climbs the turnbuckles. Off the top rope - [F1]!!! {f2} has been destroyed! Wait, {f1} "
    "isn't leaving! {1:He |She }climbs to the top rope again and hits another [F1]! My God! {f2} is completely out "
    "cold. {s1} "
    "makes the slit-throat gesture and climbs to the top rope again. Referees come pouring out of the dressing room to "
    "try and stop this, but they are too late - [F1] hits for the third time! {f1} is led away from the ring as "
    "medics come to attend to {s2}, who isn't moving. ";
// Chosen when the interferer's first finisher is an impact move.
constexpr std::string_view three_fingers =
    "and walks into a boot to the gut from {f1}. [F1], and {f2} has been put down on the canvas. {f1} shakes "
    "{1:his |her }head and raises three fingers instead of going for the cover. {s2} gets picked up and hit with "
    "another [F1]! {f2} lies spread-eagled on the canvas, and {s1} raises three fingers again. Referees hit the ring, "
    "but they are too scared to get close. They can't stop this carnage...[F1], the third one in a row! {f1} "
    "eventually leaves the ring, as medics come to attend to {s2}, who isn't moving. ";
// The fallback for every other finisher kind.
constexpr std::string_view tied_in_the_ropes =
    "and gets pushed into the ropes. {s1} has tied {f2} up in the ropes! {f1} fetches a chair, then stands facing "
    "{s2}. {1:He |She }winds up and lets fly with a vicious chair shot to the unprotected head of {f2}! That was "
    "brutal! A host of referees hit the ring and manage to drag {f1} away. ";

// The opening ends in "..." and each sequence starts in lower case, so the two filled texts join
// into one sentence.
std::string last_assault(int16_t interferer, int16_t victim) {
  std::string text = run_in_text::fill(last_assault_opening, {interferer, victim});
  const auto kind = run_in_text::first_finisher_kind(interferer);
  const std::string_view sequence = kind == core::FinisherKind::top_rope ? off_the_top
                                    : kind == core::FinisherKind::impact ? three_fingers
                                                                         : tied_in_the_ropes;
  return text + run_in_text::fill(sequence, {interferer, victim});
}

}  // namespace

// The draw is treated as 1 to 4: 4 gives the finisher-based last assault, and 1 to 3 pick the
// matching entry of assaults through k − 1.
std::string aftermath_continues_assault(int16_t interferer, int16_t victim) {
  const int k = core::random_number(4);
  if (k == 4) return last_assault(interferer, victim);
  return run_in_text::tell(assaults[static_cast<std::size_t>(k - 1)], {interferer, victim});
}

}  // namespace narration
