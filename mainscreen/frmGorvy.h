// A rare scene at the start of a game: two eccentric schemers in their
// laboratory decide to found promotions of their own. Continue founds both
// promotions with their owners; from then on they are ordinary rivals.
#pragma once

#include "forms/forms.h"

class frmGorvy : public forms::Form {
 public:
  frmGorvy();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Image imgbrain{this, "imgbrain"};
  forms::Image imggorvy{this, "imggorvy"};
  forms::ListBox lsttext{this, "lsttext"};
  forms::CommandButton cmdgo{this, "cmdgo"};

 private:
  void cmdgo_Click();
  // Ends the scene and founds both promotions with their owners; false when
  // a write failed.
  bool found_promotions();
};
