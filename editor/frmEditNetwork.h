// The network editor: the television networks of "network.dat" one at a
// time, with the audience and maximum risk of each time slot, the production
// values they ask for and whether they are generic.
#pragma once

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

// Both a form and a RecordEditor over NetworkRecord. The frame below is given *this twice, so it
// works through this class's controls and its record overrides.
class frmEditNetwork : public forms::Form, record_editor::RecordEditor<core::NetworkRecord> {
 public:
  frmEditNetwork();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstnetwork{this, "lstnetwork"};
  forms::Label lblrecnum{this, "lblrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label lbluid{this, "lbluid"};
  forms::Label lblprod{this, "lblprod"};
  forms::HScrollBar hsprod{this, "hsprod"};
  forms::Label txtprod{this, "txtprod"};
  forms::Label lblearly{this, "lblearly"};
  forms::Label lbleaud{this, "lbleaud"};
  forms::HScrollBar hseaud{this, "hseaud"};
  forms::Label txteaud{this, "txteaud"};
  forms::Label lblerisk{this, "lblerisk"};
  forms::HScrollBar hserisk{this, "hserisk"};
  forms::Label txterisk{this, "txterisk"};
  forms::Label lblprime{this, "lblprime"};
  forms::Label lblpaud{this, "lblpaud"};
  forms::HScrollBar hspaud{this, "hspaud"};
  forms::Label txtpaud{this, "txtpaud"};
  forms::Label lblprisk{this, "lblprisk"};
  forms::HScrollBar hsprisk{this, "hsprisk"};
  forms::Label txtprisk{this, "txtprisk"};
  forms::Label lbllate{this, "lbllate"};
  forms::Label lbllaud{this, "lbllaud"};
  forms::HScrollBar hslaud{this, "hslaud"};
  forms::Label txtlaud{this, "txtlaud"};
  forms::Label lbllrisk{this, "lbllrisk"};
  forms::HScrollBar hslrisk{this, "hslrisk"};
  forms::Label txtlrisk{this, "txtlrisk"};
  forms::Label lblgrave{this, "lblgrave"};
  forms::Label lblgaud{this, "lblgaud"};
  forms::HScrollBar hsgaud{this, "hsgaud"};
  forms::Label txtgaud{this, "txtgaud"};
  forms::Label lblgrisk{this, "lblgrisk"};
  forms::HScrollBar hsgrisk{this, "hsgrisk"};
  forms::Label txtgrisk{this, "txtgrisk"};
  forms::CheckBox chkgeneric{this, "chkgeneric"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmdel{this, "cmdel"};
  forms::CommandButton cmdback{this, "cmdback"};

  // Declared after every control it names. Members initialise in declaration order, so the
  // references it takes point at controls that already exist. The stem, the name member, 20 and
  // the message for keeping at least one network configure the frame for network.dat.
  record_editor::Frame<core::NetworkRecord> frame{
      *this, *this,
      {lstnetwork, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
      {core::net_stem, &core::NetworkRecord::name, 20, "Sorry, there must be at least one network on the file."}};

  // Public, and it returns nothing; callers read new_unique_id after it runs.
  void new_network_id();

 private:
  // The RecordEditor overrides, reached through the frame that holds this object.
  void show_fields(const core::NetworkRecord& rec) override;
  void show_empty() override;
  void take_fields(core::NetworkRecord& rec) override;
  bool check_record() override;
  core::NetworkRecord new_record() override;

  // The value labels, each from its own bar.
  void hsprod_Change();
  void hseaud_Change();
  void hserisk_Change();
  void hspaud_Change();
  void hsprisk_Change();
  void hslaud_Change();
  void hslrisk_Change();
  void hsgaud_Change();
  void hsgrisk_Change();
};
