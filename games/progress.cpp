/*
 * Calling progress(40, " Saving ") shows "40% done: Saving", with the text trimmed.
 */
#include "games/progress.h"

#include "core/text.h"
#include "games/frmWait.h"

void progress(int16_t percentage, const std::string& text) {
  frmWait& wait = forms::instance<frmWait>();
  wait.lblprogress.set_caption(std::to_string(percentage) + "% done: " + core::trim(text));
  forms::refresh(wait);
}
