// The alter-ego editor: the entries of "alter.dat" one at a time, each a key
// name (the name a worker is known by) and up to nine other names of the same
// worker: earlier gimmicks and other spellings.
#pragma once

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditAlterEgo : public forms::Form, record_editor::RecordEditor<core::AlterEgoRecord> {
 public:
  frmEditAlterEgo();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblbar{this, "lblbar"};
  forms::Label lblexp{this, "lblexp"};
  forms::ListBox lstnames{this, "lstnames"};
  forms::Label lblrecnum{this, "lblrecnum"};
  // Index 0 is the key, 1 to 9 the alter egos.
  forms::ControlArray<forms::Label> lblname{this, "lblname", 10};
  forms::ControlArray<forms::TextBox> txtname{this, "txtname", 10};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::AlterEgoRecord> frame{
      *this, *this,
      {lstnames, lblrecnum, txtname[0], cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::alter_stem, &core::AlterEgoRecord::primary_name, 25, nullptr}};

 private:
  void show_fields(const core::AlterEgoRecord& rec) override;
  void show_empty() override;
  void take_fields(core::AlterEgoRecord& rec) override;
  bool check_record() override;
  core::AlterEgoRecord new_record() override;
};
