#include "roster/frmAltRoster.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace {

struct View {
  const char* text;
  int16_t code;  // the card position it lists; 0 every active worker, 100 a rule of its own
};

constexpr View views[] = {
    {"Everyone", 0},         {"Main Eventers", 1},     {"Upper Midcarders", 2}, {"Midcarders", 3},
    {"Lower Midcarders", 4}, {"Openers", 5},           {"Jobbers", 6},          {"Managers", 50},
    {"Non-Wrestlers", 25},   {"Written Contract", 100}, {"Open Contract", 100}, {"Men", 100},
    {"Women", 100},          {"Heavyweights", 100},    {"Lightweights", 100},
};

// The screens that open the quick roster, by opened_from.
constexpr std::string_view alt_roster_openers[] = {"", "frmBooking", "frmPPVBooking", "frmFeudStart", "",
                                                   "frmMainScreen"};

// The player's roster split names, trimmed, in slot order.
std::vector<std::string> split_names() {
  std::vector<std::string> names;
  for (const std::string& name : promo_rec.split_name) {
    if (trim(name) != none_text) names.push_back(trim(name));
  }
  return names;
}

void set_player_split(const std::string& split) {
  for (int slot = 0; slot < 3; ++slot) {
    if (wres_rec.employer[slot] == player_fed_id) wres_rec.split[slot] = fixed_text(split, 10);
  }
}

bool confirmed(const std::string& question, const std::string& title) {
  return forms::msg_box(question, forms::Buttons::yes_no, forms::Icon::none, title) == forms::Answer::yes;
}

}  // namespace

frmAltRoster::frmAltRoster() : Form("frmAltRoster") {
  set_caption("Tarnvale : Roster");
  // Three lists side by side, each wide enough for a name at its full length
  // beside its scroll bar, inside a 1024x768 screen.
  set_size(15150, 7560);
  //  control              left   top  width  height
  imgback.place(0, 0, 15150, 7560);
  lbltitle.place(240, 180, 14670, 420);
  lblview.place(240, 840, 1080, 300);
  cmbview.place(1320, 780, 2640, 330);
  lblsplit.place(4200, 840, 1560, 300);
  cmbsplit.place(5760, 780, 2160, 330);
  chktour.place(240, 1260, 14670, 330);
  lblface.place(240, 1740, 4770, 300);
  lstface.place(240, 2100, 4770, 4440);
  lbltweener.place(5190, 1740, 4770, 300);
  lsttweener.place(5190, 2100, 4770, 4440);
  lblheel.place(10140, 1740, 4770, 300);
  lstheel.place(10140, 2100, 4770, 4440);
  cmdsplit.place(240, 6840, 4770, 480);
  cmdnosplit.place(5190, 6840, 4770, 480);
  cmdback.place(10140, 6840, 4770, 480);

  lbltitle.set_caption("Roster Division");
  set_title_style(lbltitle);
  lblview.set_caption("View");
  lblsplit.set_caption("Roster Split");
  lblface.set_caption("Face");
  lbltweener.set_caption("Tweener");
  lblheel.set_caption("Heel");
  for (forms::Label* heading : {&lblview, &lblsplit, &lblface, &lbltweener, &lblheel}) {
    set_heading_style(*heading);
  }
  for (forms::Label* heading : {&lblface, &lbltweener, &lblheel}) heading->set_alignment(forms::Align::center);
  chktour.set_caption("Remove workers who are currently unavailable?");
  chktour.set_fore_color(light_text);
  cmbview.set_editable(false);
  cmbsplit.set_editable(false);
  for (forms::ListBox* list : {&lstface, &lsttweener, &lstheel}) list->set_sorted(true);
  cmdsplit.set_caption("Create Roster Split");
  cmdsplit.set_tool_tip("Creates a roster split for you.");
  cmdnosplit.set_caption("Reset Roster Split");
  cmdnosplit.set_tool_tip("Changes all workers roster to \"None\"");
  cmdback.set_caption("Back");

  cmbview.on_click([this] { cmbview_Click(); });
  cmbsplit.on_click([this] { cmbsplit_Click(); });
  chktour.on_click([this] { chktour_Click(); });
  cmdsplit.on_click([this] { cmdsplit_Click(); });
  cmdnosplit.on_click([this] { cmdnosplit_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmAltRoster::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  side_screen_openers::set_opener_enabled(alt_roster_openers, opened_from, false);
  promo_rec = PromotionRecord{};
  if (open_file(promo_stem)) {
    find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
    if (promo_rec.id != player_fed_id) promo_rec = PromotionRecord{};
    close_file(promo_stem);
  }
  for (const View& v : views) cmbview.add_item(v.text);
  cmbview.set_text("Everyone");
  const std::vector<std::string> names = split_names();
  cmbsplit.add_item("Everyone");
  cmbsplit.add_item(std::string(none_text));
  for (const std::string& name : names) cmbsplit.add_item(name);
  cmbsplit.set_text("Everyone");
  cmbsplit.set_enabled(!names.empty());
  cmdsplit.set_enabled(names.size() >= 2);
  show();
}

void frmAltRoster::cmbview_Click() { quick_roster_fill_lists(); }
void frmAltRoster::cmbsplit_Click() { quick_roster_fill_lists(); }
void frmAltRoster::chktour_Click() { quick_roster_fill_lists(); }

std::string frmAltRoster::quick_roster_line() const {
  const std::string split = trim(slot_split(player_fed_id));
  std::string line = trim(wres_rec.name);
  if (split != none_text) line += " [" + split + "]";
  return line;
}

bool frmAltRoster::quick_roster_split_match() const {
  const std::string chosen = cmbsplit.text();
  return chosen == "Everyone" || trim(slot_split(player_fed_id)) == chosen;
}

bool frmAltRoster::quick_roster_available() const {
  return chktour.value() == 0 || (!japan_affiliation_check() && wres_rec.status == "Nor");
}

void frmAltRoster::quick_roster_fill_lists() {
  for (forms::ListBox* list : {&lstface, &lsttweener, &lstheel}) list->clear();
  const std::string view = cmbview.text();
  int16_t code = 100;
  for (const View& v : views) {
    if (view == v.text) code = v.code;
  }
  if (!open_file(wres_stem)) return;
  for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
    if (!read_record(wres_stem, wres_pos)) continue;
    if (!works_for_player() || !quick_roster_split_match() || !quick_roster_available()) continue;
    const WrestlerRecord& w = wres_rec;
    const int16_t p = slot_position(player_fed_id);
    const std::string d = slot_disposition(player_fed_id);
    forms::ListBox* list = d == "F" ? &lstface : d == "T" ? &lsttweener : d == "H" ? &lstheel : nullptr;
    if (list == nullptr) continue;
    bool listed = code != 0 && p == code;
    if (p < 7 || p == 25 || p == 50) {
      listed = listed || (view == "Open Contract" && w.contract == "Opn") ||
               (view == "Written Contract" && w.contract == "Wri") || (view == "Lightweights" && w.weight == "L") ||
               (view == "Heavyweights" && w.weight == "H") || (view == "Women" && w.gender == 0) ||
               (view == "Men" && w.gender == -1) || code == 0;
    }
    if (listed) list->add_item(quick_roster_line());
  }
  close_file(wres_stem);
}

void frmAltRoster::cmdsplit_Click() {
  if (!confirmed("Are you sure you wish to randomize a roster split?", "Roster Split")) return;
  const std::vector<std::string> names = split_names();
  if (names.empty()) return;
  const bool split = change_slot(data_folder, [&] {
    if (!open_file(wres_stem)) return false;
    bool written = true;
    for (wres_pos = 1; wres_pos <= wres_count && written; ++wres_pos) {
      if (!read_record(wres_stem, wres_pos)) continue;
      if (!works_for_player() || trim(slot_split(player_fed_id)) != none_text || slot_position(player_fed_id) >= 7) {
        continue;
      }
      set_player_split(names[static_cast<std::size_t>(random_number(static_cast<int>(names.size())) - 1)]);
      written = write_record(wres_stem, wres_pos);
    }
    close_file(wres_stem);
    return written;
  });
  if (!split) return;
  forms::msg_box("Done!", forms::Buttons::ok, forms::Icon::none, "Roster Split");
  quick_roster_fill_lists();
}

void frmAltRoster::cmdnosplit_Click() {
  if (!questions::ask(questions::reset_roster_split)) return;
  const bool reset = change_slot(data_folder, [] {
    if (!open_file(wres_stem)) return false;
    bool written = true;
    for (wres_pos = 1; wres_pos <= wres_count && written; ++wres_pos) {
      if (!read_record(wres_stem, wres_pos) || !works_for_player()) continue;
      set_player_split(std::string(none_text));
      written = write_record(wres_stem, wres_pos);
    }
    close_file(wres_stem);
    return written;
  });
  if (!reset) return;
  forms::msg_box("Done!", forms::Buttons::ok, forms::Icon::none, "Roster Reset");
  quick_roster_fill_lists();
}

void frmAltRoster::cmdback_Click() {
  side_screen_openers::set_opener_enabled(alt_roster_openers, opened_from, true);
  unload();
}
