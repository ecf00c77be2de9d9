// The name check the new-title and rename dialogs share.
#pragma once

#include <string>

namespace belt_names {

// The name may be stored: it is not blank, and no title of any promotion in
// the open "belt.dat" carries it as it would be stored (cut to 30
// characters). Says why when it may not.
bool check_belt_name(const std::string& typed);

}  // namespace belt_names
