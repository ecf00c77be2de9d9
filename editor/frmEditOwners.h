// The owner editor: every owner of "staff.dat" in a list, and the one thing
// this screen changes, the owner's preference, the kind of wrestling the owner
// favours. An owner draws no wage, so the preference is kept in the wage
// field. Names, employers and roles are the staff editor's.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmEditOwners : public forms::Form {
 public:
  frmEditOwners();
  ~frmEditOwners() override;
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lststaff{this, "lststaff"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lbluid{this, "lbluid"};

  forms::Label lblpersonal{this, "lblpersonal"};
  forms::Label lblname{this, "lblname"};
  forms::Label txtname{this, "txtname"};
  forms::Label lblemployer{this, "lblemployer"};
  forms::Label cmbemployer{this, "cmbemployer"};

  forms::Label lblpro{this, "lblpro"};
  forms::Label lblposition{this, "lblposition"};
  forms::Label cmbposition{this, "cmbposition"};
  forms::Label lbltalent{this, "lbltalent"};
  forms::Label txttalent{this, "txttalent"};
  forms::Label lblstyle{this, "lblstyle"};
  forms::ComboBox cmbstyle{this, "cmbstyle"};

  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  void fill_style_list();
  void fill_owner_list();
  void show_owner_record();
  // Writes the owner shown with the preference picked; nothing when no
  // owner is shown. False when the write failed (reported).
  bool save_owner_record();

 private:
  void lststaff_Click();
  void cmdback_Click();

  bool open_ = false;
  bool owner_shown_ = false;
};

namespace owner_editor {

// The preference's text of a code ("Normal" for a code outside the table)
// and the code of a text (0 for a text outside it).
std::string style_code_to_text(int32_t code);
int32_t style_text_to_code(const std::string& text);

}  // namespace owner_editor
