// Every television show of the industry that has a last rating, ranked by it,
// highest first. Read-only.
#pragma once

#include "business/tv_listings.h"
#include "forms/forms.h"

class frmTVRank : public forms::Form {
 public:
  frmTVRank();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblexplanation{this, "lblexplanation"};
  forms::ListBox lsttv2{this, "lsttv2"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void rank_shows();

  tv_listings::OwnTvFile shows_;
};
