// News site four, the player's own promotion's site: its banner and logo, a
// main story about the promotion, today's top-ten list on a random topic and
// the day's other stories, drawn afresh on every visit from the slot's files.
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
  void todays_topic_list();
  // net4_main_story.cpp
  void own_fed_story();
  // net4_other_stories.cpp
  void other_fed_stories();
  // Appends the trimmed headline and " ... " to txtother.
  void add_headline(const std::string& text);
  // The trimmed name of the worker with that id, read from record 1 of the
  // open "wrestler.dat", which leaves wres_rec on the record it stopped at;
  // empty when nobody has it. Never called inside a walk over the workers.
  std::string lookup_wres_name(int16_t id);
  // The name of the team of the two workers, in either order, else their two
  // names joined by " \ ".
  std::string team_or_pair_name(int16_t first, int16_t second);
};
