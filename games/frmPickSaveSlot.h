// The save-slot screen: the last step of a new game. The player picks one of
// the eight slots and names the game; the slot is cleared, the new game's
// files are written, the world is created and the owner's welcome mail sent.
#pragma once

#include <string>

#include "forms/forms.h"

class frmPickSaveSlot : public forms::Form {
 public:
  frmPickSaveSlot();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblLabel{this, "lblLabel"};
  forms::ControlArray<forms::CommandButton> cmdload{this, "cmdload", 8};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdload_Click(int index);
  void cmdback_Click();

  void list_slots();
  bool create_game_database();
  void give_up_new_world(int slot, const std::string& source);
};
