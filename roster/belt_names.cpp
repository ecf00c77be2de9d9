/*
 * Checks a title name against every readable record of the title file before it is stored, showing
 * one message for each reason it fails.
 */
#include "roster/belt_names.h"

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "forms/forms.h"

using namespace core;

namespace belt_names {

bool check_belt_name(const std::string& typed) {
  const std::string name = trim(typed);
  // Compared as stored, so a typed name longer than 30 characters matches any title that shares
  // its first 30.
  const std::string stored = trim(fixed_text(name, 30));
  bool allowed = true;
  for (int32_t b = 1; b <= belt_count; ++b) {
    const auto bytes = raw_record(belt_file, b);
    if (bytes && trim(decode_stored_record<BeltRecord>(*bytes).name) == stored) allowed = false;
  }
  if (!allowed) forms::msg_box("This belt name already exists.", forms::Buttons::ok, forms::Icon::none, "Error!");
  if (name.empty()) {
    allowed = false;
    forms::msg_box("Blank title names are not allowed.", forms::Buttons::ok, forms::Icon::none, "Error!");
  }
  return allowed;
}

}  // namespace belt_names
