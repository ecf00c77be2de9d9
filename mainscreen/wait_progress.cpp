/*
 * Drives the please-wait window for the day advance. It loads the window, writes progress lines
 * through the shared progress routine, unloads it and boxes any error.
 */
#include "mainscreen/wait_progress.h"

#include "forms/forms.h"
#include "games/frmWait.h"
#include "games/progress.h"

void WaitWindowProgress::begin() { forms::load<frmWait>(); }

void WaitWindowProgress::line(int16_t percentage, const std::string& text) { progress(percentage, text); }

void WaitWindowProgress::end() { forms::unload<frmWait>(); }

void WaitWindowProgress::not_finished(const std::string& message) {
  forms::msg_box(message, forms::Buttons::ok, forms::Icon::critical, "Error!");
}
