// The play-by-play of one booked match: the body of the match (its flow),
// then the match type's own ending or the booked finish, "END OF BOUT. "
// after an Iron Man match, and the booked scene after the bell. The result,
// the finish and the scene were booked beforehand; this only chooses who
// tells which part, about whom and in what order.
//
// It reads the segment being run (match_rec) and the "wrestler.dat" the show
// keeps open. A code the game has no scene for adds nothing, and so does a
// scene that would have to name a worker the booking left empty (id 0): the
// rest is still told.
#pragma once

#include <cstdint>
#include <string>

namespace narration {

// The text of the match, for the show to add to its report. A bad fall may
// injure the loser, whose injury is added to `road_report`; a no contest
// that baffles the crowd lowers `match_crowd` by 20.
std::string narrate_match(std::string& road_report, int16_t& match_crowd);

}  // namespace narration
