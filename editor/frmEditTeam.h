// The tag team editor: the teams of "teams.dat" one at a time, with their two
// partners picked from every worker of the database, finisher, experience and
// whether the team is active.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditTeam : public forms::Form, record_editor::RecordEditor<core::TeamRecord> {
 public:
  frmEditTeam();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstteams{this, "lstteams"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label txtwres1{this, "txtwres1"};
  forms::ListBox lstwres1{this, "lstwres1"};
  forms::Label txtwres2{this, "txtwres2"};
  forms::ListBox lstwres2{this, "lstwres2"};
  forms::Label lblfinisher{this, "lblfinisher"};
  forms::ComboBox cmbfinisher{this, "cmbfinisher"};
  forms::Label lblexp{this, "lblexp"};
  forms::HScrollBar hsexp{this, "hsexp"};
  forms::Label txtexp{this, "txtexp"};
  forms::CheckBox chkactive{this, "chkactive"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::TeamRecord> frame{
      *this, *this,
      {lstteams, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::team_stem, &core::TeamRecord::name, 25, nullptr}};

 private:
  void show_fields(const core::TeamRecord& rec) override;
  void show_empty() override;
  void take_fields(core::TeamRecord& rec) override;
  bool check_record() override;
  core::TeamRecord new_record() override;
  void load_lookups() override { fill_wres_lists(); }

  void hsexp_Change();
  void fill_wres_lists();
  void select_partners();
  bool check_partners();
};

namespace team_editor {

// The id of the last worker whose trimmed name is the trimmed name, 0 when none.
int16_t name_to_wres(const std::string& name);
// The stored name of the last worker with that id, "None" when none has it.
std::string wres_to_name(int16_t id);

}  // namespace team_editor
