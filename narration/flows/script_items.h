// A script's items (see script.h): its spots, and its quoted pieces with
// their quotes, in order; and items written back as one script. For the flows
// that tell a script with some of its spots changed or left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace narration::flows {

std::vector<std::string> items_of(std::string_view script);
std::string script_of(const std::vector<std::string>& items);

}  // namespace narration::flows
