// Where the show hands a segment to the narration: the play-by-play of a
// match, the story of an angle, the interview reviews and the match verdicts
// of the four commentary voices. Each appends to the report of the show
// screen (`show.view.txtreport`) and may adjust the crowd rating.
#pragma once

#include <string>

#include "show/engine/show_engine.h"

namespace show {

void narrate_match(ShowEngine& show);
void narrate_angle(ShowEngine& show);

void voice1_review_interview(ShowEngine& show);
void voice2_review_interview(ShowEngine& show);
void voice3_review_interview(ShowEngine& show);
void voice4_review_interview(ShowEngine& show);

// Voice 2's sentence and voice 4's star verdict for a match rated v.
std::string voice2_rate_match(int v);
std::string voice4_rate_match(int v);

}  // namespace show
