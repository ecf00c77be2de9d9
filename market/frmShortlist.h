// The player's shortlist: the fifteen places of the workers his scouts
// watch, each with the worker's name, employers and popularity, and a button
// to take him off. Opened from the career screen, which takes no input
// until Back.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmShortlist : public forms::Form {
 public:
  frmShortlist();
  void Form_Load() override;

  static constexpr int places = 15;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblexplanation{this, "lblexplanation"};
  forms::ControlArray<forms::Label> lblnumber{this, "lblnumber", places};
  forms::ControlArray<forms::Label> lblname{this, "lblname", places};
  forms::ControlArray<forms::Label> lblpromo{this, "lblpromo", places};
  forms::ControlArray<forms::Label> lblover{this, "lblover", places};
  forms::ControlArray<forms::CommandButton> cmdremove{this, "cmdremove", places};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void cmdremove_Click(int index);

  void fill_shortlist();
  void show_shortlist_slot(int slot, int16_t id);
  void hide_row(int row);
};

namespace market {

// The employers of the worker in wres_rec as the shortlist shows them: "Free
// Agent", the first employer's initials for a written contract, every
// employer's for an open one; "" for any other contract. Initials are read
// from the "promos.dat" the caller holds open.
std::string shortlist_employer_text();

}  // namespace market
