// News site five, the columnists' site: six writers' names and, once the
// player clicks one, that writer's column, written from the slot's files.
// The subjects are drawn when the page opens and kept for the visit.
#pragma once

#include <cstdint>
#include <string>

#include "forms/forms.h"
#include "news/net5_columns.h"

class frmNet5 : public forms::Form {
 public:
  frmNet5();
  void Form_Load() override;

  forms::Image imgback{this, "imgback"};
  forms::Image imgtitle{this, "imgtitle"};
  forms::Label lblcolumnist{this, "lblcolumnist"};
  forms::ControlArray<forms::Label> lblwriter{this, "lblwriter", 6};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblstory{this, "lblstory"};
  forms::Label lblcopyright{this, "lblcopyright"};
  forms::Label lblslogan{this, "lblslogan"};
  forms::CommandButton cmdback{this, "cmdback"};

  // What the page drew when it opened.
  const net5::ColumnTopics& topics() const { return topics_; }

  static inline const std::string web_address = "www.chairshotchronicle.net";
  static inline const std::string designer_credit = "Maddock Elsworth Designs";
  // The colour a writer's name stands on until it is the one being read.
  static constexpr std::uint32_t writer_back = 0x3A2E1C;

  void frmNet5_lblwriter_Click(int index);

 private:
  void cmdback_Click();

  void build_columnists_page();
  void show_column(const net5::Column& column);
  void write_analysis_column();
  void write_postbag_column();
  void write_indi_column();
  void write_top_five_column();
  void write_star_column();
  void write_women_column();

  net5::ColumnTopics topics_;
};
