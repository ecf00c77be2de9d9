// The application object, its event loop and the end of the program.
#pragma once

namespace forms {

class Form;

// Makes the QApplication. Without a display (no DISPLAY or WAYLAND_DISPLAY and
// QT_QPA_PLATFORM unset) it runs offscreen; without XDG_RUNTIME_DIR it gets a
// private one. Does nothing when the application already exists.
void init_application(int& argc, char** argv);

// Runs the event loop until end_program; returns at once if it was already called.
int run_application();

// Unloads every form (deferred destruction rules apply), leaves the event loop
// if it runs and marks the program ended. Never calls exit().
void end_program();
bool program_ended();
void reset_program_ended();

// Unloads everything, destroys what is pending and the application object
// (end of tests and of main).
void shutdown_application();

}  // namespace forms
