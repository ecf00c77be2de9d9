// The main menu: the hub between games. New game, load game, the data
// editor, the players' guide, the credits and quitting.
#pragma once

#include "forms/forms.h"

class frmGameMenu : public forms::Form {
 public:
  frmGameMenu();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgmain{this, "imgmain"};
  forms::CommandButton cmdnewgame{this, "cmdnewgame"};
  forms::CommandButton cmdloadgame{this, "cmdloadgame"};
  forms::CommandButton cmdeditor{this, "cmdeditor"};
  forms::CommandButton cmdGuide{this, "cmdGuide"};
  forms::CommandButton cmdcredits{this, "cmdcredits"};
  forms::CommandButton cmdquit{this, "cmdquit"};

 private:
  void cmdnewgame_Click();
  void cmdloadgame_Click();
  void cmdeditor_Click();
  void cmdGuide_Click();
  void cmdcredits_Click();
  void cmdquit_Click();
};
