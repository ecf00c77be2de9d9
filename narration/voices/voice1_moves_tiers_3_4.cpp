// Voice 1's big moves (tiers 3 and 4): piledrivers, powerbombs, drivers,
// spears and flying moves. Four bands draw from runs of 3, 4, 7 and 8 numbers,
// so the better the attacker, the more the voice has to say. One sentence a
// line, numbered from 1; slots as in sentence.h (worker 1 is the attacker,
// worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

// Bands::four, with each set's run sizes {3, 4, 7, 8} adding up to the 22 sentences the set lists:
// 1-3, 4-7, 8-14 and 15-22, where 15 = 3 + 4 + 7 + 1. The first run's sentences mostly describe
// botched or weak moves. In the first set, the bulldog at 7 returns at 11 and 18 through
// same_as(7), spanning three runs. Numbers 15 and 16 repeat the spear and big piledriver from 12
// and 13, and 21 repeats the slam at 8. In the second set, 19 and 20 take back 11 and 10. That
// set's number 9 is a remark about missing the action rather than a move.
const StyledLine voice1_line_move_tier3{
    Bands::four,
    {{3, 4, 7, 8},
     {
         // 1-3
         "Big clothesline from {s1}. ",
         "Messed up bodyslam by {s1}. ",
         "{f1} hits a headlocky thing off the ropes. ",
         // 4-7
         "{s1} hits a stump piledriver on {f2}, but messed it up. ",
         "Powerslam from {f1} on {s2}. ",
         "{f1} DDTs {s2}. ",
         "{f1} hits a bulldog off the ropes. ",
         // 8-14
         "{s2} walks right into a slam. ",
         "Full nelson on {s2}. Last time that hold was any good, the guy using it wrestled in black and white. ",
         "Massive backbreaker, {s2} got planted. ",
         Sentence::same_as(7),
         "Spear by {f1}. ",
         "Big piledriver on {s2}. ",
         "{s1} hits a piledriver on {f2}. ",
         // 15-22
         Sentence::same_as(12),
         Sentence::same_as(13),
         "Stiff spinebuster by {f1}. ",
         Sentence::same_as(7),
         "Huge slam on {s2}. ",
         "{s1} does a big move, driving {f2} down to the mat. ",
         Sentence::same_as(8),
         "Face-first slam from {s1} on {s2}. ",
     }},
    {{3, 4, 7, 8},
     {
         // 1-3
         "Messed up second rope splash by {s1}. ",
         "Back heel kick from {s1} on {s2}, missed by miles. ",
         "{f1} uses a running dropkick into the corner, and clearly misses...that was the shits. ",
         // 4-7
         "{s1} hits a high kick on {f2}. ",
         "Flying elbow off the top rope by {f1}. ",
         "{f1} hits a crap missile dropkick on {s2}. ",
         "Back heel kick from {s1} on {s2}. ",
         // 8-14
         "{s2} takes a rana from {f1}. ",
         "Sorry, i missed a few minutes there getting a drink. From the noise, i'm guessing somebody made a wild surprise return, or the hot dogs are free. ",
         "Spinning bulldog out of the corner, {s2} is down. ",
         "Super kick by {f1}. ",
         "Super frankenthingy on {s2}, who hit hard. ",
         "Weird kick by {s1} on {s2}. ",
         "{s1} crushes {s2} with a running butt smash. Hope somebody had a shower first. ",
         // 15-22
         "Flying move by {f1}...no idea what the name of that move is, so let's call it a Lighting Smash Of Impending Danger. ",
         "{s1} crushes {s2} with a running Butt Bomb. Some people would call it a sit-down splash, i prefer the term Butt Bomb.  ",
         "Spinning kick move by {s1} on {s2}. ",
         "Super frankensteiner on {s2}, who hit hard. ",
         Sentence::same_as(11),
         Sentence::same_as(10),
         "Spinning arm-pulling thingy out of the corner by {s1}. ",
         "Flying cross body off the top rope. ",
     }},
    {{3, 4, 7, 8},
     {
         // 1-3
         "Weak forearm by {s1}, who has all the athletic ability of a fat asthmatic kid. ",
         "Suplex into a front slam from {s1}, who almost dropped {f2}. ",
         "{f1} scores with a crappy face jam on {f2}. ",
         // 4-7
         "{s1} crappily suplexes {f2}...we'll call it a CrapPlex for now, until i can think of something funnier. ",
         "Sloppy short range spear from {f1}. ",
         "{f1} hits a bad delayed suplex on {s2}. ",
         "{f1} scores with a face jam on {f2}. ",
         // 8-14
         "{s2} walks into a jaw breaker. ",
         "{f2} gets nailed with a suplex. ",
         "Pick-up into a powerbomb, {s2} hits hard. ",
         "Brainbuster suplex by {f1}. ",
         "Reverse DDT on {s2}. ",
         "Powerbomb-like move by {f1}. ",
         "{f1} hits a delayed suplex on {s2}. ",
         // 15-22
         "{s2} walks into a lariat. ",
         "Back suplex...{f2} got slammed down. ",
         "Poweromb, {s2} is hurt. ",
         "Powerbomb variation by {f1}...let's call it the Sky-High Spine Crumbler. ",
         "Reverse DDT into a backbreaker by {f1}. ",
         "{s2} gets floored with a brutal elbow to the jaw by {s1}. Violence is GOOD. ",
         "{s1} almost suplexes {f2} through the mat. ",
         "T-Bone suplex by {s1}, {s2} got folded in half. ",
     }},
};

// Same four-run layout as tier 3, 22 sentences a set, with the first run again mostly botched
// moves. Only one same_as appears: the first set's 18 repeats the lifting DDT at 11. The other
// near-repeats are separate sentences that differ only in their tail. Examples are the death
// valley driver at 13 and 15 of the first set, and the springboard dropkick at 9 and 20 and the
// top-rope DDT at 13 and 16 of the second.
const StyledLine voice1_line_move_tier4{
    Bands::four,
    {{3, 4, 7, 8},
     {
         // 1-3
         "Side suplex from {s1}, looked crap. ",
         "Slam from {s1} on {s2}. ",
         "{f1} scores with a awesomely-bad looking standing spinebuster. ",
         // 4-7
         "{s1} DDTs {f2}. ",
         "Sloppy tornado punch from {f1}. Is that the signal for a surprise run-in? Nope, nobody's coming. ",
         "{f1} turns {s2} inside-out with a clothesline. ",
         "{f1} scores with a poor standing spinebuster. ",
         // 8-14
         "{s2} walks into a shoulder slam. ",
         "Lariat by {s1}, who seems to think the title of Lariat Emperor is up for grabs. It isn't. ",
         "Spear! {s2} is down. ",
         "Lifting DDT by {f1}. ",
         "Powerbomb on {s2}. ",
         "Death valley driver by {f1}, {f2} got planted hard...that was cool. ",
         "{f1} scores with a standing spinebuster. ",
         // 15-22
         "Death valley driver by {f1}, {f2} got planted hard. ",
         "{f1} scores with a killer spinebuster. That must have hurt. ",
         "Seated powerbomb on {s2}. ",
         Sentence::same_as(11),
         "Massive lariat, {s1} looked really pissed off when he hit that! ",
         "{s1} pulls out a jumping piledriver that nearly killed {s2}. I LOVE that move. ",
         "{f1} drills {f2} with a press slam into a driver. Whoa! ",
         "Double Arm DDT by {s1}, {s2} got destroyed. ",
     }},
    {{3, 4, 7, 8},
     {
         // 1-3
         "Slingshot clothesline by {s1}, who almost slipped on the ropes...bwahahahaha, now that would have been really cool. ",
         "Diving headbutt from {s1}, not much elevation. ",
         "{f1} with a kick to the head. ",
         // 4-7
         "{s1} face jams {f2}. ",
         "{f1} blasts {s2} with a crap kick. ",
         "Flying knee to the face from {f1}. Japanese marks everywhere cream themselves as someone uses a Shining Wizard....it's only a knee for crying out loud! ",
         "{f1} with an enziguri. ",
         // 8-14
         "{s2} walks into a face crusher variation. ",
         "Springboard dropkick from {f1}...that looked pretty cool. ",
         "Back heel kick off the second rope, {s2} goes down. ",
         "Vicious kick to the teeth from {f1}. ",
         "Cool looking suplex on {s2}. ",
         "DDT from the top rope by {f1}...oh yes, that was sweet! ",
         "Really cool stunner-type thing out of the corner from {f1}, {s2} might be dead. ",
         // 15-22
         "Weird but cool DDT-like move from {f1}, {s2} is out. ",
         "DDT from the top rope by {f1}...cool. ",
         "Brutal suplex on {s2}. ",
         "Kick to the teeth from {f1}, who looks really angry. ",
         "Flying kick move off the second rope, {s2} goes flying. ",
         "Springboard dropkick from {f1}...nice. ",
         "Slingshot flying butt thing by {s1}, crushing the chest of {s2}. ",
         "Running knee to the face on {s2}, {s1} is God for doing such a stupidly dangerous move!!! ",
     }},
    {{3, 4, 7, 8},
     {
         // 1-3
         "Crap short powerbomb by {s1}...that was uglier than the whore who lives down the block from me. Eugh. ",
         "Face-first suplex from {s1}, but not done well. ",
         "{f1} uses something vaguely resembling a reverse suplex...hah, screwed up moves are FUNNY. ",
         // 4-7
         "{s1} hits a badly done swinging DDT on {f2}, who nearly got decapitated. ",
         "Chin crusher by {f1}, the execution was crap. ",
         "Face-first suplex from {s1}. ",
         "{f1} nearly ends the career of {s2} with a screwed up german suplex. Thousands of geeks worldwide will be downloading that MPEG tomorrow, guaranteed. ",
         // 8-14
         "{s2} gets hit with a wicked powerbomb-like move out of the corner. ",
         "Delayed brainbuster suplex, {s1} held that one for ages. ",
         "Belly to belly off the top rope, {s2} got folded up like a...like a...um...something that folds up. A deckchair. Yeah. ",
         "Front legsweep slam by {f1}, that was cool. ",
         "Powerbomb nearly crushes the spine of {s2}. ",
         "{s1} hits a great swinging DDT on {f2}. ",
         "{f1} brings out a jumping powerbomb that nearly kills {s2}. AWESOME MOVE. ",
         // 15-22
         "{f1} nearly kills {s2} with a back suplex style move. Even i felt that one. ",
         "Weird neckbreaker-like move out of the corner from {f1}, brutal enough that it ought to be outlawed. ",
         "Devastating powerbomb thing ONTO THE NECK very nearly kills {s2}. I bow to the coolness of that move. ",
         "Ultra-cool piledriver-slam move by {f1} on {s2}. ",
         "Back suplex off the top rope, {s2} got folded up big time. ",
         "Delayed brainbuster suplex, {s1} really drove that one down. ",
         "Fast lariat by {s1}, {s2} never saw it coming! Sucker! ",
         "Wicked double arm suplex by {f1} on {s2}. ",
     }},
};

}  // namespace narration
