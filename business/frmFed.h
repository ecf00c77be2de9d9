// The business office: the state of the player's own promotion (money, size,
// image, home country, the last five months' standing, the product settings
// with their monthly costs, owner, pictures and roster split names) and the
// way to every business setting. The dialogs opened from here store their
// own figures at once; Back stores the pictures and the split names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmFed : public forms::Form {
 public:
  frmFed();
  void Form_Load() override;

  // Which level the level dialog edits: true merchandising, false advertising.
  bool merch = false;

  // The player's promotion into promo_rec (promo_pos its record number).
  void fed_setter();
  // Fills the whole screen from the file.
  void fill_stats();
  void merchandising();
  void advertising();
  // The owner's name of promotion `id`, "Unknown" without one (and then
  // "Talk To Owner" is off).
  std::string owner_str(int16_t id);

  // The five marks of a promotion's standing, oldest change first.
  static std::string performance_marks(const std::array<int16_t, 5>& history, int16_t current);
  // "L% \ $C000 p.m" of a level and its monthly cost in thousands.
  static std::string level_text(const std::string& level, int cost);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblinfo{this, "lblinfo"};
  forms::Label lblowner{this, "lblowner"};
  forms::Label txtowner{this, "txtowner"};
  forms::Label lblmoney{this, "lblmoney"};
  forms::Label txtmoney{this, "txtmoney"};
  forms::Label lblsize{this, "lblsize"};
  forms::Label txtsize{this, "txtsize"};
  forms::Label lblimage{this, "lblimage"};
  forms::Label txtimage{this, "txtimage"};
  forms::Label lblbase{this, "lblbase"};
  forms::Label txtbase{this, "txtbase"};
  forms::Label lblperformance{this, "lblperformance"};
  forms::Label txtperformance{this, "txtperformance"};

  forms::Label lblonair{this, "lblonair"};
  forms::Label lblrisk{this, "lblrisk"};
  forms::Label txtrisk{this, "txtrisk"};
  forms::CommandButton cmdrisk{this, "cmdrisk"};
  forms::Label lblprod{this, "lblprod"};
  forms::Label txtprod{this, "txtprod"};
  forms::CommandButton cmdprod{this, "cmdprod"};
  forms::Label lbladv{this, "lbladv"};
  forms::Label txtadv{this, "txtadv"};
  forms::CommandButton cmdadv{this, "cmdadv"};
  forms::Label lblmerch{this, "lblmerch"};
  forms::Label txtmerch{this, "txtmerch"};
  forms::CommandButton cmdmerch{this, "cmdmerch"};
  forms::CommandButton cmdsponsors{this, "cmdsponsors"};

  forms::Label lblgfx{this, "lblgfx"};
  forms::Label lbllogo{this, "lbllogo"};
  forms::Label txtlogo{this, "txtlogo"};
  forms::CommandButton cmdlogo{this, "cmdlogo"};
  forms::Label lblnet{this, "lblnet"};
  forms::Label txtnet{this, "txtnet"};
  forms::CommandButton cmdnet{this, "cmdnet"};
  forms::Label lblsplit{this, "lblsplit"};
  forms::Label lbl1{this, "lbl1"};
  forms::Label lbl2{this, "lbl2"};
  forms::Label lbl3{this, "lbl3"};
  forms::Label lbl4{this, "lbl4"};
  forms::TextBox txtsplit1{this, "txtsplit1"};
  forms::TextBox txtsplit2{this, "txtsplit2"};
  forms::TextBox txtsplit3{this, "txtsplit3"};
  forms::TextBox txtsplit4{this, "txtsplit4"};

  forms::Label lblfedcontrols{this, "lblfedcontrols"};
  forms::CommandButton cmdname{this, "cmdname"};
  forms::CommandButton cmdcamp{this, "cmdcamp"};
  forms::CommandButton cmddev{this, "cmddev"};
  forms::Label lblownerinfo{this, "lblownerinfo"};
  forms::CommandButton cmdapproval{this, "cmdapproval"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdrisk_Click();
  void cmdprod_Click();
  void cmdadv_Click();
  void cmdmerch_Click();
  void cmdsponsors_Click();
  void cmdlogo_Click();
  void cmdnet_Click();
  void cmdcamp_Click();
  void cmddev_Click();
  void cmdname_Click();
  void cmdapproval_Click();
  void cmdback_Click();

  static std::string fed_size_name(int16_t size);
  bool first_of_month() const;
};
