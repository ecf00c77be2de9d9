/*
 * Lays out the alter-ego editor: the list of key names, ten labelled name boxes, and the
 * navigation buttons of the record_editor frame. The frame is given this form as its editor and
 * the first box as the key, and it handles browsing and the key name. The overrides here move the
 * nine alter egos between boxes 1 to 9 and an AlterEgoRecord.
 */
#include "editor/frmEditAlterEgo.h"

#include <string>

#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace frmEditAlterEgo_screen {

constexpr int form_width = 10440;
constexpr int form_height = 7200;
// Both each box's maximum length and the width that fixed_text gives each stored name.
constexpr int name_width = 25;
constexpr int row_top(int index) { return 1200 + index * 480; }

}  // namespace frmEditAlterEgo_screen

frmEditAlterEgo::frmEditAlterEgo() : Form("frmEditAlterEgo") {
  using namespace frmEditAlterEgo_screen;
  set_caption("Tarnvale : Edit Alter Egos");
  set_size(form_width, form_height);
  //  control                  left   top  width  height
  imgback.place(0, 0, form_width, form_height);
  lblexp.place(240, 240, 9960, 540);
  lblbar.place(240, 900, 9960, 30);
  lstnames.place(240, 1200, 4800, 4740);
  lblrecnum.place(240, 6000, 4800, 300);
  // Box i sits at row_top(i): box 9 at 1200 + 9 * 480 = 5520, ending at 5850, inside the list's
  // bottom at 5940.
  for (int i = 0; i < 10; ++i) {
    lblname[i].place(5280, row_top(i) + 30, 1560, 270);
    txtname[i].place(6900, row_top(i), 3300, 330);
    record_editor::field_label(lblname[i], i == 0 ? "Primary Name" : "Alter Ego",
                               i == 0 ? "This is the key name, and must be unique"
                                      : "A previous gimmick \\ different spelling of the workers name");
    txtname[i].set_max_length(name_width);
  }
  frame.place_buttons(240, 6540, 1140, 420, 1230);

  lblexp.set_caption(
      "ZVD Alter Egos include previous identities\\gimmicks and variations on the way a worker's name is spelt.");
  lblexp.set_fore_color(gold_text);
  lblbar.set_back_color(gold_text);
  lstnames.set_tool_tip("Current key names");
  lblrecnum.set_tool_tip("The record number.");
  lblrecnum.set_fore_color(light_text);
}

void frmEditAlterEgo::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frame.load();
}

// ---- The record ------------------------------------------------------------------

void frmEditAlterEgo::show_fields(const AlterEgoRecord& rec) {
  // Box k shows alter_ego[k - 1]; box 0 is left to the frame.
  for (int k = 1; k <= 9; ++k) txtname[k].set_text(trim(rec.alter_ego[static_cast<std::size_t>(k - 1)]));
}

void frmEditAlterEgo::show_empty() {
  for (int k = 1; k <= 9; ++k) txtname[k].set_text("");
}

// A blank box stays a blank entry in its place.
void frmEditAlterEgo::take_fields(AlterEgoRecord& rec) {
  for (int k = 1; k <= 9; ++k)
    rec.alter_ego[static_cast<std::size_t>(k - 1)] =
        fixed_text(trim(txtname[k].text()), frmEditAlterEgo_screen::name_width);
}

bool frmEditAlterEgo::check_record() {
  // A duplicate or blank key name fails the check, with the matching message.
  return frame.name_check("Key name already exists!", "Blank key names are not allowed!");
}

AlterEgoRecord frmEditAlterEgo::new_record() { return AlterEgoRecord::new_record(); }
