// The lead announcer of the show selected in the television office: one of
// the player's staff announcers, or nobody.
#pragma once

#include "forms/forms.h"

class frmAnnouncer : public forms::Form {
 public:
  frmAnnouncer();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::ListBox lstann{this, "lstann"};
  forms::CommandButton cmdselect{this, "cmdselect"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdselect_Click();
  void cmdback_Click();
};
