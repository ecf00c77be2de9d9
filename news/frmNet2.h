// News site two, the independent scene's site: a main story about the best
// workers without a contract, a profile of one of them and a feature story,
// each drawn afresh on every visit from the slot's files (net2_stories.h).
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"
#include "news/net2_stories.h"

class frmNet2 : public forms::Form {
 public:
  frmNet2();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgtitle{this, "imgtitle"};
  forms::Label lbllogo{this, "lbllogo"};
  forms::Label lblmaintitle{this, "lblmaintitle"};
  forms::Label lblmainstory{this, "lblmainstory"};
  forms::Label lbldiv1{this, "lbldiv1"};
  forms::Label lbltitle2{this, "lbltitle2"};
  forms::Label lblstory2{this, "lblstory2"};
  forms::Label lblreport2{this, "lblreport2"};
  forms::Label lbldiv2{this, "lbldiv2"};
  forms::Label lbltitle3{this, "lbltitle3"};
  forms::Label lblstory3{this, "lblstory3"};
  forms::Label lblreport3{this, "lblreport3"};
  forms::Label lbldiv3{this, "lbldiv3"};
  forms::Label lblcopyright{this, "lblcopyright"};
  forms::CommandButton cmdback{this, "cmdback"};

  static inline const std::string web_address = "www.indiegroundswell.com";

 private:
  void cmdback_Click();

  void build_indie_page();
};
