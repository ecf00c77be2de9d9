#include "roster/side_screen_openers.h"

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "mainscreen/frmMainScreen.h"

namespace side_screen_openers {

forms::Form* opener(std::span<const std::string_view> names, int16_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= names.size() || names[code].empty()) return nullptr;
  for (forms::Form* form : forms::visible_forms()) {
    if (form->name() == names[code]) return form;
  }
  return nullptr;
}

void set_opener_enabled(std::span<const std::string_view> names, int16_t code, bool enabled) {
  if (forms::Form* form = opener(names, code)) form->set_enabled(enabled);
}

forms::Form* main_or_card(int16_t code) {
  switch (code) {
    case 0:
      return forms::is_loaded<frmMainScreen>() ? &forms::instance<frmMainScreen>() : nullptr;
    case 1:
      return forms::is_loaded<frmBooking>() ? &forms::instance<frmBooking>() : nullptr;
    case 2:
      return forms::is_loaded<frmPPVBooking>() ? &forms::instance<frmPPVBooking>() : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace side_screen_openers
