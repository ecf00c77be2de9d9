// The short sentences the play-by-play shares: the referee's count that a
// downed worker beats, a tag between partners, and the loser losing his
// temper after the bell. The same words in every commentary voice; each is
// one draw of three.
#include <array>
#include <cstdint>
#include <string>

#include "narration/commentary/sentence.h"
#include "narration/endings/ending_text.h"
#include "narration/finishes/finish_text.h"
#include "narration/flows/spots.h"

namespace narration {

namespace {

using ending_text::drawn;
using ending_text::Set;
using finish_text::fill;

// Worker 1 is down and beats the count. The second six count really counts
// two, three, four.
constexpr Set<3> eight_counts{
    "The referee is counting: 7....8....{f1} is back up. ",
    "The referee counts: 6....7...8....but {s1} stands up. ",
    "The referee gets to a seven count....and {f1} gets back up. ",
};
constexpr Set<3> six_counts{
    "The referee is counting: 5....6....{f1} is back up. ",
    "The referee counts: 2....3...4....but {s1} stands up. ",
    "The referee gets to a five count....and {f1} gets back up. ",
};

// Worker 1 tags out, worker 2 comes in.
constexpr Set<3> tags{
    "{s1} tags out to {f2}. ",
    "Tag to {f2}. ",
    "Tag between {f1} and {f2}. ",
};

// Worker 1 lost the match. The referee is nobody in particular, and a man.
constexpr Set<3> referee_attacks{
    "{f1} goes nuts, attacking the referee! DDT! The referee is out! ",
    "{s1} grabs the referee, then nails him with a right hand! Dozens of people hit the ring to stop any further "
    "incident. ",
    "{f1} looks furious. The referee walks over...and gets blasted with a clothesline! {s1} has lost it! ",
};
constexpr Set<3> tantrums{
    "{f1} goes nuts, screaming and yelling at everyone within earshot. ",
    "{s1} is pounding the canvas with punches, shouting about how unfair everything is. ",
    "{f1} has a temper tantrum, kicking the ropes and punching the turnbuckles. ",
};

}  // namespace

std::string line_count_eight(int16_t counted) { return fill(drawn(eight_counts), {counted}); }
std::string line_count_six(int16_t counted) { return fill(drawn(six_counts), {counted}); }
std::string line_tag(int16_t leaving, int16_t coming_in) { return fill(drawn(tags), {leaving, coming_in}); }
std::string aftermath_attacks_referee(int16_t loser) { return fill(drawn(referee_attacks), {loser}); }
std::string aftermath_temper_tantrum(int16_t loser) { return fill(drawn(tantrums), {loser}); }

}  // namespace narration
