/*
 * Shows a sorted, read-only list of event name ideas while the frmEvent form stays disabled. The
 * constructor lays out and captions the controls. Form_Load skins the form, disables frmEvent,
 * fills the list and shows the form. Back enables frmEvent again before unloading this form.
 */
#include "events/frmEventNames.h"

#include <string>

#include "core/event_names.h"
#include "events/frmEvent.h"
#include "games/skinning.h"

frmEventNames::frmEventNames() : Form("frmEventNames") {
  set_caption("Tarnvale: Event Names");
  set_size(4800, 6240);
  //  control              left   top  width  height
  imgback.place(0, 0, 4800, 6240);
  lblheader.place(240, 180, 4320, 420);
  lstidea.place(240, 720, 4320, 4560);
  cmdback.place(240, 5460, 4320, 480);

  lblheader.set_caption("Ideas For Event Names");
  set_title_style(lblheader);
  // Sorting is switched on before fill_idea_list runs, so each idea is inserted at its sorted
  // place as it is added.
  lstidea.set_sorted(true);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmEventNames::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  forms::instance<frmEvent>().set_enabled(false);
  fill_idea_list();
  show();
}

void frmEventNames::fill_idea_list() {
  lstidea.clear();
  for (std::string_view idea : core::event_name_ideas) lstidea.add_item(std::string(idea));
}

void frmEventNames::cmdback_Click() {
  forms::instance<frmEvent>().set_enabled(true);
  unload();
}
