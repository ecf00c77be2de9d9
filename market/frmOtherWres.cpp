/*
 * Lists the workers of other promotions and the free agents, and shows the profile panel of the
 * one selected along with the ways to approach him. Every way of filling the list goes through
 * list_workers: the criteria search, the name search, the promotion search and the shortlist
 * search. list_workers scans the wrestler file, skips the player's own workers and keeps the names
 * a predicate admits from wres_rec. show_wres_profile loads the selected worker into wres_rec and
 * enables buttons according to his contract. Contract negotiations and advance offers reload him
 * with the file open and hand him to another dialog. The other buttons open screens that read him
 * from wres_rec or set static fields on their classes first.
 */
#include "market/frmOtherWres.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/frmPicView.h"
#include "games/skinning.h"
#include "mainscreen/over_main.h"
#include "market/frmBid.h"
#include "market/frmCriteria.h"
#include "market/frmOtherContract.h"
#include "market/shortlist.h"
#include "roster/frmProfile.h"
#include "roster/frmRelations.h"
#include "roster/frmRosterAttr.h"

using namespace core;

namespace {

// The list and the searches on the left, the panel and its buttons on the right.
constexpr int list_left = 120;
constexpr int list_width = 4800;
constexpr int button_width = 2920;
constexpr int button_height = 540;
// Panel buttons sit in columns 3040 apart: column 2 starts at panel_left + 6080.
constexpr int button_column(int n) { return market::WorkerPanel::panel_left + n * 3040; }
// The character controls start below eight panel rows, 120 under panel_row(8).
constexpr int controls_top = market::WorkerPanel::panel_row(8) + 120;
// The two button rows under the controls sit at +360 and +960 and are 540 high each, ending at
// +1500, so the search area starts 1680 below controls_top.
constexpr int search_top = controls_top + 1680;

// Nothing is shown in the panel.
constexpr const char* no_wrestler = "No Wrestler Available";

}  // namespace

frmOtherWres::frmOtherWres() : WorkerPanel("frmOtherWres") {
  set_caption("Tarnvale : Other Workers");
  set_size(14160, search_top + 1440);
  //  control              left   top  width  height
  imgback.place(0, 0, 14160, search_top + 1440);
  lbltitle.place(list_left, 120, list_width, 420);
  lblwres.place(list_left, 660, list_width, 300);
  // The list ends where the search area starts, with the criteria and back buttons under it.
  lstwres.place(list_left, 960, list_width, search_top - 960);
  cmdcriteria.place(list_left, search_top + 180, list_width, button_height);
  cmdback.place(list_left, search_top + 780, list_width, button_height);

  lblcontrol.place(panel_left, controls_top, wide_name, 300);
  cmdcontract.place(button_column(0), controls_top + 360, button_width, button_height);
  cmdoffer.place(button_column(1), controls_top + 360, button_width, button_height);
  cmdshortlist.place(button_column(2), controls_top + 360, button_width - 45, button_height);
  cmdattributes.place(button_column(0), controls_top + 960, button_width, button_height);
  cmdrelations.place(button_column(1), controls_top + 960, button_width, button_height);
  cmddotcom.place(button_column(2), controls_top + 960, button_width - 45, button_height);

  lblcontrols.place(panel_left, search_top, wide_name, 300);
  lblperson.place(button_column(0), search_top + 360, button_width, 300);
  // The text box is 660 narrower than the column so the 600-wide Go button fits beside it: the box
  // ends at column + 2260 and the button starts at column + 2320, leaving a 60 gap.
  txtperson.place(button_column(0), search_top + 660, button_width - 660, 360);
  cmdgo.place(button_column(0) + button_width - 600, search_top + 660, 600, 360);
  lblfed.place(button_column(1), search_top + 360, button_width, 300);
  cmbfed.place(button_column(1), search_top + 660, button_width - 660, 360);
  cmdgofed.place(button_column(1) + button_width - 600, search_top + 660, 600, 360);
  cmdshowlist.place(button_column(2), search_top + 600, button_width - 45, button_height);

  lbltitle.set_caption("Other Workers");
  lbltitle.set_font_size(14);
  set_heading_style(lbltitle);
  lstwres.set_sorted(true);
  lstwres.set_tool_tip("A list of workers found using these search criteria.");
  cmbfed.set_editable(false);
  cmbfed.set_sorted(true);
  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblwres, "Workers Found", ""},
           {&lblcontrol, "Character Controls", ""},
           {&lblcontrols, "Specific Search Controls [Ignores Search Criteria]", ""},
           {&lblperson, "Person Search", "Allows you to search for a person's name"},
           {&lblfed, "Promotion Search", "Allows you to search for workers from a specific federation"},
       }) {
    c.label->set_caption(c.caption);
    // An empty tool tip string means no tool tip is set.
    if (*c.tool_tip) c.label->set_tool_tip(c.tool_tip);
    set_heading_style(*c.label);
  }
  struct Button {
    forms::CommandButton* button;
    const char* caption;
    const char* tool_tip;
  };
  for (const Button& b : std::initializer_list<Button>{
           {&cmdcriteria, "Search Criteria",
            "Click here to alter the paramaters used when searching (useful to refine your search)."},
           {&cmdcontract, "Contract Negotiations", "Click here to enter negotiations."},
           {&cmdoffer, "Advance Offer",
            "Make an offer to someone under written contract for them to join you at a later date"},
           {&cmdshortlist, "Shortlist This Worker", ""},
           {&cmdattributes, "View Worker Attributes", ""},
           {&cmdrelations, "View Worker Relationships ", ""},
           {&cmddotcom, "Read Worker Profile", "Read this worker's profile page."},
           {&cmdgo, "Go!", ""},
           {&cmdgofed, "Go!", ""},
           {&cmdshowlist, "Shortlist Search", "Show only the workers on your shortlist"},
           {&cmdback, "Back", ""},
       }) {
    b.button->set_caption(b.caption);
    if (*b.tool_tip) b.button->set_tool_tip(b.tool_tip);
  }

  lstwres.on_click([this] { lstwres_Click(); });
  imgpic.on_click([this] { imgpic_Click(); });
  cmdcriteria.on_click([this] { cmdcriteria_Click(); });
  cmdgo.on_click([this] { cmdgo_Click(); });
  cmdgofed.on_click([this] { cmdgofed_Click(); });
  cmdshowlist.on_click([this] { cmdshowlist_Click(); });
  cmdcontract.on_click([this] { cmdcontract_Click(); });
  cmdoffer.on_click([this] { cmdoffer_Click(); });
  cmdshortlist.on_click([this] { cmdshortlist_Click(); });
  cmdattributes.on_click([this] { cmdattributes_Click(); });
  cmdrelations.on_click([this] { cmdrelations_Click(); });
  cmddotcom.on_click([this] { cmddotcom_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmOtherWres::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The promotion combo is filled before the first search, from the promotions file as it stands
  // at load.
  fill_fed_list();
  // Assigning through the SearchCriteria base resets only the criteria, so each load searches with
  // the defaults.
  static_cast<SearchCriteria&>(*this) = SearchCriteria{};
  txtperson.set_text("Type Name Here");
  cmdsearch_Click();
  show();
  if (forms::Form* main = loaded_main_screen()) main->hide();
}

void frmOtherWres::cmdback_Click() {
  return_to_main_screen();
  unload();
}

// ---- The searches -------------------------------------------------------------------

void frmOtherWres::fill_fed_list() {
  cmbfed.clear();
  if (open_file(promo_stem)) {
    for (promo_pos = 1; promo_pos <= promo_count; ++promo_pos) {
      // The player's own promotion is left out; the combo offers the trimmed initials of the rest.
      if (read_record(promo_stem, promo_pos) && promo_rec.id != player_fed_id) cmbfed.add_item(trim(promo_rec.initials));
    }
    close_file(promo_stem);
  }
  // With no other promotion, the promotion search controls are hidden rather than left empty.
  const bool offered = cmbfed.list_count() > 0;
  for (forms::Control* control : std::initializer_list<forms::Control*>{&lblfed, &cmbfed, &cmdgofed}) {
    control->set_visible(offered);
  }
  if (offered) cmbfed.set_list_index(0);
}

bool frmOtherWres::list_workers(const std::function<bool()>& admits, bool keep_when_empty) {
  // The scan overwrites the shared buffer and position, so the worker on show is saved in case the
  // list must be left as it was.
  const WrestlerRecord shown = wres_rec;
  const int32_t shown_pos = wres_pos;
  std::vector<std::string> names;
  if (open_file(wres_stem)) {
    for (wres_pos = 1; wres_pos <= wres_count; ++wres_pos) {
      // works_for_player is checked before admits, so a predicate only ever sees other promotions'
      // workers and free agents; for the name search, a same-named worker of the player's cannot
      // use up the single match.
      if (read_record(wres_stem, wres_pos) && !works_for_player() && admits()) names.push_back(trim(wres_rec.name));
    }
    close_file(wres_stem);
  }
  // Buffer and position are restored only in this case, keeping the panel's worker consistent with
  // the list that is left alone.
  if (names.empty() && keep_when_empty) {
    wres_rec = shown;
    wres_pos = shown_pos;
    return false;
  }
  // Otherwise the list is replaced, even with nothing, and the panel then shows no worker.
  lstwres.clear();
  for (const std::string& name : names) lstwres.add_item(name);
  if (lstwres.list_count() > 0) lstwres.set_list_index(0);
  show_wres_profile();
  return !names.empty();
}

void frmOtherWres::cmdsearch_Click() {
  list_workers([this] { return market::meets_criteria(*this, wres_rec); }, false);
}

void frmOtherWres::cmdgo_Click() {
  // Names are compared trimmed and upper-cased, so the search ignores case and surrounding spaces.
  const std::string wanted = to_upper(trim(txtperson.text()));
  // The first worker of the name is listed, and nobody after him.
  bool found = false;
  // Workers under 18 are passed over, and once a match is admitted the flag rejects the rest: two
  // workers named JOHN SMITH lead to a list with only the first in file order.
  const auto first_of_name = [&] {
    if (found || wres_rec.age < 18 || to_upper(trim(wres_rec.name)) != wanted) return false;
    found = true;
    return true;
  };
  // A name not found keeps the current list and panel, and shows the message instead.
  if (list_workers(first_of_name, true)) return;
  forms::msg_box("Sorry, that worker could not be found in the Other Workers list. This could because you spelt "
                 "the name wrong, they have retired, they are not in this database, or they already work for you." +
                     market::alter_ego_hint(txtperson.text()),
                 forms::Buttons::ok, forms::Icon::critical, "Not Found");
}

int16_t frmOtherWres::selected_fed_id() {
  const std::string wanted = trim(cmbfed.text());
  // Stays 0 when the promotions file cannot be opened or no promotion has those initials.
  int16_t id = 0;
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [&](const PromotionRecord& p) { return trim(p.initials) == wanted; })) {
      id = promo_rec.id;
    }
    close_file(promo_stem);
  }
  return id;
}

void frmOtherWres::cmdgofed_Click() {
  const int16_t fed = selected_fed_id();
  // No promotion of those initials (the file changed under the list) has no workers.
  list_workers([fed] { return fed != 0 && works_for_fed(fed); }, false);
}

void frmOtherWres::cmdshowlist_Click() {
  // The shortlist is taken from gameinfo_rec as it is in memory; the file is not read here.
  const auto& shortlist = gameinfo_rec.shortlist;
  const bool listed = list_workers(
      [&] { return std::find(shortlist.begin(), shortlist.end(), wres_rec.id) != shortlist.end(); }, true);
  // A shortlist with no available workers keeps the current list, and the message is shown
  // instead.
  if (listed) return;
  forms::msg_box("Sorry, your shortlist does not include any available workers.", forms::Buttons::ok,
                 forms::Icon::critical, "None available");
}

void frmOtherWres::cmdcriteria_Click() { forms::load<frmCriteria>(); }

void frmOtherWres::lstwres_Click() { show_wres_profile(); }

// ---- The profile panel --------------------------------------------------------------

void frmOtherWres::show_wres_profile() {
  // Buttons are enabled first and then disabled case by case; the shortlist button stays disabled
  // until a worker is found.
  for (forms::CommandButton* button : {&cmdcontract, &cmddotcom, &cmdoffer}) button->set_enabled(true);
  cmdshortlist.set_enabled(false);
  imgpic.set_visible(false);
  set_name_width(wide_name);
  const std::string selected = trim(lstwres.text());
  // find_selected_wres loads the selected worker into wres_rec; a missing name leads to the empty
  // panel.
  if (selected.empty() || !market::find_selected_wres(selected)) {
    show_empty_panel(no_wrestler);
    // The shortlist button is already disabled, so every approach is off for the empty panel.
    for (forms::CommandButton* button : {&cmdattributes, &cmdrelations, &cmdoffer, &cmdcontract, &cmddotcom}) {
      button->set_enabled(false);
    }
    return;
  }
  for (forms::CommandButton* button : {&cmdattributes, &cmdrelations, &cmdshortlist}) button->set_enabled(true);
  const WrestlerRecord& w = wres_rec;
  // A worker on a written contract cannot be negotiated with, and takes an advance offer only when
  // not flagged unsackable; any other contract rules out an advance offer. For example, "Wri", not
  // unsackable and a move_fed of 0 leaves only the advance offer enabled.
  if (w.contract == "Wri") {
    cmdcontract.set_enabled(false);
    if (w.unsackable == flag_true) cmdoffer.set_enabled(false);
  } else {
    cmdoffer.set_enabled(false);
  }
  if (w.move_fed != 0) cmdoffer.set_enabled(false);
  show_panel_lines();
}

// ---- Approaching the worker shown ------------------------------------------------------

void frmOtherWres::cmdcontract_Click() {
  // The worker is found again with the wrestler file kept open, since the contract dialog expects
  // it that way.
  if (!market::find_selected_wres(lstwres.text(), true)) return;
  // Id, name and position are copied now, because each objection looks up another worker into
  // wres_rec.
  const int16_t id = wres_rec.id;
  const std::string name = trim(wres_rec.name);
  const int32_t at = wres_pos;
  bool objected = false;
  if (open_file(relate_stem)) {
    for (relate_pos = 1; relate_pos <= relate_count; ++relate_pos) {
      if (!read_record(relate_stem, relate_pos)) continue;
      int16_t other = 0;
      // Relationships are stored as pairs, so the worker may be on either side; other is the id on
      // the opposite side.
      if (relate_rec.wres1 == id) other = relate_rec.wres2;
      else if (relate_rec.wres2 == id) other = relate_rec.wres1;
      else continue;
      // Every matching relationship is checked and each objector speaks, so several messages may
      // appear before the question.
      if (relate_rec.kind == 2 && hate_objection(other, name)) objected = true;
      if (relate_rec.kind == 4 && dislike_objection(other, name)) objected = true;
    }
    close_file(relate_stem);
  }
  // The player is asked whether to continue only when someone objected.
  const bool go_on =
      !objected ||
      forms::msg_box("Continue anyway?", forms::Buttons::yes_no, forms::Icon::none, "Continue?") == forms::Answer::yes;
  // The worker's record is read back at the saved position, restoring the buffer the objections
  // overwrote, while the file is still open.
  read_record(wres_stem, at);
  if (!go_on) {
    // On decline, the file kept open for the dialog is closed here.
    close_file(wres_stem);
    return;
  }
  // The signing dialog takes the worker over, with the file open.
  forms::load<frmOtherContract>();
}

bool frmOtherWres::hate_objection(int16_t other, const std::string& name) {
  return objection(other, ": 'I hate " + name + ", i think this would be a terrible signing.'");
}

bool frmOtherWres::dislike_objection(int16_t other, const std::string& name) {
  return objection(other, ": 'I don't think you should sign " + name + ", we don't get along.'");
}

// The player's worker of that id speaks against the signing; nobody speaks
// when no worker has the id or he works elsewhere.
bool frmOtherWres::objection(int16_t other, const std::string& words) {
  // find_record_by_id loads the other worker into wres_rec, and works_for_fed checks that record
  // for the player's promotion.
  if (!find_record_by_id(wres_stem, other) || !works_for_fed(player_fed_id)) return false;
  const std::string speaker = trim(wres_rec.name);
  forms::msg_box(speaker + words, forms::Buttons::ok, forms::Icon::critical, speaker);
  return true;
}

void frmOtherWres::cmdoffer_Click() {
  // The same handover as for negotiations: the worker is found again and the file is left open.
  if (!market::find_selected_wres(lstwres.text(), true)) return;
  // The bidding dialog takes the worker over, with the file open.
  forms::load<frmBid>();
}

void frmOtherWres::cmdshortlist_Click() { market::shortlist_worker(); }

void frmOtherWres::cmdattributes_Click() {
  frmRosterAttr::whichscreen = 1;
  forms::load<frmRosterAttr>();
}

void frmOtherWres::cmdrelations_Click() {
  frmRelations::relfrom = 0;
  forms::load<frmRelations>();
}

void frmOtherWres::imgpic_Click() {
  frmPicView::open(*this, 3, trim(wres_rec.picture));
}

void frmOtherWres::cmddotcom_Click() {
  frmProfile::wherefrom = 2;
  frmProfile::lookfor = wres_rec.name;
  forms::load<frmProfile>();
}
