#include "games/frmGuide.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/frmGameMenu.h"
#include "games/guide_text.h"
#include "games/skinning.h"

using namespace core;

namespace {


// The section buttons: chapter index + 1 under each caption.
const std::array<const char*, 11> section_captions = {
    "Game Overview", "User Screen", "Booking",          "Workers",    "Staff",  "Promotions",
    "Feuds",         "TV Shows",    "Teams and Stables", "The Editor", "F.A.Q.",
};

// The whole text of a file ("" when it cannot be read), with Windows line
// ends made plain.
std::string read_text_file(const std::string& path) {
  std::ifstream in(resolve_path(path), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  std::erase(text, '\r');
  return text;
}

}  // namespace

frmGuide::frmGuide() : Form("frmGuide") {
  set_caption("Tarnvale : Players' Guide");
  set_size(9600, 7200);
  //  control              left   top  width  height
  imgback.place(0, 0, 9600, 7200);
  lbltitle.place(240, 180, 9120, 540);
  lblsection.place(240, 900, 2400, 300);
  for (int i = 0; i < cmdsection.size(); ++i) cmdsection[i].place(240, 1260 + i * 470, 2400, 420);
  lblchapter.place(2880, 900, 6480, 300);
  txtarea.place(2880, 1260, 6480, 5700);
  cmdback.place(240, 6540, 2400, 420);

  lbltitle.set_caption("Tarnvale Players' Guide");
  set_title_style(lbltitle, 18);
  lblsection.set_caption("Sections");
  lblsection.set_font_size(10);
  lblsection.set_font_bold(true);
  lblsection.set_alignment(forms::Align::center);
  lblsection.set_fore_color(light_text);
  lblchapter.set_font_size(10);
  lblchapter.set_font_bold(true);
  lblchapter.set_fore_color(light_text);
  for (int i = 0; i < cmdsection.size(); ++i) cmdsection[i].set_caption(section_captions[i]);
  cmdsection.on_click([this](int index) { cmdsection_Click(index); });
  txtarea.set_multi_line(true);
  txtarea.set_font_size(10);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmGuide::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  if (forms::is_loaded<frmGameMenu>()) forms::instance<frmGameMenu>().set_enabled(false);
  // The chapters are read through the data-folder prefix while the guide is open.
  data_folder = "guide/";
  lblchapter.set_caption("Introduction");
  show_chapter(0);
  show();
}

void frmGuide::cmdsection_Click(int index) {
  lblchapter.set_caption("Chapter " + std::to_string(index + 1) + ": " + section_captions[index]);
  show_chapter(index + 1);
}

void frmGuide::cmdback_Click() {
  forms::instance<frmGameMenu>().set_enabled(true);
  data_folder = "data/";
  unload();
}

// The chapter laid out to the box: paragraphs wrap, tables line up.
void frmGuide::show_chapter(int chapter) {
  txtarea.set_blocks(guide_blocks(read_text_file(trim(data_folder) + "ZVD_Guide" + std::to_string(chapter) + ".txt")));
}
