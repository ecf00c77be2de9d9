/*
 * Builds the participants step of a match booking: which workers of "wrestler.dat" may be offered,
 * how picked names become ids, and one sorted, non-editable drop-down list per worker, placed once
 * in the constructor from a ParticipantLayout in twips. ParticipantStep runs the frame. Form_Load
 * clears the dialog's participants entries, skins the form, fills the lists, takes the sheet and
 * shows itself. Done, in ParticipantDialog, checks the shown names differ, resolves and writes the
 * ids, asks check_refusals and then reports the booking. Back clears the same entries and reports
 * leaving. Workers are read through the shared wres_rec, and results go into the shared match_rec.
 */
#include "booking/participant_dialog.h"

#include <algorithm>

#include "booking/booking_look.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

// Card positions of the player's promotion.
constexpr int16_t main_event = 1, jobber = 6, non_wrestler = 25, manager = 50;

// ---- Geometry (twips) ----------------------------------------------------------------
// A list holds the longest name of the shipped database with room to spare.
constexpr int margin = 240, list_width = 3000, list_height = 360;
constexpr int vs_gap = 840;                         // between two columns, holding "VS"
constexpr int partner_gap = 240;                    // between the two lists of a pair's row
// 240 + 3000 + 840 + 3000 + 240 = 7320 twips wide.
constexpr int two_columns = margin + list_width + vs_gap + list_width + margin;
// 240 + 3000 + 240 + 3000 + 240 = 6720 twips wide.
constexpr int pair_rows = margin + list_width + partner_gap + list_width + margin;
constexpr int one_column = 5400;                    // as wide as the other step dialogs
constexpr int content_top = 960;                    // under the heading
constexpr int column_step = 480;                    // lists one above the other within a side
constexpr int vs_height = 300, vs_space = 90;       // a "VS" row between two rows of lists
// 360 + 90 + 300 + 90 = 840, so each row starts just under the "VS" label that follows the row
// above.
constexpr int row_step = list_height + vs_space + vs_height + vs_space;
constexpr int button_inset = 480, button_width = 2040, button_height = 480;

// Lists are numbered lstwres1..N across all sides in list order; sides {2, 3} give lstwres1..5,
// and Done writes list k into participants entry k.
std::vector<std::unique_ptr<forms::ComboBox>> make_lists(forms::Form* form, const ParticipantLayout& layout) {
  int count = 0;
  for (int side : layout.sides) count += side;
  std::vector<std::unique_ptr<forms::ComboBox>> lists;
  for (int number = 1; number <= count; ++number) {
    lists.push_back(std::make_unique<forms::ComboBox>(form, "lstwres" + std::to_string(number)));
  }
  return lists;
}

// lblvs, lblvs2, lblvs3: one between two columns, else one between each two neighbouring sides.
std::vector<std::unique_ptr<forms::Label>> make_vs_labels(forms::Form* form, const ParticipantLayout& layout) {
  const bool two_sided = layout.arrangement == ListArrangement::columns ||
                         layout.arrangement == ListArrangement::side_by_side;
  // Two-sided arrangements get one label between the columns; the others get one per gap between
  // sides, so team_rows {2, 2, 2} gets lblvs and lblvs2.
  const int count = two_sided ? 1 : static_cast<int>(layout.sides.size()) - 1;
  std::vector<std::unique_ptr<forms::Label>> labels;
  for (int number = 1; number <= count; ++number) {
    labels.push_back(std::make_unique<forms::Label>(form, number == 1 ? "lblvs" : "lblvs" + std::to_string(number)));
  }
  return labels;
}

template <class C>
std::unique_ptr<C> make_if(bool wanted, forms::Form* form, const char* name) {
  // Null when not wanted; the dialog tests lstref_ to tell a guest-referee dialog, and
  // lblref()/lstref() dereference it unchecked.
  return wanted ? std::make_unique<C>(form, name) : nullptr;
}

void style_vs(forms::Label& label) {
  label.set_caption("VS");
  booking_look::light(label, 11, true);
  label.set_alignment(forms::Align::center);
}

void style_list(forms::ComboBox& list) {
  list.set_editable(false);
  // Sorting makes the preselected first entry the first name in sort order rather than in file
  // order.
  list.set_sorted(true);
}

}  // namespace

// ---- Who may be booked -------------------------------------------------------------------

bool available_today(const StepHost* sheet) {
  // All four tests are made for every worker, in this order.
  const bool employed = works_for_player();
  const bool in_japan = japan_affiliation_check();
  const bool normal = trim(wres_rec.status) == "Nor";
  const bool in_split = in_chosen_split(sheet);
  return employed && !in_japan && normal && in_split;
}

bool may_wrestle() {
  // Example: position 25 passes only when ppv_card is not flag_false; positions 7 to 24 never
  // pass.
  const int16_t p = slot_position(player_fed_id);
  return (p >= main_event && p <= jobber) || p == manager || (p == non_wrestler && ppv_card != flag_false);
}

bool may_referee() { return may_wrestle() || slot_position(player_fed_id) == non_wrestler; }

bool for_each_available_worker(const StepHost* sheet, const std::function<void(const std::string& name)>& each) {
  // No callback runs when the file will not open; a failed read ends the walk early, but the file
  // is still closed and the result is true.
  if (!open_file(wres_stem)) return false;
  for (int32_t p = 1; p <= wres_count; ++p) {
    if (!read_record(wres_stem, p)) break;
    if (available_today(sheet)) each(trim(wres_rec.name));
  }
  close_file(wres_stem);
  return true;
}

void refuse_booking(std::string_view text) { forms::msg_box(text, forms::Buttons::ok, forms::Icon::none, "Error!"); }

bool resolve_names(const std::vector<std::string>& names, std::vector<int16_t>& ids) {
  ids.clear();
  if (!open_file(wres_stem)) return false;
  // All names are looked up in one open of the file; an id of 0 means the name was not found.
  for (const std::string& name : names) ids.push_back(wres_name_to_id_open(name));
  close_file(wres_stem);
  for (std::size_t k = 0; k < ids.size(); ++k) {
    if (ids[k] != 0) continue;
    // Only the first missing name is reported; an empty name means that list had nothing to pick.
    refuse_booking(names[k].empty() ? std::string("There is no worker to pick in one of the lists.")
                                    : names[k] + " cannot be found in the worker file. Please pick again.");
    return false;
  }
  return true;
}

// ---- The frame -------------------------------------------------------------------------

ParticipantStep::ParticipantStep(std::string name, int cleared, bool referee)
    : SheetStep(std::move(name)), cleared_(cleared), referee_(referee) {
  set_caption("Tarnvale : Booking Wizard");
  lbltitle.set_caption("Book Step 4");
  lbltitle.set_font_size(16);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
}

// Clearing comes before filling, so a reopened dialog never keeps ids from an earlier visit.
void ParticipantStep::Form_Load() {
  clear_fields();
  skin_form(imgback);
  skin_buttons(*this);
  fill_lists();
  take_sheet();
  show();
}

bool ParticipantStep::write_workers(const std::vector<std::string>& names, const std::string* referee,
                                    std::string_view duplicate) {
  std::vector<std::string> wanted = names;
  // The referee goes last, so ids.back() is his id and participants receive only the first
  // names.size() ids.
  if (referee != nullptr) wanted.push_back(*referee);
  std::vector<int16_t> ids;
  if (!resolve_names(wanted, ids)) return false;
  // The lists are compared by name before; two names can only come to one id
  // in a damaged worker file, and a worker still cannot meet himself.
  for (std::size_t a = 0; a < ids.size(); ++a) {
    for (std::size_t b = a + 1; b < ids.size(); ++b) {
      if (ids[a] != ids[b]) continue;
      refuse_booking(duplicate);
      return false;
    }
  }
  // Writing happens only after every check passes, so a refusal leaves match_rec untouched.
  for (std::size_t k = 0; k < names.size(); ++k) match_rec.participants[k] = ids[k];
  if (referee != nullptr) match_rec.referee_id = ids.back();
  return true;
}

void ParticipantStep::leave_step() {
  clear_fields();
  report_left();
}

void ParticipantStep::clear_fields() {
  // Clears the first cleared_ entries of participants.
  std::fill_n(match_rec.participants.begin(), cleared_, int16_t{0});
  if (referee_) match_rec.referee_id = 0;
}

// ---- One drop-down list per worker --------------------------------------------------------

namespace {

int list_total(const ParticipantLayout& layout) {
  int count = 0;
  for (int side : layout.sides) count += side;
  return count;
}

}  // namespace

ParticipantDialog::ParticipantDialog(std::string name, ParticipantLayout layout)
    : ParticipantStep(std::move(name), layout.cleared > 0 ? layout.cleared : list_total(layout), layout.referee),
      lstwres_(make_lists(this, layout)),
      lblvs_(make_vs_labels(this, layout)),
      lblref_(make_if<forms::Label>(layout.referee, this, "lblref")),
      lstref_(make_if<forms::ComboBox>(layout.referee, this, "lstref")) {
  for (auto& list : lstwres_) style_list(*list);
  for (auto& label : lblvs_) style_vs(*label);
  if (lstref_) {
    style_list(*lstref_);
    lblref_->set_caption("Referee");
    booking_look::light(*lblref_, 10);
    lblref_->set_alignment(forms::Align::right);
  }
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
  lay_out(layout);
}

// Numbers start at 1; at() throws for 0 or for a number past the last list.
forms::ComboBox& ParticipantDialog::lstwres(int number) { return *lstwres_.at(static_cast<std::size_t>(number - 1)); }
forms::Label& ParticipantDialog::lblvs(int number) { return *lblvs_.at(static_cast<std::size_t>(number - 1)); }
forms::Label& ParticipantDialog::lblref() { return *lblref_; }
forms::ComboBox& ParticipantDialog::lstref() { return *lstref_; }

std::string ParticipantDialog::pick(int number) const { return lstwres_.at(static_cast<std::size_t>(number - 1))->text(); }

// Every pair of lists, partners and opponents alike, and the referee against each.
bool ParticipantDialog::all_different() {
  std::vector<std::string> shown;
  // Names are compared as shown, so two empty lists count as the same worker and are refused.
  for (const auto& list : lstwres_) shown.push_back(list->text());
  if (lstref_) shown.push_back(lstref_->text());
  bool different = true;
  for (std::size_t a = 0; a < shown.size(); ++a) {
    // Once any pair matches, different stays false; the message is shown once, after the loop.
    for (std::size_t b = a + 1; b < shown.size(); ++b) different = different && shown[a] != shown[b];
  }
  if (!different) refuse_booking(duplicate_message());
  return different;
}

void ParticipantDialog::fill_lists() {
  for (auto& list : lstwres_) list->clear();
  if (lstref_) lstref_->clear();
  // Every worker list gets the same names; if the file cannot be opened, all lists stay empty.
  for_each_available_worker(sheet(), [this](const std::string& name) {
    if (may_wrestle()) {
      for (auto& list : lstwres_) list->add_item(name);
    }
    if (lstref_ && may_referee()) lstref_->add_item(name);
  });
  for (auto& list : lstwres_) {
    // Each list preselects its first entry, so a fresh dialog with two or more lists shows the
    // same name in all of them until the player changes them.
    if (list->list_count() > 0) list->set_list_index(0);
  }
  if (lstref_ && lstref_->list_count() > 0) lstref_->set_list_index(0);
}

void ParticipantDialog::cmddone_Click() {
  if (!all_different()) return;
  std::vector<std::string> names;
  for (const auto& list : lstwres_) names.push_back(list->text());
  const std::string referee = lstref_ ? lstref_->text() : std::string();
  if (!write_workers(names, lstref_ ? &referee : nullptr, duplicate_message())) return;
  // The ids are already in match_rec here; a refusal leaves them there until Back or reopening
  // clears them.
  if (!check_refusals()) return;
  report_booked();
}

void ParticipantDialog::cmdback_Click() { leave_step(); }

// Places the lists by the arrangement, then the referee's row, then the buttons.
void ParticipantDialog::lay_out(const ParticipantLayout& layout) {
  const bool wide = layout.arrangement != ListArrangement::stacked;
  const bool pairs = layout.arrangement == ListArrangement::team_rows;
  // team_rows is 6720 wide, side_by_side and columns 7320, stacked 5400.
  const int width = pairs ? pair_rows : wide ? two_columns : one_column;
  // The right column starts at 240 + 3000 + 840 = 4080, or at 3480 for pairs.
  const int left = margin, right = margin + list_width + (pairs ? partner_gap : vs_gap);
  int bottom = content_top;  // under the lowest list

  switch (layout.arrangement) {
    case ListArrangement::side_by_side:
    case ListArrangement::columns: {
      // Side 1 on the left, side 2 on the right; a shorter side stands level
      // with the middle of the longer one.
      const int rows = std::max(layout.sides[0], layout.sides[1]);
      int number = 1;
      for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? left : right;
        // Sides {2, 3}: rows = 3, side 1 starts at 960 + 1 * 480 / 2 = 1200 and side 2 at 960;
        // bottom = 960 + 2 * 480 + 360 = 2280, and "VS" is centred on 1620.
        const int top = content_top + (rows - layout.sides[side]) * column_step / 2;
        for (int k = 0; k < layout.sides[side]; ++k) lstwres(number++).place(x, top + k * column_step, list_width, list_height);
      }
      bottom = content_top + (rows - 1) * column_step + list_height;
      const int middle = (content_top + bottom) / 2;
      lblvs(1).place(left + list_width, middle - vs_height / 2, vs_gap, vs_height);
      break;
    }
    case ListArrangement::stacked:
    case ListArrangement::team_rows: {
      // One row a side, "VS" between each two rows.
      const int per_row = layout.sides[0];
      const int x0 = wide ? left : (width - list_width) / 2;
      int number = 1;
      for (std::size_t side = 0; side < layout.sides.size(); ++side) {
        const int top = content_top + static_cast<int>(side) * row_step;
        for (int k = 0; k < per_row; ++k) lstwres(number++).place(k == 0 ? x0 : right, top, list_width, list_height);
        // Each row after the first gets a full-width "VS" label in the gap above it, at top - 90 -
        // 300.
        if (side > 0) lblvs(static_cast<int>(side)).place(margin, top - vs_space - vs_height, width - 2 * margin, vs_height);
      }
      // Sides {2, 2, 2}: bottom = 960 + 2 * 840 + 360 = 3000.
      bottom = content_top + static_cast<int>(layout.sides.size() - 1) * row_step + list_height;
      break;
    }
  }

  if (lstref_) {
    // Leaves 600 twips under the lowest list; the caption sits 1320 to the left of the referee
    // list.
    const int top = bottom + 2 * column_step - list_height;
    const int x = (width - list_width) / 2;
    lblref_->place(x - 1320, top + 60, 1200, list_height - 60);
    lstref_->place(x, top, list_width, list_height);
    bottom = top + list_height;
  }

  // Buttons sit 600 below the content, Done at the left and Back at the right; 360 twips of margin
  // follow them.
  const int buttons_top = bottom + 600;
  cmddone.place(button_inset, buttons_top, button_width, button_height);
  cmdback.place(width - button_inset - button_width, buttons_top, button_width, button_height);
  const int height = buttons_top + button_height + 360;
  set_size(width, height);
  imgback.place(0, 0, width, height);
  lbltitle.place(margin, 180, width - 2 * margin, 540);
}
