// Voice 2's match verdicts. A star is "*", a part of one "1\4", "1\2" or
// "3\4"; a band holds three wordings of its rating, one drawn per match.
#include "narration/voices/voice2_match_verdict.h"

#include "narration/commentary/verdict_bands.h"

namespace narration {

namespace {

// Sole wording for the lowest band, which runs from -32768, the int16_t minimum, up to 15. Every
// negative value and anything up to 15 ends here, and this sentence is said first, with
// beyond_rating after it.
const PlainLine unwatchable{
    "Oh my word, if you sat through all of that you may well go blind. I think I already have. ",
};
// Reached only through the pointer in the lowest band's entry, and no other band carries a second
// sentence. So a value of 15 or below gets both sentences, while 16 already gets a single drawn
// wording from five_pokers.
const PlainLine beyond_rating{
    "No rating I could give would do this match justice. The bookers should be tied to a chair and made to watch it on a loop until they say sorry. ",
};

// The pokers shrink as the value rises: 16 to 20 gives five, 21 to 25 two, and 26 to 30 one. A
// value of 23 therefore lands in two_pokers.
const PlainLine five_pokers{
    "I award this match five giant red-hot pokers, to be applied to the bookers in a place of my choosing. ",
    "Five giant red-hot pokers. The bookers can form an orderly queue. ",
    "That earns the bookers the full five giant red-hot pokers. Sit down, lads. Carefully. ",
};
const PlainLine two_pokers{
    "Two giant red-hot pokers for the bookers. Be grateful it isn't five. ",
    "Rating: two giant red-hot pokers, delivered to the bookers personally. ",
    "I'm going with two giant red-hot pokers. The bookers know what they did. ",
};
const PlainLine one_poker{
    "One giant red-hot poker for the bookers. Just the one. ",
    "Rating: one giant red-hot poker. The bookers got off lightly this time. ",
    "A single giant red-hot poker goes to the bookers for that. ",
};

// One bare wording shared by all three DUD bands, 31 to 45. It is the third choice in dud_spared
// and dud_flat but the second in dud_nearly.
constexpr const char* dud = "DUD. ";
const PlainLine dud_spared{
    "DUD. The bookers should be grateful I've left the red-hot pokers in the shed. ",
    "Rating: DUD. Nothing happened, and it happened slowly. ",
    dud,
};
const PlainLine dud_flat{
    "A big fat DUD from me. ",
    "That's a DUD. I've seen more action at a bus stop. ",
    dud,
};
const PlainLine dud_nearly{
    "DUD, but at least nobody got hurt. ",
    dud,
    "Rating: DUD. It almost went somewhere, then it didn't. ",
};

// Each doubled backslash in these literals becomes a single backslash in the text, so the sentence
// reads 1\2 as in the notation above. The quarter and three-quarter ratings further down work the
// same way.
const PlainLine half_star{
    "Rating: 1\\2 star. ",
    "I'll give that 1\\2 star, for effort. ",
    "1\\2 star. Far too many blown spots. ",
};
const PlainLine one_star{
    "Rating: *. ",
    "That gets * from me. It dragged in the middle. ",
    "*, and that's me being generous. ",
};
const PlainLine one_and_a_half{
    "Rating: *1\\2. ",
    "I'll go *1\\2 for that one. ",
    "*1\\2. Not terrible, not good either. ",
};
const PlainLine two_stars{
    "Rating: **. ",
    "That's a ** match. A few blown spots, but it got there. ",
    "** from me. Watchable. ",
};
const PlainLine two_and_a_half{
    "Rating: **1\\2. ",
    "**1\\2 for that. A decent enough bout. ",
    "I'm giving that **1\\2. It dragged a bit in places. ",
};
const PlainLine two_and_three_quarters{
    "Rating: **3\\4. ",
    "**3\\4. Solid stuff. ",
    "I'll go **3\\4, just short of good. ",
};
const PlainLine three_stars{
    "A good *** rating. ",
    "Rating: ***. ",
    "***. A decent bout all round. ",
};
const PlainLine three_and_a_quarter{
    "Rating: ***1\\4. ",
    "***1\\4 from me. Nice work. ",
    "I'm giving that ***1\\4. Good stuff. ",
};
// Its band, 85 to 86, is the narrowest in the table: an 84 still gets three_and_a_quarter and an
// 87 moves up to four_stars.
const PlainLine three_and_a_half{
    "Rating: ***1\\2. ",
    "***1\\2. A very good match. ",
    "That gets ***1\\2 from me. Well worked. ",
};
const PlainLine four_stars{
    "Rating: ****. ",
    "****. A great bout. ",
    "That was a **** match. Go and find a tape of it. ",
};
const PlainLine four_and_a_quarter{
    "Rating: ****1\\4. ",
    "****1\\4. Great stuff from start to finish. ",
    "I'm going ****1\\4 on that. Superb. ",
};
const PlainLine four_and_a_half{
    "Rating: ****1\\2. ",
    "****1\\2. One of the best matches I've seen this year. ",
    "That gets ****1\\2 from me. Outstanding. ",
};
const PlainLine five_stars{
    "Rating: *****! ",
    "*****! Wow! ",
    "I'm giving that *****! Incredible stuff! ",
};
// Only a value of exactly 100 reaches this single wording, and the table has no band above 100.
const PlainLine match_of_all_time{
    "*****. That is a candidate for match of all time. ",
};

// The lowest band says two things in turn.
const VerdictBand bands[] = {
    {-32768, 15, unwatchable, &beyond_rating},
    {16, 20, five_pokers},
    {21, 25, two_pokers},
    {26, 30, one_poker},
    {31, 35, dud_spared},
    {36, 40, dud_flat},
    {41, 45, dud_nearly},
    {46, 50, half_star},
    {51, 55, one_star},
    {56, 60, one_and_a_half},
    {61, 66, two_stars},
    {67, 71, two_and_a_half},
    {72, 75, two_and_three_quarters},
    {76, 80, three_stars},
    {81, 84, three_and_a_quarter},
    {85, 86, three_and_a_half},
    {87, 90, four_stars},
    {91, 93, four_and_a_quarter},
    {94, 97, four_and_a_half},
    {98, 99, five_stars},
    {100, 100, match_of_all_time},
};

}  // namespace

// Passes the whole table and the value on to speak_verdict; no band lookup or draw happens in this
// file. Each band starts one above the previous band's end, so the table covers -32768 to 100
// without gap or overlap, and every int16_t up to 100 meets exactly one band.
std::string voice2_rate_match(int16_t value) { return speak_verdict(bands, value); }

}  // namespace narration
