#include "games/frmWait.h"
#include "games/skinning.h"

#include <cstdio>
#include <string>

#include "core/files.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/text.h"

using namespace core;

namespace {

const std::string default_loading_picture = "gfx/ZVD_load1.jpg";

// "ZVD_Set4_07.jpg": picture nn of a numbered set.
std::string set_picture_name(int graphics_set, int number) {
  char nn[8];
  std::snprintf(nn, sizeof nn, "%02d", number);
  return "ZVD_Set" + std::to_string(graphics_set) + "_" + nn + ".jpg";
}

// How many pictures the set has in an unbroken run from 01 (names exactly as
// written, letter case included).
int set_picture_count(int graphics_set) {
  int count = 0;
  while (count < 10) {
    const std::string name = set_picture_name(graphics_set, count + 1);
    if (dir_lookup("gfx/" + name) != name) break;
    ++count;
  }
  return count;
}

}  // namespace

frmWait::frmWait() : Form("frmWait") {
  set_caption("Tarnvale : Please Wait");
  set_size(7200, 5400);
  //  control              left   top  width  height
  imgback.place(0, 0, 7200, 5400);
  lblprogress.place(120, 90, 6960, 300);

  imgback.set_stretch(true);
  imgback.set_tool_tip("Thanks for waiting!");
  lblprogress.set_caption("100% Done");
  lblprogress.set_tool_tip("% of loading tasks completed");
  lblprogress.set_font_size(10);
  lblprogress.set_font_bold(true);
  lblprogress.set_fore_color(light_text);
}

void frmWait::Form_Load() {
  lblprogress.set_visible(gameinfo_rec.show_progress == flag_true);

  // The graphics set is the one stored for the running game.
  const std::string gameinfo_path = trim(data_folder) + "gameinfo.dat";
  if (file_exists(gameinfo_path) && open_file(gameinfo_stem)) {
    read_record(gameinfo_stem, 1);
    close_file(gameinfo_stem);
  }
  show_loading_picture(gameinfo_rec.graphics_set);
  show();
  // The work that opened the window keeps the thread: paint it now.
  forms::refresh(*this);
}

void frmWait::show_loading_picture(int graphics_set) {
  if (graphics_set < 0) return;
  if (graphics_set == 0) {
    imgback.set_picture(default_loading_picture);
    return;
  }
  const int count = set_picture_count(graphics_set);
  if (count == 0) {
    imgback.set_picture(default_loading_picture);
    return;
  }
  imgback.set_picture("gfx/" + set_picture_name(graphics_set, random_number(count)));
}
