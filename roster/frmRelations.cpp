#include "roster/frmRelations.h"

#include <array>
#include <string>
#include <string_view>

#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace frmRelations_screen {

// The screens that open the relationships, by relfrom.
constexpr std::array<std::string_view, 3> openers{"frmOtherWres", "frmOtherBio", "frmRoster"};

// The start of a relationship's line by its kind ("Hate -> "); "" for a kind
// the game does not know.
std::string relation_prefix(int16_t kind) {
  for (const CodeText& k : relationship_kinds) {
    if (k.code == kind) return std::string(k.text) + " -> ";
  }
  return "";
}

}  // namespace frmRelations_screen

frmRelations::frmRelations() : Form("frmRelations") {
  set_caption("Tarnvale : Relationships");
  set_size(6720, 6300);
  //  control          left   top  width  height
  imgback.place(0, 0, 6720, 6300);
  lbltitle.place(240, 180, 6240, 420);
  lblwho.place(240, 660, 6240, 360);
  lstrel.place(360, 1140, 6000, 4200);
  cmdback.place(2400, 5580, 1920, 450);

  lbltitle.set_caption("Relationships");
  set_title_style(lbltitle);
  lblwho.set_font_size(11);
  lblwho.set_font_bold(true);
  lblwho.set_alignment(forms::Align::center);
  lblwho.set_fore_color(light_text);
  lstrel.set_sorted(true);
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmRelations::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  side_screen_openers::set_opener_enabled(frmRelations_screen::openers, relfrom, false);
  fill_relations();
  show();
}

void frmRelations::cmdback_Click() {
  side_screen_openers::set_opener_enabled(frmRelations_screen::openers, relfrom, true);
  unload();
}

// ---- Private routines -----------------------------------------------------------

void frmRelations::fill_relations() {
  lstrel.clear();
  lblwho.set_caption(trim(wres_rec.name));
  const int16_t who = wres_rec.id;

  // The other workers pass through a buffer of the screen's own: the opener's
  // worker stays in wres_rec, and the roster keeps its file open meanwhile.
  WrestlerRecord other;
  int16_t other_file = 0;
  int32_t other_len = 0, other_pos = 0, other_count = 0;
  const Stem<WrestlerRecord> others{other, other_file, other_len, other_pos, other_count, wres_stem.file_name};
  const bool workers_open = open_file(others);

  if (open_file(relate_stem)) {
    for (int32_t p = 1; p <= relate_count; ++p) {
      if (!read_record(relate_stem, p)) break;
      if (relate_rec.wres1 != who && relate_rec.wres2 != who) continue;
      const int16_t other_id = relate_rec.wres1 == who ? relate_rec.wres2 : relate_rec.wres1;
      const std::string prefix = frmRelations_screen::relation_prefix(relate_rec.kind);
      if (prefix.empty() || !workers_open) continue;
      // A worker no longer in the file leaves no line.
      if (!find_record<WrestlerRecord>(others, [other_id](const WrestlerRecord& w) { return w.id == other_id; })) {
        continue;
      }
      lstrel.add_item(prefix + trim(other.name));
    }
    close_file(relate_stem);
  }
  if (workers_open) close_file(others);

  if (lstrel.list_count() == 0) lstrel.add_item("No Relations Found");
}
