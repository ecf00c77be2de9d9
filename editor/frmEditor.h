// The data editor's menu, opened from the main menu in its place: one button
// per record editor and per database tool, the database analysis, and Back.
// A button that opens an editor or tool first runs the data-version checks
// of the files it works with and refuses old data.
#pragma once

#include "forms/forms.h"

class frmEditor : public forms::Form {
 public:
  frmEditor();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::CommandButton cmdwrestlers{this, "cmdwrestlers"};
  forms::CommandButton cmdstaff{this, "cmdstaff"};
  forms::CommandButton cmdowners{this, "cmdowners"};
  forms::CommandButton cmdpromotions{this, "cmdpromotions"};
  forms::CommandButton cmdbelts{this, "cmdbelts"};
  forms::CommandButton cmdtelevision{this, "cmdtelevision"};
  forms::CommandButton cmdnetwork{this, "cmdnetwork"};
  forms::CommandButton cmdevents{this, "cmdevents"};
  forms::CommandButton cmdsponsor{this, "cmdsponsor"};
  forms::CommandButton cmdstable{this, "cmdstable"};
  forms::CommandButton cmdteam{this, "cmdteam"};
  forms::CommandButton cmdrelations{this, "cmdrelations"};
  forms::CommandButton cmdalterego{this, "cmdalterego"};
  forms::CommandButton cmdanalysis{this, "cmdanalysis"};
  forms::CommandButton cmdmaintain{this, "cmdmaintain"};
  forms::Label lbldividor{this, "lbldividor"};
  forms::CommandButton cmdconverter{this, "cmdconverter"};
  forms::CommandButton cmdempty{this, "cmdempty"};
  forms::Label lblnote{this, "lblnote"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdwrestlers_Click();
  void cmdstaff_Click();
  void cmdowners_Click();
  void cmdpromotions_Click();
  void cmdbelts_Click();
  void cmdtelevision_Click();
  void cmdnetwork_Click();
  void cmdevents_Click();
  void cmdsponsor_Click();
  void cmdstable_Click();
  void cmdteam_Click();
  void cmdrelations_Click();
  void cmdalterego_Click();
  void cmdanalysis_Click();
  void cmdmaintain_Click();
  void cmdconverter_Click();
  void cmdempty_Click();
  void cmdback_Click();
};
