#include "roster/frmAddBelt.h"

#include <array>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/belt_names.h"
#include "roster/frmBelts.h"

using namespace core;

namespace {

struct BeltLevel {
  const char* text;
  std::array<int, 6> image;  // Global to Backyard
};

constexpr BeltLevel belt_levels[] = {
    {"Main Event Title", {90, 80, 75, 60, 50, 30}},
    {"Upper Midcard Title", {75, 65, 50, 40, 30, 15}},
    {"Midcard Title", {65, 55, 45, 35, 20, 7}},
    {"Lower Level Title", {50, 42, 35, 25, 10, 5}},
};

void set_titles_enabled(bool enabled) {
  if (forms::is_loaded<frmBelts>()) forms::instance<frmBelts>().set_enabled(enabled);
}

}  // namespace

int belt_starting_image(const std::string& level, int size) {
  for (const BeltLevel& l : belt_levels) {
    if (trim(level) == l.text && size >= 1 && size <= 6) return l.image[static_cast<std::size_t>(size - 1)];
  }
  return 0;
}

frmAddBelt::frmAddBelt() : Form("frmAddBelt") {
  set_caption("Tarnvale : Add Belt");
  set_size(6000, 4200);
  //  control              left   top  width  height
  imgback.place(0, 0, 6000, 4200);
  lbltitle.place(240, 180, 5520, 420);
  lblname.place(240, 840, 1080, 300);
  txtname.place(1320, 780, 4440, 360);
  chksingles.place(240, 1320, 2760, 330);
  chkwoman.place(240, 1740, 2760, 330);
  chklight.place(240, 2160, 2760, 330);
  cmblevel.place(3120, 1320, 2640, 330);
  cmdadd.place(240, 3420, 2640, 480);
  cmdback.place(3120, 3420, 2640, 480);

  lbltitle.set_caption("Add Belt");
  set_title_style(lbltitle);
  lblname.set_caption("Name");
  lblname.set_tool_tip("The name of the title, i.e. \"Global World\"");
  set_heading_style(lblname);
  txtname.set_max_length(30);
  chksingles.set_caption("Singles Title");
  chksingles.set_tool_tip("Titles can either be singles or tag. ");
  chkwoman.set_caption("Woman's Title");
  chkwoman.set_tool_tip("If this box is checked, the title is for women only.");
  chklight.set_caption("Lightweight Title");
  chklight.set_tool_tip("If this box is checked, the title is for lightweights only.");
  for (forms::CheckBox* box : {&chksingles, &chkwoman, &chklight}) box->set_fore_color(light_text);
  cmblevel.set_editable(false);
  for (const BeltLevel& l : belt_levels) cmblevel.add_item(l.text);
  cmdadd.set_caption("Add Title");
  cmdadd.set_default(true);
  cmdadd.set_tool_tip("Add this title.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without adding a title.");

  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmAddBelt::Form_Load() {
  set_titles_enabled(false);
  cmblevel.set_text("Main Event Title");
  skin_form(imgback);
  skin_buttons(*this);
  promo_rec = PromotionRecord{};
  if (open_file(promo_stem)) {
    if (!find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      promo_rec = PromotionRecord{};
    }
    close_file(promo_stem);
  }
  chksingles.set_value(1);
  show();
}

void frmAddBelt::cmdadd_Click() {
  if (!belt_names::check_belt_name(txtname.text())) return;
  const BeltRecord before = belt_rec;
  const int32_t before_pos = belt_pos;
  BeltRecord& belt = belt_rec;
  belt = BeltRecord{};
  belt.version = "4";
  belt.name = fixed_text(trim(txtname.text()), 30);
  belt.fed_id = player_fed_id;
  belt.image = static_cast<int16_t>(belt_starting_image(cmblevel.text(), promo_rec.size));
  reset_title_history(belt, "Vacant");
  belt.history[0].won_date = game_date;
  belt.singles = chksingles.value() != 0 ? -1 : 0;
  belt.womens = chkwoman.value() != 0 ? -1 : 0;
  belt.lightweight = chklight.value() != 0 ? -1 : 0;
  if (!store_record(data_folder, belt_stem, 0, before, before_pos)) return;
  forms::instance<frmBelts>().create_belt_list();
  cmdback_Click();
}

void frmAddBelt::cmdback_Click() {
  set_titles_enabled(true);
  unload();
}
