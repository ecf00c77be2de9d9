/*
 * Shows and edits the market's search criteria. Two tables of member pointers, sliders and
 * choices, tie each of nine sliders and fourteen lists to its field of SearchCriteria, so layout,
 * set-up, display and storage each loop over a table instead of naming controls. Form_Load
 * disables the market window and shows its criteria, and Reset shows a default SearchCriteria.
 * Back copies slider values, the contract box and each list's chosen code into the market window,
 * which is itself a SearchCriteria. It then enables that window again, runs its search and
 * unloads.
 */
#include "market/frmCriteria.h"

#include <array>
#include <cstdint>
#include <string>

#include "forms/forms.h"
#include "games/skinning.h"
#include "market/frmOtherWres.h"

using market::SearchCriteria;

namespace frmCriteria_screen {

// One item of a list and the code its choice stores.
struct Item {
  const char* text;
  int16_t code;
};

// Binds one list to its criterion through member pointers, so one loop can place, fill, show and
// read back any list.
struct Choice {
  forms::ComboBox frmCriteria::*box;
  int16_t SearchCriteria::*criterion;
  std::array<Item, 9> items;  // unused places have no text
};

// Flag lists store 0 for either, 1 for yes and 2 for no; the other six places stay empty.
constexpr std::array<Item, 9> flag_items(const char* either, const char* yes, const char* no) {
  return {{{either, 0}, {yes, 1}, {no, 2}}};
}

// The lists in the order they are shown and stored.
const std::array<Choice, 14> choices{{
    {&frmCriteria::cmbpositions, &SearchCriteria::req_position,
     {{{"All Positions", 0}, {"Wrestlers Only", 1}, {"Managers Only", 2}, {"Non-Wrestlers Only", 3}}}},
    {&frmCriteria::cmbgender, &SearchCriteria::req_sex, {{{"All Genders", 0}, {"Male Only", 1}, {"Female Only", 2}}}},
    {&frmCriteria::cmbspeaks, &SearchCriteria::req_speaks, flag_items("Speaks: Either", "Speaks: True", "Speaks: False")},
    {&frmCriteria::cmbhigh, &SearchCriteria::req_high,
     flag_items("High Spots: Either", "High Spots: True", "High Spots: False")},
    {&frmCriteria::cmbusa, &SearchCriteria::req_usa,
     {{{"Any Nationalities", 100},
       {"American Only", 1},
       {"Australian Only", 2},
       {"British Only", 3},
       {"Canadian Only", 4},
       {"European Only", 5},
       {"Japanese Only", 6},
       {"Mexican Only", 7},
       {"Other Nationalities Only", 0}}}},
    {&frmCriteria::cmbfonz, &SearchCriteria::req_fonz,
     flag_items("Natural Cool: Either", "Natural Cool: True", "Natural Cool: False")},
    {&frmCriteria::cmbsuperstar, &SearchCriteria::req_superstar,
     flag_items("Superstar Look: Either", "Superstar Look: True", "Superstar Look: False")},
    {&frmCriteria::cmbdiva, &SearchCriteria::req_diva, flag_items("Diva: Either", "Diva: True", "Diva: False")},
    {&frmCriteria::cmbmenace, &SearchCriteria::req_menace,
     flag_items("Menacing: Either", "Menacing: True", "Menacing: False")},
    {&frmCriteria::cmbannounce, &SearchCriteria::req_announce,
     flag_items("Announcer: Either", "Announcer: True", "Announcer: False")},
    {&frmCriteria::cmbbooker, &SearchCriteria::req_booker, flag_items("Booker: Either", "Booker: True", "Booker: False")},
    {&frmCriteria::cmbtrainer, &SearchCriteria::req_trainer,
     flag_items("Trainer: Either", "Trainer: True", "Trainer: False")},
    {&frmCriteria::cmbweight, &SearchCriteria::req_weight,
     {{{"All Weights", 0}, {"Heavyweights Only", 2}, {"Lightweights Only", 1}}}},
    {&frmCriteria::cmbshoot, &SearchCriteria::req_shoot,
     flag_items("Shooting: Either", "Shooting: True", "Shooting: False")},
}};

// Binds a slider's label, bar and number label to one criterion, with the bar's range; min and max
// also bound what cmdback_Click stores.
struct Slider {
  forms::Label frmCriteria::*label;
  forms::HScrollBar frmCriteria::*bar;
  forms::Label frmCriteria::*number;
  int16_t SearchCriteria::*criterion;
  const char* caption;
  const char* tool_tip;
  int min, max;
};

// Shared by the three skill sliders; charisma and the wage cap have an empty tip, which the set-up
// loop skips.
constexpr const char* skill_tip = "The minimum skill required for a wrestler to be returned by your search.";

// The sliders in the order they are shown and stored.
constexpr std::array<Slider, 9> sliders{{
    {&frmCriteria::lblbrawl, &frmCriteria::hsbrawl, &frmCriteria::txtbrawl, &SearchCriteria::min_brawl,
     "Minimum Brawling Skill", skill_tip, 0, 100},
    {&frmCriteria::lbltech, &frmCriteria::hstech, &frmCriteria::txttech, &SearchCriteria::min_tech,
     "Minimum Technical Skill", skill_tip, 0, 100},
    {&frmCriteria::lblspeed, &frmCriteria::hsspeed, &frmCriteria::txtspeed, &SearchCriteria::min_speed,
     "Minimum Speed Skill", skill_tip, 0, 100},
    {&frmCriteria::lblcharisma, &frmCriteria::hscharisma, &frmCriteria::txtcharisma, &SearchCriteria::min_charisma,
     "Minimum Charisma", "", 0, 100},
    {&frmCriteria::lblover, &frmCriteria::hsover, &frmCriteria::txtover, &SearchCriteria::min_over,
     "Minimum Overness", "The minimum overness required for a wrestler to be returned by your search.", 0, 100},
    {&frmCriteria::lblmaxover, &frmCriteria::hsmaxover, &frmCriteria::txtmaxover, &SearchCriteria::max_over,
     "Maximum Overness", "The maximum overness required for a wrestler to be returned by your search.", 0, 100},
    {&frmCriteria::lblminage, &frmCriteria::hsminage, &frmCriteria::txtminage, &SearchCriteria::min_age,
     "Minimum Age", "The minimum age required for a wrestler to be returned by your search.", 18, 75},
    {&frmCriteria::lblmaxage, &frmCriteria::hsmaxage, &frmCriteria::txtmaxage, &SearchCriteria::max_age,
     "Maximum Age", "The maximum age allowed before a wrestler is rejected by the search.", 18, 75},
    {&frmCriteria::lblwage, &frmCriteria::hswage, &frmCriteria::txtwage, &SearchCriteria::wage_cap, "Wage Cap", "",
     5, 300},
}};

// A slider's value as its label shows it: a blank before the number.
std::string slider_text(int value) { return " " + std::to_string(value); }
// The wage cap is in thousands of dollars: "$ 300,000".
std::string wage_text(int value) { return "$" + slider_text(value) + ",000"; }

constexpr int form_width = 12000;
constexpr int row_top = 780;
constexpr int row_step = 450;
// Rows start at 780 and step 450: row(8) is 4380, and the form is row(9) + 420 = 5250 high.
constexpr int row(int n) { return row_top + n * row_step; }
// Lists sit two to a row in columns starting at 6360 and 9120, each 2640 wide, on the right half
// of the form.
constexpr int choice_left = 6360;
constexpr int choice_step = 2760;
constexpr int choice_width = 2640;

}  // namespace frmCriteria_screen

using namespace frmCriteria_screen;

frmCriteria::frmCriteria() : Form("frmCriteria") {
  set_caption("Tarnvale : Search Criteria");
  set_size(form_width, row(9) + 420);
  //  control              left   top  width  height
  imgback.place(0, 0, form_width, row(9) + 420);
  lbltitle.place(240, 180, form_width - 480, 420);
  int n = 0;
  // Sliders go one to a row, rows 0 to 8, on the left half.
  for (const Slider& s : sliders) {
    (this->*s.label).place(240, row(n), 2520, 300);
    (this->*s.bar).place(2820, row(n), 2280, 270);
    (this->*s.number).place(5160, row(n), 1080, 300);
    ++n;
  }
  n = 0;
  // Even positions go in the left list column and odd ones in the right, so the 14 lists fill rows
  // 0 to 6 and leave rows 7 and 8 for the check box and buttons.
  for (const Choice& c : choices) {
    (this->*c.box).place(choice_left + (n % 2) * choice_step, row(n / 2), choice_width, 330);
    ++n;
  }
  // The check box spans both list columns, 5400 wide.
  chkcon.place(choice_left, row(7) + 60, choice_width + choice_step, 360);
  cmdreset.place(choice_left, row(8) + 60, choice_width, 480);
  cmdback.place(choice_left + choice_step, row(8) + 60, choice_width, 480);

  lbltitle.set_caption("Search Criteria");
  set_title_style(lbltitle);
  for (const Slider& s : sliders) {
    forms::Label& label = this->*s.label;
    label.set_caption(s.caption);
    if (*s.tool_tip) label.set_tool_tip(s.tool_tip);
    set_heading_style(label);
    (this->*s.number).set_fore_color(light_text);
    forms::HScrollBar& bar = this->*s.bar;
    bar.set_min(s.min);
    bar.set_max(s.max);
    // Arrow and page steps both move one unit.
    bar.set_small_change(1);
    bar.set_large_change(1);
  }
  for (const Choice& c : choices) {
    forms::ComboBox& box = this->*c.box;
    box.set_editable(false);
    for (const Item& item : c.items) {
      // Empty places are skipped, so each list holds only its named items.
      if (item.text) box.add_item(item.text);
    }
  }
  chkcon.set_caption("Include people who are under written contract?");
  chkcon.set_tool_tip(
      "If this box is checked, wrestlers under contract with other promotions will be returned by the search.");
  chkcon.set_fore_color(light_text);
  cmdreset.set_caption("Reset Criteria");
  cmdreset.set_tool_tip("Reset all criteria values to their original state.");
  cmdback.set_caption("Back");

  hsbrawl.on_change([this] { hsbrawl_Change(); });
  hstech.on_change([this] { hstech_Change(); });
  hsspeed.on_change([this] { hsspeed_Change(); });
  hscharisma.on_change([this] { hscharisma_Change(); });
  hsover.on_change([this] { hsover_Change(); });
  hsmaxover.on_change([this] { hsmaxover_Change(); });
  hsminage.on_change([this] { hsminage_Change(); });
  hsmaxage.on_change([this] { hsmaxage_Change(); });
  hswage.on_change([this] { hswage_Change(); });
  cmdreset.on_click([this] { cmdreset_Click(); });
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmCriteria::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  frmOtherWres& market = forms::instance<frmOtherWres>();
  market.set_enabled(false);
  show_criteria(market);
  show();
}

// Fills every control from values without touching the market. Each caption comes from the bar's
// value as read back, and only the wage cap gets the dollar form.
void frmCriteria::show_criteria(const SearchCriteria& values) {
  for (const Slider& s : sliders) {
    (this->*s.bar).set_value(values.*s.criterion);
    const int value = (this->*s.bar).value();
    (this->*s.number).set_caption(s.criterion == &SearchCriteria::wage_cap ? wage_text(value) : slider_text(value));
  }
  // under_con -1 means contracted workers are included and ticks the box; any other value clears
  // it.
  chkcon.set_value(values.under_con == -1 ? 1 : 0);
  for (const Choice& c : choices) {
    for (const Item& item : c.items) {
      // A stored code that matches no item leaves that list's text as it was; the nationality list
      // stores 100 for any and 0 for other nationalities.
      if (item.text && item.code == values.*c.criterion) (this->*c.box).set_text(item.text);
    }
  }
}

// Each handler refreshes only its own number label, so 45 shows as " 45".
void frmCriteria::hsbrawl_Change() { txtbrawl.set_caption(slider_text(hsbrawl.value())); }
void frmCriteria::hstech_Change() { txttech.set_caption(slider_text(hstech.value())); }
void frmCriteria::hsspeed_Change() { txtspeed.set_caption(slider_text(hsspeed.value())); }
void frmCriteria::hscharisma_Change() { txtcharisma.set_caption(slider_text(hscharisma.value())); }
void frmCriteria::hsover_Change() { txtover.set_caption(slider_text(hsover.value())); }
void frmCriteria::hsmaxover_Change() { txtmaxover.set_caption(slider_text(hsmaxover.value())); }
void frmCriteria::hsminage_Change() { txtminage.set_caption(slider_text(hsminage.value())); }
void frmCriteria::hsmaxage_Change() { txtmaxage.set_caption(slider_text(hsmaxage.value())); }
// A wage of 150 shows as "$ 150,000".
void frmCriteria::hswage_Change() { txtwage.set_caption(wage_text(hswage.value())); }

// Reset only redisplays a default SearchCriteria; the market keeps its criteria until Back stores
// them.
void frmCriteria::cmdreset_Click() { show_criteria(SearchCriteria{}); }

// Stores everything shown into the market window before it searches with it.
void frmCriteria::cmdback_Click() {
  frmOtherWres& market = forms::instance<frmOtherWres>();
  market.set_enabled(true);
  // The bar ranges set above run from 0 to 300, so narrowing to int16_t keeps each value.
  for (const Slider& s : sliders) market.*s.criterion = static_cast<int16_t>((this->*s.bar).value());
  market.under_con = chkcon.value() == 1 ? -1 : 0;
  for (const Choice& c : choices) {
    const std::string chosen = (this->*c.box).text();
    for (const Item& item : c.items) {
      // A text matching no item leaves the market's field unchanged.
      if (item.text && chosen == item.text) market.*c.criterion = item.code;
    }
  }
  // The search runs with the new criteria before this form unloads.
  market.cmdsearch_Click();
  unload();
}
