// A team-mate turns on the loser, and the other side takes the match.
#include <array>

#include "core/random.h"
#include "narration/finishes/interference.h"
#include "narration/finishes/interference_text.h"

namespace narration {

namespace {

using namespace interference_text;

// Worker 1 is the loser, 2 the one who turns on him, 3 the winner; "[F]" is
// the loser's first finisher, which he calls for and never hits.
constexpr std::array<Scene, 4> betrayals{{
    {{{{"{s3} is in trouble. {f1} signals for the [F]! {1:He|She} turns around....and gets flattened by {f2}, who "
        "then exits the ring. ",
        Passage::none, 0, 0, 1}}}},
    {{{{"{s3} looks to be heading for defeat. {f1} calls for the [F]! ", Passage::none, 0, 0, 1},
       {"{f2} comes in with a chair and clocks {s1} with it! {s2} leaves the ring, chair still in hand. "}}}},
    {{{{"In control, {s1} reaches out for the tag...and {f2} levels {1:his|her} partner with a right hand to the "
        "jaw, then drops down off the apron and walks away. "}}}},
    {{{{"{f1} scores with a quick small package on {s3}...but {f2} comes in and rolls the pin over, putting {f3} on "
        "top, then slides back out! "}}},
     Fall::pin},
}};

}  // namespace

std::string finish_backstab(int16_t loser, int16_t backstabber, int16_t winner) {
  const Scene& scene = scene_at(betrayals, core::random_number(4));
  return tell(scene, {loser, backstabber, winner}) + close_match(scene.fall, Close::fall, loser, winner);
}

}  // namespace narration
