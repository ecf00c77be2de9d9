// Renaming the player's promotion: its full name and its initials, shown at
// once on the business office and on the main screen's promotion button.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "forms/forms.h"

class frmFedName : public forms::Form {
 public:
  frmFedName();
  void Form_Load() override;

  // Why the name and initials cannot be taken (texts as they would be
  // stored) among these promotions, or "" when they can.
  static std::string refusal(const std::string& name, const std::string& initials,
                             const std::vector<core::PromotionRecord>& feds);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblfull{this, "lblfull"};
  forms::TextBox txtfull{this, "txtfull"};
  forms::Label lblinitials{this, "lblinitials"};
  forms::TextBox txtinitials{this, "txtinitials"};
  forms::CommandButton cmddone{this, "cmddone"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmddone_Click();
  void cmdback_Click();

  void show_names();
};
