// Voice 4's short spots: battle-royal eliminations (told in the past tense),
// the referee, a partner's blow gone wrong, the counts and pins, counters and
// the double disqualification, with the odd jibe at whoever booked it. Voice 4
// has no last-entrant line of its own; it speaks voice 2's. Counts are written
// "ONE...TWO...THREE". One sentence a line, numbered by the draw from 1;
// slots as in sentence.h.
#include "narration/voices/voices.h"

namespace narration {

// The worker throwing, the worker he throws.
const PlainLine voice4_line_elim_attempt{
    "{s1} threw {f2} over the top rope, but {f2} skinned the cat to save {2:himself! |herself! }",
    "{s1} went for the elimination, but {f2} held on to the ropes at the last possible second! ",
    "{s1} tried to eliminate {f2}, who hung onto the top rope for dear life. ",
};

const PlainLine voice4_line_elimination{
    "{s1} threw {f2} all the way over the top rope to the floor. No question about that one. ",
    "{f2} got tossed over the top rope to the floor, and hard, by {s1}. ",
    "{f2} got bundled out by {s1}. ",
    "{f2} got eliminated by {s1}. ",
    "{f2} was eliminated by {s1}. ",
};

// The worker whose blow goes astray, the other worker in the exchange.
const PlainLine voice4_line_ref_bump{
    "{s2} reverses an irish whip...and {f1} runs into the referee! ",
    "{s1} whips {s2} into the turnbuckles...and the ref is crushed! ",
    "Ref bump! The poor man takes an elbow to the face by accident and down he goes. ",
    "{f1} misses a clothesline and takes out the referee by accident. Nice aim. ",
    "{f2} charges, {s1} moves, and the referee is knocked silly. ",
    "The referee catches a wild right hand meant for somebody else, and he is down and out. ",
};

// The worker hit by mistake, his partner, the opponent.
const PlainLine voice4_line_clothesline_miss{
    "{s1} holds {f3} in place; {f2} charges, but {s3} ducks, and {s2} ends up flooring {s1}. Teamwork! ",
    "{s1} grabs {f3} for {f2}, who swings, but {s3} ducks, and the swing nails {s1} instead. Oops. ",
    "{f1} sets up {s3} while the partner fetches a steel chair from ringside; {f2} comes in swinging, but {f3} ducks and {f1} gets blasted in the face with the chair instead. ",
    "{f1} climbs to the top rope, ready to leap at {s3}. {f2} bounces off the ropes for an elbow drop without seeing {2:his |her }partner, and crotches {s1} by accident. ",
};

// The worker covering, the worker covered.
const PlainLine voice4_line_no_ref_pin{
    "The leg is hooked, but the referee is still out cold. ",
    "Pinfall attempt, but the referee is out and can't count to three. Not that he could before. ",
    "Cover, but there's no one to count for {f1}! ",
};

const PlainLine voice4_line_two_count{
    "Hooks the leg for a two count. ",
    "There's a two count on the pin. ",
    "Covers for a quick two count. ",
};

const PlainLine voice4_line_near_fall{
    "Hooks the leg! ONE...TWO...NO! ",
    "Pinfall attempt! ONE...TWO...NO! ",
    "Cover! ONE...TWO...NO! I thought that was it! ",
    "Pinfall attempt! ONE...TWO...NO! I would have bought that as the finish! ",
    "Pin, but {s2} is out just before the three count. ",
};

// The winner, the loser.
const PlainLine voice4_line_pin_win{
    "The ref gets into position, administers the three count, and it's over. {f1} pins {s2}. ",
    "ONE...TWO...THREE. {s1} defeats {s2}. ",
    "Cover gets three for {f1}, {s2} got pinned. ",
};

// The worker whose move is countered, the counterer.
const PlainLine voice4_line_counter{
    "{s1} drops an elbow, but {f2} moves out of the way. ",
    "{f2} takes the advantage once again, blocking a few punches and connecting with forearms. ",
    "{s2} counters a backdrop attempt with a kick to the face and follows with a clothesline. ",
    "{s2} blocks the suplex attempt and hits a suplex instead. ",
    "{s2} flips out of a {f1} bodyslam attempt. ",
    "{f1} stalls far too long and misses a big legdrop. ",
    "{f2} gets out of the way of a {f1} avalanche. ",
    "{s2} backdrops {f1} out of a piledriver attempt. That took a lot out of {f2}. ",
    "{f2} comes up with a right hand out of nowhere. ",
    "{s2} counters a sleeper with a jaw breaker and gets free. ",
    "{s1} goes for a splash, but {s2} puts the knees up. ",
    "{f2} ducks a clothesline attempt and connects with a counter clothesline. ",
    "{s2} blocks a punch. ",
    "{s2} powers out of a headlock. ",
    "{s2} blocks a kick from {f1}. ",
    "{f1} misses a clothesline by a mile. ",
    "{f2} powers out of a {f1} headlock. ",
    "{s2} reverses a {f1} hammerlock. ",
    "{f2} pulls a mule kick out of nowhere. ",
    "{s1} charges into the corner but eats a boot. ",
    "{s1} walks right into a drop toe hold. ",
    "{f2} reverses a hip toss. ",
    "{s2} ducks a wild right hand. ",
    "{s2} reverses a waistlock. ",
    "{s2} pushes out of a {f1} hold. ",
    "{f1} gets taken down out of nowhere. ",
    "{f2} elbows {f1} in the face to break a hammerlock. ",
    "{s2} kicks {f1} in the gut to turn the momentum around. ",
    "{f2} fights out of a grapple. ",
    "{s2} counters an arm wringer with an elbow to the side of the head. ",
};

// The first team's two workers, then the second team's.
const PlainLine voice4_line_chaos_dq{
    "The ring is a madhouse as all four go at it! The referee can't stop it and gets shoved away for his trouble; he's had enough, calls for the bell and throws the whole lot out. Double DQ! ",
    "The referee has lost control with all four wrestlers in the ring, and with no hope of restoring order he calls for the bell. Double DQ. ",
};

}  // namespace narration
