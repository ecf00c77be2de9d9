/*
 * Offers the player two ways to buy out the rival held in promo_rec and carries out the chosen
 * one. Form_Load prices both options from the rival's record. cmddoit_Click checks the player's
 * funds, then hands the whole change to make_the_deal, which runs every write inside
 * change_slot_or_put_back so that a failure leaves the slot as it was. promo_rec and promo_pos are
 * shared with the office: on a return to the office they must hold the rival again, and on success
 * the office is unloaded along with this form.
 */
#include "rivals/frmTakeover.h"

#include <string>

#include "business/fed_office.h"
#include "core/closure.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"
#include "rivals/frmOtherFed.h"
#include "rivals/rival_deals.h"
#include "rivals/rival_dialogs.h"

using namespace core;

namespace {

constexpr int tk_width = 8400;
// Goodwill changes passed to change_goodwill: destruction costs twice the goodwill of a complete
// takeover.
constexpr int tk_goodwill_complete = -25;
constexpr int tk_goodwill_destruction = -50;

}  // namespace

frmTakeover::frmTakeover() : Form("frmTakeover") {
  set_caption("Tarnvale : Takeover Bid");
  set_size(tk_width, 4800);
  //  control              left   top  width  height
  imgback.place(0, 0, tk_width, 4800);
  lbltitle.place(240, 180, 7920, 480);
  opt1.place(360, 840, 3600, 360);
  lbl1.place(4560, 870, 3480, 300);
  lbldesc1.place(720, 1260, 7320, 660);
  opt2.place(360, 2160, 3600, 360);
  lbl2.place(4560, 2190, 3480, 300);
  lbldesc2.place(720, 2580, 7320, 660);
  cmddoit.place(1320, 3840, 2640, 480);
  cmdback.place(4440, 3840, 2640, 480);

  lbltitle.set_caption("Takeover Bid");
  set_title_style(lbltitle, 16);
  opt1.set_caption("Complete Takeover");
  opt1.set_tool_tip("Click here to select \"Complete Takeover\"");
  opt2.set_caption("Corporate Destruction");
  opt2.set_tool_tip("Click here to select \"Corporate Destruction\"");
  lbl1.set_caption("Cost : $???");
  lbl1.set_tool_tip("The cost of this option.");
  lbl2.set_caption("Cost : $???");
  lbl2.set_tool_tip("The cost of this option");
  lbldesc1.set_caption(
      "With a complete takeover, you pay off all the debts of the company, and get all their wrestlers, titles, and "
      "stables under your control.");
  lbldesc2.set_caption(
      "With corporate destruction, you buy up the entire company, then close it, making all contracts null and "
      "void.");
  for (forms::OptionButton* option : {&opt1, &opt2}) {
    set_heading_style(*option);
  }
  for (forms::Label* text : {&lbl1, &lbl2, &lbldesc1, &lbldesc2}) text->set_fore_color(light_text);
  cmddoit.set_caption("Make the deal!");
  cmddoit.set_tool_tip("Click to make the deal.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Click to go back without making an offer.");

  cmddoit.on_click([this] { cmddoit_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmTakeover::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  rival_dialogs::disable_office();
  const PromotionRecord& rival = promo_rec;
  // A rival in debt has negative money, so this cost is the debt. Money of -50,000 gives a cost of
  // 50,000, and a rival holding 20,000 gives -20,000.
  complete_takeover_cost = -rival.money;
  // Adds the worker and staff costs from finance[1]: money of -50,000 with 30,000 and 10,000 gives
  // 90,000.
  destruction_cost = -rival.money + rival.finance[1].worker_costs + rival.finance[1].staff_costs;
  lbl1.set_caption("Cost : $" + fed_office::blank_led(complete_takeover_cost));
  lbl2.set_caption("Cost : $" + fed_office::blank_led(destruction_cost));
  // Complete Takeover starts selected, so the deal button always has an option to act on.
  opt1.set_value(true);
  show();
}

void frmTakeover::cmdback_Click() { rival_dialogs::back_to_office(*this); }

// Everything is checked before anything is written; the deal then changes
// the slot as one whole, and is reported done only once it is.
void frmTakeover::cmddoit_Click() {
  const int16_t rival_id = promo_rec.id;
  const int32_t rival_pos = promo_pos;
  const bool complete = opt1.value();
  const int32_t cost = complete ? complete_takeover_cost : destruction_cost;
  const bool player_found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  const int32_t money = promo_rec.money;
  if (!player_found || money < cost) {
    // The search replaced the rival in promo_rec, so it is reloaded before leaving. Without a
    // player record the form closes with no message.
    read_record(promo_stem, rival_pos);
    if (player_found) {
      forms::msg_box("You cannot afford the cost!", forms::Buttons::ok, forms::Icon::exclamation, "Error!");
    }
    cmdback_Click();
    return;
  }
  if (!make_the_deal(rival_id, rival_pos, money, cost, complete)) {
    // A failed deal can leave promo_rec off the rival or promos.dat closed; hold_rival puts both
    // back as the office expects.
    if (forms::is_loaded<frmOtherFed>()) forms::instance<frmOtherFed>().hold_rival(rival_pos);
    cmdback_Click();
    return;
  }
  forms::msg_box("Takeover completed!", forms::Buttons::ok, forms::Icon::exclamation, "Done!");
  // On success the rival is closed, so the office is unloaded rather than returned to.
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().show();
  if (forms::is_loaded<frmOtherFed>()) forms::instance<frmOtherFed>().unload();
  unload();
}

// The player's money, the rival marked closed, its people, titles and
// stables, the goodwill, and the closure of the rival with its TV shows.
// The goodwill the deal costs is taken in the loaded game record: a deal
// undone puts it back, one that stands keeps it, as the slot does.
bool frmTakeover::make_the_deal(int16_t rival_id, int32_t rival_pos, int32_t player_money, int32_t cost,
                                bool complete) {
  const int32_t player_pos = promo_pos;
  // A snapshot of the loaded game record. The second lambda restores it when the slot is put back,
  // which undoes the goodwill change.
  const GameInfoRecord info_before = gameinfo_rec;
  return change_slot_or_put_back(data_folder, [&] {
    promo_rec.money = player_money - cost;
    if (!write_record(promo_stem, player_pos)) return false;
    // Re-reads the rival and checks its id, so the closed name is written only over this rival's
    // record.
    if (!read_record(promo_stem, rival_pos) || promo_rec.id != rival_id) return false;
    promo_rec.name = fixed_text(std::string(closed_marker), 40);
    // The player is read back to get its size for take_over_workers.
    if (!write_record(promo_stem, rival_pos) || !read_record(promo_stem, player_pos)) return false;
    const int16_t player_size = promo_rec.size;
    // The clean-ups open "promos.dat" themselves.
    close_file(promo_stem);
    const bool people = complete ? rival_deals::take_over_workers(rival_id, player_size) &&
                                       rival_deals::take_over_belts_and_stables(rival_id)
                                 : rival_deals::make_redundant(rival_id);
    if (!people || !rival_deals::change_goodwill(complete ? tk_goodwill_complete : tk_goodwill_destruction))
      return false;
    close_marked_promotions();
    // Repeats until delete_marked_tv_shows reports true; the loop has no other exit.
    while (!delete_marked_tv_shows()) {
    }
    return true;
  }, [&] { gameinfo_rec = info_before; });
}
