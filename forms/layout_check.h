// Checks over a form's layout as the player sees it, for the tests that hold
// every screen to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form;

// What is wrong with the form's layout, one line per fault naming the
// control: a label's, button's, check box's or option button's caption that
// does not fit its control in the control's own font (a label's wrapped
// lines, a button's single line, and a picture button's bold wrapped lines
// too), an entry of a list or combo box that does not fit on its line (a
// list's scroll bar taken off when the entries run past its height), and a
// control lying partly outside its form or frame, and a picture not shown
// whole (cut by its box, or stretched out of its shape), and a window whose
// client area does not fit the smallest screen the game is played on with
// its frame (see smallest_client_width). Empty when all is well.
std::vector<std::string> layout_faults(const Form& form);

// The largest client area, in pixels, of a window that fits a 1024 x 768
// screen with its frame: the window manager's borders take 5 pixels on each
// side and its title bar and bottom border 40 pixels of the height.
inline constexpr int smallest_client_width = 1014;
inline constexpr int smallest_client_height = 728;

// The pixels a kept text takes on one line in the windows' own font.
int text_width(std::string_view text);

}  // namespace forms
