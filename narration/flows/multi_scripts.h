// The scripts of the matches of three and four sides, of teams of three to
// five and of the handicap matches (see script.h for the notation), by the
// flow's name ("flow_2v2v2_tlc") and its draw: script A on 1, B on 2. The
// letters are the flow's workers in the order it takes them (flows.h). A name
// or draw without a script gives "", which tells nothing. The flows tell
// exactly these; the tests read them too.
#pragma once

#include <string_view>
#include <vector>

namespace narration::flows {

std::string_view multi_script(std::string_view flow, int draw);

// The names of every flow that has scripts here, in the order of the table.
std::vector<std::string_view> multi_flow_names();

}  // namespace narration::flows
