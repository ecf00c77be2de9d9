// The writers' name ideas for stables and tag teams: a fixed list the player
// reads before naming a stable or a team. Opened by the stables screen
// (name_ideas_for_teams 0) and the tag-team screen (1); the opener takes no
// input while it is open.
#pragma once

#include <span>
#include <string_view>

#include "forms/forms.h"

class frmStableNames : public forms::Form {
 public:
  frmStableNames();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::ListBox lstidea{this, "lstidea"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
};

// The writers' ideas, in alphabetical order.
std::span<const std::string_view> stable_name_ideas();
