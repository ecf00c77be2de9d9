// What the rival promotions office's dialogs share: the office behind them
// is disabled while they are open and enabled again on their Back.
#pragma once

#include "forms/forms.h"

namespace rival_dialogs {

// Disables the office, when it is loaded.
void disable_office();
// Enables the office again and unloads the dialog.
void back_to_office(forms::Form& dialog);

}  // namespace rival_dialogs
