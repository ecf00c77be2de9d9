// A worker is beaten down after the match by the finish's run-in and his
// ally; someone runs in for the save, and drives them off or is laid out too.
// A save and its failure open alike and part where the save turns.
#include <array>

#include "core/random.h"
#include "narration/aftermath/run_ins.h"

namespace narration {

namespace {

// One opening and two endings joined with nothing between them, so an opening may stop
// mid-sentence ("exchanging punches") and each ending must carry on from it with its own
// punctuation.
struct SaveScene {
  std::string_view opening;
  // May be empty when the opening alone tells the save, as in the second tag scene.
  std::string_view saved;   // how the save ends
  // In the singles scenes each beaten ending leaves the saver down beside the victim, worker 4.
  std::string_view beaten;  // how the failed save ends
};

// Singles: worker 1 the saver, workers 2 and 3 the assailants, worker 4 the
// victim.
constexpr std::array<SaveScene, 3> singles_saves{{
    {"{s2} and {s3} are putting the boots to {f4}! {f1} comes running down the aisle with a chair! {1:He|She} slides "
     "in, sending {t23} running for cover! ",
     "{f1} has saved {s4} from a major beating. ",
     "{f1} bends down to help {s4} back up, but {f2} slides back in and attacks! {f1} fights back, but is then jumped "
     "by {s3} as well! Both {s1} and {s4} are subjected to a beat down by {t23}, and left down and out on the "
     "canvas. "},
    {"{s2} and {s3} are beating the hell out of {f4}! {f1} sprints down the aisle and slides into the ring! {1:He|She} "
     "goes toe-to-toe with {f2}, exchanging punches",
     ", while {f4} comes back to life, sending {s3} out of the ring with a clothesline! {t14} have cleared the ring, "
     "driving off {s2} and {s3}. ",
     ". {1:He|She} goes down quickly though, when {s3} clips the knee from behind! {t23} put the boots to {f1} and "
     "leave {1:him|her} down on the canvas next to {f4}. What a demolition! "},
    {"{t23} are beating down on {f4}! The music of {f1} hits, and {1:he|she} comes running down the aisle and into the "
     "ring! ",
     "{s2} and {s3} bail out of the ring, leaving {f4} down in the ring. {f1} may have saved {f4} from a brutal "
     "beating. ",
     "{s2} and {s3} don't hesitate though, and attack {1:him|her} as soon as {1:he|she} enters the ring! {f1} gets "
     "beaten down as well, and soon joins {f4} down and out on the canvas. {t23} have destroyed them both! "},
}};

// Tags: workers 1 and 2 the savers, workers 3 and 4 the assailants; the first
// three scenes for one saver and one assailant, one saver and two
// assailants, two savers and one assailant, the last two drawn for two of
// each.
constexpr std::array<SaveScene, 5> tag_saves{{
    {"{f3} is still in the ring. {3:He|She} signals for the [F3]! Running down the aisle comes {f1}! ",
     "{1:He|She} slides into the ring and chases {s3} out of it! {s1} chases {3:him|her} through the crowd and out of "
     "sight. ",
     "{1:He|She} slides into the ring...right into an attack by {s3}! {s1} slid right into that one! {f3} beats away "
     "at "
     "{s1} and leaves {1:him|her} down and hurt. {s3} has laid everyone out. "},
    {"{t34} are still in the ring, putting on a beat-down, when out from the crowd comes {f1}! {1:He|She} has a chair! "
     "{t34} bail out of the ring as {s1} slides into the squared circle, unwilling to taste the steel. ",
     "",
     "But as soon as {f1} turns around, they slide back in and blindside {1:him|her}! They take the chair and beat "
     "the heck out of {s1} with it. {1:He|She} has been laid out as well by the team of {t34}! "},
    {"{f3} is still in the ring. {3:He|She} signals for the [F3]! Their music hits, and out come {t12} to make the "
     "save! They march down the aisle",
     ", which causes {s3} to exit the ring in a hurry and leave through the crowd. {t12} stopped {f3} from continuing "
     "{3:his|her} assault. ",
     ", which leaves {s3} looking stunned. {f1} climbs onto the apron, but {f3} clips {1:his|her} knee! {s1} falls "
     "to the ringside floor in agony. {s2} goes to help, but also gets attacked by {f3}, and is laid out with an "
     "irish whip into the ring post! {f3} has taken out everyone by {3:himself|herself}! "},
    {"{t34} are still in the ring, and signal for the [T34]! Their music hits, and out come {t12} to make the save! ",
     "They march down the aisle. {t34} want no part of them, and quickly leave through the crowd. {t12} stopped {t34} "
     "from continuing their assault. ",
     "They run down the aisle and slide in...right into an attack by {t34}! {s1} gets knocked out of the ring. {t34} "
     "double up on {f2} and nail {2:him|her} with the [T34]! {f1} slides back into the ring, but is too late to save "
     "{1:his|her} partner. {t34} leave the ring, having left {s2} down and out. "},
    {"{t34} signal for the [T34]! From the crowd come {t12}, ready for action! They slide in and start brawling with "
     "{t34}",
     "! After a few moments {t34} bail out of the ring and head for the backstage area, looking furious. {t12} "
     "remain in the ring, having gotten the upper hand this time. ",
     ", but it lasts only a few moments. {t12} find themselves in trouble, and wind up being knocked out of the ring "
     "by {f3} and {f4}! "},
}};

std::string told(const SaveScene& scene, bool saved, std::initializer_list<int16_t> ids) {
  // The opening first: its names and moves come before the ending's.
  std::string text = run_in_text::fill(scene.opening, ids);
  // Only one ending is filled; the other is never read, so its marks draw no moves.
  return text + run_in_text::fill(saved ? scene.saved : scene.beaten, ids);
}

std::string singles_save(bool saved, int16_t saver, int16_t assailant1, int16_t assailant2, int16_t victim) {
  // A draw of 1 to 3 picks the scene whether or not the save works, so both outcomes share the
  // same three openings.
  const auto& scene = singles_saves[static_cast<std::size_t>(core::random_number(3) - 1)];
  // The order fixes the slots: the saver as worker 1, the assailants as 2 and 3, the victim as 4.
  return told(scene, saved, {saver, assailant1, assailant2, victim});
}

// Savers fill workers 1 and 2, assailants 3 and 4; a 0 in saver2 or assailant2 marks a side of
// one, and that, not chance, decides the scene unless both sides are pairs.
std::string tag_save(bool saved, int16_t saver1, int16_t saver2, int16_t assailant1, int16_t assailant2) {
  std::size_t k = 0;
  if (saver2 == 0) {
    // One saver: against one assailant scene 0, which names only worker 3; against two, scene 1,
    // which tells of {t34}.
    k = assailant2 == 0 ? 0 : 1;
  } else {
    // Two savers against one assailant get scene 2; two against two draw 1 or 2 to reach scene 3
    // or 4, so a draw of 2 gives k 4, the brawl from the crowd.
    k = assailant2 == 0 ? 2 : static_cast<std::size_t>(2 + core::random_number(2));
  }
  // This order makes {t12} the savers and worker 3, or the team {t34}, the assailants in every tag
  // scene.
  return told(tag_saves[k], saved, {saver1, saver2, assailant1, assailant2});
}

}  // namespace

// The four public routines only fix the outcome; which scene is told is chosen inside singles_save
// and tag_save.
std::string aftermath_save(int16_t saver, int16_t assailant1, int16_t assailant2, int16_t victim) {
  return singles_save(true, saver, assailant1, assailant2, victim);
}
std::string aftermath_failed_save(int16_t saver, int16_t assailant1, int16_t assailant2, int16_t victim) {
  return singles_save(false, saver, assailant1, assailant2, victim);
}

std::string aftermath_team_save(int16_t saver1, int16_t saver2, int16_t assailant1, int16_t assailant2) {
  return tag_save(true, saver1, saver2, assailant1, assailant2);
}
std::string aftermath_failed_team_save(int16_t saver1, int16_t saver2, int16_t assailant1, int16_t assailant2) {
  return tag_save(false, saver1, saver2, assailant1, assailant2);
}

}  // namespace narration
