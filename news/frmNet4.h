// News site four, the player's own promotion's site: its banner and logo, a
// main story about the promotion, today's top-ten list on a random topic and
// the day's other stories, drawn afresh on every visit from the slot's files
// (net4_stories.h).
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmNet4 : public forms::Form {
 public:
  frmNet4();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgtitle{this, "imgtitle"};
  forms::Image imglogo{this, "imglogo"};
  forms::Label lblhome{this, "lblhome"};
  forms::Label lblfullname{this, "lblfullname"};
  forms::Label lbldiv1{this, "lbldiv1"};
  forms::Label lblmainstory{this, "lblmainstory"};
  forms::Label txtmainstory{this, "txtmainstory"};
  forms::Label lbldiv2{this, "lbldiv2"};
  forms::Label lbltoday{this, "lbltoday"};
  forms::Label lbltopten{this, "lbltopten"};
  forms::ListBox lsttopten{this, "lsttopten"};
  forms::Label lblother{this, "lblother"};
  forms::TextBox txtother{this, "txtother"};
  forms::Label lbldiv3{this, "lbldiv3"};
  forms::Label lblreport{this, "lblreport"};
  forms::CommandButton cmdreport{this, "cmdreport"};
  forms::Label lblcopyright{this, "lblcopyright"};
  forms::CommandButton cmdback{this, "cmdback"};

  // The site's web master, who also writes its report column.
  static inline const std::string web_master = "Piran Vostrel";
  // The width of the two header labels beside a logo.
  static constexpr int header_width_with_logo = 4695;

 private:
  void cmdback_Click();

  void show_banner_and_logo();
  void build_fed_site_page();
  void fill_fed_site_header();
};
