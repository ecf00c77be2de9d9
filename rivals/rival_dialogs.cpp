/*
 * Both helpers touch the office only while it is loaded, so a dialog opened without it still
 * works.
 */
#include "rivals/rival_dialogs.h"

#include "rivals/frmOtherFed.h"

namespace rival_dialogs {

void disable_office() {
  if (forms::is_loaded<frmOtherFed>()) forms::instance<frmOtherFed>().set_enabled(false);
}

void back_to_office(forms::Form& dialog) {
  if (forms::is_loaded<frmOtherFed>()) forms::instance<frmOtherFed>().set_enabled(true);
  dialog.unload();
}

}  // namespace rival_dialogs
