// Voice 3 on the floor and with the furniture: blows outside the ring,
// ladder shots and weapon shots, the weapons mostly whatever lay around the
// house. Each letter has twelve sentences; a weak attacker draws from the
// first three, and every band above adds the next three. One sentence a
// line, numbered from 1; slots as in sentence.h (worker 1 is the attacker,
// worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

namespace {

// The speed and technical lists share these sentences.
constexpr const char* outside_kick = "Kick from {s1}. ";
// Sentence 3 of both the speed and the technical ladder lists, so it falls inside the first three
// that even the weakest band draws from; editing it changes both lists at once.
constexpr const char* ladder_whip = "{f1} with an irish whip into the ladder. ";

}  // namespace

// Three lists of twelve sentences under four bands: a band-one attacker draws from sentences 1-3,
// band two from 1-6, band three from 1-9 and band four from all 12. Here the first list is
// punches, bites and chops, the second kicks, the third suplexes and slams onto the concrete.
// Because a sentence's place sets which bands can reach it, moving a sentence changes who can draw
// it; the shared outside_kick is sentence 1 of the second and third lists, so it is open to every
// band.
const StyledLine voice3_line_brawl_outside{
    Bands::four,
    {Runs::nested(),
     {
         "Right hand from {s1}. ",
         "Elbow from {s1}. ",
         "{f1} hits a headbutt on the outside. ",
         "{s1} bites {f2}. ",
         "Eye gouge by {f1}. ",
         "{f1} punches {s2} on the outside. ",
         "Kick to the thigh of {s2}. ",
         "Big punch. ",
         "Hard right hand connects, {s2} falls to the concrete floor. ",
         "Knee lift from {f1}. ",
         "Stiff chop on {s2}. ",
         "Hard forearm on the outside by {f1}. ",
     }},
    {Runs::nested(),
     {
         outside_kick,
         "Open-handed chop from {s1}. ",
         "Quick kick by {f1}. ",
         "{s1} snapmares {f2}. ",
         "Swift kick on the outside from {f1}. ",
         "{f1} strikes {s2}. ",
         "Kick to the chest of {s2}. ",
         "Sharp kick. ",
         "Dropkick, {s2} falls to the concrete floor. ",
         "Spinning back kick from {f1}. ",
         "High kick on {s2}. ",
         "Standing leg lariat on the outside by {f1}. ",
     }},
    {Runs::nested(),
     {
         outside_kick,
         "Knife-edge chop from {s1}. ",
         "{f1} hits a slam on the concrete. ",
         "{s1} takes {f2} down. ",
         "Leg trip by {f1}. ",
         "{f1} snap suplexes {s2} on the outside. ",
         "Back suplex on {s2} on the outside. ",
         "Belly to belly on the concrete. ",
         "Double arm suplex, {s2} lands hard on the concrete floor. ",
         "Clothesline on the outside by {f1}. ",
         "Backdrop to the concrete floor on {s2}. ",
         "Big forearm from {f1}. ",
     }},
};

// The speed list leans on dives from the ladder, the technical list on suplexes onto or off it.
// Place decides reach: the high cross body to the outside is sentence 11 of the speed list, so
// only a band-four attacker gets it, while the shared irish whip at sentence 3 is open to all.
// Sentences 1 and 2 of the first and second lists already name the defender as well as the
// attacker.
const StyledLine voice3_line_ladder_shot{
    Bands::four,
    {Runs::nested(),
     {
         "Whip into the ladder by {s1}. ",
         "{s1} rams {s2} into the ladder. ",
         "{f1} drives the ladder into {s2}. ",
         "{s1} slams {f2} onto the ladder. ",
         "{f1} throws the ladder into {s2}. ",
         "{f1} throws {s2} into a ladder in the corner. ",
         "{s2} gets the ladder full in the face. ",
         "Ladder shot. ",
         "Ouch! {s2} gets slammed hard onto the ladder. ",
         "Powerbomb on the ladder by {f1}. ",
         "Running face slam into the ladder on {s2}. ",
         "Piledriver onto a collapsed ladder by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Dropkick into the ladder by {s1}, sending it into {s2}. ",
         "Dropkick from the middle of the ladder by {s1}. ",
         ladder_whip,
         "{s1} face-jams {f2} onto the ladder. ",
         "Clothesline diving off the middle of the ladder by {f1}. ",
         "{f1} slingshots {s2} into the ladder. ",
         "{s2} is hip-tossed onto the ladder. ",
         "Splash from the top of the ladder! ",
         "Ladder-assisted standing moonsault, {s2} is floored. ",
         "Flying elbow from the top of the ladder by {f1}. ",
         "Wow! High cross body from the top of the ladder to the outside on {s2}! ",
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
         "{s2} is thrown hard into the ladder. ",
         "Slingshot suplex off the middle of the ladder. ",
         "Belly to belly into a ladder standing in the corner, {s2} is out! ",
         "{f1} hangs {s2} in a tree-of-woe on the ladder, then stomps away. ",
         "Double arm facebuster onto the collapsed ladder on {s2}. ",
         "Superplex from the top of the ladder by {f1}. ",
     }},
};

// Weapons run from household goods to chairs, canes and trash cans. In the technical list a
// band-two attacker draws sentences 1-6, from the cane shot to the slam onto a video machine, and
// only band four reaches the prop-head shot at 12.
const StyledLine voice3_line_weapon_shot{
    Bands::four,
    {Runs::nested(),
     {
         "Frying pan shot by {s1}. ",
         "{s1} hits {s2} with a plastic dinosaur. ",
         "{f1} smashes a Gizmotron console over the head of {s2}. ",
         "{s1} chair-shots {f2}. ",
         "{f1} floors {s2} with a big bag of popcorn. ",
         "{f1} throws {s2} into a shopping trolley. ",
         "Trash can in the face of {s2}. ",
         "Chair shot. ",
         "Crunch! {s2} gets slammed onto a trash can, squashing it flat. ",
         "DDT onto a stop sign by {f1}. ",
         "A framed, signed photograph of a famous actress to the head floors {s2}. ",
         "Drop-toe hold onto an upright chair by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Flying cookie-sheet shot by {s1} blasts {s2}. ",
         "Hip toss onto a chair by {s1}. ",
         "Irish whip into a shopping cart by {f1}. ",
         "{s1} face-jams {f2} onto a chair. ",
         "{f1} sets up a chair, bounces off it and hits a flying avalanche into the corner. ",
         "{f1} leaps off an upturned shopping cart and dropkicks {s2}. ",
         "Thrown chair hits {s2} in the face. ",
         "Flying trash can shot from the top rope! ",
         "Kitchen sink shot, {s2} gets floored. ",
         "Flying chair shot from the top rope by {f1}. ",
         "Moonsault while holding a chair! {s2} is crushed! ",
         "Flying DDT off the middle rope onto a chair by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Singapore cane shot by {s1}. ",
         "Face-first suplex onto a trash can by {s1}. ",
         "Cane to the leg by {f1}. ",
         "{s1} snap-suplexes {f2} onto a chair. ",
         "Suplex onto two upright chairs by {f1}. ",
         "{f1} slams {s2} onto a video machine. ",
         "DVD player to the head of {s2}. ",
         "Fire extinguisher shot. ",
         "Russian legsweep with a cane around the neck, {s2} is out! ",
         "{f1} hangs {s2} in a tree-of-woe in the corner, then goes low with a golf club. ",
         "Pumphandle slam on {s2} with a Singapore cane between the legs. ",
         "{f1} finds a prop head and nails {f2} with it. ",
     }},
};

}  // namespace narration
