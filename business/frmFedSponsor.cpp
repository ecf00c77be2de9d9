/*
 * Runs the sponsor screen: a filtered list built from every record in the sponsor file, the detail
 * of the selected sponsor, the player's main and three minor sponsor slots, and two buttons whose
 * action depends on whom the sponsor works for. The shared buffers promo_rec and spo_rec carry
 * data between calls, and several lookups overwrite them. For that reason, methods copy a record
 * out, reread the player with read_player, or put a copy back before relying on these buffers. The
 * two buttons dispatch on their own captions, which set_sponsor_buttons sets. Every change is
 * written by store_deal, after which the player, the slots and the detail are read again.
 */
#include "business/frmFedSponsor.h"

#include <algorithm>
#include <array>
#include <vector>
#include <initializer_list>

#include "business/fed_office.h"
#include "business/sponsor_office.h"
#include "business/frmFed.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/mail.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"

using namespace core;

namespace {

constexpr int spo_left = 240;
constexpr int spo_slot_value = 2400;
constexpr int spo_detail_left = 6240;
constexpr int spo_detail_value = 8280;
constexpr int spo_criteria_left = 11400;
// Top of row n: rows are 360 apart starting at 1140, so row 7, where the action buttons sit, is at
// 3660.
constexpr int spo_row(int n) { return 1140 + n * 360; }

constexpr const char* spo_offer_main = "Offer Main Sponsorship";
constexpr const char* spo_offer_minor = "Offer Minor Sponsorship";
constexpr const char* spo_upgrade = "Upgrade To Main Sponsor";
constexpr const char* spo_demote = "Demote To Minor Sponsor";
constexpr const char* spo_end = "End Sponsorship Deal";

// value is in thousands of dollars: 0 gives $0 and 250 gives $250,000. 1000 is written out in full
// because the general form would give $1000,000.
std::string spo_pay_label(const char* head, int value) {
  const std::string h(head);
  if (value == 0) return h + "$0";
  if (value == 1000) return h + "$1,000,000";
  return h + "$" + std::to_string(value) + ",000";
}

bool spo_yes(const std::string& text, const char* title) {
  return forms::msg_box(text, forms::Buttons::yes_no, forms::Icon::none, title) == forms::Answer::yes;
}

// The sponsor's mail to the player on a deal, drawn after the acceptance.
}  // namespace

frmFedSponsor::frmFedSponsor() : Form("frmFedSponsor") {
  set_caption("Tarnvale : Sponsors");
  // A slot and the list hold a sponsor name of 20 wide letters.
  set_size(14760, 6840);
  //  control              left   top  width  height
  imgback.place(0, 0, 14760, 6840);
  lbltitle.place(240, 180, 14280, 480);
  lbldividor.place(spo_left, 780, 5760, 300);
  lblsmain.place(spo_left, spo_row(0), 2040, 300);
  txtsmain.place(spo_slot_value, spo_row(0), 3600, 300);
  lbls1.place(spo_left, spo_row(1), 2040, 300);
  txts1.place(spo_slot_value, spo_row(1), 3600, 300);
  lbls2.place(spo_left, spo_row(2), 2040, 300);
  txts2.place(spo_slot_value, spo_row(2), 3600, 300);
  lbls3.place(spo_left, spo_row(3), 2040, 300);
  txts3.place(spo_slot_value, spo_row(3), 3600, 300);
  lstsponsor.place(spo_left, spo_row(4) + 120, 5760, 3480);

  txtname.place(spo_detail_left, 780, 4920, 360);
  txtslogan.place(spo_detail_left, spo_row(0) + 60, 4920, 600);
  lblfed.place(spo_detail_left, spo_row(2), 1920, 300);
  txtfed.place(spo_detail_value, spo_row(2), 2880, 300);
  lblfor.place(spo_detail_left, spo_row(3), 1920, 300);
  txtfor.place(spo_detail_value, spo_row(3), 2880, 300);
  lblmoney.place(spo_detail_left, spo_row(4), 1920, 300);
  txtmoney.place(spo_detail_value, spo_row(4), 2880, 300);
  lblmorality.place(spo_detail_left, spo_row(5), 1920, 300);
  txtmorality.place(spo_detail_value, spo_row(5), 2880, 300);
  cmd1.place(spo_detail_left, spo_row(7), 4920, 480);
  cmd2.place(spo_detail_left, spo_row(7) + 600, 4920, 480);

  lblcriteria.place(spo_criteria_left, 780, 3120, 300);
  lblmin.place(spo_criteria_left, spo_row(0), 3120, 300);
  hsmin.place(spo_criteria_left, spo_row(1) - 60, 3120, 270);
  lblmaxpay.place(spo_criteria_left, spo_row(2), 3120, 300);
  hsmaxpay.place(spo_criteria_left, spo_row(3) - 60, 3120, 270);
  lblmax.place(spo_criteria_left, spo_row(4), 3120, 300);
  hsmax.place(spo_criteria_left, spo_row(5) - 60, 3120, 270);
  chkfilter.place(spo_criteria_left, spo_row(6), 3120, 300);
  cmdsearch.place(spo_criteria_left, spo_row(7), 3120, 480);
  cmdquickview.place(spo_criteria_left, spo_row(7) + 600, 3120, 480);
  cmdback.place(spo_criteria_left, 6000, 3120, 480);

  lbltitle.set_caption("Sponsors");
  lbltitle.set_font_size(16);
  set_heading_style(lbltitle);
  txtname.set_font_size(11);
  txtname.set_font_bold(true);

  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
    bool heading;
  };
  const char* minor_tip =
      "Your minor sponsors also get exposure on your shows, but not as much as the main sponsor. ";
  // Every label gets heading style. Only the two section headings also get the larger font, and an
  // empty tool tip is skipped.
  for (const Caption& c : std::initializer_list<Caption>{
           {&lbldividor, "Sponsor Control", "", true},
           {&lblcriteria, "Search Criteria", "", true},
           {&lblsmain, "Main Sponsor",
            "Your main sponsor. They get the most exposure on your shows. They automatically get a 2 year contract.",
            false},
           {&lbls1, "Minor Sponsor #1", minor_tip, false},
           {&lbls2, "Minor Sponsor #2", minor_tip, false},
           {&lbls3, "Minor Sponsor #3", minor_tip, false},
           {&lblfed, "Sponsoring", "Who they are currently sponsoring.", false},
           {&lblfor, "Contract", "How long their contract is with their current partner.", false},
           {&lblmoney, "Pay Per Show", "How much they will pay you per show for advertising.", false},
           {&lblmorality, "Morality",
            "Their morality level. The higher the level, the less tolerant of extreme behaviour they are.", false},
           {&lblmin, "Minimum Pay : ", "", false},
           {&lblmaxpay, "Maximum Pay : ", "", false},
           {&lblmax, "Maximum Risk : ", "", false},
       }) {
    c.label->set_caption(c.caption);
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
    if (c.heading) c.label->set_font_size(11);
  }
  txtsmain.set_caption("Main Sponsor");
  txts1.set_caption("S1");
  txts2.set_caption("S2");
  txts3.set_caption("S3");
  txtname.set_caption("Name");
  txtname.set_tool_tip("The sponsor's name.");
  txtslogan.set_caption("Slogan");
  txtslogan.set_tool_tip("The sponsor's slogan.");
  txtfed.set_caption("Fed");
  txtfor.set_caption("For");
  txtmoney.set_caption("Pay");
  txtmorality.set_caption("Morality");
  for (forms::Label* value : {&txtsmain, &txts1, &txts2, &txts3, &txtname, &txtslogan, &txtfed, &txtfor, &txtmoney,
                              &txtmorality}) {
    value->set_fore_color(light_text);
  }
  lstsponsor.set_sorted(true);
  lstsponsor.set_tool_tip("A list of sponsors.");
  // Both pay sliders run from 0 to 1000, in the thousands used by the sponsor's pay field. The
  // morality slider runs from 0 to 100.
  hsmin.set_max(1000);
  hsmaxpay.set_max(1000);
  hsmax.set_max(100);
  for (forms::HScrollBar* bar : {&hsmin, &hsmaxpay, &hsmax}) {
    bar->set_min(0);
    bar->set_small_change(1);
    bar->set_large_change(1);
  }
  chkfilter.set_caption("Interested Only");
  chkfilter.set_fore_color(light_text);
  cmd1.set_caption("What?");
  cmd2.set_caption("What?");
  cmdsearch.set_caption("Search Again");
  cmdquickview.set_caption("View Only Existing Sponsors");
  cmdquickview.set_tool_tip(
      "Clicking this button alters the list of sponsors to show only your existing partners.");
  cmdback.set_caption("Back");

  lstsponsor.on_click([this] { show_sponsor(); });
  cmdsearch.on_click([this] { search_sponsors(); });
  cmdquickview.on_click([this] { cmdquickview_Click(); });
  cmd1.on_click([this] { cmd1_Click(); });
  cmd2.on_click([this] { cmd2_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  hsmin.on_change([this] { hsmin_Change(); });
  hsmaxpay.on_change([this] { hsmaxpay_Change(); });
  hsmax.on_change([this] { hsmax_Change(); });
  set_way_out(cmdback);
}

void frmFedSponsor::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // If the player's promotion can't be read, the form closes at once.
  if (!read_player()) {
    cmdback_Click();
    return;
  }
  hsmin.set_value(0);
  hsmaxpay.set_value(1000);
  // The morality ceiling starts at 100 minus the product's risk, so a risk of 30 first lists
  // sponsors with morality up to 70.
  hsmax.set_value(100 - promo_rec.risk);
  // The handlers are called directly so the three labels show the starting values.
  hsmin_Change();
  hsmaxpay_Change();
  hsmax_Change();
  show_sponsor_slots();
  search_sponsors();
  show();
  // The office form is hidden only after this form is shown, and cmdback_Click shows it again.
  if (forms::is_loaded<frmFed>()) forms::instance<frmFed>().hide();
}

// ---- Files -------------------------------------------------------------------------------

bool frmFedSponsor::read_player() {
  if (!fed_office::read_player_promotion()) return false;
  // The player's record position is kept because sponsor_fed_initials moves promo_pos while
  // searching the promotion file, then puts this value back.
  player_pos_ = promo_pos;
  return true;
}

// Opens the sponsor file, reads record p and closes the file, returning whether the read
// succeeded.
bool frmFedSponsor::read_sponsor(int32_t p) {
  if (!open_file(spo_stem)) return false;
  const bool read = read_record(spo_stem, p);
  close_file(spo_stem);
  return read;
}

bool frmFedSponsor::store_deal(const std::string& welcome) {
  // Both positions must be current: player_pos_ from read_player and sponsor_pos_ from
  // show_sponsor.
  return sponsor_office::store_deal(promo_rec, player_pos_, spo_rec, sponsor_pos_, welcome);
}

// ---- Criteria -----------------------------------------------------------------------------

void frmFedSponsor::hsmin_Change() { lblmin.set_caption(spo_pay_label("Minimum Pay: ", hsmin.value())); }
void frmFedSponsor::hsmaxpay_Change() {
  lblmaxpay.set_caption(spo_pay_label("Maximum Pay: ", hsmaxpay.value()));
}
void frmFedSponsor::hsmax_Change() {
  lblmax.set_caption("Maximum Morality : " + std::to_string(hsmax.value()) + "%");
}

int32_t frmFedSponsor::pay_cap(int16_t size, int16_t image) { return sponsor_office::pay_cap(size, image); }

bool frmFedSponsor::sponsor_interested() const { return sponsor_office::interested(promo_rec, spo_rec); }

// Turns the office's answer into a message. A sponsor that finds the product too risky and one
// that asks too much each refuse with their own text; any other answer counts as acceptance.
bool frmFedSponsor::sponsor_decision() {
  const sponsor_office::Answer answer = sponsor_office::answer(promo_rec, spo_rec);
  if (answer == sponsor_office::Answer::too_risky) {
    forms::msg_box("They reject the deal. They feel the risky nature of your product could harm their image.",
                   forms::Buttons::ok, forms::Icon::none, "Rejection!");
    return false;
  }
  if (answer == sponsor_office::Answer::asks_too_much) {
    forms::msg_box("They reject the deal.", forms::Buttons::ok, forms::Icon::none, "Rejection!");
    return false;
  }
  forms::msg_box("They accept the deal.", forms::Buttons::ok, forms::Icon::none, "Accepted!");
  return true;
}

// ---- The list -----------------------------------------------------------------------------

void frmFedSponsor::search_sponsors() {
  lstsponsor.clear();
  std::vector<SponsorRecord> all;
  read_all_records(spo_stem, all);
  for (const SponsorRecord& s : all) {
    // Each record is copied into spo_rec first because sponsor_interested judges whatever spo_rec
    // holds against promo_rec.
    spo_rec = s;
    if (chkfilter.value() == 1 && !sponsor_interested()) continue;
    // Pay, in thousands, must lie within both pay sliders inclusive, and morality may not exceed
    // the morality slider.
    if (s.pay < hsmin.value() || s.pay > hsmaxpay.value() || s.morality > hsmax.value()) continue;
    lstsponsor.add_item(trim(s.name));
  }
  // An empty list still calls show_sponsor, so the detail is cleared and the buttons are hidden.
  if (lstsponsor.list_count() == 0) {
    show_sponsor();
  } else {
    lstsponsor.set_list_index(0);
  }
}

void frmFedSponsor::cmdquickview_Click() {
  lstsponsor.clear();
  std::vector<SponsorRecord> all;
  read_all_records(spo_stem, all);
  // A sponsor is listed when its id sits in the main slot or any of the three minor slots,
  // whatever the search criteria.
  const PromotionRecord fed = promo_rec;
  for (const SponsorRecord& s : all) {
    const bool partner = s.id == fed.sponsor_main || s.id == fed.sponsor_minor[0] || s.id == fed.sponsor_minor[1] ||
                         s.id == fed.sponsor_minor[2];
    if (partner) lstsponsor.add_item(trim(s.name));
  }
  // show_sponsor is called directly when the list is empty or its first row is already selected.
  if (lstsponsor.list_count() > 0 && lstsponsor.list_index() != 0) {
    lstsponsor.set_list_index(0);
  } else {
    show_sponsor();
  }
}

void frmFedSponsor::show_sponsor() {
  const int at = lstsponsor.list_index();
  // The sponsor is looked up by trimmed name in the sponsor file. If there is no selection or no
  // record matches, sponsor_pos_ stays 0; that marks an empty detail and makes cmd1_Click and
  // cmd2_Click do nothing.
  const std::string selected = at >= 0 ? trim(lstsponsor.list(at)) : std::string();
  sponsor_pos_ = 0;
  if (!selected.empty() && open_file(spo_stem)) {
    if (find_record<SponsorRecord>(spo_stem, [&](const SponsorRecord& s) { return trim(s.name) == selected; })) {
      sponsor_pos_ = spo_pos;
    }
    close_file(spo_stem);
  }
  if (sponsor_pos_ == 0) {
    txtname.set_caption("No Sponsor Available");
    txtslogan.set_caption("N\\A");
    txtfed.set_caption("-");
    txtfor.set_caption("-");
    txtmoney.set_caption("$0");
    txtmorality.set_caption("0%");
    cmd1.set_visible(false);
    cmd2.set_visible(false);
    return;
  }
  // A local copy keeps the sponsor while the lookups and the write below use the shared buffers.
  SponsorRecord sponsor = spo_rec;
  txtname.set_caption(trim(sponsor.name));
  txtslogan.set_caption(trim(sponsor.slogan));
  txtfed.set_caption(sponsor_fed_initials(sponsor.fed_id));
  // A sponsor of a promotion that is gone is free from now on; should the
  // slot not take that, the sponsor is shown as the slot has it.
  if (sponsor.fed_id != 0 && txtfed.caption() == none_text) {
    const SponsorRecord stored = sponsor;
    sponsor.fed_id = 0;
    // The first callback writes the freed sponsor at sponsor_pos_ and reports whether it
    // succeeded. The second runs when the change is put back and restores the copy read from the
    // file.
    change_slot_or_put_back(data_folder, [&] {
      spo_rec = sponsor;
      if (!open_file(spo_stem)) return false;
      const bool written = write_record(spo_stem, sponsor_pos_);
      close_file(spo_stem);
      return written;
    }, [&] { sponsor = stored; });
  }
  // spo_rec is set to the sponsor as finally shown, which set_sponsor_buttons and the click
  // handlers rely on.
  spo_rec = sponsor;
  set_sponsor_buttons();
  // Pay is in thousands, so a pay of 25 is shown as $25000.
  txtmoney.set_caption(sponsor.pay > 0 ? "$" + std::to_string(sponsor.pay) + "000" : "$0");
  txtmorality.set_caption(std::to_string(sponsor.morality) + "%");
  if (sponsor.months_left < 1) {
    txtfor.set_caption("-");
  } else if (sponsor.months_left == 1) {
    txtfor.set_caption("1 month");
  } else {
    txtfor.set_caption(std::to_string(sponsor.months_left) + " months");
  }
}

// Finding the promotion loads it into promo_rec and only promo_pos is restored here, which is why
// set_sponsor_buttons rereads the player afterwards.
std::string frmFedSponsor::sponsor_fed_initials(int16_t id) {
  if (id == 0) return std::string(none_text);
  std::string initials(none_text);
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [id](const PromotionRecord& p) { return p.id == id; })) {
      initials = trim(promo_rec.initials);
    }
    close_file(promo_stem);
  }
  // Restored even when the file fails to open or the id is missing.
  promo_pos = player_pos_;
  return initials;
}

// Returns none_text for id 0 or an id with no record. A match leaves that sponsor in spo_rec.
std::string frmFedSponsor::sponsor_name_of(int16_t id) {
  if (id == 0) return std::string(none_text);
  std::string name(none_text);
  if (open_file(spo_stem)) {
    if (find_record<SponsorRecord>(spo_stem, [id](const SponsorRecord& s) { return s.id == id; })) {
      name = trim(spo_rec.name);
    }
    close_file(spo_stem);
  }
  return name;
}

void frmFedSponsor::show_sponsor_slots() {
  const PromotionRecord fed = promo_rec;
  txtsmain.set_caption(sponsor_name_of(fed.sponsor_main));
  txts1.set_caption(sponsor_name_of(fed.sponsor_minor[0]));
  txts2.set_caption(sponsor_name_of(fed.sponsor_minor[1]));
  txts3.set_caption(sponsor_name_of(fed.sponsor_minor[2]));
}

void frmFedSponsor::set_sponsor_buttons() {
  cmd1.set_visible(true);
  cmd2.set_visible(true);
  cmd1.set_enabled(true);
  cmd2.set_enabled(true);
  const SponsorRecord sponsor = spo_rec;
  // promo_rec is reloaded because sponsor_fed_initials may have left another promotion in it. The
  // sponsor copy is then restored so spo_rec still holds the shown sponsor.
  read_player();
  spo_rec = sponsor;
  const PromotionRecord& fed = promo_rec;
  // When all three minor slots are taken, a free sponsor can't be offered a minor deal and the
  // main sponsor can't be demoted.
  const bool minors_full = fed.sponsor_minor[0] != 0 && fed.sponsor_minor[1] != 0 && fed.sponsor_minor[2] != 0;
  // There are three cases, by whom the sponsor works for. A free sponsor gets the two offers; a
  // sponsor of the player gets a slot move and the end of the deal; a sponsor of another promotion
  // gets no buttons. An upgrade needs an empty main slot, so a minor sponsor can only be upgraded
  // when there is no main sponsor.
  if (sponsor.fed_id == 0) {
    cmd1.set_caption(spo_offer_main);
    cmd1.set_tool_tip("Offer them your main sponsorship deal.");
    cmd1.set_enabled(fed.sponsor_main == 0);
    cmd2.set_caption(spo_offer_minor);
    cmd2.set_tool_tip("Offer them one of your minor sponsorship deals.");
    cmd2.set_enabled(!minors_full);
  } else if (sponsor.fed_id == player_fed_id) {
    if (sponsor.id != fed.sponsor_main) {
      cmd1.set_caption(spo_upgrade);
      cmd1.set_tool_tip("Move this minor sponsor to become your main one.");
      cmd1.set_enabled(fed.sponsor_main == 0);
    } else {
      cmd1.set_caption(spo_demote);
      cmd1.set_tool_tip("Demote them to a minor sponsorship deal.");
      cmd1.set_enabled(!minors_full);
    }
    cmd2.set_caption(spo_end);
    cmd2.set_tool_tip("End the deal.");
  } else {
    cmd1.set_visible(false);
    cmd2.set_visible(false);
  }
}

// ---- The two buttons -------------------------------------------------------------------------

void frmFedSponsor::cmd1_Click() {
  if (sponsor_pos_ == 0) return;
  // The action is chosen by comparing the caption with the constants that set_sponsor_buttons
  // writes, so any other caption does nothing.
  const std::string action = cmd1.caption();
  if (action == spo_offer_main) {
    if (!spo_yes("Make the offer?", "Confirm") || !sponsor_decision()) return;
    // The welcome mail is drawn only after the sponsor accepts, and before the records change.
    const std::string welcome = sponsor_office::welcome();
    promo_rec.sponsor_main = spo_rec.id;
    spo_rec.fed_id = player_fed_id;
    spo_rec.months_left = sponsor_office::main_deal_months();
    store_deal(welcome);
  } else if (action == spo_demote) {
    if (!spo_yes("Demote?", "Confirm")) return;
    promo_rec.sponsor_main = 0;
    // Moves the sponsor from the main slot into a free minor slot. The button is enabled only
    // while a minor slot is free.
    sponsor_office::into_minor_slot(promo_rec, spo_rec.id);
    store_deal("");
  } else if (action == spo_upgrade) {
    if (!spo_yes("Are you sure?", "Confirm")) return;
    promo_rec.sponsor_main = spo_rec.id;
    // Every minor slot holding this id is cleared, so the sponsor ends up only in the main slot.
    for (int16_t& slot : promo_rec.sponsor_minor) {
      if (slot == spo_rec.id) slot = 0;
    }
    store_deal("");
  } else {
    return;
  }
  // After a failed write too: the buffers go back to the files.
  read_player();
  show_sponsor_slots();
  show_sponsor();
}

void frmFedSponsor::cmd2_Click() {
  if (sponsor_pos_ == 0) return;
  const std::string action = cmd2.caption();
  if (action == spo_offer_minor) {
    if (!spo_yes("Make the offer?", "Confirm") || !sponsor_decision()) return;
    const std::string welcome = sponsor_office::welcome();
    sponsor_office::into_minor_slot(promo_rec, spo_rec.id);
    spo_rec.fed_id = player_fed_id;
    spo_rec.months_left = sponsor_office::minor_deal_months();
    store_deal(welcome);
  } else if (action == spo_end) {
    // The payment is the pay per show in thousands, times 1000, times the months left, computed in
    // 64 bits. For example, pay 25 with 8 months left costs 200,000.
    const int64_t payment = static_cast<int64_t>(spo_rec.pay) * 1000 * spo_rec.months_left;
    if (!questions::ask(questions::end_sponsorship, {fed_office::blank_led(payment)})) return;
    const int16_t id = spo_rec.id;
    spo_rec.fed_id = 0;
    spo_rec.months_left = 0;
    if (promo_rec.sponsor_main == id) promo_rec.sponsor_main = 0;
    for (int16_t& slot : promo_rec.sponsor_minor) {
      if (slot == id) slot = 0;
    }
    // Money may go negative but is floored at -money_limit before narrowing back to 32 bits. With
    // 50,000 in hand, that payment leaves -150,000.
    promo_rec.money = static_cast<int32_t>(std::max<int64_t>(promo_rec.money - payment, -money_limit));
    // The office's money label and the message change only when the write succeeded.
    if (store_deal("")) {
      if (forms::is_loaded<frmFed>()) {
        forms::instance<frmFed>().txtmoney.set_caption("$" + std::to_string(promo_rec.money));
      }
      forms::msg_box("Sponsorship ended!", forms::Buttons::ok, forms::Icon::none, "Done!");
    }
  } else {
    return;
  }
  // After a failed write too: the buffers go back to the files.
  read_player();
  show_sponsor_slots();
  show_sponsor();
}

void frmFedSponsor::cmdback_Click() {
  // The main screen is refreshed, and the office form is shown again and reset through fed_setter
  // before this form unloads.
  update_main_screen();
  if (forms::is_loaded<frmFed>()) {
    frmFed& office = forms::instance<frmFed>();
    office.show();
    office.fed_setter();
  }
  unload();
}
