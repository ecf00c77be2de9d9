/*
 * Shows the player's training camp over the business office and routes its buttons. The
 * constructor places the controls on the camp_territory layout rows and wires the clicks;
 * Form_Load opens the screen over the office and draws it once from promo_rec through show_camp.
 * One button, cmdtrain1, serves two states: the caption that show_camp gives it decides whether a
 * click opens a camp or improves it. Opening, renaming, improving and changing the trainer are
 * handed to other forms, while closing writes the promotion record here and then returns to the
 * office.
 */
#include "business/frmCamp.h"

#include <string>

#include "business/camp_territory.h"
#include "business/fed_office.h"
#include "business/frmCampTrainer.h"
#include "business/frmTrainImprove.h"
#include "business/frmTrainName.h"
#include "core/globals.h"
#include "core/record_codec.h"
#include "core/text.h"
#include "games/questions.h"

using namespace core;

namespace {

using namespace camp_territory::layout;

// Tool tip that cmdtrain1 gets once a camp exists and the button reads Improve.
constexpr const char* improve_tip = "Click here to improve the facilites of the camp.";

}  // namespace

frmCamp::frmCamp() : Form("frmCamp") {
  set_caption("Tarnvale : Training Camp");
  set_size(screen_width, screen_height);
  //  control              left   top  width  height
  imgback.place(0, 0, screen_width, screen_height);
  lbltitle.place(240, 240, 7920, 480);
  // Each label and value is 300 high and set 60 below its row, which centres it on that row's
  // 420-high button: (420 - 300) / 2 = 60.
  lblstatus.place(label_left, row(0) + 60, label_width, 300);
  txtstatus.place(value_left, row(0) + 60, value_width, 300);
  lbltrainlevel.place(label_left, row(1) + 60, label_width, 300);
  txttrainlevel.place(value_left, row(1) + 60, value_width, 300);
  lbltrainhead.place(label_left, row(2) + 60, label_width, 300);
  txttrainhead.place(value_left, row(2) + 60, value_width, 300);
  lblnext.place(label_left, row(3) + 60, label_width, 300);
  txtnext.place(value_left, row(3) + 60, value_width, 300);
  // The divider sits one button height (420) above the first row of buttons.
  lbldiv.place(button_left, row(0) - 420, button_width, 300);
  cmdtrain1.place(button_left, row(0), button_width, 420);
  cmdtrainhead.place(button_left, row(1), button_width, 420);
  cmdtrainrename.place(button_left, row(2), button_width, 420);
  cmdtrainclose.place(button_left, row(3), button_width, 420);
  cmdback.place(button_left, row(4) + 300, button_width, 480);

  camp_territory::style_screen(
      lbltitle, "Training Camp", lbldiv,
      {{&lblstatus, &txtstatus, "Status", "The status of your camp"},
       {&lbltrainlevel, &txttrainlevel, "Facilities", "This is how good the facilities are of your training camp."},
       {&lbltrainhead, &txttrainhead, "Head Trainer", "This is the head trainer of your training camp."},
       {&lblnext, &txtnext, "Next Graduates",
        "When the next batch of graduates are expected to graduate to your roster"}});
  cmdtrain1.set_caption("Open");
  cmdtrainhead.set_caption("Change Trainer");
  cmdtrainhead.set_tool_tip("Click here to change the trainer of your camp.");
  cmdtrainrename.set_caption("Rename");
  cmdtrainrename.set_tool_tip("Click here to rename your training camp");
  cmdtrainclose.set_caption("Close");
  cmdtrainclose.set_tool_tip("Click here to close the camp.");
  cmdback.set_caption("Back");

  cmdtrain1.on_click([this] { cmdtrain1_Click(); });
  cmdtrainhead.on_click([this] { cmdtrainhead_Click(); });
  cmdtrainrename.on_click([this] { cmdtrainrename_Click(); });
  cmdtrainclose.on_click([this] { cmdtrainclose_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmCamp::Form_Load() {
  // If the screen cannot be opened over the office, it leaves by the same path as Back, before
  // anything is drawn or shown.
  if (!camp_territory::open_over_office(*this, imgback)) {
    cmdback_Click();
    return;
  }
  show_camp();
  show();
}

// Drawn once from the record; afterwards the dialogs keep the labels.
void frmCamp::show_camp() {
  const PromotionRecord& fed = promo_rec;
  // A camp exists exactly when the trimmed name differs from none_text; closing writes none_text
  // into the name, and that is how this test sees the camp as gone.
  if (trim(fed.camp_name) != none_text) {
    lbltitle.set_caption(trim(fed.camp_name));
    txttrainhead.set_caption(camp_territory::staff_name(fed.camp_trainer));
    txttrainlevel.set_caption(camp_territory::facility_text(fed.camp_facilities));
    cmdtrain1.set_caption("Improve");
    cmdtrain1.set_tool_tip(improve_tip);
    if (fed.camp_facilities == 4) cmdtrain1.set_enabled(false);
    // Only a running camp shows a graduation month, worked out from the stored camp_graduation
    // against the current game_date; otherwise the status reads as inactive.
    if (camp_territory::camp_running(fed)) {
      txtstatus.set_caption("Open");
      txtnext.set_caption(camp_territory::graduation_month(fed.camp_graduation, game_date));
    } else {
      txtstatus.set_caption("Open But Inactive");
      txtnext.set_caption("-");
    }
    return;
  }
  // With no camp, the buttons that need one are hidden, so cmdtrain1 reading Open is the only
  // action left besides Back.
  lbltitle.set_caption("Training Camp");
  cmdtrainhead.set_visible(false);
  cmdtrainrename.set_visible(false);
  cmdtrainclose.set_visible(false);
  cmdtrain1.set_caption("Open");
  cmdtrain1.set_tool_tip("Click here to open a camp.");
  txtstatus.set_caption("No Camp Available");
  txttrainlevel.set_caption("-");
  txttrainhead.set_caption("-");
  txtnext.set_caption("-");
}

void frmCamp::cmdtrain1_Click() {
  // The caption is the only state this dispatch reads, so the exact text "Open" set in show_camp
  // must stay in step with this comparison.
  if (cmdtrain1.caption() == "Open") {
    open_camp();
  } else {
    improve_camp();
  }
}

// The name is asked for next, and the camp is charged once it is accepted.
void frmCamp::open_camp() {
  // The promotion is read afresh so the cost message reflects current facilities; a nonzero level
  // remains after a camp was closed without being sold.
  if (!fed_office::read_player_promotion()) return;
  const std::string cost = promo_rec.camp_facilities != 0 ? "You will be able to use the existing facilities!"
                                                          : "The new facilities will cost an initial $100,000!";
  if (forms::msg_box("Are you sure?\n\r" + cost, forms::Buttons::yes_no, forms::Icon::none, "Confirm") !=
      forms::Answer::yes) {
    return;
  }
  // The static flag tells frmTrainName it is opening rather than renaming, so it must be set
  // before the form loads.
  frmTrainName::rename = false;
  forms::load<frmTrainName>();
}

void frmCamp::improve_camp() { forms::load<frmTrainImprove>(); }

void frmCamp::cmdtrainrename_Click() {
  frmTrainName::rename = true;
  forms::load<frmTrainName>();
}

void frmCamp::cmdtrainhead_Click() { forms::load<frmCampTrainer>(); }

// The graduation month stays as it is; facilities that are not sold wait for
// a later camp. The sale is announced once it is on file.
void frmCamp::cmdtrainclose_Click() {
  // Declining the first question cancels everything; the second only decides whether the
  // facilities are sold along with the closing.
  if (!questions::ask(questions::close_camp)) return;
  const bool sell = questions::ask(questions::sell_camp);
  int32_t paid = 0;
  if (!fed_office::store_player_promotion([&](PromotionRecord& fed) {
        fed.camp_name = fixed_text(none_text, 25);
        fed.camp_trainer = 0;
        if (!sell) return;
        // The sale value must be taken before camp_facilities is zeroed on the next lines; paid is
        // captured by reference so the message below can report it.
        paid = camp_territory::camp_sale_value(fed.camp_facilities);
        camp_territory::add_money(fed, paid);
        fed.camp_facilities = 0;
      })) {
    // If the store fails, the screen stays open and no sale is announced.
    return;
  }
  if (sell) {
    forms::msg_box("You get $" + std::to_string(paid) + " from the sale!", forms::Buttons::ok, forms::Icon::none,
                   "Income");
  }
  camp_territory::back_to_office(*this);
}

void frmCamp::cmdback_Click() { camp_territory::back_to_office(*this); }
