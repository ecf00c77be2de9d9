// The participants step of a match: the dialogs in which the player picks the
// workers of the match from the roster, one dialog per layout. They share one
// frame:
//   - opening clears the entries of participants the dialog owns (and the
//     guest referee), fills its lists afresh from "wrestler.dat" with the
//     available workers, takes the booking sheet out of use and shows itself;
//   - Done checks the picks, turns every name back into an id through the
//     worker file and writes the ids into participants in list order, then
//     moves the sheet on one step and redraws it;
//   - Back clears the same entries again and gives the sheet back on the same
//     step.
// A pick that cannot be booked (the same worker twice, a name no longer in
// the worker file) is refused with a message; nothing is written then.
//
// ParticipantStep is the frame; ParticipantDialog adds the drop-down lists,
// one per worker, laid out by the number of sides and the workers of each
// side. The named dialogs (participant_forms.h, frmBookSpecial.h) build on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "booking/sheet_step.h"
#include "forms/forms.h"

// ---- Who may be booked -----------------------------------------------------------

// The worker in wres_rec works for the player's promotion, is not touring
// Japan today, has status "Nor" and is in the roster split chosen on the
// booking sheet (any split without a sheet).
bool available_today(const StepHost* sheet);
// The card position of the worker in wres_rec lets him wrestle in this
// segment: 1 (Main Event) to 6 (Jobber), 50 (Manager), and 25 (Non-wrestler)
// on the event card only.
bool may_wrestle();
// ... or referee it: everyone who may wrestle, and a non-wrestler on any card.
bool may_referee();

// Calls `each` with the trimmed name of every available worker of
// "wrestler.dat" in file order, wres_rec holding him. False when the file
// could not be opened (the failure is reported).
bool for_each_available_worker(const StepHost* sheet, const std::function<void(const std::string& name)>& each);

// What Done refuses, in the game's words.
inline constexpr std::string_view same_worker_twice = "You have selected the same worker twice!";
inline constexpr std::string_view cannot_fight_themselves = "Workers cannot fight themselves!";
inline constexpr std::string_view cannot_fight_and_referee = "Workers cannot fight and be referee!";
// An "Error!" box with the text, OK only.
void refuse_booking(std::string_view text);

// Turns names picked in a dialog's lists into worker ids through
// "wrestler.dat", in order. A name the file no longer holds is never taken
// for somebody else: the player is told which, and the result is false.
bool resolve_names(const std::vector<std::string>& names, std::vector<int16_t>& ids);

// ---- The frame ----------------------------------------------------------------------

class ParticipantStep : public SheetStep {
 public:
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};

 protected:
  // `cleared`: the entries of participants the dialog clears on opening and
  // on Back, from entry 1; `referee`: it clears referee_id as well.
  ParticipantStep(std::string name, int cleared, bool referee);

  virtual void fill_lists() = 0;

  // Turns the names into ids through "wrestler.dat" and, when every name is
  // found and no worker comes twice, writes them into participants from entry
  // 1 (and the referee's into referee_id when one is given). Otherwise shows
  // why (`duplicate` for a worker twice) and writes nothing.
  bool write_workers(const std::vector<std::string>& names, const std::string* referee,
                     std::string_view duplicate = same_worker_twice);
  // Back: the dialog's entries cleared, the sheet given back on the same step.
  void leave_step();

 private:
  void clear_fields();

  int cleared_;
  bool referee_;
};

// ---- One drop-down list per worker -----------------------------------------------------

// How the worker lists stand on screen.
enum class ListArrangement {
  side_by_side,  // one worker a side, the two sides left and right
  stacked,       // one worker a side, the sides top to bottom
  columns,       // two sides, each a column of lists, "VS" between the columns
  team_rows,     // pairs, one row a pair, "VS" between the rows
};

struct ParticipantLayout {
  std::vector<int> sides;  // workers of each side, in list order: {1, 1}, {2, 3}, {2, 2, 2}
  ListArrangement arrangement;
  bool referee = false;  // a guest referee list lstref under the workers
  int cleared = 0;       // entries cleared on opening and Back; 0 = one per list
};

class ParticipantDialog : public ParticipantStep {
 public:
  // lstwres1 .. lstwresN and lblvs, lblvs2, lblvs3 by their number (from 1).
  forms::ComboBox& lstwres(int number);
  int worker_lists() const { return static_cast<int>(lstwres_.size()); }
  forms::Label& lblvs(int number);
  int vs_labels() const { return static_cast<int>(lblvs_.size()); }
  // Only in the guest referee dialogs.
  forms::Label& lblref();
  forms::ComboBox& lstref();
  bool has_referee() const { return lstref_ != nullptr; }

 protected:
  ParticipantDialog(std::string name, ParticipantLayout layout);

  // The same-worker check of Done: true when no two lists (the referee's
  // included) show the same name; else tells the player with
  // duplicate_message() once, however many pairs coincide.
  virtual bool all_different();
  virtual std::string_view duplicate_message() const { return same_worker_twice; }
  // Runs after the ids are written; false keeps the dialog open on them.
  virtual bool check_refusals() { return true; }

  // The name shown in list `number` (from 1).
  std::string pick(int number) const;

 private:
  void fill_lists() override;
  void cmddone_Click();
  void cmdback_Click();
  void lay_out(const ParticipantLayout& layout);

  std::vector<std::unique_ptr<forms::ComboBox>> lstwres_;
  std::vector<std::unique_ptr<forms::Label>> lblvs_;
  std::unique_ptr<forms::Label> lblref_;
  std::unique_ptr<forms::ComboBox> lstref_;

 public:
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};
};
