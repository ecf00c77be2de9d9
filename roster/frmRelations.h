// One worker's relationships from "relate.dat" (relatives, lovers, enemies,
// loyalties, dislikes, friendships), a line each with the other worker's
// name, for the worker the opener left in wres_rec. It only reads.
#pragma once

#include <cstdint>

#include "forms/forms.h"

class frmRelations : public forms::Form {
 public:
  frmRelations();
  void Form_Load() override;

  // Set by the opener just before it loads the screen: 0 the worker market
  // (frmOtherWres), 1 the rival worker profile (frmOtherBio), 2 the roster
  // (frmRoster). Any other code disables and enables nothing.
  static inline int16_t relfrom = 0;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblwho{this, "lblwho"};
  forms::ListBox lstrel{this, "lstrel"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();

  void fill_relations();
};
