#include "booking/result_dialog.h"

#include <algorithm>

#include "booking/booking_look.h"
#include "booking/participant_dialog.h"
#include "core/globals.h"
#include "core/lookups.h"
#include "core/record_file.h"
#include "core/teams.h"
#include "core/text.h"
#include "games/skinning.h"

using namespace core;

namespace {

// ---- Geometry (twips) ----------------------------------------------------------------
// One row a box, its label on the left. A box holds the longest title name
// (30 letters) and team or worker name (25) whole.
constexpr int margin = 240;
constexpr int label_width = 1320, label_gap = 120;  // label_width: unless a dialog widens its labels
constexpr int content_top = 960, row_step = 540, box_height = 360;
constexpr int button_inset = 480, button_width = 2040, button_height = 480;

}  // namespace

// ---- The frame -------------------------------------------------------------------------

ChoiceStep::ChoiceStep(std::string name, std::string heading, const std::vector<BoxRow>& rows, bool sorted, int width)
    : SheetStep(std::move(name)), width_(width), label_width_(label_width) {
  set_caption("Tarnvale : Booking Wizard");
  lbltitle.set_caption(heading);
  lbltitle.set_font_size(16);
  lbltitle.set_font_bold(true);
  lbltitle.set_alignment(forms::Align::center);
  lbltitle.set_fore_color(light_text);
  for (const BoxRow& row : rows) {
    auto label = std::make_unique<forms::Label>(this, row.label);
    label->set_caption(row.caption);
    if (!row.tool_tip.empty()) label->set_tool_tip(row.tool_tip);
    booking_look::light(*label, 10, true);
    label->set_alignment(forms::Align::right);
    labels_.push_back(std::move(label));
    auto box = std::make_unique<forms::ComboBox>(this, row.box);
    box->set_editable(false);
    box->set_sorted(sorted || row.sorted);
    boxes_.push_back(std::move(box));
  }
  cmddone.set_caption("Done");
  cmddone.set_default(true);
  cmddone.on_click([this] { cmddone_Click(); });
  cmdback.set_caption("Back");
  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
  lay_out();
}

forms::ComboBox& ChoiceStep::box(int row) { return *boxes_.at(static_cast<std::size_t>(row)); }
forms::Label& ChoiceStep::label(int row) { return *labels_.at(static_cast<std::size_t>(row)); }

void ChoiceStep::Form_Load() {
  clear_fields();
  skin_form(imgback);
  skin_buttons(*this);
  take_sheet();
  fill_lists();
  show();
}

void ChoiceStep::fill_boxes(const std::vector<std::string>& entries) {
  for (auto& box : boxes_) {
    box->clear();
    for (const std::string& entry : entries) box->add_item(entry);
    if (box->list_count() > 0) box->set_list_index(0);
  }
}

void ChoiceStep::cmdback_Click() {
  clear_fields();
  report_left();
}

void ChoiceStep::set_label_width(int width) {
  label_width_ = width;
  lay_out();
}

void ChoiceStep::lay_out() {
  const int dialog_width = width_;
  const int box_width = dialog_width - 2 * margin - label_width_ - label_gap;
  const int buttons_top = content_top + rows() * row_step + 360;
  const int height = buttons_top + button_height + 360;
  set_size(dialog_width, height);
  imgback.place(0, 0, dialog_width, height);
  lbltitle.place(margin, 180, dialog_width - 2 * margin, 540);
  for (int row = 0; row < rows(); ++row) {
    const int top = content_top + row * row_step;
    label(row).place(margin, top + 60, label_width_, box_height - 60);
    box(row).place(margin + label_width_ + label_gap, top, box_width, box_height);
  }
  cmddone.place(button_inset, buttons_top, button_width, button_height);
  cmdback.place(dialog_width - button_inset - button_width, buttons_top, button_width, button_height);
}

// ---- The result step -------------------------------------------------------------------------

ResultDialog::ResultDialog(std::string name, const std::vector<BoxRow>& rows, int cleared, bool sorted)
    : ChoiceStep(std::move(name), "Book Step 6", rows, sorted), cleared_(cleared) {}

void ResultDialog::clear_fields() {
  match_rec.winner_id = 0;
  std::fill_n(match_rec.loser_ids.begin(), cleared_, int16_t{0});
}

int16_t ResultDialog::participant(int entry) { return match_rec.participants.at(static_cast<std::size_t>(entry - 1)); }

std::vector<std::string> ResultDialog::worker_names(int first, int last) {
  std::vector<std::string> names;
  if (!open_file(wres_stem)) return names;
  for (int entry = first; entry <= last; ++entry) names.push_back(wres_id_to_name_open(participant(entry)));
  close_file(wres_stem);
  return names;
}

std::vector<std::string> ResultDialog::team_names(int teams) {
  std::vector<std::string> names;
  if (!open_file(wres_stem)) return names;
  for (int team = 1; team <= teams; ++team) names.push_back(team_name(participant(2 * team - 1), participant(2 * team)));
  close_file(wres_stem);
  return names;
}

BoxRow winner_row() { return {"lblstyle", "Winner", "cmbwinner"}; }
BoxRow loser_row() { return {"lblloser", "Loser", "cmbloser"}; }

// ---- Refusals to lose -------------------------------------------------------------------------

bool read_workers(const std::vector<int16_t>& ids, std::vector<WrestlerRecord>& out) {
  out.clear();
  if (!open_file(wres_stem)) return false;
  for (int16_t id : ids) {
    if (!find_wres(id)) break;
    out.push_back(wres_rec);
  }
  close_file(wres_stem);
  if (out.size() == ids.size()) return true;
  refuse_booking("A worker of this match cannot be found in the worker file.");
  return false;
}

std::string pronoun(const WrestlerRecord& w) { return w.gender == -1 ? "he" : "she"; }

bool refusal_overridden(const std::string& refuser, std::string_view sentence, bool creative,
                        std::string_view creative_text, std::string_view title) {
  forms::msg_box(refuser + std::string(sentence), forms::Buttons::ok, forms::Icon::critical, title);
  if (creative) {
    forms::msg_box(creative_text, forms::Buttons::ok, forms::Icon::exclamation, "Creative Control");
    return false;
  }
  return forms::msg_box("Contine Anyway?", forms::Buttons::yes_no, forms::Icon::none, "Continue?") == forms::Answer::yes;
}

TeamFigures team_figures(const WrestlerRecord& first, const WrestlerRecord& second, std::string name) {
  TeamFigures t;
  t.name = std::move(name);
  t.over = first.over + second.over;
  t.woman = first.gender == -1 ? second.gender : first.gender;
  t.creative = first.creative_control == 0 ? second.creative_control : first.creative_control;
  t.attitude = second.attitude;
  return t;
}
