/*
 * Builds the market's profile panel for one worker, reading the globals wres_rec, team_rec and
 * promo_rec and the files behind them. ProfileForm places the name line, the details line and the
 * picture. WorkerPanel adds a grid of label and value pairs plus a team combo box.
 * show_panel_lines fills every line from wres_rec through the free text helpers and three virtual
 * hooks that a derived screen may override, and show_empty_panel is its counterpart when nobody is
 * shown. Each helper that reads a file opens and closes it itself, so fill_team_list closes the
 * team file before partner_name opens the wrestler file.
 */
#include "market/worker_panel.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "business/fed_office.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"
#include "roster/roster_panel.h"

using namespace core;

namespace market {
namespace {

constexpr int label_width = 1800;
constexpr int team_label_width = 960;
// A value starts 60 past the end of its 1800-wide label: 5040 + 1860 = 6900.
constexpr int value_left = WorkerPanel::panel_left + 1860;
constexpr int value_width = 6195;
constexpr int row_height = 300;
// The skills stand in two columns.
constexpr int second_label_left = 9360;
// The same 60 gap in the second column: 9360 + 1860 = 11220.
constexpr int second_value_left = second_label_left + 1860;
constexpr int skill_width = 900;

// Only exactly 1 is singular, so 0 gives "0 months".
std::string months_text(int16_t n) { return std::to_string(n) + (n == 1 ? " month" : " months"); }

}  // namespace

// On failure the template restores wres_rec and its pos, so the worker already shown stays intact.
bool find_selected_wres(const std::string& name, bool keep_open) {
  return find_listed_record(wres_stem, name, keep_open);
}

// Returns "" both when the file will not open and when no promotion has the id.
std::string employer_initials(int16_t id) {
  std::string initials;
  if (!open_file(promo_stem)) return initials;
  // The loop uses the global promo_pos, so afterwards it points at the match, or at promo_count +
  // 1 when there was none.
  for (promo_pos = 1; promo_pos <= promo_count; ++promo_pos) {
    // Records that fail to read are skipped rather than ending the search.
    if (read_record(promo_stem, promo_pos) && promo_rec.id == id) {
      initials = promo_rec.initials;
      break;
    }
  }
  close_file(promo_stem);
  return initials;
}

std::string partner_name(int16_t id) {
  // Starts as none_text, so a file that will not open or an id with no record both give that text.
  std::string name(none_text);
  if (!open_file(wres_stem)) return name;
  // Only a position above 0 counts as found.
  if (const int32_t p = first_record_with_id(wres_stem, id); p > 0) {
    // The bytes are decoded into a temporary record and not read through the stem, so wres_rec,
    // which the panel is still drawing from, is not overwritten.
    if (const auto bytes = raw_record(wres_file, p)) name = decode_stored_record<WrestlerRecord>(*bytes).name;
  }
  close_file(wres_stem);
  return name;
}

std::string market_contract_text(const WrestlerRecord& w) {
  // Only employer[0] is named for a written contract, because sign_worker places a written signing
  // in slot 0 alone.
  if (w.contract == "Wri") {
    return (w.unsackable == flag_true ? "Unsackable agreement with " : "Written contract with ") +
           employer_initials(w.employer[0]);
  }
  // Any code other than "Wri" or "Opn", including blanks, falls through to "Unemployed".
  if (w.contract == "Opn") return "Open contract with " + employer_list_text();
  return "Unemployed";
}

std::string commitments_text(const WrestlerRecord& w) {
  // Trimmed so that a blank-padded code counts as no tour.
  const std::string code = trim(w.japan);
  return code.empty() ? std::string(none_text) : "Touring with " + japan_fed_name(code);
}

namespace {

// The status line: `active` for a worker who is none of the others, an
// injury with the months out, rehab, sitting out a contract (when `home` is
// given), the Japanese promotion he tours with on the game date above all.
std::string status_words(const WrestlerRecord& w, const char* active, bool one_month, const char* home) {
  std::string status = active;
  if (w.status == "Inj") {
    // With one_month false, out_months 1 reads "1 months", which is how a rival's roster words it.
    status = trim(w.injury) + ", out for " +
             (one_month ? months_text(w.out_months) : std::to_string(w.out_months) + " months");
  } else if (w.status == "Reh") {
    status = "Currently in rehab";
  } else if (home != nullptr && w.status == "Hom") {
    status = home;
  }
  // This test comes last, so when it holds the touring line replaces every earlier choice, even an
  // injury.
  if (japan_affiliation_check()) status = "Currently touring with " + japan_fed_name(trim(w.japan));
  return status;
}

}  // namespace

std::string market_status_text(const WrestlerRecord& w) {
  return status_words(w, "Active", true, "Sitting out contract");
}

std::string rival_status_text(const WrestlerRecord& w) { return status_words(w, "Normal", false, nullptr); }

ProfileForm::ProfileForm(std::string name) : Form(std::move(name)) {
  //  control              left   top  width  height
  lblname.place(panel_left, 120, wide_name, 480);
  // The details line sits below the 480-high name line, starting at 660, which leaves a 60 gap.
  lbldetails.place(panel_left, 660, wide_name, 300);
  // The picture sits 120 to the right of the narrowed name lines: 5040 + 7800 + 120 = 12960.
  imgpic.place(panel_left + narrow_name + 120, 120, 1080, 1350);

  lblname.set_caption("Name");
  lblname.set_tool_tip("Their name.");
  lblname.set_font_size(14);
  set_heading_style(lblname);
  lbldetails.set_caption("Details");
  lbldetails.set_tool_tip("Their details.");
  lbldetails.set_fore_color(light_text);
  imgpic.set_stretch(true);
  // Hidden until show_profile_picture finds a file, matching the wide name lines placed above.
  imgpic.set_visible(false);
  imgpic.set_tool_tip("Click to view larger image.");
}

void ProfileForm::set_name_width(int width) {
  // Both lines change together so the details line stays as wide as the name.
  lblname.set_width(width);
  lbldetails.set_width(width);
}

void ProfileForm::show_profile_picture(const std::string& file) {
  const std::string path = portrait_path(file);
  // An empty path means there is no picture, so the name lines take back the space the picture
  // used.
  if (path.empty()) {
    imgpic.set_visible(false);
    set_name_width(wide_name);
    return;
  }
  imgpic.set_picture(path);
  set_name_width(narrow_name);
  imgpic.set_visible(true);
}

WorkerPanel::WorkerPanel(std::string name) : ProfileForm(std::move(name)) {
  //  control              left   top  width  height
  struct Row {
    forms::Label* label;
    forms::Label* value;
    int row;
  };
  // Rows 0 to 3 hold the text lines; panel_row(n) = 1560 + 360n puts them at 1560, 1920, 2280 and
  // 2640.
  for (const Row& r : {Row{&lblcontract, &txtcontract, 0}, Row{&lblcommit, &txtcommit, 1},
                       Row{&lblstatus, &txtstatus, 2}, Row{&lblcondition, &txtcondition, 3}}) {
    r.label->place(panel_left, panel_row(r.row), label_width, row_height);
    r.value->place(value_left, panel_row(r.row), value_width, row_height);
  }
  // A team and its partner at their full length take the row to the window's edge.
  lblteam.place(panel_left, panel_row(4) + 30, team_label_width, row_height);
  // The width runs the combo to 13920: 13920 − 5040 − 960 = 7920 wide from 6000.
  cmbteam.place(panel_left + team_label_width, panel_row(4), 13920 - panel_left - team_label_width, 330);
  for (const Row& r : {Row{&lblbrawl, &txtbrawl, 5}, Row{&lbltech, &txttech, 6}, Row{&lblspeed, &txtspeed, 7}}) {
    // The skill rows sit 60 lower than their nominal row, for example row 5 at 3420 + 60 = 3480,
    // which clears the 330-high team combo at 3000.
    r.label->place(panel_left, panel_row(r.row) + 60, label_width, row_height);
    r.value->place(value_left, panel_row(r.row) + 60, skill_width, row_height);
  }
  // The second column uses the same rows 5 to 7 as the first, so the six skills form three lines.
  for (const Row& r : {Row{&lblover, &txtover, 5}, Row{&lblcharisma, &txtcharisma, 6}, Row{&lblspeaks, &txtspeaks, 7}}) {
    r.label->place(second_label_left, panel_row(r.row) + 60, label_width, row_height);
    r.value->place(second_value_left, panel_row(r.row) + 60, skill_width, row_height);
  }

  struct Caption {
    forms::Label* label;
    const char* caption;
    const char* tool_tip;
  };
  for (const Caption& c : std::initializer_list<Caption>{
           {&lblcontract, "Contract", "Their current contract status."},
           {&lblcommit, "Commitments", "Any other commitments they currently have"},
           {&lblstatus, "Status", "Their status."},
           {&lblcondition, "Condition", "Their current physical condition."},
           {&lblteam, "Team(s)", "The team they are currently part of."},
           {&lblbrawl, "Brawl", "Their brawling skill."},
           {&lbltech, "Technical", "Their technical skill."},
           {&lblspeed, "Speed", "Their speed skill."},
           {&lblover, "Over", "How over they are."},
           {&lblcharisma, "Charisma", "Their charisma."},
           {&lblspeaks, "Speaks", "Can they speak?"},
       }) {
    c.label->set_caption(c.caption);
    c.label->set_tool_tip(c.tool_tip);
    // The heading style is applied after the caption is set, once for each label in the list.
    set_heading_style(*c.label);
  }
  for (forms::Label* value : {&txtcontract, &txtcommit, &txtstatus, &txtcondition, &txtbrawl, &txttech,
                              &txtspeed, &txtover, &txtcharisma, &txtspeaks}) {
    // Only the value labels get the light colour, which sets them apart from the headings.
    value->set_fore_color(light_text);
  }
  cmbteam.set_editable(false);
  // Because the list is sorted, the entry selected after a fill is the team first in alphabetical
  // order, not the first in the file.
  cmbteam.set_sorted(true);
}

void WorkerPanel::show_empty_panel(const std::string& nobody) {
  lblname.set_caption(nobody);
  // "N\\A" in the source shows as N\A.
  for (forms::Label* line : {&lbldetails, &txtcontract, &txtcommit, &txtstatus}) line->set_caption("N\\A");
  for (forms::Label* value : {&txtbrawl, &txttech, &txtspeed, &txtover, &txtcharisma, &txtcondition, &txtspeaks}) {
    value->set_caption("-");
  }
  // The picture is not touched here.
  cmbteam.clear();
  cmbteam.add_item(std::string(none_text));
  cmbteam.set_list_index(0);
}

void WorkerPanel::show_panel_lines() {
  // w refers to wres_rec itself, so every call below must leave it unchanged or the later lines
  // would show another worker; partner_name, called through fill_team_list, decodes into a
  // temporary for that reason.
  const WrestlerRecord& w = wres_rec;
  lblname.set_caption(trim(w.name));
  lbldetails.set_caption(roster_panel::details_line(w));
  txtcontract.set_caption(contract_text(w));
  txtcommit.set_caption(commitments_text(w));
  txtstatus.set_caption(status_text(w));
  txtcondition.set_caption(condition_text(w));
  fill_team_list();
  txtbrawl.set_caption(fed_office::blank_led(w.brawl));
  txttech.set_caption(fed_office::blank_led(w.tech));
  txtspeed.set_caption(fed_office::blank_led(w.speed));
  txtover.set_caption(fed_office::blank_led(w.over));
  txtcharisma.set_caption(fed_office::blank_led(w.charisma));
  txtspeaks.set_caption(w.speaks == flag_true ? "Yes" : "No");
  show_worker_picture();
}

std::string WorkerPanel::contract_text(const WrestlerRecord& w) { return market_contract_text(w); }
std::string WorkerPanel::status_text(const WrestlerRecord& w) { return market_status_text(w); }
// The default condition line runs the stored value through fed_office::blank_led, as the skill
// lines do.
std::string WorkerPanel::condition_text(const WrestlerRecord& w) { return fed_office::blank_led(w.condition); }

void WorkerPanel::show_worker_picture() { show_profile_picture(wres_rec.picture); }

void WorkerPanel::fill_team_list() {
  cmbteam.clear();
  const int16_t id = wres_rec.id;
  // Teams are gathered first so that the team file can be closed before partner_name opens the
  // wrestler file for each partner.
  std::vector<std::pair<std::string, int16_t>> teams;
  if (open_file(team_stem)) {
    for (team_pos = 1; team_pos <= team_count; ++team_pos) {
      // Unreadable and inactive teams are skipped.
      if (!read_record(team_stem, team_pos) || team_rec.active != flag_true) continue;
      // Whichever slot he holds, the other slot is the partner; a team naming him in both slots
      // matches wres1 and lists himself as partner.
      if (team_rec.wres1 == id) teams.emplace_back(trim(team_rec.name), team_rec.wres2);
      else if (team_rec.wres2 == id) teams.emplace_back(trim(team_rec.name), team_rec.wres1);
    }
    close_file(team_stem);
  }
  // For example "Team Name (with Partner Name)"; a partner with no record shows as "(with " +
  // none_text + ")".
  for (const auto& [team, partner] : teams) cmbteam.add_item(team + " (with " + trim(partner_name(partner)) + ")");
  // Also covers a team file that failed to open, so the list is never empty and index 0 is always
  // valid.
  if (cmbteam.list_count() == 0) cmbteam.add_item(std::string(none_text));
  cmbteam.set_list_index(0);
}

}  // namespace market
