// Voice 2's basic moves (tiers 1 and 2): strikes, chops, slams, clotheslines,
// dropkicks and simple suplexes, told by a critic who laughs at the weak
// attacker and tips his hat to the good one. The attacker's letter picks the
// set; within it numbers 1-10 are the weak attacker's, 11-20 the middling
// one's and 21-30 the skilled one's. One sentence a line, numbered from 1;
// slots as in sentence.h (worker 1 is the attacker, worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

namespace {

// Sentences tier 2 shares word for word with tier 1, at the same number.
constexpr const char* brawl_weak_punches = "{f1} throws some weak punches at {f2}. Stop, you're killing us. ";
// Fifth in both tiers' first list, so the weak attacker can draw it. Tier 1 also repeats it at 12
// through same_as(5), which gives its middling attacker the same sentence.
constexpr const char* brawl_uninspiring = "{f1} brawls away in the most uninspiring way imaginable. ";
// Seventh in both tiers' first list, and same_as(7) repeats it at 16 in each, so the weak and
// middling attackers share it in both tiers.
constexpr const char* brawl_breeze = "{f1} kicks {f2} with all the force of a light breeze. ";
// Eighteenth in both tiers' first list, so only the middling attacker gets it.
constexpr const char* brawl_trade = "{f1} trades punches with {f2}, and wins the trade. ";
// Twentieth in both tiers' first list, the last of the middling run; the defender's slot comes
// first in its wording.
constexpr const char* brawl_weak_looking = "{f2} takes a weak-looking punch from {s1}. ";
// Fourth in both tiers' second list, inside the weak run only; no same_as points back to 4 in
// either tier.
constexpr const char* speed_chop = "{s1} chops {s2}. ";
// Sixth in both tiers' second list; same_as(6) repeats it at 15 in each, giving the middling
// attacker the same arm drag.
constexpr const char* speed_arm_drag = "{s1} arm drags {s2}. ";
// Eighth in both tiers' second list; tier 1 repeats it at 17 with same_as(8), and tier 2 does not
// repeat it.
constexpr const char* speed_hip_toss = "{f2} gets hip tossed by {s1}. ";
// Tier 1 places it at 9 and repeats it at 18 with same_as(9). Tier 2 places it at 18 only, so in
// tier 2 only the middling attacker gets it and the weak attacker never does.
constexpr const char* speed_chop_taken = "{s2} takes a chop from {s1}. ";
// Fourth in both tiers' third list, reached only by the weak attacker.
constexpr const char* tech_neckbreaker = "{s1} hits a neckbreaker on {s2}. ";
// Fifth in both tiers' third list, and same_as(5) repeats it at 15 in each.
constexpr const char* tech_suplex = "{s1} suplexes {s2}. ";
// Eighth in both tiers' third list; tier 1 repeats it at 18 with same_as(8).
constexpr const char* tech_slam = "{f1} slams {s2}. ";
// Tenth in both tiers' third list, the weak attacker's last sentence; tier 1 repeats it at 20 with
// same_as(10).
constexpr const char* tech_chop = "{s1} lays a chop into {s2}. ";
// Names only the defender. Tier 1 has it at 6 and repeats it at 16 with same_as(6); tier 2 has it
// at 16 only, inside the middling run.
constexpr const char* tech_pecs = "{f2} takes a chop to the pecs. ";

}  // namespace

// The three lists follow the order of the shared sentences: the brawl_ ones sit in the first list,
// the speed_ ones in the second and the tech_ ones in the third. Each {10, 10, 10} splits its
// list's 30 sentences into the weak, middling and skilled runs, so the counts must keep adding to
// 30. Inserting a sentence shifts every later number and breaks any same_as that points past it.
// Worked case: a skilled speed attacker draws from 21 to 30, where 26 and 27 send back to 12 and
// 13, the leg kick and the chest kick.
const StyledLine voice2_line_move_tier1{
    Bands::three,
    {{10, 10, 10},
     {
         // 1-10
         "Sluggish brawling from {s1}. ",
         "{s1} throws a punch with all the venom of a wet sponge. ",
         "{f1} lands a kick so weak it should come with a doctor's note. ",
         brawl_weak_punches,
         brawl_uninspiring,
         "Weak headbutt from {s1}. I think the forehead came off worse. ",
         brawl_breeze,
         "{s2} gets punched, feebly, by {s1}. ",
         "{f1} hits {f2} with a few limp punches. Thrilling stuff. ",
         "{s2} barely notices a weak kick to the gut. ",
         // 11-20
         "{s1} throws a right hand at {f2}. ",
         Sentence::same_as(5),
         "{f1} lands a lame kick on {s2}. ",
         "{s2} takes a right hand. Not the most exciting thing I've seen tonight. ",
         "{s1} strikes away. Unexciting, but it counts. ",
         Sentence::same_as(7),
         "{s2} eats a right hand from {s1}. ",
         brawl_trade,
         "{s2} throws a punch and takes one right back. 'AND THE RAFTERS ARE SHAKING, MOTHER!' Sorry, I had a flashback to an old broadcast there. ",
         brawl_weak_looking,
         // 21-30
         "{s1} bodyslams {f2}. ",
         "{s2} gets slammed hard to the mat. ",
         "{f1} unloads a flurry of punches. ",
         "{s2} takes a stiff chop right across the chest. ",
         "{f1} lays in a solid headbutt. ",
         "{f1} fires off right hand after right hand. ",
         "{s2} gets planted with a slam. ",
         "{s2} is rocked by a forearm from {f1} that Jiro Takamatsu would have been proud of. ",
         "{s1} pounds away with a flurry of rights. ",
         "{s1} lands a big right hand on {f2}. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "{s1} throws a kick in slow motion. At least, I hope that was slow motion. ",
         "{s1} chops {f2} so softly the mosquitoes are laughing. ",
         "{f1} attempts a kick that wouldn't bruise a peach. ",
         speed_chop,
         "Weak kick from {s1}. ",
         speed_arm_drag,
         "{s1} with a quick kick to {s2}. ",
         speed_hip_toss,
         speed_chop_taken,
         "{s1} hits a forearm on {s2}. ",
         // 11-20
         "{s1} snapmares {f2}. ",
         "{f1} kicks out at the leg. ",
         "{f1} kicks {s2} in the chest. ",
         "{s2} takes a few strikes. ",
         Sentence::same_as(6),
         Sentence::same_as(7),
         Sentence::same_as(8),
         Sentence::same_as(9),
         "{s1} hits a back kick. ",
         Sentence::same_as(10),
         // 21-30
         "{s1} hits a wicked chop that echoes through the building. ",
         "{s2} eats a crisp dropkick. ",
         "{f1} nails a spinning kick. Crisp. ",
         "{s2} gets caught with a back heel kick from {f1}. ",
         "{f1} snaps off a high kick to the head of {s2}, straight off those old Tokai Pro tapes. ",
         Sentence::same_as(12),
         Sentence::same_as(13),
         "{f1} drops {s2} with a leg lariat. ",
         "{s1} hits a picture perfect dropkick. ",
         "{s2} gets flattened by a spinning heel kick from {f1}. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "What a kick from {s1}. Truly the hardest kick since my gran's. ",
         "{s1} throws a weak chop. Old Gus Abernathy is spinning in his rocking chair. ",
         "{f1} hits an arm drag. Lord Percy Thorne would have sent that one back to the kitchen. ",
         tech_neckbreaker,
         tech_suplex,
         tech_pecs,
         "{s2} is on the end of a neckbreaker from {f1}. ",
         tech_slam,
         "{s2} gets suplexed by {s1}. ",
         tech_chop,
         // 11-20
         "{s1} takes down {f2} in a positively thrilling moment. ",
         "{f1} trips the leg. Hold me back. ",
         "{f1} botches a snap suplex on {s2}. Somewhere, old Gus Abernathy just groaned. ",
         "{s2} takes a back suplex. ",
         Sentence::same_as(5),
         Sentence::same_as(6),
         Sentence::same_as(7),
         Sentence::same_as(8),
         Sentence::same_as(9),
         Sentence::same_as(10),
         // 21-30
         "{s1} hits a stiff belly to belly suplex. ",
         "{f1} drops {s2} with a double arm suplex, right out of the Tokai Pro playbook. ",
         "{f1} hits suplex number 4,512 from the catalogue. Lovely stuff. ",
         "{s2} gets dumped with a snap suplex. ",
         "{f1} lays in some stiff forearms, Tokai Pro style. Nobody is faking those. ",
         Sentence::same_as(14),
         "{f1} flattens {s2} with a lariat. ",
         "{f2} gets folded by a stiff back suplex from {s1}. ",
         "{s2} eats a hard forearm from {s1}. ",
         "{s1} nails {s2} with a stiff snap suplex. ",
     }},
};

// Same shape as tier 1 but with fewer repeats: one in the first list (16 to 7), two in the second
// (15 to 6, 21 to 5) and three in the third (15 to 5, 21 to 13, 22 to 14). A skilled technical
// attacker drawing 21 or 22 thus gets the middling attacker's snap suplex or high angle back
// suplex. A skilled speed attacker drawing 21 gets the weak attacker's plain dropkick.
const StyledLine voice2_line_move_tier2{
    Bands::three,
    {{10, 10, 10},
     {
         // 1-10
         "Punch by {s1}, missing {s2} by a good six inches. ",
         "{s1} throws a forearm that Rusty Vandermeer would have laughed out of the building. ",
         "{f1} hits a clothesline. Stan Brodowski's lariat it isn't. ",
         brawl_weak_punches,
         brawl_uninspiring,
         "{s1} attempts a slam, and very nearly manages it. ",
         brawl_breeze,
         "{s2} takes a weak powerslam from {s1}. ",
         "{f1} drops a feeble elbow on {f2}. ",
         "{s2} gets hit with a clothesline that wouldn't knock over a drunk. ",
         // 11-20
         "{s1} slams {f2}, just like Big Otis Crumb used to. Well, a bit like. From a distance. ",
         "{f1} hits a sloppy running clothesline. ",
         "{f1} hits a neckbreaker on {s2}, executed about as well as my tax return. ",
         "{s2} takes a weak bodyslam. ",
         "{s1} hits a clothesline. ",
         Sentence::same_as(7),
         "{s2} takes a big kick from {s1}. ",
         brawl_trade,
         "{s2} gets hoisted up for a vertical suplex. ",
         brawl_weak_looking,
         // 21-30
         "{s1} slams {f2} hard. ",
         "{f1} hits a spinning neckbreaker on {s2}. ",
         "{s1} hits a well executed bodyslam. ",
         "{s2} staggers after a back elbow. ",
         "{f1} hits a running knee lift. Solid. ",
         "{s2} goes flying on a big backdrop. ",
         "{f1} hits a fallaway slam. ",
         "{f2} gets hit with the Wrecking Ball, the signature move of {s1}. ",
         "{s2} is flattened by a big clothesline. ",
         "{s1} hits a flying shoulder tackle on {s2}. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "{s1} throws a kick that misses by a mile. ",
         "{s1} flies off the ropes and lands in a heap. Graceful. ",
         "{f1} hits what Vernon McAllister would call a 'dropkick of aerial devastation'. The rest of us call it a bad dropkick. ",
         speed_chop,
         "{s1} dropkicks {f2}. ",
         speed_arm_drag,
         "{s1} hits a wheel kick on {s2}. ",
         speed_hip_toss,
         "{s2} eats a chop from {s1} off the second rope. ",
         "{s1} hits a flying dropkick on {s2}. ",
         // 11-20
         "{s1} hits a dropkick that barely touched {f2}. ",
         "{f1} hits a flying elbow. Well, 'hits' is a strong word. ",
         "{f1} throws a heel kick, and {s2} doesn't even bother to duck. It missed anyway. ",
         "{s2} takes a flying kick. ",
         Sentence::same_as(6),
         "{s1} hits a knee lift on {s2}. ",
         "{f2} takes a spinning back kick from {s1}. ",
         speed_chop_taken,
         "{s1} hits a face crusher. ",
         "{s1} arm drags {s2} across the ring. ",
         // 21-30
         Sentence::same_as(5),
         "{f1} nails a flying elbow right on target. ",
         "Legsweep out of Nowhere. Where is Nowhere, and why do moves keep coming out of there? Does it have a factory? ",
         "{s2} eats a double axe handle off the second rope. ",
         "{f1} connects with a spin kick. Lovely. ",
         "{s2} gets dumped with a hard back suplex, the one Corky Doyle used to win titles with. ",
         "{f1} hits a DDT that shakes the whole ring. ",
         "{f1} catches {s2} with a rolling kick. ",
         "{s1} hits a basement dropkick. Nice. ",
         "{s2} gets spiked by a flying neckbreaker from {f1}. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "{s1} throws a kick that clearly missed. The sound man didn't notice, bless him. ",
         "{s1} hits a throat thrust. Such talent. Such raw, unbridled talent. ",
         "{f1} hits a sloppy back bodydrop on {s2}. ",
         tech_neckbreaker,
         tech_suplex,
         "{f2} takes a sloppy snap suplex from {f1}. ",
         "{s2} gets hit with a neckbreaker by {f1}. ",
         tech_slam,
         "{s2} is suplexed to the mat by {s1}. ",
         tech_chop,
         // 11-20
         "{s1} flattens {f2}. ",
         "{f1} hits a takedown. Remember, kids, there's a huge demand out there for amateur wrestling. ",
         "{f1} snap suplexes {s2}. 'Hold the phone, mother!' as old Barney Gristle used to holler. ",
         "{s2} tastes a high angle back suplex. It probably tasted like chicken. ",
         Sentence::same_as(5),
         tech_pecs,
         "{s2} gets a vertical suplex from {f1}. ",
         "{f1} hits an armbreaker on {s2}. ",
         "{s2} gets caught in a swinging neckbreaker slam by {s1}. ",
         "{s1} lands a right hand on {s2}. ",
         // 21-30
         Sentence::same_as(13),
         Sentence::same_as(14),
         "{f1} hits a dropkick with great elevation. ",
         "{s2} gets folded over a gut buster. ",
         "{f1} hits a stun gun. Takes me back to the days of Bucky Marlowe, and I mean that nicely. ",
         "{s1} hits a hard russian legsweep. ",
         "{f1} hits a vertical suplex and holds it for an age. ",
         "{f2} gets dumped on the back of the head by a butterfly suplex from {s1}. ",
         "{s2} takes a short powerbomb from {s1}. ",
         "{s1} nails {s2} with a thrust kick. ",
     }},
};

}  // namespace narration
