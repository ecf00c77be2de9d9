/*
 * Runs the gift dialog opened from the rival office. Form_Load takes the office's promo_pos as the
 * rival, and the scroll value v counts $10,000 units from 10 to 100. Donating finds the player's
 * promotion, checks its money and asks to confirm; then, inside change_slot_or_put_back, it raises
 * goodwill by v and moves the money from the player's record to the rival's. After each attempt
 * the rival is read back into promo_rec for the office.
 */
#include "rivals/frmFedAid.h"

#include <string>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "games/skinning.h"
#include "rivals/frmOtherFed.h"
#include "rivals/rival_deals.h"
#include "rivals/rival_dialogs.h"

using namespace core;

namespace {

constexpr int32_t fa_step = 10'000;
constexpr int fa_least = 10;
constexpr int fa_most = 100;

}  // namespace

frmFedAid::frmFedAid() : Form("frmFedAid") {
  set_caption("Tarnvale : Give Money");
  set_size(6000, 3360);
  //  control              left   top  width  height
  imgback.place(0, 0, 6000, 3360);
  lbltitle.place(240, 180, 5520, 480);
  lblamount.place(360, 960, 1320, 300);
  txtamount.place(1800, 960, 3840, 300);
  hsamount.place(360, 1440, 5280, 300);
  cmddonate.place(480, 2400, 2280, 480);
  cmdback.place(3240, 2400, 2280, 480);

  lbltitle.set_caption("Give Money");
  set_title_style(lbltitle, 16);
  lblamount.set_caption("Amount");
  lblamount.set_tool_tip("The amount you want to donate.");
  set_heading_style(lblamount);
  txtamount.set_fore_color(light_text);
  hsamount.set_min(fa_least);
  hsamount.set_max(fa_most);
  hsamount.set_small_change(1);
  cmddonate.set_caption("Donate");
  cmddonate.set_tool_tip("Make the donation.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Go back, without making a donation.");

  hsamount.on_change([this] { hsamount_Change(); });
  cmddonate.on_click([this] { cmddonate_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmFedAid::Form_Load() {
  rival_dialogs::disable_office();
  skin_form(imgback);
  skin_buttons(*this);
  rival_pos = promo_pos;
  hsamount.set_value(fa_least);
  hsamount_Change();
  show();
}

void frmFedAid::hsamount_Change() {
  const int v = hsamount.value();
  // The caption appends "0,000" to v, so v = 25 shows "$250,000"; v = 100 would read "$1000,000",
  // hence its own text.
  txtamount.set_caption(v == fa_most ? "$1,000,000" : "$" + std::to_string(v) + "0,000");
}

void frmFedAid::cmddonate_Click() {
  const int v = hsamount.value();
  const int32_t amount = v * fa_step;
  const bool player_found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  // The position find_record leaves in promo_pos is kept as the player's record, before the rival
  // is read back over both.
  PromotionRecord player = promo_rec;
  const int32_t player_pos = promo_pos;
  // The rival is restored before any return below, so the office keeps its selection even when the
  // player is not found.
  read_rival_back();
  if (!player_found) return;
  if (player.money < amount) {
    forms::msg_box("You cannot afford to give this amount away!", forms::Buttons::ok, forms::Icon::none,
                   "Money Problems!");
    return;
  }
  // The amount has no separators here, e.g. "Give $250000 away?".
  if (forms::msg_box("Give $" + std::to_string(amount) + " away?", forms::Buttons::yes_no, forms::Icon::none,
                     "Are you sure?") != forms::Answer::yes) {
    return;
  }
  // The goodwill is changed in the loaded game record: a gift undone puts it
  // back, one that stands keeps it, as the slot does.
  const GameInfoRecord info_before = gameinfo_rec;
  const bool given = change_slot_or_put_back(data_folder, [&] {
    // Any step returning false ends the change and runs the second lambda, which restores the game
    // record's goodwill.
    if (!rival_deals::change_goodwill(v)) return false;
    player.money -= amount;
    promo_rec = player;
    // The player is written first; then the rival's record is read at rival_pos so its own money
    // is the one increased.
    if (!write_record(promo_stem, player_pos) || !read_record(promo_stem, rival_pos)) return false;
    promo_rec.money += amount;
    return write_record(promo_stem, rival_pos);
  }, [&] { gameinfo_rec = info_before; });
  // promo_rec holds the rival as written, or whatever a failed step left, so it is read back for
  // the office.
  read_rival_back();
  // A failed gift leaves the dialog open.
  if (given) cmdback_Click();
}

void frmFedAid::cmdback_Click() { rival_dialogs::back_to_office(*this); }

// The office's selected rival, as it expects it whenever this dialog gives
// control back.
void frmFedAid::read_rival_back() {
  // With the office loaded its hold_rival reopens "promos.dat" when needed; otherwise the record
  // is read directly.
  if (forms::is_loaded<frmOtherFed>()) {
    forms::instance<frmOtherFed>().hold_rival(rival_pos);
  } else {
    read_record(promo_stem, rival_pos);
  }
}
