// News site three, the rumour site: a rumour about the biggest promotion, a
// story on the state of the business, a scandal, a relationship story and a
// list of headlines at a glance, drawn afresh on every visit from the slot's
// files (net3_stories.h).
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"
#include "news/net3_stories.h"

class frmNet3 : public forms::Form {
 public:
  frmNet3();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgtitle{this, "imgtitle"};
  forms::Label lbltagline{this, "lbltagline"};
  forms::Label lbldiv1{this, "lbldiv1"};
  forms::Label lblmainstory{this, "lblmainstory"};
  forms::Label lbldiv2{this, "lbldiv2"};
  forms::Label lblstory1{this, "lblstory1"};
  forms::Label lbldiv3{this, "lbldiv3"};
  forms::Label lblstory2{this, "lblstory2"};
  forms::Label lbldiv4{this, "lbldiv4"};
  forms::Label lblstory3{this, "lblstory3"};
  forms::Label lblglance{this, "lblglance"};
  forms::Label lblglancestory{this, "lblglancestory"};
  forms::CommandButton cmdback{this, "cmdback"};

  static inline const std::string web_address = "www.whispervane.net";

  // The kind of relationship between two workers in "relate.dat" as read for
  // the page: the pair's kind, else -100 when one of them is in love with
  // someone else, else -1.
  int relation_kind(int16_t a, int16_t b) const { return relations_.kind(a, b); }

 private:
  void cmdback_Click();

  void build_rumour_page();

  // "relate.dat", read once a page.
  net3_stories::Relations relations_;
};
