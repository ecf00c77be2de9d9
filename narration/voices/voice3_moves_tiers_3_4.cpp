// Voice 3's high-impact moves (tier 3) and big moves (tier 4). Twelve
// sentences a letter; a weak attacker draws from the first three, and every
// band above adds the next three, so the best workers still hit plain moves
// now and then. 1-3 are standard moves, 4-6 name both workers, 7-9 are told
// from the defender's side, 10-12 are the signature moves. One sentence a
// line, numbered from 1; slots as in sentence.h (worker 1 is the attacker,
// worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

const StyledLine voice3_line_move_tier3{
    Bands::four,
    {Runs::nested(),
     {
         "Big clothesline from {s1}. ",
         "Hard slam by {s1}. ",
         "{f1} hits a bulldog off the ropes. ",
         "{s1} hits a stump piledriver on {f2}. ",
         "Powerslam from {f1}. ",
         "{f1} DDTs {s2}. ",
         "{s2} walks right into a spike slam. ",
         "Full nelson slam! ",
         "Massive backbreaker, {s2} is planted. ",
         "Spear by {f1}. ",
         "Big piledriver on {s2}. ",
         "Spinebuster from {f1}. ",
     }},
    {Runs::nested(),
     {
         "Second-rope splash from {s1}. ",
         "Back heel kick by {s1}. ",
         "{f1} hits a running dropkick into the corner. ",
         "{s1} hits a high kick on {f2}. ",
         "Flying elbow off the top rope by {f1}. ",
         "{f1} hits a missile dropkick on {s2}. ",
         "{s2} takes a hurricanrana. ",
         "Flying cross body off the top rope! ",
         "Spinning bulldog in the corner, {s2} is down. ",
         "Super kick from {f1}. ",
         "Super frankensteiner on {s2}. ",
         "Springboard reverse elbow by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Brutal forearm from {s1}. ",
         "Suplex into a front slam by {s1}. ",
         "{f1} hits a face jam. ",
         "{s1} suplexes {f2}. ",
         "Short-range spear from {f1}. ",
         "{f1} hits a delayed suplex on {s2}. ",
         "{s2} walks right into a jawbreaker. ",
         "Vicious back suplex! ",
         "Gutwrench into a powerbomb, {s2} hits hard. ",
         "Brainbuster suplex by {f1}. ",
         "Reverse DDT on {s2}. ",
         "Tiger bomb from {f1}. ",
     }},
};

const StyledLine voice3_line_move_tier4{
    Bands::four,
    {Runs::nested(),
     {
         "Side suplex from {s1}. ",
         "Flapjack by {s1}. ",
         "{f1} hits a standing spinebuster. ",
         "{s1} DDTs {f2}. ",
         "Tornado punch from {f1}. ",
         "{f1} turns {s2} inside-out with a clothesline. ",
         "{s2} walks into a side choke slam. ",
         "Massive lariat. ",
         "Spear, {s2} is down and hurt. ",
         "Lifting DDT by {f1}. ",
         "Powerbomb on {s2}. ",
         "Death valley driver from {f1}. ",
     }},
    {Runs::nested(),
     {
         "Slingshot clothesline from {s1}. ",
         "Diving headbutt by {s1}. ",
         "{f1} hits an enziguri. ",
         "{s1} face jams {f2}. ",
         "Flying knee to the face from {f1}. ",
         "{f1} blasts {s2} with a super kick. ",
         "{s2} walks into a face-crusher variation. ",
         "Springboard blockbuster. ",
         "Back heel kick off the second rope, {s2} goes down. ",
         "Vicious kick to the teeth from {f1}. ",
         "Tiger suplex on {s2}. ",
         "DDT from the top rope by {f1}. ",
     }},
    {Runs::nested(),
     {
         "Short powerbomb from {s1}. ",
         "Face-first suplex by {s1}. ",
         "{f1} hits a reverse suplex. ",
         "{s1} hits a swinging DDT on {f2}. ",
         "Nadowa from {f1}. ",
         "{f1} hits a released tiger suplex on {s2}. ",
         "{s2} is hit with a splash mountain out of the corner. ",
         "Delayed brainbuster suplex. ",
         "Belly to belly off the top rope, {s2} may be dead! ",
         "Front legsweep slam by {f1}. ",
         "Tiger driver nearly crushes {s2}. ",
         "Burning hammer drop from {f1}. ",
     }},
};

}  // namespace narration
