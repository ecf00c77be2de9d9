/*
 * Edits the roster's search criteria, which live as public fields on frmRoster. Load copies those
 * fields into eight sliders and four drop-down lists and disables the roster. Back copies the
 * controls into the fields, enables the roster, has it rebuild its list and unloads. Contract,
 * position and gender are stored as codes and shown as text, with tables mapping between the two.
 * The split list is built from the player's promotion record each time the screen loads. Reset
 * changes only the controls, so the roster's criteria stay as they were until Back.
 */
#include "roster/frmRosterCriteria.h"

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/frmRoster.h"

using namespace core;

namespace {

// Pairs the text shown in a list with the code stored on the roster, so the numbering can differ
// from the order on screen.
struct CriteriaEntry {
  const char* text;
  int16_t code;
};

constexpr CriteriaEntry contract_entries[] = {{"All", 0}, {"Written Only", 1}, {"Open Only", 2}, {"Unsackable Only", 3}};
// The codes are not in list order, so a code cannot be used as an index: req_position 12 is found
// at index 1, "Active Roster Only", and 25 is found at index 9.
constexpr CriteriaEntry position_entries[] = {
    {"Everyone", 0},
    {"Active Roster Only", 12},
    {"Main Eventers Only", 1},
    {"Upper Midcarders Only", 2},
    {"Midcarders Only", 3},
    {"Lower Midcarders Only", 4},
    {"Openers Only", 5},
    {"Jobbers Only", 6},
    {"Development Deals Only", 7},
    {"Non-Wrestlers Only", 25},
    {"Managers Only", 50},
    {"Touring Commitments Only", 13},
    {"Injured Only", 8},
    {"Suspended Only", 9},
    {"Rehabbing Only", 10},
    {"Refusing To Work Only", 11},
};
constexpr CriteriaEntry gender_entries[] = {{"Both", 0}, {"Male Only", 1}, {"Female Only", 2}};

// Fills the box and selects the entry whose code is `code`, searching by code rather than by
// position. A code that no entry holds gets no selection from this call.
template <std::size_t N>
void fill_choices(forms::ComboBox& box, const CriteriaEntry (&entries)[N], int16_t code) {
  box.clear();
  for (const CriteriaEntry& e : entries) box.add_item(e.text);
  for (std::size_t i = 0; i < N; ++i) {
    if (entries[i].code == code) box.set_list_index(static_cast<int>(i));
  }
}

// The code of the entry the box shows; `kept` when it shows none.
template <std::size_t N>
int16_t chosen_code(const forms::ComboBox& box, const CriteriaEntry (&entries)[N], int16_t kept) {
  // Matches by the text the box shows, so the entry texts must stay unique and must match the
  // texts added by fill_choices.
  for (const CriteriaEntry& e : entries) {
    if (box.text() == e.text) return e.code;
  }
  return kept;
}

// Every criterion sits on its own row, spaced 450 down from 780: row 3 is at 2130 and row 11 at
// 5730. This leaves the buttons at 6360 below the last row.
constexpr int slider_left = 3120;
constexpr int criteria_top = 780;
constexpr int criteria_step = 450;
constexpr int criteria_row(int n) { return criteria_top + n * criteria_step; }

}  // namespace

frmRosterCriteria::frmRosterCriteria() : Form("frmRosterCriteria") {
  set_caption("Tarnvale : Search Criteria");
  set_size(7200, 7080);
  //  control              left   top  width  height
  imgback.place(0, 0, 7200, 7080);
  lbltitle.place(240, 180, 6720, 420);
  struct Slider {
    forms::Label* label;
    forms::HScrollBar* bar;
    forms::Label* number;
    const char* caption;
    const char* tool_tip;
    int min, max;
  };
  const char* skill_tip = "The minimum skill required for a wrestler to be returned by your search.";
  const Slider sliders[] = {
      {&lblbrawl, &hsbrawl, &txtbrawl, "Minimum Brawling Skill", skill_tip, 0, 100},
      {&lbltech, &hstech, &txttech, "Minimum Technical Skill", skill_tip, 0, 100},
      {&lblspeed, &hsspeed, &txtspeed, "Minimum Speed Skill", skill_tip, 0, 100},
      {&lblcharisma, &hscharisma, &txtcharisma, "Minimum Charisma", "", 0, 100},
      {&lblover, &hsover, &txtover, "Minimum Overness",
       "The minimum overness required for a wrestler to be returned by your search.", 0, 100},
      {&lblmaxover, &hsmaxover, &txtmaxover, "Maximum Overness",
       "The maximum overness required for a wrestler to be returned by your search.", 0, 100},
      {&lblminage, &hsminage, &txtminage, "Minimum Age",
       "The minimum age required for a wrestler to be returned by your search.", 16, 75},
      {&lblmaxage, &hsmaxage, &txtmaxage, "Maximum Age",
       "The maximum age allowed before a wrestler is rejected by the search.", 16, 75},
  };
  // Shared by both loops, so the four lists take rows 8 to 11, straight after the eight sliders.
  int n = 0;
  for (const Slider& s : sliders) {
    s.label->place(240, criteria_row(n), 2760, 300);
    s.bar->place(slider_left, criteria_row(n), 3000, 270);
    s.number->place(6240, criteria_row(n), 720, 300);
    s.label->set_caption(s.caption);
    // Charisma's row has an empty tip and is given none.
    if (*s.tool_tip) s.label->set_tool_tip(s.tool_tip);
    set_heading_style(*s.label);
    s.number->set_fore_color(light_text);
    s.bar->set_min(s.min);
    s.bar->set_max(s.max);
    s.bar->set_small_change(1);
    // A click on the bar or its track moves it by one either way.
    s.bar->set_large_change(1);
    ++n;
  }
  struct Choice {
    forms::Label* label;
    forms::ComboBox* box;
    const char* caption;
  };
  const Choice choices[] = {{&lblcontract, &cmbcontract, "Contract Type"},
                            {&lblpositions, &cmbpositions, "Positions"},
                            {&lblsplit, &cmbsplit, "Roster Split"},
                            {&lblgender, &cmbgender, "Gender"}};
  for (const Choice& c : choices) {
    // Lowered by 30 so that each label lines up with its taller list box.
    c.label->place(240, criteria_row(n) + 30, 2760, 300);
    c.box->place(slider_left, criteria_row(n), 3000, 330);
    c.label->set_caption(c.caption);
    set_heading_style(*c.label);
    // The lists are not editable, and Back reads them back by their text through chosen_code and
    // trim.
    c.box->set_editable(false);
    ++n;
  }
  cmdreset.place(240, 6360, 3240, 480);
  cmdback.place(3720, 6360, 3240, 480);

  lbltitle.set_caption("Search Criteria");
  set_title_style(lbltitle);
  lblpositions.set_tool_tip("Narrow the search by selecting only certain positions.");
  cmdback.set_caption("Back");
  cmdback.set_tool_tip("Return to the roster screen.");
  cmdreset.set_caption("Reset Criteria");
  cmdreset.set_tool_tip("Reset all criteria values to their original state.");

  hsbrawl.on_change([this] { hsbrawl_Change(); });
  hstech.on_change([this] { hstech_Change(); });
  hsspeed.on_change([this] { hsspeed_Change(); });
  hscharisma.on_change([this] { hscharisma_Change(); });
  hsover.on_change([this] { hsover_Change(); });
  hsmaxover.on_change([this] { hsmaxover_Change(); });
  hsminage.on_change([this] { hsminage_Change(); });
  hsmaxage.on_change([this] { hsmaxage_Change(); });
  cmdreset.on_click([this] { cmdreset_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmRosterCriteria::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frmRoster& roster = forms::instance<frmRoster>();
  // The roster stays disabled until Back enables it again, so its criteria cannot be read or
  // refilled while they are being edited.
  roster.set_enabled(false);
  const std::pair<forms::HScrollBar*, forms::Label*> shown[] = {
      {&hsbrawl, &txtbrawl}, {&hstech, &txttech},       {&hsspeed, &txtspeed},   {&hscharisma, &txtcharisma},
      {&hsover, &txtover},   {&hsmaxover, &txtmaxover}, {&hsminage, &txtminage}, {&hsmaxage, &txtmaxage}};
  // Must be in the same order as `shown`, because the loop pairs the two arrays by index.
  const int16_t values[] = {roster.min_brawl, roster.min_tech, roster.min_speed, roster.min_charisma,
                            roster.min_over,  roster.max_over, roster.min_age,   roster.max_age};
  for (int i = 0; i < 8; ++i) {
    shown[i].first->set_value(values[i]);
    // The number shown is read back from the bar rather than taken from the stored value, so it
    // always shows what the bar holds.
    shown[i].second->set_caption(std::to_string(shown[i].first->value()));
  }
  fill_choices(cmbcontract, contract_entries, roster.under_con);
  fill_choices(cmbpositions, position_entries, roster.req_position);
  cmbsplit.clear();
  cmbsplit.add_item("All");
  // The list always starts with "All" and ends with none_text. The promotion's split names come
  // between them, trimmed, and only when the file opens and the player's promotion is found.
  if (open_file(promo_stem)) {
    if (find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; })) {
      for (const std::string& split : promo_rec.split_name) {
        // Skips a split named none_text, so that entry is not listed twice.
        if (trim(split) != none_text) cmbsplit.add_item(trim(split));
      }
    }
    // Closed only when it was opened.
    close_file(promo_stem);
  }
  cmbsplit.add_item(std::string(none_text));
  // Shows the stored split by its trimmed name.
  cmbsplit.set_text(trim(roster.req_split));
  // A split renamed while the roster stayed open can no longer be shown.
  if (cmbsplit.list_index() < 0) cmbsplit.set_text("All");
  fill_choices(cmbgender, gender_entries, roster.req_sex);
  show();
}

void frmRosterCriteria::hsbrawl_Change() { txtbrawl.set_caption(std::to_string(hsbrawl.value())); }
void frmRosterCriteria::hstech_Change() { txttech.set_caption(std::to_string(hstech.value())); }
void frmRosterCriteria::hsspeed_Change() { txtspeed.set_caption(std::to_string(hsspeed.value())); }
void frmRosterCriteria::hscharisma_Change() { txtcharisma.set_caption(std::to_string(hscharisma.value())); }
void frmRosterCriteria::hsover_Change() { txtover.set_caption(std::to_string(hsover.value())); }
void frmRosterCriteria::hsmaxover_Change() { txtmaxover.set_caption(std::to_string(hsmaxover.value())); }
void frmRosterCriteria::hsminage_Change() { txtminage.set_caption(std::to_string(hsminage.value())); }
void frmRosterCriteria::hsmaxage_Change() { txtmaxage.set_caption(std::to_string(hsmaxage.value())); }

void frmRosterCriteria::cmdreset_Click() {
  // Puts the controls back to the defaults of the roster's fields: skills and minimum overness 0,
  // maximum overness 100, ages 16 to 75, and the first entry of each list. Nothing is stored until
  // Back.
  for (forms::HScrollBar* bar : {&hsbrawl, &hstech, &hsspeed, &hsover, &hscharisma}) bar->set_value(0);
  hsmaxover.set_value(100);
  hsminage.set_value(16);
  hsmaxage.set_value(75);
  cmbcontract.set_text("All");
  cmbsplit.set_text("All");
  cmbpositions.set_text("Everyone");
  cmbgender.set_text("Both");
}

void frmRosterCriteria::cmdback_Click() {
  frmRoster& roster = forms::instance<frmRoster>();
  roster.set_enabled(true);
  roster.min_brawl = static_cast<int16_t>(hsbrawl.value());
  roster.min_tech = static_cast<int16_t>(hstech.value());
  roster.min_speed = static_cast<int16_t>(hsspeed.value());
  roster.min_charisma = static_cast<int16_t>(hscharisma.value());
  roster.min_over = static_cast<int16_t>(hsover.value());
  roster.max_over = static_cast<int16_t>(hsmaxover.value());
  roster.min_age = static_cast<int16_t>(hsminage.value());
  roster.max_age = static_cast<int16_t>(hsmaxage.value());
  // When a list shows no known text, its stored code is kept.
  roster.under_con = chosen_code(cmbcontract, contract_entries, roster.under_con);
  roster.req_position = chosen_code(cmbpositions, position_entries, roster.req_position);
  roster.req_sex = chosen_code(cmbgender, gender_entries, roster.req_sex);
  // Stored trimmed, which matches how the list entries were added.
  roster.req_split = trim(cmbsplit.text());
  // The list is rebuilt before unloading, while every criterion has been updated.
  roster.fill_roster();
  unload();
}
