// The result dialogs of the match layouts, by the names the sheet's
// dispatcher opens. Each is the frame of result_dialog.h; what they differ in
// is which boxes they show, the checks of Done and who may refuse to lose.
//
//   dialog                   layout (types)                     picks                     ends the match
//   frmBook1vs1Winner        1 vs 1                             winner, "Draw" (Singles)  no
//   frmBook2vs2Winner        2 vs 2                             winner, loser, "Draw" (Tag) no
//   frmBook3vs3Winner        3 vs 3                             winner, loser             no
//   frmBook4vs4Winner        4 vs 4 (Tag, Cage Siege)            winner, loser (sorted)    no
//   frmBook5vs5Winner        5 vs 5 (Tag, Cage Siege)            winner, loser (sorted)    no
//   frmBookHandicapWinner    Handicap                           winner, loser             no
//   frmBook3x1Winner         three-way, four-way (not Elim.)    winner, loser             no
//   frmBookSpecialWinner     battle royals                      winner, runner up (sorted) yes
//   frmBook3x2Winner         2 vs 2 vs 2 Triangle               winner, loser             yes
//   frmBook3x1eWinner        1 vs 1 vs 1 Elimination            winner, two eliminated    no
//   frmBook4x1eWinner        1 vs 1 vs 1 vs 1 Elimination       winner, three eliminated  no
//   frmBook3x2oWinner        Ladder, Ladder Chaos of 3 or 4 teams the winning team        yes
//   frmBook3x2eWinner        2 vs 2 vs 2 Elimination            team, two eliminated      yes
//   frmBook4x2eWinner        2 vs 2 vs 2 vs 2 Elimination       team, three eliminated    yes
//   frmBookSurvivorWinner    4 vs 4 Survivor                    seven eliminations        yes
//   frmBookSurvivor10Winner  5 vs 5 Survivor                    nine eliminations         yes
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "booking/result_dialog.h"

// ---- Winner and loser, picked by the worker ------------------------------------------------

class frmBook1vs1Winner : public ResultDialog {
 public:
  frmBook1vs1Winner();
  forms::ComboBox& cmbwinner() { return box(0); }

 protected:
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  bool check_refusals();
};

// The dialogs with a winner box and a loser (or runner-up) box of workers.
class WinnerLoserDialog : public ResultDialog {
 public:
  forms::ComboBox& cmbwinner() { return box(0); }
  forms::ComboBox& cmbloser() { return box(1); }

 protected:
  struct Plan {
    int cleared;                  // entries of loser_ids cleared
    bool sorted;                  // the boxes sort their names
    std::string_view same;        // the message when one worker is in both boxes
    bool ends_match = false;      // the last step of the match
    BoxRow second = loser_row();  // the loser's row
  };
  WinnerLoserDialog(std::string name, Plan plan);

  // The match's workers: participants 1 to workers().
  virtual int workers() const = 0;
  virtual bool offers_draw() const { return false; }
  // Workers of each side in participant order; empty when every worker is on his own.
  virtual std::vector<int> sides() const { return {}; }
  virtual std::string_view team_mates() const { return "Team mates cannot both win and lose the same match."; }
  virtual bool check_refusals() = 0;

  void fill_lists() override;
  void cmddone_Click() override;

 private:
  bool same_side(int16_t a, int16_t b) const;
  Plan plan_;
};

class frmBook2vs2Winner : public WinnerLoserDialog {
 public:
  frmBook2vs2Winner();

 protected:
  int workers() const override { return 4; }
  bool offers_draw() const override;
  std::vector<int> sides() const override { return {2, 2}; }
  bool check_refusals() override;
};

// 3 vs 3, 4 vs 4 and 5 vs 5: the same dialog at three sizes.
class TeamWinnerDialog : public WinnerLoserDialog {
 protected:
  TeamWinnerDialog(std::string name, int side, bool sorted);
  int workers() const override { return 2 * side_; }
  std::vector<int> sides() const override { return {side_, side_}; }
  bool check_refusals() override;

 private:
  int side_;
};

class frmBook3vs3Winner : public TeamWinnerDialog {
 public:
  frmBook3vs3Winner();
};

class frmBook4vs4Winner : public TeamWinnerDialog {
 public:
  frmBook4vs4Winner();
};

class frmBook5vs5Winner : public TeamWinnerDialog {
 public:
  frmBook5vs5Winner();
};

class frmBookHandicapWinner : public WinnerLoserDialog {
 public:
  frmBookHandicapWinner();

 protected:
  int workers() const override;
  std::vector<int> sides() const override;
  bool check_refusals() override;
};

class frmBook3x1Winner : public WinnerLoserDialog {
 public:
  frmBook3x1Winner();

 protected:
  int workers() const override;
  bool check_refusals() override;
};

class frmBookSpecialWinner : public WinnerLoserDialog {
 public:
  frmBookSpecialWinner();

 protected:
  int workers() const override;
  bool check_refusals() override;
};

class frmBook3x2Winner : public WinnerLoserDialog {
 public:
  frmBook3x2Winner();

 protected:
  int workers() const override { return 6; }
  std::vector<int> sides() const override { return {2, 2, 2}; }
  std::string_view team_mates() const override { return "The winner and loser cannot be team-mates!"; }
  bool check_refusals() override;
};

// ---- The winner and the order of eliminations ---------------------------------------------

// The boxes name the match's workers (or teams) by their place in the
// match; the winner box comes first, then the eliminations in order. A team
// is told by its place in the boxes, never by its name: two teams may show
// the same name.
class OrderDialog : public ResultDialog {
 public:
  forms::ComboBox& cmbwinner() { return box(0); }

 protected:
  struct Plan {
    int sides;                  // workers or teams in the match
    bool teams;                 // pairs 1-2, 3-4, ... rather than single workers
    int eliminations;           // loser boxes; 0 = only the winner is picked
    std::string_view different; // the message when a box repeats another
  };
  OrderDialog(std::string name, const std::vector<BoxRow>& rows, Plan plan);

  virtual int sides() const { return plan_.sides; }
  virtual bool check_refusals() = 0;

  void fill_lists() override;
  void cmddone_Click() override;

 private:
  bool all_different();
  // The worker that stands for the side picked in a box.
  int16_t side_id(int row);
  Plan plan_;
};

class frmBook3x1eWinner : public OrderDialog {
 public:
  frmBook3x1eWinner();

 protected:
  bool check_refusals() override;
};

class frmBook4x1eWinner : public OrderDialog {
 public:
  frmBook4x1eWinner();

 protected:
  bool check_refusals() override;
};

class frmBook3x2oWinner : public OrderDialog {
 public:
  frmBook3x2oWinner();

 protected:
  int sides() const override;
  bool check_refusals() override;
};

class frmBook3x2eWinner : public OrderDialog {
 public:
  frmBook3x2eWinner();

 protected:
  bool check_refusals() override;
};

class frmBook4x2eWinner : public OrderDialog {
 public:
  frmBook4x2eWinner();

 protected:
  bool check_refusals() override;
};

// ---- Survivor matches ---------------------------------------------------------------------

// Two teams of `side` workers; one box fewer than there are workers, "None"
// for no elimination. The winner follows from the team entirely eliminated.
class SurvivorDialog : public ResultDialog {
 public:
  forms::ComboBox& cmbloser(int index) { return box(index); }

 protected:
  SurvivorDialog(std::string name, int side);

  void fill_lists() override;
  void cmddone_Click() override;

 private:
  bool check_eliminations(const std::vector<int16_t>& picked, int16_t& winner);
  bool check_first_box();
  // The two teams' over added up: the weaker team booked to win by more than 25 is refused.
  bool check_refusals(const std::vector<core::WrestlerRecord>& workers);
  int side_;
};

class frmBookSurvivorWinner : public SurvivorDialog {
 public:
  frmBookSurvivorWinner();
};

class frmBookSurvivor10Winner : public SurvivorDialog {
 public:
  frmBookSurvivor10Winner();
};
