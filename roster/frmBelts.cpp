#include "roster/frmBelts.h"

#include <cstdio>

#include "core/dates.h"
#include "core/day_transaction.h"
#include "core/globals.h"
#include "core/record_file.h"
#include "core/slot_change.h"
#include "core/text.h"
#include "games/questions.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "roster/frmAddBelt.h"
#include "roster/frmRenameBelt.h"
#include "roster/title_opinion.h"

using namespace core;

namespace {

constexpr const char* unknown = "???";

// A history date as the screen shows it: "???" for no date.
std::string belt_date_text(double date) {
  const std::string text = format_date(date, "dd mmmm yy");
  return text == "01 January 80" ? unknown : text;
}

}  // namespace

frmBelts::frmBelts() : Form("frmBelts") {
  set_caption("Tarnvale : Titles");
  set_size(14880, 7920);
  // The list holds a title name of 30 wide letters; the two holders of a
  // tag title stand one above the other.
  //  control              left   top  width  height
  imgback.place(0, 0, 14880, 7920);
  lbltitle.place(240, 180, 14400, 420);
  lstbelts.place(240, 780, 5400, 5220);
  lblborder.place(5880, 780, 8760, 15);
  lblname.place(5880, 900, 1200, 300);
  txtname.place(7200, 900, 7440, 300);
  lblholder.place(5880, 1260, 1200, 300);
  txtholder1.place(7200, 1260, 7440, 300);
  txtholder2.place(7200, 1620, 7440, 300);
  lblheat.place(5880, 1980, 1200, 300);
  txtheat.place(7200, 1980, 1200, 300);
  lbldetails.place(5880, 2340, 8760, 300);
  lblprev.place(5880, 2820, 8760, 300);
  lblwho.place(5880, 3180, 4560, 300);
  lblfrom.place(10560, 3180, 1980, 300);
  lblto.place(12660, 3180, 1980, 300);
  for (int row = 0; row < 10; ++row) {
    const int top = 3510 + row * 300;
    lblholders[row].place(5880, top, 4560, 285);
    lblfroms[row].place(10560, top, 1980, 285);
    lbltos[row].place(12660, top, 1980, 285);
  }
  cmdsuspend.place(240, 6600, 2400, 480);
  cmdvacate.place(2760, 6600, 2400, 480);
  cmddel.place(5280, 6600, 2400, 480);
  cmdstaff.place(11880, 6600, 2760, 480);
  cmdrename.place(240, 7200, 2400, 480);
  cmdadd.place(2760, 7200, 2400, 480);
  cmdback.place(11880, 7200, 2760, 480);

  lbltitle.set_caption("Titles");
  set_title_style(lbltitle);
  lblborder.set_back_color(gold_text);
  lstbelts.set_sorted(true);
  lstbelts.set_tool_tip("A list of your current titles.");
  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblname, "Name", "The name of the belt."},
           {&lblholder, "Holder", "The holder(s) of this belt."},
           {&lblheat, "Image", "The image of the belt: the higher the figure, the more respected the belt."},
           {&lblprev, "Previous 10 Holders", "The last ten holders of this title."},
           {&lblwho, "Holder", "The name of the holder."},
           {&lblfrom, "From", "The date the belt was won."},
           {&lblto, "To", "The date the belt was lost."},
       }) {
    c.label->set_caption(c.caption);
    c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  txtname.set_caption("???");
  txtholder1.set_caption("Holder 1");
  txtholder2.set_caption("Holder 2");
  lbldetails.set_caption("details");
  lbldetails.set_tool_tip("Belt details.");
  for (forms::Label* value : {&txtname, &txtholder1, &txtholder2, &txtheat, &lbldetails}) {
    value->set_fore_color(light_text);
  }
  for (int row = 0; row < 10; ++row) {
    for (forms::Label* cell : {&lblholders[row], &lblfroms[row], &lbltos[row]}) cell->set_fore_color(light_text);
  }
  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  for (const Button& b : std::initializer_list<Button>{
           {&cmdsuspend, "Suspend Belt", "Suspend the belt currently displayed."},
           {&cmdvacate, "Vacate Belt", "Vacate this title."},
           {&cmddel, "Retire Belt", "Retire the title currently displayed."},
           {&cmdrename, "Rename Belt", "Rename the current title."},
           {&cmdadd, "Add Belt", "Add a new title."},
           {&cmdstaff, "Get Staff Opinions", "Ask your staff what they think of this champion."},
           {&cmdback, "Back", ""},
       }) {
    b.button->set_caption(b.caption);
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  lstbelts.on_click([this] { lstbelts_Click(); });
  cmdsuspend.on_click([this] { cmdsuspend_Click(); });
  cmdvacate.on_click([this] { cmdvacate_Click(); });
  cmddel.on_click([this] { cmddel_Click(); });
  cmdadd.on_click([this] { cmdadd_Click(); });
  cmdrename.on_click([this] { cmdrename_Click(); });
  cmdstaff.on_click([this] { cmdstaff_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmBelts::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      lbltitle.set_caption(trim(promo_rec.initials) + " Titles");
    }
    close_file(promo_stem);
  }
  open_file(belt_stem);
  belt_pos = 1;
  create_belt_list();
  show();
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

// ---- The list ----------------------------------------------------------------------

void frmBelts::create_belt_list() {
  lstbelts.clear();
  for (int32_t b = 1; b <= belt_count; ++b) {
    if (read_record(belt_stem, b) && belt_rec.fed_id == player_fed_id) lstbelts.add_item(trim(belt_rec.name));
  }
  if (lstbelts.list_count() > 0) lstbelts.set_list_index(0);
  find_first_belt();
  show_belt();
}

void frmBelts::find_first_belt() {
  if (belt_count == 0 || lstbelts.list_count() == 0) return;
  if (const int32_t found = players_belt_named(trim(lstbelts.list(0)))) belt_pos = found;
}

void frmBelts::lstbelts_Click() {
  if (belt_count == 0 || lstbelts.list_count() == 0) return;
  const int32_t found = players_belt_named(trim(lstbelts.text()));
  if (found == 0) return;
  belt_pos = found;
  show_belt();
}

// The last of the player's titles with that name; 0 when none. Another
// promotion's title of the same name is never taken for the player's.
int32_t frmBelts::players_belt_named(const std::string& name) const {
  int32_t found = 0;
  for (int32_t b = 1; b <= belt_count; ++b) {
    const auto bytes = raw_record(belt_file, b);
    if (!bytes) continue;
    const BeltRecord candidate = decode_stored_record<BeltRecord>(*bytes);
    if (candidate.fed_id == player_fed_id && trim(candidate.name) == name) found = b;
  }
  return found;
}

// ---- Showing a title -----------------------------------------------------------------

void frmBelts::set_history_row(int row, const std::string& holder, const std::string& from, const std::string& to,
                               bool visible) {
  lblholders[row].set_caption(holder);
  lblfroms[row].set_caption(from);
  lbltos[row].set_caption(to);
  for (forms::Label* cell : {&lblholders[row], &lblfroms[row], &lbltos[row]}) cell->set_visible(visible);
}

void frmBelts::show_belt() {
  for (int row = 0; row < 10; ++row) set_history_row(row, "", "", "", true);
  if (belt_count > 0 && belt_pos >= 1) read_record(belt_stem, belt_pos);
  lbltos[0].set_caption(unknown);
  if (trim(lstbelts.text()).empty()) {
    for (forms::CommandButton* b : {&cmdstaff, &cmdrename, &cmddel, &cmdvacate, &cmdsuspend}) b->set_enabled(false);
    cmdsuspend.set_caption("Suspend Belt");
    txtholder2.set_visible(false);
    txtname.set_caption("N\\A");
    for (forms::Label* value : {&txtholder1, &txtholder2, &txtheat}) value->set_caption("-");
    lbldetails.set_caption("");
    for (int row = 0; row < 10; ++row) set_history_row(row, unknown, unknown, unknown, false);
    return;
  }
  for (forms::CommandButton* b : {&cmdsuspend, &cmdrename, &cmddel, &cmdstaff}) b->set_enabled(true);
  const BeltRecord& belt = belt_rec;
  if (belt.suspended != -1) {
    cmdsuspend.set_caption("Suspend Belt");
  } else {
    cmdsuspend.set_caption("Activate Belt");
    cmdstaff.set_enabled(false);
  }
  cmdvacate.set_enabled(belt.holder1 != 0);
  const bool singles = belt.singles != 0;
  txtholder2.set_visible(!singles);
  lblholder.set_caption(singles ? "Holder" : "Holders");
  txtname.set_caption(trim(belt.name));
  txtholder1.set_caption(trim(belt_holder_name(belt.holder1)));
  txtholder2.set_caption(trim(belt_holder_name(belt.holder2)));
  if (difficulty == 4) {
    txtheat.set_caption(unknown);
    txtheat.set_tool_tip("Not available on Rock Hard");
  } else {
    // A number in signed form: a blank where a plus sign would stand.
    txtheat.set_caption((belt.image < 0 ? "" : " ") + std::to_string(belt.image));
    txtheat.set_tool_tip("");
  }
  const BeltHistoryEntry& newest = belt.history[0];
  if (trim(newest.holder_name) != none_text) {
    set_history_row(0, trim(newest.holder_name), belt_date_text(newest.won_date), unknown, true);
  } else {
    set_history_row(0, unknown, unknown, unknown, true);
  }
  for (int row = 1; row < 10; ++row) {
    const BeltHistoryEntry& reign = belt.history[static_cast<std::size_t>(row)];
    if (trim(reign.holder_name) != none_text) {
      set_history_row(row, trim(reign.holder_name), belt_date_text(reign.won_date), belt_date_text(reign.lost_date),
                      true);
    } else {
      set_history_row(row, unknown, unknown, unknown, false);
    }
  }
  std::string details;
  if (belt.lightweight == -1) details += "(Lightweights Only, ";
  if (belt.lightweight == 0) details += "(No Weight Restrictions, ";
  if (belt.womens == -1) details += "Woman's Belt";
  if (belt.womens == 0) details += "No Gender Restrictions";
  if (belt.suspended == -1) details += ", Currently Suspended)";
  if (belt.suspended == 0) details += ")";
  lbldetails.set_caption(details);
}

std::string frmBelts::belt_holder_name(int16_t id) {
  if (id == 0) return "Vacant";
  std::string name(none_text);
  if (!open_file(wres_stem)) return name;
  if (find_record<WrestlerRecord>(wres_stem, [id](const WrestlerRecord& w) { return w.id == id; })) {
    name = wres_rec.name;
  }
  close_file(wres_stem);
  return name;
}

// ---- Actions ---------------------------------------------------------------------------

void frmBelts::cmdsuspend_Click() {
  const BeltRecord before = belt_rec;
  belt_rec.suspended = belt_rec.suspended == -1 ? 0 : -1;
  store_record(data_folder, belt_stem, belt_pos, before, belt_pos);
  show_belt();
}

void frmBelts::cmdvacate_Click() {
  if (!questions::ask(questions::vacate_title)) return;
  const BeltRecord before = belt_rec;
  belt_rec.holder1 = 0;
  belt_rec.holder2 = 0;
  record_title_change(belt_rec, game_date, "Vacant");
  store_record(data_folder, belt_stem, belt_pos, before, belt_pos);
  show_belt();
}

void frmBelts::cmddel_Click() {
  if (lstbelts.list_count() == 0) return;
  if (!questions::ask(questions::retire_title, {trim(lstbelts.text())})) return;
  close_file(belt_stem);
  retire_belt();
  open_file(belt_stem);
  belt_pos = 1;
  create_belt_list();
}

// Only the title shown goes: another title that happens to carry the same
// name, of this promotion or another, stays. The file is rewritten whole as
// one change of the save slot, so a stop leaves no twin beside it.
void frmBelts::retire_belt() {
  const int32_t retired = belt_pos;
  change_slot(data_folder, [retired] {
    return compact_file<BeltRecord>(belt_stem, [retired](int32_t at, const BeltRecord&) { return at == retired; });
  });
}

void frmBelts::cmdadd_Click() { forms::load<frmAddBelt>(); }
void frmBelts::cmdrename_Click() { forms::load<frmRenameBelt>(); }

void frmBelts::cmdstaff_Click() {
  const BeltRecord belt = belt_rec;
  forms::msg_box(title_opinion::opinion(belt), forms::Buttons::ok, forms::Icon::none, "Opinion");
  belt_rec = belt;
}

void frmBelts::cmdback_Click() {
  close_file(belt_stem);
  if (forms::Form* main = loaded_main_screen()) main->show();
  unload();
}
