// Voice 4's star ratings. A star is "*", a negative rating leads with "-", a
// part of a star follows the stars ("*1/4", "**1\2") or, below one star,
// comes first ("3/4*"); every sentence of a band says its band's rating.
#include "narration/voices/voice4_match_verdict.h"

#include "narration/commentary/verdict_bands.h"

namespace narration {

namespace {

// A one-sentence line for the lowest band, which the table pairs with worst_ever_then as its
// fourth field; no other band has one. That band starts at -32768, the lowest int16_t, so every
// score of 10 or less, negative ones included, lands here.
const PlainLine worst_ever{"Quite possibly the worst match that I've EVER SEEN! -***** "};
// Every sentence in these tables ends with a space, so sentences joined after one another stay
// apart.
const PlainLine worst_ever_then{
    "Please tell me you booked that on purpose, because a -***** match is not something you just do by accident. "
    "That was the worst thing I've seen since the Barnyard Brawl of '89, and now I have to go gouge my eyes out. ",
};

// From here through five_stars every line holds exactly three sentences, the count the header
// gives for the single draw made for scores 11 to 99; a band with another count would fall out of
// step with that draw.
const PlainLine minus_four{
    "One of the worst matches of the year, but not THE worst. -**** ",
    "Never seen a -**** match before? Congratulations, you just booked one. Never again. ",
    "-****, and every one of them was earned, so to speak. Let us never speak of it again. ",
};
// The negative bands from minus_four to minus_one each cover ten scores: 11 to 20, 21 to 30, 31 to
// 40 and 41 to 50.
const PlainLine minus_three{
    "Joe Mallory has the right idea: get drunk first, then watch the show, and maybe something can be salvaged. -*** ",
    "Giving -*** makes me feel bad inside. Or at least it should. ",
    "-***. I have never been so inclined to go into the negatives before. ",
};
const PlainLine minus_two{
    "That was just BRUTAL to watch. -** ",
    "-**, and red-hot pokers would be too kind for the booking committee that made me sit through that. ",
    "-**. Blecch. ",
};
const PlainLine minus_one{
    "-*. A DUD would have been generous. ",
    "Negative one star, -*, that's what this deserves. ",
    "-*, because that match took away any enjoyment I could have had tonight. ",
};
// DUD covers five scores, 51 to 55; a score of 53, for example, gets one of these three sentences.
const PlainLine dud{
    "DUD. A bad match that brought nothing to the table. A waste of my time. ",
    "DUD. That's all I can say without swearing. ",
    "DUD. I refuse to say any more. ",
};
// Below one star the fraction leads the star. quarter, half and three_quarters each cover three
// scores: 56 to 58, 59 to 61 and 62 to 64.
const PlainLine quarter{
    "1/4*, for one sole bright spot that keeps it out of DUD territory. ",
    "1/4*. Be happy it's not a DUD. ",
    "1/4*. It barely escaped a DUD. ",
};
// The doubled backslash is a C++ escape, so the report shows 1\2; the halves of every band are
// written this way.
const PlainLine half{
    "1\\2*, for two great moments that kept it from being a DUD. ",
    "1\\2*. At least they hit a couple of spots. ",
    "Sadly, a 1\\2* match. ",
};
const PlainLine three_quarters{
    "3/4*, and I'm being really nice about it. ",
    "3/4*, but only if you promise to improve as a booker. ",
    "3/4*. Not good enough for an entire star. ",
};
// From one star up, the stars come first and the fraction follows. These bands are two scores
// wide, so 65 and 66 both give one star.
const PlainLine one_star{
    "Only *. ",
    "*. One star. That doesn't make you a deputy. ",
    "*. One star is like the 'try again' under a soda cap: at least you got the drink. ",
};
const PlainLine one_and_a_quarter{
    "*1/4. Nothing special at all. ",
    "*1/4. Don't be upset, some people can barely afford one star, let alone one and a quarter. ",
    "Well, hello there, *1/4 match. Fancy meeting you here. ",
};
const PlainLine one_and_a_half{
    "*1\\2. I guess you wanted to make it harder on yourself. ",
    "*1\\2. Getting more stars will be the adventure of a lifetime. ",
    "*1\\2, and that's all it gets. ",
};
const PlainLine one_and_three_quarters{
    "*3/4. Close to two stars, but too many blown spots. ",
    "*3/4. As money that's 1.75, not even a subway fare. Work harder. ",
    "*3/4 is my rating for good matches that were too short. What's your excuse? ",
};
const PlainLine two_stars{
    "**. Vanilla is vanilla, and that match was vanilla. ",
    "They worked so hard for only **. ",
    "**. Nothing more, nothing less. ",
};
const PlainLine two_and_a_quarter{
    "**1/4, and that's generous, depending on your definition of generous. ",
    "**1/4. Marty Kincaid might call that perfectly acceptable wrestling. I don't. Work harder. ",
    "**1/4. I give high ratings only to matches that deserve them, and this one didn't. ",
};
const PlainLine two_and_a_half{
    "**1\\2, right in the middle of the star spectrum for an average match. ",
    "**1\\2. Nothing offensive, nothing special. ",
    "**1\\2. I never marked out, but nothing was too bad either. ",
};
const PlainLine two_and_three_quarters{
    "**3/4. Almost three stars, but not quite. ",
    "**3\\4. Slightly above average. ",
    "Ladies and gentlemen, we have a **3/4 match! ",
};
const PlainLine three_stars{
    "***. A solid bout, but they could do a lot better. ",
    "***, for an above-average match. ",
    "I shouldn't drink while reviewing. I was torn between two stars and four, so I'll compromise on ***. ",
};
const PlainLine three_and_a_quarter{
    "A good bout, about ***1\\4 in my estimation. ",
    "***1\\4. If it were up to you it would be the greatest match ever. Keep trying. ",
    "Thirteen quarter stars make ***1\\4. Do the math. ",
};
const PlainLine three_and_a_half{
    "***1\\2. These two need to face each other again. ",
    "***1\\2. The blown spots drag it down a notch. ",
    "***1\\2, and that's all it gets. Deal with it. ",
};
// The only band above one star that is three scores wide, 87 to 89, so four_stars starts at 90.
const PlainLine three_and_three_quarters{
    "***3/4. Almost four stars, but lacking in places, so a quarter star comes off. Yes, quarter stars exist. ",
    "***3/4. That badly blown spot cost it more stars. ",
    "A ***3/4 rating! Yay! ",
};
const PlainLine four_stars{
    "****. An absolutely solid match; a few minor things brought it down. ",
    "****. I would love to see a rematch. ",
    "****, and well deserved by the competitors. ",
};
const PlainLine four_and_a_quarter{
    "****1\\4. A great match that deserves every star it gets. ",
    "****1\\4. So good the star ratings just appeared by magic. ",
    "****1\\4. Hard to get, and earned every step of the way. Now do better. ",
};
const PlainLine four_and_a_half{
    "****1\\2. Sound psychology and crisp work, but a few awkward moments drag it down. ",
    "Most would give that ****3/4 or more, but I'm a harsh grader: ****1\\2. ",
    "****1\\2. A great match. Keep going, you'll get there. ",
};
const PlainLine four_and_three_quarters{
    "****3/4. As close to five stars as you can get, but something was missing. ",
    "****3/4. So close to perfect that giving the full five would feel wrong. ",
    "****3/4. A great match, close, but not five stars. ",
};
const PlainLine five_stars{
    "*****! What can I say! It earned EVERY star. You, my friend, know what you're doing! ",
    "*****. It had it all: big bumps, crisp moves, sound psychology. One of the best matches of the year. ",
    "*****. I rarely do this, but that match was everything. ",
};
// A band of its own at exactly 100, with one sentence. The table ends here, so a score of 101 or
// more matches no band.
const PlainLine match_of_all_time{
    "*****. Absolutely mind-blowing. That is up there with Crawford versus Delacroix, my favourite match of all time, and worthy of every bit of praise it gets. ",
};

// The lowest band says both of its sentences, in turn.
const VerdictBand bands[] = {
    {-32768, 10, worst_ever, &worst_ever_then},
    {11, 20, minus_four},
    {21, 30, minus_three},
    {31, 40, minus_two},
    {41, 50, minus_one},
    {51, 55, dud},
    {56, 58, quarter},
    {59, 61, half},
    {62, 64, three_quarters},
    {65, 66, one_star},
    {67, 68, one_and_a_quarter},
    {69, 70, one_and_a_half},
    {71, 72, one_and_three_quarters},
    {73, 74, two_stars},
    {75, 76, two_and_a_quarter},
    {77, 78, two_and_a_half},
    {79, 80, two_and_three_quarters},
    {81, 82, three_stars},
    {83, 84, three_and_a_quarter},
    {85, 86, three_and_a_half},
    {87, 89, three_and_three_quarters},
    {90, 91, four_stars},
    {92, 93, four_and_a_quarter},
    {94, 95, four_and_a_half},
    {96, 97, four_and_three_quarters},
    {98, 99, five_stars},
    {100, 100, match_of_all_time},
};

}  // namespace

// Hands the whole table and the score to speak_verdict. The bands run without gaps from -32768 to
// 100, so any score up to 100 meets exactly one band. Example: 84 lies in 83 to 84 and gets a
// ***1\4 sentence, while 85 moves up to ***1\2.
std::string voice4_rate_match(int16_t score) { return speak_verdict(bands, score); }

}  // namespace narration
