// Voice 2 on the floor and with the furniture: blows outside the ring,
// ladder shots and weapon shots, from plain strikes and whips to the most
// ridiculous props. Each letter has twelve sentences; a weak attacker draws
// from the first three, and every band above adds the next three. One
// sentence a line, numbered from 1; slots as in sentence.h (worker 1 is the
// attacker, worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

namespace {

// The speed and technical lists share these sentences.
constexpr const char* outside_kick = "Kick from {s1}. ";
// Third sentence of both the speed and technical ladder lists. Since every pool starts from the
// first three sentences, every band in those two letters can draw it.
constexpr const char* ladder_whip = "{f1} with a whip into the ladder. ";

}  // namespace

// With Bands::four, twelve sentences per list and Runs::nested(), the rule above gives pools of 3,
// 6, 9 and 12: the weakest band draws from 1 to 3 and the top band from all twelve. Sentence order
// therefore decides who can draw what, and moving a sentence changes which bands reach it. In the
// first list, for example, the crowd-cheered chop at 11 is only for the top band. The second and
// third lists both open with outside_kick, so every band in those letters can get it.
const StyledLine voice2_line_brawl_outside{
    Bands::four,
    {Runs::nested(),
     {
         "Right hand from {s1}. ",
         "Elbow from {s1}. ",
         "{f1} lands a headbutt on the outside. ",
         "{s1} bites {f2}. That takes me back to those old Graveyard Twins matches. <shudder> ",
         "Eye gouge on the outside by {f1}. ",
         "{f1} punches {s2} on the outside. ",
         "{s2} takes a kick to the thigh. ",
         "Big punch, as {f1} nails {s2}. ",
         "Hard right hand to {s2}, who falls to the concrete floor. ",
         "Knee lift from {f1}. ",
         "Stiff chop on {s2}, and the crowd cheers it. ",
         "Hard forearm on the outside from {f1}. ",
     }},
    {Runs::nested(),
     {
         outside_kick,
         "Open-handed chop from {s1}. ",
         "{f1} throws a kick. ",
         "{s1} snapmares {f2} on the floor. ",
         "Swift kick on the outside from {f1}. ",
         "{f1} strikes away at {s2}. ",
         "{s2} takes a kick to the chest. ",
         "Sharp kick on the outside. ",
         "Dropkick on {s2}, who falls to the concrete floor. ",
         "Spinning back kick by {f1}. ",
         "High kick to {s2}. ",
         "Standing leg lariat on the outside by {f1}. ",
     }},
    {Runs::nested(),
     {
         outside_kick,
         "Knife-edge chop from {s1}. ",
         "{f1} hits a slam on the concrete. ",
         "{s1} takes down {f2}. ",
         "Leg trip on the outside by {f1}. ",
         "{f1} snap suplexes {s2} on the outside. ",
         "{s2} takes a back suplex on the outside. ",
         "Belly to belly on the concrete. ",
         "Double arm suplex on {s2}, who hits the concrete floor. ",
         "Clothesline on the outside from {f1}. Stan Brodowski would have been proud of that one. ",
         "Backdrop to the concrete floor on {s2}, who landed hard. ",
         "Big forearm from {f1}. ",
     }},
};

// Same layout, so each list's first three sentences are open to all four bands, and ladder_whip
// sits among them in the second and third lists. The last three sentences of each list reach only
// the top band, including the piledriver onto a collapsed ladder and the superplex from the top of
// the ladder, both at 12.
const StyledLine voice2_line_ladder_shot{
    Bands::four,
    {Runs::nested(),
     {
         "Whip into the ladder from {s1}. ",
         "{s1} rams {s2} into the ladder. ",
         "{f1} drives the ladder into {s2}. ",
         "{s1} slams {f2} onto the ladder. ",
         "{f1} throws the ladder into {s2}. ",
         "{f1} throws {s2} into a ladder in the corner. ",
         "{s2} gets a face-full of ladder. ",
         "Ladder shot by {s1}, right in the face. ",
         "{s2} gets slammed hard onto the ladder. ",
         "Powerbomb on the ladder by {f1}. ",
         "Running face slam into the ladder for {s2}. ",
         "Piledriver onto a collapsed ladder by {f1}. Good grief. ",
     }},
    {Runs::nested(),
     {
         "Dropkick into the ladder by {s1}, sending it into {s2}. ",
         "Dropkick from the middle of the ladder by {s1}. ",
         ladder_whip,
         "{s1} face jams {f2} onto the ladder. ",
         "{f1} dives off the middle of the ladder with a clothesline. ",
         "{f1} slingshots {s2} into the ladder. ",
         "{s2} gets hip-tossed onto the ladder. ",
         "Splash from the top of the ladder, straight off a Flyin' Rico Santos highlight reel. ",
         "Ladder-assisted standing moonsault on {s2}, who is floored. ",
         "Flying elbow from the top of the ladder by {f1}. ",
         "High cross body from the top of the ladder to the outside, onto {s2}. ",
         "Flying DDT off the middle of the ladder by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Ladder shot from {s1}. ",
         "Face-first suplex onto the ladder by {s1}. ",
         ladder_whip,
         "{s1} dropkicks {f2} off the ladder. ",
         "Suplex onto the ladder by {f1}. ",
         "{f1} suplexes {s2} into the ladder. ",
         "{s2} gets thrown hard into the ladder. ",
         "Slingshot suplex off the middle of the ladder. ",
         "Belly to belly into a ladder standing in the corner, and {s2} is out. ",
         "{f1} hangs {s2} in a tree-of-woe on the ladder, then stomps away. ",
         "Double arm facebuster onto the collapsed ladder for {s2}. ",
         "Superplex from the top of the ladder by {f1}. That was just insane. ",
     }},
};

// Same layout again. Sentence 8 names no worker in every list ("Chair shot. Classic.", the flying
// trash can shot, "Fire extinguisher shot."). Each of these sits in the third run, so only the
// third and top bands reach it, and the kitchen sink at 9 in the second list follows the same
// rule. Sentences 10 to 12 of each list reach only the top band, including the flying chair shot
// and the golf-club tree-of-woe.
const StyledLine voice2_line_weapon_shot{
    Bands::four,
    {Runs::nested(),
     {
         "Frying pan shot by {s1}. ",
         "{s1} hits {s2} with a plastic dinosaur. Rawr. ",
         "{f1} smashes a Gizmotron console over the head of {s2}. Game over. ",
         "{s1} lays into {f2} with chair shots. ",
         "{f1} floors {s2} with a big bag of popcorn. Salted, by the sound of it. ",
         "{f1} throws {s2} into a shopping trolley. ",
         "{s2} eats a trash can. ",
         "Chair shot. Classic. ",
         "{s2} gets slammed onto a trash can, squashing it flat. ",
         "DDT onto a stop sign by {f1}. ",
         "A framed, signed photo of a soap opera actress to the head, and {s2} is floored. ",
         "Drop-toe hold onto an upright chair by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Flying cookie sheet shot by {s1}, blasting {s2}. ",
         "Hip toss onto a chair by {s1}. ",
         "{f1} with an irish whip into a shopping cart. ",
         "{s1} face jams {f2} onto a chair. ",
         "{f1} bounces off a set-up chair into a flying avalanche in the corner. ",
         "{f1} leaps off an upturned shopping cart and dropkicks {s2}. ",
         "{s2} takes a thrown chair to the face. ",
         "Flying trash can shot from the top rope. ",
         "Kitchen sink shot to {s2}, who is floored. Yes, the actual kitchen sink. ",
         "Flying chair shot by {f1} from the top rope. ",
         "Moonsault while holding a chair, and {s2} is crushed. ",
         "Flying DDT off the middle rope onto a chair by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Cane shot by {s1}. ",
         "Face-first suplex onto a trash can by {s1}. ",
         "{f1} whacks a cane across the leg. ",
         "{s1} snap suplexes {f2} onto a chair. ",
         "Suplex onto two upright chairs by {f1}. ",
         "{f1} slams {s2} onto a video machine. ",
         "{s2} gets nailed in the head with a DVD player. ",
         "Fire extinguisher shot. ",
         "Legsweep with a cane around the neck of {s2}, who is out. ",
         "{f1} hangs {s2} in a tree-of-woe in the corner, then delivers a golf-club low blow. ",
         "Pumphandle slam on {s2} with a cane between the legs. ",
         "{f1} finds a prop head under the ring and nails {f2} with it. ",
     }},
};

}  // namespace narration
