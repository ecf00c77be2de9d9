// Voice 1's short spots: battle-royal eliminations, the referee, the last
// entrant, a partner's blow gone wrong, the counts and pins, counters and
// the double disqualification. One sentence a line, numbered by the draw
// from 1; slots as in sentence.h.
#include "narration/voices/voices.h"

namespace narration {

// The worker trying, the worker who stays in.
const PlainLine voice1_line_elim_attempt{
    "{s1} tried to get {f2} over the top rope, but Gravity made the save. ",
    "{s1} went for the elimination, but {f2} held onto the ropes. ",
    "{s1} tried to eliminate {f2}, who hung onto the top rope. I guess he was well hung. Bwahahahaa. ",
};

// The eliminating worker, the eliminated worker.
const PlainLine voice1_line_elimination{
    "{s1} threw {f2} over the top rope like a common Pygmy. ",
    "{f2} got thrown over the top rope by {s1}. ",
    "{f2} got bundled out by {s1}. ",
    "{f2} got eliminated by {s1}. ",
    "{f2} was eliminated by {s1}. ",
};

// The two workers in the exchange.
const PlainLine voice1_line_ref_bump{
    "{s2} reverses an irish whip...and {f1} runs into the referee. Hah, die referee scum! ",
    "{s1} whips {s2} into the turnbuckles...and the referee gets squashed in between. Couldn't happen to a nicer guy. ",
    "The referee goes down after catching an elbow to the face by accident. Serves him right. ",
    "{f1} misses a clothesline...and takes out the referee instead. Kill the referee! ",
    "{f2} charges, {s1} moves, and the referee is knocked out. ",
    "A wild right hand catches the referee, and down he goes. Stay down, stripey! ",
};

// The entering worker.
const PlainLine voice1_line_last_entrant{
    "You know the drill - nothing special happens until all 10 guys are in...so i'm just going to sit back and wait...{f1} enters, completing the 10, and now let's see some real action. ",
};

// The worker hit by accident, his partner who attacks, the opponent.
const PlainLine voice1_line_clothesline_miss{
    "{s1} holds {f3} in place. {f2} charges...but {s3} ducks, and in a SHOCKING MOMENT, the clothesline floors {s1}. ",
    "{s1} grabs {f3} for {f2}, who swings...but {s3} ducks, and in a TOTALLY ORIGINAL UNSCRIPTED MOMENT (tm), the big punch floors {s1}. ",
    "{f2} scoops up {s3} for a slam, then turns....but {f1} accidentally gets hit in the face with the raised legs of {s3}. ",
    "{f1} climbs to the top rope, ready to leap at {s3}. {f2} bounces off the ropes for an elbow drop without seeing {2:his |her }partner, and crotches {s1} by accident. ",
};

// The covering worker; the second id is not named.
const PlainLine voice1_line_no_ref_pin{
    "Hooks the leg, but the referee is still out. ",
    "Pinfall attempt, but the ref is still down. ",
    "Cover, but there's no one to count for {f1}. ",
};

// Neither id is named.
const PlainLine voice1_line_two_count{
    "1 - 2 - shoulder up. ",
    "1 - 2 - kick out. ",
    "1 - 2 - no 3 though. ",
};

const PlainLine voice1_line_near_fall{
    "1 - 2 - 2.999 ",
    "1 - 2 - almost a 3. ",
    "1 - 2 - kick out before the 3. ",
};

// The winner, the pinned worker.
const PlainLine voice1_line_pin_win{
    "1 - 2 - 3. {f1} pins {s2}. ",
    "1 - 2 - 3. {s1} defeats {s2}. ",
    "1 - 2 - 3. {f1} pinned {s2}. ",
};

// The worker whose move fails, the worker who counters.
const PlainLine voice1_line_counter{
    "{s1} drops an elbow...but misses...HAH. ",
    "{f2}, like so many teenage boys, uses a right hand. Except in this case, it's for a punch. ",
    "{s2} counters a backdrop attempt with a kick to the face. Right in the kisser. ",
    "{s2} blocks the suplex attempt. Nice try, chump. ",
    "{s2} gets out the back of a {f1} bodyslam attempt. ",
    "{f1} goes for a big legdrop and hits nothing but canvas. HAH! ",
    "{f2} avoids a {f1} avalanche, and the turnbuckles take the punishment instead. ",
    "{s2} backdrops out of a {f1} piledriver attempt. Somebody skipped leg day. ",
    "{f2} fires back with a right hand out of nowhere. Didn't see that coming, and neither did I. ",
    "{s2} turns a sleeper hold into a jawbreaker. Wakey wakey. ",
    "{s1} goes for a splash...and lands on a pair of knees. That's gotta sting. ",
    "{f2} ducks a clothesline attempt. Swing and a miss! ",
    "{s2} blocks a punch. Hey, even I can do that. ",
    "{s2} powers out of a headlock. So much for that. ",
    "{s2} blocks a {f1} kick and shoves the leg away. ",
    "{f1} misses a clothesline by a mile. My granny throws better ones. ",
    "{f2} powers out of a {f1} headlock. ",
    "{s2} reverses a {f1} hammerlock. Twist THAT, sucker. ",
    "{f2} pulls a mule kick out of nowhere. Hee-haw! ",
    "{s2} counters an avalanche with a boot to the face. Feet first, the classy way. ",
    "{s1} walks straight into a trip. Gravity wins again. ",
    "{f2} blocks the hip toss and reverses it. Bet that wasn't in the script. ",
    "{s2} ducks a wild kick and looks bored doing it. ",
    "{s2} reverses a waistlock. Hands off the merchandise! ",
    "{s2} pushes out of a {f1} grapple. ",
    "{f1} gets taken down out of nowhere. So much for the game plan. ",
    "{f2} breaks a {f1} hammerlock with an elbow to the face. ",
    "{s2} wriggles free of a {f1} arm wringer. ",
    "{f2} fights out of a grapple. Big whoop. ",
    "{s2} counters an arm wringer with an elbow to the side of the head. ",
};

// The first team's two workers, then the second team's; only the first of
// each team is named.
const PlainLine voice1_line_chaos_dq{
    "Oh, this is BEAUTIFUL! Chaos reigns as everyone winds up in the ring brawling. The referee tries to separate {s1} and {s3}, buts gets shoved away. The referee turns and calls for the bell. He's had enough, and has called this a double DQ. ",
    "All four of these goons end up in the ring brawling, and the referee loses control completely. Realising that this chaos isn't going to die down, the referee calls for the bell. This is a double DQ. ",
};

}  // namespace narration
