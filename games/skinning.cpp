#include "games/skinning.h"

#include <string>
#include <string_view>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"

using namespace core;

namespace {

const std::string skin_folder = "gfx/";

// The folder of a save slot, "s1/" to "s8/": a game is running there.
bool is_save_slot_folder(const std::string& folder) {
  return folder.size() == 3 && folder[0] == 's' && folder[1] >= '1' && folder[1] <= '8' && folder[2] == '/';
}

// Makes sure the picture a skin global names is in "gfx/" under exactly that
// name. A missing, empty or differently cased name falls back to the role's
// default. Skinning a screen writes nothing: in a running game the default
// also goes into the loaded game-info record, so the next time the game saves
// that record (after something the player does) it keeps the default, but a
// load alone leaves the save slot as it found it.
void ensure_skin(std::string& global, std::string_view default_name, std::string GameInfoRecord::*field) {
  const std::string name = trim(global);
  if (is_bare_file_name(name) && dir_lookup(skin_folder + name) == name) return;
  // The default cannot fall back any further: a default stored in other letter
  // case still loads.
  if (name == default_name) return;

  global = fixed_text(default_name, skin_width);
  // Outside a game (menu, guide, editor) there is no game-info record.
  if (is_save_slot_folder(trim(data_folder))) gameinfo_rec.*field = fixed_text(default_name, skin_width);
}

std::string skin_path(const std::string& global) { return skin_folder + trim(global); }

}  // namespace

void skin_form(forms::Image& image) {
  ensure_skin(skin_back, default_skin_back, &GameInfoRecord::skin_back);
  image.set_stretch(true);
  image.set_picture(skin_path(skin_back));
}

void skin_buttons(forms::Form& form) {
  if (graphical_buttons == flag_false) return;
  for (forms::Control* control : form.controls()) {
    if (control->kind() == forms::ControlKind::command_button) {
      skin_button_pictures(static_cast<forms::CommandButton&>(*control));
    }
  }
}

void skin_button_pictures(forms::CommandButton& button) {
  ensure_skin(skin_button, default_skin_button, &GameInfoRecord::skin_button);
  ensure_skin(skin_button_down, default_skin_button_down, &GameInfoRecord::skin_button_down);
  ensure_skin(skin_button_off, default_skin_button_off, &GameInfoRecord::skin_button_off);
  button.set_pictures(skin_path(skin_button), skin_path(skin_button_down), skin_path(skin_button_off));
}
