// The steps of a match after its result: how it ends (the finish, with the
// worker who runs in), what happens after the bell (the aftermath) and what
// the match is for (its purpose). Each is the step frame of result_dialog.h
// with a main list of fixed texts, each standing for a code of match_rec, and
// where needed a sorted list of the workers who may run in.
//
// Done takes the code of the entry by its place in the list, never by its
// text: two entries may read alike ("Two-on-one on " a worker who is both the
// loser and the second participant) and still stand for different codes.
//
//   dialog              layout   step   writes                               ends the match
//   frmBook1vs1Finish   1 vs 1   7      finish, run_in1                      no
//   frmBook2vs2Finish   2 vs 2   7      finish, run_in1, run_in2             no
//   frmBookAfter        1 vs 1   8      aftermath, run_in1 or run_in2        no
//   frmBookPurpose      1 vs 1   9      purpose                              yes
//
// The tag match's aftermath and purpose are in tag_after_forms.h, the
// finishes that end their match in team_finish_forms.h.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "booking/result_dialog.h"
#include "core/records.h"

// The value is one of the codes.
bool is_one_of(int16_t value, std::initializer_list<int16_t> codes);

// The rows of a finish: the list of finishes and the run-in list under it.
BoxRow finish_row();
BoxRow run_in_row();

// A refusal that cannot be talked round in the box itself: the worker's name
// and sentence, "Refusal!", OK, stop icon.
void refusal_box(const std::string& text);
// The Yes/No question "Continue?" after a refusal: true for Yes.
bool go_on_anyway(std::string_view question);

// One entry of a code list: the text shown and the code Done stores.
struct CodeEntry {
  int16_t code;
  std::string text;
};

class CodeStep : public ChoiceStep {
 public:
  // The main list and, where the step has one, the run-in list.
  forms::ComboBox& main_list() { return box(0); }
  forms::ComboBox& run_in_list() { return box(1); }
  // The entries the main list offers, in order.
  const std::vector<CodeEntry>& offered() const { return offered_; }

 protected:
  CodeStep(std::string name, std::string heading, const std::vector<BoxRow>& rows);

  // The main list emptied; then one entry at a time, in the order shown.
  void clear_codes();
  void offer(int16_t code, std::string text);
  // The code of the entry chosen in the main list (0 when none is).
  int16_t chosen_code();

  // The run-in lists (every box under the main list): "None" and every
  // worker available today who may stand on this card and is none of
  // `left_out`; "None" selected.
  void fill_run_ins(const std::vector<int16_t>& left_out);
  bool no_run_in(int row = 1) { return box(row).text() == "None"; }
  // The id of the run-in picked in the row (0 for "None"); false (the player
  // told) when the name is no longer in the worker file.
  bool picked_run_in(int16_t& id, int row = 1);

 private:
  std::vector<CodeEntry> offered_;
};

// What a refusal check found: no refusal, a refusal the player may overrule,
// or a worker of the match missing from the file (the player told; nothing booked).
enum class Verdict { accepted, refused, unjudged };

// The booked match's workers, read once when a step opens.
struct MatchRoles {
  int16_t p1 = 0, p2 = 0;  // participants 1 and 2
  int16_t w = 0;           // the winner; 0 for a draw
  int16_t l = 0;           // the loser; 0 for a draw (never the 1 a draw leaves in loser_ids)
  int16_t r1 = 0, r2 = 0;  // the run-ins
  int16_t ref = 0;         // the guest referee
};
MatchRoles match_roles();

// Trimmed names of the ids ("" for 0), "wrestler.dat" read once.
std::vector<std::string> names_of(const std::vector<int16_t>& ids);

// ---- A match's finish: the list depends on whether the result has a winner ------------------

class FinishStep : public CodeStep {
 protected:
  using CodeStep::CodeStep;
  void fill_lists() override;
  virtual void fill_win_finishes() = 0;
  virtual void fill_draw_finishes() = 0;

  std::string winner_name;
};

// ---- The finish of a singles match -----------------------------------------------------------

class frmBook1vs1Finish : public FinishStep {
 public:
  frmBook1vs1Finish();
  forms::ComboBox& cmbfinish() { return main_list(); }
  forms::ComboBox& lstrun() { return run_in_list(); }

 protected:
  void clear_fields() override;
  void cmddone_Click() override;
  void fill_win_finishes() override;
  void fill_draw_finishes() override;

 private:
  bool sick_bump_check();
  bool loser_refusal_check();
};

// ---- The finish of a tag match ------------------------------------------------------------------

class frmBook2vs2Finish : public FinishStep {
 public:
  frmBook2vs2Finish();
  forms::ComboBox& cmbfinish() { return main_list(); }
  forms::ComboBox& lstrun() { return box(1); }
  forms::ComboBox& lstrun2() { return box(2); }

 protected:
  void clear_fields() override;
  void cmddone_Click() override;
  void fill_win_finishes() override;
  void fill_draw_finishes() override;

 private:
  bool same_run_in_check();
  bool loser_refusal_check();

  std::string partner_name;
};

// ---- The aftermath of a singles match ----------------------------------------------------------

class frmBookAfter : public CodeStep {
 public:
  frmBookAfter();
  forms::ComboBox& cmbafter() { return main_list(); }
  forms::ComboBox& lstrun() { return run_in_list(); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  void fill_run_ins();
  void fill_aftermaths();
  Verdict check_refusal();
};

// ---- The purpose of a singles match ------------------------------------------------------------

// The purpose, the last step of a match with an aftermath. Its list ends
// with "Build up to future match" and "None", "None" selected; Done asks
// `question` ("Continue?", Yes/No) after the losers refuse to end the feud.
class PurposeStep : public CodeStep {
 public:
  forms::ComboBox& cmbpurpose() { return main_list(); }

 protected:
  PurposeStep(std::string name, std::string question);

  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
  // Fills the list up to its last two entries.
  virtual void fill_purposes() = 0;
  virtual Verdict check_refusal() = 0;

 private:
  std::string question_;
};

class frmBookPurpose : public PurposeStep {
 public:
  frmBookPurpose();

  // X may be offered a turn against Y (0: against nobody): X has a turn
  // prepared, and the two stand on the same side or exactly one is a tweener.
  // "wrestler.dat" must be open.
  static bool turner(int16_t x, int16_t y);

 protected:
  void fill_purposes() override;
  Verdict check_refusal() override;
};

// Calls `each` with every feud slot in use, in file order, until it answers
// true; true when one did. "feudinfo.dat" is opened and closed here.
bool some_feud_slot(const std::function<bool(const core::FeudRecord&)>& each);

// The feud slots as the purpose steps read them. A slot whose first worker
// is 0 is empty. feud_between: a and b on opposite sides of the slot in
// feud_rec, in either order.
bool feud_between(const core::FeudRecord& slot, int16_t a, int16_t b);
// Some feud slot sets one of the pairs against each other; pairs with an
// empty role (0) are passed over.
bool any_feud(const std::vector<std::pair<int16_t, int16_t>>& pairs);
// A singles feud slot holds exactly these two workers, in either order.
bool singles_feud(int16_t a, int16_t b);
