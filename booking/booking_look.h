// The look the booking screens share over the skin.
#pragma once

#include "forms/forms.h"
#include "games/skinning.h"

namespace booking_look {

// A label in the light text of the skin, at `points`, bold or not.
inline void light(forms::Label& label, double points = 9, bool bold = false) {
  label.set_fore_color(light_text);
  label.set_font_size(points);
  label.set_font_bold(bold);
}

}  // namespace booking_look
