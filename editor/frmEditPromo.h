// The promotion editor: the promotions of "promos.dat" one at a time, listed
// by initials, with their identity, size, base, starting money and levels,
// logo and web banner (through the logo and banner pickers), the announce
// team of their large events, roster splits, training camp and development
// territory. Deleting a promotion first takes it out of every other file.
#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "editor/record_editor_frame.h"
#include "forms/forms.h"

class frmEditPromo : public forms::Form, record_editor::RecordEditor<core::PromotionRecord> {
 public:
  frmEditPromo();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::ListBox lstpromos{this, "lstpromos"};
  forms::Label txtrecnum{this, "txtrecnum"};
  forms::Label lblname{this, "lblname"};
  forms::TextBox txtname{this, "txtname"};
  forms::Label txtuid{this, "txtuid"};
  forms::Label lblinitials{this, "lblinitials"};
  forms::TextBox txtinitials{this, "txtinitials"};
  forms::Label lblsize{this, "lblsize"};
  forms::ComboBox cmbsize{this, "cmbsize"};
  forms::Label lblbase{this, "lblbase"};
  forms::ComboBox cmbbase{this, "cmbbase"};
  forms::Label lblmoney{this, "lblmoney"};
  forms::HScrollBar HSMoney{this, "HSMoney"};
  forms::Label txtmoney{this, "txtmoney"};
  forms::Label lblimage{this, "lblimage"};
  forms::HScrollBar hsimage{this, "hsimage"};
  forms::Label txtimage{this, "txtimage"};
  forms::Label lblproduction{this, "lblproduction"};
  forms::HScrollBar HSProduction{this, "HSProduction"};
  forms::Label txtproduction{this, "txtproduction"};
  forms::Label lblrisk{this, "lblrisk"};
  forms::HScrollBar HSRisky{this, "HSRisky"};
  forms::Label txtrisky{this, "txtrisky"};
  forms::Label lblads{this, "lblads"};
  forms::HScrollBar hsads{this, "hsads"};
  forms::Label txtads{this, "txtads"};
  forms::Label lblmerch{this, "lblmerch"};
  forms::HScrollBar hsmerch{this, "hsmerch"};
  forms::Label txtmerch{this, "txtmerch"};
  forms::Label lbllogo{this, "lbllogo"};
  forms::Label txtlogo{this, "txtlogo"};
  forms::CommandButton cmdlogo{this, "cmdlogo"};
  forms::Label lblnet{this, "lblnet"};
  forms::Label txtnet{this, "txtnet"};
  forms::CommandButton cmdnet{this, "cmdnet"};
  forms::Label lblsplits{this, "lblsplits"};
  forms::Label lbl1{this, "lbl1"};
  forms::TextBox txtsplit1{this, "txtsplit1"};
  forms::Label lbl2{this, "lbl2"};
  forms::TextBox txtsplit2{this, "txtsplit2"};
  forms::Label lbl3{this, "lbl3"};
  forms::TextBox txtsplit3{this, "txtsplit3"};
  forms::Label lbl4{this, "lbl4"};
  forms::TextBox txtsplit4{this, "txtsplit4"};
  forms::Label lblannouncer{this, "lblannouncer"};
  forms::ComboBox cmbannouncer{this, "cmbannouncer"};
  forms::ComboBox cmbcolour{this, "cmbcolour"};
  forms::CheckBox chkcolour{this, "chkcolour"};
  forms::Label lblcamp{this, "lblcamp"};
  forms::Label lblcampname{this, "lblcampname"};
  forms::ComboBox txttrain{this, "txttrain"};
  forms::Label lblfacilities{this, "lblfacilities"};
  forms::ComboBox cmbtrain{this, "cmbtrain"};
  forms::Label lbltrainer{this, "lbltrainer"};
  forms::ComboBox cmbtrainer{this, "cmbtrainer"};
  forms::Label lbldevelop{this, "lbldevelop"};
  forms::Label lbldevname{this, "lbldevname"};
  forms::ComboBox txtcamp{this, "txtcamp"};
  forms::Label lblbooker{this, "lblbooker"};
  forms::ComboBox cmbbooker{this, "cmbbooker"};
  forms::CommandButton cmdfirst{this, "cmdfirst"};
  forms::CommandButton cmdprev{this, "cmdprev"};
  forms::CommandButton cmdnext{this, "cmdnext"};
  forms::CommandButton cmdlast{this, "cmdlast"};
  forms::CommandButton cmdnew{this, "cmdnew"};
  forms::CommandButton cmddel{this, "cmddel"};
  forms::CommandButton cmdback{this, "cmdback"};

  record_editor::Frame<core::PromotionRecord> frame{
      *this, *this,
      {lstpromos, txtrecnum, txtinitials, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmddel, cmdback},
      {core::promo_stem, &core::PromotionRecord::initials, 6,
       "Sorry, there must be at least one promotion on the file."}};

  // Staff of the promotion in promo_rec by id ("None" when he is not one of
  // them), anyone on the staff file by name (0 when nobody has it); workers
  // likewise for a worker as colour commentator.
  std::string staff_id_to_name(int16_t id);
  int16_t staff_name_to_id(const std::string& name);
  std::string colour_id_to_name(int16_t id);
  int16_t colour_name_to_id(const std::string& name);

 private:
  void show_fields(const core::PromotionRecord& rec) override;
  void show_empty() override;
  void take_fields(core::PromotionRecord& rec) override;
  bool check_record() override;
  core::PromotionRecord new_record() override;

  void cmdnew_Click();
  void cmddel_Click();
  void cmdlogo_Click();
  void cmdnet_Click();
  void chkcolour_Click();
  void txtinitials_Change();
  void HSMoney_Change();
  void hsimage_Change();
  void HSProduction_Change();
  void HSRisky_Change();
  void hsads_Change();
  void hsmerch_Change();

  void fill_announcer_list();
  void fill_colour_list();
  void fill_trainer_list();
  void fill_booker_list();
};
