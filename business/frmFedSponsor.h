// The sponsors of the player's promotion: a search of "sponsor.dat" by pay
// and morality, the main slot and three minor slots, offers that a sponsor
// judges by the product's risk and the promotion's size and image, moves
// between the slots, and ending a deal against a legal payment.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmFedSponsor : public forms::Form {
 public:
  frmFedSponsor();
  void Form_Load() override;

  // The most a sponsor may pay a show (thousands) to a promotion of that
  // size and image; -1 for a size outside 1 to 6, which has no cap.
  static int32_t pay_cap(int16_t size, int16_t image);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lbldividor{this, "lbldividor"};
  forms::Label lblsmain{this, "lblsmain"};
  forms::Label txtsmain{this, "txtsmain"};
  forms::Label lbls1{this, "lbls1"};
  forms::Label txts1{this, "txts1"};
  forms::Label lbls2{this, "lbls2"};
  forms::Label txts2{this, "txts2"};
  forms::Label lbls3{this, "lbls3"};
  forms::Label txts3{this, "txts3"};
  forms::ListBox lstsponsor{this, "lstsponsor"};
  forms::Label txtname{this, "txtname"};
  forms::Label txtslogan{this, "txtslogan"};
  forms::Label lblfed{this, "lblfed"};
  forms::Label txtfed{this, "txtfed"};
  forms::Label lblfor{this, "lblfor"};
  forms::Label txtfor{this, "txtfor"};
  forms::Label lblmoney{this, "lblmoney"};
  forms::Label txtmoney{this, "txtmoney"};
  forms::Label lblmorality{this, "lblmorality"};
  forms::Label txtmorality{this, "txtmorality"};
  forms::CommandButton cmd1{this, "cmd1"};
  forms::CommandButton cmd2{this, "cmd2"};
  forms::Label lblcriteria{this, "lblcriteria"};
  forms::HScrollBar hsmin{this, "hsmin"};
  forms::Label lblmin{this, "lblmin"};
  forms::HScrollBar hsmaxpay{this, "hsmaxpay"};
  forms::Label lblmaxpay{this, "lblmaxpay"};
  forms::HScrollBar hsmax{this, "hsmax"};
  forms::Label lblmax{this, "lblmax"};
  forms::CheckBox chkfilter{this, "chkfilter"};
  forms::CommandButton cmdsearch{this, "cmdsearch"};
  forms::CommandButton cmdquickview{this, "cmdquickview"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdquickview_Click();
  void cmd1_Click();
  void cmd2_Click();
  void cmdback_Click();
  void hsmin_Change();
  void hsmaxpay_Change();
  void hsmax_Change();

  bool sponsor_decision();
  bool sponsor_interested() const;
  void search_sponsors();
  void show_sponsor();
  void set_sponsor_buttons();
  void show_sponsor_slots();
  std::string sponsor_fed_initials(int16_t id);
  std::string sponsor_name_of(int16_t id);

  bool read_player();
  bool read_sponsor(int32_t p);
  // Writes the player's promotion and the selected sponsor (and the mail of
  // `welcome`, when not empty) as one change of the slot; true when the slot
  // has them, made or standing after a later failure.
  bool store_deal(const std::string& welcome);

  int32_t player_pos_ = 0;
  int32_t sponsor_pos_ = 0;
};
