// Voice 1 on the floor and with the furniture: blows outside the ring,
// ladder shots and weapon shots. Each letter has twelve sentences; a weak
// attacker draws from the first three, and every band above adds the next
// three. One sentence a line, numbered from 1; slots as in sentence.h
// (worker 1 is the attacker, worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

namespace {

// The speed and technical ladder lists share their third sentence.
constexpr const char* ladder_whip = "{f1} with a whip into the ladder. ";

}  // namespace

// Blows on the floor outside the ring, in three lists of twelve sentences each. With twelve
// sentences and three more opened per band, four bands are needed before the last sentence can be
// drawn. For example, in the first list "Right hand from {s1}." is open to every attacker, while
// "Hard forearm on the outside from {f1}." is reached only from the top band. Slot 1 is the worker
// landing the blow and slot 2 the one taking it, so each sentence reads right in whichever list is
// picked.
const StyledLine voice1_line_brawl_outside{
    Bands::four,
    {Runs::nested(),
     {
         "Right hand from {s1}. ",
         "Elbow from {s1}. ",
         "{f1} uses a headbutt on the outside. ",
         "{s1} bites {f2}...heh, that is pretty cool. ",
         "Eye gouge on the outside by {f1}. ",
         "{f1} rains down punches on {s2} out on the floor. ",
         "{s2} takes a kick to the thigh by the barricade. ",
         "Big punch, {f1} nailed {s2}. ",
         "Hard right hand, and {s2} falls to the concrete floor. ",
         "Knee lift on the floor by {f1}. ",
         "Stiff chop on {s2}, and the fans at ringside let out a big WOOO. ",
         "Hard forearm on the outside from {f1}. ",
     }},
    {Runs::nested(),
     {
         "Kick from {s1}. ",
         "Open-handed chop from {s1}. ",
         "{f1} with a kick. ",
         "{s1} uses a snapmare on the floor to take down {f2}. ",
         "Swift kick on the outside by {f1}, right in the gut. ",
         "{f1} lands a quick strike on {s2}. ",
         "{s2} takes a kick to the chest out on the floor. ",
         "Sharp kick. ",
         "Dropkick, and {s2} falls to the concrete floor. ",
         "Spinning back kick on the floor by {f1}. ",
         "High kick to the head of {s2}. ",
         "Standing leg lariat on the outside by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Kick from {s1}. ",
         "Knife-edge chop from {s1}. ",
         "{f1} hits an odd-looking slam on the concrete. ",
         "{s1} scores with a takedown on the floor against {f2}. ",
         "Leg trip on the outside by {f1}. ",
         "{f1} hits a snap suplex on {s2} on the outside. ",
         "{s2} takes a back suplex on the outside. ",
         "Belly to belly suplex on the concrete. Ouch. ",
         "Double arm suplex, and {s2} lands hard on the concrete. ",
         "Clothesline from {f1} on the outside. ",
         "Backdrop to the concrete floor on {s2}, who landed hard. ",
         "Big forearm on the floor by {f1}. ",
     }},
};

// Ladder spots, banded the same way as the brawl. A second-band attacker reaches up to sentence 6,
// such as "{f1} throws {s2} into a ladder propped up in the corner." in the first list, while the
// piledriver onto a collapsed ladder at sentence 12 is left to the top band. The second and third
// lists both put ladder_whip at position 3, so it is open from the lowest band in either list, and
// editing ladder_whip changes both lists at once.
const StyledLine voice1_line_ladder_shot{
    Bands::four,
    {Runs::nested(),
     {
         "Whip into the ladder by {s1}. ",
         "{s1} rams {s2} into the ladder. Yeah! Violence rules. ",
         "{f1} drives the ladder into {s2}. ",
         "{s1} slams {f2} down onto the ladder. ",
         "{f1} throws the ladder right into {s2}. ",
         "{f1} throws {s2} into a ladder propped up in the corner. ",
         "{s2} gets a face-full of ladder. ",
         "Ladder shot by {s1}. ",
         "{s2} gets slammed hard onto the ladder. ",
         "Powerbomb on the ladder by {f1}. ",
         "Running face slam into the ladder on {s2}...that was BRUTAL...and very cool. ",
         "Piledriver onto a collapsed ladder by {f1}...OH MY, i need a lie down after that. ",
     }},
    {Runs::nested(),
     {
         "Dropkick into the ladder by {s1}, sending it into {s2}. ",
         "Dropkick from the middle of the ladder by {s1}. ",
         ladder_whip,
         "{s1} face jams {f2} onto the ladder. ",
         "{f1} hits a clothesline off the middle of the ladder. ",
         "{f1} slingshots {s2} into the ladder. ",
         "{s2} gets hip-tossed onto the ladder. ",
         "Splash from the top of the ladder. ",
         "Ladder assisted standing moonsault, {s2} gets floored. ",
         "Flying elbow by {f1} from the top of the ladder. ",
         "High cross body from the top of the ladder onto {s2} on the outside. Yikes! ",
         "DDT off the middle of the ladder by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Ladder-shot by {s1}. ",
         "Face-first suplex onto the ladder from {s1}. ",
         ladder_whip,
         "{s1} hits a dropkick off the ladder on {f2}. ",
         "Suplex onto the ladder by {f1}. ",
         "{f1} suplexes {s2} into the ladder. ",
         "{s2} gets thrown hard into the ladder. ",
         "Slingshot suplex off the middle of the ladder. ",
         "Belly to belly sends {s2} into a ladder standing in the corner. Crunch! ",
         "{f1} hangs {s2} upside down in a tree-of-woe on the ladder and stomps away. ",
         "Facebuster onto the collapsed ladder for {s2}. ",
         "Superplex from the top of the ladder by {f1}. That was just insane and i loved it! ",
     }},
};

// Weapon shots, again three lists of twelve, with slot 1 as the worker using the object and slot 2
// as the one hit. Draws widen in steps of three with the band. A third-band attacker reaches
// sentence 9, "Kitchen sink shot, {s2} is floored." in the second list, but not the flying chair
// shot at sentence 10. In every list, sentence 4 names the attacker with {s1} and the defender
// with {f2}. The third list's last sentence also uses {f2} for the defender.
const StyledLine voice1_line_weapon_shot{
    Bands::four,
    {Runs::nested(),
     {
         "Frying pan shot by {s1}. ",
         "{s1} hits {s2} with a plastic dinosaur. ",
         "{f1} smashes a Gizmotron console over the head of {s2}. ",
         "{s1} lands a chair shot on {f2}. ",
         "{f1} uses a big bag of popcorn to floor {s2}. ",
         "{f1} throws {s2} into a shopping trolley. ",
         "{s2} eats a trash can. Needs more salt. ",
         "Chair shot. ",
         "{s2} gets slammed onto a trash can, which is now squashed flat. ",
         "DDT onto a stop sign by {f1}. ",
         "A framed, signed photograph to the head floors {s2}. ",
         "Drop-toe hold onto an upright chair by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Flying cookie sheet shot by {s1}, blasting {s2}. ",
         "Hip toss onto a chair by {s1}. ",
         "{f1} hits an irish whip into a shopping cart. ",
         "{s1} face jams {f2} onto a chair. ",
         "{f1} bounces off a chair set up in the corner and flies in with an avalanche. ",
         "{f1} leaps off an upturned shopping cart and dropkicks {s2}. ",
         "{s2} takes a thrown chair to the face. ",
         "Flying trash can shot from the top rope. ",
         "Kitchen sink shot, {s2} is floored. ",
         "Flying chair shot from the top rope by {f1}...somebody's going to need stitches, and clean underwear. ",
         "Moonsault while holding a chair! {s2} gets crushed! ",
         "Flying DDT off the middle rope onto a chair by {f1}, nasty. ",
     }},
    {Runs::nested(),
     {
         "Singapore cane shot by {s1}. ",
         "Face-first suplex onto a trash can by {s1}. ",
         "{f1} with a cane to the leg. ",
         "{s1} hits a snap suplex onto a chair on {f2}. ",
         "Suplex onto two upright chairs by {f1}. ",
         "{f1} slams {s2} onto a video machine. ",
         "{s2} gets hit on the head with a DVD player. ",
         "Fire extinguisher shot. ",
         "Russian legsweep with a cane around the neck, {s2} is out! ",
         "{f1} hangs {s2} in a tree-of-woe in the corner, then lines up a golf club shot. Fore! ",
         "Pumphandle slam using a cane on {s2}. ",
         "{f1} picks up a prop from under the ring and nails {f2} with it. ",
     }},
};

}  // namespace narration
