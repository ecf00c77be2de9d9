// The worker's employment over the worker editor: contract, creative control,
// the unsackable flag, the Japanese touring affiliation and three employer
// slots, each with position, disposition, roster split, manager and gimmick.
// Back takes them into wres_rec and writes them on the worker's record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/globals.h"
#include "forms/forms.h"

// A plain form, not a RecordEditor: it edits the shared worker record wres_rec in place rather
// than records of its own.
class frmEditEmployee : public forms::Form {
 public:
  frmEditEmployee();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Label lblheader{this, "lblheader"};
  forms::Label lbltype{this, "lbltype"};
  forms::ComboBox cmbcontype{this, "cmbcontype"};
  forms::CheckBox chkcreative{this, "chkcreative"};
  forms::CheckBox chksack{this, "chksack"};
  forms::Label lblother{this, "lblother"};
  forms::ComboBox cmbjapan{this, "cmbjapan"};
  forms::Label lblnote{this, "lblnote"};
  forms::Label lblwarn2{this, "lblwarn2"};

  forms::Label lblemp1{this, "lblemp1"};
  forms::Label lblemployer{this, "lblemployer"};
  forms::ComboBox cmbemployer{this, "cmbemployer"};
  forms::Label lblposition{this, "lblposition"};
  forms::ComboBox cmbposition{this, "cmbposition"};
  forms::Label lbldispo{this, "lbldispo"};
  forms::ComboBox cmbdispo{this, "cmbdispo"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::ComboBox cmbsplit{this, "cmbsplit"};
  forms::Label lblmanager{this, "lblmanager"};
  forms::ComboBox cmbmanager{this, "cmbmanager"};
  forms::Label lblgimmick{this, "lblgimmick"};
  forms::ComboBox cmbgimmick{this, "cmbgimmick"};

  forms::Label lblemp2{this, "lblemp2"};
  forms::Label lblemployer2{this, "lblemployer2"};
  forms::ComboBox cmbemployer2{this, "cmbemployer2"};
  forms::Label lblposition2{this, "lblposition2"};
  forms::ComboBox cmbposition2{this, "cmbposition2"};
  forms::Label lbldispo2{this, "lbldispo2"};
  forms::ComboBox cmbdispo2{this, "cmbdispo2"};
  forms::Label lblsplit2{this, "lblsplit2"};
  forms::ComboBox cmbsplit2{this, "cmbsplit2"};
  forms::Label lblmanager2{this, "lblmanager2"};
  forms::ComboBox cmbmanager2{this, "cmbmanager2"};
  forms::Label lblgimmick2{this, "lblgimmick2"};
  forms::ComboBox cmbgimmick2{this, "cmbgimmick2"};

  forms::Label lblemp3{this, "lblemp3"};
  forms::Label lblemployer3{this, "lblemployer3"};
  forms::ComboBox cmbemployer3{this, "cmbemployer3"};
  forms::Label lblposition3{this, "lblposition3"};
  forms::ComboBox cmbposition3{this, "cmbposition3"};
  forms::Label lbldispo3{this, "lbldispo3"};
  forms::ComboBox cmbdispo3{this, "cmbdispo3"};
  forms::Label lblsplit3{this, "lblsplit3"};
  forms::ComboBox cmbsplit3{this, "cmbsplit3"};
  forms::Label lblmanager3{this, "lblmanager3"};
  forms::ComboBox cmbmanager3{this, "cmbmanager3"};
  forms::Label lblgimmick3{this, "lblgimmick3"};
  forms::ComboBox cmbgimmick3{this, "cmbgimmick3"};

  forms::CommandButton cmdback{this, "cmdback"};

  void cmdback_Click();
  // Lists the other workers employed by fed who manage in any slot, then "None", which it selects;
  // it reads the workers file on each call.
  void create_manager_list(forms::ComboBox& list, int16_t fed);
  // Fills all three employer boxes from the promotions file and selects each slot's stored
  // employer.
  void create_fed_list();

 private:
  // The controls of one employer slot.
  struct Slot {
    forms::Label& heading;
    forms::Label& employer_label;
    forms::ComboBox& employer;
    forms::Label& position_label;
    forms::ComboBox& position;
    forms::Label& disposition_label;
    forms::ComboBox& disposition;
    forms::Label& split_label;
    forms::ComboBox& split;
    forms::Label& manager_label;
    forms::ComboBox& manager;
    forms::Label& gimmick_label;
    forms::ComboBox& gimmick;
  };
  // Slot n corresponds to index n of wres_rec's employer, position, disposition, split, manager
  // and gimmick arrays.
  std::array<Slot, 3> slots();

  void show_employment();
  void store_employment();
  void fill_gimmick_lists();
  // Rebuilds that slot's split and manager lists from wres_rec; take_slot reads back only boxes
  // that have a selection.
  void show_slot(std::size_t n);
  // Runs on a click in slot n's employer box.
  void employer_Click(std::size_t n);
  void take_slot(std::size_t n);
  // True while show_employment or show_slot fills and selects, so employer_Click ignores the
  // selection changes they cause.
  bool loading_ = false;
};

namespace employment_editor {

// The employment fields of `from` put on `to`; the rest of `to` stays.
void copy_employment(const core::WrestlerRecord& from, core::WrestlerRecord& to);

}  // namespace employment_editor
