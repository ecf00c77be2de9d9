// Voice 2's short spots: battle-royal eliminations (told in the past tense),
// the referee, the last entrant, a partner's blow gone wrong, the counts and
// pins, counters and the double disqualification, with a dry word for every
// cliche of the business. One sentence a line, numbered by the draw from 1;
// slots as in sentence.h.
#include "narration/voices/voices.h"

namespace narration {

// The worker trying, the worker who stays in.
const PlainLine voice2_line_elim_attempt{
    "{s1} tried to get {f2} over the top rope, but Gravity made the save. ",
    "{s1} went for the elimination, but {f2} held on to the ropes. ",
    "{s1} tried to eliminate {f2}, who hung onto the top rope for dear life. ",
};

// The eliminating worker, the eliminated worker.
const PlainLine voice2_line_elimination{
    "{s1} threw {f2} over the top rope. ",
    "{f2} got thrown over the top rope by {s1}. ",
    "{f2} got chucked out by {s1}. ",
    "{f2} got eliminated by {s1}. ",
    "{f2} was eliminated by {s1}. ",
};

// The two workers in the exchange.
const PlainLine voice2_line_ref_bump{
    "{s2} reverses an irish whip...and {f1} runs into the referee. ",
    "{s1} whips {s2} into the turnbuckles and, predictably, the referee gets sandwiched in between. ",
    "We have our mandatory ref bump, as he goes down after accidentally getting caught by an elbow to the face. ",
    "{f1} misses a clothesline and knocks the referee down by accident. Oops. ",
    "{f2} charges, {s1} moves, and the referee is conveniently placed to be knocked out. ",
    "The referee catches a wild right hand and goes down. What are the odds? ",
};

// The entering worker.
const PlainLine voice2_line_last_entrant{
    "Well, we may as well sit back and relax until the last man enters, as that's when the match will really begin. {f1} is the last to enter, and now let the blood begin. ",
};

// The worker hit by accident, his partner who swings, the opponent.
const PlainLine voice2_line_clothesline_miss{
    "{s1} holds {f3} in place. {f2} charges...but {s3} ducks, and the clothesline floors {s1}. Wow, I have never seen that one before. ",
    "{s1} grabs {f3} for {f2}, who swings...but {s3} ducks, and in a cruel twist of fate, the big punch floors {s1}. Irony is such a cruel mistress. ",
    "{f2} scoops up {s3} for a slam and turns around. {f1} accidentally gets hit in the face by the raised legs of {s3}. Not since the Great Ballroom Collapse of '78 has a plan gone so badly wrong. ",
    "{f1} climbs to the top rope, ready to leap at {s3}. {f2} bounces off the ropes for an elbow drop without seeing {2:his |her |}partner, and crotches {s1} by accident. ",
};

// The covering worker; the second id is not named.
const PlainLine voice2_line_no_ref_pin{
    "Hooks the leg, but the referee is still out. ",
    "Pinfall attempt, but the referee is conveniently laid out. ",
    "Cover, but there's no one to count for {f1}. ",
};

// Neither id is named.
const PlainLine voice2_line_two_count{
    "Hooks the leg for a two count. ",
    "Pin, for a two count. ",
    "Cover, but only for two. ",
};

// The covering worker (not named), the worker covered.
const PlainLine voice2_line_near_fall{
    "Hooks the leg for a very close fall. ",
    "Pin : 1 - 2 - 2.9999999. ",
    "Cover, and a kick-out at the very last second. ",
    "Pinfall attempt, a fraction short of three. ",
    "Pin, but {s2} is out just before the three count. ",
};

// The winner, the pinned worker.
const PlainLine voice2_line_pin_win{
    "Pin, three count, it's over. {f1} pins {s2}. ",
    "Pin : 1 - 2- 3. {s1} defeats {s2}. ",
    "Cover gets three. {f1} pinned {s2}. ",
};

// The worker whose move fails, the worker who counters.
const PlainLine voice2_line_counter{
    "{s1} drops an elbow...but misses. Fate can be so cruel. ",
    "{f2} ducks out of the way just in time. ",
    "{s2} blocks it. Of course. ",
    "{s2} reverses the hold. ",
    "{s2} blocks a kick from {f1}. ",
    "{f1} stalls too long before a legdrop, and hits nothing but canvas. ",
    "{f2} avoids a {f1} avalanche. ",
    "{s2} ducks a clothesline from {f1}. ",
    "{f2} powers out of it. ",
    "{s2} fires back with a punch. ",
    "{s1} goes for a splash...and lands on the knees. That's life. ",
    "{f2} reverses the irish whip. ",
    "{s2} slips out the back. ",
    "{s2} counters with a kick to the gut. ",
    "{s2} catches a {f1} kick and sweeps the leg. ",
    "{f1} misses a clothesline and nearly falls out of the ring. ",
    "{f2} blocks a {f1} suplex. ",
    "{s2} reverses an irish whip from {f1}. ",
    "{f2} wriggles free. ",
    "{s2} strikes back with a forearm. ",
    "{s1} walks right into a trip. Smooth. ",
    "{f2} rolls through it. ",
    "{s2} shoves it away. ",
    "{s2} turns it into a small package attempt. ",
    "{s2} ducks a {f1} lariat. ",
    "{f1} gets taken down out of nowhere. Nowhere strikes again. ",
    "{f2} sidesteps a {f1} charge. ",
    "{s2} blocks a punch from {f1} and fires back. ",
    "{f2} powers out of the hold and shoves free. ",
    "{s2} answers with a dropkick. ",
};

// The first team's two workers, then the second team's; only the first of
// each team is named.
const PlainLine voice2_line_chaos_dq{
    "Good grief! Chaos reigns as everyone winds up brawling in the ring. The referee tries to separate {s1} and {s3}, gets shoved away, turns and calls for the bell. He's had enough, and has called this a double DQ. ",
    "Oh dear! The referee has lost control as all four competitors brawl in the ring. Realising that the chaos is not going to die down, he calls for the bell. This is a double DQ. ",
};

}  // namespace narration
