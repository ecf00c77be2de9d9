// The player's career screen, opened by a click on his name on the main
// screen (which takes no input meanwhile): the game's title, data version,
// first day, today and difficulty (which can be raised), every promotion
// ranked by standing with his own marked, and his job history with a review
// of each job. From here he opens his shortlist and, once the time has come,
// breaks away to found his own promotion.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmUser : public forms::Form {
 public:
  frmUser();
  void Form_Load() override;

  static constexpr int ranking_slots = 35;

  // "(National, 25%)": a promotion's size and public image.
  static std::string position_text(int16_t size, int16_t image);

  forms::Image imgback{this, "imgback"};
  forms::Label lblname{this, "lblname"};
  forms::Label lbldiv{this, "lbldiv"};
  forms::Label lblgamedata{this, "lblgamedata"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::TextBox txttitle{this, "txttitle"};
  forms::Label lblversion{this, "lblversion"};
  forms::Label txtversion{this, "txtversion"};
  forms::Label lblbegan{this, "lblbegan"};
  forms::Label txtbegan{this, "txtbegan"};
  forms::Label lblcurrent{this, "lblcurrent"};
  forms::Label txtcurrent{this, "txtcurrent"};
  forms::Label lbldiff{this, "lbldiff"};
  forms::Label txtdiff{this, "txtdiff"};
  forms::CommandButton cmdraise{this, "cmdraise"};
  forms::Label lblhistory{this, "lblhistory"};
  forms::CommandButton cmdjob1{this, "cmdjob1"};
  forms::CommandButton cmdjob2{this, "cmdjob2"};
  forms::CommandButton cmdjob3{this, "cmdjob3"};
  forms::CommandButton cmdjob4{this, "cmdjob4"};
  forms::CommandButton cmdjob5{this, "cmdjob5"};
  forms::Label lbljob{this, "lbljob"};
  forms::Label lblpromo{this, "lblpromo"};
  forms::Label lblstart{this, "lblstart"};
  forms::Label txtstart{this, "txtstart"};
  forms::Label lblend{this, "lblend"};
  forms::Label txtend{this, "txtend"};
  forms::Label lblstartpos{this, "lblstartpos"};
  forms::Label txtstartpos{this, "txtstartpos"};
  forms::Label lblendpos{this, "lblendpos"};
  forms::Label txtendpos{this, "txtendpos"};
  forms::Label lblgameworld{this, "lblgameworld"};
  forms::Label lblranking{this, "lblranking"};
  forms::ListBox lstfed{this, "lstfed"};
  forms::CommandButton cmdshortlist{this, "cmdshortlist"};
  forms::CommandButton cmdbreakaway{this, "cmdbreakaway"};
  forms::CommandButton cmdback{this, "cmdback"};

 private:
  void cmdback_Click();
  void cmdraise_Click();
  void cmdjob_Click(int job);
  void cmdshortlist_Click();
  void cmdbreakaway_Click();

  void show_career();
  void fill_rankings();
  void rank_promotion(const core::PromotionRecord& p);
  void sort_rankings();
  forms::CommandButton& job_button(int job);
  // The title typed, stored as the game's name (an empty box keeps the old
  // one). False after a reported failure.
  bool store_title();

  std::array<std::string, ranking_slots> ranking_names_{};
  std::array<int16_t, ranking_slots> ranking_scores_{};
};
