// News site one, the portal's first banner: three feature teasers, each
// with a "Read More" that opens the worker's profile, the dance of the day,
// three news stories drawn from the slot's files (net1_stories.h) and a way
// into the TV guide. The page is written afresh on every visit and nothing
// is stored.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"

class frmNet1 : public forms::Form {
 public:
  frmNet1();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgtitle{this, "imgtitle"};
  forms::Label lblheader{this, "lblheader"};
  forms::Label lblbestindi{this, "lblbestindi"};
  forms::Label lblnextbig{this, "lblnextbig"};
  forms::Label lblgreatest{this, "lblgreatest"};
  forms::CommandButton cmdbestindi{this, "cmdbestindi"};
  forms::CommandButton cmdnextbig{this, "cmdnextbig"};
  forms::CommandButton cmdgreatest{this, "cmdgreatest"};
  forms::Label lblcoach{this, "lblcoach"};
  forms::CommandButton cmdcoach{this, "cmdcoach"};
  forms::Label lbldiv1{this, "lbldiv1"};
  forms::Label lblmain{this, "lblmain"};
  forms::ControlArray<forms::Label> lblstory{this, "lblstory", 3};
  forms::Label lbldiv2{this, "lbldiv2"};
  forms::CommandButton cmdtv{this, "cmdtv"};
  forms::CommandButton cmdback{this, "cmdback"};

  // The site's address, in its window caption and on its TV guide button.
  static inline const std::string web_address = "www.matsidedispatch.com";

  // The three featured workers' trimmed names, "Error" when nobody qualified.
  std::string best_indi_name;
  std::string next_big_name;
  std::string greatest_name;
  // Picks the three featured workers in one pass over the open
  // "wrestler.dat": returns the best independent worker and sets
  // next_big_name and greatest_name.
  std::string pick_feature_worker();

 private:
  void cmdback_Click();
  void cmdtv_Click();
  void cmdbestindi_Click();
  void cmdnextbig_Click();
  void cmdgreatest_Click();
  void cmdcoach_Click();

  void build_news_page();
  void write_teasers();
  void open_profile(const std::string& name);
};
