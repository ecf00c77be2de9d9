// Voice 1's basic moves (tiers 1 and 2): strikes, holds, slams and simple
// suplexes. The attacker's letter picks the set; within it numbers 1-10 are
// the weak attacker's, 11-20 the middling one's and 21-30 the skilled one's.
// One sentence a line, numbered from 1; slots as in sentence.h (worker 1 is
// the attacker, worker 2 the defender).
#include "narration/voices/voices.h"

namespace narration {

namespace {

// Sentences tier 2 shares word for word with tier 1, at the same number.
constexpr const char* brawl_weak_punches = "{f1} throws a few weak punches at {f2}. Was that meant to hurt? ";
// Number 5 of the first set, the brawling one, in both tier 1 and tier 2, inside the 1-10 run.
constexpr const char* brawl_uninspiring = "{f1} brawls away in the most uninspiring way possible. Zzzzz. ";
// Number 7 of the first set in both tiers. Each tier's number 16 is same_as(7), so this sentence
// also stands in the 11-20 run.
constexpr const char* brawl_weak_strikes = "{f1} hits {f2} with some weak strikes. Yawn. ";
// Number 18 of the first set in both tiers, in the middling attacker's 11-20 run.
constexpr const char* brawl_right_hands = "{f1} pounds away at {f2} with right hands. ";
// Number 20 of the first set in both tiers, the last sentence of the 11-20 run.
constexpr const char* brawl_temple = "{f2} takes a right hand to the temple from {s1}. ";
// Number 4 of the second set, with kicks and flying moves, in both tiers.
constexpr const char* speed_chop = "Chop by {s1} on {s2}. ";
// Number 6 of the second set in both tiers. Tier 1 and tier 2 each point back to it at number 15
// with same_as(6).
constexpr const char* speed_arm_drag = "{s1} arm drags {s2}. ";
// Number 8 of the second set in both tiers. Tier 1 repeats it at 17 through same_as(8).
constexpr const char* speed_hip_toss = "{f2} gets hip tossed by {s1}. ";
// Not at one number in both tiers. It is number 9 of tier 1's second set, repeated there at 18 by
// same_as(9), but number 18 of tier 2's second set.
constexpr const char* speed_chop_taken = "{s2} takes a chop from {s1}. ";
// Number 4 of the third set, with holds, suplexes and slams, in both tiers.
constexpr const char* tech_neckbreaker = "{s1} hits a neckbreaker on {s2}, if you can call it that. ";
// Number 5 of the third set in both tiers. Tiers 1 and 2 both repeat it at 15 with same_as(5).
constexpr const char* tech_suplex = "{s1} suplexes {s2} to the canvas. ";
// Number 8 of the third set in both tiers. Tier 1 repeats it at 18 through same_as(8).
constexpr const char* tech_slam = "{f1} slams {s2}. ";
// Number 10 of the third set in both tiers. Tier 1 repeats it at 20 through same_as(10), the end
// of the 11-20 run.
constexpr const char* tech_chop = "{s1} chops {s2}. ";
// Number 13 of the third set in both tiers. Tier 1 repeats it at 27 and tier 2 at 21, both through
// same_as(13), so in each tier it sits in both the middling and the skilled run.
constexpr const char* tech_snap_suplex = "{f1} snap suplexes {s2}. ";
// Number 6 of tier 1's third set, repeated there at 16 by same_as(6). In tier 2's third set it
// stands only at number 16.
constexpr const char* tech_pecs = "{f2} takes a chop to the pecs. ";

}  // namespace

// Bands::three with three sets of run sizes {10, 10, 10}. Each set lists 30 sentences, the sum of
// its sizes, so the runs are 1-10, 11-20 and 21-30, the third starting after 10 + 10. Going by the
// sentences, the sets are brawling, then kicks and flying moves, then holds and suplexes. A
// Sentence::same_as(n) entry names number n of its own set instead of a new sentence. For example,
// brawling number 30 is same_as(21), the slam that opens the skilled run. In the second set, 15-18
// and 20 all point back into 6-10.
const StyledLine voice1_line_move_tier1{
    Bands::three,
    {{10, 10, 10},
     {
         // 1-10
         "Hilariously weak brawling from {s1}. ",
         "Weak-ass brawling from {s1}. Wake me up when something happens. ",
         "{f1} hits some weak-looking punches. I could hit better shots than that. ",
         brawl_weak_punches,
         brawl_uninspiring,
         "{s1} throws a weak kick. My cat kicks harder than that. ",
         brawl_weak_strikes,
         "Incredibly weak headbutt on {s2} by {s1}. ",
         "{f1} pecks away at {f2} with strikes that wouldn't bruise a banana. ",
         "{s2} takes a few weak strikes. Barely. ",
         // 11-20
         "{s1} lays into {f2} with some strikes. ",
         "Terrible brawling from {f1}. ",
         "{f1} hits {s2} with some amateur blows. ",
         "{s2} takes some of the least exciting punishment i've ever seen. I'm going to need another drink to sit through this. ",
         "{s1} throws a lame kick. Lame, lame, lame. ",
         Sentence::same_as(7),
         "{s2} eats a weak headbutt from {s1}. ",
         brawl_right_hands,
         "{s2} takes a kick to the ribs. ",
         brawl_temple,
         // 21-30
         "{s1} slams {f2}. ",
         "{s2} gets picked up and slammed hard. ",
         "{f1} fires off some right and left hands. ",
         "{s2} takes a chop so stiff it sounded like a wet fish slapping a bald man's head. ",
         "{f1} drives a forearm right into the face. ",
         "{f1} unloads with a flurry of punches. ",
         "{s2} is taking a real beating here. ",
         "{s2} takes a headbutt from {f1}. ",
         "{s1} nails a big right hand. ",
         Sentence::same_as(21),
     }},
    {{10, 10, 10},
     {
         // 1-10
         "Weak kicks from {s1}. Damn, that was bad. ",
         "Some chops from {s1}, all of which missed {f2}. ",
         "{f1} throws some crappy-looking kicks. ",
         speed_chop,
         "{s1} hits a weak kick. Did that even connect? ",
         speed_arm_drag,
         "{s1} catches {s2} with a quick kick. ",
         speed_hip_toss,
         speed_chop_taken,
         "{s1} hits a forearm to the face of {s2}. ",
         // 11-20
         "{s1} floors {f2}. ",
         "Kick from {f1} to the leg. I guess {s2} hasn't got a leg to stand on...or something. Eh, screw it. ",
         "{f1} slaps {s2} right across the face. How rude. ",
         "{s2} takes a kick to the chest and staggers about like me at 2am on the way home from the pub. ",
         Sentence::same_as(6),
         Sentence::same_as(7),
         Sentence::same_as(8),
         Sentence::same_as(9),
         "{s1} hits a back kick. ",
         Sentence::same_as(10),
         // 21-30
         "{s1} hits a wicked chop that echoes through the building. ",
         "{s2} eats a dropkick and goes down like a sack of wet laundry. ",
         "{f1} throws a bunch of weird kicks. No idea what they were, but they looked good. ",
         "{s2} takes a big kick from {f1}. ",
         "Standing kicky thing by {f1} on {s2}. ",
         "{f1} kicks out a leg. Oh, the poor leg. What did it ever do to anyone? ",
         "{f1} fires off quick strikes at {s2}. ",
         "{f1} catches {s2} with a back heel kick. ",
         "{s1} hits a spinning kick to the jaw. ",
         "{s2} walks into a high dropkick from {f1}. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "Kick from {s1}, although hilariously {1:he |she }almost falls over as a result. HAH! ",
         "Chop from {s1}. Damn, that was pathetic. ",
         "{f1} goes for an arm drag and sort of gets there. ",
         tech_neckbreaker,
         tech_suplex,
         tech_pecs,
         "{s2} gets snap suplexed by {f1}. ",
         tech_slam,
         "{s2} tastes a spinning neckbreaker from {s1}. ",
         tech_chop,
         // 11-20
         "{s1} takes {f2} down in a non-sexual manner. Well i *think* it was non-sexual. ",
         "Trip from {f1}. ",
         tech_snap_suplex,
         "{s2} gets dumped with a back suplex. ",
         Sentence::same_as(5),
         Sentence::same_as(6),
         Sentence::same_as(7),
         Sentence::same_as(8),
         Sentence::same_as(9),
         Sentence::same_as(10),
         // 21-30
         "{s1} hits a string of suplexes. ",
         "Suplex by {f1}, {s2} landed on his ass...heh. ",
         "Armbar takedown from {f1}, boring me senseless. ",
         "{s2} gets planted with a back suplex. ",
         "Big forearm from {f1}. Feel the FOREARM OF FURY (tm)! ",
         Sentence::same_as(14),
         Sentence::same_as(13),
         "{f2} gets flattened by a stiff lariat clothesline from {s1}. ",
         "{s2} gets caught with a belly to belly suplex from {s1}. ",
         "{s1} blasts {s2} with a forearm to the chest. ",
     }},
};

// Laid out like tier 1: Bands::three, 30 sentences a set in runs of 10, with the shared constants
// above. Its same_as entries reach across runs. The brawling set's 21 is same_as(11), so the
// skilled run opens with the middling run's first slam. In the second set, 11 and 21 are both
// same_as(5), so the dropkick on {f2} stands at three numbers, one in each run. 22 repeats the
// flying elbow at 12. In the third set, 21 takes back the snap suplex at 13.
const StyledLine voice1_line_move_tier2{
    Bands::three,
    {{10, 10, 10},
     {
         // 1-10
         "{s1} throws a punch that misses {s2} by inches. About six of them, which is more than some of the boys in the back can claim. Bwahaha. ",
         "Big forearm by {s1}, which was thrown so badly that i spilt my beer laughing. Damn. ",
         "{f1} hits a big clothesline. ",
         brawl_weak_punches,
         brawl_uninspiring,
         "{s1} hits a weak slam. ",
         brawl_weak_strikes,
         "Incredibly weak powerslam on {s2} by {s1}. ",
         "{f1} throws a weak elbow at {f2}. ",
         "{s2} takes a weak clothesline. ",
         // 11-20
         "{s1} slams {f2} to the mat. ",
         "Running clothesline from {f1}. ",
         "{f1} hits a neckbreaker on {s2}. ",
         "{s2} gets squashed in the corner with an arm to the face. ",
         "Big kick from {s1}. ",
         Sentence::same_as(7),
         "Weak bodyslam on {s2} by {s1}. ",
         brawl_right_hands,
         "{s2} gets hoisted up for a vertical suplex. ",
         brawl_temple,
         // 21-30
         Sentence::same_as(11),
         "{f1} drops {s2} with a spinning neckbreaker. ",
         "Bodyslam by {s1}, nice and crisp. ",
         "Back elbow connects, {s2} staggers backward. ",
         "Running knee lift from {f1}. ",
         "Big backdrop on {s2}, executed well. ",
         "{f1} hits a throwing slam, and sends the poor sod halfway across the ring. ",
         "{f2} gets hit with what {s1} calls the Atomic Grandma Buster. Don't ask me, i don't name them. ",
         "{s2} gets flattened by a big clothesline. ",
         "Flying shoulder tackle by {s1} sends {s2} to the mat. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "Kick to the gut from {s1}. I bet that hurt...well, it would if this wasn't all fake. Oops, did i just wreck the illusion? HAH. ",
         "Dropkick from {s1}. ",
         "{f1} tries some flying moves. Damn, they were bad. ",
         speed_chop,
         "{s1} hits a dropkick on {f2}. ",
         speed_arm_drag,
         "{s1} hits a wheel kick on {s2}. ",
         speed_hip_toss,
         "{s2} takes a second rope chop from {s1}. ",
         "{s1} hits a flying dropkick on {s2}. ",
         // 11-20
         Sentence::same_as(5),
         "Flying elbow from {f1}. ",
         "{f1} arm drags {s2}. ARM DRAGS MEAN RATINGS, BABY. ",
         "{s2} takes a spinning heel kick. The crowd barely noticed, they were too busy picking their noses. ",
         Sentence::same_as(6),
         "{s1} nails {s2} with a flying kick. ",
         "{f2} takes a knee lift from {s1}. ",
         speed_chop_taken,
         "{s1} connects with a spinning back kick. ",
         "Face crusher from {s1} on {s2}. ",
         // 21-30
         Sentence::same_as(5),
         Sentence::same_as(12),
         "Legsweep. There's probably a Japanese name for that....like Golden Dragon Nuclear Spike....that'll do, i'll call it that from now on. ",
         "Second rope flying axe handle, {s2} goes down. ",
         "{f1} with a kick to the face! ",
         "{s2} is dropped on the back of the head with a hard back suplex. ",
         "DDT from {f1}. ",
         "{f1} hits a rolling kick on {s2}. ",
         "{s1} hits a basement dropkick to the knee. ",
         "{s2} takes a flying neckbreaker from {f1}. ",
     }},
    {{10, 10, 10},
     {
         // 1-10
         "Kick from {s1}, which really missed. ",
         "Throat thrust from {s1}. Hah, even i could do that. ",
         "{f1} hits a crap back bodydrop on {s2}. ",
         tech_neckbreaker,
         tech_suplex,
         "{f2} gets suplexed by {f1}. ",
         "{s2} takes a sloppy snap suplex from {f1}. ",
         tech_slam,
         "{s2} takes a hangman's neckbreaker from {s1}. ",
         tech_chop,
         // 11-20
         "{s1} flattens {f2} like a bug on a windscreen. ",
         "Amateur-style takedown from {f1}. ",
         tech_snap_suplex,
         "{s2} gets folded over with a back suplex. ",
         Sentence::same_as(5),
         tech_pecs,
         "{s2} is held up for a vertical suplex by {f1}. ",
         "{f1} uses an armbreaker to take {s2} down. ",
         "{s2} eats a swinging neckbreaker slam from {s1}. ",
         "{s1} smacks {s2} with a right hand. ",
         // 21-30
         Sentence::same_as(13),
         "{s2} gets suplexed. Mmm, suplex. That reminds me, i could really go for some waffles right now. ",
         "Big dropkick from {f1}. ",
         "{s2} gets dropped across the knee with a gut buster. ",
         "Throat-first drop onto the top rope from {f1}! ",
         "{s1} cuts the legs out with a hard legsweep. ",
         "Vertical suplex by {f1}. {f2} was really high...i can relate to that. ",
         "{f2} gets launched with a butterfly suplex from {s1}. ",
         "{s2} gets caught with a short powerbomb from {s1}. ",
         "{s1} hits a thrust kick to the chest of {s2}. ",
     }},
};

}  // namespace narration
