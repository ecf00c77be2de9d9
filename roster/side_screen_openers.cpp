/*
 * Finds the screen that opened a side screen from a small integer code that indexes a table of
 * form names. opener searches only the visible forms, while main_or_card looks in a fixed table
 * among the loaded forms, shown or not. A code outside its table gives nullptr instead of an index
 * out of range.
 */
#include "roster/side_screen_openers.h"

#include <iterator>

namespace side_screen_openers {

namespace {

// The main screen and the booking cards by opened_from.
constexpr std::string_view main_and_cards[] = {"frmMainScreen", "frmBooking", "frmPPVBooking"};

}  // namespace

forms::Form* opener(std::span<const std::string_view> names, int16_t code) {
  // The negative check comes first, so the cast to size_t cannot wrap a negative code into a large
  // index. An empty entry, such as booking_cards[0], means that code has no opener.
  if (code < 0 || static_cast<std::size_t>(code) >= names.size() || names[code].empty()) return nullptr;
  // If several visible forms carry the name, the first one listed is returned.
  for (forms::Form* form : forms::visible_forms()) {
    if (form->name() == names[code]) return form;
  }
  return nullptr;
}

void set_opener_enabled(std::span<const std::string_view> names, int16_t code, bool enabled) {
  if (forms::Form* form = opener(names, code)) form->set_enabled(enabled);
}

forms::Form* main_or_card(int16_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= std::size(main_and_cards)) return nullptr;
  return forms::loaded_form(main_and_cards[code]);
}

}  // namespace side_screen_openers
