/*
 * Shows the state of the player's promotion and leads to each business setting. The constructor
 * lays out two columns of labels, values and buttons and wires each button's click. Form_Load
 * skins the screen, fills it through fill_stats and hides the main screen. fill_stats reads the
 * promotion into the shared promo_rec and promo_pos, then reads the game-info and staff files to
 * find the owner. The level buttons set merch before loading frmFedMerch, which reads it on load.
 * Back writes the pictures and split names, shows the main screen again and unloads.
 */
#include "business/frmFed.h"

#include <initializer_list>

#include "business/fed_office.h"
#include "business/frmCamp.h"
#include "business/frmDev.h"
#include "business/frmApproval.h"
#include "business/frmFedMerch.h"
#include "business/frmFedName.h"
#include "business/frmFedProd.h"
#include "business/frmFedSponsor.h"
#include "business/frmFedValue.h"
#include "core/dates.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/record_codec.h"
#include "core/records.h"
#include "core/text.h"
#include "games/frmFedLogo.h"
#include "games/frmNetBanner.h"
#include "games/skinning.h"
#include "mainscreen/frmMainScreen.h"

using namespace core;

namespace {

// Two columns: the promotion on the left, its controls on the right.
constexpr int fed_left = 240;
// Value column of the left half. Its labels start at fed_left and are 2280 wide, so they end at
// 2520 and leave a 120 gap before the values.
constexpr int fed_value_left = 2640;
constexpr int fed_value_width = 2400;
constexpr int fed_right = 5520;
constexpr int fed_right_value = 7800;
constexpr int fed_change_left = 10080;
constexpr int fed_row_step = 360;
// Top of row n below a section top, with rows 360 apart: fed_row(1020, 2) is 1740.
constexpr int fed_row(int top, int n) { return top + n * fed_row_step; }
constexpr int fed_upper_top = 1020;
constexpr int fed_lower_top = 4200;

constexpr const char* fed_unknown_owner = "Unknown";

}  // namespace

frmFed::frmFed() : Form("frmFed") {
  set_caption("Tarnvale : Business");
  set_size(11520, 7560);
  //  control              left   top  width  height
  imgback.place(0, 0, 11520, 7560);
  lbltitle.place(240, 180, 11040, 480);

  lblinfo.place(fed_left, fed_upper_top - 360, 4800, 300);
  lblowner.place(fed_left, fed_row(fed_upper_top, 0), 2280, 300);
  txtowner.place(fed_value_left, fed_row(fed_upper_top, 0), fed_value_width, 300);
  lblmoney.place(fed_left, fed_row(fed_upper_top, 1), 2280, 300);
  txtmoney.place(fed_value_left, fed_row(fed_upper_top, 1), fed_value_width, 300);
  lblsize.place(fed_left, fed_row(fed_upper_top, 2), 2280, 300);
  txtsize.place(fed_value_left, fed_row(fed_upper_top, 2), fed_value_width, 300);
  lblimage.place(fed_left, fed_row(fed_upper_top, 3), 2280, 300);
  txtimage.place(fed_value_left, fed_row(fed_upper_top, 3), fed_value_width, 300);
  lblbase.place(fed_left, fed_row(fed_upper_top, 4), 2280, 300);
  txtbase.place(fed_value_left, fed_row(fed_upper_top, 4), fed_value_width, 300);
  lblperformance.place(fed_left, fed_row(fed_upper_top, 5), 2280, 300);
  txtperformance.place(fed_value_left, fed_row(fed_upper_top, 5), fed_value_width, 300);

  lblonair.place(fed_right, fed_upper_top - 360, 5760, 300);
  // Each right-hand row sits a further 60 lower than the one before, so these rows are 420 apart
  // and each 360-high Change button fits. Row 0's button spans 1020 to 1380 and row 1's starts at
  // 1440, with each label 60 below its button's top.
  lblrisk.place(fed_right, fed_row(fed_upper_top, 0) + 60, 2160, 300);
  txtrisk.place(fed_right_value, fed_row(fed_upper_top, 0) + 60, 2160, 300);
  cmdrisk.place(fed_change_left, fed_row(fed_upper_top, 0), 1200, 360);
  lblprod.place(fed_right, fed_row(fed_upper_top, 1) + 120, 2160, 300);
  txtprod.place(fed_right_value, fed_row(fed_upper_top, 1) + 120, 2160, 300);
  cmdprod.place(fed_change_left, fed_row(fed_upper_top, 1) + 60, 1200, 360);
  lbladv.place(fed_right, fed_row(fed_upper_top, 2) + 180, 2160, 300);
  txtadv.place(fed_right_value, fed_row(fed_upper_top, 2) + 180, 2160, 300);
  cmdadv.place(fed_change_left, fed_row(fed_upper_top, 2) + 120, 1200, 360);
  lblmerch.place(fed_right, fed_row(fed_upper_top, 3) + 240, 2160, 300);
  txtmerch.place(fed_right_value, fed_row(fed_upper_top, 3) + 240, 2160, 300);
  cmdmerch.place(fed_change_left, fed_row(fed_upper_top, 3) + 180, 1200, 360);
  // Sponsors takes row 5 at 2820, below the merchandising button, which spans 2280 to 2640.
  cmdsponsors.place(fed_right, fed_row(fed_upper_top, 5), 5760, 480);

  lblfedcontrols.place(fed_left, fed_lower_top - 360, 4800, 300);
  cmdname.place(fed_left, fed_row(fed_lower_top, 0), 4800, 420);
  // The lower buttons are 420 high and 540 apart, so they are stepped by fixed offsets rather than
  // by fed_row.
  cmdcamp.place(fed_left, fed_row(fed_lower_top, 0) + 540, 4800, 420);
  cmddev.place(fed_left, fed_row(fed_lower_top, 0) + 1080, 4800, 420);
  // Owner Information and its button start at 6180 and 6540, below the Development Territory
  // button, which ends at 5700.
  lblownerinfo.place(fed_left, fed_lower_top + 1980, 4800, 300);
  cmdapproval.place(fed_left, fed_lower_top + 2340, 4800, 420);

  lblgfx.place(fed_right, fed_lower_top - 360, 5760, 300);
  lbllogo.place(fed_right, fed_row(fed_lower_top, 0) + 60, 2160, 300);
  txtlogo.place(fed_right_value, fed_row(fed_lower_top, 0) + 60, 2160, 300);
  cmdlogo.place(fed_change_left, fed_row(fed_lower_top, 0), 1200, 360);
  lblnet.place(fed_right, fed_row(fed_lower_top, 1) + 120, 2160, 300);
  txtnet.place(fed_right_value, fed_row(fed_lower_top, 1) + 120, 2160, 300);
  cmdnet.place(fed_change_left, fed_row(fed_lower_top, 1) + 60, 1200, 360);
  lblsplit.place(fed_right, fed_row(fed_lower_top, 2) + 240, 5760, 300);
  forms::Label* numbers[] = {&lbl1, &lbl2, &lbl3, &lbl4};
  forms::TextBox* splits[] = {&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4};
  for (int i = 0; i < 4; ++i) {
    // Lays the four splits out two by two: i % 2 picks the column and i / 2 the row, 420 lower.
    // For i = 3, left is 5520 + 2940 = 8460 and top is 5280 + 300 + 420 = 6000. Each number label
    // sits 30 lower than its box.
    const int left = fed_right + (i % 2) * 2940;
    const int top = fed_row(fed_lower_top, 3) + 300 + (i / 2) * 420;
    numbers[i]->place(left, top + 30, 300, 300);
    splits[i]->place(left + 360, top, 2400, 360);
  }
  // Back, at 6720, lies below the second split row, which ends at 6360.
  cmdback.place(fed_right, fed_lower_top + 2520, 5760, 480);

  lbltitle.set_caption("Company Business");
  lbltitle.set_tool_tip("This section covers your companies business practises.");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);

  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  // Section headings get an 11-point font on top of the heading style that the field labels also
  // receive.
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblinfo, "Company Information", ""},
           {&lblonair, "Product Controls", ""},
           {&lblgfx, "Graphic Controls", ""},
           {&lblfedcontrols, "Miscellaneous Controls", ""},
           {&lblownerinfo, "Owner Information", ""},
       }) {
    c.label->set_caption(c.caption);
    c.label->set_font_size(11);
    set_heading_style(*c.label);
  }
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblowner, "Owner", "This is the owner of the company, your boss."},
           {&lblmoney, "Money", "How much money you have."},
           {&lblsize, "Size", "The current size of your company."},
           {&lblimage, "Public Image", "The current public image of your company."},
           {&lblbase, "Based In", "The country the promotion is based in"},
           {&lblperformance, "Monthly Performance", "O = Increase, X = Decrease, - = No Change"},
           {&lblrisk, "Risk Level", "This is the current risk level of your product."},
           {&lblprod, "Production Values", "This is your current level of production values."},
           {&lbladv, "Advertising", "This is the level and cost of your current advertising."},
           {&lblmerch, "Merchandising", "This is the level and cost of your current merchandising."},
           {&lbllogo, "Logo", "The company logo"},
           {&lblnet, "Internet Banner", "The graphic used for the promotion's web site"},
           {&lblsplit, "Roster Splits", "Roster splits allow you to sub-divide your roster."},
           {&lbl1, "1", ""},
           {&lbl2, "2", ""},
           {&lbl3, "3", ""},
           {&lbl4, "4", ""},
       }) {
    c.label->set_caption(c.caption);
    // An empty tool tip leaves the control without one; the buttons below use the same test.
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  txtbase.set_caption("???");
  txtadv.set_caption("Level \\ Cost p.m.");
  txtmerch.set_caption("Level \\ Cost p.m.");
  // Every value label is drawn in light_text, unlike the heading-styled labels beside it.
  for (forms::Label* value : {&txtowner, &txtmoney, &txtsize, &txtimage, &txtbase, &txtperformance, &txtrisk,
                              &txtprod, &txtadv, &txtmerch, &txtlogo, &txtnet}) {
    value->set_fore_color(light_text);
  }
  for (forms::TextBox* split : splits) {
    split->set_tool_tip("Roster splits allow you to sub-divide your roster.");
    split->set_max_length(10);  // as "promos.dat" keeps a split's name
  }

  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  for (const Button& b : std::initializer_list<Button>{
           {&cmdrisk, "Change", "Click here to change the risk level."},
           {&cmdprod, "Change", "Click here to change the production values."},
           {&cmdadv, "Change", "Click here to change the advertising level."},
           {&cmdmerch, "Change", "Click here to change the merchandising level."},
           {&cmdsponsors, "Sponsors", "Click here to deal with sponsors."},
           {&cmdlogo, "...", ""},
           {&cmdnet, "...", ""},
           {&cmdname, "Change Company Name", ""},
           {&cmdcamp, "Training Camp", "Click here to deal with your training camp"},
           {&cmddev, "Development Territory", "Click here to deal with your development territory"},
           {&cmdapproval, "Talk To Owner", ""},
           {&cmdback, "Back", ""},
       }) {
    b.button->set_caption(b.caption);
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  cmdrisk.on_click([this] { cmdrisk_Click(); });
  cmdprod.on_click([this] { cmdprod_Click(); });
  cmdadv.on_click([this] { cmdadv_Click(); });
  cmdmerch.on_click([this] { cmdmerch_Click(); });
  cmdsponsors.on_click([this] { cmdsponsors_Click(); });
  cmdlogo.on_click([this] { cmdlogo_Click(); });
  cmdnet.on_click([this] { cmdnet_Click(); });
  cmdcamp.on_click([this] { cmdcamp_Click(); });
  cmddev.on_click([this] { cmddev_Click(); });
  cmdname.on_click([this] { cmdname_Click(); });
  cmdapproval.on_click([this] { cmdapproval_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

// The main screen is hidden only after this form is shown, and only if it is loaded; Back shows it
// again.
void frmFed::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  fill_stats();
  show();
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().hide();
}

// The read's result is dropped. fill_stats tests promo_pos instead, and the picture buttons use
// promo_rec as read.
void frmFed::fed_setter() { fed_office::read_player_promotion(); }

// A promotion missing from the file leaves the screen as it was.
void frmFed::fill_stats() {
  fed_setter();
  if (promo_pos == 0) return;
  // A copy of the record, which is written back to promo_rec before merchandising and advertising
  // read it.
  const PromotionRecord fed = promo_rec;
  set_caption("Tarnvale : " + trim(fed.initials) + " Business");
  lbltitle.set_caption(trim(fed.name) + " Business");
  txtnet.set_caption(trim(fed.banner));
  txtlogo.set_caption(trim(fed.logo));
  txtmoney.set_caption("$" + std::to_string(fed.money));
  txtimage.set_caption(fed_office::blank_led(fed.image) + "%");
  txtprod.set_caption(fed_office::blank_led(fed.production) + "%");
  txtrisk.set_caption(fed_office::blank_led(fed.risk) + "%");
  txtsize.set_caption(fed_size_name(fed.size));
  if (fed.base == 1) txtbase.set_caption("America");
  if (fed.base == 2) txtbase.set_caption("Canada");
  if (fed.base == 3) txtbase.set_caption("Mexico");
  // promotion_status gives the current standing from size and image, and the newest history entry
  // is marked against it.
  txtperformance.set_caption(performance_marks(fed.status_history, promotion_status(fed.size, fed.image)));

  bool breakaway = false;
  std::string player;
  // Game-info record 1 says whether the breakaway is done. If the file cannot be opened or the
  // record read, the promotion counts as not broken away.
  if (open_file(gameinfo_stem)) {
    if (read_record(gameinfo_stem, 1)) {
      breakaway = gameinfo_rec.breakaway_done != 0;
      player = trim(gameinfo_rec.player_name);
    }
    close_file(gameinfo_stem);
  }
  // After a breakaway the player's own name is shown as owner and Talk To Owner is turned off.
  // Otherwise the owner comes from the staff file, and owner_str turns the button off when none is
  // found.
  if (breakaway) {
    txtowner.set_caption(player);
    cmdapproval.set_enabled(false);
  } else {
    txtowner.set_caption(owner_str(fed.id));
  }

  forms::TextBox* splits[] = {&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4};
  for (std::size_t i = 0; i < 4; ++i) splits[i]->set_text(trim(fed.split_name[i]));
  promo_rec = fed;
  merchandising();
  advertising();
}

// Walks from the oldest entry, index 4, to the newest, comparing each entry with the next newer
// one and index 0 with current. -1 gives "?", a higher newer value O, an equal one - and a lower
// one X. For history {5, 5, 3, -1, -1} and current 6 the result is "? ? O - O ", with a space
// after each mark.
std::string frmFed::performance_marks(const std::array<int16_t, 5>& history, int16_t current) {
  std::string marks;
  for (int older = 4; older >= 0; --older) {
    const int16_t before = history[static_cast<std::size_t>(older)];
    const int16_t after = older == 0 ? current : history[static_cast<std::size_t>(older - 1)];
    if (before == -1) {
      marks += "? ";
    } else if (before < after) {
      marks += "O ";
    } else if (before == after) {
      marks += "- ";
    } else {
      marks += "X ";
    }
  }
  return marks;
}

std::string frmFed::level_text(const std::string& level, int cost) {
  if (cost == 0) return level + "% \\ $0 p.m";
  return level + "% \\ $" + std::to_string(cost) + "000 p.m";
}

// Merchandising costs 20 per level and advertising 10, both in thousands, so level 30 shows
// $600000 and $300000 p.m.
void frmFed::merchandising() {
  txtmerch.set_caption(
      level_text(fed_office::blank_led(promo_rec.merchandising), frmFedMerch::merch_cost(promo_rec.merchandising)));
}

void frmFed::advertising() {
  txtadv.set_caption(
      level_text(fed_office::blank_led(promo_rec.advertising), frmFedMerch::adv_cost(promo_rec.advertising)));
}

// Scans staff records 1 to staff_count and stops at the first that cannot be read; the last owner
// found for id wins. If the staff file does not open, the owner stays "Unknown".
std::string frmFed::owner_str(int16_t id) {
  std::string owner = fed_unknown_owner;
  if (open_file(staff_stem)) {
    for (int32_t p = 1; p <= staff_count; ++p) {
      if (!read_record(staff_stem, p)) break;
      if (staff_rec.employer == id && staff_rec.role == staff_role::owner) owner = staff_rec.name;
    }
    close_file(staff_stem);
  }
  owner = trim(owner);
  if (owner == fed_unknown_owner) cmdapproval.set_enabled(false);
  return owner;
}

// Sizes 1 to 6 map to these names; any other value gives an empty caption.
std::string frmFed::fed_size_name(int16_t size) {
  switch (size) {
    case 1: return "Global";
    case 2: return "National";
    case 3: return "Cult";
    case 4: return "Regional";
    case 5: return "Small";
    case 6: return "Backyard";
    default: return "";
  }
}

// Formats the game date's day and trims it; only "01" passes, and the advertising and
// merchandising buttons refuse on any other day.
bool frmFed::first_of_month() const { return trim(format_date(game_date, "dd")) == "01"; }

// ---- The buttons ----------------------------------------------------------------------

void frmFed::cmdrisk_Click() { forms::load<frmFedValue>(); }
void frmFed::cmdprod_Click() { forms::load<frmFedProd>(); }

void frmFed::cmdadv_Click() {
  // merch is set before loading, since frmFedMerch copies it in its Form_Load to choose which
  // level it edits. It is set even when the date check then refuses.
  merch = false;
  if (first_of_month()) {
    forms::load<frmFedMerch>();
    return;
  }
  forms::msg_box("Sorry, you can only alter your advertising level on the first day of each month.",
                 forms::Buttons::ok, forms::Icon::critical, "Sorry");
}

void frmFed::cmdmerch_Click() {
  merch = true;
  if (first_of_month()) {
    forms::load<frmFedMerch>();
    return;
  }
  forms::msg_box("Sorry, you can only alter your merchandising level on the first day of each month.",
                 forms::Buttons::ok, forms::Icon::critical, "Sorry");
}

void frmFed::cmdsponsors_Click() { forms::load<frmFedSponsor>(); }
void frmFed::cmdcamp_Click() { forms::load<frmCamp>(); }
void frmFed::cmddev_Click() { forms::load<frmDev>(); }

// The pickers start from the picture shown here, which Back stores.
void frmFed::cmdlogo_Click() {
  fed_setter();
  // Reads promo_rec afresh and replaces only its logo with the shown one, cut to the 20-character
  // field. Nothing is written to the file here.
  promo_rec.logo = fixed_text(trim(txtlogo.caption()), 20);
  frmFedLogo::editor = false;
  forms::load<frmFedLogo>();
}

void frmFed::cmdnet_Click() {
  fed_setter();
  promo_rec.banner = fixed_text(trim(txtnet.caption()), 20);
  frmNetBanner::editor = false;
  forms::load<frmNetBanner>();
}

void frmFed::cmdname_Click() { forms::load<frmFedName>(); }
void frmFed::cmdapproval_Click() { forms::load<frmApproval>(); }

void frmFed::cmdback_Click() {
  const std::string banner = trim(txtnet.caption());
  const std::string logo = trim(txtlogo.caption());
  std::array<std::string, 4> names;
  const forms::TextBox* splits[] = {&txtsplit1, &txtsplit2, &txtsplit3, &txtsplit4};
  for (std::size_t i = 0; i < 4; ++i) {
    // Each name is trimmed, cut to the 10-character field and trimmed again. A blank name or any
    // casing of NONE becomes "None", so "  none " is stored as "None".
    std::string name = trim(fixed_text(trim(splits[i]->text()), 10));
    if (to_upper(name) == "NONE" || name.empty()) name = "None";
    names[i] = name;
  }
  // The lambda sets only the pictures and the split names, each padded to its field, and leaves
  // every other field of the record it is given as it was.
  const bool stored = fed_office::store_player_promotion([&](PromotionRecord& fed) {
    fed.banner = fixed_text(banner, 20);
    fed.logo = fixed_text(logo, 20);
    for (std::size_t i = 0; i < 4; ++i) fed.split_name[i] = fixed_text(names[i], 10);
  });
  // A failed write has been reported; the player stays to try again.
  if (!stored && promo_pos != 0) return;
  // The main screen, which Form_Load hid, is refreshed through update_main and shown before this
  // form unloads.
  if (forms::is_loaded<frmMainScreen>()) {
    frmMainScreen& main = forms::instance<frmMainScreen>();
    main.update_main();
    main.show();
  }
  unload();
}
