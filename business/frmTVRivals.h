// The shows that compete with the show selected in the television office:
// those on the same day in the same time slot (direct rivals) and those on
// the same day in another slot (indirect rivals), whoever runs them.
// Read-only.
#pragma once

#include "business/tv_listings.h"
#include "forms/forms.h"

class frmTVRivals : public forms::Form {
 public:
  frmTVRivals();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lbldirect{this, "lbldirect"};
  forms::ListBox lstdirect{this, "lstdirect"};
  forms::Label lblindirect{this, "lblindirect"};
  forms::ListBox lstindirect{this, "lstindirect"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void find_rivals();

  tv_listings::OwnTvFile shows_;
};
