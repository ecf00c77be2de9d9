/*
 * Disables a booking card while one of its side screens is open, or enables it again, choosing the
 * TV or event card by the opened_from code.
 */
#include "roster/side_screens.h"

#include "booking/frmBooking.h"
#include "booking/frmPPVBooking.h"
#include "forms/forms.h"

namespace side_screens {

void set_card_enabled(int16_t from, bool enabled) {
  if (from == 1 && forms::is_loaded<frmBooking>()) forms::instance<frmBooking>().set_enabled(enabled);
  if (from == 2 && forms::is_loaded<frmPPVBooking>()) forms::instance<frmPPVBooking>().set_enabled(enabled);
}

}  // namespace side_screens
