// The relationship editor: the relationships of "relate.dat" one at a time,
// each a key name, two workers and one of six kinds. Two workers have at most
// one relationship, whatever its kind.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditRelations : public forms::Form, record_editor::RecordEditor<core::RelationshipRecord> {
 public:
  frmEditRelations();
  ~frmEditRelations() override;
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstnames{this, "lstnames"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::ComboBox cmbwres1{this, "cmbwres1"};
  forms::ComboBox cmbwres2{this, "cmbwres2"};
  forms::ComboBox cmbtype{this, "cmbtype"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::RelationshipRecord> frame{
      *this, *this,
      {lstnames, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::relate_stem, &core::RelationshipRecord::name, 30, nullptr}};

 private:
  void show_fields(const core::RelationshipRecord& rec) override;
  void show_empty() override;
  void take_fields(core::RelationshipRecord& rec) override;
  bool check_record() override;
  core::RelationshipRecord new_record() override;
  void load_lookups() override;
  void closing() override;

  void fill_worker_lists();
  // The name a worker box shows for a stored id: "None" for 0 and for an id
  // that no worker has.
  std::string worker_entry(int16_t id);

  bool workers_open_ = false;
};

namespace relationship_editor {

// The code of a kind's text, 0 for any other text; the text of a code, ""
// for any other code.
int16_t kind_number(const std::string& text);
std::string kind_name(int16_t kind);

}  // namespace relationship_editor
