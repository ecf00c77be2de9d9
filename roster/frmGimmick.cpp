/*
 * Runs the gimmick-change dialog for the worker the roster screen left in wres_rec. Form_Load
 * disables the roster, reads the player's promotion risk into risk_ and fills the current,
 * proposed and choice fields. Make Change stores the proposal and judges it at once: a change too
 * soon after the last one, or a poor suitability score, draws the worker's objection or
 * creative-control veto, and a product that is not risky enough draws the assistant's warning, all
 * by mail. Every write goes through store_worker, which puts wres_rec back if the slot change is
 * undone. Back re-enables the roster.
 */
#include "roster/frmGimmick.h"

#include <array>
#include <initializer_list>

#include "core/dates.h"
#include "core/gimmick_suitability.h"
#include "core/gimmicks.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmRoster.h"

using namespace core;

namespace gimmick_change {
namespace {

constexpr int form_width = 7200, form_height = 4440;
constexpr int label_left = 360, label_width = 1800, value_left = 2280, value_width = 4560;
constexpr int button_top = 3720, button_width = 2040, button_height = 480;

// The assistant warns that the product is not risky enough for a gimmick
// below the risk it needs; the Streaker's need depends on the worker.
constexpr int16_t streaker = 178;
// The Streaker's floor depends on the worker's gender. At risk 80, a woman (floor 95) gets the
// warning and a man (floor 75) does not.
constexpr int16_t streaker_floor_men = 75, streaker_floor_women = 95;

// The ending of the assistant's warning about gimmick n for this worker at
// this risk, or "" when the product is risky enough.
std::string risk_warning(int16_t n, bool female, int16_t risk) {
  if (n == streaker) {
    if (female && risk < streaker_floor_women)
      return " may be ineffective - our product isn't risky enough to have half-naked women running around.";
    if (!female && risk < streaker_floor_men)
      return " may be ineffective - our product isn't risky enough to have half-naked men running around.";
    return {};
  }
  // Every other gimmick is compared with its own floor from the catalogue.
  if (risk < core::gimmick_risk_floor(n)) return " may be ineffective - our product isn't risky enough to do it justice.";
  return {};
}

void mail_from_worker(const WrestlerRecord& w, const std::string& text) {
  add_mail(trim(w.name), text, trim(w.picture));
}

// This clears both the pending gimmick and its score, leaving nothing to apply at the next
// appearance.
void withdraw(WrestlerRecord& w) {
  w.proposed_gimmick = no_proposed_gimmick;
  w.proposed_gimmick_score = 0;
}

}  // namespace
}  // namespace gimmick_change

frmGimmick::frmGimmick() : Form("frmGimmick") {
  using namespace gimmick_change;
  set_caption("Tarnvale: Gimmick Change");
  set_size(form_width, form_height);
  //  control        left            top           width                    height
  imgback.place(0, 0, form_width, form_height);
  lblheader.place(0, 240, form_width, 520);
  lblcurrent.place(label_left, 1080, label_width, 300);
  txtcurrent.place(value_left, 1080, value_width, 300);
  lblsched.place(label_left, 1500, label_width, 300);
  txtsched.place(value_left, 1500, value_width, 300);
  lblnew.place(label_left, 1960, label_width, 300);
  cmbnew.place(value_left, 1900, value_width, 360);
  lblinfo.place(label_left, 2600, form_width - 2 * label_left, 1200);
  cmdchange.place(label_left, button_top, button_width, button_height);
  // Cancel is centred at (7200 - 2040) / 2 = 2580, and Back ends 360 from the right edge, at 4800.
  cmdcancel.place((form_width - button_width) / 2, button_top, button_width, button_height);
  cmdback.place(form_width - label_left - button_width, button_top, button_width, button_height);

  lblheader.set_caption("Gimmick Change");
  set_title_style(lblheader, 16);
  lblcurrent.set_caption("Current");
  lblcurrent.set_tool_tip("This is the worker's current gimmick");
  lblsched.set_caption("Proposed Change");
  lblsched.set_tool_tip("This is the gimmick that the worker will be changing to on his next appearance");
  lblnew.set_caption("Change To");
  lblnew.set_tool_tip(
      "This is the gimmick you want to change the worker to (much click 'make change' to set it)");
  for (forms::Label* label : {&lblcurrent, &lblsched, &lblnew}) {
    set_heading_style(*label);
  }
  for (forms::Label* value : {&txtcurrent, &txtsched}) {
    value->set_font_bold(true);
    value->set_fore_color(light_text);
  }
  cmbnew.set_editable(false);
  cmbnew.set_sorted(true);
  lblinfo.set_caption(
      "Note: Proposed gimmick changes happen the next time the worker appears on-screen. If you want your gimmick "
      "change to include a turn, it is better to make the turn first, then make the gimmick change.");
  lblinfo.set_fore_color(light_text);
  cmdchange.set_caption("Make Change");
  cmdchange.set_default(true);
  cmdcancel.set_caption("Cancel Change");
  cmdback.set_caption("Back");

  cmdchange.on_click([this] { cmdchange_Click(); });
  cmdcancel.on_click([this] { cmdcancel_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

std::string frmGimmick::gimmick_name(int16_t n) { return core::gimmick_name(n); }
int16_t frmGimmick::gimmick_number(const std::string& text) { return core::gimmick_number(text); }
int16_t frmGimmick::group_gimmick(int16_t n) { return core::group_gimmick(n); }

void frmGimmick::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The roster stays disabled until cmdback_Click enables it again.
  if (forms::is_loaded<frmRoster>()) forms::instance<frmRoster>().set_enabled(false);
  // risk_ is cleared first, so a promotion file that fails to open or lacks the player's promotion
  // leaves no risk, and no warning is given.
  risk_.reset();
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; }))
      risk_ = promo_rec.risk;
    close_file(promo_stem);
  }
  fill_gimmick_screen();
  show();
}

// ---- The buttons ---------------------------------------------------------------

void frmGimmick::cmdchange_Click() {
  using namespace gimmick_change;
  const int16_t n = new_gimmick_number();
  const int16_t current = slot_gimmick(player_fed_id);
  // Choosing the current gimmick makes no proposal; a pending one is withdrawn, and nothing is
  // written when none is pending.
  if (n == current) {
    if (wres_rec.proposed_gimmick != no_proposed_gimmick) store_worker([] { gimmick_change::withdraw(wres_rec); });
    return cmdback_Click();
  }
  // The proposal and its score are set before any check, so an objection without creative control
  // leaves the proposal standing.
  store_worker([this, n] {
    WrestlerRecord& w = wres_rec;
    const int16_t score = gimmick_suitability(n);
    w.proposed_gimmick = n;
    w.proposed_gimmick_score = score;
    const bool creative = w.creative_control != 0;
    if (game_date - 90 < w.gimmick_date) {
      if (creative) {
        mail_from_worker(w, "This gimmick change is too soon, and so i am using my creative control to stop it "
                            "happening.");
        withdraw(w);
      } else {
        mail_from_worker(w, "I'm against this proposed gimmick change...it hasn't been very long since my last one, "
                            "which was on " + format_date(w.gimmick_date, "dd mmmm yyyy") + "!");
      }
      return;
    }
    // Only scores of -3 or lower draw a reaction; a score of -2 passes.
    if (score < -2) {
      if (creative) {
        mail_from_worker(w, "I don't want this gimmick change, and so am using my creative control to block it.");
        withdraw(w);
      } else {
        mail_from_worker(w, "I don't think the new gimmick you want me to have is a very good idea.");
      }
    }
    if (!risk_) return;
    // Here a gender of 0 is treated as female when choosing the Streaker's floor.
    const std::string ending = risk_warning(n, w.gender == 0, *risk_);
    if (!ending.empty()) add_mail("Maelis", "The new gimmick you're proposing for " + trim(w.name) + ending, "Maelis");
  });
  cmdback_Click();
}

void frmGimmick::cmdcancel_Click() {
  store_worker([] { gimmick_change::withdraw(wres_rec); });
  cmdback_Click();
}

// The roster is enabled again as it was left, not redrawn.
void frmGimmick::cmdback_Click() {
  if (forms::is_loaded<frmRoster>()) forms::instance<frmRoster>().set_enabled(true);
  unload();
}

// ---- Private routines ------------------------------------------------------------

void frmGimmick::show_current_gimmick() { txtcurrent.set_caption(gimmick_name(slot_gimmick(player_fed_id))); }

// The proposal is shown by name even when none is pending.
void frmGimmick::show_proposed_gimmick() { txtsched.set_caption(gimmick_name(wres_rec.proposed_gimmick)); }

int16_t frmGimmick::new_gimmick_number() const { return gimmick_number(cmbnew.text()); }

void frmGimmick::fill_gimmick_screen() {
  show_current_gimmick();
  show_proposed_gimmick();
  cmbnew.clear();
  // The list holds gimmicks 0 to gimmick_count inclusive, leaving out unique_gimmick.
  for (int16_t n = 0; n <= gimmick_count; ++n)
    if (n != unique_gimmick) cmbnew.add_item(gimmick_name(n));
  const std::string current = trim(txtcurrent.caption());
  // The unique gimmick is not in the list, so a worker who has it starts with gimmick 0 selected.
  cmbnew.set_text(current == gimmick_name(unique_gimmick) ? gimmick_name(0) : current);
  // Cancel is only disabled here; the dialog is filled afresh each time it loads.
  if (wres_rec.proposed_gimmick == no_proposed_gimmick) cmdcancel.set_enabled(false);
}

void frmGimmick::store_worker(const std::function<void()>& change) {
  // This copy is what the put-back restores if the slot change is undone.
  const WrestlerRecord before = wres_rec;
  // The roster keeps the worker file open while it is shown.
  const bool was_open = wres_file != 0 && !raw_path(wres_file).empty();
  // A change undone puts the worker shown back as the slot has him; one
  // that stands after a later failure keeps him as changed.
  change_slot_or_put_back(data_folder, [&] {
    change();
    // change() runs before any file is opened. The worker file is opened and closed here only when
    // the roster did not already have it open.
    if (!was_open && !open_file(wres_stem)) return false;
    const bool written = write_record(wres_stem, wres_pos);
    if (!was_open) close_file(wres_stem);
    return written;
  }, [&] { wres_rec = before; });
  // A failure closed the roster's file, whichever way it went.
  if (was_open && raw_path(wres_file).empty()) open_file(wres_stem);
}
