// The interface skin: every screen's background and, when the player chose
// picture buttons, the faces of its command buttons are drawn from the four
// skin pictures in "gfx/" named by the skin globals.
#pragma once

#include <cstdint>

#include "forms/forms.h"

// Text colours that read well over the skin's dark backgrounds.
inline constexpr std::uint32_t light_text = 0xF2E6C8;  // labels and lists
inline constexpr std::uint32_t gold_text = 0xF0C860;   // headings and warnings

// A heading over the skin: bold, in the gold of headings.
inline void set_heading_style(forms::Control& control) {
  control.set_font_bold(true);
  control.set_fore_color(gold_text);
}

// A screen's or dialog's title over the skin: a large heading, centred.
inline void set_title_style(forms::Label& title, double points = 14) {
  title.set_font_size(points);
  set_heading_style(title);
  title.set_alignment(forms::Align::center);
}

// The background picture on one image control (a screen's imgback), which it
// then fills. Backgrounds are drawn whatever the button style.
void skin_form(forms::Image& image);

// The button pictures on every command button of the screen, in the order of
// its controls; nothing while graphical_buttons is False.
void skin_buttons(forms::Form& form);

// The face, pressed and disabled pictures on one command button.
void skin_button_pictures(forms::CommandButton& button);
