/*
 * Lets the player found a promotion of their own. The constructor lays out, captions and wires the
 * controls, and Form_Load disables the career screen, then fills the form with defaults and with
 * the partner offers read from the worker and staff record files. Each offer/accepted list pair is
 * driven by a short-lived PartnerPair built over the same controls on every click, so the list
 * boxes hold all the partner state, with record ids stored as item data. The founding button
 * builds a breakaway::Plan from the texts, checks it with founding_allowed, asks the quit-job
 * question, then passes the accepted ids to breakaway::found_promotion.
 */
#include "mainscreen/frmBreakaway.h"

#include <initializer_list>
#include <tuple>
#include <vector>

#include "core/closure.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/breakaway.h"
#include "mainscreen/frmMainScreen.h"
#include "mainscreen/frmUser.h"

using namespace core;

namespace frmBreakaway_screen {

constexpr int form_width = 10800;
constexpr int form_height = 7680;
constexpr int details_left = 240;
constexpr int details_width = 4800;
constexpr int partners_left = 5400;
constexpr int list_width = 2160;
// Accepted lists start at 5400 + 2160 + 840 = 8400. The pair buttons at 7680 are 600 wide and end
// at 8280, which leaves a 120 gap on each side between the two lists.
constexpr int accept_left = partners_left + list_width + 840;
constexpr int pair_button_left = partners_left + list_width + 120;
constexpr int list_height = 1140;
constexpr int workers_top = 3420;
// Staff lists start at 3420 + 1140 + 480 = 5040, and their list box ends at 5040 + 300 + 1140 =
// 6480, above the buttons at 6840.
constexpr int staff_top = workers_top + list_height + 480;

// Every partner list holds each partner's record id beside his name.
void add_partner(forms::ListBox& list, const std::string& name, int id) {
  // The id is attached at the index add_item returns, and PartnerPair later reads it back through
  // item_data, even after the item moves to the other list.
  list.set_item_data(list.add_item(name), id);
}

// One pair of lists: accepting the offer selected, and giving one back.
struct PartnerPair {
  // Holds references only: a pair owns nothing and is rebuilt for each click, so every state
  // change lands in the list boxes and buttons themselves.
  forms::ListBox& offers;
  forms::ListBox& accepted;
  forms::CommandButton& add;
  forms::CommandButton& remove;

  // Moves the selected offer, with its id, into the accepted list. With no selection (index below
  // zero) nothing happens.
  void accept() {
    const int i = offers.list_index();
    if (i < 0) return;
    add_partner(accepted, offers.list(i), offers.item_data(i));
    offers.remove_item(i);
    // An emptied offer list disables both buttons; otherwise the first remaining offer is selected
    // so the next click has a target.
    if (offers.list_count() == 0) {
      add.set_enabled(false);
      remove.set_enabled(false);
    } else {
      offers.set_list_index(0);
    }
    if (accepted.list_count() >= 1) accepted.set_list_index(0);
    // This enforces the limit of two per list: after the second accept, add is turned off until
    // give_back turns it on again.
    if (accepted.list_count() == 2) add.set_enabled(false);
  }

  // Reverses accept. The partner returns to the offers, and add is enabled again because accepted
  // is now below two and offers is not empty.
  void give_back() {
    const int i = accepted.list_index();
    if (i < 0) return;
    add_partner(offers, accepted.list(i), accepted.item_data(i));
    accepted.remove_item(i);
    offers.set_list_index(0);
    if (accepted.list_count() > 0) accepted.set_list_index(0);
    else remove.set_enabled(false);
    add.set_enabled(true);
  }

  // Collects the accepted ids in list order, which is sorted by name, and narrows each one to
  // int16_t for the plan.
  std::vector<int16_t> ids() const {
    std::vector<int16_t> all;
    for (int i = 0; i < accepted.list_count(); ++i) all.push_back(static_cast<int16_t>(accepted.item_data(i)));
    return all;
  }
};

void refuse(const std::string& text, const std::string& title) {
  forms::msg_box(text, forms::Buttons::ok, forms::Icon::critical, title);
}

// The career screen is touched only when it is loaded, so opening or leaving this form without it
// is harmless.
void set_career_enabled(bool enabled) {
  if (forms::is_loaded<frmUser>()) forms::instance<frmUser>().set_enabled(enabled);
}

}  // namespace frmBreakaway_screen

namespace bkw = frmBreakaway_screen;

frmBreakaway::frmBreakaway() : Form("frmBreakaway") {
  set_caption("Tarnvale : Form Own Promotion");
  set_size(bkw::form_width, bkw::form_height);
  //  control              left   top  width  height
  imgback.place(0, 0, bkw::form_width, bkw::form_height);
  lbltitle.place(240, 150, 10320, 480);
  lblexplanation.place(240, 720, 10320, 660);
  lbldetails.place(bkw::details_left, 1500, bkw::details_width, 360);
  lblname.place(bkw::details_left, 1980, bkw::details_width, 300);
  txtname.place(bkw::details_left, 2280, bkw::details_width, 345);
  lblinitials.place(bkw::details_left, 2760, bkw::details_width, 300);
  txtinitials.place(bkw::details_left, 3060, 1800, 345);
  lblsize.place(bkw::details_left, 3540, bkw::details_width, 300);
  cmbsize.place(bkw::details_left, 3840, 2400, 345);
  lblimage.place(bkw::details_left, 4440, 2880, 300);
  txtimage.place(bkw::details_left + 2940, 4440, 1860, 300);
  lblmoney.place(bkw::details_left, 4860, 2880, 300);
  txtmoney.place(bkw::details_left + 2940, 4860, 1860, 300);

  lblpartners.place(bkw::partners_left, 1500, 5160, 360);
  lblpartnerex.place(bkw::partners_left, 1980, 5160, 1260);
  // The worker and staff groups share one layout and differ only in their top. The loop places
  // each group's seven controls from a tuple of pointers.
  for (auto [offer_label, offers, accept_label, accepted, add, remove, top] :
       {std::tuple{&lblworkeroffer, &lstworkeroffer, &lblworkeraccept, &lstworkeraccept, &cmdworkeradd,
                   &cmdworkerremove, bkw::workers_top},
        std::tuple{&lblstaffoffer, &lststaffoffer, &lblstaffaccept, &lststaffaccept, &cmdstaffadd, &cmdstaffremove,
                   bkw::staff_top}}) {
    offer_label->place(bkw::partners_left, top, bkw::list_width, 300);
    offers->place(bkw::partners_left, top + 300, bkw::list_width, bkw::list_height);
    accept_label->place(bkw::accept_left, top, bkw::list_width, 300);
    accepted->place(bkw::accept_left, top + 300, bkw::list_width, bkw::list_height);
    add->place(bkw::pair_button_left, top + 480, 600, 360);
    remove->place(bkw::pair_button_left, top + 960, 600, 360);
    // Both lists are sorted, so a partner moved back and forth takes its place by name and not at
    // the end.
    offers->set_sorted(true);
    accepted->set_sorted(true);
    add->set_caption(">>");
    remove->set_caption("<<");
  }
  cmddoit.place(240, 6840, 7800, 540);
  cmdback.place(8280, 6840, 2280, 540);

  lbltitle.set_caption("Form Your Own Promotion");
  set_title_style(lbltitle, 16);
  lblexplanation.set_caption(
      "Forming your own promotion will result in you being recognised as the owner of the company, as well as "
      "continuing with your normal duties as general manager. You can only form your own promotion once - you are "
      "then with that promotion for the rest of the game.");
  lblpartnerex.set_caption(
      "The following workers and announcers have offered to jump to your new promotion as business partners. They "
      "would be unsackable, have creative control, and would work for free (their money would come via shares of "
      "the company's profits). You may select a maximum of two workers and two announcers. ");
  for (forms::Label* text : {&lblexplanation, &lblpartnerex, &txtimage, &txtmoney}) text->set_fore_color(light_text);
  for (forms::Label* heading : {&lbldetails, &lblpartners}) {
    heading->set_font_size(12);
    set_heading_style(*heading);
  }
  struct Caption {
    forms::Label* label;
    const char* caption;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lbldetails, "New Promotion Details"},
           {&lblname, "Promotion Name [Max 40 characters]"},
           {&lblinitials, "Initials [Max 6 characters]"},
           {&lblsize, "Starting Size [Maximum 'National']"},
           {&lblimage, "Starting Public Image"},
           {&lblmoney, "Start-Up Money Raised"},
           {&lblpartners, "Partners"},
           {&lblworkeroffer, "Worker Offers"},
           {&lblworkeraccept, "Accepted Workers"},
           {&lblstaffoffer, "Staff Offers"},
           {&lblstaffaccept, "Accepted Staff"},
       }) {
    c.label->set_caption(c.caption);
    // The two section headings already got the larger font and heading style above, so they are
    // skipped here.
    if (c.label != &lbldetails && c.label != &lblpartners) {
      set_heading_style(*c.label);
    }
  }
  // The limits come from breakaway's stored widths, so typed text can't grow past what the record
  // keeps.
  txtname.set_max_length(breakaway::name_width);
  txtinitials.set_max_length(breakaway::initials_width);
  // A non-editable combo means its text is always one of the starting_sizes entries that
  // starting_size looks up.
  cmbsize.set_editable(false);
  cmddoit.set_caption("Quit Current Job And Set Up New Promotion With These Details");
  cmdback.set_caption("Back");

  cmbsize.on_click([this] { cmbsize_Click(); });
  // Each handler builds a PartnerPair over its own list pair and buttons, so worker and staff
  // clicks never touch each other's lists.
  cmdworkeradd.on_click([this] { bkw::PartnerPair{lstworkeroffer, lstworkeraccept, cmdworkeradd, cmdworkerremove}.accept(); });
  cmdworkerremove.on_click(
      [this] { bkw::PartnerPair{lstworkeroffer, lstworkeraccept, cmdworkeradd, cmdworkerremove}.give_back(); });
  cmdstaffadd.on_click([this] { bkw::PartnerPair{lststaffoffer, lststaffaccept, cmdstaffadd, cmdstaffremove}.accept(); });
  cmdstaffremove.on_click(
      [this] { bkw::PartnerPair{lststaffoffer, lststaffaccept, cmdstaffadd, cmdstaffremove}.give_back(); });
  cmddoit.on_click([this] { cmddoit_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmBreakaway::Form_Load() {
  // The career screen stays disabled while this form is open and is re-enabled only through Back.
  bkw::set_career_enabled(false);
  skin_form(imgback);
  skin_buttons(*this);
  set_up_breakaway();
  show();
}

void frmBreakaway::set_up_breakaway() {
  txtname.set_text("Tarnvale Wrestling");
  txtinitials.set_text("ZVDW");
  cmbsize.clear();
  for (const breakaway::StartingSize& s : breakaway::starting_sizes) cmbsize.add_item(std::string(s.text));
  // The default size is set by text, and it must match one of the texts added just above for
  // cmbsize_Click and cmddoit_Click to find it.
  cmbsize.set_text("National");
  txtimage.set_caption("25%");
  // The money is shown only when it is positive; otherwise txtmoney keeps the caption it already
  // has.
  if (const int32_t money = breakaway::startup_money(gameinfo_rec.difficulty); money > 0) {
    txtmoney.set_caption("$" + std::to_string(money));
  }

  lstworkeroffer.clear();
  lstworkeraccept.clear();
  std::vector<WrestlerRecord> workers;
  // If the read fails, the offer list stays empty and the check below disables both buttons.
  if (read_all_records(wres_stem, workers)) {
    for (const WrestlerRecord& w : workers) {
      if (breakaway::offers_partnership(w)) bkw::add_partner(lstworkeroffer, trim(w.name), w.id);
    }
  }
  // Without this, the add button would be enabled over an empty list; with offers present, the
  // first one is preselected.
  if (lstworkeroffer.list_count() == 0) {
    cmdworkeradd.set_enabled(false);
    cmdworkerremove.set_enabled(false);
  } else {
    lstworkeroffer.set_list_index(0);
  }

  lststaffoffer.clear();
  lststaffaccept.clear();
  std::vector<StaffRecord> staff;
  if (read_all_records(staff_stem, staff)) {
    for (const StaffRecord& s : staff) {
      if (breakaway::offers_partnership(s)) bkw::add_partner(lststaffoffer, trim(s.name), s.id);
    }
  }
  if (lststaffoffer.list_count() == 0) {
    cmdstaffadd.set_enabled(false);
    cmdstaffremove.set_enabled(false);
  } else {
    lststaffoffer.set_list_index(0);
  }
}

void frmBreakaway::cmbsize_Click() {
  // An unrecognised text leaves the shown image as it was.
  if (const breakaway::StartingSize* s = breakaway::starting_size(trim(cmbsize.text()))) {
    txtimage.set_caption(std::to_string(s->image) + "%");
  }
}

void frmBreakaway::cmdback_Click() {
  bkw::set_career_enabled(true);
  unload();
}

bool frmBreakaway::founding_allowed(const std::string& name, const std::string& initials) {
  std::vector<PromotionRecord> promotions;
  // A failed read of the promotions ends the check with false here, and no refusal box is shown.
  if (!read_all_records(promo_stem, promotions)) return false;
  // Room is counted over every promotion record read. At most_promotions or more, the founding is
  // refused.
  if (promotions.size() >= static_cast<std::size_t>(breakaway::most_promotions)) {
    bkw::refuse("Sorry, there is no room for another promotion in the game.", "Sorry");
    return false;
  }
  // The texts are judged as they will be stored.
  if (name.empty() || is_marked(name)) {
    bkw::refuse("Sorry, your promotion needs a proper name.", "No Name");
    return false;
  }
  if (initials.empty()) {
    bkw::refuse("Sorry, your promotion needs initials.", "No Initials");
    return false;
  }
  // Name and initials are checked against each promotion in turn, and the first clash found
  // decides which refusal is shown. Stored fields are trimmed so they compare equal to the trimmed
  // plan texts.
  for (const PromotionRecord& p : promotions) {
    if (trim(p.name) == name) {
      bkw::refuse("Sorry, that name is already taken.", "Same Name");
      return false;
    }
    if (trim(p.initials) == initials) {
      bkw::refuse("Sorry, those initials are already taken.", "Same Initials");
      return false;
    }
  }
  return true;
}

// The order matters: the texts are put into stored form before they are checked, and the
// irreversible quit-job question comes only after every check passes.
void frmBreakaway::cmddoit_Click() {
  breakaway::Plan plan;
  plan.name = breakaway::stored_name(txtname.text());
  plan.initials = breakaway::stored_initials(txtinitials.text());
  plan.size = breakaway::starting_size(trim(cmbsize.text()));
  // An unknown size returns silently, with no message; the name, initials and room checks show
  // their own refusals.
  if (plan.size == nullptr || !founding_allowed(plan.name, plan.initials)) return;
  if (!questions::ask(questions::quit_job)) return;
  // The accepted ids are read only after the player has agreed, straight from the accepted lists
  // as they stand.
  plan.workers = bkw::PartnerPair{lstworkeroffer, lstworkeraccept, cmdworkeradd, cmdworkerremove}.ids();
  plan.announcers = bkw::PartnerPair{lststaffoffer, lststaffaccept, cmdstaffadd, cmdstaffremove}.ids();
  // A result of 0 stops here and leaves this form and the career screen as they are.
  if (breakaway::found_promotion(plan) == 0) return;
  forms::msg_box("Done! Good luck!", forms::Buttons::ok, forms::Icon::exclamation, "Done");
  if (forms::is_loaded<frmMainScreen>()) forms::instance<frmMainScreen>().update_main();
  // After founding, the career screen is unloaded rather than re-enabled, and this form closes
  // too.
  forms::unload<frmUser>();
  unload();
}
