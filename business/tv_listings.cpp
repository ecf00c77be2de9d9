/*
 * Shares the opening and the display text of the office's read-only listings: the office is
 * disabled (if loaded) and each percentage is padded through fed_office::blank_led.
 */
#include "business/tv_listings.h"

#include "business/fed_office.h"
#include "business/frmTelevision.h"
#include "core/text.h"
#include "games/skinning.h"

namespace tv_listings {

void open_over_office(forms::Form& listing, forms::Image& back) {
  if (forms::is_loaded<frmTelevision>()) forms::instance<frmTelevision>().set_enabled(false);
  skin_form(back);
  skin_buttons(listing);
}

std::string percent_text(int16_t value) { return fed_office::blank_led(value) + "%"; }

}  // namespace tv_listings
