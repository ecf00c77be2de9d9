// The title and result steps of a match: small dialogs of labelled drop-down
// boxes. They share one frame:
//   - opening clears the fields of match_rec the dialog owns, fills its boxes
//     afresh (first entry selected), takes the booking sheet out of use and
//     shows itself;
//   - Done checks the picks and writes them; when the workers accept the
//     booking the sheet moves on one step (and, after the last step of a
//     match, is marked finished), is redrawn and given back;
//   - Back clears the same fields again and gives the sheet back on the same
//     step.
// A refused booking leaves what Done wrote in match_rec and the dialog open.
//
// ChoiceStep is the frame; ResultDialog adds the result fields and the
// participants of the match. The named dialogs are in result_forms.h and
// frmBookBelt.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "booking/sheet_step.h"
#include "core/records.h"
#include "forms/forms.h"

// One row of a step dialog: its label, caption and tool tip, and the name of its box.
struct BoxRow {
  std::string label;
  std::string caption;
  std::string box;
  std::string tool_tip = {};
  bool sorted = false;  // a list of workers: kept in alphabetical order
};

class ChoiceStep : public SheetStep {
 public:
  void Form_Load() override;

  // The boxes and their labels from the top, counted from 0.
  forms::ComboBox& box(int row);
  forms::Label& label(int row);
  int rows() const { return static_cast<int>(boxes_.size()); }

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};

 protected:
  // `sorted`: the boxes keep their entries in alphabetical order. `width`
  // (twips): the default holds a title of 30 letters or a name of 25 whole.
  ChoiceStep(std::string name, std::string heading, const std::vector<BoxRow>& rows, bool sorted,
             int width = 6000);

  virtual void clear_fields() = 0;
  virtual void fill_lists() = 0;
  virtual void cmddone_Click() = 0;

  // Every box cleared and given the entries, the first selected.
  void fill_boxes(const std::vector<std::string>& entries);
  // Labels `width` twips wide (the boxes take what is left of the row).
  void set_label_width(int width);

 private:
  void cmdback_Click();
  void lay_out();

  int width_;
  int label_width_;
  std::vector<std::unique_ptr<forms::Label>> labels_;
  std::vector<std::unique_ptr<forms::ComboBox>> boxes_;

 public:
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};
};

// ---- The result step -----------------------------------------------------------------

class ResultDialog : public ChoiceStep {
 public:
  // Participant `entry` of match_rec (from 1).
  static int16_t participant(int entry);
  // Names of participants first..last ("wrestler.dat" opened here).
  static std::vector<std::string> worker_names(int first, int last);
  // The display names of the pairs 1-2, 3-4, ... of the first `teams` teams.
  static std::vector<std::string> team_names(int teams);

 protected:
  // `cleared`: the entries of loser_ids cleared (with winner_id) on opening and Back.
  ResultDialog(std::string name, const std::vector<BoxRow>& rows, int cleared, bool sorted = false);

  void clear_fields() override;

 private:
  int cleared_;
};

// The rows of a result dialog.
BoxRow winner_row();
BoxRow loser_row();

// ---- Refusals to lose ------------------------------------------------------------------

// The worker records of the ids, in order, read from "wrestler.dat". False,
// the player told, when one is missing: nobody's figures are taken for his.
bool read_workers(const std::vector<int16_t>& ids, std::vector<core::WrestlerRecord>& out);

// "he" for a man, "she" for a woman.
std::string pronoun(const core::WrestlerRecord& w);

inline constexpr std::string_view creative_control_text = "Because of creative control, you cannot challenge this.";

// One refusal: the refuser's name and sentence ("Refusal!" or the title
// given, OK, stop icon); then, with creative control, the box saying it
// cannot be challenged, else "Contine Anyway?". True when the player goes on
// anyway; false when the refusal stands.
bool refusal_overridden(const std::string& refuser, std::string_view sentence, bool creative,
                        std::string_view creative_text = creative_control_text, std::string_view title = "Refusal!");

// A pair as the refusal checks of the multi-team matches see it.
struct TeamFigures {
  std::string name;      // its display name
  int over = 0;          // the two workers' over added up
  int16_t woman = 0;     // -1 for two men, 0 when there is a woman
  int16_t creative = 0;  // non-zero when either worker has creative control
  int16_t attitude = 0;  // the second worker's
};
TeamFigures team_figures(const core::WrestlerRecord& first, const core::WrestlerRecord& second, std::string name);
