// The finishes of the matches whose branch ends with the finish: Cage Siege,
// the team matches of three, four and five a side, the three-way and
// four-way matches and the handicap matches. Done marks the match finished.
//
// Each layout numbers its finishes its own way (the narration reads the code
// with the layout); the entries are the winner's name with a suffix, and in
// the team matches a team-mate of the loser who turns on him.
//
//   dialog                  layouts (types)                     run-in list
//   frmBookWarFinish        4 vs 4, 5 vs 5 (Cage Siege)          none
//   frmBook3vs3Finish       3 vs 3                               yes
//   frmBook4vs4Finish       4 vs 4 (Tag)                         yes
//   frmBook5vs5Finish       5 vs 5 (Tag)                         yes
//   frmBook3x1Finish        1 vs 1 vs 1, 1 vs 1 vs 1 vs 1        yes
//   frmBookHandicapFinish   Handicap                             yes
//
// The result steps of these layouts always book a winner. Should a segment
// reach the finish without one (winner 0), nobody is looked up for him: the
// entries are the suffixes alone and no team-mate is offered a turn.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "booking/finish_forms.h"

// ---- Cage Siege ---------------------------------------------------------------------------

class frmBookWarFinish : public CodeStep {
 public:
  frmBookWarFinish();
  forms::ComboBox& cmbfinish() { return main_list(); }

 protected:
  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;

 private:
  void fill_finishes();
};

// ---- The winner's finishes, with a run-in --------------------------------------------------

// One entry: the winner's name and the suffix, the code Done stores, and
// whether a worker must run in for it.
struct WinnerFinish {
  int16_t code;
  std::string_view suffix;
  bool run_in = false;
};

class SidesFinish : public CodeStep {
 public:
  forms::ComboBox& cmbfinish() { return main_list(); }
  forms::ComboBox& lstrun() { return run_in_list(); }

 protected:
  struct Plan {
    int workers;                          // participant entries, none of whom runs in
    std::vector<WinnerFinish> finishes;   // in list order
    int team = 0;                         // workers a side whose team-mates may turn on the loser; 0: none
    std::vector<int16_t> turn_codes = {}; // the code of "<entry k> turns", from entry 1
  };
  SidesFinish(std::string name, Plan plan);

  void clear_fields() override;
  void fill_lists() override;
  void cmddone_Click() override;
  // The finish is offered in this match (all of them unless a layout says otherwise).
  virtual bool offers(const WinnerFinish&) const { return true; }

 private:
  // The loser's team-mates from the next one round his team, as participant entries.
  std::vector<int> turn_candidates() const;

  Plan plan_;
};

class frmBook3vs3Finish : public SidesFinish {
 public:
  frmBook3vs3Finish();
};

class frmBook4vs4Finish : public SidesFinish {
 public:
  frmBook4vs4Finish();
};

class frmBook5vs5Finish : public SidesFinish {
 public:
  frmBook5vs5Finish();
};

// Three-way and four-way matches: the singles codes of the same finishes.
class frmBook3x1Finish : public SidesFinish {
 public:
  frmBook3x1Finish();

 protected:
  // A three-way cage match has no cheating.
  bool offers(const WinnerFinish& finish) const override;
};

class frmBookHandicapFinish : public SidesFinish {
 public:
  frmBookHandicapFinish();
};
