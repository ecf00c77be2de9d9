/*
 * Shows the player's development territory over the business office and routes its buttons, in the
 * same layout as the training camp. show_territory draws it once from promo_rec, and the caption
 * it gives cmdtrain1 decides whether a click opens or closes the territory. Opening only confirms
 * the cost and hands over to frmDevName, which charges and names it. Closing clears the name and
 * booker and releases the development roster as one slot change, rereading the promotion if that
 * change is undone.
 */
#include "business/frmDev.h"

#include <string>

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmDevName.h"
#include "business/frmFedBooker.h"
#include "business/frmFedRoster.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"

using namespace core;

namespace {

using namespace camp_territory::layout;

// Tool tip that cmdtrain1 gets once a territory exists and the button reads Close.
constexpr const char* close_tip = "Click here to close your territory.";

}  // namespace

frmDev::frmDev() : Form("frmDev") {
  set_caption("Tarnvale : Development Territory");
  set_size(screen_width, screen_height);
  //  control              left   top  width  height
  imgback.place(0, 0, screen_width, screen_height);
  lbltitle.place(240, 240, 7920, 480);
  // Labels and values sit 60 below their row so that the 300-high text centres on the 420-high
  // button beside it.
  lblstatus.place(label_left, row(0) + 60, label_width, 300);
  txtstatus.place(value_left, row(0) + 60, value_width, 300);
  lbltrainhead.place(label_left, row(1) + 60, label_width, 300);
  txttrainhead.place(value_left, row(1) + 60, value_width, 300);
  lbldiv.place(button_left, row(0) - 420, button_width, 300);
  cmdtrain1.place(button_left, row(0), button_width, 420);
  cmdtrainhead.place(button_left, row(1), button_width, 420);
  cmdtrainrename.place(button_left, row(2), button_width, 420);
  cmdroster.place(button_left, row(3), button_width, 420);
  cmdback.place(button_left, row(4) + 300, button_width, 480);

  camp_territory::style_screen(
      lbltitle, "Development Territory", lbldiv,
      {{&lblstatus, &txtstatus, "Status", "The status of your camp"},
       {&lbltrainhead, &txttrainhead, "Head Booker", "This is the head booker of your development territory."}});
  cmdtrain1.set_caption("Open");
  cmdtrainhead.set_caption("Change Booker");
  cmdtrainhead.set_tool_tip("Click here to change the booker");
  cmdtrainrename.set_caption("Rename");
  cmdtrainrename.set_tool_tip("Click here to rename your training camp");
  cmdroster.set_caption("View Roster");
  cmdroster.set_tool_tip("Click here to view your roster");
  cmdback.set_caption("Back");

  cmdtrain1.on_click([this] { cmdtrain1_Click(); });
  cmdtrainhead.on_click([this] { cmdtrainhead_Click(); });
  cmdtrainrename.on_click([this] { cmdtrainrename_Click(); });
  cmdroster.on_click([this] { cmdroster_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmDev::Form_Load() {
  // If the screen cannot be opened over the office, it leaves by the same path as Back before
  // drawing anything.
  if (!camp_territory::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  show_territory();
  show();
}

// Drawn once from the record; afterwards the dialogs keep the labels.
void frmDev::show_territory() {
  const PromotionRecord& fed = promo_rec;
  // A territory exists exactly when the trimmed name differs from none_text, which close_territory
  // writes back in.
  if (trim(fed.dev_name) != none_text) {
    lbltitle.set_caption(trim(fed.dev_name));
    txttrainhead.set_caption(camp_territory::staff_name(fed.dev_booker));
    cmdtrain1.set_caption("Close");
    cmdtrain1.set_tool_tip(close_tip);
    // A territory with booker id 0 counts as open but without a booker.
    txtstatus.set_caption(fed.dev_booker != 0 ? "Open" : "Open But No Booker");
    return;
  }
  lbltitle.set_caption("Development Territory");
  cmdtrainhead.set_visible(false);
  cmdtrainrename.set_visible(false);
  cmdroster.set_visible(false);
  cmdtrain1.set_caption("Open");
  cmdtrain1.set_tool_tip("Click here to open a territory.");
  txtstatus.set_caption("No Territory Available");
  txttrainhead.set_caption("-");
}

void frmDev::cmdtrain1_Click() {
  // The caption is the only state read here, so it must match the exact text "Open" set by
  // show_territory.
  if (cmdtrain1.caption() == "Open") {
    open_territory();
  } else {
    close_territory();
  }
}

// The name is asked for next, and the territory is charged once it is accepted.
void frmDev::open_territory() {
  if (forms::msg_box("Are you sure?\n\rOpening a new territory will cost $500,000 in admin costs!",
                     forms::Buttons::yes_no, forms::Icon::none, "Confirm") != forms::Answer::yes) {
    return;
  }
  // The static flag tells frmDevName that it is opening a territory, so it must be set before the
  // form loads.
  frmDevName::rename = false;
  forms::load<frmDevName>();
}

// The promotion and its development workers change as one; nothing is refunded.
void frmDev::close_territory() {
  if (!questions::ask(questions::close_territory)) return;
  // Closed undone, the promotion is read back as the slot has it.
  const bool closed = change_slot_or_put_back(data_folder, [] {
    int16_t size = 0;
    // The promotion's size is captured during the store and passed to the roster release, which
    // runs only if the store succeeded, because && stops at the first false.
    return fed_office::store_player_promotion([&size](PromotionRecord& fed) {
             // Width 35 matches the territory_name_width that frmDevName uses for the name.
             fed.dev_name = fixed_text(none_text, 35);
             fed.dev_booker = 0;
             size = fed.size;
           }) &&
           camp_territory::release_development_roster(size);
  }, [] { fed_office::read_player_promotion(); });
  // If the change is undone, the screen stays open with its labels as they were.
  if (!closed) return;
  camp_territory::back_to_office(*this);
}

void frmDev::cmdtrainrename_Click() {
  frmDevName::rename = true;
  forms::load<frmDevName>();
}

void frmDev::cmdtrainhead_Click() { forms::load<frmFedBooker>(); }
void frmDev::cmdroster_Click() { forms::load<frmFedRoster>(); }

void frmDev::cmdback_Click() { camp_territory::back_to_office(*this); }
