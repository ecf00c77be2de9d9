/*
 * Shows the gimmick catalogue as one sorted list. fill_gimmick_list adds the names of ids 0
 * through gimmick_count and selects the entry equal to id 0's name. A click copies that gimmick's
 * description and example from the encyclopedia into the two labels. The talk screen stays
 * disabled from load until Back.
 */
#include "roster/frmTalkGimmick.h"

#include "core/gimmick_encyclopedia.h"
#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmTalk.h"

using namespace core;

namespace frmTalkGimmick_layout {

constexpr int form_width = 6600, form_height = 4500;
// The text column starts 240 right of the list: 240 + 2640 + 240 = 3120, leaving 6600 - 3120 - 240
// = 3240 for its width.
constexpr int margin = 240, list_width = 2640, text_left = margin + list_width + 240;
constexpr int text_width = form_width - text_left - margin;

}  // namespace frmTalkGimmick_layout

frmTalkGimmick::frmTalkGimmick() : Form("frmTalkGimmick") {
  using namespace frmTalkGimmick_layout;
  set_caption("Tarnvale: Gimmicks");
  set_size(form_width, form_height);
  //  control          left                           top    width                  height
  imgback.place(0, 0, form_width, form_height);
  lblheader.place(0, 150, form_width, 480);
  lstgimmick.place(margin, 780, list_width, 3480);
  lblname.place(text_left, 780, text_width, 360);
  lbldesc.place(text_left, 1260, text_width, 1680);
  lblex.place(text_left, 3060, text_width, 300);
  cmdback.place(form_width - margin - 1560, 3840, 1560, 420);

  lblheader.set_caption("Talk About Gimmicks");
  set_title_style(lblheader);
  lstgimmick.set_sorted(true);
  lblname.set_alignment(forms::Align::center);
  lblname.set_font_size(11);
  set_heading_style(lblname);
  lbldesc.set_fore_color(light_text);
  lblex.set_fore_color(light_text);
  lblex.set_font_bold(true);
  cmdback.set_caption("Back");

  lstgimmick.on_click([this] { lstgimmick_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTalkGimmick::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  if (forms::is_loaded<frmTalk>()) forms::instance<frmTalk>().set_enabled(false);
  fill_gimmick_list();
  show();
}

void frmTalkGimmick::lstgimmick_Click() {
  lblname.set_caption(trim(lstgimmick.text()));
  // A name without an entry leaves the last gimmick's texts in place.
  if (const GimmickEntry* entry = find_gimmick_entry(lblname.caption())) {
    lbldesc.set_caption(std::string(entry->description));
    lblex.set_caption(std::string(entry->example));
  }
}

void frmTalkGimmick::cmdback_Click() {
  if (forms::is_loaded<frmTalk>()) forms::instance<frmTalk>().set_enabled(true);
  unload();
}

void frmTalkGimmick::fill_gimmick_list() {
  lstgimmick.clear();
  // The bound includes gimmick_count, so gimmick_count + 1 names are added, id 0's among them.
  for (int n = 0; n < gimmick_count + 1; ++n) lstgimmick.add_item(gimmick_name(static_cast<int16_t>(n)));
  // The list is sorted, so id 0's entry can be anywhere; it is found by its text.
  const std::string none = gimmick_name(0);
  for (int k = 0; k < lstgimmick.list_count(); ++k) {
    if (lstgimmick.list(k) != none) continue;
    lstgimmick.set_list_index(k);
    break;
  }
}
