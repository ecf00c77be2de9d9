// The stables screen: the stables of the player's promotion, with the members
// and the leader of the highlighted one, and the buttons to add and remove
// stables and members, change the leader and ask the writers for names.
// Opened from the main screen and from both show cards, it returns to
// whichever opened it. "stables.dat" stays open while the screen is shown;
// the current stable is stb_rec at record stb_pos.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmStables : public forms::Form {
 public:
  frmStables();
  void Form_Load() override;

  // Rebuilds the stable list and selects its first stable.
  void update_stables();
  // Stores the worker as the leader of the current stable.
  void update_leader(int16_t id);
  // Rebuilds the member list and the leader shown; a stored leader who is
  // not among the listed members gives way to the most over member.
  void update_wrestlers();
  // Selects the first member listed, if any.
  void select_first_member();

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::ListBox lststables{this, "lststables"};
  forms::Label lblname{this, "lblname"};
  forms::ListBox lstwres{this, "lstwres"};
  forms::Label lblleader{this, "lblleader"};
  forms::Label txtleader{this, "txtleader"};
  forms::CommandButton cmdaddstable{this, "cmdaddstable"};
  forms::CommandButton cmddelstable{this, "cmddelstable"};
  forms::CommandButton cmdaddmember{this, "cmdaddmember"};
  forms::CommandButton cmddelmember{this, "cmddelmember"};
  forms::CommandButton cmdleader{this, "cmdleader"};
  forms::CommandButton cmdwriters{this, "cmdwriters"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void lststables_Click();
  void cmdaddstable_Click();
  void cmddelstable_Click();
  void cmdaddmember_Click();
  void cmddelmember_Click();
  void cmdleader_Click();
  void cmdwriters_Click();
  void cmdback_Click();

  void open_stables();
};

namespace stable_rules {

// The most members a stable holds.
inline constexpr int most_members = 20;

// The id of the first worker of "wrestler.dat" whose trimmed name is the
// trimmed name given; 0 when none. Opens and closes the worker file.
int16_t wrestler_id_by_name(const std::string& name);

// Why a typed stable name cannot be used, or "" when it can: blank, "None",
// or the name of a stable of any promotion once cut to its stored length.
// Reads "stables.dat" (held open) into a record of its own.
std::string refused_stable_name(const std::string& typed);

// Frees the member slots of the current stable whose ids no worker of
// "wrestler.dat" carries; true when one was freed.
bool free_stale_members();

}  // namespace stable_rules
