/*
 * Runs the rival promotions office. Form_Load opens "promos.dat", which stays open through the
 * global promo_stem until Back; the view drop-down refills the sorted list through a separate
 * reader, and clicking an entry sets promo_pos and fills the panel from promo_rec. promo_rec and
 * promo_pos thus stand for the rival on show, which the report buttons use and frmOtherEvent and
 * frmFedAid read on loading. Workers, staff and sponsors are each opened, scanned and closed
 * inside the method that needs them.
 */
#include "rivals/frmOtherFed.h"

#include <algorithm>
#include <vector>

#include "business/fed_office.h"
#include "business/frmFed.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/frmPicView.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "market/frmOtherBio.h"
#include "rivals/frmFedAid.h"
#include "rivals/frmOtherEvent.h"
#include "rivals/frmOtherTV.h"
#include "rivals/frmTakeover.h"

using namespace core;

namespace {

// Three columns: the list, the promotion, the controls.
constexpr int of_panel_left = 4080;
// Values sit right of their headings, which start at of_panel_left.
constexpr int of_value_left = 6480;
constexpr int of_value_width = 2280;
constexpr int of_row_step = 330;
// Row 1's top is 1830 and row 7's is 1500 + 7*330 = 3810, clear of the lower part at 4260.
constexpr int of_row(int n) { return 1500 + n * of_row_step; }
constexpr int of_name_width = 6375;
// The name's width when a logo is shown, leaving room for the logo at its right.
constexpr int of_name_width_logo = 4455;
constexpr int of_controls_left = 12000;
constexpr int of_button_step = 540;
constexpr int of_lower_top = 4260;

// Owner text when no staff record owns the promotion; it also disables Reputation and addresses a
// buy-out to the board.
constexpr const char* of_unknown_owner = "Unknown";
// Text for a code outside its table and for every value of the empty panel.
constexpr const char* of_nothing = "-";

// The views of the drop-down: the size class each admits (0 every other
// promotion, -1 the player's own size class).
struct View {
  const char* caption;
  int16_t size;
};
// Indexed by cmbview's list index, as admitted reads it.
constexpr View of_views[frmOtherFed::view_count] = {
    {"All Promotions", 0},  {"Direct Competitors", -1}, {"Global Only", 1}, {"National Only", 2},
    {"Cult Only", 3},       {"Regional Only", 4},       {"Small Only", 5},  {"Backyard Only", 6},
};

// A code's text from one of the record's tables, or "-" for a code outside it.
template <std::size_t N>
std::string code_or_nothing(const std::array<CodeText, N>& table, int16_t code) {
  // The first entry with the code wins; a code absent from the table shows "-".
  for (const CodeText& entry : table)
    if (entry.code == code) return std::string(entry.text);
  return of_nothing;
}

}  // namespace

frmOtherFed::frmOtherFed() : Form("frmOtherFed") {
  set_caption("Tarnvale : Other Promotions");
  set_size(14400, 7680);
  //  control              left   top  width  height
  imgback.place(0, 0, 14400, 7680);
  lbltitle.place(240, 180, 13920, 480);
  lblcompetition.place(240, 780, 3600, 300);
  lblview.place(240, 1170, 720, 300);
  cmbview.place(960, 1140, 2880, 315);
  lstfeds.place(240, 1620, 3600, 5760);

  lblname.place(of_panel_left, 780, 2040, 300);
  txtname.place(of_panel_left, 1080, of_name_width, 360);
  imglogo.place(of_panel_left + of_name_width_logo + 480, 780, 1440, 1080);  // a logo's shape (4 by 3)
  struct Row {
    forms::Label* heading;
    forms::Label* value;
    const char* caption;
    const char* tool_tip;
  };
  // Placed from row 1 down, one row each, in this order.
  const Row rows[] = {
      {&lblsize, &txtsize, "Size", "The size of the promotion"},
      {&lblbase, &txtbase, "Based In", "The country this federation is based in"},
      {&lblproduction, &txtproduction, "Production Values", "The production values of this promotion"},
      {&lblrisk, &txtrisk, "Risk Level", "How risky is the material used by this promotion?"},
      {&lblimage, &txtimage, "Public Image", "The public image of this promotion."},
      {&lblowner, &txtowner, "Owner", "The owner of this promotion"},
      {&lblperformance, &txtperformance, "Monthly Performance",
       "\"O\" = Increase, \"X\" = Decrease, \"-\" = No Change"},
  };
  int row = 1;
  for (const Row& r : rows) {
    r.heading->place(of_panel_left, of_row(row), 2280, 300);
    r.value->place(of_value_left, of_row(row), of_value_width, 300);
    ++row;
    r.heading->set_caption(r.caption);
    r.heading->set_tool_tip(r.tool_tip);
    set_heading_style(*r.heading);
    r.value->set_fore_color(light_text);
  }
  imgpic1.place(9000, of_row(2), 1440, 1800);

  lbltop5.place(of_panel_left, of_lower_top, 4440, 300);
  forms::Label* places[] = {&txttop51, &txttop52, &txttop53, &txttop54, &txttop55};
  for (int i = 0; i < 5; ++i) {
    // Five places 300 apart, starting 360 below the "Top 5 Stars" heading.
    places[i]->place(of_panel_left, of_lower_top + 360 + i * 300, 4440, 300);
    places[i]->set_fore_color(light_text);
  }
  lblsponsor.place(8760, of_lower_top, 3120, 300);
  txtsponsor.place(8760, of_lower_top + 360, 3120, 1920);

  lblcontrols.place(of_controls_left, 780, 2160, 300);
  {
    forms::CommandButton* controls[] = {&cmdroster, &cmdppv,  &cmdtv,     &cmdstatus,
                                        &cmdshared, &cmdgoal, &cmdbuyout, &cmdgivemoney};
    // Eight buttons 540 apart from 1140, the last at 4920; Back sits apart at 6900.
    for (int i = 0; i < 8; ++i) controls[i]->place(of_controls_left, 1140 + i * of_button_step, 2160, 480);
  }
  cmdback.place(of_controls_left, 6900, 2160, 480);

  lbltitle.set_caption("Other Promotions");
  set_title_style(lbltitle, 16);
  for (forms::Label* heading : {&lblcompetition, &lblview, &lblname, &lbltop5, &lblsponsor, &lblcontrols}) {
    set_heading_style(*heading);
  }
  lblcompetition.set_caption("Your Competition");
  lblview.set_caption("View");
  lblview.set_tool_tip("Alter this drop-down box to change the list you can choose promotions from");
  for (const View& view : of_views) cmbview.add_item(view.caption);
  lstfeds.set_sorted(true);
  lstfeds.set_tool_tip("A list of rival promotions");
  lblname.set_caption("Name");
  lblname.set_tool_tip("The name of the promotion");
  txtname.set_font_size(13);
  txtname.set_font_bold(true);
  txtname.set_fore_color(light_text);
  imglogo.set_stretch(true);
  imgpic1.set_stretch(true);
  imgpic1.set_tool_tip("Click to view larger image.");
  txtperformance.set_tool_tip("Leftmost value is the latest change.");
  lbltop5.set_caption("Top 5 Stars");
  lbltop5.set_tool_tip("The top 5 wrestlers in this promotion, rated by popularity");
  lblsponsor.set_caption("Sponsors");
  lblsponsor.set_tool_tip("The sponsors of this promotion");
  txtsponsor.set_multi_line(true);
  txtsponsor.set_locked(true);
  lblcontrols.set_caption("Promotion Controls");
  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  const Button buttons[] = {
      {&cmdroster, "View Roster", "Click to view this promotion's roster"},
      {&cmdppv, "View Event Schedule", "Click to view this promotion's event schedule"},
      {&cmdtv, "View TV Schedule", "Click to view this promotion's TV schedule"},
      {&cmdstatus, "Competitive Status", "Click to view this promotion's competitive status"},
      {&cmdshared, "Shared Workers", "Click here to view who works for both you and this federation"},
      {&cmdgoal, "Reputation", ""},
      {&cmdbuyout, "Attempt Buy Out", "Click to attempt to buy this promotion"},
      {&cmdgivemoney, "Give Money", ""},
      {&cmdback, "Back", ""},
  };
  for (const Button& b : buttons) {
    b.button->set_caption(b.caption);
    // An empty tool tip is skipped, so Reputation, Give Money and Back get none.
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  cmbview.on_click([this] { cmbview_Click(); });
  lstfeds.on_click([this] { lstfeds_Click(); });
  imgpic1.on_click([this] { imgpic1_Click(); });
  cmdroster.on_click([this] { cmdroster_Click(); });
  cmdppv.on_click([this] { cmdppv_Click(); });
  cmdtv.on_click([this] { cmdtv_Click(); });
  cmdstatus.on_click([this] { cmdstatus_Click(); });
  cmdshared.on_click([this] { cmdshared_Click(); });
  cmdgoal.on_click([this] { cmdgoal_Click(); });
  cmdbuyout.on_click([this] { cmdbuyout_Click(); });
  cmdgivemoney.on_click([this] { cmdgivemoney_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherFed::Form_Load() {
  skin_buttons(*this);
  skin_form(imgback);
  // Without "promos.dat" the office unloads without ever being shown.
  if (!open_file(promo_stem)) {
    unload();
    return;
  }
  promo_pos = 1;
  if (promo_count > 0) read_record(promo_stem, 1);
  // Built before the view is chosen; it leaves promo_rec on the last record read.
  build_status_table();
  cmbview.set_list_index(0);
  show();
  // The main screen is hidden only after the office is shown; Back shows it again.
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

void frmOtherFed::cmbview_Click() { fill_roster(); }

void frmOtherFed::fill_roster() {
  lstfeds.clear();
  no_fed_ = true;
  // A separate reader, so the scan does not move the global promo_rec and promo_pos of the rival
  // on show.
  OwnRecordFile<PromotionRecord> feds("promos.dat");
  if (open_file(feds.stem)) {
    int16_t player_size = 0;
    if (find_record<PromotionRecord>(feds.stem, [](const PromotionRecord& p) { return p.id == player_fed_id; }))
      player_size = feds.rec.size;
    for (int32_t p = 1; p <= promo_count; ++p) {
      if (!read_record(feds.stem, p)) break;
      if (feds.rec.id == player_fed_id || !admitted(feds.rec, player_size)) continue;
      lstfeds.add_item(feds.rec.name);
      no_fed_ = false;
    }
    close_file(feds.stem);
  }
  // With entries the first is selected; with none no_fed_ stays true, so show_fed_details falls to
  // the empty panel.
  if (lstfeds.list_count() > 0) {
    lstfeds.set_list_index(0);
  } else {
    show_fed_details();
  }
}

bool frmOtherFed::admitted(const PromotionRecord& fed, int16_t player_size) const {
  const int view = cmbview.list_index();
  // No view selected (index -1) admits nothing.
  if (view < 0 || view >= view_count) return false;
  const int16_t size = of_views[view].size;
  if (size == 0) return true;
  // Example: Direct Competitors has size -1, so a promotion of the player's size is admitted;
  // National Only admits size 2 alone.
  return fed.size == (size < 0 ? player_size : size);
}

// The last record bearing the chosen name: of two promotions of one name the
// later is shown, whichever entry was clicked.
void frmOtherFed::lstfeds_Click() {
  if (promo_count == 0 || no_fed_) return;
  const std::string wanted = trim(lstfeds.text());
  OwnRecordFile<PromotionRecord> feds("promos.dat");
  if (!open_file(feds.stem)) return;
  int32_t found = 0;
  for (int32_t p = 1; p <= promo_count; ++p) {
    if (!read_record(feds.stem, p)) break;
    if (trim(feds.rec.name) == wanted) found = p;
  }
  close_file(feds.stem);
  // An unmatched name leaves promo_pos and the panel as they were.
  if (found == 0) return;
  promo_pos = found;
  show_fed_details();
}

void frmOtherFed::show_fed_details() {
  // A failed read of promo_pos also gives the empty panel.
  if (no_fed_ || !read_record(promo_stem, promo_pos)) {
    show_no_fed();
    return;
  }
  const PromotionRecord fed = promo_rec;
  txtname.set_caption(trim(fed.name));
  const std::string logo = trim(fed.logo);
  // A logo named "None", or one picture_path gives no path for, hides the logo and widens the
  // name.
  const std::string logo_path = logo == "None" ? "" : picture_path("logos", logo);
  if (!logo_path.empty()) {
    imglogo.set_picture(logo_path);
    txtname.set_width(of_name_width_logo);
    imglogo.set_visible(true);
  } else {
    txtname.set_width(of_name_width);
    imglogo.set_visible(false);
  }
  txtsize.set_caption(code_or_nothing(promotion_sizes, fed.size));
  txtbase.set_caption(code_or_nothing(promotion_bases, fed.base));
  txtproduction.set_caption(fed_office::blank_led(fed.production) + "%");
  txtrisk.set_caption(fed_office::blank_led(fed.risk) + "%");
  txtimage.set_caption(fed_office::blank_led(fed.image) + "%");
  // find_owner reads promo_rec's id and shows or hides the owner's picture.
  txtowner.set_caption(find_owner());
  txtperformance.set_caption(monthly_performance(fed));
  // Reputation looks the owner up by name, so it needs a known owner.
  cmdgoal.set_enabled(txtowner.caption() != of_unknown_owner);
  // The top-five and sponsor scans use the promotion read above, still in promo_rec.
  fill_top_five();
  fill_sponsors(fed.id);
  set_deal_buttons(true);
}

void frmOtherFed::show_no_fed() {
  txtname.set_caption("No Promotion Available");
  imgpic1.set_visible(false);
  imglogo.set_visible(false);
  cmdgoal.set_enabled(false);
  for (forms::Label* value : {&txtsize, &txtbase, &txtproduction, &txtperformance, &txtrisk, &txtowner, &txttop51,
                              &txttop52, &txttop53, &txttop54, &txttop55, &txtimage}) {
    value->set_caption(of_nothing);
  }
  txtsponsor.set_text("");
  // The deal buttons come back with the next promotion shown.
  set_deal_buttons(false);
}

// Competitive Status and Shared Workers stay as they are.
void frmOtherFed::set_deal_buttons(bool enabled) {
  for (forms::CommandButton* button : {&cmdbuyout, &cmdppv, &cmdtv, &cmdroster, &cmdgivemoney})
    button->set_enabled(enabled);
}

// The first owner on file of the promotion in promo_rec, with his picture
// shown; "Unknown" when it has none.
std::string frmOtherFed::find_owner() {
  std::string owner = of_unknown_owner;
  // Hidden first, so a promotion without a pictured owner does not keep the previous one's
  // picture.
  imgpic1.set_visible(false);
  if (!open_file(staff_stem)) return owner;
  for (int32_t p = 1; p <= staff_count; ++p) {
    if (!read_record(staff_stem, p)) break;
    // Only a staff record of this promotion with the owner role counts; the first found ends the
    // search.
    if (staff_rec.employer != promo_rec.id || staff_rec.role != staff_role::owner) continue;
    owner = trim(staff_rec.name);
    if (const std::string photo = portrait_path(staff_rec.picture); !photo.empty()) {
      imgpic1.set_picture(photo);
      // Kept for the larger view opened by clicking the picture; set only when a picture path is
      // found.
      owner_picture_ = trim(staff_rec.picture);
      imgpic1.set_visible(true);
    }
    break;
  }
  close_file(staff_stem);
  return owner;
}

std::string frmOtherFed::monthly_performance(const PromotionRecord& fed) {
  // The business office writes the oldest change first; here the latest leads.
  const std::string oldest_first =
      frmFed::performance_marks(fed.status_history, promotion_status(fed.size, fed.image));
  std::string marks;
  // Marks are two characters each, moved to the front a pair at a time; a trailing odd character
  // is dropped. Example: "O X - " becomes "- X O ".
  for (std::size_t at = 0; at + 2 <= oldest_first.size(); at += 2) marks.insert(0, oldest_first.substr(at, 2));
  return marks;
}

// The five most popular workers in any of their employer slots: a worker
// enters above the fifth place's popularity, and of equal popularity the one
// read first stays ahead.
void frmOtherFed::fill_top_five() {
  struct Place {
    std::string name;
    int16_t over;
  };
  // Unfilled places show "-" with popularity 0, so a worker needs popularity above 0 to enter.
  std::vector<Place> places(5, Place{of_nothing, 0});
  const int16_t fed_id = promo_rec.id;
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      if (!works_for_fed(fed_id) || wres_rec.over <= places[4].over) continue;
      places[4] = {trim(wres_rec.name), wres_rec.over};
      // Replacing the fifth place and sorting stably keeps the earlier worker ahead on a tie: 90,
      // 80, 0, 0, 0 plus a new 80 gives 90, 80, 80, 0, 0 with the newcomer third.
      std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.over > b.over; });
    }
    close_file(wres_stem);
  }
  forms::Label* labels[] = {&txttop51, &txttop52, &txttop53, &txttop54, &txttop55};
  for (std::size_t i = 0; i < 5; ++i) labels[i]->set_caption(places[i].name);
}

// One sponsor a line in record order, main and minor alike.
void frmOtherFed::fill_sponsors(int16_t fed_id) {
  std::string text;
  if (open_file(spo_stem)) {
    for (int32_t p = 1; p <= spo_count; ++p) {
      if (!read_record(spo_stem, p)) break;
      if (spo_rec.fed_id != fed_id) continue;
      // Lines are joined by CR LF, none before the first.
      text += (text.empty() ? "" : "\r\n") + trim(spo_rec.name);
    }
    close_file(spo_stem);
  }
  // "None" also shows when the sponsor file cannot be opened.
  txtsponsor.set_text(text.empty() ? "None" : text);
}

void frmOtherFed::imgpic1_Click() {
  frmPicView::open(*this, 7, owner_picture_);
}

// The roster is chosen by the shown promotion's position, promo_pos.
void frmOtherFed::cmdroster_Click() { frmOtherBio::view_roster(promo_pos); }
// It reads the rival from promo_rec, which holds the promotion on show.
void frmOtherFed::cmdppv_Click() { forms::load<frmOtherEvent>(); }
void frmOtherFed::cmdtv_Click() { forms::load<frmOtherTV>(); }

// ---- Reports and approaches ------------------------------------------------------

// One entry a record; promo_rec is left on the last record, which the
// reports use while no promotion is listed.
void frmOtherFed::build_status_table() {
  status_table_.clear();
  for (int32_t p = 1; p <= promo_count; ++p) {
    // A record that cannot be read ends the table early.
    if (!read_record(promo_stem, p)) break;
    status_table_.push_back({promo_rec.id, trim(promo_rec.initials), promo_rec.size, promo_rec.image});
  }
}

void frmOtherFed::cmdstatus_Click() {
  // Reports on whatever promo_rec holds: the shown promotion, or the last record when none is
  // listed.
  forms::msg_box(rival_deals::competitive_status(promo_rec, status_table_), forms::Buttons::ok, forms::Icon::none,
                 "Competitive Status");
}

void frmOtherFed::cmdshared_Click() {
  const int16_t fed_id = promo_rec.id;
  const std::string initials = trim(promo_rec.initials);
  std::string names;
  if (open_file(wres_stem)) {
    for (int32_t p = 1; p <= wres_count; ++p) {
      if (!read_record(wres_stem, p)) break;
      // Listed only when the worker works for both the shown promotion and the player's.
      if (works_for_fed(fed_id) && works_for_fed(player_fed_id)) names += "\n\r" + trim(wres_rec.name);
    }
    close_file(wres_stem);
  }
  // Names are joined by "\n\r" under the opening line; no names gives the nobody message.
  const std::string text = names.empty()
                               ? "Maelis: 'There is nobody working for both us and " + initials + "'"
                               : "Maelis: 'The following people work for both us and " + initials + "...'\n\r" + names;
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Shared Workers");
}

// The owner found by his name, the search ending at the last record.
void frmOtherFed::cmdgoal_Click() {
  const std::string owner = trim(txtowner.caption());
  std::string sentence;
  if (open_file(staff_stem)) {
    if (find_record<StaffRecord>(staff_stem, [&](const StaffRecord& s) { return trim(s.name) == owner; }))
      sentence = rival_deals::reputation_sentence(staff_rec.wage);
    close_file(staff_stem);
  }
  // No owner found, or an empty sentence for the wage, gives the critical "No information" box.
  if (sentence.empty()) {
    forms::msg_box("No information available.", forms::Buttons::ok, forms::Icon::critical, "Reputation");
    return;
  }
  forms::msg_box(owner + sentence, forms::Buttons::ok, forms::Icon::none, "Reputation");
}

void frmOtherFed::cmdbuyout_Click() {
  // Looked up again, which also refreshes the owner's picture.
  const std::string owner = find_owner();
  const bool board = owner == of_unknown_owner;
  const std::string initials = trim(promo_rec.initials);
  // With no owner the board is addressed in the plural: "The ABC board are ...", else "ABC owner
  // Name is ...".
  const std::string subject = board ? "The " + initials + " board" : initials + " owner " + owner;
  // A promotion holding more money than the limit for its size rejects the approach; otherwise the
  // takeover dialog opens.
  if (promo_rec.money > rival_deals::takeover_debt_limit(promo_rec.size)) {
    forms::msg_box(subject + (board ? " are" : " is") + " not interested in this proposal!", forms::Buttons::ok,
                   forms::Icon::none, "Rejection!");
    return;
  }
  forms::msg_box(subject + (board ? " agree" : " agrees") + " to meet for preliminary takeover discussions!",
                 forms::Buttons::ok, forms::Icon::none, "Accepted!");
  forms::load<frmTakeover>();
}

// The rival is the one on show (promo_pos), even when another promotion
// bears the same name.
void frmOtherFed::cmdgivemoney_Click() {
  const int32_t shown = promo_pos;
  // Finding the player's promotion moves promo_rec off the shown rival.
  const bool player_found =
      find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  const PromotionRecord player = promo_rec;
  // The rival is read back before any return, so the office and frmFedAid see it again.
  hold_rival(shown);
  if (!player_found) return;
  // The rival decides from its own record and the player's size and image.
  if (!rival_deals::accepts_gift(promo_rec, player.size, player.image)) {
    forms::msg_box(trim(promo_rec.initials) + " turn down your offer of financial assistance.", forms::Buttons::ok,
                   forms::Icon::none, "Refusal!");
    return;
  }
  forms::load<frmFedAid>();
}

void frmOtherFed::hold_rival(int32_t pos) {
  // Reopens "promos.dat" when it is not open, so the read works however the file was left.
  if (raw_path(promo_file).empty()) open_file(promo_stem);
  read_record(promo_stem, pos);
}

void frmOtherFed::cmdback_Click() {
  // The file Form_Load opened is closed before the main screen returns.
  close_file(promo_stem);
  if (forms::Form* main = loaded_main_screen()) main->show();
  unload();
}
