// The load-game screen: the eight save slots, each described by its game,
// and the way back into the game of the slot the player picks.
#pragma once

#include "forms/forms.h"

class frmLoadGame : public forms::Form {
 public:
  frmLoadGame();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblnote{this, "lblnote"};
  forms::ControlArray<forms::CommandButton> cmdload{this, "cmdload", 8};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdload_Click(int index);
  void cmdback_Click();

  void list_slots();
  void start_loaded_game();
};
