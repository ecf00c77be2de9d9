#include "mainscreen/frmGorvy.h"

#include <string>

#include "core/files.h"
#include "games/skinning.h"
#include "mainscreen/hidden_event.h"
#include "mainscreen/over_main.h"

using namespace core;

frmGorvy::frmGorvy() : Form("frmGorvy") {
  set_caption("Tarnvale : " + std::string(hidden_event_catchphrase));
  set_size(10560, 6540);
  //  control          left   top  width  height
  imgback.place(0, 0, 10560, 6540);
  imgbrain.place(240, 240, 1440, 1800);
  lbltitle.place(1800, 900, 6960, 420);
  imggorvy.place(8880, 240, 1440, 1800);
  lsttext.place(240, 2220, 10080, 3480);
  cmdgo.place(4320, 5880, 1920, 450);

  lbltitle.set_caption(" Meanwhile, somewhere in a laboratory....");
  set_title_style(lbltitle);
  imgbrain.set_stretch(true);
  imggorvy.set_stretch(true);
  cmdgo.set_caption("Continue");

  cmdgo.on_click([this] { cmdgo_Click(); });
}

void frmGorvy::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The two schemers' portraits belong to the scene.
  imgbrain.set_picture(picture_path("pics", "Zaruv.jpg"));
  imggorvy.set_picture(picture_path("pics", "Gorvy.jpg"));

  lsttext.clear();
  for (const std::string& line : hidden_event_scene()) lsttext.add_item(line);
  show();
}

// The scene's end and both promotions with their owners are one change of
// the save slot: a failed write (the player is told) or a stop founds
// nothing and the scene waits for the next refresh; done, they are founded
// once and the scene closes.
void frmGorvy::cmdgo_Click() {
  if (!end_hidden_event()) return;
  set_main_enabled(true);
  unload();
}
