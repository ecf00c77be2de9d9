// Voice 3's short spots: battle-royal eliminations called as they happen,
// the referee, the last entrant, a partner's blow gone wrong, the counts and
// pins, counters and the double disqualification. Plain play-by-play in the
// present tense. One sentence a line, numbered by the draw from 1; slots as
// in sentence.h.
#include "narration/voices/voices.h"

namespace narration {

// The worker trying, the worker who stays in.
const PlainLine voice3_line_elim_attempt{
    "{s1} tries to get {f2} over the top rope, but can't. ",
    "{s1} goes for the elimination, but {f2} holds on to the ropes! ",
    "{s1} tries to eliminate {f2}, who hangs on to the top rope! ",
};

// The eliminating worker, the eliminated worker: first the eliminator, then
// the other way round.
const PlainLine voice3_line_elimination{
    "{s1} throws {f2} over the top rope! ",
    "{s1} clotheslines {f2} to the outside! ",
    "{s1} chucks {f2} out over the top rope! ",
    "{s1} eliminates {f2} with a clothesline over the top rope! ",
    "{s1} backdrops {f2} over the top rope! ",
    "{f2} gets thrown over the top rope by {s1}! ",
    "{f2} gets chucked out by {s1}! ",
    "{f2} gets eliminated by {s1}! ",
    "{f2} gets backdropped to the outside by {s1}! ",
    "{f2} is eliminated by {s1}! ",
};

// The two workers in the exchange.
const PlainLine voice3_line_ref_bump{
    "{s2} reverses an irish whip...and {f1} runs into the referee! ",
    "{s1} whips {s2} into the turnbuckles...and the referee gets sandwiched! ",
    "The referee goes down, caught by an elbow to the face by accident. ",
    "{f1} misses a clothesline and takes out the referee by accident. ",
    "{f2} charges, {s1} moves, the referee gets knocked out! ",
    "The referee gets hit by a wild right hand, and he's down. ",
};

// The entering worker.
const PlainLine voice3_line_last_entrant{
    "The start of this one doesn't matter, nothing happens until the last man enters. {f1} is the last one to enter, and now we can get down to some serious brutality. ",
};

// The worker hit by accident, his partner who swings, the opponent.
const PlainLine voice3_line_clothesline_miss{
    "{s1} holds {f3} in place. {f2} charges...but {s3} ducks, and the clothesline floors {s1}! ",
    "{s1} grabs {f3} for {f2}, who swings, but {s3} ducks, and the big punch floors {s1}. ",
    "{f2} scoops up {s3} for a slam and turns, but {f1} gets hit in the face by the raised legs of {s3}. ",
    "{f1} climbs to the top rope, ready to leap at {s3}. {f2} bounces off the ropes for an elbow drop without seeing {2:his |her }partner, and crotches {s1} by accident. ",
};

// The covering worker; the second id is not named.
const PlainLine voice3_line_no_ref_pin{
    "The leg is hooked, but there's no referee to count. ",
    "Pinfall attempt, but the referee is out. ",
    "Cover, but there's no one to count for {f1}. ",
};

// Neither id is named.
const PlainLine voice3_line_two_count{
    "Hooks the leg : 1....2....shoulder up. ",
    "Pin : 1....2..no. The match continues. ",
    "Cover! 1....2...kick out. ",
};

// The covering worker, named once; the worker covered is not.
const PlainLine voice3_line_near_fall{
    "Hooks the leg : 1....2....shoulder up. That was close. ",
    "Pin : 1....2....no! They cut that one close. ",
    "Cover! 1....2....kick out at the last second! {s1} looks shocked. ",
    "Pin : 1....2....no, the shoulder comes up at the last second. ",
    "Pin : 1....2.....kick out, a split second away from three. ",
};

// The winner, the pinned worker.
const PlainLine voice3_line_pin_win{
    "Hooks the leg : 1....2....3! {f1} pins {s2}. ",
    "Pin : 1....2....3! {s1} defeats {s2}. ",
    "Cover! 1....2....3! Ring the bell. {f1} pinned {s2}. ",
};

// The worker whose move fails, the worker who counters.
const PlainLine voice3_line_counter{
    "{s1} drops an elbow, but misses. ",
    "{f2} blocks a right hand and fires back. ",
    "{s2} counters a backdrop attempt with a kick to the face. ",
    "{s2} blocks a suplex attempt. ",
    "{s2} slips out the back of a {f1} bodyslam. ",
    "{f1} misses a big legdrop. ",
    "{f2} avoids an avalanche, and {f1} hits the turnbuckles hard. ",
    "{s2} backdrops {f1} out of a piledriver attempt. ",
    "{f2} hits a right hand out of nowhere. ",
    "{s2} turns a sleeper hold into a jaw breaker. ",
    "{s1} only gets knees on a splash. ",
    "{f2} ducks a clothesline attempt. ",
    "{s2} blocks a punch. ",
    "{s2} powers out of a headlock. ",
    "{s2} blocks a kick from {f1}. ",
    "{f1} misses a clothesline. ",
    "{f2} powers out of a {f1} headlock. ",
    "{s2} reverses a {f1} hammerlock. ",
    "{f2} pulls a mule kick out of nowhere. ",
    "{s2} counters an avalanche with a raised foot to the face. ",
    "{s1} walks into a trip. ",
    "{f2} reverses a hip toss. ",
    "{s2} ducks a wild right hand. ",
    "{s2} reverses a waistlock. ",
    "{s2} pushes out of a {f1} hold. ",
    "{f1} gets taken down out of nowhere. ",
    "{f2} elbows {f1} in the face to break a hammerlock. ",
    "{s2} kicks {f1} in the gut to reverse the momentum. ",
    "{f2} fights out of a grapple. ",
    "{s2} counters an arm wringer with an elbow to the side of the head. ",
};

// The first team's two workers, then the second team's; only the first of
// each team is named.
const PlainLine voice3_line_chaos_dq{
    "Everyone ends up brawling in the ring. The referee tries to separate {s1} and {s3}, gets shoved away, turns and calls for the bell. He's had enough, and it's a double DQ. ",
    "The referee loses control as all four competitors brawl in the ring. The chaos won't die down, so he calls for the bell: a double DQ. ",
};

}  // namespace narration
