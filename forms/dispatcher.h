// Internal to forms/: the one road every event handler and Form_Load takes.
#pragma once

#include <functional>

namespace forms {
class Form;
}

namespace forms::detail {

// Runs `handler` as an event handler: tracks nesting, turns an escaping
// exception into an "Error!" message box, and destroys the unloaded forms once
// the outermost handler has returned. `from_qt` tells that the call comes from
// inside a Qt signal or event of some widget, which then must outlive it.
void dispatch(const std::function<void()>& handler, bool from_qt);

// True while the forms being destroyed may still have Qt code running on
// their widgets further up the stack (their windows are then deleted later).
bool inside_qt_event();

// Puts on screen the windows shown by the running handlers (done by itself
// when the outermost handler returns; a modal box needs them there first),
// and puts the window in use on top of them.
void map_shown_windows();

// An event of the player's (or a test's) outside any handler reached a
// control of `form`: it is the window in use.
void note_in_use(Form* form);

}  // namespace forms::detail
