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

std::string slot_text(const std::string& slot) {
  const std::string s = core::trim(slot);
  if (s == "E") return "Early Evening";
  if (s == "P") return "Prime Time";
  if (s == "L") return "Late Evening";
  if (s == "G") return "Graveyard";
  return "";
}

std::string percent_text(int16_t value) { return fed_office::blank_led(value) + "%"; }

}  // namespace tv_listings
